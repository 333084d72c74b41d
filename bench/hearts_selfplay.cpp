// Games per second of Hearts self-play, and the slowest single step of the flow (which holds at
// most one decision of the computer player); a step must stay well inside one 16 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Card/hearts/heartsselfplay.h"

static void BM_HeartsSelfPlay(benchmark::State& state) {
    HeartsGameData options;
    options.m_nSkillLevel = static_cast<int32_t>(state.range(0));
    int32_t seed = 1;
    int64_t slowest = 0, games = 0;
    for (auto _ : state) {
        HeartsSelfPlay play(options);
        const HeartsSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        slowest = std::max(slowest, r.slowestStepNs);
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_HeartsSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
