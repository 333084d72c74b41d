/*
 * Moves three Pitch options between the game state and radio groups in the settings dialog, and
 * shows help for the control under the pointer. PitchBuildSettingsPage adds the controls and
 * selects the stored values; PitchApplySettings writes the selections back.
 * PitchSettingsNeedRestart compares the selected winning score with the stored one, so it has to
 * be asked before the apply, which makes the two equal.
 */
#include "Card/pitch/pitchsettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/pitch/pitchstate.h"
#include "kivlib/stringlookup.h"

namespace pitch_settings {

// The ids 1 to 3 are also the first field of the PitchRoomOptionHelp rows, so the two have to
// change together.
enum : int {
    kSortingOption = 1,
    kSkillOption = 2,
    kWinningOption = 3,
    kHelpOption = 100,
};

// The item of a stored winning score; any score but 11 and 21 shows as 7.
int WinningItem(int score) {
    // The items follow the order of PITCH_WINNING_SCORES, which turns an item back into a score:
    // 21 gives item 2, and entry 2 is 21.
    return score == 11 ? 1 : score == 21 ? 2 : 0;
}

}  // namespace pitch_settings

// clang-format off
const RolloverHelpEntry PitchRoomOptionHelp[PITCH_OPTION_HELP_COUNT] = {
    {1, 0, 'R', "SID_PITCH_ROLLOVER1"},
    {1, 1, 'R', "SID_PITCH_ROLLOVER2"},
    {2, 0, 'R', "SID_PITCH_ROLLOVER3"},
    {2, 1, 'R', "SID_PITCH_ROLLOVER4"},
    {2, 2, 'R', "SID_PITCH_ROLLOVER5"},
    {3, 0, 'R', "SID_PITCH_ROLLOVER6"},
    {3, 1, 'R', "SID_PITCH_ROLLOVER7"},
    {3, 2, 'R', "SID_PITCH_ROLLOVER8"},
};
// clang-format on

bool PitchSettingsHelpText::NeedsRestartNote(int entry) {
    // Entries 5 to 7 are the positions, counted from 0, of the three winning score rows in
    // PitchRoomOptionHelp; moving rows there means changing this range.
    return entry >= 5 && entry <= 7 && !IsShownRoomGameOver();
}

void PitchSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, PITCH_OPTION_HELP_COUNT, PitchRoomOptionHelp);
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

void PitchBuildSettingsPage(SettingsDialog* dialog, const PitchState* state) {
    using namespace pitch_settings;
    if (!dialog || !state) return;
    static const char* const kSorting[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    static const char* const kWinning[] = {"7", "11", "21"};
    dialog->AddRadioGroupByKeys(kSortingOption, GetString("SID_PITCH_CARDSORTING"), 12, 78, 243, 2, kSorting,
                                136);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3, kSkill,
                                -1);
    dialog->AddRadioGroup(kWinningOption, GetString("SID_PITCH_WINNINGSCORE"), 12, 157, 243, 3, kWinning, -1);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, 6, new PitchSettingsHelpText);

    dialog->SetRadioSelection(kSortingOption, state->GetSortAscending() ? 0 : 1);
    // Skill levels are stored from 1 and items count from 0, so level 3 selects item 2, the
    // expert; PitchApplySettings adds the 1 back.
    dialog->SetRadioSelection(kSkillOption, state->GetSkillLevel() - 1);
    dialog->SetRadioSelection(kWinningOption, WinningItem(state->GetWinningScore()));
}

void PitchApplySettings(SettingsDialog* dialog, PitchState* state) {
    using namespace pitch_settings;
    if (!dialog || !state) return;
    state->SetSortAscending(dialog->GetRadioSelection(kSortingOption) == 0);
    state->SetSkillLevel(dialog->GetRadioSelection(kSkillOption) + 1);
    const int winning = dialog->GetRadioSelection(kWinningOption);
    // A selection outside 0 to 2 would index past the table, so it stores the first score, 7.
    state->SetWinningScore(PITCH_WINNING_SCORES[winning >= 0 && winning < 3 ? winning : 0]);
}

bool PitchSettingsNeedRestart(SettingsDialog* dialog, const PitchState* state, bool roomGameOver) {
    using namespace pitch_settings;
    if (!dialog || !state || roomGameOver) return false;
    return dialog->GetRadioSelection(kWinningOption) != WinningItem(state->GetWinningScore());
}
