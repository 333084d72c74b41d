// A move on a dealt table as the room plays it: the move (a card's automatic move or a stock
// turn), the room's settle (the move's finish, the end-of-move test and the playable highlights),
// the undo and its settle; Klondike's and Four Free's. Reported as moves per second (a move with
// its undo), with the heap allocations a move makes, counted by this binary's own operator new:
// the target is none, and a move that allocates stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "Card/solitaire/fourfree/freecell.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solstock.h"
#include "benchsolitaire.h"
#include "kivlib/kivevent.h"
#include "ratioreporter.h"

namespace {

std::atomic<uint64_t> g_solMoveBenchAllocations{0};

void* CountedAllocation(std::size_t size, std::size_t alignment) {
    g_solMoveBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t))
        block = std::malloc(size);
    else if (posix_memalign(&block, alignment, size) != 0)
        block = nullptr;
    return block;
}

// Out of line, so that the compiler does not pair a free with the operator new it sees inlined.
[[gnu::noinline]] void ReleaseCounted(void* block) noexcept {
    std::free(block);
}

}  // namespace

// Every allocation of the process passes here and is counted.
void* operator new(std::size_t size) {
    if (void* block = CountedAllocation(size, 0)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* block = CountedAllocation(size, static_cast<std::size_t>(alignment))) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
    ReleaseCounted(block);
}
void operator delete[](void* block) noexcept {
    ReleaseCounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    ReleaseCounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    ReleaseCounted(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    ReleaseCounted(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    ReleaseCounted(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    ReleaseCounted(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    ReleaseCounted(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    ReleaseCounted(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    ReleaseCounted(block);
}

namespace {

// The room as far as a move needs it: the script state the game asks for, run by Settle.
class MoveBenchHost : public SolBenchHost {
public:
    using SolBenchHost::SolBenchHost;
    int GetRoomScriptState() override { return m_nState; }
    void SetRoomScriptState(int state, int) override { m_nNextState = state; }
    void DropRoomChildScript() override { m_bChildDropped = true; }

    int TakeNextState() {
        const int state = m_nNextState;
        if (state >= 0) m_nState = state;
        m_nNextState = -1;
        return state;
    }

    int m_nState = SOL_STATE_PLAY;
    int m_nNextState = -1;
    bool m_bChildDropped = false;
};

struct Table {
    Table(int type, const std::function<Solitaire_Game*(SolitaireHost&)>& create)
        : m_sandbox("dravo-solitaire-move-bench"), m_host(type) {
        m_game.reset(create(m_host));
    }

    // A deal from a seeded shuffle, laid out by the deal script and settled.
    bool Deal(uint32_t seed) {
        std::vector<uint8_t> order;
        for (int i = 0; i < m_game->GetDeck()->Size(); ++i)
            order.push_back(m_game->GetDeck()->GetCard(i)->GetPackedCard());
        std::sort(order.begin(), order.end());
        std::mt19937 random(seed);
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random() % i]);
        m_game->SetDealOrder(order);
        m_game->NewGame(true);
        m_host.m_bChildDropped = false;
        SolDealScript script(*m_game);
        script.Init(nullptr);
        for (int step = 0; step < 1000 && !m_host.m_bChildDropped; ++step) script.Cue();
        Settle();
        return m_host.m_bChildDropped;
    }

    // The room's script until it waits for the player.
    void Settle() {
        for (int guard = 0; guard < 16; ++guard) {
            switch (m_host.TakeNextState()) {
                case SOL_STATE_FINISH_MOVE:
                    m_game->FinishMove();
                    break;
                case SOL_STATE_PLAY:
                    m_game->CheckGameOver();
                    break;
                default:
                    return;
            }
        }
    }

    // The first column top the automatic move takes somewhere.
    SolCard* MovableTop(int columns) {
        for (int c = 0; c < columns; ++c)
            if (SolCard* top = m_game->GetHand(c)->GetTopCard(); top && m_game->CanDragCard(top)) return top;
        return nullptr;
    }

    void AutoMove(SolCard* card) {
        m_game->AutoMoveCard(card, card->GetX() + 2, card->GetY() + 2);
        Settle();
    }

    void ClickStock() {
        SolStock* stock = m_game->GetStock();
        ClickSolitaireStock(*stock);
        Settle();
    }

    void Undo() {
        m_game->PressUndo();
        Settle();
    }

    SolBenchSandbox m_sandbox;
    MoveBenchHost m_host;
    std::unique_ptr<Solitaire_Game> m_game;
};

// Runs `move` and its undo once untimed (what a first move makes once is made), then times
// them; the moves per second and the allocations per move are the counters.
void TimeMoves(benchmark::State& state, Table& table, const std::function<bool()>& move) {
    if (!move()) {
        state.SkipWithError("the move did not happen");
        return;
    }
    table.Undo();
    const uint64_t before = g_solMoveBenchAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        move();
        table.Undo();
    }
    const double allocations =
        static_cast<double>(g_solMoveBenchAllocations.load(std::memory_order_relaxed) - before);
    const double moves = static_cast<double>(state.iterations());
    state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
    state.counters["allocs/move"] = moves > 0 ? allocations / moves : 0;
    if (allocations > 0) state.SkipWithError("a move allocated");
}

constexpr int kKlondikeType = 21;
constexpr int kFourFreeType = 17;

// Klondike drawing three: a column's top card moved by the automatic move, and undone.
void BM_KlondikeMoveUndoSettle(benchmark::State& state) {
    Table table(kKlondikeType, [](SolitaireHost& host) { return new Klondike(host); });
    SolCard* card = nullptr;
    for (uint32_t seed = 1; seed < 100 && !card; ++seed)
        if (table.Deal(seed)) card = table.MovableTop(7);
    if (!card) return state.SkipWithError("no deal with a move");
    TimeMoves(state, table, [&] {
        SolHand* from = card->GetPile();
        table.AutoMove(card);
        return card->GetPile() != from;
    });
}
BENCHMARK(BM_KlondikeMoveUndoSettle)->Unit(benchmark::kMicrosecond)->Apply(RepeatedRuns);

// Klondike drawing three: a run of two cards moved from column to column, and undone. The run
// is made first by moving a column's top card onto another column.
void BM_KlondikeRunMoveUndoSettle(benchmark::State& state) {
    Table table(kKlondikeType, [](SolitaireHost& host) { return new Klondike(host); });
    Solitaire_Game& game = *table.m_game;
    SolCard* card = nullptr;
    for (uint32_t seed = 1; seed < 200 && !card; ++seed) {
        if (!table.Deal(seed)) continue;
        for (int c = 0; c < 7 && !card; ++c) {
            SolCard* top = table.MovableTop(7);
            if (!top) break;
            table.AutoMove(top);
            if (SolHand* onto = top->GetPile(); onto && onto->GetKind() == SOL_TABLEAU) {
                SolCard* below = onto->GetCard(onto->Size() - 2);
                if (below && below->IsFaceUp() && game.IsRunMove(below) && game.CanDragCard(below))
                    card = below;
            }
        }
    }
    if (!card) return state.SkipWithError("no deal with a run to move");
    TimeMoves(state, table, [&] {
        SolHand* from = card->GetPile();
        table.AutoMove(card);
        return card->GetPile() != from;
    });
}
BENCHMARK(BM_KlondikeRunMoveUndoSettle)->Unit(benchmark::kMicrosecond)->Apply(RepeatedRuns);

// Klondike drawing three: a stock turn, and undone.
void BM_KlondikeStockTurnUndoSettle(benchmark::State& state) {
    Table table(kKlondikeType, [](SolitaireHost& host) { return new Klondike(host); });
    if (!table.Deal(1)) return state.SkipWithError("the deal did not end");
    TimeMoves(state, table, [&] {
        const int count = table.m_game->GetStock()->GetCount();
        table.ClickStock();
        return table.m_game->GetStock()->GetCount() != count;
    });
}
BENCHMARK(BM_KlondikeStockTurnUndoSettle)->Unit(benchmark::kMicrosecond)->Apply(RepeatedRuns);

// Four Free: a column's top card moved by the automatic move (home, onto a column or into a
// cell), and undone.
void BM_FourFreeMoveUndoSettle(benchmark::State& state) {
    Table table(kFourFreeType, [](SolitaireHost& host) { return new FreeCell(host); });
    SolCard* card = nullptr;
    for (uint32_t seed = 1; seed < 100 && !card; ++seed)
        if (table.Deal(seed)) card = table.MovableTop(8);
    if (!card) return state.SkipWithError("no deal with a move");
    TimeMoves(state, table, [&] {
        SolHand* from = card->GetPile();
        table.AutoMove(card);
        return card->GetPile() != from;
    });
}
BENCHMARK(BM_FourFreeMoveUndoSettle)->Unit(benchmark::kMicrosecond)->Apply(RepeatedRuns);

}  // namespace

BENCHMARK_MAIN();
