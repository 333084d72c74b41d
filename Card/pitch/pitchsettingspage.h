// The Pitch page of the settings dialog: its options, the stored values read into the controls
// and back, which changes need a new game, and the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class PitchState;

constexpr int PITCH_OPTION_HELP_COUNT = 8;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry PitchRoomOptionHelp[PITCH_OPTION_HELP_COUNT];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class PitchSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game: the
    // winning scores while a game is under way.
    static bool NeedsRestartNote(int entry);
};

// The winning scores the page offers, by item.
constexpr int PITCH_WINNING_SCORES[3] = {7, 11, 21};

// Adds the options (and the help frame) and selects the stored values.
void PitchBuildSettingsPage(SettingsDialog* dialog, const PitchState* state);
// Stores the page's choices in the options.
void PitchApplySettings(SettingsDialog* dialog, PitchState* state);
// True when the page's choices need a new game; roomGameOver is the room's answer to whether no
// game is in progress. Only the winning score ever does.
bool PitchSettingsNeedRestart(SettingsDialog* dialog, const PitchState* state, bool roomGameOver);
