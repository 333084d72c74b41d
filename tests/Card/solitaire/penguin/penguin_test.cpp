// Penguin on the kit's table: the deal around the base rank, the wrapping in-suit rules with
// the filling restriction, the blocked test with runs, options before the first move and the
// save record with its base ranks.
#include "Card/solitaire/penguin/penguin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/penguin/penguinkit.h"

namespace penguin_tests {

using namespace penguin_test;
using namespace cell_kit;

// Checks Penguin both on real deals and on crafted tables. Piles are numbered columns first, 0 to
// 6, then the seven cells from 7 and the four foundations from 14. Real deals take the base rank
// from the game, while crafted tables get m_nBase through the AfterLayOut hook. The shared case
// runners lay each table, try a drag or ask whether a move is left, and compare the answer with
// the row. The last test ties the saved bytes to the piles and reads them into a second table.
class PenguinTest : public CellGameTest<Penguin> {
protected:
    PenguinTest() : CellGameTest(Variant()) {}
    // Crafted tables play with this base rank.
    void AfterLayOut() override {
        // The base rank is kept both on the four foundations and on the game, so both are set to
        // keep them in agreement.
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) Pile(f)->m_nBaseRank = m_nBase;
        Game().m_nDealBaseRank = static_cast<uint8_t>(m_nBase);
    }

    // Read each time a table is laid, so a test that wants another base must change it before
    // running its cases. GoogleTest builds a new fixture for every test, so a change does not leak
    // into the next one.
    int m_nBase = 8;
};

TEST_F(PenguinTest, TheDealStartsThreeFoundationsWithTheBaseRankAndFillsSevenColumns) {
    std::vector<uint8_t> dealt;
    // Runs through the suits one after another, ace to king, so the eights sit at entries 7, 20,
    // 33 and 46.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    for (bool fourth : {false, true}) {
        SCOPED_TRACE(fourth ? "fourth first" : "three to the foundations");
        m_table.SetOptions(fourth ? kFourthFirst : 0);
        // Dealing a given order does not draw a base rank, so it has to be set before Deal.
        Game().m_nDealBaseRank = 8;
        // A replay keeps the deal's base rank.
        ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
        // The base-rank cards last in dealing order go first: to 14, 15, 16, then column 0.
        std::vector<uint8_t> eights;
        // The low four bits of a packed card are its rank, so this collects the eights in dealing
        // order.
        for (uint8_t card : dealt)
            if ((card & 0x0F) == 8) eights.push_back(card);
        const size_t moved = fourth ? 4 : 3;
        // Takes the last three or four eights. With three, suits 1 to 3 start the foundations and
        // the eight of suit 0 stays where it was in the order. With four, suits 0 to 2 go to the
        // foundations and that of suit 3 is left for column 0.
        std::vector<uint8_t> home(eights.end() - static_cast<long>(moved), eights.end());
        std::vector<uint8_t> columns;
        // The fourth eight is put ahead of all other column cards, so it becomes the bottom card
        // of column 0.
        if (fourth) columns.push_back(home.back());
        for (uint8_t card : dealt)
            if (std::find(home.begin(), home.end(), card) == home.end()) columns.push_back(card);
        for (int f = 0; f < 3; ++f) {
            ASSERT_EQ(Pile(kFirstFoundation + f)->Size(), 1) << f;
            EXPECT_EQ(Pile(kFirstFoundation + f)->GetTopCard()->GetPackedCard(), home[f]) << f;
            EXPECT_EQ(Pile(kFirstFoundation + f)->m_nBaseRank, 8);
        }
        EXPECT_EQ(Pile(kFirstFoundation + 3)->Size(), 0);
        // The last foundation starts empty but already knows its base rank, which decides what
        // card may open it.
        EXPECT_EQ(Pile(kFirstFoundation + 3)->m_nBaseRank, 8);
        // 52 cards less the three on the foundations fill seven columns of seven, dealt row by
        // row.
        ASSERT_EQ(columns.size(), 49u);
        for (int i = 0; i < 49; ++i) {
            SolCard* card = Pile(i % 7)->GetCard(i / 7);
            ASSERT_NE(card, nullptr) << i;
            EXPECT_EQ(card->GetPackedCard(), columns[i]) << i;
            EXPECT_TRUE(card->IsFaceUp()) << i;
        }
        for (int c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->Size(), 7) << c;
        for (int c = kFirstCell; c < kFirstCell + 7; ++c) EXPECT_EQ(Pile(c)->Size(), 0);
        // The three cards dealt to the foundations already count in the score, with or without the
        // fourth-first option.
        EXPECT_EQ(Game().m_nScore, 3);
        EXPECT_EQ(Game().GetUndoButton()->GetY(), 533);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(PenguinTest, AFreshDealDrawsItsOwnBaseRankAndAReplayKeepsIt) {
    std::vector<int> ranks;
    for (int deal = 0; deal < 12; ++deal) {
        // Deal without an order draws a new base rank, while Deal with one keeps the current rank.
        // The loop alternates the two, so each replay is checked against the deal just before it.
        ASSERT_TRUE(m_table.Deal());
        const int base = Game().GetBaseRank();
        ASSERT_EQ(base, Game().m_nDealBaseRank);
        ranks.push_back(base);
        // Copies the order out first, so the replay is not given a pointer into the game it is
        // about to deal.
        const std::vector<uint8_t> order(Game().GetDealOrder(), Game().GetDealOrder() + 52);
        const sol_kit::SolKitLayout layout = m_table.Layout();
        ASSERT_TRUE(m_table.Deal(order));
        EXPECT_EQ(Game().GetBaseRank(), base);
        EXPECT_EQ(m_table.Layout(), layout);
    }
    std::sort(ranks.begin(), ranks.end());
    // std::unique drops only neighbouring duplicates, hence the sort. More than one distinct rank
    // in twelve deals shows that the base is not fixed.
    EXPECT_GT(std::unique(ranks.begin(), ranks.end()) - ranks.begin(), 1);
}

TEST_F(PenguinTest, CardsBuildDownInSuitWrappingAndRestrictedColumnsTakeTheRankBelowTheBase) {
    // Builds a column of 18 cards with the 9 of spades on top. The 8 of spades would fit it by
    // suit and rank, so only the column's height can refuse the card.
    std::vector<uint8_t> eighteen = AllBut({Packed(9, S), Packed(8, S)});
    eighteen.resize(17);
    eighteen.push_back(Packed(9, S));
    // Each row gives the options, the piles laid bottom to top, the card dragged, the target pile
    // and whether it may land. From a run of 10, 9, 8 the whole run or the top 8 may go to an
    // empty column, but not the 9 with the 8. With base eight the restricted fill is a seven,
    // whether it comes from a column or a cell.
    const DragCase cases[] = {
        {"a column takes one rank lower in suit",
         0,
         {{0, {Packed(9, S)}}, {7, {Packed(8, S)}}},
         Packed(8, S),
         0,
         true},
        {"a king goes on an ace", 0, {{0, {Packed(1, S)}}, {7, {Packed(13, S)}}}, Packed(13, S), 0, true},
        {"not another suit", 0, {{0, {Packed(9, S)}}, {7, {Packed(8, C)}}}, Packed(8, C), 0, false},
        {"a column of 18 cards takes nothing",
         0,
         {{0, eighteen}, {7, {Packed(8, S)}}},
         Packed(8, S),
         0,
         false},
        {"a run in suit moves whole",
         0,
         {{0, {Packed(10, S), Packed(9, S)}}, {1, {Packed(11, S)}}},
         Packed(10, S),
         1,
         true},
        {"part of a run stays",
         0,
         {{0, {Packed(10, S), Packed(9, S), Packed(8, S)}}},
         Packed(9, S),
         1,
         false},
        {"the whole run moves to an empty column",
         0,
         {{0, {Packed(5, H), Packed(10, S), Packed(9, S), Packed(8, S)}}},
         Packed(10, S),
         1,
         true},
        {"so does its top card alone",
         0,
         {{0, {Packed(10, S), Packed(9, S), Packed(8, S)}}},
         Packed(8, S),
         1,
         true},
        {"a cell never takes a run", 0, {{0, {Packed(10, S), Packed(9, S)}}}, Packed(10, S), 7, false},
        {"an empty column takes any card", 0, {{0, {Packed(9, S), Packed(6, H)}}}, Packed(6, H), 1, true},
        {"restricted, it takes a seven",
         kFillingRestricted,
         {{0, {Packed(9, S), Packed(7, H)}}},
         Packed(7, H),
         1,
         true},
        {"restricted, not a six",
         kFillingRestricted,
         {{0, {Packed(9, S), Packed(6, H)}}},
         Packed(6, H),
         1,
         false},
        {"restricted, not a six from a cell",
         kFillingRestricted,
         {{7, {Packed(6, H)}}},
         Packed(6, H),
         1,
         false},
        {"restricted, a seven from a cell", kFillingRestricted, {{7, {Packed(7, H)}}}, Packed(7, H), 1, true},
        {"the empty foundation takes an eight",
         0,
         {{0, {Packed(9, S), Packed(8, H)}}},
         Packed(8, H),
         17,
         true},
        {"and nothing else", 0, {{0, {Packed(9, S), Packed(9, H)}}}, Packed(9, H), 17, false},
        {"a foundation runs past the king to the ace",
         0,
         {{14, {Packed(8, S), Packed(9, S), Packed(10, S), Packed(11, S), Packed(12, S), Packed(13, S)}},
          {0, {Packed(1, S)}}},
         Packed(1, S),
         14,
         true},
    };
    RunDragCases(cases);
    // With base rank ace a restricted empty column takes only a king.
    m_nBase = 1;
    // The rank below an ace wraps round to the king, so 13 fills a restricted empty column and 12
    // does not. The empty foundation now opens with an ace.
    const DragCase aceCases[] = {
        {"a king fills it", kFillingRestricted, {{7, {Packed(13, H)}}}, Packed(13, H), 1, true},
        {"a queen does not", kFillingRestricted, {{7, {Packed(12, H)}}}, Packed(12, H), 1, false},
        {"the foundation takes an ace", 0, {{7, {Packed(1, H)}}}, Packed(1, H), 17, true},
    };
    // These need their own call because m_nBase is read while a table is laid. The earlier cases
    // had to run before it changed.
    RunDragCases(aceCases);
}

TEST_F(PenguinTest, TheBlockedTestFindsSingleCardsRunsAndRestrictedFills) {
    // Base eight: three foundations started, cells full of cards that fit nowhere, column tops
    // that take nothing from each other.
    const std::vector<LaidPile> home = {{14, {Packed(8, C)}}, {15, {Packed(8, D)}}, {16, {Packed(8, H)}}};
    // The foundations on 8 would need nines, and the cells hold only jacks, queens and kings. All
    // seven cells are full, so no column card can be parked either.
    const std::vector<uint8_t> cells = {Packed(13, C), Packed(13, D), Packed(13, H), Packed(12, C),
                                        Packed(12, D), Packed(12, H), Packed(11, C)};
    // Numbers piles by position: the first list fills cells from the first one up, the second
    // fills columns from 0. A shorter list leaves the remaining piles empty.
    auto table = [&](std::vector<uint8_t> cellCards, std::vector<std::vector<uint8_t>> columns) {
        std::vector<LaidPile> laid = home;
        for (size_t i = 0; i < cellCards.size(); ++i)
            laid.push_back({kFirstCell + static_cast<int>(i), {cellCards[i]}});
        for (size_t i = 0; i < columns.size(); ++i) laid.push_back({static_cast<int>(i), columns[i]});
        return laid;
    };
    // The tops are twos and fours, which would take only an ace or a three of their own suit, and
    // no top or cell holds one. The 8 of spades could open the last foundation but lies under a 2.
    const std::vector<std::vector<uint8_t>> tops = {{Packed(8, S), Packed(2, S)},
                                                    {Packed(4, S)},
                                                    {Packed(2, C)},
                                                    {Packed(4, C)},
                                                    {Packed(2, D)},
                                                    {Packed(4, D)},
                                                    {Packed(2, H)}};
    // Takes its list by value, so the shared base lists stay unchanged between rows. Callers spell
    // out std::vector for a new column because a bare braced list cannot be deduced for an auto
    // parameter.
    auto with = [](auto cards, size_t at, auto card) {
        cards[at] = card;
        return cards;
    };
    // Dropping the last list leaves column 6 empty.
    const std::vector<std::vector<uint8_t>> sixColumns(tops.begin(), tops.end() - 1);
    // The last value says whether any move is left. In the final row the seven sits inside the run
    // 8, 7, 6: it cannot leave without the 6, and moving the whole run would put an eight on the
    // restricted column, so the table is blocked.
    const BlockedCase cases[] = {
        {"nothing fits", 0, table(cells, tops), false},
        {"an empty cell", 0, table({cells.begin(), cells.end() - 1}, tops), true},
        {"a run of column 0 goes onto the four", 0,
         table(cells, with(tops, 0, std::vector<uint8_t>{Packed(8, S), Packed(3, S), Packed(2, S)})), true},
        {"the eight of spades goes home", 0,
         table(cells, with(tops, 0, std::vector<uint8_t>{Packed(2, S), Packed(8, S)})), true},
        {"an empty column takes any card", 0, table(cells, sixColumns), true},
        {"restricted, no seven to fill it", kFillingRestricted, table(cells, sixColumns), false},
        {"restricted, a cell's seven fills it", kFillingRestricted,
         table(with(cells, 6, Packed(7, H)), sixColumns), true},
        {"restricted, a seven inside a run does not", kFillingRestricted,
         table(cells, with(sixColumns, 0, std::vector<uint8_t>{Packed(8, S), Packed(7, S), Packed(6, S)})),
         false},
    };
    RunBlockedCases(cases);
}

// The game is dealt with the options in from and then switched to those in to. When moved is set,
// a card is dragged between the two, which counts as the start of play.
struct OptionCase {
    const char* name;
    int from;
    int to;
    bool moved;
    bool redeals;
};

TEST_F(PenguinTest, OptionsBeforePlayRestrictAtOnceOrDealAnew) {
    const OptionCase cases[] = {
        {"filling restricted at once, no new deal", 0, kFillingRestricted, false, false},
        {"fourth first deals anew", 0, kFourthFirst, false, true},
        {"winnable deals anew", 0, kWinnable, false, true},
        {"after a move nothing deals anew", 0, kFourthFirst | kWinnable, true, false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.from);
        ASSERT_TRUE(m_table.Deal());
        if (c.moved) {
            // A free cell accepts the top card of any column, so this move works whatever the
            // random deal was.
            ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(kFirstCell)));
        }
        m_table.SetOptions(c.to);
        // Overwrites the state left by the deal, so a request for a new deal can only come from
        // ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, c.redeals);
        // Only the first case switches the restriction on, so only there is rule flag 0 expected
        // to be set.
        EXPECT_EQ(Game().GetRuleFlag(0), !c.moved && (c.to & kFillingRestricted) != 0);
    }
}

TEST_F(PenguinTest, TheRecordPutsEachPartAtItsOffsetAndKeepsTheBaseRanks) {
    std::vector<uint8_t> dealt;
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    // Uses a base other than the fixture's 8, so a rank read back as 5 must have come from this
    // deal and its record.
    Game().m_nDealBaseRank = 5;
    ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
    // Leaves cell 0 empty with cell 1 filled and makes column 2 a card shorter, so the offsets
    // below tell neighbouring piles apart.
    ASSERT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(kFirstCell + 1)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1700u);
    const Solitaire_Deck& deck = *Game().GetDeck();
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 13; ++s) {
            // GetCard gives null above the top of a pile, and the record marks such slots with
            // 0xFF.
            SolCard* card = Pile(kFirstFoundation + f)->GetCard(s);
            EXPECT_EQ(record[13 * f + s], card ? deck.IndexOf(card) : 0xFF) << f << " " << s;
        }
    for (int c = 0; c < 7; ++c)
        for (int s = 0; s < 18; ++s) {
            SolCard* card = Pile(c)->GetCard(s);
            // Columns follow the 4 * 13 = 52 foundation bytes with 18 slots each, the same height
            // at which a column stops taking cards.
            EXPECT_EQ(record[52 + 18 * c + s], card ? deck.IndexOf(card) : 0xFF) << c << " " << s;
        }
    // The cells start at 52 + 7 * 18 = 178, one byte each. They end before 185, and the four-byte
    // values begin at the next multiple of four, 188.
    EXPECT_EQ(record[178], 0xFF);
    EXPECT_EQ(record[179], deck.IndexOf(Pile(kFirstCell + 1)->GetTopCard()));
    // Two tables of 18 four-byte values follow, one value per pile: 188 + 72 = 260 and 260 + 72 =
    // 332. In the first, piles 0 and 2 differ by 158, or 79 for each column.
    EXPECT_EQ(At32(record, 188), 127);
    EXPECT_EQ(At32(record, 188 + 4 * 2), 285);
    // The second table grows by 18 for each card in the pile. Column 2 holds six cards after the
    // drag, and pile 8, the second cell, holds one.
    EXPECT_EQ(At32(record, 260 + 4 * 2), 5 + 18 * 6);
    EXPECT_EQ(At32(record, 260 + 4 * 8), 456 + 18);
    EXPECT_EQ(record[332], 5);
    EXPECT_EQ(record[333], 5);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A separate table that was never given base rank 5, so finding it there after Restore shows
    // that the record carries it to the game and to all four foundations.
    sol_kit::SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    auto& game = AsPenguin(restored.Game());
    EXPECT_EQ(game.m_nDealBaseRank, 5);
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) EXPECT_EQ(game.GetHand(f)->m_nBaseRank, 5);
    EXPECT_EQ(game.m_nScore, 3);
    EXPECT_EQ(restored.Check(), "");
    // Saving the restored game has to give the same bytes, which also covers the parts of the
    // record not checked one by one above.
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace penguin_tests
