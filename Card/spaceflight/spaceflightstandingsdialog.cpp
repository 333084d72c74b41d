/*
 * Builds the standings box once and refills it after each hand. Init lays out the texts, the
 * button and a hidden winner mark, and gives the changing texts ids by which Update finds them
 * again. Update copies the totals from the table's state, places the mark and arms
 * m_bAdvanceOnClose; the OK click hides the box and uses up that flag to cue the room script once.
 */
#include "Card/spaceflight/spaceflightstandingsdialog.h"

#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/shell.h"

namespace space_flight_standings_detail {

// The ids must not overlap: names take 102 to 105, values 110 to 113, headers 120 and 121, and the
// OK button has 100.
constexpr int kStatusId = 101;
constexpr int kNameIds = 102;
constexpr int kValueIds = 110;
constexpr int kHeaderId = 120;
constexpr int kFont = 31;
constexpr uint8_t kEdge[3] = {35, 60, 71};

// The integer division adds a gap after each pair, which leaves room for the second header at 130:
// rows 0 to 3 lie at 70, 100, 160 and 190.
int RowY(int row) {
    return 30 * row + 30 * (row / 2) + 70;
}

// A null name becomes empty text, since Update builds a std::string from it.
const char* PlayerName(SpaceFlightTable& table, int seat) {
    const char* name = table.GetHooks().GetPlayerName(seat);
    return name ? name : "";
}

}  // namespace space_flight_standings_detail

void SpaceFlightStandingsDialog::Init() {
    using namespace space_flight_standings_detail;
    SetDragBarHeight(30);
    SetPicture(SPACE_FLIGHT_STANDINGS_VIEW, 0);
    dialoglook::AddTitle(*this, kStatusId, "", 1);
    Center(0, 0);
    AddButton(nullptr, SPACE_FLIGHT_STANDINGS_OK, SPACE_FLIGHT_OK_BUTTON_VIEW, 127, 225, 3,
              GetString("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    AddText(nullptr, kHeaderId, GetString("SID_SPACE_FLIGHT_TEAM_HAND_TOTAL_TEXT"), kFont, 200, 15, 50, 40, 4,
            ALIGN_LEFT | ALIGN_VCENTER, -1);
    for (int row = 0; row < 4; row++) {
        // The values end left of the winner mark.
        AddText(nullptr, kNameIds + row, "", kFont, 120, 15, 53, RowY(row), 4, ALIGN_LEFT | ALIGN_VCENTER,
                -1);
        // The column ends at 170 + 60 = 230, short of the mark at 240.
        AddText(nullptr, kValueIds + row, "", kFont, 60, 15, 170, RowY(row), 4, ALIGN_RIGHT, -1);
    }
    AddText(nullptr, kHeaderId + 1, GetString("SID_SPACE_FLIGHT_TEAM_GAME_TOTAL_TEXT"), kFont, 200, 15, 50,
            130, 4, ALIGN_LEFT | ALIGN_VCENTER, -1);
    AddRect(nullptr, -1, 328, 1, 3, 218, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
    AddRect(nullptr, -1, 328, 1, 4, 219, 1, kEdge[0], kEdge[1], kEdge[2], 0, 0, 0);
    m_pWinnerMark = AddView(nullptr, -1, SPACE_FLIGHT_WINNER_MARK_VIEW, 0, 0, 15, 0, 255, false);
    // Hidden until Update knows who leads.
    m_pWinnerMark->Hide();
}

void SpaceFlightStandingsDialog::Update(bool gameOver) {
    using namespace space_flight_standings_detail;
    m_bAdvanceOnClose = true;
    const SpaceFlightState& state = m_table.GetState();
    Show();
    if (kivText* status = GetText(kStatusId)) status->SetTextClipped(state.GetStatusText());
    // With two seats the team number is also the seat number, so the player's name can stand for
    // the team.
    const bool teams = state.GetNumPlayers() > 2;
    const int winner = state.GetWinningTeam();
    for (int row = 0; row < 4; row++) {
        // Rows 0 and 1 hold the hand totals, rows 2 and 3 the game totals.
        const int team = row % 2;
        const int value = row < 2 ? state.GetHandTotal(team) : state.GetGameTotal(team);
        const std::string name = teams
                                     ? FormatText(GetString("SID_SPACE_FLIGHT_TEAM_NAME_FORMAT"), {team + 1})
                                     : std::string(PlayerName(m_table, team));
        if (kivText* text = GetText(kNameIds + row)) text->SetTextClipped(name.c_str());
        if (kivText* text = GetText(kValueIds + row)) text->SetTextClipped(FormatText("%d", {value}).c_str());
    }
    if (!m_pWinnerMark) return;
    // The mark may still show from an earlier hand, so a tie has to hide it.
    if (state.IsTie() || winner < 0) {
        m_pWinnerMark->Hide();
        return;
    }
    // The mark sits 7 above its row: for winner 1 at 93 beside the hand total at 100, or at 183
    // beside the game total at 190 once the game is over.
    m_pWinnerMark->SetPosition(240, 30 * winner + (gameOver ? 153 : 63));
    m_pWinnerMark->Show();
}

void SpaceFlightStandingsDialog::OnButtonClicked(int32_t id) {
    if (id != SPACE_FLIGHT_STANDINGS_OK) return;
    Hide();
    if (m_bAdvanceOnClose) {
        // Cleared before the cue, so a further click cannot cue the flow again until Update arms
        // it.
        m_bAdvanceOnClose = false;
        m_table.GetRoom().CueRoomScript(0);
    }
}
