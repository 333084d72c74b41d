// The Gin page of the settings dialog: the game type, the match length and the skill, the stored
// options read into the controls and back, which changes need a new match, and the rollover help
// with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class GinState;

constexpr int GIN_OPTION_HELP_COUNT = 11;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry GinRoomOptionHelp[GIN_OPTION_HELP_COUNT + 1];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class GinSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new match: the
    // game type always, the match length while a match is under way, the skill never.
    static bool WillRestart(int entry, bool roomGameOver);
};

// The page's match item of the stored match (item 0 for a value the page does not offer), and
// the kind and value of an item.
int GinMatchItem(int kind, int games, int points);
void GinMatchOfItem(int item, int* kind, int* value);

// Adds the options (and the help frame) and selects the stored values.
void GinBuildSettingsPage(SettingsDialog* dialog, const GinState* state);
// Stores the page's choices in the options.
void GinApplySettings(SettingsDialog* dialog, GinState* state);
// True when the page's choices need a new match; roomGameOver is the room's answer to whether no
// game is in progress. The skill never does; the game type always does.
bool GinSettingsNeedRestart(SettingsDialog* dialog, const GinState* state, bool roomGameOver);
