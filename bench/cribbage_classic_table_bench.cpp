// The classic Cribbage table drawn with the built pictures on the headless platform: a frame with
// a peg moving along the board while a card flies to the pegging row, as a multiple of a plain
// memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/cribbage/older/cribclassicmodule.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"

namespace cribbage_classic_table_bench {

// A classic Cribbage room dealt and waiting for South's crib cards, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-cribclassic-bench", kCribbageClassicModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    bool Waiting() const {
        Cribbage_Game* game = FindOpenCribGame();
        if (!game) return false;
        kivScript* script = game->GetRoom().GetScript();
        return game->GetScriptState() == CRIB_STATE_CRIB_SELECTION && game->IsHumanMayAct() && script &&
               !script->GetScript() && script->GetTimer() == 0;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

// South's first scoring peg climbs the board while South's first hand card flies up to the
// south pegging row.
void BM_CribClassicFramePegAndCard(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    Cribbage_Game* game = FindOpenCribGame();
    Peg* peg = game->GetPlayer(0)->GetPeg(0);
    CribCard* card = game->GetPlayer(0)->GetHand()->GetCard(0);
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
BENCHMARK(BM_CribClassicFramePegAndCard)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace cribbage_classic_table_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {{"BM_CribClassicFramePegAndCard", 4.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
