// Games per second of Euchre self-play through the room script's states (by processor time),
// with the goal beside it, and the slowest single decision of the computer player (a bid, the
// dealer's discard or a card), which must stay well inside one 16 ms frame. The decisions are
// timed in games of their own, after the measured ones: the clock would cost more than a step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "Card/euchre/euchreselfplay.h"

#include "gamesreporter.h"

namespace euchre_bench {

constexpr double kGoalGamesPerSecond = 500;
constexpr int kTimedGames = 100;

void BM_EuchreSelfPlay(benchmark::State& state) {
    EuchreGameData options;
    options.m_nSkillLevel = static_cast<int>(state.range(0));
    int32_t seed = 1;
    int64_t games = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        const EuchreSelfPlayResult r = EuchreSelfPlay(options).PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        hands += r.hands;
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    int64_t slowest = 0;
    for (int32_t s = 1; s <= kTimedGames; s++) {
        EuchreSelfPlay play(options);
        play.TimeDecisions(true);
        slowest = std::max(slowest, play.PlayGame(s).slowestDecisionNs);
    }
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_EuchreSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace euchre_bench

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, euchre_bench::kGoalGamesPerSecond);
}
