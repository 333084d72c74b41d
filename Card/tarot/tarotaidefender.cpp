// The Tarot computer defenders' play: leading into the taker's voids, trump leads to protect or
// rescue the petit, guarded honours, and following to feed a partner's trick, keep honours from
// the taker and save or sacrifice the petit.
#include <algorithm>

#include "Card/tarot/tarotai.h"
#include "kivlib/platform/kivassert.h"

#define TAROT_DEFENDER_ASSERT(text) Assert(text, "tarotai", __LINE__)

namespace tarot_aidefender {

// An honour's card value in tenths.
int HonourValue(int rank) {
    return rank == 14 ? 45 : rank == 13 ? 35 : rank == 12 ? 25 : rank == 11 ? 15 : 0;
}

// The held honours' weight in the defenders' holding scores: 360 valet, 280 cavalier, 200 dame,
// 120 roi.
int HoldingWeight(int rank) {
    return rank == 11 ? 360 : rank == 12 ? 280 : rank == 13 ? 200 : rank == 14 ? 120 : 0;
}

}  // namespace tarot_aidefender

// Judgements about the taker.

int TarotAICore::ScoreTakerSuit(int suit) const {
    // One card played is worth 1048576 and one lead 32768, so it takes 32 leads to outweigh a card
    // and leads merely separate suits with equal cards. Three cards and one lead give 3178496,
    // ahead of two cards and two leads at 2162688.
    return CountCardsOfSuitPlayed(m_nTaker, suit) * (1 << 20) + CountSuitLeads(m_nTaker, suit) * 32768;
}

// Unlike IsTakersFavouredSuit, this accepts ties: if two suits share the top score, both count as
// long.
bool TarotAICore::IsTakersLongSuit(int suit) {
    // A non-negative draw replaces the judgement before any table evidence is read: 0 answers no,
    // anything else yes. A negative draw lets the real test run.
    const int random = RandomJudgement();
    if (random >= 0) return random != 0;
    if (m_nTaker == -1) return false;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int s = CLUBS; s <= SPADES; s++) scores[s] = ScoreTakerSuit(s);
    int top = kFloor;
    for (int s = CLUBS; s <= SPADES; s++) top = std::max(top, scores[s]);
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return suit == best;
    // Reached when no single suit leads. The top > 0 test matters early in the deal: while the
    // taker has shown nothing, the four suits tie at 0 and none may be called long.
    return top > 0 && suit >= CLUBS && suit <= SPADES && scores[suit] == top;
}

// The strict form of IsTakersLongSuit: one suit has to stand alone at the top. With two suits
// tied, PickUniqueMaximum yields -1, which matches no suit, so the answer is false for both.
bool TarotAICore::IsTakersFavouredSuit(int suit) {
    const int random = RandomJudgement();
    if (random >= 0) return random != 0;
    if (m_nTaker == -1) return false;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int s = CLUBS; s <= SPADES; s++) scores[s] = ScoreTakerSuit(s);
    return PickUniqueMaximum(scores, CLUBS, SPADES, kFloor) == suit;
}

// The trump tests read the starting hand, so the answer does not fall as trumps are spent. Seven
// trumps suffice; six need two of rank 14 or more, one of them 17 or more, plus length in the
// taker's long suit. Trumps 3, 5, 9, 12, 15 and 18 pass the rank tests through 15 and 18.
bool TarotAICore::IsTrumpRich() {
    const int random = RandomJudgement();
    if (random >= 0) return random != 0;
    if (m_nStartTrumps > 6) return true;
    if (m_nStartTrumps == 6 && CountCardsInRange(m_aStartHand, TAROT_HAND_SLOTS, TAROT_TRUMPS, 14, 21) >= 2 &&
        CountCardsInRange(m_aStartHand, TAROT_HAND_SLOTS, TAROT_TRUMPS, 17, 21) >= 1) {
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (IsTakersLongSuit(suit) && GetKnownCountOfSuit(suit) > 2) return true;
    }
    return false;
}

// A void counts as short when the taker has played at most one card of the suit. Callers compare
// the result with 2 when deciding whether to spend or hold back top cards.
int TarotAICore::CountTakerShortVoids() {
    if (m_nTaker == -1) return 0;
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (IsVoid(m_nTaker, suit) && CountCardsOfSuitPlayed(m_nTaker, suit) <= 1) count++;
    return count;
}

// The petit is a realistic play when the hand's best trump cannot win anyway, or when the petit
// itself wins. With a 12 on the table, petit and 9 qualify; petit and 15 do not, because a player
// able to overtrump must do so.
bool TarotAICore::HasPetitChance() const {
    if (!HoldsCardCode(m_nPetit)) return false;
    return !WouldWinTrick(GetMyHighestCardOfSuit(TAROT_TRUMPS)) || WouldWinTrick(m_nPetit);
}

// A partner still to play who must follow with a trump (or trumps) and is not called void in
// them; with mustTrump false, any partner still to play not called void in the suit.
bool TarotAICore::PartnerStillToPlayNotVoid(int suit, bool mustTrump) {
    for (int s : {m_nPartner1, m_nPartner2}) {
        if (s == m_nMe || SeatHasPlayed(s)) continue;
        if (mustTrump) {
            // A partner is bound to trump when trumps were led or when he has none of the led
            // suit; otherwise he follows suit and cannot rescue the petit.
            const bool must = m_nLedSuit == TAROT_TRUMPS || IsVoid(s, m_nLedSuit);
            if (must && !IsVoid(s, TAROT_TRUMPS)) return true;
        } else if (!IsVoid(s, suit)) {
            return true;
        }
    }
    return false;
}

// The defenders' lead.

CardCode TarotAICore::DefenderLead() {
    // Each chooser returns EMPTY_CARD to pass the decision on, so the order of calls is the order
    // of priority. LeadDefault closes the chain.
    CardCode card = LeadIntoTakerVoid();
    if (card == EMPTY_CARD) card = ChooseDefenderTrumpLead();
    // With as many trumps in hand as outside, the petit and guarded-suit leads are skipped and
    // LeadDefault decides.
    if (card == EMPTY_CARD && m_nTrumps != m_nOutsideTrumps) {
        card = LeadForPetit();
        if (card == EMPTY_CARD) {
            // Three seats after the taker means he plays next. LeadBeforeTaker needs no fallback
            // here because its own last resort is LeadDefault.
            if (GetSeatsAfterTaker(m_nMe) == 3) {
                card = LeadBeforeTaker();
            } else {
                card = LeadGuardedSuit();
                if (card == EMPTY_CARD) card = LeadDefault();
            }
        }
    }
    if (card == EMPTY_CARD) card = LeadDefault();
    return card;
}

CardCode TarotAICore::LeadIntoTakerVoid() {
    // Without trumps the taker cannot ruff, so this lead applies only once he is judged void in
    // them.
    if (m_nTaker == -1 || !IsVoid(m_nTaker, TAROT_TRUMPS)) return EMPTY_CARD;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    // While the trump void is judged but not known, a suit the taker is also void in comes first.
    // A top card at live position 1 scores 224 plus the suit index, at position 3 it scores 192
    // plus the index. The steps of 16 exceed the index, which therefore only breaks ties.
    if (!IsKnownVoid(m_nTaker, TAROT_TRUMPS)) {
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (m_anSuitCount[suit] > 0 && IsVoid(m_nTaker, suit))
                scores[suit] = 240 - 16 * GetMyTopLivePosition(suit) + suit;
        const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        if (best != -1) return PlayCardOfType(PLAY_HIGHEST, 0, best);
    }
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        scores[suit] = kFloor;
        if (m_anSuitCount[suit] == 0) continue;
        const CardCode high = GetMyHighestCardOfSuit(suit);
        const bool takerVoid = IsVoid(m_nTaker, suit);
        const bool chienRoi = m_nTrumps == 0 && IsKingFromChien(suit);
        // The terms form a ladder in which a higher one outweighs the sum of those below: taker
        // void 1<<30, highest live card 1<<29, honour 1<<24 (valet) to 1<<27 (roi), then live
        // position, at most 14<<20. The largest total is 1759510528 plus the index, which still
        // fits a 32-bit int.
        int score = takerVoid ? 1 << 30 : 0;
        if (GetNthHighestLiveCard(1, suit) == high) score += 1 << 29;
        if (GetRank(high) >= 11) score += 1 << (GetRank(high) + 13);
        score += (15 - GetMyTopLivePosition(suit)) * (1 << 20);
        // Dividing by 2048 brings even the largest total down to 859136, below the 1048576 that
        // another suit gets at live position 14. A roi from the chien is thus led late, yet stays
        // in its order among similar suits.
        if (chienRoi) score /= 2048;
        score += suit;
        // A long suit the taker has led himself and that has been led more than once loses its
        // whole score and keeps just its index, which places it behind the normally scored suits.
        if (IsTakersLongSuit(suit) && CountTricksLedInSuit(suit) > 1 && CountSuitLeads(m_nTaker, suit) >= 1)
            score = chienRoi ? suit - 1000000 : suit;
        scores[suit] = score;
    }
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best == -1) return EMPTY_CARD;
    if (IsVoid(m_nTaker, best) || IsMyNthHighestLiveMth(1, 1, best))
        return PlayCardOfType(PLAY_HIGHEST, 0, best);
    return LeadFromSuit(best);
}

CardCode TarotAICore::ChooseDefenderTrumpLead() {
    // EMPTY_CARD here means no trump lead is wanted and DefenderLead should go on to the suits. A
    // poignée shown by the taker rules trump leads out altogether.
    if (m_nTaker == -1 || m_view->GetPoignee(m_nTaker) > 0 || m_nTrumps == 0) return EMPTY_CARD;
    const bool petit = HoldsCardCode(m_nPetit);
    // A short holding without the petit leads trumps at once: two or fewer at the start, or three
    // now reduced to one while the taker has shown no suit longer than four and a partner may
    // still hold trumps.
    bool isShort = m_nStartTrumps <= 2 && !petit;
    if (!isShort && m_nStartTrumps == 3 && m_nTrumps == 1 && !petit && GetLongestSuitPlayed(m_nTaker) <= 4) {
        for (int s : {m_nPartner1, m_nPartner2})
            if (s != m_nMe && !IsVoid(s, TAROT_TRUMPS)) isShort = true;
    }
    const bool ledTrumps = HasLedSuit(m_nMe, TAROT_TRUMPS);
    if (isShort) {
        if (!ledTrumps && GetLowestTrump() != EMPTY_CARD) return GetLowestTrump();
        return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    }
    if (m_nTrumps >= 3) {
        int defenceLeads = 0;
        // This seat's own leads are part of the total, so a trump-rich defender stops after two of
        // his own or three by the defence together.
        for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
            if (s != m_nTaker) defenceLeads += CountSuitLeads(s, TAROT_TRUMPS);
        if (CountSuitLeads(m_nMe, TAROT_TRUMPS) <= 1 && defenceLeads < 3 && IsTrumpRich()) {
            if (!ledTrumps) {
                // The first trump lead passes over ranks 1 and 2, so the petit is not exposed.
                // With at least three trumps in hand one of them is 3 or higher, so the loop finds
                // a card.
                for (int rank = 3; rank <= 21; rank++)
                    if (HoldsCard(rank, TAROT_TRUMPS)) return MakeCard(rank, TAROT_TRUMPS);
            }
            return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
        }
    }
    const int o = m_nOutsideTrumps;
    const int m = CountMasters(TAROT_TRUMPS);
    // With at least as many masters as outside trumps, control drops to the last line and the
    // highest trump is led. Otherwise one of the exceptions below must apply.
    if (m < o) {
        // Being one master short is accepted while the petit is still out. With three trumps
        // outside, two masters and three or more trumps in hand, the highest is led.
        if (!petit && IsCardLive(m_nPetit) && m_nTrumps >= o && o == CountMasters(TAROT_TRUMPS) + 1)
            return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
        // Exactly two trumps headed by the highest live one also go on to the highest lead,
        // provided no more than two are outside and the petit is not held.
        if (!(m_nTrumps >= o && m_nTrumps == 2 && !petit && IsMyNthHighestLiveMth(1, 1, TAROT_TRUMPS))) {
            // A hand of nothing but trumps and perhaps the excuse has no suit to turn to, so the
            // lowest trump is led instead of passing.
            if (m_nTrumps + m_anSuitCount[TAROT_EXCUSE] == CountPackedCards(m_pHand, TAROT_HAND_SLOTS))
                return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
            return EMPTY_CARD;
        }
    }
    return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
}

// Applies to a petit with thin cover: fewer than four trumps at the start, or at most three now
// and no more than are outside. It looks for the suit that can be emptied soonest, because the
// petit can be played on a suit lead only once that suit is gone.
CardCode TarotAICore::LeadForPetit() {
    if (!HoldsCardCode(m_nPetit) ||
        !(m_nStartTrumps < 4 || (m_nTrumps <= 3 && m_nTrumps <= m_nOutsideTrumps)))
        return EMPTY_CARD;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        // A provisional score near the floor keeps the taker's own suits available as a last
        // choice when the loop leaves them here.
        scores[suit] = kFloor + suit;
        const bool favoured = IsTakersLongSuit(suit) && CountTricksLedInSuit(suit) > 1;
        if (favoured || IsTakersFavouredSuit(suit)) continue;
        // Own shortness dominates and the known count separates equals. Two cards with a known
        // count of 2 give 14483456; three with a known count of 3 give 13369344. A roi from the
        // chien cuts the first to 56576, below any undivided score.
        int score = (15 - m_anSuitCount[suit]) * (1 << 20) + 983040 - GetKnownCountOfSuit(suit) * 65536;
        if (IsKingFromChien(suit)) score /= 256;
        scores[suit] = score + suit;
    }
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best == -1) return EMPTY_CARD;
    // A suit already led, or one without dame and roi, is played for the trick or through a
    // partner. A fresh suit holding either honour, or one the taker is void in, drops to the low
    // spot card at the end.
    if (!IsVoid(m_nTaker, best) &&
        (CountTricksLedInSuit(best) > 0 || (!HoldsCard(13, best) && !HoldsCard(14, best)))) {
        if (IsMyNthHighestLiveMth(1, 1, best)) return PlayCardOfType(PLAY_HIGHEST, 0, best);
        if (GetSeatsAfterTaker(m_nMe) == 3 && !(IsVoid(m_nPartner1, best) && IsVoid(m_nPartner2, best)))
            return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
        return LeadFromSuit(best);
    }
    return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
}

CardCode TarotAICore::LeadBeforeTaker() {
    using tarot_aidefender::HonourValue;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        // The filters leave short suits, not yet led by this seat, with at least a cavalier, which
        // the taker can still follow. His own favoured suit is out once he has led it.
        if (IsTakersFavouredSuit(suit) && CountSuitLeads(m_nTaker, suit) > 0) continue;
        if (GetKnownCountOfSuit(suit) > 2 || HasLedSuit(m_nMe, suit)) continue;
        if (CountMyCardsInRange(suit, 12, 14) == 0 || IsVoid(m_nTaker, suit) || IsKingFromChien(suit))
            continue;
        int score = suit;
        // Honour totals move in steps of 5, more than the suit index, so the index settles just
        // equal totals: roi with valet and dame with cavalier both make 60.
        for (int rank = 11; rank <= 14; rank++)
            if (HoldsCard(rank, suit)) score += HonourValue(rank);
        scores[suit] = score;
    }
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_HIGHEST, 0, best);
    // A trump-rich hand goes straight to LeadDefault and skips the guarded-suit search.
    if (IsTrumpRich()) return LeadDefault();
    const CardCode card = LeadGuardedSuit();
    return card != EMPTY_CARD ? card : LeadUnplayedSuit();
}

// Returns kFloor to disqualify a suit. What remains has roi or dame together with a card of rank 1
// to 5, so the honour can stay home while the small card is led.
int TarotAICore::ScoreGuardedSuitLead(int suit) {
    if (m_anSuitCount[suit] < 2 || (m_nTaker != -1 && IsVoid(m_nTaker, suit))) return kFloor;
    if (m_nTaker != -1 && CountSuitLeads(m_nTaker, suit) > 0 && IsTakersFavouredSuit(suit)) return kFloor;
    if (HasLedSuit(m_nMe, suit) || CountTricksLedInSuit(suit) > 1) return kFloor;
    if ((!HoldsCard(13, suit) && !HoldsCard(14, suit)) || CountMyCardsInRange(suit, 1, 5) == 0) return kFloor;
    // The roi sets the base, whether or not the dame is there too. Roi and 4 with a known count of
    // 2 score 526336; dame, cavalier and 3 with a known count of 3 score 265216, each plus the
    // index. At 1024 a card, length cannot overturn the honour steps.
    int score = HoldsCard(14, suit) ? 1 << 19 : 1 << 17;
    if (HoldsCard(12, suit)) score += 1 << 17;
    return score + 1024 * GetKnownCountOfSuit(suit) + suit;
}

CardCode TarotAICore::LeadGuardedSuit() {
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++)
        scores[suit] = IsKingFromChien(suit) ? kFloor : ScoreGuardedSuitLead(suit);
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    return best == -1 ? EMPTY_CARD : PlayCardOfType(PLAY_LOWEST, 0, best);
}

CardCode TarotAICore::LeadUnplayedSuit() {
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0 || IsVoid(m_nTaker, suit) || IsTakersLongSuit(suit) ||
            CountTricksLedInSuit(suit) > 0 || IsKingFromChien(suit))
            continue;
        int score = 0;
        // A bare roi or dame earns no bonus when fewer than two trumps are held.
        if ((HoldsCard(13, suit) || HoldsCard(14, suit)) && !(m_anSuitCount[suit] == 1 && m_nTrumps < 2))
            score += 8192;
        for (int rank = 11; rank <= 14; rank++) {
            const CardCode card = MakeCard(rank, suit);
            // Honours held elsewhere raise the score: 120 for the valet, 200, 280, then 360 for
            // the roi. Dame and 6, with a known count of 2 and the other three honours out, give
            // 8192 + 680 - 960 + 7200 = 15112 plus the index.
            if (!HoldsCardCode(card) && IsCardLive(card)) score += 120 + 80 * (rank - 11);
        }
        scores[suit] = score + suit - 480 * GetKnownCountOfSuit(suit) + 7200;
    }
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
    return LeadDefault();
}

CardCode TarotAICore::LeadDefault() {
    using tarot_aidefender::HoldingWeight;
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        const int low = GetRank(GetMyNthLowestCardOfSuit(1, suit));
        // A suit whose lowest card is the dame or roi would have to give up an honour, so it is
        // passed over unless the hand is trump-rich or holds two trumps.
        if (low > 12 && !IsTrumpRich() && m_nTrumps < 2) continue;
        if (m_nTaker == -1 || !IsVoid(m_nTaker, suit)) {
            // This flat 0 carries no index. Two such suits therefore tie, and if no taker-void
            // suit scored, the choice moves to LeadByHolding; a single one is led at once.
            scores[suit] = 0;
            continue;
        }
        // The bonus for a lowest card of 10 or less exceeds length and honours combined, which
        // reach at most 15296. Five cards including the valet, with a low spot card, give 16384 +
        // 5120 + 360 = 21864 plus the index.
        int score = low <= 10 ? 16384 : 0;
        score += 1024 * m_anSuitCount[suit];
        for (int rank = 11; rank <= 14; rank++)
            if (HoldsCard(rank, suit)) score += HoldingWeight(rank);
        scores[suit] = score + suit;
    }
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
    // The strict pass refuses a suit whose roi came from the chien; the second pass admits it
    // before trumps are touched. The excuse goes last, when neither suits nor trumps remain.
    CardCode card = LeadByHolding(true);
    if (card == EMPTY_CARD) card = LeadByHolding(false);
    if (card != EMPTY_CARD) return card;
    if (m_nTrumps > 0) return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (m_anSuitCount[suit] > 0) return PlayCardOfType(PLAY_LOWEST, 0, suit);
    return m_nExcuse;
}

CardCode TarotAICore::LeadByHolding(bool strict) {
    using tarot_aidefender::HoldingWeight;
    // Each stage relaxes one exclusion: the first bars the taker's voids and long suits, the
    // second only his voids, the third neither.
    for (int stage = 1; stage <= 3; stage++) {
        int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
        for (int suit = CLUBS; suit <= SPADES; suit++) {
            if (m_anSuitCount[suit] == 0) continue;
            if (strict && IsKingFromChien(suit)) continue;
            if (stage < 3 && m_nTaker != -1 && IsVoid(m_nTaker, suit)) continue;
            if (stage == 1 && IsTakersLongSuit(suit)) continue;
            const int led = CountTricksLedInSuit(suit);
            // A never-led suit gains as much as 16 known cards, more than a 14-card suit can
            // offer, so it beats any suit already led. A fresh suit with a known count of 3 and
            // the roi scores 1306744 plus the index.
            int score = led == 0 ? 1 << 20 : 0;
            score += 65536 * GetKnownCountOfSuit(suit);
            for (int rank = 11; rank <= 14; rank++)
                if (HoldsCard(rank, suit)) score += HoldingWeight(rank);
            scores[suit] = score + suit - 4096 * led + 61440;
        }
        const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        if (best == -1) continue;
        // A fresh suit the taker may still follow gets a high spot card; a suit led before, or one
        // he is void in, gets a low one.
        const bool neverLed = CountTricksLedInSuit(best) == 0;
        if (neverLed && (stage < 3 || m_nTaker == -1 || !IsVoid(m_nTaker, best)))
            return PlayCardOfType(PLAY_HIGH_SPOT, 0, best);
        return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
    }
    return EMPTY_CARD;
}

// With the excuse on the table no suit is set yet, so this seat chooses one as if leading,
// preferring suits whose honours are still live.
CardCode TarotAICore::DefenderAnswerTakerExcuse() {
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    int plain[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        const bool takerVoid = IsVoid(m_nTaker, suit);
        int score = takerVoid ? 32 : 0;
        for (int rank = 11; rank <= 14; rank++) {
            const CardCode card = MakeCard(rank, suit);
            // Live honours weigh 115 to 145 times 1<<20. Held ones add the same factors times
            // 1024, at most 532480, so they cannot outweigh a live one. They count only while the
            // taker can follow.
            if (IsCardLive(card)) score += (10 * rank + 5) * (1 << 20);
            if (!takerVoid && HoldsCardCode(card)) score += (10 * rank + 5) * 1024;
        }
        plain[suit] = score + suit;
        // Division by a negative number puts the chien roi's suit below the others and reverses
        // the order among such suits: 545259520 becomes -545. It also drops the suit index, so two
        // such suits can tie, and the plain scores then decide.
        scores[suit] = IsKingFromChien(suit) ? plain[suit] / -1000000 : plain[suit];
    }
    int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best == -1) best = PickUniqueMaximum(plain, CLUBS, SPADES, kFloor);
    // No suit cards are left, so the ordinary lead logic picks from trumps or the excuse.
    if (best == -1) return DefenderLead();
    if (GetRank(GetMyHighestCardOfSuit(best)) > 10) return PlayCardOfType(PLAY_HIGHEST, 0, best);
    return PlayCardOfType(PLAY_LOW_SPOT, 0, best);
}

// The defenders' follow.

CardCode TarotAICore::DefenderFollow() {
    // The order mirrors the duty to follow: trumps on a trump lead, then the led suit, then a
    // trump if one is held. Only a hand with neither is free to discard.
    if (m_nLedSuit == TAROT_TRUMPS) return m_nTrumps > 0 ? DefenderPlayTrump() : DefenderNoTrumpOnTrumpLead();
    if (m_nLedSuit >= CLUBS && m_nLedSuit <= SPADES && m_anSuitCount[m_nLedSuit] > 0)
        return DefenderFollowSuit();
    return m_nTrumps > 0 ? DefenderPlayTrump() : DefenderCannotFollow();
}

bool TarotAICore::DefenderShouldPlayExcuseNow() const {
    if (!HoldsCardCode(m_nExcuse)) return false;
    // The points limit rises with position, to 25 in second seat and 35 in fourth. The excuse is
    // kept back when the hand can win a trick worth at least that much.
    return !CanWinTrick() || GetTrickPoints() < 15 + 5 * GetPositionInTrick();
}

// The highest trump on the table, 0 without one.
namespace tarot_aidefender {

int TableTrump(const TarotSeatView& view) {
    int high = 0;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        const CardCode card = view.GetPlayerCardPlayed(s);
        if (card != EMPTY_CARD && GetSuit(card) == TAROT_TRUMPS) high = std::max(high, GetRank(card));
    }
    return high;
}

}  // namespace tarot_aidefender

CardCode TarotAICore::DefenderPlayTrump() {
    const int p = GetPositionInTrick();
    const bool takerPlayed = m_nTakerCardPlayed != EMPTY_CARD;
    const auto rest = [&] {
        if (DefenderShouldPlayExcuseNow()) return m_nExcuse;
        return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    };
    if (takerPlayed && HasPetitChance()) {
        if (WouldWinTrick(m_nPetit)) return m_nPetit;
        // Someone other than the taker is winning, so the petit can go to the defence at this
        // moment even though it does not win itself.
        if (m_view->GetTrickWinner() != m_nTaker) return m_nPetit;
        if (p < 4) {
            // A plain card of the taker's that was winning would lose to the petit, and that case
            // has already returned, so his card should be a trump here.
            if (GetSuit(m_nTakerCardPlayed) != TAROT_TRUMPS) {
                TAROT_DEFENDER_ASSERT("GetSuit(takerCardPlayed) == TAROT_TRUMPS");
                return rest();
            }
            // The gamble needs the taker's trump to be below the third highest live one and a
            // partner who is bound to trump. With 21, 19 and 16 as the top live trumps, a 14 from
            // the taker qualifies and a 17 does not.
            const CardCode third = GetNthHighestLiveCard(3, TAROT_TRUMPS);
            if (third != EMPTY_CARD && GetRank(m_nTakerCardPlayed) < GetRank(third) &&
                PartnerStillToPlayNotVoid(TAROT_TRUMPS, true))
                return m_nPetit;
        }
        return rest();
    }
    if (!takerPlayed && HasPetitChance()) {
        if (IsVoid(m_nTaker, TAROT_TRUMPS)) return m_nPetit;
        // The taker is still to play, so his highest possible trump stands in for his card. If it
        // does not exceed the trump on the table, he cannot overtake.
        const int takerHigh = m_view->GetHighestPossibleTrump(m_nTaker);
        if (takerHigh <= tarot_aidefender::TableTrump(*m_view)) return m_nPetit;
        const CardCode fourth = GetNthHighestLiveCard(4, TAROT_TRUMPS);
        // Otherwise his limit must lie below the fourth highest live trump, and a partner bound to
        // trump must have a higher limit than his.
        if (fourth != EMPTY_CARD && takerHigh < GetRank(fourth)) {
            for (int s : {m_nPartner1, m_nPartner2}) {
                if (s == m_nMe || SeatHasPlayed(s)) continue;
                const bool must = m_nLedSuit == TAROT_TRUMPS || IsVoid(s, m_nLedSuit);
                if (must && !IsVoid(s, TAROT_TRUMPS) && m_view->GetHighestPossibleTrump(s) > takerHigh)
                    return m_nPetit;
            }
        }
    }
    return rest();
}

CardCode TarotAICore::DefenderNoTrumpOnTrumpLead() {
    const int p = GetPositionInTrick();
    if (m_nTakerCardPlayed != EMPTY_CARD) {
        if (m_view->GetTrickWinner() != m_nTaker) return GiveHonour(false);
        if (p < 4 && GetSuit(m_nTakerCardPlayed) == TAROT_TRUMPS) {
            // Two thresholds grade the risk. In third seat with live trumps 21, 20, 18 and 15, a
            // taker's 14 allows any honour, a 16 only a valet or cavalier, and a 19 none. In
            // second seat, with another player still to come, each threshold is one trump higher.
            const CardCode far = GetNthHighestLiveCard(p == 2 ? 3 : 4, TAROT_TRUMPS);
            const CardCode near = GetNthHighestLiveCard(p == 2 ? 2 : 3, TAROT_TRUMPS);
            const bool partner = PartnerStillToPlayNotVoid(TAROT_TRUMPS, false);
            if (partner && far != EMPTY_CARD && GetRank(m_nTakerCardPlayed) < GetRank(far))
                return GiveHonour(false);
            if (partner && near != EMPTY_CARD && GetRank(m_nTakerCardPlayed) < GetRank(near))
                return GiveHonour(true);
        }
    } else {
        const int takerHigh = m_view->GetHighestPossibleTrump(m_nTaker);
        if (IsVoid(m_nTaker, TAROT_TRUMPS) || takerHigh <= tarot_aidefender::TableTrump(*m_view))
            return GiveHonour(false);
        const CardCode fourth = GetNthHighestLiveCard(4, TAROT_TRUMPS);
        // The taker has yet to play, so even a favourable comparison of limits risks no more than
        // a valet or cavalier.
        if (fourth != EMPTY_CARD && takerHigh < GetRank(fourth)) {
            for (int s : {m_nPartner1, m_nPartner2})
                if (s != m_nMe && !SeatHasPlayed(s) && !IsVoid(s, TAROT_TRUMPS) &&
                    m_view->GetHighestPossibleTrump(s) > takerHigh)
                    return GiveHonour(true);
        }
    }
    return ChooseDefenderDiscard();
}

CardCode TarotAICore::DefenderFollowSuit() {
    const int s = m_nLedSuit;
    const CardCode h = GetMyHighestCardOfSuit(s);
    const int r = GetRank(h);
    const bool takerPlayed = m_nTakerCardPlayed != EMPTY_CARD;
    const bool takerVoidTrumps = IsVoid(m_nTaker, TAROT_TRUMPS);
    const int ledBefore = m_nLedSuitTricks;
    const bool takerLedIt = CountSuitLeads(m_nTaker, s) > 0;
    const CardCode roi = MakeCard(14, s);
    const CardCode dame = MakeCard(13, s);
    // When the cards held in the led suit are all masters, following would throw one away on a
    // lost trick. The excuse saves it, and a taker without trumps cannot ruff it later.
    if (HoldsCardCode(m_nExcuse) && !CanWinTrick() && takerVoidTrumps && CountMasters(s) == m_anSuitCount[s])
        return m_nExcuse;
    // The top honours of a fresh suit: the dame while the roi is out, the roi while the dame is.
    const auto topHonour = [&]() -> CardCode {
        if (r < 13) return h;
        if (HoldsCardCode(dame) && IsCardLive(roi)) return dame;
        if (HoldsCardCode(roi) && IsCardLive(dame)) return roi;
        return EMPTY_CARD;
    };
    if (takerPlayed) {
        const int winner = m_view->GetTrickWinner();
        if (winner != m_nTaker) {
            // A defender is winning, so an honour can be fed to him. In the taker's long suit that
            // stops once the suit has been led before and he has led it himself.
            if (!IsTakersLongSuit(s)) {
                if (r > 10) return h;
            } else if ((ledBefore == 0 || !takerLedIt) && r > 10) {
                const CardCode card = topHonour();
                if (card != EMPTY_CARD) return card;
            }
            return PlayCardOfType(PLAY_LOWEST, 0, s);
        }
        // From here the taker is winning. A hand that cannot beat him gives its lowest card; one
        // that can must judge whether the honour is better kept.
        if (!WouldWinTrick(h)) return PlayCardOfType(PLAY_LOWEST, 0, s);
        if (takerVoidTrumps || r <= 10) return PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, s);
        if (ledBefore > 3) return h;
        if (!IsTakersLongSuit(s)) return h;
        if (ledBefore == 0 || !takerLedIt) {
            if (r < 13) return h;
            if (HoldsCardCode(dame) && IsCardLive(roi)) return dame;
            // The roi also goes when the dame is the taker's own card on the table, since it
            // captures her.
            if (HoldsCardCode(roi) && (IsCardLive(dame) || m_nTakerCardPlayed == dame)) return roi;
        }
        return PlayCardOfType(PLAY_LOWEST, 0, s);
    }
    // The taker still has to play. If he may ruff this suit, the whole block is skipped and the
    // lowest card is played.
    if (!IsVoid(m_nTaker, s) || takerVoidTrumps) {
        const bool isTop = IsMyNthHighestLiveMth(1, 1, s);
        if (ledBefore > 0) {
            const bool favoured = IsTakersLongSuit(s);
            if (!favoured || !takerLedIt) {
                const bool takerLast = TarotState::GetNextSeat(m_nTaker) == m_nLeader;
                // The high card is risked once the taker has two short voids, either because it is
                // the top live card or because it is an honour and he does not play last.
                if (CountTakerShortVoids() < 2 || (!isTop && (takerLast || r <= 10)))
                    return PlayCardOfType(PLAY_SPOT_WINNER, 0, s);
                return PlayCardOfType(PLAY_HIGHEST, 0, s);
            }
            // A plain card cannot beat a trump, so once a partner has ruffed, or may still do so,
            // nothing higher than the lowest is spent.
            for (int p : {m_nPartner1, m_nPartner2}) {
                const CardCode card = m_view->GetPlayerCardPlayed(p);
                if (p != m_nMe && card != EMPTY_CARD && GetSuit(card) == TAROT_TRUMPS)
                    return PlayCardOfType(PLAY_LOWEST, 0, s);
            }
            for (int p : {m_nPartner1, m_nPartner2})
                if (p != m_nMe && !SeatHasPlayed(p) && IsVoid(p, s) && !IsVoid(p, TAROT_TRUMPS))
                    return PlayCardOfType(PLAY_LOWEST, 0, s);
            if (ledBefore == 1) {
                // Here c counts the held cards that head the live ones, up to two, and the guard
                // is the next card below them. With roi, cavalier and 4, c is 1 and the guard is
                // the cavalier; a partner's dame then makes the roi unnecessary and the lowest
                // card goes.
                const int c = IsMyNthHighestLiveMth(1, 1, s) && IsMyNthHighestLiveMth(2, 2, s) ? 2
                              : isTop                                                          ? 1
                                                                                               : 0;
                if (c == 0) return PlayCardOfType(PLAY_SPOT_WINNER, 0, s);
                const CardCode guard = GetMyNthHighestCardOfSuit(c + 1, s);
                for (int p : {m_nPartner1, m_nPartner2}) {
                    const CardCode card = m_view->GetPlayerCardPlayed(p);
                    if (p != m_nMe && card != EMPTY_CARD && GetSuit(card) == s && guard != EMPTY_CARD &&
                        GetRank(card) >= GetRank(guard))
                        return PlayCardOfType(PLAY_LOWEST, 0, s);
                }
                return PlayCardOfType(PLAY_HIGHEST, 0, s);
            }
            // After two or more earlier tricks the top honour is played only with backing: the
            // second live card as well, or the third while a partner not void in trumps is still
            // to play.
            if (r > 10 && isTop &&
                (IsMyNthHighestLiveMth(2, 2, s) ||
                 (IsMyNthHighestLiveMth(2, 3, s) && PartnerStillToPlayNotVoid(TAROT_TRUMPS, false))))
                return PlayCardOfType(PLAY_HIGHEST, 0, s);
        } else if (GetSeatsAfterTaker(m_nMe) != 3 || GetKnownCountOfSuit(s) > 2) {
            if (CountTakerShortVoids() < 2 || !isTop) return PlayCardOfType(PLAY_SPOT_WINNER, 0, s);
            return PlayCardOfType(PLAY_HIGHEST, 0, s);
        } else if (WouldWinTrick(h)) {
            const int position = GetLivePosition(h);
            // A partner's card above the next live card does the same work as this hand's highest.
            // If the cavalier is next below the roi, a partner's dame (13 over 12) lets the roi
            // stay home.
            const CardCode below = position < 21 ? GetNthHighestLiveCard(position + 1, s) : EMPTY_CARD;
            for (int p : {m_nPartner1, m_nPartner2}) {
                const CardCode card = m_view->GetPlayerCardPlayed(p);
                if (p != m_nMe && card != EMPTY_CARD && GetSuit(card) == s && below != EMPTY_CARD &&
                    GetRank(card) > GetRank(below))
                    return PlayCardOfType(PLAY_LOWEST, 0, s);
            }
            return PlayCardOfType(PLAY_HIGHEST, 0, s);
        }
    }
    return PlayCardOfType(PLAY_LOWEST, 0, s);
}

// Expects the taker's card to be on the table, as DefenderCannotFollow ensures. A trump from him
// must be below the third highest live trump; against a plain card, any partner able to ruff is
// enough.
bool TarotAICore::PartnerMayBeatTaker() {
    const int p = GetPositionInTrick();
    if (p >= 4) return false;
    const int s = m_nLedSuit;
    if (GetSuit(m_nTakerCardPlayed) == TAROT_TRUMPS) {
        const CardCode third = GetNthHighestLiveCard(3, TAROT_TRUMPS);
        if (third == EMPTY_CARD || GetRank(m_nTakerCardPlayed) >= GetRank(third)) return false;
        for (int q : {m_nPartner1, m_nPartner2})
            if (q != m_nMe && !SeatHasPlayed(q) && IsVoid(q, s) && !IsVoid(q, TAROT_TRUMPS)) return true;
        return false;
    }
    for (int q : {m_nPartner1, m_nPartner2})
        if (q != m_nMe && !SeatHasPlayed(q) && IsVoid(q, s) && !IsVoid(q, TAROT_TRUMPS)) return true;
    // Without a ruff, the led suit must hold a better card: the highest live one with two seats
    // left to act, the second highest with one.
    const CardCode top = GetNthHighestLiveCard(p == 2 ? 1 : 2, s);
    return top != EMPTY_CARD && GetRank(m_nTakerCardPlayed) < GetRank(top) &&
           PartnerStillToPlayNotVoid(s, false);
}

CardCode TarotAICore::DefenderCannotFollow() {
    const int s = m_nLedSuit;
    if (m_nTakerCardPlayed != EMPTY_CARD) {
        if (m_view->GetTrickWinner() == m_nTaker && !PartnerMayBeatTaker()) return ChooseDefenderDiscard();
        return GiveHonour(false);
    }
    // A taker with neither the suit nor trumps cannot win, so any honour may go. If he still has
    // trumps he may ruff, and the honour is withheld.
    if (IsVoid(m_nTaker, s))
        return IsVoid(m_nTaker, TAROT_TRUMPS) ? GiveHonour(false) : ChooseDefenderDiscard();
    const int ledBefore = m_nLedSuitTricks;
    const CardCode top = GetNthHighestLiveCard(1, s);
    // In a suit the taker has led himself, a partner's trump or top card, or three earlier tricks,
    // releases any honour. Two earlier tricks release only a valet or cavalier.
    if (IsTakersFavouredSuit(s) && CountSuitLeads(m_nTaker, s) > 0) {
        const int first = m_nPartner1;
        const CardCode card = first != m_nMe ? m_view->GetPlayerCardPlayed(first) : EMPTY_CARD;
        if ((card != EMPTY_CARD &&
             (GetSuit(card) == TAROT_TRUMPS ||
              (GetSuit(card) == s && top != EMPTY_CARD && GetRank(card) >= GetRank(top)))) ||
            ledBefore >= 3)
            return GiveHonour(false);
        if (ledBefore >= 2) return GiveHonour(true);
    }
    // What follows needs a fresh suit and a taker with two short voids. A partner's ruff or top
    // card then frees any honour; otherwise the offer is limited to the middle ones.
    if (CountTakerShortVoids() < 2 || ledBefore > 0) return ChooseDefenderDiscard();
    for (int q : {m_nPartner1, m_nPartner2}) {
        const CardCode card = q != m_nMe ? m_view->GetPlayerCardPlayed(q) : EMPTY_CARD;
        if (card != EMPTY_CARD &&
            (GetSuit(card) == TAROT_TRUMPS ||
             (GetSuit(card) == s && (top == EMPTY_CARD || GetRank(card) >= GetRank(top)))))
            return GiveHonour(false);
    }
    return GiveHonour(true);
}

// Runs through passes from the honours least likely to win later to those merely available, and
// takes the first that yields a suit. With middleOnly just valet and cavalier qualify, so a suit
// headed by dame or roi is left alone in the first two passes.
CardCode TarotAICore::GiveHonour(bool middleOnly) {
    const auto eligible = [&](CardCode card) {
        if (card == EMPTY_CARD) return false;
        const int rank = GetRank(card);
        return middleOnly ? rank >= 11 && rank <= 12 : rank > 10;
    };
    int scores[5];
    const auto reset = [&] {
        for (int& score : scores) score = kFloor;
    };
    const auto pick = [&]() -> CardCode {
        const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
        return best == -1 ? EMPTY_CARD : PlayCardOfType(PLAY_HIGHEST, 0, best);
    };
    reset();
    // First come honours in suits the taker is void in, where he could ruff them. Rank dominates
    // and a shorter holding breaks ties: the roi from three cards scores 1847296 plus the index.
    for (int s = CLUBS; s <= SPADES; s++) {
        const CardCode high = GetMyHighestCardOfSuit(s);
        if (!eligible(high) || !IsVoid(m_nTaker, s)) continue;
        scores[s] = GetRank(high) * (1 << 17) + 15360 - 1024 * m_anSuitCount[s] + s;
    }
    CardCode card = pick();
    if (card != EMPTY_CARD) return card;
    reset();
    for (int s = CLUBS; s <= SPADES; s++) {
        const CardCode high = GetMyHighestCardOfSuit(s);
        const int played = CountCardsOfSuitPlayed(m_nTaker, s);
        if (!eligible(high) || played < 1) continue;
        const int rank = GetRank(high);
        if (IsTakersLongSuit(s) && (CountTricksLedInSuit(s) > 1 || CountSuitLeads(m_nTaker, s) > 0)) {
            // A trump-rich hand that still has trumps keeps its honours in the taker's long suit.
            if (IsTrumpRich() && m_nTrumps > 0) continue;
            // These scores stay below 122880, while the other branch starts above 1441792, so the
            // taker's long suit is used only when no other suit qualifies. The more he has played
            // of it, the lower it ranks.
            scores[s] = 122880 - 8192 * played + 512 * rank + 480 - 32 * m_anSuitCount[s] + s;
        } else {
            int score = rank * (1 << 17);
            // If the taker's single card of the suit was the roi, the bonus is half a rank step:
            // it decides between equal honours but cannot lift a valet over a cavalier.
            if (played == 1 && WhoPlayedCard(MakeCard(14, s)) == m_nTaker) score += 65536;
            scores[s] = score + 15360 - 1024 * m_anSuitCount[s] + s;
        }
    }
    card = pick();
    if (card != EMPTY_CARD) return card;
    reset();
    for (int s = CLUBS; s <= SPADES; s++) {
        const CardCode high = GetMyHighestCardOfSuit(s);
        const CardCode second = GetMyNthHighestCardOfSuit(2, s);
        if (high == EMPTY_CARD) continue;
        if (((IsMyNthHighestLiveMth(1, 2, s) && !IsMyNthHighestLiveMth(2, 3, s)) ||
             IsMyNthHighestLiveMth(1, 3, s) || IsMyNthHighestLiveMth(1, 4, s)) &&
            eligible(high))
            scores[s] = GetRank(high) * 1024 + 480 - 32 * m_anSuitCount[s] + s;
        else if (IsMyNthHighestLiveMth(1, 1, s) &&
                 (IsMyNthHighestLiveMth(2, 3, s) || IsMyNthHighestLiveMth(2, 4, s)) && eligible(second))
            scores[s] = GetRank(second) * 1024 + 480 - 32 * m_anSuitCount[s] + s;
    }
    card = pick();
    if (card != EMPTY_CARD) return card;
    reset();
    const int shortVoids = CountTakerShortVoids();
    // The last pass takes any eligible honour, but once the taker has two short voids the highest
    // live card of a suit is kept back. If nothing fits, the ordinary discard decides.
    for (int s = CLUBS; s <= SPADES; s++) {
        const CardCode high = GetMyHighestCardOfSuit(s);
        if (!eligible(high) || !(shortVoids < 2 || !IsMyNthHighestLiveMth(1, 1, s))) continue;
        scores[s] = GetRank(high) * 1024 + 480 - 32 * m_anSuitCount[s] + s;
    }
    card = pick();
    if (card != EMPTY_CARD) return card;
    return ChooseDefenderDiscard();
}

#undef TAROT_DEFENDER_ASSERT
