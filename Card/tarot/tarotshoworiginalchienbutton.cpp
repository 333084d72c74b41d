/*
 * Shows the original chien in the review while the button is held, switching before the base press
 * handling and back after the base release handling.
 */
#include "Card/tarot/tarotshoworiginalchienbutton.h"

#include "Card/tarot/tarotreviewtricksdialog.h"

void TarotShowOriginalChienButton::OnLeftDown(kivEvent& event) {
    m_dialog.ShowOriginal(true);
    kivButton::OnLeftDown(event);
}

void TarotShowOriginalChienButton::OnLeftUp(kivEvent& event) {
    kivButton::OnLeftUp(event);
    m_dialog.ShowOriginal(false);
}
