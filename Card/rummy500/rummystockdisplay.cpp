/*
 * Makes the stock selectable only while a human seat still has to draw, the hand is not over and
 * no script is active; a click starts that seat's draw and refreshes the display.
 */
#include "Card/rummy500/rummystockdisplay.h"

#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"

bool RummyStockDisplay::IsSelectable() {
    const RummyState& state = m_table.GetState();
    if (state.IsHandOver() || m_table.GetRoom().HasActiveScript()) return false;
    const int seat = state.GetCurrentPlayer();
    return m_table.GetHooks().IsPlayerHuman(seat) && !state.Player(seat).m_bHasDrawn;
}

void RummyStockDisplay::OnClick() {
    m_table.GetGame().StartDrawFromStock(m_table.GetState().GetCurrentPlayer());
    m_table.GetDisplay().Refresh();
}
