// A trick table at South's bid drawn with the built pictures on the headless platform: a typical
// frame (one card of North's hand moving a few pixels) and the display's Refresh followed by the
// drawing of what it changed. `Game` names the game's module, sandbox folder, table, South and
// the card that moves.
#pragma once

#include <benchmark/benchmark.h>

#include "benchcardroom.h"

template <class Game>
class BidTableBench : public BenchCardRoom {
public:
    BidTableBench() : BenchCardRoom(Game::kFolder, Game::Module()) {
        EnterAndStepUntil([] { return AtBid(); }, 5000);
    }
    static bool AtBid() {
        const auto* table = Game::Find();
        return table && table->GetState().GetCurrentPlayer() == Game::kSouth &&
               table->GetState().GetBid(Game::kSouth) < 0 && !table->GetRoom().HasActiveScript();
    }

    // A card of North's hand slides to and fro over the table, as a played card does.
    static void FrameOneCardMoving(benchmark::State& state) {
        if (!Ready(state)) return;
        Get().TimeCardSteps(state, Game::MovingCard(), 20, 0, 8);
    }
    static void DisplayRefresh(benchmark::State& state) {
        if (!Ready(state)) return;
        auto& display = Game::Find()->GetDisplay();
        Get().TimeFrames(state, [&] { display.Refresh(); });
    }

private:
    static BidTableBench& Get() {
        static BidTableBench table;
        return table;
    }
    static bool Ready(benchmark::State& state) {
        Get();
        if (AtBid()) return true;
        state.SkipWithError("the table did not reach the bid");
        return false;
    }
};
