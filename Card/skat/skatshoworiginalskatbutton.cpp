/*
 * Brackets the button's own handling: ShowTrick(true) runs before its press code, ShowTrick(false)
 * after its release code.
 */
#include "Card/skat/skatshoworiginalskatbutton.h"

#include "Card/skat/skatreviewtricksdialog.h"

void SkatShowOriginalSkatButton::OnLeftDown(kivEvent& event) {
    m_dialog.ShowTrick(true);
    kivButton::OnLeftDown(event);
}

void SkatShowOriginalSkatButton::OnLeftUp(kivEvent& event) {
    kivButton::OnLeftUp(event);
    m_dialog.ShowTrick(false);
}
