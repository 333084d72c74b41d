// The Euchre page of the settings dialog: card sorting, points to win, the two rule options and
// the skill level, with the rollover help and its restart note.
#pragma once

#include "Card/euchre/euchregamedata.h"
#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

constexpr int EUCHRE_OPTION_HELP_COUNT = 11;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry EuchreRoomOptionHelp[EUCHRE_OPTION_HELP_COUNT];

// The help text in the page's help frame; it shows the help of the control under the pointer.
class EuchreSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Points to win, stick the dealer and left always leads start a new game while one is under
    // way.
    static bool NeedsRestartNote(int entry);
};

// Adds the options (and the help frame) and selects the stored values.
void EuchreBuildSettingsPage(SettingsDialog* dialog, const EuchreGameData& data);
// The page's choices into the options; the counters stay.
void EuchreApplySettings(SettingsDialog* dialog, EuchreGameData& data);
// True when the page's choices need a new game; gameOver: no game is in progress.
bool EuchreSettingsNeedRestart(SettingsDialog* dialog, const EuchreGameData& data, bool gameOver);
