/*
 * Feeds the shared trick review with Hearts data and adds a button that shows the passed cards
 * while it is held. The base dialog asks for trick numbers, leaders, cards and winners through the
 * overrides, which read the table's live state and keep no copy. Pressing or releasing the button
 * calls ShowTrick, which redraws the dialog with m_bShowingPass set accordingly. ShowGameControls
 * and the seat objects read that flag during the redraw to choose between the trick and the pass.
 */
#include "Card/hearts/heartsreviewtricksdialog.h"

#include <algorithm>
#include <string>

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace hearts_review_dialog {

// Any direction other than left, right or across, including no pass, falls back to the "none"
// text.
const char* PassDirectionKey(int direction) {
    switch (direction) {
        case HEARTS_PASS_LEFT:
            return "SID_HEARTS_LEFT";
        case HEARTS_PASS_RIGHT:
            return "SID_HEARTS_RIGHT";
        case HEARTS_PASS_ACROSS:
            return "SID_HEARTS_ACROSS";
        default:
            return "SID_HEARTS_NONE";
    }
}

}  // namespace hearts_review_dialog

// ---- HeartsReviewTricksDialog

HeartsReviewTricksDialog::HeartsReviewTricksDialog(HeartsTable& table)
    : TrickReviewDialog(table.GetHooks(), kFourSeatTrickReview, HEARTS_NUM_TRICKS), m_table(table) {}

TrickReviewPlayer* HeartsReviewTricksDialog::MakePlayer(int seat) {
    return new HeartsReviewTricksPlayer(*this, seat);
}

void HeartsReviewTricksDialog::AddGameControls() {
    // A banner between the passed cards, over them, so that the text stays readable.
    m_pPassText = AddText(nullptr, -1, "", 72, 150, 22, 213, 289, 100, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pPassText->SetBackColor(20, 38, 84);
    m_pPassText->SetBorderColor(226, 180, 74);
    m_pPassText->Hide();
    // The callback gets true on press and false on release, so letting go redraws the ordinary
    // trick.
    m_pShowPass = new TrickHoldButton([this](bool held) { ShowTrick(held); });
    AddButton(m_pShowPass, -1, pictures::kWideButton, 585, 284, 1, GetString("SID_HEARTS_SHOWPASS"), 72, 72,
              72, -1, 0);
}

void HeartsReviewTricksDialog::ShowTrick(bool showPass) {
    // Only the held button shows the pass: every other showing of a trick hides it.
    m_bShowingPass = showPass;
    // The flag has to be set before Update and is cleared right after it, so it holds for this one
    // redraw. A later Update from elsewhere, such as a move to another trick, then shows no pass.
    Update();
    m_bShowingPass = false;
}

// The pass can be shown only in the whole-hand form and only if this hand had a pass. The banner
// is hidden on every call and brought back at the end, so each early exit leaves it hidden.
void HeartsReviewTricksDialog::ShowGameControls(bool wholeHand) {
    const int direction = m_table.GetState().GetPassDirection();
    if (wholeHand && direction != HEARTS_PASS_NONE)
        m_pShowPass->Show();
    else
        m_pShowPass->Hide();
    m_pPassText->Hide();
    if (!wholeHand || !m_bShowingPass) return;
    // The leader and winner markers describe a trick, and the seats hide their trick cards while
    // the pass is shown.
    GetLeaderMarker()->Hide();
    GetWinnerMarker()->Hide();
    const std::string text = FormatText(GetString("SID_HEARTS_PASS_FORMAT"),
                                        {GetString(hearts_review_dialog::PassDirectionKey(direction))});
    m_pPassText->SetText(text.c_str());
    m_pPassText->Show();
}

int HeartsReviewTricksDialog::GetTrickNumber() const {
    return m_table.GetState().GetTrickNumber();
}

int HeartsReviewTricksDialog::GetTrickLeader(int trick) const {
    const HeartsTrick* entry = m_table.GetState().GetTrick(trick);
    return entry ? entry->m_nLeader : -1;
}

CardCode HeartsReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    const HeartsTrick* entry = m_table.GetState().GetTrick(trick);
    return entry ? entry->m_aCards[seat] : EMPTY_CARD;
}

// Only finished tricks have a winner. With trick number 5, tricks 1 to 4 are looked up, while 5
// and later return -1 and leave the text buffer untouched.
int HeartsReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    const HeartsState& state = m_table.GetState();
    int points = 0;
    return trick < state.GetTrickNumber() ? state.GetTrickResult(trick, text, textSize, &points, true) : -1;
}

// Rebuilds the full hand from what the seat played, so the result is the same for every trick
// asked about. The caller's array needs room for HEARTS_HAND_SIZE cards.
void HeartsReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    for (int t = 1; t <= HEARTS_NUM_TRICKS; t++) cards[t - 1] = GetTrickCard(t, seat);
    // A claimed or short hand leaves gaps: the cards are packed first.
    std::stable_partition(cards, cards + HEARTS_HAND_SIZE, [](CardCode c) { return c != EMPTY_CARD; });
    // OrderForShow counts cards up to the first empty one, which is why the gaps had to be moved
    // to the end first.
    GetPlayer(seat)->OrderForShow(cards, HEARTS_HAND_SIZE);
}

// Null when the hand had no pass, as there is then no passing to repeat.
const char* HeartsReviewTricksDialog::GetFirstTrickQuestionKey() const {
    return m_table.GetState().GetPassDirection() != HEARTS_PASS_NONE ? "SID_CARD_ASKREPLAYREPASS" : nullptr;
}

// The standings would otherwise stay up over the position being replayed.
void HeartsReviewTricksDialog::BeforeReplay() {
    m_table.GetDisplay().GetStandings()->Hide();
}

void HeartsReviewTricksDialog::StartReplay(int trick, bool again) {
    m_table.GetState().ShowTrickPosition(trick, again);
}
