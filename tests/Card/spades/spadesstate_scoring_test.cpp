// The scoring of a hand for one partnership, and the end of the game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/spades/spadesstate.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/support/apptestfixture.h"

namespace spadesstate_scoring_tests {

using namespace spades_test;

// One hand of the North-South pair: what goes in, then the standings lines and bags expected out.
struct ScoreCase {
    const char* name;
    int southBid, northBid;
    bool doubleNil;  // South's nil is a double nil
    int southTricks, northTricks;
    int carriedBags, score;
    int values[SPADES_STANDINGS_LINES];  // SPADES_NO_VALUE for an empty line
    int bagsAfter;
    bool penalty;
};

constexpr int X = SPADES_NO_VALUE;

class SpadesScoringTest : public dravo_test::AppSandboxTest {
protected:
    // Gives each seat its tricks in the history: the seat's ace of some suit wins.
    void GiveTricks(int south, int north) {
        // Placeholder bids that complete the bidding; a test wanting others must write them after
        // this call, which restarts the game and its scores too.
        const int bids[] = {1, 1, 1, 1};
        StartPlay(m_state, SPADES_EAST, bids);
        int t = 1;
        // The counter t is captured by reference, so each call goes on where the last one stopped.
        // All four cards of a trick share a suit, which lets the ace win in any suit. Cards repeat
        // between tricks, which does no harm as only the winners count.
        const auto give = [&](int seat, int n) {
            for (int i = 0; i < n; i++, t++) {
                SpadesTrick& trick = m_state.Live().m_aTricks[t - 1];
                trick.m_nLeader = seat;
                for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
                    trick.m_aCards[s] = MakeCard(s == seat ? 14 : 2 + s, 1 + t % 4);
            }
        };
        give(SPADES_SOUTH, south);
        give(SPADES_NORTH, north);
        // East takes what is left of the thirteen, so south and north together must not exceed
        // that.
        give(SPADES_EAST, SPADES_NUM_TRICKS - south - north);
        m_state.Live().m_nTrickNumber = 14;
    }

    SpadesState m_state;
};

// In the first case 100 + 40 + 1 - 100 = 41. The two tricks that set the nil become bags but earn
// no points, so 3 bags are kept while the overtrick line shows 1. With nine bags carried and
// eleven more the count reaches 20: two penalties of 100 give -200 and no bags remain.
TEST_F(SpadesScoringTest, AHandScoresItsContractNilsAndBags) {
    const ScoreCase cases[] = {
        {"four and a nil set by two tricks", 4, 0, false, 5, 2, 0, 100, {100, 40, 1, -100, X, 41}, 3, false},
        {"both nil, one made, one set", 0, 0, false, 0, 3, 0, 0, {0, 100, -100, X, X, 0}, 3, false},
        {"five made with seven, nine carried",
         3,
         2,
         false,
         4,
         3,
         9,
         200,
         {200, 50, 2, -100, X, 152},
         1,
         true},
        {"two made with thirteen, nine carried",
         1,
         1,
         false,
         7,
         6,
         9,
         0,
         {0, 20, 11, -200, X, -169},
         0,
         true},
        {"six set", 3, 3, false, 2, 3, 4, 50, {50, -60, X, X, X, -10}, 4, false},
        {"double nil made", 0, 3, true, 0, 3, 0, 0, {0, 30, 200, X, X, 230}, 0, false},
        {"double nil set", 0, 3, true, 2, 3, 0, 0, {0, 30, -200, X, X, -170}, 2, false},
    };
    for (const ScoreCase& c : cases) {
        GiveTricks(c.southTricks, c.northTricks);
        m_state.Live().m_aSeats[SPADES_SOUTH].m_nBid = static_cast<int8_t>(c.southBid);
        m_state.Live().m_aSeats[SPADES_NORTH].m_nBid = static_cast<int8_t>(c.northBid);
        m_state.Live().m_aSeats[SPADES_SOUTH].m_bDoubleNil = c.doubleNil;
        // Comes after GiveTricks, which starts a new game.
        m_state.SetTeamScore(SPADES_SOUTH, c.score, c.carriedBags);
        char lines[SPADES_STANDINGS_LINES][SPADES_LINE_SIZE];
        int32_t values[SPADES_STANDINGS_LINES];
        const bool down = m_state.ScoreTeamHand(SPADES_SOUTH, SPADES_NORTH, lines, values);
        for (int i = 0; i < SPADES_STANDINGS_LINES; i++) {
            EXPECT_EQ(values[i], c.values[i]) << c.name << " line " << i;
            if (c.values[i] == X) {
                EXPECT_EQ(lines[i][0], 0) << c.name << " line " << i;
            }
        }
        int bags = -1;
        // The score was set through South and is read through North, because partners share one
        // entry.
        EXPECT_EQ(m_state.GetTeamScore(SPADES_NORTH, &bags), c.values[5]) << c.name;
        EXPECT_EQ(bags, c.bagsAfter) << c.name;
        EXPECT_EQ(m_state.Live().m_abBagPenalty[0] != 0, c.penalty) << c.name;
        // The returned flag tells whether the hand left the pair with less than it had before.
        EXPECT_EQ(down, c.values[5] < c.values[0]) << c.name;
        // Scoring one pair must leave the other's score alone.
        EXPECT_EQ(m_state.GetTeamScore(SPADES_EAST, nullptr), 0) << c.name;
    }
}

TEST_F(SpadesScoringTest, TotalBagsAreNeverReducedByPenalties) {
    GiveTricks(7, 6);
    m_state.SetTeamScore(SPADES_SOUTH, 0, 9);
    // The total is kept apart from the carried bags, which the same hand brings down to 0. It only
    // adds up: 9 + 11 = 20.
    m_state.SetTotalBags(0, 9);
    char lines[SPADES_STANDINGS_LINES][SPADES_LINE_SIZE];
    int32_t values[SPADES_STANDINGS_LINES];
    m_state.ScoreTeamHand(SPADES_SOUTH, SPADES_NORTH, lines, values);  // bid 2, 11 over
    EXPECT_EQ(m_state.GetTotalBags(0), 20);
}

// Both limits are inclusive: 500 and -300 end the game, 499 and -299 do not. Past a limit the
// higher score leads, so 610 beats 520, and at 550 each the game is over with neither pair ahead.
TEST_F(SpadesScoringTest, TheGameEndsAtEitherLimitAndTheHigherScoreIsAhead) {
    struct Case {
        int ns, ew;
        bool over;
        bool nsAhead, ewAhead;
    };
    const Case cases[] = {
        {499, 300, false, true, false}, {500, 300, true, true, false},  {520, 610, true, false, true},
        {550, 550, true, false, false}, {-300, 100, true, false, true}, {-299, -299, false, false, false},
    };
    for (const Case& c : cases) {
        m_state.SetTeamScore(SPADES_SOUTH, c.ns, 0);
        m_state.SetTeamScore(SPADES_WEST, c.ew, 0);
        EXPECT_EQ(m_state.IsGameOver(), c.over) << c.ns << " " << c.ew;
        EXPECT_EQ(m_state.IsTeamAhead(SPADES_SOUTH), c.nsAhead) << c.ns << " " << c.ew;
        EXPECT_EQ(m_state.IsTeamAhead(SPADES_EAST), c.ewAhead) << c.ns << " " << c.ew;
    }
    m_state.SetTeamScore(SPADES_SOUTH, -300, 0);
    EXPECT_TRUE(m_state.IsTeamAtLosingScore(SPADES_NORTH));
}

TEST_F(SpadesScoringTest, AStandingsLineIsCutToItsField) {
    // A contract line formatted from a long text stays inside its 128 bytes.
    char line1[SPADES_LINE_SIZE + 4];
    char line2[SPADES_LINE_SIZE + 4];
    // The fill leaves no terminator in the buffer, so the length check passes only if the call
    // writes one inside the field.
    std::memset(line1, 'z', sizeof line1);
    int v1 = 0, v2 = 0, score = 0, bags = 0;
    EXPECT_EQ(m_state.ScoreContract(3, 3, line1, line2, &v1, &v2, &score, &bags), 1);
    EXPECT_LT(std::strlen(line1), static_cast<size_t>(SPADES_LINE_SIZE));
    EXPECT_EQ(line1[SPADES_LINE_SIZE], 'z');
    // Three bid and three made is 3 times 10, with no overtrick to add.
    EXPECT_EQ(score, 30);
}

}  // namespace spadesstate_scoring_tests
