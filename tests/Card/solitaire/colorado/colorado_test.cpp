// Colorado: the deal, the holding pile and its stock clicks, one foundation of each kind per
// suit, the refill with its undo, the blocked test, the stream record with its damaged forms, and
// random play by the kit.
#include "Card/solitaire/colorado/colorado.h"

#include <gtest/gtest.h>

#include "kivlib/platform/bytefields.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace colorado_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// The tests reach the piles by index: 0 to 19 are the table piles, kHolding takes the card turned
// from the stock, and the foundations stand in a row from kAce, four built up from aces and four
// built down from kings.
constexpr int kHolding = Colorado::kHolding;
constexpr int kAce = Colorado::kFirstAceFoundation;
constexpr int kKing = Colorado::kFirstKingFoundation;

// Returns an empty string when the table is sound and otherwise the first broken rule as text, so
// a test can compare it with "" and print the reason. It holds between whole actions, once a
// refill has been made.
std::string CheckColorado(Solitaire_Game& game) {
    int home = 0;
    // The eight piles from kAce take in both kinds of foundation, and the score must be one point
    // for each card on them.
    for (int f = kAce; f < kAce + 8; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    // Each kind is compared only within itself, so a suit may have its ace and its king foundation
    // open together. The bottom card gives a foundation's suit, and an empty foundation gives null
    // and is passed over.
    for (int first : {kAce, kKing})
        for (int f = first; f < first + 4; ++f)
            for (int g = f + 1; g < first + 4; ++g) {
                SolCard* a = game.GetHand(f)->GetCard(0);
                SolCard* b = game.GetHand(g)->GetCard(0);
                if (a && b && a->GetSuit() == b->GetSuit()) return "two foundations of a suit";
            }
    // An empty pile is allowed only once the stock has run out, since until then the game refills
    // it within the same move.
    for (int p = 0; p < 20; ++p)
        if (game.GetHand(p)->Size() == 0 && game.GetStock()->GetCount() > 0)
            return "pile " + std::to_string(p) + " empty with a stock";
    return "";
}

// Ties the game to the kit: the kit builds the game through create and judges the table through
// check, so every test that calls m_table.Check() runs CheckColorado.
sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 38;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Colorado(host); };
    variant.check = &CheckColorado;
    // A click turns nothing while the holding pile is full.
    variant.stockDeals = [](Solitaire_Game& game) { return game.GetWastePile()->Size() == 0; };
    return variant;
}

class ColoradoTest : public dravo_test::AppSandboxTest {
protected:
    // The sandbox base is built before m_table and destroyed after it, so the game lives wholly
    // inside the sandbox.
    ColoradoTest() : m_table(Variant()) {}
    Solitaire_Game& Game() { return m_table.Game(); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // The twenty piles with the cards given and a card that fits nowhere on the rest.
    void Lay(std::vector<LaidPile> laid) {
        // The fillers run from rank 4 to rank 8, a different card for each pile; pile 7, for
        // example, gets rank 4 + 7 / 4 = 5 and suit 7 % 4 = 3. They fit nowhere while a laid
        // foundation is empty or holds just its ace or king, but a foundation standing at three
        // would take a four.
        for (int p = 0; p < 20; ++p) {
            bool given = false;
            // The scan ends before anything is appended, so growing the vector is no danger to the
            // loop. A pile that is named with no cards counts as given and gets no filler.
            for (const LaidPile& pile : laid) given = given || pile.nPile == p;
            if (!given) laid.push_back({p, {Packed(4 + p / 4, p % 4)}});
        }
        LayTable(Game(), laid);
    }

    SolKitTable m_table;
};

TEST_F(ColoradoTest, TheDealGivesTwentyPilesOneCardEach) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 8)));
    for (int p = 0; p < 20; ++p) {
        ASSERT_EQ(Pile(p)->Size(), 1) << p;
        EXPECT_TRUE(Pile(p)->GetTopCard()->IsFaceUp());
        // Cards are dealt from the end of the deck: pile 0 gets index 103 and pile 19 gets index
        // 84, which leaves indexes 0 to 83, the 84 cards expected in the stock below.
        EXPECT_EQ(Pile(p)->GetTopCard(), Game().GetDeck()->GetCard(103 - p));
    }
    for (int p = kHolding; p < 29; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    EXPECT_EQ(Game().GetStock()->GetCount(), 84);
    EXPECT_EQ(Game().GetScore(), 0);
}

TEST_F(ColoradoTest, TheHoldingCardBlocksTheStockUntilItGoesOnAnyPile) {
    // A fixed seed keeps the deal the same on every run.
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 2)));
    ASSERT_TRUE(m_table.ClickStock());
    SolCard* held = Pile(kHolding)->GetTopCard();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(m_table.ClickStock());
    // One card left the 84 with the first click, and the refused click must not take another.
    EXPECT_EQ(Game().GetStock()->GetCount(), 83);
    // A pile's card goes only home, never on another pile or the holding pile.
    EXPECT_FALSE(m_table.Drag(Pile(0)->GetTopCard(), Pile(1)));
    EXPECT_TRUE(m_table.Drag(held, Pile(7)));
    EXPECT_EQ(Pile(7)->Size(), 2);
    EXPECT_FALSE(m_table.Drag(Pile(7)->GetTopCard(), Pile(kHolding)));
    // Moving the held card away is what frees the stock again.
    EXPECT_TRUE(m_table.ClickStock());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(ColoradoTest, TheHoldingCardGoesOnAnyPileCard) {
    ASSERT_TRUE(m_table.Deal());
    for (const uint8_t onto : {Packed(2, kClubs), Packed(13, kDiamonds), Packed(9, kHearts)}) {
        // The pairs include equal cards, which needs both packs' copies, and an ace that could
        // also go home, to show that neither rank nor suit matters here.
        for (const uint8_t held : {Packed(2, kClubs), Packed(12, kSpades), Packed(1, kHearts)}) {
            SCOPED_TRACE(std::to_string(held) + " on " + std::to_string(onto));
            // The table is laid anew for each pair, so no drag depends on the one before it.
            Lay({{3, {onto}}, {kHolding, {held}}});
            EXPECT_TRUE(m_table.Drag(Pile(kHolding)->GetTopCard(), Pile(3)));
        }
    }
}

TEST_F(ColoradoTest, ASuitHasOneFoundationOfEachKind) {
    ASSERT_TRUE(m_table.Deal());
    // Each row starts one foundation with a single card, lays another card on pile 0 and drags it
    // to nTarget. The queen rows show that king foundations build down and in suit.
    const struct {
        int nStarted;  // the foundation holding the first card
        uint8_t started;
        uint8_t card;
        int nTarget;
        bool bTaken;
    } kCases[] = {
        {kAce, Packed(1, kClubs), Packed(1, kClubs), kAce + 1, false},
        {kAce, Packed(1, kClubs), Packed(1, kDiamonds), kAce + 1, true},
        {kKing, Packed(13, kClubs), Packed(13, kClubs), kKing + 2, false},
        {kKing, Packed(13, kClubs), Packed(13, kHearts), kKing + 2, true},
        {kKing, Packed(13, kClubs), Packed(12, kClubs), kKing, true},
        {kKing, Packed(13, kClubs), Packed(12, kHearts), kKing, false},
        // The two kinds do not count against each other.
        {kKing, Packed(13, kClubs), Packed(1, kClubs), kAce, true},
        {kAce, Packed(1, kClubs), Packed(2, kClubs), kAce, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.card) + " to " + std::to_string(c.nTarget));
        Lay({{c.nStarted, {c.started}}, {0, {c.card}}});
        EXPECT_EQ(m_table.Drag(Pile(0)->GetTopCard(), Pile(c.nTarget)), c.bTaken);
        // The rules must hold after a refused drag as well as after a taken one, where the score
        // rises.
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(ColoradoTest, AnEmptiedPileIsRefilledAndOneUndoTakesBothBack) {
    ASSERT_TRUE(m_table.Deal());
    Lay({{4, {Packed(1, kSpades)}}});
    // Taken before the drag so that the single undo can be compared with the whole table, not just
    // with pile 4.
    const sol_kit::SolKitLayout before = m_table.Layout();
    SolCard* ace = Pile(4)->GetTopCard();
    ASSERT_TRUE(m_table.Drag(ace, Pile(kAce + 2)));
    // The size is 1 again because a new card has already replaced the ace; the next check tells
    // the two apart.
    ASSERT_EQ(Pile(4)->Size(), 1);
    EXPECT_NE(Pile(4)->GetTopCard(), ace);
    // The refill goes straight to the pile and does not pass through the holding pile.
    EXPECT_EQ(Pile(kHolding)->Size(), 0);
    EXPECT_EQ(Game().GetScore(), 1);
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), before);
    EXPECT_EQ(Game().GetScore(), 0);
    // With the stock spent the pile stays empty; the holding card may then fill it, and its undo
    // takes back that move alone.
    Lay({{4, {Packed(1, kSpades)}}, {kHolding, {Packed(1, kHearts)}}});
    // With no cards in the stock, nothing can refill pile 4 when its ace leaves.
    Game().GetStock()->SetCount(0);
    ASSERT_TRUE(m_table.Drag(Pile(4)->GetTopCard(), Pile(kAce)));
    EXPECT_EQ(Pile(4)->Size(), 0);
    ASSERT_TRUE(m_table.Drag(Pile(kHolding)->GetTopCard(), Pile(4)));
    m_table.Undo();
    EXPECT_EQ(Pile(4)->Size(), 0);
    // The ace is still home, so its own move remains a separate undo step.
    EXPECT_EQ(Pile(kAce)->Size(), 1);
}

TEST_F(ColoradoTest, TheBlockedTestLooksHomeOnly) {
    ASSERT_TRUE(m_table.Deal());
    // Each row gives the laid piles and whether HasMovesLeft should find a move. The held three
    // could be dragged to any pile, yet it counts as no move because it cannot go home.
    const struct {
        const char* pName;
        std::vector<LaidPile> table;
        bool bMoves;
    } kCases[] = {
        {"nothing fits", {}, false},
        {"a holding card that only fits a pile", {{kHolding, {Packed(3, kClubs)}}}, false},
        {"a holding ace", {{kHolding, {Packed(1, kClubs)}}}, true},
        {"a pile's four on its three",
         {{kAce, {Packed(1, kClubs), Packed(2, kClubs), Packed(3, kClubs)}}, {2, {Packed(4, kClubs)}}},
         true},
        {"a second ace of a started suit", {{kAce, {Packed(1, kClubs)}}, {2, {Packed(1, kClubs)}}}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        Lay(c.table);
        // The stock is emptied so that the answer rests on the cards laid out alone.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), c.bMoves);
    }
}

TEST_F(ColoradoTest, TheStreamRecordKeepsEmptyPilesAndRefusesADamagedStream) {
    ASSERT_TRUE(m_table.Deal());
    Lay({{2, {Packed(1, kSpades)}}, {3, {Packed(7, kClubs), Packed(9, kDiamonds)}}});
    // Without this the emptied pile 2 would be refilled, and the record would have no empty pile
    // to show.
    Game().GetStock()->SetCount(0);
    ASSERT_TRUE(m_table.Drag(Pile(2)->GetTopCard(), Pile(kAce)));
    ASSERT_EQ(Pile(2)->Size(), 0);
    std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1904u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // Piles 0 and 1 of a card each, empty pile 2, then pile 3's two cards.
    EXPECT_EQ(record[1], 0xFF);
    // Byte 3 closes pile 1 and byte 4 closes pile 2 at once, so two separators in a row stand for
    // an empty pile.
    EXPECT_EQ(record[3], 0xFF);
    EXPECT_EQ(record[4], 0xFF);
    EXPECT_EQ(record[5], deck.IndexOf(Pile(3)->GetCard(0)));
    EXPECT_EQ(record[6], deck.IndexOf(Pile(3)->GetCard(1)));
    // The twenty table cards and their separators fit in the first 40 bytes; 0xFF fills the rest
    // up to here.
    EXPECT_EQ(record[7], 0xFF);
    EXPECT_EQ(record[199], 0xFF);
    EXPECT_EQ(record[200], 0xFF);
    EXPECT_EQ(record[201], deck.IndexOf(Pile(kAce)->GetTopCard()));
    // Entries are four bytes each, one per pile: pile 2 is read at 308 + 8 = 316 and must be 166,
    // although the pile is empty. The next table starts 116 bytes on, room for 29 piles.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 308 + 4 * 2), 10 + 78 * 2);
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 424 + 4 * 12), 300);
    {
        // A second table with its own host shows that the record alone is enough, and an empty
        // m_boxes shows that no message was raised.
        SolKitTable restored(Variant());
        restored.Restore(record);
        EXPECT_EQ(restored.Layout(), m_table.Layout());
        EXPECT_EQ(restored.Game().GetHand(2)->Size(), 0);
        EXPECT_EQ(restored.Game().GetHand(3)->Size(), 2);
        EXPECT_TRUE(restored.Host().m_boxes.empty());
    }
    struct Damage {
        const char* pName;
        size_t nOffset;
        uint8_t value;
    };
    // Each row changes one byte. Copying record[2] to offset 0 puts pile 1's card on pile 0 too,
    // 104 is one more than the last deck index, and offset 150 lies well past the 40 bytes in use.
    const Damage kDamage[] = {
        // Pile 3's first card read as a separator: its second card lies past the twentieth.
        {"21 separators", 5, 0xFF},
        {"a card twice", 0, record[2]},
        {"a card past the deck", 0, 104},
        {"a card after the stream's end", 150, 3},
    };
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.pName);
        // A fresh copy for each row keeps the damages from adding up.
        std::vector<uint8_t> bad = record;
        bad[d.nOffset] = d.value;
        SolKitTable restored(Variant());
        restored.Game().NewGame(true);
        restored.Restore(bad);
        // Exactly one message must appear, and the test stops here otherwise, since the next line
        // reads the first entry.
        ASSERT_EQ(restored.Host().m_boxes.size(), 1u);
        EXPECT_EQ(restored.Host().m_boxes[0], GetString("SID_SHELL_RESTOREDAMAGED"));
    }
}

TEST_F(ColoradoTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 600);
}

// Five hundred deals in four processes.
class ColoradoSlowPlayTest : public dravo_test::AppSandboxTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColoradoSlowPlayTest, DealsKeepTheKitsInvariants) {
    // The parameters 0 to 3 start at seeds 1000, 1125, 1250 and 1375, so the blocks of 125 do not
    // overlap.
    PlaySeeds(Variant(), 1000 + 125 * GetParam(), 125, 300, false);
}

// Range leaves out its upper end, giving four instances; changing their number or the 125 changes
// the total of 500.
INSTANTIATE_TEST_SUITE_P(FiveHundred, ColoradoSlowPlayTest, ::testing::Range(0, 4));

}  // namespace colorado_tests
