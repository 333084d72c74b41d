// Terrace: the deal, nothing moving before the first foundation card, the base rank it sets and
// keeps through undo and save, building round the corner, the chain of refills with its undo,
// the blocked test, the record, and random play by the kit.
#include "Card/solitaire/terrace/terrace.h"

#include <gtest/gtest.h>

#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace terrace_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Tests Terrace on crafted tables and on seeded deals. A test first deals, then Lay may replace
// the table with chosen piles and set the foundations' base rank, where 0 means no foundation card
// has been played yet. Drags, stock clicks and undo then run through the kit's table, and
// CheckTerrace compares score and foundations afterwards. Cards come from two packs, so the same
// packed value may be laid twice. Piles 0 to 8 are the building piles; waste, reserve and the
// eight foundations are addressed by the constants here.
constexpr int kWaste = Terrace::kWaste;
constexpr int kReserve = Terrace::kReserve;
constexpr int kFirstFoundation = Terrace::kFirstFoundation;

// Returns an empty string when the table is in order, otherwise the first fault found. It holds
// three rules: all eight foundations share one base rank, a started foundation has that rank at
// the bottom, and the score equals the number of cards on the foundations. The order of the cards
// above the bottom is not looked at.
std::string CheckTerrace(Solitaire_Game& game) {
    int home = 0;
    // No base rank is negative, so -1 marks the first foundation, which has nothing to be compared
    // with.
    int base = -1;
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) {
        SolHand* foundation = game.GetHand(f);
        home += foundation->Size();
        if (base >= 0 && foundation->m_nBaseRank != base) return "foundations with different base ranks";
        base = foundation->m_nBaseRank;
        // An empty foundation has no bottom card and passes. While the base rank is still 0 any
        // bottom card fails, as no card has that rank.
        if (SolCard* bottom = foundation->GetCard(0); bottom && bottom->GetRank() != base)
            return "a foundation not started at its base rank";
    }
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 44;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Terrace(host); };
    variant.check = &CheckTerrace;
    return variant;
}

class TerraceTest : public dravo_test::AppSandboxTest {
protected:
    TerraceTest() : m_table(Variant()) {}
    Terrace& Game() { return static_cast<Terrace&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // Lays the table with the foundations' base rank as a game that reached it would have it.
    void Lay(const std::vector<LaidPile>& laid, int base) {
        // LayTable puts cards straight on the piles without a player's move, so nothing there
        // fixes the base rank. It has to be given afterwards, to match the bottom cards laid.
        LayTable(Game(), laid);
        Game().SetBaseRank(base);
    }

    SolKitTable m_table;
};

// Pins the deal from the end of the deck: cards 103 down to 93 make the reserve, 92 to 90 go to
// piles 0 to 2, and 104 - 11 - 3 leaves 90 in the stock.
TEST_F(TerraceTest, TheDealFansElevenInTheReserveAndGivesThreePilesACard) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 14)));
    SolHand* reserve = Pile(kReserve);
    ASSERT_EQ(reserve->Size(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(reserve->GetCard(i)->IsFaceUp());
        // The fan steps 20 to the right, so the eleventh card lies at 200 + 200 = 400.
        EXPECT_EQ(reserve->GetCard(i)->GetX(), 200 + 20 * i);
    }
    EXPECT_EQ(reserve->GetCard(0), Game().GetDeck()->GetCard(103));
    for (int p = 0; p < 9; ++p) EXPECT_EQ(Pile(p)->Size(), p < 3 ? 1 : 0) << p;
    EXPECT_EQ(Pile(0)->GetTopCard(), Game().GetDeck()->GetCard(92));
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
    EXPECT_EQ(Game().GetStock()->GetCount(), 90);
    EXPECT_EQ(Game().GetScore(), 0);
    EXPECT_EQ(Game().GetNewGameButton()->GetX(), 657);
    EXPECT_EQ(Game().GetUndoButton()->GetX(), 557);
}

TEST_F(TerraceTest, BeforeTheFirstFoundationCardOnlyAFoundationMoves) {
    ASSERT_TRUE(m_table.Deal());
    // Base rank 0 puts the table in the state before the first foundation card.
    Lay({{kReserve, {Packed(3, kClubs), Packed(6, kSpades)}},
         {0, {Packed(7, kHearts)}},
         {1, {Packed(9, kDiamonds)}},
         {2, {Packed(8, kSpades)}}},
        0);
    // A red seven on a black eight fits by rank and colour, so only the missing base rank can
    // refuse it. The same drag is repeated at the end and must then succeed.
    EXPECT_FALSE(m_table.Drag(Pile(0)->GetTopCard(), Pile(2)));
    // The reserve may not supply the first foundation card; that has to come from one of the
    // piles.
    EXPECT_FALSE(m_table.Drag(Pile(kReserve)->GetTopCard(), Pile(kFirstFoundation)));
    EXPECT_FALSE(m_table.Drag(Pile(kReserve)->GetTopCard(), Pile(3)));
    EXPECT_FALSE(m_table.ClickStock());
    // Any pile card starts the foundations and fixes their base rank.
    EXPECT_TRUE(m_table.Drag(Pile(1)->GetTopCard(), Pile(kFirstFoundation + 5)));
    // The nine went to a single foundation, yet all eight take its rank.
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, 9);
    EXPECT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(2)));
    EXPECT_EQ(m_table.Check(), "");
}

// The base rank is 7 throughout. A foundation builds up in alternating colours and goes from king
// to ace, so a black ace fits a red king, while the black two fails by rank alone.
TEST_F(TerraceTest, TheBaseRankStartsEveryFoundationAndTheyBuildRoundTheCorner) {
    ASSERT_TRUE(m_table.Deal());
    const struct {
        const char* pName;
        std::vector<uint8_t> home;
        uint8_t card;
        bool bTaken;
    } kCases[] = {
        {"a seven starts an empty foundation", {}, Packed(7, kHearts), true},
        {"an eight does not", {}, Packed(8, kHearts), false},
        {"a red eight on a black seven", {Packed(7, kClubs)}, Packed(8, kHearts), true},
        {"a black eight on a black seven", {Packed(7, kClubs)}, Packed(8, kSpades), false},
        {"an ace on a red king",
         {Packed(7, kClubs), Packed(8, kHearts), Packed(9, kSpades), Packed(10, kHearts), Packed(11, kSpades),
          Packed(12, kHearts), Packed(13, kDiamonds)},
         Packed(1, kClubs),
         true},
        {"a two on a red king",
         {Packed(7, kClubs), Packed(8, kHearts), Packed(9, kSpades), Packed(10, kHearts), Packed(11, kSpades),
          Packed(12, kHearts), Packed(13, kDiamonds)},
         Packed(2, kClubs),
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        Lay({{kFirstFoundation, {Packed(7, kDiamonds)}},
             {kFirstFoundation + 1, c.home},
             {0, {c.card}},
             {1, {Packed(5, kClubs)}},
             {2, {Packed(4, kClubs)}}},
            7);
        // A case without home cards aims at a foundation nothing was laid on; the others aim at
        // the one holding their cards.
        EXPECT_EQ(m_table.Drag(Pile(0)->GetTopCard(), Pile(kFirstFoundation + (c.home.empty() ? 2 : 1))),
                  c.bTaken);
        // Checked after refusals too, since a refused drag must leave the score equal to the
        // foundation cards.
        EXPECT_EQ(m_table.Check(), "");
    }
}

// Going down, the rank after the ace is the king. The cases separate the two conditions: a red
// king on a red ace fails by colour, a black seven on a red nine by rank.
TEST_F(TerraceTest, PilesBuildDownInAlternatingColoursAKingOnAnAce) {
    ASSERT_TRUE(m_table.Deal());
    const struct {
        uint8_t onto, card;
        bool bTaken;
    } kCases[] = {
        {Packed(1, kHearts), Packed(13, kSpades), true},
        {Packed(1, kHearts), Packed(13, kDiamonds), false},
        {Packed(9, kHearts), Packed(8, kClubs), true},
        {Packed(9, kHearts), Packed(7, kClubs), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.card) + " on " + std::to_string(c.onto));
        // The ten of clubs lies under the moved card, so the move does not empty pile 1 and set
        // off refills. The laid foundation card and base rank 5 mean the game is already open for
        // moves.
        Lay({{kFirstFoundation, {Packed(5, kDiamonds)}},
             {0, {c.onto}},
             {1, {Packed(10, kClubs), c.card}},
             {2, {Packed(4, kClubs)}}},
            5);
        EXPECT_EQ(m_table.Drag(Pile(1)->GetTopCard(), Pile(0)), c.bTaken);
    }
}

// The seven leaves pile 0 empty beside piles 3 to 8, and playing it makes the game fill all seven.
// The move and its refills must form a single undo step.
TEST_F(TerraceTest, EmptyingAPileFillsEveryEmptyPileAndOneUndoTakesAllBack) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 3)));
    Lay({{kReserve, {Packed(3, kClubs)}},
         {0, {Packed(7, kHearts)}},
         {1, {Packed(12, kSpades)}},
         {2, {Packed(12, kSpades)}},
         {kWaste, {Packed(2, kDiamonds), Packed(5, kHearts), Packed(9, kClubs)}}},
        0);
    // Taken before the drag, so that the whole table can be compared after the undo.
    const sol_kit::SolKitLayout before = m_table.Layout();
    const int stock = Game().GetStock()->GetCount();
    ASSERT_TRUE(m_table.Drag(Pile(0)->GetTopCard(), Pile(kFirstFoundation)));
    // Piles 0 and 3..8: three from the waste, top first, then four turned from the stock.
    EXPECT_EQ(Pile(0)->GetTopCard()->GetPackedCard(), Packed(9, kClubs));
    EXPECT_EQ(Pile(3)->GetTopCard()->GetPackedCard(), Packed(5, kHearts));
    EXPECT_EQ(Pile(4)->GetTopCard()->GetPackedCard(), Packed(2, kDiamonds));
    // Piles 1 and 2 already had a card and must not receive a second one.
    for (int p = 0; p < 9; ++p) EXPECT_EQ(Pile(p)->Size(), 1) << p;
    EXPECT_EQ(Pile(kWaste)->Size(), 0);
    EXPECT_EQ(Game().GetStock()->GetCount(), stock - 4);
    EXPECT_EQ(m_table.Check(), "");
    // A single call has to return the foundation card, the three waste cards in their order and
    // the four stock cards.
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), before);
    EXPECT_EQ(Game().GetStock()->GetCount(), stock);
    // The base rank stays as the first card set it.
    EXPECT_EQ(Pile(kFirstFoundation)->Size(), 0);
    // The rank was 0 before the move and is 7 now, although the layouts compared equal, so it
    // needs a check of its own.
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, 7);
}

// The counterpart of the refill chain: a card the player puts on an empty pile is a step by itself
// and must not be joined to the stock turn before it.
TEST_F(TerraceTest, APlayersMoveOntoAnEmptyPileUndoesAlone) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 3)));
    Lay({{kFirstFoundation, {Packed(6, kClubs)}},
         {0, {Packed(7, kHearts)}},
         {1, {Packed(12, kSpades)}},
         {2, {Packed(12, kSpades)}},
         {kWaste, {Packed(2, kDiamonds), Packed(9, kClubs)}}},
        6);
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.Drag(Pile(kWaste)->GetTopCard(), Pile(5)));
    m_table.Undo();
    EXPECT_EQ(Pile(5)->Size(), 0);
    // The waste had two cards and the turn made it three. A count of two here would mean that the
    // undo had taken the turn back as well.
    EXPECT_EQ(Pile(kWaste)->Size(), 3);
}

// The common table has no move of its own: two queens and a jack, all black, cannot build on each
// other, and none is a six or a red seven. Each case adds a single reserve or waste card, so the
// answer depends on that card.
TEST_F(TerraceTest, TheBlockedTestWithTheStockSpent) {
    ASSERT_TRUE(m_table.Deal());
    const struct {
        const char* pName;
        std::vector<LaidPile> table;
        bool bMoves;
    } kCases[] = {
        {"nothing fits", {}, false},
        {"a reserve card on its foundation", {{kReserve, {Packed(7, kHearts)}}}, true},
        {"a reserve card of the base rank", {{kReserve, {Packed(6, kHearts)}}}, true},
        {"a waste card on a pile", {{kWaste, {Packed(10, kHearts)}}}, true},
        {"a waste card of the wrong colour", {{kWaste, {Packed(10, kSpades)}}}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pName);
        std::vector<LaidPile> laid = {{kFirstFoundation, {Packed(6, kClubs)}},
                                      {0, {Packed(12, kSpades)}},
                                      {1, {Packed(12, kSpades)}},
                                      {2, {Packed(11, kClubs)}}};
        laid.insert(laid.end(), c.table.begin(), c.table.end());
        // Laid before the stock is emptied, because LayTable sets the stock's count from the cards
        // it did not place.
        Lay(laid, 6);
        // Foundation 11 takes a red seven; the other seven take a six.
        Game().GetStock()->SetCount(0);
        EXPECT_EQ(Game().HasMovesLeft(), c.bMoves);
    }
}

// Playing the top of pile 1 sets the base rank and lets the stock refill the empty piles; two
// stock clicks then give the waste two cards. Each index below follows from that position.
TEST_F(TerraceTest, TheRecordKeepsTheBaseRank) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 17)));
    SolCard* first = Pile(1)->GetTopCard();
    const int rank = first->GetRank();
    ASSERT_TRUE(m_table.Drag(first, Pile(kFirstFoundation + 3)));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1876u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[508], rank);
    // Pile 1 was refilled with one card, so its first entry is also its top.
    EXPECT_EQ(record[15], deck.IndexOf(Pile(1)->GetTopCard()));
    EXPECT_EQ(record[135 + 1], deck.IndexOf(Pile(kWaste)->GetTopCard()));
    // The reserve still has its eleven cards, which puts the top one at entry 10.
    EXPECT_EQ(record[239 + 10], deck.IndexOf(Pile(kReserve)->GetTopCard()));
    // Each foundation takes 13 bytes, one for each rank, so the fourth one begins 39 bytes in.
    EXPECT_EQ(record[250 + 13 * 3], deck.IndexOf(first));
    // The saved place is where the next card would go: after eleven cards, 200 + 220 = 420.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 356 + 4 * kReserve), 200 + 20 * 11);
    // Pile 8 fans downwards in steps of 20; with its one refill card the next place is 273.
    EXPECT_EQ(LoadLE<int32_t>(record.data() + 432 + 4 * 8), 253 + 20 * Pile(8)->Size());
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // The layout comparison does not cover the base rank, so it is read from each restored
    // foundation.
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f)
        EXPECT_EQ(restored.Game().GetHand(f)->m_nBaseRank, rank);
    // A base rank no card has is a damaged record.
    std::vector<uint8_t> bad = record;
    // Ranks end at 13, so 14 is the first value above the king. The rest of the record is the one
    // that just loaded.
    bad[508] = 14;
    SolKitTable refused(Variant());
    refused.Game().NewGame(true);
    refused.Restore(bad);
    EXPECT_EQ(refused.Host().m_boxes.size(), 1u);
}

// Seeds 1 to 10 with up to 500 actions each; at least one of the games must be won or lost.
TEST_F(TerraceTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 500);
}

// Five hundred deals in four processes.
class TerraceSlowPlayTest : public dravo_test::AppSandboxTest, public ::testing::WithParamInterface<int> {};

// Parameter 0 plays seeds 1000 to 1124, parameter 1 starts at 1125, and so on, so the ranges do
// not overlap. With 300 actions a game may be cut off early, so no ending is demanded.
TEST_P(TerraceSlowPlayTest, DealsKeepTheKitsInvariants) {
    PlaySeeds(Variant(), 1000 + 125 * GetParam(), 125, 300, false);
}

// Range leaves out its upper end, giving parameters 0 to 3 and 4 times 125 = 500 deals, up to seed
// 1499.
INSTANTIATE_TEST_SUITE_P(FiveHundred, TerraceSlowPlayTest, ::testing::Range(0, 4));

}  // namespace terrace_tests
