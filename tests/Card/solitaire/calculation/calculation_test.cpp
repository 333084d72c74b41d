// Calculation: the base cards, the foundations' chains, the waste piles that take only the
// turned card (and the closed fifth pile), the stock that waits for the turned card, the record,
// and random play by the kit.
#include <gtest/gtest.h>

#include "Card/solitaire/calculation/calculation.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/betsyross/stepgamekit.h"
#include "tests/support/apptestfixture.h"

namespace calculation_tests {

using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;
using step_test::Packed;

// Drives Calculation on the kit's table with stock clicks, drags and double clicks, then reads the
// outcome back from the piles. Piles 0 to 4 are the waste piles, pile 5 holds the turned card and
// piles 6 to 9 are the foundations, while the four base cards lie on the table in no pile.
// Variant() hands the game and its own rule check to the kit. A turned card has to leave pile 5
// before the next stock click can succeed, and the loops below depend on that.
constexpr int kType = 7;
constexpr int kFourColumns = 1;
constexpr int kTurned = 5;

// Gives an empty string when the rules hold, otherwise the first broken rule as text. m_nScore
// must equal the cards in piles 6 to 9, which leaves out the base cards: right after a deal it is
// 0 while GetScore() gives 4.
std::string CheckCalculation(Solitaire_Game& game) {
    int home = 0;
    for (int f = 6; f <= 9; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    for (int step = 1; step <= 4; ++step) {
        // The base cards pair rank with suit: rank 1 has suit 0, and so on up to rank 4 with suit
        // 3.
        SolCard* base = FindDeckCard(*game.GetDeck(), step, step - 1);
        if (base->GetPile() || !base->IsPlaced() || base->GetX() != 713) return "a base card moved";
    }
    auto& calculation = static_cast<Calculation&>(game);
    if (calculation.m_bFourColumns && game.GetHand(4)->Size() > 0) return "the closed pile holds a card";
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Calculation(host); };
    variant.check = &CheckCalculation;
    variant.fixed = [](SolCard* card) { return IsStepKeyCard(card); };
    return variant;
}

std::vector<uint8_t> BaseCards() {
    return {Packed(1, 0), Packed(2, 1), Packed(3, 2), Packed(4, 3)};
}

class CalculationTest : public dravo_test::AppSandboxTest {};

TEST_F(CalculationTest, TheDealLaysTheBaseCardsAndLeavesFortyEightInTheStock) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 2)));
    Solitaire_Game& game = table.Game();
    EXPECT_EQ(game.GetStock()->GetCount(), 48);
    for (int p = 0; p < 10; ++p) EXPECT_EQ(game.GetHand(p)->Size(), 0) << "pile " << p;
    for (int step = 1; step <= 4; ++step) {
        SolCard* base = FindDeckCard(*game.GetDeck(), step, step - 1);
        EXPECT_TRUE(base->IsFaceUp() && base->IsVisible() && base->IsPlaced());
        // Each base card is level with its own foundation: step 1 with pile 6, step 4 with pile 9.
        EXPECT_EQ(base->GetY(), game.GetHand(5 + step)->m_nBaseY);
        // The base cards stay put.
        table.DoubleClick(base);
        game.PickUpCard(base, base->GetX() + 4, base->GetY() + 4);
        EXPECT_FALSE(game.m_bMoveUnderWay);
        EXPECT_EQ(base->GetX(), 713);
    }
    EXPECT_EQ(game.GetScore(), 4);
}

TEST_F(CalculationTest, EachFoundationFollowsItsChainAndAWonGameScoresFiftyTwo) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(step_test::OrderTurningChains(BaseCards(), step_test::kCalculationChains)));
    step_test::PlayChainsHome(table, step_test::kCalculationChains, 6);
    EXPECT_TRUE(table.Game().IsWon());
    EXPECT_TRUE(table.Game().m_bGameOver);
    // 48 cards played from the stock plus the 4 base cards.
    EXPECT_EQ(table.Game().GetScore(), 52);
}

TEST_F(CalculationTest, AWastePileTakesOnlyTheTurnedCardUpToEighteen) {
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "four columns" : "five columns");
        SolKitTable table(Variant());
        table.SetOptions(four ? kFourColumns : 0);
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 21)));
        Solitaire_Game& game = table.Game();
        SolHand* closable = game.GetHand(4);
        EXPECT_EQ(closable->GetOutline()->IsVisible(), !four);
        ASSERT_TRUE(table.ClickStock());
        // While the turned card waits, the stock turns nothing.
        EXPECT_FALSE(table.ClickStock());
        SolCard* turned = game.GetHand(kTurned)->GetTopCard();
        EXPECT_EQ(closable->CanAccept(turned), !four);
        // From here on the card belongs to pile 0, so the other waste piles refuse it for where it
        // comes from, whatever its rank.
        ASSERT_TRUE(table.Drag(turned, game.GetHand(0)));
        // A waste pile's card never goes onto another waste pile.
        for (int w = 1; w < 5; ++w) EXPECT_FALSE(game.GetHand(w)->CanAccept(turned));
        // Pile 0 fills up to 18 cards (those the foundations do not take first).
        while (game.GetHand(0)->Size() < 18 && game.GetStock()->GetCount() > 0) {
            ASSERT_TRUE(table.ClickStock());
            // The result is not asserted, but the card must leave pile 5 one way or another, or
            // the ClickStock of the next pass fails.
            table.Drag(game.GetHand(kTurned)->GetTopCard(), game.GetHand(0));
        }
        ASSERT_EQ(game.GetHand(0)->Size(), 18);
        ASSERT_TRUE(table.ClickStock());
        // Pile 1 takes the very card that pile 0 refuses, which pins the refusal on the 18 cards
        // already there.
        EXPECT_FALSE(game.GetHand(0)->CanAccept(game.GetHand(kTurned)->GetTopCard()));
        EXPECT_TRUE(game.GetHand(1)->CanAccept(game.GetHand(kTurned)->GetTopCard()));
        EXPECT_EQ(table.Check(), "");
    }
}

TEST_F(CalculationTest, TheOptionRedealsOnlyAnUntouchedGame) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 4)));
    auto& game = static_cast<Calculation&>(table.Game());
    table.SetOptions(kFourColumns);
    game.ApplyOptions();
    table.Settle();
    EXPECT_EQ(game.m_bFourColumns, 1);
    // One turned card is enough to make the game count as touched, so the switch back to five
    // columns is ignored and the card stays in pile 5.
    ASSERT_TRUE(table.ClickStock());
    table.SetOptions(0);
    game.ApplyOptions();
    EXPECT_EQ(game.m_bFourColumns, 1);
    EXPECT_EQ(game.GetHand(kTurned)->Size(), 1);
}

TEST_F(CalculationTest, TheRecordRoundTrips) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 8)));
    Solitaire_Game& game = table.Game();
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(table.ClickStock());
        SolCard* turned = game.GetHand(kTurned)->GetTopCard();
        if (!table.Drag(turned, game.GetHand(i % 3))) table.DoubleClick(turned);
    }
    // A seventh turn leaves a card waiting in pile 5, so the record has one to store at byte 142.
    ASSERT_TRUE(table.ClickStock());
    ASSERT_EQ(table.SaveAndRestore(), "");
    const std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1588u);
    EXPECT_EQ(record[142], game.GetDeck()->IndexOf(game.GetHand(kTurned)->GetTopCard()));
    // Pile 0 starts at byte 52, and five waste piles of 18 slots end just before the turned card's
    // byte: 52 + 5 * 18 = 142.
    EXPECT_EQ(record[52], game.GetDeck()->IndexOf(game.GetHand(0)->GetCard(0)));
}

class CalculationPlayTest : public dravo_test::AppSandboxTest {
protected:
    // The two low bits of the seed pick the options, so any four seeds in a row cover the four
    // mixes: seed 1 plays four columns, 2 shows playable cards, 3 does both and 4 neither.
    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            table.SetOptions((seed & 1 ? kFourColumns : 0) | (seed & 2 ? 1 << kSolOptionShowPlayable : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(600);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            ended += outcome.bWon || outcome.bLost;
        }
        // A deal stopped by the cap of 600 counts as neither won nor lost, so just one finished
        // deal is required.
        EXPECT_GT(ended, 0);
    }
};

TEST_F(CalculationPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 12);
}

// A thousand deals in four processes.
class CalculationSlowPlayTest : public CalculationPlayTest, public ::testing::WithParamInterface<int> {};

// Each parameter takes its own block of 250 seeds: 0 plays 1000 to 1249 and 3 plays 1750 to 1999.
TEST_P(CalculationSlowPlayTest, DealsKeepTheKitsInvariants) {
    PlaySeeds(1000 + 250 * GetParam(), 250);
}

INSTANTIATE_TEST_SUITE_P(Thousand, CalculationSlowPlayTest, ::testing::Range(0, 4));

}  // namespace calculation_tests
