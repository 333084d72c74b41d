// The winnable-deal search: for each model and option mix, 200 searches of fresh shuffles until
// one is won, reporting the tries per second, the share of tries won and the median and 95th
// percentile time to a found deal; per type, the time to a certified deal (the search, the
// game's ApplySearchDeal and the deal laid out by its deal script, headless); and the driver's
// own cost per try (event pump and flush of the count); and Pyramid's hardest mix searched as the
// window runs it, through the driver and its dialog, against the bare model's rate. Targets: a
// found deal in under 50 ms at the median; the window's search within 1.5x of the model's rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/canfield/canfield.h"
#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/fourseasons/fourseasons.h"
#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "Card/solitaire/penguin/penguin.h"
#include "Card/solitaire/penguinsearchstate.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/pyramidsearchstate.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "benchsolitaire.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/rect.h"
#include "kivlib/platform/syswindow.h"

namespace {

// One sample per search: with 200 samples the sorted list gives the median at index 100 and the
// 95th percentile at index 190.
constexpr int kSearches = 200;
// The smoke check (DRAVO_BENCH_SMOKE set) only shows each mix runs: one search of it.
int SearchCount() {
    // Only the variable's presence counts, so an empty value or "0" also selects the single
    // search.
    return std::getenv("DRAVO_BENCH_SMOKE") ? 1 : kSearches;
}
// A search that finds nothing in this many tries is counted at its cost and given up.
constexpr int kTryLimit = 20000;

// The sandbox has to exist first, because the application whose generator is seeded comes from it.
// The seed is set once and not per benchmark, so where a benchmark starts in the number sequence
// depends on what the earlier ones drew.
struct Fixture {
    Fixture() : m_sandbox("dravo-search-bench") { m_sandbox.GetApp().GetRandom()->SetSeed(2024); }
    SolBenchSandbox m_sandbox;
};

// The static is built on the first call and lives until the process exits, so all benchmarks here
// share one sandbox, application and generator. Whatever a benchmark hangs on the application has
// to be taken off again before it returns.
Fixture& GetFixture() {
    static Fixture fixture;
    return fixture;
}

using MakeModel = std::function<std::unique_ptr<SolitaireSearchState>()>;

// Times each search separately and sums tries, wins and seconds over all of them for the two
// rates. The default for searches is evaluated at each call, so the smoke variable is read when
// the benchmark runs. At least one search is required, since the percentiles index into the list
// of samples.
void RunSearches(benchmark::State& state, const MakeModel& make, int tryLimit = kTryLimit,
                 int searches = SearchCount()) {
    // Called only for its effect: the sandbox and the seeded generator must be in place before the
    // first model is made.
    GetFixture();
    for (auto _ : state) {
        std::vector<double> found;
        long tries = 0, wins = 0;
        double seconds = 0;
        // One search is a fresh model tried until it wins or tryLimit is reached. The same model
        // runs all the tries of a search, and a win on the first try counts as one try.
        for (int s = 0; s < searches; ++s) {
            // The model is made once per search, as the driver makes it.
            const auto start = std::chrono::steady_clock::now();
            std::unique_ptr<SolitaireSearchState> model = make();
            for (int t = 0; t < tryLimit; ++t) {
                ++tries;
                if (model->Run()) {
                    ++wins;
                    break;
                }
            }
            // Read before the model goes out of scope, so the sample covers making the model and
            // its tries but not its destruction.
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += elapsed;
            // A search that was given up adds its time here too, so when wins are rare the
            // percentiles can be the cost of reaching the limit and not the time to a find. The
            // factor turns seconds into milliseconds.
            found.push_back(elapsed * 1000);
        }
        std::sort(found.begin(), found.end());
        // The upper middle sample when the number is even: index 100 of 200, index 10 of 20, and
        // index 0 for a single search.
        state.counters["median_ms"] = found[found.size() / 2];
        // Integer arithmetic keeps the index below the size: 200 samples give 190, 20 give 19,
        // which is the slowest one, and 1 gives 0.
        state.counters["p95_ms"] = found[found.size() * 95 / 100];
        // The divisor is the sum of the timed searches, so sorting and bookkeeping stay out of the
        // rate.
        state.counters["tries_per_s"] = tries / seconds;
        // The cast avoids integer division, which would give 0 for any share below one: 3 wins in
        // 400 tries must come out as 0.0075.
        state.counters["hit_rate"] = static_cast<double>(wins) / tries;
    }
}

// Binds a model class and its option values into a factory that RunSearches calls once per search.
// The options are captured by value, so they outlive this call, and they must match the parameters
// of that model's NewDeal.
template <class Model, class... Options>
MakeModel Maker(Options... options) {
    return [=] {
        auto model = std::make_unique<Model>();
        // The options are given to the model before it is handed out, so RunSearches can go
        // straight to Run.
        model->NewDeal(options...);
        // The explicit conversion makes the lambda return a pointer to the base class, the type
        // that MakeModel promises.
        return std::unique_ptr<SolitaireSearchState>(std::move(model));
    };
}

// The four Klondike mixes differ only in the two NewDeal arguments. The first is 3 here and in the
// money mix, and 1 in the other two.
void BM_KlondikeDrawThree(benchmark::State& s) {
    RunSearches(s, Maker<KlondikeSearchState>(3, -1));
}
void BM_KlondikeDrawOne(benchmark::State& s) {
    RunSearches(s, Maker<KlondikeSearchState>(1, 0));
}
void BM_KlondikeDrawOneOneRedeal(benchmark::State& s) {
    RunSearches(s, Maker<KlondikeSearchState>(1, 1));
}
void BM_KlondikeMoney(benchmark::State& s) {
    RunSearches(s, Maker<KlondikeSearchState>(3, 2));
}
// The four Canfield mixes combine 10 or 13 as the first argument with a flag that is set in the
// two Full variants.
void BM_Canfield10(benchmark::State& s) {
    RunSearches(s, Maker<CanfieldSearchState>(10, false));
}
void BM_Canfield13(benchmark::State& s) {
    RunSearches(s, Maker<CanfieldSearchState>(13, false));
}
void BM_Canfield10Full(benchmark::State& s) {
    RunSearches(s, Maker<CanfieldSearchState>(10, true));
}
void BM_Canfield13Full(benchmark::State& s) {
    RunSearches(s, Maker<CanfieldSearchState>(13, true));
}
void BM_FourFree(benchmark::State& s) {
    RunSearches(s, Maker<FourFreeSearchState>());
}
// Of the two flags, the first is set in the Kings variants and the second in the Four variants,
// which gives all four combinations.
void BM_EightOff(benchmark::State& s) {
    RunSearches(s, Maker<EightSearchState>(false, false));
}
void BM_EightOffKings(benchmark::State& s) {
    RunSearches(s, Maker<EightSearchState>(true, false));
}
void BM_EightOffFour(benchmark::State& s) {
    RunSearches(s, Maker<EightSearchState>(false, true));
}
void BM_EightOffKingsFour(benchmark::State& s) {
    RunSearches(s, Maker<EightSearchState>(true, true));
}
void BM_Seahaven(benchmark::State& s) {
    RunSearches(s, Maker<SeahavenSearchState>());
}
// The first flag goes with the Six variants and the second with the NoKings ones; all four
// combinations are run.
void BM_Golf(benchmark::State& s) {
    RunSearches(s, Maker<GolfSearchState>(false, false));
}
void BM_GolfSix(benchmark::State& s) {
    RunSearches(s, Maker<GolfSearchState>(true, false));
}
void BM_GolfNoKings(benchmark::State& s) {
    RunSearches(s, Maker<GolfSearchState>(false, true));
}
void BM_GolfSixNoKings(benchmark::State& s) {
    RunSearches(s, Maker<GolfSearchState>(true, true));
}
void BM_Baroness(benchmark::State& s) {
    RunSearches(s, Maker<BaronSearchState>());
}
void BM_Nestor(benchmark::State& s) {
    RunSearches(s, Maker<NestorSearchState>(false));
}
void BM_NestorFour(benchmark::State& s) {
    RunSearches(s, Maker<NestorSearchState>(true));
}
// The first flag goes with InSuit and the second with KingsFill, again in all four combinations.
void BM_Bristol(benchmark::State& s) {
    RunSearches(s, Maker<BristolSearchState>(false, false));
}
void BM_BristolInSuit(benchmark::State& s) {
    RunSearches(s, Maker<BristolSearchState>(true, false));
}
void BM_BristolKingsFill(benchmark::State& s) {
    RunSearches(s, Maker<BristolSearchState>(false, true));
}
void BM_BristolInSuitKingsFill(benchmark::State& s) {
    RunSearches(s, Maker<BristolSearchState>(true, true));
}
// The three flags are, in order, those of the AllToWin, NoReserve and NoWaste variants. Each is
// measured alone and then all three together, not in all eight combinations.
void BM_Pyramid(benchmark::State& s) {
    RunSearches(s, Maker<PyramidSearchState>(false, false, false));
}
void BM_PyramidAllToWin(benchmark::State& s) {
    RunSearches(s, Maker<PyramidSearchState>(true, false, false));
}
void BM_PyramidNoReserve(benchmark::State& s) {
    RunSearches(s, Maker<PyramidSearchState>(false, true, false));
}
void BM_PyramidNoWaste(benchmark::State& s) {
    RunSearches(s, Maker<PyramidSearchState>(false, false, true));
}
void BM_PyramidAllToWinNoReserveNoWaste(benchmark::State& s) {
    RunSearches(s, Maker<PyramidSearchState>(true, true, true));
}
// The mix whose deals are rarest, searched to the end: the median and 95th percentile of the
// time to a found deal over fewer searches, none given up before two million tries.
void BM_PyramidAllThreeUntilFound(benchmark::State& s) {
    const bool smoke = std::getenv("DRAVO_BENCH_SMOKE") != nullptr;
    // A full run makes at most 20 times 2,000,000, or 40 million, tries. With 20 samples the
    // reported 95th percentile is simply the slowest search. The smoke check falls back to the
    // usual limit and one search.
    RunSearches(s, Maker<PyramidSearchState>(true, true, true), smoke ? kTryLimit : 2000000, smoke ? 1 : 20);
}
void BM_Clock(benchmark::State& s) {
    RunSearches(s, Maker<ClockSearchState>());
}
void BM_EagleWing(benchmark::State& s) {
    RunSearches(s, Maker<EagleSearchState>(false));
}
void BM_EagleWingSeventeen(benchmark::State& s) {
    RunSearches(s, Maker<EagleSearchState>(true));
}
void BM_FourSeasons(benchmark::State& s) {
    RunSearches(s, Maker<FourSeasonsSearchState>());
}
// The first flag goes with Restricted and the second with FourthFirst; the four benchmarks cover
// each combination.
void BM_Penguin(benchmark::State& s) {
    RunSearches(s, Maker<PenguinSearchState>(false, false));
}
void BM_PenguinRestricted(benchmark::State& s) {
    RunSearches(s, Maker<PenguinSearchState>(true, false));
}
void BM_PenguinFourthFirst(benchmark::State& s) {
    RunSearches(s, Maker<PenguinSearchState>(false, true));
}
void BM_PenguinRestrictedFourthFirst(benchmark::State& s) {
    RunSearches(s, Maker<PenguinSearchState>(true, true));
}

// The room's side of a headless table: the player's default options, message boxes answered
// No, and the deal script's end noted.
class DealHost : public SolitaireHost {
public:
    // Fills the game data block with default options and statistics, both set before Write stores
    // them. The block's zero initializer has already run when this body starts, so it does not
    // wipe what is written.
    DealHost() {
        SolitaireSettings defaults;
        defaults.InitOptions();
        defaults.InitStatistics();
        defaults.Write(m_block, sizeof(m_block));
    }
    // Points into this object, so the host must outlive every use of the block.
    uint8_t* GetGameData() override { return m_block; }
    // Answers at once without showing anything, so no run waits for a person.
    int ShowMessageBox(const char*, const char*, unsigned) override { return plat::IDNO; }
    // Only raises the flag; RunCertifiedDeals polls it between cues to learn that the script has
    // finished.
    void DropRoomChildScript() override { m_bDealt = true; }
    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
    // Stays set once raised, so it must be cleared before each deal. Otherwise the cue loop would
    // stop before its first step and count the deal as done.
    bool m_bDealt = false;
};

using MakeGame = std::function<Solitaire_Game*(SolitaireHost&)>;

// The time to a certified deal: the game's own model searched until a try is won, the found
// deal put into the deck by the game's ApplySearchDeal, then dealt by the deal script to its end.
void RunCertifiedDeals(benchmark::State& state, const MakeGame& make) {
    // The sandbox is created here if no earlier benchmark did so, ahead of the host and the game.
    GetFixture();
    // Declared before the game, and so destroyed after it, because the game is constructed on a
    // reference to this host.
    DealHost host;
    std::unique_ptr<Solitaire_Game> game(make(host));
    // One untimed new game sets the table up before the first sample.
    game->NewGame(true);
    for (auto _ : state) {
        std::vector<double> times;
        for (int s = 0; s < SearchCount(); ++s) {
            // The sample runs from here to the end of the deal script, so reading the options,
            // making the model, searching, applying and dealing are all included.
            const auto start = std::chrono::steady_clock::now();
            game->ReadOptions();
            // NewSearchState returns a raw pointer, which is owned and deleted here at the end of
            // each sample.
            std::unique_ptr<SolitaireSearchState> model(game->NewSearchState());
            bool won = false;
            // Stops right after the winning try, so the model still stands at that try when
            // ApplySearchDeal receives it.
            for (int t = 0; t < kTryLimit && !won; ++t) won = model->Run();
            // Unlike RunSearches, one search that reaches the limit ends the whole benchmark with
            // an error, and no percentiles are reported.
            if (!won) {
                state.SkipWithError("no deal found");
                return;
            }
            game->ApplySearchDeal(model.get());
            // Reads the deck back after ApplySearchDeal has run and hands its order to
            // SetDealOrder. This has to come before NewGame, so that the order is set when the new
            // game starts.
            std::vector<uint8_t> order;
            for (int i = 0; i < game->GetDeck()->Size(); ++i)
                order.push_back(game->GetDeck()->GetCard(i)->GetPackedCard());
            game->SetDealOrder(order);
            game->NewGame(true);
            // Cleared after NewGame and just before the script starts, so only an end signalled
            // from here on counts.
            host.m_bDealt = false;
            SolDealScript script(*game);
            script.Init(nullptr);
            // Drives the script by hand until the host hears that it ended. The cap of 1000 cues
            // turns a script that never ends into a reported error instead of a hang.
            for (int step = 0; step < 1000 && !host.m_bDealt; ++step) script.Cue();
            if (!host.m_bDealt) {
                state.SkipWithError("the deal did not end");
                return;
            }
            // Only deals that were found and fully dealt get here, so these percentiles hold no
            // given-up searches, unlike those of RunSearches.
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() *
                            1000);
        }
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p95_ms"] = times[times.size() * 95 / 100];
    }
}

// The factory returns a bare new object; RunCertifiedDeals puts it in a unique_ptr and so becomes
// its owner.
template <class Game>
MakeGame Making() {
    return [](SolitaireHost& host) -> Solitaire_Game* { return new Game(host); };
}

// Each certified benchmark builds its own DealHost and game, so every type starts from the default
// options whatever ran before it.
void BM_CertifiedBaroness(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Baroness>());
}
void BM_CertifiedBristol(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Bristol>());
}
void BM_CertifiedCanfield(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Canfield>());
}
void BM_CertifiedClock(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Clock>());
}
void BM_CertifiedEagleWing(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Eagle>());
}
void BM_CertifiedEightOff(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Eight>());
}
void BM_CertifiedFourFree(benchmark::State& s) {
    RunCertifiedDeals(s, Making<FreeCell>());
}
void BM_CertifiedFourSeasons(benchmark::State& s) {
    RunCertifiedDeals(s, Making<FourSeasons>());
}
void BM_CertifiedGolf(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Golf>());
}
void BM_CertifiedKlondike(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Klondike>());
}
void BM_CertifiedNestor(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Nestor>());
}
void BM_CertifiedPenguin(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Penguin>());
}
void BM_CertifiedPyramid(benchmark::State& s) {
    RunCertifiedDeals(s, Making<Pyramid>());
}
void BM_CertifiedSeahavenTowers(benchmark::State& s) {
    RunCertifiedDeals(s, Making<SeaHaven>());
}

// The driver's work between two tries: the event pump and the flush of the count's rectangle.
void BM_DriverPerTryOverhead(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    // The headless display is opened before the window that is created on it.
    fixture.m_sandbox.GetPlatform().m_display.Open(800, 600, "bench");
    Window window;
    window.Create(800, 600);
    // DoEvents is called on the application, so the window is registered there for the length of
    // the loop.
    fixture.m_sandbox.GetApp().m_poWindow = &window;
    for (auto _ : state) {
        // Marked again on each pass, so that every flush has a rectangle to deal with.
        window.AddDirtyRect(Rect(300, 240, 500, 256));
        fixture.m_sandbox.GetApp().DoEvents();
        window.FlushDirtyRects();
    }
    // The window is a local while the application lives on in the shared fixture, so the pointer
    // must be cleared before the window is destroyed.
    fixture.m_sandbox.GetApp().m_poWindow = nullptr;
}

// The hardest Pyramid mix as the window searches it: the driver runs the tries with its dialog
// up, the count shown and the messages pumped, in the headless window. The fake clock follows
// the real one after every try, so the driver's frames are real frames.
constexpr int kPyramidSearchType = 26;

// Wraps the Pyramid model so that each try is counted and moves the fake clock on by real time.
// The driver sees an ordinary search state, and the deal and the result come unchanged from the
// inner model.
class RealTimeSearch : public SolitaireSearchState {
public:
    RealTimeSearch(plat::FakeClock& clock, long& tries) : m_clock(clock), m_nTries(tries) {
        // Runs after all the members are initialized, so the time spent here already counts from
        // m_start.
        m_model.NewDeal(true, true, true);
    }
    bool Run() override {
        // Counted before the run, so the winning try is included.
        ++m_nTries;
        const bool won = m_model.Run();
        // Set from the starting point each time and not added up, so the fractions cut off never
        // accumulate: from a base of 5000, a try ending 12.7 ms after the start sets 5012.
        m_clock.SetMilliseconds(m_nBase +
                                static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - m_start)
                                                          .count()));
        return won;
    }
    const CardCode* GetDeal() const override { return m_model.GetDeal(); }

private:
    PyramidSearchState m_model;
    plat::FakeClock& m_clock;
    // Refers to the game's counter, so the total survives the deletion of this object and grows
    // over several searches.
    long& m_nTries;
    // Reads the clock through m_clock, which must therefore be declared above it, as members are
    // initialized in declaration order. Starting from the current reading lets a later search
    // carry on from where the clock stands.
    uint64_t m_nBase = m_clock.Milliseconds();
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A game reduced to what the search driver asks of it. It always wants a winnable deal, supplies
// the counting model, and keeps the tries and seconds that the benchmark divides.
class WindowSearchGame : public Solitaire_Game {
public:
    WindowSearchGame(SolitaireHost& host, plat::FakeClock& clock)
        : Solitaire_Game(host, kPyramidSearchType), m_clock(clock) {}
    bool WantsWinnableDeal() override { return true; }
    // Each call makes a new model for the caller to own; all of them share this game's clock and
    // try counter.
    SolitaireSearchState* NewSearchState() override { return new RealTimeSearch(m_clock, m_nTries); }
    // Left empty because only the search is measured: the found deal is not put into the deck.
    void ApplySearchDeal(SolitaireSearchState*) override {}
    int GetSearchDifficulty() override { return 4; }
    // Adds one complete driver run to m_seconds, while the models it creates add to m_nTries. Both
    // totals therefore cover the same searches.
    void Search() {
        // The found message's pause runs on the fake clock: the real time is the search's.
        const auto start = std::chrono::steady_clock::now();
        RunWinnableSearch();
        m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    plat::FakeClock& m_clock;
    long m_nTries = 0;
    double m_seconds = 0;
};

void BM_PyramidAllThreeInTheWindow(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    const bool smoke = std::getenv("DRAVO_BENCH_SMOKE") != nullptr;
    plat::HeadlessPlatform& platform = fixture.m_sandbox.GetPlatform();
    platform.m_display.Open(800, 600, "bench");
    Window window;
    window.Create(800, 600);
    // Registered before the first search, since the driver shows its dialog and pumps messages
    // through the application's window.
    fixture.m_sandbox.GetApp().m_poWindow = &window;
    SolBenchHost host(kPyramidSearchType);
    for (auto _ : state) {
        // Made anew for each pass, so its counters start at zero.
        WindowSearchGame game(host, platform.m_clock);
        for (int s = 0; s < (smoke ? 1 : 5); ++s) game.Search();
        // A rate over all the searches together, so long searches weigh more than short ones.
        state.counters["tries_per_s"] = game.m_nTries / game.m_seconds;
        // The bare model over as many tries, for the ratio.
        PyramidSearchState model;
        model.NewDeal(true, true, true);
        const auto start = std::chrono::steady_clock::now();
        // The results are ignored and the loop runs on past any win, because the bare model must
        // make exactly as many tries as the window did for the two times to be comparable.
        for (long t = 0; t < game.m_nTries; ++t) model.Run();
        const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["model_tries_per_s"] = game.m_nTries / bare;
        // Both times cover the same number of tries, so their quotient is the slowdown: 3 s in the
        // window against 2 s bare gives 1.5, the limit named at the top.
        state.counters["window_over_model"] = game.m_seconds / bare;
        state.counters["tries"] = static_cast<double>(game.m_nTries);
    }
    // The shared application must not keep a pointer to this function's window.
    fixture.m_sandbox.GetApp().m_poWindow = nullptr;
}

}  // namespace

// One iteration already holds the whole set of searches, so the library is kept from repeating it.
// The time it prints is for the full set; the figures per search are in the counters.
BENCHMARK(BM_KlondikeDrawThree)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlondikeDrawOne)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlondikeDrawOneOneRedeal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlondikeMoney)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canfield10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canfield13)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canfield10Full)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canfield13Full)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourFree)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightOff)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightOffKings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightOffFour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightOffKingsFour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seahaven)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Golf)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GolfSix)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GolfNoKings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GolfSixNoKings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baroness)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nestor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestorFour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bristol)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BristolInSuit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BristolKingsFill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BristolInSuitKingsFill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pyramid)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidAllToWin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidNoReserve)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidNoWaste)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidAllToWinNoReserveNoWaste)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidAllThreeUntilFound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clock)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EagleWing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EagleWingSeventeen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourSeasons)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Penguin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenguinRestricted)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenguinFourthFirst)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenguinRestrictedFourthFirst)->Iterations(1)->Unit(benchmark::kMillisecond);
// One iteration here is likewise a full set of certified deals, each timed on its own inside
// RunCertifiedDeals.
BENCHMARK(BM_CertifiedBaroness)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedBristol)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedCanfield)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedClock)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedEagleWing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedEightOff)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedFourFree)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedFourSeasons)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedGolf)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedKlondike)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedNestor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedPenguin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedPyramid)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertifiedSeahavenTowers)->Iterations(1)->Unit(benchmark::kMillisecond);
// No fixed count here: a single pass is short, so the library picks enough iterations for a stable
// time.
BENCHMARK(BM_DriverPerTryOverhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PyramidAllThreeInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Expands to the program's main function, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
