/*
 * Makes the computer's Gin decisions from hand groupings computed anew at each call. Taking a card
 * is a chain of rules in which the first match decides. Discarding first looks for a knock, then
 * rates each deadwood card for meld potential and danger and gives up the one with the lowest
 * total. The expert's knock target is the one thing written back to the game state, and it only
 * goes down. A separate method turns game events into remark requests.
 */
#include "Card/gin/ginai.h"

#include <algorithm>

#include "Card/gin/gingame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// As a macro, this passes the line number of the place that uses it.
#define GIN_AI_ASSERT(text) Assert(text, "ginai", __LINE__)

namespace gin_ai {

// The expert's knock target by how far the opponent seems to have come.
constexpr int kExpertTargets[16] = {10, 10, 10, 9, 9, 8, 8, 7, 6, 5, 4, 4, 3, 3, 2, 1};

// Discards with danger from here on are kept while a safer card is there.
constexpr int kDangerLimit = 20;
// These values are below kDangerLimit, so on their own they weigh in a card's total but don't rule
// the card out.
constexpr int kDangerKnown = 16;
constexpr int kDangerDrawn = 15;

// Character situations of the remarks.
constexpr int kLinePassed = 1084;
constexpr int kLineAITookDiscard = 4056;
constexpr int kLineHumanTookDiscard = 4058;
constexpr int kLineGeneralTaunt = 1063;
constexpr int kLineGeneralPraise = 1046;
constexpr int kLineAIGin = 4054;
constexpr int kLineAIUndercut = 4057;
constexpr int kLineAISmallWin = 1090;
constexpr int kLineAIBigWin = 1089;
constexpr int kLineAIWin = 1088;
constexpr int kLineHumanWin = 1164;
constexpr int kLineHumanUndercut = 4059;
constexpr int kLineHumanSmallWin = 1166;
constexpr int kLineHumanBigWin = 1165;
constexpr int kLineAIMatch = 1091;
constexpr int kLineHumanMatch = 1167;

// Counts up to the first EMPTY_CARD, so cards must be packed at the front. The capacity check
// comes first and lets a completely full array be counted without reading past its end.
int CountHeld(const CardCode* cards, int capacity) {
    int n = 0;
    while (n < capacity && cards[n] != EMPTY_CARD) n++;
    return n;
}

bool IsRank(int rank) {
    return rank >= 1 && rank <= KING;
}

// Whether the pile or hand holds the card of `rank` in `suit`; false for a rank off the pack.
bool Holds(const CardCode* cards, int capacity, int rank, int suit) {
    return IsRank(rank) && HasCard(cards, capacity, MakeCard(rank, suit));
}

}  // namespace gin_ai

bool GinAI::ShouldITakeUpCard(int seat) {
    using namespace gin_ai;
    const GinSeatView view(m_state, seat);
    const CardCode up = view.GetTopDiscard();
    if (up == EMPTY_CARD) return false;
    // A card the seat threw away once is not taken back: two computers would otherwise pass the
    // same low cards to and fro without end.
    if (HasCard(view.GetDiscardHistory(), GIN_PILE_SIZE, up)) return false;
    const int rank = GetRank(up);
    const int suit = GetSuit(up);
    const CardCode* hand = view.GetHand();

    CardCode grouping[GIN_GROUPING_SIZE];
    int deadwood = 0;
    GinState::GroupCards(hand, nullptr, &deadwood, grouping);
    // A pair of the rank outside runs makes a set.
    int pair = 0;
    for (int i = 0; i < GIN_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
        if (GetRank(hand[i]) == rank && !GinState::IsInRun(grouping, hand[i], nullptr)) pair++;
    // Two are enough because the up card is the third. Three of the rank also pass, which extends
    // a finished set to four.
    if (pair >= 2) return true;

    // A run made with the card that breaks no set.
    CardCode with[GIN_HAND_SIZE];
    // The up card is tried in a copy. The seat has ten cards at this point, so there is room for
    // one more.
    CopyCards(with, hand, GIN_HAND_SIZE);
    AddCard(with, GIN_HAND_SIZE, up);
    CardCode withGrouping[GIN_GROUPING_SIZE];
    int withDeadwood = 0;
    GinState::GroupCards(with, nullptr, &withDeadwood, withGrouping);
    if (DebugLogIsOn())
        GinGame::LogGrouping("GROUPED HAND FOR ShouldITakeUpCard()", seat, withGrouping, withDeadwood);
    int run = 0;
    if (GinState::IsInRun(withGrouping, up, &run)) {
        bool breaksSet = false;
        // The new run is walked from its start to the EMPTY_CARD that ends it, and each card is
        // looked up in the old grouping. If the run is 6-7-8 and the 7 belonged to a set of
        // sevens, this rule doesn't take the card.
        for (int i = run; i < GIN_GROUPING_SIZE && withGrouping[i] != EMPTY_CARD; i++)
            if (GinState::IsInSet(grouping, withGrouping[i], nullptr)) breaksSet = true;
        if (!breaksSet) return true;
    }

    const int turn = view.GetTurnNumber();
    if (turn == 1 || turn == 2) {
        // Low up cards by chance: an ace two times in three, a two one in two, a three never.
        if (rank <= 3) return RandomInt(4 - rank) != 0;
        // Only the card above counts.
        if (rank <= 8 && Holds(hand, GIN_HAND_SIZE, rank + 1, suit) &&
            GinState::IsDeadwoodCard(grouping, MakeCard(rank + 1, suit)))
            return true;
    }
    // Asks whether swapping the highest deadwood card for this one brings the seat within the
    // knock limit. With 16 deadwood, a nine swapped for a three saves 6 and leaves 10, which meets
    // a limit of 10.
    if (rank < 8) {
        const int lower = GetRank(GinState::GetHighestDeadwoodCard(grouping, nullptr)) - rank;
        if (lower > 0 && deadwood - lower <= view.GetKnockLimit()) return true;
    }
    // From turn 6 on, with just two deadwood cards left, a card that pairs with one of them is
    // worth taking.
    if (turn >= 6 && GinState::CountDeadwoodCards(grouping, nullptr) == 2 &&
        GinState::CountDeadwoodWithRank(grouping, rank, nullptr) >= 1 &&
        CountCardsOfRank(view.GetOpponentKnownCards(), GIN_HAND_SIZE, rank) <= 2)
        return true;
    return false;
}

CardCode GinAI::ChooseDiscard(int seat, bool& knock) {
    using namespace gin_ai;
    // Cleared at once, so that every return without a knock reports false.
    knock = false;
    const GinSeatView view(m_state, seat);
    const CardCode* hand = view.GetHand();
    const int skill = m_state.GetGinSkillLevel();
    CardCode grouping[GIN_GROUPING_SIZE];
    int deadwood = 0;
    GinState::GroupCards(hand, nullptr, &deadwood, grouping);
    // All eleven cards are melded, so the discard must come from a meld that can spare one. In a
    // 4-4-3 hand a group of four still leaves three cards, and the hand stays gin.
    if (deadwood == 0) {
        knock = true;
        int at = 0;
        if (GinState::FindGroupOfSize(grouping, 4, &at)) return grouping[at];
        GIN_AI_ASSERT("false");
        return EMPTY_CARD;
    }
    // This has to come before the knock test, which compares the remaining deadwood with the
    // target.
    if (skill == GIN_SKILL_EXPERT) UpdateExpertKnockTarget(seat);
    const CardCode highest = GinState::GetHighestDeadwoodCard(grouping, nullptr);
    int left = 0;
    // Two bounds apply: the limit of the rules and the seat's own target. With limit 10, target 6
    // and 8 points left, a knock would be legal but the seat plays on.
    if (highest != EMPTY_CARD && GinState::CanKnockWith(hand, highest, view.GetKnockLimit(), &left) &&
        left <= view.GetKnockTarget()) {
        knock = true;
        return highest;
    }

    // The list is handed on without its count, and RateMeldPotential counts it up to the first
    // EMPTY_CARD, so the unused tail must read as empty.
    CardCode candidates[GIN_HAND_SIZE] = {};
    int totals[GIN_HAND_SIZE];
    int dangers[GIN_HAND_SIZE];
    int count = 0;
    for (int i = 0; i < GIN_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
        if (GinState::IsDeadwoodCard(grouping, hand[i])) candidates[count++] = hand[i];
    bool anySafe = false;
    for (int i = 0; i < count; i++) {
        const int potential = RateMeldPotential(seat, candidates[i], candidates, grouping, skill);
        dangers[i] = RateDanger(seat, candidates[i], candidates, grouping, skill);
        // Danger counts for a fifth, rounded down: 14 adds 2, while 15 and 16 both add 3. The
        // lowest total is discarded.
        totals[i] = potential + dangers[i] / 5;
        if (dangers[i] < kDangerLimit) anySafe = true;
    }
    int best = -1;
    for (int i = 0; i < count; i++) {
        // All cards have to be rated before this loop, since one card under the limit bars those
        // at or over it. If none is under it, all of them compete.
        if (anySafe && dangers[i] >= kDangerLimit) continue;
        if (best < 0 || totals[i] < totals[best]) {
            best = i;
            continue;
        }
        // Below skill 2 the first of equal totals stays. From skill 2 the lower danger wins, and
        // the expert settles a remaining tie by giving up the higher rank.
        if (totals[i] != totals[best] || skill < 2) continue;
        if (dangers[i] < dangers[best] || (skill == GIN_SKILL_EXPERT && dangers[i] == dangers[best] &&
                                           GetRank(candidates[i]) > GetRank(candidates[best])))
            best = i;
    }
    if (best < 0) {
        GIN_AI_ASSERT("false");
        return hand[0];
    }
    return candidates[best];
}

int GinAI::RateMeldPotential(int seat, CardCode card, const CardCode* candidates, const CardCode* grouping,
                             int skill) const {
    using namespace gin_ai;
    const GinSeatView view(m_state, seat);
    const CardCode* discards = view.GetDiscards();
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    // The rank is tested first, so that no card is made from a rank off the pack.
    const auto spare = [&](int r) { return IsRank(r) && GinState::IsSpareCard(grouping, MakeCard(r, suit)); };
    const auto discarded = [&](int r) { return Holds(discards, GIN_PILE_SIZE, r, suit); };
    int n = 0;
    // A pair can still become a set through the two other cards of its rank, less those already
    // discarded. A pair of eights with one eight in the pile scores 1.
    if (CountCardsOfRank(candidates, CountHeld(candidates, GIN_HAND_SIZE), rank) == 2)
        n = 2 - CountCardsOfRank(discards, CountHeld(discards, GIN_PILE_SIZE), rank);
    // With the neighbour below spare, either end can complete a run. A six beside a five gains a
    // point each for the four and the seven, unless they were discarded.
    if (rank > 1 && spare(rank - 1)) {
        if (rank > 2 && !discarded(rank - 2)) n++;
        if (rank < KING && !discarded(rank + 1)) n++;
    }
    if (rank < KING && spare(rank + 1)) {
        if (rank > 1 && !discarded(rank - 1)) n++;
        if (rank < QUEEN && !discarded(rank + 2)) n++;
    }
    if (skill <= 1) return n;
    // Here one card is missing in the middle: a six and a four need the five, which gives a single
    // chance.
    if (rank > 2 && spare(rank - 2) && !discarded(rank - 1)) n++;
    if (rank < QUEEN && spare(rank + 2) && !discarded(rank + 1)) n++;
    // Low cards cost little to hold, so an ace gains 3, a two 2 and a three 1.
    if (rank < 4) n += 4 - rank;
    // Late in the hand high cards lose.
    const int t = (view.GetTurnNumber() - 1) / 2;
    const int value = GinState::GetCardValue(card);
    // The variable t counts full rounds of two turns. At turn 9 it is 4 and a card worth 10 loses
    // 1; at turn 13 it is 6 and cards worth 8 or more lose 3.
    if ((t > 3 && value > 9) || (t > 4 && value > 8) || (t > 5 && value > 7) || (t > 6 && value > 6))
        n -= t - 3;
    return n;
}

int GinAI::RateDanger(int seat, CardCode card, const CardCode*, const CardCode*, int skill) const {
    using namespace gin_ai;
    const GinSeatView view(m_state, seat);
    const CardCode* hand = view.GetHand();
    const CardCode* discards = view.GetDiscards();
    const CardCode* known = view.GetOpponentKnownCards();
    const int nDiscards = CountHeld(discards, GIN_PILE_SIZE);
    const int nHand = CountHeld(hand, GIN_HAND_SIZE);
    const int nKnown = CountHeld(known, GIN_HAND_SIZE);
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    // A card is live while it is neither in this hand nor in the discard pile, so the opponent may
    // hold it or still draw it.
    const auto live = [&](int r) {
        return IsRank(r) && !Holds(hand, nHand, r, suit) && !Holds(discards, nDiscards, r, suit);
    };
    const bool l1 = rank > 1 && live(rank - 1);
    const bool l2 = rank > 2 && live(rank - 2);
    const bool u1 = rank < KING && live(rank + 1);
    const bool u2 = rank < QUEEN && live(rank + 2);
    int score = (l1 ? 1 : 0) + (u1 ? 1 : 0);
    // The rated card is in the hand and counts itself, so at most three of its rank are unseen.
    const int seen = CountCardsOfRank(hand, nHand, rank) + CountCardsOfRank(discards, nDiscards, rank);
    const int unseen = 4 - seen;
    if (unseen == 3) score += 2;
    if (unseen == 2) score += 1;
    if (rank < 4) score += 4 - rank;
    if (rank > 7) score -= 1;
    const int k = CountCardsOfRank(known, nKnown, rank);
    // With one card of the rank known at the opponent and two seen here, a single unknown card is
    // left, so the danger rises by 2 and not by 4.
    if (k == 1 && nKnown < 10) score += seen == 2 ? 2 : 4;
    // Two known cards of the rank and this one would make a set. At expert level the steps below
    // can add 4 more, and 16 + 4 reaches kDangerLimit.
    if (k >= 2) score = kDangerKnown;
    if (skill == GIN_SKILL_EXPERT) {
        const bool km2 = Holds(known, nKnown, rank - 2, suit);
        const bool km1 = Holds(known, nKnown, rank - 1, suit);
        const bool kp1 = Holds(known, nKnown, rank + 1, suit);
        const bool kp2 = Holds(known, nKnown, rank + 2, suit);
        // If the opponent holds only the card below, each live card that could complete the run
        // adds 2. If it also holds the next card on either side, this discard completes a run: a
        // seven gives 5-6-7 to a known five and six.
        if (km1) {
            if (!km2 && !kp1)
                score += (l2 ? 2 : 0) + (u1 ? 2 : 0);
            else
                score = kDangerKnown;
        }
        if (kp1) {
            if (!kp2 && !km1)
                score += (u2 ? 2 : 0) + (l1 ? 2 : 0);
            else
                score = kDangerKnown;
        }
        // A known card two ranks away needs the one between, so it adds 2 while that card is live
        // and otherwise 1.
        if (score != kDangerKnown) {
            if (km2) score += l1 ? 2 : 1;
            if (kp2) score += u1 ? 2 : 1;
        }
    }
    // This stands last because it replaces the whole score, whether that was 3 or 20.
    if (card == view.GetDrawnCard()) score = kDangerDrawn;
    return score;
}

void GinAI::UpdateExpertKnockTarget(int seat) {
    using namespace gin_ai;
    const GinSeatView view(m_state, seat);
    const CardCode* history = view.GetOpponentDiscardHistory();
    const int size = CountHeld(history, GIN_PILE_SIZE);
    if (size >= GIN_PILE_SIZE) GIN_AI_ASSERT("opponentDiscardHistorySize < 52");
    // The index into kExpertTargets starts at the number of opponent discards and grows with each
    // sign of a strong hand, which leads to a lower target.
    int i = size;
    const int known = CountHeld(view.GetOpponentKnownCards(), GIN_HAND_SIZE);
    // The two steps add up: three or more known cards give 3, exactly two give 2.
    if (known > 2) i += 1;
    if (known > 1) i += 2;
    int low = 0;
    for (int n = 0; n < size; n++) {
        const int rank = GetRank(history[n]);
        // Throwing away low cards suggests a hand that no longer needs them, so an ace weighs
        // most.
        low += rank == 1 ? 5 : rank == 2 ? 3 : rank == 3 ? 2 : rank <= 5 ? 1 : 0;
    }
    // These steps add up as well. With five discards, an ace and a two among them and the rest
    // above five, low is 8 and adds 4; with at most one known card the index is 9 and the target
    // 5.
    if (low > 5) i += 1;
    if (low > 3) i += 1;
    if (low > 1) i += 2;
    i = std::clamp(i, 0, 15);
    // The target is never raised again here, even if a later index is smaller.
    if (kExpertTargets[i] < view.GetKnockTarget()) {
        m_state.SetKnockTarget(seat, kExpertTargets[i]);
        DebugLog("New expert knock target is: %d\n", kExpertTargets[i]);
    }
}

bool GinAI::ChooseLine(int event, int seat, LineRequest& line) const {
    using namespace gin_ai;
    // The defaults are written before the event is looked at, so they are changed even when the
    // answer is false. The situation itself is set only on true.
    line.m_nSpeaker = seat;
    line.m_nGeneralSituation = -1;
    line.m_dGeneralChance = 0;
    line.m_dImportance = 0.5;
    const bool ai = m_state.IsPlayerAI(seat);
    // Adds a general remark as an alternative, with a chance of one half.
    const auto general = [&](int situation) {
        line.m_nGeneralSituation = situation;
        line.m_dGeneralChance = 0.5;
    };
    switch (event) {
        case GIN_EVENT_PASSED:
            line.m_nSituation = kLinePassed;
            line.m_dImportance = 1.0;
            return true;
        case GIN_EVENT_TOOKDISCARD:
            line.m_nSituation = ai ? kLineAITookDiscard : kLineHumanTookDiscard;
            if (ai) general(kLineGeneralTaunt);
            return true;
        case GIN_EVENT_WONHAND: {
            line.m_dImportance = 0.75;
            const int points = m_state.Player(seat).m_nHandPoints;
            // The order matters: gin is tested before an undercut, and the points count only when
            // neither applies. From 4 to 20 points the ordinary win remark is used.
            if (m_state.IsGin()) {
                line.m_nSituation = ai ? kLineAIGin : kLineHumanWin;
                if (ai) line.m_dImportance = 1.0;
            } else if (m_state.IsUndercut()) {
                line.m_nSituation = ai ? kLineAIUndercut : kLineHumanUndercut;
                general(ai ? kLineGeneralTaunt : kLineGeneralPraise);
            } else if (points < 4) {
                line.m_nSituation = ai ? kLineAISmallWin : kLineHumanSmallWin;
            } else if (points > 20) {
                line.m_nSituation = ai ? kLineAIBigWin : kLineHumanBigWin;
            } else {
                line.m_nSituation = ai ? kLineAIWin : kLineHumanWin;
            }
            return true;
        }
        case GIN_EVENT_WONMATCH:
            line.m_nSituation = ai ? kLineAIMatch : kLineHumanMatch;
            line.m_dImportance = 1.0;
            return true;
        default:
            return false;
    }
}

#undef GIN_AI_ASSERT
