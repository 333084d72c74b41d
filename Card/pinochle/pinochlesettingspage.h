// The Pinochle page of the settings dialog: the game type (not in two-hand), the card order,
// the skill level, finishing early, and the rollover help with the restart note.
#pragma once

#include "kivlib/kivtext.h"

class PinochleGame;
class SettingsDialog;

class PinochleSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // The game-type items restart a game in progress.
    static bool ShowsRestartNote(int entry, bool roomGameOver);
};

void PinochleBuildSettingsPage(SettingsDialog* dialog, const PinochleGame& game);
// The type chosen differs from the stored one (never in two-hand).
bool PinochleSettingsNeedRestart(SettingsDialog* dialog, const PinochleGame& game);
// Stores the options and shows the table again; the hands are laid out again unless the deal,
// the auction or the meld is under way or the type changed.
void PinochleApplySettings(SettingsDialog* dialog, PinochleGame& game);
