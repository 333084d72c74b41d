// Games per second of Pinochle self-play through the room script's states (by processor time),
// per variation at the expert skill, with the goal beside it, and the slowest single decision
// of the computer player (a bid, trump, meld or card), which must stay well inside one 16 ms
// frame. The decisions are timed in games of their own, after the measured ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "Card/pinochle/pinochleselfplay.h"

#include "gamesreporter.h"

namespace pinochle_bench {

constexpr double kGoalGamesPerSecond = 50;
constexpr int kTimedGames = 50;

void BM_PinochleSelfPlay(benchmark::State& state) {
    PinochleGameData options;
    options.m_nGameType = static_cast<int32_t>(state.range(0));
    options.m_nSkillLevel = 3;
    int32_t seed = 1;
    int64_t games = 0;
    for (auto _ : state) {
        const PinochleSelfPlayResult r = PinochleSelfPlay(options).PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    int64_t slowest = 0;
    for (int32_t s = 1; s <= kTimedGames; s++) {
        PinochleSelfPlay play(options);
        play.TimeDecisions(true);
        slowest = std::max(slowest, play.PlayGame(s).slowestDecisionNs);
    }
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_PinochleSelfPlay)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace pinochle_bench

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, pinochle_bench::kGoalGamesPerSecond);
}
