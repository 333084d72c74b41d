// The solitaire variants' work after every move on a crowded table: the end-of-move test (win,
// blocked test, stock) and the playable-card highlights, each variant on its own table; and
// Cribbage Square's end scoring. The target is well under a millisecond a move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/strategy/strategy.h"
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

// Baker's Dozen with every card in the thirteen columns, four each.
void BM_BakersDozenAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(1, [](SolitaireHost& host) { return new BakersDozen(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 13; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BakersDozenAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Beleaguered Castle with every card in the eight rows, six or seven each.
void BM_BelCastleAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(3, [](SolitaireHost& host) { return new BelCastle(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 8; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BelCastleAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Flower Garden blocked with a full bouquet, so the blocked test tries every bouquet card on
// every bed: the beds show four sevens and the black twos, with the sixes and aces under them.
void BM_FlowerBlockedTest(benchmark::State& state) {
    Fixture fixture(15, [](SolitaireHost& host) { return new Flower(host); });
    Solitaire_Game& game = *fixture.m_game;
    Crowd(game, [](int i) { return i % 6; });
    std::vector<std::vector<SolCard*>> beds(6);
    std::vector<SolCard*> bouquet, tops(6);
    int buried = 0;
    for (int i = 0; i < 52; ++i) {
        SolCard* card = game.GetDeck()->GetCard(i);
        const int rank = card->GetRank(), suit = card->GetSuit();
        if (rank == 7)
            tops[suit] = card;
        else if (rank == 2 && suit < 2)
            tops[4 + suit] = card;
        else if (rank == 1 || rank == 6 || rank == 2 || bouquet.size() == 22)
            beds[buried++ % 6].push_back(card);
        else
            bouquet.push_back(card);
    }
    for (int b = 0; b < 6; ++b) beds[b].push_back(tops[b]);
    beds.push_back(bouquet);
    for (int p = 0; p < game.GetPileCount(); ++p) game.GetHand(p)->RemoveAll();
    game.m_bDealing = true;
    for (int p = 0; p < 7; ++p)
        for (SolCard* card : beds[p]) game.GetHand(p)->AddCard(card);
    game.m_bDealing = false;
    if (game.HasMovesLeft()) state.SkipWithError("the table is not blocked");
    for (auto _ : state) benchmark::DoNotOptimize(game.HasMovesLeft());
}
BENCHMARK(BM_FlowerBlockedTest)->Unit(benchmark::kMicrosecond);

// A La Belle Lucie redeal of the 48 cards off the foundations into sixteen fans.
void BM_LaBelleLucieRedeal(benchmark::State& state) {
    Fixture fixture(22, [](SolitaireHost& host) { return new LaBelleLucie(host); });
    Solitaire_Game& game = *fixture.m_game;
    Crowd(game, [&game](int i) {
        const SolCard* card = game.GetDeck()->GetCard(i);
        return card->GetRank() == 1 ? 16 + card->GetSuit() : i % 16;
    });
    for (auto _ : state) {
        game.m_nRedeals = 0;
        game.ReshuffleRemaining();
    }
}
BENCHMARK(BM_LaBelleLucieRedeal)->Unit(benchmark::kMicrosecond);

// Eliminator with every card in its four columns, thirteen each.
void BM_EliminatorAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(13, [](SolitaireHost& host) { return new Eliminator(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 4; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_EliminatorAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Aces Up with the stock spent: every card on its four piles, thirteen each.
void BM_AcesUpAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(0, [](SolitaireHost& host) { return new AcesUp(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 4; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_AcesUpAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Strategy with the stock spent: the aces home, the other cards in the eight columns.
void BM_StrategyAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(32, [](SolitaireHost& host) { return new Strategy(host); });
    Solitaire_Game& game = *fixture.m_game;
    Crowd(game, [&game](int i) {
        const SolCard* card = game.GetDeck()->GetCard(i);
        return card->GetRank() == 1 ? 9 + card->GetSuit() : i % 8;
    });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_StrategyAfterMoveCrowded)->Unit(benchmark::kMicrosecond);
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
