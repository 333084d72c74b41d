/*
 * Turns mouse input on a Rummy 500 card into moves of the seat to play. IsSelectable is the gate:
 * it asks the state, the running animation and whether the seat is human. A pick goes through
 * OnLeftUp to TakeFromPile, a right click through OnClick to a discard, and a drag ends in OnDrop,
 * which melds or discards by where the card lands. Melds change the state here directly, while
 * picks and discards are handed to the game object.
 */
#include "Card/rummy500/rummycarddisplay.h"

#include "Card/rummy500/rummyanimations.h"
#include "Card/rummy500/rummydiscardsdisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummymeldsdisplay.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

namespace rummy_card_display {

void ShowRefusal(RummyTable& table, const char* message, const char* title) {
    table.GetHooks().ShowMessageBox(GetString(message), GetString(title), plat::MB_OK);
}

}  // namespace rummy_card_display

RummyCardDisplay::RummyCardDisplay(RummyTable& table, int owner, kivPlane* plane)
    : CardDisplay(owner, plane), m_table(table) {
    if (owner == RUMMY_OWNER_DISCARDS) SetDraggable(false);
}

// A hand card is selectable even before its seat has drawn, so that OnDrop can explain the
// refusal; a pile card only until the draw. Owners -1 and 4 match no seat, which keeps moving and
// melded cards unselectable.
bool RummyCardDisplay::IsSelectable() {
    const RummyState& state = m_table.GetState();
    if (state.IsHandOver() || m_table.GetRoom().HasActiveScript()) return false;
    const int seat = state.GetCurrentPlayer();
    if (!m_table.GetHooks().IsPlayerHuman(seat)) return false;
    if (m_nOwner == RUMMY_OWNER_DISCARDS) return !state.Player(seat).m_bHasDrawn;
    return m_nOwner == seat;
}

void RummyCardDisplay::OnClick() {
    // A left click on a hand card lays nothing and discards nothing.
    if (m_bInLeftUp) {
        if (m_nOwner != RUMMY_OWNER_DISCARDS) m_table.GetDisplay().Refresh();
        return;
    }
    RummyState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    if (m_nOwner != seat || !state.Player(seat).m_bHasDrawn) return;
    if (m_nCard == state.Player(0).m_nDiscardStarter) {
        rummy_card_display::ShowRefusal(m_table, "SID_RUMMY_MESSAGE6", "SID_RUMMY_TITLE6");
        return;
    }
    m_table.GetGame().Discard(seat, m_nCard, 0, 0);
}

void RummyCardDisplay::OnLeftUp(kivEvent& event) {
    // Only the card the press was on takes the release: a hand card dropped over the pile
    // does not pick.
    const bool pressed = IsPressed();
    // The flag lets OnClick, when it runs inside the base handler, tell a left click from a right
    // one.
    m_bInLeftUp = true;
    CardDisplay::OnLeftUp(event);
    m_bInLeftUp = false;
    if (pressed && m_nOwner == RUMMY_OWNER_DISCARDS && IsSelectable()) TakeFromPile();
}

void RummyCardDisplay::TakeFromPile() {
    RummyState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    // Only seat 0 is held to the pick rule here. A barred pick does nothing, and says why only
    // while the state's bad-pick warning is on.
    if (seat == 0 && !state.CanTakeDiscard(m_nCard)) {
        if (state.IsWarnBadPick())
            rummy_card_display::ShowRefusal(m_table, "SID_RUMMY_MESSAGE4", "SID_RUMMY_TITLE4");
        return;
    }
    const int index = state.FindDiscard(m_nCard);
    if (index < 0) return;
    m_table.GetGame().StartPick(seat, index);
}

void RummyCardDisplay::OnMouseMove(kivEvent& event) {
    if (m_nOwner == RUMMY_OWNER_DISCARDS) return;
    CardDisplay::OnMouseMove(event);
    if (IsPressed() && !m_table.GetHooks().IsTutorialRunning()) SetPriority(GetDragPriority());
}

void RummyCardDisplay::OnDrop() {
    using rummy_card_display::ShowRefusal;
    if (m_nOwner == RUMMY_OWNER_DISCARDS) return;
    RummyState& state = m_table.GetState();
    RummyDisplay& display = m_table.GetDisplay();
    const int seat = state.GetCurrentPlayer();
    RummyPlayerRecord& player = state.Player(seat);
    if (!player.m_bHasDrawn) {
        display.Refresh();
        ShowRefusal(m_table, "SID_RUMMY_MESSAGE1", "SID_RUMMY_TITLE1");
        return;
    }
    // The new-meld zone is tested first, then the pile, then the melds, so a drop that falls in
    // two areas counts for the earlier one.
    RummyMeldsDisplay& melds = display.GetMelds();
    if (melds.IsPointerOnNewMeldZone()) {
        if (RummyState::CanMeldFromHand(player.m_aHand, m_nCard)) {
            const int meld = state.FindFreeMeld();
            if (meld != -1) {
                RummyStateBlock& b = state.Block();
                // Writes the new meld's two slot values straight into the state block, before its
                // first card is laid.
                state.ChooseMeldSlot(&b.m_aMeldSlots[meld][0], &b.m_aMeldSlots[meld][1]);
                state.MeldCard(meld, m_nCard);
            }
        }
        display.Refresh();
        return;
    }
    int x = 0;
    int y = 0;
    display.GetMousePosition(&x, &y);
    int meld = -1;
    if (RummyDiscardsDisplay::ContainsPoint(x, y)) {
        if (m_nCard == state.Player(0).m_nDiscardStarter) {
            display.Refresh();
            ShowRefusal(m_table, "SID_RUMMY_MESSAGE6", "SID_RUMMY_TITLE6");
            return;
        }
        DebugLogString("Card dropped in the DISCARD area.\n");
        // Passes the card's own position, not the pointer's, so the discard lands from where the
        // card was let go.
        m_table.GetGame().Discard(seat, m_nCard, GetX(), GetY());
        return;
    }
    if (melds.FindMeldUnderPointer(this, &meld)) {
        if (!state.CanAddToNewMeld(player.m_aHand, m_nCard, state.GetMeld(meld))) {
            display.Refresh();
            return;
        }
        state.MeldCard(meld, m_nCard);
        DebugLogString("Card dropped in the MELDS area.\n");
        // With seat 0's hand empty, the melds valid and the starter melded, no card is left to
        // throw, so Discard gets EMPTY_CARD in place of one. If a test fails, the turn stays open.
        if (state.CountHand(0) == 0 && state.AreMeldsValid() && state.IsStarterMelded()) {
            display.Refresh();
            m_table.GetGame().Discard(0, EMPTY_CARD, 0, 0);
            return;
        }
    } else {
        DebugLogString("Card dropped in OTHER area.\n");
    }
    display.Refresh();
}
