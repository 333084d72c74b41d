// The solitaire variants' work after every move on a crowded table: the end-of-move test (win,
// blocked test, stock) and the playable-card highlights, each variant on its own table; and
// Cribbage Square's end scoring. The target is well under a millisecond a move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Card/solitaire/acesandkings/aceskings.h"
#include "Card/solitaire/acesup/acesup.h"
#include "Card/solitaire/alhambra/alhambra.h"
#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/batsford/batsford.h"
#include "Card/solitaire/beleaguered/belcastle.h"
#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/betsyross/betsy.h"
#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/calculation/calculation.h"
#include "Card/solitaire/canfield/canfield.h"
#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/colorado/colorado.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/eightoff/eight.h"
#include "Card/solitaire/eliminator/eliminator.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/flowergarden/flower.h"
#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/fortythieves/fortythieves.h"
#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/fourseasons/fourseasons.h"
#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/labellelucie/labellelucie.h"
#include "Card/solitaire/mountolympus/mtolympus.h"
#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/penguin/penguin.h"
#include "Card/solitaire/pick2/taketwo.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/redandblack/redblack.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/seahaven/seahaven.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/slide/slide.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/strategy/strategy.h"
#include "Card/solitaire/sultan/sultan.h"
#include "Card/solitaire/sum11/elevenup.h"
#include "Card/solitaire/terrace/terrace.h"
#include "Card/solitaire/threetowers/tritowers.h"
#include "Card/solitaire/triplets/triplets.h"
#include "Card/solitaire/yukon/yukon.h"
#include "benchsolitaire.h"

namespace {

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
        : m_sandbox("dravo-solitaire-variants-bench"), m_host(type) {
        m_game.reset(create(m_host));
    }
    // The work the room does after a move.
    void AfterMove() {
        m_game->CheckGameOver();
        m_game->ShowPlayableCards();
    }
    SolBenchSandbox m_sandbox;
    SolBenchHost m_host;
    std::unique_ptr<Solitaire_Game> m_game;
};

// A row: the variant's after-move work on its table with the whole deck laid out face up by
// `pileOf`, or with the first `laid` deck cards laid out and the rest in the stock.
template <class Game>
bool AfterMoveRow(const char* name, int type, int (*pileOf)(int), int laid = 0) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        Fixture fixture(type, [](SolitaireHost& host) { return new Game(host); });
        laid ? Lay(*fixture.m_game, laid, pileOf) : Crowd(*fixture.m_game, pileOf);
        for (auto _ : state) fixture.AfterMove();
    })->Unit(benchmark::kMicrosecond);
    return true;
}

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
const bool kFourFreeAfterMoveCrowded = AfterMoveRow<FreeCell>(
    "BM_FourFreeAfterMoveCrowded", 17, [](int i) { return i < 4 ? 8 + i : (i - 4) % 8; });

// Eight Off with its cells full and the other 44 cards in the columns.
const bool kEightOffAfterMoveCrowded =
    AfterMoveRow<Eight>("BM_EightOffAfterMoveCrowded", 12, [](int i) { return i < 8 ? 8 + i : (i - 8) % 8; });

// Seahaven Towers with its cells full and the other 48 cards in the columns.
const bool kSeaHavenAfterMoveCrowded = AfterMoveRow<SeaHaven>(
    "BM_SeaHavenAfterMoveCrowded", 28, [](int i) { return i < 4 ? 10 + i : (i - 4) % 10; });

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
const bool kFourSeasonsAfterMoveCrowded =
    AfterMoveRow<FourSeasons>("BM_FourSeasonsAfterMoveCrowded", 18, [](int i) {
        return i < 40 ? i % 5 : i < 48 ? 5 : 6 + i % 4;
    });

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
const bool kBetsyRossAfterMoveCrowded =
    AfterMoveRow<Betsy>("BM_BetsyRossAfterMoveCrowded", 4, [](int) { return 0; });

// Calculation with the deck spread over its five waste piles.
const bool kCalculationAfterMoveCrowded =
    AfterMoveRow<Calculation>("BM_CalculationAfterMoveCrowded", 7, [](int i) { return i % 5; });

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
const bool kSultanAfterMoveCrowded =
    AfterMoveRow<Sultan>("BM_SultanAfterMoveCrowded", 43, [](int i) { return i < 8 ? i : 8; });

// Alhambra with its reserves full and the rest on the waste.
const bool kAlhambraAfterMoveCrowded =
    AfterMoveRow<Alhambra>("BM_AlhambraAfterMoveCrowded", 36, [](int i) { return i < 32 ? i / 4 : 9; });

// Aces and Kings with its reserves full, a card on each pile and the rest on the waste.
void BM_AcesKingsAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(35, [](SolitaireHost& host) { return new AcesKings(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 26 ? 5 + i / 13 : i < 30 ? i - 26 : 4; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_AcesKingsAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Forty Thieves with ten columns of ten and the rest on the waste.
void BM_FortyThievesAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(39, [](SolitaireHost& host) { return new FortyThieves(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 100 ? i / 10 : 10; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_FortyThievesAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Batsford with ten columns of ten and the rest on the waste.
void BM_BatsfordAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(37, [](SolitaireHost& host) { return new Batsford(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 100 ? i / 10 : 10; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_BatsfordAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Colorado with its piles squared five deep and a card held.
void BM_ColoradoAfterMoveCrowded(benchmark::State& state) {
    Fixture fixture(38, [](SolitaireHost& host) { return new Colorado(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 100 ? i / 5 : i == 100 ? 20 : i % 20; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_ColoradoAfterMoveCrowded)->Unit(benchmark::kMicrosecond);

// Mount Olympus with its foundations dealt and the other 88 cards in nine long columns.
void BM_MtOlympusAfterMoveLongColumns(benchmark::State& state) {
    Fixture fixture(40, [](SolitaireHost& host) { return new MtOlympus(host); });
    Crowd(*fixture.m_game, [](int i) { return i < 16 ? 9 + i : (i - 16) % 9; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_MtOlympusAfterMoveLongColumns)->Unit(benchmark::kMicrosecond);

// Terrace with a foundation started and a pile emptied: the chain that refills every empty pile
// from the waste and the stock, and its undo.
void BM_TerraceRefillChainAndUndo(benchmark::State& state) {
    Fixture fixture(44, [](SolitaireHost& host) { return new Terrace(host); });
    Solitaire_Game& game = *fixture.m_game;
    Lay(game, 14, [](int i) { return i < 11 ? 10 : i == 11 ? 0 : i == 12 ? 1 : 9; });
    game.GetStock()->SetCount(90);
    for (auto _ : state) {
        SolCard* card = game.GetHand(0)->GetTopCard();
        game.GetHand(11)->AddCard(card);
        game.GetHand(0)->RemoveCard(card);
        fixture.AfterMove();
        game.Undo();
    }
}
BENCHMARK(BM_TerraceRefillChainAndUndo)->Unit(benchmark::kMicrosecond);
// Pyramid dealt and untouched, every card face up: the pair candidates of each card.
const bool kPyramidAfterMove = AfterMoveRow<Pyramid>("BM_PyramidAfterMove", 26, [](int i) {
    return i < 28 ? 0 : i < 35 ? 1 + (i - 28) : i < 47 ? 9 : 8;
});

// Nestor with every card on its columns and reserves.
const bool kNestorAfterMove =
    AfterMoveRow<Nestor>("BM_NestorAfterMove", 23, [](int i) { return i < 42 ? i % 6 : 6 + (i - 42); });

// Baroness with the whole stock dealt onto its columns and extra piles.
const bool kBaronessAfterMove =
    AfterMoveRow<Baroness>("BM_BaronessAfterMove", 2, [](int i) { return i < 50 ? i % 5 : 6 + (i - 50); });

// Golf with the stock spent: 35 cards in the columns, the rest home.
const bool kGolfAfterMove =
    AfterMoveRow<Golf>("BM_GolfAfterMove", 20, [](int i) { return i < 35 ? i % 7 : 7; });

// Bristol with the stock dealt onto its reserves and the columns deep.
const bool kBristolAfterMove =
    AfterMoveRow<Bristol>("BM_BristolAfterMove", 6, [](int i) { return i < 40 ? i % 8 : 8 + i % 3; });

// Clock with four cards on every hour pile and the kings' pile.
const bool kClockAfterMove =
    AfterMoveRow<Clock>("BM_ClockAfterMove", 9, [](int i) { return i < 48 ? i % 12 : 12; });
// Fortress with the pack face up in its ten rows, none on the foundations.
const bool kFortressAfterMoveCrowded =
    AfterMoveRow<Fortress>("BM_FortressAfterMoveCrowded", 16, [](int i) { return i % 10; });

// Scorpion with the whole pack face up in its seven columns.
const bool kScorpionAfterMoveCrowded =
    AfterMoveRow<Scorpion>("BM_ScorpionAfterMoveCrowded", 27, [](int i) { return i % 7; });

// Shamrocks with the pack face up in its eighteen fans.
const bool kShamrocksAfterMoveCrowded =
    AfterMoveRow<Shamrock>("BM_ShamrocksAfterMoveCrowded", 29, [](int i) { return i % 18; });

// Spiderette with the whole pack face up in its seven columns.
const bool kSpideretteAfterMoveCrowded =
    AfterMoveRow<Spider>("BM_SpideretteAfterMoveCrowded", 31, [](int i) { return i % 7; });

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
const bool kYukonAfterMoveCrowded =
    AfterMoveRow<Yukon>("BM_YukonAfterMoveCrowded", 34, [](int i) { return i % 7; });

// Baker's Dozen with every card in the thirteen columns, four each.
const bool kBakersDozenAfterMoveCrowded =
    AfterMoveRow<BakersDozen>("BM_BakersDozenAfterMoveCrowded", 1, [](int i) { return i % 13; });

// Beleaguered Castle with every card in the eight rows, six or seven each.
const bool kBelCastleAfterMoveCrowded =
    AfterMoveRow<BelCastle>("BM_BelCastleAfterMoveCrowded", 3, [](int i) { return i % 8; });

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
const bool kEliminatorAfterMoveCrowded =
    AfterMoveRow<Eliminator>("BM_EliminatorAfterMoveCrowded", 13, [](int i) { return i % 4; });

// Aces Up with the stock spent: every card on its four piles, thirteen each.
const bool kAcesUpAfterMoveCrowded =
    AfterMoveRow<AcesUp>("BM_AcesUpAfterMoveCrowded", 0, [](int i) { return i % 4; });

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
const bool kBowlingAfterMoveCrowded = AfterMoveRow<Bowling>(
    "BM_BowlingAfterMoveCrowded", 5, [](int i) { return i < 9    ? i
                                                        : i < 11 ? 11
                                                                 : 10; }, 12);

// Cribbage Square with fifteen cells, the discards full and a card turned.
const bool kCribSquareAfterMoveCrowded = AfterMoveRow<CribSquare>(
    "BM_CribSquareAfterMoveCrowded", 10, [](int i) { return i < 15   ? i
                                                            : i < 19 ? 17
                                                                     : 16; }, 20);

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
const bool kPokerSquareAfterMoveCrowded = AfterMoveRow<PokrSquare>(
    "BM_PokerSquareAfterMoveCrowded", 25, [](int i) { return i < 24   ? i
                                                             : i < 29 ? 26
                                                                      : 25; }, 30);

// Slide with its grid full, a card turned and twenty cards slid off.
const bool kSlideAfterMoveCrowded = AfterMoveRow<Slide>(
    "BM_SlideAfterMoveCrowded", 30, [](int i) { return i < 24    ? i
                                                       : i == 24 ? 24
                                                                 : 25; }, 45);

// Gaps dealt: the playable cards test every card against every gap.
const bool kGapsAfterMove = AfterMoveRow<Gaps>("BM_GapsAfterMove", 19, [](int i) { return i / 13; });

// Triplets crowded: the blocked test over every three fans' top cards.
const bool kTripletsAfterMove =
    AfterMoveRow<Triplets>("BM_TripletsAfterMove", 33, [](int i) { return i < 51 ? i % 17 : 17; });

// Euchre Solitaire dealt, hearts trump: the trick engine's test and the playable hand cards.
void BM_EuchreAfterMove(benchmark::State& state) {
    Fixture fixture(14, [](SolitaireHost& host) { return new EuchreSol(host); });
    fixture.m_game->NewGame(true);
    auto& game = static_cast<EuchreSol&>(*fixture.m_game);
    game.m_nTrumpSuit = 3;
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_EuchreAfterMove)->Unit(benchmark::kMicrosecond);

// 3 Towers dealt: the hint over every tower card against the waste.
void BM_ThreeTowersAfterMove(benchmark::State& state) {
    Fixture fixture(45, [](SolitaireHost& host) { return new Tritowers(host); });
    Lay(*fixture.m_game, 29, [](int i) { return i < 28 ? 0 : 1; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_ThreeTowersAfterMove)->Unit(benchmark::kMicrosecond);

// Pick 2 dealt: every free card matched against the others and the flip card.
void BM_PickTwoAfterMove(benchmark::State& state) {
    Fixture fixture(48, [](SolitaireHost& host) { return new TakeTwo(host); });
    Lay(*fixture.m_game, 34, [](int i) { return i < 33 ? 0 : 1; });
    for (auto _ : state) fixture.AfterMove();
}
BENCHMARK(BM_PickTwoAfterMove)->Unit(benchmark::kMicrosecond);

// Sum 11 with a full layout, every card free and the lowest ranks dealt: the hint's search for
// every card (ShowPlayableCards). The target is under a millisecond.
void BM_SumElevenShowPlayableCards(benchmark::State& state) {
    Fixture fixture(49, [](SolitaireHost& host) { return new ElevenUp(host); });
    Solitaire_Game& game = *fixture.m_game;
    game.NewGame(true);
    SolHand* layout = game.GetHand(0);
    SolHand* flip = game.GetHand(1);
    layout->RemoveAll();
    game.m_bDealing = true;
    int dealt = 0;
    for (int rank = 1; rank <= 13 && dealt < 23; ++rank)
        for (int i = 0; i < game.GetDeck()->Size() && dealt < 23; ++i) {
            SolCard* card = game.GetDeck()->GetCard(i);
            if (card->GetRank() != rank) continue;
            SolHand* pile = dealt < 22 ? layout : flip;
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            if (pile->IsSpread()) pile->AdvanceFan();
            card->ShowFace();
            card->m_pLeftCover = card->m_pRightCover = nullptr;
            ++dealt;
        }
    game.m_bDealing = false;
    for (auto _ : state) game.ShowPlayableCards();
}
BENCHMARK(BM_SumElevenShowPlayableCards)->Unit(benchmark::kMicrosecond);

// Best 21 with two cards on each column and one on the flip pile: the counts, the bust test and
// the round score.
const bool kBest21AfterMove = AfterMoveRow<Fun>(
    "BM_Best21AfterMove", 46, [](int i) { return i < 10 ? i % 5 : 5; }, 11);

// Fast 21 with two cards on each column, one on the flip pile and two discards.
const bool kFast21AfterMove = AfterMoveRow<Zip>(
    "BM_Fast21AfterMove", 47, [](int i) { return i < 8    ? i % 4
                                                 : i == 8 ? 4
                                                          : 5; }, 11);

}  // namespace

BENCHMARK_MAIN();
