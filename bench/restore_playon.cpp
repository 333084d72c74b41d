// The restore's dry run of each game that has one: saves taken early, part way and late in
// seeded games with the default options are played on by the module row's play-on, as File >
// Restore Game runs it. The slowest single dry run, by thread processor time, is the slowest
// restore (goal under 50 ms on one core in the release build); a save near a game's start has
// the longest rest to play.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Card/canasta/canastamodule.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/cardgamemodule.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreselfplay.h"
#include "Card/pinochle/pinochlemodule.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchselfplay.h"
#include "Card/rummy500/rummymodule.h"
#include "Card/rummy500/rummyselfplay.h"
#include "Card/skat/skatmodule.h"
#include "Card/skat/skatselfplay.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotselfplay.h"
#include "threadcpu.h"

namespace restore_playon_bench {

using Bytes = std::vector<uint8_t>;

struct Game {
    const char* name;
    const CardGameModule& module;
    size_t optionsSize;
    // The game of `seed` saved at `step`; empty past its end.
    std::function<Bytes(int32_t seed, int step)> save;
    std::function<Bytes()> options;
};

template <class Options>
Bytes Defaults(size_t size) {
    Bytes block(size, 0);
    Options().Write(block.data(), block.size());
    return block;
}

const Game kGames[] = {
    {"Euchre", kEuchreModule, EUCHRE_GAME_DATA_SIZE,
     [](int32_t seed, int step) { return EuchreSelfPlay(EuchreGameData()).PlayGame(seed, step, 1).saved; },
     [] { return Defaults<EuchreGameData>(EUCHRE_GAME_DATA_SIZE); }},
    {"Pinochle", kPinochleModule, PINOCHLE_GAME_DATA_SIZE,
     [](int32_t seed, int step) {
         return PinochleSelfPlay(PinochleGameData()).PlayGame(seed, step, 1).saved;
     },
     [] { return Defaults<PinochleGameData>(PINOCHLE_GAME_DATA_SIZE); }},
    {"Skat", kSkatModule, SKAT_GAME_DATA_SIZE,
     [](int32_t seed, int step) { return SkatSelfPlay(SkatGameData()).PlayGame(seed, step).saved; },
     [] { return Defaults<SkatGameData>(SKAT_GAME_DATA_SIZE); }},
    {"Spades", kSpadesModule, SPADES_GAME_DATA_SIZE,
     [](int32_t seed, int step) { return SpadesSelfPlay(SpadesGameData()).PlayGame(seed, step, 1).saved; },
     [] { return Defaults<SpadesGameData>(SPADES_GAME_DATA_SIZE); }},
    {"Tarot", kTarotModule, TAROT_GAME_DATA_SIZE,
     [](int32_t seed, int step) {
         return TarotSelfPlay(TarotGameData(), false).PlayGame(seed, step, 1).saved;
     },
     [] { return Defaults<TarotGameData>(TAROT_GAME_DATA_SIZE); }},
    {"Pitch", kPitchModule, PITCH_GAME_DATA_SIZE,
     [](int32_t seed, int step) {
         return PitchSelfPlay(PitchGameData(), false).PlayGame(seed, step, 1).saved;
     },
     [] { return Defaults<PitchGameData>(PITCH_GAME_DATA_SIZE); }},
    {"Canasta", kCanastaModule, CANASTA_GAME_DATA_SIZE,
     [](int32_t seed, int step) { return CanastaSelfPlay(CanastaSettings()).PlayGame(seed, step, 1).saved; },
     [] { return Defaults<CanastaSettings>(CANASTA_GAME_DATA_SIZE); }},
    {"Rummy 500", kRummyModule, RUMMY_GAME_DATA_SIZE,
     [](int32_t seed, int step) { return RummySelfPlay(RummyGameData()).PlayGame(seed, step, 1).saved; },
     [] { return Defaults<RummyGameData>(RUMMY_GAME_DATA_SIZE); }},
};

constexpr int kSeeds = 4;
constexpr int kSteps[] = {1, 20, 100, 400};

}  // namespace restore_playon_bench

static void BM_RestoreDryRun(benchmark::State& state) {
    using namespace restore_playon_bench;
    const Game& game = kGames[state.range(0)];
    state.SetLabel(game.name);
    std::vector<Bytes> saves;
    for (int32_t seed = 1; seed <= kSeeds; seed++)
        for (int step : kSteps) {
            Bytes saved = game.save(seed, step);
            if (!saved.empty()) saves.push_back(std::move(saved));
        }
    const Bytes options = game.options();
    if (saves.empty()) {
        state.SkipWithError("no save");
        return;
    }
    int64_t slowest = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Bytes& saved = saves[next++ % saves.size()];
        const int64_t start = ThreadCpuNs();
        const CardSelfPlaySummary run = game.module.pfnPlayOn(saved, options);
        const int64_t spent = ThreadCpuNs() - start;
        if (!run.finished) state.SkipWithError(run.error.c_str());
        if (spent > slowest) slowest = spent;
    }
    state.counters["saves"] = static_cast<double>(saves.size());
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_RestoreDryRun)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
