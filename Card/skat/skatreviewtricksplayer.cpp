#include "Card/skat/skatreviewtricksplayer.h"

#include <string>

#include "Card/skat/skatreviewtricksdialog.h"
#include "Card/skat/skatstate.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace skat_review_player {

constexpr int kBadgeFont = 4;

}  // namespace skat_review_player

SkatReviewTricksPlayer::SkatReviewTricksPlayer(SkatReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat) {}

void SkatReviewTricksPlayer::Init() {
    TrickReviewPlayer::Init();
    // The cards lie as the seat's side of the table turns them: East sits on side 3.
    const int side = SkatState::MapIndex2(m_nSeat);
    for (int i = 0; i < SKAT_HAND_SIZE; i++) GetHandCard(i)->m_nVariant = side;
    GetTrickCard()->m_nVariant = side;
    AddPointsPlate(skat_review_player::kBadgeFont);
}

// Only a card played in a trick before the one shown: a card laid into the skat stays clear.
bool SkatReviewTricksPlayer::IsMarked(CardCode card, int trick) const {
    const int played = m_dialog.GetTrickOfCard(card);
    return played >= 1 && played < trick;
}

void SkatReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickReviewCardDisplay* card = GetTrickCard();
    const CardCode code = card->m_nCard;
    if (trick < 1 || code == EMPTY_CARD || code == FACE_DOWN_CARD || !card->IsVisible()) {
        HidePointsPlate();
        return;
    }
    // Under the card for South, beside it for the seats at the sides.
    const int dx = m_nSeat == 0 ? 8 : 26;
    const int dy = m_nSeat == 0 ? 45 : 27;
    ShowPointsPlate(
        {card->GetX() + dx, card->GetY() + dy},
        FormatText(GetString("SID_SKAT_PTS_FORMAT"), {SkatState::GetCardPoints(GetRank(code))}).c_str());
}
