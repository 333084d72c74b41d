/*
 * Builds the standings window once as a fixed grid of text cells and refills that grid from the
 * game state at every showing. Init must have run before ShowStandings, which writes through the
 * cell, button and title pointers unchecked, while HideStandings tests them first. OK and a
 * running demo both end in OnButtonClicked, which hides the window and cues the room script;
 * Escape hides it too but brings up the table's next-hand button instead.
 */
#include "Card/crazyeights/crazyeightsstandingsdialog.h"

#include <string>

#include "Card/carddealonbutton.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr int kFont = 31;
constexpr int kStandingsTitleFont = 73;
constexpr int kOkFont = 72;
constexpr int kEnterKey = 13;
constexpr int kRowHeight = 20;
constexpr int kColumnX[CRAZY_STANDINGS_COLUMNS] = {11, 192, 262};
constexpr int kColumnWidth[CRAZY_STANDINGS_COLUMNS] = {180, 66, 66};
// Rows 0 and 1 are the two lines of the column headings, so they sit close together. Seat n uses
// row n + 2, which puts seat 0 at 87 and seat 3 at 177.
constexpr int kRowY[CRAZY_STANDINGS_ROWS] = {40, 57, 87, 117, 147, 177};

}  // namespace

void CrazyStandingsDialog::Init() {
    SetPicture(crazy_pictures::kStandingsFrame, 0);
    Center(0, 0);
    for (int row = 0; row < CRAZY_STANDINGS_ROWS; row++)
        for (int column = 0; column < CRAZY_STANDINGS_COLUMNS; column++)
            m_apTexts[row][column] = AddText(
                nullptr, -1, "", kFont, kColumnWidth[column], kRowHeight, kColumnX[column], kRowY[row], 1,
                column == 0 ? ALIGN_LEFT | ALIGN_VCENTER : ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pOk = AddButton(nullptr, CRAZY_STANDINGS_OK, crazy_pictures::kStandingsOkButton, 125, 226, 3,
                      GetString("SID_GENERIC_OK"), kOkFont, kOkFont, kOkFont, -1, kEnterKey);
    m_pWinnerMark = AddView(nullptr, -1, crazy_pictures::kWinnerMark, 0, 0, 100, 0, 255, false);
    AddHorizontalRule(3, 218, 328);
    m_pTitle =
        AddText(nullptr, -1, "", kStandingsTitleFont, 322, 25, 3, 3, 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
}

void CrazyStandingsDialog::ShowStandings() {
    const CrazyState& state = m_table.GetState();
    CrazyRoomHooks& hooks = m_table.GetHooks();
    Show();
    m_pOk->Show();
    m_apTexts[0][1]->SetText(GetString("SID_CRAZY_POINTS"));
    m_apTexts[0][2]->SetText(GetString("SID_CRAZY_TOTAL"));
    m_apTexts[1][1]->SetText(GetString("SID_CRAZY_INHAND"));
    m_apTexts[1][2]->SetText(GetString("SID_CRAZY_SCORE"));
    m_apTexts[0][0]->SetText("");
    m_apTexts[1][0]->SetText("");
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        kivText* const* row = m_apTexts[seat + 2];
        // The cells keep their text between showings, so the row of an empty seat has to be
        // blanked, not just skipped.
        if (state.IsSeatEmpty(seat)) {
            for (int column = 0; column < CRAZY_STANDINGS_COLUMNS; column++) row[column]->SetText("");
            continue;
        }
        row[0]->SetTextClipped(hooks.GetPlayerName(seat));
        row[1]->SetText(FormatText("%d", {state.GetHandPoints(seat)}).c_str());
        row[2]->SetText(FormatText("%d", {state.GetScore(seat)}).c_str());
    }
    for (auto& row : m_apTexts)
        for (kivText* text : row) text->Show();
    m_pWinnerMark->Hide();
    // The order of the tests matters: GetHandWinner asserts when nobody has gone out, so
    // IsHandOver must hold first. A blocked hand yields -1, which leaves the mark hidden and the
    // plain title in place.
    const int winner = state.HasGameWinner() && state.IsHandOver() ? state.GetHandWinner() : -1;
    if (winner >= 0) {
        kivText* total = m_apTexts[winner + 2][2];
        m_pWinnerMark->SetPosition(total->GetX() - 5, total->GetY() - 7);
        m_pWinnerMark->Show();
        m_pTitle->SetText(
            FormatText(GetString("SID_CRAZY_WINS_CAP_FORMAT"), {hooks.GetPlayerName(winner)}).c_str());
    } else {
        m_pTitle->SetText(GetString("SID_CRAZY_SCORES"));
    }
    m_pTitle->Show();
    // Keep this last: it hides everything that was just shown, so the demo goes on without a
    // click.
    if (KIVshell && KIVshell->IsDemoRunning()) OnButtonClicked(CRAZY_STANDINGS_OK);
}

void CrazyStandingsDialog::HideStandings() {
    Hide();
    if (m_pOk) m_pOk->Hide();
    if (m_pWinnerMark) m_pWinnerMark->Hide();
    for (auto& row : m_apTexts)
        for (kivText* text : row)
            if (text) text->Hide();
    if (m_pTitle) m_pTitle->Hide();
}

void CrazyStandingsDialog::OnButtonClicked(int32_t id) {
    // A click that arrives once the window is hidden is dropped, so the room script is not cued
    // twice for one showing.
    if (!IsShown()) return;
    HideStandings();
    m_table.GetRoom().CueRoomScript(0);
}

void CrazyStandingsDialog::HandleEvent(kivEvent& event) {
    // Escape is claimed only while the window is up; otherwise the key passes on to the base class
    // like other events.
    if (IsShown() && ClaimEscapeKey(event)) {
        HideStandings();
        m_table.GetDisplay().ShowNextHandButton();
        return;
    }
    kivDialogBox::HandleEvent(event);
}
