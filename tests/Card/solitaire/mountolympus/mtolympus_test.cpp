// Mount Olympus: the foundations' deal, building by twos in suit, runs, the nine-card stock
// clicks from a start that every deal resets, the refill with its undo, the record with a column
// longer than its slots, and random play by the kit.
#include "Card/solitaire/mountolympus/mtolympus.h"

#include <gtest/gtest.h>

#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace mtolympus_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Each constant is the first of eight consecutive piles, so adding 0 to 7 selects the foundation.
// The same offset gives the same suit in both rows.
constexpr int kAce = MtOlympus::kFirstAceFoundation;
constexpr int kTwo = MtOlympus::kFirstTwoFoundation;

// The kit calls this as the variant's own check; an empty string means that all is in order, and
// other text names the first rule found broken.
std::string CheckMtOlympus(Solitaire_Game& game) {
    int home = 0;
    for (int f = kAce; f < 25; ++f) home += game.GetHand(f)->Size();
    // Every card on a foundation scores one point, so score and cards home have to agree after
    // each move, undo and deal.
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    // A column that runs empty is refilled from the stock at once, so an empty column is allowed
    // only when the stock is spent.
    for (int c = 0; c < 9; ++c)
        if (game.GetHand(c)->Size() == 0 && game.GetStock()->GetCount() > 0)
            return "column " + std::to_string(c) + " empty with a stock";
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 40;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new MtOlympus(host); };
    variant.check = &CheckMtOlympus;
    return variant;
}

// The foundations as the deal lays them: aces, then twos, of clubs, hearts, spades and diamonds,
// two of each.
std::vector<LaidPile> Foundations() {
    const int suits[8] = {kClubs, kClubs, kHearts, kHearts, kSpades, kSpades, kDiamonds, kDiamonds};
    std::vector<LaidPile> laid;
    for (int f = 0; f < 8; ++f) {
        laid.push_back({kAce + f, {Packed(1, suits[f])}});
        laid.push_back({kTwo + f, {Packed(2, suits[f])}});
    }
    return laid;
}

// A card for each column that goes neither home nor on another.
const uint8_t kFillers[9] = {Packed(13, kDiamonds), Packed(13, kDiamonds), Packed(12, kDiamonds),
                             Packed(12, kDiamonds), Packed(8, kDiamonds),  Packed(8, kDiamonds),
                             Packed(7, kDiamonds),  Packed(7, kDiamonds),  Packed(7, kClubs)};

// Lay gives a test full control of the table: it names only the piles that matter, and the rest is
// filled so that it offers no move of its own.
class MtOlympusTest : public dravo_test::AppSandboxTest {
protected:
    MtOlympusTest() : m_table(Variant()) {}
    MtOlympus& Game() { return static_cast<MtOlympus&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // The foundations, the columns given, and a lone card that fits nowhere on each other column.
    void Lay(const std::vector<LaidPile>& columns, const std::vector<LaidPile>& homes = {}) {
        std::vector<LaidPile> laid = Foundations();
        // A pile in homes replaces the cards of the foundation with the same number; it does not
        // add to them. That is how a test gets an ace or a two off its foundation and into a
        // column.
        for (const LaidPile& home : homes)
            for (LaidPile& pile : laid)
                if (pile.nPile == home.nPile) pile.cards = home.cards;
        laid.insert(laid.end(), columns.begin(), columns.end());
        for (int c = 0; c < 9; ++c) {
            // A column listed with no cards counts as given, so it stays empty and gets no filler.
            // The test for blocked positions uses this.
            bool given = false;
            for (const LaidPile& pile : columns) given = given || pile.nPile == c;
            if (!given) laid.push_back({c, {kFillers[c]}});
        }
        LayTable(Game(), laid);
    }

    SolKitTable m_table;
};

TEST_F(MtOlympusTest, TheDealStartsSixteenFoundationsInSuitOrder) {
    // A value other than zero is set before the deal, so the zero checked at the end shows that
    // the deal itself resets the start column.
    Game().m_nStockColumn = 4;
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 12)));
    const int suits[8] = {kClubs, kClubs, kHearts, kHearts, kSpades, kSpades, kDiamonds, kDiamonds};
    for (int f = 0; f < 8; ++f) {
        for (const int row : {0, 1}) {
            // Row 0 is the aces and row 1 the twos. Both rows share the same x positions, 80
            // apart, so each two stands in line with the ace of its suit.
            SolHand* home = Pile((row ? kTwo : kAce) + f);
            ASSERT_EQ(home->Size(), 1);
            EXPECT_EQ(home->GetTopCard()->GetRank(), 1 + row) << f;
            EXPECT_EQ(home->GetTopCard()->GetSuit(), suits[f]) << f;
            EXPECT_EQ(home->m_nBaseX, 82 + 80 * f);
        }
    }
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Pile(c)->Size(), 1);
    EXPECT_EQ(Game().GetScore(), 16);
    // Two packs are 104 cards; 16 go to the foundations and 9 to the columns, which leaves 79.
    EXPECT_EQ(Game().GetStock()->GetCount(), 79);
    EXPECT_EQ(Game().m_nStockColumn, 0);
    EXPECT_EQ(Game().GetUndoButton()->GetX(), 700);
}

TEST_F(MtOlympusTest, EverythingBuildsByTwosInSuit) {
    ASSERT_TRUE(m_table.Deal());
    // Each case drags one card from column 1. A target of 0 means column 0, which then holds onto;
    // with a foundation as target, onto is unused and column 0 gets its filler.
    const struct {
        const char* pName;
        std::vector<LaidPile> homes;
        uint8_t card;
        int nTarget;  // a foundation, or a column holding `onto`
        uint8_t onto;
        bool bTaken;
    } kCases[] = {
        {"three of clubs home", {}, Packed(3, kClubs), kAce, 0, true},
        {"two of clubs home", {{kTwo, {Packed(4, kClubs)}}}, Packed(2, kClubs), kAce, 0, false},
        {"four of hearts home", {}, Packed(4, kHearts), kTwo + 2, 0, true},
        {"four of clubs on the hearts' two", {}, Packed(4, kClubs), kTwo + 2, 0, false},
        {"nine of hearts on the jack", {}, Packed(9, kHearts), 0, Packed(11, kHearts), true},
        {"nine of hearts on the ten", {}, Packed(9, kHearts), 0, Packed(10, kHearts), false},
        {"nine of hearts on the jack of diamonds", {}, Packed(9, kHearts), 0, Packed(11, kDiamonds), false},
        // Play never brings an ace or a two to a column; these free one from its foundation.
        {"king on a column's two",
         {{kTwo + 4, {Packed(4, kSpades)}}},
         Packed(13, kSpades),
         0,
         Packed(2, kSpades),
         false},
        {"queen on a column's ace",
         {{kAce + 4, {Packed(3, kSpades)}}},
         Packed(12, kSpades),
         0,
         Packed(1, kSpades),
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        std::vector<LaidPile> columns = {{1, {c.card}}};
        // Only a column target needs a card to land on. The tests of a two or an ace in a column
        // take that card off its foundation through homes, so the foundation still holds one card
        // and the score stays right.
        if (c.nTarget == 0) columns.push_back({0, {c.onto}});
        Lay(columns, c.homes);
        EXPECT_EQ(m_table.Drag(Pile(1)->GetTopCard(), Pile(c.nTarget)), c.bTaken);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(MtOlympusTest, FoundationsFillAtTheKingAndTheQueen) {
    ASSERT_TRUE(m_table.Deal());
    // The ace's foundation holds six cards, ace to jack, and the two's five, two to ten. The king
    // and the queen complete them at 7 and 6 cards, together the 13 of the suit. The second king
    // of clubs waits in column 2 to be tried on the full foundation.
    Lay({{0, {Packed(13, kClubs)}}, {1, {Packed(12, kClubs)}}, {2, {Packed(13, kClubs)}}},
        {{kAce,
          {Packed(1, kClubs), Packed(3, kClubs), Packed(5, kClubs), Packed(7, kClubs), Packed(9, kClubs),
           Packed(11, kClubs)}},
         {kTwo,
          {Packed(2, kClubs), Packed(4, kClubs), Packed(6, kClubs), Packed(8, kClubs), Packed(10, kClubs)}}});
    EXPECT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(kAce)));
    EXPECT_EQ(Pile(kAce)->Size(), 7);
    EXPECT_TRUE(m_table.Drag(Pile(1)->GetTopCard(), Pile(kTwo)));
    EXPECT_EQ(Pile(kTwo)->Size(), 6);
    // Full: nothing more, not even what would wrap round.
    EXPECT_FALSE(m_table.Drag(Pile(2)->GetTopCard(), Pile(kAce)));
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(MtOlympusTest, ARunByTwosMovesAsAUnit) {
    ASSERT_TRUE(m_table.Deal());
    Lay({{0, {Packed(11, kSpades)}},
         {1, {Packed(13, kHearts), Packed(9, kSpades), Packed(7, kSpades), Packed(5, kSpades)}}});
    // Taking the card at index 1 lifts the nine with the seven and the five on it. The king of
    // hearts below stays, and the nine fits the jack by two in suit.
    ASSERT_TRUE(m_table.Drag(Pile(1)->GetCard(1), Pile(0)));
    ASSERT_EQ(Pile(0)->Size(), 4);
    EXPECT_EQ(Pile(0)->GetTopCard()->GetRank(), 5);
    // Each card moves the next free place down by 16 from the base at 240: four cards give 304,
    // and the single king left on the other column gives 256.
    EXPECT_EQ(Pile(0)->GetNextY(), 240 + 4 * 16);
    EXPECT_EQ(Pile(1)->GetNextY(), 240 + 16);
    // A run that does not follow the rule stays put.
    Lay({{0, {Packed(11, kSpades)}}, {1, {Packed(13, kHearts), Packed(9, kSpades), Packed(8, kSpades)}}});
    // The nine alone would fit the jack; the eight on it is only one rank lower, so the two are
    // not a run and cannot be moved together.
    EXPECT_FALSE(m_table.Drag(Pile(1)->GetCard(1), Pile(0)));
}

TEST_F(MtOlympusTest, EachClickDealsARowAndTheNinthSeven) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 21)));
    for (int click = 1; click <= 9; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(m_table.ClickStock());
        int cards = 0;
        for (int c = 0; c < 9; ++c) cards += Pile(c)->Size();
        // The columns start with one card each. Eight clicks deal 8 * 9 = 72 of the 79 cards and
        // the ninth deals the last 7, so the total stops at 9 + 79 = 88.
        EXPECT_EQ(cards, 9 + std::min(9 * click, 79));
        // A full row leaves the start where it was.
        if (click < 9) {
            EXPECT_EQ(Game().m_nStockColumn, 0);
        }
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    // The last seven cards go to columns 0 to 6, which makes 7 * 10 + 2 * 9 = 88.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Pile(c)->Size(), c < 7 ? 10 : 9) << c;
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(MtOlympusTest, AnEmptiedColumnIsRefilledAndOneUndoTakesBothBack) {
    ASSERT_TRUE(m_table.Deal());
    Lay({{3, {Packed(3, kHearts)}}});
    // The layout is taken before the drag, so that one undo can be compared with the whole table
    // and not just with the two piles involved.
    const sol_kit::SolKitLayout before = m_table.Layout();
    SolCard* three = Pile(3)->GetTopCard();
    ASSERT_TRUE(m_table.Drag(three, Pile(kAce + 2)));
    ASSERT_EQ(Pile(3)->Size(), 1);
    // The column again holds one card, but a different one: the three is home and the stock has
    // supplied the new card.
    EXPECT_NE(Pile(3)->GetTopCard(), three);
    EXPECT_EQ(Game().GetScore(), 17);
    EXPECT_EQ(m_table.Check(), "");
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), before);
    EXPECT_EQ(Game().GetScore(), 16);
    // With the stock spent an emptied column stays empty and takes any card; that move's undo
    // takes it alone back.
    Lay({{3, {Packed(3, kHearts)}}, {4, {Packed(12, kSpades), Packed(10, kSpades)}}});
    // Spends the stock without dealing it, so the next emptied column has nothing to be refilled
    // from.
    Game().GetStock()->SetCount(0);
    ASSERT_TRUE(m_table.Drag(Pile(3)->GetTopCard(), Pile(kAce + 2)));
    EXPECT_EQ(Pile(3)->Size(), 0);
    // The queen and the ten of spades are a run by twos, so both cards move into the empty column.
    ASSERT_TRUE(m_table.Drag(Pile(4)->GetCard(0), Pile(3)));
    EXPECT_EQ(Pile(3)->Size(), 2);
    m_table.Undo();
    EXPECT_EQ(Pile(4)->Size(), 2);
    // The three of hearts is still home on its ace: without a refill, the undo reaches back over
    // the run's move only.
    EXPECT_EQ(Pile(kAce + 2)->Size(), 2);
}

TEST_F(MtOlympusTest, TheRecordKeepsAThirtyCardColumnWhole) {
    ASSERT_TRUE(m_table.Deal());
    std::vector<uint8_t> column;
    // Ranks run from 3 to 13 and start again every eleven cards, while the suit changes from
    // hearts to spades and back. No card is needed more than twice, which two packs can supply.
    for (int i = 0; i < 30; ++i) column.push_back(Packed(3 + i % 11, i / 11 % 2 ? kSpades : kHearts));
    Lay({{5, column}});
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1952u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // Every column has 20 slots, so column 5 starts at 100 and its last slot is 119; the byte
    // after it already belongs to column 6. The cards beyond the twentieth have no slot there, yet
    // the restored column has to hold all thirty.
    EXPECT_EQ(record[100 + 19], deck.IndexOf(Pile(5)->GetCard(19)));
    EXPECT_EQ(record[100 + 20], deck.IndexOf(Pile(6)->GetCard(0)));
    // The nine columns end at 9 * 20 = 180. The foundations follow with 13 slots each, and the
    // first two comes after the eight aces' foundations.
    EXPECT_EQ(record[180 + 13 * 8], deck.IndexOf(Pile(kTwo)->GetCard(0)));
    // The sixteen foundations end at 180 + 16 * 13 = 388. From there the record holds one 32-bit
    // value for each of the 25 piles, and a second such array follows at 388 + 25 * 4 = 488.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 388 + 4 * 5), 42 + 80 * 5);
    // A long column is drawn closer together: these thirty cards take up 195 below the base, where
    // a full step of 16 for each would take 480.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 488 + 4 * 5), 240 + 9 * 16 + 10 * 4 + 11);
    SolKitTable restored(Variant());
    restored.Restore(record);
    ASSERT_EQ(restored.Game().GetHand(5)->Size(), 30);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    EXPECT_EQ(restored.Check(), "");
    EXPECT_EQ(restored.SaveAndRestore(), "");
}

TEST_F(MtOlympusTest, TheBlockedTest) {
    ASSERT_TRUE(m_table.Deal());
    // The cases differ only in the columns. In the broken run the nine of spades would fit the
    // jack, but the eight on top of it holds it back; in the last case the empty column can take a
    // card from the column of two.
    const struct {
        const char* pName;
        std::vector<LaidPile> columns;
        bool bMoves;
    } kCases[] = {
        {"nothing fits", {}, false},
        {"a column's three goes home", {{0, {Packed(3, kClubs)}}}, true},
        {"a run's base fits another column",
         {{0, {Packed(11, kSpades)}}, {1, {Packed(13, kHearts), Packed(9, kSpades), Packed(7, kSpades)}}},
         true},
        {"a card within a broken run does not",
         {{0, {Packed(11, kSpades)}}, {1, {Packed(9, kSpades), Packed(8, kSpades)}}},
         false},
        {"an empty column with a column of two",
         {{0, {}}, {1, {Packed(13, kHearts), Packed(8, kSpades)}}},
         true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        Lay(c.columns);
        // The stock is emptied after the table is laid, since a click on a stock with cards would
        // itself be a move.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), c.bMoves);
    }
}

TEST_F(MtOlympusTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 500);
}

// Five hundred deals in four processes.
class MtOlympusSlowPlayTest : public dravo_test::AppSandboxTest, public ::testing::WithParamInterface<int> {};

TEST_P(MtOlympusSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Each parameter plays its own block of 125 seeds: 1000 to 1124 for 0, up to 1375 to 1499 for
    // 3. The blocks do not overlap, so the processes share no deal number.
    PlaySeeds(Variant(), 1000 + 125 * GetParam(), 125, 300, false);
}

// Range leaves out its end, so the parameters are 0 to 3, and 4 * 125 gives the five hundred
// deals.
INSTANTIATE_TEST_SUITE_P(FiveHundred, MtOlympusSlowPlayTest, ::testing::Range(0, 4));

}  // namespace mtolympus_tests
