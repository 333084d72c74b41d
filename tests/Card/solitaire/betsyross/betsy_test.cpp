// Betsy Ross: the fixed cards, the foundations' chains, the waste's one playable card, the two
// turns back with their button and undo, the record, and random play by the kit.
#include <gtest/gtest.h>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/betsyross/betsykit.h"
#include "tests/support/apptestfixture.h"

namespace betsy_tests {

using namespace betsy_test;
using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;
using step_test::Packed;

// Each test opens its own table, because some need a second one beside it.
class BetsyTest : public dravo_test::AppSandboxTest {};

// A snapshot from the bottom card to the top one. The cards still belong to the game; only the
// order is copied, so it can be compared after the waste has changed.
std::vector<SolCard*> WasteCards(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    for (int i = 0; i < game.GetHand(0)->Size(); ++i) cards.push_back(game.GetHand(0)->GetCard(i));
    return cards;
}

TEST_F(BetsyTest, TheDealLaysTheFixedCardsAndLeavesFortyFourInTheStock) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 5)));
    Solitaire_Game& game = table.Game();
    // Eight cards are fixed, four that start the foundations and four key cards, so 52 - 8 = 44
    // remain.
    EXPECT_EQ(game.GetStock()->GetCount(), 44);
    EXPECT_EQ(game.GetHand(0)->Size(), 0);
    for (int f = 1; f <= 4; ++f) {
        ASSERT_EQ(game.GetHand(f)->Size(), 1);
        // Foundation f starts with rank 2 * f, so 2, 4, 6 and 8. Its key card has rank f and suit
        // f - 1, and lies at the same height as the pile.
        EXPECT_EQ(game.GetHand(f)->GetCard(0)->GetRank(), 2 * f);
        SolCard* key = FindDeckCard(*game.GetDeck(), f, f - 1);
        EXPECT_TRUE(key->IsFaceUp() && key->IsVisible() && key->IsPlaced());
        EXPECT_EQ(key->GetY(), game.GetHand(f)->m_nBaseY);
    }
    // The key cards count as well as the foundations' first cards, so the score is 8 before any
    // move.
    EXPECT_EQ(game.GetScore(), 8);
    EXPECT_EQ(table.Check(), "");
}

TEST_F(BetsyTest, EachFoundationFollowsItsChainAndAWonGameScoresFiftyTwo) {
    SolKitTable table(Variant());
    // The stock is ordered so that the chains' cards turn up as they are needed. All 44 then go
    // home, and with the 8 fixed cards the score is 52.
    ASSERT_TRUE(table.Deal(step_test::OrderTurningChains(FixedCards(), step_test::kBetsyChains)));
    step_test::PlayChainsHome(table, step_test::kBetsyChains, 1);
    EXPECT_TRUE(table.Game().IsWon());
    EXPECT_TRUE(table.Game().m_bGameOver);
    EXPECT_EQ(table.Game().GetScore(), 52);
}

TEST_F(BetsyTest, TheFixedCardsNeverMove) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 9)));
    Solitaire_Game& game = table.Game();
    const sol_kit::SolKitLayout before = table.Layout();
    for (uint8_t packed : FixedCards()) {
        // A packed card holds its rank in the low four bits and its suit above them.
        SolCard* card = FindDeckCard(*game.GetDeck(), packed & 15, packed >> 4);
        const int x = card->GetX(), y = card->GetY();
        table.DoubleClick(card);
        // Presses four pixels inside the card's corner, as a player would. No move may begin, and
        // the card must stay exactly where it was.
        game.PickUpCard(card, x + 4, y + 4);
        EXPECT_FALSE(game.m_bMoveUnderWay);
        EXPECT_EQ(card->GetX(), x);
        EXPECT_EQ(card->GetY(), y);
        EXPECT_FALSE(table.CanPickUp(card));
    }
    EXPECT_EQ(table.Layout(), before);
}

TEST_F(BetsyTest, OnlyTheWastesTopCardMovesAndOnlyToAFoundation) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 3)));
    Solitaire_Game& game = table.Game();
    for (int i = 0; i < 10; ++i) table.ClickStock();
    // All the waste cards are asked for their targets, the buried ones too. A buried card with
    // even one target would fail the first check inside.
    for (SolCard* card : WasteCards(game)) {
        for (SolHand* target : table.Targets(card)) {
            EXPECT_EQ(card, game.GetHand(0)->GetTopCard());
            EXPECT_EQ(target->GetKind(), SOL_FOUNDATION);
        }
    }
    // Nothing goes onto the waste, the start cards included.
    for (int f = 1; f <= 4; ++f) EXPECT_FALSE(game.GetHand(0)->CanAccept(game.GetHand(f)->GetTopCard()));
}

// Each pass runs the stock out, turns the waste back, undoes that and does it again, so the next
// pass starts with one more turn spent.
TEST_F(BetsyTest, TheWasteTurnsBackTwiceAndUndoGivesATurnBack) {
    SolKitTable table(Variant());
    // No turned card fits: the foundations wait for ranks the stock never shows first.
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 11)));
    Solitaire_Game& game = table.Game();
    auto* betsy = &AsBetsy(game);
    for (int spent = 0; spent < 3; ++spent) {
        while (game.GetStock()->GetCount() > 0) ASSERT_TRUE(table.ClickStock());
        // The button shows when the stock is empty and a turn is left: on the first two passes,
        // but not on the third.
        EXPECT_EQ(betsy->GetStockResetButton()->IsVisible(), spent < 2) << "spent " << spent;
        EXPECT_EQ(game.m_nRedeals, spent);
        if (spent == 2) break;
        // Kept from before the turn back, to show both which card comes up first and that undo
        // restores the exact order.
        const std::vector<SolCard*> waste = WasteCards(game);
        table.Press(betsy->GetStockResetButton());
        EXPECT_EQ(game.m_nRedeals, spent + 1);
        EXPECT_FALSE(betsy->GetStockResetButton()->IsVisible());
        EXPECT_EQ(game.GetHand(0)->Size(), 0);
        // The first turn after the turn back shows the waste's bottom card.
        ASSERT_TRUE(table.ClickStock());
        EXPECT_EQ(game.GetHand(0)->GetTopCard(), waste.front());
        // This takes back the single stock click; the next undo takes back the turn itself.
        table.Undo();
        // Undoing the turn back lays the waste out as it lay and gives the turn back.
        table.Undo();
        EXPECT_EQ(WasteCards(game), waste);
        EXPECT_EQ(game.m_nRedeals, spent);
        EXPECT_TRUE(betsy->GetStockResetButton()->IsVisible());
        // Turned back again after the undo, or the next pass would find the count one too low.
        table.Press(betsy->GetStockResetButton());
        EXPECT_EQ(table.Check(), "");
    }
    EXPECT_EQ(game.m_nRedeals, 2);
}

TEST_F(BetsyTest, TheRecordRoundTripsWithItsTurnsAndButton) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 13)));
    Solitaire_Game& game = table.Game();
    while (game.GetStock()->GetCount() > 0) table.ClickStock();
    table.Press(AsBetsy(game).GetStockResetButton());
    for (int i = 0; i < 3; ++i) table.ClickStock();
    while (game.GetStock()->GetCount() > 0) table.ClickStock();
    ASSERT_EQ(table.SaveAndRestore(), "");
    const std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1556u);
    // Byte 188 holds the turns back already used, one at this point.
    EXPECT_EQ(record[188], 1);
    // The first waste slot and the first foundation's start card.
    EXPECT_EQ(record[52], game.GetDeck()->IndexOf(game.GetHand(0)->GetCard(0)));
    // The foundations come first in the record, and the waste starts at 52.
    EXPECT_EQ(record[0], game.GetDeck()->IndexOf(game.GetHand(1)->GetCard(0)));
    // The twin is dealt a game of its own first, so restoring has to replace a table already in
    // use.
    SolKitTable twin(Variant());
    ASSERT_TRUE(twin.Deal());
    twin.Restore(record);
    EXPECT_EQ(twin.Game().m_nRedeals, 1);
    // The stock is empty and one of the two turns is left, so the button must be visible straight
    // after restoring, with no further click.
    EXPECT_TRUE(AsBetsy(twin.Game()).GetStockResetButton()->IsVisible());
    EXPECT_EQ(twin.Layout(), table.Layout());
}

class BetsyPlayTest : public dravo_test::AppSandboxTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            // Odd seeds play with the playable cards shown and even ones without, so both settings
            // are covered in one batch.
            table.SetOptions(seed & 1 ? 1 << kSolOptionShowPlayable : 0);
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            // Adds one for a game won or lost; one that just reaches the limit of 600 adds
            // nothing.
            ended += outcome.bWon || outcome.bLost;
        }
        // At least one game in the batch must come to an end, or the play would never have tested
        // how a game finishes.
        EXPECT_GT(ended, 0);
    }
};

TEST_F(BetsyPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 12);
}

// A thousand deals in four processes.
class BetsySlowPlayTest : public BetsyPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(BetsySlowPlayTest, DealsKeepTheKitsInvariants) {
    // First seeds are 1000, 1250, 1500 and 1750, so the four blocks run up to 1999 without sharing
    // a deal.
    PlaySeeds(1000 + 250 * GetParam(), 250);
}

INSTANTIATE_TEST_SUITE_P(Thousand, BetsySlowPlayTest, ::testing::Range(0, 4));

}  // namespace betsy_tests
