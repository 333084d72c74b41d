// Rummy 500: the computer's pick choice (the pick test and a search for every pick it allows)
// with a long discard pile and many melds on the table, with the slowest position beside the
// mean (goal: the worst case inside one 16 ms frame), and games a second of self-play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummyselfplay.h"
#include "Card/rummy500/rummystate.h"
#include "shell/card/cardset.h"

#include "gamesreporter.h"

namespace {

// Two benchmarks share this code. The pick benchmark builds a fixed set of table positions once,
// copies them in turn into one RummyState and has one RummyAI load and answer each, then goes over
// the same set again to find the slowest. The self-play benchmark plays whole games from rising
// seeds, and its games a second are what this goal is for.
constexpr double kGoalGamesPerSecond = 20;

// The state keeps working with these hooks by pointer, so they are declared before it and outlive
// it. The block is zeroed by its initializer before the constructor body writes the default
// options into it.
class BenchHooks : public RummyNoHooks {
public:
    BenchHooks() { RummyGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    uint8_t block[RUMMY_GAME_DATA_SIZE] = {};
};

// The computer to pick, facing `pile` discards and up to `melds` runs and sets on the table; its
// hand holds cards that lay off and meld in many orders.
std::vector<RummyStateBlock> Positions(BenchHooks& hooks, int pile, int melds) {
    // The seed comes from the arguments alone, so a pair such as 24 and 6 (seed 750) gives the
    // same positions in every run.
    std::mt19937 random(static_cast<unsigned>(pile * 31 + melds));
    RummyState state(&hooks);
    std::vector<RummyStateBlock> positions;
    // A rejected layout adds nothing, and the generator runs on, so the next attempt gets another
    // shuffle.
    while (positions.size() < 64) {
        state.Init();
        state.NewGame();
        RummyStateBlock& b = state.Block();
        b.m_bDealPending = 0;
        std::vector<CardCode> pack;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = TWO; rank <= ACEHIGH; rank++) pack.push_back(MakeCard(rank, suit));
        std::shuffle(pack.begin(), pack.end(), random);
        // Holds the cards not yet melded; taking each melded card out keeps it from being dealt a
        // second time below.
        CardSet left;
        for (CardCode card : pack) left.Add(card);
        int placed = 0;
        // Three-card runs and sets, leaving their neighbours free to lay off.
        for (CardCode seed : pack) {
            if (placed >= melds) break;
            const int rank = GetRank(seed);
            const int suit = GetSuit(seed);
            CardCode meld[3] = {};
            // The third and sixth melds are sets, the others runs. A seed card that cannot make
            // the wanted kind is passed over without advancing the count, so the next seed tries
            // for the same kind.
            if (placed % 3 == 2) {
                int n = 0;
                for (int s = CLUBS; s <= SPADES && n < 3; s++)
                    if (left.Has(rank, s)) meld[n++] = MakeCard(rank, s);
                if (n < 3) continue;
            } else {
                // The highest run starts two ranks below ACEHIGH.
                if (rank + 2 > ACEHIGH || !left.Has(rank + 1, suit) || !left.Has(rank + 2, suit) ||
                    !left.Has(seed))
                    continue;
                meld[0] = seed;
                meld[1] = MakeCard(rank + 1, suit);
                meld[2] = MakeCard(rank + 2, suit);
            }
            for (int i = 0; i < 3; i++) {
                b.m_aMelds[placed][i] = meld[i];
                left.Remove(meld[i]);
            }
            RummyMeld::SortCards(b.m_aMelds[placed]);
            state.ChooseMeldSlot(&b.m_aMeldSlots[placed][0], &b.m_aMeldSlots[placed][1]);
            placed++;
        }
        std::vector<CardCode> rest;
        for (CardCode card : pack)
            if (left.Has(card)) rest.push_back(card);
        size_t next = 0;
        for (int i = 0; i < 12 && next < rest.size(); i++)
            AddCard(state.Player(1).m_aHand, RUMMY_FULL_HAND_SIZE, rest[next++]);
        for (int i = 0; i < 3 && next < rest.size(); i++)
            AddCard(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, rest[next++]);
        // The pile size is an upper limit. With six melds placed, 52 - 18 leaves 34 cards; the
        // hands take 15, so 19 reach the pile even if 24 were asked for, and the stock stays
        // empty.
        for (int i = 0; i < pile && next < rest.size(); i++)
            AddCard(b.m_aDiscards, RUMMY_PILE_SIZE, rest[next++]);
        while (next < rest.size()) AddCard(b.m_aStock, RUMMY_PILE_SIZE, rest[next++]);
        b.m_nFirstUpCard = b.m_aDiscards[0];
        b.m_nCurrentPlayer = 1;
        SortCardsByRank(state.Player(1).m_aHand, RUMMY_FULL_HAND_SIZE);
        if (RummyStateBlock::IsUsable(b)) positions.push_back(b);
    }
    return positions;
}

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BM_RummyPickChoice(benchmark::State& state) {
    BenchHooks hooks;
    const std::vector<RummyStateBlock> positions =
        Positions(hooks, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RummyState rummy(&hooks);
    RummyAI ai(rummy);
    size_t next = 0;
    for (auto _ : state) {
        rummy.Block() = positions[next++ % positions.size()];
        ai.LoadPosition();
        benchmark::DoNotOptimize(ai.ChooseDiscardToTake());
    }
    // A separate pass, so that the clock readings stay out of the mean. Here the copy of the
    // position is left out of the time.
    int64_t slowest = 0;
    for (const RummyStateBlock& position : positions) {
        rummy.Block() = position;
        const int64_t start = NowNs();
        ai.LoadPosition();
        benchmark::DoNotOptimize(ai.ChooseDiscardToTake());
        slowest = std::max(slowest, NowNs() - start);
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_RummyPickChoice)->Args({10, 2})->Args({24, 6})->Args({30, 8})->Unit(benchmark::kMicrosecond);

void BM_RummySelfPlay(benchmark::State& state) {
    int32_t seed = 1;
    int64_t games = 0;
    for (auto _ : state) {
        const RummySelfPlayResult r = RummySelfPlay(RummyGameData()).PlayGame(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        games++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RummySelfPlay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, kGoalGamesPerSecond);
}
