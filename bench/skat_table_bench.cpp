// The Skat table with the human declarer holding twelve cards in the skat exchange, the tray
// shown: a frame with one card flying over the hand and SkatDisplay::Refresh, each also as a
// multiple of a plain memcpy of one 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatmodule.h"
#include "Card/skat/skatplayerdisplay.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "benchcardroom.h"
#include "ratioreporter.h"

namespace skat_table_bench {

class SkatTableBench : public BenchCardRoom {
public:
    static constexpr const char* kNotReached = "the table did not reach the auction";
    SkatTableBench() : BenchCardRoom("dravo-skat-bench", kSkatModule) {
        EnterAndStepUntil([] { return Dealt(); }, 5000);
        if (!Dealt()) return;
        // The human takes the skat up: twelve cards and the tray.
        SkatTable* table = FindOpenSkatTable();
        SkatState& state = table->GetState();
        CardCode first = EMPTY_CARD, second = EMPTY_CARD;
        state.GetSkat(&first, &second);
        state.SetDeclarer(0);
        state.SetCurrentPlayer(0);
        state.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        state.SetOriginalSkat(first, second);
        state.PickUpSkat(0);
        state.SetLastEvent(SKAT_LE_NONE, 0, false, false);
        table->GetDisplay().Refresh();
        m_bReady = true;
    }
    static bool Dealt() {
        SkatTable* table = FindOpenSkatTable();
        return table && table->GetState().GetGameStage() > SKAT_GS_DEAL_CARDS && !table->GetRoom().IsBusy();
    }
    bool Reached() const { return m_bReady; }

private:
    bool m_bReady = false;
};

void BM_SkatFrameOneCardFlying(benchmark::State& state) {
    SkatTableBench* bench = GetReachedBenchRoom<SkatTableBench>(state);
    if (!bench) return;
    // The left seat's first card slides down over the human's twelve.
    SkatCardDisplay* card = FindOpenSkatTable()->GetDisplay().GetPlayer(1)->GetHandCard(0);
    card->SetPosition(300, 380);
    bench->TimeCardSteps(state, card, 20, 8, 0);
}

void BM_SkatDisplayRefresh(benchmark::State& state) {
    SkatTableBench* bench = GetReachedBenchRoom<SkatTableBench>(state);
    if (!bench) return;
    SkatDisplay& display = FindOpenSkatTable()->GetDisplay();
    bench->TimeFrames(state, [&] { display.Refresh(); });
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);
BENCHMARK(BM_SkatFrameOneCardFlying)->Apply(RepeatedRuns);
BENCHMARK(BM_SkatDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace skat_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
