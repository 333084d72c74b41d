/*
 * Fills the Old Maid page of the settings dialog and carries its one check box to and from the
 * game. Building ticks the box from the current tutorial mode, and applying writes the box back.
 * Both do nothing without a dialog.
 */
#include "Card/oldmaid/oldmaidsettingspage.h"

#include "Card/oldmaid/oldmaidgame.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr int kGameOptionsBox = 10;
constexpr int kHelpOption = 100;
constexpr int kHelpLines = 6;

const RolloverHelpEntry kHelp[] = {
    {OLDMAID_TUTORIAL_OPTION, 0, 'C', "SID_OLDMAID_ROLLOVER1"},
};

}  // namespace

void OldMaidSettingsHelpText::HandleEvent(kivEvent& event) {
    // The count of 1 is the number of entries in kHelp and must grow with it.
    SettingsDialog::ShowRolloverHelp(this, event, nullptr, 1, kHelp);
}

void OldMaidBuildSettingsPage(SettingsDialog* dialog, const OldMaidGame& game) {
    if (!dialog) return;
    dialog->AddGroupBox(kGameOptionsBox, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 74, 243, 51);
    dialog->AddCheckBox(OLDMAID_TUTORIAL_OPTION, GetString("SID_OLDMAID_TUTORIALMODE"), 18, 97);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, kHelpLines, new OldMaidSettingsHelpText);
    if (game.IsTutorialMode()) dialog->CheckCheckBox(OLDMAID_TUTORIAL_OPTION);
}

void OldMaidApplySettings(SettingsDialog* dialog, OldMaidGame& game) {
    if (!dialog) return;
    game.SetTutorialMode(dialog->IsCheckBoxChecked(OLDMAID_TUTORIAL_OPTION));
}
