// The computer player's call choice over a seeded corpus of hands and auctions (the openings
// and the early rounds, competitive ones included). ChooseCall runs once per computer call and
// must stay well inside one 16 ms frame; IsCallPlausible is asked thousands of times per card
// by the trial deals, so its median should stay under 10 microseconds. The slowest ChooseCall
// and the median IsCallPlausible are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace {

struct Question {
    BridgeAIHand hand;
    BridgeAIAuction auction;
    BridgeAIScore score;
    BridgeAICall call;  // the call asked about
};

std::vector<Question> Corpus() {
    std::mt19937 rng(20261214);
    std::vector<Question> corpus;
    while (corpus.size() < 500) {
        Question q;
        q.auction.Start(BridgeAISeat::FromIndex(static_cast<int>(rng() % 4)));
        const int length = static_cast<int>(rng() % 12);
        for (int i = 0; i < length && q.auction.IsAuctionInProgress(); i++) {
            std::vector<int> legal;
            for (int code = 0; code < CALLCODE_COUNT; code++)
                if (q.auction.IsCallLegal(GetCallFromCode(code))) legal.push_back(code);
            const int pick =
                rng() % 3 == 0 ? CALLCODE_PASS : legal[rng() % std::min<size_t>(legal.size(), 6)];
            q.auction.MakeCall(GetCallFromCode(pick));
        }
        if (!q.auction.IsAuctionInProgress()) continue;
        BridgeAICardBunch deck;
        deck.Fill();
        std::vector<BridgeAICard> cards;
        while (!deck.IsEmpty()) cards.push_back(deck.RemoveFirstCard());
        std::shuffle(cards.begin(), cards.end(), rng);
        for (int i = 0; i < 13; i++) q.hand.AddCard(cards[i]);
        q.score.SetPartScore(BridgeAISide::NorthSouth, static_cast<int>(rng() % 4) * 20);
        q.call = GetCallFromCode(static_cast<int>(rng() % CALLCODE_COUNT));
        corpus.push_back(q);
    }
    return corpus;
}

const std::vector<Question>& TheCorpus() {
    static const std::vector<Question> corpus = Corpus();
    return corpus;
}

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_ChooseCall(benchmark::State& state) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::ADVANCED);
    double slowest = 0;
    for (auto _ : state) {
        for (const Question& q : TheCorpus()) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(player.ChooseCall(q.hand, q.auction, q.score, opponents));
            slowest = std::max(slowest, Microseconds(std::chrono::steady_clock::now() - start));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(TheCorpus().size()));
    state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_ChooseCall)->Unit(benchmark::kMillisecond);

void BM_IsCallPlausible(benchmark::State& state) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::ADVANCED);
    std::vector<double> times;
    for (auto _ : state) {
        for (const Question& q : TheCorpus()) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(player.IsCallPlausible(q.call, q.hand, q.auction, q.score, opponents));
            times.push_back(Microseconds(std::chrono::steady_clock::now() - start));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(TheCorpus().size()));
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
}
BENCHMARK(BM_IsCallPlausible)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
