// Pyramid on the kit's table: the deal, the clicks, the cover links and covered-down faces, undo,
// the end of the game, options changed before play and the save record.
#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/pyramid/pyramidkit.h"
#include "tests/support/apptestfixture.h"

namespace pyramid_tests {

using namespace pyramid_test;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays single clicks and stock turns on deals whose cards are known by place, then compares
// piles, score, cover links, faces and save bytes with fixed values. PyramidCards and Deal put the
// same 28 cards in the pyramid whatever the options, while the end-of-game tests deal first and
// then lay their own cards over the table. Each case of a loop starts from a fresh deal, since
// clicks and turns change the table.
constexpr int S = 0, C = 1, D = 2, H = 3;

// Row 7 (pyramid cards 21..27): a king, a six and a seven that cover card 16, a queen, then
// others; the reserve row starts with an ace that pairs with the queen.
const std::vector<uint8_t> kReserves = {Packed(1, C), Packed(2, C), Packed(3, C), Packed(4, C),
                                        Packed(5, C), Packed(8, C), Packed(9, C)};
const std::vector<uint8_t> kRowSeven = {Packed(13, S), Packed(6, S), Packed(7, S), Packed(12, S),
                                        Packed(5, H),  Packed(2, S), Packed(3, D)};
// The first three cards turned, in that order; the tests of the waste and of undo count on the ten
// coming first.
const std::vector<uint8_t> kStock = {Packed(10, C), Packed(11, C), Packed(12, C)};

// Builds the pyramid by index. The 17 cards named above are taken out of the pack, the first 21 of
// the 35 left fill rows one to six, and row seven goes in at 21..27. The other 14 end up in the
// stock behind kStock.
std::vector<uint8_t> PyramidCards() {
    std::vector<uint8_t> used = kReserves;
    used.insert(used.end(), kRowSeven.begin(), kRowSeven.end());
    used.insert(used.end(), kStock.begin(), kStock.end());
    std::vector<uint8_t> cards = cell_kit::AllBut(used);
    cards.resize(21);
    cards.insert(cards.end(), kRowSeven.begin(), kRowSeven.end());
    return cards;
}

class PyramidTest : public cell_kit::CellGameTest<Pyramid> {
protected:
    PyramidTest() : CellGameTest(Variant()) {}
    // Takes an index into the pile, which is the dealt place only while the pyramid is whole: once
    // a card leaves, those after it move down by one. Use Find for a card after a removal.
    SolCard* At(int k) { return Pile(kPyramidPile)->GetCard(k); }
    // Sets the options before dealing, as they decide whether a reserve row is dealt. With
    // kNoReserve the seven reserve cards are left out of the order's head and fall among the cards
    // behind kStock.
    void Deal(int options) {
        m_table.SetOptions(options);
        const std::vector<uint8_t> reserves = options & kNoReserve ? std::vector<uint8_t>{} : kReserves;
        ASSERT_TRUE(m_table.Deal(OrderDealing(reserves, PyramidCards(), kStock)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
};

// The stock holds what the other piles leave: 52 - 28 - 7 = 17, or 24 without the reserve row.
// With covered-down only the seven cards of the last row show, so 21 lie face down.
TEST_F(PyramidTest, TheDealLaysTheReserveRowThePyramidAndTheStock) {
    struct Case {
        int options;
        int stock;
        int faceDown;
    };
    for (const Case& c : {Case{0, 17, 0}, Case{kNoReserve, 24, 0}, Case{kCoveredDown, 17, 21}}) {
        SCOPED_TRACE(c.options);
        Deal(c.options);
        EXPECT_EQ(Game().GetStock()->GetCount(), c.stock);
        for (int r = kPyramidFirstReserve; r <= kPyramidLastReserve; ++r)
            EXPECT_EQ(Pile(r)->Size(), c.options & kNoReserve ? 0 : 1);
        ASSERT_EQ(Pile(kPyramidPile)->Size(), 28);
        int faceDown = 0;
        for (int k = 0; k < 28; ++k) {
            int x = 0, y = 0;
            GetPyramidPlace(k, x, y);
            EXPECT_EQ(At(k)->GetPackedCard(), PyramidCards()[k]);
            EXPECT_EQ(At(k)->GetX(), x);
            EXPECT_EQ(At(k)->GetY(), y);
            faceDown += At(k)->IsFaceUp() ? 0 : 1;
        }
        EXPECT_EQ(faceDown, c.faceDown);
        // The first row starts at the apex, the last at (123, 266).
        EXPECT_EQ(At(21)->GetX(), 123);
        EXPECT_EQ(At(21)->GetY(), 266);
        for (int p : {kPyramidFlip, kPyramidWaste, kPyramidFoundation}) EXPECT_EQ(Pile(p)->Size(), 0);
        // A card's covers lie in the next row: for the sixth row, index plus 6 and plus 7, so card
        // 16 has 22 and 23.
        EXPECT_EQ(At(16)->m_pLeftCover, At(22));
        EXPECT_EQ(At(16)->m_pRightCover, At(23));
        EXPECT_EQ(m_table.Check(), "");
    }
}

// Home counts cards, not pairs, and the score must equal it: a king adds 1 and a pair 2. The
// marker has to be visible exactly when a card is selected.
TEST_F(PyramidTest, ClicksSelectPairOffAndRefuse) {
    const uint8_t king = Packed(13, S), six = Packed(6, S), seven = Packed(7, S), queen = Packed(12, S);
    const uint8_t ace = Packed(1, C);
    struct Case {
        const char* name;
        std::vector<uint8_t> clicks;
        int home;
        int selected;  // packed card selected afterwards, -1 none
    };
    // The apex, which stays covered throughout these clicks because none of them removes card 1 or
    // 2.
    const uint8_t covered = PyramidCards()[0];
    const Case cases[] = {
        {"a king goes in one click", {king}, 1, -1},
        {"a pair in one order", {six, seven}, 2, -1},
        {"a pair in the other order", {seven, six}, 2, -1},
        {"a reserve card pairs with a pyramid card", {queen, ace}, 2, -1},
        {"a non-pair moves the selection", {six, queen}, 0, queen},
        {"the selected card deselects", {six, six}, 0, -1},
        {"a covered card does nothing", {six, covered}, 0, six},
        {"a foundation card does nothing", {king, six, king}, 1, six},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(0);
        for (uint8_t card : c.clicks) Click(card);
        EXPECT_EQ(Pile(kPyramidFoundation)->Size(), c.home);
        EXPECT_EQ(Game().m_nScore, c.home);
        SolCard* selected = Game().m_pSelectedCard;
        EXPECT_EQ(selected ? selected->GetPackedCard() : -1, c.selected);
        EXPECT_EQ(Game().m_pSelectionMarker->IsVisible(), c.selected >= 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// The first turn only fills the flip pile; each later one pushes the flip card on to the waste.
// After three turns the ten and the jack are in the waste and the queen is on the flip.
TEST_F(PyramidTest, OnlyTheWasteTopCanBeClickedAndATurnClearsItsSelection) {
    Deal(0);
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_EQ(Pile(kPyramidWaste)->Size(), 1);
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_EQ(Pile(kPyramidWaste)->Size(), 2);
    Click(Packed(10, C));  // buried in the waste
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    Click(Packed(12, C));  // the flip card, pushed on by the next turn
    EXPECT_NE(Game().m_pSelectedCard, nullptr);
    // The selected queen moves to the waste here, so a selection kept past the turn would point at
    // a card that has changed piles.
    ASSERT_TRUE(m_table.ClickStock());
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
}

TEST_F(PyramidTest, OneUndoTakesBackAPairWithItsLinksAKingAloneOrATurnWithThePushedCard) {
    for (const int options : {0, kCoveredDown}) {
        SCOPED_TRACE(options);
        Deal(options);
        // Kept to compare with the whole table once all the undos are done, which would show a
        // card left in the wrong pile.
        const sol_kit::SolKitLayout dealt = m_table.Layout();
        Click(Packed(13, S));
        Click(Packed(6, S));
        Click(Packed(7, S));
        // Card 16 lost both covers: uncovered, and face up with covered-down.
        SolCard* sixteen = Find(PyramidCards()[16]);
        EXPECT_EQ(sixteen->m_pLeftCover, nullptr);
        EXPECT_EQ(sixteen->m_pRightCover, nullptr);
        EXPECT_TRUE(sixteen->IsFaceUp());
        EXPECT_EQ(m_table.Check(), "");
        // Takes back the six and seven together. The king went in a click of its own, so it stays
        // on the foundation until the next undo.
        m_table.Undo();
        EXPECT_EQ(Pile(kPyramidFoundation)->Size(), 1);
        EXPECT_EQ(sixteen->m_pLeftCover, Find(Packed(6, S)));
        EXPECT_EQ(sixteen->m_pRightCover, Find(Packed(7, S)));
        // Covered again, card 16 must turn face down with covered-down and stay face up without
        // it.
        EXPECT_EQ(sixteen->IsFaceUp(), options == 0);
        // The seven was dealt to place 23, two to the right of card 21 at x 123.
        EXPECT_EQ(Find(Packed(7, S))->GetX(), 283);
        EXPECT_EQ(m_table.Check(), "");
        m_table.Undo();
        EXPECT_EQ(m_table.Layout(), dealt);
        // Two turns, the second pushing the first card on to the waste; one undo takes both.
        ASSERT_TRUE(m_table.ClickStock());
        ASSERT_TRUE(m_table.ClickStock());
        m_table.Undo();
        EXPECT_EQ(Pile(kPyramidWaste)->Size(), 0);
        ASSERT_EQ(Pile(kPyramidFlip)->Size(), 1);
        EXPECT_EQ(Pile(kPyramidFlip)->GetTopCard()->GetPackedCard(), Packed(10, C));
        // Of the 17 stock cards only the ten is still turned, as the jack went back with the undo.
        EXPECT_EQ(Game().GetStock()->GetCount(), 16);
        m_table.Undo();
        EXPECT_EQ(m_table.Layout(), dealt);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// The king is the pyramid's last card, so clicking it empties the pyramid. With kAllToWin that
// wins only when the other 51 cards are home already; with none home the game neither ends nor is
// won.
TEST_F(PyramidTest, AnEmptyPyramidWinsUnlessEveryCardMustGoHome) {
    struct Case {
        int options;
        int home;
        bool won;
    };
    for (const Case& c : {Case{0, 0, true}, Case{kAllToWin, 0, false}, Case{kAllToWin, 51, true}}) {
        SCOPED_TRACE(c.options);
        m_table.SetOptions(c.options);
        ASSERT_TRUE(m_table.Deal());
        const uint8_t king = Packed(13, H);
        std::vector<uint8_t> home = cell_kit::AllBut({king});
        // AllBut gives 51 cards, so the size is either cut to 0 or left as it is.
        home.resize(c.home);
        cell_kit::LayTable(Game(), {{kPyramidFoundation, home}, {kPyramidPile, {king}}});
        Click(king);
        EXPECT_EQ(Game().m_bGameOver, c.won);
        EXPECT_EQ(Game().IsWon(), c.won);
    }
}

TEST_F(PyramidTest, WithTheStockSpentAndNoPairLeftTheGameIsLost) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    // After the king, a two and a queen are all that is left.
    cell_kit::LayTable(
        Game(), {{kPyramidPile, {Packed(2, S), Packed(12, H)}},
                 {kPyramidFirstReserve, {Packed(13, D)}},
                 {kPyramidFoundation, cell_kit::AllBut({Packed(2, S), Packed(12, H), Packed(13, D)})}});
    // Without this a stock turn could still be open, and the loss must come from the cards alone.
    Game().GetStock()->SetCount(0);
    // The king can still go alone. Once it has, 2 + 12 makes 14, not 13, so that click must end
    // the game.
    EXPECT_TRUE(Game().HasMovesLeft());
    Click(Packed(13, D));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
}

// Options that alter the deal itself have to ask for a new one, while the waste and the winning
// rule can change on the table as it lies.
TEST_F(PyramidTest, OptionsChangedBeforePlayRedealOrSwitchTheWaste) {
    struct Case {
        const char* name;
        int before;
        int after;
        bool redeal;
    };
    const Case cases[] = {
        {"no waste on", 0, kNoWaste, false}, {"no waste off", kNoWaste, 0, false},
        {"all to win", 0, kAllToWin, false}, {"covered down", 0, kCoveredDown, true},
        {"no reserve", 0, kNoReserve, true}, {"winnable only", 0, kWinnable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.before);
        // Draws off any state the deal asked for, so that the read below tells only of
        // ApplyOptions.
        m_table.Host().TakeNextState();
        m_table.SetOptions(c.after);
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().TakeNextState() == SOL_STATE_NEW_DEAL, c.redeal);
        EXPECT_EQ(Pile(kPyramidWaste)->GetOutline()->IsVisible(), !(c.after & kNoWaste));
        // The flag goes by bit number: kNoWaste is 1 << 3.
        EXPECT_EQ(Game().GetRuleFlag(3), (c.after & kNoWaste) != 0);
    }
}

// Links are stored by deck index in four runs of 52 bytes: live left at 0, live right at 52, dealt
// left at 104 and dealt right at 156. The pyramid's 28 slots start at 296, the reserve row at 348
// and the foundation at 355. An absent card is 0xFF.
TEST_F(PyramidTest, TheRecordHoldsTheLinksAndPilesAtTheirOffsets) {
    Deal(0);
    Click(Packed(6, S));
    Click(Packed(7, S));
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1772u);
    Solitaire_Deck& deck = *Game().GetDeck();
    const int sixteen = deck.IndexOf(Find(PyramidCards()[16]));
    const int fifteen = deck.IndexOf(Find(PyramidCards()[15]));
    // Live links of card 16 are gone, its dealt ones stay; card 15 keeps its left cover.
    EXPECT_EQ(record[sixteen], 0xFF);
    EXPECT_EQ(record[52 + sixteen], 0xFF);
    EXPECT_EQ(record[104 + sixteen], deck.IndexOf(Find(Packed(6, S))));
    EXPECT_EQ(record[156 + sixteen], deck.IndexOf(Find(Packed(7, S))));
    // Card 15 is covered by 21 and 22. The six at 22 has gone, but the king at 21 has not.
    EXPECT_EQ(record[fifteen], deck.IndexOf(Find(Packed(13, S))));
    EXPECT_EQ(record[296], deck.IndexOf(At(0)));
    // Slots follow the pile, not the dealt places: with two cards gone the other 26 close up into
    // slots 0 to 25, and slot 26 is empty.
    EXPECT_EQ(record[296 + 25], deck.IndexOf(At(25)));
    EXPECT_EQ(record[296 + 26], 0xFF);
    EXPECT_EQ(record[324], 0xFF);
    // The one turned card sits in the last byte before the reserve row, not in the first after the
    // pyramid.
    EXPECT_EQ(record[347], deck.IndexOf(Find(Packed(10, C))));
    EXPECT_EQ(record[348], deck.IndexOf(Find(Packed(1, C))));
    // The foundation is written from its first card up: the six, clicked first, then the seven.
    EXPECT_EQ(record[355], deck.IndexOf(Find(Packed(6, S))));
    EXPECT_EQ(record[356], deck.IndexOf(Find(Packed(7, S))));
    EXPECT_EQ(record[357], 0xFF);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

// With no reserve row and no waste, all 24 cards left by the pyramid pile up on the flip, the most
// it can be asked to hold.
TEST_F(PyramidTest, AFullFlipPileWithoutAWasteComesBackWhole) {
    Deal(kNoWaste | kNoReserve);
    for (int turn = 0; turn < 24; ++turn) ASSERT_TRUE(m_table.ClickStock());
    ASSERT_EQ(Pile(kPyramidFlip)->Size(), 24);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

TEST_F(PyramidTest, CardsLeftOutOfThePyramidsSlotsComeBackAlikeAtEveryRestore) {
    Deal(0);
    std::vector<uint8_t> record = m_table.Save();
    // The last row's last four slots cleared, their cards still on the table where they lay:
    // where each goes back must not hang on how many cards the pyramid holds by then.
    for (size_t slot = 24; slot < 28; ++slot) record[296 + slot] = 0xFF;
    // The edited record must still pass the game's own check, or the restore would not be a fair
    // trial.
    ASSERT_TRUE(Game().IsSaveRecordSound(record.data()));
    m_table.Restore(record);
    const std::vector<uint8_t> again = m_table.Save();
    m_table.Restore(again);
    // Compared with the second record, not the edited one: the first restore finds places for the
    // four cards, and from then on saving and restoring must change nothing.
    EXPECT_EQ(m_table.Save(), again);
}

}  // namespace pyramid_tests
