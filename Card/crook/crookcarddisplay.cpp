/*
 * Turns a press on a card into a hand selection or a table toggle when a human is to pick, then
 * redraws the table.
 */
#include "Card/crook/crookcarddisplay.h"

#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookstate.h"
#include "Card/crook/crooktable.h"
#include "kivlib/kivevent.h"

void CrookCardDisplay::OnLeftDown(kivEvent& event) {
    if (event.m_bClaimed || !IsHit(event)) return;
    // Claimed even when no move follows; another seat's hand card matches neither branch below.
    event.m_bClaimed = true;
    const CrookState& state = m_table.GetState();
    if (state.GetGameState() == CROOK_GS_PICK_A_CARD && state.IsCurrentPlayerHuman()) {
        if (m_nOwnerSeat == state.GetCurrentPlayer())
            m_table.GetGame().SelectHandCard(m_nIndex);
        else if (m_nOwnerSeat < 0)
            m_table.GetGame().ToggleTableCard(m_nIndex);
    }
    m_table.GetDisplay().Refresh();
}
