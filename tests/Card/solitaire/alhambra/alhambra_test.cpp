// Alhambra: the foundations' deal, the one-card flip pile, the waste's rule for reserve cards,
// the two turns of the waste dealt again from its bottom with their undo, the blocked test, the
// record, and random play by the kit.
#include <gtest/gtest.h>

#include "Card/solitaire/alhambra/alhambra.h"
#include "Card/solitaire/solbuttons.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace alhambra_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Pile numbers used throughout the tests: reserves are 0 to 7, these two follow, and the
// foundations are 10 to 17. Each is the index passed to GetHand and the first member of a
// LaidPile.
constexpr int kFlip = 8;
constexpr int kWaste = 9;

// Returns an empty string when the table is in order, otherwise a description of the first rule
// found broken. The score has to equal the cards on the eight foundations, so a fresh deal already
// scores 8, one for each starting card.
std::string CheckAlhambra(Solitaire_Game& game) {
    int home = 0;
    for (int f = 10; f <= 17; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    // m_nRedeals counts the turns used, not those left: it starts at 0 and ends at 2.
    if (game.m_nRedeals < 0 || game.m_nRedeals > 2) return "turns " + std::to_string(game.m_nRedeals);
    if (game.GetHand(kFlip)->Size() > 1) return "the flip pile holds more than one card";
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 36;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Alhambra(host); };
    variant.check = &CheckAlhambra;
    return variant;
}

// The cast is unchecked, so the game passed in has to come from a table built with Variant(),
// whose create makes an Alhambra.
Alhambra& AsAlhambra(Solitaire_Game& game) {
    return static_cast<Alhambra&>(game);
}

class AlhambraTest : public dravo_test::AppSandboxTest {};

TEST_F(AlhambraTest, TheDealStartsTheFoundationsAndFillsTheReserves) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 4)));
    Solitaire_Game& game = table.Game();
    // Foundations 10 to 13 start with aces and 14 to 17 with kings. The suits run in a different
    // order in the two halves, so each foundation is matched by its own index.
    const int ranks[8] = {1, 1, 1, 1, 13, 13, 13, 13};
    const int suits[8] = {kClubs, kDiamonds, kSpades, kHearts, kDiamonds, kClubs, kHearts, kSpades};
    for (int f = 0; f < 8; ++f) {
        SolCard* card = game.GetHand(10 + f)->GetTopCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetRank(), ranks[f]) << "foundation " << f;
        EXPECT_EQ(card->GetSuit(), suits[f]) << "foundation " << f;
    }
    for (int r = 0; r < 8; ++r) {
        ASSERT_EQ(game.GetHand(r)->Size(), 4);
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(game.GetHand(r)->GetCard(c)->IsFaceUp());
    }
    // Two packs are 104 cards; 8 go to the foundations and 8 times 4 to the reserves, which leaves
    // 64.
    EXPECT_EQ(game.GetStock()->GetCount(), 64);
    EXPECT_EQ(game.GetScore(), 8);
    // One card at a time on the flip pile.
    ASSERT_TRUE(table.ClickStock());
    // The first card is still on the flip pile, so the second click is refused and the pile stays
    // at one card.
    EXPECT_FALSE(table.ClickStock());
    EXPECT_EQ(game.GetHand(kFlip)->Size(), 1);
}

// Each case asks CanAccept without moving a card. Neighbours differ by one rank in either
// direction, and king and ace count as neighbours both ways. An equal rank, a gap of two or
// another suit is refused, and an empty waste takes no reserve card.
TEST_F(AlhambraTest, TheWasteTakesAnyFlipCardButOnlyASameSuitNeighbourFromAReserve) {
    const struct {
        int nWasteRank, nWasteSuit;  // rank 0: an empty waste
        int nRank, nSuit;
        bool bTaken;
    } kCases[] = {
        {13, kSpades, 1, kSpades, true},   {1, kSpades, 13, kSpades, true},   {6, kHearts, 5, kHearts, true},
        {6, kHearts, 7, kHearts, true},    {6, kHearts, 7, kDiamonds, false}, {6, kHearts, 8, kHearts, false},
        {13, kSpades, 13, kSpades, false}, {0, 0, 5, kClubs, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nRank) + " onto " + std::to_string(c.nWasteRank));
        SolKitTable table(Variant());
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 1)));
        Solitaire_Game& game = table.Game();
        // The last card listed lies on top, so the card under test covers the nine of clubs. The
        // four of diamonds matches no waste card in suit, which shows that the flip card is
        // accepted without the neighbour rule.
        std::vector<LaidPile> piles = {{0, {Packed(9, kClubs), Packed(c.nRank, c.nSuit)}},
                                       {kFlip, {Packed(4, kDiamonds)}}};
        if (c.nWasteRank) piles.push_back({kWaste, {Packed(c.nWasteRank, c.nWasteSuit)}});
        LayTable(game, piles);
        EXPECT_EQ(game.GetHand(kWaste)->CanAccept(game.GetHand(0)->GetTopCard()), c.bTaken);
        // Never a buried reserve card, and the flip card always.
        EXPECT_FALSE(game.GetHand(kWaste)->CanAccept(game.GetHand(0)->GetCard(0)));
        EXPECT_TRUE(game.GetHand(kWaste)->CanAccept(game.GetHand(kFlip)->GetTopCard()));
    }
}

TEST_F(AlhambraTest, ADoubleClickSendsTheFlipCardOntoTheWasteWhenNoFoundationTakesIt) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 1)));
    Solitaire_Game& game = table.Game();
    // The four of diamonds can't follow the ace of clubs, so it falls through to the waste. There
    // it is neither the suit nor a neighbour of the nine of clubs, which therefore has nowhere to
    // go.
    LayTable(game, {{0, {Packed(9, kClubs)}}, {kFlip, {Packed(4, kDiamonds)}}, {10, {Packed(1, kClubs)}}});
    table.DoubleClick(game.GetHand(kFlip)->GetTopCard());
    EXPECT_EQ(game.GetHand(kFlip)->Size(), 0);
    ASSERT_EQ(game.GetHand(kWaste)->Size(), 1);
    // A reserve card neither a foundation nor the waste takes stays.
    table.DoubleClick(game.GetHand(0)->GetTopCard());
    EXPECT_EQ(game.GetHand(0)->Size(), 1);
}

TEST_F(AlhambraTest, TurnsDealTheWasteAgainFromItsBottomTwice) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 29)));
    Solitaire_Game& game = table.Game();
    Alhambra& alhambra = AsAlhambra(game);
    // Three passes through the stock with two turns between them. The first pass drags 63 cards to
    // the waste and leaves the 64th on the flip pile; the last pass drags every card and must not
    // offer the button again.
    for (int spent = 0; spent < 3; ++spent) {
        while (game.GetStock()->GetCount() > 0) {
            ASSERT_TRUE(table.ClickStock());
            // The last card stays on the flip pile: the turn takes it along.
            if (game.GetStock()->GetCount() > 0 || spent == 2) {
                ASSERT_TRUE(table.Drag(game.GetHand(kFlip)->GetTopCard(), game.GetHand(kWaste)));
            }
        }
        EXPECT_EQ(alhambra.GetStockResetButton()->IsVisible(), spent < 2) << "spent " << spent;
        if (spent == 2) break;
        // The bottom waste card was the first one dragged there, and after the turn it has to be
        // the first one dealt. It is noted before the press because the turn empties the waste.
        SolCard* bottom = game.GetHand(kWaste)->GetCard(0);
        const sol_kit::SolKitLayout before = table.Layout();
        table.Press(alhambra.GetStockResetButton());
        EXPECT_EQ(game.m_nRedeals, spent + 1);
        EXPECT_EQ(game.m_nStockCount, game.GetStock()->GetCount());
        EXPECT_EQ(table.Check(), "");
        // One undo gives the turn back with the flip card and the waste as they lay.
        table.Undo();
        EXPECT_EQ(table.Layout(), before);
        EXPECT_EQ(game.m_nRedeals, spent);
        EXPECT_TRUE(alhambra.GetStockResetButton()->IsVisible());
        // The undo took the turn back, so it is pressed again to let the next pass start from a
        // turned stock.
        table.Press(alhambra.GetStockResetButton());
        ASSERT_TRUE(table.ClickStock());
        EXPECT_EQ(game.GetHand(kFlip)->GetTopCard(), bottom);
        // Clears the flip pile, since the next pass opens with a stock click that has to succeed.
        ASSERT_TRUE(table.Drag(bottom, game.GetHand(kWaste)));
    }
    // With both turns used, repeated game-over checks must not count a further turn.
    for (int i = 0; i < 3; ++i) game.CheckGameOver();
    EXPECT_EQ(game.m_nRedeals, 2);
}

TEST_F(AlhambraTest, ASpentPositionLosesThoughTurnsAreLeft) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 2)));
    Solitaire_Game& game = table.Game();
    // The clubs wait for a two and a queen, which lie under other clubs in the reserves; every
    // other card is home, the stock, flip pile and waste are empty and no turn was used.
    auto run = [](int suit, int from, int step) {
        // Thirteen cards from `from` in steps of `step`: 1 and 1 builds ace to king, 13 and -1
        // king to ace.
        std::vector<uint8_t> cards;
        for (int n = 0, rank = from; n < 13; ++n, rank += step) cards.push_back(Packed(rank, suit));
        return cards;
    };
    auto clubs = [](std::initializer_list<int> ranks) {
        std::vector<uint8_t> cards;
        for (int rank : ranks) cards.push_back(Packed(rank, kClubs));
        return cards;
    };
    // The reserve tops are 7, 10, 4, 6, 7 and 11 of clubs, none of them the two or queen wanted.
    // The reserves hold 24 cards, the club foundations 2 and the six full ones 78, which makes 104
    // and leaves nothing for the stock.
    LayTable(game, {{0, clubs({2, 5, 6, 7})},
                    {1, clubs({2, 8, 9, 10})},
                    {2, clubs({12, 11, 3, 4})},
                    {3, clubs({12, 13, 5, 6})},
                    {4, clubs({1, 3, 4, 7})},
                    {5, clubs({8, 9, 10, 11})},
                    {10, clubs({1})},
                    {11, run(kDiamonds, 1, 1)},
                    {12, run(kSpades, 1, 1)},
                    {13, run(kHearts, 1, 1)},
                    {14, run(kDiamonds, 13, -1)},
                    {15, clubs({13})},
                    {16, run(kHearts, 13, -1)},
                    {17, run(kSpades, 13, -1)}});
    ASSERT_EQ(game.GetStock()->GetCount(), 0);
    ASSERT_EQ(table.Check(), "");
    EXPECT_FALSE(game.HasMovesLeft());
    game.CheckGameOver();
    EXPECT_TRUE(game.m_bGameOver);
    EXPECT_FALSE(game.IsWon());
    // The loss is declared without spending a turn, as there is no waste to deal again.
    EXPECT_EQ(game.m_nRedeals, 0);
}

TEST_F(AlhambraTest, TheRecordRoundTripsWithItsTurnsStockAndButton) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 37)));
    Solitaire_Game& game = table.Game();
    // Sends the whole stock to the waste so that the turn can be pressed. Five more cards then go
    // to the waste and a sixth stays on the flip pile, so the record has a used turn, a part-dealt
    // stock and a flip card to carry.
    while (game.GetStock()->GetCount() > 0) {
        table.ClickStock();
        table.Drag(game.GetHand(kFlip)->GetTopCard(), game.GetHand(kWaste));
    }
    table.Press(AsAlhambra(game).GetStockResetButton());
    for (int i = 0; i < 5; ++i) {
        table.ClickStock();
        table.Drag(game.GetHand(kFlip)->GetTopCard(), game.GetHand(kWaste));
    }
    ASSERT_TRUE(table.ClickStock());
    ASSERT_EQ(table.SaveAndRestore(), "");
    const std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1760u);
    EXPECT_EQ(record[388], 1);
    // The stock count is read low byte first; the shift binds tighter than the `|`, so no
    // parentheses are needed.
    EXPECT_EQ(record[392] | record[393] << 8, game.m_nStockCount);
    EXPECT_EQ(record[32], game.GetDeck()->IndexOf(game.GetHand(kFlip)->GetTopCard()));
    // Spent again: the button comes back with the restore.
    while (game.GetStock()->GetCount() > 0) {
        // The drag comes before the click because a card already lies on the flip pile and would
        // block the stock. The loop ends with the last card still there.
        table.Drag(game.GetHand(kFlip)->GetTopCard(), game.GetHand(kWaste));
        table.ClickStock();
    }
    // The twin has its own deal before the restore, so the matching layout and the visible button
    // come from the record. One turn of two is used, which is why the button shows.
    SolKitTable twin(Variant());
    ASSERT_TRUE(twin.Deal());
    twin.Restore(table.Save());
    EXPECT_TRUE(AsAlhambra(twin.Game()).GetStockResetButton()->IsVisible());
    EXPECT_EQ(twin.Layout(), table.Layout());
}

TEST_F(AlhambraTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 800);
}

// A thousand deals in ten processes.
class AlhambraSlowPlayTest : public AlhambraTest, public ::testing::WithParamInterface<int> {};

TEST_P(AlhambraSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Each parameter takes its own block of a hundred seeds: 3 starts at 1300 and the next block
    // at 1400, so no deal is played twice.
    PlaySeeds(Variant(), 1000 + 100 * GetParam(), 100, 400, false);
}

// Range leaves out its end, giving 0 to 9 and so seeds 1000 to 1999. Each value is a separate
// test, which lets the blocks run in parallel processes.
INSTANTIATE_TEST_SUITE_P(Thousand, AlhambraSlowPlayTest, ::testing::Range(0, 10));

}  // namespace alhambra_tests
