// The thirteen scoring lines of a Tarot hand as the player reads them, with the game's English
// texts: the taker, the contract, the points, the chelem, the poignees, petit au bout, the sum
// and the misere.
#include <gtest/gtest.h>

#include <string>

#include "Card/tarot/tarotstate.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/support/englishtexts.h"

namespace tarotstate_summary_tests {

using namespace tarot_test;

// Gives the state under test the two things it asks of a host here: the game data block, holding a
// default TarotGameData, and the seat names that the lines print.
class NamedHost : public CardGameHost {
public:
    // The block's zero initializer runs before this body although it is declared further down, so
    // the written defaults stay in place.
    NamedHost() { TarotGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    // Seats 0 to 3 have names; any other number gets an empty string, never null.
    const char* GetPlayerName(int seat) override {
        static const char* const names[] = {"Sud", "Ouest", "Nord", "Est"};
        return seat >= 0 && seat < 4 ? names[seat] : "";
    }
    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
};

// Two bouts, four rois and four dames make 90 + 180 + 140 tenths and the eight low cards 40: 450
// tenths, read as 45 points.
const char* const kFortyFiveTwoBouts = "1T 21T RC RD RH RS DC DD DH DS 2C 3C 4C 5C 6C 7C 8C 9C";
// The rois, dames, cavaliers and valets make 480 tenths and the fourteen low cards 70: 550 tenths,
// with no bout among them.
const char* const kFiftyFiveNoBout =
    "RC RD RH RS DC DD DH DS CC CD CH CS VC VD VH VS 2D 3D 4D 5D 6D 7D 8D 9D 10D 2H 3H 4H 5H 6H";

class TarotSummaryTest : public ::testing::Test {
protected:
    // Without the loaded texts every comparison would fail for the wrong reason, so the set-up
    // stops there. The hand number is set after StartHand, which begins a new game, and comes back
    // as "Hand 3".
    void SetUp() override {
        ASSERT_TRUE(m_shell.Loaded());
        StartHand(m_state, TAROT_EAST);
        m_state.Live().m_nHandNumber = 3;
    }
    // Puts the hand just past its last trick without playing any. The trick history and the chien
    // are not filled, so a test that wants a petit au bout writes the last trick itself, and the
    // points line reads "chien: 0".
    void Taken(int taker, int bid, const char* pile) {
        m_state.SetBid(taker, bid);
        m_state.SetTaker(taker);
        SetWon(m_state, taker, pile);
        m_state.Live().m_nTrickNumber = TAROT_NUM_TRICKS + 1;
    }
    // The parameter is a reference to an array of exactly TAROT_SUMMARY_LINES texts, so a list
    // with a line too many or too few does not compile. The line number is printed on failure.
    void ExpectLines(const char* const (&lines)[TAROT_SUMMARY_LINES]) {
        for (int n = 0; n < TAROT_SUMMARY_LINES; n++) EXPECT_STREQ(m_state.GetSummaryLine(n), lines[n]) << n;
    }

    // The texts of the Tarot table.
    dravo_test::EnglishTextShell m_shell{{"3117000"}, dravo_test::EnglishTextShell::Missing::Empty};
    NamedHost m_host;
    // Declared after the host because it is built with the host's address; the host is then also
    // destroyed after it.
    TarotState m_state{&m_host};
};

// Two bouts need 41 points and the pile has 45, so the margin is 4 and the sum (25 + 4) * 2 = 58.
// The lines for chelem, poignees, petit au bout and misere keep their places as empty texts.
TEST_F(TarotSummaryTest, AMadeGardeReadsItsTakerBoutsPointsAndSum) {
    Taken(TAROT_NORTH, TAROT_BID_GARDE, kFortyFiveTwoBouts);
    m_state.ScoreHand(true);
    const char* const lines[] = {"Taker: Nord",
                                 "The contract is made.",
                                 "Hand 3",
                                 "Garde with 2 bouts",
                                 "Points needed: 41",
                                 "Points taken: 45 (chien: 0)",
                                 "Made by 4",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "Score: [(25 + 4) * 2] = 58",
                                 ""};
    ExpectLines(lines);
}

// 55 points against 56 lose by 1, and the margin is added to the 25 just as for a made contract:
// 26 * 1. The single poignee adds 20 and the double 30, giving 76. The sum is printed without a
// minus sign and leaves out the misere, which has its own line.
TEST_F(TarotSummaryTest, ALostPetiteWithAPoigneeAndAMisereReadsTheirLines) {
    Taken(TAROT_SOUTH, TAROT_BID_PETITE, kFiftyFiveNoBout);
    m_state.SetPoignee(TAROT_EAST, 1);
    m_state.SetPoignee(TAROT_WEST, 2);
    m_state.SetMisere(TAROT_NORTH, true);
    m_state.ScoreHand(true);
    const char* const lines[] = {"Taker: Sud",
                                 "The contract is lost.",
                                 "Hand 3",
                                 "Petite with 0 bouts",
                                 "Points needed: 56",
                                 "Points taken: 55 (chien: 0)",
                                 "Lost by 1",
                                 "",
                                 "Double poignee: Ouest",
                                 "Single poignee: Est",
                                 "",
                                 "Score: [(25 + 1) * 1] + 50 = 76",
                                 "Misere: +30 to each declarer, -10 to each other player."};
    ExpectLines(lines);
}

// Both cases take 57 points against 51, a margin of 6. The 10 for the petit is inside the brackets
// and is multiplied by the bid, while the chelem is added afterwards: 41 * 4 + 400 = 564 and 41 *
// 6 + 200 = 446.
TEST_F(TarotSummaryTest, ChelemAndPetitAuBoutLinesReadTheirAmounts) {
    struct Case {
        bool announced;
        int bid;
        const char* chelem;
        const char* sum;
        const char* bidLine;
    } cases[] = {
        {true, TAROT_BID_GARDESANS, "Chelem announced and made: 400",
         "Score: [(25 + 6 + 10) * 4] + 400 = 564", "Garde sans with 1 bout"},
        {false, TAROT_BID_GARDECONTRE, "Chelem made without announcement: 200",
         "Score: [(25 + 6 + 10) * 6] + 200 = 446", "Garde contre with 1 bout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chelem);
        StartHand(m_state, TAROT_EAST);
        m_state.Live().m_nHandNumber = 3;
        m_state.SetBid(TAROT_SOUTH, c.bid);
        m_state.SetTaker(TAROT_SOUTH);
        m_state.SetChelem(TAROT_SOUTH, c.announced);
        // Fills history entries 0 to 16, which leaves entry 17 for the trick written by hand
        // below.
        WinTricks(m_state, TAROT_SOUTH, TAROT_NUM_TRICKS - 1);
        // The petit taken in the last trick by the taker.
        m_state.Live().m_aTricks[17] = {TAROT_SOUTH, {TAROT_PETIT, CardOf("2S"), CardOf("3S"), CardOf("4S")}};
        m_state.Live().m_nTrickNumber++;
        // 51 points needed with one bout; 57 taken.
        SetWon(m_state, TAROT_SOUTH,
               "1T RC RD RH RS DC DD DH DS CC CD CH CS VC VD VH VS 2D 3D 4D 5D 6D 7D 8D 9D 10D");
        m_state.ScoreHand(true);
        EXPECT_STREQ(m_state.GetSummaryLine(3), c.bidLine);
        EXPECT_STREQ(m_state.GetSummaryLine(7), c.chelem);
        EXPECT_STREQ(m_state.GetSummaryLine(10), "Petit au bout for Sud: +10");
        EXPECT_STREQ(m_state.GetSummaryLine(11), c.sum);
    }
}

// The contract itself is made, with 59 points against 41, yet both extras count against the taker:
// (25 + 18 - 10) * 2 = 66, then 200 off.
TEST_F(TarotSummaryTest, AFailedChelemAndTheDefencesPetitAuBoutReadAsCosts) {
    Taken(TAROT_NORTH, TAROT_BID_GARDE, kFortyFiveTwoBouts);
    m_state.SetChelem(TAROT_NORTH, true);
    SetWon(m_state, TAROT_WEST, "1T");
    // SetWon replaces a pile instead of adding to it, so the petit that Taken gave to North is
    // gone and only West holds it.
    SetWon(m_state, TAROT_NORTH, "21T 1E RC RD RH RS DC DD DH DS CC CD CH CS VC VD VH VS 2D 3D 4D 5D");
    m_state.Live().m_aTricks[17] = {TAROT_WEST, {CardOf("2S"), TAROT_PETIT, CardOf("3S"), CardOf("4S")}};
    m_state.ScoreHand(true);
    EXPECT_STREQ(m_state.GetSummaryLine(7), "Chelem announced and not made: -200");
    EXPECT_STREQ(m_state.GetSummaryLine(10), "Petit au bout for the defence: -10");
    EXPECT_NE(std::string(m_state.GetSummaryLine(11)).find(" - 10) * 2] - 200 = "), std::string::npos)
        << m_state.GetSummaryLine(11);
}

}  // namespace tarotstate_summary_tests
