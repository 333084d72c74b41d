// Games per second of Spades self-play with the computer player in every seat, per skill level,
// and the slowest single bid or card decision seen by processor time (target: well under one
// 16 ms frame); the seeded stand-in alone gives the cost of the rules, the turn flow and the
// checks.
#include <benchmark/benchmark.h>

#include "Card/spades/spadesselfplay.h"

namespace spades_bench {

constexpr int kTimedGames = 100;

}  // namespace spades_bench

static void BM_SpadesSelfPlay(benchmark::State& state) {
    SpadesGameData options;
    options.m_bFinishEarly = 1;
    const int skill = static_cast<int>(state.range(0));
    SpadesSelfPlaySetup setup;
    setup.standIn = skill == 0;
    if (skill > 0) options.m_nSkillLevel = skill;
    int32_t seed = 1;
    int64_t games = 0, hands = 0;
    for (auto _ : state) {
        SpadesSelfPlay play(options, setup);
        const SpadesSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        hands += r.hands;
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    // The decisions are timed in games of their own, after the measured ones: the clock would
    // cost more than many a decision.
    setup.timeDecisions = true;
    int64_t slowest = 0;
    for (int32_t s = 1; s <= spades_bench::kTimedGames; s++) {
        SpadesSelfPlay play(options, setup);
        const SpadesSelfPlayResult r = play.PlayGame(s);
        if (r.slowestDecisionNs > slowest) slowest = r.slowestDecisionNs;
    }
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
// 0: the stand-in; 1 to 3: the computer player's beginner, intermediate and expert.
BENCHMARK(BM_SpadesSelfPlay)->ArgName("skill")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
