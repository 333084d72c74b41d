// The solitaire variants' work after every move on a crowded table: the end-of-move test (win,
// blocked test, stock) and the playable-card highlights, each variant on its own table; and
// Cribbage Square's end scoring. The target is well under a millisecond a move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/yukon/yukon.h"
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

// Fortress with the pack face up in its ten rows, none on the foundations.
void BM_FortressAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(16, [](SolitaireHost& host) { return new Fortress(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 10; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_FortressAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Scorpion with the whole pack face up in its seven columns.
void BM_ScorpionAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(27, [](SolitaireHost& host) { return new Scorpion(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 7; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_ScorpionAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Shamrocks with the pack face up in its eighteen fans.
void BM_ShamrocksAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(29, [](SolitaireHost& host) { return new Shamrock(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 18; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_ShamrocksAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Spiderette with the whole pack face up in its seven columns.
void BM_SpideretteAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(31, [](SolitaireHost& host) { return new Spider(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 7; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_SpideretteAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Spider with both packs face up: eight columns of king-to-two runs and the eight aces on the
// other two.
void BM_SpiderAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(42, [](SolitaireHost& host) { return new TwoPkSpider(host); });
    std::vector<uint8_t> order;
    for (int column = 0; column < 8; ++column)
        for (int rank = 13; rank >= 2; --rank)
            order.push_back(static_cast<uint8_t>(rank | (column % 4) << 4));
    for (int ace = 0; ace < 8; ++ace) order.push_back(static_cast<uint8_t>(1 | (ace % 4) << 4));
    fixture.m_game->SetDealOrder(order);
    Crowd(*fixture.m_game, [](int i) { return i < 96 ? i / 12 : 8 + (i - 96) / 4; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_SpiderAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Yukon with the whole pack face up in its seven columns.
void BM_YukonAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(34, [](SolitaireHost& host) { return new Yukon(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 7; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_YukonAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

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
