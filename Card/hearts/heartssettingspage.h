// The Hearts page of the settings dialog: its options on the page builders, the stored values
// read into the controls and back, which changes need a new game, and the rollover help with
// its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class HeartsState;

constexpr int HEARTS_OPTION_HELP_COUNT = 14;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry HeartsRoomOptionHelp[HEARTS_OPTION_HELP_COUNT];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class HeartsSettingsHelpText : public kivText {
public:
    explicit HeartsSettingsHelpText(const HeartsState* state) : m_pState(state) {}
    void HandleEvent(kivEvent& event) override;
    // Whether the help of that entry carries the note that changing it starts a new game.
    bool NeedsRestartNote(int entry) const;

private:
    const HeartsState* m_pState;
};

// Adds the options (and the help frame) and selects the stored values.
void HeartsBuildSettingsPage(SettingsDialog* dialog, const HeartsState* state);
// Stores the page's choices in the options.
void HeartsApplySettings(SettingsDialog* dialog, HeartsState* state);
// True when the page's choices need a new game; roomGameOver is the room's answer to whether
// no game is in progress. Sorting, skill and finishing early never do.
bool HeartsSettingsNeedRestart(SettingsDialog* dialog, const HeartsState* state, bool roomGameOver);
