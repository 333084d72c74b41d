// The poker hand logic: five-card evaluations per second over all 2,598,960 hands (target: the
// whole enumeration well under a second), seven-card high and ace-to-five low evaluations per
// second, and the draw and lowball discard choosers (classification and discards per hand).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "Card/poker/pokerhand.h"

namespace {

// The smoke check (DRAVO_BENCH_SMOKE set) walks the hands under the first card alone.
bool IsSmokeRun() {
    // Only the presence of the variable counts, so DRAVO_BENCH_SMOKE=0 also selects the short run.
    return std::getenv("DRAVO_BENCH_SMOKE") != nullptr;
}

PokerCard PokerBenchCard(uint8_t suitAndRank) {
    PokerCard card;
    card.SetSuitAndRank(suitAndRank);
    return card;
}

std::vector<uint8_t> PokerBenchDeck() {
    std::vector<uint8_t> bytes;
    // Suits lie 0x10 apart, which leaves the low four bits for the rank; the deck therefore holds
    // all ranks of one suit before the next suit begins.
    for (uint8_t suit = ClubsSuit.ucSuit; suit <= SpadesSuit.ucSuit; suit += 0x10)
        for (uint8_t rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank)
            bytes.push_back(static_cast<uint8_t>(suit | rank));
    return bytes;
}

// Hands of 'size' cards from seeded shuffles.
std::vector<PokerHand> PokerBenchHands(int count, int size) {
    // The fixed seed gives the same hands on every run with the same standard library, and a
    // smaller count gives the first hands of a larger one.
    std::mt19937 rng(20261216);
    std::vector<uint8_t> deck = PokerBenchDeck();
    std::vector<PokerHand> hands(static_cast<size_t>(count));
    for (PokerHand& hand : hands) {
        // The whole deck is shuffled again for each hand, so a hand never holds a card twice,
        // though different hands may share cards. The size can be at most 52.
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int i = 0; i < size; ++i) hand.AddCard(PokerBenchCard(deck[static_cast<size_t>(i)]));
    }
    return hands;
}

void BM_PokerFiveCardEnumeration(benchmark::State& state) {
    std::vector<PokerCard> deck;
    for (uint8_t byte : PokerBenchDeck()) deck.push_back(PokerBenchCard(byte));
    // With the first card fixed, the smoke run still covers 51 choose 4, or 249,900 hands.
    const int firstCards = IsSmokeRun() ? 1 : 52;
    int64_t hands = 0;
    uint32_t checksum = 0;
    PokerHand hand;
    for (auto _ : state) {
        // Each index starts one above the one outside it, so every set of five cards comes up
        // exactly once, in deck order. First cards past index 47 leave too few cards above them
        // and add nothing.
        for (int a = 0; a < firstCards; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            // The one hand is emptied and refilled for each combination, so the
                            // measured rate includes building the hand as well as evaluating it.
                            hand.Clear();
                            hand.AddCard(deck[static_cast<size_t>(a)]);
                            hand.AddCard(deck[static_cast<size_t>(b)]);
                            hand.AddCard(deck[static_cast<size_t>(c)]);
                            hand.AddCard(deck[static_cast<size_t>(d)]);
                            hand.AddCard(deck[static_cast<size_t>(e)]);
                            checksum +=
                                hand.Evaluate(true, true, true, true, false, false, false).GetOrderKey();
                            ++hands;
                        }
    }
    // The sum may wrap, which is well defined for unsigned values; it exists to keep the
    // evaluations from being optimized away.
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(hands);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PokerFiveCardEnumeration)->Unit(benchmark::kMillisecond);

void BM_PokerSevenCardEvaluation(benchmark::State& state) {
    // Both arguments draw the same seeded hands, so the high and low rates can be compared
    // directly.
    const bool high = state.range(0) != 0;
    const std::vector<PokerHand> hands = PokerBenchHands(IsSmokeRun() ? 64 : 4096, 7);
    uint32_t checksum = 0;
    for (auto _ : state) {
        for (const PokerHand& hand : hands) {
            const PokerHandValue v = high ? hand.Evaluate(true, true, true, true, false, false, false)
                                          : hand.Evaluate(false, false, true, false, false, false, false);
            checksum += v.GetOrderKey();
        }
    }
    benchmark::DoNotOptimize(checksum);
    // One iteration walks the whole vector, so 10 iterations over 4096 hands count as 40,960
    // items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(hands.size()));
    state.SetLabel(high ? "high" : "ace-to-five low");
}
BENCHMARK(BM_PokerSevenCardEvaluation)->Arg(1)->Arg(0);

void BM_PokerDrawDiscards(benchmark::State& state) {
    const std::vector<PokerHand> hands = PokerBenchHands(IsSmokeRun() ? 64 : 4096, 5);
    bool discard[5];
    int thrown = 0;
    for (auto _ : state) {
        for (const PokerHand& hand : hands) {
            int16_t index = hand.GetDrawHandIndex();
            const int16_t drawing = hand.GetDrawingHandIndex();
            // An index below 24 gives way to a positive drawing index: 10 with a drawing index of
            // 5 becomes 5, while 24 or more, or a drawing index of 0 or less, leaves it as it was.
            if (index < 24 && drawing > 0) index = drawing;
            // The last argument follows from the index, so the hands exercise different values of
            // it: 24 gives -1, 25 gives 0 and 26 gives 1.
            hand.ChooseDrawDiscards(index, discard, static_cast<int16_t>(index % 3 - 1));
            thrown += std::count(discard, discard + 5, true);
        }
    }
    benchmark::DoNotOptimize(thrown);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_PokerDrawDiscards);

void BM_PokerLowballDiscards(benchmark::State& state) {
    const std::vector<PokerHand> hands = PokerBenchHands(IsSmokeRun() ? 64 : 4096, 5);
    bool discard[5];
    int thrown = 0;
    for (auto _ : state) {
        for (const PokerHand& hand : hands) {
            int16_t index = hand.GetLowballHandIndex();
            // All three draw indexes are worked out for every hand, even when the first index is
            // kept, so their cost is part of the measured time.
            const int16_t one = hand.GetLowballOneCardDrawIndex();
            const int16_t two = hand.GetLowballTwoCardDrawIndex();
            const int16_t three = hand.GetLowballThreeCardDrawIndex();
            // An index below 30 is replaced by the first draw that fits, fewest cards first: one
            // in 0 to 45, then two in 0 to 53, otherwise three. With one at 46 and two at 7, the
            // index becomes 7.
            if (index < 30) index = one >= 0 && one < 46 ? one : two >= 0 && two < 54 ? two : three;
            hand.ChooseLowballDiscards(index, discard);
            thrown += std::count(discard, discard + 5, true);
        }
    }
    benchmark::DoNotOptimize(thrown);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_PokerLowballDiscards);

}  // namespace

BENCHMARK_MAIN();
