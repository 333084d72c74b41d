// The older Cribbage's decision costs, as the live game's: hands counted per second (target: 2
// million) and one expert discard and one pegging choice (target: under 1 ms each).
#include <benchmark/benchmark.h>

#include "Card/cribbage/older/cribplayer.h"
#include "tests/Card/cribbage/older/cribstandin.h"

static void BM_OlderCribbageCountHands(benchmark::State& state) {
    crib_test::StandInGame game;
    CribHand hand;
    hand.SetUp(CRIB_HAND_SOUTH);
    int i = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        // Five different cards spread over the pack.
        hand.RemoveAll();
        for (int k = 0; k < 5; k++) hand.AddToEnd(game.deck.GetCard((i + 11 * k) % 52));
        benchmark::DoNotOptimize(hand.CountScore());
        i = (i + 1) % 52;
        hands++;
    }
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OlderCribbageCountHands);

static void BM_OlderCribbageExpertDiscard(benchmark::State& state) {
    crib_test::StandInGame game;
    game.skill = 3;
    CribPlayer& player = game.players[1];
    int i = 0;
    for (auto _ : state) {
        player.GetHand()->RemoveAll();
        for (int k = 0; k < 6; k++) player.GetHand()->AddToEnd(game.deck.GetCard((i + 7 * k) % 52));
        player.m_bDealer = (i & 1) != 0;
        player.ChooseDiscards(player.GetHand());
        benchmark::DoNotOptimize(player.cribPassCard1 + player.cribPassCard2);
        i = (i + 1) % 52;
    }
}
BENCHMARK(BM_OlderCribbageExpertDiscard)->Unit(benchmark::kMicrosecond);

static void BM_OlderCribbagePeggingChoice(benchmark::State& state) {
    // The live benchmark's position: the opponent able to answer, the look-ahead's full work.
    crib_test::StandInGame game;
    game.skill = 3;
    CribPlayer& player = game.players[1];
    for (CribCard* card : {game.CardOf(5, 3), game.CardOf(5, 1), game.CardOf(6, 0), game.CardOf(10, 2)})
        game.Give(1, card);
    CribCard* led = game.CardOf(4, 1);
    led->SetOwner(0);
    game.Play(led);
    game.starter = game.CardOf(9, 3);
    game.current = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.ChoosePegCard(player.GetHand(), game.trick.GetCount()));
}
BENCHMARK(BM_OlderCribbagePeggingChoice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
