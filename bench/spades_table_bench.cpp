// The Spades table drawn with the built pictures on the headless platform: a typical frame (one
// card moving a few pixels) and SpadesDisplay::Refresh followed by the drawing of what it
// changed, each also as a multiple of a plain memcpy of one 800x600 frame.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "benchcardroom.h"
#include "ratioreporter.h"

namespace spades_table_bench {

// A Spades room at South's bid, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-spades-bench", kSpadesModule) {
        EnterAndStepUntil([this] { return AtBid(); }, 5000);
    }
    bool AtBid() const {
        const SpadesTable* spades = FindOpenSpadesTable();
        return spades && spades->GetState().GetCurrentPlayer() == SPADES_SOUTH &&
               spades->GetState().GetBid(SPADES_SOUTH) < 0 && !spades->GetRoom().HasActiveScript();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of North's hand slides to and fro over the table, as a played card does.
void BM_SpadesFrameOneCardMoving(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtBid()) {
        state.SkipWithError("the table did not reach the bid");
        return;
    }
    SpadesCardDisplay* card = FindOpenSpadesTable()->GetDisplay().GetPlayer(SPADES_NORTH)->GetHandCard(6);
    table.TimeCardSteps(state, card, 20, 0, 8);
}
BENCHMARK(BM_SpadesFrameOneCardMoving)->Apply(RepeatedRuns);

void BM_SpadesDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtBid()) {
        state.SkipWithError("the table did not reach the bid");
        return;
    }
    SpadesDisplay& display = FindOpenSpadesTable()->GetDisplay();
    table.TimeFrames(state, [&] { display.Refresh(); });
}
BENCHMARK(BM_SpadesDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace spades_table_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
