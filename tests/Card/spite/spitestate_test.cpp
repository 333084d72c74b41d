// The Spite and Malice rules state: the 940-byte block and the 36-byte profile block, the
// placement rule, completed centers, the rebuilt stock, the end of a hand and its score.
#include <gtest/gtest.h>

#include <vector>

#include "Card/spite/spiterewards.h"
#include "Card/spite/spitesettingschoice.h"
#include "Card/spite/spitestate.h"
#include "tests/Card/spite/spitetesthost.h"
#include "tests/support/bytes.h"

namespace spitestate_tests {

using namespace spite_test;
using dravo_test::Int16At;
using dravo_test::Int32At;

// Checks the rules on tables laid by hand, and then the profile defaults, the reward prices and
// the settings choices that go with them. The fixture starts a game and clears every pile, so a
// test begins with a running game and an empty table, and lays only the piles it needs. Moves,
// hand ends and scores are then asked of SpiteState, which takes its options from the host. The
// block tests write the same live state to bytes and read it back. Many tables hold far fewer than
// 104 cards, which the rules accept but a dealt block doesn't.
struct SpiteStateTest : ::testing::Test {
    SpiteStateTest() {
        state.Init();
        state.NewGame();
        ClearTable(state);
    }
    // Must stand before state: members are built in order, and state is given the host's address.
    SpiteTestHost host;
    SpiteState state{&host};
};

TEST_F(SpiteStateTest, BlockLayoutIsPinnedByteForByte) {
    // Live() is the state's own block, so the fields set here and the piles laid through state end
    // up in the same bytes.
    SpiteStateBlock& b = state.Live();
    b.m_nGamesStarted = 3;
    b.m_nHandNumber = 2;
    b.m_nTurnCounter = 9;
    b.m_nSeatToMove = 1;
    b.m_nDealer = 1;
    b.m_bReshuffled = 1;
    b.m_bHandScored = 1;
    b.m_nEvent = 4;
    b.m_nEventSeat = 0;
    b.m_nActiveSeat = 1;
    b.m_aPlayers[0].m_nMatchScore = 18;
    b.m_aPlayers[1].m_nMatchScore = 7;
    b.m_aPlayers[0].m_nHandsWon = b.m_aPlayers[1].m_nHandsWon = 1;
    b.m_aPlayers[1].m_nNewMatchTotal = 25;
    SetPile(state, SpiteHandPile(0, 2), {5});
    // Ten cards fill a hold pile, so its last card and the spare slot behind it can both be
    // checked.
    SetPile(state, SpiteHoldPile(0, 2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SetPile(state, SpitePayoffPile(1), {12});
    SetPile(state, SPITE_STOCK, {11});
    SetPile(state, SPITE_WASTE, {13});
    SetPile(state, SpiteCenterPile(3), {1, 2});
    // Must come after the other piles, because it counts what already lies on the table. Fifteen
    // cards lie outside the stock, so the stock comes to 89, with the 11 still on top.
    FillStockWithTheRest(state);
    std::vector<uint8_t> bytes(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(b.Write(bytes.data(), bytes.size()));

    EXPECT_EQ(Int32At(bytes, 0), 3);
    EXPECT_EQ(Int32At(bytes, 4), 2);
    EXPECT_EQ(Int32At(bytes, 8), 9);
    EXPECT_EQ(Int32At(bytes, 12), 1);
    EXPECT_EQ(Int32At(bytes, 16), 1);
    // The flags take one byte each, unlike the 4-byte numbers around them.
    EXPECT_EQ(bytes[21], 1);
    EXPECT_EQ(bytes[23], 1);
    EXPECT_EQ(Int32At(bytes, 28), 4);
    EXPECT_EQ(Int32At(bytes, 32), 0);
    EXPECT_EQ(Int32At(bytes, 36), 1);
    EXPECT_EQ(Int32At(bytes, 40), 18);         // seat 0's record
    EXPECT_EQ(Int32At(bytes, 228), 7);         // seat 1's record
    // 228 + 184 = 412, the last four bytes of the record. A record is 188 bytes long, so seat 0's
    // runs from 40 to 227 and seat 1's ends where the stock begins, at 416.
    EXPECT_EQ(Int32At(bytes, 228 + 184), 25);  // its new match total
    // The hand slots start 16 bytes into the record with 2 bytes each, so slot 2 lies at 40 + 16 +
    // 2 = 58.
    EXPECT_EQ(Int16At(bytes, 40 + 16 + 2), MakeCard(5, CLUBS));
    // Hold pile 2 of seat 0: ten cards and its spare slot, 11 slots of 2 bytes.
    const int hold = 40 + 26 + 22;
    // Piles are stored bottom first: card n of the pile lies at hold + 2 * (n - 1), which puts the
    // tenth at hold + 18 and the spare slot at hold + 20.
    EXPECT_EQ(Int16At(bytes, hold), MakeCard(1, CLUBS));
    EXPECT_EQ(Int16At(bytes, hold + 18), MakeCard(10, CLUBS));
    EXPECT_EQ(Int16At(bytes, hold + 20), 0);
    EXPECT_EQ(Int16At(bytes, 228 + 114), MakeCard(12, CLUBS));
    // The stock's top, over the rest of the packs.
    EXPECT_EQ(Int16At(bytes, 416 + 2 * (state.Pile(SPITE_STOCK).Count() - 1)), MakeCard(11, CLUBS));
    // The stock has 104 slots and a spare one, 210 bytes, so the waste starts at 416 + 210 = 626.
    // The waste is as long, which puts the first center at 836.
    EXPECT_EQ(Int16At(bytes, 626), MakeCard(13, CLUBS));
    // A center takes 26 bytes, twelve cards and a spare slot. Center 3 therefore starts at 836 +
    // 52 = 888 and its second card lies at 890.
    EXPECT_EQ(Int16At(bytes, 836 + 2 * 26 + 2), MakeCard(2, CLUBS));

    SpiteStateBlock read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    std::vector<uint8_t> again(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    // Comparing the bytes and not single fields also catches a field that Read or Write drops.
    EXPECT_EQ(again, bytes);
}

TEST_F(SpiteStateTest, RefusesBlocksTheRulesCannotPlay) {
    std::vector<uint8_t> bytes(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(state.Live().Write(bytes.data(), bytes.size()));
    // Changes one 16-bit value in a copy, so each probe breaks a single rule and leaves the base
    // block as it was.
    auto refused = [&](size_t at, uint16_t value) {
        std::vector<uint8_t> bad = bytes;
        dravo_test::SetValueAt(bad, at, value, 2);
        return !SpiteStateBlock::Accepts(bad.data(), bad.size());
    };
    EXPECT_TRUE(refused(12, 2));                     // seat to move
    // Offset 418 is the stock's second slot; with the first still empty, the card has nothing
    // under it.
    EXPECT_TRUE(refused(416 + 2, MakeCard(3, 1)));   // a gap in the stock
    // Offset 24 is the thirteenth slot of the first center, and a center holds twelve cards at
    // most.
    EXPECT_TRUE(refused(836 + 24, MakeCard(3, 1)));  // a center's spare slot
    EXPECT_TRUE(refused(416, MakeCard(14, CLUBS)));  // no rank 14 in the packs
    // One byte short: the length is checked as well as the contents.
    EXPECT_FALSE(SpiteStateBlock::Accepts(bytes.data(), SPITE_BLOCK_SIZE - 1));
    // Dealt, every card of the two packs lies twice: not three times, and none is missing.
    FillStockWithTheRest(state);
    std::vector<uint8_t> whole(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(state.Live().Write(whole.data(), whole.size()));
    EXPECT_TRUE(SpiteStateBlock::Accepts(whole.data(), whole.size()));
    std::vector<uint8_t> thrice = whole;
    // Equal cards lie side by side in the filled stock, so slots 416 and 418 hold the same card
    // and the search stops at 420. Writing the first card there makes three of it and leaves only
    // one of the other, with the total still 104.
    const int first = Int16At(whole, 416);
    size_t other = 418;
    while (Int16At(whole, other) == first) other += 2;
    dravo_test::SetValueAt(thrice, other, static_cast<uint64_t>(first), 2);
    EXPECT_FALSE(SpiteStateBlock::Accepts(thrice.data(), thrice.size()));
    std::vector<uint8_t> missing = whole;
    // Clears the stock's top slot, at 622. That leaves no gap in the pile, so the missing card is
    // what must be noticed.
    dravo_test::SetValueAt(missing, 416 + 2 * (SPITE_DECK_SIZE - 1), 0, 2);
    EXPECT_FALSE(SpiteStateBlock::Accepts(missing.data(), missing.size()));
}

TEST(SpiteGameDataTest, DefaultsAndLayout) {
    uint8_t block[SPITE_GAME_DATA_SIZE] = {};
    // Five nonzero values fill bytes 0 to 19, and the other four numbers start at zero.
    ASSERT_TRUE(SpiteGameData::InitGameDataBlock(block));
    EXPECT_EQ(Int32At(block, 0), 2);
    EXPECT_EQ(Int32At(block, 4), 4);
    EXPECT_EQ(Int32At(block, 8), 1);
    EXPECT_EQ(Int32At(block, 12), 1);
    EXPECT_EQ(Int32At(block, 16), 25);
    for (int at = 20; at < 36; at += 4) EXPECT_EQ(Int32At(block, at), 0);
}

// One row of the placement table. source and dest only refer to the arrays of their braced lists,
// which live as long as the row they are written in, so a copy of a row must not outlive the
// table.
struct PlaceCase {
    const char* what;
    int centers;
    int seat, from, to;
    std::initializer_list<int> source, dest;
    bool legal;
};

TEST_F(SpiteStateTest, PlacementRule) {
    const int hand = SpiteHandPile(0, 1), hold = SpiteHoldPile(0, 1), payoff = SpitePayoffPile(0);
    const int c1 = SpiteCenterPile(1), c4 = SpiteCenterPile(4);
    // A King stands for whatever value comes next, so it may open a center or follow a Jack, but
    // not go on a center that is full at twelve. Holds take cards from the same seat's hand only,
    // in any rank, up to ten.
    const PlaceCase cases[] = {
        {"king on empty center", 4, 0, hand, c1, {13}, {}, true},
        {"king on 11-card center", 4, 0, hand, c1, {13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
        {"king on full center", 4, 0, hand, c1, {13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        {"ace on empty center", 4, 0, payoff, c1, {1}, {}, true},
        {"ace on a started center", 4, 0, hold, c1, {1}, {1}, false},
        {"next value", 4, 0, hold, c1, {4}, {1, 2, 3}, true},
        {"next value after a king", 4, 0, hold, c1, {3}, {1, 13}, true},
        {"skipped value", 4, 0, hold, c1, {5}, {1, 2, 3}, false},
        {"two on empty", 4, 0, hand, c1, {2}, {}, false},
        {"fourth center in use", 4, 0, hand, c4, {1}, {}, true},
        {"fourth center with three", 3, 0, hand, c4, {1}, {}, false},
        {"hand to hold", 4, 0, hand, hold, {7}, {1, 2}, true},
        {"hand to full hold", 4, 0, hand, hold, {7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"payoff to hold", 4, 0, payoff, hold, {7}, {}, false},
        {"hold to hold", 4, 0, SpiteHoldPile(0, 2), hold, {7}, {}, false},
        {"onto the other seat's hold", 4, 0, hand, SpiteHoldPile(1, 1), {7}, {}, false},
        {"from the other seat's hand", 4, 0, SpiteHandPile(1, 1), c1, {1}, {}, false},
        {"other seat plays its own", 4, 1, SpiteHandPile(1, 1), c1, {1}, {}, true},
        {"empty source", 4, 0, hand, c1, {}, {}, false},
        {"onto the stock", 4, 0, hand, SPITE_STOCK, {1}, {}, false},
        {"onto a hand slot", 4, 0, hand, SpiteHandPile(0, 2), {1}, {}, false},
        {"seat out of range", 4, 2, hand, c1, {1}, {}, false},
    };
    for (const PlaceCase& c : cases) {
        // The fourth center exists in the block even with three in play, so its row is refused
        // because of this count, not for want of a pile.
        state.SetCenterPileCount(c.centers);
        // Piles stay filled from row to row, so they have to be emptied before the next one is
        // laid.
        ClearTable(state);
        for (CardCode card : Ranks(c.source)) state.Pile(c.from).Push(card);
        for (CardCode card : Ranks(c.dest)) state.Pile(c.to).Push(card);
        EXPECT_EQ(state.IsLegalMove(c.seat, c.from, c.to), c.legal) << c.what;
    }
    // A pile number of -1 must be turned down before it is used as an index.
    EXPECT_FALSE(state.IsLegalMove(0, -1, 21));
    EXPECT_FALSE(state.IsLegalMove(0, 11, 26));
}

TEST_F(SpiteStateTest, PileValues) {
    // In a center a King counts as its place in the pile: alone it is worth 1, and on an Ace, a 2
    // and another King it is worth 4.
    SetPile(state, 21, {13});
    EXPECT_EQ(state.Pile(21).GetValue(), 1);
    SetPile(state, 21, {1, 2, 13, 13});
    EXPECT_EQ(state.Pile(21).GetValue(), 4);
    EXPECT_TRUE(state.Pile(21).IsTopKing());
    SetPile(state, 21, {1});
    EXPECT_TRUE(state.Pile(21).IsTopAce());
    // An empty pile has the value 0 and no top card, and asking about its top must still give an
    // answer.
    EXPECT_EQ(state.Pile(22).GetValue(), 0);
    EXPECT_FALSE(state.Pile(22).IsTopAce());
}

TEST_F(SpiteStateTest, CompletedCentersGoToTheWasteAndComeBackAsStock) {
    // The twelfth card is a King standing for the Queen, so this pile is complete, while the
    // eleven cards on pile 22 must stay.
    SetPile(state, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
    SetPile(state, 22, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    SetPile(state, SPITE_STOCK, {5});
    state.ClearCompletedCenterPiles();
    EXPECT_TRUE(state.Pile(21).IsEmpty());
    EXPECT_EQ(state.Pile(22).Count(), 11);
    EXPECT_EQ(state.Pile(SPITE_WASTE).Count(), 12);
    // The cards go over from the top down, so the Ace from the bottom of the center ends on top of
    // the waste.
    EXPECT_EQ(state.Pile(SPITE_WASTE).GetTopCard(), MakeCard(1, CLUBS));  // reversed
    // An Ace or a King may start the cleared pile again.
    SetPile(state, SpiteHandPile(0, 1), {1});
    EXPECT_TRUE(state.IsLegalMove(0, SpiteHandPile(0, 1), 21));

    state.ReshuffleWasteIfNeeded();  // the stock still holds a card
    EXPECT_EQ(state.Live().m_bReshuffled, 0);
    // Takes the only card of the stock. The waste is turned into a new stock only once the stock
    // is empty.
    state.DrawFromStock();
    state.ReshuffleWasteIfNeeded();
    EXPECT_EQ(state.Live().m_bReshuffled, 1);
    EXPECT_TRUE(state.Pile(SPITE_WASTE).IsEmpty());
    EXPECT_EQ(state.Pile(SPITE_STOCK).Count(), 12);
    // The order after the reshuffle is random, so only the presence of a card is checked.
    EXPECT_EQ(state.DrawFromStock() != EMPTY_CARD, true);
    ClearTable(state);
    // With the waste empty too there is nothing to rebuild from, and the stock stays empty.
    state.ReshuffleWasteIfNeeded();
    EXPECT_TRUE(state.Pile(SPITE_STOCK).IsEmpty());
}

TEST_F(SpiteStateTest, HandSlots) {
    // Cards fill the slots from 1 upwards, so four cards leave slot 5 as the free one.
    SetHand(state, 0, {1, 2, 3, 4});
    EXPECT_EQ(state.CountHandCards(0), 4);
    EXPECT_EQ(state.FindFreeHandPile(0), SpiteHandPile(0, 5));
    EXPECT_TRUE(state.AddToHand(0, MakeCard(9, SPADES)));
    // A sixth card is refused with false, so a caller must look at the result or the card is lost.
    EXPECT_FALSE(state.AddToHand(0, MakeCard(9, HEARTS)));
    EXPECT_EQ(state.CountFreeHandSlots(0), 0);
    EXPECT_EQ(state.FindFreeHandPile(0), -1);
    // Hand slots don't close up: the card leaves a hole in slot 2, and the next free slot is that
    // one.
    state.Pile(SpiteHandPile(0, 2)).PopTop();
    EXPECT_EQ(state.FindFreeHandPile(0), SpiteHandPile(0, 2));
}

TEST_F(SpiteStateTest, EmptiedPayoffWinsWithFiveAndTheDifference) {
    // Thirteen cards against seat 0's payoff pile, which the fixture left empty. Only their number
    // counts, so it doesn't matter that two packs hold just eight 2s.
    SetPile(state, SpitePayoffPile(1), {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    SetPile(state, SPITE_STOCK, {4, 4});
    SetHand(state, 0, {3});
    SetHand(state, 1, {3});
    EXPECT_EQ(state.GetHandWinner(), 0);
    EXPECT_TRUE(state.IsHandOver());
    state.ScoreHand();
    // The winner gets 5 for clearing the payoff pile and 1 for each card left in the other's: 5 +
    // 13 = 18. The loser gets nothing.
    EXPECT_EQ(state.Player(0).m_nPayoffCleared, 5);
    EXPECT_EQ(state.Player(0).m_nPayoffDifference, 13);
    EXPECT_EQ(state.Player(0).m_nGameTotal, 18);
    EXPECT_EQ(state.Player(0).m_nMatchScore, 18);
    EXPECT_EQ(state.Player(1).m_nGameTotal, 0);
    EXPECT_EQ(state.Player(0).m_nHandsWon, 1);
    EXPECT_TRUE(state.IsMatchOver());  // single games: one decided hand
    EXPECT_EQ(state.GetMatchWinner(), 0);
}

TEST_F(SpiteStateTest, EmptiedPayoffEndsTheHandAlsoWithNothingToDraw) {
    SetPile(state, SpitePayoffPile(0), {5, 6});
    SetHand(state, 0, {1, 2});
    SetHand(state, 1, {1, 2});
    // Seat 1's payoff pile is empty: it wins at once, though both seats could still move.
    EXPECT_EQ(state.GetHandWinner(), 1);
    EXPECT_TRUE(state.IsHandOver());
}

TEST_F(SpiteStateTest, NoCardsToDrawAndASeatStuckEndsByFewerPayoffCards) {
    SetPile(state, SpitePayoffPile(0), {5, 6, 7});
    SetPile(state, SpitePayoffPile(1), {5, 6});
    // Seat 0 could still put its 9 on a hold pile. With nothing to draw, one stuck seat is enough
    // to end the hand.
    SetHand(state, 0, {9});
    EXPECT_TRUE(state.IsHandOver());  // seat 1 holds nothing it can move
    EXPECT_EQ(state.GetHandWinner(), 1);
    state.ScoreHand();
    // 3 - 2 = 1. The 5 points are due only for an emptied payoff pile.
    EXPECT_EQ(state.Player(1).m_nGameTotal, 1);  // the difference alone
    // Equal counts: a drawn hand that scores nothing and decides no set.
    SpiteState drawn(&host);
    drawn.Init();
    drawn.NewGame();
    ClearTable(drawn);
    SetPile(drawn, SpitePayoffPile(0), {5, 6});
    SetPile(drawn, SpitePayoffPile(1), {5, 6});
    EXPECT_TRUE(drawn.IsHandOver());
    EXPECT_EQ(drawn.GetHandWinner(), -1);
    drawn.ScoreHand();
    EXPECT_EQ(drawn.Player(0).m_nMatchScore + drawn.Player(1).m_nMatchScore, 0);
    // A drawn hand has no winner, so even single games go on to another hand.
    EXPECT_FALSE(drawn.IsMatchOver());
}

TEST_F(SpiteStateTest, StockLeftAndNeitherSeatCanMoveEndsTheHand) {
    SetPile(state, SpitePayoffPile(0), {5, 6});
    SetPile(state, SpitePayoffPile(1), {5, 6, 7});
    // With cards left to draw, both seats must be stuck. Here both hands are empty, and neither
    // the 6 nor the 7 on top of the payoff piles can open a center.
    SetPile(state, SPITE_STOCK, {9});
    EXPECT_TRUE(state.IsHandOver());
    EXPECT_EQ(state.GetHandWinner(), 0);
    // The 9 can go to a hold pile, so seat 1 has a move and the hand goes on.
    SetHand(state, 1, {9});
    EXPECT_FALSE(state.IsHandOver());
    // -1 stands for an undecided hand as well as a drawn one, so IsHandOver must be asked to tell
    // them apart.
    EXPECT_EQ(state.GetHandWinner(), -1);
}

TEST_F(SpiteStateTest, MatchPlayEndsAtTheTargetAndEqualTotalsGoToSeatOne) {
    // Changes the host's block after state was built, and the match rules follow it without a new
    // Init.
    host.SetOptions(4, SPITE_MATCH_PLAY, 25);
    state.Player(0).m_nMatchScore = 24;
    state.Player(1).m_nMatchScore = 10;
    EXPECT_FALSE(state.IsMatchOver());
    state.Player(0).m_nMatchScore = 25;
    EXPECT_TRUE(state.IsMatchOver());
    EXPECT_EQ(state.GetMatchWinner(), 0);
    state.Player(1).m_nMatchScore = 25;
    // At 25 to 25 no further hand is played: the tie goes to seat 1.
    EXPECT_EQ(state.GetMatchWinner(), 1);
}

TEST_F(SpiteStateTest, NewHandClearsThePilesAndTheNonDealerMoves) {
    SetPile(state, SPITE_STOCK, {4});
    // With seat 0 as the dealer when NewHand runs, seat 1 opens.
    state.Live().m_nDealer = 0;
    state.NewHand();
    EXPECT_TRUE(state.NeedsDeal());
    EXPECT_EQ(state.GetSeatToMove(), 1);
    EXPECT_FALSE(state.IsGameOver());
    SpiteState fresh(&host);
    // Init alone leaves the state with its game over; it takes NewGame to start one.
    fresh.Init();
    EXPECT_TRUE(fresh.IsGameOver());
}

TEST_F(SpiteStateTest, SimulatedMovesUndoExactly) {
    SetPile(state, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    SetPile(state, SpiteHoldPile(0, 1), {12});
    CardCode card = 0;
    // The Queen is the twelfth card, so the simulated move also clears the center. The caller must
    // keep both the result and the card, because an emptied center no longer shows what lay on it.
    const bool completed = state.SimulateMove(SpiteHoldPile(0, 1), 21, &card);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(state.Pile(21).IsEmpty());
    state.UndoSimulatedMove(SpiteHoldPile(0, 1), 21, completed, card);
    // The undo has to bring back all eleven cards, not just take one off, which is why it is told
    // that the center was completed.
    EXPECT_EQ(state.Pile(21).GetValue(), 11);
    EXPECT_EQ(state.Pile(SpiteHoldPile(0, 1)).GetTopCard(), MakeCard(12, CLUBS));
}

}  // namespace spitestate_tests

namespace spitestate_tests {

TEST(SpiteRewardsTest, ValuesBySkillAndTarget) {
    SpiteGameData options;
    EXPECT_EQ(PriceSpiteReward(264, options), 200);  // intermediate, single games
    options.m_nSkillLevel = SPITE_EXPERT;
    options.m_nScoringMode = SPITE_MATCH_PLAY;
    options.m_nMatchTarget = 100;
    // Expert play in a match to 100 pays 16 times the 200 of the defaults.
    EXPECT_EQ(PriceSpiteReward(264, options), 3200);
    options.m_nSkillLevel = SPITE_BEGINNER;
    options.m_nMatchTarget = 50;
    EXPECT_EQ(PriceSpiteReward(265, options), 100);
    EXPECT_EQ(PriceSpiteReward(263, options), 0);
    EXPECT_EQ(GetSpiteRewardRows().size(), 9u);
}

}  // namespace spitestate_tests

namespace spitestate_tests {

TEST(SpiteSettingsChoiceTest, SingleGamesDisablesTheTargetsAndOnlyTableOptionsRestart) {
    SpiteGameData stored;
    // The choice holds item numbers counted from 0: skill 2 becomes item 1 and four centers become
    // item 1.
    SpiteSettingsChoice choice = ReadSpiteSettingsChoice(stored);
    EXPECT_EQ(choice.skillItem, 1);
    EXPECT_EQ(choice.centersItem, 1);
    EXPECT_FALSE(AreSpiteTargetsEnabled(choice));
    struct Case {
        const char* what;
        SpiteSettingsChoice choice;
        bool restart;
    };
    // The rows give skill, centers, scoring and target in that order, and are compared with the
    // stored choice {1, 1, 0, 0}.
    const Case cases[] = {
        {"skill only", {2, 1, 0, 0}, false},
        {"three centers", {1, 0, 0, 0}, true},
        {"match play", {1, 1, 1, 0}, true},
        {"a target in single games", {1, 1, 0, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpiteSettingsNeedRestart(c.choice, stored, true), c.restart) << c.what;
        EXPECT_FALSE(SpiteSettingsNeedRestart(c.choice, stored, false)) << c.what;
    }
    // The new block is returned, so it must be assigned to take effect. Items {2, 0, 1, 2} become
    // skill 3, three centers, match play and a target of 100.
    stored = ApplySpiteSettingsChoice({2, 0, 1, 2}, stored);
    EXPECT_EQ(stored.m_nSkillLevel, 3);
    EXPECT_EQ(stored.m_nCenterPiles, 3);
    EXPECT_EQ(stored.m_nScoringMode, SPITE_MATCH_PLAY);
    EXPECT_EQ(stored.m_nMatchTarget, 100);
    EXPECT_TRUE(AreSpiteTargetsEnabled(ReadSpiteSettingsChoice(stored)));
    // Now that match play is stored, a target of 50 against 100 does restart, unlike the same kind
    // of change in single games above.
    EXPECT_TRUE(SpiteSettingsNeedRestart({2, 0, 1, 1}, stored, true));   // another target
    EXPECT_FALSE(SpiteSettingsNeedRestart({0, 0, 1, 2}, stored, true));  // skill only
}

}  // namespace spitestate_tests
