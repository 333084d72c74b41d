// Gin Rummy: the meld grouping of an eleven-card hand (the computer player groups a hand several
// times a decision, the display once per seat at the end of a hand), a whole computer turn (the
// pile choice, the draw and the discard with the expert's knock target), with the slowest of each
// beside the mean (goal: well inside one 16 ms frame), and matches a second of self-play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "Card/gin/ginai.h"
#include "Card/gin/ginselfplay.h"
#include "Card/gin/ginstate.h"

#include "gamesreporter.h"

namespace {

constexpr double kGoalMatchesPerSecond = 100;

// The profile block of one skill level.
class BenchHost : public CardGameHost {
public:
    explicit BenchHost(int skill) {
        GinGameData data;
        data.m_nSkillLevel = skill;
        data.Write(block, sizeof block);
    }
    uint8_t* GetGameData() override { return block; }
    uint8_t block[GIN_GAME_DATA_SIZE] = {};
};

std::vector<CardCode> Pack() {
    std::vector<CardCode> pack;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 1; rank <= KING; rank++) pack.push_back(MakeCard(rank, suit));
    return pack;
}

// Eleven-card hands: random ones, and ones from the low ranks, where sets and runs cross most.
std::vector<std::vector<CardCode>> Hands(bool crowded) {
    std::mt19937 random(crowded ? 11 : 12);
    std::vector<std::vector<CardCode>> hands;
    for (int i = 0; i < 512; i++) {
        std::vector<CardCode> pool;
        for (CardCode card : Pack())
            if (!crowded || GetRank(card) <= 4) pool.push_back(card);
        std::shuffle(pool.begin(), pool.end(), random);
        pool.resize(GIN_HAND_SIZE);
        hands.push_back(pool);
    }
    return hands;
}

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BM_GinFindBestGrouping(benchmark::State& state) {
    const std::vector<std::vector<CardCode>> hands = Hands(state.range(0) != 0);
    size_t next = 0;
    for (auto _ : state) {
        CardCode grouping[GIN_GROUPING_SIZE];
        int deadwood = 0;
        GinState::GroupCards(hands[next++ % hands.size()].data(), nullptr, &deadwood, grouping);
        benchmark::DoNotOptimize(deadwood);
    }
    int64_t slowest = 0;
    for (const std::vector<CardCode>& hand : hands) {
        const int64_t start = NowNs();
        CardCode grouping[GIN_GROUPING_SIZE];
        GinState::GroupCards(hand.data(), nullptr, nullptr, grouping);
        slowest = std::max(slowest, NowNs() - start);
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_GinFindBestGrouping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Positions a few turns into a hand, each with the seat to play holding ten cards.
std::vector<GinStateBlock> Positions(BenchHost& host) {
    std::mt19937 random(119);
    GinState state(&host);
    GinAI ai(state);
    std::vector<GinStateBlock> positions;
    while (positions.size() < 256) {
        state.Init();
        state.NewMatch();
        std::vector<CardCode> pack = Pack();
        std::shuffle(pack.begin(), pack.end(), random);
        for (int i = 0; i < 20; i++) AddCard(state.Player(i % 2).m_aHand, GIN_DEAL_SIZE, pack[i]);
        for (int i = 20; i < 52; i++) AddCard(state.Block().m_aStock, GIN_PILE_SIZE, pack[i]);
        state.TurnUpCard();
        state.Pass(state.GetCurrentPlayer());
        state.Pass(state.GetCurrentPlayer());
        const int turns = static_cast<int>(random() % 12);
        for (int n = 0; n < turns && !state.IsHandOver(); n++) {
            const int seat = state.GetCurrentPlayer();
            if (ai.ShouldITakeUpCard(seat))
                state.DrawFromDiscards(seat);
            else
                state.DrawFromStock(seat);
            bool knock = false;
            const CardCode card = ai.ChooseDiscard(seat, knock);
            state.Discard(seat, card, knock);
            state.SortDrawnCard(seat);
        }
        if (!state.IsHandOver()) positions.push_back(state.Block());
    }
    return positions;
}

// The pile choice, the draw and the discard of one computer turn.
void PlayTurn(GinState& state, GinAI& ai) {
    const int seat = state.GetCurrentPlayer();
    if (ai.ShouldITakeUpCard(seat))
        state.DrawFromDiscards(seat);
    else
        state.DrawFromStock(seat);
    bool knock = false;
    benchmark::DoNotOptimize(ai.ChooseDiscard(seat, knock));
}

void BM_GinComputerTurn(benchmark::State& state) {
    BenchHost host(static_cast<int>(state.range(0)));
    const std::vector<GinStateBlock> positions = Positions(host);
    GinState gin(&host);
    GinAI ai(gin);
    size_t next = 0;
    for (auto _ : state) {
        gin.Block() = positions[next++ % positions.size()];
        PlayTurn(gin, ai);
    }
    int64_t slowest = 0;
    for (const GinStateBlock& position : positions) {
        gin.Block() = position;
        const int64_t start = NowNs();
        PlayTurn(gin, ai);
        slowest = std::max(slowest, NowNs() - start);
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_GinComputerTurn)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_GinSelfPlay(benchmark::State& state) {
    GinGameData options;
    options.m_nSkillLevel = static_cast<int32_t>(state.range(0));
    int32_t seed = 1;
    int64_t matches = 0;
    for (auto _ : state) {
        const GinSelfPlayResult r = GinSelfPlay(options).PlayMatch(seed++);
        if (!r.finished) state.SkipWithError(r.error.c_str());
        matches++;
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GinSelfPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGamesPerSecondBenchmarks(argc, argv, kGoalMatchesPerSecond);
}
