// The Tarot table with South holding 24 cards (the chien taken in): a frame with one card flying
// over the hand and TarotDisplay::Refresh, each also as a multiple of a plain memcpy of one
// 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "benchcardroom.h"
#include "ratioreporter.h"

namespace tarot_table_bench {

class TarotTableBench : public BenchCardRoom {
public:
    static constexpr const char* kNotReached = "the table did not reach South's bid";
    TarotTableBench() : BenchCardRoom("dravo-tarot-bench", kTarotModule) {
        EnterAndStepUntil([] { return AtBid(); }, 5000);
        if (!AtBid()) return;
        // South takes the chien: 24 cards in hand.
        TarotTable* table = FindOpenTarotTable();
        TarotState& state = table->GetState();
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            state.Live().m_aSeats[seat].m_cBid = seat == TAROT_SOUTH ? TAROT_BID_GARDE : TAROT_BID_PASS;
        state.SetTaker(TAROT_SOUTH);
        table->GetGame().FinishChienIn();
        table->GetDisplay().Refresh();
        m_bReady = true;
    }
    static bool AtBid() {
        TarotTable* table = FindOpenTarotTable();
        return table && table->GetState().GetPhase() == TAROT_PHASE_BIDDING &&
               table->GetState().Live().m_nActiveSeat == TAROT_SOUTH && !table->GetRoom().HasActiveScript();
    }
    bool Reached() const { return m_bReady; }

private:
    bool m_bReady = false;
};

void BM_TarotFrameOneCardFlying(benchmark::State& state) {
    TarotTableBench* bench = GetReachedBenchRoom<TarotTableBench>(state);
    if (!bench) return;
    // North's first card slides down over South's 24.
    TarotCardDisplay* card = FindOpenTarotTable()->GetDisplay().GetPlayer(TAROT_NORTH)->GetHandCard(0);
    card->SetPosition(300, 380);
    bench->TimeCardSteps(state, card, 20, 8, 0);
}

void BM_TarotDisplayRefresh(benchmark::State& state) {
    TarotTableBench* bench = GetReachedBenchRoom<TarotTableBench>(state);
    if (!bench) return;
    TarotDisplay& display = FindOpenTarotTable()->GetDisplay();
    bench->TimeFrames(state, [&] { display.Refresh(); });
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);
BENCHMARK(BM_TarotFrameOneCardFlying)->Apply(RepeatedRuns);
BENCHMARK(BM_TarotDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace tarot_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
