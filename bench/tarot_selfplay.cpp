// Games per second of Tarot self-play with the stand-in player (by processor time), for each
// game length: the cost of the rules and the turn flow alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Card/tarot/tarotselfplay.h"

#include "gamesreporter.h"

namespace tarot_bench {

constexpr double kGoalGamesPerSecond = 200;

TarotGameData Options(int length) {
    TarotGameData options;
    options.m_nEndOfGame = length < 100 ? TAROT_END_HANDS : TAROT_END_SCORE;
    if (length < 100)
        options.m_nHands = length;
    else
        options.m_nWinningScore = length;
    return options;
}

void BM_TarotSelfPlay(benchmark::State& state) {
    const TarotGameData options = Options(static_cast<int>(state.range(0)));
    int32_t seed = 1;
    int64_t games = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        TarotSelfPlay play(options, false);
        const TarotSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        hands += r.hands;
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TarotSelfPlay)->Arg(8)->Arg(20)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace tarot_bench

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, tarot_bench::kGoalGamesPerSecond);
}
