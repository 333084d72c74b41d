// The blackjack-column arcade games' shared test pieces: the players' own count of a column, the
// fixture on the kit's table with the flip pile and the sounds, and a whole game played by a
// counter that keeps its own score of each round.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/soltimer.h"
#include "tests/Card/solitaire/arcade/arcadekit.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace sol21_kit {

// A column's count: faces 10, the first ace from the top 11 and any other 1, and 10 off when
// that passes 21 with an ace at 11 (the result may still pass 21).
inline int BlackjackSum(const std::vector<int>& ranks) {
    int sum = 0;
    bool eleven = false;
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
        if (*it == 1) {
            sum += eleven ? 1 : 11;
            eleven = true;
        } else {
            sum += std::min(*it, 10);
        }
    }
    return sum > 21 && eleven ? sum - 10 : sum;
}

// The game's type on the kit's table, the clock at 1 s; the flip pile at flipIndex.
template <class GameType, int flipIndex>
class Sol21Test : public dravo_test::AppSandboxTest {
protected:
    explicit Sol21Test(const sol_kit::SolKitVariant& variant) : m_table(variant) {}
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::Headless().m_clock.SetMilliseconds(1000);
    }
    GameType& Game() { return static_cast<GameType&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Flip() { return Pile(flipIndex)->GetTopCard(); }
    // Deals with the stock turning these cards first.
    void DealTurning(const std::vector<uint8_t>& turns) {
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(turns)));
        Game().GetClock()->SetRunsWhileInactive(true);
    }
    int Sounds(int sound) {
        return static_cast<int>(
            std::count(m_table.Host().m_sounds.begin(), m_table.Host().m_sounds.end(), sound));
    }

    sol_kit::SolKitTable m_table;
};

// A whole game on a fresh table, played and scored by the counter (Reset, Play, Score, started).
template <class Counter>
arcade_kit::ArcadeGameResult PlayCountedGame(const sol_kit::SolKitVariant& variant, uint32_t seed,
                                             int ratePerSecond, int maxPause) {
    sol_kit::SolKitTable table(variant);
    Counter counter;
    arcade_kit::ArcadePlayer player;
    player.startRound = [&](SolArcadeGame&) { counter.Reset(); };
    player.play = [&](sol_kit::SolKitTable& t, std::mt19937& random) { return counter.Play(t, random); };
    player.roundScore = [&] { return counter.Score(); };
    player.clockStarted = [&] { return counter.started; };
    return arcade_kit::PlayWholeGame(table, player, seed, ratePerSecond, maxPause);
}

// The whole-game fixture: the clock at 1 s.
class Sol21PlayTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::Headless().m_clock.SetMilliseconds(1000);
    }
};

}  // namespace sol21_kit
