/*
 * Turns the human player's clicks and drops on a card into plays. Selection depends on whose turn
 * it is and on the phase of the hand; the rules state then judges the card itself, and a legal one
 * goes to the game, which starts the play animation. A refused card brings up a message instead.
 */
#include "Card/pitch/pitchcarddisplay.h"

#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/kivrect.h"

bool PitchCardDisplay::IsSelectable() {
    if (m_table.GetRoom().HasActiveScript()) return false;
    const PitchState& state = m_table.GetState();
    if (!PitchState::IsSeat(m_nOwner) || !state.Host().IsPlayerHuman(m_nOwner)) return false;
    // A seat whose card is already on the table can't pick another, even while it is still the
    // current player.
    if (m_nOwner != state.GetCurrentPlayer() || state.GetPlayerCardPlayed(m_nOwner) != EMPTY_CARD)
        return false;
    return state.IsBiddingOver() && !state.IsTrickComplete();
}

void PitchCardDisplay::OnClick() {
    int reason = PITCH_LEGAL;
    if (!m_table.GetState().IsLegalPlay(m_nOwner, m_nCard, &reason)) {
        m_table.GetDisplay().ShowInvalidPlay(reason);
        return;
    }
    m_table.GetGame().PlayCard(m_nOwner, m_nCard);
}

void PitchCardDisplay::OnDrop() {
    bool inside = false;
    if (kivRect* area = m_table.GetDisplay().GetDropArea()) {
        const Rect& r = area->GetRect();
        inside = GetX() >= r.left && GetY() >= r.top && GetX() + GetWidth() <= r.right &&
                 GetY() + GetHeight() <= r.bottom;
    }
    int reason = PITCH_LEGAL;
    if (inside && m_table.GetState().IsLegalPlay(m_nOwner, m_nCard, &reason)) {
        // The card flies on from where it was dropped.
        m_table.GetGame().PlayCard(m_nOwner, m_nCard);
        return;
    }
    // The card is back in its place before the message box opens. A drop outside the area goes
    // back without a message.
    GoBack();
    if (inside) m_table.GetDisplay().ShowInvalidPlay(reason);
}

void PitchCardDisplay::GoBack() {
    SetPriority(GetSavedPriority());
    SetPosition(GetStartX(), GetStartY());
}
