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
    static constexpr const char* kNotReached = "the table was not dealt";
    Table() : BenchCardRoom("dravo-cribclassic-bench", kCribbageClassicModule) {
        EnterAndStepUntil([this] { return Reached(); }, 5000);
    }
    bool Reached() const {
        Cribbage_Game* game = FindOpenCribGame();
        if (!game) return false;
        kivScript* script = game->GetRoom().GetScript();
        return game->GetScriptState() == CRIB_STATE_CRIB_SELECTION && game->IsHumanMayAct() && script &&
               !script->GetScript() && script->GetTimer() == 0;
    }
};

// South's first scoring peg climbs the board while South's first hand card flies up to the
// south pegging row.
void BM_CribClassicFramePegAndCard(benchmark::State& state) {
    Table* table = GetReachedBenchRoom<Table>(state);
    if (!table) return;
    Cribbage_Game* game = FindOpenCribGame();
    table->TimePegAndCardSteps(state, game->GetPlayer(0)->GetPeg(0),
                               game->GetPlayer(0)->GetHand()->GetCard(0));
}
BENCHMARK(BM_CribClassicFramePegAndCard)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace cribbage_classic_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_CribClassicFramePegAndCard", 4.0}});
}
