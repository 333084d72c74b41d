// The Spades page of the settings dialog: its options, the stored values read into the controls
// and back, which changes need a new game, and the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class SpadesState;

constexpr int SPADES_OPTION_HELP_COUNT = 14;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry SpadesRoomOptionHelp[SPADES_OPTION_HELP_COUNT];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class SpadesSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game: the
    // winning and losing scores while a game is under way.
    static bool NeedsRestartNote(int entry);
};

// The winning and losing scores the page offers, by item.
constexpr int SPADES_WINNING_SCORES[4] = {250, 500, 750, 1000};
constexpr int SPADES_LOSING_SCORES[4] = {-100, -200, -300, -400};

// Adds the options (and the help frame) and selects the stored values.
void SpadesBuildSettingsPage(SettingsDialog* dialog, const SpadesState* state);
// Stores the page's choices in the options.
void SpadesApplySettings(SettingsDialog* dialog, SpadesState* state);
// True when the page's choices need a new game; roomGameOver is the room's answer to whether no
// game is in progress. Card order, skill and finishing early never do.
bool SpadesSettingsNeedRestart(SettingsDialog* dialog, const SpadesState* state, bool roomGameOver);
