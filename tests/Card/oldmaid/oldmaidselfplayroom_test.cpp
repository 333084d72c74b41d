// Whole Old Maid games through the real room and its animations, South played by the test with
// plain clicks: at the quickest and a slow pace, with tutorial mode on and off, each game played
// to a loser holding the last card, with no hang and no assertion.
#include <gtest/gtest.h>

#include <random>

#include "tests/Card/oldmaid/oldmaidroomfixture.h"

namespace oldmaidselfplayroom_tests {

using oldmaid_test::OldMaidRoomTest;

class OldMaidRoomGamesTest : public OldMaidRoomTest {
protected:
    // South's next click: the first card of a pair and its partner, or any card of the giver.
    void PlaySouth(std::mt19937& choice) {
        OldMaidState& state = State();
        int first = -1, second = -1;
        const bool mayLayDown = state.IsPairMatchingPhase() || state.HasPickedThisTurn() ||
                                state.CountCards(OldMaidState::PreviousSeat(OLDMAID_SOUTH)) == 0;
        if (mayLayDown && state.FindPair(&first, &second)) {
            if (!state.IsSelected(first)) ClickCard(Card(OLDMAID_SOUTH, first));
            ClickCard(Card(OLDMAID_SOUTH, second));
            return;
        }
        const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
        const int count = state.CountCards(giver);
        ASSERT_GT(count, 0);
        ClickCard(Card(giver, static_cast<int>(choice() % static_cast<uint32_t>(count))));
    }

    // Plays games until `games` have ended; each ends with exactly one card, the troll, held by
    // the loser named in the standings.
    void PlayGames(int games, int32_t seed) {
        std::mt19937 choice(static_cast<uint32_t>(seed));
        int ended = 0;
        for (int guard = 0; guard < 400000 && ended < games; guard++) {
            if (Display().GetStandings()->IsShown()) {
                ASSERT_TRUE(State().IsGameOver());
                const int loser = State().GetLoser();
                ASSERT_GE(loser, 0);
                EXPECT_EQ(State().CountAllCards(), 1);
                EXPECT_EQ(GetRank(State().GetCard(loser, 0)), OLDMAID_TROLL_RANK);
                ended++;
                ClickButton(Display().GetStandings()->GetOkButton());
                ASSERT_FALSE(Display().GetStandings()->IsShown());
                continue;
            }
            if (SouthWaits()) {
                PlaySouth(choice);
                continue;
            }
            Step();
        }
        EXPECT_EQ(ended, games) << "the games hung";
        {
            const std::string log = LogText();
            const size_t at = log.find("Assert:");
            EXPECT_EQ(at, std::string::npos)
                << log.substr(at == std::string::npos ? 0 : at - std::min<size_t>(at, 600), 900);
        }
    }
};

TEST_F(OldMaidRoomGamesTest, SlowGamesAtEachPaceWithTutorialModeOnAndOff) {
    struct Case {
        int pace;
        bool tutorial;
        int games;
        int32_t seed;
    };
    const Case cases[] = {{0, true, 3, 7}, {0, false, 3, 8}, {6, true, 1, 9}, {6, false, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace << " tutorial " << c.tutorial);
        if (FindOpenOldMaidTable()) {
            // Back to the main menu, so that the next room starts from a new game.
            m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            ASSERT_TRUE(RunUntil([] { return FindOpenOldMaidTable() == nullptr; }));
        }
        StartOldMaid(c.pace, c.tutorial, c.seed);
        const int before = Statistics().m_nGamesPlayed;
        PlayGames(c.games, c.seed * 10);
        EXPECT_EQ(Statistics().m_nGamesPlayed, before + c.games);
    }
}

}  // namespace oldmaidselfplayroom_tests
