// The Memory Match table drawn with the built pictures on the headless platform: a frame in
// which the three cards of a wild match fade out while the clock runs, as a multiple of a plain
// memcpy of one 800x600 frame. Only the drawing into the frame buffer is timed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Card/cardshell.h"
#include "Card/memorymatch/memorycard.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/memorymatch/memoryroom.h"
#include "benchcardroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"

namespace {

// A solo 4 x 4 game dealt and waiting for its first card, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-memorymatch-bench", kMemoryMatchModule) {
        EnterAndStepUntil([this] { return Waiting(); }, 5000);
    }
    bool Waiting() const {
        MemoryGame* game = FindOpenMemoryGame();
        if (!game) return false;
        kivScript* script = game->GetRoom().GetScript();
        return script && script->GetState() == MEMORY_STATE_TURN && !game->IsBusy();
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// Three face-up cards lose alpha step by step, as a match fades, with the clock counting.
void BM_MemoryFrameThreeCardsFading(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Waiting()) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    MemoryGame& game = *FindOpenMemoryGame();
    MemoryCard* cards[3] = {game.GetCardAt(0), game.GetCardAt(5), game.GetCardAt(10)};
    for (MemoryCard* card : cards) card->TurnFaceUp();
    MemoryTimer& clock = game.GetRoom().GetClock();
    clock.Start();
    VWindow* window = table.Plane()->GetWindow();
    int alpha = 255;
    window->DisablePresent();
    for (auto _ : state) {
        alpha = alpha > 12 ? alpha - 12 : 255;
        for (MemoryCard* card : cards) card->SetAlpha(alpha);
        clock.Doit();
        window->FlushDirtyRects();
        benchmark::ClobberMemory();
    }
    clock.Stop();
    for (MemoryCard* card : cards) {
        card->SetAlpha(255);
        card->TurnFaceDown();
    }
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_MemoryFrameThreeCardsFading)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_MemoryFrameThreeCardsFading", 4.0}});
}
