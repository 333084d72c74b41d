// Whole arcade games on the kit's table, played by a seeded player against the headless clock:
// every round is a seeded deal, the clock is advanced between plays (so rounds sometimes run
// out), and the standings' OK deals the next round. A game's test keeps its own count of the
// round's score from what it played; the runner checks the game's total against that count and
// the time bonus it works out from the time it let pass, and that the rounds follow the table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/platform/timer.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/testplatform.h"

namespace arcade_kit {

// The record written, restored into a second game and written again: empty when both writes
// match, the seconds (at `secondsAt`) coming back as saved, at most `roundTime`.
inline std::string RoundTrip(sol_kit::SolKitTable& table, const sol_kit::SolKitVariant& variant,
                             size_t secondsAt, int roundTime) {
    const std::vector<uint8_t> first = table.Save();
    sol_kit::SolKitTable twin(variant);
    std::memcpy(twin.Host().m_block, table.Host().m_block, sizeof(twin.Host().m_block));
    twin.Host().m_nGameTime = table.Host().m_nGameTime;
    twin.Restore(first);
    std::vector<uint8_t> second = twin.Save();
    if (second.size() != first.size()) return "the record changed its size";
    int32_t seconds = 0, restored = 0;
    std::memcpy(&seconds, first.data() + secondsAt, 4);
    std::memcpy(&restored, second.data() + secondsAt, 4);
    if (restored != std::min(seconds, roundTime))
        return "seconds " + std::to_string(seconds) + " came back as " + std::to_string(restored);
    std::memcpy(second.data() + secondsAt, first.data() + secondsAt, 4);
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(first[i]) + " then " +
                   std::to_string(second[i]);
    if (std::string broken = twin.Check(); !broken.empty()) return "restored: " + broken;
    if (twin.Layout() != table.Layout()) return "the restored layout differs";
    return "";
}

// The game's own player and its count of the round.
struct ArcadePlayer {
    // A new round is dealt: the count starts again.
    std::function<void(SolArcadeGame&)> startRound;
    // One play chosen by the generator, counted; false when no play is left.
    std::function<bool(sol_kit::SolKitTable&, std::mt19937&)> play;
    // The round's score as counted.
    std::function<int()> roundScore;
    // Whether the count holds that the clock has started.
    std::function<bool()> clockStarted;
};

struct ArcadeGameResult {
    int nRounds = 0;
    int nTotal = 0;
    bool bWon = false;
    int nTimeOuts = 0;
    uint64_t nHash = 1469598103934665603ull;
};

inline void MixHash(uint64_t& hash, int64_t value) {
    hash = (hash ^ static_cast<uint64_t>(value)) * 1099511628211ull;
}

// Plays one whole game from round 1 to its end. `ratePerSecond` is the type's time bonus;
// `maxPause` the longest pause (ms) between plays in a slow round; a brisk one pauses a third as
// long.
inline ArcadeGameResult PlayWholeGame(sol_kit::SolKitTable& table, ArcadePlayer& player, uint32_t seed,
                                      int ratePerSecond, int maxPause) {
    ArcadeGameResult result;
    std::mt19937 random(seed);
    auto& game = static_cast<SolArcadeGame&>(table.Game());
    const SolArcadeRules& rules = game.GetRules();
    const int bonusRound = rules.nLastRegularRound + 1;
    auto& clock = dravo_test::Headless().m_clock;
    int expectedRound = 1;
    int expectedTotal = 0;
    // Every game starts at the same time, so a seed plays the same game.
    clock.SetMilliseconds(1000);
    const uint64_t gameStart = clock.Milliseconds();
    const int played = game.GetProfile().GetSolitaireGamesPlayed(game.GetType());
    for (int round = 0; round < bonusRound + 1; ++round) {
        const std::vector<uint8_t> order =
            sol_kit::ShuffledOrder(game, seed * 7919u + static_cast<uint32_t>(round));
        if (round == 0) {
            if (!table.Deal(order)) {
                ADD_FAILURE() << "seed " << seed << ": the deal did not end";
                return result;
            }
        } else {
            // The standings' OK.
            game.SetDealOrder(order);
            game.StopAnimations();
            table.Settle();
        }
        game.GetClock()->SetRunsWhileInactive(true);
        EXPECT_EQ(game.m_nRound, expectedRound) << "seed " << seed;
        EXPECT_EQ(game.m_nTotalScore, expectedTotal) << "seed " << seed;
        if (testing::Test::HasFailure()) return result;
        player.startRound(game);
        const int roundTicks = Solitaire_Game::GetRoundTime(game.GetType()) * 60;
        // Some rounds are played briskly, others slowly enough to run out of time.
        const int pause = random() % 2 ? maxPause : maxPause / 3;
        uint64_t started = 0;
        bool timedOut = false;
        for (int plays = 0; plays < 400 && !game.IsRoundOver(); ++plays) {
            const bool wasStarted = player.clockStarted();
            // Now and then the new-game button ends the round early.
            if (random() % 150 == 0) {
                table.Press(game.GetNewGameButton());
            } else if (!player.play(table, random)) {
                ADD_FAILURE() << "seed " << seed << ": no play left, yet the round goes on";
                return result;
            }
            if (!wasStarted && player.clockStarted()) started = clock.Milliseconds();
            if (game.IsRoundOver()) break;
            EXPECT_EQ(game.m_bClockStarted, player.clockStarted()) << "seed " << seed;
            clock.Advance(static_cast<uint64_t>(random() % static_cast<uint32_t>(pause + 1)));
            game.GetClock()->Doit();
            if (started != 0 &&
                Timer::TicksFromMilliseconds(clock.Milliseconds()) - Timer::TicksFromMilliseconds(started) >=
                    roundTicks) {
                timedOut = true;
                EXPECT_TRUE(game.IsRoundOver())
                    << "seed " << seed << ": the clock ran out but the round goes on";
            }
        }
        if (!game.IsRoundOver()) {
            ADD_FAILURE() << "seed " << seed << ": the round did not end";
            return result;
        }
        // The recount: the round's score as played and the bonus for the time the runner let pass.
        int secondsLeft = roundTicks / 60;
        if (started != 0) {
            const int elapsed =
                Timer::TicksFromMilliseconds(clock.Milliseconds()) - Timer::TicksFromMilliseconds(started);
            secondsLeft = std::max(0, (roundTicks - elapsed + 59) / 60);
        }
        if (timedOut) secondsLeft = 0;
        result.nTimeOuts += timedOut ? 1 : 0;
        expectedTotal += player.roundScore() + ratePerSecond * secondsLeft;
        EXPECT_EQ(game.m_nTotalScore, expectedTotal)
            << "seed " << seed << " round " << expectedRound << ": score " << player.roundScore() << ", "
            << secondsLeft << " s left";
        MixHash(result.nHash, expectedRound);
        MixHash(result.nHash, game.m_nTotalScore);
        ++result.nRounds;
        const bool last = expectedRound == bonusRound ||
                          (expectedRound == rules.nLastRegularRound && expectedTotal < rules.nBonusThreshold);
        // A finished game stands at its bonus round and counts in the statistics.
        EXPECT_EQ(game.m_nRound == bonusRound, last) << "seed " << seed << " round " << expectedRound;
        table.Settle();
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesPlayed(game.GetType()), played + (last ? 1 : 0))
            << "seed " << seed;
        result.nTotal = game.m_nTotalScore;
        if (testing::Test::HasFailure()) return result;
        if (last) {
            result.bWon = expectedTotal >= rules.nWinThreshold;
            EXPECT_EQ(game.IsWon(), result.bWon) << "seed " << seed;
            break;
        }
        expectedRound += 1;
    }
    // The next deal starts a new game.
    game.StopAnimations();
    table.Settle();
    EXPECT_EQ(game.m_nRound, 1) << "seed " << seed;
    EXPECT_EQ(game.m_nTotalScore, 0) << "seed " << seed;
    MixHash(result.nHash, static_cast<int64_t>(clock.Milliseconds() - gameStart));
    return result;
}

}  // namespace arcade_kit
