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
    m_dialog.GoToTrick(m_dialog.GetTrickOfCard(m_nCard));
}
