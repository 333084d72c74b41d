/*
 * Builds the Memory Match settings page, tells whether its choices need a new game, and stores
 * them. MemoryBuildSettingsPage fills the controls from the game's settings and notes in the
 * room's m_nSettingsPlayers how many players the page was built for. MemorySettingsNeedRestart and
 * MemoryApplySettings rely on that number to know whether the peek and pairs controls exist, so
 * the page must be built first. While the dialog is open, the help text adds a warning to options
 * that would restart the game.
 */
#include "Card/memorymatch/memorysettingspage.h"

#include <algorithm>
#include <string>

#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memoryroom.h"
#include "kivlib/kivevent.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace memorysettings {

constexpr int kHelpFont = 35;
constexpr int kWarningFont = 65;
constexpr int kHelpLines = 6;

// clang-format off
// Row by row: peek, pairs 20 40 60, grid 4x4 6x4 6x6, easy to brain strain, the four colours.
constexpr RolloverHelpEntry kHelp[] = {
    {MEMORY_OPTION_PEEK, 0, 'C', "SID_MEMORY_ROLLOVER1"},
    {MEMORY_OPTION_PAIRS, 0, 'R', "SID_MEMORY_ROLLOVER2"},
    {MEMORY_OPTION_PAIRS, 1, 'R', "SID_MEMORY_ROLLOVER3"},
    {MEMORY_OPTION_PAIRS, 2, 'R', "SID_MEMORY_ROLLOVER4"},
    {MEMORY_OPTION_GRID, 0, 'R', "SID_MEMORY_ROLLOVER5"},
    {MEMORY_OPTION_GRID, 1, 'R', "SID_MEMORY_ROLLOVER6"},
    {MEMORY_OPTION_GRID, 2, 'R', "SID_MEMORY_ROLLOVER7"},
    {MEMORY_OPTION_DIFFICULTY, 0, 'R', "SID_MEMORY_ROLLOVER8"},
    {MEMORY_OPTION_DIFFICULTY, 1, 'R', "SID_MEMORY_ROLLOVER9"},
    {MEMORY_OPTION_DIFFICULTY, 2, 'R', "SID_MEMORY_ROLLOVER10"},
    {MEMORY_OPTION_DIFFICULTY, 3, 'R', "SID_MEMORY_ROLLOVER11"},
    {MEMORY_OPTION_COLOR, 0, 'R', "SID_MEMORY_ROLLOVER12"},
    {MEMORY_OPTION_COLOR, 1, 'R', "SID_MEMORY_ROLLOVER13"},
    {MEMORY_OPTION_COLOR, 2, 'R', "SID_MEMORY_ROLLOVER14"},
    {MEMORY_OPTION_COLOR, 3, 'R', "SID_MEMORY_ROLLOVER15"},
};
// clang-format on
constexpr int kHelpRows = static_cast<int>(sizeof(kHelp) / sizeof(kHelp[0]));

// A label's position is the value stored in the settings: a m_nPairsToWin of 0 selects 20 and 2
// selects 60. Reordering the labels would change what stored settings mean.
const char* const kPairsLabels[3] = {"20", "40", "60"};
const char* const kGridLabels[3] = {"4x4", "6x4", "6x6"};
const char* const kDifficultyKeys[4] = {"SID_MEMORY_EASY", "SID_MEMORY_MEDIUM", "SID_MEMORY_HARD",
                                        "SID_MEMORY_BRAINSTRAIN"};
const char* const kColorKeys[4] = {"SID_MEMORY_BLUE", "SID_MEMORY_GREEN", "SID_MEMORY_YELLOW",
                                   "SID_MEMORY_PURPLE"};

bool DialogHasTwoSeats(SettingsDialog* dialog) {
    return dialog->CountOccupiedSeats() >= 2;
}

}  // namespace memorysettings

void MemorySettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace memorysettings;
    // The claim is put back after the help lookup, so the event reaches the other controls as it
    // came.
    const bool claimed = event.m_bClaimed;
    const int row = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpRows, kHelp);
    event.m_bClaimed = claimed;
    if (row < 0) return;
    if (WillRestart(row)) {
        const std::string text = std::string(GetText()) + GetString("SID_GENERIC_OPTIONWILLRESTART");
        SetText(text.c_str());
        SetFont(kWarningFont);
    } else {
        // Set each time, because the row shown before may have left the warning font.
        SetFont(kHelpFont);
    }
}

// The index is a row of kHelp, so the limits here must follow that table: 0 to 3 are peek and
// pairs, which do not matter in a solo game, 4 to 10 grid and difficulty, 11 to 14 colour. Row 5
// (6x4) restarts a running game; row 12 (green) does not, since a colour is changed in place.
bool MemorySettingsHelpText::WillRestart(int index) const {
    MemoryGame* game = m_room.GetGame();
    if (!game || m_room.IsGameOver()) return false;
    if (index <= 3 && game->GetState().IsSolo()) return false;
    return index <= 10;
}

void MemoryBuildSettingsPage(MemoryRoom& room, SettingsDialog* dialog) {
    using namespace memorysettings;
    MemoryGame* game = room.GetGame();
    if (!dialog || !game) return;
    // Kept for the later calls: the seats in the dialog can change while it is open, but the
    // controls on the page do not.
    room.m_nSettingsPlayers = game->GetPlayerCount();
    const MemoryGameData data = game->GetSettings();
    const bool two = room.m_nSettingsPlayers == 2;
    if (two) {
        dialog->AddGroupBox(10, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 74, 243, 43);
        dialog->AddCheckBox(MEMORY_OPTION_PEEK, GetString("SID_MEMORY_PEEK"), 18, 93);
        dialog->AddRadioRow(MEMORY_OPTION_PAIRS, GetString("SID_MEMORY_PAIRSTOWIN"), 12, 142, 243, 3,
                            kPairsLabels, 103, 180);
    }
    dialog->AddRadioRow(MEMORY_OPTION_GRID, GetString("SID_MEMORY_GRIDSIZE"), 12, 206, 243, 3, kGridLabels,
                        103, 180);
    dialog->AddRadioGroupByKeys(MEMORY_OPTION_DIFFICULTY, GetString("SID_MEMORY_DECKDIFFICULTY"), 12, 272,
                                243, 4, kDifficultyKeys, 145);
    dialog->AddRadioGroupByKeys(MEMORY_OPTION_COLOR, GetString("SID_MEMORY_DECKCOLOR"), 266, 78, 243, 4,
                                kColorKeys, -1);
    auto* help = new MemorySettingsHelpText(room);
    dialog->AddHelpBox(MEMORY_OPTION_HELP, 266, 244, 243, kHelpLines, help);
    if (two) {
        if (data.m_bPeek) dialog->CheckCheckBox(MEMORY_OPTION_PEEK);
        dialog->SetRadioSelection(MEMORY_OPTION_PAIRS, data.m_nPairsToWin);
    }
    dialog->SetRadioSelection(MEMORY_OPTION_GRID, data.m_nGridSize);
    dialog->SetRadioSelection(MEMORY_OPTION_DIFFICULTY, data.m_nDeckDifficulty);
    dialog->SetRadioSelection(MEMORY_OPTION_COLOR, data.m_nDeckColor);
}

// Compares the controls with the game's stored settings, leaving out the colour. Peek and pairs
// count only if the page was built for two and two seats are still taken. A changed number of
// players is enough by itself: a page built for 2 with one seat left compares 1 with 2 and asks
// for a restart.
bool MemorySettingsNeedRestart(MemoryRoom& room, SettingsDialog* dialog) {
    using namespace memorysettings;
    MemoryGame* game = room.GetGame();
    if (!dialog || !game || room.IsGameOver()) return false;
    const MemoryGameData data = game->GetSettings();
    if (DialogHasTwoSeats(dialog) && room.m_nSettingsPlayers == 2 &&
        (dialog->IsCheckBoxChecked(MEMORY_OPTION_PEEK) != (data.m_bPeek != 0) ||
         dialog->GetRadioSelection(MEMORY_OPTION_PAIRS) != data.m_nPairsToWin))
        return true;
    return dialog->GetRadioSelection(MEMORY_OPTION_GRID) != data.m_nGridSize ||
           dialog->GetRadioSelection(MEMORY_OPTION_DIFFICULTY) != data.m_nDeckDifficulty ||
           (DialogHasTwoSeats(dialog) ? 2 : 1) != room.m_nSettingsPlayers;
}

bool MemoryApplySettings(MemoryRoom& room, SettingsDialog* dialog) {
    MemoryGame* game = room.GetGame();
    if (!dialog || !game) return false;
    // Both values must be read before anything is stored: the restart test compares with the old
    // settings, and m_nSettingsPlayers is overwritten just below.
    const bool restart = MemorySettingsNeedRestart(room, dialog);
    const bool pageHadTwo = room.m_nSettingsPlayers == 2;
    room.m_nSettingsPlayers = game->GetPlayerCount();
    MemoryGameData data = game->GetSettings();
    const int oldColor = data.m_nDeckColor;
    // The peek and pairs controls exist only on a two-player page.
    if (pageHadTwo) {
        data.m_bPeek = dialog->IsCheckBoxChecked(MEMORY_OPTION_PEEK) ? 1 : 0;
        // A negative selection is stored as 0, the first choice.
        data.m_nPairsToWin = std::max(0, dialog->GetRadioSelection(MEMORY_OPTION_PAIRS));
    }
    data.m_nGridSize = dialog->GetRadioSelection(MEMORY_OPTION_GRID);
    data.m_nDeckDifficulty = dialog->GetRadioSelection(MEMORY_OPTION_DIFFICULTY);
    data.m_nDeckColor = dialog->GetRadioSelection(MEMORY_OPTION_COLOR);
    data.Validate();
    game->StoreSettings(data);
    // After the end of a game the new one is started here, and false keeps the caller from
    // starting a second.
    if (room.IsGameOver()) {
        room.NewGame(true);
        return false;
    }
    if (restart) return true;
    // No restart is needed, so the running game takes over the changes; the deck is shown anew
    // only for another colour.
    game->SetUpPlayers();
    if (data.m_nDeckColor != oldColor) game->ShowDeckColor();
    return false;
}
