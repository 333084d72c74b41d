// The Crazy Eights page of the settings dialog: its options on the page builders, the stored
// values read into the controls and back, which changes need a new game, and the rollover help
// with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class CrazyState;

// Options of the page; the control ids follow from them.
enum CrazySettingsOption {
    CRAZY_OPTION_GAMETYPE = 1,
    CRAZY_OPTION_SCORING = 2,
    CRAZY_OPTION_DRAW = 3,
    CRAZY_OPTION_SKILL = 4,
    CRAZY_OPTION_GAMEOPTIONS = 5,
    CRAZY_OPTION_RESHUFFLE = 6,
    CRAZY_OPTION_HELP = 7,
};

constexpr int CRAZY_OPTION_HELP_COUNT = 13;
extern const RolloverHelpEntry CrazyRoomOptionHelp[CRAZY_OPTION_HELP_COUNT];

// The help text in the page's help box; it shows the help of the control under the pointer.
class CrazySettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game.
    static bool NeedsRestartNote(int entry, bool gameInProgress);
};

// The scoring item that shows a stored score target: 0 (no scoring) for anything but 0 to 400
// in hundreds.
int CrazyScoringItem(int scoreTarget);
void CrazyBuildSettingsPage(SettingsDialog* dialog, const CrazyState* state);
void CrazyApplySettings(SettingsDialog* dialog, CrazyState* state);
// True when a game is in progress and the game type, the scoring or the reshuffle option differ
// from the stored ones; the draw option and the skill level never need a new game.
bool CrazySettingsNeedRestart(SettingsDialog* dialog, const CrazyState* state, bool gameOver);
