// The Cribbage table drawn with the built pictures on the headless platform: a frame with a peg
// moving along the board while a card flies to the pegging row, and a whole-table Refresh drawn
// into the frame, each as a multiple of a plain memcpy of one 800x600 frame. Only the drawing
// into the frame buffer is timed: the headless display's copy of each presented pixel is left out.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagestate.h"
#include "Card/cribbage/cribbagetable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"

namespace cribbage_table_bench {

// A Cribbage room dealt and waiting for South's crib cards, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    static constexpr const char* kNotReached = "the table was not dealt";
    Table() : BenchCardRoom("dravo-cribbage-bench", kCribbageModule) {
        EnterAndStepUntil([this] { return Reached(); }, 5000);
    }
    bool Reached() const {
        const CribbageTable* table = FindOpenCribbageTable();
        if (!table) return false;
        CribbageRoom& room = table->GetRoom();
        return table->GetState().GetStage() == CRIBBAGE_STAGE_DISCARD && !room.HasActiveScript() &&
               room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
};

// South's first scoring peg climbs the board while South's first hand card flies up to the
// south pegging row.
void BM_CribbageFramePegAndCard(benchmark::State& state) {
    Table* table = GetReachedBenchRoom<Table>(state);
    if (!table) return;
    CribbageDisplay& display = FindOpenCribbageTable()->GetDisplay();
    table->TimePegAndCardSteps(state, display.GetBoard()->GetPeg(0, 0), display.GetPlayer(0)->GetCard(0));
}
BENCHMARK(BM_CribbageFramePegAndCard)->Apply(RepeatedRuns);

// The whole table laid out again from the state and drawn.
void BM_CribbageRefresh(benchmark::State& state) {
    Table* table = GetReachedBenchRoom<Table>(state);
    if (!table) return;
    CribbageDisplay& display = FindOpenCribbageTable()->GetDisplay();
    table->TimeFrames(state, [&] { display.Refresh(); });
}
BENCHMARK(BM_CribbageRefresh)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace cribbage_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv,
                                   {{"BM_CribbageFramePegAndCard", 4.0}, {"BM_CribbageRefresh", 4.0}});
}
