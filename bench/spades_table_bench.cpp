// The Spades table at South's bid: a frame with one card moving and SpadesDisplay::Refresh, each also
// as a multiple of a plain memcpy of one 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "bidtablebench.h"
#include "ratioreporter.h"

namespace spades_table_bench {

struct SpadesBench {
    static constexpr const char* kFolder = "dravo-spades-bench";
    static constexpr int kSouth = SPADES_SOUTH;
    static const CardGameModule& Module() { return kSpadesModule; }
    static SpadesTable* Find() { return FindOpenSpadesTable(); }
    static SpadesCardDisplay* MovingCard() {
        return Find()->GetDisplay().GetPlayer(SPADES_NORTH)->GetHandCard(6);
    }
};

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);
BENCHMARK(BidTableBench<SpadesBench>::FrameOneCardMoving)
    ->Name("BM_SpadesFrameOneCardMoving")
    ->Apply(RepeatedRuns);
BENCHMARK(BidTableBench<SpadesBench>::DisplayRefresh)->Name("BM_SpadesDisplayRefresh")->Apply(RepeatedRuns);

}  // namespace spades_table_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
