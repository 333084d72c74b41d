// Gaps: the deal, the fill rule, clicks, swaps and their undo, reshuffles, the score and the
// save record.
#include "Card/solitaire/gaps/gaps.h"

#include <gtest/gtest.h>

#include "Card/solitaire/gaps/gapsrecord.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/gaps/gapskit.h"
#include "tests/support/apptestfixture.h"

namespace gaps_tests {

using namespace gaps_test;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Checks Gaps on real deals and on one crafted table whose gaps and run lengths are known.
// DealCrafted deals first, so that options and buttons are set up, then replaces the rows with
// CraftedRows. The tests address cards by row and place through At, and moves are made by clicks:
// one selects a card, the next on a gap swaps the two. Later tests rely on the crafted places,
// above all the five of spades at row 2 place 11 and the gap at row 0 place 3.
constexpr int S = 0, C = 1, D = 2, H = 3;

// Gaps at row 0 places 3 and 4 (after 4S, before 6S), row 1 place 12 (after a king) and row 2
// place 12 (after 5S). In place: 3 + 12 + 11 + 12 cards.
std::vector<std::vector<uint8_t>> CraftedRows() {
    std::vector<std::vector<uint8_t>> rows(4);
    // The two aces take places 3 and 4, so the six to king of spades land on places 5 to 12 and
    // the row has 3 + 2 + 8 = 13 cards.
    rows[0] = {Packed(2, S), Packed(3, S), Packed(4, S), Packed(1, S), Packed(1, C)};
    for (int r = 6; r <= 13; ++r) rows[0].push_back(Packed(r, S));
    for (int r = 2; r <= 13; ++r) rows[1].push_back(Packed(r, C));
    rows[1].push_back(Packed(1, D));
    // Eleven diamonds end at the queen; the five of spades at place 11 breaks the run, and the ace
    // of hearts closes the row as a gap.
    for (int r = 2; r <= 12; ++r) rows[2].push_back(Packed(r, D));
    rows[2].push_back(Packed(5, S));
    rows[2].push_back(Packed(1, H));
    for (int r = 2; r <= 13; ++r) rows[3].push_back(Packed(r, H));
    // The king of diamonds does not follow the king of hearts, so this run stays at 12. It and the
    // five of spades are the two strays that fill up the rows.
    rows[3].push_back(Packed(13, D));
    return rows;
}

class GapsTest : public cell_kit::CellGameTest<Gaps> {
protected:
    GapsTest() : CellGameTest(Variant()) {}
    SolCard* At(int row, int place) { return Game().GetHand(row)->GetCard(place); }
    void DealCrafted(int options) {
        m_table.SetOptions(options);
        ASSERT_TRUE(m_table.Deal());
        LayRows(Game(), CraftedRows());
        Game().ReadOptions();
    }
};

TEST_F(GapsTest, TheDealOpensEachRowWithA2AndBlanksTheAces) {
    for (int options : {0, kTwoRedeals}) {
        m_table.SetOptions(options);
        ASSERT_TRUE(m_table.Deal());
        EXPECT_EQ(m_table.Check(), "");
        int score = 0;
        for (int r = 0; r < 4; ++r) {
            // Counts the run again without the game's own code. The 2 counts as one, and place p
            // continues the run only with rank p + 2 in the same suit: a 3 at place 1, a 4 at
            // place 2. An ace ends it.
            int run = 1;
            while (run < 13 && At(r, run)->GetSuit() == At(r, 0)->GetSuit() &&
                   At(r, run)->GetRank() == run + 2)
                ++run;
            score += run;
        }
        EXPECT_EQ(Game().GetScore(), score);
        EXPECT_EQ(Game().m_nRedeals, 0);
        EXPECT_EQ(Game().GetReDealButton()->IsVisible(), options == kTwoRedeals);
        // True straight after a deal, when no move has been made.
        EXPECT_TRUE(Game().IsOverOrUntouched());
    }
}

TEST_F(GapsTest, TheScoreCountsThe2sAndTheirFollowersInSuit) {
    DealCrafted(0);
    EXPECT_EQ(Game().GetScore(), 3 + 12 + 11 + 12);
    // The score is 38 while 48 cards are not aces; the ten out of place are the six to king of
    // spades, the five of spades and the king of diamonds.
    EXPECT_FALSE(Game().IsWon());
}

// One question to the fill rule: row and place name the gap in the crafted table, and card is
// looked up in the deck by its packed value.
struct FillCase {
    const char* name;
    uint8_t card;
    int row, place;
    int options;
    bool fills;
};

TEST_F(GapsTest, TheFillRule) {
    // Place 3 has the four of spades on its left and a gap on its right; place 4 has a gap on its
    // left and the six on its right. The five of spades therefore fits both, each through a
    // different neighbour, which separates the two halves of the rule.
    const FillCase cases[] = {
        {"one above the left neighbour", Packed(5, S), 0, 3, 0, true},
        {"one below the right neighbour", Packed(5, S), 0, 4, 0, true},
        {"play-higher turns the right neighbour's rule off", Packed(5, S), 0, 4, kPlayHigher, false},
        {"play-higher keeps the left neighbour's rule", Packed(5, S), 0, 3, kPlayHigher, true},
        {"another suit", Packed(5, H), 0, 3, 0, false},
        {"two above", Packed(6, S), 0, 3, 0, false},
        {"place 12 fills from the left", Packed(6, S), 2, 12, 0, true},
        {"a gap after a king waits", Packed(13, D), 1, 12, 0, false},
        {"a 2 never moves", Packed(2, H), 0, 3, 0, false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dealt anew for each case, so that its options apply to an unchanged table.
        DealCrafted(c.options);
        EXPECT_EQ(Game().CanFillGap(Find(c.card), At(c.row, c.place)), c.fills);
    }
    // Nothing at all fills a gap after a king or, with play-higher, a gap after a gap.
    DealCrafted(kPlayHigher);
    for (int i = 0; i < 52; ++i) {
        EXPECT_FALSE(Game().CanFillGap(Game().GetDeck()->GetCard(i), At(1, 12)));
        EXPECT_FALSE(Game().CanFillGap(Game().GetDeck()->GetCard(i), At(0, 4)));
    }
}

TEST_F(GapsTest, ClicksSelectAndSwapAndA2StaysPut) {
    DealCrafted(0);
    SolCard* two = At(3, 0);
    Click(m_table, At(0, 3));  // a gap with nothing selected
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    Click(m_table, two);
    EXPECT_EQ(Game().m_pSelectedCard, two);
    EXPECT_TRUE(Game().m_pSelectionMarker->IsVisible());
    Click(m_table, At(0, 3));  // a 2 never moves: the selection stays
    EXPECT_EQ(At(3, 0), two);
    EXPECT_EQ(Game().m_pSelectedCard, two);
    Click(m_table, two);  // clicked again: deselected
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    EXPECT_FALSE(Game().m_pSelectionMarker->IsVisible());
    // Selecting and deselecting are not moves, so nothing is there to undo.
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
}

TEST_F(GapsTest, ASwapAndItsUndoRestorePlacesAndPriorities) {
    DealCrafted(0);
    SolCard* five = At(2, 11);
    SolCard* gap = At(0, 3);
    // Positions and priorities are read before the clicks, since the swap exchanges them between
    // the two cards.
    const int fiveX = five->GetX(), fivePriority = five->GetPriority();
    const int gapX = gap->GetX(), gapY = gap->GetY(), gapPriority = gap->GetPriority();
    Click(m_table, five);
    Click(m_table, gap);
    EXPECT_EQ(At(0, 3), five);
    EXPECT_EQ(At(2, 11), gap);
    EXPECT_EQ(five->GetPile(), Game().GetHand(0));
    EXPECT_EQ(gap->GetOwner(), 2);
    EXPECT_EQ(five->GetX(), gapX);
    EXPECT_EQ(five->GetY(), gapY);
    EXPECT_EQ(five->GetPriority(), gapPriority);
    // Row 0 grows from 3 to 4 and stops there, because place 4 is still a gap. Row 2 keeps its 11,
    // as the five of spades was never part of its run.
    EXPECT_EQ(Game().GetScore(), 4 + 12 + 11 + 12);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 1);
    EXPECT_TRUE(Game().GetUndoButton()->IsEnabled());
    EXPECT_EQ(m_table.Check(), "");

    m_table.Undo();
    EXPECT_EQ(At(0, 3), gap);
    EXPECT_EQ(At(2, 11), five);
    EXPECT_EQ(five->GetX(), fiveX);
    EXPECT_EQ(five->GetPriority(), fivePriority);
    EXPECT_EQ(gap->GetPriority(), gapPriority);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
    EXPECT_FALSE(Game().GetUndoButton()->IsEnabled());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(GapsTest, AReshuffleKeepsTheRunsInPlaceAndCannotBeUndone) {
    DealCrafted(kTwoRedeals);
    Click(m_table, At(2, 11));
    Click(m_table, At(0, 3));  // 5S into place: row 0 holds 2S to 5S
    ASSERT_EQ(Game().GetDeck()->m_nMoveCounter, 1);
    // Run lengths after the move. Cards within them must survive both reshuffles; a run that
    // happens to grow in the shuffle does no harm, as only these first places are compared.
    const int runs[4] = {4, 12, 11, 12};
    for (int reshuffle = 1; reshuffle <= 2; ++reshuffle) {
        SCOPED_TRACE(reshuffle);
        std::vector<SolCard*> kept;
        for (int r = 0; r < 4; ++r)
            for (int p = 0; p < runs[r]; ++p) kept.push_back(At(r, p));
        m_table.Press(Game().GetReDealButton());
        int k = 0;
        for (int r = 0; r < 4; ++r)
            for (int p = 0; p < runs[r]; ++p) EXPECT_EQ(At(r, p), kept[k++]);
        EXPECT_EQ(m_table.Check(), "");
        EXPECT_EQ(Game().m_nRedeals, reshuffle);
        // The reshuffle sets the counter back to zero, so the swap made before it is out of reach
        // of undo.
        EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
        EXPECT_FALSE(Game().GetUndoButton()->IsEnabled());
        // The counter is zero again, yet the game must not pass for untouched. It may be over,
        // since a shuffle can leave no move.
        EXPECT_FALSE(Game().IsOverOrUntouched() && !Game().m_bGameOver);
        EXPECT_EQ(Game().GetReDealButton()->IsVisible(), reshuffle < 2);
        m_table.Undo();  // nothing to take back
        for (int r = 0; r < 4; ++r) EXPECT_EQ(At(r, 0)->GetRank(), 2);
    }
    // With no reshuffle left the game goes on only while a card can move.
    bool move = false;
    // The cards fall at random, so the test works out for itself whether one can move and expects
    // the game to agree.
    for (int i = 0; i < 52; ++i) move = move || Game().CanDragCard(Game().GetDeck()->GetCard(i));
    EXPECT_EQ(Game().HasMovesLeft(), move);
}

TEST_F(GapsTest, TheRecordHoldsThePlacesTheRowsAndTheReshuffles) {
    m_table.SetOptions(kTwoRedeals);
    ASSERT_TRUE(m_table.Deal());
    // One reshuffle, so that the count at byte 84 is not zero.
    m_table.Press(Game().GetReDealButton());
    std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1452u);
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < 13; ++p)
            EXPECT_EQ(record[r * 13 + p], Game().GetDeck()->IndexOf(At(r, p))) << r << " " << p;
    // Only the low byte of each value is compared.
    EXPECT_EQ(record[52], Game().GetHand(0)->GetNextX() & 0xFF);
    EXPECT_EQ(record[68], Game().GetHand(0)->GetNextY() & 0xFF);
    EXPECT_EQ(record[84], 1);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A count of two keeps the button hidden; a count past two refuses the record.
    record[84] = 2;
    m_table.Restore(record);
    EXPECT_EQ(Game().m_nRedeals, 2);
    EXPECT_FALSE(Game().GetReDealButton()->IsVisible());
    EXPECT_EQ(m_table.Check(), "");
    // A refused record shows itself by one more message box, so the number is taken first.
    const size_t refusals = m_table.Host().m_boxes.size();
    record[84] = 3;
    m_table.Restore(record);
    EXPECT_EQ(m_table.Host().m_boxes.size(), refusals + 1);
    // The refused record must leave a table that still keeps the rules.
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(GapsTest, ARecordRestoresToItsOwnBytesWhateverTheDrawBefore) {
    ASSERT_TRUE(m_table.Deal());
    std::vector<uint8_t> record = m_table.Save();
    // The last cards hidden, as before they are dealt: a card that stood for a blank ace in the
    // game restored over keeps the record's face and stays hidden.
    constexpr size_t kVisible = 88 + 2 * kSolRecordCards;
    // Clears the visible flag of the cards at deck index 37 to 51. Aces are skipped, so the gaps
    // keep theirs.
    for (int i = 37; i < 52; ++i)
        if (!Gaps::IsGap(Game().GetDeck()->GetCard(i))) record[kVisible + static_cast<size_t>(i)] = 0;
    // The edited record must still be acceptable; otherwise Restore would refuse it and the
    // comparison below would say nothing about restoring.
    ASSERT_TRUE(Game().IsSaveRecordSound(record.data()));
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A different random state before each restore of the same record: a byte that came from a
        // draw instead of the record could then differ between seeds.
        pApp->GetRandom()->SetSeed(seed);
        m_table.Restore(record);
        EXPECT_EQ(m_table.Save(), record);
    }
}

}  // namespace gaps_tests
