// The solitaire variants' work after every move on a crowded table: the end-of-move test (win,
// blocked test, stock) and the playable-card highlights, each variant on its own table; and
// Cribbage Square's end scoring. The target is well under a millisecond a move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/platform.h"

namespace {

class BenchHost : public SolitaireHost {
public:
    explicit BenchHost(int type) {
        SolitaireSettings settings;
        settings.InitOptions();
        settings.m_anOptions[type] |= 1 << kSolOptionShowPlayable;
        settings.Write(m_block, sizeof(m_block));
    }
    uint8_t* GetGameData() override { return m_block; }
    int ShowMessageBox(const char*, const char*, unsigned) override { return plat::IDNO; }
    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
};

// The game's whole deck laid out face up over its piles by `pileOf` (deck index to pile).
void Crowd(Solitaire_Game& game, const std::function<int(int)>& pileOf) {
    game.NewGame(true);
    for (int p = 0; p < game.GetPileCount(); ++p) game.GetHand(p)->RemoveAll();
    game.m_bDealing = true;
    for (int i = 0; i < game.GetDeck()->Size(); ++i) {
        SolCard* card = game.GetDeck()->GetCard(i);
        SolHand* pile = game.GetHand(pileOf(i));
        pile->AddCard(card);
        card->SetPosition(pile->GetNextX(), pile->GetNextY());
        if (pile->IsSpread()) pile->AdvanceFan();
        card->ShowFace();
    }
    game.m_bDealing = false;
    if (game.GetStock()) game.GetStock()->SetCount(0);
    game.m_bClaimOffered = true;
}

// The game's first `count` deck cards laid face up over its piles by `pileOf`; the rest stay in
// the stock.
void Lay(Solitaire_Game& game, int count, const std::function<int(int)>& pileOf) {
    game.NewGame(true);
    for (int p = 0; p < game.GetPileCount(); ++p) game.GetHand(p)->RemoveAll();
    game.m_bDealing = true;
    for (int i = 0; i < count; ++i) {
        SolCard* card = game.GetDeck()->GetCard(i);
        SolHand* pile = game.GetHand(pileOf(i));
        pile->AddCard(card);
        card->SetPosition(pile->GetNextX(), pile->GetNextY());
        if (pile->IsSpread()) pile->AdvanceFan();
        card->ShowFace();
    }
    game.m_bDealing = false;
    if (game.GetStock()) game.GetStock()->SetCount(52 - count);
}

struct Fixture {
    Fixture(int type, const std::function<Solitaire_Game*(SolitaireHost&)>& create)
        : m_app(m_platform), m_host(type) {
        m_folder = std::filesystem::temp_directory_path() / "dravo-solitaire-variants-bench";
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        m_platform.m_folders.SetAppDataFolder((m_folder / "appdata").string());
        m_app.Init();
        m_game.reset(create(m_host));
    }
    ~Fixture() {
        m_game.reset();
        m_app.Shutdown();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    // The work the room does after a move.
    void AfterMove() {
        m_game->CheckGameOver();
        m_game->ShowPlayableCards();
    }
    plat::HeadlessPlatform m_platform;
    VApplication m_app;
    std::filesystem::path m_folder;
    BenchHost m_host;
    std::unique_ptr<Solitaire_Game> m_game;
};

// Klondike with all 52 cards face up in the seven columns (10, 9, 8, 7, 7, 6 and 5 deep).
void BM_KlondikeAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(21, [](SolitaireHost& host) { return new Klondike(host); });
    static const int kEnds[7] = {10, 19, 27, 34, 41, 47, 52};
    Crowd(*fixture.m_game, [](int i) {
        int column = 0;
        while (i >= kEnds[column]) ++column;
        return column;
    });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_KlondikeAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Four Free with its cells full and the other 48 cards six deep in the columns.
void BM_FourFreeAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(17, [](SolitaireHost& host) { return new FreeCell(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 4 ? 8 + i : (i - 4) % 8; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_FourFreeAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Eight Off with its cells full and the other 44 cards in the columns.
void BM_EightOffAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(12, [](SolitaireHost& host) { return new Eight(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 8 ? 8 + i : (i - 8) % 8; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_EightOffAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Seahaven Towers with its cells full and the other 48 cards in the columns.
void BM_SeaHavenAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(28, [](SolitaireHost& host) { return new SeaHaven(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 4 ? 10 + i : (i - 4) % 10; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_SeaHavenAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Pyramid dealt and untouched, every card face up: the pair candidates of each card.
void BM_PyramidAfterMove(benchmark::State& state) {
    Fixture fixture(26, [](SolitaireHost& host) { return new Pyramid(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 28 ? 0 : i < 35 ? 1 + (i - 28) : i < 47 ? 9 : 8; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_PyramidAfterMove)->Unit(benchmark::kMicrosecond);

// Nestor with every card on its columns and reserves.
void BM_NestorAfterMove(benchmark::State& state) {
    Fixture fixture(23, [](SolitaireHost& host) { return new Nestor(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 42 ? i % 6 : 6 + (i - 42); });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_NestorAfterMove)->Unit(benchmark::kMicrosecond);

// Baroness with the whole stock dealt onto its columns and extra piles.
void BM_BaronessAfterMove(benchmark::State& state) {
    Fixture fixture(2, [](SolitaireHost& host) { return new Baroness(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 50 ? i % 5 : 6 + (i - 50); });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BaronessAfterMove)->Unit(benchmark::kMicrosecond);

// Golf with the stock spent: 35 cards in the columns, the rest home.
void BM_GolfAfterMove(benchmark::State& state) {
    Fixture fixture(20, [](SolitaireHost& host) { return new Golf(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 35 ? i % 7 : 7; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_GolfAfterMove)->Unit(benchmark::kMicrosecond);

// Bristol with the stock dealt onto its reserves and the columns deep.
void BM_BristolAfterMove(benchmark::State& state) {
    Fixture fixture(6, [](SolitaireHost& host) { return new Bristol(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 40 ? i % 8 : 8 + i % 3; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BristolAfterMove)->Unit(benchmark::kMicrosecond);

// Clock with four cards on every hour pile and the kings' pile.
void BM_ClockAfterMove(benchmark::State& state) {
    Fixture fixture(9, [](SolitaireHost& host) { return new Clock(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 48 ? i % 12 : 12; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_ClockAfterMove)->Unit(benchmark::kMicrosecond);

// Bowling with nine pins down, two cards in the first gutter and the ball turned.
void BM_BowlingAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(5, [](SolitaireHost& host) { return new Bowling(host); });
    Lay(*fixture.m_game, 12, [](int i) { return i < 9 ? i : i < 11 ? 11 : 10; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BowlingAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Cribbage Square with fifteen cells, the discards full and a card turned.
void BM_CribSquareAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(10, [](SolitaireHost& host) { return new CribSquare(host); });
    Lay(*fixture.m_game, 20, [](int i) { return i < 15 ? i : i < 19 ? 17 : 16; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_CribSquareAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Cribbage Square's end: the full count of the eight lines with the starter and the summary
// texts built. The target is under a millisecond.
void BM_CribSquareEndScoringWithSummary(benchmark::State& state) {
    Fixture fixture(10, [](SolitaireHost& host) { return new CribSquare(host); });
    auto& game = static_cast<CribSquare&>(*fixture.m_game);
    Lay(game, 17, [](int i) { return i; });
    game.m_bGameOver = true;
    game.SetScoringSummary(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.GetScore());
        game.ShowScoringSummary();
    }
}
BENCHMARK(BM_CribSquareEndScoringWithSummary)->Unit(benchmark::kMicrosecond);

// Poker Square with twenty-four cells, the discards full and a card turned.
void BM_PokerSquareAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(25, [](SolitaireHost& host) { return new PokrSquare(host); });
    Lay(*fixture.m_game, 30, [](int i) { return i < 24 ? i : i < 29 ? 26 : 25; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_PokerSquareAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Slide with its grid full, a card turned and twenty cards slid off.
void BM_SlideAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(30, [](SolitaireHost& host) { return new Slide(host); });
    Lay(*fixture.m_game, 45, [](int i) { return i < 24 ? i : i == 24 ? 24 : 25; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_SlideAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
