// Whole Bridge deals played by four computer seats through the turn flow, per strength: the
// computation a deal takes (calls and cards apart, in ms per deal) and the slowest single
// decision. Target: a deal at expert under 4 s of computation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "Card/bridge/bridgeselfplay.h"

// The smoke check (DRAVO_BENCH_SMOKE set) only shows each strength plays: one four-deal game.
static bool IsSmokeRun() {
    return std::getenv("DRAVO_BENCH_SMOKE") != nullptr;
}

static void BM_BridgeDeal(benchmark::State& state) {
    BridgeSelfPlayOptions options;
    options.options.m_nSkill = static_cast<int32_t>(state.range(0));
    options.options.m_nGameType = BRIDGE_GAMETYPE_FOURDEAL;
    options.options.m_bFinishEarly = 1;
    options.deals = IsSmokeRun() ? 1 : 4;
    int32_t seed = 1;
    int64_t callNs = 0, cardNs = 0, slowest = 0, deals = 0;
    for (auto _ : state) {
        BridgeSelfPlay play(options);
        const BridgeSelfPlayResult r = play.Play(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        callNs += r.callNs;
        cardNs += r.cardNs;
        slowest = std::max(slowest, r.slowestDecisionNs);
        deals += r.deals;
    }
    const double perDeal = deals > 0 ? 1e6 * static_cast<double>(deals) : 1.0;
    state.counters["deals"] = static_cast<double>(deals);
    state.counters["call_ms_per_deal"] = static_cast<double>(callNs) / perDeal;
    state.counters["card_ms_per_deal"] = static_cast<double>(cardNs) / perDeal;
    state.counters["deal_ms"] = static_cast<double>(callNs + cardNs) / perDeal;
    state.counters["slowest_decision_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_BridgeDeal)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(IsSmokeRun() ? 1 : 3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
