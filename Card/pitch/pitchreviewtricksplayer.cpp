/*
 * Adds a plate with the card's points to a seat of the trick review. Init creates the plate once,
 * and each ShowTrick then places and fills it, or hides it, after the base class has set up the
 * seat's card.
 */
#include "Card/pitch/pitchreviewtricksplayer.h"

#include <string>

#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchstate.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace pitch_review_player {

// The plate lies on the card: below its middle for south and north, beside it for west and east.
constexpr TrickPoint kPlateOffset[] = {{8, 45}, {26, 27}, {8, 45}, {26, 27}};
constexpr int kPointsFont = 12;

}  // namespace pitch_review_player

PitchReviewTricksPlayer::PitchReviewTricksPlayer(PitchReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat) {}

void PitchReviewTricksPlayer::Init() {
    TrickReviewPlayer::Init();
    AddPointsPlate(pitch_review_player::kPointsFont);
}

void PitchReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    // The base goes first, because the card's visibility, position and value are read from its
    // display below.
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickReviewCardDisplay* card = GetTrickCard();
    // Trick 0 shows whole hands, so no single card could carry the plate. It is also hidden when
    // the seat has no visible card in the trick.
    if (trick < 1 || !card->IsVisible()) {
        HidePointsPlate();
        return;
    }
    const TrickPoint offset = pitch_review_player::kPlateOffset[m_nSeat % PITCH_NUM_PLAYERS];
    const int x = card->GetX() + offset.x, y = card->GetY() + offset.y;
    const int points = PitchState::GetZazoRuvoPoints(card->m_nCard);
    // Only exactly 1 takes the singular text; 0 and 10 both take the plural.
    const char* key = points == 1 ? "SID_PITCH_CARDPOINT_FORMAT" : "SID_PITCH_CARDPOINTS_FORMAT";
    ShowPointsPlate({x, y}, FormatText(GetString(key), {points}).c_str());
}
