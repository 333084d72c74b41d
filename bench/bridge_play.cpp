// The computer player's card play over a fixed corpus of deals: every seat played by the
// engine, the declaring side at the strength measured and the defenders at expert. Reports
// ChoosePlay times per strength (a viewpoint's first decision of a hand and the later ones
// apart: median, p95, slowest, in ms of wall time, and the medians in ms of processor time, which
// a loaded machine does not inflate), the trial caches' memory, allocations inside one trial
// play-out, how often kept trials are dealt again, and the declaring side's tricks. Target: the
// median expert decision under 100 ms, no allocation inside a play-out.
// First of all, every card decision of all four seats at expert over many deals, in processor
// time, the first decision of the process included, with the trial caches made before it as a
// table makes them: median, 99th percentile and slowest. Target: the slowest under 100 ms, the
// 99th percentile under 16 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <random>
#include <vector>

#include "Card/bridge/ai/bridgeaiplayerplaysituation.h"
#include "Card/bridge/ai/bridgeaiseatview.h"
#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counts every allocation; the pair below hands the memory to malloc and back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using S = BridgeAISeat;

constexpr int kDeals = 6;
constexpr int kTimedDeals = 60;
// The smoke check (DRAVO_BENCH_SMOKE set) only shows each strength plays: the first deal.
int DealCount(int deals = kDeals) {
    return std::getenv("DRAVO_BENCH_SMOKE") ? 1 : deals;
}

// North opens and the others pass: 1S-4S or 1NT-3NT, the opening partner raising.
BridgeAIAuction AuctionOf(int deal) {
    BridgeAIAuction auction;
    auction.Start(S::North);
    const bool notrump = deal % 2 != 0;
    const int calls[] = {notrump ? BidCode(1, 4) : BidCode(1, 3),
                         CALLCODE_PASS,
                         notrump ? BidCode(3, 4) : BidCode(4, 3),
                         CALLCODE_PASS,
                         CALLCODE_PASS,
                         CALLCODE_PASS};
    for (int code : calls) auction.MakeCall(GetCallFromCode(code));
    return auction;
}

BridgeAIPlay DealOf(int deal) {
    std::mt19937 rng(7100 + deal);
    std::vector<BridgeAICard> deck;
    for (int suit = BRIDGEAI_SPADES; suit <= BRIDGEAI_CLUBS; suit++)
        for (int rank = BRIDGEAI_ACE; rank <= BRIDGEAI_TWO; rank++)
            deck.push_back(BridgeAICard(BridgeAIRank(rank), BridgeAISuit(suit)));
    std::shuffle(deck.begin(), deck.end(), rng);
    BridgeAIPlay play;
    for (int seat = 0; seat < 4; seat++) {
        BridgeAIHand hand;
        for (int i = 0; i < 13; i++) hand.AddCard(deck[seat * 13 + i]);
        play.SetHand(S::FromIndex(seat), hand);
    }
    return play;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Every decision with more than one card to choose from, all four seats at expert.
void DecisionTimes(benchmark::State& state) {
    std::vector<double> cpu;
    double firstCpu = -1;
    // As a table opens: the caches are made before the first decision, then kept.
    FreeTrialCaches();
    PrepareTrialCaches();
    for (auto _ : state) {
        for (int deal = 0; deal < DealCount(kTimedDeals); deal++) {
            ForgetTrialCaches();
            BridgeAIPlayerSAYC declaring(BridgeAIPlayer::ADVANCED), defending(BridgeAIPlayer::ADVANCED);
            const BridgeAIAuction auction = AuctionOf(deal);
            BridgeAIPlay play = DealOf(100 + deal);
            play.Initialize(S::East, auction.GetContract().GetBid().GetDenomination());
            const BridgeAIHand& leader = *play.GetHandPointer(S::East);
            play.PlayCard(defending.ChooseOpeningLead(leader, auction, BridgeAIScore(), declaring));
            while (!play.IsPlayFinished()) {
                const S seat = play.GetCurrentPlaySeat();
                const bool bDeclaring = seat == S::North || seat == S::South;
                BridgeAIPlayerSAYC& player = bDeclaring ? declaring : defending;
                BridgeAIPlayerSAYC& other = bDeclaring ? defending : declaring;
                BridgeAIPlay seatView = BuildSeatViewPlay(play, auction, seat);
                const std::clock_t cpuStart = std::clock();
                const BridgeAICard card = player.ChoosePlay(seatView, auction, BridgeAIScore(), other);
                const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
                if (play.GetHandPointer(seat)->CountUnplayedCards() > 1) {
                    if (firstCpu < 0) firstCpu = cpuMs;
                    cpu.push_back(cpuMs);
                }
                play.PlayCard(card);
            }
        }
    }
    state.counters["decisions"] = static_cast<double>(cpu.size());
    state.counters["first_cpu_ms"] = firstCpu;
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
    state.counters["cpu_max_ms"] = Percentile(cpu, 1.0);
    FreeTrialCaches();
}

BENCHMARK(DecisionTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayCorpus(benchmark::State& state) {
    const BridgeAIStrength strength(static_cast<int>(state.range(0)));
    std::vector<double> first, later, firstCpu, laterCpu;
    int tricks = 0;
    long playOutAllocations = -1;
    TrialStats() = BridgeAITrialStats();
    PrepareTrialCaches();
    for (auto _ : state) {
        for (int deal = 0; deal < DealCount(); deal++) {
            ForgetTrialCaches();
            BridgeAIPlayerSAYC declaring(strength), expert(BridgeAIPlayer::ADVANCED);
            const BridgeAIAuction auction = AuctionOf(deal);
            BridgeAIPlay play = DealOf(deal);
            play.Initialize(S::East, auction.GetContract().GetBid().GetDenomination());
            const BridgeAIHand& leader = *play.GetHandPointer(S::East);
            play.PlayCard(expert.ChooseOpeningLead(leader, auction, BridgeAIScore(), declaring));
            bool seen[3] = {};
            while (!play.IsPlayFinished()) {
                const S seat = play.GetCurrentPlaySeat();
                const bool bDeclaring = seat == S::North || seat == S::South;
                const int view = bDeclaring ? 0 : seat == S::East ? 1 : 2;
                BridgeAIPlayerSAYC& player = bDeclaring ? declaring : expert;
                BridgeAIPlayerSAYC& other = bDeclaring ? expert : declaring;
                BridgeAIPlay seatView = BuildSeatViewPlay(play, auction, seat);
                const auto start = std::chrono::steady_clock::now();
                const std::clock_t cpuStart = std::clock();
                const BridgeAICard card = player.ChoosePlay(seatView, auction, BridgeAIScore(), other);
                const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                if (bDeclaring && play.GetHandPointer(seat)->CountUnplayedCards() > 1) {
                    (seen[view] ? later : first).push_back(ms);
                    (seen[view] ? laterCpu : firstCpu).push_back(cpuMs);
                    seen[view] = true;
                }
                if (playOutAllocations < 0 && bDeclaring && play.GetCurrentRound() == 3 &&
                    play.GetPlaysCurrentRound() == 0) {
                    BridgeAIPlayerPlaySituation s;
                    BridgeAIScore score;
                    s.m_pbpPlay = &seatView;
                    s.m_pbaAuction = &auction;
                    s.m_pbsScore = &score;
                    s.m_pbpaiOpponentUnderstanding = &other;
                    BuildPlaySituation(s);
                    InferSuitsShown(s, player);
                    SetScoreSituation(s);
                    BridgeAIPlay trial = seatView;
                    const long before = g_allocations.load();
                    player.PlayOutTrial(s, trial, card);
                    playOutAllocations = g_allocations.load() - before;
                }
                play.PlayCard(card);
            }
            tricks += play.CountTricksWon(S::North) + play.CountTricksWon(S::South);
        }
    }
    state.counters["first_median_ms"] = Percentile(first, 0.5);
    state.counters["first_p95_ms"] = Percentile(first, 0.95);
    state.counters["first_max_ms"] = Percentile(first, 1.0);
    state.counters["first_cpu_median_ms"] = Percentile(firstCpu, 0.5);
    state.counters["later_median_ms"] = Percentile(later, 0.5);
    state.counters["later_cpu_median_ms"] = Percentile(laterCpu, 0.5);
    state.counters["later_p95_ms"] = Percentile(later, 0.95);
    state.counters["later_max_ms"] = Percentile(later, 1.0);
    state.counters["cache_MB"] = static_cast<double>(TrialCacheBytes()) / (1024.0 * 1024.0);
    state.counters["playout_allocations"] = static_cast<double>(playOutAllocations);
    const BridgeAITrialStats stats = TrialStats();
    state.counters["redeal_rate"] = stats.m_nKeptDecisions ? static_cast<double>(stats.m_nRedeals) /
                                                                 static_cast<double>(stats.m_nKeptDecisions)
                                                           : 0;
    state.counters["tricks_per_deal"] = static_cast<double>(tricks) / DealCount();
    FreeTrialCaches();
}

BENCHMARK(PlayCorpus)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
