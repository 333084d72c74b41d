// Skat values and scoring: the bid ladder, matadors and game values, overbidding, Null,
// concessions, Ramsch with virgins, Durchmarsch and skat pushes, and the game's winner.
#include <gtest/gtest.h>

#include "Card/skat/skatstate.h"
#include "tests/Card/skat/skattesttable.h"

namespace skatstate_score_tests {

using namespace skat_test;

// Trick t of these deals is card t of each seat, in seat order; the tricks' points are
// 6 5 11 10 8 14 14 18 23 11.
const char* const kSuitDeal[3] = {"JC JS AH 10H KH AC 10C AS 10S AD", "JH QH 9H 8H KC QC 9C KS QS 7S",
                                  "JD 7H 8C 7C 9S 8S KD QD 10D 9D"};
// South with the jack of spades but not of clubs.
const char* const kSpadesJackDeal[3] = {"JH JS AH 10H KH AC 10C AS 10S AD", "JC QH 9H 8H KC QC 9C KS QS 7S",
                                        "JD 7H 8C 7C 9S 8S KD QD 10D 9D"};
// South holds all four jacks; the tricks' points are 5 2 2 16 21 25 17 15 13 4.
const char* const kGrandDeal[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                   "7C 7S 8S AD 10D KD QD 9D 8D 7D"};

// The first `count` tricks as the deal's columns, won by the given seats; the hand then
// stands after them.
void FinishTricks(SkatState& s, const char* const deal[3], const int* winners, int count) {
    // The records are written straight into the state and PlayCard is not used, so a trick can go
    // to a seat that would not have taken it under the rules. That lets one deal serve for won and
    // lost games alike.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        CardCode cards[SKAT_HAND_SIZE];
        CardsOf(deal[seat], cards, SKAT_HAND_SIZE);
        SkatPlayerRecord& p = s.Live().m_players[seat];
        // The first count cards of the text become the tricks and leave the hand. With count 1
        // each seat still holds nine cards, and with count 10 the hands are empty.
        for (int t = 0; t < count; t++) {
            p.m_playedCard[t] = cards[t];
            RemoveCard(p.m_hand, SKAT_HAND_SLOTS, cards[t]);
        }
    }
    for (int t = 0; t < count; t++) s.Live().m_trickWinner[t] = winners[t];
    // The trick number is that of the next trick, so ten finished tricks give 11. The tests rely
    // on this for IsHandOver.
    s.SetTrickNumber(count + 1);
}

// The host is declared before the state because the state takes its address. Members are destroyed
// in reverse order, so the host also outlives the state.
class SkatScoreTest : public ::testing::Test {
protected:
    SkatOptionsHost host;
    SkatState state{&host};
};

// The walk keeps the last bid in previous and checks each neighbour both ways, so a gap or a wrong
// order in the ladder shows at the bid where it happens.
TEST_F(SkatScoreTest, TheBidLadderHasItsSixtyThreeValues) {
    state.Init();
    int previous = 0;
    for (int32_t bid : SkatState::kBidLadder) {
        EXPECT_TRUE(state.IsLegalBid(bid)) << bid;
        EXPECT_EQ(state.GetPreviousBid(bid), previous) << bid;
        // The first rung has no bid below it and its previous bid is 0. The step from 0 up to 18
        // is checked after the loop.
        if (previous) {
            EXPECT_EQ(state.GetNextBid(previous), bid) << previous;
        }
        EXPECT_GT(bid, previous);
        previous = bid;
    }
    EXPECT_EQ(previous, 264);
    EXPECT_FALSE(state.IsLegalBid(19));
    EXPECT_FALSE(state.IsLegalBid(265));
    SkatBidInfo info;
    // An illegal bid is reported through the bid field as -1, so callers must read that field
    // before they use the rest of the info.
    state.GetBidInfo(&info, 19);
    EXPECT_EQ(info.bid, -1);
    EXPECT_TRUE(state.IsLegalBid(0));
    EXPECT_EQ(state.GetNextBid(0), 18);
    // RaiseBid acts for the current player, so the stage and the seat are set first. It moves the
    // bid from nothing to 18 and marks seat 1 as having bid.
    state.SetGameStage(SKAT_GS_AUCTION_FM);
    state.SetCurrentPlayer(1);
    state.RaiseBid();
    EXPECT_EQ(state.GetBid(), 18);
    EXPECT_TRUE(state.HasPlayerBid(1));
    // At the top of the ladder there is no next rung, so raising leaves 264 as it is.
    state.SetBid(264);
    state.RaiseBid();
    EXPECT_EQ(state.GetBid(), 264);
}

TEST_F(SkatScoreTest, GameValuesAndHandScores) {
    struct Case {
        const char* name;
        const char* const* deal;
        int declarer;
        int contract;
        int bid;
        int declarerWins;  // tricks 1..n
        int value;
        int score;
    };
    // Grand counts 24 a step and four jacks make game five, 120. Clubs count 12: with two makes
    // three steps, 36, and without three makes four, 48. Diamonds count 9, and without one makes
    // two steps, 18. Seven tricks bring 68 points in the suit deals and 88 in the grand, so the
    // declarer passes 60 while the defenders stay above 30 and no schneider step is added.
    const Case cases[] = {
        {"grand with four", kGrandDeal, 0, SKATCT_GRAND, 18, 7, 120, 120},
        {"clubs with two, game three", kSuitDeal, 0, SKATCT_CLUBS, 18, 7, 36, 36},
        {"diamonds without one, game two", kSpadesJackDeal, 0, SKATCT_DIAMONDS, 18, 7, 18, 18},
        {"bid 60 on clubs worth 48 (without three)", kSuitDeal, 2, SKATCT_CLUBS, 60, 7, 48, -120},
        {"clubs lost with 50 points", kSuitDeal, 0, SKATCT_CLUBS, 18, 5, 36, -72},
    };
    for (const Case& c : cases) {
        SetUpPlay(state, 2, c.declarer, c.contract, c.deal, "8H 7H");
        // The suit deals already hold the eight and seven of hearts in the defenders' hands, so
        // their skat must be the two low diamonds. Those are worth no points and leave the trick
        // sums unchanged.
        if (c.deal != kGrandDeal) state.SetSkat(CardOf("8D"), CardOf("7D"));
        // SetUpPlay runs Init, so the bid has to be written after it.
        state.Live().m_nBid = c.bid;
        int winners[10];
        // The declarer takes the leading tricks and the next seat the others. For declarer 2 the
        // next seat wraps round to 0.
        for (int t = 0; t < 10; t++) winners[t] = t < c.declarerWins ? c.declarer : (c.declarer + 1) % 3;
        FinishTricks(state, c.deal, winners, 10);
        ASSERT_TRUE(state.IsHandOver()) << c.name;
        EXPECT_EQ(state.GetGameValue(), c.value) << c.name;
        int values[3];
        state.ScoreHand(true, values);
        // A lost game costs twice its value, so 36 becomes -72. When the bid is above the value,
        // the charge is the lowest multiple of the base value that reaches the bid, doubled: 60 on
        // clubs is five times 12, which gives -120 although the declarer has 68 points.
        EXPECT_EQ(values[c.declarer], c.score) << c.name;
        // Passing true books the result on the player's score. The score equals this case's result
        // alone because Init in SetUpPlay starts each case from zero.
        EXPECT_EQ(state.GetPlayerScore(c.declarer), c.score) << c.name;
        EXPECT_EQ(values[(c.declarer + 1) % 3], 0) << c.name;
    }
    // The first argument is playing from the hand and the second is playing open. Null values are
    // fixed, with no matadors and no multiplier steps.
    EXPECT_EQ(SkatState::GetNullValue(false, false), 23);
    EXPECT_EQ(SkatState::GetNullValue(true, false), 35);
    EXPECT_EQ(SkatState::GetNullValue(false, true), 46);
    EXPECT_EQ(SkatState::GetNullValue(true, true), 59);
}

TEST_F(SkatScoreTest, KontraAndReDoubleTheDeclarersScore) {
    // The option is set before SetUpPlay and must outlast the Init in there, or the multiplier
    // would not count below.
    state.SetAllowKontra(true);
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, kSuitDeal, "8D 7D");
    state.Live().m_nBid = 18;
    const int winners[10] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1};
    FinishTricks(state, kSuitDeal, winners, 10);
    // Multipliers combine by multiplication: kontra and re give 2 * 2 = 4, so the clubs game of 36
    // pays 144.
    state.ApplyMultiplier(2);
    state.ApplyMultiplier(2);
    int values[3];
    state.ScoreHand(false, values);
    EXPECT_EQ(values[0], 36 * 4);
    // With false, ScoreHand only fills the values and leaves the player's score alone, so it can
    // be called again with the option off.
    EXPECT_EQ(state.GetPlayerScore(0), 0);
    // Without the option the multiplier is not read.
    state.SetAllowKontra(false);
    state.ScoreHand(false, values);
    EXPECT_EQ(values[0], 36);
}

TEST_F(SkatScoreTest, ConcedingDefendersGiveTheGameEvenBelowTheBid) {
    state.SetAllowSchenken(true);
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, kSuitDeal, "8D 7D");
    // Clubs with two is worth 36 before any schneider step, far under this bid, so the win below
    // can come only from the concession.
    state.Live().m_nBid = 100;
    const int winners[1] = {1};
    FinishTricks(state, kSuitDeal, winners, 1);
    // The conceding seat is a defender, as seat 0 declares. The same call with the declarer's seat
    // would not mean that the defenders gave up.
    state.SetConcedingPlayer(1);
    state.SetGameStage(SKAT_GS_SCORING);
    EXPECT_TRUE(state.DidDefendersConcede());
    EXPECT_TRUE(state.DidDeclarerWin(nullptr, nullptr));
    EXPECT_TRUE(state.DidDeclarerMakeBid());
    // The declarer is credited with everything but the first trick: 120 - 6 = 114 points and 32 -
    // 3 = 29 cards, the skat and the nine unplayed tricks included.
    EXPECT_EQ(state.GetPilePoints(SKAT_DECLARER_PILE, true), 114);
    EXPECT_EQ(state.GetPileCardCount(SKAT_DECLARER_PILE), 29);
    int values[3];
    state.ScoreHand(false, values);
    EXPECT_GT(values[0], 0);
}

TEST_F(SkatScoreTest, ALostNullIsCloseLateAndDecisiveEarly) {
    struct Case {
        int tricks;  // the declarer takes the last of them
        bool close;
        bool decisive;
    };
    // A single trick loses Null, so the hand is over at once. Falling at trick 9 is close, at
    // trick 1 decisive, and at trick 5 neither.
    for (const Case& c : {Case{9, true, false}, Case{1, false, true}, Case{5, false, false}}) {
        SetUpPlay(state, 2, 0, SKATCT_NULL, kSuitDeal, "8D 7D");
        int winners[10];
        // Only the first c.tricks entries are read by FinishTricks. Seat 1 wins up to the last of
        // them, which goes to the declarer.
        for (int t = 0; t < 10; t++) winners[t] = t + 1 == c.tricks ? 0 : 1;
        FinishTricks(state, kSuitDeal, winners, c.tricks);
        ASSERT_TRUE(state.IsHandOver());
        bool close = false, decisive = false;
        EXPECT_FALSE(state.DidDeclarerWin(&close, &decisive));
        EXPECT_EQ(close, c.close) << c.tricks;
        EXPECT_EQ(decisive, c.decisive) << c.tricks;
        EXPECT_EQ(state.GetGameValue(), 23);
    }
    // Won: the declarer took no trick.
    SetUpPlay(state, 2, 0, SKATCT_NULL, kSuitDeal, "8D 7D");
    const int none[10] = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    FinishTricks(state, kSuitDeal, none, 10);
    EXPECT_TRUE(state.DidDeclarerWin(nullptr, nullptr));
}

TEST_F(SkatScoreTest, RamschVirginsDurchmarschAndSkatPushes) {
    const int allSouth[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int shared[10] = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0};  // south 104 points, no virgins
    struct Case {
        const char* name;
        int version;
        bool shootTheMoon;
        const int* winners;
        int unseenPushes;
        int virgins;
        int south;
    };
    // Each virgin and each unseen push doubles the loss. With two virgins 120 becomes 480, and one
    // push more makes it 960. In the shared case tricks 1 to 3 go to different seats, so south has
    // 120 - 5 - 11 = 104, and two pushes make 416.
    const Case cases[] = {
        {"two virgins double twice", SKATR_RAMSCH, false, allSouth, 0, 2, -120 * 4},
        {"shoot the moon", SKATR_RAMSCH, true, allSouth, 0, 2, 120},
        {"two unseen pushes", SKATR_SCHIEBERAMSCH, false, shared, 2, 0, -104 * 4},
        {"pushes and virgins", SKATR_SCHIEBERAMSCH, false, allSouth, 1, 2, -120 * 4 * 2},
    };
    for (const Case& c : cases) {
        state.SetRamschVersion(c.version);
        state.SetShootTheMoon(c.shootTheMoon);
        SetUpPlay(state, 2, 0, SKATCT_RAMSCH, kSuitDeal, "8D 7D");
        // Only seats 1 up to the count are marked as not having looked. The remaining seats must
        // count as having looked, or there would be more doublings than the case expects.
        for (int seat = 1; seat <= c.unseenPushes; seat++) state.SetLookedAtSkat(seat, false);
        FinishTricks(state, kSuitDeal, c.winners, 10);
        ASSERT_TRUE(state.IsHandOver()) << c.name;
        EXPECT_EQ(state.GetNumVirgins(), c.virgins) << c.name;
        // South takes every trick in three of the cases, but a Durchmarsch is reported only with
        // the option on. It then pays a plain 120 and the virgins do not double it.
        EXPECT_EQ(state.GetDurchmarschPlayer(), c.shootTheMoon ? 0 : -1) << c.name;
        int values[3];
        state.ScoreHand(false, values);
        EXPECT_EQ(values[0], c.south) << c.name;
        EXPECT_EQ(values[1], 0) << c.name;
    }
}

TEST_F(SkatScoreTest, ATiedTopScoreHasNoWinnerAndCountsNoGameWon) {
    state.Init();
    // Hand 7 is enough to end a game under the options the fixture starts with. The scores are set
    // directly, with no hands played.
    state.SetHandNumber(7);
    state.SetPlayerScore(0, 50);
    state.SetPlayerScore(1, 50);
    state.SetPlayerScore(2, 10);
    ASSERT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetGameWinner(), -1);
    state.RecordGameStatistics();
    EXPECT_EQ(state.GetStatistic(SKATSTAT_GAMES_PLAYED), 1);
    EXPECT_EQ(state.GetStatistic(SKATSTAT_GAMES_WON), 0);
    state.SetPlayerScore(0, 51);
    // One point breaks the tie. The games won counter moves only now, since the first record had
    // no winner.
    state.RecordGameStatistics();
    EXPECT_EQ(state.GetStatistic(SKATSTAT_GAMES_WON), 1);
    // A points game ends when a seat reaches the target.
    state.SetGameType(SKAT_GAMETYPE_POINTS);
    state.SetPointsToWin(500);
    EXPECT_FALSE(state.IsGameOver());
    state.SetPlayerScore(2, 500);
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetGameWinner(), 2);
    // ... or when a seat falls as far below zero: the highest score wins.
    state.SetPlayerScore(2, 10);
    // The lower limit is inclusive: -499 plays on and -500 ends the game. Seat 0 then wins with
    // 51, far below the target.
    state.SetPlayerScore(1, -499);
    EXPECT_FALSE(state.IsGameOver());
    state.SetPlayerScore(1, -500);
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetGameWinner(), 0);
}

}  // namespace skatstate_score_tests
