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
    m_pPointsPlate = m_dialog.AddView(nullptr, -1, pictures::kReviewPointsPlate, 0, 0, 100, 0, 255, false);
    m_pPointsText =
        m_dialog.AddText(nullptr, -1, "", pitch_review_player::kPointsFont, m_pPointsPlate->GetWidth(),
                         m_pPointsPlate->GetHeight(), 0, 0, 101, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pPointsPlate->Hide();
    m_pPointsText->Hide();
}

void PitchReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickReviewCardDisplay* card = GetTrickCard();
    if (trick < 1 || !card->IsVisible()) {
        m_pPointsPlate->Hide();
        m_pPointsText->Hide();
        return;
    }
    const TrickPoint offset = pitch_review_player::kPlateOffset[m_nSeat % PITCH_NUM_PLAYERS];
    const int x = card->GetX() + offset.x, y = card->GetY() + offset.y;
    const int points = PitchState::GetZazoRuvoPoints(card->m_nCard);
    const char* key = points == 1 ? "SID_PITCH_CARDPOINT_FORMAT" : "SID_PITCH_CARDPOINTS_FORMAT";
    m_pPointsPlate->SetPosition(x, y);
    m_pPointsText->SetPosition(x, y);
    m_pPointsText->SetText(FormatText(GetString(key), {points}).c_str());
    m_pPointsPlate->Show();
    m_pPointsText->Show();
}
