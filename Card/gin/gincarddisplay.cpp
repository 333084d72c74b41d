/*
 * Turns mouse actions on a hand card into a new hand order or a discard. IsSelectable decides
 * whether the card reacts at all, OnMouseMove previews the drop by slipping the dragged card
 * between its neighbours, and OnDrop compares corner positions to find the new place or the
 * discard pile. A reorder is written straight into the hand array of the state, and Refresh then
 * lays the cards out from it. A discard goes through OnClick to GinGame::Discard, which checks a
 * knock and starts the animation.
 */
#include "Card/gin/gincarddisplay.h"

#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

namespace gin_card_display {

// How near the dragged card's corner must come to a neighbour's, and to the pile's.
constexpr int kAbove = 30;
constexpr int kBelow = 40;
constexpr int kBeside = 30;
constexpr int kPastLast = 60;
constexpr int kPileReach = 50;

// For a neighbour at y = 389 the accepted tops run from 359 to 429, both ends included.
bool NearRow(int top, int otherTop) {
    return otherTop - kAbove <= top && top <= otherTop + kBelow;
}

}  // namespace gin_card_display

bool GinCardDisplay::IsSelectable() {
    const GinState& state = m_table.GetState();
    // A running script may be about to change the hand, so its cards stay locked until it ends.
    if (state.IsHandOver() || m_table.GetRoom().HasActiveScript()) return false;
    if (!GinState::IsSeat(m_nOwner) || !m_table.GetHooks().IsPlayerHuman(m_nOwner)) return false;
    if (m_nOwner != state.GetCurrentPlayer()) return false;
    return !m_table.GetHooks().IsTutorialRunning() || m_table.GetDisplay().IsTutorialDiscardStep();
}

void GinCardDisplay::OnClick() {
    GinState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    // Only a full hand, meaning one that has already drawn, may discard; Refresh puts a dragged
    // card back in its place.
    if (state.CountHand(seat) != GIN_HAND_SIZE) {
        m_table.GetDisplay().Refresh();
        return;
    }
    GinRoomHooks& hooks = m_table.GetHooks();
    GinDisplay& display = m_table.GetDisplay();
    if (hooks.IsTutorialRunning()) {
        const char* refusal = nullptr;
        if (display.IsTutorialKnockStep() && !state.Block().m_bKnockArmed)
            refusal = "SID_GIN_INVALIDTUTORIALDICARDWITHOUTKNOCK";
        else if (!display.IsTutorialDiscard(m_nCard))
            refusal = "SID_GIN_INVALIDTUTORIALDISCARD";
        if (refusal) {
            hooks.ShowMessageBox(GetString(refusal), GetString("SID_GENERIC_TUTORIAL"), plat::MB_OK);
            display.Refresh();
            return;
        }
    }
    m_table.GetGame().Discard(seat, m_nCard, state.Block().m_bKnockArmed != 0);
}

void GinCardDisplay::OnDrop() {
    using namespace gin_card_display;
    GinDisplay& display = m_table.GetDisplay();
    const int left = GetX();
    const int top = GetY();
    bool onPile = false;
    if (GinPileDisplay* pile = display.GetDiscards()) {
        const int px = pile->GetX();
        const int py = pile->GetY();
        // For a pile at (442, 204) the card's corner must lie within x 392 to 492 and y 154 to
        // 254.
        onPile = px - kPileReach <= left && left <= px + kPileReach && py - kPileReach <= top &&
                 top <= py + kPileReach;
    }
    GinPlayerDisplay* player = display.GetPlayer(m_nOwner);
    CardCode* hand = m_table.GetState().Player(m_nOwner).m_aHand;
    const int count = m_table.GetState().CountHand(m_nOwner);
    const bool tutorial = m_table.GetHooks().IsTutorialRunning();
    for (int i = 0; player && !tutorial && i < GIN_HAND_SIZE; i++) {
        GinCardDisplay* other = player->GetCard(i);
        if (other == this || !other->IsVisible() || !NearRow(top, other->GetY())) continue;
        const int otherLeft = other->GetX();
        // A drop up to 30 to the left of the first card goes in front of it; no other card accepts
        // a drop on its left side.
        if (i == 0 && otherLeft - kBeside <= left && left < otherLeft) {
            RemoveCard(hand, GIN_HAND_SIZE, m_nCard);
            InsertCardAt(hand, GIN_HAND_SIZE, m_nCard, 0);
            break;
        }
        // The last card has no neighbour covering it, so it takes drops up to 60 to its right; the
        // others take 30, which equals the spacing of South's hand in play.
        const bool pastLast = i == count - 1 && otherLeft <= left && left < otherLeft + kPastLast;
        if (pastLast || (otherLeft <= left && left < otherLeft + kBeside)) {
            RemoveCard(hand, GIN_HAND_SIZE, m_nCard);
            // The target is found by its card code, so the removal just before, which may shift
            // the array, does no harm.
            InsertCardAfter(hand, GIN_HAND_SIZE, m_nCard, other->m_nCard);
            break;
        }
    }
    if (onPile)
        OnClick();
    else
        display.Refresh();
}

void GinCardDisplay::OnMouseMove(kivEvent& event) {
    using namespace gin_card_display;
    CardDisplay::OnMouseMove(event);
    if (!IsPressed() || m_table.GetHooks().IsTutorialRunning()) return;
    // Set afresh on each move, so a card dragged away from the row loses the priority borrowed
    // from a neighbour.
    SetPriority(GetDragPriority());
    GinPlayerDisplay* player = m_table.GetDisplay().GetPlayer(m_nOwner);
    for (int i = 0; player && i < GIN_HAND_SIZE; i++) {
        GinCardDisplay* other = player->GetCard(i);
        if (other == this || !other->IsVisible() || !NearRow(GetY(), other->GetY())) continue;
        const int otherLeft = other->GetX();
        // Hand priorities go up in steps of 2, which leaves a free value between two cards: beside
        // index 3 (priority 16) the dragged card gets 17, under index 4 with 18.
        if (i == 0 && otherLeft - kBeside <= GetX() && GetX() < otherLeft)
            SetPriority(other->GetPriority() - 1);
        else if (otherLeft <= GetX() && GetX() < otherLeft + kBeside)
            SetPriority(other->GetPriority() + 1);
    }
}
