// The Pitch table at South's bid: a frame with one card moving and PitchDisplay::Refresh, each also
// as a multiple of a plain memcpy of one 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "bidtablebench.h"
#include "ratioreporter.h"

namespace pitch_table_bench {

struct PitchBench {
    static constexpr const char* kFolder = "dravo-pitch-bench";
    static constexpr int kSouth = PITCH_SOUTH;
    static const CardGameModule& Module() { return kPitchModule; }
    static PitchTable* Find() { return FindOpenPitchTable(); }
    static PitchCardDisplay* MovingCard() {
        return Find()->GetDisplay().GetPlayer(PITCH_NORTH)->GetHandCard(3);
    }
};

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);
BENCHMARK(BidTableBench<PitchBench>::FrameOneCardMoving)
    ->Name("BM_PitchFrameOneCardMoving")
    ->Apply(RepeatedRuns);
BENCHMARK(BidTableBench<PitchBench>::DisplayRefresh)->Name("BM_PitchDisplayRefresh")->Apply(RepeatedRuns);

}  // namespace pitch_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
