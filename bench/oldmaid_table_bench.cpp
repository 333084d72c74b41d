// The Old Maid table drawn with the built pictures on the headless platform: a typical frame (one
// card flying over the table while the sparkle of a pair turns) and the display's Refresh, which
// lays all four seats out again, each also as a multiple of a plain memcpy of one 800x600 frame.
// Only the drawing into the frame buffer is timed: the headless display's copy of each presented
// pixel stands in for the real window's and is left out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/player.h"

namespace {

// An Old Maid room dealt and waiting for South, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-oldmaid-bench", kOldMaidModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    // Dealt, with nothing moving: the flow waits for South.
    bool Waiting() const {
        const OldMaidTable* table = FindOpenOldMaidTable();
        if (!table) return false;
        const OldMaidState& state = table->GetState();
        OldMaidRoom& room = table->GetRoom();
        return !state.IsDealPending() && state.GetCurrentPlayer() == OLDMAID_SOUTH &&
               !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// A card of North's hand flies down towards South while a pair's sparkle turns in the middle.
void BM_OldMaidFrameCardFlyingAndSparkle(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    OldMaidDisplay& display = FindOpenOldMaidTable()->GetDisplay();
    OldMaidCardDisplay* card = display.GetPlayer(OLDMAID_NORTH)->GetCard(0);
    kivProp* sparkle = display.GetPairEffect(0);
    VWindow* window = table.Plane()->GetWindow();
    const int x = card->GetX(), y = card->GetY();
    const int priority = card->GetPriority();
    card->SetPriority(650);
    sparkle->SetPosition(310 - 40, 292 - 37);
    sparkle->Show();
    const int cels = sparkle->GetLastCel() + 1;
    int step = 0;
    window->DisablePresent();
    for (auto _ : state) {
        step = (step + 1) % 16;
        card->SetPosition(x, y + 25 * step);
        sparkle->SetCel(step % cels);
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    sparkle->Hide();
    card->SetPriority(priority);
    card->SetPosition(x, y);
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_OldMaidFrameCardFlyingAndSparkle)->Apply(RepeatedRuns);

// The four seats laid out again from the position, as after every step of the game.
void BM_OldMaidDisplayRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    OldMaidDisplay& display = FindOpenOldMaidTable()->GetDisplay();
    for (auto _ : state) {
        display.Refresh();
        benchmark::ClobberMemory();
    }
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_OldMaidDisplayRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(
        argc, argv, {{"BM_OldMaidFrameCardFlyingAndSparkle", 4.0}, {"BM_OldMaidDisplayRefresh", 4.0}});
}
