// Five-card draw played headless: one betting decision and one discard choice of the computer
// player (p99 against one 16 ms frame), and whole hands per second at an eight-seat table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/poker/ai/pokerdrawai.h"
#include "Card/poker/pokergame.h"

namespace {

// A room whose dialogs answer at once: seat 0 checks or calls and stands pat.
class QuietRoom : public PokerRoomHooks {
public:
    void OpenMakePlay(PokerScript* cue, int, int, bool, bool, int, int) override {
        Answer(MAKEPLAY_DIALOG, 1, cue);
    }
    void OpenBet(PokerScript* cue, bool, int, int, int, int) override { Answer(BET_DIALOG, RESULT_OK, cue); }
    void OpenDiscard(PokerScript* cue, PokerPlayer&, int, const uint8_t*) override {
        Answer(DISCARD_DIALOG, RESULT_OK, cue);
    }

private:
    void Answer(int kind, int16_t result, PokerScript* cue) {
        // The result goes in before the cue, so that a script reading it once cued finds this
        // answer and not the one left by an earlier dialog of the same kind.
        anDialogResult[kind] = result;
        cue->Cue();
    }
};

// The room is declared before the game because the game is built with a pointer to it; members are
// destroyed in reverse order, so the room also outlives the game.
struct Table {
    QuietRoom room;
    PokerGame game{&room};
    Table() {
        game.Setup();
        game.NewGame();
    }
    // Deals a hand and leaves the first betting round open for seat 1.
    void DealForSeatOne() {
        // Steps the flow until the play script is the running one, or until the hand ends. The
        // turn and the betting round are then set by hand, with the pot addressed by its own
        // player index rather than by the seat number.
        game.StartDeal();
        while (game.IsHandRunning() && game.GetRunningScript() != &game.GetPlayScript()) game.StepHand();
        game.SetCurrentPlayer(1);
        game.thePot.StartBettingRound(int16_t(game.GetPlayer(1)->GetPotPlayerIndex()), 3);
    }
    void PlayHand() {
        ++game.nHandsPlayed;
        game.StartDeal();
        while (game.IsHandRunning()) game.StepHand();
        // A finished game is replaced at once, so the next call can deal again.
        if (game.CheckGameOver()) game.NewGame();
    }
};

void ReportP99(benchmark::State& state, std::vector<double>& ns) {
    if (ns.empty()) return;
    std::sort(ns.begin(), ns.end());
    // The index stays inside the vector for any non-empty size: 200 samples give index 198, the
    // second slowest, while 100 or fewer give the slowest one.
    state.counters["p99_ms"] = ns[ns.size() * 99 / 100] / 1e6;
}

template <class Decide>
void TimeDecisions(benchmark::State& state, Decide decide) {
    SeedSelfPlayRandom(1);
    Table table;
    std::vector<double> ns;
    int hand = 0;
    for (auto _ : state) {
        // The first iteration and every 64th after it get a fresh deal with refilled bankrolls,
        // kept out of the benchmark's own time by the pause.
        if (hand++ % 64 == 0) {
            state.PauseTiming();
            for (int seat = 1; seat < 8; ++seat) table.game.GetPlayer(seat)->SetBankroll(5000);
            table.DealForSeatOne();
            state.ResumeTiming();
        }
        // Cleared before each call, so that a mark left by the previous iteration does not carry
        // over; it lies outside the clocked span, so the p99 leaves it out.
        table.game.flow.ai.shRoundPrepared[1] = 0;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(decide(table.game));
        ns.push_back(double(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                .count()));
    }
    ReportP99(state, ns);
}

}  // namespace

static void BM_PokerBettingDecision(benchmark::State& state) {
    TimeDecisions(state, [](PokerGame& game) { return ChooseDrawAction(game, true, 8, 8, 1); });
}
BENCHMARK(BM_PokerBettingDecision)->Unit(benchmark::kMicrosecond);

static void BM_PokerDiscardChoice(benchmark::State& state) {
    TimeDecisions(state, [](PokerGame& game) {
        uint8_t flags[5];
        ChooseDrawDiscardsForSeat(game, flags, 8);
        return flags[0];
    });
}
BENCHMARK(BM_PokerDiscardChoice)->Unit(benchmark::kMicrosecond);

static void BM_PokerHeadlessHands(benchmark::State& state) {
    SeedSelfPlayRandom(2);
    // One table serves the whole run: the setup is not timed, and each hand starts from the state
    // the last one left.
    Table table;
    int64_t hands = 0;
    for (auto _ : state) {
        table.PlayHand();
        ++hands;
    }
    state.counters["hands_per_s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PokerHeadlessHands)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
