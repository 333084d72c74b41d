// The Pitch table drawn with the built pictures on the headless platform: a typical frame (one
// card moving a few pixels) and PitchDisplay::Refresh followed by the drawing of what it
// changed, each also as a multiple of a plain memcpy of one 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "benchcardroom.h"
#include "ratioreporter.h"

namespace pitch_table_bench {

// A Pitch room at South's bid, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-pitch-bench", kPitchModule) {
        EnterAndStepUntil([this] { return AtBid(); }, 5000);
    }
    bool AtBid() const {
        const PitchTable* pitch = FindOpenPitchTable();
        return pitch && pitch->GetState().GetCurrentPlayer() == PITCH_SOUTH &&
               pitch->GetState().GetBid(PITCH_SOUTH) < 0 && !pitch->GetRoom().HasActiveScript();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of North's hand slides to and fro over the table, as a played card does.
void BM_PitchFrameOneCardMoving(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtBid()) {
        state.SkipWithError("the table did not reach the bid");
        return;
    }
    PitchCardDisplay* card = FindOpenPitchTable()->GetDisplay().GetPlayer(PITCH_NORTH)->GetHandCard(3);
    table.TimeCardSteps(state, card, 20, 0, 8);
}
BENCHMARK(BM_PitchFrameOneCardMoving)->Apply(RepeatedRuns);

void BM_PitchDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtBid()) {
        state.SkipWithError("the table did not reach the bid");
        return;
    }
    PitchDisplay& display = FindOpenPitchTable()->GetDisplay();
    table.TimeFrames(state, [&] { display.Refresh(); });
}
BENCHMARK(BM_PitchDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace pitch_table_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
