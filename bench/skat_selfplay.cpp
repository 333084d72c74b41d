// Games per second of Skat self-play with the computer player at every seat (by processor
// time) with the goal beside it, and the slowest single step of the flow, which holds at most
// one decision of the computer player (the discard with its probe among them); a step must stay
// well inside one 16 ms frame. The steps are timed in games of their own, after the measured
// ones.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Card/skat/skatselfplay.h"

#include "gamesreporter.h"

namespace {

constexpr double kGoalGamesPerSecond = 1000;
constexpr int kTimedGames = 100;

SkatGameData Options(int skill) {
    SkatGameData options;
    options.m_nSkillLevel = skill;
    options.m_nRamschVersion = SKATR_SCHIEBERAMSCH;
    options.m_bAllowKontra = 1;
    return options;
}

void BM_SkatSelfPlay(benchmark::State& state) {
    const SkatGameData options = Options(static_cast<int>(state.range(0)));
    int32_t seed = 1;
    int64_t games = 0;
    for (auto _ : state) {
        SkatSelfPlay play(options);
        const SkatSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    int64_t slowest = 0;
    for (int32_t s = 1; s <= kTimedGames; s++) {
        SkatSelfPlay play(options);
        play.TimeSteps(true);
        slowest = std::max(slowest, play.PlayGame(s).slowestStepNs);
    }
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_SkatSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, kGoalGamesPerSecond);
}
