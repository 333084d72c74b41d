// Who leads, ties, the human's win and the hint ids.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kivlib/kivshell.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/apptestfixture.h"

namespace gofishstate_result_tests {

using namespace gofish_test;

// One row of final book counts by seat with the answers expected for it. A shared lead goes to the
// lowest seat. leaderWithoutHumans is the lowest computer seat holding the top count, or -1 when
// the human alone holds it, as in 5, 3, 3, 2.
struct Standing {
    std::array<int, 4> books;
    int leader, leaderWithoutHumans;
    bool tie, humanWins, humanWinsCountingTies;
};

// Seat 0 is the human.
const Standing kStandings[] = {
    {{4, 4, 3, 2}, 0, 1, true, false, true},   {{3, 4, 4, 2}, 1, 1, true, false, false},
    {{5, 3, 3, 2}, 0, -1, false, true, true},  {{0, 0, 0, 0}, 0, 1, true, false, true},
    {{1, 5, 2, 5}, 1, 1, true, false, false},  {{2, 3, 1, 7}, 3, 3, false, false, false},
    {{3, 3, 3, 4}, 3, 3, false, false, false},
};

// Each row gets a new Table, so no counts carry over, and the printed books name the row that
// failed.
TEST(GoFishResults, LeaderAndTieTable) {
    for (const Standing& s : kStandings) {
        Table t;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            t.state.Live().m_aSeats[seat].m_nBooks = s.books[seat];
        const std::string name = testing::PrintToString(s.books);
        EXPECT_EQ(t.state.GetLeadingSeat(true), s.leader) << name;
        EXPECT_EQ(t.state.GetWinner(false), s.leaderWithoutHumans) << name;
        EXPECT_EQ(t.state.IsTie(), s.tie) << name;
        EXPECT_EQ(t.state.DidHumanWin(false), s.humanWins) << name;
        EXPECT_EQ(t.state.DidHumanWin(true), s.humanWinsCountingTies) << name;
        EXPECT_EQ(t.state.DidHumanWinGame(true), s.humanWinsCountingTies) << name;
    }
}

// Sole means strictly ahead of or behind all others. Seats 1 and 3 share last place with one book
// until seat 3 gets a second, and a table without books has neither a sole leader nor a sole last.
TEST(GoFishResults, SoleLeaderAndSoleLast) {
    Table t;
    const int books[4] = {5, 1, 3, 1};
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        t.state.Live().m_aSeats[seat].m_nBooks = books[seat];
    EXPECT_TRUE(t.state.IsSoleLeader(0));
    EXPECT_FALSE(t.state.IsSoleLeader(2));
    EXPECT_FALSE(t.state.IsSoleLast(1));  // shared last place
    t.state.Live().m_aSeats[3].m_nBooks = 2;
    EXPECT_TRUE(t.state.IsSoleLast(1));
    Table none;
    EXPECT_FALSE(none.state.IsSoleLeader(0));
    EXPECT_FALSE(none.state.IsSoleLast(0));
}

class GoFishResultText : public dravo_test::AppSandboxTest {};

TEST_F(GoFishResultText, NamesTheWinnerOrTheTie) {
    // The shell is not passed to anything: creating it is enough for GetResultText to find its
    // strings, so it must exist before the first call.
    struct TextShell : kivShell {
        const char* GetString(const char* key) override {
            const std::string k = key;
            // Read from the member at each lookup, so the test can swap the text between calls.
            if (k == "SID_GOFISH_WINS_FORMAT") return m_sWins.c_str();
            return k == "SID_GOFISH_TIE" ? "Tie" : "";
        }
        std::string m_sWins = "%s wins!";
    } shell;
    Table t;
    // Seven and six make all thirteen books, and with no cards in the hands the result is due.
    t.state.Live().m_aSeats[2].m_nBooks = 7;
    t.state.Live().m_aSeats[1].m_nBooks = 6;
    EXPECT_STREQ(t.state.GetResultText(), "Nia wins!");
    // A text whose conversions do not fit the name is shown as it stands, never formatted.
    shell.m_sWins = "%s wins %d%n!";
    // Formatting this text would read arguments nobody passed, and %n would write through one, so
    // the name is appended after a space instead.
    EXPECT_STREQ(t.state.GetResultText(), "%s wins %d%n! Nia");
    t.state.Live().m_aSeats[1].m_nBooks = 7;
    EXPECT_STREQ(t.state.GetResultText(), "Tie");
    // While the game goes on there is no result.
    t.SetHand(0, "2C");
    EXPECT_EQ(t.state.GetResultText(), nullptr);
    EXPECT_EQ(CountAsserts("false"), 1);
}

// While the human is asking, the id depends on what is still to be chosen: first the player, then
// the card, and 0 once both are set.
TEST(GoFishResults, HintIdFollowsTheStageAndTheChoices) {
    Table t;
    t.SetHand(0, "2C 3C");
    t.SetHand(1, "4C");
    t.state.SetCurrentPlayer(0);
    t.state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
    EXPECT_EQ(t.state.GetHintId(false), 1000258);
    EXPECT_EQ(t.state.GetHintId(true), 0);
    t.state.SetChosenPlayer(1);
    EXPECT_EQ(t.state.GetHintId(false), 1000259);
    t.state.SetChosenCardIndex(1);
    EXPECT_EQ(t.state.GetHintId(false), 0);
    t.state.SetGoFishGameStage(GOFISH_GS_GO_FISH, true);
    EXPECT_EQ(t.state.GetHintId(false), 1000261);
    // The stage is unchanged; the seat to move alone gives another id.
    t.state.SetCurrentPlayer(2);
    EXPECT_EQ(t.state.GetHintId(false), 1000534);
    t.state.SetGoFishGameStage(GOFISH_GS_WAITING_FOR_GO_FISH, true);
    EXPECT_EQ(t.state.GetHintId(false), 1000260);
    // These were the only two hands with cards, so the hand is now over and the call with true,
    // which gave 0 during play, returns an id.
    t.SetHand(0, "");
    t.SetHand(1, "");
    EXPECT_EQ(t.state.GetHintId(true), 1000017);
}

}  // namespace gofishstate_result_tests
