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
    m_pPointsPlate = m_dialog.AddView(nullptr, -1, pictures::kReviewPointsPlate, 0, 0, 100, 0, 255, false);
    m_pPointsText =
        m_dialog.AddText(nullptr, -1, "", 4, m_pPointsPlate->GetWidth(), m_pPointsPlate->GetHeight(), 0, 0,
                         101, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pPointsPlate->Hide();
    m_pPointsText->Hide();
}

void TarotReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickReviewCardDisplay* card = GetTrickCard();
    if (trick < 1 || !card->IsVisible()) {
        m_pPointsPlate->Hide();
        m_pPointsText->Hide();
        return;
    }
    const TrickPoint offset = tarot_review_player::kPlateOffset[m_nSeat % TAROT_NUM_PLAYERS];
    const int x = card->GetX() + offset.x, y = card->GetY() + offset.y;
    const double points = TarotState::GetCardValue(card->m_nCard) / 10.0;
    m_pPointsPlate->SetPosition(x, y);
    m_pPointsText->SetPosition(x, y);
    m_pPointsText->SetText(FormatText(GetString("SID_TAROT_CARDPOINTS_FORMAT"), {points}).c_str());
    m_pPointsPlate->Show();
    m_pPointsText->Show();
}
