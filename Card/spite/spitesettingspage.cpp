/*
 * Lays out the radio groups of the page, sets them from the stored options and reads them back
 * into a choice. The conversion to and from stored values is left to the settings choice
 * functions, so the code here deals in item numbers alone. Building selects the items and then
 * enables or disables the targets; the button handler keeps that in step as the scoring changes.
 * Applying and the restart test both go through SpiteReadSettingsPage, which falls back on the
 * stored choice.
 */
#include "Card/spite/spitesettingspage.h"

#include "Card/cardsettingshelp.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace spite_settings_page_detail {

constexpr int kRadioFont = 31;
constexpr int kRadioSelectedFont = 69;
constexpr int kRadioDisabledFont = 66;
constexpr int kLabelGap = 20;

// One radio button of the scoring box: the option decides its group, the item its number within
// the group.
struct SpiteScoringButton {
    int option;
    int item;
    const char* key;
    int x;
    int y;
};
// Both groups share one box; the targets sit at x 40, indented under match play at x 23. Items of
// an option must stay in order from 0, as the selection is read back as an item number.
constexpr SpiteScoringButton kScoringButtons[] = {
    {SPITE_OPTION_SCORING, 0, "SID_SPITE_SINGLE_GAMES", 23, 93},
    {SPITE_OPTION_SCORING, 1, "SID_SPITE_MATCH_PLAY", 23, 118},
    {SPITE_OPTION_TARGET, 0, "SID_SPITE_PLAY_TO_25", 40, 140},
    {SPITE_OPTION_TARGET, 1, "SID_SPITE_PLAY_TO_50", 40, 160},
    {SPITE_OPTION_TARGET, 2, "SID_SPITE_PLAY_TO_100", 40, 180},
};

bool HasRadioGroup(SettingsDialog* dialog, int option) {
    // Group ids follow from the option: 151 for scoring, 451 for the targets.
    return dialog->GetRadioButtonGroup(option * 100 + 51) != nullptr;
}

}  // namespace spite_settings_page_detail

// clang-format off
const RolloverHelpEntry SpiteRoomOptionHelp[SPITE_OPTION_HELP_COUNT] = {
    {SPITE_OPTION_SCORING, 0, 'R', "SID_SPITE_ROLLOVER6"},
    {SPITE_OPTION_SCORING, 1, 'R', "SID_SPITE_ROLLOVER7"},
    {SPITE_OPTION_TARGET, 0, 'R', "SID_SPITE_ROLLOVER8"},
    {SPITE_OPTION_TARGET, 1, 'R', "SID_SPITE_ROLLOVER9"},
    {SPITE_OPTION_TARGET, 2, 'R', "SID_SPITE_ROLLOVER10"},
    {SPITE_OPTION_CENTERS, 0, 'R', "SID_SPITE_ROLLOVER1"},
    {SPITE_OPTION_CENTERS, 1, 'R', "SID_SPITE_ROLLOVER2"},
    {SPITE_OPTION_SKILL, 0, 'R', "SID_SPITE_ROLLOVER3"},
    {SPITE_OPTION_SKILL, 1, 'R', "SID_SPITE_ROLLOVER4"},
    {SPITE_OPTION_SKILL, 2, 'R', "SID_SPITE_ROLLOVER5"},
};
// clang-format on

bool SpiteSettingsHelpText::WantsRestartWarning(int entry, bool gameInProgress) {
    // A negative entry means no control with help is under the pointer.
    if (entry < 0) return false;
    // Entries are places in SpiteRoomOptionHelp: 0 and 1 scoring, 2 to 4 targets, 5 and 6 center
    // piles, 7 to 9 skill. Reordering that table changes what these limits select.
    if (entry >= 2 && !gameInProgress) return false;
    return entry <= 6;
}

void SpiteSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, SPITE_OPTION_HELP_COUNT, SpiteRoomOptionHelp);
    ShowSettingsRestartNote(*this, WantsRestartWarning(entry, !IsShownRoomGameOver()));
}

void SpiteBuildSettingsPage(SettingsDialog* dialog, const SpiteGameData& stored) {
    using namespace spite_settings_page_detail;
    if (!dialog) return;
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    static const char* const kCenters[] = {"SID_SPITE_THREE_CENTER_STACKS", "SID_SPITE_FOUR_CENTER_STACKS"};
    dialog->AddGroupBox(SPITE_OPTION_SCORING, GetString("SID_SPITE_SCORING"), 11, 78, 243, 150);
    // Null for the first button of an option; after that, the group returned by the call before,
    // so the buttons of one option join the same group.
    kivRadioButtonGroup* groups[2] = {};
    for (const SpiteScoringButton& button : kScoringButtons) {
        // A reference into the array, so the assignment below keeps the group for the next button
        // and for the tab.
        kivRadioButtonGroup*& group = groups[button.option == SPITE_OPTION_SCORING ? 0 : 1];
        group = dialog->AddRadioButton(
            nullptr, group, SettingsDialog::GetControlId(button.option, button.item),
            button.option * 100 + 51, pictures::kRadioButton, button.x, button.y, 1, GetString(button.key),
            kRadioFont, kRadioSelectedFont, kRadioDisabledFont, -1, kLabelGap, 0);
    }
    if (kivTab* tab = dialog->GetSettingsTab())
        for (kivRadioButtonGroup* group : groups)
            if (group) tab->AddPageView(group);
    dialog->AddRadioGroupByKeys(SPITE_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 11, 278, 243, 3,
                                kSkill, -1);
    dialog->AddRadioGroupByKeys(SPITE_OPTION_CENTERS, GetString("SID_SPITE_CENTER_STACKS"), 266, 78, 243, 2,
                                kCenters, -1);
    dialog->AddHelpBox(SPITE_OPTION_HELP, 266, 244, 243, 6, new SpiteSettingsHelpText);

    // Selections are set once the groups exist, and the targets are selected even in single games,
    // so that switching to match play shows the stored one.
    const SpiteSettingsChoice choice = ReadSpiteSettingsChoice(stored);
    dialog->SetRadioSelection(SPITE_OPTION_SKILL, choice.skillItem);
    dialog->SetRadioSelection(SPITE_OPTION_CENTERS, choice.centersItem);
    dialog->SetRadioSelection(SPITE_OPTION_TARGET, choice.targetItem);
    dialog->SetRadioSelection(SPITE_OPTION_SCORING, choice.scoringItem);
    if (AreSpiteTargetsEnabled(choice))
        dialog->EnableRadioGroup(SPITE_OPTION_TARGET);
    else
        dialog->DisableRadioGroup(SPITE_OPTION_TARGET);
}

void SpiteOnSettingsButton(SettingsDialog* dialog, int id) {
    if (!dialog) return;
    // The ids are those of scoring items 0 and 1, 100 + 52 and 100 + 53; other buttons leave the
    // targets alone.
    if (id == SPITE_SINGLE_GAMES_BUTTON) dialog->DisableRadioGroup(SPITE_OPTION_TARGET);
    if (id == SPITE_MATCH_PLAY_BUTTON) dialog->EnableRadioGroup(SPITE_OPTION_TARGET);
}

SpiteSettingsChoice SpiteReadSettingsPage(SettingsDialog* dialog, const SpiteGameData& stored) {
    using namespace spite_settings_page_detail;
    // Starting from the stored choice lets each early return hand back usable values for what was
    // not read.
    SpiteSettingsChoice choice = ReadSpiteSettingsChoice(stored);
    if (!dialog) return choice;
    choice.skillItem = dialog->GetRadioSelection(SPITE_OPTION_SKILL);
    choice.centersItem = dialog->GetRadioSelection(SPITE_OPTION_CENTERS);
    // Without the scoring group the targets are not read either, and both keep their stored items.
    if (!HasRadioGroup(dialog, SPITE_OPTION_SCORING)) {
        Assert("groupScoring", "spiteroom", __LINE__);
        return choice;
    }
    choice.scoringItem = dialog->GetRadioSelection(SPITE_OPTION_SCORING);
    if (!HasRadioGroup(dialog, SPITE_OPTION_TARGET)) {
        Assert("groupMatchScores", "spiteroom", __LINE__);
        return choice;
    }
    choice.targetItem = dialog->GetRadioSelection(SPITE_OPTION_TARGET);
    return choice;
}

SpiteGameData SpiteApplySettingsPage(SettingsDialog* dialog, const SpiteGameData& stored) {
    // With no dialog the stored options still pass through the choice, so an unlisted match target
    // such as 75 comes back as 25.
    return ApplySpiteSettingsChoice(SpiteReadSettingsPage(dialog, stored), stored);
}

bool SpiteSettingsPageNeedsRestart(SettingsDialog* dialog, const SpiteGameData& stored, bool gameInProgress) {
    // Leaves before the page is read, so its missing-group asserts are not reached when no restart
    // could be needed.
    if (!dialog || !gameInProgress) return false;
    return SpiteSettingsNeedRestart(SpiteReadSettingsPage(dialog, stored), stored, gameInProgress);
}
