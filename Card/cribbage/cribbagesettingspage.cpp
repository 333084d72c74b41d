/*
 * Builds the Cribbage parts of the settings dialog, and compares and applies what was chosen
 * there. Peg colours, tracks and the board style are held as pending edits in the room, while the
 * other options stay in their controls until they are read. CribbageBuildSettingsPage fills the
 * edits from the state, so it has to run before CribbageBuildSeatSettings shows them. Choosing a
 * seat's colour or track changes the edits and rebuilds the seat controls.
 * CribbageSettingsNeedRestart compares against the state that CribbageApplySettings overwrites, so
 * it has to be asked first.
 */
#include "Card/cribbage/cribbagesettingspage.h"

#include <string>

#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivtab.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace cribbage_settings {

constexpr int kHelpFont = 35;
constexpr int kWarningFont = 65;
constexpr int kHelpLines = 6;
constexpr int kLabelFont = 72;
constexpr int kListFont = 31;

// clang-format off
constexpr RolloverHelpEntry kHelp[] = {
    {CRIBBAGE_OPTION_SORTING, 0, 'R', "SID_CRIBBAGE_ROLLOVER1"},
    {CRIBBAGE_OPTION_SORTING, 1, 'R', "SID_CRIBBAGE_ROLLOVER2"},
    {CRIBBAGE_OPTION_SORTING, 2, 'R', "SID_CRIBBAGE_ROLLOVER3"},
    {CRIBBAGE_OPTION_FIRSTDEALER, 0, 'R', "SID_CRIBBAGE_ROLLOVER4"},
    {CRIBBAGE_OPTION_FIRSTDEALER, 1, 'R', "SID_CRIBBAGE_ROLLOVER5"},
    {CRIBBAGE_OPTION_FIRSTDEALER, 2, 'R', "SID_CRIBBAGE_ROLLOVER6"},
    {CRIBBAGE_OPTION_SKILL, 0, 'R', "SID_CRIBBAGE_ROLLOVER7"},
    {CRIBBAGE_OPTION_SKILL, 1, 'R', "SID_CRIBBAGE_ROLLOVER8"},
    {CRIBBAGE_OPTION_SKILL, 2, 'R', "SID_CRIBBAGE_ROLLOVER9"},
    {CRIBBAGE_OPTION_MUGGINS, 0, 'C', "SID_CRIBBAGE_ROLLOVER10"},
    {CRIBBAGE_OPTION_MATCH, 0, 'C', "SID_CRIBBAGE_ROLLOVER11"},
    {CRIBBAGE_OPTION_QUICKCOUNT, 0, 'C', "SID_CRIBBAGE_ROLLOVER12"},
    {CRIBBAGE_OPTION_BOARD, 0, 'L', "SID_CRIBBAGE_ROLLOVER13"},
};
// clang-format on
constexpr int kHelpRows = static_cast<int>(sizeof(kHelp) / sizeof(kHelp[0]));

// Indexed by board style. CribbageFillBoardList walks exactly five entries and stores the index as
// the row's user data.
const char* const kBoardKeys[5] = {"SID_CRIBBAGE_BOARDSTYLE_1", "SID_CRIBBAGE_BOARDSTYLE_2",
                                   "SID_CRIBBAGE_BOARDSTYLE_3", "SID_CRIBBAGE_BOARDSTYLE_4",
                                   "SID_CRIBBAGE_BOARDSTYLE_5"};

// The colour items of the seat's menu take the names of the edited board's two colours.
void NameColours(int seat, int style) {
    // Each seat has its own colour menu, numbered from the base by seat. Without a current room or
    // that menu, the names stay as they are.
    kivMenu* menu = KIVroom ? KIVroom->GetMenu(CRIBBAGE_MENU_COLOR + seat) : nullptr;
    if (!menu) return;
    // An item's offset from the first colour item is the peg colour value, so value 1 shows the
    // board's second colour.
    if (kivMenuItem* item = menu->GetItem(CRIBBAGE_ITEM_COLOR1))
        item->SetLabelText(GetString(cribbage_board::SecondColourKey(style)));
    if (kivMenuItem* item = menu->GetItem(CRIBBAGE_ITEM_COLOR0))
        item->SetLabelText(GetString(cribbage_board::FirstColourKey(style)));
}

}  // namespace cribbage_settings

// A negative selection gives the fallback. Callers pass the stored setting, so a group with
// nothing chosen counts as unchanged and is written back as it was.
int CribbageRadioSelection(SettingsDialog* dialog, int option, int fallback) {
    const int n = dialog->GetRadioSelection(option);
    return n < 0 ? fallback : n;
}

// Seat controls can be added while the dialog is already open, so the control's visibility is set
// here to match whether its tab is the chosen one. A missing tab or control is ignored.
void CribbageAddToTab(kivTab* tab, kivFeature* control) {
    if (!tab || !control) return;
    tab->AddPageView(control);
    if (tab->IsChecked())
        control->Show();
    else
        control->Hide();
}

void CribbageRemoveSeatControls(SettingsDialog* dialog, kivTab* tab, int seat) {
    kivDropListButton* lists[2] = {dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat),
                                   dialog->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + seat)};
    kivText* labels[2] = {dialog->GetText(CRIBBAGE_SEAT_COLOR_LABEL + seat),
                          dialog->GetText(CRIBBAGE_SEAT_TRACK_LABEL + seat)};
    for (kivDropListButton* list : lists) {
        if (!list) continue;
        // The control leaves the tab's page before it is deleted, so that the page keeps no
        // pointer to it. Controls that do not exist are skipped, so clearing an empty seat again
        // does nothing.
        if (tab) tab->RemovePageView(list);
        dialog->DeleteDropListButton(list, -1);
    }
    for (kivText* label : labels) {
        if (!label) continue;
        if (tab) tab->RemovePageView(label);
        dialog->DeleteText(label, -1);
    }
}

// Adds a colour list and a track list, each with its label 22 above it. For a seat at y 100 the
// colour label is at 248 and its list at 270, the track label at 313 and its list at 335. Control
// and menu numbers are a base plus the seat, which is how the other functions find them again.
void CribbageAddSeatControls(SettingsDialog* dialog, kivTab* tab, int seat, const SeatPosition& at) {
    using namespace cribbage_settings;
    CribbageAddToTab(tab, dialog->AddDropListButton(
                              nullptr, CRIBBAGE_SEAT_COLOR_LIST + seat, pictures::kDropListButton, at.x + 60,
                              at.y + 170, 1, CRIBBAGE_MENU_COLOR + seat, true, "", kListFont, -1, -1, -1));
    CribbageAddToTab(tab, dialog->AddText(nullptr, CRIBBAGE_SEAT_COLOR_LABEL + seat,
                                          GetString("SID_GENERIC_PIECECOLOR_COLON"), kLabelFont, 180, 20,
                                          at.x + 62, at.y + 148, 3, ALIGN_LEFT | ALIGN_TOP, -1));
    CribbageAddToTab(tab, dialog->AddDropListButton(
                              nullptr, CRIBBAGE_SEAT_TRACK_LIST + seat, pictures::kDropListButton, at.x + 60,
                              at.y + 235, 1, CRIBBAGE_MENU_TRACK + seat, true, "", kListFont, -1, -1, -1));
    CribbageAddToTab(
        tab, dialog->AddText(nullptr, CRIBBAGE_SEAT_TRACK_LABEL + seat, GetString("SID_CRIBBAGE_TRACK_COLON"),
                             kLabelFont, 180, 20, at.x + 62, at.y + 213, 3, ALIGN_LEFT | ALIGN_TOP, -1));
}

// The item tells which pair changes and the value, the control tells the seat. The two seats may
// not share a value, so the other seat takes the old one: with colours {0, 1}, seat 0 choosing 1
// gives {1, 0}. Choosing the value already held changes nothing but still returns true.
bool CribbageSwapSeatItem(int pegColor[2], int track[2], int itemId, int controlId) {
    int* values = nullptr;
    int seat = -1;
    int value = 0;
    if (itemId == CRIBBAGE_ITEM_COLOR0 || itemId == CRIBBAGE_ITEM_COLOR1) {
        values = pegColor;
        seat = controlId - CRIBBAGE_SEAT_COLOR_LIST;
        value = itemId - CRIBBAGE_ITEM_COLOR0;
    } else if (itemId == CRIBBAGE_ITEM_TRACK0 || itemId == CRIBBAGE_ITEM_TRACK1) {
        values = track;
        seat = controlId - CRIBBAGE_SEAT_TRACK_LIST;
        value = itemId - CRIBBAGE_ITEM_TRACK0;
    }
    // Refuses other menu items, and controls outside the two seats' lists, before the seat is used
    // as an index.
    if (!values || seat < 0 || seat > 1) return false;
    const int old = values[seat];
    values[seat] = value;
    if (values[1 - seat] == value) values[1 - seat] = old;
    return true;
}

void CribbageSettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace cribbage_settings;
    // The claimed flag is put back after the lookup, so showing help does not decide whether other
    // controls get the event.
    const bool claimed = event.m_bClaimed;
    const int row = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpRows, kHelp);
    event.m_bClaimed = claimed;
    // No help row was hit, so the font and the restart notice are left alone.
    if (row < 0) return;
    if (NeedsRestart(row)) {
        const std::string text = std::string(GetText()) + GetString("SID_GENERIC_OPTIONWILLRESTART");
        SetText(text.c_str());
        SetFont(kWarningFont);
    } else {
        SetFont(kHelpFont);
    }
}

bool CribbageSettingsHelpText::NeedsRestart(int row) const {
    if (row < 0 || m_room.IsGameOver()) return false;
    // These are positions in kHelp: 3 to 5 are the first dealer, 9 is muggins and 10 the
    // seven-game match. Inserting or moving a row there means changing them here, and they should
    // agree with the options compared in CribbageSettingsNeedRestart. Once the game is over, no
    // option carries the notice.
    return (row >= 3 && row <= 5) || row == 9 || row == 10;
}

void CribbageBoardSelectionListBox::SelectRow(kivListBoxText* row) {
    // The base class moves the selection first, because CribbageSelectedBoard reads it back from
    // the list.
    kivListBox::SelectRow(row);
    m_room.GetEdits().boardStyle = CribbageSelectedBoard(GetSettingsDialog());
}

void CribbageBuildSettingsPage(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table) return;
    const CribbageState& state = table->GetState();
    CribbageSettingsEdits& edits = room.GetEdits();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        // Any stored value other than 1 becomes 0, because the edits are used as offsets to one of
        // two menu items.
        edits.pegColor[seat] = state.Player(seat).m_nPegColor == 1 ? 1 : 0;
        edits.track[seat] = state.Player(seat).m_nTrack == 1 ? 1 : 0;
    }
    edits.boardStyle = state.gameState.m_nBoardStyle;
    const CribbageGameData data = state.ReadGameData();
    dialog->AddGroupBox(CRIBBAGE_OPTION_GROUP, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 77, 243, 94);
    dialog->AddCheckBox(CRIBBAGE_OPTION_MUGGINS, GetString("SID_CRIBBAGE_MUGGINS"), 18, 94);
    dialog->AddCheckBox(CRIBBAGE_OPTION_MATCH, GetString("SID_CRIBBAGE_SEVENGAMEMATCH"), 18, 119);
    dialog->AddCheckBox(CRIBBAGE_OPTION_QUICKCOUNT, GetString("SID_CRIBBAGE_QUICKCOUNT"), 18, 144);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_FIRSTDEALER, GetString("SID_CRIBBAGE_FIRSTDEALER"), 12, 184,
                                243, 3, kCribbageDealerKeys, 160);
    // The board list with its heading in the list's top band.
    if (kivTab* tab = dialog->GetSettingsTab())
        CribbageAddToTab(
            tab, dialog->AddText(nullptr, SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARDLABEL, -1),
                                 GetString("SID_CRIBBAGE_BOARD"), kLabelFont, 229, 20, 18, 262, 4,
                                 ALIGN_LEFT | ALIGN_TOP, -1));
    // The list has to be in the dialog before it is filled, since CribbageFillBoardList looks it
    // up by its control number.
    dialog->AddListBox(new CribbageBoardSelectionListBox(room), CRIBBAGE_OPTION_BOARD, 12, 260, 2);
    CribbageFillBoardList(room, dialog);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 260, 77, 243, 3,
                                kCribbageSkillKeys, 400);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_SORTING, GetString("SID_CRIBBAGE_CARDSORTING"), 260, 160, 243,
                                3, kCribbageSortingKeys, 380);
    dialog->AddHelpBox(CRIBBAGE_OPTION_HELP, 260, 245, 243, kHelpLines, new CribbageSettingsHelpText(room));
    if (data.m_bMuggins) dialog->CheckCheckBox(CRIBBAGE_OPTION_MUGGINS);
    if (data.m_bSevenGameMatch) dialog->CheckCheckBox(CRIBBAGE_OPTION_MATCH);
    if (data.m_bQuickCount) dialog->CheckCheckBox(CRIBBAGE_OPTION_QUICKCOUNT);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_SORTING, data.m_nCardSorting);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer);
    // Skill levels are stored from 1 and radio buttons count from 0, so level 2 selects button 1.
    // CribbageApplySettings adds the 1 back.
    dialog->SetRadioSelection(CRIBBAGE_OPTION_SKILL, data.m_nSkillLevel - 1);
}

void CribbageFillBoardList(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    kivListBox* list =
        dialog ? dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1)) : nullptr;
    if (!list) return;
    // No board is locked, but a locked one would answer with this message.
    list->SetDisabledItemMessage(GetString("SID_CRIBBAGE_REWARDS_BOARD_UNAVAILABLE"),
                                 GetString("SID_SHELL_REWARDS_WARNING"));
    // Emptied first, so that filling the list again does not double its rows.
    list->RemoveAllItems();
    // The style travels as user data, so readers of the list do not depend on the row's position.
    for (int style = 0; style < 5; style++) list->AddItem(nullptr, GetString(kBoardKeys[style]), -1, style);
    list->SetSelection(0, true);
    for (int i = 0; i < list->GetNumItems(); i++)
        if (list->GetItem(i)->GetUserData() == room.GetEdits().boardStyle) list->SetSelection(i, true);
}

// Returns the style of the first selected row. Style 0 is also the answer when there is no dialog,
// no list or no selection.
int CribbageSelectedBoard(SettingsDialog* dialog) {
    kivListBox* list =
        dialog ? dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1)) : nullptr;
    if (!list) return 0;
    for (int i = 0; i < list->GetNumItems(); i++)
        if (list->IsItemSelected(i)) return list->GetItem(i)->GetUserData();
    return 0;
}

// Brings both seats' controls in line with the dialog's seat copies and the pending edits. It runs
// again after each colour or track choice, so it adds only what is missing and otherwise just
// updates the selections.
void CribbageBuildSeatSettings(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    if (!dialog || !room.GetTable()) return;
    kivTab* tab = dialog->GetPlayersTab();
    SeatPosition places[SETTINGS_MAX_SEATS] = {};
    room.GetSeatPositions(places, SETTINGS_MAX_SEATS);
    const CribbageSettingsEdits& edits = room.GetEdits();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        Player* copy = dialog->GetSeatCopy(seat);
        // An empty seat has no pegs to set up, so any controls left from an earlier occupant are
        // removed.
        if (!copy || copy->IsEmpty()) {
            CribbageRemoveSeatControls(dialog, tab, seat);
            continue;
        }
        // The colour list stands for all four of the seat's controls, which are added and removed
        // together.
        if (!dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat))
            CribbageAddSeatControls(dialog, tab, seat, places[seat]);
        // The menu items need their new names before one is chosen below, since the list's label
        // is taken from the item.
        NameColours(seat, edits.boardStyle);
        kivDropListButton* colour = dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat);
        kivDropListButton* track = dialog->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + seat);
        if (!colour || !track) continue;
        // Choosing other items first makes the label take the new names.
        for (int item : {CRIBBAGE_ITEM_COLOR0, CRIBBAGE_ITEM_COLOR1, CRIBBAGE_ITEM_COLOR0})
            colour->OnMenuItemChosen(item, false);
        colour->OnMenuItemChosen(CRIBBAGE_ITEM_COLOR0 + edits.pegColor[seat], false);
        track->OnMenuItemChosen(CRIBBAGE_ITEM_TRACK0 + edits.track[seat], false);
    }
}

void CribbageChooseSeatItem(CribbageRoom& room, SettingsDialog* dialog, int itemId, int controlId) {
    CribbageSettingsEdits& edits = room.GetEdits();
    if (CribbageSwapSeatItem(edits.pegColor, edits.track, itemId, controlId))
        CribbageBuildSeatSettings(room, dialog);
}

void CribbageShowSeatHelp(SettingsDialog* dialog, kivEvent& event, kivText* help) {
    if (!dialog || !help) return;
    const char* key = nullptr;
    // Stops at the first list under the pointer. Hidden lists are passed over, as they stay in the
    // dialog while another tab is shown. With no hit the help text is cleared.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS && !key; seat++) {
        kivDropListButton* colour = dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat);
        kivDropListButton* track = dialog->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + seat);
        if (colour && colour->IsVisible() && colour->IsHit(event))
            key = "SID_CRIBBAGE_SETCOLOR";
        else if (track && track->IsVisible() && track->IsHit(event))
            key = "SID_CRIBBAGE_SETTRACK";
    }
    help->SetText(key ? GetString(key) : "");
}

// True when at least one choice cannot be taken into the game in progress: who plays seat 1, the
// first dealer, muggins, the seven-game match, or the peg colours and tracks. Skill, sorting,
// quick count and board style are left out, as they apply without a restart. A finished game has
// nothing to restart.
bool CribbageSettingsNeedRestart(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table || room.IsGameOver()) return false;
    const CribbageState& state = table->GetState();
    const CribbageGameData data = state.ReadGameData();
    const CribbageSettingsEdits& edits = room.GetEdits();
    Shell* shell = GetShell();
    Player* north = dialog->GetSeatCopy(1);
    // A missing seat copy counts as not human.
    const bool northHumanNext = north && north->IsHuman();
    const bool northHumanNow = shell && shell->IsPlayerHuman(1);
    // Only seat 0's colour and track are compared, because CribbageApplySettings gives seat 1 the
    // opposite values.
    return northHumanNext != northHumanNow ||
           CribbageRadioSelection(dialog, CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer) !=
               data.m_nFirstDealer ||
           dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MUGGINS) != (data.m_bMuggins != 0) ||
           dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MATCH) != (data.m_bSevenGameMatch != 0) ||
           edits.pegColor[0] != state.Player(0).m_nPegColor || edits.track[0] != state.Player(0).m_nTrack;
}

void CribbageApplySettings(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table) return;
    CribbageState& state = table->GetState();
    CribbageDisplay& display = table->GetDisplay();
    const CribbageSettingsEdits& edits = room.GetEdits();
    state.Player(0).m_nPegColor = edits.pegColor[0];
    // Derived from seat 0 rather than read from the edits, so the seats always end up with
    // different colours and tracks.
    state.Player(1).m_nPegColor = 1 - edits.pegColor[0];
    state.Player(0).m_nTrack = edits.track[0];
    state.Player(1).m_nTrack = 1 - edits.track[0];
    display.PlaceCharacters();
    // The whole block is read, changed and written back, so fields the dialog does not show, such
    // as the games played, are kept.
    CribbageGameData data = state.ReadGameData();
    data.m_bMuggins = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MUGGINS) ? 1 : 0;
    data.m_bQuickCount = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_QUICKCOUNT) ? 1 : 0;
    data.m_bSevenGameMatch = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MATCH) ? 1 : 0;
    data.m_nCardSorting =
        static_cast<uint8_t>(CribbageRadioSelection(dialog, CRIBBAGE_OPTION_SORTING, data.m_nCardSorting));
    data.m_nFirstDealer = static_cast<uint8_t>(
        CribbageRadioSelection(dialog, CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer));
    // Button 2 is stored as level 3. With nothing selected, a stored 3 falls back to button 2 and
    // becomes 3 again.
    data.m_nSkillLevel = CribbageRadioSelection(dialog, CRIBBAGE_OPTION_SKILL, data.m_nSkillLevel - 1) + 1;
    state.WriteGameData(data);
    state.gameState.m_nBoardStyle = CribbageSelectedBoard(dialog);
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        // SortHand is given only the hand, so the new sorting choice has to be written to the game
        // data before this loop.
        state.SortHand(state.GetHand(seat));
        display.GetPlayer(seat)->UpdatePegTag();
    }
    // The animation scripts keep plain pointers to card and peg displays between their states, so
    // the full refresh is used only when no script is active. Otherwise just the characters and
    // the board style are brought up to date.
    if (!room.HasActiveScript()) {
        room.Refresh();
    } else {
        display.PlaceCharacters();
        display.GetBoard()->ApplyStyle();
    }
}
