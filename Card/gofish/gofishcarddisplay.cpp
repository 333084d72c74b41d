/*
 * Draws a card of a hand and turns a click on it into a choice for the game. The picture comes
 * from the card code, the rotation and the compact flag, and a highlight view, made on first use,
 * follows the card's place, priority and hiding. A mouse press must pass FilterEvent; Clicked then
 * hands the card's index or its owner's seat to the game and refreshes the table. GoFishFadeCycle
 * carries out the fade that FadeOut starts.
 */
#include "Card/gofish/gofishcarddisplay.h"

#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivview.h"
#include "shell/card/cardpictures.h"

GoFishCardDisplay::GoFishCardDisplay(GoFishTable& table) : CardDisplay(-1, nullptr), m_table(table) {
    SetDraggable(false);
    m_nCard = EMPTY_CARD;
}

GoFishCardDisplay::~GoFishCardDisplay() {
    delete m_pHighlight;
}

int GoFishCardDisplay::GetCardView() {
    if (m_nCard == FACE_DOWN_CARD) return m_bCompact ? GOFISH_COMPACT_BACK_VIEW : GOFISH_BACK_VIEW;
    return GOFISH_FACE_VIEW + (m_nRotation & 3);
}

int GoFishCardDisplay::GetCardCel() {
    if (m_nCard == FACE_DOWN_CARD) return m_nRotation & 3;
    // A suit's cels start with the ace: rank 5 gives base + 4, while ACEHIGH is sent to base
    // itself instead of through the rank formula.
    const int rank = GetRank(m_nCard);
    const int base = GetSuitPictureOffset(GetSuit(m_nCard));
    return rank == ACEHIGH ? base : base + rank - 1;
}

void GoFishCardDisplay::Show() {
    CardDisplay::Show();
    if (IsHighlightShown()) PlaceHighlight();
}

// Hiding the card also drops its highlight. Show does not bring it back, since it only places a
// highlight that is still visible, so SetHighlight(true) is needed again.
void GoFishCardDisplay::Hide() {
    CardDisplay::Hide();
    if (m_pHighlight) m_pHighlight->Hide();
}

void GoFishCardDisplay::SetPosition(int32_t x, int32_t y) {
    CardDisplay::SetPosition(x, y);
    if (IsHighlightShown()) PlaceHighlight();
}

void GoFishCardDisplay::SetPriority(int32_t priority) {
    CardDisplay::SetPriority(priority);
    if (IsHighlightShown()) PlaceHighlight();
}

void GoFishCardDisplay::PlaceHighlight() {
    m_pHighlight->SetView(m_bCompact ? GOFISH_COMPACT_HIGHLIGHT_VIEW : GOFISH_HIGHLIGHT_VIEW);
    m_pHighlight->SetCel(m_nRotation == 1 || m_nRotation == 3 ? 1 : 0);
    m_pHighlight->SetAlpha(m_bCompact ? 255 : 192);
    m_pHighlight->SetPosition(GetX(), GetY());
    m_pHighlight->SetPriority(GetPriority() + 1);
}

void GoFishCardDisplay::SetHighlight(bool on) {
    if (!on) {
        if (m_pHighlight) m_pHighlight->Hide();
        return;
    }
    if (!m_pHighlight) {
        m_pHighlight = new kivView;
        m_pHighlight->InitView(GOFISH_HIGHLIGHT_VIEW, GetX(), GetY(), 1, -1);
    }
    m_pHighlight->Show();
    PlaceHighlight();
}

bool GoFishCardDisplay::IsHighlightShown() const {
    return m_pHighlight && m_pHighlight->IsVisible();
}

void GoFishCardDisplay::FadeOut(kivScript* caller) {
    SetCycle(new GoFishFadeCycle(caller));
}

bool GoFishCardDisplay::FilterEvent(kivEvent& event) {
    if (IsHidden() || event.m_nType != EVENT_MOUSE_DOWN) return false;
    if (event.m_bClaimed || m_table.GetGame().IsBusy()) return false;
    return IsHit(event);
}

void GoFishCardDisplay::Clicked(kivEvent& event) {
    event.m_bClaimed = true;
    GoFishState& state = m_table.GetState();
    state.SetFreshGame(false);
    if (state.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS || !state.IsCurrentPlayerHuman()) return;
    if (m_nOwnerSeat < 0 || m_nOwnerSeat >= GOFISH_NUM_PLAYERS) return;
    // Both values are read before the calls below, because a refresh deals the pool's displays out
    // anew and may give this one another owner and index.
    const int owner = m_nOwnerSeat;
    const int index = m_nIndex;
    m_table.GetDisplay().PlaySound(GOFISH_SOUND_CHOICE);
    // Either choice may start the request, whose script takes the table over.
    if (owner == state.GetCurrentPlayer())
        m_table.GetGame().ChooseCardToAsk(index);
    else
        m_table.GetGame().ChoosePlayerToAsk(owner);
    m_table.GetDisplay().Refresh();
}

void GoFishFadeCycle::Init(kivProp* prop, bool hideWhenDone) {
    kivCycle::Init(prop, hideWhenDone);
    m_nSteps = 0;
    if (prop) prop->SetAlpha(255);
}

void GoFishFadeCycle::Doit() {
    if (!m_poClient) return;
    m_nSteps++;
    // Step 25 sets alpha to 5; step 26 would need 260, so it hides the prop and ends the cycle
    // instead. The alpha stays at 5 after that, and whoever shows the prop again must restore it.
    if (m_nSteps * kAlphaStep <= 255) {
        m_poClient->SetAlpha(255 - m_nSteps * kAlphaStep);
        return;
    }
    m_poClient->Hide();
    CycleDone();
}
