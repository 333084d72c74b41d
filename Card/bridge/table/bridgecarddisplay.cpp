/*
 * Decides when a card on the table may be picked up and turns a click or a drop into a play. Both
 * go through Play, which asks the rules state first, then the tutorial, and only then hands the
 * card to the game. A refused card changes nothing in the game.
 */
#include "Card/bridge/table/bridgecarddisplay.h"

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivrect.h"

bool BridgeCardDisplay::IsSelectable() {
    BridgeRoom& room = m_table.GetRoom();
    BridgeState& state = m_table.GetState();
    if (room.HasActiveScript() || !state.IsAuctionOver()) return false;
    // The test is who plays the owning seat, not which seat the human sits in. The conditions
    // after it allow one card per seat and trick, and only in turn.
    if (m_nOwner < 0 || m_nOwner >= BRIDGE_NUM_PLAYERS || !state.IsPlayedByHuman(m_nOwner)) return false;
    if (m_nOwner != state.GetCurrentPlayer() || state.GetPlayerCardPlayed(m_nOwner) != EMPTY_CARD ||
        state.IsTrickComplete())
        return false;
    // At tutorial step 0 the cards cannot be selected.
    return !room.IsTutorialRunning() || m_table.GetDisplay().GetTutorialStep() != 0;
}

bool BridgeCardDisplay::Play() {
    bool mustFollow = false;
    if (!m_table.GetState().IsLegalPlay(m_nOwner, m_nCard, &mustFollow)) {
        m_table.GetDisplay().ShowInvalidPlay(mustFollow ? 1 : 0);
        return false;
    }
    BridgeDisplay& display = m_table.GetDisplay();
    if (m_table.GetRoom().IsTutorialRunning() && !display.IsExpectedTutorialAction(m_nOwner, m_nCard)) {
        display.ShowInvalidPlay(2);
        return false;
    }
    m_table.GetGame().PlayCard(m_nOwner, m_nCard);
    return true;
}

void BridgeCardDisplay::OnClick() {
    Play();
}

void BridgeCardDisplay::OnDrop() {
    bool onTable = false;
    if (kivRect* area = m_table.GetDisplay().GetDropArea()) {
        const Rect& r = area->GetRect();
        // Touching the area's edge still counts as inside. Without a drop area onTable stays false
        // and the card returns.
        onTable = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                  GetY() + GetHeight() <= r.bottom;
    }
    // The card flies on from where it was dropped; a refused or missed drop goes back.
    if (!onTable || !Play()) GoBack();
}

void BridgeCardDisplay::GoBack() {
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}
