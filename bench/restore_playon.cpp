// The restore's dry run of each game that has one: saves taken early, part way and late in
// seeded games with the default options are played on by the module row's play-on, as File >
// Restore Game runs it. The slowest single dry run, by thread processor time, is the slowest
// restore (goal under 50 ms on one core in the release build); a save near a game's start has
// the longest rest to play. The solitaire room's dry run plays each type's fresh deals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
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
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solroom.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotselfplay.h"
#include "benchsolitaire.h"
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

namespace restore_playon_bench {

// A room as far as a deal needs it: the deal script's end and the states the game asks for.
class SolDealHost : public SolBenchHost {
public:
    using SolBenchHost::SolBenchHost;
    void DropRoomChildScript() override { m_bChildDropped = true; }
    bool m_bChildDropped = false;
};

// The type's deal from a seeded shuffle, laid out by the deal script and saved: a record saved
// before the first move has the longest rest to play.
Bytes SolitaireDealSaved(int type, uint32_t seed) {
    SolDealHost host(type);
    std::unique_ptr<Solitaire_Game> game(GetSolitaireVariant(type)(host));
    std::vector<uint8_t> order;
    for (int i = 0; i < game->GetDeck()->Size(); ++i)
        order.push_back(game->GetDeck()->GetCard(i)->GetPackedCard());
    std::sort(order.begin(), order.end());
    std::mt19937 random(seed);
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random() % i]);
    game->SetDealOrder(order);
    game->NewGame(true);
    SolDealScript script(*game);
    script.Init(nullptr);
    for (int step = 0; step < 1000 && !host.m_bChildDropped; ++step) script.Cue();
    if (!host.m_bChildDropped) return {};
    Bytes record(static_cast<size_t>(game->GetSaveRecordSize()), 0);
    game->WriteSaveRecord(record.data());
    return record;
}

}  // namespace restore_playon_bench

// The solitaire room's dry run of each type's fresh deals with the default options.
static void BM_SolitaireRestoreDryRun(benchmark::State& state) {
    using namespace restore_playon_bench;
    static SolBenchSandbox sandbox("dravo-restore-playon-bench");
    InstallSolitaireVariants();
    const int type = static_cast<int>(state.range(0));
    state.SetLabel("solitaire type " + std::to_string(type));
    std::vector<Bytes> saves;
    for (uint32_t seed = 1; seed <= kSeeds; seed++)
        if (Bytes saved = SolitaireDealSaved(type, seed); !saved.empty()) saves.push_back(std::move(saved));
    if (saves.empty()) {
        state.SkipWithError("no save");
        return;
    }
    const SolVariantFactory create = GetSolitaireVariant(type);
    int64_t slowest = 0;
    size_t next = 0;
    int actions = 0;
    for (auto _ : state) {
        const Bytes& saved = saves[next++ % saves.size()];
        const int64_t start = ThreadCpuNs();
        const SolPlayOnResult run = PlaySolitaireOn(create, saved.data(), nullptr);
        const int64_t spent = ThreadCpuNs() - start;
        if (!run.bPlaysOn) state.SkipWithError(run.error.c_str());
        actions = std::max(actions, run.nActions);
        if (spent > slowest) slowest = spent;
    }
    state.counters["saves"] = static_cast<double>(saves.size());
    state.counters["most_actions"] = static_cast<double>(actions);
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}
BENCHMARK(BM_SolitaireRestoreDryRun)->DenseRange(0, 49)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
