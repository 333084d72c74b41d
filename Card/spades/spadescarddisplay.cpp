/*
 * Turns a human player's clicks and drags into plays. IsSelectable looks at the turn and the state
 * of the table, while OnClick and OnDrop ask the tutorial and then the rules before they call
 * SpadesGame::PlayCard. A refused drag goes back to where it began.
 */
#include "Card/spades/spadescarddisplay.h"

#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivrect.h"

// The rules of following suit are not asked here, so an illegal card can be picked up and its
// refusal explained.
bool SpadesCardDisplay::IsSelectable() {
    if (m_table.GetRoom().HasActiveScript()) return false;
    const SpadesState& state = m_table.GetState();
    if (m_nOwner < 0 || m_nOwner >= SPADES_NUM_PLAYERS) return false;
    if (!state.IsPlayerHuman(m_nOwner) || m_nOwner != state.GetCurrentPlayer()) return false;
    if (state.GetPlayerCardPlayed(m_nOwner) != EMPTY_CARD) return false;
    if (!state.IsBiddingOver() || state.IsTrickComplete()) return false;
    // The tutorial's script says when South plays.
    return !m_table.GetRoom().IsTutorialRunning() || m_table.GetDisplay().GetTutorialExpectedStep() != 0;
}

// Not a plain test: a refusal also shows the tutorial's message, so it is asked once for each
// attempt.
bool SpadesCardDisplay::IsRefusedByTutorial() {
    SpadesDisplay& display = m_table.GetDisplay();
    if (!m_table.GetRoom().IsTutorialRunning() || display.IsTutorialPlay(m_nOwner, m_nCard)) return false;
    display.ShowInvalidPlay(SPADES_TUTORIAL_WRONG_MOVE);
    return true;
}

// The tutorial names the card it expects before the rules explain a refusal: its card is
// always a legal one.
void SpadesCardDisplay::OnClick() {
    if (IsRefusedByTutorial()) return;
    int reason = SPADES_LEGAL;
    if (!m_table.GetState().IsLegalPlay(m_nOwner, m_nCard, &reason, false)) {
        m_table.GetDisplay().ShowInvalidPlay(reason);
        return;
    }
    m_table.GetGame().PlayCard(m_nOwner, m_nCard);
}

void SpadesCardDisplay::OnDrop() {
    bool inside = false;
    // The whole card has to lie within the area, edges included. Without an area the card goes
    // back with no message.
    if (kivRect* area = m_table.GetDisplay().GetDropArea()) {
        const Rect& r = area->GetRect();
        inside = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                 GetY() + GetHeight() <= r.bottom;
    }
    if (inside && IsRefusedByTutorial()) {
        GoBack();
        return;
    }
    int reason = SPADES_LEGAL;
    if (inside && m_table.GetState().IsLegalPlay(m_nOwner, m_nCard, &reason, false)) {
        // The card flies on from where it was dropped.
        m_table.GetGame().PlayCard(m_nOwner, m_nCard);
        return;
    }
    // The card is put back first, so that it lies in its place while the message is up.
    GoBack();
    if (inside) m_table.GetDisplay().ShowInvalidPlay(reason);
}

void SpadesCardDisplay::GoBack() {
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}
