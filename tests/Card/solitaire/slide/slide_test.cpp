// Slide: the deal and the sets already in it, the row buttons' slides and push-offs, the sets
// of three and their score, the win at 300, the record, and the seeded random player.
#include "Card/solitaire/slide/slide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/cribsquare/squarekit.h"
#include "tests/support/apptestfixture.h"

namespace slide_tests {

using sol_kit::SolKitTable;
using square_test::OrderTurning;
using square_test::Packed;
using square_test::PlaySquareSeeds;

constexpr int kType = 30;
constexpr int kTurnUp = 24;
constexpr int kSlidOff = 25;
constexpr int kFirstMatch = 26;
constexpr int kAllSlides = 1 << 0;

// The sets on the match piles recounted: each set's rank times its number.
int Recount(Solitaire_Game& game) {
    std::vector<int> ranks;
    for (int m = kFirstMatch; m < kFirstMatch + 5; ++m) {
        SolHand* pile = game.GetHand(m);
        if (pile->Size() % 3 != 0) return -1;
        for (int c = 0; c < pile->Size(); c += 3) {
            const int rank = pile->GetCard(c)->GetRank();
            if (pile->GetCard(c + 1)->GetRank() != rank || pile->GetCard(c + 2)->GetRank() != rank) return -1;
            ranks.push_back(rank);
        }
    }
    int score = 0;
    for (size_t k = 0; k < ranks.size(); ++k) score += static_cast<int>(k + 1) * ranks[k];
    return score;
}

// The score follows the sets on the match piles after every action.
std::string CheckSlide(Solitaire_Game& game) {
    if (game.m_nScore != Recount(game) && !game.m_bDealing)
        return "score " + std::to_string(game.m_nScore) + ", recount " + std::to_string(Recount(game));
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Slide(host); };
    variant.buttons = [](Solitaire_Game& game) {
        std::vector<kivButton*> buttons;
        for (int i = 0; i < 8; ++i) buttons.push_back(static_cast<Slide&>(game).GetSlideButton(i));
        return buttons;
    };
    variant.check = &CheckSlide;
    return variant;
}

// A grid of 24 cards with no set in any column: ranks 1..6 in row 0 and 2, 7..12 in rows 1
// and 3 (suits keep them apart).
std::vector<uint8_t> QuietGrid() {
    std::vector<uint8_t> grid;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 6; ++c) grid.push_back(Packed(row % 2 == 0 ? c + 1 : c + 7, row));
    return grid;
}

class SlideTest : public dravo_test::AppSandboxTest {
protected:
    SlideTest() : m_table(Variant()) {}
    Slide& Game() { return static_cast<Slide&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    int Card(int pile) {
        const SolCard* card = Pile(pile)->GetTopCard();
        return card ? card->GetPackedCard() : -1;
    }
    // Deals `grid` then turns `turned`.
    void DealGrid(std::vector<uint8_t> grid, const std::vector<uint8_t>& turned) {
        grid.insert(grid.end(), turned.begin(), turned.end());
        ASSERT_TRUE(m_table.Deal(OrderTurning(grid)));
    }
    // Empties a cell through the game's own path: its card pushed onto the slid-off pile.
    void Empty(int cell) {
        SolCard* card = Pile(cell)->GetTopCard();
        Pile(kSlidOff)->AddCard(card);
        Pile(cell)->RemoveCard(card);
    }

    SolKitTable m_table;
};

TEST_F(SlideTest, ALeftButtonClosesTheFirstGapAndTheTurnedCardEntersAtTheLeft) {
    DealGrid(QuietGrid(), {Packed(13, 2), Packed(13, 3)});
    Empty(3);
    const int before[6] = {Card(0), Card(1), Card(2), Card(3), Card(4), Card(5)};
    m_table.Press(Game().GetSlideButton(0));
    EXPECT_EQ(Card(0), Packed(13, 2));
    EXPECT_EQ(Card(1), before[0]);
    EXPECT_EQ(Card(2), before[1]);
    EXPECT_EQ(Card(3), before[2]);
    EXPECT_EQ(Card(4), before[4]);
    EXPECT_EQ(Card(5), before[5]);
    EXPECT_EQ(Card(kTurnUp), Packed(13, 3));
    // One undo takes the whole slide back, the turned card included.
    m_table.Undo();
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Card(c), before[c]) << c;
    EXPECT_EQ(Card(kTurnUp), Packed(13, 2));
}

TEST_F(SlideTest, ARightButtonWithOnlyTheLastCellEmptyMovesTheRowIntoIt) {
    DealGrid(QuietGrid(), {Packed(13, 2), Packed(13, 3)});
    Empty(6);
    const int before[6] = {Card(6), Card(7), Card(8), Card(9), Card(10), Card(11)};
    m_table.Press(Game().GetSlideButton(5));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Card(6 + c), before[c + 1]) << c;
    EXPECT_EQ(Card(11), Packed(13, 2));
    EXPECT_EQ(Pile(kSlidOff)->Size(), 1);
}

// A full row pushes its far card off: back under the stock when the turned card or a card left
// in the row has its rank (unless every slide goes off), else to the slid-off pile.
TEST_F(SlideTest, AFullRowPushesItsFarCardOff) {
    struct Case {
        int options;
        int turnedRank;
        bool toStock;
    };
    // Row 0 holds 1..6; cell 5 holds the six of spades.
    const Case cases[] = {{0, 6, true}, {kAllSlides, 6, false}, {0, 13, false}};
    for (const Case& test : cases) {
        m_table.SetOptions(test.options);
        DealGrid(QuietGrid(), {Packed(test.turnedRank, 2), Packed(13, 3)});
        const int stock = Game().GetStock()->GetCount();
        m_table.Press(Game().GetSlideButton(0));
        EXPECT_EQ(Card(0), Packed(test.turnedRank, 2));
        EXPECT_EQ(Card(5), Packed(5, 0));
        EXPECT_EQ(Pile(kSlidOff)->Size(), test.toStock ? 0 : 1) << test.options << test.turnedRank;
        EXPECT_EQ(Game().GetStock()->GetCount(), stock - 1 + (test.toStock ? 1 : 0));
    }
    // The card back under the stock is turned after every other.
    m_table.SetOptions(0);
    DealGrid(QuietGrid(), {Packed(6, 2), Packed(13, 3)});
    m_table.Press(Game().GetSlideButton(0));
    SolCard* pushed = nullptr;
    for (int i = 0; i < Game().GetDeck()->Size(); ++i)
        if (Game().GetDeck()->GetCard(i)->GetPackedCard() == Packed(6, 0))
            pushed = Game().GetDeck()->GetCard(i);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(Game().GetDeck()->IndexOf(pushed), 0);
    EXPECT_FALSE(pushed->IsVisible());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(SlideTest, APressWithNoTurnedCardOrDuringASlideDoesNothing) {
    DealGrid(QuietGrid(), {Packed(13, 2), Packed(13, 3)});
    const sol_kit::SolKitLayout layout = m_table.Layout();
    Game().m_bGroupMove = true;
    Game().GetSlideButton(1)->Click();
    Game().m_bGroupMove = false;
    EXPECT_EQ(m_table.Layout(), layout);
}

// Kings in rows 1, 2 and 3 of column 2 after the turned king drops into row 3.
TEST_F(SlideTest, ThreeOfARankInAColumnLeaveAndScoreByTheirNumber) {
    for (int earlier : {0, 2}) {
        SCOPED_TRACE(earlier);
        std::vector<uint8_t> grid = QuietGrid();
        // Earlier sets already dealt: aces and twos in column 0 and 1 of rows 0..2.
        std::vector<uint8_t> turned;
        if (earlier == 2) {
            grid[0] = Packed(1, 0), grid[6] = Packed(1, 1), grid[12] = Packed(1, 2);
            grid[1] = Packed(2, 0), grid[7] = Packed(2, 1), grid[13] = Packed(2, 2);
        }
        grid[8] = Packed(13, 0), grid[14] = Packed(13, 1), grid[20] = Packed(9, 3);
        DealGrid(grid, {Packed(13, 2), Packed(4, 3)});
        EXPECT_EQ(Game().GetScore(), earlier == 2 ? 1 + 2 * 2 : 0);
        EXPECT_EQ(Pile(kFirstMatch)->Size(), 3 * earlier);
        Empty(20);
        ASSERT_EQ(Card(kTurnUp), Packed(13, 2));
        // The set leaves at once: the king ends on a match pile.
        m_table.Drag(Pile(kTurnUp)->GetTopCard(), Pile(20));
        EXPECT_EQ(Pile(8)->Size() + Pile(14)->Size() + Pile(20)->Size(), 0);
        EXPECT_EQ(Game().GetScore() - (earlier == 2 ? 5 : 0), earlier == 2 ? 39 : 13);
        EXPECT_EQ(Game().m_nScore, Game().GetScore());
    }
}

TEST_F(SlideTest, OfFourInAColumnTheUpperThreeLeave) {
    std::vector<uint8_t> grid = QuietGrid();
    grid[4] = Packed(8, 0), grid[10] = Packed(8, 1), grid[16] = Packed(8, 2), grid[22] = Packed(8, 3);
    DealGrid(grid, {Packed(13, 2)});
    EXPECT_EQ(Pile(4)->Size() + Pile(10)->Size() + Pile(16)->Size(), 0);
    EXPECT_EQ(Card(22), Packed(8, 3));
    EXPECT_EQ(Pile(kFirstMatch)->Size(), 3);
    // The dealt set is no move of the player's.
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
}

TEST_F(SlideTest, TwoHundredNinetyNineLosesAndThreeHundredWins) {
    for (bool win : {false, true}) {
        // Seven sets in this order score 1·1 + 2·7 + 3·9 + 4·10 + 5·11 + 6·12 + 7·13 = 300; the
        // last two swapped, 299.
        std::vector<int> ranks = {1, 7, 9, 10, 11, win ? 12 : 13, win ? 13 : 12};
        ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 5)));
        Solitaire_Deck& deck = *Game().GetDeck();
        for (int p = 0; p < Game().GetPileCount(); ++p) Pile(p)->RemoveAll();
        Game().m_bDealing = true;
        std::vector<bool> used(52, false);
        for (size_t k = 0; k < ranks.size(); ++k)
            for (int suit = 0; suit < 3; ++suit)
                for (int i = 0; i < 52; ++i)
                    if (deck.GetCard(i)->GetPackedCard() == Packed(ranks[k], suit)) {
                        Pile(kFirstMatch + static_cast<int>(k) / 3)->AddCard(deck.GetCard(i));
                        used[i] = true;
                    }
        for (int i = 0; i < 52; ++i)
            if (!used[i]) Pile(kSlidOff)->AddCard(deck.GetCard(i));
        Game().m_bDealing = false;
        Game().GetStock()->SetCount(0);
        Game().CheckGameOver();
        EXPECT_EQ(Game().m_nScore, win ? 300 : 299);
        EXPECT_TRUE(Game().m_bGameOver);
        EXPECT_EQ(Game().IsWon(), win);
    }
}

TEST_F(SlideTest, TheRecordHoldsEveryPileAtItsOffset) {
    std::vector<uint8_t> grid = QuietGrid();
    grid[4] = Packed(8, 0), grid[10] = Packed(8, 1), grid[16] = Packed(8, 2);
    // Row 1's own 8 of clubs takes the card the column's 8 displaced, and the cards turned are
    // none of the grid's: no card twice.
    grid[7] = Packed(11, 1);
    DealGrid(grid, {Packed(13, 2), Packed(13, 3)});
    m_table.Press(Game().GetSlideButton(4));  // row 0 from the right: into the gap at cell 4
    Empty(23);
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1736u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[5], deck.IndexOf(Pile(5)->GetCard(0)));
    EXPECT_EQ(record[23], 0xFF);
    EXPECT_EQ(record[24], deck.IndexOf(Pile(kFirstMatch)->GetCard(0)));
    EXPECT_EQ(record[27], 0xFF);
    EXPECT_EQ(record[69], deck.IndexOf(Pile(kTurnUp)->GetCard(0)));
    EXPECT_EQ(record[70], deck.IndexOf(Pile(kSlidOff)->GetCard(0)));
    EXPECT_EQ(record[71], 0xFF);
    EXPECT_EQ(LoadLE<int32_t>(&record[124 + 4 * kSlidOff]), 10 + 20);
    EXPECT_EQ(LoadLE<int32_t>(&record[248 + 4 * kFirstMatch]), 11);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    EXPECT_EQ(Game().GetScore(), 8);
}

TEST_F(SlideTest, RandomPlayByDropsAndButtonsKeepsTheKitsInvariants) {
    PlaySquareSeeds(
        Variant(), 1, 12, [](uint32_t seed) { return static_cast<int>(seed % 2); }, 400);
}

TEST_F(SlideTest, SlowAThousandDealsEndWithTheRecountedScore) {
    PlaySquareSeeds(
        Variant(), 1000, 1999,
        [](uint32_t seed) { return static_cast<int>(seed % 2 | (seed & 2 ? 1 << 5 : 0)); }, 400, 1000);
}

}  // namespace slide_tests
