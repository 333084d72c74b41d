// The Crook rules on a crowded table: whether any hand card can match or build, and one step of
// the computer player (its hand card, then its table cards, then its move), each on a table of
// 28 cards that holds no sum of the hand's values, the worst case for the searches. The target
// is well under a millisecond each.
#include <benchmark/benchmark.h>

#include "Card/crook/crookai.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookhooks.h"
#include "Card/crook/crookstate.h"

namespace crook_bench {

// A table without a room: deals and standings do nothing.
class QuietHooks : public CrookHooks {
public:
    void CueRoomScript(int) override {}
    void ShowStandings(bool) override {}
    void StartDeal() override {}
    void StartRefill() override {}
};

// Seat 1 holds 9s and 10s; the table holds 28 cards of value 10 and 9 that no 9 or 10 can take
// except by one card alone, which is put last.
void Crowd(CrookState& state, bool withCapture) {
    CrookRecord& r = state.Live();
    r = CrookRecord();
    r.m_nPlayers = 4;
    r.m_nGameState = CROOK_GS_PICK_A_CARD;
    r.m_nCurrentPlayer = 1;
    r.m_nTurn = 1;
    r.m_aSeats[1].m_aHand[0] = MakeCard(9, CLUBS);
    r.m_aSeats[1].m_aHand[1] = MakeCard(1, CLUBS);
    r.m_aSeats[1].m_aHand[2] = MakeCard(10, HEARTS);
    for (int i = 0; i < 27; i++) state.DealToTable(MakeCard(i % 2 == 0 ? 8 : 7, 1 + i % 4));
    state.DealToTable(withCapture ? MakeCard(9, DIAMONDS) : MakeCard(6, DIAMONDS));
}

void BM_CanMatchAny(benchmark::State& bench) {
    CrookState state;
    Crowd(state, false);
    for (auto _ : bench) benchmark::DoNotOptimize(state.CanMatchAny(1));
}
BENCHMARK(BM_CanMatchAny);

void BM_CanBuildAny(benchmark::State& bench) {
    CrookState state;
    Crowd(state, false);
    for (auto _ : bench) benchmark::DoNotOptimize(state.CanBuildAny(1));
}
BENCHMARK(BM_CanBuildAny);

// A whole computer turn of three steps, the position laid again before each turn.
void BM_ComputerTurn(benchmark::State& bench) {
    QuietHooks hooks;
    CrookState state(&hooks);
    CrookAI ai;
    CrookGame game(&state, &ai, &hooks);
    for (auto _ : bench) {
        bench.PauseTiming();
        Crowd(state, true);
        bench.ResumeTiming();
        for (int step = 0; step < 3; step++) game.Advance();
    }
}
BENCHMARK(BM_ComputerTurn);

}  // namespace crook_bench

BENCHMARK_MAIN();
