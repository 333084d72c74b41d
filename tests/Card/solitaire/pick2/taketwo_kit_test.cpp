// Pick 2 played whole by the seeded arcade player: every round's score recounted from the cards
// each click took away, the rounds held to their thresholds, and the same seed the same game.
#include <gtest/gtest.h>

#include "tests/Card/solitaire/arcade/arcadeplayer.h"
#include "tests/Card/solitaire/pick2/pick2kit.h"
#include "tests/support/apptestfixture.h"

namespace {

using namespace pick2_test;
using sol_kit::SolKitAction;

constexpr arcade_clicks::ArcadeRounds kRounds = {60, 100, 2, 80000, 120000, true};

std::vector<SolCard*> OnTable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < game.GetHand(p)->Size(); ++i) cards.push_back(game.GetHand(p)->GetCard(i));
    return cards;
}

// Pairs and sequences, from the cards that left the table.
class TakeTwoRecount : public arcade_clicks::ArcadeRecount {
public:
    void StartRound(Solitaire_Game&) override { m_nPairs = m_nSequences = 0; }
    void BeforeAction(Solitaire_Game& game, const SolKitAction&) override { m_before = OnTable(game); }
    void AfterAction(Solitaire_Game& game, const SolKitAction&) override {
        std::vector<SolCard*> gone;
        for (SolCard* card : m_before)
            if (!card->GetPile() && card->IsPlaced()) gone.push_back(card);
        if (gone.empty()) return;
        ASSERT_EQ(gone.size(), 2u);
        ASSERT_TRUE(Matches(gone[0], gone[1]));
        ++(gone[0]->GetRank() == gone[1]->GetRank() ? m_nPairs : m_nSequences);
    }
    int RoundScore(Solitaire_Game& game) override {
        return 3000 * m_nPairs + 500 * m_nSequences + (game.GetHand(kTakeTwoLayout)->Size() == 0 ? 10000 : 0);
    }

private:
    std::vector<SolCard*> m_before;
    int m_nPairs = 0;
    int m_nSequences = 0;
};

class TakeTwoKitTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::Headless().m_clock.SetMilliseconds(1000);
    }
    arcade_clicks::ArcadeOutcome Play(uint32_t seed, int games) {
        sol_kit::SolKitTable table(Variant());
        TakeTwoRecount recount;
        arcade_clicks::ArcadePlayer player(table, kRounds, recount, &OnTable, seed);
        return player.Play(games);
    }
};

TEST_F(TakeTwoKitTest, WholeGamesAddUpAndFollowTheRounds) {
    const arcade_clicks::ArcadeOutcome outcome = Play(7, 12);
    EXPECT_EQ(outcome.nGames, 12);
    EXPECT_GT(outcome.nTimeOuts, 0);
    EXPECT_EQ(Play(7, 3).nHash, Play(7, 3).nHash);
    EXPECT_NE(Play(7, 3).nHash, Play(8, 3).nHash);
}

TEST_F(TakeTwoKitTest, FiveHundredGamesSlow) {
    int won = 0, rounds = 0, timeOuts = 0, cleared = 0;
    for (uint32_t seed = 1; seed <= 50 && !HasFailure(); ++seed) {
        const arcade_clicks::ArcadeOutcome outcome = Play(seed * 7919, 10);
        ASSERT_EQ(outcome.nGames, 10) << seed;
        won += outcome.nWon, rounds += outcome.nRounds, timeOuts += outcome.nTimeOuts,
            cleared += outcome.nCleared;
    }
    EXPECT_GT(rounds, 1100);
    EXPECT_GT(won, 0);
    EXPECT_GT(timeOuts, 0);
    std::printf("500 games: %d rounds, %d won, %d timed out, %d ended by the game\n", rounds, won, timeOuts,
                cleared);
}

}  // namespace
