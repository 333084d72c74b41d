// The Rummy 500 page of the settings dialog: the skill, the top-discard obligation, the value of
// the low cards and the scoring, read from the stored options and back, which changes need a new
// game, and the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class RummyState;

constexpr int RUMMY_OPTION_HELP_COUNT = 8;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry RummyRoomOptionHelp[RUMMY_OPTION_HELP_COUNT + 1];

enum RummyOption : int {
    RUMMY_OPTION_SKILL = 1,
    RUMMY_OPTION_GAME_OPTIONS = 2,
    RUMMY_OPTION_TOP_DISCARD = 3,
    RUMMY_OPTION_CARD_VALUES = 4,
    RUMMY_OPTION_SCORING = 5,
    RUMMY_OPTION_HELP = 100,
};
// The second line of the top-discard option's label.
constexpr int RUMMY_TOP_DISCARD_LINE2 = 650;

// The help text in the page's help frame; it shows the help of the control under the pointer.
class RummySettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game: the
    // game options (entries 0 to 4) while a game is under way, the skill never.
    static bool NeedsRestartNote(int entry, bool roomGameOver);
};

// Adds the options (and the help frame) and selects the stored values.
void RummyBuildSettingsPage(SettingsDialog* dialog, const RummyState* state);
// Stores the page's choices in the options.
void RummyApplySettings(SettingsDialog* dialog, RummyState* state);
// True when the page's choices need a new game; roomGameOver is the room's answer to whether no
// game is in progress. The skill never does.
bool RummySettingsNeedRestart(SettingsDialog* dialog, const RummyState* state, bool roomGameOver);
