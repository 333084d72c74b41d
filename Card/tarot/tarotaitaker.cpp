// The Tarot computer taker's play: drawing trumps while it holds enough masters, running its long
// suit by a table of holdings, cashing masters, and following to protect the petit and use the
// excuse by the trick's points.
#include "Card/tarot/tarotai.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define TAROT_TAKER_ASSERT(text) Assert(text, "tarotai", __LINE__)

namespace tarot_aitaker {

// One holding pattern for a suit. The length is a minimum number of cards. First, second and third
// give the place among the live cards that the hand's highest, second and third cards must have,
// with 0 for no demand. Bit and base feed the suit's score, while type and n go to PlayCardOfType.
struct MasterRow {
    int bit, base, length, first, second, third, type, n;
};

// The first matching row wins, so demanding holdings must stand before looser ones. Holding the
// live first, third and fourth cards matches row 0 with four cards in the suit but row 1 with only
// three. The matching loop runs over exactly eleven rows.
constexpr MasterRow kMasterRows[11] = {
    {21, 6, 4, 1, 3, 4, 9, 4},  {21, 4, 3, 1, 3, 4, 3, 4},  {21, 5, 3, 1, 3, 0, 6, 3},
    {21, 3, 2, 2, 3, 0, 10, 3}, {21, 2, 2, 2, 4, 0, 10, 4}, {21, 1, 2, 2, 0, 0, 1, 0},
    {20, 3, 3, 3, 4, 0, 6, 4},  {20, 2, 2, 3, 4, 0, 10, 4}, {20, 1, 2, 3, 0, 0, 1, 0},
    {19, 0, 2, 4, 0, 0, 1, 0},  {18, 0, 2, 5, 0, 0, 1, 0},
};

// A row for leading the long suit, with the same place conditions as a master row but a separate
// play for each of the first three rounds of the suit.
struct LongRow {
    int first, second;
    int type[3], n[3];  // by tricks already led in the suit: 0, 1, 2
};

// Known counts 1-4, 5, 6 and 7 or more.
constexpr LongRow kLongShort[7] = {
    {1, 0, {2, 2, 2}, {0, 0, 0}}, {2, 3, {10, 10, 10}, {3, 3, 3}}, {2, 4, {10, 10, 10}, {4, 4, 4}},
    {2, 0, {8, 8, 8}, {2, 2, 2}}, {3, 4, {8, 8, 8}, {4, 4, 4}},    {3, 0, {8, 8, 8}, {3, 3, 3}},
    {4, 0, {8, 8, 8}, {4, 4, 4}},
};
constexpr LongRow kLongFive[7] = {
    {1, 0, {2, 2, 1}, {0, 0, 0}}, {2, 3, {10, 10, 1}, {3, 3, 0}}, {2, 4, {10, 10, 1}, {4, 4, 0}},
    {2, 0, {8, 8, 1}, {2, 2, 0}}, {3, 4, {10, 10, 1}, {4, 4, 0}}, {3, 0, {4, 8, 1}, {0, 3, 0}},
    {4, 0, {4, 8, 1}, {0, 4, 0}},
};
// The one table with eight rows: its extra first row covers holding both top live cards.
// MatchLongSuitRow sets the row counts by hand, so a change of length here must be repeated there.
constexpr LongRow kLongSix[8] = {
    {1, 2, {2, 3, 1}, {0, 2, 0}},   {1, 0, {2, 2, 1}, {0, 0, 0}}, {2, 3, {10, 10, 1}, {3, 3, 0}},
    {2, 4, {10, 10, 1}, {4, 4, 0}}, {2, 0, {8, 8, 1}, {2, 2, 0}}, {3, 4, {10, 10, 1}, {4, 4, 0}},
    {3, 0, {4, 8, 1}, {0, 3, 0}},   {4, 0, {4, 8, 1}, {0, 4, 0}},
};
constexpr LongRow kLongSeven[7] = {
    {1, 0, {2, 4, 1}, {0, 0, 0}}, {2, 3, {10, 9, 1}, {3, 3, 0}}, {2, 4, {10, 9, 1}, {4, 4, 0}},
    {2, 0, {8, 8, 1}, {2, 2, 0}}, {3, 4, {10, 9, 1}, {4, 4, 0}}, {3, 0, {4, 8, 1}, {0, 3, 0}},
    {4, 0, {4, 8, 1}, {0, 4, 0}},
};

}  // namespace tarot_aitaker

// Leads in two phases. Once no trumps are outside, only the hand's own cards matter. Before that,
// it tries a trump lead, then the few-trumps plan, then the long suit, and the first of these to
// return a card decides. The remaining steps need all three to have declined.
CardCode TarotAICore::TakerLead() {
    const int o = m_nOutsideTrumps;
    const int v = m_anVoidOthers[TAROT_TRUMPS];
    const int held = CountPackedCards(m_pHand, TAROT_HAND_SLOTS);
    if (o <= 0) {
        // The excuse is added to the trumps so that a hand of, say, three trumps and the excuse
        // still counts as trumps only.
        if (m_nTrumps > 0 && m_nTrumps + m_anSuitCount[TAROT_EXCUSE] == held)
            return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
        if (m_nTrumps == 0) {
            const CardCode master = CashMaster();
            if (master != EMPTY_CARD) return master;
        }
        return LeadStrongestSuit();
    }
    const int m = CountMasters(TAROT_TRUMPS);
    CardCode card = ChooseTrumpLead();
    if (card == EMPTY_CARD) card = LeadWithFewTrumps();
    if (card == EMPTY_CARD) card = LeadLongSuit(ChooseLongSuit(m_aStartHand, TAROT_HAND_SLOTS));
    if (card != EMPTY_CARD) return card;
    if (m_nTrumps > 0) {
        // With at least as many masters as trumps outside, leading from the top can draw them all.
        if (m >= o) return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
        bool draw = false;
        // Fewer masters are enough when more opponents can still follow, since one lead then pulls
        // several trumps. With five outside, three masters suffice if nobody is void and four if
        // one player is. With two void, the test is instead that at most one of the hand's own
        // trumps is not a master.
        switch (v) {
            case 1:
                draw = m >= o - 1;
                break;
            case 2:
                draw = m_nTrumps - m <= 1 && m > 0;
                break;
            default:
                if (v != 0) TAROT_TAKER_ASSERT("false");
                draw = m >= o - 2;
                break;
        }
        if (draw) return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
    }
    // Picked from the starting hand rather than the cards left, and then excluded, because
    // LeadLongSuit has already declined it. The first qualifying suit in suit order is led.
    const int longSuit = ChooseLongSuit(m_aStartHand, TAROT_HAND_SLOTS);
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (suit == longSuit || m_anSuitCount[suit] == 0) continue;
        if (GetKnownCountOfSuit(suit) <= 3 ||
            CountTarotCardsOfSuit(m_aStartHand, TAROT_HAND_SLOTS, suit) <= 3)
            continue;
        const int d = CountTricksLedInSuit(suit);
        const int masters = CountMasters(suit);
        // Each round already led lowers the demand: two masters for an unopened suit, one after
        // one round, none after two. Only in that last case, with no master, is the lowest card
        // led.
        if (!(d >= 2 || (d == 1 && masters >= 1) || (d == 0 && masters >= 2))) continue;
        return PlayCardOfType(d >= 2 && masters == 0 ? PLAY_LOWEST : PLAY_HIGHEST, 0, suit);
    }
    if (m_nTrumps == 0) return LeadStrongestSuit();
    // Four or more trumps outside, or a beginner, means a plain low trump. With one to three left,
    // the holding patterns choose the trump instead.
    if (IsBeginner() || o > 3) return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    return LeadFromSuit(TAROT_TRUMPS);
}

CardCode TarotAICore::CashMaster() const {
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const CardCode high = GetMyHighestCardOfSuit(suit);
        // The empty test comes first because a suit with no live cards gives EMPTY_CARD on both
        // sides, which would otherwise compare as a master.
        if (high != EMPTY_CARD && GetNthHighestLiveCard(1, suit) == high) return high;
    }
    return EMPTY_CARD;
}

// Thirteen starting trumps are enough alone, and twelve need a top trump class above 0. Eleven
// need that class and at least four masters at present, so for eleven the answer can change during
// the hand.
bool TarotAICore::HasLongTrumps() const {
    if (m_nStartTrumps > 12) return true;
    if (m_nStartTrumps > 11 && GetTopTrumpClass() > 0) return true;
    return m_nStartTrumps > 10 && GetTopTrumpClass() > 0 && CountMasters(TAROT_TRUMPS) > 3;
}

// Chooses a trump only while the petit is neither in this hand nor already won and trumps remain
// outside. EMPTY_CARD means trumps should not be led for now. TakerFollowTrumpLead asks it too, so
// changes here affect following as well as leading.
CardCode TarotAICore::ChooseTrumpLead() {
    const int o = m_nOutsideTrumps;
    if (m_nTrumps == 0 || HoldsCardCode(m_nPetit) || m_view->IsCardWon(m_nPetit) || o <= 0) return EMPTY_CARD;
    const int t = CountTricksLedInSuit(TAROT_TRUMPS);
    const int h = HasLongTrumps() ? 1 : 0;
    const int m = CountMasters(TAROT_TRUMPS);
    // The fewer the masters, the more trump rounds must have been led before playing high: one
    // round for three masters, two for two, three for one. Long trumps take one round off each, so
    // three masters may then open with the highest at once.
    if ((m > o && m_nTrumps >= o) || (m >= 3 && t >= 1 - h) || (m >= 2 && t >= 2 - h) ||
        (m >= 1 && t >= 3 - h) ||
        (IsMyNthHighestLiveMth(1, 1, TAROT_TRUMPS) &&
         (IsMyNthHighestLiveMth(2, 3, TAROT_TRUMPS) || IsMyNthHighestLiveMth(2, 4, TAROT_TRUMPS)) &&
         t >= 2 - h))
        return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
    if (!CanPlayLongTrumps()) return EMPTY_CARD;
    if (t <= 1) {
        // Finds the fifth trump held elsewhere, or the sixth after one round, and asks for a card
        // below it. The position counts the hand's own trumps too: holding live places 1, 3 and 4,
        // the others stand at 2, 5, 6, 7 and 8, so 8 is passed. With too few outside, the lowest
        // trump is led.
        const int wanted = t == 0 ? 5 : 6;
        int found = 0;
        for (int position = 1; position <= 20; position++) {
            const CardCode live = GetNthHighestLiveCard(position, TAROT_TRUMPS);
            if (live == EMPTY_CARD) break;
            if (HoldsCardCode(live)) continue;
            if (++found == wanted) return PlayCardOfType(PLAY_BELOW_NTH, position, TAROT_TRUMPS);
        }
    }
    return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
}

// Applies to at most one trump, or two when one is the petit. Otherwise it returns EMPTY_CARD and
// TakerLead goes on to the long suit.
CardCode TarotAICore::LeadWithFewTrumps() {
    if (!(m_nTrumps <= 1 || (m_nTrumps == 2 && HoldsCardCode(m_nPetit)))) return EMPTY_CARD;
    if (m_nTrumps > 0) {
        if (IsMyNthHighestLiveMth(1, 1, TAROT_TRUMPS)) return PlayCardOfType(PLAY_HIGHEST, 0, TAROT_TRUMPS);
        // With one trump outside and two opponents void, the third must hold it. The lead then
        // aims at a suit that player lacks, to force the last trump out. If no such suit is held,
        // the scores all stay at the floor and the master suits are tried.
        if (m_nOutsideTrumps == 1 && m_anVoidOthers[TAROT_TRUMPS] == 2) {
            int w = -1;
            for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
                if (s != m_nMe && !IsVoid(s, TAROT_TRUMPS)) w = s;
            if (w != -1) {
                int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
                for (int suit = CLUBS; suit <= SPADES; suit++)
                    scores[suit] = ScoreSuitAgainstLastTrumps(w, suit);
                const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
                if (best != -1) return PlayCardOfType(PLAY_LOWEST, 0, best);
            }
        }
    }
    return LeadMasterSuit();
}

int TarotAICore::ScoreSuitAgainstLastTrumps(int seat, int suit) {
    if (m_anSuitCount[suit] == 0 || !IsVoid(seat, suit)) return kFloor;
    const CardCode low = GetMyNthLowestCardOfSuit(1, suit);
    // The large bonus puts any suit whose lowest card is not the live master ahead of those where
    // a master would be spent. Below it, a card of rank 10 or less earns 245760, a valet 65536 and
    // a roi 16384, so cheap cards go first. The suit number breaks ties.
    int score = GetNthHighestLiveCard(1, suit) != low ? 1 << 28 : 0;
    score += GetRank(low) > 10 ? (15 - GetRank(low)) * 16384 : 245760;
    return score + suit;
}

CardCode TarotAICore::LeadMasterSuit() {
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    for (int suit = CLUBS; suit <= SPADES; suit++) scores[suit] = ScoreMasterSuit(suit);
    const int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_HIGHEST, 0, best);
    return LeadStrongestSuit();
}

int TarotAICore::ScoreMasterSuit(int suit) {
    const CardCode high = GetMyHighestCardOfSuit(suit);
    if (high == EMPTY_CARD || GetNthHighestLiveCard(1, suit) != high) return kFloor;
    // The weights keep the criteria apart: fewer rounds led decides first, then a smaller known
    // count, then the suit number. One round is worth 1048576, far more than the other two terms
    // can add together.
    return (15 - CountTricksLedInSuit(suit)) * (1 << 20) + (15 - GetKnownCountOfSuit(suit)) * 8 + suit;
}

// Returns the first row whose minimum length and live places all fit, or -1. Callers use the index
// for the score or for the play.
int TarotAICore::MatchMasterPattern(int suit) const {
    using tarot_aitaker::kMasterRows;
    for (int row = 0; row < 11; row++) {
        const auto& r = kMasterRows[row];
        if (m_anSuitCount[suit] < r.length) continue;
        if (r.first != 0 && !IsMyNthHighestLiveMth(1, r.first, suit)) continue;
        if (r.second != 0 && !IsMyNthHighestLiveMth(2, r.second, suit)) continue;
        if (r.third != 0 && !IsMyNthHighestLiveMth(3, r.third, suit)) continue;
        return row;
    }
    return -1;
}

// Builds a score in layers: a matched pattern sets one of bits 18 to 21, held cards below the live
// top set bits from 4 up by rank, and the row's base fits beneath them. A suit of fewer than two
// cards gets the floor.
int TarotAICore::ScoreSuitMasters(int suit) const {
    if (m_anSuitCount[suit] < 2) return kFloor;
    int score = 0;
    if (suit == TAROT_TRUMPS) {
        for (int position = 2; position <= 20; position++) {
            const CardCode live = GetNthHighestLiveCard(position, suit);
            if (live == EMPTY_CARD) break;
            if (!HoldsCardCode(live)) continue;
            // Live trumps come in falling order, so the rest are low too. Stopping here also keeps
            // the shift from going negative for trumps 1 and 2.
            if (GetRank(live) <= 6) break;
            score += 1 << (GetRank(live) - 3);
        }
    } else {
        for (int position = 2; position <= 13; position++) {
            const CardCode live = GetNthHighestLiveCard(position, suit);
            if (live == EMPTY_CARD) break;
            if (HoldsCardCode(live)) score += 1 << (GetRank(live) + 3);
        }
    }
    const int row = MatchMasterPattern(suit);
    if (row >= 0) score += (1 << tarot_aitaker::kMasterRows[row].bit) + tarot_aitaker::kMasterRows[row].base;
    return score;
}

CardCode TarotAICore::LeadStrongestSuit() {
    int scores[5] = {kFloor, kFloor, kFloor, kFloor, kFloor};
    bool any = false;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] > 0) any = true;
        scores[suit] = ScoreSuitMasters(suit);
    }
    // Without a plain suit, only trumps or the excuse can be led. Past this point at least one
    // suit has cards, which the last selection below relies on.
    if (!any) return PlayCardOfType(PLAY_LOWEST, 0, m_nTrumps > 0 ? TAROT_TRUMPS : TAROT_EXCUSE);
    // The untouched scores are kept because the tie-breaks add to the working copy, and the
    // pattern test at the end needs the plain values.
    int original[5];
    for (int i = 0; i < 5; i++) original[i] = scores[i];
    int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    // A result of -1 leaves no single best suit, so length is added as a tie-break. If that fails
    // too, for instance when every suit has at most one card, length and suit number alone decide;
    // these values cannot tie.
    if (best == -1) {
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (scores[suit] > kFloor) scores[suit] += 1024 * m_anSuitCount[suit] + suit;
        best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    }
    if (best == -1) {
        for (int suit = CLUBS; suit <= SPADES; suit++)
            scores[suit] = m_anSuitCount[suit] > 0 ? 1024 * m_anSuitCount[suit] + suit : kFloor;
        best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    }
    if (best == -1) {
        TAROT_TAKER_ASSERT("false");
        best = CLUBS;
    }
    // 262144 is bit 18, the smallest bonus of a matched pattern. Held cards alone stay below it,
    // so a smaller score means no row fitted and the lowest card is led.
    if (original[best] < 262144) return PlayCardOfType(PLAY_LOWEST, 0, best);
    return LeadFromSuit(best);
}

CardCode TarotAICore::LeadFromSuit(int suit) {
    const int voids = m_anVoidOthers[suit];
    // Holding the live top card and the third or fourth, the taker leads high only when few cards
    // are outside: four with no opponent void, two with one void, one with two. With three void
    // the limit of 0 rules it out, as at least one card must be outside.
    const int limit = voids == 0 ? 4 : voids == 1 ? 2 : voids == 2 ? 1 : 0;
    const int outside = CountLiveCards(suit) - m_anSuitCount[suit];
    if (IsMyNthHighestLiveMth(1, 1, suit) &&
        (IsMyNthHighestLiveMth(2, 3, suit) || IsMyNthHighestLiveMth(2, 4, suit)) && outside > 0 &&
        outside <= limit)
        return PlayCardOfType(PLAY_HIGHEST, 0, suit);
    const int row = MatchMasterPattern(suit);
    if (row >= 0)
        return PlayCardOfType(tarot_aitaker::kMasterRows[row].type, tarot_aitaker::kMasterRows[row].n, suit);
    return PlayCardOfType(PLAY_LOWEST, 0, suit);
}

// Returns EMPTY_CARD when the suit is gone, was too short at the start, or when trumps should come
// first. The empty check must precede the reading of the lowest card's rank.
CardCode TarotAICore::LeadLongSuit(int suit) {
    if (m_anSuitCount[suit] == 0) return EMPTY_CARD;
    // Weaker levels sometimes ignore the length test, a beginner half the time and an intermediate
    // player one time in four. Repeated calls on the same hand can therefore differ.
    const bool skipLength = (IsBeginner() && RandomInt(2) == 0) || (IsIntermediate() && RandomInt(4) == 0);
    if (!skipLength && CountTarotCardsOfSuit(m_aStartHand, TAROT_HAND_SLOTS, suit) <= 3) return EMPTY_CARD;
    const int t = m_nTrumps;
    const int o = m_nOutsideTrumps;
    const int v = m_anVoidOthers[TAROT_TRUMPS];
    const int low = GetRank(GetMyNthLowestCardOfSuit(1, suit));
    // Marks a suit that is risky to go on with: only figures left, two cards or fewer, or an
    // opponent void in both it and trumps. Only then is drawing trumps first considered.
    bool f = low > 10 || m_anSuitCount[suit] <= 2;
    for (int s = 0; s < TAROT_NUM_PLAYERS && !f; s++)
        if (s != m_nMe && IsVoid(s, suit) && IsVoid(s, TAROT_TRUMPS)) f = true;
    if (f && t + o <= 16) {
        bool trumpsFirst = false;
        // How far the taker must lead in trumps depends on the number of void opponents. With none
        // void and four outside, seven trumps suffice but six do not, and the suit's lowest card
        // must be a figure. With two void, two trumps more than the outside count are enough.
        if (v == 0 && low > 10 && t > o + 2 && 2 * t > o + 3) trumpsFirst = true;
        if (v == 1 && t > o + 2 && 2 * t > o + 2) trumpsFirst = true;
        if (v == 2 && t >= o + 2) trumpsFirst = true;
        if (v == 3) trumpsFirst = true;
        if (!trumpsFirst && v < 3 && (v != 0 || low > 10) && CountMasters(TAROT_TRUMPS) >= o)
            trumpsFirst = true;
        if (trumpsFirst) return EMPTY_CARD;
    }
    int type = 0, n = 0;
    if (MatchLongSuitRow(suit, &type, &n) >= 0) return PlayCardOfType(type, n, suit);
    return PlayCardOfType(PLAY_LOWEST, 0, suit);
}

// Picks the table by the suit's known count and the column by rounds led, writing type and n only
// on a match. With five known, one round led, and the live third card but not the fourth as its
// second, it gives type 8 with n 3. A count below 1 has no table and yields -1.
int TarotAICore::MatchLongSuitRow(int suit, int* type, int* n) const {
    using namespace tarot_aitaker;
    const int known = GetKnownCountOfSuit(suit);
    const int led = CountTricksLedInSuit(suit);
    const LongRow* rows = nullptr;
    int count = 0;
    if (known >= 1 && known <= 4) {
        rows = kLongShort;
        count = 7;
    } else if (known == 5) {
        rows = kLongFive;
        count = 7;
    } else if (known == 6) {
        rows = kLongSix;
        count = 8;
    } else if (known >= 7) {
        rows = kLongSeven;
        count = 7;
    }
    for (int row = 0; row < count; row++) {
        const LongRow& r = rows[row];
        if (r.first != 0 && !IsMyNthHighestLiveMth(1, r.first, suit)) continue;
        if (r.second != 0 && !IsMyNthHighestLiveMth(2, r.second, suit)) continue;
        // The rows hold plays for rounds 0 to 2 only, so later rounds must not index them and take
        // the lowest card.
        if (led >= 3) {
            *type = PLAY_LOWEST;
            *n = 0;
        } else {
            *type = r.type[led];
            *n = r.n[led];
        }
        return row;
    }
    return -1;
}

CardCode TarotAICore::TakerFollow() {
    const int p = GetPositionInTrick();
    if (p < 2 || p > 4) {
        TAROT_TAKER_ASSERT("false");
        return EMPTY_CARD;
    }
    if (m_nLedSuit == TAROT_TRUMPS) {
        if (m_nTrumps == 0) return ChooseTakerDiscard();
        // The petit on the table is worth catching. In last place the cheapest winning trump is
        // enough, while earlier the highest is played to make overtrumping harder. If even the
        // highest cannot win, the lowest is given up.
        if (m_bPetitOnTable) {
            const CardCode high = GetMyHighestCardOfSuit(TAROT_TRUMPS);
            if (!WouldWinTrick(high)) return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
            return p == 4 ? PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, TAROT_TRUMPS) : high;
        }
    }
    return p == 4 ? TakerPlayLast() : TakerFollowMiddle();
}

CardCode TarotAICore::TakerFollowMiddle() {
    if (m_nLedSuit == TAROT_TRUMPS) return TakerFollowTrumpLead();
    if (m_nLedSuit >= CLUBS && m_nLedSuit <= SPADES && m_anSuitCount[m_nLedSuit] > 0)
        return TakerFollowSuit();
    if (m_nTrumps > 0) return TakerRuff();
    return ChooseTakerDiscard();
}

CardCode TarotAICore::TakerFollowTrumpLead() {
    if (!HoldsCardCode(m_nPetit)) {
        // Borrows the card it would have led, but only if that card takes the trick as it stands.
        const CardCode lead = ChooseTrumpLead();
        if (lead != EMPTY_CARD && WouldWinTrick(lead)) return lead;
    }
    return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
}

CardCode TarotAICore::TakerFollowSuit() {
    const int suit = m_nLedSuit;
    // Walks the seats still to play, ending at the leader. One known to be void in the suit who
    // may hold a trump could ruff, so no high card is risked.
    for (int s = TarotState::GetNextSeat(m_nMe); s != m_nLeader; s = TarotState::GetNextSeat(s))
        if (!SeatHasPlayed(s) && IsVoid(s, suit) && !IsVoid(s, TAROT_TRUMPS))
            return PlayCardOfType(PLAY_LOWEST, 0, suit);
    if (suit == ChooseLongSuit(m_aStartHand, TAROT_HAND_SLOTS)) {
        int type = 0, n = 0;
        if (CountTricksLedInSuit(suit) < 3 && MatchLongSuitRow(suit, &type, &n) >= 0) {
            const CardCode card = PlayCardOfType(type, n, suit);
            if (WouldWinTrick(card)) return card;
        }
    } else {
        const CardCode high = GetMyHighestCardOfSuit(suit);
        if (WouldWinTrick(high)) {
            if (IsMyNthHighestLiveMth(1, 1, suit)) return high;
            // In third place only one player remains, so the live second or third card is also
            // tried. In second place only the master is.
            if (GetPositionInTrick() == 3 &&
                (IsMyNthHighestLiveMth(1, 2, suit) || IsMyNthHighestLiveMth(1, 3, suit)))
                return high;
        }
    }
    return PlayCardOfType(PLAY_LOWEST, 0, suit);
}

CardCode TarotAICore::TakerRuff() {
    const CardCode high = GetMyHighestCardOfSuit(TAROT_TRUMPS);
    if (m_bPetitOnTable && WouldWinTrick(high)) return high;
    const int v = m_anVoidOthers[TAROT_TRUMPS];
    bool laterAllVoid = true;
    for (int s = TarotState::GetNextSeat(m_nMe); s != m_nLeader; s = TarotState::GetNextSeat(s))
        if (!SeatHasPlayed(s) && !IsVoid(s, TAROT_TRUMPS)) laterAllVoid = false;
    // The petit is considered for ruffing only if it would win now and some opponent may still
    // have trumps. The suit must also be new or the later seats void in trumps, so that an
    // overtrump is unlikely.
    if (!(HoldsCardCode(m_nPetit) && WouldWinTrick(m_nPetit) && v < 3 &&
          (CountTricksLedInSuit(m_nLedSuit) == 0 || laterAllVoid)))
        return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    if (CanPlayLongTrumps() && !(m_nTrumps == 2 && v <= 2)) {
        const int withExcuse = m_nTrumps + m_anSuitCount[TAROT_EXCUSE];
        // With two opponents void, the outside trumps sit with one player. Three trumps and the
        // excuse against four outside make 4 against 4, so the petit is cashed now rather than
        // kept.
        if (withExcuse <= 4 && m_nOutsideTrumps >= withExcuse && v == 2) return m_nPetit;
        return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    }
    return m_nPetit;
}

// All the other cards are on the table, so winning and the trick's points are certain here and no
// guess about later seats is needed.
CardCode TarotAICore::TakerPlayLast() {
    const int points = GetTrickPoints();
    const bool excuse = HoldsCardCode(m_nExcuse);
    if (m_nLedSuit == TAROT_TRUMPS) {
        if (excuse && ((GetTopTrumpClass() == 0 && m_nStartTrumps <= 8) ||
                       GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) != 0 ||
                       (points <= 25 && CountGoneCards(TAROT_TRUMPS) > 6)))
            return m_nExcuse;
        return PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, TAROT_TRUMPS);
    }
    const int suit = m_nLedSuit;
    if (suit < CLUBS || suit > SPADES || m_anSuitCount[suit] == 0) {
        if (m_nTrumps == 0) return ChooseTakerDiscard();
        if (HoldsCardCode(m_nPetit)) {
            const int v = m_anVoidOthers[TAROT_TRUMPS];
            const int withExcuse = m_nTrumps + m_anSuitCount[TAROT_EXCUSE];
            if (!CanPlayLongTrumps() || (m_nTrumps == 2 && v < 3) ||
                (withExcuse <= 4 && m_nOutsideTrumps >= withExcuse && v == 2))
                return m_nPetit;
        }
        // The excuse is spent on a trick of 25 points or fewer; a richer one is worth a trump.
        if (excuse && points <= 25) return m_nExcuse;
        return PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, TAROT_TRUMPS);
    }
    // Holding the roi without the dame, the first round is treated apart, to win with a lower card
    // and keep the roi. In other cases a winning figure is played at once, while a winning plain
    // card gives way to the cheapest winner.
    const bool roiAlone = HoldsCard(14, suit) && !HoldsCard(13, suit);
    if (!(roiAlone && CountTricksLedInSuit(suit) == 0)) {
        const CardCode high = GetMyHighestCardOfSuit(suit);
        if (WouldWinTrick(high))
            return GetRank(high) > 10 ? high : PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, suit);
        return PlayCardOfType(PLAY_LOWEST, 0, suit);
    }
    // A bid of garde sans or higher adds one to the known count, making the test stricter. With
    // four known, the count becomes 5, which still allows the cavalier but not the valet or the
    // 10, whose limits are 4 and 3.
    const int known = GetKnownCountOfSuit(suit) + (m_view->GetTakerBid() >= TAROT_BID_GARDESANS ? 1 : 0);
    const int ranks[3] = {12, 11, 10};
    const int limits[3] = {5, 4, 3};
    for (int i = 0; i < 3; i++) {
        const CardCode card = MakeCard(ranks[i], suit);
        if (HoldsCardCode(card) && WouldWinTrick(card) && known <= limits[i]) return card;
    }
    const CardCode roi = MakeCard(14, suit);
    if (WouldWinTrick(roi)) return roi;
    return PlayCardOfType(PLAY_LOWEST, 0, suit);
}

#undef TAROT_TAKER_ASSERT
