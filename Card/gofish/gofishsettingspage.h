// The Go Fish page of the settings dialog: the computer players' skill level, with a help
// text that follows the pointer over the three choices.
#pragma once

#include "kivlib/kivtext.h"

class GoFishState;
class SettingsDialog;

class GoFishSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

// Adds the skill choice and the help frame, with the stored skill selected.
void GoFishBuildSettingsPage(SettingsDialog* dialog, const GoFishState* state);
// Stores the chosen skill.
void GoFishApplySettings(SettingsDialog* dialog, GoFishState* state);
