// The SpaceFlight table with the built pictures on the headless platform: the pointer moving
// onto a hand card and off again (the whole table laid out again from the state and drawn), as
// a multiple of a plain memcpy of one 800x600 frame; and the computer player's choice.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/spaceflight/spaceflightai.h"
#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightmodule.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"

namespace spaceflight_bench {

// A SpaceFlight room dealt and waiting for Sam's choice, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-spaceflight-bench", kSpaceFlightModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    bool Waiting() const {
        const SpaceFlightTable* table = FindOpenSpaceFlightTable();
        if (!table) return false;
        SpaceFlightRoom& room = table->GetRoom();
        return table->GetState().GetPhase() == PHASE_CHOOSE && table->GetState().GetCurrentPlayer() == 0 &&
               !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

// The pointer onto Sam's first card and off again: each move redraws the table from the state
// (the card to the front and its name shown, then back).
void BM_SpaceFlightRefreshHover(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    SpaceFlightDisplay& display = FindOpenSpaceFlightTable()->GetDisplay();
    SpaceFlightCardDisplay* card = display.GetPlayer(0)->GetCard(0);
    bool over = false;
    table.TimeFrames(state, [&] {
        over = !over;
        card->m_nHoverLift = over ? 20 : 0;
        display.Refresh();
    });
    card->m_nHoverLift = 0;
    display.Refresh();
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_SpaceFlightRefreshHover)->Apply(RepeatedRuns);

// The computer seat's choice on the dealt position.
void BM_SpaceFlightAIThink(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    SpaceFlightState position;
    position.Record() = FindOpenSpaceFlightTable()->GetState().Record();
    position.SetCurrentPlayer(1);
    const SpaceFlightAI ai(&position);
    for (auto _ : state) benchmark::DoNotOptimize(ai.Think());
}
BENCHMARK(BM_SpaceFlightAIThink)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace spaceflight_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_SpaceFlightRefreshHover", 4.0}});
}
