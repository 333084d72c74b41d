/*
 * Builds the poker page of the settings dialog, shows its rollover help and reads the chosen win
 * option back. The option group's id ties the help table, the radio group and the selection
 * together.
 */
#include "Card/poker/pokersettingspage.h"

#include "Card/cardsettingshelp.h"
#include "kivlib/stringlookup.h"

// clang-format off
const RolloverHelpEntry PokerRoomOptionHelp[POKER_OPTION_HELP_COUNT] = {
    {POKER_OPTION_WINOPTIONS, 0, 'R', "SID_POKER_ROLLOVER1"},
    {POKER_OPTION_WINOPTIONS, 1, 'R', "SID_POKER_ROLLOVER2"},
    {POKER_OPTION_WINOPTIONS, 2, 'R', "SID_POKER_ROLLOVER3"},
};
// clang-format on

void PokerSettingsHelpText::HandleEvent(kivEvent& event) {
    // An entry of -1 rules the restart note out, and so does a shown room whose game is over.
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, POKER_OPTION_HELP_COUNT, PokerRoomOptionHelp);
    ShowSettingsRestartNote(*this, entry != -1 && !IsShownRoomGameOver());
}

void PokerBuildSettingsPage(SettingsDialog* dialog, int winOption) {
    if (!dialog) return;
    // The order must match items 0 to 2 of the help table, and the length the 3 passed below.
    static const char* const kItems[] = {"SID_POKER_WINITALL", "SID_POKER_25HANDS", "SID_POKER_50HANDS"};
    dialog->AddRadioGroupByKeys(POKER_OPTION_WINOPTIONS, GetString("SID_POKER_WINOPTIONS"), 12, 78, 243, 3,
                                kItems, -1);
    dialog->AddHelpBox(POKER_OPTION_HELP, 266, 244, 243, 6, new PokerSettingsHelpText);
    // The selection names the group by its id, so it is set after the group has been added.
    dialog->SetRadioSelection(POKER_OPTION_WINOPTIONS, winOption);
}

int PokerChosenWinOption(SettingsDialog* dialog) {
    return dialog ? dialog->GetRadioSelection(POKER_OPTION_WINOPTIONS) : 0;
}
