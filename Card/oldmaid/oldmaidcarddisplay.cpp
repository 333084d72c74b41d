/*
 * Chooses the view and cel that draw one Old Maid card, keeps its highlight frame in step with it,
 * and passes presses on to the display it belongs to. A press goes through FilterEvent, which asks
 * the display whether moves are allowed, and then to OnLeftDown, which hands the card back to the
 * display to judge. The fade is a cycle set on the card that ends by hiding it.
 */
#include "Card/oldmaid/oldmaidcarddisplay.h"

#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

OldMaidCardDisplay::OldMaidCardDisplay(int owner, OldMaidDisplay* display, kivPlane* plane)
    : CardDisplay(owner, plane), m_pDisplay(display) {
    SetDraggable(false);
}

OldMaidCardDisplay::~OldMaidCardDisplay() {
    delete m_pHighlight;
}

bool OldMaidCardDisplay::FilterEvent(kivEvent& event) {
    if (!m_pDisplay || IsHidden() || event.m_nType != EVENT_MOUSE_DOWN || event.m_bClaimed) return false;
    if (!(event.m_nModifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON)) || !IsHit(event)) return false;
    return m_pDisplay->AcceptsCardPresses();
}

void OldMaidCardDisplay::OnLeftDown(kivEvent& event) {
    if (m_pDisplay) m_pDisplay->OnCardPressed(this, event);
}

void OldMaidCardDisplay::OnRightDown(kivEvent& event) {
    OnLeftDown(event);
}

int OldMaidCardDisplay::GetCardView() {
    if (m_nCard == FACE_DOWN_CARD || m_bFaceDown) return OLDMAID_BACK_VIEW;
    if (GetRank(m_nCard) == OLDMAID_TROLL_RANK) return OLDMAID_TROLL_VIEW;
    return OLDMAID_FACE_VIEW + m_nOrientation;
}

// Animal faces have one view per orientation with the ranks as cels, so rank 1 is cel 0; the back
// and the troll have one view each, with the orientation as the cel.
int OldMaidCardDisplay::GetCardCel() {
    if (m_nCard == FACE_DOWN_CARD || m_bFaceDown || GetRank(m_nCard) == OLDMAID_TROLL_RANK)
        return m_nOrientation;
    return GetRank(m_nCard) - 1;
}

void OldMaidCardDisplay::Show() {
    // The orientation is added to a view number and used as a cel, so a value out of range would
    // select the wrong picture.
    if (m_nOrientation < 0 || m_nOrientation >= OLDMAID_ORIENTATIONS) m_nOrientation = 0;
    CardDisplay::Show();
    if (m_pHighlight) {
        m_pHighlight->SetPosition(GetX(), GetY());
        m_pHighlight->SetCel(m_nOrientation);
    }
}

void OldMaidCardDisplay::Hide() {
    CardDisplay::Hide();
    if (m_pHighlight) m_pHighlight->Hide();
}

void OldMaidCardDisplay::SetHighlight(bool on) {
    if (!m_pHighlight) {
        if (!on) return;
        m_pHighlight = new kivView;
        m_pHighlight->SetPlane(GetPlane());
        m_pHighlight->InitView(OLDMAID_HIGHLIGHT_VIEW, GetX(), GetY(), GetPriority() + 1, -1);
    }
    if (!on) {
        m_pHighlight->Hide();
        return;
    }
    m_pHighlight->SetPosition(GetX(), GetY());
    m_pHighlight->SetPriority(GetPriority() + 1);
    m_pHighlight->SetCel(m_nOrientation);
    m_pHighlight->Show();
}

bool OldMaidCardDisplay::IsHighlighted() const {
    return m_pHighlight && m_pHighlight->IsVisible();
}

void OldMaidCardDisplay::StartFade(kivScript* caller) {
    SetCycle(new OldMaidFadeCycle(caller));
}

// ---- OldMaidFadeCycle

void OldMaidFadeCycle::Init(kivProp* prop, bool hideWhenDone) {
    kivCycle::Init(prop, hideWhenDone);
    m_nCounter = 0;
    if (prop) prop->SetAlpha(255);
}

void OldMaidFadeCycle::Doit() {
    if (!m_bActive || !m_poClient) return;
    m_nCounter++;
    // Tick 63 sets the opacity to 3; tick 64 would give -1, so it is skipped and the card is
    // hidden at 3. Code that shows the card again has to set 255 first.
    if (m_nCounter * kStep <= 255) m_poClient->SetAlpha(255 - m_nCounter * kStep);
    if (m_nCounter < kTicks) return;
    m_bHideWhenDone = true;
    // Deletes this cycle.
    CycleDone();
}

int32_t OldMaidFadeCycle::GetDueTick() const {
    return m_bActive ? GetEngineGameTime() + 1 : kivCycle::GetDueTick();
}
