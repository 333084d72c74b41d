/*
 * Decides when a pile accepts a click and turns that click into a draw by GinGame. IsSelectable
 * holds the conditions for both piles; OnClick does not repeat them and simply acts for the
 * current player.
 */
#include "Card/gin/ginpiledisplay.h"

#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

bool GinPileDisplay::IsSelectable() {
    const GinState& state = m_table.GetState();
    if (state.IsHandOver() || m_table.GetRoom().HasActiveScript()) return false;
    const int seat = state.GetCurrentPlayer();
    GinRoomHooks& hooks = m_table.GetHooks();
    // A hand of GIN_HAND_SIZE cards has already drawn and now owes a discard.
    if (!hooks.IsPlayerHuman(seat) || state.CountHand(seat) == GIN_HAND_SIZE) return false;
    if (!hooks.IsTutorialRunning()) return true;
    const GinDisplay& display = m_table.GetDisplay();
    return m_bDiscards ? display.IsTutorialDiscardsStep() : display.IsTutorialStockStep();
}

void GinPileDisplay::OnClick() {
    GinState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    if (m_bDiscards) {
        m_table.GetGame().DrawFromDiscards(seat);
        return;
    }
    // On turns 1 and 2 the stock answers with a message box; from turn 3 it draws.
    if (state.GetTurnNumber() > 2) {
        m_table.GetGame().DrawFromStock(seat);
        return;
    }
    m_table.GetHooks().ShowMessageBox(GetString("SID_GIN_MUSTPASS"), GetString("SID_GIN_GIN"), plat::MB_OK);
}
