// The free-cell games: columns, one-card cells and four foundations, the whole pack dealt face
// up. The blocked test looks for any move a single card (or a game's run) can make; an empty
// cell beside a held column always counts as one. Options whose change redeals an untouched
// game, and the found deal of a winnable-deal model, are shared too.
#pragma once

#include <cstdint>

#include "Card/solitaire/solslotgame.h"

// Where a cell game's piles lie in its table.
struct SolCellShape {
    int nColumns;
    int nFirstCell;
    int nCells;
    int nFirstFoundation;
};

class SolCellGame : public SolSlotGame {
public:
    SolCellGame(SolitaireHost& host, int type, const SolCellShape& shape)
        : SolSlotGame(host, type), m_shape(shape) {}

    void StartPlay() override { RecordTime(true); }
    bool HasMovesLeft() override;
    // Re-reads the options; while the game is untouched a change of a deal option redeals,
    // a change of a rule option takes effect at once.
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }

    uint8_t m_bWinnableOnly = 0;

protected:
    // The options whose change redeals an untouched game, as bits.
    virtual int GetDealOptions() const { return m_bWinnableOnly; }
    virtual void ApplyRuleOptions() {}
    // Whether the card may fill the empty column.
    virtual bool FillsEmptyColumn(SolHand* column, SolCard* card) { return column->AcceptsOnEmpty(card); }
    // Whether a run of column `from`, not only its top card, can move onto the card.
    virtual bool HasRunOnto(SolHand* from, SolCard* card) { return false; }

    bool GoesHome(SolCard* card);
    static bool IsFull(SolHand* pile) { return pile->Size() >= pile->m_nMaxCards; }

    const SolCellShape m_shape;
};
