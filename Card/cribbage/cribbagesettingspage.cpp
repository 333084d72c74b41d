#include "Card/cribbage/cribbagesettingspage.h"

#include <string>

#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivevent.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"

namespace cribbage_settings {

constexpr int kHelpFont = 35;
constexpr int kWarningFont = 65;
constexpr int kHelpLines = 5;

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
    {CRIBBAGE_OPTION_BOARD, 0, 'R', "SID_CRIBBAGE_ROLLOVER13"},
    {CRIBBAGE_OPTION_BOARD, 1, 'R', "SID_CRIBBAGE_ROLLOVER13"},
    {CRIBBAGE_OPTION_BOARD, 2, 'R', "SID_CRIBBAGE_ROLLOVER13"},
    {CRIBBAGE_OPTION_BOARD, 3, 'R', "SID_CRIBBAGE_ROLLOVER13"},
    {CRIBBAGE_OPTION_BOARD, 4, 'R', "SID_CRIBBAGE_ROLLOVER13"},
    {CRIBBAGE_OPTION_COLOR, 0, 'R', "SID_CRIBBAGE_SETCOLOR"},
    {CRIBBAGE_OPTION_COLOR, 1, 'R', "SID_CRIBBAGE_SETCOLOR"},
    {CRIBBAGE_OPTION_TRACK, 0, 'R', "SID_CRIBBAGE_SETTRACK"},
    {CRIBBAGE_OPTION_TRACK, 1, 'R', "SID_CRIBBAGE_SETTRACK"},
};
// clang-format on
constexpr int kHelpRows = static_cast<int>(sizeof(kHelp) / sizeof(kHelp[0]));

const char* const kSortingKeys[3] = {"SID_CRIBBAGE_NOSORT", "SID_GENERIC_ASCENDING",
                                     "SID_GENERIC_DESCENDING"};
const char* const kDealerKeys[3] = {"SID_CRIBBAGE_SOUTH", "SID_CRIBBAGE_NORTH", "SID_CRIBBAGE_RANDOM"};
const char* const kSkillKeys[3] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                   "SID_GENERIC_SKILLEXPERT"};
const char* const kBoardKeys[5] = {"SID_CRIBBAGE_BOARDSTYLE_1", "SID_CRIBBAGE_BOARDSTYLE_2",
                                   "SID_CRIBBAGE_BOARDSTYLE_3", "SID_CRIBBAGE_BOARDSTYLE_4",
                                   "SID_CRIBBAGE_BOARDSTYLE_5"};
const char* const kTrackKeys[2] = {"SID_CRIBBAGE_MENU_INNER", "SID_CRIBBAGE_MENU_OUTER"};

int Selection(SettingsDialog* dialog, int option, int fallback) {
    const int n = dialog->GetRadioSelection(option);
    return n < 0 ? fallback : n;
}

}  // namespace cribbage_settings

void CribbageSettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace cribbage_settings;
    const bool claimed = event.m_bClaimed;
    const int row = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpRows, kHelp);
    event.m_bClaimed = claimed;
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
    return (row >= 3 && row <= 5) || row == 9 || row == 10 || row >= 17;
}

void CribbageBuildSettingsPage(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table) return;
    const CribbageState& state = table->GetState();
    CribbageSettingsEdits& edits = room.GetEdits();
    edits.pegColor = state.Player(0).m_nPegColor;
    edits.track = state.Player(0).m_nTrack;
    edits.boardStyle = state.gameState.m_nBoardStyle;
    const CribbageGameData data = state.ReadGameData();
    // Left: the game options, the first dealer and the board; right: skill, sorting, and
    // South's peg colour and track; the help across the foot of the page.
    dialog->AddGroupBox(CRIBBAGE_OPTION_GROUP, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 77, 243, 94);
    dialog->AddCheckBox(CRIBBAGE_OPTION_MUGGINS, GetString("SID_CRIBBAGE_MUGGINS"), 18, 94);
    dialog->AddCheckBox(CRIBBAGE_OPTION_MATCH, GetString("SID_CRIBBAGE_SEVENGAMEMATCH"), 18, 119);
    dialog->AddCheckBox(CRIBBAGE_OPTION_QUICKCOUNT, GetString("SID_CRIBBAGE_QUICKCOUNT"), 18, 144);
    const char* dealers[3] = {GetString(kDealerKeys[0]), GetString(kDealerKeys[1]),
                              GetString(kDealerKeys[2])};
    dialog->AddRadioRow(CRIBBAGE_OPTION_FIRSTDEALER, GetString("SID_CRIBBAGE_FIRSTDEALER"), 12, 177, 243, 3,
                        dealers, 95, 175);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_BOARD, GetString("SID_CRIBBAGE_BOARD"), 12, 232, 243, 5,
                                kBoardKeys, 135);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 260, 77, 243, 3,
                                kSkillKeys, 400);
    dialog->AddRadioGroupByKeys(CRIBBAGE_OPTION_SORTING, GetString("SID_CRIBBAGE_CARDSORTING"), 260, 151, 243,
                                3, kSortingKeys, 380);
    const char* colours[2] = {GetString(cribbage_board::FirstColourKey(edits.boardStyle)),
                              GetString(cribbage_board::SecondColourKey(edits.boardStyle))};
    dialog->AddRadioRow(CRIBBAGE_OPTION_COLOR, GetString("SID_CRIBBAGE_PEGCOLOR"), 260, 226, 243, 2, colours,
                        380, -1);
    const char* tracks[2] = {GetString(kTrackKeys[0]), GetString(kTrackKeys[1])};
    dialog->AddRadioRow(CRIBBAGE_OPTION_TRACK, GetString("SID_CRIBBAGE_TRACK"), 260, 282, 243, 2, tracks, 380,
                        -1);
    dialog->AddHelpBox(CRIBBAGE_OPTION_HELP, 12, 338, 491, 1, new CribbageSettingsHelpText(room));
    if (data.m_bMuggins) dialog->CheckCheckBox(CRIBBAGE_OPTION_MUGGINS);
    if (data.m_bSevenGameMatch) dialog->CheckCheckBox(CRIBBAGE_OPTION_MATCH);
    if (data.m_bQuickCount) dialog->CheckCheckBox(CRIBBAGE_OPTION_QUICKCOUNT);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_SORTING, data.m_nCardSorting);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_SKILL, data.m_nSkillLevel - 1);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_BOARD, edits.boardStyle);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_COLOR, edits.pegColor == 1 ? 1 : 0);
    dialog->SetRadioSelection(CRIBBAGE_OPTION_TRACK, edits.track == 1 ? 1 : 0);
}

bool CribbageSettingsNeedRestart(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table || room.IsGameOver()) return false;
    const CribbageState& state = table->GetState();
    const CribbageGameData data = state.ReadGameData();
    return Selection(dialog, CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer) != data.m_nFirstDealer ||
           dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MUGGINS) != (data.m_bMuggins != 0) ||
           dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MATCH) != (data.m_bSevenGameMatch != 0) ||
           Selection(dialog, CRIBBAGE_OPTION_COLOR, state.Player(0).m_nPegColor) !=
               state.Player(0).m_nPegColor ||
           Selection(dialog, CRIBBAGE_OPTION_TRACK, state.Player(0).m_nTrack) != state.Player(0).m_nTrack;
}

void CribbageApplySettings(CribbageRoom& room, SettingsDialog* dialog) {
    using namespace cribbage_settings;
    CribbageTable* table = room.GetTable();
    if (!dialog || !table) return;
    CribbageState& state = table->GetState();
    CribbageDisplay& display = table->GetDisplay();
    const int colour = Selection(dialog, CRIBBAGE_OPTION_COLOR, state.Player(0).m_nPegColor) == 1 ? 1 : 0;
    const int track = Selection(dialog, CRIBBAGE_OPTION_TRACK, state.Player(0).m_nTrack) == 1 ? 1 : 0;
    state.Player(0).m_nPegColor = colour;
    state.Player(1).m_nPegColor = 1 - colour;
    state.Player(0).m_nTrack = track;
    state.Player(1).m_nTrack = 1 - track;
    display.PlaceCharacters();
    CribbageGameData data = state.ReadGameData();
    data.m_bMuggins = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MUGGINS) ? 1 : 0;
    data.m_bQuickCount = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_QUICKCOUNT) ? 1 : 0;
    data.m_bSevenGameMatch = dialog->IsCheckBoxChecked(CRIBBAGE_OPTION_MATCH) ? 1 : 0;
    data.m_nCardSorting =
        static_cast<uint8_t>(Selection(dialog, CRIBBAGE_OPTION_SORTING, data.m_nCardSorting));
    data.m_nFirstDealer =
        static_cast<uint8_t>(Selection(dialog, CRIBBAGE_OPTION_FIRSTDEALER, data.m_nFirstDealer));
    data.m_nSkillLevel = Selection(dialog, CRIBBAGE_OPTION_SKILL, data.m_nSkillLevel - 1) + 1;
    state.WriteGameData(data);
    state.gameState.m_nBoardStyle = Selection(dialog, CRIBBAGE_OPTION_BOARD, state.gameState.m_nBoardStyle);
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        state.SortHand(state.GetHand(seat));
        display.GetPlayer(seat)->UpdatePegTag();
    }
    if (!room.HasActiveScript()) {
        room.Refresh();
    } else {
        display.PlaceCharacters();
        display.GetBoard()->ApplyStyle();
    }
}
