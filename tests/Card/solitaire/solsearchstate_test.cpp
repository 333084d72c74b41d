// The search's card stack, coin flips and the frame of one try.
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solitairecatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/apptestfixture.h"

namespace solsearchstate_tests {

// Checks three parts of the search separately: the card stack with its holes and runs, the seeded
// coin source, and the loop that plays one try. The stack tests fill a stack with known cards,
// then compare slots, sizes and the assertions counted by the sandbox fixture. The frame tests
// drive a scripted model whose win step and loss flag the test sets, so the outcome of a try is
// known beforehand. The model's state outlives Run, which lets a test read the deal and the move
// list afterwards.
class SolStackTest : public dravo_test::AppSandboxTest {
protected:
    static CardCode C(int rank) { return MakeCard(rank, SPADES); }
    // A stack of n cards, ranks 1..n.
    static SolStack Filled(int n) {
        SolStack stack;
        stack.Reset(STACK_HAND, false);
        // Slot 5 gets rank 6 of suit 1 and slot 13 gets rank 1 of suit 2. From slot 52 on the same
        // cards come round again, so a stack of 104 holds two of each.
        for (int i = 0; i < n; ++i) stack.Push(MakeCard(i % 13 + 1, i / 13 % 4 + 1));
        return stack;
    }
};

TEST_F(SolStackTest, EmptyStackGivesNoCardSilently) {
    SolStack stack;
    stack.Reset(STACK_WASTE, true);
    // Starts at a value that is neither a miss nor a real slot here, so the -1 below proves that
    // Top wrote to it.
    int slot = 7;
    EXPECT_EQ(stack.Top(&slot), EMPTY_CARD);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(stack.Pop(), EMPTY_CARD);
    EXPECT_EQ(stack.Size(), 0);
    EXPECT_EQ(stack.Find(C(1)), -1);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(SolStackTest, TopAndSizeAroundAHole) {
    // Holes at an ordinary slot and at each slot a quick scan might start from.
    for (int hole : {2, 10, 20, 26}) {
        SolStack stack = Filled(30);
        const CardCode taken = stack.CardAt(hole);
        EXPECT_EQ(stack.TakeAt(hole), taken);
        // Size is the index of the first empty slot, not the number of cards. With the hole at 2,
        // 29 cards are left but Size is 2, while Top still finds the card in slot 29 above the
        // gap.
        EXPECT_EQ(stack.Size(), hole) << hole;
        EXPECT_EQ(stack.faceUp[hole], 0);
        const CardCode highest = stack.CardAt(29);
        int slot = -1;
        EXPECT_EQ(stack.Top(&slot), highest) << hole;
        EXPECT_EQ(slot, 29) << hole;
        EXPECT_EQ(stack.Pop(), highest);
        EXPECT_EQ(stack.CardAt(29), EMPTY_CARD);
        EXPECT_EQ(stack.Top(), stack.CardAt(28));
    }
}

TEST_F(SolStackTest, TakeAtAbove103AssertsAndGivesNothing) {
    SolStack stack = Filled(5);
    // The slots run from 0 to 103, so 104 is the first index out of range.
    EXPECT_EQ(stack.TakeAt(104), EMPTY_CARD);
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_EQ(stack.Size(), 5);
}

TEST_F(SolStackTest, PushOntoAFullStackAssertsAndKeeps104) {
    SolStack stack = Filled(104);
    ASSERT_EQ(stack.Size(), 104);
    const CardCode top = stack.Top();
    stack.Push(C(5));
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_EQ(stack.Size(), 104);
    EXPECT_EQ(stack.Top(), top);
}

TEST_F(SolStackTest, RunsMoveWholeAndFaceUp) {
    SolStack from = Filled(6);
    // The lower three cards lie face down and the upper three face up, so the run taken below
    // starts at the first face-up card.
    for (int i = 0; i < 6; ++i) from.faceUp[i] = i >= 3;
    SolStack to = Filled(2);
    CardCode run[kSolStackSlots];
    const CardCode moved = from.CardAt(3);
    from.TakeRun(moved, run);
    EXPECT_EQ(from.Size(), 3);
    EXPECT_EQ(run[0], moved);
    EXPECT_EQ(run[2], MakeCard(6, CLUBS));
    // EMPTY_CARD ends a run: slots 3 to 5 give three cards, and the fourth entry is the end mark
    // that PutRun stops at.
    EXPECT_EQ(run[3], EMPTY_CARD);
    to.PutRun(run);
    ASSERT_EQ(to.Size(), 5);
    EXPECT_EQ(to.CardAt(2), moved);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(to.faceUp[i], 1);

    // A card that is not there leaves an empty run.
    run[0] = C(9);
    from.TakeRun(MakeCard(13, HEARTS), run);
    EXPECT_EQ(run[0], EMPTY_CARD);
    EXPECT_EQ(CountAsserts("false"), 1);

    // What does not fit is dropped.
    SolStack nearlyFull = Filled(103);
    CardCode two[] = {C(1), C(2), EMPTY_CARD};
    nearlyFull.PutRun(two);
    EXPECT_EQ(nearlyFull.Size(), 104);
    // One slot was free, so the first card lands in slot 103 and the second is lost.
    EXPECT_EQ(nearlyFull.CardAt(103), C(1));
}

TEST(SolSearchCoinsTest, OneSeedOneSequenceBothSidesShow) {
    SolSearchCoins a(42), b(42), c(43);
    int heads = 0;
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const int32_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        EXPECT_GE(va, 0);
        // One difference in 200 draws is enough. The comparison runs even once differs is true, so
        // c advances in step with a and b.
        differs |= va != c.Next();
        heads += va & 1;
    }
    EXPECT_TRUE(differs);
    // The low bit is the side of the coin. The seeds are fixed, so these wide bounds around 100
    // give the same result on each run.
    EXPECT_GT(heads, 60);
    EXPECT_LT(heads, 140);
}

// A model of one pile that the test scripts: each step moves one card to the foundation;
// it wins once `winAt` moves are made and never loses unless told.
struct CountPosition {
    SolStack pile;
    SolStack home;
    // CountModel writes neither moves nor numMoves itself; the base template keeps them through
    // ClearMoves and RecordMove.
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
};

class CountModel : public SolSearchModel<CountPosition> {
public:
    bool Run() override { return RunTry(); }
    // Beyond the 200 steps a try may take, so a model left at its defaults ends undecided.
    int winAt = 1000;
    bool loseAtOnce = false;

private:
    void ReadOptionsAndDeal() override {
        // The same model is run several times, so the counts, both stacks and the move list must
        // all be cleared here before a new try.
        ResetCounts();
        state.pile.Reset(STACK_HAND, true);
        state.home.Reset(STACK_FOUNDATION, true);
        SolSearchDeck deck;
        for (int i = 0; i < kSolSearchDealSize; ++i) state.pile.Push(deck.Deal());
        deck.CheckEmpty();
        ClearMoves();
    }
    void RecordDeal() override {
        for (int i = 0; i < kSolSearchDealSize; ++i) state.deal[i] = state.pile.CardAt(i);
    }
    bool IsLost() override { return loseAtOnce; }
    bool IsWon() override { return state.numMoves >= winAt; }
    // The move is a fixed token that ApplyMove does not interpret. Its nonzero from tells a
    // recorded entry apart from a cleared one.
    void ChooseMove(SolSearchMove& move) override { move = {1, 2}; }
    void ApplyMove(const SolSearchMove& move) override {
        // The card changes stacks only if the move was recorded, which keeps the piles in step
        // with the move list.
        if (RecordMove(move)) state.home.Push(state.pile.Pop());
    }
};

class SolSearchFrameTest : public dravo_test::AppSandboxTest {};

TEST_F(SolSearchFrameTest, AnUndecidedTryGivesUpAfter200Steps) {
    auto model = std::make_unique<CountModel>();
    EXPECT_FALSE(model->Run());
    EXPECT_EQ(model->GetLastSteps(), 200);
    EXPECT_EQ(CountInLog("Gave up search after 200 moves.\n"), 1);
    // A win on the 200th step still counts.
    model->winAt = 200;
    EXPECT_TRUE(model->Run());
    EXPECT_EQ(CountInLog("Found a winning hand after 200 moves\n"), 1);
    model->loseAtOnce = true;
    EXPECT_FALSE(model->Run());
    // winAt is still 200, and the count of 0 shows that the loss is tested before the first move
    // is made.
    EXPECT_EQ(CountInLog("Game lost after 0 moves.\n"), 1);
}

TEST_F(SolSearchFrameTest, TriesStartFromIndependentShufflesAndRepeatFromTheSeed) {
    auto model = std::make_unique<CountModel>();
    model->winAt = 3;
    ASSERT_TRUE(model->Run());
    // Copied out because the next Run overwrites state.deal.
    const std::vector<CardCode> first(model->state.deal, model->state.deal + kSolSearchDealSize);
    EXPECT_EQ(model->state.numMoves, 3);
    ASSERT_TRUE(model->Run());
    const std::vector<CardCode> second(model->state.deal, model->state.deal + kSolSearchDealSize);
    EXPECT_NE(first, second);
    // Nothing of the first try is left: three moves, the rest of the list clear.
    EXPECT_EQ(model->state.numMoves, 3);
    EXPECT_EQ(model->state.moves[3].from, 0);
    std::vector<CardCode> sorted = second;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal cards would be neighbours; unique returning the end means no card was
    // dealt twice.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());

    // This reproduces the first deal because the fixture's generator stood at the same seed when
    // the test began.
    m_app.GetRandom()->SetSeed(12345);
    ASSERT_TRUE(model->Run());
    EXPECT_EQ(std::vector<CardCode>(model->state.deal, model->state.deal + kSolSearchDealSize), first);
}

TEST_F(SolSearchFrameTest, UndoSnapshotsKeepTheNewestTwenty) {
    auto model = std::make_unique<CountModel>();
    EXPECT_FALSE(model->PopUndo());
    for (int i = 0; i < 25; ++i) {
        model->state.numMoves = i;
        model->PushUndo();
    }
    EXPECT_EQ(model->numUndo, 20);
    // A value no snapshot holds, so the 24 below must come from the restored state.
    model->state.numMoves = 99;
    ASSERT_TRUE(model->PopUndo());
    EXPECT_EQ(model->state.numMoves, 24);
    while (model->PopUndo()) {
    }
    // Pushes 0 to 4 were dropped as the oldest, leaving 5 to 24. The pop that fails and ends the
    // loop leaves the state as it was.
    EXPECT_EQ(model->state.numMoves, 5);
}

TEST_F(SolSearchFrameTest, SearchableTypes) {
    std::vector<int> types;
    // The range starts below the first type, so a negative number must be answered with false too.
    for (int type = -1; type < 51; ++type)
        if (HasWinnableSearch(type)) types.push_back(type);
    EXPECT_EQ(types, (std::vector<int>{2, 6, 8, 9, 11, 12, 17, 18, 20, 21, 23, 24, 26, 28}));
}

}  // namespace solsearchstate_tests
