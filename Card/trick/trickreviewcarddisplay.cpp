/*
 * Adapts the shared card display to a review dialog: clicks become a jump to another trick, and
 * the dialog may replace a card's face.
 */
#include "Card/trick/trickreviewcarddisplay.h"

#include "Card/trick/trickreviewdialog.h"

TrickReviewCardDisplay::TrickReviewCardDisplay(TrickReviewDialog& dialog, int owner, int seat)
    : CardDisplay(owner, &dialog), m_dialog(dialog) {
    m_nVariant = seat;
    SetDraggable(false);
    Hide();
}

void TrickReviewCardDisplay::OnClick() {
    if (m_nOwner == -1) return;
    m_dialog.GoToTrick(m_dialog.GetTrickOfHandCard(*this));
}

// Face-down cards skip the dialog. A view of 0 means no face of its own.
int TrickReviewCardDisplay::GetCardView() {
    const int view = m_nCard == FACE_DOWN_CARD ? 0 : m_dialog.GetFaceView(m_nCard, m_nVariant);
    return view ? view : CardDisplay::GetCardView();
}

int TrickReviewCardDisplay::GetCardCel() {
    const int cel = m_nCard == FACE_DOWN_CARD ? -1 : m_dialog.GetFaceCel(m_nCard);
    // Cel 0 is valid, so only a negative cel falls back.
    return cel >= 0 ? cel : CardDisplay::GetCardCel();
}
