// The Go Fish table with the built pictures on the headless platform: a typical pond frame
// (five fish swimming, the crab, bubbles and one card flying, with the frame's drawing) and
// GoFishDisplay::Refresh with its drawing, each also as a multiple of a plain memcpy of one
// 800x600 frame. The headless display's copy of each presented pixel is left out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "benchcardroom.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/player.h"

namespace {

// A Go Fish room where the human chooses, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-gofish-bench", kGoFishModule) {
        EnterAndStepUntil([this] { return Ready(); }, 20000);
    }
    bool Ready() const {
        const GoFishTable* table = FindOpenGoFishTable();
        return table && table->GetState().GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS &&
               table->GetState().IsCurrentPlayerHuman() && !table->GetRoom().HasActiveScript();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// One frame of the shell while the pond swims and a card flies across the table.
void BM_GoFishPondFrame(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Ready()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    GoFishCardDisplay* card = FindOpenGoFishTable()->GetDisplay().GetPoolCard(GOFISH_CARD_POOL - 1);
    card->m_nCard = MakeCard(QUEEN, HEARTS);
    card->SetPosition(100, 250);
    card->SetStepInterval(1);
    card->Show();
    VWindow* window = table.Plane()->GetWindow();
    window->DisablePresent();
    bool right = true;
    for (auto _ : state) {
        if (!card->GetMotion()) {
            card->SetMotion(new kivMotionTo(nullptr, right ? 600 : 100, 250, false));
            right = !right;
        }
        table.Step();
        benchmark::ClobberMemory();
    }
    card->SetMotion(nullptr);
    card->Hide();
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_GoFishPondFrame)->Apply(RepeatedRuns);

// The table rebuilt from the position and drawn.
void BM_GoFishRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Ready()) {
        state.SkipWithError("the table did not reach the human's turn");
        return;
    }
    GoFishDisplay& display = FindOpenGoFishTable()->GetDisplay();
    table.TimeFrames(state, [&display] { display.Refresh(); });
}
BENCHMARK(BM_GoFishRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_GoFishPondFrame", 4.0}, {"BM_GoFishRefresh", 4.0}});
}
