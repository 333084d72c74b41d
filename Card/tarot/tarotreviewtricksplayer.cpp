/*
 * Adds a plate with the card's points to the family's review seat. Init creates the plate after
 * the base has set up the seat. ShowTrick lets the base place the card first, because the plate's
 * position is taken from it.
 */
#include "Card/tarot/tarotreviewtricksplayer.h"

#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotstate.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace tarot_review_player {

// The plate lies on the card: below its middle for south and north, beside it for west and east.
constexpr TrickPoint kPlateOffset[TAROT_NUM_PLAYERS] = {{8, 55}, {37, 26}, {8, 55}, {37, 26}};

}  // namespace tarot_review_player

TarotReviewTricksPlayer::TarotReviewTricksPlayer(TarotReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat) {}

void TarotReviewTricksPlayer::Init() {
    TrickReviewPlayer::Init();
    AddPointsPlate(4);
}

void TarotReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickReviewCardDisplay* card = GetTrickCard();
    // With no single trick chosen or no card to be seen, the plate is hidden so that the points of
    // an earlier trick do not linger.
    if (trick < 1 || !card->IsVisible()) {
        HidePointsPlate();
        return;
    }
    const TrickPoint offset = tarot_review_player::kPlateOffset[m_nSeat % TAROT_NUM_PLAYERS];
    const int x = card->GetX() + offset.x, y = card->GetY() + offset.y;
    // Card values are held in tenths of a point: 45 is shown as 4.5. Dividing by 10.0 rather than
    // 10 keeps the half.
    const double points = TarotState::GetCardValue(card->m_nCard) / 10.0;
    ShowPointsPlate({x, y}, FormatText(GetString("SID_TAROT_CARDPOINTS_FORMAT"), {points}).c_str());
}
