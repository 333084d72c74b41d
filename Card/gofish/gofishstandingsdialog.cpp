/*
 * Lays out the rows once in Init and refills them from the table's state each time Fill is called.
 * Init must come first, because Fill uses the texts and the marker made there. SetGameOver decides
 * what closing does: with it set, OK advances the game and Esc only brings up the Next Game
 * button.
 */
#include "Card/gofish/gofishstandingsdialog.h"

#include <string>

#include "Card/carddealonbutton.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace {

constexpr int kEnterKey = 13;
constexpr int kRowTop = 70;
constexpr int kRowStep = 30;

}  // namespace

GoFishStandingsDialog::GoFishStandingsDialog(GoFishTable& table)
    : kivDialogBox(true, nullptr), m_table(table) {}

void GoFishStandingsDialog::Init() {
    SetPicture(pictures::kFaceDialogFrame, 0);
    Center(0, 0);
    dialoglook::AddTitle(*this, GOFISH_STANDINGS_RESULT, "", 1);
    // Enter or Esc: OK is the box's one answer.
    AddButton(nullptr, GOFISH_STANDINGS_OK, pictures::kOkButton, 127, 225, 3, GetString("SID_GENERIC_OK"), 72,
              75, 74, -1, kEnterKey)
        ->SetAltHotKey(dialoglook::kKeyEscape);
    // A seat's number is added to the base ids, so Fill can reach its name and books without
    // keeping pointers.
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        const int y = kRowTop + kRowStep * seat;
        AddText(nullptr, GOFISH_STANDINGS_NAME + seat, "", 31, 190, 15, 53, y, 4, ALIGN_LEFT | ALIGN_VCENTER,
                -1);
        AddText(nullptr, GOFISH_STANDINGS_BOOKS + seat, "", 31, 30, 15, 250, y, 4,
                ALIGN_RIGHT | ALIGN_VCENTER, -1);
    }
    AddHorizontalRule(3, 218, 328);
    m_pMarker = AddView(nullptr, -1, pictures::kWinnerBadge, 0, 0, 15, 0, 255, false);
    m_pMarker->Hide();
}

kivButton* GoFishStandingsDialog::GetOkButton() {
    return GetButton(GOFISH_STANDINGS_OK);
}

void GoFishStandingsDialog::Fill() {
    const GoFishState& state = m_table.GetState();
    Show();
    const char* result = state.GetResultText();
    SetTextString(GOFISH_STANDINGS_RESULT, result ? result : "");
    Shell* shell = GetShell();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
        SetTextString(GOFISH_STANDINGS_NAME + seat, name ? name : "");
        SetTextString(GOFISH_STANDINGS_BOOKS + seat, std::to_string(state.GetBookCount(seat)).c_str());
    }
    if (state.IsTie()) {
        m_pMarker->Hide();
    } else {
        // The badge starts 7 above its row: for seat 2 it stands at 123 and the row at 130.
        m_pMarker->SetPosition(240, kRowStep * state.GetLeadingSeat(true) + 63);
        m_pMarker->Show();
    }
    // A demonstration has nobody to press OK, so the dialog answers itself and the game goes on.
    if (KIVshell && KIVshell->IsDemoRunning()) OnButtonClicked(GOFISH_STANDINGS_OK);
}

void GoFishStandingsDialog::OnButtonClicked(int32_t id) {
    if (id != GOFISH_STANDINGS_OK) return;
    Hide();
    if (m_bGameOver) m_table.GetGame().Advance();
}

void GoFishStandingsDialog::HandleEvent(kivEvent& event) {
    // Must be tested before the base class sees the event, as Esc is also OK's second key and
    // would start the next game.
    if (m_bGameOver && IsShown() && ClaimEscapeKey(event)) {
        Hide();
        m_table.GetDisplay().ShowNextGameButton();
        return;
    }
    kivDialogBox::HandleEvent(event);
}
