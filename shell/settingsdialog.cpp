/*
 * Runs the tabbed dialog for a game's options and seats. The constructor copies the players so
 * that seat edits touch only the copies, and Init builds the two tabs and lets the room fill in
 * the page of options. Rooms place controls with the Add builders and reach them again by option
 * number, which GetControlId turns into ids. Events that do not concern seats are passed on to the
 * room. OK goes through validation, the restart question, ApplyChanges and closing, in that order,
 * while Cancel just closes.
 */
#include "shell/settingsdialog.h"

#include <algorithm>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/biographydialog.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

// The constructor does not set this; SetSettingsDialog has to. ShowRolloverHelp is without effect
// until then, since it finds the controls through this pointer.
SettingsDialog* g_pSettingsDialog = nullptr;

// The builders' controls: the gap before a label and the rows' step.
constexpr int32_t kLabelGap = 20;
constexpr int32_t kRowHeight = 25;
// Size of the label array that AddRadioGroupByKeys keeps on the stack.
constexpr int32_t kMaxKeyedLabels = 255;
constexpr int32_t kMaxRadioItems = 99;
constexpr int32_t kSettingsMouseMoveEvent = 3;

}  // namespace

SettingsDialog* GetSettingsDialog() {
    return g_pSettingsDialog;
}

void SetSettingsDialog(SettingsDialog* dialog) {
    g_pSettingsDialog = dialog;
}

// Makes one copy for each slot up to the largest player count of any game, not just this one's, so
// seat numbers index m_ppPlayers directly. A slot with nobody in it gets an empty player rather
// than a null. Without a shell the list stays empty.
SettingsDialog::SettingsDialog() : kivDialogBox(true, nullptr) {
    m_bClaimAllEvents = true;
    Shell* shell = GetShell();
    if (!shell) return;
    shell->StopAllSpeech();
    shell->GetGamePlayerCounts(shell->GetCurrentRoomNum(), &m_counts, -1);
    Room* room = shell->GetCurrentRoom();
    for (int slot = 0; slot < shell->GetMaxPlayersInAnyGame(); ++slot) {
        Player* copy = shell->CreatePlayer();
        Player* seated = shell->GetPlayer(slot);
        // The room's CopyPlayer takes precedence, so a room can decide how its own players are
        // copied; Assign serves when there is no room.
        if (seated && room)
            room->CopyPlayer(copy, seated);
        else if (seated)
            copy->Assign(*seated);
        else
            copy->Initialize(slot, PLAYER_EMPTY);
        // The destructor calls DeleteCharacter on each copy. A character pointer shared with the
        // seated player would then be deleted while the game still uses it, so the copy starts
        // without one.
        copy->m_pCharacter = nullptr;
        m_ppPlayers.push_back(copy);
    }
}

// The dialog owns its copies and frees them here, whether or not the edits were accepted. The
// biography and human settings dialogs opened from this one are closed along with it.
SettingsDialog::~SettingsDialog() {
    if (g_pSettingsDialog == this) g_pSettingsDialog = nullptr;
    for (Player* copy : m_ppPlayers) {
        copy->DeleteCharacter();
        delete copy;
    }
    m_ppPlayers.clear();
    CloseBiography();
    CloseHumanSettings();
}

// The tabs have to exist before BuildSettingsPage, which is handed both of them. SETTINGS_ID_BASE
// goes to the room here and again with each later callback.
void SettingsDialog::Init() {
    SetPicture(pictures::kTabbedDialogFrame, 0);
    Room* room = CurrentRoom();
    Shell* shell = GetShell();
    if (room) room->GetSeatPositions(m_pSeatPositions, SETTINGS_MAX_SEATS);
    char game[256] = "";
    if (shell) shell->GetGameName(shell->GetCurrentRoomNum(), game, sizeof(game));
    const bool noOptions = room && room->HasNoGameSettings();
    const std::string title = FormatText(
        GetString(noOptions ? "SID_SHELL_GAMEPLAYERS_FORMAT" : "SID_SHELL_GAMESETTINGS_FORMAT"), {game});
    AddTitle(*this, -1, title.c_str(), 3);
    AddButton(nullptr, SETTINGS_BUTTON_OK, pictures::kOkButton, 334, 392, 2, GetString("SID_GENERIC_OK"),
              kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, char(kKeyEnter));
    AddButton(nullptr, SETTINGS_BUTTON_CANCEL, pictures::kPushButton, 424, 392, 2,
              GetString("SID_GENERIC_CANCEL"), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1,
              char(kKeyEscape));
    AddTab(new SettingsDialogTab, nullptr, SETTINGS_TAB_SETTINGS, SETTINGS_TAB_GROUP,
           pictures::kSettingsTabChosen, 12, 36, 2, GetString("SID_GENERIC_SETTINGS"), kButtonFont,
           kButtonPressedFont, kButtonDisabledFont, -1);
    AddTab(new SettingsDialogTab, nullptr, SETTINGS_TAB_PLAYERS, SETTINGS_TAB_GROUP, pictures::kSettingsTab,
           124, 36, 2, GetString("SID_GENERIC_PLAYERS"), kButtonFont, kButtonPressedFont, kButtonDisabledFont,
           -1);
    AddText(new SettingsHelpText, -1, "", kHelpFont, 320, 37, 7, 384, 3, ALIGN_LEFT | ALIGN_VCENTER, -1);
    if (room) room->BuildSettingsPage(GetSettingsTab(), GetPlayersTab(), this, SETTINGS_ID_BASE);
    BuildPlayersPage();
    if (noOptions) {
        // Only the players: the Settings tab stays out of sight and cannot be chosen.
        if (kivTab* tab = GetSettingsTab()) {
            // Disabling keeps the tab from being chosen, and m_bKeptHidden is set before the group
            // is shown so that Show does not bring it back.
            tab->Disable();
            tab->m_bKeptHidden = true;
        }
        if (kivTabGroup* group = GetTabGroup(SETTINGS_TAB_GROUP)) group->Show();
    }
    // A game of one seat has no seats to choose: only the settings.
    RoomInterface* descriptor = shell ? shell->GetCurrentRoomInterface() : nullptr;
    // Skipped when the Settings tab is already hidden, since otherwise a game with one seat and no
    // options would be left with no tab at all.
    if (!noOptions && descriptor && descriptor->HasOneSeat())
        if (kivTab* tab = GetPlayersTab()) {
            tab->Disable();
            tab->m_bKeptHidden = true;
            tab->Hide();
        }
}

// page is a tab id such as SETTINGS_TAB_PLAYERS, not a position. The human settings open for seat
// 0.
void SettingsDialog::SelectPage(int page, bool openHumanSettings) {
    Show();
    if (kivTabGroup* group = GetTabGroup(SETTINGS_TAB_GROUP)) group->SelectId(page);
    if (openHumanSettings) OpenHumanSettings(0);
}

kivTab* SettingsDialog::GetSettingsTab() {
    return GetTab(SETTINGS_TAB_SETTINGS, SETTINGS_TAB_GROUP);
}

kivTab* SettingsDialog::GetPlayersTab() {
    return GetTab(SETTINGS_TAB_PLAYERS, SETTINGS_TAB_GROUP);
}

// Fixed ids are handled first and return. After them come the seat controls, where each kind owns
// SETTINGS_MAX_SEATS consecutive ids and the seat is the id minus the start of its range. What
// remains belongs to the room. Tabs report their choice here as well.
void SettingsDialog::OnButtonClicked(int32_t id) {
    Room* room = CurrentRoom();
    switch (id) {
        case SETTINGS_BUTTON_OK:
            Accept();
            return;
        case SETTINGS_BUTTON_CANCEL:
            if (room)
                room->CloseSettingsDialog();
            else
                Dispose();
            return;
        case SETTINGS_TAB_SETTINGS:
            return;
        case SETTINGS_TAB_PLAYERS:
            if (room) room->OnPlayersTabSelected();
            return;
        case SETTINGS_PAGE_PREVIOUS:
        case SETTINGS_PAGE_NEXT: {
            const bool next = id == SETTINGS_PAGE_NEXT;
            // There are two seat pages, 0 and 1, and asking for the current one does nothing.
            // Moving to page 1 enables Previous and disables Next; moving back reverses both.
            if (m_nSeatPage == (next ? 1 : 0)) return;
            m_nSeatPage = next ? 1 : 0;
            UpdatePlayersPage();
            if (kivButton* previous = GetButton(SETTINGS_PAGE_PREVIOUS)) previous->SetEnabled(next);
            if (kivButton* following = GetButton(SETTINGS_PAGE_NEXT)) following->SetEnabled(!next);
            return;
        }
        default:
            break;
    }
    Shell* shell = GetShell();
    if (id >= SETTINGS_SEAT_CHARACTER && id < SETTINGS_SEAT_CHARACTER + SETTINGS_MAX_SEATS) {
        // Remembers which seat is being filled, because the choice itself arrives later, for
        // instance through OnDropListSelected.
        m_nEditedSeat = id - SETTINGS_SEAT_CHARACTER;
        // With no computer characters to offer, the login dialog opens directly instead of a list.
        if (room && shell && shell->GetNumAICharacters() == 0)
            room->OpenLoginDialog(0, 0, -1, -1, false);
        else
            OfferUnseatedCharacters();
    } else if (id >= SETTINGS_SEAT_CLEAR && id < SETTINGS_SEAT_CLEAR + SETTINGS_MAX_SEATS) {
        ClearSeat(id - SETTINGS_SEAT_CLEAR);
        UpdatePlayersPage();
    } else if (id >= SETTINGS_SEAT_FACE && id < SETTINGS_SEAT_FACE + SETTINGS_MAX_SEATS) {
        OpenHumanSettings(id - SETTINGS_SEAT_FACE);
    } else if (id >= SETTINGS_SEAT_BIOGRAPHY && id < SETTINGS_SEAT_BIOGRAPHY + SETTINGS_MAX_SEATS) {
        OpenBiography(id - SETTINGS_SEAT_BIOGRAPHY);
    } else if (id >= SETTINGS_SEAT_PREFERRED && id < SETTINGS_SEAT_PREFERRED + SETTINGS_MAX_SEATS) {
        Player* copy = GetSeatCopy(id - SETTINGS_SEAT_PREFERRED);
        kivCheckBox* box = GetCheckBox(id);
        // The preference is recorded on the copy of slot 0, about the character sitting in the
        // clicked seat.
        if (copy && box && !m_ppPlayers.empty())
            m_ppPlayers[0]->SetPreferredCharacter(copy->GetCharacterId(), box->IsChecked());
    } else if (room) {
        room->OnSettingsButton(this, SETTINGS_ID_BASE, id);
    }
}

// A failed validation or a No to the restart question returns early, with the dialog open and the
// edits kept. The new game starts after the dialog has closed, and from then on only the locals
// room and restart are used, because closing may dispose of this object.
void SettingsDialog::Accept() {
    Room* room = CurrentRoom();
    if (!room) {
        Dispose();
        return;
    }
    if (!room->ValidateSettings(this, SETTINGS_ID_BASE)) return;
    bool restart = false;
    if (!DecideRestart(restart)) return;
    ApplyChanges();
    room->CloseSettingsDialog();
    if (restart) room->NewGame(true);
}

// Returns false only when the player declines; restart tells whether an accepted change needs a
// new game. The caller must have checked that there is a room.
bool SettingsDialog::DecideRestart(bool& restart) {
    Room* room = CurrentRoom();
    Shell* shell = GetShell();
    // Compares the number of occupied seats, not who sits in them. Clearing one of four seats
    // gives 3 against 4 and counts as a change; swapping one computer character for another does
    // not, and the room's SettingsNeedRestart decides instead.
    const bool seatsChanged = shell && CountOccupiedSeats() != shell->CountOccupiedPlayers();
    restart = false;
    bool ask = false;
    // A finished game has no progress to lose, so it restarts without asking.
    if (seatsChanged && room->IsGameOver())
        restart = true;
    else if (seatsChanged)
        ask = true;
    else
        ask = room->SettingsNeedRestart(this, SETTINGS_ID_BASE);
    if (!ask) return true;
    const int answer = ShowMessageBox(GetString("SID_SHELL_CHANGESWILLRESTART"),
                                      GetString("SID_SHELL_GAMEWILLRESTART"), plat::MB_YESNO);
    // No leaves the dialog open with the edits intact.
    if (answer != plat::IDYES) return false;
    restart = true;
    return true;
}

void SettingsDialog::OnCheckBoxChanged(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsCheckBox(this, SETTINGS_ID_BASE, id);
}

void SettingsDialog::OnSliderMoved(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsSliderMoved(this, SETTINGS_ID_BASE, id);
}

void SettingsDialog::OnSliderChanged(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsSliderChanged(this, SETTINGS_ID_BASE, id);
}

// Handles the seat lists itself and passes other choices on to the room, including an item in a
// seat list that is neither a character nor the human entry.
void SettingsDialog::OnDropListSelected(int32_t itemId, int32_t controlId) {
    Room* room = CurrentRoom();
    Shell* shell = GetShell();
    const bool seatControl =
        controlId >= SETTINGS_SEAT_CHARACTER && controlId < SETTINGS_SEAT_CHARACTER + SETTINGS_MAX_SEATS;
    if (seatControl) m_nEditedSeat = controlId - SETTINGS_SEAT_CHARACTER;
    if (seatControl && itemId >= SETTINGS_ITEM_FIRST_CHARACTER && itemId <= SETTINGS_ITEM_LAST_CHARACTER) {
        const int character = shell ? shell->GetCharacterForCommand(itemId) : -1;
        Player* copy = GetSeatCopy(m_nEditedSeat);
        // A character that is unknown or may not be seated leaves the seat as it was. Otherwise
        // the old character is released before Initialize resets the copy, and the file name is
        // emptied so that the computer player does not carry the previous player's file.
        if (copy && character != -1 && CanSeatCharacter(character)) {
            copy->DeleteCharacter();
            copy->Initialize(m_nEditedSeat, PLAYER_COMPUTER);
            copy->SetAICharacter(character);
            copy->m_szFileName[0] = 0;
            UpdatePlayersPage();
        }
        m_nEditedSeat = -1;
        return;
    }
    // m_nEditedSeat stays set here, unlike after a character choice, because the seat is not
    // filled until the login dialog has done its part.
    if (seatControl && itemId == SETTINGS_ITEM_HUMAN) {
        if (room) room->OpenLoginDialog(0, 0, -1, -1, false);
        return;
    }
    if (room) room->OnSettingsDropList(this, SETTINGS_ID_BASE, itemId, controlId);
}

// Builders.

void SettingsDialog::AddToPage(kivFeature* control) {
    // The builders first create a control on the dialog's plane and then hand it to the Settings
    // tab, so that it belongs to that tab's page.
    if (kivTab* tab = GetSettingsTab()) tab->AddPageView(control);
}

// The kivPlane:: prefix is needed: this class's own AddGroupBox hides the base builder of the same
// name.
kivGroupBox* SettingsDialog::AddGroupBox(int option, const char* title, int x, int y, int width, int height) {
    kivGroupBox* box =
        kivPlane::AddGroupBox(nullptr, GetControlId(option, -1), title, kHeadingFont, width, height, x, y, 2,
                              kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen, kRuleBlue, false);
    AddToPage(box);
    return box;
}

// Lays the items out in one column, or in two when secondColumnX is not -1, with the left column
// taking the odd one. Five items in two columns make 3 rows and a box 3 * 25 + 18 = 93 high; item
// 4 lands in the right column, row 1, at y + 40. A count of zero or less draws just the box and
// returns null.
kivRadioButtonGroup* SettingsDialog::AddRadioGroup(int option, const char* title, int x, int y, int width,
                                                   int count, const char* const* labels, int secondColumnX) {
    count = std::max(count, 0);
    const int rows = secondColumnX == -1 ? count : (count + 1) / 2;
    AddGroupBox(option, title, x, y, width, rows * kRowHeight + 18);
    kivRadioButtonGroup* group = nullptr;
    for (int i = 0; i < count; ++i) {
        const bool right = secondColumnX != -1 && i >= rows;
        const int row = right ? i - rows : i;
        // The first call passes a null group and gets one back, which later calls pass in again so
        // that the buttons exclude each other. The group's id is option * 100 + 51, the one the
        // selection methods look up.
        group = AddRadioButton(nullptr, group, GetControlId(option, i), option * 100 + 51,
                               pictures::kRadioButton, right ? secondColumnX : x + 12,
                               y + row * kRowHeight + 15, 1, labels && labels[i] ? labels[i] : "", kRowFont,
                               kRowSelectedFont, kRowDisabledFont, -1, kLabelGap, 0);
    }
    if (group) AddToPage(group);
    return group;
}

// Looks the keys up and leaves the layout to AddRadioGroup. More than kMaxKeyedLabels items are
// cut off after the assert, which keeps the loop inside the array. A negative count skips the loop
// and is raised to zero by AddRadioGroup.
kivRadioButtonGroup* SettingsDialog::AddRadioGroupByKeys(int option, const char* title, int x, int y,
                                                         int width, int count, const char* const* keys,
                                                         int secondColumnX) {
    if (count > kMaxKeyedLabels) {
        Assert("false", "shell/settingsdialog", __LINE__);
        count = kMaxKeyedLabels;
    }
    const char* labels[kMaxKeyedLabels];
    for (int i = 0; i < count; ++i) labels[i] = keys && keys[i] ? GetString(keys[i]) : "";
    return AddRadioGroup(option, title, x, y, width, count, labels, secondColumnX);
}

// Places three items side by side. x2 and x3 are positions on the dialog, not offsets from x. The
// height of 43 equals that of a one-row AddRadioGroup, 25 + 18.
kivRadioButtonGroup* SettingsDialog::AddRadioRow(int option, const char* title, int x, int y, int width,
                                                 int numItems, const char* const* labels, int x2, int x3) {
    if (numItems != 3) Assert("numItems==3", "shell/settingsdialog", __LINE__);
    AddGroupBox(option, title, x, y, width, 43);
    const int places[3] = {x + 12, x2, x3};
    kivRadioButtonGroup* group = nullptr;
    // Another count asserts but still builds at most three items, since places has no more
    // entries.
    for (int i = 0; i < std::min(numItems, 3); ++i)
        group =
            AddRadioButton(nullptr, group, GetControlId(option, i), option * 100 + 51, pictures::kRadioButton,
                           places[i], y + 15, 1, labels && labels[i] ? labels[i] : "", kRowFont,
                           kRowSelectedFont, kRowDisabledFont, -1, kLabelGap, 0);
    if (group) AddToPage(group);
    return group;
}

kivCheckBox* SettingsDialog::AddCheckBox(int option, const char* label, int x, int y) {
    kivCheckBox* box = kivPlane::AddCheckBox(nullptr, GetControlId(option, -1), pictures::kCheckBox, x, y, 2,
                                             label ? label : "", kRowFont, kRowSelectedFont, kRowDisabledFont,
                                             -1, kLabelGap, 0);
    AddToPage(box);
    return box;
}

// The box that AddFourRowList returns, rather than the argument, goes on the page and back to the
// caller.
kivListBox* SettingsDialog::AddListBox(kivListBox* box, int option, int x, int y, int priority) {
    box = AddFourRowList(*this, box, GetControlId(option, -1), x, y, priority);
    AddToPage(box);
    return box;
}

kivDropListButton* SettingsDialog::AddDropList(int option, int menuId, int x, int y) {
    kivDropListButton* button =
        AddDropListButton(nullptr, GetControlId(option, -1), pictures::kDropListButton, x, y, 2, menuId, true,
                          "", kRowFont, -1, -1, -1);
    AddToPage(button);
    return button;
}

// The text sits 15 inside the frame on the left, right and top. Three lines make a text 48 high in
// a box 72 high, which leaves 9 below it. The text uses the option's id ending in 51 and the frame
// the one ending in 50.
kivGroupBox* SettingsDialog::AddHelpBox(int option, int x, int y, int width, int lines, kivText* text) {
    kivGroupBox* box = AddGroupBox(option, GetString("SID_GENERIC_HELP"), x, y, width, lines * 16 + 24);
    // The font's own line height.
    text = AddText(text, option * 100 + 51, "", kHelpFont, width - 30, lines * 16, x + 15, y + 15, 3,
                   ALIGN_LEFT | ALIGN_TOP, -1);
    AddToPage(text);
    return box;
}

// Selections.

void SettingsDialog::SetRadioSelection(int option, int index) {
    kivRadioButtonGroup* group = GetRadioButtonGroup(option * 100 + 51);
    if (!group || index < 0 || index >= group->Size()) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    group->SelectIndex(index);
}

// A missing group asserts and returns 0, which looks the same as the first item being selected, so
// callers cannot detect the failure from the result.
int SettingsDialog::GetRadioSelection(int option) {
    kivRadioButtonGroup* group = GetRadioButtonGroup(option * 100 + 51);
    if (!group) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return 0;
    }
    return group->GetSelectedIndex();
}

void SettingsDialog::CheckCheckBox(int option) {
    kivCheckBox* box = GetCheckBox(GetControlId(option, -1));
    if (!box) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    box->Check();
}

bool SettingsDialog::IsCheckBoxChecked(int option) {
    kivCheckBox* box = GetCheckBox(GetControlId(option, -1));
    if (!box) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return false;
    }
    return box->IsChecked();
}

// Chooses by menu item id, not by position in the list; GetDropListSelection reports its choice
// through GetSelectedItem.
void SettingsDialog::SetDropListSelection(int option, int itemId) {
    kivDropListButton* button = GetDropListButton(GetControlId(option, -1));
    if (!button) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    button->OnMenuItemChosen(itemId, false);
}

int SettingsDialog::GetDropListSelection(int option) {
    kivDropListButton* button = GetDropListButton(GetControlId(option, -1));
    if (!button) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return 0;
    }
    return button->GetSelectedItem();
}

void SettingsDialog::EnableCheckBox(int option) {
    kivCheckBox* box = GetCheckBox(GetControlId(option, -1));
    if (!box) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    box->Enable();
}

void SettingsDialog::DisableCheckBox(int option) {
    kivCheckBox* box = GetCheckBox(GetControlId(option, -1));
    if (!box) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    box->Disable();
}

// Walks the item ids upwards from 0 and stops at the first one missing. This relies on the
// consecutive numbering that the builders give; a gap would leave the later items unchanged.
void SettingsDialog::SetEnabledRadioGroup(int option, bool enabled) {
    kivRadioButtonGroup* group = GetRadioButtonGroup(option * 100 + 51);
    if (!group) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    for (int i = 0; i < kMaxRadioItems; ++i) {
        kivRadioButton* button = group->FindById(GetControlId(option, i));
        if (!button) break;
        button->SetEnabled(enabled);
    }
}

void SettingsDialog::EnableRadioGroup(int option) {
    SetEnabledRadioGroup(option, true);
}

void SettingsDialog::DisableRadioGroup(int option) {
    SetEnabledRadioGroup(option, false);
}

// A missing group and a missing item end in the same assert, with nothing changed.
void SettingsDialog::SetEnabledRadioItem(int option, int item, bool enabled) {
    kivRadioButtonGroup* group = GetRadioButtonGroup(option * 100 + 51);
    kivRadioButton* button = group ? group->FindById(GetControlId(option, item)) : nullptr;
    if (!button) {
        Assert("false", "shell/settingsdialog", __LINE__);
        return;
    }
    button->SetEnabled(enabled);
}

void SettingsDialog::EnableRadioItem(int option, int item) {
    SetEnabledRadioItem(option, item, true);
}

void SettingsDialog::DisableRadioItem(int option, int item) {
    SetEnabledRadioItem(option, item, false);
}

// Id arithmetic.

int SettingsDialog::GetControlId(int option, int item) {
    // Each option owns a block of ids. For option 3, 350 is its single control, 351 its radio
    // group or help text, 352 its first radio item and 356 item 4. Items 0 to 97 stay below 450,
    // where option 4 begins.
    return item == -1 ? option * 100 + 50 : option * 100 + 52 + item;
}

// Takes any id in the option's block: 350, 351 and 356 all give 3.
int SettingsDialog::GetOptionOfControlId(int id) {
    return (id - 50) / 100;
}

// Meant for radio item ids: 356 gives 304 / 100 = 3. A control id such as 350 would give 298 / 100
// = 2, the option before, so those go through GetOptionOfControlId.
int SettingsDialog::GetOptionOfItemId(int id) {
    return (id - 52) / 100;
}

// Reverses GetControlId for a radio item: 356 - 300 - 52 = 4.
int SettingsDialog::GetItemOfId(int id) {
    return id - 100 * GetOptionOfItemId(id) - 52;
}

// Rollover help.

kivFeature* SettingsDialog::FindHelpControl(const RolloverHelpEntry& row) {
    const int id = GetControlId(row.m_nOption, -1);
    switch (row.m_cType) {
        case 'C':
            return GetCheckBox(id);
        case 'R': {
            kivRadioButtonGroup* group = GetRadioButtonGroup(row.m_nOption * 100 + 51);
            return group ? group->GetButton(row.m_nItem) : nullptr;
        }
        case 'S': {
            kivSpinBox* box = GetSpinBox(id);
            return box ? box->GetBackground() : nullptr;
        }
        case 'B':
            return GetButton(id);
        case 'V':
            return GetView(id);
        case 'D':
            return GetDropListButton(id);
        case 'L':
            return GetListBox(id);
        default:
            return nullptr;
    }
}

// Returns the index of the matching row, or -1. The first hit wins, so where controls overlap, the
// row listed earlier supplies the text.
int SettingsDialog::ShowRolloverHelp(kivText* help, kivEvent& event, const RolloverHelpEntry* texts,
                                     int count, const RolloverHelpEntry* keys) {
    SettingsDialog* dialog = g_pSettingsDialog;
    // When keys is given it supplies both the controls and the text, looked up through GetString,
    // and texts is not read. count must then be the length of keys.
    const RolloverHelpEntry* table = keys ? keys : texts;
    if (!dialog || !help || !table) return -1;
    for (int i = 0; i < count; ++i) {
        kivFeature* control = dialog->FindHelpControl(table[i]);
        if (!control || !control->IsHit(event)) continue;
        const char* text = keys ? GetString(table[i].m_pszText) : table[i].m_pszText;
        help->SetText(text ? text : "");
        return i;
    }
    // Only a mouse move over none of the controls clears the help; other events leave the last
    // text standing.
    if (event.m_nType == kSettingsMouseMoveEvent) help->SetText("");
    return -1;
}
