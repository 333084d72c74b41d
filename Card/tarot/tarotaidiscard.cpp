// The Tarot computer taker's chien discard, by elimination: cards move from a pool (the hand)
// to a keep list in order of importance until six are left, which go to the chien.
#include <string>

#include "Card/tarot/tarotai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

// Picks the six cards a Tarot taker lays away, by setting aside what should stay until only the
// chien is left. ChooseDiscards prepares the seat, SelectDiscards works on a copy of the hand, and
// each chosen card is then checked against the rules. The helpers share two lists, pool and keep,
// and pass a bool upward: true means the pool has come down to six and FinishDiscards has filled
// out, so the caller must return at once. Cards kept early are the least likely to be discarded,
// so the order of the calls is the strategy.
#define TAROT_DISCARD_ASSERT(text) Assert(text, "tarotai", __LINE__)

namespace tarot_aidiscard {

// A row matches a suit when the pool holds first, and also second unless that is 0. The allowance
// limits the low cards kept beside them and is reduced by cards of the suit already kept: {13, 0,
// 2} keeps a dame and up to two cards from the 10 down, or only one if keep already has a card of
// that suit.
struct KeepPattern {
    int first;
    int second;  // 0 none
    int allowance;
};

// Table A for trump class 1, table B for class 2 or long trumps without the petit.
constexpr KeepPattern kPatterns[2][7] = {
    {{13, 0, 2}, {13, 11, 1}, {13, 0, 1}, {13, 11, 0}, {10, 0, 0}, {12, 0, 1}, {12, 11, 0}},
    {{13, 0, 1}, {13, 11, 0}, {12, 10, 0}, {12, 0, 1}, {12, 11, 0}, {10, 0, 0}, {11, 0, 1}},
};

int PoolSize(const CardCode* pool) {
    return CountPackedCards(pool, TAROT_HAND_SLOTS);
}

bool Holds(const CardCode* cards, int rank, int suit) {
    return HasCard(cards, TAROT_HAND_SLOTS, MakeCard(rank, suit));
}

}  // namespace tarot_aidiscard

// Moves one card and tells whether the discard is finished. A card missing from the pool, or
// already in keep, moves nothing and gives false. With seven cards in the pool the move leaves
// six, so FinishDiscards runs and the result is true; from eight it is still false.
bool TarotAICore::KeepCard(CardCode card, CardCode* pool, CardCode* keep, CardCode* out) {
    using tarot_aidiscard::PoolSize;
    if (!HasCard(pool, TAROT_HAND_SLOTS, card) || HasCard(keep, TAROT_HAND_SLOTS, card)) {
        TAROT_DISCARD_ASSERT("false");
        return false;
    }
    RemoveCard(pool, TAROT_HAND_SLOTS, card);
    AddCard(keep, TAROT_HAND_SLOTS, card);
    if (PoolSize(pool) > TAROT_CHIEN_SIZE) return false;
    FinishDiscards(pool, keep, out);
    return true;
}

bool TarotAICore::KeepCardPair(CardCode first, CardCode second, CardCode* pool, CardCode* keep,
                               CardCode* out) {
    // Both cards or neither: from eight the two moves lead to seven and then six, while from seven
    // the first move would already end the discard and split the pair.
    if (tarot_aidiscard::PoolSize(pool) < 8) return false;
    if (KeepCard(first, pool, keep, out)) return true;
    return KeepCard(second, pool, keep, out);
}

// The pool's cards of the suit from rank high down to low, kept in that order.
bool TarotAICore::KeepCardsOfSuit(int suit, int high, int low, CardCode* pool, CardCode* keep,
                                  CardCode* out) {
    // Going downward means that if the pool reaches six midway, the lowest ranks of the suit are
    // the ones left for the chien.
    for (int rank = high; rank >= low; rank--)
        if (tarot_aidiscard::Holds(pool, rank, suit) && KeepCard(MakeCard(rank, suit), pool, keep, out))
            return true;
    return false;
}

// The pool's valet, cavalier and dame of the suit.
bool TarotAICore::KeepHonours(int suit, CardCode* pool, CardCode* keep, CardCode* out) {
    // Rising order leaves the dame for last, so when room runs out the higher honours stay in the
    // pool.
    for (int rank = 11; rank <= 13; rank++)
        if (tarot_aidiscard::Holds(pool, rank, suit) && KeepCard(MakeCard(rank, suit), pool, keep, out))
            return true;
    return false;
}

void TarotAICore::FinishDiscards(CardCode* pool, CardCode* keep, CardCode* out) {
    using tarot_aidiscard::Holds;
    const int size = tarot_aidiscard::PoolSize(pool);
    if (size != TAROT_CHIEN_SIZE) TAROT_DISCARD_ASSERT("false");
    // On the usual path the pool already has six cards and this loop does nothing. For a shorter
    // pool it offers kept cards back, and i advances only past a card that CanDiscard refuses.
    for (int i = 0; i < TAROT_HAND_SLOTS && keep[i] != EMPTY_CARD &&
                    tarot_aidiscard::PoolSize(pool) < TAROT_CHIEN_SIZE;) {
        CardCode chien[TAROT_CHIEN_SIZE];
        CopyCards(chien, pool, TAROT_CHIEN_SIZE);
        int reason = 0;
        if (m_view->CanDiscard(keep[i], chien, keep, &reason)) {
            AddCard(pool, TAROT_HAND_SLOTS, keep[i]);
            RemoveCard(keep, TAROT_HAND_SLOTS, keep[i]);
        } else {
            i++;
        }
    }
    // Neighbouring ranks trade places so that the higher one goes to the chien and the lower one
    // stays in hand. One trade can enable another: with 9 and 10 in the pool and the valet kept,
    // the first pass swaps 10 and valet, the second swaps 9 and 10, leaving 10 and valet in the
    // chien. Each swap raises a pool card, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 9; rank <= 12; rank++)
                if (Holds(pool, rank, suit) && Holds(keep, rank + 1, suit)) {
                    const CardCode low = MakeCard(rank, suit);
                    const CardCode high = MakeCard(rank + 1, suit);
                    pool[FindCard(pool, TAROT_HAND_SLOTS, low)] = high;
                    keep[FindCard(keep, TAROT_HAND_SLOTS, high)] = low;
                    changed = true;
                }
    }
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) out[i] = pool[i];
    if (!DebugLogIsOn()) return;
    std::string line = "SUMMARY: CHIEN: ";
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) {
        char text[CARD_TEXT_SIZE] = {};
        if (pool[i] != EMPTY_CARD) GetCardText(text, GetRank(pool[i]), GetSuit(pool[i]), true);
        line += text;
        line += " ";
    }
    DebugLog("%s\n", line.c_str());
}

// Bit n stands for rank n, so masks compare by their highest differing card: 10 and 3 give 1024 +
// 8 = 1032, more than 9 to 1 together (1022). The largest value is 2046.
int TarotAICore::GetLowCardMask(const CardCode* cards, int count, int suit) {
    int mask = 0;
    for (int rank = 1; rank <= 10; rank++)
        if (HasCard(cards, count, MakeCard(rank, suit))) mask += 1 << rank;
    return mask;
}

// Adds a length score to an honour score. Five cards with roi and dame give 0 + 1200; three cards
// with a lone roi give -800 + 1100 = 300. Trump class matters only from six cards on, and lengths
// above seven score like seven.
int TarotAICore::GetSuitLengthScore(const CardCode* cards, int count, int suit) const {
    const int n = CountTarotCardsOfSuit(cards, count, suit);
    int score = 0;
    switch (n) {
        case 0:
            score = -2500;
            break;
        case 1:
            score = -1600;
            break;
        case 2:
            score = -1200;
            break;
        case 3:
            score = -800;
            break;
        case 4:
            score = -400;
            break;
        case 5:
            score = 0;
            break;
        case 6:
            score = GetTrumpClass(cards, count) != 0 ? 165 : 50;
            break;
        default:
            score = GetTrumpClass(cards, count) != 0 ? 200 : 85;
            break;
    }
    const bool roi = HasCard(cards, count, MakeCard(14, suit));
    const bool dame = HasCard(cards, count, MakeCard(13, suit));
    const bool cavalier = HasCard(cards, count, MakeCard(12, suit));
    const bool valet = HasCard(cards, count, MakeCard(11, suit));
    if (roi)
        score += dame && cavalier ? 1250 : dame ? 1200 : cavalier ? 1150 : valet ? 1125 : 1100;
    else if (dame)
        score += cavalier && valet ? 1125 : cavalier ? 1090 : valet ? 930 : 920;
    else if (cavalier)
        score += valet ? 710 : 670;
    else
        score += valet ? 630 : -100;
    return score;
}

int TarotAICore::ChooseLongSuit(const CardCode* cards, int count) const {
    int scores[5] = {};
    for (int suit = CLUBS; suit <= SPADES; suit++) scores[suit] = GetSuitLengthScore(cards, count, suit);
    int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return best;
    // A tie is settled by length, then low cards, then suit number. The mask part is at most 2046
    // * 32 = 65472, below the 1048576 that one more card is worth, and the suit number stays below
    // 32, so two rescored suits cannot be equal.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (scores[suit] > kFloor)
            scores[suit] = GetLowCardMask(cards, count, suit) * 32 +
                           CountTarotCardsOfSuit(cards, count, suit) * 1048576 + suit;
    best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return best;
    TAROT_DISCARD_ASSERT("false");
    return CLUBS;
}

int TarotAICore::GetSuitKeepScore(int suit) const {
    const bool roi = HoldsCard(14, suit), dame = HoldsCard(13, suit), cavalier = HoldsCard(12, suit),
               valet = HoldsCard(11, suit);
    int cls = 0;
    if (roi && dame && cavalier && valet)
        cls = 5;
    else if (roi && dame)
        cls = 4;
    else if (roi && HoldsCard(10, suit) && CountMyCardsOfSuit(suit) <= 4)
        cls = 2;
    else if (roi)
        cls = 1;
    else if (dame && cavalier)
        cls = 3;
    // The low card mask stays below 4096, so it only orders suits of the same class. Roi with a 10
    // in a suit of at most four cards (class 2) ranks below dame and cavalier without the roi
    // (class 3).
    return 4096 * cls + GetLowCardMask(m_pHand, TAROT_HAND_SLOTS, suit);
}

// Returns true when one suit is picked to be emptied; it is then order[0], with the other two
// short suits after it by rising keep score. On false, order holds the three suits besides the
// long one, weakest first. Either way order[2] is the one most worth keeping.
bool TarotAICore::ChooseDiscardSuits(int* longSuit, int order[3]) const {
    const int l = ChooseLongSuit(m_pHand, TAROT_HAND_SLOTS);
    *longSuit = l;
    int scores[5] = {};
    bool candidate = false;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (suit == l || HoldsCard(14, suit) || (HoldsCard(13, suit) && HoldsCard(12, suit)) ||
            CountMyCardsOfSuit(suit) > 6) {
            scores[suit] = suit == l ? -1 : 0;
            continue;
        }
        candidate = true;
        // Candidates score at least 950 (dame and valet), above the 0 or -1 of the excluded suits.
        // A suit without honours, at 1000, is the first choice to empty.
        scores[suit] = 1000 - (HoldsCard(13, suit) ? 35 : 0) - (HoldsCard(12, suit) ? 25 : 0) -
                       (HoldsCard(11, suit) ? 15 : 0);
    }
    int voidSuit = -1;
    if (candidate) {
        voidSuit = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        if (voidSuit == -1) {
            // Among equals the suit with the weaker low cards wins: one with only 2 and 1 scores
            // 10000 - 6 = 9994, one with 10 and 3 scores 8968.
            for (int suit = CLUBS; suit <= SPADES; suit++)
                if (scores[suit] > kFloor)
                    scores[suit] = 10000 - GetLowCardMask(m_pHand, TAROT_HAND_SLOTS, suit);
            voidSuit = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        }
        if (voidSuit == -1) {
            for (int suit = CLUBS; suit <= SPADES; suit++)
                if (scores[suit] > kFloor) scores[suit] = suit;
            voidSuit = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        }
    }
    int keep[5] = {};
    // A real keep score is at most 5 * 4096 + 2046 = 22526, so 1000000 sorts the long suit and the
    // suit to empty behind the others.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        keep[suit] = suit == l || suit == voidSuit ? 1000000 : GetSuitKeepScore(suit);
    // The suits by rising score, ties in suit order.
    int sorted[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
    for (int i = 1; i < 4; i++)
        for (int j = i; j > 0 && keep[sorted[j]] < keep[sorted[j - 1]]; j--)
            std::swap(sorted[j], sorted[j - 1]);
    if (voidSuit == -1) {
        for (int i = 0; i < 3; i++) order[i] = sorted[i];
        return false;
    }
    order[0] = voidSuit;
    order[1] = sorted[0];
    order[2] = sorted[1];
    return true;
}

// Goes through the table row by row, trying each side suit per row, so an earlier row in any suit
// comes before a later row in another. The closing calls then keep whatever the rows passed over,
// until the pool is down to six.
bool TarotAICore::KeepByPatterns(CardCode* pool, CardCode* keep, CardCode* out, int longSuit,
                                 const int order[3], bool haveVoidSuit, int table) {
    using namespace tarot_aidiscard;
    for (const KeepPattern& entry : kPatterns[table]) {
        for (int suit = CLUBS; suit <= SPADES; suit++) {
            if (suit == longSuit || (haveVoidSuit && suit == order[0])) continue;
            if (!Holds(pool, entry.first, suit) || (entry.second != 0 && !Holds(pool, entry.second, suit)))
                continue;
            const int cards = entry.second != 0 ? 2 : 1;
            const int n = std::max(entry.allowance - CountTarotCardsOfSuit(keep, TAROT_HAND_SLOTS, suit), 0);
            // A pattern is taken only if it fits whole. A dame with two low cards needs a pool of
            // nine, since 9 - 6 = 3; with eight the row is skipped and a cheaper row may still
            // match.
            if (PoolSize(pool) - TAROT_CHIEN_SIZE < cards + n) continue;
            if (KeepCard(MakeCard(entry.first, suit), pool, keep, out)) return true;
            if (entry.second != 0 && KeepCard(MakeCard(entry.second, suit), pool, keep, out)) return true;
            for (int rank = 10, kept = 0; rank >= 1 && kept < n; rank--) {
                if (!Holds(pool, rank, suit)) continue;
                kept++;
                if (KeepCard(MakeCard(rank, suit), pool, keep, out)) return true;
            }
        }
    }
    if (KeepCardsOfSuit(longSuit, 10, 1, pool, keep, out) || KeepHonours(longSuit, pool, keep, out))
        return true;
    // Low cards of both side suits come before their honours, so the honours are left in the pool
    // for the chien sooner. The suit to empty, order[0], comes last of all.
    if (KeepCardsOfSuit(order[2], 10, 1, pool, keep, out) ||
        KeepCardsOfSuit(order[1], 10, 1, pool, keep, out))
        return true;
    if (KeepHonours(order[2], pool, keep, out) || KeepHonours(order[1], pool, keep, out)) return true;
    return KeepCardsOfSuit(order[0], 10, 1, pool, keep, out) || KeepHonours(order[0], pool, keep, out);
}

bool TarotAICore::KeepSuitsInOrder(CardCode* pool, CardCode* keep, CardCode* out, int longSuit,
                                   const int order[3]) {
    for (int suit : {order[2], longSuit, order[1], order[0]})
        if (KeepCardsOfSuit(suit, 10, 1, pool, keep, out) || KeepHonours(suit, pool, keep, out)) return true;
    return false;
}

// A hand with at most six plain discards leaves no choice: all of them go and low trumps fill the
// rest. Otherwise the pool starts above six, which KeepCard relies on to stop at exactly six.
void TarotAICore::SelectDiscards(CardCode out[TAROT_CHIEN_SIZE]) {
    ClearCards(out, TAROT_CHIEN_SIZE);
    int plain = 0;
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++)
        if (TarotState::IsPlainDiscard(m_pHand[i])) plain++;
    if (plain <= TAROT_CHIEN_SIZE) {
        int slot = 0;
        for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++)
            if (TarotState::IsPlainDiscard(m_pHand[i])) out[slot++] = m_pHand[i];
        // With four plain cards, slot 4 takes the second lowest trump and slot 5 the lowest.
        for (; slot < TAROT_CHIEN_SIZE; slot++) out[slot] = GetNthLowestTrump(TAROT_CHIEN_SIZE - slot);
        return;
    }
    CardCode pool[TAROT_HAND_SLOTS];
    CardCode keep[TAROT_HAND_SLOTS];
    CopyCards(pool, m_pHand, TAROT_HAND_SLOTS);
    ClearCards(keep, TAROT_HAND_SLOTS);
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++)
        if (!TarotState::IsPlainDiscard(m_pHand[i]) && KeepCard(m_pHand[i], pool, keep, out)) return;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (HoldsCard(14, suit) && HoldsCard(13, suit) && KeepCard(MakeCard(13, suit), pool, keep, out))
            return;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (!HoldsCard(14, suit) && HoldsCard(13, suit) && HoldsCard(12, suit) &&
            KeepCardPair(MakeCard(13, suit), MakeCard(12, suit), pool, keep, out))
            return;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (HoldsCard(14, suit) && !HoldsCard(13, suit) && HoldsCard(12, suit) &&
            KeepCard(MakeCard(12, suit), pool, keep, out))
            return;
    int longSuit = CLUBS;
    int order[3] = {};
    const bool haveVoid = ChooseDiscardSuits(&longSuit, order);

    // The long suit: its cards from the dame down go back to the pool and are kept again, but
    // for a few high ones passed over.
    for (int rank = 13; rank >= 1; rank--) {
        const CardCode card = MakeCard(rank, longSuit);
        if (HasCard(keep, TAROT_HAND_SLOTS, card)) {
            RemoveCard(keep, TAROT_HAND_SLOTS, card);
            AddCard(pool, TAROT_HAND_SLOTS, card);
        }
    }
    // The roi was never returned to the pool, so it counts as the first of the seven long suit
    // cards to keep.
    int l = HoldsCard(14, longSuit) ? 1 : 0;
    int k = 0;
    const int inHand = CountMyCardsOfSuit(longSuit);
    for (int rank = 13; rank >= 1 && l < 7; rank--) {
        const CardCode card = MakeCard(rank, longSuit);
        if (!HasCard(pool, TAROT_HAND_SLOTS, card)) continue;
        const bool nextLower = rank > 1 && HasCard(pool, TAROT_HAND_SLOTS, MakeCard(rank - 1, longSuit));
        // At most inHand - 7 cards are passed over, so seven can still be kept. With roi, dame,
        // cavalier, valet, 10, 9, 8 and 7, one may be skipped: the dame goes by because the
        // cavalier follows, and the rest are kept. A skipped card stays in the pool and may be
        // kept later.
        if (k < inHand - 7 && (l == 1 || l == 2) && ((l == 1 && nextLower) || (l == 2 && rank >= 11))) {
            k++;
            continue;
        }
        l++;
        if (KeepCard(card, pool, keep, out)) return;
    }
    if (!HoldsCardCode(m_nPetit) && CanPlayLongTrumps() &&
        KeepByPatterns(pool, keep, out, longSuit, order, haveVoid, 1))
        return;
    switch (GetTrumpClass(m_pHand, TAROT_HAND_SLOTS)) {
        case 0:
            if (KeepSuitsInOrder(pool, keep, out, longSuit, order)) return;
            break;
        case 1:
            if (KeepByPatterns(pool, keep, out, longSuit, order, haveVoid, 0)) return;
            break;
        default:
            if (KeepByPatterns(pool, keep, out, longSuit, order, haveVoid, 1)) return;
            break;
    }
    TAROT_DISCARD_ASSERT("false");
    FinishDiscards(pool, keep, out);
}

// SetUp must come first, since SelectDiscards reads the hand and the view it prepares. Accepted
// cards are packed at the front of discards; a refused one leaves the result shorter than six.
void TarotAICore::ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) {
    SetUp(seat, skill);
    CardCode chosen[TAROT_CHIEN_SIZE];
    SelectDiscards(chosen);
    CardCode hand[TAROT_HAND_SLOTS];
    CardCode chien[TAROT_CHIEN_SIZE];
    CopyCards(hand, m_pHand, TAROT_HAND_SLOTS);
    ClearCards(chien, TAROT_CHIEN_SIZE);
    ClearCards(discards, TAROT_CHIEN_SIZE);
    int count = 0;
    for (CardCode card : chosen) {
        int reason = 0;
        if (card == EMPTY_CARD || !HasCard(hand, TAROT_HAND_SLOTS, card) ||
            !m_view->CanDiscard(card, chien, hand, &reason)) {
            TAROT_DISCARD_ASSERT("false");
            continue;
        }
        // Taking the card out of the copy makes a repeated choice fail the HasCard test, and lets
        // CanDiscard judge each card against the hand as it then stands.
        RemoveCard(hand, TAROT_HAND_SLOTS, card);
        AddCard(chien, TAROT_CHIEN_SIZE, card);
        discards[count++] = card;
    }
    if (count < TAROT_CHIEN_SIZE) TAROT_DISCARD_ASSERT("false");
}

#undef TAROT_DISCARD_ASSERT
