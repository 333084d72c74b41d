/*
 * Mirrors one rules card in a table view and turns mouse input into calls on the game. Follow
 * copies the card's owner, code, face and place into the view, then ShowMarker brings the
 * selection marker into line; the handlers act on the card followed last. Clicks and drops end in
 * a display Refresh, which follows the cards again unless they are held back, while a pick during
 * meld entry updates just this view's marker.
 */
#include "Card/pinochle/pinochlecardview.h"

#include "Card/pinochle/pinochledisplay.h"
#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivview.h"

PinochleCardView::PinochleCardView(PinochleDisplay& display, PinochleGame& game, kivPlane* plane)
    : CardDisplay(-1, plane), m_display(display), m_game(game) {
    Hide();
}

PinochleCardView::~PinochleCardView() {
    delete m_pMarker;
}

void PinochleCardView::Follow(PinochleCard* card) {
    m_pCard = card;
    // m_pCard is already set here, so GetCard still returns a card that is hidden for its place or
    // its rank.
    if (!card || !card->place.shown || card->rank < NINE) {
        Hide();
        if (m_pMarker) m_pMarker->Hide();
        return;
    }
    m_nOwner = card->owner ? card->owner->seat : -1;
    m_nCard = card->GetCode();
    m_bFaceDown = !card->faceUp;
    m_nVariant = card->place.orientation;
    // A card the human drags stays under the pointer, a flying card on its way.
    if (!(IsPressed() && IsCardBeingDragged()) && !GetMotion()) {
        SetPosition(card->place.x, card->place.y);
        SetPriority(card->place.priority);
    }
    Show();
    ShowMarker();
}

void PinochleCardView::ShowMarker() {
    if (!m_pCard || !m_pCard->selected) {
        if (m_pMarker) m_pMarker->Hide();
        return;
    }
    // The marker is made at the first selection, then hidden and shown again as needed until the
    // destructor deletes it.
    if (!m_pMarker) {
        m_pMarker = new kivView;
        m_pMarker->InitView(PINOCHLE_SELECTION_VIEW, GetX(), GetY(), GetPriority() + 1, -1);
    }
    m_pMarker->SetCel(GetPinochleMarkerCel(*m_pCard, m_game.IsTwoHand()));
    m_pMarker->SetPosition(GetX(), GetY());
    m_pMarker->SetPriority(GetPriority() + 1);
    m_pMarker->Show();
}

bool PinochleCardView::IsSelectable() {
    return m_pCard && m_game.IsCardActive(m_pCard);
}

void PinochleCardView::OnLeftDown(kivEvent& event) {
    if (m_pCard && m_game.IsEnteringMeld()) {
        if (IsHit(event)) event.m_bClaimed = true;
        m_game.ToggleCardSelection(m_pCard);
        ShowMarker();
        return;
    }
    CardDisplay::OnLeftDown(event);
    if (m_pMarker && m_pMarker->IsVisible()) m_pMarker->SetPriority(GetPriority() + 1);
}

void PinochleCardView::OnMouseMove(kivEvent& event) {
    // Read before the base handler runs, so a claim made during that call does not suppress the
    // meld display.
    const bool claimed = event.m_bClaimed;
    CardDisplay::OnMouseMove(event);
    if (claimed || !m_pCard || !m_pCard->owner || m_game.meldBoxMode != 2 || m_game.IsTwoHand() ||
        !IsHit(event))
        return;
    m_game.GetHooks().ShowPlayersMeld(m_game.IndexOf(m_pCard->owner));
}

void PinochleCardView::OnClick() {
    if (!m_pCard || m_game.IsEnteringMeld()) return;
    m_game.ClickCard(m_pCard);
    m_display.Refresh();
}

void PinochleCardView::OnDrop() {
    if (!m_pCard) return;
    const bool inside = m_game.IsInPlayArea(GetX(), GetY(), GetWidth(), GetHeight());
    if (m_game.DropCard(m_pCard, inside) != PINOCHLE_CARD_PLAYED) {
        // A refused drop puts back the saved height and start position before Refresh.
        SetPriority(GetSavedPriority());
        SetPosition(GetStartX(), GetStartY());
    }
    m_display.Refresh();
}
