// Games per second (by processor time) of the children's games' self-play between computer
// players: Crazy Eights and Go Fish at each skill, Old Maid, each with the goal beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsselfplay.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/oldmaid/oldmaidselfplay.h"

#include "gamesreporter.h"

namespace {

constexpr double kGoalGamesPerSecond = 10000;

// Runs one game per iteration from seed 1 on; the result's error stops the run.
template <class Play>
void PlayGames(benchmark::State& state, Play play) {
    int32_t seed = 1;
    int64_t games = 0;
    for (auto _ : state) {
        std::string error;
        if (!play(seed++, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_CrazyEightsSelfPlay(benchmark::State& state) {
    CrazySelfPlaySetup setup;
    setup.options.m_nSkillLevel = static_cast<int32_t>(state.range(0));
    PlayGames(state, [&](int32_t seed, std::string& error) {
        CrazySelfPlay play(setup);
        const CrazySelfPlayResult r = play.PlayGame(seed);
        error = r.error;
        return r.finished;
    });
}
BENCHMARK(BM_CrazyEightsSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_GoFishSelfPlay(benchmark::State& state) {
    GoFishSelfPlayOptions options;
    options.skill = static_cast<int>(state.range(0));
    PlayGames(state, [&](int32_t seed, std::string& error) {
        GoFishSelfPlay play(options);
        const GoFishSelfPlayResult r = play.PlayGame(seed);
        error = r.error;
        return r.finished;
    });
}
BENCHMARK(BM_GoFishSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_OldMaidSelfPlay(benchmark::State& state) {
    PlayGames(state, [](int32_t seed, std::string& error) {
        OldMaidSelfPlay play{OldMaidSelfPlayOptions{}};
        const OldMaidSelfPlayResult r = play.PlayGame(seed);
        error = r.error;
        return r.finished;
    });
}
BENCHMARK(BM_OldMaidSelfPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, kGoalGamesPerSecond);
}
