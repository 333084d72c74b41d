/*
 * Browses saved player profiles and shows one game's figures at a time, using a single Player
 * member as the working copy of whichever profile is selected. Init builds the frame and settles
 * the shown game before a profile is chosen. From then on a row selection loads the file into that
 * member and calls ShowGame, which empties the page and has the game's room interface refill it.
 * Clear requests stay in the list rows until ApplyClears walks them, so leaving through Cancel
 * drops them along with the rows.
 */
#include "shell/statisticsdialog.h"

#include <cstdio>
#include <string>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

// Not owned here. The destructor and Close reset it only when it still points to the dialog in
// question, so an outgoing dialog cannot unregister another one that was set in the meantime.
StatisticsDialog* g_pStatisticsDialog = nullptr;

constexpr int32_t kGameListMenu = 5006;
// Profile numbers run from 0 to 99, so the longest name, "user99.log", takes 11 bytes with its
// terminator and fits both the 16-byte buffer in LoadProfileList and the 13 bytes in the row.
constexpr int32_t kProfileCount = 100;
// Texts 1 to 99 belong to the shown game's page.
constexpr int32_t kLastPageText = 99;

// Null covers three cases alike: no shell, an index the shell rejects, and a game without an
// interface. Callers therefore need just one test.
RoomInterface* Descriptor(int game) {
    Shell* shell = GetShell();
    return shell && shell->IsValidGameIndex(game) ? shell->GetRoomInterface(game) : nullptr;
}

int GameCount() {
    Shell* shell = GetShell();
    return shell ? shell->GetNumberOfGames() : 0;
}

}  // namespace

StatisticsDialog* GetStatisticsDialog() {
    return g_pStatisticsDialog;
}

void SetStatisticsDialog(StatisticsDialog* dialog) {
    g_pStatisticsDialog = dialog;
}

// The base class handles the change first; after that the dialog reads the new selection back
// through GetSelectedItem.
void StatisticsPlayersListBox::NotifySelectionChanged() {
    kivListBox::NotifySelectionChanged();
    if (m_poDialog) m_poDialog->OnProfileSelected();
}

StatisticsDialog::StatisticsDialog() : kivDialogBox(true, nullptr) {}

StatisticsDialog::~StatisticsDialog() {
    if (g_pStatisticsDialog == this) g_pStatisticsDialog = nullptr;
}

// The order matters: the profile list must exist before LoadProfileList fills it, and m_nShownGame
// must be settled before a row is selected, because OnProfileSelected shows that game.
void StatisticsDialog::Init() {
    SetPicture(pictures::kDialogFrame, 0);
    AddTitle(*this, 0, GetString("SID_SHELL_STATISTICS"), 3);
    AddButton(nullptr, STATISTICS_BUTTON_OK, pictures::kOkButton, 244, 392, 2, GetString("SID_GENERIC_OK"),
              kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, char(kKeyEnter));
    AddButton(nullptr, STATISTICS_BUTTON_CANCEL, pictures::kPushButton, 334, 392, 2,
              GetString("SID_GENERIC_CANCEL"), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1,
              char(kKeyEscape));
    AddButton(nullptr, STATISTICS_BUTTON_CLEAR, pictures::kPushButton, 424, 392, 2,
              GetString("SID_SHELL_CLEAR"), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, 0);
    AddHorizontalRule(3, 384, 514);
    AddText(nullptr, -1, GetString("SID_SHELL_PLAYER_COLON"), kHeadingFont, 200, 25, 21, 34, 2,
            ALIGN_LEFT | ALIGN_TOP, -1);
    m_pProfileList = new StatisticsPlayersListBox(this);
    AddSixRowList(*this, m_pProfileList, STATISTICS_PROFILE_LIST, 15, 32, 1);
    kivText* gameHeading = AddText(nullptr, -1, GetString("SID_SHELL_GAME_COLON"), kHeadingFont, 136, 22, 318,
                                   33, 2, ALIGN_LEFT | ALIGN_TOP, -1);
    Shell* shell = GetShell();
    const int listX = shell ? shell->GetStatisticsGameListX() : 316;
    auto* gameList = new kivDropListButton(kGameListMenu, 2, true, 1);
    gameList->m_nPlacement = 1;
    AddDropListButton(gameList, STATISTICS_GAME_LIST, pictures::kDropListButton, listX, 57, 2, kGameListMenu,
                      true, "", kRowFont, -1, -1, -1);

    // This uses m_player as scratch space and leaves it empty, which the game choice further down
    // depends on.
    LoadProfileList();

    // The first game shown: the current game when it keeps statistics, else the first that does.
    const int games = GameCount();
    // The row in the game list, which differs from the game index as soon as an unlisted game
    // comes earlier.
    int position = 0;
    m_nShownGame = -1;
    if (shell && shell->IsGameRoom(-1)) {
        RoomInterface* current = Descriptor(shell->GetCurrentRoomNum());
        if (current && current->HasStatistics()) {
            m_nShownGame = shell->GetCurrentRoomNum();
            int listed = 0;
            // Counts the listed games up to and including the current one. With games 0 and 2
            // listed, 1 unlisted and 2 current, the count is 2 and the row is 1. If neither the
            // current game nor an earlier one is listed, this gives -1, which is raised to 0
            // before the selection.
            for (int game = 0; game <= m_nShownGame; ++game)
                if (RoomInterface* descriptor = Descriptor(game))
                    if (descriptor->IsListedInStatistics()) ++listed;
            position = listed - 1;
        }
    }
    if (m_nShownGame == -1) {
        for (int game = 0; game < games && m_nShownGame == -1; ++game)
            if (RoomInterface* descriptor = Descriptor(game))
                if (descriptor->HasStatistics()) m_nShownGame = game;
        // When no game keeps statistics, index 0 still stands in, so that -1 does not reach
        // ShowGame from here.
        if (m_nShownGame == -1) m_nShownGame = 0;
        position = 0;
    }
    // The player is still empty, so the choice only sets the label.
    gameList->SelectIndex(position < 0 ? 0 : position, true);

    // With a single game there is nothing to choose, so its name replaces the heading and the list
    // is hidden. The shell needs no test here, since GameCount returns 0 without one.
    if (games == 1) {
        char name[256] = "";
        shell->GetGameName(0, name, sizeof(name));
        gameHeading->SetText(name);
        gameHeading->SetPosition(274, 63);
        gameList->Hide();
    }

    // Done last, when the rows are loaded and sorted and the shown game is known. A player who is
    // not human has no row to look for.
    Player* signedIn = shell ? shell->GetCurrentPlayer() : nullptr;
    if (signedIn && signedIn->IsHuman())
        m_pProfileList->SelectItemByText(signedIn->GetGameSettings()->m_szName, true);
}

// Tries every possible file number rather than stopping at the first gap, so profiles behind a
// deleted one are still found.
void StatisticsDialog::LoadProfileList() {
    for (int n = 0; n < kProfileCount; ++n) {
        char fileName[16];
        std::snprintf(fileName, sizeof(fileName), "user%d.log", n);
        // A profile that does not load, or whose player record is unreadable, is not listed.
        if (!m_player.Load(fileName) || !m_player.IsHuman()) continue;
        AddProfileItem(m_player.GetGameSettings()->m_szName, fileName);
    }
    m_pProfileList->SortItems();
    // Otherwise the last profile read would remain in m_player and ShowGame would display it with
    // no row selected.
    m_player.Initialize(-1, PLAYER_EMPTY);
}

// The marks get one entry per game, all 0, so a game index can be used directly as an index into
// them.
void StatisticsDialog::AddProfileItem(const char* name, const char* fileName) {
    auto* item = new StatisticsPlayersListBoxItem;
    std::snprintf(item->m_szFileName, sizeof(item->m_szFileName), "%s", fileName);
    item->m_pClearMarks.assign(static_cast<size_t>(GameCount()), 0);
    m_pProfileList->AddItem(item, name, -1, 0);
}

StatisticsPlayersListBoxItem* StatisticsDialog::GetSelectedItem() {
    if (!m_pProfileList) return nullptr;
    return dynamic_cast<StatisticsPlayersListBoxItem*>(
        m_pProfileList->GetItem(m_pProfileList->GetSelection()));
}

const char* StatisticsDialog::GetSelectedProfileFile() {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    return item ? item->m_szFileName : nullptr;
}

// False without a selection and for an index outside the marks, so callers may pass any game
// number.
bool StatisticsDialog::IsGameMarked(int game) {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    return item && game >= 0 && game < static_cast<int>(item->m_pClearMarks.size()) &&
           item->m_pClearMarks[game];
}

bool StatisticsDialog::IsShownGameMarked() {
    return IsGameMarked(m_nShownGame);
}

// Keeps m_nShownGame, so moving between profiles compares the same game. Load overwrites m_player,
// which is why a failure has to empty it again.
void StatisticsDialog::OnProfileSelected() {
    const char* file = GetSelectedProfileFile();
    if (!file || !m_player.Load(file) || !m_player.IsHuman()) {
        // The file went away or broke since the list was made: nothing is shown for it.
        m_player.Initialize(-1, PLAYER_EMPTY);
        RemovePage();
        return;
    }
    ShowGame(m_nShownGame);
}

// Clears exactly the ids reserved for a game's page. The frame's headings use id -1, the profile
// list is 0 and the game list is 3, so they survive.
void StatisticsDialog::RemovePage() {
    // The inner loop repeats until no text with that id is left, so an id that was added twice is
    // removed completely.
    for (int id = 1; id <= kLastPageText; ++id)
        while (GetText(id)) DeleteText(nullptr, id);
    DeleteRadioButtonGroup(nullptr, 0);
    DeleteListBox(nullptr, 1);
    DeleteDropListButton(nullptr, 4);
    DeleteSpinBox(nullptr, 0);
    DeleteSpinBox(nullptr, 1);
    for (int id = 0; id <= 4; ++id) DeleteGroupBox(nullptr, id);
}

void StatisticsDialog::ShowGame(int game) {
    Shell* shell = GetShell();
    if (!shell || !shell->IsValidGameIndex(game)) {
        // An index within range that the shell still rejects is ignored quietly; only one outside
        // the range is reported. Either way the present page and m_nShownGame stay as they were.
        if (game < 0 || game >= GameCount()) Assert("false", "shell/statisticsdialog", __LINE__);
        return;
    }
    m_nShownGame = game;
    // The old page goes first because the next game reuses the same control ids.
    RemovePage();
    RoomInterface* descriptor = shell->GetRoomInterface(game);
    if (descriptor && !m_player.IsEmpty()) {
        // While this is 0, the check box and spin box handlers return at once, so setting up the
        // page's controls is not taken for input by the user.
        m_bReady = 0;
        descriptor->FillStatistics(this, &m_player);
        m_bReady = 1;
    }
    // Comes after the normal fill, so the zeros have the last word over the figures still stored
    // in the profile.
    if (IsShownGameMarked()) ShowZeroStatistics(game);
}

void StatisticsDialog::ShowZeroStatistics(int game) {
    RoomInterface* descriptor = Descriptor(game);
    if (!descriptor) {
        Assert("false", "shell/statisticsdialog", __LINE__);
        return;
    }
    descriptor->ShowZeroStatistics(this);
}

// Rows.

void StatisticsDialog::AddRow(int row, const char* label, const char* value, int labelX, int labelWidth,
                              int valueX, int valueWidth) {
    if (!label || !value) {
        Assert("false", "shell/statisticsdialog", __LINE__);
        return;
    }
    // Row 3, for example, becomes texts 7 and 8 at y 160. Rows up to 48 stay within RemovePage's
    // range; the value of row 49 would be text 100, which it does not reach.
    const int y = 20 * row + 100;
    AddText(nullptr, 2 * row + 1, label, kRowFont, labelWidth, 15, labelX, y, 1, ALIGN_LEFT | ALIGN_TOP, -1);
    AddText(nullptr, 2 * row + 2, value, kRowFont, valueWidth, 15, valueX, y, 1, ALIGN_LEFT | ALIGN_TOP, -1);
}

void StatisticsDialog::AddStatisticText(int row, const char* label, const char* value) {
    AddRow(row, label, value, 270, 145, 400, 120);
}

void StatisticsDialog::AddStatisticNumber(int row, const char* label, int value) {
    AddStatisticText(row, label, FormatText("%d", {value}).c_str());
}

// Leaves a gap of 25 between the columns: a width of 150 puts the label at 260 to 410 and the
// value at 435, 100 wide. The width must be above 50 for the value to have any room.
void StatisticsDialog::AddStatisticTextAt(int row, const char* label, const char* value, int width) {
    AddRow(row, label, value, 260, width, width + 285, width - 50);
}

void StatisticsDialog::AddStatisticNumberAt(int row, const char* label, int value, int width) {
    AddStatisticTextAt(row, label, FormatText("%d", {value}).c_str(), width);
}

// Rounds to two decimals, so 2.5 appears as 2.50.
void StatisticsDialog::AddStatisticRealAt(int row, const char* label, double value, int width) {
    AddStatisticTextAt(row, label, FormatText("%.2lf", {value}).c_str(), width);
}

// Events.

void StatisticsDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case STATISTICS_BUTTON_OK:
            ApplyClears();
            break;
        case STATISTICS_BUTTON_CANCEL:
            Close();
            break;
        case STATISTICS_BUTTON_CLEAR:
            ConfirmClear();
            break;
        default:
            break;
    }
}

void StatisticsDialog::OnDropListSelected(int32_t itemId, int32_t controlId) {
    if (Shell* shell = GetShell()) shell->OnStatisticsPlayerSelected(itemId);
}

void StatisticsDialog::OnCheckBoxChanged(int32_t id) {
    if (!m_bReady) return;
    if (Shell* shell = GetShell()) shell->ResetGameStatistics(id, m_nShownGame);
}

void StatisticsDialog::OnSpinBoxChanged(int32_t id) {
    if (!m_bReady) return;
    if (Shell* shell = GetShell()) shell->OnStatisticsCleared(id);
}

// Changes only the row's mark and the page. Any answer but Yes leaves both untouched.
void StatisticsDialog::ConfirmClear() {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    if (!item) return;
    const int answer = ShowMessageBox(GetString("SID_SHELL_CONFIRMCLEARSTATISTICS"),
                                      GetString("SID_SHELL_CLEARSTATS"), plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    // The box may have run frames; the row is looked up again.
    item = GetSelectedItem();
    if (!item || m_nShownGame < 0 || m_nShownGame >= static_cast<int>(item->m_pClearMarks.size())) return;
    item->m_pClearMarks[m_nShownGame] = 1;
    ShowZeroStatistics(m_nShownGame);
}

// Rows are handled independently: one that cannot be loaded or saved is logged and the rest still
// go ahead. The dialog closes in every case.
void StatisticsDialog::ApplyClears() {
    Shell* shell = GetShell();
    for (int row = 0; m_pProfileList && row < m_pProfileList->GetNumItems(); ++row) {
        auto* item = dynamic_cast<StatisticsPlayersListBoxItem*>(m_pProfileList->GetItem(row));
        if (!item) continue;
        bool marked = false;
        for (uint8_t mark : item->m_pClearMarks) marked = marked || mark;
        // Profiles without a mark are neither loaded nor rewritten.
        if (!marked) continue;
        // A seated human with this profile clears its own copy, so the seat does not write the
        // old figures back later.
        Player* target = nullptr;
        // Seats are matched by file name, not by player name, since the file is what would be
        // overwritten.
        for (int slot = 0; shell && slot < shell->GetPlayerSlotCount(); ++slot) {
            Player* seated = shell->GetPlayer(slot);
            if (seated && seated->IsHuman() && std::string(seated->m_szFileName) == item->m_szFileName) {
                target = seated;
                break;
            }
        }
        if (!target) {
            // A profile that no longer loads is left as it is on disk.
            if (!m_player.Load(item->m_szFileName) || !m_player.IsHuman()) {
                DebugLog("Statistics of %s not cleared: the profile did not load\n", item->m_szFileName);
                continue;
            }
            // The displayed profile is overwritten here, which does no harm because the dialog
            // closes after the loop.
            target = &m_player;
        }
        // All marked games are reset before the single Save, so each profile is written once
        // however many marks it has.
        for (int game = 0; game < static_cast<int>(item->m_pClearMarks.size()); ++game)
            if (item->m_pClearMarks[game]) target->InitGameStatistics(game);
        if (!target->Save()) DebugLog("Could not save the cleared statistics of %s\n", item->m_szFileName);
    }
    Close();
}

// With a current room, closing is left to the room. Without one, the global pointer is cleared
// before Dispose so that it does not outlive the dialog.
void StatisticsDialog::Close() {
    if (Room* room = CurrentRoom()) {
        room->CloseStatisticsDialog();
        return;
    }
    if (g_pStatisticsDialog == this) g_pStatisticsDialog = nullptr;
    Dispose();
}
