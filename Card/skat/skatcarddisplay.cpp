/*
 * Turns presses, clicks and drops on a card into moves of the rules state. IsSelectable and
 * RefusesPress screen the card first; OnClick and OnDrop then act by the game stage. During the
 * skat exchange the card goes into the tray or comes out of it, and during play it goes through
 * Play, which asks the state and starts the animation. Both end by cueing the room, unless a play
 * has left a script active.
 */
#include "Card/skat/skatcarddisplay.h"

#include "Card/skat/skatanimations.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "Card/skat/skattray.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

bool SkatCardDisplay::IsSelectable() {
    const SkatState& state = m_table.GetState();
    if (m_table.GetRoom().IsBusy()) return false;
    const int stage = state.GetGameStage();
    if (stage != SKAT_GS_EXCHANGE_SKAT && stage != SKAT_GS_PLAYING) return false;
    if (state.GetLastEvent()) return false;
    if (m_table.GetGame().IsRamschEffectPending()) return false;
    if (!state.IsCurrentPlayerHuman()) return false;
    // A card of no seat, such as one in the tray, has a negative seat and skips this test, so it
    // can still be taken out again.
    if (m_nSeat >= 0 && !state.Host().IsPlayerHuman(m_nSeat)) return false;
    if (stage == SKAT_GS_PLAYING && state.GetPlayedCard(state.GetCurrentPlayer(), 0) != EMPTY_CARD)
        return false;
    if (stage >= SKAT_GS_PLAYING && state.IsTrickOver()) return false;
    return true;
}

bool SkatCardDisplay::RefusesPress(kivEvent& event) {
    const SkatState& state = m_table.GetState();
    if (state.GetGameStage() != SKAT_GS_PLAYING || m_nSeat < 0) return false;
    // Legality is tested at the press only while the state's option for it is on, and the event is
    // claimed along with the message. With the option off the press goes through, and PlayCard
    // refuses the card later, in Play.
    if (state.GetShowLegalAndWinning() && !state.IsLegalPlay(m_nSeat, m_nCard, 0)) {
        ShowInvalidPlay();
        event.m_bClaimed = true;
        return true;
    }
    return state.GetPlayedCard(m_nSeat, 0) != EMPTY_CARD;
}

bool SkatCardDisplay::WantsLeftDown(kivEvent& event) {
    if (m_table.GetState().GetGameStage() == SKAT_GS_PLAYING && m_table.GetDisplay().IsReviewShown())
        return false;
    // The base class is asked first, so the message in RefusesPress can appear only for a press
    // that it would accept.
    return CardDisplay::WantsLeftDown(event) && !RefusesPress(event);
}

bool SkatCardDisplay::WantsRightDown(kivEvent& event) {
    return CardDisplay::WantsRightDown(event) && !RefusesPress(event);
}

void SkatCardDisplay::ShowInvalidPlay() {
    const SkatState& state = m_table.GetState();
    const bool trumps = state.GetLedSuit(false, -1) == TRUMPS && !state.IsTrump(m_nCard);
    state.Host().ShowMessageBox(GetString(trumps ? "SID_SKAT_MUSTPLAYTRUMP" : "SID_SKAT_MUSTFOLLOWSUIT"),
                                GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
}

void SkatCardDisplay::Play() {
    SkatState& state = m_table.GetState();
    // The state has to accept the card before the animation starts; a refused card gets the
    // message and no animation.
    if (state.PlayCard(m_nSeat, m_nCard)) {
        m_table.GetRoom().StartAnimation(new SkatPlayCardScript(m_table, m_nSeat, m_nCard, this, false));
        return;
    }
    state.Host().ShowMessageBox(GetString("SID_SKAT_MUSTFOLLOWSUIT"), GetString("SID_GENERIC_INVALIDPLAY"),
                                plat::MB_OK);
}

void SkatCardDisplay::OnClick() {
    SkatState& state = m_table.GetState();
    SkatTray* tray = m_table.GetDisplay().GetTray();
    switch (state.GetGameStage()) {
        case SKAT_GS_EXCHANGE_SKAT:
            if (m_nSeat >= 0 && state.HasCardCode(m_nSeat, m_nCard, false)) {
                if (tray) tray->AddCard(this);
            } else if (m_nSeat == SKAT_CARD_SEAT_NONE) {
                if (tray) tray->RemoveCard(this);
            } else {
                Assert("false", "skatdisplay", __LINE__);
            }
            break;
        case SKAT_GS_PLAYING:
            Play();
            // An active script holds back the cue below. A refused play starts no script of its
            // own and goes on to the cue.
            if (m_table.GetRoom().HasActiveScript()) return;
            break;
        default:
            break;
    }
    m_table.GetRoom().CueAdvance(0);
}

bool SkatCardDisplay::LiesInside(int left, int top, int right, int bottom) {
    // Touching edges count as inside: a card 70 wide at x 100 still fits when right is exactly
    // 170.
    return GetX() >= left && GetY() >= top && GetX() + GetWidth() <= right && GetY() + GetHeight() <= bottom;
}

void SkatCardDisplay::OnDrop() {
    SkatState& state = m_table.GetState();
    SkatDisplay& display = m_table.GetDisplay();
    SkatTray* tray = display.GetTray();
    switch (state.GetGameStage()) {
        case SKAT_GS_EXCHANGE_SKAT: {
            const bool inTray =
                tray && LiesInside(tray->GetX(), tray->GetY(), tray->GetX() + tray->GetWidth(),
                                   tray->GetY() + tray->GetHeight());
            // A hand card must lie wholly in the tray to be added, while a tray card is taken out
            // as soon as part of it sticks out.
            if (m_nSeat >= 0 && inTray && state.HasCardCode(m_nSeat, m_nCard, false))
                tray->AddCard(this);
            else if (m_nSeat == SKAT_CARD_SEAT_NONE && !inTray && tray)
                tray->RemoveCard(this);
            break;
        }
        case SKAT_GS_PLAYING:
            if (kivRect* area = display.GetDropArea()) {
                const Rect& r = area->GetRect();
                // A card let go partly outside the area is not played, but the room is still cued
                // below.
                if (m_nSeat >= 0 && LiesInside(r.left, r.top, r.right, r.bottom)) {
                    Play();
                    if (m_table.GetRoom().HasActiveScript()) return;
                }
            }
            break;
        default:
            break;
    }
    m_table.GetRoom().CueAdvance(0);
}
