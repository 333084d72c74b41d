// The Spite and Malice computer player: chains to the payoff card, the match of the opponent's
// payoff value, the discard terms, the move count and what it never reads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spite/spiteai.h"
#include "Card/spite/spitegame.h"
#include "kivlib/platform/random.h"
#include "tests/Card/spite/spitetesthost.h"

namespace spiteai_tests {

using namespace spite_test;

// Deals a new game and then clears the table, so a test sees only the piles it sets. The members
// must stay in this order: the state takes the host's address and the player the state's.
struct SpiteAITest : ::testing::Test {
    SpiteAITest() {
        state.Init();
        state.NewGame();
        ClearTable(state);
    }
    // A missing move fails the test here instead of passing as a pair of -1.
    std::pair<int, int> Choice(int seat) {
        int from = -1, to = -1;
        EXPECT_TRUE(ai.ChooseMove(seat, &from, &to));
        return {from, to};
    }
    SpiteTestHost host;
    SpiteState state{&host};
    SpiteAI ai{&state};
};

TEST_F(SpiteAITest, PlaysItsPayoffCardAtOnce) {
    // Piles are listed from the bottom up, so the 3 is the payoff card in sight. Pile 21 has
    // reached 2 and takes it.
    SetPile(state, SpitePayoffPile(1), {9, 3});
    SetPile(state, 21, {1, 2});
    SetHand(state, 1, {7, 8});
    EXPECT_EQ(Choice(1), std::make_pair(SpitePayoffPile(1), 21));
}

// No single play frees the payoff 5, so the player has to look ahead through two others and return
// the first of them.
TEST_F(SpiteAITest, StartsTheChainThatReachesThePayoffCardTwoPlaysDeep) {
    SetPile(state, SpitePayoffPile(1), {9, 5});
    SetPile(state, 21, {1, 2});
    SetHand(state, 1, {12, 3});
    SetPile(state, SpiteHoldPile(1, 2), {4});
    // The hand's 3, then the hold's 4, then the payoff 5.
    EXPECT_EQ(Choice(1), std::make_pair(SpiteHandPile(1, 2), 21));
    // The search is run a second time between a copy and a comparison, to show that it undoes
    // whatever it tries on the players' piles.
    const SpiteStateBlock before = state.Live();
    int from, to;
    ai.ChooseMove(1, &from, &to);
    EXPECT_EQ(std::memcmp(&before.m_aPlayers, &state.Live().m_aPlayers, sizeof before.m_aPlayers), 0)
        << "thinking left the table as it was";
    EXPECT_GT(ai.NodeCount(), 2);
}

TEST_F(SpiteAITest, MatchingTheOpponentsPayoffValueScoresAHundred) {
    SetPile(state, SpitePayoffPile(1), {12, 11});
    SetPile(state, SpitePayoffPile(0), {9, 3});
    SetPile(state, 21, {1, 2});
    // Both cards can be played: the Ace on an empty center, the 3 on the 2. After the 3 that pile
    // wants a 4, and the opponent's payoff card no longer fits.
    SetHand(state, 1, {1, 3});
    // The 3 blocks the opponent's payoff 3, before the Ace that starts a pile.
    EXPECT_EQ(Choice(1), std::make_pair(SpiteHandPile(1, 2), 21));
}

// The slot and hold expected are counted from 1, and each hold lists its cards from the bottom up.
struct DiscardCase {
    const char* what;
    std::initializer_list<int> hand;
    std::initializer_list<int> holds[SPITE_HOLD_PILES];
    int slot, hold;
};

TEST_F(SpiteAITest, DiscardTerms) {
    const DiscardCase cases[] = {
        {"a high card onto an empty pile, earliest on a tie", {9}, {{}, {}, {}, {}}, 1, 1},
        {"a pair on its own value", {6}, {{6}, {}, {}, {}}, 1, 1},
        {"building down loses to an empty pile that keeps the piles apart", {9}, {{10}, {5}, {}, {}}, 1, 3},
        {"building down", {4}, {{5}, {10}, {8}, {9}}, 1, 1},
    };
    for (const DiscardCase& c : cases) {
        ClearTable(state);
        // No center is started and the payoff 2 can't open one. The hand and hold cards in the
        // cases can't either, which leaves discards as the only moves.
        SetPile(state, SpitePayoffPile(1), {9, 2});
        for (int hold = 0; hold < SPITE_HOLD_PILES; hold++) {
            state.Pile(SpiteHoldPile(1, hold + 1)).Clear();
            for (CardCode card : Ranks(c.holds[hold])) state.Pile(SpiteHoldPile(1, hold + 1)).Push(card);
        }
        for (CardCode card : Ranks(c.hand)) state.AddToHand(1, card);
        EXPECT_EQ(Choice(1), std::make_pair(SpiteHandPile(1, c.slot), SpiteHoldPile(1, c.hold))) << c.what;
    }
}

TEST_F(SpiteAITest, NoPositionHasMoreThanSixtyMoves) {
    SetPile(state, SpitePayoffPile(0), {13});
    SetHand(state, 0, {13, 13, 13, 13, 13});
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) SetPile(state, SpiteHoldPile(0, hold), {13});
    // Ten kings, one on the payoff pile, five in hand and four on holds, each go on any of four
    // centers: 40 plays. Five hand cards on four holds add 20 discards.
    EXPECT_EQ(ai.GenerateAllMoves(0), 60);
    EXPECT_EQ(ai.CountCenterPlays(0), 20);
    state.SetCenterPileCount(3);
    // With three centers the payoff card has 3 plays, the hand 15 and the holds 12, while the 20
    // discards stay.
    EXPECT_EQ(ai.GenerateAllMoves(0), 3 + 15 + 12 + 20);
}

// What the seat cannot see: the other hand, the stock's order and the cards under the payoff tops.
void ScrambleHidden(SpiteState& state, int seat) {
    const int other = 1 - seat;
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) {
        SpitePile& pile = state.Pile(SpiteHandPile(other, slot));
        // Only the card changes, not whether the slot is filled, so the number of cards the seat
        // can count stays true.
        if (!pile.IsEmpty()) pile.m_pCards[0] = MakeCard(1 + RandomInt(13), CLUBS);
    }
    SpitePile& stock = state.Pile(SPITE_STOCK);
    ShuffleCardsAdjacent(stock.m_pCards, stock.Count());
    for (int s = 0; s < SPITE_NUM_PLAYERS; s++) {
        SpitePile& payoff = state.Pile(SpitePayoffPile(s));
        // Stops below the last card, because the top of a payoff pile is open to both players.
        for (int i = 0; i + 1 < payoff.Count(); i++) payoff.m_pCards[i] = MakeCard(1 + RandomInt(13), HEARTS);
    }
}

// Asks for a move, changes what the seat can't see and asks again. A different answer means the
// choice rested on a hidden card. The seeds make each of the 40 positions repeatable.
TEST_F(SpiteAITest, HiddenCardsNeverChangeAChoice) {
    SpiteGame game(&state, &ai, &host);
    for (int seed = 1; seed <= 40; seed++) {
        SeedSelfPlayRandom(seed);
        state.NewHand();
        game.DealHand();
        // A few moves in, so the centers and hold piles hold cards.
        for (int step = 0; step < seed % 7; step++) {
            int from, to;
            const int seat = state.GetSeatToMove();
            if (!ai.ChooseMove(seat, &from, &to)) break;
            game.FinishMove(seat, from, to);
        }
        const int seat = state.GetSeatToMove();
        const std::pair<int, int> before = Choice(seat);
        ScrambleHidden(state, seat);
        EXPECT_EQ(Choice(seat), before) << "seed " << seed;
    }
}

TEST_F(SpiteAITest, RemarksByEvent) {
    LineRequest line;
    EXPECT_FALSE(ai.ChooseLine(SPITE_EVENT_HAND_OVER, 0, line));
    ASSERT_TRUE(ai.ChooseLine(SPITE_EVENT_GAME_OVER, 0, line));
    EXPECT_EQ(line.m_nSituation, 1167);
    EXPECT_EQ(line.m_dImportance, 1.0);
    EXPECT_EQ(line.m_nSpeaker, 1);
    // The request is reused, so the -1 below also shows that the 1167 of the game-over remark was
    // overwritten.
    ASSERT_TRUE(ai.ChooseLine(SPITE_EVENT_HAND_EMPTIED, 1, line));
    EXPECT_EQ(line.m_nGeneralSituation, 1060);
    EXPECT_EQ(line.m_nSituation, -1);
}

}  // namespace spiteai_tests
