// Klondike on the kit's table: the deal, the stock turns of the four game types, the money,
// the claim and finishing by itself, the blocked test, the stock-turn undo and the save record.
#include "Card/solitaire/klondike/klondike.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Card/solitaire/klondike/klonhand.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"
#include "tests/support/apptestfixture.h"

namespace klondike_tests {

using namespace klondike_test;
using sol_kit::SolKitTable;

// Checks Klondike's rules on the kit's table, with no room around it. Each test gets a fresh
// m_table and normally sets the options, deals a known order, acts through the table and then
// reads the piles, the game's fields or the host's record of boxes and states. Tests that need a
// rare position deal first and then replace the layout with LayTable. Many end with Check, where
// an empty string means that no invariant was broken.
class KlondikeTest : public dravo_test::AppSandboxTest {
protected:
    KlondikeTest() : m_table(Variant()) {}
    Klondike& Game() { return AsKlondike(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // Lists a pile from the bottom up, so the last byte is the card on top.
    std::vector<uint8_t> Cards(int pile) {
        std::vector<uint8_t> cards;
        for (int c = 0; c < Pile(pile)->Size(); ++c) cards.push_back(Pile(pile)->GetCard(c)->GetPackedCard());
        return cards;
    }
    // Clicks until the stock is empty. Drawing one card at a time needs 24 clicks, so 30 is
    // enough, and the guard ends the loop if a click stops lowering the count.
    void EmptyStock() {
        for (int guard = 0; guard < 30 && Game().GetStock()->GetCount() > 0; ++guard) m_table.ClickStock();
    }
    bool ResetShown() { return Game().GetStockResetButton()->IsVisible(); }

    SolKitTable m_table;
};

// Seven black column tops that take nothing from each other, then a stock whose last card,
// the two of hearts, goes nowhere.
std::vector<uint8_t> StuckDeal() {
    // Even ranks of black suits only: no top is one rank below another, and none is red.
    const std::vector<uint8_t> tops = {Packed(10, 0), Packed(10, 1), Packed(8, 0), Packed(8, 1),
                                       Packed(6, 0),  Packed(6, 1),  Packed(12, 0)};
    const uint8_t last = Packed(2, 3);
    std::vector<uint8_t> rest;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const uint8_t card = Packed(rank, suit);
            if (card != last && std::find(tops.begin(), tops.end(), card) == tops.end()) rest.push_back(card);
        }
    std::vector<std::vector<uint8_t>> columns(7);
    size_t next = 0;
    for (int c = 0; c < 7; ++c) {
        // The columns hide 0 + 1 + ... + 6 = 21 cards under their tops. Of the 44 cards in rest,
        // 23 are then left for the stock, and the two of hearts makes 24.
        for (int down = 0; down < c; ++down) columns[c].push_back(rest[next++]);
        columns[c].push_back(tops[c]);
    }
    std::vector<uint8_t> dealt = RowByRow(columns);
    while (next < rest.size()) dealt.push_back(rest[next++]);
    // Being last in the stock, this card is on top of the waste after every full pass, whether one
    // or three cards are turned, since 24 divides by 3.
    dealt.push_back(last);
    return OrderDealing(dealt);
}

TEST_F(KlondikeTest, AFreshDealFillsTheColumnsRowByRowWithOnlyTheTopsFaceUp) {
    std::vector<uint8_t> dealt;
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, i / 13));
    ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
    int n = 0;
    // Row r starts at column r and has 7 - r cards, so n runs through 7 + 6 + ... + 1 = 28 cards.
    // That leaves dealt[28] as the first card of the stock.
    for (int row = 0; row < 7; ++row)
        for (int c = row; c < 7; ++c)
            EXPECT_EQ(Pile(c)->GetCard(row)->GetPackedCard(), dealt[n++]) << c << row;
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(Pile(c)->Size(), c + 1);
        for (int i = 0; i <= c; ++i) EXPECT_EQ(Pile(c)->GetCard(i)->IsFaceUp(), i == c) << c << i;
        // The next free position moves 18 down for each card from a base of 10: 28 under column 0
        // and 136 under column 6.
        EXPECT_EQ(Pile(c)->GetNextY(), 10 + 18 * (c + 1));
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 24);
    EXPECT_EQ(Pile(11)->Size(), 0);
    ASSERT_NE(Pile(11)->GetOutline(), nullptr);
    EXPECT_TRUE(Pile(11)->GetOutline()->IsVisible());
    EXPECT_EQ(m_table.Check(), "");
    // The next stock card is the first one after the columns'.
    m_table.ClickStock();
    // The click turns three cards, and dealt[30], the last one turned, ends on top.
    EXPECT_EQ(Cards(11), (std::vector<uint8_t>{dealt[28], dealt[29], dealt[30]}));
}

TEST_F(KlondikeTest, ADealRestartedHalfWayStillGivesWholeColumns) {
    ASSERT_TRUE(m_table.Deal());
    Game().NewGame(true);
    // A deal script stepped by hand, so that it can be left in the middle. The m_bDealing check
    // proves that 25 steps did not finish the deal; otherwise the second Deal would not be
    // interrupting anything.
    SolDealScript interrupted(Game());
    interrupted.Init(nullptr);
    for (int step = 0; step < 25; ++step) interrupted.Cue();
    ASSERT_TRUE(Game().m_bDealing);
    ASSERT_TRUE(m_table.Deal());
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->Size(), c + 1) << c;
    EXPECT_EQ(m_table.Check(), "");
}

// One game type and what each pass through the stock should leave. A false entry must come last,
// because the test stops there. Money has true, true, false: two redeals, so three passes. Draw
// three has no false entry, so four passes only show that the button keeps coming back.
struct TurnCase {
    const char* name;
    int options;
    std::vector<bool> buttonAfterPass;  // whether the reset button shows after each pass
    bool lost;
};

TEST_F(KlondikeTest, EachGameTypeTurnsTheStockAsOftenAsItAllows) {
    const TurnCase cases[] = {
        {"draw three", kDrawThree, {true, true, true, true}, false},
        {"draw one", kDrawOne, {false}, true},
        {"one turn", kOneTurn, {true, false}, true},
        {"money", kMoney, {true, true, false}, true},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(c.options | kRolloverHelp);
        ASSERT_TRUE(m_table.Deal(StuckDeal()));
        for (size_t pass = 0; pass < c.buttonAfterPass.size(); ++pass) {
            EmptyStock();
            ASSERT_EQ(Pile(11)->Size(), 24);
            EXPECT_EQ(ResetShown(), c.buttonAfterPass[pass]) << "pass " << pass + 1;
            // Without the button there is no further turn to take. For the three limited types the
            // loop ends here, with the waste full and the game over.
            if (!ResetShown()) break;
            m_table.Press(Game().GetStockResetButton());
            EXPECT_EQ(Game().GetStock()->GetCount(), 24);
            EXPECT_EQ(Game().m_nRedeals, static_cast<int>(pass) + 1);
            // c.options still holds the bare type, as the rollover bit was added only in the
            // SetOptions call. One turn allows a single redeal, so after it the announced number
            // left is 0.
            if (c.options == kOneTurn) {
                EXPECT_EQ(m_table.Host().m_redealKey, "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE");
                EXPECT_EQ(m_table.Host().m_nRedealValue, 0);
            }
        }
        EXPECT_EQ(Game().m_bGameOver, c.lost);
        EXPECT_FALSE(Game().IsWon());
        // The final redeal of a lost game is no turn: the count left never goes below 0.
        if (c.lost && !m_table.Host().m_redealKey.empty()) {
            EXPECT_GE(m_table.Host().m_nRedealValue, 0);
        }
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(KlondikeTest, UndoingAStockTurnGivesTheWasteAndTheTurnBack) {
    m_table.SetOptions(kMoney);
    ASSERT_TRUE(m_table.Deal(StuckDeal()));
    EmptyStock();
    const std::vector<uint8_t> waste = Cards(11);
    // Turning the stock moves all 24 waste cards and counts one redeal, and a single undo must
    // take back both. The saved waste also proves that the order of the cards survives.
    m_table.Press(Game().GetStockResetButton());
    ASSERT_EQ(Game().m_nRedeals, 1);
    ASSERT_EQ(Pile(11)->Size(), 0);
    m_table.Undo();
    EXPECT_EQ(Cards(11), waste);
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    EXPECT_EQ(Game().m_nRedeals, 0);
    EXPECT_TRUE(ResetShown());
    // Undoing the click that emptied the stock hides the button again.
    m_table.Undo();
    // Money turns three cards a click, so undoing the last click puts three back and leaves 21 on
    // the waste.
    EXPECT_EQ(Game().GetStock()->GetCount(), 3);
    EXPECT_FALSE(ResetShown());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(KlondikeTest, MoneyStartsAtTheStakeAndPaysFiveACardHome) {
    m_table.SetOptions(kMoney);
    ASSERT_TRUE(m_table.Deal(StuckDeal()));
    EXPECT_TRUE(Game().GetMoneyView()->IsVisible());
    EXPECT_EQ(Game().GetMoney(), -52);
    // The negative format is given the amount without its sign, 52 and not -52.
    EXPECT_EQ(std::string(Game().GetMoneyText()->GetText()),
              FormatText(GetString("SID_SOLITAIRE_AMOUNT_NEGATIVE_FORMAT"), {52}));
    m_table.SetOptions(kDrawOne);
    ASSERT_TRUE(m_table.Deal(StuckDeal()));
    EXPECT_FALSE(Game().GetMoneyView()->IsVisible());
}

// Four columns of whole suits, king at the bottom; the ace of hearts already home on the
// second foundation, so the first, third and fourth are empty.
std::vector<LaidPile> ReadyToFinish() {
    std::vector<LaidPile> piles;
    for (int suit = 0; suit < 4; ++suit) {
        LaidPile column{suit, {}};
        // Suit numbers double as column numbers here. Hearts stop at the two because their ace
        // lies on pile 8; the piles hold 3 * 13 + 12 + 1 = 52 cards, so the stock is empty.
        for (int rank = 13; rank >= (suit == 3 ? 2 : 1); --rank) column.cards.push_back(Packed(rank, suit));
        piles.push_back(column);
    }
    piles.push_back({8, {Packed(1, 3)}});
    return piles;
}

TEST_F(KlondikeTest, TheClaimIsOfferedOnceAndFinishingSendsAcesToTheFirstEmptyFoundation) {
    m_table.SetOptions(kMoney);
    ASSERT_TRUE(m_table.Deal());
    LayTable(Game(), ReadyToFinish());
    ASSERT_TRUE(Game().CanAutoFinish());
    // After No, the second CheckGameOver must stay silent, so exactly one box is recorded and the
    // game goes on.
    m_table.Host().m_nBoxAnswer = plat::IDNO;
    Game().CheckGameOver();
    Game().CheckGameOver();
    ASSERT_EQ(m_table.Host().m_boxes.size(), 1u);
    EXPECT_EQ(m_table.Host().m_boxes[0], GetString("SID_SOLITAIRE_CLAIM"));
    EXPECT_FALSE(Game().m_bGameOver);

    // A new game asks again; Yes finishes it.
    LayTable(Game(), ReadyToFinish());
    // LayTable moves cards only and leaves this flag alone, so it is cleared by hand to let the
    // claim be offered again.
    Game().m_bClaimOffered = false;
    m_table.Host().m_nBoxAnswer = plat::IDYES;
    Game().CheckGameOver();
    m_table.Settle();
    EXPECT_EQ(m_table.Host().m_boxes.size(), 2u);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(Game().m_bGameOver);
    // Hearts keep pile 8, where their ace already lies. The other aces take the first empty pile
    // in turn: spades 7, clubs 9, diamonds 10.
    const int suitOfFoundation[4] = {0, 3, 1, 2};
    for (int f = 0; f < 4; ++f) {
        ASSERT_EQ(Pile(7 + f)->Size(), 13);
        EXPECT_EQ(Pile(7 + f)->GetCard(0)->GetSuit(), suitOfFoundation[f]) << f;
    }
    // All 52 cards home pay 5 * 52 = 260, less the stake of 52.
    EXPECT_EQ(Game().GetMoney(), 208);
    EXPECT_EQ(std::string(Game().GetMoneyText()->GetText()),
              FormatText(GetString("SID_SOLITAIRE_AMOUNT_FORMAT"), {208}));
    EXPECT_EQ(m_table.Check(), "");
}

// A position for HasMovesLeft. Both card lists run bottom first, and faceDown counts the cards
// hidden from the bottom of column 0.
struct BlockCase {
    const char* name;
    std::vector<uint8_t> column0;
    int faceDown;
    std::vector<uint8_t> waste;
    bool movesLeft;
};

TEST_F(KlondikeTest, TheBlockedTestCountsOnlyMovesThatGain) {
    const uint8_t K = Packed(13, 0), Q = Packed(12, 3), under = Packed(3, 2);
    // Moving a king that already lies at the bottom to another empty column changes nothing, while
    // moving one off a hidden card lets that card be turned. Turning a waste of one card only
    // brings the same card back.
    const BlockCase cases[] = {
        {"a king alone at the bottom", {K}, 0, {}, false},
        {"a king over a face-down card", {under, K}, 1, {}, true},
        {"a king heading a run over a face-down card", {under, K, Q}, 1, {}, true},
        {"a king heading a run at the bottom", {K, Q}, 0, {}, false},
        {"a waste of one card is no stock turn", {K}, 0, {Packed(2, 2)}, false},
        {"a waste of two cards can be turned", {K}, 0, {Packed(2, 2), Packed(4, 2)}, true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        // Every other card face down in the last column under the two of hearts.
        std::vector<uint8_t> rest;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                const uint8_t card = Packed(rank, suit);
                const auto used = [&](const std::vector<uint8_t>& cards) {
                    return std::find(cards.begin(), cards.end(), card) != cards.end();
                };
                if (!used(c.column0) && !used(c.waste) && card != Packed(2, 3)) rest.push_back(card);
            }
        rest.push_back(Packed(2, 3));
        // The layout uses the whole pack, so the stock is empty and no draw can count as a move.
        // Only the two of hearts shows in column 6, and it finds neither a black three nor its ace
        // at home.
        LayTable(Game(),
                 {{0, c.column0, c.faceDown}, {6, rest, static_cast<int>(rest.size()) - 1}, {11, c.waste}});
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

// The record's pieces at their offsets, little-endian.
int32_t At32(const std::vector<uint8_t>& record, size_t offset) {
    return LoadLE<int32_t>(record.data() + offset);
}

TEST_F(KlondikeTest, TheRecordPutsEachPartAtItsOffset) {
    const std::vector<uint8_t> order = sol_kit::ShuffledOrder(Game(), 5);
    ASSERT_TRUE(m_table.Deal(order));
    m_table.ClickStock();
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1688u);
    // The record opens with four foundations of 13 slots each. 0xFF marks a slot without a card.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(record[i], 0xFF) << "foundation slot " << i;
    // Column c's card of row r was dealt from the deck's top down, row by row.
    int deckIndex = 51;
    // Each column has 20 slots from offset 52, and a slot holds a deck position, not a packed
    // card. Row 1 of column 1 is at 52 + 20 + 1 = 73 and holds 51 - 7 = 44.
    for (int row = 0; row < 7; ++row)
        for (int c = row; c < 7; ++c) EXPECT_EQ(record[52 + 20 * c + row], deckIndex--) << c << " " << row;
    EXPECT_EQ(record[52 + 1], 0xFF);
    EXPECT_EQ(record[52 + 20 * 6 + 7], 0xFF);
    // The waste follows the seven columns at 52 + 7 * 20 = 192. The columns used positions 51 to
    // 24, so the three cards turned are 23, 22 and 21.
    EXPECT_EQ(record[192], 23);
    EXPECT_EQ(record[193], 22);
    EXPECT_EQ(record[194], 21);
    EXPECT_EQ(record[195], 0xFF);
    // Twelve 32-bit x values start at 224, one for each pile, and twelve y values at 272. These
    // are next-card positions: 28 and 136 match 10 + 18 for each card in columns 0 and 6.
    EXPECT_EQ(At32(record, 224), 140);
    EXPECT_EQ(At32(record, 224 + 4 * 6), 692);
    EXPECT_EQ(At32(record, 272), 28);
    EXPECT_EQ(At32(record, 272 + 4 * 6), 136);
    EXPECT_EQ(At32(record, 272 + 4 * 8), 147);
    EXPECT_EQ(At32(record, 224 + 4 * 11), 403);
    EXPECT_EQ(At32(record, 272 + 4 * 11), 454);
    EXPECT_EQ(record[320], 0);
    EXPECT_EQ(record[324], order[0]);
    // With 28 + 3 = 31 cards gone, the next card is at deck position 51 - 31 = 20, and 24 - 3 = 21
    // remain in the stock.
    EXPECT_EQ(record[324 + 1354], 20);
    EXPECT_EQ(record[324 + 1355], 21);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

TEST_F(KlondikeTest, ARestoreShowsTheResetButtonWhereTheStockRanOut) {
    m_table.SetOptions(kMoney);
    ASSERT_TRUE(m_table.Deal(StuckDeal()));
    EmptyStock();
    m_table.Press(Game().GetStockResetButton());
    // The second pass ends with one of the two redeals used, so the restored game must offer the
    // button again.
    EmptyStock();
    const std::vector<uint8_t> record = m_table.Save();
    EXPECT_EQ(record[320], 1);
    SolKitTable restored(Variant());
    restored.SetOptions(kMoney);
    restored.Restore(record);
    Klondike& game = AsKlondike(restored.Game());
    EXPECT_EQ(game.m_nRedeals, 1);
    EXPECT_TRUE(game.GetStockResetButton()->IsVisible());
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Save(), record);
}

TEST_F(KlondikeTest, ADamagedRecordIsRefusedAndAFreshGameDealt) {
    ASSERT_TRUE(m_table.Deal());
    m_table.ClickStock();
    const std::vector<uint8_t> good = m_table.Save();
    struct Damage {
        const char* name;
        size_t offset;
        uint8_t value;
    };
    // Offset 52 is the only card of column 0, and 0x60 is 96, above the last position 51. Offset
    // 60 is an unused slot of the same column, where only 0xFF may stand. Offset 195 is the first
    // free waste slot after three turned cards.
    const Damage cases[] = {
        {"a slot past the deck", 52, 0x60},
        {"a negative slot other than none", 60, 0x90},
        {"a card named twice", 195, good[52]},
        {"a stock count past the deck", 324 + 1355, 99},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes one byte in a new copy of the good record, so the refusal can only
        // come from that byte.
        std::vector<uint8_t> bad = good;
        bad[c.offset] = c.value;
        SolKitTable restored(Variant());
        restored.Game().NewGame(true);
        restored.Restore(bad);
        ASSERT_EQ(restored.Host().m_boxes.size(), 1u);
        EXPECT_EQ(restored.Host().m_boxes[0], GetString("SID_SHELL_RESTOREDAMAGED"));
        for (int col = 0; col < 7; ++col) EXPECT_EQ(restored.Game().GetHand(col)->Size(), col + 1);
        EXPECT_EQ(restored.Game().GetStock()->GetCount(), 24);
        EXPECT_EQ(restored.Check(), "");
    }
}

TEST_F(KlondikeTest, OptionsChangedBeforePlayTakeEffectAtOnce) {
    m_table.SetOptions(kDrawThree);
    ASSERT_TRUE(m_table.Deal());
    m_table.SetOptions(kDrawOne);
    // No card has been played yet, so the new draw count applies to the deal on the table.
    Game().ApplyOptions();
    EXPECT_EQ(Game().GetStock()->GetDrawCount(), 1);
    m_table.SetOptions(kDrawOne | kWinnable);
    m_table.Host().m_states.clear();
    Game().ApplyOptions();
    // Adding the winnable bit cannot be met by changing the draw count: the host is asked for a
    // new deal.
    EXPECT_EQ(m_table.Host().m_nNextState, SOL_STATE_NEW_DEAL);
}

}  // namespace klondike_tests
