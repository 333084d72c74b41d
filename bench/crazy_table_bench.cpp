// The Crazy Eights table with the built pictures on the headless platform: a typical frame (one
// card flying over the table) and CrazyDisplay::Refresh after a move, each also as a multiple of
// a plain memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed: the
// headless display's copy of each presented pixel stands in for the real window's and is left
// out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/player.h"

namespace {

// A Crazy Eights room at the human's first turn, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-crazy-bench", kCrazyEightsModule) {
        CrazyGameData options;
        options.m_nGameType = CRAZY_GAMETYPE_VERYCRAZY;
        options.Write(Human()->GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE);
        EnterAndStepUntil([this] { return AtHumanTurn(); }, 5000);
    }
    bool AtHumanTurn() const {
        const CrazyTable* crazy = FindOpenCrazyTable();
        return crazy && crazy->GetState().GetCurrentPlayer() == 0 &&
               crazy->GetDisplay().GetPlayer(0)->GetCard(0)->IsSelectable();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of the bottom hand flies towards the discard pile in the actor's 25-pixel steps.
void BM_CrazyFrameOneCardFlying(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtHumanTurn()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    CrazyClickableCardDisplay* card = FindOpenCrazyTable()->GetDisplay().GetPlayer(0)->GetCard(0);
    const int priority = card->GetPriority();
    card->SetPriority(1050);
    table.TimeCardSteps(state, card, 8, 12, -22);
    card->SetPriority(priority);
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_CrazyFrameOneCardFlying)->Apply(RepeatedRuns);

// The table rebuilt from the state after a move, without drawing.
void BM_CrazyDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.AtHumanTurn()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    CrazyDisplay& display = FindOpenCrazyTable()->GetDisplay();
    for (auto _ : state) {
        display.Refresh(false);
        benchmark::ClobberMemory();
    }
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_CrazyDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv,
                                   {{"BM_CrazyFrameOneCardFlying", 4.0}, {"BM_CrazyDisplayRefresh", 4.0}});
}
