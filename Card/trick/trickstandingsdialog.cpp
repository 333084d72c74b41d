#include "Card/trick/trickstandingsdialog.h"

#include "Card/cardtablehooks.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace trick_standings {

constexpr int kEnterKey = 13;

}  // namespace trick_standings

TrickStandingsDialog::TrickStandingsDialog(CardTableHooks& hooks, const TrickStandingsLayout& layout)
    : kivDialogBox(true, nullptr), m_hooks(hooks), m_layout(layout) {}

void TrickStandingsDialog::AddFrame() {
    const TrickStandingsLayout& l = m_layout;
    SetPicture(l.picture, 0);
    Center(0, l.offsetY);
    const int32_t titleWidth = l.titleWidth ? l.titleWidth : GetWidth() - 2 * dialoglook::kTitleInset;
    m_pTitle =
        AddText(nullptr, kTitle, "", dialoglook::kTitleFont, titleWidth, dialoglook::kTitleBandHeight - 1,
                l.title.x, l.title.y, l.title.priority, l.titleAlign, -1);
    m_pOkButton = AddButton(nullptr, kOk, pictures::kStandingsButton, l.ok.x, l.ok.y, l.ok.priority,
                            GetString("SID_GENERIC_OK"), 72, 75, 74, -1, trick_standings::kEnterKey);
    m_pReviewButton = AddButton(nullptr, l.reviewId, pictures::kWideButton, l.review.x, l.review.y,
                                l.review.priority, GetString("SID_CARD_REVIEWTRICKS"), 72, -1, -1, -1, 0);
    m_pWinnerBadge = AddView(nullptr, -1, pictures::kWinnerBadge, l.winner.x, l.winner.y, l.winner.priority,
                             0, 255, false);
    m_pReplayBadge = AddView(nullptr, -1, pictures::kReplayBadge, l.replay.x, l.replay.y, l.replay.priority,
                             0, 255, false);
    m_pWinnerBadge->Hide();
    m_pReplayBadge->Hide();
}

void TrickStandingsDialog::AddClosingRule() {
    AddHorizontalRule(m_layout.ruleX, m_layout.ruleY, m_layout.ruleLength);
}

void TrickStandingsDialog::ShowButtons(bool review, const char* reviewKey, bool endsReplay) {
    if (review) {
        if (reviewKey) m_pReviewButton->SetLabelText(GetString(reviewKey));
        m_pReviewButton->Show();
    } else {
        m_pReviewButton->Hide();
    }
    m_pOkButton->SetLabelText(GetString(endsReplay ? "SID_CARD_ENDREPLAY" : "SID_GENERIC_OK"));
    m_pOkButton->SetPosition(review ? m_layout.ok.x : m_layout.okAloneX, m_layout.ok.y);
}

void TrickStandingsDialog::ShowReplayBadge(bool replay) {
    if (replay)
        m_pReplayBadge->Show();
    else
        m_pReplayBadge->Hide();
}

void TrickStandingsDialog::GoOnInDemo() {
    if (m_hooks.IsDemoRunning()) OnButtonClicked(kOk);
}

void TrickStandingsDialog::OnButtonClicked(int32_t id) {
    if (id == m_layout.reviewId) {
        OpenReview(false);
        return;
    }
    // The dialog's other ids would mean other buttons to the room: nothing goes on to it.
    if (id != kOk) return;
    Hide();
    if (m_hooks.IsSaveBlocked() && IsReplayOver()) {
        m_hooks.SetSaveBlocked(false);
        EndReplay();
        OpenReview(true);
        return;
    }
    if (LetsFlowGoOn()) m_hooks.CueRoomScript(0);
}
