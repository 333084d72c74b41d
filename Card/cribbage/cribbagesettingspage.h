// The Cribbage page of the settings dialog: card sorting, first dealer, skill, muggins, the
// seven-game match, quick counts and the board list; and on the players tab each seat's peg
// colour and track, which the two seats never share.
#pragma once

#include "kivlib/kivlistbox.h"
#include "kivlib/kivtext.h"

class CribbageRoom;
class SettingsDialog;
class kivEvent;
class kivFeature;
class kivTab;
struct SeatPosition;

enum CribbageOption {
    CRIBBAGE_OPTION_SORTING = 1,
    CRIBBAGE_OPTION_FIRSTDEALER = 2,
    CRIBBAGE_OPTION_SKILL = 3,
    CRIBBAGE_OPTION_GROUP = 10,
    CRIBBAGE_OPTION_MUGGINS = 11,
    CRIBBAGE_OPTION_MATCH = 12,
    CRIBBAGE_OPTION_BOARD = 15,
    CRIBBAGE_OPTION_QUICKCOUNT = 16,
    CRIBBAGE_OPTION_BOARDLABEL = 17,
    CRIBBAGE_OPTION_HELP = 100,
};

// The players tab's controls of seat s: its colour list 62 + s with label 63 + s, its track
// list 64 + s with label 65 + s (lists and texts are looked up by kind, so the ids may meet).
enum : int {
    CRIBBAGE_SEAT_COLOR_LIST = 62,
    CRIBBAGE_SEAT_COLOR_LABEL = 63,
    CRIBBAGE_SEAT_TRACK_LIST = 64,
    CRIBBAGE_SEAT_TRACK_LABEL = 65,
    // The lists' menus (one per seat) and their items.
    CRIBBAGE_MENU_COLOR = 3102001,
    CRIBBAGE_MENU_TRACK = 3102003,
    CRIBBAGE_ITEM_COLOR0 = 3102005,
    CRIBBAGE_ITEM_COLOR1 = 3102006,
    CRIBBAGE_ITEM_TRACK0 = 3102007,
    CRIBBAGE_ITEM_TRACK1 = 3102008,
};

class CribbageSettingsHelpText : public kivText {
public:
    explicit CribbageSettingsHelpText(CribbageRoom& room) : m_room(room) {}
    void HandleEvent(kivEvent& event) override;
    // The option of help row `row` needs a new game while one is in progress.
    bool NeedsRestart(int row) const;

private:
    CribbageRoom& m_room;
};

// The five boards; choosing one changes the board the colour names follow.
class CribbageBoardSelectionListBox : public kivListBox {
public:
    explicit CribbageBoardSelectionListBox(CribbageRoom& room) : m_room(room) {}
    void SelectRow(kivListBoxText* row) override;

private:
    CribbageRoom& m_room;
};

// What the classic Cribbage's page shares with this one: the radio groups' keys, a radio
// group's choice (`fallback` when none), a control joining a tab's page, the seat lists and
// labels made or removed, the chosen colour or track swapped between the seats, the seat help.
inline constexpr const char* kCribbageSortingKeys[3] = {"SID_CRIBBAGE_NOSORT", "SID_GENERIC_ASCENDING",
                                                        "SID_GENERIC_DESCENDING"};
inline constexpr const char* kCribbageDealerKeys[3] = {"SID_CRIBBAGE_SOUTH", "SID_CRIBBAGE_NORTH",
                                                       "SID_CRIBBAGE_RANDOM"};
inline constexpr const char* kCribbageSkillKeys[3] = {
    "SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};
int CribbageRadioSelection(SettingsDialog* dialog, int option, int fallback);
void CribbageAddToTab(kivTab* tab, kivFeature* control);
void CribbageAddSeatControls(SettingsDialog* dialog, kivTab* tab, int seat, const SeatPosition& at);
void CribbageRemoveSeatControls(SettingsDialog* dialog, kivTab* tab, int seat);
// The other seat takes the seat's old item; false when the item is neither a colour nor a track.
bool CribbageSwapSeatItem(int pegColor[2], int track[2], int itemId, int controlId);

void CribbageBuildSettingsPage(CribbageRoom& room, SettingsDialog* dialog);
void CribbageFillBoardList(CribbageRoom& room, SettingsDialog* dialog);
// The board of the list's selected row; 0 without a list.
int CribbageSelectedBoard(SettingsDialog* dialog);
// The per-seat lists on the players tab: made for occupied seats, removed for empty ones, and
// showing the edited colours (named for the edited board) and tracks.
void CribbageBuildSeatSettings(CribbageRoom& room, SettingsDialog* dialog);
// A colour or track chosen for a seat: the other seat takes the seat's old one.
void CribbageChooseSeatItem(CribbageRoom& room, SettingsDialog* dialog, int itemId, int controlId);
// The players tab's help over the seat lists; the text is left alone elsewhere.
void CribbageShowSeatHelp(SettingsDialog* dialog, kivEvent& event, kivText* help);
bool CribbageSettingsNeedRestart(CribbageRoom& room, SettingsDialog* dialog);
void CribbageApplySettings(CribbageRoom& room, SettingsDialog* dialog);
