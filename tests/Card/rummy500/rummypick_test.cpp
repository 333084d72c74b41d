// The discard-pile pick test: the listed cases, and random positions where every pick it allows
// can be followed by laying the starter on a meld that turn (checked by an oracle that tries
// every set and every run window through the starter), with the location table unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "Card/rummy500/rummystate.h"
#include "shell/card/cardset.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/support/apptestfixture.h"

namespace rummypick_tests {

using namespace rummy_test;

class RummyPickTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        hooks.state = &state;
        state.Init();
    }
    void SetTopMustMeld(bool on) {
        RummyGameData data = hooks.Options();
        data.m_bTopDiscardMustMeld = on;
        hooks.SetOptions(data);
    }
    bool CanTake(const char* hand, const char* pile, std::vector<const char*> melds, const char* card) {
        SetPosition(state, 1, hand, "", pile, melds, 0);
        return state.CanTakeDiscard(CardOf(card));
    }

    TestHooks hooks;
    RummyState state{&hooks};
};

TEST_F(RummyPickTest, TheCasesOfTheRules) {
    EXPECT_TRUE(CanTake("5D", "5H 9C 5S", {}, "5H"));
    EXPECT_TRUE(CanTake("2D", "7H", {"8H 9H 10H"}, "7H"));
    EXPECT_FALSE(CanTake("2D", "7H 3C", {"8H 9H", "10H 10C 10D"}, "7H"));
    EXPECT_TRUE(CanTake("3C 4C", "2C 9D", {}, "2C"));
    EXPECT_TRUE(CanTake("2C 3C", "AC 9D", {}, "AC"));
    EXPECT_TRUE(CanTake("2D", "JS 9D", {"QS KS AS"}, "JS"));
    EXPECT_FALSE(CanTake("9D", "QS 9C", {"KS AS", "2S 3S 4S"}, "QS"));
    EXPECT_FALSE(CanTake("AD 3D", "KD 9C", {}, "KD"));  // K-A-2 is no run
    EXPECT_TRUE(CanTake("AD QD", "KD 9C", {}, "KD"));
    EXPECT_TRUE(CanTake("9D", "4S 9C", {"AS 2S 3S"}, "4S"));
    EXPECT_TRUE(CanTake("8H", "10H 9H 2C", {}, "10H"));  // the 9 taken with it
    EXPECT_TRUE(CanTake("6H", "5H 9C", {"7H 8H 9H"}, "5H"));
    EXPECT_TRUE(CanTake("KC", "5C 9D", {"5D 5H 5S"}, "5C"));
    // The top card alone: the same tests with the option, none without it.
    EXPECT_FALSE(CanTake("2D", "9C KH", {}, "KH"));
    SetTopMustMeld(false);
    EXPECT_TRUE(CanTake("2D", "9C KH", {}, "KH"));
    EXPECT_FALSE(CanTake("2D", "KH 9C", {}, "KH"));
}

// Whether the starter could lie on a valid meld this turn: a set of its rank (from the hand or
// on a table set), or a run window through it whose other cards are the hand's or those of one
// table run that lies whole inside the window.
bool OracleCanMeld(const RummyState& state, const CardSet& own, CardCode starter) {
    const int rank = GetRank(starter);
    const int suit = GetSuit(starter);
    int ownOfRank = 0;
    for (int s = CLUBS; s <= SPADES; s++)
        if (own.Has(rank, s)) ownOfRank++;
    if (ownOfRank >= 3) return true;
    for (int m = 0; m < RUMMY_MAX_MELDS; m++) {
        const CardCode* meld = state.GetMeld(m);
        if (RummyState::IsSet(meld) && state.GetMeldSize(m) < 4 && GetRank(meld[0]) == rank) return true;
    }
    // Positions 1 (the ace low) to 14 (the ace high).
    const auto cardAt = [&](int position) { return MakeCard(position == 1 ? ACEHIGH : position, suit); };
    const auto meldOf = [&](CardCode card) {
        for (int m = 0; m < RUMMY_MAX_MELDS; m++)
            if (HasCard(state.GetMeld(m), RUMMY_MELD_SIZE, card)) return m;
        return -1;
    };
    for (int at : {rank == ACEHIGH ? 1 : rank, rank == ACEHIGH ? 14 : -1}) {
        if (at < 0) continue;
        for (int lo = 1; lo <= at; lo++)
            for (int hi = std::max(at, lo + 2); hi <= 14; hi++) {
                int used = -1;
                bool fits = true;
                for (int p = lo; p <= hi && fits; p++) {
                    const CardCode card = cardAt(p);
                    if (p == at || own.Has(card)) continue;
                    const int m = meldOf(card);
                    if (m < 0 || (used >= 0 && m != used) || !state.IsRun(state.GetMeld(m))) fits = false;
                    used = m;
                }
                if (!fits) continue;
                if (lo == 1 && hi == 14) continue;  // the ace at both ends
                if (used < 0) return true;
                // The table run must lie whole inside the window.
                bool inside = true;
                const CardCode* meld = state.GetMeld(used);
                for (int i = 0; i < RUMMY_MELD_SIZE && meld[i] != EMPTY_CARD; i++) {
                    bool found = false;
                    for (int p = lo; p <= hi; p++)
                        if (cardAt(p) == meld[i]) found = true;
                    inside = inside && found;
                }
                if (inside) return true;
            }
    }
    return false;
}

TEST_F(RummyPickTest, EveryAllowedPickCanMeldItsStarterAndTheTableComesBackUnchanged) {
    std::mt19937 random(20261216);
    int allowed = 0;
    int refusedButMeldable = 0;
    std::string firstRefused;
    for (int position = 0; position < 400; position++) {
        RandomPosition(state, random);
        ASSERT_TRUE(RummyStateBlock::IsUsable(state.Block())) << position;
        RummyMeldSet melds;
        state.CopyMelds(melds);
        RummyCardList pile;
        pile.CopyFrom(state.Block().m_aDiscards);
        const int n = pile.GetSize();
        for (int index = 0; index < n; index++) {
            RummyCardLocations table;
            table.Build(melds, pile, state.Player(1).m_aHand, state.Player(0).m_aHand);
            const RummyCardLocations before = table;
            const bool take = state.takeDis(false, pile, index, table);
            ASSERT_TRUE(table == before) << position << " " << index;
            EXPECT_EQ(take, state.CanTakeDiscardAt(index));
            CardSet own = CardSet::Of(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE);
            for (int i = index; i < n; i++) own.Add(pile.m_aCards[i]);
            const bool meldable = OracleCanMeld(state, own, pile.m_aCards[index]);
            if (take) {
                allowed++;
                EXPECT_TRUE(meldable) << "position " << position << " index " << index;
            } else if (meldable) {
                refusedButMeldable++;
                if (firstRefused.empty()) {
                    char text[CARD_TEXT_SIZE];
                    GetCardText(text, GetRank(pile.m_aCards[index]), GetSuit(pile.m_aCards[index]), false);
                    firstRefused = text;
                }
            }
        }
    }
    EXPECT_GT(allowed, 100);
    std::printf("pick test: %d picks allowed; %d meldable picks refused (first: %s)\n", allowed,
                refusedButMeldable, firstRefused.c_str());
}

}  // namespace rummypick_tests
