/*
 * Builds a dialog with one name and score row per possible seat, then refills those same controls
 * from the live game state each time it is shown. Init creates the controls under fixed ids, and
 * ShowStandings finds the texts again by id, so both must use the same id bases. Init must have
 * run before ShowStandings, which uses the winner mark's pointer directly. The flag passed to
 * ShowStandings is kept until OK is clicked and decides whether the game then advances.
 */
#include "Card/crook/crookstandingsdialog.h"

#include "Card/crook/crookgame.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crooktable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/shell.h"

namespace crook_standings_detail {

constexpr int kTitleId = 101;
// Each base is offset by the seat, so names use 102 to 105 and scores 110 to 113; the ranges must
// not meet.
constexpr int kNameIds = 102;
constexpr int kScoreIds = 110;
constexpr int kFont = 31;
constexpr int kRowHeight = 30;
constexpr uint8_t kEdge[3] = {35, 60, 71};

// Gives an empty string when there is no shell or no name, so callers never get null.
const char* ProfileName(int seat) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
    return name ? name : "";
}

}  // namespace crook_standings_detail

void CrookStandingsDialog::Init() {
    using namespace crook_standings_detail;
    SetDragBarHeight(30);
    SetPicture(CROOK_STANDINGS_VIEW, 0);
    dialoglook::AddTitle(*this, kTitleId, "", 1);
    Center(0, 0);
    AddButton(nullptr, CROOK_STANDINGS_OK, CROOK_OK_BUTTON_VIEW, 127, 225, 3, GetString("SID_GENERIC_OK"), 72,
              75, 74, -1, 13);
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++) {
        const int y = 70 + kRowHeight * seat;
        AddText(nullptr, kNameIds + seat, ProfileName(seat), kFont, 190, 15, 53, y, 4,
                ALIGN_LEFT | ALIGN_VCENTER, -1);
        AddText(nullptr, kScoreIds + seat, ProfileName(seat), kFont, 30, 15, 250, y, 4, ALIGN_RIGHT, -1);
    }
    AddRect(nullptr, -1, 328, 1, 3, 218, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
    AddRect(nullptr, -1, 328, 1, 4, 219, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
    m_pWinnerMark = AddView(nullptr, -1, CROOK_WINNER_MARK_VIEW, 0, 0, 15, 0, 255, false);
    m_pWinnerMark->Hide();
}

void CrookStandingsDialog::ShowStandings(bool continueAfter) {
    using namespace crook_standings_detail;
    m_bContinueAfter = continueAfter;
    const CrookState& state = m_table.GetState();
    Show();
    if (kivText* title = GetText(kTitleId)) title->SetTextClipped(state.GetStandingsTitle().c_str());
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++) {
        // All four rows exist even in a smaller game; rows past the player count are blanked,
        // which also clears text from an earlier showing.
        const bool inPlay = seat < state.GetPlayerCount();
        if (kivText* name = GetText(kNameIds + seat))
            SetTextFitted(*name, inPlay ? state.GetHost().GetPlayerName(seat) : "");
        if (kivText* score = GetText(kScoreIds + seat))
            score->SetTextClipped(inPlay ? FormatText("%d", {state.GetScore(seat)}).c_str() : "");
    }
    // IsTie is also true while the game is not over, so the mark stays hidden between rounds.
    if (state.IsTie()) {
        m_pWinnerMark->Hide();
    } else {
        // The mark sits 7 above its row's text: leader 2 gives 30 * 2 + 63 = 123, against a row at
        // 130.
        m_pWinnerMark->SetPosition(240, kRowHeight * state.GetLeader(true) + 63);
        m_pWinnerMark->Show();
    }
}

void CrookStandingsDialog::OnButtonClicked(int32_t id) {
    if (id != CROOK_STANDINGS_OK) return;
    Hide();
    if (m_bContinueAfter) m_table.GetGame().Advance();
}
