/*
 * Turns the human's mouse events on a card into moves of the game. The base class does the
 * dragging itself; this code decides whether the card may be touched and, on release, where it
 * ends up. That depends on the script state: the crib tray during crib selection, the play area
 * during pegging, and otherwise the place it was picked up from.
 */
#include "Card/cribbage/older/cribcard.h"

#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribhand.h"
#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"
#include "kivlib/kivevent.h"

void CribCard::Init() {
    DravoCard::Init();
}

void CribCard::Reset() {
    ClearFlags();
    m_bInTray = false;
    m_bInCrib = false;
    m_bPlayed = false;
    m_bMarked = false;
    SetOwner(-1);
    ShowBack();
    Hide();
    SetVariant(0);
}

// The right and bottom edges are inclusive: a card 70 wide at x 10 ends at 79.
void CribCard::GetRect(int& left, int& top, int& right, int& bottom) {
    left = GetX();
    top = GetY();
    right = left + GetWidth() - 1;
    bottom = top + GetHeight() - 1;
}

void CribCard::ReturnToSaved() {
    SetPriority(GetSavedPriority());
    SetPosition(GetSavedX(), GetSavedY());
}

void CribCard::HandleEvent(kivEvent& event) {
    CribGameLink* game = GetCribGame();
    if (!game || event.m_bClaimed || (!IsHit(event) && !IsDragging()) || !game->CanActOnCard(this)) return;
    // Read before the base class handles the event, since a release can end the drag.
    const bool dragging = IsDragging();
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        if (dragging) return;
        if (event.m_nModifiers & MOD_RIGHT_BUTTON) {
            game->OnCardClicked(this);
            event.m_bClaimed = true;
        } else if (event.m_nModifiers & MOD_LEFT_BUTTON) {
            game->OnCardDragStart(this);
            DravoCard::HandleEvent(event);
        }
        return;
    }
    if (event.m_nType == EVENT_MOUSE_MOVE) {
        if (dragging) {
            DravoCard::HandleEvent(event);
            event.m_bClaimed = true;
        }
        return;
    }
    if (event.m_nType != EVENT_MOUSE_UP || !dragging || !(event.m_nModifiers & MOD_LEFT_BUTTON)) return;
    // The base lays the card down where it was let go; where it goes from there is decided here.
    DravoCard::HandleEvent(event);
    event.m_bClaimed = true;
    CribPlayer* current = game->GetCurrentPlayer();
    const int state = game->GetScriptState();
    if (state == CRIB_STATE_CRIB_SELECTION) {
        // The tray takes two cards. With a full tray, or a drop elsewhere, the card goes to the
        // hand's next place and the hand is arranged again.
        if (game->GetTrayCount() < 2 && game->IsOverTray(event.m_nX, event.m_nY)) {
            game->AddCardToTray(this);
        } else if (current) {
            CribHand* hand = current->GetHand();
            SetPosition(hand->GetNextX(), hand->GetNextY());
            hand->Arrange();
        }
        return;
    }
    if (state == CRIB_STATE_PEGGING && current) {
        int left, top, right, bottom;
        GetRect(left, top, right, bottom);
        const CribRect& area = current->GetPlayArea();
        // Here the card's whole rectangle counts, not the pointer as with the tray, so touching
        // the play area is enough to play.
        if (RectanglesOverlap(left, top, right, bottom, area.left, area.top, area.right, area.bottom)) {
            if (game->GetTrick()->CanPlay(this)) {
                game->SendPlayCard(this);
            } else {
                ReturnToSaved();
                game->ShowMessage("SID_CRIBBAGE_ILLEGALPLAY_MESSAGE", "SID_CRIBBAGE_ILLEGALPLAY");
            }
            return;
        }
    }
    ReturnToSaved();
}
