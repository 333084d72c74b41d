/*
 * Checks the score sheet after complete hands, in rubber bridge and in four-deal bridge. No cards
 * are dealt or bid: a helper writes the contract and thirteen finished tricks into the live record
 * and calls ScoreHand, and the tests read single cells of the sheet. Side 0 is South and North,
 * side 1 is West and East. The sheet carries on from hand to hand within a rubber, so the order of
 * the hands in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "Card/bridge/bridgestate.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridgestate_scoring_tests {

using namespace bridge_test;

class BridgeScoring : public testing::Test {
protected:
    // The trick number is 0 after this, which tells Play that the first hand is already open and
    // needs no NewHand.
    void SetUp() override {
        state.Init();
        state.NewRubber();
    }
    // The option must be in the host before the new rubber and ApplyRubberSettings, so the rubber
    // runs as a four-deal set. Tests call it again in mid-test to start a clean set.
    void UseFourDeal() {
        BridgeGameData d;
        d.m_nGameType = BRIDGE_GAMETYPE_FOURDEAL;
        host.SetOptions(d);
        state.NewRubber();
        state.ApplyRubberSettings();
        state.Live().dealer = SOUTH;  // deal 2 dealt by West
    }
    // The next hand: `declarer` plays level/denomination with `doubles` and its side takes `made`
    // tricks. No honours lie in the tricks.
    void Play(int declarer, int level, int denomination, int doubles, int made) {
        // A trick number other than 0 means the last hand was played, so the deal moves on first.
        // Tests set it to 14 beforehand to force this step, which also brings vulnerability up to
        // date.
        if (state.Live().trickNumber != 0) state.NewHand(false);
        BridgeHandState& s = state.Live();
        s.auctionFinished = 1;
        s.declarer = declarer;
        s.contractLevel = level;
        s.contractDenomination = denomination;
        s.contractDoubles = doubles;
        for (int t = 0; t < 13; t++) {
            // For made = 8 the declarer wins tricks 1 to 8 and the next seat, an opponent, wins
            // the other 5.
            const int winner = t < made ? declarer : BridgeState::GetNextSeat(declarer);
            s.tricks[t].leader = winner;
            // The winner leads the 9 of diamonds and the others follow with the 3, 4 and 5. The 9
            // stays below the honours, and the same four ranks can repeat because scoring does not
            // ask for 52 distinct cards.
            for (int seat = 0; seat < 4; seat++)
                s.tricks[t].cards[seat] =
                    MakeCard(seat == winner ? 9 : 2 + (seat + 4 - winner) % 4, DIAMONDS);
        }
        s.trickNumber = 14;
        state.ScoreHand();
    }
    int Cell(int row, int side) const { return state.GetScore(row, side); }

    FakeBridgeHost host;
    BridgeState state{&host};
};

TEST_F(BridgeScoring, MajorGameMadeExactlyNotVulnerable) {
    // Four spades at 30 each make 120, which is game in one hand.
    Play(SOUTH, 4, BRIDGE_DENOMINATION_SPADES, 0, 10);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 120);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAMESWON, 0), 1);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 0), 0) << "no bonus for a single game";
    EXPECT_TRUE(state.Live().gameInOneHand);
    EXPECT_TRUE(state.Live().shutoutGame);
    EXPECT_FALSE(state.IsRubberOver());
    state.NewHand(false);
    EXPECT_TRUE(state.IsVulnerable(0));
    EXPECT_FALSE(state.IsVulnerable(1));
}

TEST_F(BridgeScoring, PartScoresAddUpToGameAndTheOpponentsPartScoreStaysBehind) {
    // South's 60 and North's later 40 add up to 100 and close the game. West's 2NT is worth 40 +
    // 30 = 70 and stays in the row of the game it lost, so it does not count toward the next one.
    Play(SOUTH, 2, BRIDGE_DENOMINATION_SPADES, 0, 8);
    Play(WEST, 2, BRIDGE_DENOMINATION_NOTRUMP, 0, 8);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 1), 70);
    Play(NORTH, 2, BRIDGE_DENOMINATION_DIAMONDS, 0, 8);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 100);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 1), 70);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAMESWON, 0), 1);
    EXPECT_FALSE(state.Live().gameInOneHand);
    EXPECT_FALSE(state.Live().shutoutGame) << "the opponents scored in that game";
    Play(EAST, 1, BRIDGE_DENOMINATION_CLUBS, 0, 8);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1 + 1, 1), 20) << "the next game starts in row 1";
    EXPECT_EQ(Cell(BRIDGE_ROW_OVERTRICKS, 1), 20);
    EXPECT_EQ(state.GetTotalScore(EAST), 70 + 20 + 20);
    EXPECT_EQ(state.GetTotalScore(SOUTH), 100);
}

TEST_F(BridgeScoring, RubberBonusesAndTheEndOfTheRubber) {
    Play(SOUTH, 3, BRIDGE_DENOMINATION_NOTRUMP, 0, 9);
    Play(NORTH, 4, BRIDGE_DENOMINATION_HEARTS, 0, 10);
    // The second game won while the opponents have none brings 700. In the next rubber, where each
    // side has won a game first, the same step brings 500.
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 0), 700);
    EXPECT_TRUE(state.IsRubberOver());
    EXPECT_TRUE(state.IsRubberWonBy(NORTH));
    EXPECT_FALSE(state.IsRubberWonBy(EAST));
    EXPECT_EQ(state.GetTotalScore(SOUTH), 100 + 120 + 700);

    state.NewRubber();
    Play(SOUTH, 3, BRIDGE_DENOMINATION_NOTRUMP, 0, 9);
    Play(WEST, 5, BRIDGE_DENOMINATION_CLUBS, 0, 11);
    EXPECT_FALSE(state.IsRubberOver());
    Play(EAST, 5, BRIDGE_DENOMINATION_DIAMONDS, 0, 11);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 1), 500);
    EXPECT_TRUE(state.IsRubberWonBy(WEST));
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1 + 1, 1), 100);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1 + 2, 1), 100);
}

TEST_F(BridgeScoring, DoubledVulnerableGameWithAnOvertrick) {
    // With a game already on the sheet and the trick number at 14, Play starts the next hand with
    // side 0 vulnerable. The points then go to the second game row: 100 doubled is 200, the
    // doubled overtrick adds 200 and the insult 50.
    state.Live().score[BRIDGE_ROW_GAMESWON][0] = 1;  // vulnerable from the next hand
    state.Live().trickNumber = 14;
    Play(SOUTH, 3, BRIDGE_DENOMINATION_NOTRUMP, 1, 10);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1 + 1, 0), 200);
    EXPECT_EQ(Cell(BRIDGE_ROW_OVERTRICKS, 0), 200);
    EXPECT_EQ(Cell(BRIDGE_ROW_INSULT, 0), 50);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 0), 700);
    EXPECT_TRUE(state.Live().humanOvertricks);
}

TEST_F(BridgeScoring, SlamBonuses) {
    Play(SOUTH, 6, BRIDGE_DENOMINATION_HEARTS, 0, 12);
    EXPECT_EQ(Cell(BRIDGE_ROW_SLAM, 0), 500);
    Play(NORTH, 7, BRIDGE_DENOMINATION_NOTRUMP, 0, 13);  // vulnerable now
    // The slam cell holds only the latest hand, so it shows 1500 and not 2000. The 500 of the
    // first slam has moved to the premiums row.
    EXPECT_EQ(Cell(BRIDGE_ROW_SLAM, 0), 1500);
    EXPECT_EQ(Cell(BRIDGE_ROW_PREMIUMS, 0), 500) << "the first slam was carried over";
}

TEST_F(BridgeScoring, UndertricksInEveryColumn) {
    struct Column {
        bool vulnerable;
        int doubles;
        int penalties[5];
    };
    const Column columns[] = {
        {false, 0, {50, 100, 150, 200, 250}},   {true, 0, {100, 200, 300, 400, 500}},
        {false, 1, {100, 300, 500, 800, 1100}}, {false, 2, {200, 600, 1000, 1600, 2200}},
        {true, 1, {200, 500, 800, 1100, 1400}}, {true, 2, {400, 1000, 1600, 2200, 2800}},
    };
    for (const Column& column : columns) {
        for (int n = 1; n <= 5; n++) {
            state.Live().trickNumber = 14;
            // The hand is started here and not by Play, so that the vulnerability can be set by
            // hand afterwards. Play finds trick number 0 and leaves it alone; another NewHand
            // would overwrite it.
            state.NewHand(false);
            state.Live().vulnerable[1] = column.vulnerable;
            Play(WEST, 4, BRIDGE_DENOMINATION_SPADES, column.doubles, 10 - n);
            // The penalty goes to the defenders, side 0. The cell holds this hand alone: two down
            // undoubled shows 100 and not 50 + 100.
            EXPECT_EQ(Cell(BRIDGE_ROW_UNDERTRICKS, 0), column.penalties[n - 1])
                << "vulnerable " << column.vulnerable << " doubles " << column.doubles << " down " << n;
            EXPECT_EQ(Cell(BRIDGE_ROW_UNDERTRICKS, 1), 0);
        }
    }
}

TEST_F(BridgeScoring, DefeatByTheHumanSideSpoilsTheCleanGame) {
    Play(SOUTH, 4, BRIDGE_DENOMINATION_SPADES, 0, 9);
    EXPECT_EQ(Cell(BRIDGE_ROW_UNDERTRICKS, 1), 50);
    EXPECT_FALSE(state.Live().cleanGame);
}

TEST_F(BridgeScoring, DoubledNotrumpGameThresholds) {
    // Doubling counts toward game: 40 doubled is 80 and falls short, while 70 doubled is 140 and
    // 40 redoubled is 160, and both reach it.
    Play(SOUTH, 1, BRIDGE_DENOMINATION_NOTRUMP, 1, 7);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 80);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAMESWON, 0), 0);
    state.NewRubber();
    Play(SOUTH, 2, BRIDGE_DENOMINATION_NOTRUMP, 1, 8);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 140);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAMESWON, 0), 1);
    state.NewRubber();
    Play(SOUTH, 1, BRIDGE_DENOMINATION_NOTRUMP, 2, 7);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 160);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAMESWON, 0), 1);
    EXPECT_EQ(Cell(BRIDGE_ROW_INSULT, 0), 100);
}

TEST_F(BridgeScoring, HonoursGoToTheSideThatPlayedThem) {
    // 1S made exactly; East plays four top trumps in tricks its side takes anyway.
    Play(SOUTH, 1, BRIDGE_DENOMINATION_SPADES, 0, 7);
    BridgeHandState& s = state.Live();
    const int ranks[] = {ACEHIGH, KING, QUEEN, JACK, TEN};
    // Tricks 8 to 11 were West's, so East's trumps take them from its own partner and the
    // declarer's count stays at 7.
    for (int i = 0; i < 4; i++) s.tricks[7 + i].cards[EAST] = MakeCard(ranks[i], SPADES);
    s.cleanGame = 1;
    // This scores the same hand a second time. The trick points add up, 30 + 30 = 60, while the
    // honours cell is replaced: it shows 100 for four honours and later 150 for five, not 250.
    state.ScoreHand();
    EXPECT_EQ(Cell(BRIDGE_ROW_HONOURS, 1), 100);
    EXPECT_EQ(Cell(BRIDGE_ROW_HONOURS, 0), 0);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 60) << "the contract still made";
    EXPECT_FALSE(s.cleanGame) << "honours to a side without a human";
    s.tricks[11].cards[EAST] = MakeCard(TEN, SPADES);
    state.ScoreHand();
    EXPECT_EQ(Cell(BRIDGE_ROW_HONOURS, 1), 150);

    // Notrump: North plays the four aces in tricks its side takes.
    state.NewRubber();
    Play(SOUTH, 1, BRIDGE_DENOMINATION_NOTRUMP, 0, 7);
    // The aces run through the four suits from clubs up, one in each of the first four tricks.
    // South's side had won these anyway, so the contract is still just made and scoring it twice
    // gives 40 + 40 = 80.
    for (int t = 0; t < 4; t++) state.Live().tricks[t].cards[NORTH] = MakeCard(ACEHIGH, CLUBS + t);
    state.ScoreHand();
    EXPECT_EQ(Cell(BRIDGE_ROW_HONOURS, 0), 150);
    EXPECT_EQ(Cell(BRIDGE_ROW_HONOURS, 1), 0);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 80);
}

TEST_F(BridgeScoring, FourDealVulnerabilityByDeal) {
    UseFourDeal();
    for (int deal = 1; deal <= 4; deal++) {
        state.Live().handNumber = deal;
        state.Live().dealer = WEST;
        // Keeps the deal number and dealer just written. With West dealing, nobody is vulnerable
        // on deal 1, the dealer's side on deals 2 and 3, and both sides on deal 4.
        state.NewHand(true);
        EXPECT_EQ(state.IsVulnerable(1), deal != 1) << deal;
        EXPECT_EQ(state.IsVulnerable(0), deal == 4) << deal;
    }
}

TEST_F(BridgeScoring, FourDealPartScoresGamesAndTheEndOfTheSet) {
    UseFourDeal();
    Play(SOUTH, 2, BRIDGE_DENOMINATION_SPADES, 0, 8);  // deal 1: 60
    EXPECT_EQ(Cell(BRIDGE_ROW_DEAL1, 0), 60);
    EXPECT_EQ(Cell(BRIDGE_ROW_PARTSCORE, 0), 60);
    EXPECT_EQ(Cell(BRIDGE_ROW_GAME1, 0), 0);
    Play(WEST, 3, BRIDGE_DENOMINATION_NOTRUMP, 0, 9);  // deal 2: game for West-East, vulnerable
    EXPECT_EQ(Cell(BRIDGE_ROW_DEAL1 + 1, 1), 100);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 1), 500);
    EXPECT_EQ(Cell(BRIDGE_ROW_PARTSCORE, 0), 0) << "the other side's part score is wiped";
    Play(NORTH, 1, BRIDGE_DENOMINATION_HEARTS, 0, 7);  // deal 3: 30
    EXPECT_FALSE(state.IsRubberOver());
    // The part score was wiped by the game on deal 2, so side 0 has 30 + 40 = 70 and no game. The
    // 100 in the bonus row is for a part score made on the last deal.
    Play(NORTH, 2, BRIDGE_DENOMINATION_CLUBS, 0, 8);  // deal 4: 40 more, no game yet
    EXPECT_EQ(Cell(BRIDGE_ROW_DEAL1 + 3, 0), 40);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 0), 100);
    EXPECT_TRUE(state.IsRubberOver());
    EXPECT_FALSE(state.IsRubberWonBy(SOUTH));
    EXPECT_EQ(state.GetTotalScore(SOUTH), 60 + 30 + 40 + 100);
    EXPECT_EQ(state.GetTotalScore(WEST), 100 + 500);
}

TEST_F(BridgeScoring, FourDealDealFourFromZeroAndAGameOnDealFour) {
    UseFourDeal();
    // Deal 3 counts as just finished, so Play moves on to deal 4 before it scores.
    state.Live().handNumber = 3;
    state.Live().trickNumber = 14;
    Play(EAST, 2, BRIDGE_DENOMINATION_CLUBS, 0, 8);  // deal 4 from a zero part score
    EXPECT_EQ(Cell(BRIDGE_ROW_DEAL1 + 3, 1), 40);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 1), 100);

    UseFourDeal();
    state.Live().handNumber = 3;
    state.Live().trickNumber = 14;
    Play(SOUTH, 4, BRIDGE_DENOMINATION_HEARTS, 0, 10);  // deal 4, both vulnerable
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 0), 500);
    UseFourDeal();
    state.Live().handNumber = 2;
    state.Live().dealer = EAST;  // deal 3 dealt by South: North-South vulnerable
    state.Live().trickNumber = 14;
    // West and East are not vulnerable on this deal, so their game brings 300 where the vulnerable
    // one above brought 500.
    Play(WEST, 4, BRIDGE_DENOMINATION_HEARTS, 0, 10);
    EXPECT_EQ(Cell(BRIDGE_ROW_BONUS, 1), 300);
}

}  // namespace bridgestate_scoring_tests
