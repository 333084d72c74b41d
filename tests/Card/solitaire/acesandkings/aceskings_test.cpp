// Aces and Kings: the deal, foundations up from the ace and down from the king whatever the
// suit, moves between foundations, the refill from the stock with its undo, the empty piles once
// the stock is spent, the reserves' rules, the blocked test, the record, and random play.
#include "Card/solitaire/acesandkings/aceskings.h"

#include <gtest/gtest.h>

#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace aceskings_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

constexpr int kWaste = AcesKings::kWaste;
constexpr int kReserve = AcesKings::kFirstReserve;
constexpr int kAce = AcesKings::kFirstAceFoundation;
constexpr int kKing = AcesKings::kFirstKingFoundation;

// Returns an empty text when the table is sound and otherwise says what is wrong. The kit gets it
// through Variant and the tests compare m_table.Check() with "".
std::string CheckAcesKings(Solitaire_Game& game) {
    int home = 0;
    // The eight foundations are walked as one run from the first ace foundation, so the king
    // foundations must follow the ace ones directly. The score is the number of cards on them,
    // whatever their ranks.
    for (int f = kAce; f < kAce + 8; ++f) home += game.GetHand(f)->Size();
    // The computed score and the stored m_nScore are both compared, so a move or an undo that
    // updates only one of them is caught.
    if (game.GetScore() != home || game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    // While the stock holds cards no pile stands empty.
    for (int p = 0; p < 4; ++p)
        if (game.GetHand(p)->Size() == 0 && game.GetStock()->GetCount() > 0)
            return "pile " + std::to_string(p) + " empty with a stock";
    return "";
}

// Describes the game to the kit: its type number, how to make one on a given host, and the check
// to run. A second table built from it, as in the record test, gets a game of its own.
sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 35;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new AcesKings(host); };
    variant.check = &CheckAcesKings;
    return variant;
}

class AcesKingsTest : public dravo_test::AppSandboxTest {
protected:
    AcesKingsTest() : m_table(Variant()) {}
    Solitaire_Game& Game() { return m_table.Game(); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // The table laid with a card that fits nowhere on each pile the layout leaves empty, as play
    // leaves them while the stock holds cards.
    void Lay(std::vector<LaidPile> laid) {
        // Two packs hold two copies of each card, so these fillers use up the sevens of clubs and
        // hearts. A layout passed to Lay should not name them again; the foundation move test uses
        // the seven of diamonds instead.
        const uint8_t fillers[4] = {Packed(7, kClubs), Packed(7, kClubs), Packed(7, kHearts),
                                    Packed(7, kHearts)};
        for (int p = 0; p < 4; ++p) {
            bool given = false;
            // A pile counts as given when the layout names it. The list was taken by value, so
            // adding the fillers does not change the caller's copy.
            for (const LaidPile& pile : laid) given = given || pile.nPile == p;
            if (!given) laid.push_back({p, {fillers[p]}});
        }
        LayTable(Game(), laid);
    }
    // Only the count is set to zero, so no cards travel to the table. It has to follow the laying,
    // because the cards that a layout does not name leave a stock behind.
    void SpendStock() {
        Game().GetStock()->SetCount(0);
        Game().GetStock()->Refresh();
    }

    SolKitTable m_table;
};

TEST_F(AcesKingsTest, TheDealFansTwoReservesOfThirteenAndFillsFourPiles) {
    // The shuffled order comes from a fixed seed, so the same deal is checked on every run.
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 3)));
    for (int r = 0; r < 2; ++r) {
        SolHand* reserve = Pile(kReserve + r);
        ASSERT_EQ(reserve->Size(), 13);
        for (int i = 0; i < 13; ++i) {
            EXPECT_TRUE(reserve->GetCard(i)->IsFaceUp());
            // Cards in a reserve lie 20 apart. The first reserve starts at x 31 and the second at
            // 423, so their last cards are at 271 and 663.
            EXPECT_EQ(reserve->GetCard(i)->GetX(), (r ? 423 : 31) + 20 * i);
        }
    }
    // Reserves in turn from the deck's end.
    EXPECT_EQ(Pile(kReserve)->GetCard(0), Game().GetDeck()->GetCard(103));
    // The deck has 104 cards and is dealt from index 103 down. The reserves take turns, so each
    // gets every second card of the first 26.
    EXPECT_EQ(Pile(kReserve + 1)->GetCard(0), Game().GetDeck()->GetCard(102));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Pile(p)->Size(), 1);
    for (int f = kAce; f < kAce + 8; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
    // 104 cards less 26 in the reserves and 4 on the piles leave 74.
    EXPECT_EQ(Game().GetStock()->GetCount(), 74);
    EXPECT_EQ(Game().GetScore(), 0);
    EXPECT_FALSE(Game().IsWon());
}

// Each case lays the foundation and puts the card on pile 0, then drags it. An empty foundation
// takes only its starting rank. A filled one goes by its top card and not by its size: a lone five
// of spades already takes a six or a four.
TEST_F(AcesKingsTest, FoundationsBuildByRankWhateverTheSuit) {
    ASSERT_TRUE(m_table.Deal());
    const struct {
        int nFoundation;
        std::vector<uint8_t> home;
        uint8_t card;
        bool bTaken;
    } kCases[] = {
        {kAce, {}, Packed(1, kHearts), true},
        {kAce, {}, Packed(2, kHearts), false},
        {kKing, {}, Packed(13, kClubs), true},
        {kKing, {}, Packed(1, kClubs), false},
        {kAce, {Packed(5, kSpades)}, Packed(6, kHearts), true},
        {kAce, {Packed(5, kSpades)}, Packed(4, kHearts), false},
        {kKing, {Packed(5, kSpades)}, Packed(4, kDiamonds), true},
        {kKing, {Packed(5, kSpades)}, Packed(6, kDiamonds), false},
        {kAce, {Packed(13, kSpades)}, Packed(1, kDiamonds), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nFoundation) + " takes " + std::to_string(c.card));
        Lay({{c.nFoundation, c.home}, {0, {c.card}}});
        // In the last case a king ends an ace foundation, and the ranks do not wrap round to
        // another ace.
        EXPECT_EQ(m_table.Drag(Pile(0)->GetTopCard(), Pile(c.nFoundation)), c.bTaken);
        // A card that goes home empties pile 0, so this also checks that the pile was refilled
        // from the stock and that the score rose with the foundation.
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(AcesKingsTest, AFoundationsTopMovesToAnotherWithoutScoring) {
    ASSERT_TRUE(m_table.Deal());
    // The ace foundation ends on a five and the king foundation on a six, so the five fits on
    // both. With 5 and 8 cards the score is 13, and after the move it is 4 + 9, still 13.
    Lay({{kAce,
          {Packed(1, kHearts), Packed(2, kClubs), Packed(3, kHearts), Packed(4, kSpades),
           Packed(5, kSpades)}},
         {kKing,
          {Packed(13, kSpades), Packed(12, kClubs), Packed(11, kClubs), Packed(10, kHearts),
           Packed(9, kHearts), Packed(8, kHearts), Packed(7, kDiamonds), Packed(6, kClubs)}},
         {0, {Packed(9, kClubs)}}});
    EXPECT_EQ(Game().GetScore(), 13);
    EXPECT_TRUE(m_table.Drag(Pile(kAce)->GetTopCard(), Pile(kKing)));
    EXPECT_EQ(Pile(kKing)->Size(), 9);
    EXPECT_EQ(Game().GetScore(), 13);
    // And never onto a pile or the waste.
    EXPECT_FALSE(m_table.Drag(Pile(kKing)->GetTopCard(), Pile(1)));
    EXPECT_FALSE(m_table.Drag(Pile(kKing)->GetTopCard(), Pile(kWaste)));
    // One undo brings the five back, although two drags were refused since. Refused drags must
    // therefore leave nothing on the undo list.
    m_table.Undo();
    EXPECT_EQ(Pile(kAce)->Size(), 5);
    EXPECT_EQ(Game().GetScore(), 13);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(AcesKingsTest, AnEmptiedPileIsRefilledFromTheStockAndOneUndoTakesBothBack) {
    ASSERT_TRUE(m_table.Deal());
    // The only card of pile 0 fits on the ace, so moving it empties the pile. The other three
    // piles hold cards and stay out of the way.
    LayTable(Game(), {{0, {Packed(2, kHearts)}},
                      {1, {Packed(7, kClubs)}},
                      {2, {Packed(8, kClubs)}},
                      {3, {Packed(9, kClubs)}},
                      {kAce, {Packed(1, kSpades)}}});
    // Puts one card on the waste as a move of its own. It shows that the refill comes from the
    // stock and not from the waste, and that the later undo does not reach too far.
    ASSERT_TRUE(m_table.ClickStock());
    const sol_kit::SolKitLayout before = m_table.Layout();
    const int stock = Game().GetStock()->GetCount();
    SolCard* two = Pile(0)->GetTopCard();
    ASSERT_TRUE(m_table.Drag(two, Pile(kAce)));
    ASSERT_EQ(Pile(0)->Size(), 1);
    // A new card stands on the pile, so its size alone would not prove the move. The stock is one
    // shorter and the waste is unchanged.
    EXPECT_NE(Pile(0)->GetTopCard(), two);
    EXPECT_EQ(Game().GetStock()->GetCount(), stock - 1);
    EXPECT_EQ(Pile(kWaste)->Size(), 1);
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    // The whole layout is compared, so the two must be back on pile 0 and the refill card back in
    // the stock after a single undo.
    EXPECT_EQ(m_table.Layout(), before);
    // The stock click before stays made.
    EXPECT_EQ(Pile(kWaste)->Size(), 1);
}

TEST_F(AcesKingsTest, WithTheStockSpentAnEmptyPileTakesAReserveWasteOrPileTop) {
    ASSERT_TRUE(m_table.Deal());
    // Piles 2 and 3 are left out and so stay empty. This is why LayTable is called directly: Lay
    // would put fillers on them.
    const std::vector<LaidPile> laid = {{0, {Packed(2, kHearts)}},
                                        {1, {Packed(7, kClubs)}},
                                        {kWaste, {Packed(4, kDiamonds), Packed(9, kSpades)}},
                                        {kReserve, {Packed(3, kDiamonds), Packed(11, kSpades)}},
                                        {kReserve + 1, {Packed(6, kDiamonds)}}};
    const struct {
        int nPile, nIndex;
        bool bTaken;
    } kCases[] = {
        {kWaste, 1, true}, {kWaste, 0, false}, {kReserve, 1, true}, {kReserve, 0, false}, {1, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nPile) + " " + std::to_string(c.nIndex));
        // The table is laid and the stock spent anew for each case, since a card that was taken
        // would otherwise fill pile 3 for the next one.
        LayTable(Game(), laid);
        SpendStock();
        SolCard* card = Pile(c.nPile)->GetCard(c.nIndex);
        EXPECT_EQ(m_table.Drag(card, Pile(3)), c.bTaken);
        EXPECT_EQ(Pile(3)->GetTopCard() == card, c.bTaken);
    }
    // Emptied with the stock spent, a pile stays empty; a reserve card never goes to the waste.
    LayTable(Game(), laid);
    SpendStock();
    // With cards in the stock, pile 0 would be refilled at once. Here it must stay empty.
    ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(2)));
    EXPECT_EQ(Pile(0)->Size(), 0);
    EXPECT_FALSE(m_table.Drag(Pile(kReserve)->GetTopCard(), Pile(kWaste)));
}

TEST_F(AcesKingsTest, TheBlockedTestWithTheStockSpent) {
    ASSERT_TRUE(m_table.Deal());
    // Four piles whose cards fit nowhere, so only the cases' cards can move.
    const std::vector<LaidPile> stuck = {{0, {Packed(7, kClubs)}},
                                         {1, {Packed(7, kClubs)}},
                                         {2, {Packed(7, kHearts)}},
                                         {3, {Packed(7, kHearts)}}};
    const struct {
        // The foundations can also feed each other. A king that tops an ace foundation can start
        // an empty king foundation, and an ace on a king foundation can start an ace one. A two
        // can start neither, but it can go on a three. For a reserve card, the nine takes the
        // eight and refuses the five.
        const char* pName;
        std::vector<LaidPile> table;
        bool bMoves;
    } kCases[] = {
        {"a king on an ace foundation and an empty king foundation", {{kAce, {Packed(13, kSpades)}}}, true},
        {"a two on an ace foundation and an empty king foundation",
         {{kAce, {Packed(1, kSpades), Packed(2, kClubs)}}},
         false},
        {"an ace on a king foundation and an empty ace foundation", {{kKing, {Packed(1, kSpades)}}}, true},
        {"an ace foundation's top goes on a king foundation",
         {{kAce, {Packed(1, kSpades), Packed(2, kClubs)}}, {kKing, {Packed(3, kClubs)}}},
         true},
        {"a reserve card goes home",
         {{kKing, {Packed(9, kClubs)}}, {kReserve, {Packed(8, kDiamonds)}}},
         true},
        {"a reserve card fits nowhere",
         {{kKing, {Packed(9, kClubs)}}, {kReserve, {Packed(5, kDiamonds)}}},
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        std::vector<LaidPile> laid = stuck;
        // The stuck piles and the case's cards are joined into one layout, so no pile is empty and
        // an empty pile cannot supply the move by itself.
        laid.insert(laid.end(), c.table.begin(), c.table.end());
        LayTable(Game(), laid);
        SpendStock();
        EXPECT_EQ(Game().HasMovesLeft(), c.bMoves);
    }
    // An empty pile with a card to take is a move.
    LayTable(Game(), {{1, {Packed(7, kClubs)}}, {kWaste, {Packed(5, kDiamonds)}}});
    SpendStock();
    EXPECT_TRUE(Game().HasMovesLeft());
}

TEST_F(AcesKingsTest, TheRecordPutsEachPartAtItsOffsetAndRestores) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 11)));
    // Two clicks put two cards on the waste, so the record has a second waste card to find and an
    // unused slot right behind it.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1724u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // Cards are stored as their index in the deck, one byte each, and an unused slot holds 0xFF.
    // The four piles come first, one card each here.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(record[p], deck.IndexOf(Pile(p)->GetTopCard()));
    EXPECT_EQ(record[4 + 1], deck.IndexOf(Pile(kWaste)->GetTopCard()));
    EXPECT_EQ(record[6], 0xFF);
    // The reserves have 13 slots each, from 108 and from 121. Slot 12 of the first is its top
    // card, and 134 is already the first foundation, empty after the deal.
    EXPECT_EQ(record[108 + 12], deck.IndexOf(Pile(kReserve)->GetTopCard()));
    EXPECT_EQ(record[121], deck.IndexOf(Pile(kReserve + 1)->GetCard(0)));
    EXPECT_EQ(record[134], 0xFF);
    // Entry 6 of each table of 32-bit numbers belongs to the second reserve. The first gives the x
    // for the next card, 423 + 20 * 13 = 683, and the second the step of 20.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 240 + 4 * 6), 423 + 20 * 13);
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 300 + 4 * 6), 20);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    // The record is loaded into a table that was never dealt, so nothing left over from the saved
    // game can hide a part that the record lacks.
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
}

TEST_F(AcesKingsTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 600);
}

// Five hundred deals in two processes.
class AcesKingsSlowPlayTest : public dravo_test::AppSandboxTest, public ::testing::WithParamInterface<int> {};

TEST_P(AcesKingsSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Parameter 0 starts at seed 1000 and parameter 1 at 1250. With 250 deals each the two runs do
    // not overlap.
    PlaySeeds(Variant(), 1000 + 250 * GetParam(), 250, 300, false);
}

// Range leaves out its end, so the parameters are 0 and 1. More of them would run on from seed
// 1500.
INSTANTIATE_TEST_SUITE_P(FiveHundred, AcesKingsSlowPlayTest, ::testing::Range(0, 2));

}  // namespace aceskings_tests
