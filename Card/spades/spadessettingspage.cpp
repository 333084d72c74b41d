/*
 * Fills the Spades settings page from the stored options and writes the page's choices back
 * through the rules state. The radio groups work in item numbers, so scores are translated through
 * the two score tables and skill by an offset of one, in opposite directions when building and
 * applying. The restart question compares the page with the stored scores, so it has to be asked
 * before the choices are applied. The help text uses the order of its table to tell which entries
 * carry the restart note.
 */
#include "Card/spades/spadessettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/spades/spadesstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace spades_settings {

// These numbers are also the first column of the rollover table, so a control renumbered here
// needs its help entries changed too.
enum : int {
    kSortingOption = 1,
    kSkillOption = 2,
    kWinningOption = 3,
    kLosingOption = 4,
    kGameOptionsBox = 7,
    kFinishEarlyOption = 8,
    kHelpOption = 100,
};

// The item of a stored score; an unknown one is reported and shows as the first.
int ScoreItem(const int (&scores)[4], int score) {
    // A score of 750 gives item 2; a stored 600 matches nothing, raises the assertion and gives
    // item 0.
    for (int i = 0; i < 4; i++)
        if (scores[i] == score) return i;
    Assert("false", "spadesroom", __LINE__);
    return 0;
}

}  // namespace spades_settings

// clang-format off
const RolloverHelpEntry SpadesRoomOptionHelp[SPADES_OPTION_HELP_COUNT] = {
    {1, 0, 'R', "SID_SPADES_ROLLOVER1"},
    {1, 1, 'R', "SID_SPADES_ROLLOVER2"},
    {2, 0, 'R', "SID_SPADES_ROLLOVER3"},
    {2, 1, 'R', "SID_SPADES_ROLLOVER4"},
    {2, 2, 'R', "SID_SPADES_ROLLOVER5"},
    {8, 0, 'C', "SID_CARD_CLAIMTRICKS"},
    {3, 0, 'R', "SID_SPADES_ROLLOVER7"},
    {3, 1, 'R', "SID_SPADES_ROLLOVER8"},
    {3, 2, 'R', "SID_SPADES_ROLLOVER9"},
    {3, 3, 'R', "SID_SPADES_ROLLOVER10"},
    {4, 0, 'R', "SID_SPADES_ROLLOVER11"},
    {4, 1, 'R', "SID_SPADES_ROLLOVER12"},
    {4, 2, 'R', "SID_SPADES_ROLLOVER13"},
    {4, 3, 'R', "SID_SPADES_ROLLOVER14"},
};
// clang-format on

bool SpadesSettingsHelpText::NeedsRestartNote(int entry) {
    // Entries 0 to 5 are sorting, skill and finishing early; 6 to 13 are the two score groups. The
    // test goes by position, so an entry added to the table ahead of the scores would move this
    // limit.
    return entry > 5 && !IsShownRoomGameOver();
}

void SpadesSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, SPADES_OPTION_HELP_COUNT,
                                                       SpadesRoomOptionHelp);
    // Called with false as well, so the note follows the entry now shown.
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

void SpadesBuildSettingsPage(SettingsDialog* dialog, const SpadesState* state) {
    using namespace spades_settings;
    if (!dialog || !state) return;
    static const char* const kSorting[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    // These labels stand in the order of SPADES_WINNING_SCORES, and the losing ones in that of
    // SPADES_LOSING_SCORES. The selected item indexes those arrays, so a label moved alone would
    // store a different score than it shows.
    static const char* const kWinning[] = {"250", "500", "750", "1000"};
    static const char* const kLosing[] = {"-100", "-200", "-300", "-400"};
    dialog->AddRadioGroupByKeys(kSortingOption, GetString("SID_SPADES_CARDSORTING"), 12, 78, 243, 2, kSorting,
                                136);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3, kSkill,
                                -1);
    dialog->AddRadioGroup(kWinningOption, GetString("SID_SPADES_WINNINGSCORE"), 12, 208, 243, 4, kWinning,
                          136);
    dialog->AddRadioGroup(kLosingOption, GetString("SID_SPADES_LOSINGSCORE"), 12, 297, 243, 4, kLosing, 136);
    dialog->AddGroupBox(kGameOptionsBox, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 143, 243, 43);
    dialog->AddCheckBox(kFinishEarlyOption, GetString("SID_SPADES_FINISHEARLY"), 18, 158);
    dialog->AddHelpBox(kHelpOption, 266, 245, 243, 6, new SpadesSettingsHelpText);

    dialog->SetRadioSelection(kSortingOption, state->GetSortAscending() ? 0 : 1);
    // Skill is stored from 1 and items count from 0: a stored 3 selects item 2, the expert.
    dialog->SetRadioSelection(kSkillOption, state->GetSkillLevel() - 1);
    dialog->SetRadioSelection(kWinningOption, ScoreItem(SPADES_WINNING_SCORES, state->GetWinningScore()));
    dialog->SetRadioSelection(kLosingOption, ScoreItem(SPADES_LOSING_SCORES, state->GetLosingScore()));
    // Only a set option touches the box; otherwise it stays as it was added.
    if (state->GetFinishEarly()) dialog->CheckCheckBox(kFinishEarlyOption);
}

// The reverse of building the page. Each setter reads the whole options block, changes one field
// and writes it back, so the calls do not undo one another.
void SpadesApplySettings(SettingsDialog* dialog, SpadesState* state) {
    using namespace spades_settings;
    if (!dialog || !state) return;
    state->SetSortAscending(dialog->GetRadioSelection(kSortingOption) == 0);
    state->SetSkillLevel(dialog->GetRadioSelection(kSkillOption) + 1);
    state->SetFinishEarly(dialog->IsCheckBoxChecked(kFinishEarlyOption));
    const int winning = dialog->GetRadioSelection(kWinningOption);
    // A selection outside the four items keeps the stored score and raises the assertion instead
    // of reading past the table.
    if (winning >= 0 && winning < 4)
        state->SetWinningScore(SPADES_WINNING_SCORES[winning]);
    else
        Assert("false", "spadesroom", __LINE__);
    const int losing = dialog->GetRadioSelection(kLosingOption);
    if (losing >= 0 && losing < 4)
        state->SetLosingScore(SPADES_LOSING_SCORES[losing]);
    else
        Assert("false", "spadesroom", __LINE__);
}

// Compares items, not scores. With 500 stored, item 1 needs no restart and item 2 does. After
// SpadesApplySettings the two sides would match and the answer would be false.
bool SpadesSettingsNeedRestart(SettingsDialog* dialog, const SpadesState* state, bool roomGameOver) {
    using namespace spades_settings;
    if (!dialog || !state || roomGameOver) return false;
    const int winning = dialog->GetRadioSelection(kWinningOption);
    const int losing = dialog->GetRadioSelection(kLosingOption);
    return winning != ScoreItem(SPADES_WINNING_SCORES, state->GetWinningScore()) ||
           losing != ScoreItem(SPADES_LOSING_SCORES, state->GetLosingScore());
}
