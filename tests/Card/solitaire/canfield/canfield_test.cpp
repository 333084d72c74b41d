// Canfield on the kit's table: the deal with its reserve, the wrapping rules and full builds,
// the refill from the reserve and its undo, stock turns and their undo, the blocked test with
// the column's room, options before the first move and the save record.
#include "Card/solitaire/canfield/canfield.h"

#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/canfield/canfieldkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"

namespace canfield_tests {

using namespace canfield_test;
using namespace cell_kit;

// Tests Canfield in two ways: real deals from a known card order, where the expected card of each
// slot follows from its index, and crafted tables laid out pile by pile to set up one rule at a
// time. Piles 0 to 3 are the columns and 6 to 9 the foundations, with the reserve and waste at
// their named indices. Options are set before a deal, and later changes reach the game through
// ApplyOptions. AfterLayOut has to follow the laying of the cards, since it replaces the stock
// count that LayTable works out.
class CanfieldTest : public CellGameTest<Canfield> {
protected:
    CanfieldTest() : CellGameTest(Variant()) {}
    // Crafted tables play with base rank five and an empty stock.
    void AfterLayOut() override {
        // LayTable sets no base rank and gives the stock the cards left out of the layout. With
        // the stock at 0, a blocked test looks at the laid cards alone.
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) Pile(f)->m_nBaseRank = 5;
        Game().GetStock()->SetCount(0);
    }
    // Card i has rank i % 13 + 1 and suit i / 13, so card 0 is the ace of spades, card 4 the five
    // of spades and card 13 the ace of clubs.
    std::vector<uint8_t> PackDealt() {
        std::vector<uint8_t> dealt;
        for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
        return dealt;
    }
};

TEST_F(CanfieldTest, TheDealGivesFourColumnsAFoundationCardAndAReserveShowingItsTop) {
    const std::vector<uint8_t> dealt = PackDealt();
    for (bool thirteen : {true, false}) {
        SCOPED_TRACE(thirteen ? "thirteen" : "ten");
        m_table.SetOptions(thirteen ? kThirteen : 0);
        ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
        // The deal uses the order from the front: cards 0 to 3 go to the columns, card 4 to the
        // first foundation and the reserve starts at card 5.
        for (int c = 0; c < 4; ++c) {
            ASSERT_EQ(Pile(c)->Size(), 1) << c;
            EXPECT_EQ(Pile(c)->GetTopCard()->GetPackedCard(), dealt[c]);
        }
        ASSERT_EQ(Pile(6)->Size(), 1);
        EXPECT_EQ(Pile(6)->GetTopCard()->GetPackedCard(), dealt[4]);
        // The low four bits of a packed card are its rank. All four foundations share the base
        // rank, though just pile 6 has a card yet.
        for (int f = 6; f < 10; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, dealt[4] & 0x0F);
        const int reserve = thirteen ? 13 : 10;
        ASSERT_EQ(Pile(kReserve)->Size(), reserve);
        for (int i = 0; i < reserve; ++i) {
            SolCard* card = Pile(kReserve)->GetCard(i);
            EXPECT_EQ(card->GetPackedCard(), dealt[5 + i]) << i;
            EXPECT_EQ(card->IsVisible(), i == reserve - 1) << i;
        }
        EXPECT_TRUE(Pile(kReserve)->GetTopCard()->IsFaceUp());
        EXPECT_EQ(Pile(kWaste)->Size(), 0);
        // 52 less 4 column cards, 1 foundation card and the reserve: 34 with thirteen, 37 with
        // ten.
        EXPECT_EQ(Game().GetStock()->GetCount(), thirteen ? 34 : 37);
        EXPECT_EQ(Game().GetSearchDifficulty(), thirteen ? 1 : 0);
        // The card dealt to the foundation already counts as one point.
        EXPECT_EQ(Game().m_nScore, 1);
        EXPECT_EQ(Game().GetNewGameButton()->GetX(), 700);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(CanfieldTest, ColumnsBuildDownInAlternatingColoursWrappingAndFoundationsFromTheBase) {
    // A column of 15 whose top is the nine of spades. The eight of hearts would fit on that nine
    // by rank and colour, so a refusal can come from the column's length alone.
    std::vector<uint8_t> fifteen = AllBut({Packed(9, S), Packed(8, H)});
    fifteen.resize(14);
    fifteen.push_back(Packed(9, S));
    // Each row gives the options, the piles to lay, the card to drag, the target pile and whether
    // the drop must succeed. The two rows that move part of a build share one layout, so the full
    // builds option alone explains their different results.
    const DragCase cases[] = {
        {"an empty foundation refuses an ace", 0, {{0, {Packed(1, H)}}}, Packed(1, H), 7, false},
        {"and takes a five", 0, {{0, {Packed(5, H)}}}, Packed(5, H), 7, true},
        {"a foundation runs past the king to the ace",
         0,
         {{6,
           {Packed(5, H), Packed(6, H), Packed(7, H), Packed(8, H), Packed(9, H), Packed(10, H),
            Packed(11, H), Packed(12, H), Packed(13, H)}},
          {0, {Packed(1, H)}}},
         Packed(1, H),
         6,
         true},
        {"a king goes on an ace", 0, {{0, {Packed(1, S)}}, {1, {Packed(13, H)}}}, Packed(13, H), 0, true},
        {"not of the same colour", 0, {{0, {Packed(1, S)}}, {1, {Packed(13, C)}}}, Packed(13, C), 0, false},
        {"a column of 15 takes nothing", 0, {{0, fifteen}, {1, {Packed(8, H)}}}, Packed(8, H), 0, false},
        {"a build moves whole",
         0,
         {{0, {Packed(9, S), Packed(8, H)}}, {1, {Packed(10, H)}}},
         Packed(9, S),
         1,
         true},
        {"part of a build moves",
         0,
         {{0, {Packed(10, H), Packed(9, S), Packed(8, H)}}, {1, {Packed(10, D)}}},
         Packed(9, S),
         1,
         true},
        {"with full builds it does not",
         kFullBuilds,
         {{0, {Packed(10, H), Packed(9, S), Packed(8, H)}}, {1, {Packed(10, D)}}},
         Packed(9, S),
         1,
         false},
        {"an empty column takes a waste card",
         0,
         {{0, {Packed(9, S)}}, {kWaste, {Packed(3, C)}}},
         Packed(3, C),
         1,
         true},
        {"nothing goes on the waste", 0, {{0, {Packed(9, S), Packed(3, C)}}}, Packed(3, C), kWaste, false},
        {"nothing goes on the reserve",
         0,
         {{0, {Packed(9, S), Packed(3, C)}}},
         Packed(3, C),
         kReserve,
         false},
        {"only the reserve's top card leaves it",
         0,
         {{0, {Packed(5, S)}}, {kReserve, {Packed(3, C), Packed(4, D)}}},
         Packed(3, C),
         1,
         false},
        {"the reserve's top goes on a column",
         0,
         {{0, {Packed(5, S)}}, {kReserve, {Packed(3, C), Packed(4, D)}}},
         Packed(4, D),
         0,
         true},
    };
    RunDragCases(cases);
}

TEST_F(CanfieldTest, AnEmptiedColumnTakesTheReserveTopAndOneUndoTakesBothBack) {
    // All four columns hold a card, so the drag empties column 0 and no other. The three of
    // diamonds is the reserve's top and must follow into the gap, which brings the two of clubs to
    // the top of the reserve.
    LayOut(0, {{0, {Packed(9, S)}},
               {1, {Packed(10, H)}},
               {2, {Packed(12, C)}},
               {3, {Packed(12, S)}},
               {kReserve, {Packed(2, C), Packed(3, D)}}});
    // Copies the cards of the ten piles in order, so that one comparison after the undo covers the
    // dragged card and the refill together.
    auto piles = [this] {
        std::vector<std::vector<uint8_t>> cards;
        for (int p = 0; p < 10; ++p) cards.push_back(Cards(Game(), p));
        return cards;
    };
    const auto before = piles();
    ASSERT_TRUE(m_table.Drag(Find(Packed(9, S)), Pile(1)));
    ASSERT_EQ(Pile(0)->Size(), 1);
    EXPECT_EQ(Pile(0)->GetTopCard()->GetPackedCard(), Packed(3, D));
    ASSERT_EQ(Pile(kReserve)->Size(), 1);
    EXPECT_TRUE(Pile(kReserve)->GetTopCard()->IsVisible());
    EXPECT_TRUE(Pile(kReserve)->GetTopCard()->IsFaceUp());
    m_table.Undo();
    EXPECT_EQ(piles(), before);
    EXPECT_EQ(Pile(kReserve)->Size(), 2);
    EXPECT_EQ(Pile(0)->GetTopCard()->GetPackedCard(), Packed(9, S));
    // With the reserve used up the column stays empty.
    LayOut(0, {{0, {Packed(9, S)}}, {1, {Packed(10, H)}}, {2, {Packed(12, C)}}, {3, {Packed(12, S)}}});
    ASSERT_TRUE(m_table.Drag(Find(Packed(9, S)), Pile(1)));
    EXPECT_EQ(Pile(0)->Size(), 0);
}

TEST_F(CanfieldTest, AStockTurnCountsAndItsUndoGivesTheTurnAndTheWasteBack) {
    m_table.SetOptions(kThirteen);
    ASSERT_TRUE(m_table.Deal(OrderDealing(PackDealt())));
    while (Game().GetStock()->GetCount() > 0) ASSERT_TRUE(m_table.ClickStock());
    // Taken before the press, because the undo must bring back the same cards in the same order
    // and not just the right count.
    std::vector<uint8_t> waste = Cards(Game(), kWaste);
    kivButton* reset = Game().GetStockResetButton();
    ASSERT_TRUE(reset->IsVisible());
    m_table.Press(reset);
    EXPECT_EQ(Game().m_nRedeals, 1);
    // Nothing was played, so all 34 cards drawn to the waste return to the stock.
    EXPECT_EQ(Game().GetStock()->GetCount(), 34);
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    EXPECT_EQ(Game().m_nRedeals, 0);
    EXPECT_EQ(Cards(Game(), kWaste), waste);
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(CanfieldTest, TheBlockedTestCountsOnlyMovesTheColumnsHaveRoomFor) {
    // Builds a layout with the five of spades home on pile 6, so a six of spades or another five
    // can go home. Columns are numbered by their place in the list, and a shorter list leaves the
    // last ones empty.
    auto table = [](std::vector<std::vector<uint8_t>> columns, std::vector<uint8_t> reserve,
                    std::vector<uint8_t> waste) {
        std::vector<LaidPile> laid = {{6, {Packed(5, S)}}, {kReserve, reserve}, {kWaste, waste}};
        for (size_t i = 0; i < columns.size(); ++i) laid.push_back({static_cast<int>(i), columns[i]});
        return laid;
    };
    // Nothing here fits anything else: the black nines want red eights, the red threes want black
    // twos, and the jack of diamonds could only go on the queen of clubs, which lies in the
    // reserve and not in a column.
    const std::vector<std::vector<uint8_t>> tops = {
        {Packed(9, S)}, {Packed(9, C)}, {Packed(3, H)}, {Packed(3, D)}};
    const std::vector<uint8_t> queen = {Packed(12, C)}, jack = {Packed(11, D)};
    // Takes the columns by value and returns the changed copy, so tops stays the same for the rows
    // that follow.
    auto with = [](auto cards, size_t at, auto card) {
        cards[at] = card;
        return cards;
    };
    // Leaves out the cards used elsewhere in these rows, so none is laid twice. The nine of spades
    // on top would take the eight of hearts if the column had room.
    std::vector<uint8_t> fifteen = AllBut({Packed(9, S), Packed(9, C), Packed(3, H), Packed(3, D),
                                           Packed(12, C), Packed(11, D), Packed(5, S), Packed(8, H)});
    fifteen.resize(14);
    fifteen.push_back(Packed(9, S));
    using Column = std::vector<uint8_t>;
    // The last value tells whether a move must be found. Each true row changes the stuck table in
    // one respect, so the move it names is the one that counts; a waste of two cards counts too,
    // since it can be turned back.
    const BlockedCase cases[] = {
        {"nothing fits", 0, table(tops, queen, jack), false},
        {"a waste of two cards can turn", 0, table(tops, queen, {Packed(11, D), Packed(10, S)}), true},
        {"a column top goes home", 0, table(with(tops, 3, Column{Packed(6, S)}), queen, jack), true},
        {"a run goes on a column", 0, table(with(tops, 1, Column{Packed(8, H), Packed(7, C)}), queen, jack),
         true},
        {"the reserve top goes on a column", 0, table(tops, {Packed(8, H)}, jack), true},
        {"the reserve top goes home", 0, table(tops, {Packed(5, H)}, jack), true},
        {"the waste top goes on a column", 0, table(tops, queen, {Packed(8, D)}), true},
        {"an empty column takes the waste", 0, table({tops.begin(), tops.end() - 1}, {}, jack), true},
        {"a fit only on a full column is no move", 0,
         table(with(with(tops, 0, fifteen), 1, Column{Packed(8, H)}), queen, jack), false},
    };
    RunBlockedCases(cases);
}

TEST_F(CanfieldTest, ADeadGameEndsLostOnTheStockResetPress) {
    // Base five, the five of spades home. Every card with a play lies buried under a column
    // top; the rest fill the waste: turning it back brings nothing to play.
    const std::vector<uint8_t> buried = {Packed(8, H), Packed(6, S), Packed(5, H), Packed(5, D),
                                         Packed(5, C), Packed(8, D), Packed(2, S), Packed(2, C)};
    std::vector<uint8_t> column0 = buried;
    column0.push_back(Packed(9, S));
    // The 14 cards that lie outside the waste: the 8 buried ones, the 4 column tops, the reserve's
    // queen and the five of spades at home. The waste gets the other 38, so the whole pack is on
    // the table.
    std::vector<uint8_t> kept = buried;
    kept.insert(kept.end(),
                {Packed(9, S), Packed(9, C), Packed(3, H), Packed(3, D), Packed(12, C), Packed(5, S)});
    const std::vector<LaidPile> dead = {
        {6, {Packed(5, S)}}, {kReserve, {Packed(12, C)}}, {kWaste, AllBut(kept)}, {0, column0},
        {1, {Packed(9, C)}}, {2, {Packed(3, H)}},         {3, {Packed(3, D)}}};
    LayOut(0, dead);
    ASSERT_EQ(Game().GetStock()->GetCount(), 0);
    // No card has a play, but a waste of more than one card can still be turned back, and that
    // counts as a move.
    EXPECT_TRUE(Game().HasMovesLeft());
    // The stock was set to 0 and not drawn down by clicks, so the call that follows the last draw
    // is made by hand to bring up the reset button.
    Game().OnStockEmpty();
    kivButton* reset = Game().GetStockResetButton();
    ASSERT_TRUE(reset->IsVisible());
    // The first turn back after play may still bring a play; after a whole cycle without one,
    // the press ends the game.
    m_table.Press(reset);
    EXPECT_EQ(Game().GetStock()->GetCount(), 38);
    EXPECT_FALSE(Game().m_bGameOver);
    while (Game().GetStock()->GetCount() > 0) ASSERT_TRUE(m_table.ClickStock());
    // Drawing the last card does not end the game, even after a full cycle without a play; the
    // next press on the button does.
    EXPECT_FALSE(Game().m_bGameOver);
    ASSERT_TRUE(reset->IsVisible());
    m_table.Press(reset);
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
    ASSERT_FALSE(m_table.Host().m_result.empty());
    EXPECT_EQ(m_table.Host().m_result[0], GetString("SID_GENERIC_GAMEOVER"));
}

TEST_F(CanfieldTest, AWasteCardTurnedBackShiftsTheDrawsOntoAPlay) {
    // As above, with the five of hearts among the cards to draw and two kings buried instead.
    const std::vector<LaidPile> placed = {
        {6, {Packed(5, S)}},
        {kReserve, {Packed(12, C)}},
        {0,
         {Packed(8, H), Packed(6, S), Packed(13, H), Packed(5, D), Packed(5, C), Packed(8, D), Packed(2, S),
          Packed(2, C), Packed(9, S)}},
        {1, {Packed(13, S), Packed(9, C)}},
        {2, {Packed(3, H)}},
        {3, {Packed(3, D)}}};
    // The 15 placed cards, gathered so that the other 37 can be put in a chosen drawing order.
    std::vector<uint8_t> used;
    for (const LaidPile& pile : placed) used.insert(used.end(), pile.cards.begin(), pile.cards.end());
    // The stock draws down the deck: the waste's card first once turned back, then the five of
    // hearts third, where three-card draws from the stock alone never leave it on top.
    std::vector<uint8_t> drawn = AllBut(used);
    ASSERT_EQ(drawn.size(), 37u);
    std::erase(drawn, Packed(5, H));
    // Index 2 makes the five of hearts the third card. With drawn[0] on the waste, a draw of three
    // brings drawn[1] to drawn[3] and leaves drawn[3] on top, with the five hidden below it. Once
    // the waste is turned back, the first draw ends on drawn[2], the five itself.
    drawn.insert(drawn.begin() + 2, Packed(5, H));
    // The deck is dealt from its end, so the drawing order goes in reversed, with the placed cards
    // behind it as if they had been dealt first.
    std::vector<uint8_t> order(drawn.rbegin(), drawn.rend());
    order.insert(order.end(), used.begin(), used.end());
    ASSERT_TRUE(m_table.Deal());
    // Writes the chosen order into the deck's cards in place, before LayTable looks the cards up
    // by value.
    for (int i = 0; i < 52; ++i) Game().GetDeck()->GetCard(i)->SetPackedCard(order[static_cast<size_t>(i)]);
    std::vector<LaidPile> table = placed;
    table.push_back({kWaste, {drawn[0]}});
    LayTable(Game(), table);
    AfterLayOut();
    // AfterLayOut has just emptied the stock. 52 less 15 placed cards and 1 on the waste is 36,
    // which makes deck index 35, drawn[1], the next card to draw.
    Game().GetStock()->SetCount(36);
    // The draws from the stock as it is reach no play; turned back with the waste they do.
    EXPECT_FALSE(Game().StockCycleHasPlay());
    EXPECT_TRUE(Game().HasMovesLeft());
}

// One change of options: the deal is made with from, then to is applied, after a stock click when
// moved is set.
struct OptionCase {
    const char* name;
    int from;
    int to;
    bool moved;
    bool redeals;
    // The rule each column must have afterwards: 1 with full builds, 2 without.
    int runRule;
};

TEST_F(CanfieldTest, OptionsBeforePlayChangeTheBuildsAtOnceOrDealAnew) {
    const OptionCase cases[] = {
        {"full builds at once, no new deal", 0, kFullBuilds, false, false, 1},
        {"full builds off at once", kFullBuilds, 0, false, false, 2},
        {"thirteen deals anew", 0, kThirteen, false, true, 2},
        {"winnable deals anew", 0, kWinnable, false, true, 2},
        {"after a move nothing changes", 0, kFullBuilds | kThirteen, true, false, 2},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.from);
        ASSERT_TRUE(m_table.Deal());
        if (c.moved) {
            ASSERT_TRUE(m_table.ClickStock());
        }
        m_table.SetOptions(c.to);
        // Clears any state the deal asked for, so a new deal seen below can only come from
        // ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        // The game requests the new deal through the host's next state, and the test checks the
        // request without running it.
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, c.redeals);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(Pile(col)->m_nRunRule, c.runRule) << col;
    }
}

TEST_F(CanfieldTest, TheRecordPutsEachPartAtItsOffsetAndKeepsBaseAndTurns) {
    m_table.SetOptions(kThirteen);
    ASSERT_TRUE(m_table.Deal(OrderDealing(PackDealt())));
    ASSERT_TRUE(m_table.ClickStock());
    // Set by hand, so that the byte for the turns holds a value other than 0.
    Game().m_nRedeals = 3;
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1628u);
    const Solitaire_Deck& deck = *Game().GetDeck();
    // The byte expected for a slot: the card's index in the deck, or 0xFF where the pile has no
    // card.
    auto slot = [&](int pile, int s) {
        SolCard* card = Pile(pile)->GetCard(s);
        return card ? deck.IndexOf(card) : 0xFF;
    };
    for (int s = 0; s < 13; ++s) EXPECT_EQ(record[s], slot(6, s)) << s;
    // The parts follow each other: four foundations of 13 slots end at 52, four columns of 15 at
    // 112, the reserve's 13 at 125 and the waste's 52 at 177.
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s < 15; ++s) EXPECT_EQ(record[52 + 15 * c + s], slot(c, s)) << c << " " << s;
    for (int s = 0; s < 13; ++s) EXPECT_EQ(record[112 + s], slot(kReserve, s)) << s;
    for (int s = 0; s < 52; ++s) EXPECT_EQ(record[125 + s], slot(kWaste, s)) << s;
    // The deal used 18 cards and the click drew three more, so the third waste card is the 21st
    // from the deck's end, at index 51 - 20 = 31.
    EXPECT_EQ(record[127], 51 - 20);
    for (int at : {177, 178, 179, 262, 263}) EXPECT_EQ(record[at], 0) << at;
    EXPECT_EQ(At32(record, 180), 234);
    EXPECT_EQ(At32(record, 220 + 4 * 5), 74);
    // The base rank, from the five of spades that card 4 of the order put on the foundation.
    EXPECT_EQ(record[260], 5);
    EXPECT_EQ(record[261], 3);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A second table that never dealt gets just the options and the record, so the layout, base
    // rank and turns must all come from the saved bytes. Saving it again must give the same
    // record.
    sol_kit::SolKitTable restored(Variant());
    restored.SetOptions(kThirteen);
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    for (int f = 6; f < 10; ++f) EXPECT_EQ(restored.Game().GetHand(f)->m_nBaseRank, 5);
    EXPECT_EQ(restored.Game().m_nRedeals, 3);
    EXPECT_EQ(restored.Check(), "");
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace canfield_tests
