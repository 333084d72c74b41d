/*
 * Builds the War settings page and moves two options between its controls and the WarState.
 * WarBuildSettingsPage fills the controls from the state, and WarApplySettings writes the
 * selections back. Two switch functions translate between a wars-to-win value and its radio item.
 * WarSettingsNeedRestart compares the selection with the stored value, so it has to be asked
 * before WarApplySettings makes them equal.
 */
#include "Card/war/warsettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/war/warstate.h"
#include "kivlib/stringlookup.h"

// clang-format off
const RolloverHelpEntry WarRoomOptionHelp[WAR_OPTION_HELP_COUNT] = {
    {WAR_OPTION_WARSTOWIN, 0, 'R', "SID_WAR_ROLLOVER1"},
    {WAR_OPTION_WARSTOWIN, 1, 'R', "SID_WAR_ROLLOVER2"},
    {WAR_OPTION_WARSTOWIN, 2, 'R', "SID_WAR_ROLLOVER3"},
    {WAR_OPTION_WARSTOWIN, 3, 'R', "SID_WAR_ROLLOVER4"},
    {WAR_OPTION_HELICOPTER, 0, 'C', "SID_WAR_ROLLOVER5"},
};
// clang-format on

bool WarSettingsHelpText::NeedsRestartNote(int entry, bool gameInProgress) {
    // The range counts rows of WarRoomOptionHelp, where rows 0 to 3 are the wars-to-win items; a
    // new or moved row there changes these bounds.
    return gameInProgress && entry >= 0 && entry <= 3;
}

void WarSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, WAR_OPTION_HELP_COUNT, WarRoomOptionHelp);
    ShowSettingsRestartNote(*this, entry != -1 && NeedsRestartNote(entry, !IsShownRoomGameOver()));
}

// A value outside 6, 9 and 0 selects item 0, so the group has a selection even for an odd stored
// number.
int WarWarsToWinItem(int warsToWin) {
    switch (warsToWin) {
        case 6:
            return 1;
        case 9:
            return 2;
        case 0:
            return 3;
        default:
            return 0;
    }
}

// No selection (-1) also comes back as 3 wars.
int WarWarsToWinOfItem(int item) {
    switch (item) {
        case 1:
            return 6;
        case 2:
            return 9;
        case 3:
            return 0;
        default:
            return 3;
    }
}

void WarBuildSettingsPage(SettingsDialog* dialog, const WarState& state) {
    if (!dialog) return;
    // The order of these labels fixes the item numbers that both switch functions use.
    static const char* const kItems[] = {"SID_WAR_3WARS", "SID_WAR_6WARS", "SID_WAR_9WARS",
                                         "SID_WAR_PLAYFOREVER"};
    dialog->AddRadioGroupByKeys(WAR_OPTION_WARSTOWIN, GetString("SID_WAR_WARSTOWIN"), 12, 78, 243, 4, kItems,
                                -1);
    dialog->AddGroupBox(WAR_OPTION_GAMEOPTIONS, GetString("SID_GENERIC_GAMEOPTIONS"), 266, 78, 243, 43);
    dialog->AddCheckBox(WAR_OPTION_HELICOPTER, GetString("SID_WAR_HELICOPTER"), 272, 93);
    dialog->AddHelpBox(WAR_OPTION_HELP, 266, 244, 243, 6, new WarSettingsHelpText);
    dialog->SetRadioSelection(WAR_OPTION_WARSTOWIN, WarWarsToWinItem(state.GetWarsToWin()));
    if (state.GetHelicopterOption()) dialog->CheckCheckBox(WAR_OPTION_HELICOPTER);
}

void WarApplySettings(SettingsDialog* dialog, WarState& state) {
    if (!dialog) return;
    state.SetWarsToWin(WarWarsToWinOfItem(dialog->GetRadioSelection(WAR_OPTION_WARSTOWIN)));
    state.SetHelicopterOption(dialog->IsCheckBoxChecked(WAR_OPTION_HELICOPTER));
}

bool WarSettingsNeedRestart(SettingsDialog* dialog, const WarState& state, bool untouched) {
    if (!dialog || untouched || state.IsGameOver()) return false;
    // Items are compared, not values: a stored 5 shows as item 0, and leaving it there asks for no
    // restart.
    return dialog->GetRadioSelection(WAR_OPTION_WARSTOWIN) != WarWarsToWinItem(state.GetWarsToWin());
}
