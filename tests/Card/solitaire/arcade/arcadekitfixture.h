// A fixture for an arcade variant played whole by the seeded arcade player on a one-second clock,
// with the two runs every arcade variant's kit test makes: a few games checked against the
// rounds and the seed, and a long seeded run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "tests/Card/solitaire/arcade/arcadeplayer.h"
#include "tests/support/apptestfixture.h"

namespace arcade_clicks {

template <class Recount>
class ArcadeKitFixture : public dravo_test::AppSandboxTest {
protected:
    using TableCards = std::function<std::vector<SolCard*>(Solitaire_Game&)>;

    ArcadeKitFixture(sol_kit::SolKitVariant (*variant)(), const ArcadeRounds& rounds, TableCards anyCards)
        : m_variant(variant), m_rounds(rounds), m_anyCards(std::move(anyCards)) {}

    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::Headless().m_clock.SetMilliseconds(1000);
    }

    ArcadeOutcome Play(uint32_t seed, int games) {
        sol_kit::SolKitTable table(m_variant());
        Recount recount;
        ArcadePlayer player(table, m_rounds, recount, m_anyCards, seed);
        return player.Play(games);
    }

    // Twelve games end, some by the clock; a seed plays the same games, another seed others.
    void PlayWholeGames() {
        const ArcadeOutcome outcome = Play(7, 12);
        EXPECT_EQ(outcome.nGames, 12);
        EXPECT_GT(outcome.nTimeOuts, 0);
        EXPECT_EQ(Play(7, 3).nHash, Play(7, 3).nHash);
        EXPECT_NE(Play(7, 3).nHash, Play(8, 3).nHash);
    }

    // Fifty seeds of ten games each.
    void PlayFiveHundredGames() {
        int won = 0, rounds = 0, timeOuts = 0, cleared = 0;
        for (uint32_t seed = 1; seed <= 50 && !HasFailure(); ++seed) {
            const ArcadeOutcome outcome = Play(seed * 7919, 10);
            ASSERT_EQ(outcome.nGames, 10) << seed;
            won += outcome.nWon, rounds += outcome.nRounds, timeOuts += outcome.nTimeOuts,
                cleared += outcome.nCleared;
        }
        EXPECT_GT(rounds, 1100);
        EXPECT_GT(won, 0);
        EXPECT_GT(timeOuts, 0);
        std::printf("500 games: %d rounds, %d won, %d timed out, %d ended by the game\n", rounds, won,
                    timeOuts, cleared);
    }

private:
    sol_kit::SolKitVariant (*m_variant)();
    const ArcadeRounds& m_rounds;
    TableCards m_anyCards;
};

}  // namespace arcade_clicks
