// The Bridge table drawn with the built pictures on the headless platform: a typical frame (one
// card flying a few pixels) and the table rebuilt by the display's Refresh after a play, each
// also as a multiple of a plain memcpy of one 800x600 frame. Only the drawing into the frame
// buffer is timed.
#include <benchmark/benchmark.h>

#include "Card/bridge/bridgemodule.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/shell.h"

namespace {

// A Bridge room in the play, the dummy down, every seat playing itself as in the demonstration.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-bridge-bench", kBridgeModule) {
        if (Shell* shell = GetShell()) shell->SetDemoRunning(true);
        EnterAndStepUntil([this] { return InPlay(); }, 200000);
        if (Shell* shell = GetShell()) shell->SetDemoRunning(false);
    }
    bool InPlay() const {
        const BridgeTable* bridge = FindOpenBridgeTable();
        return bridge && bridge->GetState().Live().playStarted && bridge->GetState().GetTrickNumber() == 2 &&
               !bridge->GetRoom().HasActiveScript();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of South's hand flies toward the trick, as a played card does.
void BM_BridgeFrameOneCardFlying(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.InPlay()) {
        state.SkipWithError("the table did not reach the play");
        return;
    }
    BridgeCardDisplay* card = FindOpenBridgeTable()->GetDisplay().GetPlayer(SOUTH)->GetHandCard(0);
    table.TimeCardSteps(state, card, 20, 4, -8);
}
BENCHMARK(BM_BridgeFrameOneCardFlying)->Apply(RepeatedRuns);

// The display rebuilds the whole table from the state, as after every play.
void BM_BridgeRefreshAfterPlay(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.InPlay()) {
        state.SkipWithError("the table did not reach the play");
        return;
    }
    BridgeDisplay& display = FindOpenBridgeTable()->GetDisplay();
    table.TimeFrames(state, [&] { display.Refresh(); });
}
BENCHMARK(BM_BridgeRefreshAfterPlay)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv);
}
