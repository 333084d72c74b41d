/*
 * Decides whether a cell game is blocked and puts changed options into effect. HasMovesLeft
 * returns at the first move it finds, trying the cells' cards first, then the columns' cards, with
 * GoesHome as the foundation test for both. Subclasses shape the answer through FillsEmptyColumn
 * and HasRunOnto, and the option handling through GetDealOptions and ApplyRuleOptions.
 */
#include "Card/solitaire/solcellgame.h"

#include "Card/solitaire/solcard.h"

bool SolCellGame::GoesHome(SolCard* card) {
    if (!card) return false;
    for (int f = m_shape.nFirstFoundation; f < m_shape.nFirstFoundation + 4; ++f) {
        SolHand* foundation = GetHand(f);
        SolCard* top = foundation->GetTopCard();
        if (top ? foundation->FollowsRule(top, card) : foundation->AcceptsOnEmpty(card)) return true;
    }
    return false;
}

bool SolCellGame::HasMovesLeft() {
    const int firstCell = m_shape.nFirstCell, lastCell = m_shape.nFirstCell + m_shape.nCells;
    const int columns = m_shape.nColumns;
    bool cellEmpty = false;
    for (int c = firstCell; c < lastCell; ++c) {
        SolCard* card = GetHand(c)->GetTopCard();
        // A null top card marks an empty cell, and GoesHome turns null down.
        cellEmpty = cellEmpty || !card;
        if (GoesHome(card)) return true;
    }
    for (int c = firstCell; c < lastCell; ++c) {
        SolCard* card = GetHand(c)->GetTopCard();
        if (!card) continue;
        for (int t = 0; t < columns; ++t) {
            SolHand* column = GetHand(t);
            // A full column takes nothing, though its top would fit.
            if (IsFull(column)) continue;
            SolCard* top = column->GetTopCard();
            if (top ? column->FollowsRule(top, card) : FillsEmptyColumn(column, card)) return true;
        }
    }
    bool columnHeld = false;
    for (int t = 0; t < columns; ++t) columnHeld = columnHeld || GetHand(t)->Size() > 0;
    if (columnHeld && cellEmpty) return true;
    for (int t = 0; t < columns; ++t)
        if (GoesHome(GetHand(t)->GetTopCard())) return true;
    for (int i = 0; i < columns; ++i) {
        SolHand* onto = GetHand(i);
        SolCard* card = onto->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < columns; ++j) {
            SolHand* from = GetHand(j);
            SolCard* top = from->GetTopCard();
            // Column i normally receives and column j gives; an empty column j is the exception,
            // as it would receive the top card of i.
            if (!top && FillsEmptyColumn(from, card)) return true;
            if (j == i || !top) continue;
            if (onto->FollowsRule(card, top) && !IsFull(onto)) return true;
            if (HasRunOnto(from, card)) return true;
        }
    }
    return false;
}

void SolCellGame::ApplyOptions() {
    // Read before the base call, so that the comparison below can show a change.
    const int dealOptions = GetDealOptions();
    Solitaire_Game::ApplyOptions();
    // A game in progress keeps its deal, and ApplyRuleOptions is not called for it.
    if (!IsOverOrUntouched()) return;
    if (GetDealOptions() != dealOptions)
        StartNewDeal();
    else
        ApplyRuleOptions();
}
