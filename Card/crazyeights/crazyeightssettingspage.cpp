/*
 * Builds the options page from the rules state, reads the choices back into it and tells which
 * changes call for a new game. Radio items are numbered from 0, so the target and the skill are
 * converted on the way in and converted back on the way out. CrazySettingsNeedRestart compares the
 * dialog with the state and therefore has to run before CrazyApplySettings makes the two equal.
 * The help text shows a note for the same options that this comparison looks at.
 */
#include "Card/crazyeights/crazyeightssettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/stringlookup.h"

// clang-format off
const RolloverHelpEntry CrazyRoomOptionHelp[CRAZY_OPTION_HELP_COUNT] = {
    {CRAZY_OPTION_GAMETYPE, 0, 'R', "SID_CRAZY_ROLLOVER1"},
    {CRAZY_OPTION_GAMETYPE, 1, 'R', "SID_CRAZY_ROLLOVER2"},
    {CRAZY_OPTION_SCORING, 0, 'R', "SID_CRAZY_ROLLOVER3"},
    {CRAZY_OPTION_SCORING, 1, 'R', "SID_CRAZY_ROLLOVER4"},
    {CRAZY_OPTION_SCORING, 2, 'R', "SID_CRAZY_ROLLOVER5"},
    {CRAZY_OPTION_SCORING, 3, 'R', "SID_CRAZY_ROLLOVER6"},
    {CRAZY_OPTION_SCORING, 4, 'R', "SID_CRAZY_ROLLOVER7"},
    {CRAZY_OPTION_DRAW, 0, 'R', "SID_CRAZY_ROLLOVER8"},
    {CRAZY_OPTION_DRAW, 1, 'R', "SID_CRAZY_ROLLOVER9"},
    {CRAZY_OPTION_SKILL, 0, 'R', "SID_CRAZY_ROLLOVER10"},
    {CRAZY_OPTION_SKILL, 1, 'R', "SID_CRAZY_ROLLOVER11"},
    {CRAZY_OPTION_SKILL, 2, 'R', "SID_CRAZY_ROLLOVER12"},
    {CRAZY_OPTION_RESHUFFLE, 0, 'C', "SID_CRAZY_ROLLOVER13"},
};
// clang-format on

bool CrazySettingsHelpText::NeedsRestartNote(int entry, bool gameInProgress) {
    // The game type, the scoring and the reshuffle option.
    return gameInProgress && ((entry >= 0 && entry <= 6) || entry == 12);
}

void CrazySettingsHelpText::HandleEvent(kivEvent& event) {
    // The entry is a row number in CrazyRoomOptionHelp, or -1 for none. NeedsRestartNote goes by
    // these numbers, so moving a row changes which options show the note: 0 to 6 and 12 do, while
    // 7 to 11, drawing and skill, do not.
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, CRAZY_OPTION_HELP_COUNT, CrazyRoomOptionHelp);
    ShowSettingsRestartNote(*this, entry != -1 && NeedsRestartNote(entry, !IsShownRoomGameOver()));
}

// Turns a target into its radio item: 300 gives 3. A value with no item, such as 250, -100 or 500,
// falls back to 0, no scoring.
int CrazyScoringItem(int scoreTarget) {
    if (scoreTarget < 0 || scoreTarget > 400 || scoreTarget % 100 != 0) return 0;
    return scoreTarget / 100;
}

void CrazyBuildSettingsPage(SettingsDialog* dialog, const CrazyState* state) {
    if (!dialog || !state) return;
    // A label's place in its list is the number stored or converted later, so reordering a list
    // changes what a choice means.
    static const char* const kTypes[] = {"SID_CRAZY_NORMAL", "SID_CRAZY_VERY"};
    static const char* const kScoring[] = {"SID_CRAZY_NOSCORING", "SID_CRAZY_100POINTS",
                                           "SID_CRAZY_200POINTS", "SID_CRAZY_300POINTS",
                                           "SID_CRAZY_400POINTS"};
    static const char* const kDraw[] = {"SID_CRAZY_MANUAL", "SID_CRAZY_AUTOMATIC"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    dialog->AddRadioGroupByKeys(CRAZY_OPTION_GAMETYPE, GetString("SID_CRAZY_GAMETYPE"), 12, 78, 243, 2,
                                kTypes, -1);
    dialog->AddRadioGroupByKeys(CRAZY_OPTION_SCORING, GetString("SID_CRAZY_SCORING"), 266, 78, 243, 5,
                                kScoring, 401);
    dialog->AddRadioGroupByKeys(CRAZY_OPTION_DRAW, GetString("SID_CRAZY_DRAWOPTIONS"), 12, 296, 243, 2, kDraw,
                                -1);
    dialog->AddRadioGroupByKeys(CRAZY_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 12, 174, 243, 3,
                                kSkill, -1);
    dialog->AddGroupBox(CRAZY_OPTION_GAMEOPTIONS, GetString("SID_GENERIC_GAMEOPTIONS"), 266, 184, 243, 45);
    dialog->AddCheckBox(CRAZY_OPTION_RESHUFFLE, GetString("SID_CRAZY_RESHUFFLEDISCARDS"), 276, 199);
    dialog->AddHelpBox(CRAZY_OPTION_HELP, 266, 244, 243, 6, new CrazySettingsHelpText);

    // The selections are set once the controls they refer to by id have been added.
    dialog->SetRadioSelection(CRAZY_OPTION_GAMETYPE, state->GetGameType());
    dialog->SetRadioSelection(CRAZY_OPTION_SCORING, CrazyScoringItem(state->GetScoreTarget()));
    dialog->SetRadioSelection(CRAZY_OPTION_DRAW, state->IsAutoDraw() ? 1 : 0);
    // Skill runs from 1 to 3 in the state and from 0 to 2 on the page.
    dialog->SetRadioSelection(CRAZY_OPTION_SKILL, state->GetSkillLevel() - 1);
    if (state->IsReshuffleOn()) dialog->CheckCheckBox(CRAZY_OPTION_RESHUFFLE);
}

// Undoes the conversions of CrazyBuildSettingsPage: scoring item 3 becomes a target of 300, and
// skill item 0 becomes level 1.
void CrazyApplySettings(SettingsDialog* dialog, CrazyState* state) {
    if (!dialog || !state) return;
    state->SetGameType(dialog->GetRadioSelection(CRAZY_OPTION_GAMETYPE));
    state->SetScoreTarget(dialog->GetRadioSelection(CRAZY_OPTION_SCORING) * 100);
    state->SetAutoDraw(dialog->GetRadioSelection(CRAZY_OPTION_DRAW) == 1);
    state->SetSkillLevel(dialog->GetRadioSelection(CRAZY_OPTION_SKILL) + 1);
    state->SetReshuffleOn(dialog->IsCheckBoxChecked(CRAZY_OPTION_RESHUFFLE) ? 1 : 0);
}

bool CrazySettingsNeedRestart(SettingsDialog* dialog, const CrazyState* state, bool gameOver) {
    // A finished game has nothing to restart, so changes made then go through without asking.
    if (!dialog || !state || gameOver) return false;
    // Drawing and skill are not compared, so a change to them alone does not call for a new game.
    return dialog->GetRadioSelection(CRAZY_OPTION_GAMETYPE) != state->GetGameType() ||
           dialog->GetRadioSelection(CRAZY_OPTION_SCORING) * 100 != state->GetScoreTarget() ||
           dialog->IsCheckBoxChecked(CRAZY_OPTION_RESHUFFLE) != state->IsReshuffleOn();
}
