// The Poker table of eight seats with the built pictures on the headless platform: at the ante
// dialog, a frame in which a dealt card flies from the dealer's plaque to a seat; at the human's
// first decision of a hand, PokerTableDisplay::Refresh laying out every seat's cards and captions
// again, with its drawing. Each also as a multiple of a plain memcpy of one 800x600 frame. The
// headless display's copy of each presented pixel is left out.
#include <benchmark/benchmark.h>

#include "Card/cardshell.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokercard.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokermodule.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertable.h"
#include "Card/poker/pokertabledisplay.h"
#include "benchcardroom.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "ratioreporter.h"
#include "shell/player.h"

namespace {

// Eight seats, the human's ante awaited, in a sandbox folder.
class Table : public BenchCardRoom {
public:
    Table() : BenchCardRoom("dravo-poker-bench", kPokerModule) {
        Human()->m_settings.m_anGamePlayers[POKER_GAME_NUMBER] = 8;
        EnterAndStepUntil([this] { return Ready(); }, 20000);
    }
    bool Ready() const {
        RoomPoker* room = FindPokerRoom();
        PokerTable* table = FindOpenPokerTable();
        return room && table && table->CountOccupiedSeats() == 8 && room->GetAnteDialog() &&
               room->GetAnteDialog()->IsShown();
    }
    // The ante paid and the hand dealt: every card in place and the human's first decision awaited.
    bool ReachFirstDecision() {
        RoomPoker* room = FindPokerRoom();
        if (!room || !FindOpenPokerTable()) return false;
        if (Ready()) room->GetAnteDialog()->Answer(false);
        for (int i = 0; i < 20000 && !AtFirstDecision(); i++) Step();
        return AtFirstDecision();
    }
    bool AtFirstDecision() const {
        RoomPoker* room = FindPokerRoom();
        PokerTable* table = FindOpenPokerTable();
        if (!room || !table || !room->GetMakePlayDialog() || !room->GetMakePlayDialog()->IsShown())
            return false;
        for (int i = 0; i < PokerDeck::kCardCount; ++i) {
            PokerCardActor* actor = table->GetDeck().GetCard(i)->actor;
            if (actor && actor->GetMotion()) return false;
        }
        return true;
    }
};

Table& GetTable() {
    static Table table;
    return table;
}

BENCHMARK(BM_FullFrameMemcpy)->Apply(RepeatedRuns);

// One frame of the shell while a face-down card flies between the dealer and a seat.
void BM_PokerDealFrame(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.Ready()) {
        state.SkipWithError("the table did not reach the ante dialog");
        return;
    }
    PokerCardActor* card = FindOpenPokerTable()->GetDeck().GetCard(51)->actor;
    card->SetPosition(60, 60);
    card->SetPriority(60);
    card->ShowBack();
    VWindow* window = table.Plane()->GetWindow();
    window->DisablePresent();
    bool out = true;
    for (auto _ : state) {
        if (!card->GetMotion()) {
            card->SetMotion(new kivMotionToTimed(nullptr, out ? 660 : 60, out ? 415 : 60, 8, false));
            out = !out;
        }
        table.Step();
        benchmark::ClobberMemory();
    }
    card->SetMotion(nullptr);
    card->Hide();
    window->FlushDirtyRects();
    window->EnablePresent();
}
BENCHMARK(BM_PokerDealFrame)->Apply(RepeatedRuns);

// At the human's first decision: every seat's captions and cards taken away and laid out again by
// Refresh, and drawn. Runs after the deal frame, which it leaves the ante dialog for.
void BM_PokerRefresh(benchmark::State& state) {
    Table& table = GetTable();
    if (!table.ReachFirstDecision()) {
        state.SkipWithError("the hand did not reach the human's first decision");
        return;
    }
    PokerTable& poker = *FindOpenPokerTable();
    PokerTableDisplay& display = poker.GetDisplay();
    table.TimeFrames(state, [&poker, &display] {
        for (int seat = 0; seat < 8; ++seat) {
            PokerPlayer* player = poker.GetPlayer(seat);
            if (!player || !poker.IsOccupied(seat)) continue;
            PokerSeatDisplay& seatDisplay = display.GetSeat(seat);
            seatDisplay.ClearBankrollText();
            seatDisplay.ShowCaptionPanel(false);
            seatDisplay.HideCards(*player);
        }
        display.Refresh();
    });
}
BENCHMARK(BM_PokerRefresh)->Apply(RepeatedRuns);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(argc, argv, {{"BM_PokerDealFrame", 4.0}, {"BM_PokerRefresh", 4.0}});
}
