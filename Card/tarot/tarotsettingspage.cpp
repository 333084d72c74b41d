/*
 * Lays out the Tarot options in the settings dialog and moves their values between the controls
 * and the stored options. Building the page selects the stored values and answers the end-of-game
 * item shown, which is handed back later when asking whether the choices need a new game. That
 * question compares the controls with the options as still stored, so it has to be asked before
 * the choices are applied. Radio items and check boxes stand for stored values by position and id,
 * so the ids, label arrays, help table and the switch that stores the choices must agree.
 */
#include "Card/tarot/tarotsettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/tarot/tarotstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace tarot_settings {

// The ids are also the first column of TarotRoomOptionHelp. The seven check boxes must keep
// consecutive ids from kFinishEarlyOption, in the order of the boxes array, because the page
// checks them by adding an index to that first id.
enum : int {
    kSortingOption = 1,
    kSkillOption = 2,
    kEndOption = 3,
    kGroupOption = 4,
    kFinishEarlyOption = 5,
    kTakerLeadsOption = 6,
    kMisereOption = 7,
    kDeclareOption = 8,
    kPointsTakenOption = 9,
    kCardValuesOption = 10,
    kLegalPlaysOption = 11,
    kHelpOption = 100,
};

}  // namespace tarot_settings

// clang-format off
const RolloverHelpEntry TarotRoomOptionHelp[TAROT_OPTION_HELP_COUNT] = {
    {1, 0, 'R', "SID_TAROT_ROLLOVER1"},
    {1, 1, 'R', "SID_TAROT_ROLLOVER2"},
    {2, 0, 'R', "SID_TAROT_ROLLOVER3"},
    {2, 1, 'R', "SID_TAROT_ROLLOVER4"},
    {2, 2, 'R', "SID_TAROT_ROLLOVER5"},
    {3, 0, 'R', "SID_TAROT_ROLLOVER6"},
    {3, 1, 'R', "SID_TAROT_ROLLOVER7"},
    {3, 2, 'R', "SID_TAROT_ROLLOVER8"},
    {3, 3, 'R', "SID_TAROT_ROLLOVER9"},
    {5, 0, 'C', "SID_TAROT_ROLLOVER10"},
    {6, 0, 'C', "SID_TAROT_ROLLOVER11"},
    {7, 0, 'C', "SID_TAROT_ROLLOVER12"},
    {8, 0, 'C', "SID_TAROT_ROLLOVER13"},
    {9, 0, 'C', "SID_TAROT_ROLLOVER14"},
    {10, 0, 'C', "SID_TAROT_ROLLOVER15"},
    {11, 0, 'C', "SID_TAROT_ROLLOVER16"},
};
// clang-format on

bool TarotSettingsHelpText::NeedsRestartNote(int entry) {
    // A negative entry means no help is shown, and with no game in progress there is nothing to
    // restart.
    if (entry < 0 || IsShownRoomGameOver()) return false;
    // Entries are indexes into TarotRoomOptionHelp, not option ids: 5 to 8 are the four
    // end-of-game items, 10 to 12 taker leads, misere and declaring. Entry 9 between them is
    // finish early, which carries no note. Adding a row to the table shifts these numbers.
    return (entry >= 5 && entry <= 8) || (entry >= 10 && entry <= 12);
}

void TarotSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, TAROT_OPTION_HELP_COUNT, TarotRoomOptionHelp);
    // Called with false as well as true, so that the note follows the entry of the latest event.
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

// Must stay the inverse of the switch in TarotApplySettings. A stored number that is not on the
// page asserts and, if the assert returns, shows as the second item of its kind: 750 points gives
// item 1, 12 hands gives item 3.
int TarotEndOfGameItem(const TarotState& state) {
    if (state.GetEndOfGameType() == TAROT_END_SCORE) {
        const int score = state.GetWinningScore();
        if (score == 500) return 0;
        if (score != 1000) Assert("false", "tarotroom", __LINE__);
        return 1;
    }
    const int hands = state.GetNumberOfHands();
    if (hands == 8) return 2;
    if (hands != 20) Assert("false", "tarotroom", __LINE__);
    return 3;
}

int TarotBuildSettingsPage(SettingsDialog* dialog, const TarotState* state) {
    using namespace tarot_settings;
    // Zero is also the item for 500 points, so the answer does not tell a caller that the page was
    // not built.
    if (!dialog || !state) return 0;
    static const char* const kSorting[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    // The order here is the item number that TarotEndOfGameItem answers and TarotApplySettings
    // switches on.
    static const char* const kEnd[] = {"SID_TAROT_500POINTS", "SID_TAROT_1000POINTS", "SID_TAROT_8HANDS",
                                       "SID_TAROT_20HANDS"};
    dialog->AddRadioGroupByKeys(kSortingOption, GetString("SID_TAROT_CARDSORTING"), 266, 192, 242, 2,
                                kSorting, 387);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 11, 288, 242, 3, kSkill,
                                137);
    dialog->AddRadioGroupByKeys(kEndOption, GetString("SID_TAROT_ENDOFGAME"), 11, 192, 242, 4, kEnd, 152);
    dialog->AddGroupBox(kGroupOption, GetString("SID_GENERIC_GAMEOPTIONS"), 11, 77, 497, 100);
    dialog->AddCheckBox(kFinishEarlyOption, GetString("SID_TAROT_FINISHEARLY"), 18, 87);
    dialog->AddCheckBox(kTakerLeadsOption, GetString("SID_TAROT_TAKERLEADS"), 18, 108);
    dialog->AddCheckBox(kMisereOption, GetString("SID_TAROT_ALLOWMISERE"), 18, 129);
    dialog->AddCheckBox(kDeclareOption, GetString("SID_TAROT_DECLAREBEFOREPLAYING"), 18, 150);
    dialog->AddCheckBox(kPointsTakenOption, GetString("SID_TAROT_SHOWPOINTSTAKEN"), 318, 87);
    dialog->AddCheckBox(kCardValuesOption, GetString("SID_TAROT_SHOWCARDVALUES"), 318, 108);
    dialog->AddCheckBox(kLegalPlaysOption, GetString("SID_TAROT_SHOWLEGALPLAYS"), 318, 129);
    dialog->AddHelpBox(kHelpOption, 266, 252, 242, 5, new TarotSettingsHelpText);

    dialog->SetRadioSelection(kSortingOption, state->GetSortAscending() ? 0 : 1);
    // Skill levels count from 1 and radio items from 0, so level 3 selects item 2, expert.
    dialog->SetRadioSelection(kSkillOption, state->GetSkillLevel() - 1);
    const int end = TarotEndOfGameItem(*state);
    dialog->SetRadioSelection(kEndOption, end);
    // Listed in the order of the check box ids: index 3, for example, is added to
    // kFinishEarlyOption (5) to give kDeclareOption (8).
    const bool boxes[] = {state->GetFinishEarly(),     state->GetTakerLeads(),
                          state->GetAllowMisere(),     state->GetDeclareBeforePlaying(),
                          state->GetShowPointsTaken(), state->GetShowCardValues(),
                          state->GetShowLegalPlays()};
    // Only the options that are on are sent to the dialog, which counts on newly added boxes being
    // unchecked.
    for (int n = 0; n < 7; n++)
        if (boxes[n]) dialog->CheckCheckBox(kFinishEarlyOption + n);
    return end;
}

void TarotApplySettings(SettingsDialog* dialog, TarotState* state) {
    using namespace tarot_settings;
    if (!dialog || !state) return;
    state->SetSortAscending(dialog->GetRadioSelection(kSortingOption) == 0);
    state->SetSkillLevel(dialog->GetRadioSelection(kSkillOption) + 1);
    // Only the limit belonging to the chosen kind is stored; the other keeps its value. Choosing 8
    // hands, for instance, leaves the winning score as it was.
    switch (dialog->GetRadioSelection(kEndOption)) {
        case 0:
            state->SetEndOfGameType(TAROT_END_SCORE);
            state->SetWinningScore(500);
            break;
        case 1:
            state->SetEndOfGameType(TAROT_END_SCORE);
            state->SetWinningScore(1000);
            break;
        case 2:
            state->SetEndOfGameType(TAROT_END_HANDS);
            state->SetNumberOfHands(8);
            break;
        case 3:
            state->SetEndOfGameType(TAROT_END_HANDS);
            state->SetNumberOfHands(20);
            break;
        // With no known item selected the stored end of the game stays, and the check boxes below
        // are still stored.
        default:
            Assert("false", "tarotroom", __LINE__);
            break;
    }
    state->SetFinishEarly(dialog->IsCheckBoxChecked(kFinishEarlyOption));
    state->SetTakerLeads(dialog->IsCheckBoxChecked(kTakerLeadsOption));
    state->SetAllowMisere(dialog->IsCheckBoxChecked(kMisereOption));
    state->SetDeclareBeforePlaying(dialog->IsCheckBoxChecked(kDeclareOption));
    state->SetShowPointsTaken(dialog->IsCheckBoxChecked(kPointsTakenOption));
    state->SetShowCardValues(dialog->IsCheckBoxChecked(kCardValuesOption));
    state->SetShowLegalPlays(dialog->IsCheckBoxChecked(kLegalPlaysOption));
}

bool TarotSettingsNeedRestart(SettingsDialog* dialog, const TarotState* state, bool roomGameOver,
                              int shownEndOfGame) {
    using namespace tarot_settings;
    if (!dialog || !state || roomGameOver) return false;
    // One item number stands for both the kind of ending and its limit, so a change of either
    // shows in this single comparison.
    if (dialog->GetRadioSelection(kEndOption) != shownEndOfGame) return true;
    // Once TarotApplySettings has run these pairs are equal and no change would be seen. Sorting,
    // skill, finishing early and the three display options are not compared, as they need no new
    // game.
    return dialog->IsCheckBoxChecked(kTakerLeadsOption) != state->GetTakerLeads() ||
           dialog->IsCheckBoxChecked(kMisereOption) != state->GetAllowMisere() ||
           dialog->IsCheckBoxChecked(kDeclareOption) != state->GetDeclareBeforePlaying();
}
