// The War table drawn with the built pictures on the headless platform: a battle frame (a card
// flying to the winner's pile while a hit explodes on a unit and the helicopter crosses, its
// rotor turning), as a multiple of a plain memcpy of one 800x600 frame. Only the drawing into the
// frame buffer is timed: the headless display's copy of each presented pixel is left out.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/war/warcarddisplay.h"
#include "Card/war/wardisplay.h"
#include "Card/war/warmodule.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"

namespace war_bench {

// A War room dealt and waiting for South, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-war-bench", kWarModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    bool Waiting() const {
        const WarTable* table = FindOpenWarTable();
        if (!table) return false;
        WarRoom& room = table->GetRoom();
        return table->GetState().GetCurrentPlayer() == WAR_SOUTH && !room.HasActiveScript() &&
               room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

// North's table card flies to South's pile while a war's hit explodes on North's middle unit
// and the helicopter crosses the north camp.
void BM_WarFrameBattle(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    WarDisplay& display = FindOpenWarTable()->GetDisplay();
    WarCardDisplay* card = display.GetPlayer(WAR_NORTH)->GetTableCard(0);
    kivActor* explosion = display.GetExplosion();
    kivActor* helicopter = display.GetHelicopter();
    const int x = card->GetX(), y = card->GetY();
    explosion->SetView(WAR_EXPLOSION_HIT);
    explosion->SetPosition(575, 127);
    explosion->Show();
    helicopter->SetPosition(700, 10);
    helicopter->Show();
    int step = 0;
    table.TimeFrames(state, [&] {
        step = (step + 1) % 24;
        card->SetPosition(x - 4 * step, y + 5 * step);
        explosion->SetCel(step % WAR_EXPLOSION_CELS);
        helicopter->SetPosition(700 - 25 * step, 10);
        helicopter->SetCel(step % WAR_HELICOPTER_CELS);
    });
    explosion->Hide();
    helicopter->Hide();
    card->SetPosition(x, y);
    table.Plane()->GetWindow()->FlushDirtyRects();
}
BENCHMARK(BM_WarFrameBattle)->Apply(RepeatedRuns);

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

}  // namespace war_bench

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_WarFrameBattle", 4.0}});
}
