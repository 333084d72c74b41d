/*
 * Carries the Rummy 500 options between the stored game data and the controls of the settings
 * dialog. One function builds the page from the stored values, one writes the choices back, and
 * one compares the two to decide whether a new game is needed. That comparison has to run before
 * the choices are stored, since afterwards no difference is left. The functions share the option
 * ids and the order of the radio items, so these must change together.
 */
#include "Card/rummy500/rummysettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/kivtab.h"
#include "kivlib/stringlookup.h"

// clang-format off
const RolloverHelpEntry RummyRoomOptionHelp[RUMMY_OPTION_HELP_COUNT + 1] = {
    {3, 0, 'C', "SID_RUMMY_ROLLOVER1"},
    {4, 0, 'R', "SID_RUMMY_ROLLOVER2"},
    {4, 1, 'R', "SID_RUMMY_ROLLOVER3"},
    {5, 0, 'R', "SID_RUMMY_ROLLOVER4"},
    {5, 1, 'R', "SID_RUMMY_ROLLOVER5"},
    {1, 0, 'R', "SID_RUMMY_ROLLOVER6"},
    {1, 1, 'R', "SID_RUMMY_ROLLOVER7"},
    {1, 2, 'R', "SID_RUMMY_ROLLOVER8"},
    {-1, -1, 0, nullptr},
};
// clang-format on

bool RummySettingsHelpText::NeedsRestartNote(int entry, bool roomGameOver) {
    // An entry is a row index into RummyRoomOptionHelp, so the order of that table matters: rows 0
    // to 4 are top discard, card values and scoring, rows 5 to 7 the skill levels. A negative
    // entry gets no note.
    return entry >= 0 && entry <= 4 && !roomGameOver;
}

void RummySettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, RUMMY_OPTION_HELP_COUNT, RummyRoomOptionHelp);
    // This runs for each event with the answer either way, not only when a note is due.
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry, IsShownRoomGameOver()));
}

void RummyBuildSettingsPage(SettingsDialog* dialog, const RummyState* state) {
    if (!dialog || !state) return;
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    static const char* const kValues[] = {"2-9 and low aces worth pip value",
                                          "2-9 and low aces worth 5 points"};
    static const char* const kScoring[] = {"Loser subtracts points from score",
                                           "Winner adds points to score"};
    const RummyGameData data = state->ReadGameData();
    dialog->AddHelpBox(RUMMY_OPTION_HELP, 11, 287, 490, 3, new RummySettingsHelpText);
    dialog->AddRadioGroupByKeys(RUMMY_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 286, 171, 180, 3,
                                kSkill, -1);
    // The skill is stored from 1 and the radio items count from 0: a stored 3 selects item 2, the
    // expert level. RummyApplySettings adds the 1 back.
    dialog->SetRadioSelection(RUMMY_OPTION_SKILL, data.m_nSkillLevel - 1);
    dialog->AddGroupBox(RUMMY_OPTION_GAME_OPTIONS, GetString("SID_GENERIC_GAMEOPTIONS"), 286, 77, 215, 77);
    dialog->AddCheckBox(RUMMY_OPTION_TOP_DISCARD, GetString("SID_RUMMY_MELDING_TOP_OPTIONAL"), 290, 87);
    kivText* line2 =
        dialog->AddText(nullptr, RUMMY_TOP_DISCARD_LINE2, GetString("SID_RUMMY_MELDING_TOP_OPTIONAL_LINE2"),
                        31, 231, 14, 312, 107, 3, ALIGN_LEFT | ALIGN_TOP, -1);
    // The second label line is a text of its own, apart from the check box, so it is added to the
    // tab's page here. Its first visibility follows whether that tab is the selected one;
    // otherwise it could show over another page.
    if (kivTab* tab = dialog->GetSettingsTab(); tab && line2) {
        tab->AddPageView(line2);
        if (tab->IsChecked())
            line2->Show();
        else
            line2->Hide();
    }
    if (data.m_bTopDiscardMustMeld) dialog->CheckCheckBox(RUMMY_OPTION_TOP_DISCARD);
    dialog->AddRadioGroup(RUMMY_OPTION_CARD_VALUES, GetString("SID_RUMMY_CARDVALUES"), 11, 77, 260, 2,
                          kValues, -1);
    // Item 1 must stay the five-point choice, since RummyApplySettings and
    // RummySettingsNeedRestart both test for 1.
    dialog->SetRadioSelection(RUMMY_OPTION_CARD_VALUES, data.m_bLowCardsFive ? 1 : 0);
    dialog->AddRadioGroup(RUMMY_OPTION_SCORING, GetString("SID_RUMMY_SCORING"), 11, 185, 260, 2, kScoring,
                          -1);
    dialog->SetRadioSelection(RUMMY_OPTION_SCORING, data.m_bWinnerAddsPoints ? 1 : 0);
}

void RummyApplySettings(SettingsDialog* dialog, RummyState* state) {
    if (!dialog || !state) return;
    // Starting from the stored data keeps the fields this page does not show, such as the games
    // played and won, when the whole block is written back.
    RummyGameData data = state->ReadGameData();
    data.m_nSkillLevel = dialog->GetRadioSelection(RUMMY_OPTION_SKILL) + 1;
    data.m_bTopDiscardMustMeld = dialog->IsCheckBoxChecked(RUMMY_OPTION_TOP_DISCARD) ? 1 : 0;
    data.m_bLowCardsFive = dialog->GetRadioSelection(RUMMY_OPTION_CARD_VALUES) == 1 ? 1 : 0;
    data.m_bWinnerAddsPoints = dialog->GetRadioSelection(RUMMY_OPTION_SCORING) == 1 ? 1 : 0;
    state->WriteGameData(data);
}

bool RummySettingsNeedRestart(SettingsDialog* dialog, const RummyState* state, bool roomGameOver) {
    if (!dialog || !state || roomGameOver) return false;
    const RummyGameData data = state->ReadGameData();
    // Both sides are reduced to true or false before they are compared, so any nonzero stored flag
    // equals a ticked box. A choice changed and then set back needs no new game.
    return dialog->IsCheckBoxChecked(RUMMY_OPTION_TOP_DISCARD) != (data.m_bTopDiscardMustMeld != 0) ||
           (dialog->GetRadioSelection(RUMMY_OPTION_CARD_VALUES) == 1) != (data.m_bLowCardsFive != 0) ||
           (dialog->GetRadioSelection(RUMMY_OPTION_SCORING) == 1) != (data.m_bWinnerAddsPoints != 0);
}
