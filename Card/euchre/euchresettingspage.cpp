/*
 * Builds the Euchre options page, copies its choices back to the stored options and tells whether
 * they call for a new game. Control ids tie these steps together, and the help table uses the same
 * ids to find the text for the control under the pointer. Ask EuchreSettingsNeedRestart before
 * EuchreApplySettings: once the choices are stored, page and data no longer differ.
 */
#include "Card/euchre/euchresettingspage.h"

#include "Card/cardsettingshelp.h"
#include "kivlib/stringlookup.h"

namespace euchre_settings {

// The help table repeats the option ids as plain numbers, so a changed id must be changed there
// too.
enum : int {
    kSortingOption = 1,
    kPointsOption = 2,
    kSkillOption = 3,
    kGameTypeBox = 10,
    kStickTheDealerOption = 11,
    kLeftAlwaysLeadsOption = 12,
    kHelpOption = 100,
};

}  // namespace euchre_settings

// clang-format off
const RolloverHelpEntry EuchreRoomOptionHelp[EUCHRE_OPTION_HELP_COUNT] = {
    {1, 0, 'R', "SID_EUCHRE_ROLLOVER1"},
    {1, 1, 'R', "SID_EUCHRE_ROLLOVER2"},
    {1, 2, 'R', "SID_EUCHRE_ROLLOVER3"},
    {2, 0, 'R', "SID_EUCHRE_ROLLOVER4"},
    {2, 1, 'R', "SID_EUCHRE_ROLLOVER5"},
    {2, 2, 'R', "SID_EUCHRE_ROLLOVER6"},
    {11, 0, 'C', "SID_EUCHRE_ROLLOVER7"},
    {3, 0, 'R', "SID_EUCHRE_ROLLOVER8"},
    {3, 1, 'R', "SID_EUCHRE_ROLLOVER9"},
    {3, 2, 'R', "SID_EUCHRE_ROLLOVER10"},
    {12, 0, 'C', "SID_EUCHRE_ROLLOVER11"},
};
// clang-format on

bool EuchreSettingsHelpText::NeedsRestartNote(int entry) {
    // A negative entry means no help row applies. With the game over, no note is needed.
    if (entry < 0 || IsShownRoomGameOver()) return false;
    // These are row indexes of EuchreRoomOptionHelp, not control ids: 3 to 5 are the points
    // choices, 6 is stick the dealer and 10 is left always leads. Reordering the table breaks this
    // test.
    return (entry >= 3 && entry <= 6) || entry == 10;
}

void EuchreSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, EUCHRE_OPTION_HELP_COUNT,
                                                       EuchreRoomOptionHelp);
    // Called for every event, with false as well, so the note follows the pointer.
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

void EuchreBuildSettingsPage(SettingsDialog* dialog, const EuchreGameData& data) {
    using namespace euchre_settings;
    if (!dialog) return;
    static const char* const kSorting[] = {"SID_EUCHRE_NONE", "SID_GENERIC_ASCENDING",
                                           "SID_GENERIC_DESCENDING"};
    static const char* const kPoints[] = {"SID_EUCHRE_5POINTS", "SID_EUCHRE_7POINTS", "SID_EUCHRE_10POINTS"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    dialog->AddRadioGroupByKeys(kSortingOption, GetString("SID_EUCHRE_CARDSORTING"), 12, 272, 243, 3,
                                kSorting, -1);
    dialog->AddRadioGroupByKeys(kPointsOption, GetString("SID_EUCHRE_WINNING"), 12, 163, 243, 3, kPoints, -1);
    dialog->AddGroupBox(kGameTypeBox, GetString("SID_EUCHRE_GAMETYPE"), 12, 78, 243, 70);
    dialog->AddCheckBox(kStickTheDealerOption, GetString("SID_EUCHRE_STICKTHEDEALER"), 18, 93);
    dialog->AddCheckBox(kLeftAlwaysLeadsOption, GetString("SID_EUCHRE_LEFTALWAYSLEADS"), 18, 116);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3, kSkill,
                                -1);
    dialog->AddHelpBox(kHelpOption, 266, 230, 243, 7, new EuchreSettingsHelpText);

    // Stored values are selected only after the controls with these ids have been added.
    if (data.m_bStickTheDealer) dialog->CheckCheckBox(kStickTheDealerOption);
    if (data.m_bLeftAlwaysLeads) dialog->CheckCheckBox(kLeftAlwaysLeadsOption);
    dialog->SetRadioSelection(kSortingOption, data.m_nCardSorting);
    // The option holds the chosen row, not the points: 0 is the 5-point game, 2 the 10-point game.
    dialog->SetRadioSelection(kPointsOption, data.m_nPointsToWin);
    // Skill is stored from 1 but the radio rows count from 0: skill 2 selects row 1, intermediate.
    // EuchreApplySettings adds the 1 back.
    dialog->SetRadioSelection(kSkillOption, data.m_nSkillLevel - 1);
}

void EuchreApplySettings(SettingsDialog* dialog, EuchreGameData& data) {
    using namespace euchre_settings;
    if (!dialog) return;
    data.m_nCardSorting = static_cast<uint8_t>(dialog->GetRadioSelection(kSortingOption));
    data.m_nPointsToWin = static_cast<uint8_t>(dialog->GetRadioSelection(kPointsOption));
    data.m_bStickTheDealer = dialog->IsCheckBoxChecked(kStickTheDealerOption) ? 1 : 0;
    data.m_bLeftAlwaysLeads = dialog->IsCheckBoxChecked(kLeftAlwaysLeadsOption) ? 1 : 0;
    data.m_nSkillLevel = dialog->GetRadioSelection(kSkillOption) + 1;
    // Runs last, so that it sees all five new values together.
    data.Validate();
}

bool EuchreSettingsNeedRestart(SettingsDialog* dialog, const EuchreGameData& data, bool gameOver) {
    using namespace euchre_settings;
    if (!dialog || gameOver) return false;
    // Sorting and skill are left out, so changing them needs no new game. Keep these three options
    // in step with NeedsRestartNote. If row 0 is stored and the page has row 2, the result is
    // true.
    return dialog->GetRadioSelection(kPointsOption) != data.m_nPointsToWin ||
           dialog->IsCheckBoxChecked(kStickTheDealerOption) != (data.m_bStickTheDealer != 0) ||
           dialog->IsCheckBoxChecked(kLeftAlwaysLeadsOption) != (data.m_bLeftAlwaysLeads != 0);
}
