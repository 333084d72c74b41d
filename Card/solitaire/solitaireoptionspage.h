// The solitaire page of the settings dialog: the current type's options (Klondike's draw as a
// radio group), stored in the player's solitaire block; which changes deal a new game at once or
// need a restart; the rollover help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class SolitaireProfile;

constexpr int kSolOptionHelpCount = 7;
constexpr int kSolKlondikeDrawOption = 1;
constexpr int kSolHelpBoxOption = 100;

// The help under the pointer; with a restart note where changing the option restarts the game.
class SolitaireSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // The entries are the options 0..4 (Klondike's radio items 0..3 and its box 4), 5 and 6.
    static bool NeedsRestartNote(int entry);
    static bool AlwaysRestarts(int entry);
};

// The page's decisions for a type against the stored bits, with the dialog's boxes as they stand.
// The rollover help of the type: seven rows of string keys.
void BuildSolRolloverHelp(int type, RolloverHelpEntry (&table)[kSolOptionHelpCount]);
bool SolAlwaysRestarts(int type, int entry, SettingsDialog& dialog);
// scriptState is the room script's; overOrUntouched whether no deal is in progress.
bool SolNeedsRestartNote(int type, int entry, SettingsDialog& dialog, int scriptState, bool overOrUntouched);
void SolBuildSettingsPage(SettingsDialog& dialog, int type, const SolitaireProfile& profile);
// Stores the boxes in the option bits; nothing is saved.
void SolStoreSettings(SettingsDialog& dialog, int type, SolitaireProfile& profile);
bool SolChangeNeedsNewDeal(SettingsDialog& dialog, int type, const SolitaireProfile& profile);
bool SolSettingsNeedRestart(SettingsDialog& dialog, int type, const SolitaireProfile& profile,
                            int scriptState, bool gameOver);
