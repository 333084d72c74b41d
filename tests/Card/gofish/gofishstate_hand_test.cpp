// Hands, stock, turns and the fresh-game flag of the rules state.
#include <gtest/gtest.h>

#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/apptestfixture.h"

namespace gofishstate_hand_tests {

using namespace gofish_test;

// Each test starts from a fresh Table with seat 1 to move and no cards in any hand, so it lays out
// just the cards and counters it is about.
class GoFishHandTest : public dravo_test::AppSandboxTest {
protected:
    Table t;
    // Refers to the state inside t, so t has to stay declared above it.
    GoFishState& state = t.state;
};

// FindFourOfAKind takes no seat: it searches the hand of the player to move, here seat 1. The
// nines start at slot 0 and the fives at slot 1, so rank, not position, decides which book comes
// first.
TEST_F(GoFishHandTest, FindFourOfAKindGivesTheLowestBookFirstInSlotOrder) {
    t.SetHand(1, "9S 5C KD 5D 9C 5H 9D 2C 5S 9H");
    int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
    ASSERT_TRUE(state.FindFourOfAKind(&i1, &i2, &i3, &i4));
    EXPECT_EQ((std::vector<int>{i1, i2, i3, i4}), (std::vector<int>{1, 3, 5, 8}));
    state.RemoveCards(1, i1, i2, i3, i4);
    ASSERT_TRUE(state.FindFourOfAKind(&i1, &i2, &i3, &i4));
    // Removing the fives leaves 9S KD 9C 9D 2C 9H, so the nines have moved to 0, 2, 3 and 5.
    // Indices found before a removal no longer hold after it.
    EXPECT_EQ((std::vector<int>{i1, i2, i3, i4}), (std::vector<int>{0, 2, 3, 5}));
    state.RemoveCards(1, i1, i2, i3, i4);
    EXPECT_EQ(HandText(state, 1), "KD 2C");
    i1 = 7;
    EXPECT_FALSE(state.FindFourOfAKind(&i1, &i2, &i3, &i4));
    EXPECT_EQ(i1, 7);  // untouched without a book
}

// The return value is the number of matches. With none the outputs keep their old values, while a
// single match sets the other two to -1, so a caller must look at the count before using an index.
TEST_F(GoFishHandTest, FindRankCardsGivesTheFirstThreeIndicesOrLeavesTheOutputs) {
    t.SetHand(2, "3C 8D 3H 4S 3S");
    int i1 = 11, i2 = 12, i3 = 13;
    EXPECT_EQ(state.FindRankCards(2, KING, &i1, &i2, &i3), 0);
    EXPECT_EQ((std::vector<int>{i1, i2, i3}), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(state.FindRankCards(2, THREE, &i1, &i2, &i3), 3);
    EXPECT_EQ((std::vector<int>{i1, i2, i3}), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(state.FindRankCards(2, EIGHT, &i1, &i2, &i3), 1);
    EXPECT_EQ((std::vector<int>{i1, i2, i3}), (std::vector<int>{1, -1, -1}));
    // Rank 0 is no card: empty slots never match.
    EXPECT_EQ(state.FindRankCards(2, 0, &i1, &i2, &i3), 0);
}

TEST_F(GoFishHandTest, AddAndRemoveKeepTheHandCompactAndInOrder) {
    t.SetHand(0, "2C 5D 7H 9S JC");
    // Both indices refer to the hand before the removal: 5D at 1 and 9S at 3 go. Closing the first
    // gap too early would make index 3 hit JC. An argument of -1 is unused.
    state.RemoveCards(0, 1, 3, -1, -1);
    EXPECT_EQ(HandText(state, 0), "2C 7H JC");
    EXPECT_EQ(state.GetPlayerHandSize(0), 3);
    state.AddCards(0, CardOf("AS"), EMPTY_CARD, EMPTY_CARD);
    EXPECT_EQ(HandText(state, 0), "2C 7H JC AS");
    state.AddCards(0, CardOf("3D"), CardOf("3H"), CardOf("3S"));
    EXPECT_EQ(HandText(state, 0), "2C 7H JC AS 3D 3H 3S");

    // Compaction by hand: gaps anywhere close up, the cards keep their order.
    CardCode* hand = state.GetHand(3);
    hand[0] = CardOf("KD");
    hand[4] = CardOf("2S");
    hand[5] = CardOf("QC");
    hand[39] = CardOf("4H");
    state.CompactHand(3);
    EXPECT_EQ(HandText(state, 3), "KD 2S QC 4H");
    EXPECT_EQ(state.GetHandCard(3, 3), CardOf("4H"));
    // Seven cards of seat 0 and four of seat 3.
    EXPECT_EQ(state.GetCardsInHands(), 11);
    EXPECT_EQ(CountAsserts("cardValue != EMPTY_CARD"), 0);
    // Slot 10 is in range but empty, and removing from it is reported.
    state.RemoveCards(3, 10, -1, -1, -1);
    EXPECT_EQ(CountAsserts("cardValue != EMPTY_CARD"), 1);
}

TEST_F(GoFishHandTest, PositionsOutOfRangeAreReportedAndChangeNothing) {
    t.SetHand(0, "2C");
    // The nearest invalid index at each end. One read and one write for each make the four reports
    // counted below.
    for (int index : {-1, GOFISH_MAX_HAND_SIZE}) {
        EXPECT_EQ(state.GetHandCard(0, index), EMPTY_CARD);
        state.SetHandCard(0, index, CardOf("AS"));
    }
    // Here the seat is wrong and index 0 is fine, so these calls add nothing to the index count.
    EXPECT_EQ(state.GetHandCard(4, 0), EMPTY_CARD);
    state.SetHandCard(-1, 0, CardOf("AS"));
    EXPECT_EQ(state.GetHand(4), nullptr);
    for (int pos : {-1, GOFISH_STOCK_SIZE}) {
        EXPECT_EQ(state.GetStockCard(pos), EMPTY_CARD);
        state.SetStockCard(pos, CardOf("AS"));
    }
    EXPECT_EQ(CountAsserts("index >= 0 && index < GOFISH_MAX_HAND_SIZE"), 4);
    EXPECT_EQ(CountAsserts("pos >= 0 && pos < GOFISH_STOCK_SIZE"), 4);
    EXPECT_EQ(HandText(state, 0), "2C");
    for (int seat = 1; seat < GOFISH_NUM_PLAYERS; seat++) EXPECT_EQ(state.GetPlayerHandSize(seat), 0);

    // A full hand takes no more: the block after the array is untouched.
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) state.SetHandCard(0, i, MakeCard(2 + i % 13, 1 + i / 13));
    // Five is a marker: a card written past the last slot could overwrite it.
    state.Live().m_aSeats[0].m_nBooks = 5;
    state.AddCards(0, CardOf("AS"), CardOf("KS"), EMPTY_CARD);
    // One report for each real card refused; the empty third argument adds none.
    EXPECT_EQ(CountAsserts("GetPlayerHandSize(p) != GOFISH_MAX_HAND_SIZE"), 2);
    EXPECT_EQ(state.GetPlayerHandSize(0), GOFISH_MAX_HAND_SIZE);
    EXPECT_EQ(state.GetBookCount(0), 5);
    // Slot 39 was filled with rank 2 + 39 % 13 = 2 and suit 1 + 39 / 13 = 4.
    EXPECT_EQ(state.GetHandCard(0, 39), MakeCard(2, 4));
}

TEST_F(GoFishHandTest, TheStockRunsOutAfterThirtyTwoDraws) {
    for (int pos = 0; pos < GOFISH_STOCK_SIZE; pos++)
        state.SetStockCard(pos, MakeCard(2 + pos % 13, 1 + pos / 13));
    // The last slot, filled above with rank 2 + 31 % 13 = 7 and suit 1 + 31 / 13 = 3, hearts.
    state.SetStockPosition(31);
    EXPECT_TRUE(state.IsStockAvailable());
    EXPECT_EQ(state.DrawFromStock(), MakeCard(7, HEARTS));
    EXPECT_EQ(CountInLog("*** Removing card... 0 Cards left in stock...\n"), 1);
    EXPECT_EQ(state.GetStockPosition(), 32);
    EXPECT_FALSE(state.IsStockAvailable());
    // Drawing from the exhausted stock draws nothing and stays put.
    EXPECT_EQ(state.DrawFromStock(), EMPTY_CARD);
    EXPECT_EQ(state.GetStockPosition(), 32);
    // Neither advancing nor asking for position 40 gets past 32, the value that means the stock is
    // exhausted.
    state.AdvanceStockPosition();
    state.SetStockPosition(40);
    EXPECT_EQ(state.GetStockPosition(), 32);
    EXPECT_EQ(CountAsserts("IsStockAvailable()"), 1);
}

// Table presets the dealer and the counters of its own state, so the sequence from the first game
// on needs a second state that has only been through Init.
TEST_F(GoFishHandTest, DealerMovesOnEachGameAndTheSeatAfterItLeads) {
    GoFishState fresh(&t.room);
    fresh.Init();
    fresh.NewGame();
    EXPECT_EQ(fresh.GetDealer(), 3);
    fresh.NextTurn();
    EXPECT_EQ(fresh.GetCurrentPlayer(), 0);
    EXPECT_EQ(fresh.GetTurnCount(), 1);
    // Turn 1 was seat 0's, turns 2 to 4 go to seats 1, 2 and 3, and turn 5 returns to seat 0, past
    // the opening round.
    for (int turn = 2; turn <= 5; turn++) fresh.NextTurn();
    EXPECT_EQ(fresh.GetCurrentPlayer(), 0);  // the first asking turn is the leader's again
    EXPECT_FALSE(fresh.IsOpeningRound());

    fresh.NewGame();
    EXPECT_EQ(fresh.GetDealer(), 0);
    fresh.NextTurn();
    EXPECT_EQ(fresh.GetCurrentPlayer(), 1);
    EXPECT_EQ(fresh.GetGameCount(), 2);
    EXPECT_EQ(fresh.GetHandCount(), 1);
    EXPECT_EQ(t.room.m_nRestartCleared, 2);
}

TEST_F(GoFishHandTest, NextTurnClearsTheNewPlayersRequestAndCounters) {
    // Seat 2 follows seat 1, so its leftovers must go when its turn starts, while seat 1's count
    // from the turn just ended must survive.
    state.Live().m_aSeats[2].m_nTurnBooks = 2;
    for (int o = 0; o < GOFISH_NUM_PLAYERS; o++) state.Live().m_aSeats[2].m_aCardsTakenFrom[o] = 3;
    state.Live().m_aSeats[1].m_nTurnBooks = 1;
    state.SetChosenPlayer(3);
    state.SetChosenCardIndex(2);
    state.SetDrewAskedRank(true);
    state.NextTurn();
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    EXPECT_EQ(state.GetTurnCount(), 11);
    EXPECT_EQ(state.GetChosenPlayer(), -1);
    EXPECT_EQ(state.GetChosenCardIndex(), -1);
    EXPECT_EQ(state.GetTurnBookCount(2), 0);
    EXPECT_EQ(state.GetTurnBookCount(1), 1);
    EXPECT_EQ(state.GetCardsTakenFrom(2, 0), 0);
    EXPECT_EQ(state.GetCardsTakenFrom(2, 3), 0);
    EXPECT_EQ(state.GetCardsTakenFrom(2, 2), 3);  // its own entry is never used
    EXPECT_EQ(CountAsserts("p != fromPlayer"), 1);
}

// An empty table looks the same before the deal and after the last book; the flag tells the two
// apart.
TEST_F(GoFishHandTest, FreshGameFlagKeepsTheHandOpenUntilTheGameIsUnderWay) {
    state.NewGame();
    EXPECT_TRUE(state.IsFreshGame());
    EXPECT_FALSE(state.IsHandOver());  // no cards anywhere, but nothing dealt yet
    state.SetGoFishGameStage(GOFISH_GS_DEALT, true);
    state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
    EXPECT_TRUE(state.IsFreshGame());
    // Requests and books before the human's first click leave the game fresh...
    state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
    state.SetBookCount(1, 1);
    EXPECT_TRUE(state.IsFreshGame());
    EXPECT_FALSE(state.IsHandOver());
    // ...until the last of the thirteen books goes down, which ends the hand all the same.
    state.SetBookCount(2, 6);
    // One, six and six make thirteen.
    state.SetBookCount(3, 6);
    EXPECT_FALSE(state.IsFreshGame());
    EXPECT_TRUE(state.IsHandOver());
}

// With true the stage being left is stored as the previous one; with false the stage changes and
// the stored one stays.
TEST_F(GoFishHandTest, StageRemembersThePreviousOneOnlyWhenAsked) {
    state.SetGoFishGameStage(GOFISH_GS_FISHING, true);
    state.SetDrewAskedRank(true);
    state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
    EXPECT_EQ(state.GetPreviousStage(), GOFISH_GS_FISHING);
    EXPECT_TRUE(state.DrewAskedRank());
    state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, false);
    EXPECT_EQ(state.GetPreviousStage(), GOFISH_GS_FISHING);
    // Asking is the stage left here, so it replaces fishing as the previous one, and the flag set
    // earlier reads false without having been reset by the test.
    state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
    EXPECT_FALSE(state.DrewAskedRank());  // the flag counts only right after fishing
}

TEST_F(GoFishHandTest, SeatsAndPositionsMapByIdentity) {
    for (int n = 0; n < GOFISH_NUM_PLAYERS; n++) {
        EXPECT_EQ(GoFishState::GetSeatAtPosition(n), n);
        EXPECT_EQ(GoFishState::GetPositionOfSeat(n), n);
    }
    // Numbers outside 0 to 3 map to 0 here, whereas SetCurrentPlayer below reports a bad seat and
    // keeps the current one.
    EXPECT_EQ(GoFishState::GetSeatAtPosition(4), 0);
    EXPECT_EQ(GoFishState::GetPositionOfSeat(-1), 0);
    EXPECT_EQ(GoFishState::GetNextSeat(3), 0);
    state.SetCurrentPlayer(7);
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    EXPECT_EQ(CountAsserts("newPlayer >= 0 && newPlayer < GOFISH_NUM_PLAYERS"), 1);
}

TEST_F(GoFishHandTest, SkillLivesInTheProfileBlock) {
    EXPECT_EQ(state.GetSkill(), 1);
    state.SetSkill(3);
    EXPECT_EQ(state.GetSkill(), 3);
    EXPECT_EQ(t.room.m_block[0], 3);
    state.SetSkill(0);
    EXPECT_EQ(CountAsserts("newSkill >= SKILL_POOR && newSkill <= SKILL_EXPERT"), 1);
    // Without the block the stored 3 is out of reach, and GetSkill falls back to 1.
    t.room.m_bHasBlock = false;
    EXPECT_EQ(state.GetSkill(), 1);
}

}  // namespace gofishstate_hand_tests
