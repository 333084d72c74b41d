// Forty Thieves: the deal, building down in suit one card at a time, the waste, the blocked test
// with its long-column rule, the record, and random play by the kit.
#include "Card/solitaire/fortythieves/fortythieves.h"

#include <gtest/gtest.h>

#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace fortythieves_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Checks a game played with two packs by laying small tables, dragging single cards and comparing
// the piles, the score and the saved bytes. Piles 0 to 9 are the columns, and the waste and eight
// foundations bring the number of piles to 19. CheckFortyThieves states what must hold between
// moves and goes into the variant, so hand-made positions and random play are held to the same
// rules. The tests that follow lay their cards over a fresh deal.
constexpr int kWaste = FortyThieves::kWaste;
constexpr int kFirstFoundation = FortyThieves::kFirstFoundation;

// Returns the first broken rule as text, or an empty string when both hold. The score must equal
// the number of cards on the eight foundations, and a column may hold 15 cards at most.
std::string CheckFortyThieves(Solitaire_Game& game) {
    int home = 0;
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    // The record below gives a column 15 bytes, so a sixteenth card would have no place of its own
    // there.
    for (int c = 0; c < 10; ++c)
        if (game.GetHand(c)->Size() > 15) return "column " + std::to_string(c) + " beyond 15";
    return "";
}

// Describes the game to the kit: its type number, how to create it on a host and the check that
// belongs to it. The restore test builds its second table from the same description.
sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 39;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new FortyThieves(host); };
    variant.check = &CheckFortyThieves;
    return variant;
}

class FortyThievesTest : public dravo_test::AppSandboxTest {
protected:
    FortyThievesTest() : m_table(Variant()) {}
    Solitaire_Game& Game() { return m_table.Game(); }
    SolHand* Pile(int index) { return Game().GetHand(index); }

    SolKitTable m_table;
};

TEST_F(FortyThievesTest, TheDealLaysTenColumnsOfFourFaceUp) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 5)));
    for (int c = 0; c < 10; ++c) {
        ASSERT_EQ(Pile(c)->Size(), 4) << c;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Pile(c)->GetCard(i)->IsFaceUp()) << c << " " << i;
    }
    for (int p = kWaste; p < 19; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    // Ten columns of four take 40 of the 104 cards, which leaves 64.
    EXPECT_EQ(Game().GetStock()->GetCount(), 64);
    EXPECT_EQ(Game().GetScore(), 0);
    // The deck's last card lies at the bottom of column 0, its first dealt of the second round.
    EXPECT_EQ(Pile(0)->GetCard(0), Game().GetDeck()->GetCard(103));
    // One round takes ten cards, so column 0 gets its second card ten places further down the
    // deck, 103 - 10 = 93.
    EXPECT_EQ(Pile(0)->GetCard(1), Game().GetDeck()->GetCard(93));
}

TEST_F(FortyThievesTest, ColumnsBuildDownInSuitOneCardAtATime) {
    ASSERT_TRUE(m_table.Deal());
    const struct {
        std::vector<uint8_t> from, onto;  // onto empty: an empty column
        bool bTaken;
    } kCases[] = {
        {{Packed(7, kClubs)}, {Packed(8, kClubs)}, true},
        {{Packed(7, kClubs)}, {Packed(8, kSpades)}, false},
        {{Packed(7, kClubs)}, {Packed(6, kClubs)}, false},
        {{Packed(9, kHearts)}, {}, true},
        // A run in suit still moves only by its top card.
        {{Packed(8, kClubs), Packed(7, kClubs)}, {Packed(9, kClubs)}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.from.size() * 100 + c.onto.size());
        LayTable(Game(), {{0, c.from}, {1, c.onto}, {2, {Packed(2, kHearts)}}});
        // Takes the bottom card of column 0. In the cases with one card that is also the top; in
        // the last case it is the eight of clubs under the seven, which would fit the nine but is
        // not free to move.
        SolCard* moving = Pile(0)->GetCard(0);
        EXPECT_EQ(m_table.Drag(moving, Pile(1)), c.bTaken);
        // The result of the drag and the place of the card are checked apart, so a drag that
        // reports one thing and does another is caught.
        EXPECT_EQ(moving->GetPile() == Pile(1), c.bTaken);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(FortyThievesTest, TheWasteGivesOnlyItsTopAndTakesNothing) {
    ASSERT_TRUE(m_table.Deal());
    LayTable(Game(), {{0, {Packed(8, kClubs)}}, {1, {Packed(5, kSpades)}}, {2, {Packed(9, kClubs)}}});
    // Two clicks put two cards on the waste, so that one of them is buried.
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.ClickStock());
    SolCard* buried = Pile(kWaste)->GetCard(0);
    // Column 3 is empty and takes any card, so the refusal can only be due to the card on top. The
    // same column takes the waste's top card below.
    EXPECT_FALSE(m_table.Drag(buried, Pile(3)));
    EXPECT_FALSE(m_table.Drag(Pile(1)->GetTopCard(), Pile(kWaste)));
    EXPECT_TRUE(m_table.Drag(Pile(kWaste)->GetTopCard(), Pile(3)));
    // A foundation card never leaves, not even for the waste.
    LayTable(Game(), {{kFirstFoundation, {Packed(1, kClubs)}}, {0, {Packed(2, kClubs)}}});
    ASSERT_TRUE(m_table.ClickStock());
    EXPECT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(kFirstFoundation)));
    EXPECT_FALSE(m_table.Drag(Pile(kFirstFoundation)->GetTopCard(), Pile(kWaste)));
    // One point for the ace laid on the foundation and one for the two dragged onto it.
    EXPECT_EQ(Game().GetScore(), 2);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(FortyThievesTest, WithTheStockSpentAWasteCardAndALongColumnCountAsAMove) {
    ASSERT_TRUE(m_table.Deal());
    // Thirteen cards of which nothing moves, and the same short of its bottom card.
    const std::vector<uint8_t> longColumn = {Packed(12, kClubs),  Packed(12, kClubs),  Packed(10, kClubs),
                                             Packed(10, kClubs),  Packed(8, kClubs),   Packed(8, kClubs),
                                             Packed(12, kSpades), Packed(12, kSpades), Packed(10, kSpades),
                                             Packed(10, kSpades), Packed(8, kSpades),  Packed(8, kSpades),
                                             Packed(6, kSpades)};
    // Drops the bottom card and keeps the same top, so the two columns differ for the blocked test
    // in their length alone.
    const std::vector<uint8_t> twelve(longColumn.begin() + 1, longColumn.end());
    const uint8_t nine = Packed(9, kHearts);
    // The first three cases belong together: thirteen cards and a waste card count as a move
    // although nothing fits, while twelve cards, or thirteen with an empty waste, do not. The
    // others come in pairs that differ in one suit, such as the three of clubs or of spades for
    // the four of clubs, or are a plain move between columns.
    const struct {
        std::vector<LaidPile> table;
        bool bMoves;
    } kCases[] = {
        {{{0, longColumn}, {1, {Packed(5, kClubs)}}, {kWaste, {Packed(9, kDiamonds)}}}, true},
        {{{0, twelve}, {1, {Packed(5, kClubs)}}, {kWaste, {Packed(9, kDiamonds)}}}, false},
        {{{0, longColumn}, {1, {Packed(5, kClubs)}}}, false},
        {{{0, {Packed(4, kClubs)}}, {1, {Packed(5, kClubs)}}}, true},
        {{{0, {Packed(4, kClubs)}}, {1, {nine}}, {kWaste, {Packed(3, kClubs)}}}, true},
        {{{0, {Packed(4, kClubs)}}, {1, {nine}}, {kWaste, {Packed(3, kSpades)}}}, false},
        {{{0, {Packed(2, kClubs)}}, {1, {nine}}, {kFirstFoundation, {Packed(1, kClubs)}}}, true},
        {{{0, {Packed(2, kClubs)}}, {1, {nine}}, {kFirstFoundation, {Packed(1, kHearts)}}}, false},
    };
    // Kings and jacks of the red suits: no move among them or with the cases' cards.
    const uint8_t fillers[8] = {Packed(13, kHearts),   Packed(13, kHearts),  Packed(13, kDiamonds),
                                Packed(13, kDiamonds), Packed(11, kHearts),  Packed(11, kHearts),
                                Packed(11, kDiamonds), Packed(11, kDiamonds)};
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(i);
        std::vector<LaidPile> laid = kCases[i].table;
        // Columns 2 to 9 must not stay empty, since an empty column takes any card and every case
        // would then have a move.
        for (int c = 2; c < 10; ++c) laid.push_back({c, {fillers[c - 2]}});
        LayTable(Game(), laid);
        // With no stock left to turn, the laid cards alone decide the answer.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), kCases[i].bMoves);
    }
}

TEST_F(FortyThievesTest, TheRecordPutsEachPartAtItsOffsetAndRestores) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 9)));
    // Three cards on the waste give its part of the record something to hold and bring the stock
    // from 64 to 61.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1876u);
    Solitaire_Deck& deck = *Game().GetDeck();
    for (int c = 0; c < 10; ++c) {
        // Columns have 15 bytes each. Four cards were dealt, so entry 3 is the last one used and
        // entry 4 is empty.
        EXPECT_EQ(record[15 * c + 3], deck.IndexOf(Pile(c)->GetCard(3))) << c;
        EXPECT_EQ(record[15 * c + 4], 0xFF) << c;
        EXPECT_EQ(LoadLE<int32_t>(record.data() + 360 + 4 * c), 11 + 78 * c);
        // The next card's y: 120 for the column's start plus 17 for each of its four cards, 188 in
        // all.
        EXPECT_EQ(LoadLE<int32_t>(record.data() + 436 + 4 * c), 120 + 4 * 17);
    }
    // Ten columns of 15 bytes end at 150, where the waste begins; its top is the third card, at
    // entry 2.
    EXPECT_EQ(record[150 + 2], deck.IndexOf(Pile(kWaste)->GetTopCard()));
    EXPECT_EQ(record[254], 0xFF);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    // A new table has only the record to go by, so the layout and the stock count compared below
    // must both come from it.
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Game().GetStock()->GetCount(), 61);
}

TEST_F(FortyThievesTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 600);
}

// Five hundred deals in two processes.
class FortyThievesSlowPlayTest : public dravo_test::AppSandboxTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(FortyThievesSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Parameter 0 starts at seed 1000 and parameter 1 at 1250. The step equals the number of deals
    // in a part, and changing one without the other would repeat deals or skip some.
    PlaySeeds(Variant(), 1000 + 250 * GetParam(), 250, 300, false);
}

// Range leaves out its end, so the parameters are 0 and 1: two parts of 250 deals.
INSTANTIATE_TEST_SUITE_P(FiveHundred, FortyThievesSlowPlayTest, ::testing::Range(0, 2));

}  // namespace fortythieves_tests
