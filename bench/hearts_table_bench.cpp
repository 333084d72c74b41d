// The Hearts table drawn with the built pictures on the headless platform: a typical frame
// (one card moving a few pixels) and a full redraw of the table, each also as a multiple of a
// plain memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed: the
// headless display's copy of each presented pixel stands in for the real window's and is left
// out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/player.h"

namespace {

// A Hearts room at South's pass, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-hearts-bench", kHeartsModule) {
        EnterAndStepUntil([this] { return AtPass(); }, 5000);
    }
    bool AtPass() const {
        const HeartsTable* hearts = FindOpenHeartsTable();
        return hearts && hearts->GetState().GetPlayerToPass() == HEARTS_SOUTH &&
               !hearts->GetRoom().HasActiveScript();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of South's hand slides to and fro over the table, as a played card does.
void BM_HeartsFrameOneCardMoving(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtPass()) {
        state.SkipWithError("the table did not reach the pass");
        return;
    }
    HeartsCardDisplay* card = FindOpenHeartsTable()->GetDisplay().GetPlayer(HEARTS_SOUTH)->GetHandCard(6);
    table.TimeCardSteps(state, card, 20, 0, -8);
}
BENCHMARK(BM_HeartsFrameOneCardMoving)->Apply(RepeatedRuns);

void BM_HeartsFullRedraw(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtPass()) {
        state.SkipWithError("the table did not reach the pass");
        return;
    }
    table.TimeFrames(state, [&] { table.Plane()->Redraw(); });
}
BENCHMARK(BM_HeartsFullRedraw)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
