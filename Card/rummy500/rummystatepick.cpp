// The discard-pile pick test: whether the deepest card of a pick could be put on a meld in the
// same turn, from where the picking seat knows the cards to be.
#include "Card/rummy500/rummystate.h"
#include "kivlib/platform/debuglog.h"

namespace rummy_state_pick {

constexpr int kLowAce = 1;

// The card of a rank 1 to 14 (1 the ace); EMPTY_CARD, which no meld holds, outside.
CardCode PickCardAt(int rank, int suit) {
    if (rank < kLowAce || rank > ACEHIGH) return EMPTY_CARD;
    return MakeCard(rank == kLowAce ? ACEHIGH : rank, suit);
}

// One meld holds the three cards of `suit` with these ranks.
bool MeldHoldsRanks(const RummyMeldSet& melds, int suit, int a, int b, int c) {
    const CardCode x = PickCardAt(a, suit);
    const CardCode y = PickCardAt(b, suit);
    const CardCode z = PickCardAt(c, suit);
    // Stops a run from passing the ace: above a queen the third rank would be 15, which has no
    // card.
    if (x == EMPTY_CARD || y == EMPTY_CARD || z == EMPTY_CARD) return false;
    return melds.FindMeldHolding(x, y, z);
}

// StepRank wraps around the ace, so the three cards are put to IsValid rather than taken for a run
// because their steps are neighbours.
bool StartsValidMeld(CardCode card, int steps1, int steps2) {
    RummyMeld meld;
    meld.m_aCards[0] = card;
    meld.m_aCards[1] = MakeCard(RummyState::StepRank(card, steps1), GetSuit(card));
    meld.m_aCards[2] = MakeCard(RummyState::StepRank(card, steps2), GetSuit(card));
    return meld.IsValid();
}

}  // namespace rummy_state_pick

bool RummyState::takeDis(bool computerPicks, const RummyCardList& pile, int index,
                         RummyCardLocations& table) const {
    using namespace rummy_state_pick;
    const int n = pile.GetSize();
    if (index < 0 || index >= n) return false;
    // Without the must-meld rule the top discard may be taken alone, so no meld has to be found
    // for it.
    if (!IsTopDiscardMustMeld() && index == n - 1) {
        DebugLogString("takeDis:1\n");
        return true;
    }
    const CardCode c = pile.GetAt(index);
    const int r = GetRank(c);
    const int s = GetSuit(c);
    const int own = computerPicks ? RUMMY_CARD_LOCATION_AI : RUMMY_CARD_LOCATION_HUMAN;
    const int meld = RUMMY_CARD_LOCATION_MELD;
    // Upward steps count the ace as 1 (then 2, 3, 4), downward steps use r, where it is 14 (then
    // K, Q, J).
    const int f = r == ACEHIGH ? kLowAce : r;
    DebugLogString("before adding discard...\n");
    table.Log();
    // The pick is tried out on the caller's table: all cards from index to the top become the
    // seat's own. Each path from here must reach Restore, which is why the tests set `line`
    // instead of returning.
    table.Save();
    for (int i = index; i < n; i++) table.SetLocation(pile.m_aCards[i], own);
    DebugLogString("after adding discard...\n");
    table.Log();
    RummyMeldSet melds;
    CopyMelds(melds);
    const auto at = [&](int steps) { return table.GetLocationStepped(c, steps); };
    // Holds both the answer and the log text; null means no test passed.
    const char* line = nullptr;
    // The picked card already counts as the seat's own, so more than 2 needs two others of its
    // rank. The last two tests bridge a gap instead: a five with the six in hand reaches a meld of
    // 7-8-9.
    if (table.CountRankAt(own, r) > 2)
        line = "takeDis:2\n";
    else if (table.CountRankAt(meld, r) > 2 && melds.HasSetWithRank(r))
        line = "takeDis:3\n";
    else if (at(1) == meld && at(2) == meld && at(3) == meld && MeldHoldsRanks(melds, s, f + 1, f + 2, f + 3))
        line = "takeDis:4\n";
    else if (at(-1) == meld && at(-2) == meld && at(-3) == meld &&
             MeldHoldsRanks(melds, s, r - 1, r - 2, r - 3))
        line = "takeDis:5\n";
    else if (at(1) == own && at(2) == own && StartsValidMeld(c, 1, 2))
        line = "takeDis:6\n";
    else if (at(-1) == own && at(1) == own && StartsValidMeld(c, -1, 1))
        line = "takeDis:7\n";
    else if (at(-1) == own && at(-2) == own && StartsValidMeld(c, -1, -2))
        line = "takeDis:8\n";
    else if (at(1) == own && at(2) == meld && at(3) == meld && at(4) == meld &&
             MeldHoldsRanks(melds, s, f + 2, f + 3, f + 4))
        line = "takeDis:9\n";
    else if (at(-1) == own && at(-2) == meld && at(-3) == meld && at(-4) == meld &&
             MeldHoldsRanks(melds, s, r - 2, r - 3, r - 4))
        line = "takeDis:10\n";
    table.Restore();
    if (line) DebugLogString(line);
    return line != nullptr;
}
