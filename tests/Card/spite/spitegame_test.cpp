// The Spite and Malice turn flow on a stand-in room: the deal, the computer's move, the pass of
// a seat that cannot move, the end of a hand, events, rewards, statistics and a saved game.
#include <gtest/gtest.h>

#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spite/spiteai.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spiteinput.h"
#include "tests/Card/spite/spitetesthost.h"

namespace spitegame_tests {

using namespace spite_test;

// Drives the turn flow by direct calls, then checks what it left in the state and what it asked of
// the host. The host only records deals, moves and refills, so a test plays its part by calling
// DealHand or FinishRefill itself. Advance takes the flow's next step, while PlayMove and
// FinishMove carry out a chosen move. Tests that need a known position call EmptyTable and then
// lay piles. The last two tests leave the flow out and ask the click and drop finders directly.
struct SpiteGameTest : ::testing::Test {
    SpiteGameTest() {
        // A fixed seed makes the deal repeat from run to run, so it is set before anything is
        // shuffled.
        SeedSelfPlayRandom(7);
        state.Init();
    }
    // A started game with an empty table; seat 0 to move.
    void EmptyTable() {
        state.NewGame();
        // NewGame sets up the counters and flags first. With the piles cleared, a payoff pile left
        // empty counts as played out, so tests that want the hand to go on lay both.
        ClearTable(state);
        state.SetSeatToMove(0);
    }
    // The order of these four matters: each later object is given the addresses of earlier ones,
    // and members are built from top to bottom.
    SpiteTestHost host;
    SpiteState state{&host};
    SpiteAI ai{&state};
    SpiteGame game{&state, &ai, &host};
};

TEST_F(SpiteGameTest, NewGameDealsAndTheNonDealerMovesFirst) {
    game.InitTutorialPanel();
    EXPECT_EQ(host.m_title, "SID_SPITE_SPITE");
    EXPECT_EQ(host.m_topics.size(), 4u);
    game.NewGame();
    // NewGame only asks the host for a deal; the cards come with DealHand.
    EXPECT_EQ(host.m_nDeals, 1);
    game.DealHand();
    EXPECT_EQ(state.Pile(SpitePayoffPile(0)).Count(), 20);
    EXPECT_EQ(state.Pile(SpitePayoffPile(1)).Count(), 20);
    EXPECT_EQ(state.CountHandCards(0), 5);
    EXPECT_EQ(state.CountHandCards(1), 5);
    // Two decks hold 104 cards: 104 - 2 * 20 payoff cards - 2 * 5 hand cards = 54.
    EXPECT_EQ(state.Pile(SPITE_STOCK).Count(), 54);
    const int first = (state.Live().m_nDealer + 1) % 2;
    EXPECT_EQ(state.GetSeatToMove(), first);
    game.Advance();
    if (first == 1) {
        ASSERT_EQ(host.m_moves.size(), 1u);
        EXPECT_EQ(host.m_moves[0].seat, 1);
        // The move can still be tested for legality because Advance hands it to the host without
        // changing the piles.
        EXPECT_TRUE(state.IsLegalMove(1, host.m_moves[0].from, host.m_moves[0].to));
    } else {
        EXPECT_TRUE(host.m_moves.empty());  // the human's turn: the flow waits
    }
}

TEST_F(SpiteGameTest, ADiscardRefillsTheHandAndPassesTheTurn) {
    EmptyTable();
    SetPile(state, SpitePayoffPile(0), {9, 9});
    SetPile(state, SpitePayoffPile(1), {9, 9});
    SetPile(state, SPITE_STOCK, {4, 5, 6});
    SetHand(state, 0, {7, 8});
    game.FinishMove(0, SpiteHandPile(0, 1), SpiteHoldPile(0, 1));
    // Two cards less the discard leave one, and the stock has only three of the four needed: 1 + 3
    // = 4. A stock that runs out ends the refill early.
    EXPECT_EQ(state.CountHandCards(0), 4);
    EXPECT_TRUE(state.Pile(SPITE_STOCK).IsEmpty());
    EXPECT_EQ(state.GetSeatToMove(), 1);
}

TEST_F(SpiteGameTest, EmptyingTheHandByAClickOrADropRefillsAndKeepsTheTurn) {
    for (bool drop : {false, true}) {
        EmptyTable();
        SetPile(state, SpitePayoffPile(0), {9, 9});
        SetPile(state, SpitePayoffPile(1), {9, 9});
        SetPile(state, SPITE_STOCK, {4, 5, 6, 7, 8, 10});
        SetHand(state, 0, {1});
        // The host outlives both passes of the loop, so its record is emptied for the count of one
        // below.
        host.m_refills.clear();
        if (drop) {
            // Starts as true so that the check below proves PlayMove writes the flag even when the
            // card went to a center.
            bool discarded = true;
            // With the last argument true the refill is left to the host: the hand stays empty
            // until FinishRefill. FinishMove, in the other branch, refills within the call.
            game.PlayMove(SpiteHandPile(0, 1), 21, &discarded, true);
            EXPECT_FALSE(discarded);
            ASSERT_EQ(host.m_refills.size(), 1u);
            EXPECT_EQ(state.Live().m_nEvent, SPITE_EVENT_HAND_EMPTIED);
            game.FinishRefill(0, false);
        } else {
            game.FinishMove(0, SpiteHandPile(0, 1), 21);
            EXPECT_EQ(state.Live().m_nEvent, SPITE_EVENT_STUCK);
        }
        EXPECT_EQ(state.CountHandCards(0), 5) << drop;
        EXPECT_EQ(state.GetSeatToMove(), 0) << drop;
    }
}

TEST_F(SpiteGameTest, ASeatWithNoMovePassesItsTurn) {
    EmptyTable();
    SetPile(state, SpitePayoffPile(0), {9, 9});
    SetPile(state, SpitePayoffPile(1), {9, 9});
    SetPile(state, SPITE_STOCK, {4, 5});
    // Seat 0 has no hand or hold cards, and its 9 fits no empty center. Seat 1 can still discard
    // its 7, so the turn passes and the hand goes on.
    SetHand(state, 1, {7});
    game.Advance();
    EXPECT_EQ(state.GetSeatToMove(), 1);
    EXPECT_EQ(host.m_cues.size(), 1u);
}

TEST_F(SpiteGameTest, PayoffPlaysRaiseEventsSoundsAndRewards) {
    host.m_bRewards = true;
    EmptyTable();
    // The last card listed is the top, so the pile plays 1, 2, 3 onto center 21 and keeps its 9.
    SetPile(state, SpitePayoffPile(0), {9, 3, 2, 1});
    SetPile(state, SpitePayoffPile(1), {9, 1});
    SetPile(state, SPITE_STOCK, {4, 5});
    SetHand(state, 0, {7, 13, 8});
    bool discarded = false;
    game.PlayMove(SpitePayoffPile(0), 21, &discarded, false);
    EXPECT_EQ(state.Live().m_nEvent, SPITE_EVENT_PAYOFF_PLAYED);
    EXPECT_EQ(host.m_sounds, std::vector<int>{SPITE_SOUND_MATCH});  // the opponent's payoff value
    EXPECT_EQ(host.RewardIds(), std::vector<int>{271});             // the next rank up follows
    game.PlayMove(SpitePayoffPile(0), 21, &discarded, false);
    game.PlayMove(SpitePayoffPile(0), 21, &discarded, false);
    // The King stands for the 4 on top of 1, 2, 3. It comes from the hand, so the count of payoff
    // plays stays at 3.
    game.PlayMove(SpiteHandPile(0, 2), 21, &discarded, false);
    EXPECT_EQ(host.m_sounds.back(), SPITE_SOUND_KING);
    EXPECT_EQ(state.Player(0).m_nPayoffPlays, 3);
    host.m_rewards.clear();
    game.PlayMove(SpiteHandPile(0, 1), SpiteHoldPile(0, 1), &discarded, false);
    EXPECT_TRUE(discarded);
    EXPECT_TRUE(host.m_rewards.empty());  // fewer than five payoff cards
    EXPECT_EQ(state.Player(0).m_nPayoffPlays, 0);

    // Set directly to reach the limit of five; the discard that ends the turn then pays both
    // rewards.
    state.Player(0).m_nPayoffPlays = 5;
    SetHand(state, 0, {7});
    game.PlayMove(SpiteHandPile(0, 1), SpiteHoldPile(0, 2), &discarded, false);
    EXPECT_EQ(host.RewardIds(), (std::vector<int>{270, 265}));
}

TEST_F(SpiteGameTest, EndOfHandScoresCountsAndShowsTheResults) {
    EmptyTable();
    // Seat 0's payoff pile stays empty, which wins it the hand: 5 points for going out and 3 for
    // the cards left here make 8.
    SetPile(state, SpitePayoffPile(1), {9, 9, 9});
    SetHand(state, 1, {4});
    // Comes after the other piles are laid, since the stock takes whatever cards they leave.
    FillStockWithTheRest(state);
    host.m_bRewards = true;
    game.Advance();  // the hand is over: scored, event for the game's winner
    // The end of a hand is spread over several Advance calls, one step each, so the checks below
    // depend on how many calls came before.
    EXPECT_EQ(state.Live().m_bHandScored, 1);
    EXPECT_EQ(state.Live().m_nEvent, SPITE_EVENT_GAME_OVER);
    EXPECT_EQ(host.RewardIds(), std::vector<int>{264});
    EXPECT_EQ(state.Player(0).m_nMatchScore, 8);
    game.Advance();  // the remark
    EXPECT_EQ(host.m_lines.size(), 1u);
    game.Advance();  // statistics, the human's win celebration
    EXPECT_EQ(host.m_wins, std::vector<int>{0});
    EXPECT_EQ(host.Block().m_nGamesPlayed, 1);
    EXPECT_EQ(host.Block().m_nGamesWon, 1);
    EXPECT_EQ(host.Block().m_nMatchesWon, 1);
    game.Advance();
    EXPECT_EQ(host.m_standings, std::vector<bool>{true});

    // Saved at the results step and restored: the same bytes and the flow goes on from there.
    std::vector<uint8_t> saved(SPITE_BLOCK_SIZE);
    // Taken after the fourth Advance, so that the saved bytes carry the results step and not an
    // earlier point of the hand.
    state.TakeSnapshot();
    ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
    SpiteState restored(&host);
    restored.Init();
    ASSERT_TRUE(restored.ReadSavedGame(saved.data(), saved.size()));
    std::vector<uint8_t> again(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(restored.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, saved);
    SpiteGame restoredGame(&restored, &ai, &host);
    restoredGame.Advance();  // next game
    EXPECT_EQ(restored.Live().m_nGamesStarted, state.Live().m_nGamesStarted + 1);
    EXPECT_TRUE(restored.NeedsDeal());
}

TEST_F(SpiteGameTest, SavedMidHandResumesWithTheSameSeat) {
    game.NewGame();
    game.DealHand();
    // Overrides the seat the deal chose, so that the computer has a move pending when the game is
    // saved.
    state.SetSeatToMove(1);
    game.Advance();
    ASSERT_EQ(host.m_moves.size(), 1u);
    std::vector<uint8_t> saved(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
    SpiteTestHost other;
    SpiteState restored(&other);
    SpiteAI restoredAI(&restored);
    SpiteGame restoredGame(&restored, &restoredAI, &other);
    // Read into a state that never had Init called: the saved bytes alone are enough to go on.
    ASSERT_TRUE(restored.ReadSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(restored.GetSeatToMove(), 1);
    restoredGame.Advance();
    ASSERT_EQ(other.m_moves.size(), 1u);
    // The pending move had not been played when the game was saved, so the restored flow chooses
    // again from the same table and must reach the same answer.
    EXPECT_EQ(other.m_moves[0].from, host.m_moves[0].from);
    EXPECT_EQ(other.m_moves[0].to, host.m_moves[0].to);
}

TEST_F(SpiteGameTest, DrawnHandRaisesTheHandEventForNobody) {
    EmptyTable();
    SetPile(state, SpitePayoffPile(0), {9, 9});
    SetPile(state, SpitePayoffPile(1), {9, 9});
    // Neither seat can move: hands and stock are empty and a 9 starts no center. The payoff piles
    // are level, so the event names no seat.
    game.Advance();
    EXPECT_EQ(state.Live().m_nEvent, SPITE_EVENT_HAND_OVER);
    EXPECT_EQ(state.Live().m_nEventSeat, -1);
    EXPECT_FALSE(state.IsMatchOver());
}

}  // namespace spitegame_tests

namespace spitegame_tests {

TEST_F(SpiteGameTest, AClickPlaysToTheFirstCenterThatTakesTheCard) {
    EmptyTable();
    SetPile(state, 21, {1, 2, 3});
    SetPile(state, 23, {1, 2, 3});
    SetHand(state, 0, {4, 13, 6, 1});
    // Piles 21 and 23 both show a 3; the lower number wins.
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(0, 1)), 21);
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(0, 2)), 22);  // a King starts an empty one
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(0, 3)), -1);  // no center shows a 5
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(0, 4)), 22);  // the first empty one
    // This 4 would fit pile 21, so only its owner rules it out.
    SetHand(state, 1, {4});
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(1, 1)), -1);  // not the human's card
    // With every center pile in use a King has no empty one to start.
    SetPile(state, 22, {1});
    SetPile(state, 24, {1});
    EXPECT_EQ(FindSpiteClickPile(state, SpiteHandPile(0, 2)), -1);
}

TEST(SpiteInputTest, ADropGoesToTheLargestOverlap) {
    SpiteCardRect places[SPITE_NUM_PILES];
    // Places are 70 wide with gaps of 30, so a card can touch two neighbors at once.
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) places[pile] = {pile * 100, 0, pile * 100 + 70, 95};
    // Edges count as covered: 2140 to 2170 is 31 columns, 2200 to 2210 is 11.
    const SpiteCardRect between = {2140, 10, 2210, 105};  // 31 columns over pile 21, 11 over pile 22
    EXPECT_EQ(FindSpiteDropPile(between, places, 11), 21);
    const SpiteCardRect tie = {2150, 0, 2220, 95};  // 21 columns over each
    // An equal overlap goes to the lower pile number.
    EXPECT_EQ(FindSpiteDropPile(tie, places, 11), 21);
    // The last argument is the pile the card came from, which is left out of the search.
    EXPECT_EQ(FindSpiteDropPile(places[11], places, 11), -1);  // only over its own pile
    EXPECT_EQ(FindSpiteDropPile({5000, 0, 5070, 95}, places, 11), -1);
}

}  // namespace spitegame_tests
