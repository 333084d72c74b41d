// The Tarot score of a hand from piles set by hand: the worked examples of contracts made and
// lost, the garde contre's chien, the excuse's half point, petit au bout, chelem and misere,
// then the game's end and the ranking.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/tarot/tarotstate.h"
#include "tests/Card/tarot/tarottesttable.h"

namespace tarotstate_scoring_tests {

using namespace tarot_test;

class NamedHost : public CardGameHost {
public:
    NamedHost() { TarotGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    const char* GetPlayerName(int seat) override {
        static const char* const names[] = {"Sud", "Ouest", "Nord", "Est"};
        return seat >= 0 && seat < 4 ? names[seat] : "";
    }
    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
};

// 450 tenths with two bouts; 550 tenths without a bout.
const char* const kFortyFiveTwoBouts = "1T 21T RC RD RH RS DC DD DH DS 2C 3C 4C 5C 6C 7C 8C 9C";
const char* const kFiftyFiveNoBout =
    "RC RD RH RS DC DD DH DS CC CD CH CS VC VD VH VS 2D 3D 4D 5D 6D 7D 8D 9D 10D 2H 3H 4H 5H 6H";

class TarotScoringTest : public ::testing::Test {
protected:
    void SetUp() override { StartHand(m_state, TAROT_EAST); }
    TarotStateBlock& Live() { return m_state.Live(); }
    // The taker's bid, its pile, and the hand's tricks all played.
    void Taken(int taker, int bid, const char* pile) {
        m_state.SetBid(taker, bid);
        m_state.SetTaker(taker);
        SetWon(m_state, taker, pile);
        Live().m_nTrickNumber = TAROT_NUM_TRICKS + 1;
    }
    void ExpectHandScores(int taker, int takerScore) {
        for (int seat = 0; seat < 4; seat++) {
            const int expected = seat == taker ? takerScore : -takerScore / 3;
            EXPECT_EQ(m_state.GetHandScore(seat), expected) << seat;
            EXPECT_EQ(m_state.GetScore(seat), expected) << seat;
        }
    }
    std::string Line(int n) { return m_state.GetSummaryLine(n); }

    NamedHost m_host;
    TarotState m_state{&m_host};
};

TEST_F(TarotScoringTest, AGardeWithTwoBoutsAndFortyFivePointsIsMadeForFiftyEight) {
    Taken(TAROT_NORTH, TAROT_BID_GARDE, kFortyFiveTwoBouts);
    SetWon(m_state, TAROT_WEST, "1E");
    EXPECT_EQ(m_state.CountBouts(TAROT_ROLE_TAKER), 2);
    EXPECT_EQ(m_state.GetTakerPoints(), 45);
    m_state.ScoreHand(true);
    ExpectHandScores(TAROT_NORTH, 174);
    EXPECT_EQ(Live().m_nEvent, TAROT_EVENT_MADE);
    EXPECT_EQ(Live().m_nEventSeat, TAROT_NORTH);
    EXPECT_NE(Line(0).find("Nord"), std::string::npos);
    EXPECT_EQ(Line(7), "");
    EXPECT_EQ(Line(10), "");

    // Rebuilt for the standings without being settled again.
    m_state.ScoreHand(false);
    ExpectHandScores(TAROT_NORTH, 174);
}

TEST_F(TarotScoringTest, APetiteLostByOneWithASinglePoigneeCostsTheTaker138) {
    Taken(TAROT_SOUTH, TAROT_BID_PETITE, kFiftyFiveNoBout);
    m_state.SetPoignee(TAROT_EAST, 1);
    m_state.ScoreHand(true);
    ExpectHandScores(TAROT_SOUTH, -138);
    EXPECT_EQ(Live().m_nEvent, TAROT_EVENT_LOSTBARELY);
    EXPECT_NE(Line(8).find("Est"), std::string::npos);
    EXPECT_EQ(Line(9), "");
}

TEST_F(TarotScoringTest, AGardeContreGivesTheChienToTheSeatAfterTheTaker) {
    Taken(TAROT_SOUTH, TAROT_BID_GARDECONTRE, kFortyFiveTwoBouts);
    SetCards(m_state.GetChien(), TAROT_CHIEN_SIZE, "2S 3S 4S 5S 6S 7S");
    m_state.ScoreHand(true);
    EXPECT_EQ(CountPackedCards(m_state.GetWon(TAROT_EAST), TAROT_DECK_SIZE), 6);
    EXPECT_EQ(CountPackedCards(m_state.GetWon(TAROT_SOUTH), TAROT_DECK_SIZE), 18);
    // Made by 4 at six times: (4 + 25) * 6.
    ExpectHandScores(TAROT_SOUTH, 3 * 174);
    EXPECT_EQ(Live().m_nEvent, TAROT_EVENT_MADEBIG);

    // Any other bid gives the chien to the taker.
    StartHand(m_state, TAROT_EAST);
    Taken(TAROT_SOUTH, TAROT_BID_GARDESANS, kFortyFiveTwoBouts);
    SetCards(m_state.GetChien(), TAROT_CHIEN_SIZE, "2S 3S 4S 5S 6S 7S");
    m_state.ScoreHand(true);
    EXPECT_EQ(CountPackedCards(m_state.GetWon(TAROT_SOUTH), TAROT_DECK_SIZE), 24);
    EXPECT_EQ(m_state.GetTakerPoints(), 48);
}

TEST_F(TarotScoringTest, AnOwedExcuseTakesHalfAPointFromTheSideThatKeptIt) {
    // The taker kept its excuse from a trick the defence won: 460 tenths count 455.
    Taken(TAROT_WEST, TAROT_BID_PETITE, "1E RC RD RH RS DC DD DH DS CC CD CH 2C 3C 4C 5C");
    ASSERT_EQ(m_state.GetPointsWon(TAROT_WEST), 460);
    SetWon(m_state, TAROT_SOUTH, "2D 3D");
    Live().m_bExcuseOwed = 1;
    EXPECT_EQ(m_state.GetTakerPoints(), 45);
    EXPECT_EQ(m_state.GetDefensePoints(), 1);
    Live().m_bExcuseOwed = 0;
    EXPECT_EQ(m_state.GetTakerPoints(), 46);
    EXPECT_EQ(m_state.GetDefensePoints(), 1);
}

TEST_F(TarotScoringTest, PetitAuBoutForTheDefenceShrinksAMadeContract) {
    Taken(TAROT_NORTH, TAROT_BID_PETITE, kFiftyFiveNoBout);
    // The taker needs 56 without a bout: give it one more point and two bouts it keeps.
    SetWon(m_state, TAROT_NORTH, "21T 1E RC RD RH RS DC DD DH DS CC CD CH CS VC VD VH VS 2D 3D 4D 5D");
    // The petit fell in the last trick and went to the defence.
    SetWon(m_state, TAROT_WEST, "1T");
    Live().m_aTricks[17] = {TAROT_WEST, {CardOf("2S"), TAROT_PETIT, CardOf("3S"), CardOf("4S")}};
    const int points = m_state.GetTakerPoints();
    const int needed = TarotState::GetPointsNeeded(2);
    ASSERT_GE(points, needed);
    m_state.ScoreHand(true);
    ExpectHandScores(TAROT_NORTH, 3 * (points - needed + 25 - 10));
    EXPECT_EQ(Line(10).find("Nord"), std::string::npos);
    EXPECT_NE(Line(10), "");
}

TEST_F(TarotScoringTest, AChelemAddsFourHundredAnnouncedTwoHundredUnannouncedAndCostsWhenItFails) {
    struct Case {
        bool announced;
        int tricks;  // won by the taker
        int bonus;
    } cases[] = {{true, 18, 400}, {true, 17, -200}, {false, 18, 200}, {false, 17, 0}};
    for (const Case& c : cases) {
        StartHand(m_state, TAROT_EAST);
        m_state.SetBid(TAROT_SOUTH, TAROT_BID_GARDE);
        m_state.SetTaker(TAROT_SOUTH);
        m_state.SetChelem(TAROT_SOUTH, c.announced);
        WinTricks(m_state, TAROT_SOUTH, c.tricks);
        // The last trick, when not the taker's, goes to West.
        if (c.tricks < 18) {
            Live().m_aTricks[17] = {TAROT_WEST, {CardOf("2S"), CardOf("9S"), CardOf("3S"), CardOf("4S")}};
            Live().m_nTrickNumber++;
        }
        SetWon(m_state, TAROT_SOUTH, kFortyFiveTwoBouts);
        m_state.ScoreHand(true);
        SCOPED_TRACE(std::to_string(c.announced) + " " + std::to_string(c.tricks));
        ExpectHandScores(TAROT_SOUTH, 3 * (58 + c.bonus));
    }
}

TEST_F(TarotScoringTest, EachMisereGainsThirtyFromTheOthersOutsideTheContract) {
    Taken(TAROT_NORTH, TAROT_BID_GARDE, kFortyFiveTwoBouts);
    m_state.SetMisere(TAROT_SOUTH, true);
    m_state.SetMisere(TAROT_EAST, true);
    m_state.ScoreHand(true);
    // Each declarer +30 and -10 for the other's misere; the others -20.
    EXPECT_EQ(m_state.GetHandScore(TAROT_NORTH), 174 - 20);
    EXPECT_EQ(m_state.GetHandScore(TAROT_SOUTH), -58 + 20);
    EXPECT_EQ(m_state.GetHandScore(TAROT_EAST), -58 + 20);
    EXPECT_EQ(m_state.GetHandScore(TAROT_WEST), -58 - 20);
}

TEST_F(TarotScoringTest, TheGameEndsAfterItsHandsOrAtItsScore) {
    Live().m_nHandNumber = 7;
    EXPECT_FALSE(m_state.IsGameOver());
    Live().m_nHandNumber = 8;
    EXPECT_TRUE(m_state.IsGameOver());
    m_state.SetEndOfGameType(TAROT_END_SCORE);
    m_state.SetWinningScore(500);
    Live().m_aSeats[2].m_nScore = 499;
    EXPECT_FALSE(m_state.IsGameOver());
    Live().m_aSeats[2].m_nScore = 500;
    EXPECT_TRUE(m_state.IsGameOver());
}

TEST_F(TarotScoringTest, EqualScoresRankTheLowerSeatFirst) {
    const int scores[] = {100, 250, 250, 40};
    for (int seat = 0; seat < 4; seat++) Live().m_aSeats[seat].m_nScore = scores[seat];
    EXPECT_EQ(m_state.GetHighestScoringSeat(), 1);
    EXPECT_EQ(m_state.GetSecondScoringSeat(), 2);
    EXPECT_TRUE(m_state.IsTopScoreTied());
    Live().m_aSeats[2].m_nScore = 249;
    EXPECT_FALSE(m_state.IsTopScoreTied());
}

}  // namespace tarotstate_scoring_tests
