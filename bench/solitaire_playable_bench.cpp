// The solitaire base's playable-card display on a full two-deck table: every one of the 104
// cards face up in ten columns, the highlights of the playable cards and the drop targets of a
// card, and one rollover move over it. The target is well under a millisecond a call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solroom.h"
#include "benchsolitaire.h"

namespace {

// Forty Thieves: ten columns, eight foundations, a waste.
constexpr int kType = 39;

// Ten columns holding the whole two-deck pack, eight foundations and a waste.
class FullTable : public Solitaire_Game {
public:
    explicit FullTable(SolitaireHost& host) : Solitaire_Game(host, kType) {
        for (int i = 0; i < 19; ++i) {
            auto* pile = new SolHand(*this);
            pile->SetId(i);
            const bool column = i < 10, foundation = i >= 10 && i < 18;
            pile->SetKind(column ? SOL_TABLEAU : foundation ? SOL_FOUNDATION : SOL_WASTE);
            pile->SetHomeX(column ? 10 + 78 * i : 10 + 78 * (i - 10));
            pile->SetHomeY(column ? 130 : 10);
            pile->SetDirection(column ? 0 : -1);
            pile->SetSpread(column);
            pile->m_nMaxCards = 104;
            pile->m_nBuildRule = column ? 5 : foundation ? 4 : 10;
            pile->m_nEmptyRule = column ? 4 : 1;
            pile->m_nRunRule = column ? 2 : 0;
            pile->m_nLock = foundation ? 2 : 0;
            pile->Place(true, false);
            m_piles.push_back(pile);
        }
        m_bDealing = true;
        for (int i = 0; i < GetDeck()->Size(); ++i) {
            SolCard* card = GetDeck()->GetCard(i);
            SolHand* pile = m_piles[i % 10];
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            pile->AdvanceFan();
            card->ShowFace();
        }
        m_bDealing = false;
    }
    ~FullTable() override {
        for (SolHand* pile : m_piles) delete pile;
    }
    SolHand* GetHand(int index) override {
        return index >= 0 && index < static_cast<int>(m_piles.size()) ? m_piles[index] : nullptr;
    }
    std::vector<SolHand*> m_piles;
};

struct Fixture {
    Fixture() : m_sandbox("dravo-solitaire-bench"), m_host(kType) {
        m_table = std::make_unique<FullTable>(m_host);
        m_table->CreateCardMarkers(nullptr);
    }
    SolBenchSandbox m_sandbox;
    SolBenchHost m_host;
    std::unique_ptr<FullTable> m_table;
};

void BM_ShowPlayableCardsFullTable(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) fixture.m_table->ShowPlayableCards();
}
BENCHMARK(BM_ShowPlayableCardsFullTable)->Unit(benchmark::kMicrosecond);

void BM_DropTargetsOfACardFullTable(benchmark::State& state) {
    Fixture fixture;
    SolCard* card = fixture.m_table->GetHand(3)->GetTopCard();
    for (auto _ : state) fixture.m_table->CreateCardMarkers(card);
}
BENCHMARK(BM_DropTargetsOfACardFullTable)->Unit(benchmark::kMicrosecond);

// One mouse move of the room's rollover help: the pile and card under the pointer, then the
// hovered card's drop targets.
void BM_RolloverMoveFullTable(benchmark::State& state) {
    Fixture fixture;
    SolCard* card = fixture.m_table->GetHand(6)->GetCard(5);
    const int x = card->GetX() + 10, y = card->GetY() + 5;
    for (auto _ : state) {
        const SolRolloverHit hit = FindSolRolloverHit(*fixture.m_table, x, y);
        fixture.m_table->CreateCardMarkers(hit.pCard);
    }
}
BENCHMARK(BM_RolloverMoveFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
