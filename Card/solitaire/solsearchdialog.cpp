/*
 * Shows how a deal search is going and hands the player's wish to stop back to the game. Init
 * builds the texts and the button, and the setters do nothing until it has run. The dialog never
 * ends the search itself: it raises a flag in the game, which the search loop tests between tries.
 */
#include "Card/solitaire/solsearchdialog.h"

#include <string>

#include "Card/solitaire/solgame.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr int32_t kTitleFont = 73;
constexpr int32_t kTextFont = 31;
constexpr int32_t kCancelView = 3300200;
constexpr int32_t kCentred = ALIGN_HCENTER | ALIGN_VCENTER;
constexpr int32_t kLeftCentred = ALIGN_LEFT | ALIGN_VCENTER;
constexpr char kEscape = 27;

// Indexed by difficulty level, so the order is fixed: level 2 gives SID_SOLITAIRE_HARD.
// SetDifficulty checks the range before the lookup.
constexpr const char* kSearchDifficultyKeys[] = {"SID_SOLITAIRE_EASY", "SID_SOLITAIRE_FAIRLYEASY",
                                                 "SID_SOLITAIRE_HARD", "SID_SOLITAIRE_VERYHARD",
                                                 "SID_SOLITAIRE_ALMOSTIMPOSSIBLE"};

}  // namespace

SolSearchDialog* SolSearchDialog::s_pCurrent = nullptr;

SolSearchDialog::SolSearchDialog(Solitaire_Game& game) : kivDialogBox(true, nullptr), m_game(game) {
    s_pCurrent = this;
}

SolSearchDialog::~SolSearchDialog() {
    // Cleared only when it still points here, so destroying an older dialog leaves a newer one
    // current.
    if (s_pCurrent == this) s_pCurrent = nullptr;
}

void SolSearchDialog::Init() {
    SetPicture(kSolSearchDialogFrame, 0);
    Center(0, 0);
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    // The title fills the frame's band, whatever the frame's width.
    AddText(nullptr, 0, GetString("SID_SOLITAIRE_SEARCHING"), kTitleFont, width - 7, 25, 3, 3, 1, kCentred,
            -1);
    AddText(nullptr, -1, GetString("SID_SOLITAIRE_HANDS_CHECKED_COLON"), kTextFont, 150, 16, 40, 39, 1,
            kLeftCentred, -1);
    m_pCount = AddText(nullptr, -1, "", kTextFont, 200, 16, 150, 39, 1, kLeftCentred, -1);
    m_pDifficulty = AddText(nullptr, -1, "", kTextFont, width - 10, 47, 0, 58, 1, kCentred, -1);
    m_pCancel = AddButton(nullptr, kSolSearchCancelButton, kCancelView, 0, 0, 1,
                          GetString("SID_GENERIC_CANCEL"), 72, 75, 74, -1, kEscape);
    // The button is placed after it is made because its own width is needed. In a frame 300 wide,
    // a button of 80 goes to x = 110 - 5 = 105.
    m_pCancel->SetPosition((width - m_pCancel->GetWidth()) / 2 - 5, height - 48);
}

void SolSearchDialog::OnButtonClicked(int32_t id) {
    // Only the flag changes here. RunWinnableSearch clears it before the first try, and the dialog
    // stays alive until that loop has ended.
    m_game.m_bSearchCancelled = true;
}

void SolSearchDialog::SetHandsChecked(int count) {
    if (m_pCount) m_pCount->SetText(FormatText("%i", {count}).c_str());
}

void SolSearchDialog::SetDifficulty(int level) {
    if (!m_pDifficulty) return;
    std::string line = GetString("SID_SOLITAIRE_DIFFICULTY_COLON");
    if (level >= 0 && level <= 4) {
        // A space is added only when the label lacks one, so the level's name is set apart by
        // exactly one space either way.
        if (!line.empty() && line.back() != ' ') line += ' ';
        line += GetString(kSearchDifficultyKeys[level]);
    } else {
        Assert("false", "solgame", __LINE__);
    }
    m_pDifficulty->SetText(line.c_str());
}

void SolSearchDialog::ShowFound() {
    if (!m_pCount) return;
    // The number is read back from the line on show, so SetHandsChecked must have put the final
    // count there first. It is copied before SetText replaces that line.
    const std::string count = m_pCount->GetText();
    m_pCount->SetText(FormatText(GetString("SID_SOLITIARE_FOUND_FORMAT"), {count.c_str()}).c_str());
    // With a deal found there is nothing left to cancel while the message is up.
    if (m_pCancel) m_pCancel->SetEnabled(false);
}
