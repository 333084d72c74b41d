/*
 * Runs the shared part of a standings dialog: its frame, buttons and badges, and what a click
 * leads to. AddFrame makes the controls that ShowButtons and ShowReplayBadge later change, so it
 * has to come before them. A click on OK hides the dialog, then either ends a finished replay and
 * opens the review, or cues the room if LetsFlowGoOn agrees.
 */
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
    SetPicture(l.dialog.picture, 0);
    Center(0, l.dialog.offsetY);
    m_pTitle = dialoglook::AddTitle(*this, kTitle, "", l.titlePriority);
    const TrickStandingsButtons& b = l.buttons;
    m_pOkButton = AddButton(nullptr, kOk, pictures::kStandingsButton, b.ok.x, b.ok.y, b.ok.priority,
                            GetString("SID_GENERIC_OK"), 72, 75, 74, -1, trick_standings::kEnterKey);
    m_pReviewButton = AddButton(nullptr, b.reviewId, pictures::kWideButton, b.review.x, b.review.y,
                                b.review.priority, GetString("SID_CARD_REVIEWTRICKS"), 72, -1, -1, -1, 0);
    const TrickStandingsPlace& winner = l.badges.winner;
    const TrickStandingsPlace& replay = l.badges.replay;
    m_pWinnerBadge =
        AddView(nullptr, -1, pictures::kWinnerBadge, winner.x, winner.y, winner.priority, 0, 255, false);
    m_pReplayBadge =
        AddView(nullptr, -1, pictures::kReplayBadge, replay.x, replay.y, replay.priority, 0, 255, false);
    m_pWinnerBadge->Hide();
    m_pReplayBadge->Hide();
}

void TrickStandingsDialog::AddClosingRule() {
    AddHorizontalRule(m_layout.rule.x, m_layout.rule.y, m_layout.rule.length);
}

void TrickStandingsDialog::ShowButtons(bool review, const char* reviewKey, bool endsReplay) {
    if (review) {
        // A null key leaves the label from the last call, or the one AddFrame gave.
        if (reviewKey) m_pReviewButton->SetLabelText(GetString(reviewKey));
        m_pReviewButton->Show();
    } else {
        m_pReviewButton->Hide();
    }
    m_pOkButton->SetLabelText(GetString(endsReplay ? "SID_CARD_ENDREPLAY" : "SID_GENERIC_OK"));
    const TrickStandingsButtons& b = m_layout.buttons;
    // Without the review button OK moves to okAloneX; setting the place on every call brings it
    // back when the review button returns.
    m_pOkButton->SetPosition(review ? b.ok.x : b.okAloneX, b.ok.y);
}

void TrickStandingsDialog::ShowReplayBadge(bool replay) {
    if (replay)
        m_pReplayBadge->Show();
    else
        m_pReplayBadge->Hide();
}

void TrickStandingsDialog::GoOnInDemo() {
    // The demo goes through the OK click's own handler, so it takes the same replay and room
    // steps.
    if (m_hooks.IsDemoRunning()) OnButtonClicked(kOk);
}

void TrickStandingsDialog::OnButtonClicked(int32_t id) {
    if (id == m_layout.buttons.reviewId) {
        OpenReview(false);
        return;
    }
    // The dialog's other ids would mean other buttons to the room: nothing goes on to it.
    if (id != kOk) return;
    Hide();
    // A replay that is over takes this branch and returns, so the room is not cued here; the save
    // block is lifted before EndReplay and OpenReview run.
    if (m_hooks.IsSaveBlocked() && IsReplayOver()) {
        m_hooks.SetSaveBlocked(false);
        EndReplay();
        OpenReview(true);
        return;
    }
    if (LetsFlowGoOn()) m_hooks.CueRoomScript(0);
}
