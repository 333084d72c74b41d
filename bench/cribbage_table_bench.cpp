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
    Table() : BenchCardRoom("dravo-cribbage-bench", kCribbageModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    bool Waiting() const {
        const CribbageTable* table = FindOpenCribbageTable();
        if (!table) return false;
        CribbageRoom& room = table->GetRoom();
        return table->GetState().GetStage() == CRIBBAGE_STAGE_DISCARD && !room.HasActiveScript() &&
               room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

// South's first scoring peg climbs the board while South's first hand card flies up to the
// south pegging row.
void BM_CribbageFramePegAndCard(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    CribbageDisplay& display = FindOpenCribbageTable()->GetDisplay();
    CribbagePegDisplay* peg = display.GetBoard()->GetPeg(0, 0);
    CribbageCardDisplay* card = display.GetPlayer(0)->GetCard(0);
    const int px = peg->GetX(), py = peg->GetY();
    const int cx = card->GetX(), cy = card->GetY();
    int step = 0;
    table.TimeFrames(state, [&] {
        step = (step + 1) % 24;
        peg->SetPosition(px, py - 10 * step);
        peg->SetCel(step % 3);
        card->SetPosition(cx + 2 * step, cy - 6 * step);
    });
    peg->SetPosition(px, py);
    peg->SetCel(0);
    card->SetPosition(cx, cy);
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_CribbageFramePegAndCard)->Apply(RepeatedRuns);

// The whole table laid out again from the state and drawn.
void BM_CribbageRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    CribbageDisplay& display = FindOpenCribbageTable()->GetDisplay();
    table.TimeFrames(state, [&] { display.Refresh(); });
}
BENCHMARK(BM_CribbageRefresh)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace cribbage_table_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy",
                           {{"BM_CribbageFramePegAndCard", 4.0}, {"BM_CribbageRefresh", 4.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
