// Games per second of Pitch self-play (by processor time) with the goal beside it, and the
// slowest single step of the flow, which holds at most one decision of the computer player (the
// bid estimates are the costliest); a step must stay well inside one 16 ms frame. The steps are
// timed in games of their own, after the measured ones: the clock would cost more than a step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "Card/pitch/pitchselfplay.h"

#include "gamesreporter.h"

namespace pitch_bench {

constexpr double kGoalGamesPerSecond = 1000;
constexpr int kTimedGames = 100;

PitchGameData Options(int skill) {
    PitchGameData options;
    options.m_nSkillLevel = skill;
    return options;
}

void BM_PitchSelfPlay(benchmark::State& state) {
    const PitchGameData options = Options(static_cast<int>(state.range(0)));
    int32_t seed = 1;
    int64_t games = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        PitchSelfPlay play(options, false);
        const PitchSelfPlayResult r = play.PlayGame(seed++);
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
        PitchSelfPlay play(options, false);
        play.TimeSteps(true);
        slowest = std::max(slowest, play.PlayGame(s).slowestStepNs);
    }
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_PitchSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace pitch_bench

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, pitch_bench::kGoalGamesPerSecond);
}
