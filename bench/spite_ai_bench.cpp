// The Spite and Malice computer player's choice, SpiteAI::ChooseMove, with the positions it looks
// at: on a table rich in chains (four centers on an Ace, a hand and hold piles that build each of
// them on in many orders, the payoff card six plays away), on the costliest positions met in
// seeded self-play, and on dealt positions a few moves into a hand. Target: every decision under
// 16 ms of processor time (counter slowest_cpu_ms), typically under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spite/spiteai.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spiteselfplay.h"
#include "Card/spite/spitestate.h"

#include "threadcpu.h"

namespace spite_bench {

class QuietHooks : public SpiteRoomHooks {
public:
    void CueRoomScript(int) override {}
    void ShowStandings(bool) override {}
    void StartDeal() override {}
    void StartMove(int, int, int) override {}
    void StartRefill(int, bool) override {}
};

void Stack(SpiteState& state, int pile, std::initializer_list<int> ranks) {
    state.Pile(pile).Clear();
    int suit = CLUBS;
    for (int rank : ranks) state.Pile(pile).Push(MakeCard(rank, suit++ % 4 + 1));
}

void ChainRich(SpiteState& state) {
    for (int i = 0; i < SPITE_NUM_PILES; i++) state.Pile(i).Clear();
    for (int c = 1; c <= SPITE_CENTER_PILES; c++) Stack(state, SpiteCenterPile(c), {1});
    Stack(state, SpitePayoffPile(1), {12, 8});
    Stack(state, SpitePayoffPile(0), {12, 12});
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) Stack(state, SpiteHandPile(1, slot), {slot + 1});
    Stack(state, SpiteHoldPile(1, 1), {13, 2});
    Stack(state, SpiteHoldPile(1, 2), {13, 3});
    Stack(state, SpiteHoldPile(1, 3), {13, 4});
    Stack(state, SpiteHoldPile(1, 4), {13, 7});
    Stack(state, SPITE_STOCK, {9});
    state.SetSeatToMove(1);
}

// The slowest of a few timed choices on the position, by this thread's processor time, and the
// move chosen, as counters beside the mean.
void TimeSlowest(benchmark::State& bench, SpiteState& state, SpiteAI& ai, const SpiteStateBlock& position) {
    int64_t slowest = 0;
    int from = -1, to = -1;
    for (int run = 0; run < 5; run++) {
        state.Live() = position;
        const int64_t start = ThreadCpuNs();
        ai.ChooseMove(state.GetSeatToMove(), &from, &to);
        slowest = std::max(slowest, ThreadCpuNs() - start);
    }
    bench.counters["slowest_cpu_ms"] = static_cast<double>(slowest) / 1e6;
    bench.counters["nodes"] = static_cast<double>(ai.NodeCount());
    bench.counters["from"] = from;
    bench.counters["to"] = to;
}

void BM_ChooseMoveChainRich(benchmark::State& bench) {
    QuietHooks hooks;
    SpiteState state(&hooks);
    state.Init();
    state.NewGame();
    ChainRich(state);
    const SpiteStateBlock position = state.Live();
    SpiteAI ai(&state);
    int from = 0, to = 0;
    for (auto _ : bench) {
        state.Live() = position;
        benchmark::DoNotOptimize(ai.ChooseMove(1, &from, &to));
    }
    TimeSlowest(bench, state, ai, position);
}
BENCHMARK(BM_ChooseMoveChainRich)->Unit(benchmark::kMicrosecond);

// The position before a step of a seeded self-play game with the default options.
SpiteStateBlock SelfPlayPosition(int32_t seed, int step) {
    SpiteStateBlock position;
    SpiteSelfPlayOptions options;
    options.beforeStep = [&](int at, SpiteState& state) {
        if (at == step) position = state.Live();
    };
    SpiteSelfPlay(options).PlayGame(seed);
    return position;
}

// Positions where the search once ran past a frame: {seed, step}.
constexpr int kCostly[][2] = {{577, 147}, {1445, 208}, {1805, 235}};

void BM_ChooseMoveCostly(benchmark::State& bench) {
    const int* costly = kCostly[bench.range(0)];
    const SpiteStateBlock position = SelfPlayPosition(costly[0], costly[1]);
    QuietHooks hooks;
    SpiteState state(&hooks);
    state.Init();
    SpiteAI ai(&state);
    int from = 0, to = 0;
    for (auto _ : bench) {
        state.Live() = position;
        benchmark::DoNotOptimize(ai.ChooseMove(state.GetSeatToMove(), &from, &to));
    }
    TimeSlowest(bench, state, ai, position);
}
BENCHMARK(BM_ChooseMoveCostly)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Dealt hands a few computer moves in, saved as blocks and laid again before each choice.
void BM_ChooseMoveDealt(benchmark::State& bench) {
    QuietHooks hooks;
    SpiteState state(&hooks);
    SpiteAI ai(&state);
    SpiteGame game(&state, &ai, &hooks);
    state.Init();
    state.NewGame();
    std::vector<SpiteStateBlock> positions;
    for (int seed = 1; seed <= 64; seed++) {
        SeedSelfPlayRandom(seed);
        state.NewHand();
        game.DealHand();
        for (int step = 0; step < seed % 12; step++) {
            int from, to;
            const int seat = state.GetSeatToMove();
            if (!ai.ChooseMove(seat, &from, &to)) break;
            game.FinishMove(seat, from, to);
        }
        positions.push_back(state.Live());
    }
    size_t next = 0;
    int64_t nodes = 0, choices = 0;
    for (auto _ : bench) {
        state.Live() = positions[next++ % positions.size()];
        int from, to;
        benchmark::DoNotOptimize(ai.ChooseMove(state.GetSeatToMove(), &from, &to));
        nodes += ai.NodeCount();
        choices++;
    }
    bench.counters["nodes_per_choice"] = choices ? static_cast<double>(nodes) / choices : 0;
}
BENCHMARK(BM_ChooseMoveDealt)->Unit(benchmark::kMicrosecond);

}  // namespace spite_bench

BENCHMARK_MAIN();
