// The Spades computer player's nil play: its own nil (never trying to win, leading from the
// safest suit, following with the highest card that still loses, discarding the most dangerous
// cards first) and the cover of a partner's nil (overtaking and ruffing the partner's possible
// winners while counting its own side's tricks).
#include "Card/spades/ai/spadesai.h"
#include "kivlib/platform/kivassert.h"

// Hands the text of a failed condition to CheckFailed together with the line number. It tests
// nothing itself, so it belongs on a branch that has already found the fault; each use here is
// still followed by code that produces a result.
#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

namespace spades_ai_nil {

// The largest int32_t, so subtracting a non-negative key from it cannot overflow.
constexpr int32_t kReverse = 2147483647;

// Turns a ranking round in place, so the smallest key becomes the largest: 100 and 300 turn into
// 2147483547 and 2147483347. Invalid entries are skipped, since a reversed marker would pass for a
// usable key. Both ends of the range are included.
void Reverse(int32_t* keys, int first, int last) {
    for (int i = first; i <= last; i++)
        if (keys[i] != SPADES_INVALID_KEY) keys[i] = kReverse - keys[i];
}

}  // namespace spades_ai_nil

// My own nil.

int32_t SpadesAICore::ShortSuitLeadKey(int suit) {
    // Rates a side suit for the first lead of a nil; the largest key wins. A low singleton is
    // scored from bit 20 up, so even a lone ten at 5 << 20 beats every doubleton, whose leading
    // field starts at bit 16. Suits of three or more cards, and short suits with cards that are
    // too high, get no key.
    const int n = CountMyCards(suit);
    if (suit == SPADES || n == 0) return SPADES_INVALID_KEY;
    const int h = GetRank(GetMyHighestCardOfSuit(suit));
    if (n == 1 && h <= TEN) {
        bool shortOther = false;
        for (int other = CLUBS; other <= HEARTS; other++)
            if (other != suit && CountMyCards(other) <= 2) shortOther = true;
        // A singleton from 8 to ten drops to the doubletons' scale when another side suit has at
        // most two cards (a void counts too) or the dealt spade length is 1. A lone 9 then scores
        // (6 << 16) + (15 << 12), level with a doubleton headed by a 9 on the first field and
        // ahead of it on the second.
        if (h >= 8 && (shortOther || GetDealtLength(SPADES) == 1))
            return ((15 - h) << 16) + (15 << 12) + suit;
        return ((15 - h) << 20) + suit;
    }
    if (n == 2) {
        const int h2 = GetRank(GetMyNthHighestCardOfSuit(2, suit));
        // The top card counts first, then the lower one. 7-3 gives (8 << 16) + (12 << 12) and
        // beats 9-2 at (6 << 16) + (13 << 12).
        if (h <= TEN && h2 <= 6) return ((15 - h) << 16) + ((15 - h2) << 12) + suit;
    }
    return SPADES_INVALID_KEY;
}

// Packs the risk of a side suit into one number, larger meaning riskier, with few safe low cards
// weighing most. The key serves both ways: LeadSafestForNil reverses it to lead from the smallest,
// while DiscardForMyNil takes the largest first. The suit number in the lowest bits keeps two
// suits from tying.
int32_t SpadesAICore::NilShortSuitKey(int suit) {
    const int n = CountMyCards(suit);
    if (suit == SPADES || n == 0) return SPADES_INVALID_KEY;
    const int a = CountSafeLowCards(suit, false);
    const int c = CountSafeLowCards(suit, true);
    const auto position = [&](int k) { return GetPositionFromTop(GetMyNthHighestCardOfSuit(k, suit), true); };
    // Both branches share a scale of 1 << 26: the first gives 2 * (14 - c), the second 2 * (14 -
    // a) - 1. So c = 5 with a = 2 scores 18, between a = c = 5 at 17 and a = c = 4 at 19. The
    // other count sits at bit 22, where 14 still fits below 1 << 26.
    int32_t key =
        c > a + 1 ? ((14 - c) << 27) + ((14 - a) << 22) : ((2 * (14 - a) - 1) << 26) + ((14 - c) << 22);
    // Each field is four bits wide and holds at most 14, so none carries into the next. A top card
    // high among the unplayed ones, a small dealt length and few cards held all raise the risk.
    key += ((14 - position(1)) << 18) + ((14 - GetDealtLength(suit)) << 14) + ((14 - n) << 10);
    if (n >= 2) key += (14 - position(2)) << 6;
    if (n >= 3) key += (14 - position(3)) << 2;
    return key + suit;
}

CardCode SpadesAICore::LeadForMyNil() {
    // The short-suit lead is considered while the hand is still full, that is before this player
    // has played a card. Later leads, and full hands without a suitable short suit, go to
    // LeadSafestForNil.
    if (CountPackedCards(m_aHand, SPADES_HAND_SIZE) == SPADES_HAND_SIZE) {
        int32_t keys[5] = {SPADES_INVALID_KEY, SPADES_INVALID_KEY, SPADES_INVALID_KEY, SPADES_INVALID_KEY,
                           SPADES_INVALID_KEY};
        for (int suit = CLUBS; suit <= HEARTS; suit++) keys[suit] = ShortSuitLeadKey(suit);
        const int best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
        if (best > 0) return GetMyLowestCardOfSuit(best);
    }
    return LeadSafestForNil();
}

// Tries four rankings in turn, and the first to yield a suit decides: exit suits, long safe suits,
// short suits by least risk, then the least dangerous suit. The all-spades hand is settled first,
// so below that test there is at least one side card and spades can stay out of the rankings.
CardCode SpadesAICore::LeadSafestForNil() {
    using spades_ai_nil::Reverse;
    // With only spades left, the lowest spade.
    if (CountMyCards(SPADES) == CountPackedCards(m_aHand, SPADES_HAND_SIZE)) return GetMyLowestSpade();
    int32_t keys[5];
    keys[0] = keys[SPADES] = SPADES_INVALID_KEY;
    for (int suit = CLUBS; suit <= HEARTS; suit++) keys[suit] = NilExitKey(suit);
    int best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
    if (best > 0) return PickCard(9, 0, best);
    for (int suit = CLUBS; suit <= HEARTS; suit++) keys[suit] = LongSafeKey(suit);
    best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
    if (best > 0) return GetMyLowestCardOfSuit(best);
    for (int suit = CLUBS; suit <= HEARTS; suit++) keys[suit] = NilShortSuitKey(suit);
    Reverse(keys, CLUBS, HEARTS);
    // Goes through the short suits from the least risky up and passes over those that also have a
    // danger key. Clearing the key of a suit passed over lets the search reach the next one and
    // ends the loop after at most three rounds.
    while ((best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, false)) > 0) {
        if (NilDangerKey(best) == SPADES_INVALID_KEY) return GetMyLowestCardOfSuit(best);
        keys[best] = SPADES_INVALID_KEY;
    }
    // The suits seen so far were all marked dangerous, so the danger keys themselves are ranked,
    // reversed to bring out the mildest.
    for (int suit = CLUBS; suit <= HEARTS; suit++) keys[suit] = NilDangerKey(suit);
    Reverse(keys, CLUBS, HEARTS);
    best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
    if (best > 0) return GetMyLowestCardOfSuit(best);
    // Ties all the way: the lowest side-suit card rather than none.
    SPADES_AI_ASSERT("false");
    CardCode low = EMPTY_CARD;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && GetSuit(card) != SPADES &&
            (low == EMPTY_CARD || GetRank(card) < GetRank(low)))
            low = card;
    return low;
}

// With the led suit in hand, pick rule 9 chooses. Without it, a hand of nothing but spades uses
// pick rule 8, and any other hand discards; this split is what assures DiscardForMyNil of a side
// card.
CardCode SpadesAICore::FollowForMyNil() {
    const int led = m_nLedSuit;
    if (CountMyCards(led) == 0) {
        if (CountMyCards(SPADES) == CountPackedCards(m_aHand, SPADES_HAND_SIZE))
            return PickCard(8, 0, SPADES);
        return DiscardForMyNil();
    }
    const CardCode card = PickCard(9, 0, led);
    // In fourth seat nobody can still overtake. If the chosen card would win, the highest card
    // goes instead and the lower ones stay for later tricks. In earlier seats the choice stands,
    // as a later player may yet beat it.
    if (GetPositionInTrick() == 4 && WouldWinTrick(card)) return GetMyHighestCardOfSuit(led);
    return card;
}

// Unloads side suits using four ratings for each: a for danger, b for short-suit risk, c for long
// safe suits, d for exits. Suits with neither c nor d go first, then those with c alone, and suits
// with an exit last. The hand must hold a side card.
CardCode SpadesAICore::DiscardForMyNil() {
    using spades_ai_nil::Reverse;
    int32_t a[5], b[5], c[5], d[5];
    a[0] = b[0] = c[0] = d[0] = a[SPADES] = b[SPADES] = c[SPADES] = d[SPADES] = SPADES_INVALID_KEY;
    for (int suit = CLUBS; suit <= HEARTS; suit++) {
        a[suit] = NilDangerKey(suit);
        b[suit] = NilShortSuitKey(suit);
        c[suit] = LongSafeKey(suit);
        d[suit] = NilExitKey(suit);
    }
    const auto exitless = [&](int suit) {
        return c[suit] == SPADES_INVALID_KEY && d[suit] == SPADES_INVALID_KEY;
    };
    // First the danger ranking, then the short-suit ranking, each from the largest key down. A
    // suit with a way out is struck off and the next one tried. The striking is done in a and b
    // themselves, so neither is a usable rating afterwards.
    for (int32_t* keys : {a, b}) {
        int best;
        while ((best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, false)) > 0) {
            if (exitless(best)) return GetMyHighestCardOfSuit(best);
            keys[best] = SPADES_INVALID_KEY;
        }
    }
    // Among the long safe suits that have no exit key, reversal gives up the one with the smallest
    // key first.
    int32_t reversed[5];
    for (int i = 0; i < 5; i++) reversed[i] = c[i];
    Reverse(reversed, CLUBS, HEARTS);
    int best;
    while ((best = FindUniqueBest(reversed, CLUBS, HEARTS, SPADES_INVALID_KEY, false)) > 0) {
        if (d[best] == SPADES_INVALID_KEY) return GetMyHighestCardOfSuit(best);
        reversed[best] = SPADES_INVALID_KEY;
    }
    // Every held side suit has a short-suit key, so unless a tie ended a search early, the suits
    // left here all have an exit key. The smallest is given up, by its escape card if there is
    // one.
    Reverse(d, CLUBS, HEARTS);
    best = FindUniqueBest(d, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
    if (best > 0) {
        const CardCode escape = GetNilEscapeCard(best);
        return escape != EMPTY_CARD ? escape : GetMyHighestCardOfSuit(best);
    }
    // Ties all the way: the highest side-suit card rather than none.
    SPADES_AI_ASSERT("false");
    CardCode high = EMPTY_CARD;
    for (CardCode card : m_aHand)
        if (card != EMPTY_CARD && GetSuit(card) != SPADES &&
            (high == EMPTY_CARD || GetRank(card) > GetRank(high)))
            high = card;
    return high;
}

// Covering partner's nil.

bool SpadesAICore::CanLeadSpade() const {
    // The cover keys use this to leave spades out instead of ranking a lead that is not open yet.
    return m_state.AreSpadesBroken(false) ||
           CountMyCards(SPADES) == CountPackedCards(m_aHand, SPADES_HAND_SIZE);
}

// Grades a lead by which opponents are void in the suit, from 0 when both are to 16 when neither
// is. With one void the bids decide: 8 if the void opponent has the higher bid, 4 for equal bids,
// 2 for the lower bid, 1 for a bid of 0. Left void on a bid of 3 against 5 on the right gives
// voidBid 3 and a 5, hence 2.
int SpadesAICore::GetLeadSafetyClass(int suit) {
    const int leftBid = m_nLeftBid == 0 ? 0 : m_nLeftBid;
    const int a = leftBid > m_nRightBid ? leftBid : m_nRightBid;
    const bool leftVoid = IsVoid(m_nLeftOpp, suit);
    const bool rightVoid = IsVoid(m_nRightOpp, suit);
    if (leftVoid && rightVoid) return 0;
    if (!leftVoid && !rightVoid) return 16;
    const int voidBid = leftVoid ? m_nLeftBid : m_nRightBid;
    // Tested before equality, so two bids of 0 give 1 and not 4.
    if (a <= 0) return 1;
    if (m_nLeftBid == m_nRightBid) return 4;
    if (voidBid == a) return 8;
    if (voidBid == 0) return 1;
    return 2;
}

// Sets one bit for each unplayed card of the suit held here, higher cards on higher bits, so the
// top one outweighs all below it together. Each earlier lead of the suit moves the mask one bit
// down. Holding the first and third unplayed cards after one lead sets bits 17 and 15: 131072 +
// 32768 = 163840.
int32_t SpadesAICore::GetTopCardsMask(int suit) {
    int t = CountTimesLed(suit);
    // The smallest shift is 19 - 13 - 6 = 0. A larger t would make it negative, which C++ leaves
    // undefined.
    if (t > 6) t = 6;
    int32_t mask = 0;
    for (int i = 1; i <= 13; i++)
        if (IsNthUnplayedMine(i, suit)) mask += 1 << (19 - i - t);
    return mask;
}

// A ceiling rank below TWO means that there is no such card. Callers test for EMPTY_CARD or count
// it as rank 0.
CardCode SpadesAICore::CeilingCard(int suit) {
    const int ceiling = GetNilCeiling(m_nPartner, suit);
    return ceiling >= TWO ? MakeCard(ceiling, suit) : EMPTY_CARD;
}

// Steps one place down the unplayed cards of the suit, own cards included; FollowBeforeNilPartner
// skips those itself. Position 0 and positions from 13 on have no next card and give EMPTY_CARD.
CardCode SpadesAICore::UnplayedJustBelow(CardCode card) {
    if (card == EMPTY_CARD) return EMPTY_CARD;
    const int position = GetPositionFromTop(card, true);
    if (position == 0 || position >= 13) return EMPTY_CARD;
    return GetNthHighestUnplayed(position + 1, GetSuit(card));
}

// Decides whether the suit has cards low enough to play under the other hands. The bar depends on
// length: a single card up to 6, a pair with its low card up to 5, three cards with one up to 5
// and two up to 9, or at least four cards up to the ten. The position tests also demand enough
// higher unplayed cards, so a low rank in a nearly exhausted suit does not pass.
bool SpadesAICore::HasLowLeadForPartner(int suit) {
    if (IsVoid(m_nPartner, suit) || IsNilSafeInSuit(m_nPartner, suit)) return false;
    const int n = CountMyCards(suit);
    const auto rankOf = [](CardCode card) { return card == EMPTY_CARD ? 0 : GetRank(card); };
    const CardCode low = GetMyLowestCardOfSuit(suit);
    const CardCode second = GetMyNthLowestCardOfSuit(2, suit);
    bool low6 = false;
    if (n == 1)
        low6 = GetRank(low) <= 6 && GetPositionFromTop(low, true) >= 2;
    else if (n == 2)
        low6 = GetRank(low) <= 5 && GetPositionFromTop(low, true) >= 3;
    else if (n == 3)
        low6 = CountMyCardsInRange(suit, TWO, FIVE) > 0 && CountMyCardsInRange(suit, TWO, 9) >= 2 &&
               GetPositionFromTop(second, true) >= 3;
    else if (n >= 4)
        low6 = CountMyCardsInRange(suit, TWO, TEN) >= 4 && GetPositionFromTop(second, true) >= 5;
    if (low6) return true;
    // After more than one lead the suit can qualify another way: the highest unplayed card is not
    // held here and matches partner's ceiling, so partner may have it.
    const CardCode top = GetNthHighestUnplayed(1, suit);
    return CountTimesLed(suit) > 1 && !IsMyCardNthUnplayed(1, 1, suit) && top != EMPTY_CARD &&
           GetNilCeiling(m_nPartner, suit) == rankOf(top);
}

// Rates a suit in which this hand can play at or above partner's ceiling. There is no key if
// partner is already safe in the suit or the top card here is too low.
int32_t SpadesAICore::CoverKeyOvertake(int suit) {
    const int n = CountMyCards(suit);
    if (n == 0 || (suit == SPADES && !CanLeadSpade()) || IsNilSafeInSuit(m_nPartner, suit))
        return SPADES_INVALID_KEY;
    const CardCode ceiling = CeilingCard(suit);
    const int c = ceiling == EMPTY_CARD ? 0 : GetRank(ceiling);
    if (GetRank(GetMyHighestCardOfSuit(suit)) < c) return SPADES_INVALID_KEY;
    const int u = CountUnplayed(suit) - n;
    // When partner is not fairly safe and several unplayed cards are elsewhere, one high card is
    // not enough: the second must reach the next unplayed card under the ceiling. With the ceiling
    // at the queen and the jack next, K-J passes and K-10 fails.
    if (!IsNilFairlySafeInSuit(m_nPartner, suit) && u > 1) {
        if (n == 1) return SPADES_INVALID_KEY;
        const CardCode below = UnplayedJustBelow(ceiling);
        if (GetRank(GetMyNthHighestCardOfSuit(2, suit)) < (below == EMPTY_CARD ? 0 : GetRank(below)))
            return SPADES_INVALID_KEY;
    }
    const int side = suit == SPADES ? 0 : 1;
    const int d = GetDealtLength(suit);
    // Bit 30 puts side suits ahead of spades. The safety class follows, at most 16 << 24 and so
    // below that bit, then the number of leads and the dealt length. Among equals the lower suit
    // number wins.
    return (side << 30) + (GetLeadSafetyClass(suit) << 24) + ((CountTimesLed(suit) + 2 * d) << 7) + (d << 3) +
           (4 - suit);
}

// Rates a suit for playing under partner's ceiling; HasLowLeadForPartner must have found low cards
// in it.
int32_t SpadesAICore::CoverKeyLeadBelow(int suit) {
    const int n = CountMyCards(suit);
    if (n == 0 || (suit == SPADES && !CanLeadSpade()) || IsNilSafeInSuit(m_nPartner, suit) ||
        !HasLowLeadForPartner(suit))
        return SPADES_INVALID_KEY;
    const CardCode ceiling = CeilingCard(suit);
    const int c = ceiling == EMPTY_CARD ? 0 : GetRank(ceiling);
    // One card at or above the ceiling is tolerated if there is a second card that ranks below the
    // next unplayed card under the ceiling, and the suit is not down to a single card elsewhere.
    if (GetRank(GetMyHighestCardOfSuit(suit)) >= c) {
        const int u = CountUnplayed(suit) - n;
        const CardCode below = UnplayedJustBelow(ceiling);
        if (n == 1 || u == 1 ||
            GetRank(GetMyNthHighestCardOfSuit(2, suit)) >= (below == EMPTY_CARD ? 0 : GetRank(below)))
            return SPADES_INVALID_KEY;
    }
    // The mask is below 1 << 19, so shifted by 7 it stays under the class at bit 26, and the
    // highest class gives 1 << 30, still within int32_t.
    return (GetLeadSafetyClass(suit) << 26) + (GetTopCardsMask(suit) << 7) + (n << 3) + (4 - suit);
}

// Sorts the playable suits into the lists that LeadToCoverNil and DiscardToCoverNil search. A suit
// where partner is nil-safe goes to partnerSafe, any other to the first that accepts it of
// overtake, leadBelow and unsafe. partnerVoid is filled in addition, so a void suit can stand in
// two lists. Empty suits, and spades that may not be led, stay invalid throughout.
void SpadesAICore::ComputeCoverKeys(CoverKeys& k, int lastSuit) {
    for (int suit = 0; suit < 5; suit++)
        k.partnerVoid[suit] = k.partnerSafe[suit] = k.overtake[suit] = k.unsafe[suit] = k.leadBelow[suit] =
            SPADES_INVALID_KEY;
    for (int suit = CLUBS; suit <= lastSuit; suit++) {
        const int n = CountMyCards(suit);
        if (n == 0 || (suit == SPADES && !CanLeadSpade())) continue;
        const int p1 = GetPositionFromTop(GetMyHighestCardOfSuit(suit), true);
        const int p2 = n >= 2 ? GetPositionFromTop(GetMyNthHighestCardOfSuit(2, suit), true) : 0;
        const int d = GetDealtLength(suit);
        const int u = CountUnplayed(suit) - n;
        const int side = suit == SPADES ? 0 : 1;
        const int cls = GetLeadSafetyClass(suit);
        // Cards nearer the top give larger values. Positions 1 and 3 give (13 << 7) + (11 << 3) =
        // 1752 plus 4 - suit, still under the 1 << 11 where u begins.
        const int32_t tops = ((14 - p1) << 7) + (n >= 2 ? (14 - p2) << 3 : 0) + (4 - suit);
        if (IsVoid(m_nPartner, suit)) k.partnerVoid[suit] = (cls << 25) + (side << 24) + (u << 11) + tops;
        if (IsNilSafeInSuit(m_nPartner, suit)) {
            k.partnerSafe[suit] = (cls << 25) + (side << 24) + (d << 15) + (u << 11) + tops;
            continue;
        }
        k.overtake[suit] = CoverKeyOvertake(suit);
        if (k.overtake[suit] != SPADES_INVALID_KEY) continue;
        k.leadBelow[suit] = CoverKeyLeadBelow(suit);
        if (k.leadBelow[suit] != SPADES_INVALID_KEY) continue;
        // Here the mask leads, so the strength of the top cards decides before suit type, safety
        // class and length. Shifted by 12 it can come close to 1 << 31, hence the sum in 64 bits.
        const int64_t unsafe = (static_cast<int64_t>(GetTopCardsMask(suit)) << 12) + (side << 11) +
                               (cls << 6) + (d << 2) + (4 - suit);
        k.unsafe[suit] = unsafe > 2147483647 ? 2147483647 : static_cast<int32_t>(unsafe);
    }
}

// Leads the highest card of the best suit, whichever list it came from, and prefers void suits of
// partner, then overtake, unsafe, leadBelow and partnerSafe. A lone side card that is the top of a
// suit not yet led goes before all of these. If no list yields a suit the result is EMPTY_CARD,
// and ChooseCardForGoal turns to FirstLegalCard.
CardCode SpadesAICore::LeadToCoverNil() {
    for (int suit = CLUBS; suit <= HEARTS; suit++)
        if (CountTimesLed(suit) == 0 && CountMyCards(suit) == 1 && IsMyCardNthUnplayed(1, 1, suit))
            return GetMyHighestCardOfSuit(suit);
    CoverKeys k;
    ComputeCoverKeys(k, SPADES);
    int best = FindUniqueBest(k.partnerVoid, CLUBS, SPADES, SPADES_INVALID_KEY, true);
    if (best > 0) {
        // A top card in a side suit led at most once, with neither opponent void, is cashed before
        // the lead into partner's void, while it is less likely to be ruffed.
        for (int suit = CLUBS; suit <= HEARTS; suit++)
            if (CountMyCards(suit) > 0 && CountTimesLed(suit) <= 1 && !IsVoid(m_nLeftOpp, suit) &&
                !IsVoid(m_nRightOpp, suit) && IsMyCardNthUnplayed(1, 1, suit))
                return GetMyHighestCardOfSuit(suit);
        return GetMyHighestCardOfSuit(best);
    }
    for (int32_t* keys : {k.overtake, k.unsafe, k.leadBelow, k.partnerSafe}) {
        best = FindUniqueBest(keys, CLUBS, SPADES, SPADES_INVALID_KEY, true);
        if (best > 0) return GetMyHighestCardOfSuit(best);
    }
    if (Advanced()) SPADES_AI_ASSERT("!Advanced()");
    return EMPTY_CARD;
}

CardCode SpadesAICore::FollowToCoverNil() {
    if (CountMyCards(m_nLedSuit) > 0)
        return m_nPartnerCard != EMPTY_CARD ? FollowAfterNilPartner() : FollowBeforeNilPartner();
    return CountMyCards(SPADES) > 0 ? DiscardWithSpadesToCoverNil() : DiscardWithoutSpadesToCoverNil();
}

// Partner's card is already on the table. It needs beating if it is winning; otherwise the lowest
// card is enough.
CardCode SpadesAICore::FollowAfterNilPartner() {
    if (IsPartnerWinning() && CanWinTrick()) return PickCard(7, 0, m_nLedSuit);
    return GetMyLowestCardOfSuit(m_nLedSuit);
}

// Partner plays after this hand. CoverFollowRule answers first; EMPTY_CARD from it means partner
// could still be caught in this suit, and the steps below choose between the highest and the
// lowest card.
CardCode SpadesAICore::FollowBeforeNilPartner() {
    const int led = m_nLedSuit;
    const CardCode ruled = CoverFollowRule();
    if (ruled != EMPTY_CARD) return ruled;
    const CardCode highest = GetMyHighestCardOfSuit(led);
    const CardCode lowest = GetMyLowestCardOfSuit(led);
    const CardCode ceiling = CeilingCard(led);
    if (WouldWinTrick(highest) && ceiling != EMPTY_CARD && WouldSeatWinTrick(m_nPartner, ceiling)) {
        const int leadRank = GetRank(m_state.GetPlayerCardPlayed(m_nLeader));
        // Early in a suit that suits playing under partner better than over, a lead above 9 counts
        // as cover enough, as does one above 7 when this hand has nothing from the ten up.
        if (CountTimesLed(led) == 0 && CoverKeyLeadBelow(led) != SPADES_INVALID_KEY &&
            CoverKeyOvertake(led) == SPADES_INVALID_KEY &&
            (leadRank > 9 || (leadRank > 7 && CountMyCardsInRange(led, TEN, ACEHIGH) == 0)))
            return lowest;
        // Looks for the highest unplayed card below the top one that is not in this hand. If it
        // ranks under the lead, the led card beats it already and a high card would add nothing.
        // With the jack as that card, a led 9 calls for the highest and a led queen for the
        // lowest.
        CardCode other = UnplayedJustBelow(highest);
        while (other != EMPTY_CARD && HoldsCard(other)) other = UnplayedJustBelow(other);
        if (other == EMPTY_CARD || GetRank(other) >= leadRank) return highest;
        return lowest;
    }
    return lowest;
}

// Chooses a card of the led suit by trick count and win chances when partner is not at risk in it,
// and returns EMPTY_CARD to hand the decision back. The left opponent still has to play here,
// because partner comes after them and has not played.
CardCode SpadesAICore::CoverFollowRule() {
    const int led = m_nLedSuit;
    const int n = CountMyCards(led);
    const CardCode highest = GetMyHighestCardOfSuit(led);
    const CardCode second = GetMyNthHighestCardOfSuit(2, led);
    const CardCode lowest = GetMyLowestCardOfSuit(led);
    // One unplayed card ranks above the highest here, and the second is third or fourth. If the
    // second draws that card out, the highest becomes the top of the suit.
    const auto secondIsGood = [&]() {
        return IsMyCardNthUnplayed(1, 2, led) &&
               (IsMyCardNthUnplayed(2, 3, led) || IsMyCardNthUnplayed(2, 4, led)) && WouldWinTrick(second);
    };
    if (IsVoid(m_nPartner, led)) {
        if (!CanWinTrick()) return lowest;
        if (IsVoid(m_nLeftOpp, led)) return PickCard(7, 0, led);
        if (IsMyCardNthUnplayed(1, 1, led)) return highest;
        if (secondIsGood()) return second;
        return PickCard(7, 0, led);
    }
    // Hands back if partner's ceiling would win now or the lowest card here is under it. Past this
    // test every card here ranks at or above the ceiling.
    if (!IsNilSafeInSuit(m_nPartner, led)) {
        const CardCode ceiling = CeilingCard(led);
        if ((ceiling != EMPTY_CARD && WouldSeatWinTrick(m_nPartner, ceiling)) ||
            GetRank(lowest) < (ceiling == EMPTY_CARD ? 0 : GetRank(ceiling)))
            return EMPTY_CARD;
    }
    const bool spare = HaveTrickToSpare();
    const bool shortOf = IsShortOfTricks();
    // Pick rule 8 does not promise a losing card, which is why WouldWinTrick is asked before this
    // one is played as a loser.
    const CardCode loser = PickCard(8, 0, led);
    if (!CanWinTrick()) {
        if (spare) return loser;
        if (shortOf) return lowest;
        // Neither short nor with a trick to spare: the highest card that is not an expected winner
        // goes, so the expected winners are kept.
        for (int i = 1; i <= n; i++)
            if (!IsExpectedWinner(GetMyNthHighestCardOfSuit(i, led)))
                return GetMyNthHighestCardOfSuit(i, led);
        return lowest;
    }
    if (IsVoid(m_nLeftOpp, led)) {
        if (spare && !WouldWinTrick(loser)) return loser;
        if (shortOf) return PickCard(7, 0, led);
        for (int i = 1; i <= n; i++) {
            const CardCode card = GetMyNthHighestCardOfSuit(i, led);
            if (IsExpectedWinner(card) && WouldWinTrick(card)) return card;
        }
        return loser;
    }
    // The top unplayed card is cashed when tricks are lacking, when it is an expected winner and
    // none is spare, when its safe chance exceeds 60, or when the loser would win the trick
    // anyway.
    if (IsMyCardNthUnplayed(1, 1, led)) {
        if (shortOf || (!spare && IsExpectedWinner(highest)) || GetSafeWinChance(highest) > 60 ||
            WouldWinTrick(loser))
            return highest;
        return loser;
    }
    if (spare && !WouldWinTrick(loser)) return loser;
    if (second != EMPTY_CARD && secondIsGood() &&
        (shortOf || IsExpectedWinner(highest) || IsExpectedWinner(second)))
        return second;
    if (shortOf) return PickCard(7, 0, led);
    if (!WouldWinTrick(loser)) return loser;
    // Even the loser would win here. From three cards up this takes the second lowest: n = 5 gives
    // the fourth highest, n = 3 the second. With n = 2 it is the lowest.
    return GetMyNthHighestCardOfSuit(n - 1 < 2 ? 2 : n - 1, led);
}

CardCode SpadesAICore::DiscardWithSpadesToCoverNil() {
    const int led = m_nLedSuit;
    if (!CanWinTrick()) return DiscardToCoverNil();
    if (m_nPartnerCard != EMPTY_CARD) {
        if (!IsPartnerWinning()) return DiscardToCoverNil();
        // If partner is void or safe in spades, high spades are not needed for later cover, so
        // with a trick to spare the highest can go.
        if ((IsVoid(m_nPartner, SPADES) || IsNilSafeInSuit(m_nPartner, SPADES)) && HaveTrickToSpare())
            return GetMyHighestSpade();
        return PickCard(7, 0, SPADES);
    }
    const CardCode winning = m_state.GetPlayerCardPlayed(GetTrickWinnerSoFar());
    // A ruff ahead of partner is considered while partner may hold the led suit and no spade is
    // winning. It is pointless if the winning card already tops partner's ceiling or the highest
    // unplayed card.
    if (!IsVoid(m_nPartner, led) && !IsNilSafeInSuit(m_nPartner, led) && winning != EMPTY_CARD &&
        GetSuit(winning) != SPADES) {
        const CardCode top = GetNthHighestUnplayed(1, led);
        const int ceiling = GetNilCeiling(m_nPartner, led);
        if (GetSuit(winning) == led &&
            (GetRank(winning) > (top == EMPTY_CARD ? 0 : GetRank(top)) || GetRank(winning) > ceiling))
            return DiscardToCoverNil();
        const CardCode ceilingCard = ceiling >= TWO ? MakeCard(ceiling, led) : EMPTY_CARD;
        // One or two spades from the ten up are saved when partner's ceiling card is close to the
        // bottom of the suit, with at least three unplayed cards above it and at most one below.
        if ((IsVoid(m_nPartner, SPADES) || IsNilSafeInSuit(m_nPartner, SPADES)) &&
            CountMyCardsInRange(SPADES, TWO, 9) == 0 && CountMyCards(SPADES) < 3 &&
            ceilingCard != EMPTY_CARD && GetPositionFromTop(ceilingCard, true) > 3 &&
            GetPositionFromBottom(ceilingCard, true) <= 2)
            return DiscardToCoverNil();
        return PickCard(7, 0, SPADES);
    }
    return DiscardToCoverNil();
}

CardCode SpadesAICore::DiscardWithoutSpadesToCoverNil() {
    if (m_nPartnerCard == EMPTY_CARD || !IsPartnerWinning()) return DiscardToCoverNil();
    if (m_nLeftCard == EMPTY_CARD) {
        const CardCode top = GetNthHighestUnplayed(1, m_nLedSuit);
        const bool ruffedHigh = GetSuit(m_nPartnerCard) == SPADES && m_nLedSuit != SPADES &&
                                GetRank(m_nPartnerCard) >= (top == EMPTY_CARD ? 0 : GetRank(top));
        if (!ruffedHigh) return DiscardToCoverNil();
    }
    int32_t keys[SPADES_HAND_SIZE];
    const bool spare = HaveTrickToSpare();
    const bool shortOf = !spare && IsShortOfTricks();
    // The balanced case, neither short of tricks nor with one to spare, has its own key and tie
    // rule in DiscardWhilePartnerWins.
    if (!spare && !shortOf) return DiscardWhilePartnerWins();
    for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
        keys[slot] = spare ? DiscardKeySpare(slot) : DiscardKeyShort(slot);
    // Slots count from 0, so 0 is a valid answer here, unlike in the suit searches that test for
    // more than 0.
    int best = FindUniqueBest(keys, 0, SPADES_HAND_SIZE - 1, SPADES_INVALID_KEY, false);
    if (best >= 0) return m_aHand[best];
    // A tie: the later of the best slots rather than none.
    SPADES_AI_ASSERT("false");
    for (int slot = 0; slot < SPADES_HAND_SIZE; slot++)
        if (keys[slot] != SPADES_INVALID_KEY && (best < 0 || keys[slot] >= keys[best])) best = slot;
    return best >= 0 ? m_aHand[best] : EMPTY_CARD;
}

// A plain search for the largest key, in which >= lets the later slot win a tie. It returns
// EMPTY_CARD if the hand has no side card.
CardCode SpadesAICore::DiscardWhilePartnerWins() {
    int best = -1;
    int32_t bestKey = SPADES_INVALID_KEY;
    for (int slot = 0; slot < SPADES_HAND_SIZE; slot++) {
        const int32_t key = DiscardKeyDefault(slot);
        if (key != SPADES_INVALID_KEY && (best < 0 || key >= bestKey)) {
            best = slot;
            bestKey = key;
        }
    }
    return best >= 0 ? m_aHand[best] : EMPTY_CARD;
}

// A hand of spades alone chooses among them by trick count. Otherwise it searches the lists of
// LeadToCoverNil from the other end, so the suits most useful for overtaking partner are broken up
// after the weaker ones.
CardCode SpadesAICore::DiscardToCoverNil() {
    if (CountMyCards(SPADES) == CountPackedCards(m_aHand, SPADES_HAND_SIZE)) {
        const CardCode highest = GetMyHighestSpade();
        const CardCode second = GetMyNthHighestSpade(2);
        const CardCode lowest = GetMyLowestSpade();
        if (!IsVoid(m_nPartner, SPADES) && !IsNilSafeInSuit(m_nPartner, SPADES) &&
            GetRank(lowest) < GetNilCeiling(m_nPartner, SPADES))
            return highest;
        const bool spare = HaveTrickToSpare();
        const bool shortOf = IsShortOfTricks();
        if (spare) {
            const CardCode loser = PickCard(8, 0, SPADES);
            // If even this card would win, the trick is taken either way, so the highest goes and
            // the lower spades remain for ducking.
            return WouldWinTrick(loser) ? highest : loser;
        }
        if (second != EMPTY_CARD && IsMyCardNthUnplayed(1, 2, SPADES) &&
            (IsMyCardNthUnplayed(2, 3, SPADES) || IsMyCardNthUnplayed(2, 4, SPADES)) &&
            WouldWinTrick(second) && (shortOf || IsExpectedWinner(highest) || IsExpectedWinner(second)))
            return second;
        if (shortOf) return PickCard(7, 0, SPADES);
        for (int i = 1; i <= CountMyCards(SPADES); i++) {
            const CardCode card = GetMyNthLowestSpade(i);
            if (IsExpectedWinner(card) && WouldWinTrick(card)) return card;
        }
        return PickCard(7, 0, SPADES);
    }
    CoverKeys k;
    ComputeCoverKeys(k, HEARTS);
    using spades_ai_nil::Reverse;
    // Reversal makes each search pick the suit with the smallest key, the one LeadToCoverNil would
    // rank last in that list.
    for (int32_t* keys : {k.leadBelow, k.unsafe, k.overtake, k.partnerSafe, k.partnerVoid})
        Reverse(keys, CLUBS, HEARTS);
    for (int32_t* keys : {k.leadBelow, k.unsafe, k.overtake}) {
        const int best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
        if (best > 0) return GetMyLowestCardOfSuit(best);
    }
    // Where partner is safe or void, high cards are not needed as cover, so the highest goes. The
    // three lists above give up their lowest card and keep the high ones.
    for (int32_t* keys : {k.partnerSafe, k.partnerVoid}) {
        const int best = FindUniqueBest(keys, CLUBS, HEARTS, SPADES_INVALID_KEY, true);
        if (best > 0) return GetMyHighestCardOfSuit(best);
    }
    if (Advanced()) SPADES_AI_ASSERT("!Advanced()");
    return EMPTY_CARD;
}

// Larger keys are discarded first: cards with some win chance but no safe one, then cards with no
// chance, then the rest. p - above is one more than the number of higher unplayed cards held
// elsewhere: fourth from the top with two higher ones in hand gives 2, so that field holds 12.
int32_t SpadesAICore::DiscardKeyDefault(int slot) {
    const CardCode card = m_aHand[slot];
    if (card == EMPTY_CARD || GetSuit(card) == SPADES) return SPADES_INVALID_KEY;
    const int suit = GetSuit(card);
    const int w = GetWinChance(card), s = GetSafeWinChance(card);
    const int above = CountMyCardsInRange(suit, GetRank(card) + 1, ACEHIGH);
    const int p = GetPositionFromTop(card, true);
    int64_t key = (static_cast<int64_t>(w > 0 && s == 0) << 30) + (static_cast<int64_t>(w == 0) << 29) +
                  (static_cast<int64_t>(w < 50) << 28) + (static_cast<int64_t>(14 - (p - above)) << 24) +
                  ((14 - CountMyCards(suit)) << 20) + suit;
    return key > 2147483647 ? 2147483647 : static_cast<int32_t>(key);
}

int32_t SpadesAICore::DiscardKeyShort(int slot) {
    const CardCode card = m_aHand[slot];
    if (card == EMPTY_CARD || GetSuit(card) == SPADES) return SPADES_INVALID_KEY;
    const int suit = GetSuit(card);
    const int n = CountMyCards(suit);
    int k = 0;
    for (int i = 1; i <= n; i++) k += GetSafeWinChance(GetMyNthHighestCardOfSuit(i, suit)) > 0;
    const int p = GetPositionFromTop(card, true), q = GetPositionFromBottom(card, true), r = GetRank(card);
    int64_t key;
    // A suit with no safe chance and without the top card takes bit 30, shorter suits first and
    // the lowest card within them. The other branch stays below that bit, at most 13 << 25 plus
    // smaller fields. It favours suits with many cards beyond their possible winners: four cards
    // with one possible winner score 3 << 25.
    if (k == 0 && !IsMyCardNthUnplayed(1, 1, suit))
        key = (int64_t{1} << 30) + ((14 - n) << 26) + ((14 - q) << 22) + (p << 18) + ((14 - r) << 14) + suit;
    else
        key = (static_cast<int64_t>(n - k) << 25) + (p << 21) + ((100 - GetSafeWinChance(card)) << 14) +
              ((14 - q) << 10) + ((14 - r) << 6) + suit;
    return key > 2147483647 ? 2147483647 : static_cast<int32_t>(key);
}

// With a trick to spare the order turns round and likely winners go first: a chance of 50 or more
// takes bit 30, and the next two bits mark cards without a safe chance and cards with any chance.
// Suits with few possible winners follow, so one card with a chance in a suit of two puts 13 and
// 12 into the fields at bits 24 and 20.
int32_t SpadesAICore::DiscardKeySpare(int slot) {
    const CardCode card = m_aHand[slot];
    if (card == EMPTY_CARD || GetSuit(card) == SPADES) return SPADES_INVALID_KEY;
    const int suit = GetSuit(card);
    const int n = CountMyCards(suit);
    const int w = GetWinChance(card), s = GetSafeWinChance(card);
    int k = 0;
    for (int i = 1; i <= n; i++) k += GetWinChance(GetMyNthHighestCardOfSuit(i, suit)) > 0;
    const int p = GetPositionFromTop(card, true);
    int64_t key = (static_cast<int64_t>(w >= 50) << 30) + (static_cast<int64_t>(w > 0 && s == 0) << 29) +
                  (static_cast<int64_t>(w > 0) << 28) +
                  (k > 0 ? (static_cast<int64_t>(14 - k) << 24) + ((14 - n) << 20) : 0) + ((14 - p) << 16) +
                  ((14 - n) << 12) + suit;
    return key > 2147483647 ? 2147483647 : static_cast<int32_t>(key);
}

#undef SPADES_AI_ASSERT
