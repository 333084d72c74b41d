// Spiderette on the kit's table: the deal and its option, the seven-card stock, runs, clearing
// a finished column and its undo, the win, the save record with cleared cards, and the seeded
// players.
#include "Card/solitaire/spiderette/spider.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/columngames/columnkit.h"
#include "tests/support/apptestfixture.h"

namespace spiderette_tests {

using namespace column_kit;
using sol_kit::SolKitTable;

// Plays one-pack Spiderette on the kit's table, with three cards face down in a column when this
// option bit is set and two when it is not. The SpideretteTest cases deal, usually lay chosen
// columns over the deal, then drag, click the stock or undo, and compare piles, score and cleared
// cards. An option must be set before the deal it is to shape. SpiderettePlayTest keeps no table
// and runs seeded games through the column kit.
constexpr int kThreeFaceDown = 1 << 0;

class SpideretteTest : public dravo_test::AppSandboxTest {
protected:
    SpideretteTest() : m_table(SpideretteVariant()) {}
    // The cast is unchecked and relies on SpideretteVariant() creating a Spider.
    Spider& Game() { return static_cast<Spider&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // With a single pack a packed code names one card, so tests can look cards up by code wherever
    // they lie.
    SolCard* Card(uint8_t packed) { return Find(Game(), packed); }

    SolKitTable m_table;
};

TEST_F(SpideretteTest, TheDealAndTheStockFollowTheOption) {
    for (int options : {0, kThreeFaceDown}) {
        SCOPED_TRACE(options);
        m_table.SetOptions(options);
        ASSERT_TRUE(m_table.Deal());
        const int down = options ? 3 : 2;
        for (int c = 0; c < 7; ++c) {
            ASSERT_EQ(Pile(c)->Size(), down + 1) << c;
            for (int i = 0; i <= down; ++i) EXPECT_EQ(Pile(c)->GetCard(i)->IsFaceUp(), i == down) << c << i;
        }
        // Seven columns of four take 28 of the 52 cards and leave 24; seven of three take 21 and
        // leave 31.
        const int stock = options ? 24 : 31;
        EXPECT_EQ(Game().GetStock()->GetCount(), stock);
        // Seven cards a click, one to each column, the last click what is left.
        for (int click = 0; click * 7 < stock; ++click) {
            std::vector<int> sizes;
            for (int c = 0; c < 7; ++c) sizes.push_back(Pile(c)->Size());
            ASSERT_TRUE(m_table.ClickStock()) << click;
            // With 31 cards the fifth click finds 31 - 28 = 3 left, so columns 0 to 2 grow and the
            // rest keep their size. With 24 the fourth click is the short one, also with three.
            const int dealt = std::min(7, stock - 7 * click);
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(Pile(c)->Size(), sizes[c] + (c < dealt ? 1 : 0)) << click << c;
        }
        EXPECT_EQ(Game().GetStock()->GetCount(), 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// One drag to try: column is laid from the bottom up, faceDown lists the codes in it to turn over,
// and taken says whether the move must be accepted.
struct RunCase {
    const char* name;
    std::vector<uint8_t> column;
    std::vector<uint8_t> faceDown;
    bool taken;
};

TEST_F(SpideretteTest, OnlyAWholeRunMovesAndNeverFromInsideALongerOne) {
    const uint8_t eightH = Packed(8, H), sevenC = Packed(7, C);
    const RunCase cases[] = {
        {"a run from a card that lies on no run", {Packed(2, D), eightH, sevenC}, {}, true},
        {"not from inside a longer run", {Packed(9, S), eightH, sevenC}, {}, false},
        {"nor cards that break the rule", {Packed(2, D), eightH, Packed(3, C)}, {}, false},
        {"a run on a face-down card", {Packed(9, S), eightH, sevenC}, {Packed(9, S)}, true},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        // The nine of clubs would take the eight by rank in each case, so a refusal comes from how
        // the cards lie in column 0.
        Lay(Game(), {{0, c.column}, {1, {Packed(9, C)}}}, c.faceDown);
        EXPECT_EQ(m_table.Drag(Card(eightH), Pile(1)), c.taken);
        // An accepted drag carries the seven along with the eight: 1 + 2 = 3 cards.
        EXPECT_EQ(Pile(1)->Size(), c.taken ? 3 : 1);
    }
}

TEST_F(SpideretteTest, AFinishedColumnIsClearedAndOneUndoBringsItBackWithTheCompletingCard) {
    // Twelve cards from king to two, one ace short of a finished column. Index 4 is the nine.
    std::vector<uint8_t> kingToTwo = RunDown(S, 2);
    kingToTwo[4] = Packed(9, H);  // suits are not compared
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, kingToTwo}, {1, {Packed(5, D), Packed(1, H)}}, {2, {Packed(7, C)}}});
    // The completing card leaves the table with its column.
    m_table.Drag(Card(Packed(1, H)), Pile(0));
    EXPECT_EQ(Pile(0)->Size(), 0);
    EXPECT_EQ(ClearedCards(Game()).size(), 13u);
    EXPECT_EQ(Game().m_nScore, 13);
    EXPECT_EQ(Game().GetScore(), 13);
    EXPECT_FALSE(Game().m_bGameOver);
    EXPECT_EQ(m_table.Check(), "");

    m_table.Undo();
    // One undo reverses both the clear and the drag that caused it: the column has its twelve
    // cards again and the ace is back on the five.
    EXPECT_EQ(cell_kit::Cards(Game(), 0), kingToTwo);
    EXPECT_EQ(cell_kit::Cards(Game(), 1), (std::vector<uint8_t>{Packed(5, D), Packed(1, H)}));
    EXPECT_EQ(Game().m_nScore, 0);
    EXPECT_TRUE(ClearedCards(Game()).empty());
    EXPECT_EQ(m_table.Check(), "");

    // The same run lying on another card stays.
    std::vector<uint8_t> onACard = {Packed(4, D)};
    // The four of diamonds at the bottom means the king does not start the column. The run is
    // complete with the ace, yet 1 + 12 + 1 = 14 cards stay and nothing is scored.
    onACard.insert(onACard.end(), kingToTwo.begin(), kingToTwo.end());
    Lay(Game(), {{0, onACard}, {1, {Packed(5, D), Packed(1, H)}}});
    ASSERT_TRUE(m_table.Drag(Card(Packed(1, H)), Pile(0)));
    EXPECT_EQ(Pile(0)->Size(), 14);
    EXPECT_EQ(Game().m_nScore, 0);
}

TEST_F(SpideretteTest, AColumnTheStockFinishesIsClearedAfterTheClick) {
    // The stock's next card is the ace of hearts.
    std::vector<uint8_t> order = sol_kit::ShuffledOrder(Game(), 1);
    // A swap keeps the order a full pack; writing the ace over index 51 would have doubled it and
    // lost another card.
    std::swap(order[51], *std::find(order.begin(), order.end(), Packed(1, H)));
    ASSERT_TRUE(m_table.Deal(order));
    Lay(Game(), {{0, RunDown(S, 2)}, {1, {Packed(5, D)}}});
    // The first card of the click goes to column 0, so the ace lands on the two and completes the
    // run.
    ASSERT_TRUE(m_table.ClickStock());
    EXPECT_EQ(Pile(0)->Size(), 0);
    EXPECT_EQ(Game().m_nScore, 13);
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    EXPECT_EQ(cell_kit::Cards(Game(), 0), RunDown(S, 2));
    EXPECT_EQ(Game().m_nScore, 0);
    // The laid table held 12 + 1 = 13 cards with the other 39 in the stock. The undo has to return
    // the seven dealt cards as well as the cleared column.
    EXPECT_EQ(Game().GetStock()->GetCount(), 52 - 13);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(SpideretteTest, TheLastClearWinsWithTheWholePackOffTheTable) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, RunDown(S, 2)},
                 {1, RunDown(C, 2)},
                 {2, RunDown(D, 2)},
                 {3, RunDown(H, 2)},
                 {4, {Packed(1, S), Packed(1, C), Packed(1, D), Packed(1, H)}}});
    // The aces come off pile 4 from the top, hearts first, so counting down from column 3 brings
    // each ace to the run of its own suit.
    for (int c = 3; c >= 0; --c) {
        EXPECT_FALSE(Game().m_bGameOver) << c;
        m_table.Drag(Pile(4)->GetTopCard(), Pile(c));
        EXPECT_EQ(Pile(c)->Size(), 0) << c;
    }
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(ClearedCards(Game()).size(), 52u);
    EXPECT_EQ(Game().GetScore(), 52);
}

TEST_F(SpideretteTest, TheRecordPutsEachPartAtItsOffsetAndKeepsClearedCardsOffTheTable) {
    ASSERT_TRUE(m_table.Deal());
    Lay(Game(), {{0, RunDown(S, 2)}, {1, {Packed(5, D), Packed(1, H)}}, {6, {Packed(7, C), Packed(6, C)}}},
        {Packed(7, C)});
    // Clears column 0, so the record is saved with 13 cards that are in neither a pile nor the
    // stock.
    m_table.Drag(Card(Packed(1, H)), Pile(0));
    ASSERT_EQ(Game().m_nScore, 13);
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1596u);
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[25], Game().GetDeck()->IndexOf(Card(Packed(5, D))));
    // Column 1 starts at byte 25. Its five is still there, but the ace that lay on it went with
    // the cleared run, so the second slot is vacant.
    EXPECT_EQ(record[26], 0xFF);
    EXPECT_EQ(record[25 * 6 + 1], Game().GetDeck()->IndexOf(Card(Packed(6, C))));
    EXPECT_EQ(At32(record, 176), 113);
    // The x's follow the 7 * 25 = 175 slot bytes at 176, and columns stand 83 apart: 113 + 6 * 83
    // = 611.
    EXPECT_EQ(At32(record, 176 + 4 * 6), 611);
    EXPECT_EQ(At32(record, 204), 9);
    // The y's start at 176 + 7 * 4 = 204. An empty column saves its base, 9, and column 6 with two
    // cards saves 43.
    EXPECT_EQ(At32(record, 204 + 4 * 6), 9 + 17 * 2);
    EXPECT_EQ(record[232], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable restored(SpideretteVariant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // The restored game must still tell cleared cards from stock cards, though neither lie in a
    // column.
    EXPECT_EQ(ClearedCards(restored.Game()).size(), 13u);
    EXPECT_EQ(restored.Game().m_nScore, 13);
    EXPECT_EQ(restored.Check(), "");
}

class SpiderettePlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds, bool building, int actionCap = 400) {
        const int clears = column_kit::PlaySeeds(SpideretteVariant(), first, seeds,
                                                 {kThreeFaceDown, kShowPlayable}, building, actionCap);
        // A building player is expected to clear at least one column over its seeds; random play
        // promises none.
        if (building && !HasFailure()) {
            EXPECT_GT(clears, 0);
        }
    }
};

TEST_F(SpiderettePlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 20, false);
}

TEST_F(SpiderettePlayTest, PlayThatBuildsRunsClearsColumnsAndUndoesTheClears) {
    PlaySeeds(1, 20, true);
}

// A thousand deals: five hundred by the kit's player, five hundred building runs.
TEST_F(SpiderettePlayTest, SlowDealsByTheKitsPlayer) {
    PlaySeeds(1000, 500, false, 150);
}

TEST_F(SpiderettePlayTest, SlowDealsBuildingRuns) {
    PlaySeeds(2000, 500, true, 150);
}

}  // namespace spiderette_tests
