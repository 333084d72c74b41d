// The shared fixture of the free-cell and building solitaires' tests: the kit's table of one
// game, its piles and cards by value, a table of drag cases run on crafted tables, the record's
// fields, and the seeded random player over option mixes.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/support/apptestfixture.h"

namespace cell_kit {

constexpr int S = 0, C = 1, D = 2, H = 3;

// A drag on a crafted table: whether the pile takes the card.
struct DragCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

// Whether the game sees a move left on a table of single cards: cells from the first cell on,
// columns from 0 on.
struct CellBlockCase {
    const char* name;
    int options;
    std::vector<uint8_t> cells;
    std::vector<uint8_t> columns;
    bool movesLeft;
};

// Whether the game sees a move left on a crafted table.
struct BlockedCase {
    const char* name;
    int options;
    std::vector<LaidPile> table;
    bool movesLeft;
};

inline int32_t At32(const std::vector<uint8_t>& record, size_t offset) {
    return LoadLE<int32_t>(record.data() + offset);
}

template <class Variant>
class CellGameTest : public dravo_test::AppSandboxTest {
protected:
    explicit CellGameTest(const sol_kit::SolKitVariant& variant) : m_table(variant) {}

    Variant& Game() { return static_cast<Variant&>(m_table.Game()); }
    SolHand* Pile(int index) { return m_table.Game().GetHand(index); }
    SolCard* Find(uint8_t packed) {
        Solitaire_Deck& deck = *m_table.Game().GetDeck();
        for (int i = 0; i < deck.Size(); ++i)
            if (deck.GetCard(i)->GetPackedCard() == packed) return deck.GetCard(i);
        return nullptr;
    }
    // Deals with the options, then lays the table out.
    void LayOut(int options, const std::vector<LaidPile>& table) {
        m_table.SetOptions(options);
        ASSERT_TRUE(m_table.Deal());
        LayTable(m_table.Game(), table);
        AfterLayOut();
    }
    // What a test sets on a crafted table (a base rank, an empty stock).
    virtual void AfterLayOut() {}

    void RunDragCases(std::span<const DragCase> cases) {
        for (const DragCase& c : cases) {
            SCOPED_TRACE(c.name);
            LayOut(c.options, c.table);
            if (HasFatalFailure()) return;
            SolCard* card = Find(c.card);
            SolHand* from = card->GetPile();
            const int before = from->Size();
            EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
            EXPECT_EQ(card->GetPile() == Pile(c.target), c.taken);
            if (c.taken) {
                EXPECT_LT(from->Size(), before);
            } else {
                EXPECT_EQ(from->Size(), before);
            }
        }
    }

    void RunBlockedCases(std::span<const BlockedCase> cases) {
        for (const BlockedCase& c : cases) {
            SCOPED_TRACE(c.name);
            LayOut(c.options, c.table);
            if (HasFatalFailure()) return;
            EXPECT_EQ(m_table.Game().HasMovesLeft(), c.movesLeft);
        }
    }

    void RunCellBlockCases(int firstCell, std::span<const CellBlockCase> cases) {
        for (const CellBlockCase& c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<LaidPile> table;
            for (size_t i = 0; i < c.cells.size(); ++i)
                table.push_back({firstCell + static_cast<int>(i), {c.cells[i]}});
            for (size_t i = 0; i < c.columns.size(); ++i)
                table.push_back({static_cast<int>(i), {c.columns[i]}});
            LayOut(c.options, table);
            if (HasFatalFailure()) return;
            EXPECT_EQ(m_table.Game().HasMovesLeft(), c.movesLeft);
        }
    }

    // Random play over the seeds, the option mixes taken in turn, the display options mixed in
    // each round of the mixes.
    void PlaySeeds(uint32_t first, uint32_t seeds, std::span<const int> mixes, int actionCap) {
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            const int mix = mixes[seed % mixes.size()];
            const uint32_t round = seed / static_cast<uint32_t>(mixes.size());
            sol_kit::SolKitTable table(m_table.Variant());
            table.SetOptions(mix | (round & 1 ? 1 << 5 : 0) | (round & 2 ? 1 << 6 : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play(actionCap);
            ASSERT_FALSE(HasFailure()) << "options " << mix << " seed " << seed;
            EXPECT_TRUE(outcome.bWon || outcome.bLost || outcome.bCapped) << "seed " << seed;
        }
    }

    sol_kit::SolKitTable m_table;
};

}  // namespace cell_kit
