// The exhaustive counts of the other variations' hand analyses, each on its largest case: the
// Omaha opponent holdings (four own cards, a widow of three, 990 pairs), a two-card hand
// completed to five cards from a full bag (19,600 hands), and the odds against three hole cards
// (a seven-card hand against four showing cards, 10,660 holdings). Target: each call well under
// one 16 ms frame, so that a computer player could make it within its turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"

namespace {

// `count` cards of a seeded shuffle, after the first `skip`.
PokerHand PokerAnalysisBenchHand(int skip, int count) {
    std::vector<uint8_t> deck;
    for (uint8_t suit = ClubsSuit.ucSuit; suit <= SpadesSuit.ucSuit; suit += 0x10)
        for (uint8_t rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank)
            deck.push_back(static_cast<uint8_t>(suit | rank));
    std::mt19937 rng(20261216);
    std::shuffle(deck.begin(), deck.end(), rng);
    PokerHand hand;
    for (int i = skip; i < skip + count; ++i) {
        PokerCard card;
        card.SetSuitAndRank(deck[static_cast<size_t>(i)]);
        hand.AddCard(card);
    }
    return hand;
}

void BM_PokerOmahaOpponentHoldings(benchmark::State& state) {
    const PokerHand own = PokerAnalysisBenchHand(0, 4);
    const PokerHand widow = PokerAnalysisBenchHand(4, 3);
    int32_t ahead = 0, tied = 0, behind = 0;
    for (auto _ : state) {
        own.CountOmahaOpponentHoldings(widow, &ahead, &tied, &behind, true);
        benchmark::DoNotOptimize(ahead);
    }
}
BENCHMARK(BM_PokerOmahaOpponentHoldings)->Unit(benchmark::kMillisecond);

void BM_PokerTwoCardsToFive(benchmark::State& state) {
    const PokerHand two = PokerAnalysisBenchHand(0, 2);
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(two);
    int16_t k[10];
    for (auto _ : state) {
        two.TallyFiveCardCategories(bag, &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8],
                                    &k[9]);
        benchmark::DoNotOptimize(k[9]);
    }
}
BENCHMARK(BM_PokerTwoCardsToFive)->Unit(benchmark::kMillisecond);

void BM_PokerThreeHoleCards(benchmark::State& state) {
    const PokerHand own = PokerAnalysisBenchHand(0, 7);
    const PokerHand showing = PokerAnalysisBenchHand(7, 4);
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(own);
    bag.RemoveHand(showing);
    int32_t ahead = 0, tied = 0, behind = 0;
    for (auto _ : state) {
        own.CountHoleCardOutcomes(bag, showing, 3, &ahead, &tied, &behind);
        benchmark::DoNotOptimize(ahead);
    }
}
BENCHMARK(BM_PokerThreeHoleCards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
