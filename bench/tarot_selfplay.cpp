// Games per second of Tarot self-play (by processor time): with the random stand-in in every
// seat, for each game length, the cost of the rules and the turn flow alone; with the computer
// player, games of 8 hands at each skill; and the computer player's slowest discard and slowest
// card against one 16 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Card/tarot/tarotselfplay.h"

#include "gamesreporter.h"

namespace tarot_bench {

constexpr double kGoalGamesPerSecond = 200;
constexpr double kFrameSeconds = 0.016;

TarotGameData Options(int length, int skill = 2) {
    TarotGameData options;
    options.m_nEndOfGame = length < 100 ? TAROT_END_HANDS : TAROT_END_SCORE;
    if (length < 100)
        options.m_nHands = length;
    else
        options.m_nWinningScore = length;
    options.m_nSkillLevel = skill;
    return options;
}

void Play(benchmark::State& state, const TarotGameData& options, bool standIn, bool timed = false) {
    int32_t seed = 1;
    int64_t games = 0;
    int64_t hands = 0;
    double slowestDiscard = 0;
    double slowestCard = 0;
    for (auto _ : state) {
        TarotSelfPlay play(options, false, standIn);
        play.SetTimeDecisions(timed);
        const TarotSelfPlayResult r = play.PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        hands += r.hands;
        games++;
        slowestDiscard = std::max(slowestDiscard, r.slowestDiscard);
        slowestCard = std::max(slowestCard, r.slowestCard);
    }
    // Only the rules and the flow answer to the goal; the computer player's rate is reported.
    state.counters[standIn ? "games_per_s" : "computer_games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    if (timed) {
        state.counters["slowest_discard_ms"] = slowestDiscard * 1000;
        state.counters["slowest_card_ms"] = slowestCard * 1000;
        if (std::max(slowestDiscard, slowestCard) >= kFrameSeconds / 4)
            state.SetLabel("a decision took a quarter of a frame or more");
    }
}

// The rules and the flow with the random stand-in.
void BM_TarotSelfPlay(benchmark::State& state) {
    Play(state, Options(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_TarotSelfPlay)->Arg(8)->Arg(20)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The computer player in every seat, 8 hands, at each skill.
void BM_TarotComputerSelfPlay(benchmark::State& state) {
    Play(state, Options(8, static_cast<int>(state.range(0))), false);
}
BENCHMARK(BM_TarotComputerSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The slowest discard and card by processor time, over many games at each skill.
void BM_TarotSlowestDecision(benchmark::State& state) {
    Play(state, Options(8, static_cast<int>(state.range(0))), false, true);
}
BENCHMARK(BM_TarotSlowestDecision)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace tarot_bench

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, tarot_bench::kGoalGamesPerSecond);
}
