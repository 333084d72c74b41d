// Games per second of Spades self-play with the seeded stand-in player: the rules state, the
// turn flow, the scoring and the self-play checks of every step, without any decision cost.
#include <benchmark/benchmark.h>

#include "Card/spades/spadesselfplay.h"

static void BM_SpadesSelfPlay(benchmark::State& state) {
    SpadesGameData options;
    options.m_bFinishEarly = static_cast<uint8_t>(state.range(0));
    int32_t seed = 1;
    int64_t games = 0, hands = 0;
    for (auto _ : state) {
        SpadesSelfPlay play(options);
        const SpadesSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        hands += r.hands;
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpadesSelfPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
