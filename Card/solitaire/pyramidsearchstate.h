// Pyramid's winnable-deal model: a king leaves alone and two reachable cards adding up to 13
// leave together, from the pyramid's exposed cards, the flip, the waste and the reserve row.
// One step is a move or a pair of moves; a try has no step cap and is lost at 400 entries.
#pragma once

#include "Card/solitaire/solsearchstate.h"

enum PyramidPile {
    PS_STOCK = 1,
    PS_PYRAMID = 2,
    PS_FLIP = 3,
    PS_WASTE = 4,
    PS_RESERVE = 6,
    PS_FOUNDATION = 7,
};

// A move names the slot of its card in the pyramid or the reserve row.
struct PyramidSearchMove {
    int32_t from;
    int32_t to;
    int32_t slot;
};

struct PyramidPosition {
    SolStack stock;
    SolStack pyramid;  // 28 fixed slots; a removed card leaves its slot empty
    SolStack foundation;
    SolStack flip;
    SolStack waste;
    SolStack reserve;  // 7 fixed slots, every card playable
    PyramidSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
    bool allToWin;  // every card must reach the foundation
    bool noReserve;
    bool noWaste;  // turned cards stay on the flip
};

class PyramidSearchState : public SolSearchModel<PyramidPosition> {
public:
    static constexpr int kSlots = 28;
    static constexpr int kReserveSlots = 7;
    // A try is lost once this many entries are recorded.
    static constexpr int kMoveLimit = 400;

    using SolSearchModel::SolSearchModel;

    void NewDeal(bool allToWin, bool noReserve, bool noWaste);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    void DealRecorded(const CardCode* deal);

    bool IsExposed(int slot) const;
    int CountParents(int slot) const;

    // Public for the tests and the viewer. The frame's move is the step's first; the step
    // itself is kept for ApplyMove.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    bool CannotBeWon() const override { return m_bCannotBeWon; }
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;
    // One step: a move alone (second.from 0) or a pair.
    void ChooseStep(PyramidSearchMove& first, PyramidSearchMove& second);
    void ApplyStep(const PyramidSearchMove& first, const PyramidSearchMove& second);

private:
    void ReadOptionsAndDeal() override;
    // The move list emptied: only what was written since the last time is cleared.
    void ClearWrittenMoves();
    int GetStepCap() const override { return 0; }
    // With every card to win, no reserve and no waste, a card from the stock leaves only with a
    // pyramid card (the flip shows one card at a time). So for each two ranks adding up to 13,
    // the cards of both still in the stock or on the flip, plus the pairs of them taken from the
    // pyramid together, can be at most 4. Counted at the deal; only a pyramid pair adds to it.
    void CountStockLoads();
    void AddPyramidPair(CardCode card);
    void ResetStacks();
    static int RowOf(int slot);
    // The card a move names (0 when none is there).
    CardCode CardOf(const PyramidSearchMove& move) const;
    bool Record(const PyramidSearchMove& move);
    void Remove(const PyramidSearchMove& move, const char* targetText);
    // A partner for the card among the reachable cards after the pyramid ones, in the
    // order waste top, flip top (each left out when given as none), reserve row; false when
    // none pairs.
    bool FindPartner(CardCode card, CardCode wasteTop, CardCode flipTop, PyramidSearchMove& partner) const;

    PyramidSearchMove m_first{};
    PyramidSearchMove m_second{};
    // Entries written since the move list was last cleared.
    int m_nMovesWritten = 0;
    // By the lower rank of each two adding up to 13 (1 to 6); only with all three options.
    int m_aRankPairLoads[7] = {};
    bool m_bCannotBeWon = false;
};
