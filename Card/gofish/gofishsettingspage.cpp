/*
 * Builds the skill page of the settings dialog from the stored skill and writes the choice back
 * when the settings are applied; building and applying find the radio group by the same option
 * number, and both do nothing without a dialog or a state.
 */
#include "Card/gofish/gofishsettingspage.h"

#include <iterator>

#include "Card/gofish/gofishstate.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"

namespace {

constexpr int kSkillOption = 1;
constexpr int kHelpOption = 100;

// clang-format off
const RolloverHelpEntry kSkillHelp[] = {
    {kSkillOption, 0, 'R', "SID_GOFISH_ROLLOVER1"},
    {kSkillOption, 1, 'R', "SID_GOFISH_ROLLOVER2"},
    {kSkillOption, 2, 'R', "SID_GOFISH_ROLLOVER3"},
};
// clang-format on

}  // namespace

void GoFishSettingsHelpText::HandleEvent(kivEvent& event) {
    SettingsDialog::ShowRolloverHelp(this, event, nullptr, static_cast<int>(std::size(kSkillHelp)),
                                     kSkillHelp);
}

void GoFishBuildSettingsPage(SettingsDialog* dialog, const GoFishState* state) {
    if (!dialog || !state) return;
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 12, 74, 243, 3, kSkill,
                                -1);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, 6, new GoFishSettingsHelpText);
    // Skills count from 1 and radio buttons from 0, so skill 3 selects button 2, and
    // GoFishApplySettings adds the 1 back.
    dialog->SetRadioSelection(kSkillOption, state->GetSkill() - 1);
}

void GoFishApplySettings(SettingsDialog* dialog, GoFishState* state) {
    if (!dialog || !state) return;
    state->SetSkill(dialog->GetRadioSelection(kSkillOption) + 1);
}
