// The Tarot page of the settings dialog: its options, the stored values read into the controls
// and back, which changes need a new game, and the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class TarotState;

constexpr int TAROT_OPTION_HELP_COUNT = 16;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry TarotRoomOptionHelp[TAROT_OPTION_HELP_COUNT];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class TarotSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game: the
    // end of the game, taker leads, misere and declaring before play, while a game is under way.
    static bool NeedsRestartNote(int entry);
};

// The end-of-game item of the stored options: 500 and 1000 points, 8 and 20 hands.
int TarotEndOfGameItem(const TarotState& state);
// Adds the options (and the help frame), selects the stored values and answers the end-of-game
// item shown.
int TarotBuildSettingsPage(SettingsDialog* dialog, const TarotState* state);
// Stores the page's choices in the options.
void TarotApplySettings(SettingsDialog* dialog, TarotState* state);
// True when the page's choices need a new game; roomGameOver is the room's answer to whether no
// game is in progress, shownEndOfGame the end-of-game item the page was built with.
bool TarotSettingsNeedRestart(SettingsDialog* dialog, const TarotState* state, bool roomGameOver,
                              int shownEndOfGame);
