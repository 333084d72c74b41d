#include "Card/hearts/heartsstandingsdialog.h"

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/shell.h"

namespace {

constexpr int kOkView = pictures::kStandingsButton;
constexpr int kReviewView = pictures::kWideButton;
constexpr int kWinnerBadgeView = pictures::kWinnerBadge;
constexpr int kReplayBadgeView = pictures::kReplayBadge;
constexpr int kEnterKey = 13;
constexpr int kRowTop = 80;
constexpr int kRowStep = 35;

}  // namespace

void HeartsStandingsDialog::SortSeatsByScore(int order[4], const int totals[4]) {
    for (int i = 0; i < 4; i++) order[i] = i;
    for (int pass = 0; pass < 4; pass++)
        for (int i = 0; i < 3; i++)
            if (totals[order[i + 1]] < totals[order[i]]) {
                const int seat = order[i];
                order[i] = order[i + 1];
                order[i + 1] = seat;
            }
}

HeartsStandings MakeHeartsStandings(const HeartsState& state, const char* const names[4], bool replay) {
    HeartsStandings out;
    int shooter = -1;
    int taken[HEARTS_NUM_PLAYERS];
    int totals[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        taken[seat] = state.GetPointsTaken(seat, true);
        totals[seat] = state.GetScore(seat);
        if (state.HasShotTheMoon(seat)) shooter = seat;
    }
    if (shooter >= 0)
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) taken[seat] = seat == shooter ? 0 : 26;
    int order[HEARTS_NUM_PLAYERS];
    HeartsStandingsDialog::SortSeatsByScore(order, totals);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) out.rows[i] = {order[i], taken[order[i]], totals[order[i]]};

    if (state.IsGameEndReached() && !replay) {
        out.title = GetString("SID_GENERIC_GAMEOVER");
        if (state.IsTie()) {
            out.title += GetString("SID_HEARTS_TIE");
        } else {
            out.title += FormatText(GetString("SID_HEARTS_WINS_FORMAT"), {names[out.rows[0].seat]});
            out.showWinner = true;
        }
    } else if (replay) {
        out.title = GetString("SID_CARD_REPLAYHANDRESULTS");
    } else if (state.GetTrickNumber() <= HEARTS_NUM_TRICKS) {
        out.title = GetString("SID_HEARTS_CURRENTSTANDINGS");
    } else if (shooter >= 0) {
        out.title = FormatText(GetString("SID_HEARTS_SHOTMOON_FORMAT"), {names[shooter]});
    } else {
        out.title = GetString("SID_HEARTS_HANDRESULTS");
    }
    return out;
}

HeartsStandingsDialog::HeartsStandingsDialog(HeartsTable& table)
    : kivDialogBox(true, nullptr), m_table(table) {}

void HeartsStandingsDialog::Init() {
    SetPicture(HEARTS_STANDINGS_VIEW, 0);
    Center(0, -35);
    AddButton(nullptr, HEARTS_STANDINGS_OK, kOkView, 213, 226, 3, GetString("SID_GENERIC_OK"), 72, 75, 74, -1,
              kEnterKey);
    AddButton(nullptr, HEARTS_STANDINGS_REVIEW, kReviewView, 5, 226, 1, GetString("SID_CARD_REVIEWTRICKS"),
              72, 72, 72, -1, 0);
    m_apHeadings[0] = AddText(nullptr, -1, GetString("SID_HEARTS_POINTSTAKEN"), 31, 70, 15, 155, 45, 3,
                              ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_apHeadings[1] = AddText(nullptr, -1, GetString("SID_HEARTS_TOTALPOINTS"), 31, 70, 15, 256, 45, 3,
                              ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pWinnerBadge = AddView(nullptr, -1, kWinnerBadgeView, 243, 71, 100, 0, 255, false);
    m_pReplayBadge = AddView(nullptr, -1, kReplayBadgeView, 0, 0, 0, 0, 255, false);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const int y = kRowTop + kRowStep * i;
        m_apRows[i][0] = AddText(nullptr, -1, "", 31, 120, 15, 43, y, 3, ALIGN_LEFT | ALIGN_TOP, -1);
        m_apRows[i][1] = AddText(nullptr, -1, "", 31, 30, 15, 153, y, 3, ALIGN_RIGHT | ALIGN_VCENTER, -1);
        m_apRows[i][2] = AddText(nullptr, -1, "", 31, 30, 15, 254, y, 3, ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    dialoglook::AddTitle(*this, HEARTS_STANDINGS_TITLE, "", 1);
    AddHorizontalRule(3, 218, 328);
    m_pWinnerBadge->Hide();
    m_pReplayBadge->Hide();
}

kivButton* HeartsStandingsDialog::GetOkButton() {
    return GetButton(HEARTS_STANDINGS_OK);
}

kivButton* HeartsStandingsDialog::GetReviewButton() {
    return GetButton(HEARTS_STANDINGS_REVIEW);
}

kivText* HeartsStandingsDialog::GetTitleText() {
    return GetText(HEARTS_STANDINGS_TITLE);
}

void HeartsStandingsDialog::ShowResults() {
    Shell* shell = GetShell();
    const char* names[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        names[seat] = name ? name : "";
    }
    const bool replay = m_table.GetRoom().IsSaveBlocked();
    const HeartsStandings standings = MakeHeartsStandings(m_table.GetState(), names, replay);
    for (int i = 0; i < HEARTS_NUM_PLAYERS; i++) {
        const HeartsStandingsRow& row = standings.rows[i];
        m_apRows[i][0]->SetText(names[row.seat]);
        m_apRows[i][1]->SetText(FormatText("%hd", {row.taken}).c_str());
        m_apRows[i][2]->SetText(FormatText("%hd", {row.total}).c_str());
        for (kivText* text : m_apRows[i]) text->Show();
    }
    for (kivText* heading : m_apHeadings) heading->Show();
    m_pWinnerBadge->Hide();
    m_pReplayBadge->Hide();
    if (standings.showWinner) m_pWinnerBadge->Show();
    SetTextString(HEARTS_STANDINGS_TITLE, standings.title.c_str());

    kivButton* ok = GetOkButton();
    kivButton* review = GetReviewButton();
    if (replay) {
        review->Hide();
        ok->SetLabelText(GetString("SID_CARD_ENDREPLAY"));
        m_pReplayBadge->SetPosition(31, 25);
        m_pReplayBadge->Show();
    } else {
        review->Show();
        ok->SetLabelText(GetString("SID_GENERIC_OK"));
    }
    Show();
    if (KIVshell && KIVshell->IsDemoRunning()) OnButtonClicked(HEARTS_STANDINGS_OK);
}

void HeartsStandingsDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case HEARTS_STANDINGS_OK: {
            Hide();
            HeartsRoom& room = m_table.GetRoom();
            if (room.IsSaveBlocked()) {
                // The end of a replay: the hand as it was first played comes back.
                room.SetSaveBlocked(false);
                m_table.GetState().EndTrickReview();
                HeartsDisplay& display = m_table.GetDisplay();
                display.Refresh();
                display.GetStandings()->ShowResults();
                display.GetReviewDialog()->Open(false, true);
                return;
            }
            room.CueRoomScript(0);
            return;
        }
        case HEARTS_STANDINGS_REVIEW:
            m_table.GetDisplay().GetReviewDialog()->Open(false, false);
            return;
        default:
            // The dialog's ids would mean other buttons to the room: nothing goes on to it.
            return;
    }
}
