/*
 * Carries the Hearts options between the stored game data and the controls of the settings dialog.
 * Building the page creates the controls first and then selects the stored values in them;
 * applying reads the same controls back through the state's setters, and the restart query
 * compares the two sides without changing either. The three functions find a control by its number
 * in the enum below and count radio items from 0, so they have to translate items and options
 * alike. The help text uses the row of the help being shown to decide whether the restart note
 * goes with it.
 */
#include "Card/hearts/heartssettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace {

// Options of the page.
enum : int {
    // HeartsRoomOptionHelp repeats these numbers as plain digits in its first column, so
    // renumbering a control here means changing its help rows as well.
    kSortingOption = 1,
    kPassingOption = 2,
    kSkillOption = 3,
    kLeadOption = 4,
    kGameOptionsBox = 10,
    kFinishEarlyOption = 11,
    kBreakingBox = 12,
    kQueenBreaksOption = 13,
    kFirstPointsOption = 14,
    kJackBonusOption = 15,
    kHelpOption = 100,
};

// The line comes from the caller because __LINE__ written here would name this helper instead of
// the switch that met the unexpected value.
void ReportFalse(int line) {
    Assert("false", "heartsroom", line);
}

// Passing options and the radio items that show them: 1 (alternate) item 0, 0 (always left)
// item 1, 2 (never) item 2.
int PassingItem(int option) {
    switch (option) {
        case HEARTS_PASSING_ALTERNATE:
            return 0;
        case HEARTS_PASSING_ALWAYSLEFT:
            return 1;
        case HEARTS_PASSING_NEVER:
            return 2;
        default:
            // An unknown stored option is reported but still shown as item 0, so the group has a
            // selection when the page opens.
            ReportFalse(__LINE__);
            return 0;
    }
}

}  // namespace

// clang-format off
const RolloverHelpEntry HeartsRoomOptionHelp[HEARTS_OPTION_HELP_COUNT] = {
    {4, 0, 'R', "SID_HEARTS_ROLLOVER1"},
    {4, 1, 'R', "SID_HEARTS_ROLLOVER2"},
    {1, 0, 'R', "SID_HEARTS_ROLLOVER3"},
    {1, 1, 'R', "SID_HEARTS_ROLLOVER4"},
    {2, 0, 'R', "SID_HEARTS_ROLLOVER5"},
    {2, 1, 'R', "SID_HEARTS_ROLLOVER6"},
    {2, 2, 'R', "SID_HEARTS_ROLLOVER7"},
    {11, 0, 'C', "SID_CARD_CLAIMTRICKS"},
    {13, 0, 'C', "SID_HEARTS_ROLLOVER9"},
    {14, 0, 'C', "SID_HEARTS_ROLLOVER10"},
    {15, 0, 'C', "SID_HEARTS_ROLLOVER14"},
    {3, 0, 'R', "SID_HEARTS_ROLLOVER11"},
    {3, 1, 'R', "SID_HEARTS_ROLLOVER12"},
    {3, 2, 'R', "SID_HEARTS_ROLLOVER13"},
};
// clang-format on

bool HeartsSettingsHelpText::NeedsRestartNote(int entry) const {
    // An entry is a row position in HeartsRoomOptionHelp, and -1 is no row. Rows 4 to 6 are the
    // passing items, 0 and 1 the leading card, 8 to 10 the two breaking boxes and the jack; moving
    // a row moves the note with it.
    if (entry == -1) return false;
    // Passing matters from the moment the first deal of the game has begun.
    if (entry >= 4 && entry <= 6) return m_pState && !m_pState->Live().m_bNewGame;
    if (IsShownRoomGameOver()) return false;
    // Leading card, the breaking rules and the jack of diamonds.
    return entry == 0 || entry == 1 || (entry >= 8 && entry <= 10);
}

void HeartsSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, HEARTS_OPTION_HELP_COUNT,
                                                       HeartsRoomOptionHelp);
    // Called for each event, with -1 too, so the note follows the help from one entry to the next.
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

void HeartsBuildSettingsPage(SettingsDialog* dialog, const HeartsState* state) {
    if (!dialog || !state) return;
    static const char* const kLead[] = {"SID_HEARTS_TWOOFCLUBS", "SID_HEARTS_LEFTOFDEALER"};
    static const char* const kSorting[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kPassing[] = {"SID_HEARTS_ALTERNATES", "SID_HEARTS_ALWAYSLEFT",
                                           "SID_HEARTS_NEVER"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    // The order of the keys in each group fixes what its item numbers mean: item 0 of kLead is the
    // two of clubs and item 0 of kSorting is ascending, which the selections below and
    // HeartsApplySettings both count on.
    dialog->AddRadioGroupByKeys(kLeadOption, GetString("SID_HEARTS_LEADINGCARD"), 12, 78, 243, 2, kLead, 136);
    dialog->AddRadioGroupByKeys(kSortingOption, GetString("SID_HEARTS_CARDSORTING"), 12, 134, 243, 2,
                                kSorting, 136);
    dialog->AddRadioGroupByKeys(kPassingOption, GetString("SID_HEARTS_PASSING"), 12, 190, 243, 3, kPassing,
                                -1);
    dialog->AddGroupBox(kGameOptionsBox, GetString("SID_HEARTS_GAMEOPTIONS"), 266, 78, 243, 63);
    dialog->AddCheckBox(kFinishEarlyOption, GetString("SID_HEARTS_ALLOWFINISHHANDEARLY"), 272, 92);
    dialog->AddCheckBox(kJackBonusOption, GetString("SID_HEARTS_JACKDIAMONDSBONUS"), 272, 112);
    dialog->AddGroupBox(kBreakingBox, GetString("SID_HEARTS_BREAKING"), 12, 297, 243, 68);
    dialog->AddCheckBox(kQueenBreaksOption, GetString("SID_HEARTS_QUEENBREAKS"), 18, 312);
    dialog->AddCheckBox(kFirstPointsOption, GetString("SID_HEARTS_FIRSTPOINTS"), 18, 337);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 155, 243, 3, kSkill,
                                396);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, 6, new HeartsSettingsHelpText(state));

    // A stored false leaves the box as AddCheckBox made it.
    if (state->GetAllowFinishEarly()) dialog->CheckCheckBox(kFinishEarlyOption);
    if (state->GetQueenBreaksHearts()) dialog->CheckCheckBox(kQueenBreaksOption);
    if (state->GetPointsOnFirstTrick()) dialog->CheckCheckBox(kFirstPointsOption);
    if (state->GetJackDiamondsIsBonus()) dialog->CheckCheckBox(kJackBonusOption);
    dialog->SetRadioSelection(kLeadOption, state->GetTwoOfClubsLeads() ? 0 : 1);
    dialog->SetRadioSelection(kSortingOption, state->GetSortAscending() ? 0 : 1);
    dialog->SetRadioSelection(kPassingOption, PassingItem(state->GetPassingOption()));
    // Skill levels count from 1 and radio items from 0: level 3 selects item 2, and
    // HeartsApplySettings adds the 1 again.
    dialog->SetRadioSelection(kSkillOption, state->GetSkillLevel() - 1);
}

void HeartsApplySettings(SettingsDialog* dialog, HeartsState* state) {
    if (!dialog || !state) return;
    // Each setter rewrites the option block with one field changed, so the order of these calls
    // does not matter.
    state->SetAllowFinishEarly(dialog->IsCheckBoxChecked(kFinishEarlyOption));
    state->SetJackDiamondsIsBonus(dialog->IsCheckBoxChecked(kJackBonusOption));
    state->SetQueenBreaksHearts(dialog->IsCheckBoxChecked(kQueenBreaksOption));
    state->SetPointsOnFirstTrick(dialog->IsCheckBoxChecked(kFirstPointsOption));
    state->SetTwoOfClubsLeads(dialog->GetRadioSelection(kLeadOption) == 0);
    state->SetSortAscending(dialog->GetRadioSelection(kSortingOption) == 0);
    // The reverse of PassingItem; a new passing choice has to be added to both.
    switch (dialog->GetRadioSelection(kPassingOption)) {
        case 0:
            state->SetPassingOption(HEARTS_PASSING_ALTERNATE);
            break;
        case 1:
            state->SetPassingOption(HEARTS_PASSING_ALWAYSLEFT);
            break;
        case 2:
            state->SetPassingOption(HEARTS_PASSING_NEVER);
            break;
        default:
            // With no known item selected the stored passing option stays as it was.
            ReportFalse(__LINE__);
            break;
    }
    state->SetSkillLevel(dialog->GetRadioSelection(kSkillOption) + 1);
}

// Has to be asked before HeartsApplySettings. Once the choices are stored, both sides of each
// comparison are equal and the answer is false.
bool HeartsSettingsNeedRestart(SettingsDialog* dialog, const HeartsState* state, bool roomGameOver) {
    if (!dialog || !state) return false;
    // Before the first deal of a game the passing choice is free; after it, it restarts.
    if (!state->Live().m_bNewGame &&
        PassingItem(state->GetPassingOption()) != dialog->GetRadioSelection(kPassingOption))
        return true;
    // Comes after the passing test, which holds even between games. The rules below matter just
    // while a game is still being played for.
    if (roomGameOver || state->IsGameEndReached()) return false;
    if (dialog->IsCheckBoxChecked(kQueenBreaksOption) != state->GetQueenBreaksHearts() ||
        dialog->IsCheckBoxChecked(kFirstPointsOption) != state->GetPointsOnFirstTrick() ||
        (dialog->GetRadioSelection(kLeadOption) == 0) != state->GetTwoOfClubsLeads())
        return true;
    return dialog->IsCheckBoxChecked(kJackBonusOption) != state->GetJackDiamondsIsBonus();
}
