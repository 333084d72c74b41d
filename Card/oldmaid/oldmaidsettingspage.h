// The Old Maid page of the settings dialog: its one option, tutorial mode, with a help text
// that explains it while the pointer is on the check box.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class OldMaidGame;

// The option's check box is the page's first control.
constexpr int OLDMAID_TUTORIAL_OPTION = 0;

class OldMaidSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

// Adds the option and the help frame, checked by the signed-in player's tutorial mode.
void OldMaidBuildSettingsPage(SettingsDialog* dialog, const OldMaidGame& game);
// Stores the check box in the tutorial mode.
void OldMaidApplySettings(SettingsDialog* dialog, OldMaidGame& game);
