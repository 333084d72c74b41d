/*
 * Turns presses, clicks and drops on a card into moves for seat 0. A press sets m_bHeld, and the
 * click or drop that ends it clears the flag. Both ask IsSelectable again, since the table may
 * have changed since the press; a click then goes through the hooks, a drop straight to the game.
 */
#include "Card/spite/spitecarddisplay.h"

#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spiteinput.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"

void SpiteCardDisplay::OnLeftDown(kivEvent& event) {
    m_table.GetDisplay().CollapsePiles();
    m_bHeld = true;
    CardDisplay::OnLeftDown(event);
}

bool SpiteCardDisplay::IsSelectable() {
    const int pile = GetPile();
    if (pile < 0 || pile >= SPITE_NUM_PILES) return false;
    const SpiteState& state = m_table.GetState();
    const SpitePile& cards = state.Pile(pile);
    if (cards.m_nOwner != 0 || cards.IsEmpty() || m_nIndex != cards.Count() - 1) return false;
    if (m_table.GetRoom().HasActiveScript()) return false;
    if (state.GetSeatToMove() != 0 || !m_table.GetHooks().IsPlayerHuman(0)) return false;
    return !state.NeedsDeal() && !state.IsHandOver();
}

void SpiteCardDisplay::OnClick() {
    // Once this is cleared, a drop that follows the click plays nothing.
    m_bHeld = false;
    if (!IsSelectable()) return;
    const int center = FindSpiteClickPile(m_table.GetState(), GetPile());
    if (center >= 0) m_table.GetHooks().StartMove(0, GetPile(), center);
}

void SpiteCardDisplay::OnDrop() {
    const bool held = m_bHeld;
    m_bHeld = false;
    SpiteDisplay& display = m_table.GetDisplay();
    if (held && IsSelectable()) {
        const int to = display.FindDropPile(*this);
        SpiteState& state = m_table.GetState();
        if (to != -1 && state.IsLegalMove(state.Pile(GetPile()).m_nOwner, GetPile(), to)) {
            bool discarded = false;
            m_table.GetGame().PlayMove(GetPile(), to, &discarded, true);
        }
    }
    // Runs even when no move was played, so the table is drawn from the state again after a
    // refused drop.
    display.Refresh();
}
