// The search viewer on the headless card shell: a stack fanned by its kind with face-down cards
// as backs, the pyramid's gaps, the statistics line, and the Four Seasons launcher's Next, All
// and Undo buttons.
#include <gtest/gtest.h>

#include <string>

#include "Card/solitaire/solsearchviewer.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/card/carddisplay.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace solsearchviewer_tests {

using dravo_test::Headless;

class SolSearchViewerTest : public dravo_test::CardGameTest {
protected:
    void TearDown() override {
        CloseFourSeasonsViewer();
        KlondikeDisplay::s_pViewed = nullptr;
        PyramidDisplay::s_pViewed = nullptr;
        CardGameTest::TearDown();
    }
    static std::string Stats(const SolSearchViewer& viewer) { return viewer.GetStatsText()->GetText(); }
    static size_t Boxes() { return Headless().m_boxes.GetShown().size(); }
    static std::string LastBox() { return Headless().m_boxes.GetShown().back().text; }
};

TEST_F(SolSearchViewerTest, AStackIsFannedByItsKind) {
    SolStackDisplay display;
    display.Create();
    SolStack hand;
    hand.Reset(STACK_HAND, true);
    for (int rank = 1; rank <= 5; ++rank) hand.Push(MakeCard(rank, 1));
    hand.faceUp[0] = hand.faceUp[1] = 0;
    display.Draw(hand, 100, 50);
    for (int i = 0; i < 5; ++i) {
        CardDisplay& card = *display.cardDisplays[i];
        EXPECT_TRUE(card.IsVisible()) << i;
        EXPECT_EQ(card.GetX(), 100) << i;
        EXPECT_EQ(card.GetY(), 50 + 20 * i) << i;
        EXPECT_EQ(card.m_nCard, i < 2 ? FACE_DOWN_CARD : MakeCard(i + 1, 1)) << i;
    }
    EXPECT_FALSE(display.cardDisplays[5]->IsVisible());
    EXPECT_FALSE(display.countText->IsVisible());

    // A row steps right; a stock counts its cards beside it; an empty stack shows the marker only.
    SolStack row;
    row.Reset(STACK_ROW, true);
    row.Push(MakeCard(1, 2));
    row.Push(MakeCard(2, 2));
    display.Draw(row, 10, 300);
    EXPECT_EQ(display.cardDisplays[1]->GetX(), 72);
    EXPECT_EQ(display.cardDisplays[1]->GetY(), 300);
    SolStack stock;
    stock.Reset(STACK_STOCK, false);
    for (int rank = 1; rank <= 3; ++rank) stock.Push(MakeCard(rank, 3));
    display.Draw(stock, 40, 400);
    EXPECT_TRUE(display.countText->IsVisible());
    EXPECT_STREQ(display.countText->GetText(), "3");
    EXPECT_EQ(display.countText->GetY(), 430);
    EXPECT_EQ(display.cardDisplays[2]->GetX(), 40);
    SolStack empty;
    empty.Reset(STACK_FOUNDATION, true);
    display.Draw(empty, 500, 20);
    EXPECT_TRUE(display.marker->IsVisible());
    EXPECT_EQ(display.marker->GetX(), 500);
    EXPECT_FALSE(display.cardDisplays[0]->IsVisible());
}

TEST_F(SolSearchViewerTest, ThePyramidKeepsItsPlacesAndGaps) {
    PyramidSearchState model;
    model.NewDeal(false, false, false);
    model.state.pyramid.TakeAt(4);
    PyramidDisplay::s_pViewed = &model;
    PyramidDisplay viewer;
    viewer.Create();
    viewer.Draw();
    const SolStackDisplay& pyramid = viewer.GetStackDisplay(2);
    // Slot 0 at the apex, slot 4 (row 2, second card) gone, slot 5 in its own place.
    EXPECT_EQ(pyramid.cardDisplays[0]->GetX(), 311);
    EXPECT_EQ(pyramid.cardDisplays[0]->GetY(), 31);
    EXPECT_FALSE(pyramid.cardDisplays[4]->IsVisible());
    EXPECT_EQ(pyramid.cardDisplays[5]->GetX(), 311 - 60 + 120);
    EXPECT_EQ(pyramid.cardDisplays[5]->GetY(), 91);
    EXPECT_EQ(pyramid.cardDisplays[21]->GetX(), 311 - 180);
    EXPECT_EQ(pyramid.cardDisplays[21]->GetY(), 211);
}

TEST_F(SolSearchViewerTest, TheStatisticsLineCountsEndedDeals) {
    KlondikeSearchState model;
    model.NewDeal(1, 0);
    KlondikeDisplay::s_pViewed = &model;
    KlondikeDisplay viewer;
    viewer.Create();
    viewer.Draw();
    EXPECT_EQ(Stats(viewer), "Moves: 0     Wins: 0 (0.000000%)     Losses 0");
    model.wins = 3;
    model.losses = 1;
    viewer.Draw();
    EXPECT_EQ(Stats(viewer), "Moves: 0     Wins: 3 (75.000000%)     Losses 1");
    // The stock at its place with its count; the first foundation at the left.
    EXPECT_EQ(viewer.GetStackCount(), 13);
    EXPECT_EQ(viewer.GetStackDisplay(0).cardDisplays[0]->GetX(), 50);
    EXPECT_EQ(viewer.GetStackDisplay(8).cardDisplays[0]->GetX(), 130 + 70 * 6);
}

TEST_F(SolSearchViewerTest, TheFourSeasonsButtons) {
    kivButton* last = OpenFourSeasonsViewerWithDeal();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetX(), 500);
    FourSeasonsDisplay* viewer = GetFourSeasonsViewer();
    ASSERT_NE(viewer, nullptr);
    FourSeasonsSearchState& model = *FourSeasonsDisplay::s_pViewed;

    // Undo with no snapshot says so and changes nothing.
    const size_t boxes = Boxes();
    static_cast<SolSearchButtonFourSeasons*>(m_shell->GetMainPlane()->GetButton(3))->Click();
    ASSERT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(LastBox(), "No more undos avaialable.");
    EXPECT_EQ(model.state.numMoves, 0);

    // Next makes one move; a snapshot taken before it comes back with Undo.
    model.PushUndo();
    SolSearchButtonFourSeasons next(4), all(5), undo(6);
    next.Click();
    EXPECT_EQ(model.state.numMoves, 1);
    EXPECT_EQ(Stats(*viewer).rfind("Moves: 1 ", 0), 0u) << Stats(*viewer);
    undo.Click();
    EXPECT_EQ(model.state.numMoves, 0);

    // All plays the deal out, counts it, shows the result and deals again.
    all.Click();
    ASSERT_EQ(Boxes(), boxes + 2);
    EXPECT_TRUE(LastBox() == "Winner!" || LastBox() == "Sorry, the game is over.") << LastBox();
    EXPECT_EQ(model.wins + model.losses, 1);
    EXPECT_EQ(model.state.numMoves, 0);

    // Next on an ended deal counts it and deals again; with Ctrl held no box comes up.
    Headless().m_keyboard.SetKeyDown(plat::VK_CONTROL, true);
    while (!(model.IsLost() || model.IsWon())) next.Click();
    Headless().m_keyboard.SetKeyDown(plat::VK_CONTROL, false);
    next.Click();
    EXPECT_EQ(model.wins + model.losses, 2);
    EXPECT_EQ(Boxes(), boxes + 3);
    EXPECT_EQ(model.state.numMoves, 0);
}

}  // namespace solsearchviewer_tests
