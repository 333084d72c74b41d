// The solitaire variants' work after every move on a crowded table: the end-of-move test (win,
// blocked test, stock) and the playable-card highlights, each variant on its own table; and
// Cribbage Square's end scoring. The target is well under a millisecond a move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/alhambra/alhambra.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/betsyross/betsy.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/calculation/calculation.h"
#include "Card/solitaire/canfield/canfield.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/fourseasons/fourseasons.h"
#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/penguin/penguin.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/redandblack/redblack.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/strategy/strategy.h"
#include "Card/solitaire/sultan/sultan.h"
#include "Card/solitaire/triplets/triplets.h"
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

// The deck's cards given the packed values in order (deck index to card).
void Arrange(Solitaire_Game& game, const std::vector<uint8_t>& packed) {
    for (size_t i = 0; i < packed.size(); ++i)
        game.GetDeck()->GetCard(static_cast<int>(i))->SetPackedCard(packed[i]);
}

// A long run of one suit from `top` down, wrapping past the ace.
std::vector<uint8_t> WrappedRun(int top, int suit, int length) {
    std::vector<uint8_t> run;
    for (int i = 0; i < length; ++i)
        run.push_back(static_cast<uint8_t>(((top - 1 - i + 26) % 13 + 1) | suit << 4));
    return run;
}

// Penguin with its cells full and four columns of long wrapped runs in suit, the blocked test
// walking every run.
void BM_PenguinAfterMoveLongRuns(benchmark::State& state) {
    Fixture fixture(24, [](SolitaireHost& host) { return new Penguin(host); });
    std::vector<uint8_t> cards;
    for (int suit = 0; suit < 4; ++suit) {
        const std::vector<uint8_t> run = WrappedRun(3 + suit, suit, 13);
        cards.insert(cards.end(), run.begin(), run.end());
    }
    Crowd(*fixture.m_game, [](int i) { return i < 7 ? 7 + i : (i - 7) / 12 % 4; });
    Arrange(*fixture.m_game, cards);
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_PenguinAfterMoveLongRuns)->Unit(benchmark::kMicrosecond);

// Four Seasons with the stock gone and the cross and waste crowded.
void BM_FourSeasonsAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(18, [](SolitaireHost& host) { return new FourSeasons(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 40 ? i % 5 : i < 48 ? 5 : 6 + i % 4; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_FourSeasonsAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Canfield with four columns of long wrapped builds in alternating colours, every card of
// every column tried against every other column by the blocked test.
void BM_CanfieldAfterMoveLongBuilds(benchmark::State& state) {
    Fixture fixture(8, [](SolitaireHost& host) { return new Canfield(host); });
    // Each column 5, 4, 3, 2, A, K ... 6, its colours alternating; each rank once in each suit.
    std::vector<uint8_t> cards;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 13; ++i) {
            const bool black = (i + c) % 2 == 0;
            const int suit = black ? c / 2 : 2 + c / 2;
            cards.push_back(static_cast<uint8_t>(((4 - i + 26) % 13 + 1) | suit << 4));
        }
    Crowd(*fixture.m_game, [](int i) { return i / 13; });
    Arrange(*fixture.m_game, cards);
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_CanfieldAfterMoveLongBuilds)->Unit(benchmark::kMicrosecond);

// Betsy Ross with the whole deck on the waste.
void BM_BetsyRossAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(4, [](SolitaireHost& host) { return new Betsy(host); });
    Crowd(*fixture.m_game, [](int) { return 0; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BetsyRossAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Calculation with the deck spread over its five waste piles.
void BM_CalculationAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(7, [](SolitaireHost& host) { return new Calculation(host); });
    Crowd(*fixture.m_game, [](int i) { return i % 5; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_CalculationAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Eagle Wing with 24 cards in the wings and the rest home: the claim's whole play-out, which
// must fit in one frame.
void BM_EagleWingPlayOut(benchmark::State& state) {
    Fixture fixture(11, [](SolitaireHost& host) { return new Eagle(host); });
    Solitaire_Game& game = *fixture.m_game;
    // Ace to seven of each suit home; the wings hold eight to ten (top first) and the jack to
    // the king above them, two wings a suit.
    const auto pileOf = [&game](int i) {
        const SolCard* card = game.GetDeck()->GetCard(i);
        const int suit = card->GetSuit(), rank = card->GetRank();
        if (rank <= 7) return 10 + suit;
        return 2 * suit + (rank <= 10 ? 1 : 0);
    };
    for (auto _ : state) {
        state.PauseTiming();
        Crowd(game, pileOf);
        // Each wing's cards from the highest rank up, so that its top is needed first.
        game.m_bDealing = true;
        for (int w = 0; w < 8; ++w) {
            SolHand* wing = game.GetHand(w);
            std::vector<SolCard*> cards;
            for (int c = 0; c < wing->Size(); ++c) cards.push_back(wing->GetCard(c));
            std::sort(cards.begin(), cards.end(),
                      [](SolCard* a, SolCard* b) { return a->GetRank() > b->GetRank(); });
            wing->RemoveAll();
            wing->SetNextX(wing->m_nBaseX);
            wing->SetNextY(wing->m_nBaseY);
            for (SolCard* card : cards) {
                wing->AddCard(card);
                card->SetPosition(wing->GetNextX(), wing->GetNextY());
                wing->AdvanceFan();
            }
        }
        game.m_bDealing = false;
        for (int f = 10; f <= 13; ++f) game.GetHand(f)->m_nBaseRank = 1;
        game.m_nScore = 28;
        state.ResumeTiming();
        static_cast<Eagle&>(game).AutoFinish();
    }
}
BENCHMARK(BM_EagleWingPlayOut)->Unit(benchmark::kMicrosecond);

// Red and Black: a tableau pile's only card goes home, the waste refills the pile, the room's
// after-move work runs, and one undo takes the refill and the move back.
void BM_RedAndBlackMoveRefillAndUndo(benchmark::State& state) {
    Fixture fixture(41, [](SolitaireHost& host) { return new RedBlack(host); });
    Solitaire_Game& game = *fixture.m_game;
    Crowd(game, [](int i) { return i == 0 ? 0 : i < 41 ? 8 : 1 + i % 7; });
    for (auto _ : state) {
        SolCard* card = game.GetHand(0)->GetTopCard();
        game.GetHand(9)->AddCard(card);
        game.GetHand(0)->RemoveCard(card);
        fixture.AfterMove();
        game.Undo();
    }
}
BENCHMARK(BM_RedAndBlackMoveRefillAndUndo)->Unit(benchmark::kMicrosecond);

// Sultan with one card on each side pile and the rest on the waste.
void BM_SultanAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(43, [](SolitaireHost& host) { return new Sultan(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 8 ? i : 8; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_SultanAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Alhambra with its reserves full and the rest on the waste.
void BM_AlhambraAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(36, [](SolitaireHost& host) { return new Alhambra(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 32 ? i / 4 : 9; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_AlhambraAfterMoveCrowded)->Unit(benchmark::kMicrosecond);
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

// Gaps dealt: the playable cards test every card against every gap.
void BM_GapsAfterMove(benchmark::State& state) {
    Fixture fixture(19, [](SolitaireHost& host) { return new Gaps(host); });
    Crowd(*fixture.m_game, [](int i) { return i / 13; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_GapsAfterMove)->Unit(benchmark::kMicrosecond);

// Triplets crowded: the blocked test over every three fans' top cards.
void BM_TripletsAfterMove(benchmark::State& state) {
    Fixture fixture(33, [](SolitaireHost& host) { return new Triplets(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 51 ? i % 17 : 17; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_TripletsAfterMove)->Unit(benchmark::kMicrosecond);

// Euchre Solitaire dealt, hearts trump: the trick engine's test and the playable hand cards.
void BM_EuchreAfterMove(benchmark::State& state) {
    Fixture fixture(14, [](SolitaireHost& host) { return new EuchreSol(host); });
    fixture.m_game->NewGame(true);
    auto& game = static_cast<EuchreSol&>(*fixture.m_game);
    game.m_nTrumpSuit = 3;
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_EuchreAfterMove)->Unit(benchmark::kMicrosecond);

// Best 21 with two cards on each column and one on the flip pile: the counts, the bust test and
// the round score.
void BM_Best21AfterMove(benchmark::State& state) {
    Fixture fixture(46, [](SolitaireHost& host) { return new Fun(host); });
    Lay(*fixture.m_game, 11, [](int i) { return i < 10 ? i % 5 : 5; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_Best21AfterMove)->Unit(benchmark::kMicrosecond);

// Fast 21 with two cards on each column, one on the flip pile and two discards.
void BM_Fast21AfterMove(benchmark::State& state) {
    Fixture fixture(47, [](SolitaireHost& host) { return new Zip(host); });
    Lay(*fixture.m_game, 11, [](int i) { return i < 8 ? i % 4 : i == 8 ? 4 : 5; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_Fast21AfterMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
