#include "Card/pinochle/pinochlereviewtricksplayer.h"

#include "Card/pinochle/pinochlereviewtricksdialog.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivview.h"

PinochleReviewTricksPlayer::PinochleReviewTricksPlayer(PinochleReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat), m_review(dialog) {}

void PinochleReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    if (lastTrickOnly) return;
    const bool showMeld = m_review.IsShowingMeld();
    if (showMeld) GetTrickCard()->Hide();
    const int places = m_review.GetTrickCount();
    for (int i = 0; i < places; ++i) {
        const TrickReviewCardDisplay* card = GetHandCard(i);
        kivView* shade = GetMarker(i);
        if (!card || !card->IsVisible()) continue;
        bool covered = false;
        if (showMeld) {
            covered = !m_review.IsMelded(m_nSeat, i);
        } else if (trick > 0) {
            // The n-th copy in the hand is shaded once n copies went before it.
            int copies = 0;
            for (int j = 0; j < i; ++j)
                if (GetHandCard(j)->IsVisible() && GetHandCard(j)->m_nCard == card->m_nCard) ++copies;
            covered = m_review.CountPlayedBefore(m_nSeat, card->m_nCard, trick) > copies;
        }
        if (covered)
            shade->Show();
        else
            shade->Hide();
    }
}
