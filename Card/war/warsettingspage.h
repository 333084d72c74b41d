// The War page of the settings dialog: the wars that win a game and the helicopter, the stored
// values read into the controls and back, and the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class WarState;

// Options of the page; the control ids follow from them.
enum WarSettingsOption {
    WAR_OPTION_WARSTOWIN = 1,
    WAR_OPTION_GAMEOPTIONS = 2,
    WAR_OPTION_HELICOPTER = 3,
    WAR_OPTION_HELP = 4,
};

constexpr int WAR_OPTION_HELP_COUNT = 5;
extern const RolloverHelpEntry WarRoomOptionHelp[WAR_OPTION_HELP_COUNT];

// The help text in the page's help box; it shows the help of the control under the pointer.
class WarSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // The four wars-to-win items restart a game in progress; the helicopter never does.
    static bool NeedsRestartNote(int entry, bool gameInProgress);
};

// The radio item of a stored wars-to-win value (3, 6, 9, 0), and back.
int WarWarsToWinItem(int warsToWin);
int WarWarsToWinOfItem(int item);
void WarBuildSettingsPage(SettingsDialog* dialog, const WarState& state);
void WarApplySettings(SettingsDialog* dialog, WarState& state);
// True when a battle has been decided and the chosen wars to win differ from the stored ones.
bool WarSettingsNeedRestart(SettingsDialog* dialog, const WarState& state, bool untouched);
