// Cribbage decision costs: hands counted per second (target: 2 million), one expert discard and
// one pegging choice (target: well under 1 ms each).
#include <benchmark/benchmark.h>

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagecounter.h"

namespace cribbage_bench {

CardCode PackCard(int i) {
    return MakeCard(i % 13 + 1, i / 13 + 1);
}

int NoSlip(int) {
    return 0;
}

}  // namespace cribbage_bench

static void BM_CribbageCountHands(benchmark::State& state) {
    CardCode cards[CRIBBAGE_COUNT_CARDS];
    int i = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        // Five different cards spread over the pack.
        for (int k = 0; k < CRIBBAGE_COUNT_CARDS; k++) cards[k] = cribbage_bench::PackCard((i + 11 * k) % 52);
        benchmark::DoNotOptimize(CribbageCounter::CountCards(cards, cards[4], false));
        i = (i + 1) % 52;
        hands++;
    }
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CribbageCountHands);

static void BM_CribbageExpertDiscard(benchmark::State& state) {
    CardCode hand[CRIBBAGE_DEAL_SIZE];
    int i = 0;
    for (auto _ : state) {
        for (int k = 0; k < CRIBBAGE_DEAL_SIZE; k++) hand[k] = cribbage_bench::PackCard((i + 7 * k) % 52);
        int larger = -1;
        int smaller = -1;
        CribbageAI::ChooseCribCards(hand, (i & 1) != 0, 3, &larger, &smaller);
        benchmark::DoNotOptimize(larger + smaller);
        i = (i + 1) % 52;
    }
}
BENCHMARK(BM_CribbageExpertDiscard)->Unit(benchmark::kMicrosecond);

static void BM_CribbagePeggingChoice(benchmark::State& state) {
    // A mid-hand position with the opponent able to answer: the look-ahead's full work.
    CribbagePlayView view;
    view.m_aHand[0] = MakeCard(5, HEARTS);
    view.m_aHand[1] = MakeCard(5, CLUBS);
    view.m_aHand[2] = MakeCard(6, SPADES);
    view.m_aHand[3] = MakeCard(10, DIAMONDS);
    view.m_trick.Add(MakeCard(4, CLUBS));
    view.m_nStarter = MakeCard(9, HEARTS);
    view.m_nOpponentCards = 3;
    view.m_nSkillLevel = 3;
    for (auto _ : state) benchmark::DoNotOptimize(CribbageAI::ChoosePlayCard(view, &cribbage_bench::NoSlip));
}
BENCHMARK(BM_CribbagePeggingChoice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
