// Batsford: the stepped deal, kings for empty columns, the reserve of three kings, runs against
// a column's room, the blocked test with the reserve, the record, and random play by the kit.
#include "Card/solitaire/batsford/batsford.h"

#include <gtest/gtest.h>

#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace batsford_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Piles are addressed by index throughout: the columns are 0 to 9, and the eight foundations
// follow one another from kFirstFoundation, which the check below relies on when it adds them up.
constexpr int kWaste = Batsford::kWaste;
constexpr int kReserve = Batsford::kReserve;
constexpr int kFirstFoundation = Batsford::kFirstFoundation;

// Returns the first broken rule as text, or an empty string when all hold. The kit's table runs it
// through Variant().check, so the tests compare m_table.Check() with "".
std::string CheckBatsford(Solitaire_Game& game) {
    int home = 0;
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) home += game.GetHand(f)->Size();
    // The score must equal the cards lying on the foundations, recounted here from the piles, so a
    // move or an undo that forgets to adjust the score shows up at once.
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    SolHand* reserve = game.GetHand(kReserve);
    for (int i = 0; i < reserve->Size(); ++i)
        if (reserve->GetCard(i)->GetRank() != 13) return "a reserve card other than a king";
    // The limit is read from the column itself, so the check follows whatever room the game gave
    // that column.
    for (int c = 0; c < 10; ++c)
        if (game.GetHand(c)->Size() > game.GetHand(c)->m_nMaxCards)
            return "column " + std::to_string(c) + " overfull";
    return "";
}

// Each call builds a fresh description of the game, so a test can open a second, independent
// table, as the record test does.
sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 37;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Batsford(host); };
    variant.check = &CheckBatsford;
    return variant;
}

class BatsfordTest : public dravo_test::AppSandboxTest {
protected:
    BatsfordTest() : m_table(Variant()) {}
    Solitaire_Game& Game() { return m_table.Game(); }
    SolHand* Pile(int index) { return Game().GetHand(index); }

    SolKitTable m_table;
};

// Two deals on the same table with different orders, so anything the first deal leaves behind
// would spoil the second.
TEST_F(BatsfordTest, TheDealStepsTheColumnsEveryDealAfresh) {
    for (int deal = 0; deal < 2; ++deal) {
        SCOPED_TRACE(deal);
        ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 6 + deal)));
        for (int c = 0; c < 10; ++c) {
            // Column c gets c + 1 cards, from one on column 0 to ten on column 9, and just the
            // last of them lies face up.
            ASSERT_EQ(Pile(c)->Size(), c + 1) << c;
            for (int i = 0; i <= c; ++i) EXPECT_EQ(Pile(c)->GetCard(i)->IsFaceUp(), i == c) << c << " " << i;
        }
        // Row by row from the deck's end: the second row starts on column 1.
        EXPECT_EQ(Pile(0)->GetCard(0), Game().GetDeck()->GetCard(103));
        // The first row uses deck cards 103 down to 94 for columns 0 to 9. Column 0 is then
        // complete, so card 93 opens the second row on column 1.
        EXPECT_EQ(Pile(1)->GetCard(1), Game().GetDeck()->GetCard(93));
        // The columns take 1 + 2 + ... + 10 = 55 of the 104 cards, which leaves 49.
        EXPECT_EQ(Game().GetStock()->GetCount(), 49);
        EXPECT_EQ(Game().GetScore(), 0);
        // A row begun and left unfinished does not shift the next deal's rows.
        Game().NextDealPile(9);
    }
}

TEST_F(BatsfordTest, AnEmptyColumnTakesOnlyAKingAloneOrHeadingARun) {
    ASSERT_TRUE(m_table.Deal());
    // nPicked is the position in column 0 of the card that is dragged; the cards lying on it
    // travel along. Each case has a card underneath, so column 0 never empties.
    const struct {
        std::vector<uint8_t> column;
        int nPicked;
        bool bTaken;
    } kCases[] = {
        {{Packed(4, kClubs), Packed(13, kHearts)}, 1, true},
        {{Packed(4, kClubs), Packed(13, kHearts), Packed(12, kSpades), Packed(11, kDiamonds)}, 1, true},
        {{Packed(4, kClubs), Packed(12, kSpades), Packed(11, kDiamonds)}, 1, false},
        {{Packed(4, kClubs), Packed(5, kHearts)}, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.column.size());
        LayTable(Game(), {{0, c.column}, {1, {Packed(8, kClubs)}}});
        SolCard* picked = Pile(0)->GetCard(c.nPicked);
        EXPECT_EQ(m_table.Drag(picked, Pile(2)), c.bTaken);
        // A taken run arrives whole: with four cards and nPicked 1, the king, queen and jack make
        // three on column 2. A refused one must leave column 2 empty, with no part of the run
        // moved.
        EXPECT_EQ(Pile(2)->Size(), c.bTaken ? static_cast<int>(c.column.size()) - c.nPicked : 0);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// The order of the drags matters: three kings fill the reserve, the fourth is refused for lack of
// room, and the columns they left decide where the double click can send one.
TEST_F(BatsfordTest, TheReserveTakesUpToThreeBareKingsAndNeverGetsOneBackByADoubleClick) {
    ASSERT_TRUE(m_table.Deal());
    // Columns 0, 3 and 4 hold lone kings, column 1 a king under a queen, and column 2 a king on
    // top of a two. Column 9 is not laid, so it is empty from the start.
    LayTable(Game(), {{0, {Packed(13, kHearts)}},
                      {1, {Packed(13, kSpades), Packed(12, kHearts)}},
                      {2, {Packed(2, kClubs), Packed(13, kClubs)}},
                      {3, {Packed(13, kDiamonds)}},
                      {4, {Packed(13, kHearts)}},
                      {5, {Packed(12, kHearts)}},
                      {6, {Packed(3, kClubs)}},
                      {7, {Packed(3, kClubs)}},
                      {8, {Packed(3, kDiamonds)}},
                      {kWaste, {Packed(5, kDiamonds)}}});
    // Only kings, none with a card on it.
    EXPECT_FALSE(m_table.Drag(Pile(kWaste)->GetTopCard(), Pile(kReserve)));
    // This king heads a run of two. An empty column would take the pair, but the reserve takes
    // single cards, so it refuses.
    EXPECT_FALSE(m_table.Drag(Pile(1)->GetCard(0), Pile(kReserve)));
    EXPECT_FALSE(m_table.Drag(Pile(5)->GetTopCard(), Pile(kReserve)));
    EXPECT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(kReserve)));
    EXPECT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(kReserve)));
    EXPECT_TRUE(m_table.Drag(Pile(3)->GetTopCard(), Pile(kReserve)));
    // A bare king like the three before it, refused just because the reserve already holds three.
    EXPECT_FALSE(m_table.Drag(Pile(4)->GetTopCard(), Pile(kReserve)));
    EXPECT_EQ(Pile(kReserve)->Size(), 3);
    // A double click sends a reserve king to an empty column, never back to the reserve.
    SolCard* king = Pile(kReserve)->GetTopCard();
    // Columns 0, 3 and 9 are empty by now, while column 2 still has its two of clubs. The king
    // goes to the first of them, column 0.
    m_table.DoubleClick(king);
    EXPECT_EQ(king->GetPile(), Pile(0));
    // The reserve takes a king from the waste too.
    LayTable(Game(), {{0, {Packed(9, kClubs)}}, {kWaste, {Packed(13, kClubs)}}});
    EXPECT_TRUE(m_table.Drag(Pile(kWaste)->GetTopCard(), Pile(kReserve)));
    EXPECT_EQ(m_table.Check(), "");
}

// The eight of hearts fits the nine of spades by rank and colour in both rounds, so the length of
// the run alone decides the result.
TEST_F(BatsfordTest, ARunBeyondAColumnsRoomIsRefused) {
    ASSERT_TRUE(m_table.Deal());
    // Column 0 holds at most 13 cards: eleven cards leave room for two more.
    std::vector<uint8_t> column0;
    // Ace to ten of diamonds are ten cards of filling; the nine of spades added next is the
    // eleventh and the one the run is dropped on.
    for (int i = 0; i < 10; ++i) column0.push_back(Packed(1 + i, kDiamonds));
    column0.push_back(Packed(9, kSpades));
    for (const int run : {2, 3}) {
        SCOPED_TRACE(run);
        std::vector<uint8_t> column1 = {Packed(1, kClubs), Packed(8, kHearts), Packed(7, kClubs),
                                        Packed(6, kHearts)};
        // Cuts the column to its ace and the run: for run 2 the eight and seven stay, for run 3
        // the six as well.
        column1.resize(1 + static_cast<size_t>(run));
        LayTable(Game(), {{0, column0}, {1, column1}});
        // 11 + 2 = 13 just fits, while 11 + 3 = 14 is one too many and the whole run must be
        // refused.
        EXPECT_EQ(m_table.Drag(Pile(1)->GetCard(1), Pile(0)), run == 2);
        EXPECT_LE(Pile(0)->Size(), 13);
    }
}

TEST_F(BatsfordTest, TheBlockedTestCountsReserveKings) {
    ASSERT_TRUE(m_table.Deal());
    // Columns 0 to 3 get red fives, 4 to 7 red sevens, 8 and 9 red nines. The ranks are two apart
    // and the colour is the same, so no card can be built on another.
    std::vector<LaidPile> stuck;
    // Ten columns of red cards: nothing goes on another.
    for (int c = 0; c < 10; ++c)
        stuck.push_back({c, {Packed(5 + 2 * (c / 4), c % 4 < 2 ? kHearts : kDiamonds)}});
    // The same reserve king appears with and without an empty column: it is a move in the first
    // case and none in the second, so merely holding a king must not count as a move.
    const struct {
        const char* pName;
        std::vector<LaidPile> extra;
        int nEmptied;  // a column left empty, or -1
        bool bMoves;
    } kCases[] = {
        {"nothing", {}, -1, false},
        {"a reserve king and an empty column", {{kReserve, {Packed(13, kSpades)}}}, 0, true},
        {"a reserve king on a full column table", {{kReserve, {Packed(13, kSpades)}}}, -1, false},
        {"a waste king and an empty column", {{kWaste, {Packed(13, kSpades)}}}, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        std::vector<LaidPile> laid;
        for (const LaidPile& pile : stuck)
            if (pile.nPile != c.nEmptied) laid.push_back(pile);
        laid.insert(laid.end(), c.extra.begin(), c.extra.end());
        LayTable(Game(), laid);
        // With nothing left to turn, the answer rests on the laid piles alone.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), c.bMoves);
    }
    // All ten columns are full again, so the reserve king has no column to go to. Spades stand at
    // the queen, though, so it can go home, and the test for moves must look from the reserve to
    // the foundations too.
    std::vector<LaidPile> queen = stuck;
    std::vector<uint8_t> spades;
    for (int r = 1; r <= 12; ++r) spades.push_back(Packed(r, kSpades));
    queen.push_back({kFirstFoundation, spades});
    queen.push_back({kReserve, {Packed(13, kSpades)}});
    LayTable(Game(), queen);
    Game().GetStock()->SetCount(0);
    EXPECT_TRUE(Game().HasMovesLeft());
}

TEST_F(BatsfordTest, TheRecordPutsEachPartAtItsOffsetAndRestores) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 13)));
    // Three turns put three cards on the waste, so its top card is in the third waste slot,
    // checked at 220 + 2 below.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1900u);
    Solitaire_Deck& deck = *Game().GetDeck();
    for (int c = 0; c < 10; ++c) {
        // A column has 22 one-byte slots, each with a card's index in the deck. Column 3 starts at
        // 66, so its fourth and top card is at 69 and the unused slot at 70 holds 0xFF, which no
        // index of a 104-card deck reaches.
        EXPECT_EQ(record[22 * c + c], deck.IndexOf(Pile(c)->GetTopCard())) << c;
        EXPECT_EQ(record[22 * c + c + 1], 0xFF) << c;
        // Two tables of ten 32-bit numbers, one entry a column: column 1 has 11 + 78 = 89 in the
        // first and 10 + 28 = 38 in the second.
        EXPECT_EQ(LoadLE<int32_t>(record.data() + 376 + 4 * c), 11 + 78 * c);
        EXPECT_EQ(LoadLE<int32_t>(record.data() + 456 + 4 * c), 10 + 14 * (c + 1));
    }
    EXPECT_EQ(record[220 + 2], deck.IndexOf(Pile(kWaste)->GetTopCard()));
    EXPECT_EQ(record[269], 0xFF);
    EXPECT_EQ(record[272], 0xFF);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    // A second table that never saw this deal must end with the same layout, so the record has to
    // carry everything the layout needs.
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
}

// A king free to move between empty columns keeps a deal open, so random play seldom ends one.
TEST_F(BatsfordTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 6, 400, false);
}

// Five hundred deals in four processes.
class BatsfordSlowPlayTest : public dravo_test::AppSandboxTest, public ::testing::WithParamInterface<int> {};

TEST_P(BatsfordSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Parameters 0 to 3 give first seeds 1000, 1125, 1250 and 1375. Each block of 125 ends where
    // the next begins, so no deal is played twice.
    PlaySeeds(Variant(), 1000 + 125 * GetParam(), 125, 300, false);
}

// Range leaves out its end, so the parameters are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(FiveHundred, BatsfordSlowPlayTest, ::testing::Range(0, 4));

}  // namespace batsford_tests
