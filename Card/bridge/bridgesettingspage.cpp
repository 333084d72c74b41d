/*
 * Builds the Bridge options page, copies its controls back into the stored options and works out
 * when a change calls for a new rubber. BridgeBuildSettingsPage fills the controls from the state
 * and BridgeApplySettings writes them back. BridgeSettingsNeedRestart compares the controls with
 * the stored options, so it has to be asked before the choices are applied. The help text answers
 * a similar question for the control under the pointer, without looking at what is selected; both
 * use DummyStillFree for the dummy choice.
 */
#include "Card/bridge/bridgesettingspage.h"

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "Card/cardsettingshelp.h"
#include "kivlib/stringlookup.h"

namespace {

// Help entries by the control they describe.
constexpr int kGameTypeEntries[] = {0, 1};
// These are indexes into BridgeRoomOptionHelp, not option numbers: entry 6 is {4, 2}, the third
// item of the dummy group, and entries 4 and 5 are its first two. Reordering the table means
// changing them too.
constexpr int kDoubleDummyEntry = 6;
constexpr int kDummyEntries[] = {4, 5};

// Deal 1 of the rubber before the opening lead: who may be the dummy is still free.
bool DummyStillFree(const BridgeState& state) {
    // SetDeclarerControl sets playStarted in the same call that reads the dummy option to settle
    // who plays the declarer's side.
    return state.GetHandNumber() == 1 && !state.Live().playStarted;
}

int DummyItem(int option) {
    // Used in both directions, because the option values serve directly as radio item indexes. An
    // unknown value becomes never.
    return option == BRIDGE_DUMMY_CAN || option == BRIDGE_DUMMY_DOUBLEDUMMY ? option : BRIDGE_DUMMY_NEVER;
}

}  // namespace

// clang-format off
const RolloverHelpEntry BridgeRoomOptionHelp[BRIDGE_OPTION_HELP_COUNT] = {
    {1, 0, 'R', "SID_BRIDGE_ROLLOVER1"},
    {1, 1, 'R', "SID_BRIDGE_ROLLOVER2"},
    {2, 0, 'R', "SID_BRIDGE_ROLLOVER3"},
    {2, 1, 'R', "SID_BRIDGE_ROLLOVER4"},
    {4, 0, 'R', "SID_BRIDGE_ROLLOVER5"},
    {4, 1, 'R', "SID_BRIDGE_ROLLOVER6"},
    {4, 2, 'R', "SID_BRIDGE_ROLLOVER7"},
    {3, 0, 'R', "SID_BRIDGE_ROLLOVER8"},
    {3, 1, 'R', "SID_BRIDGE_ROLLOVER9"},
    {3, 2, 'R', "SID_BRIDGE_ROLLOVER10"},
    {6, 0, 'C', "SID_CARD_CLAIMTRICKS"},
};
// clang-format on

bool BridgeSettingsHelpText::NeedsRestartNote(int entry) const {
    if (entry < 0 || IsShownRoomGameOver()) return false;
    for (int game : kGameTypeEntries)
        if (entry == game) return true;
    // Double dummy is copied into the hand record by ApplyRubberSettings, not read afresh during
    // play, so this entry gets the note however far the hand has come.
    if (entry == kDoubleDummyEntry) return true;
    // For these two the answer depends on the hand; with no state to ask, the note is shown.
    for (int dummy : kDummyEntries)
        if (entry == dummy) return !m_pState || !DummyStillFree(*m_pState);
    return false;
}

void BridgeSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, BRIDGE_OPTION_HELP_COUNT,
                                                       BridgeRoomOptionHelp);
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

// Creates the groups first and selects in them afterwards. The order of each key list gives the
// item numbers that BridgeApplySettings reads back and BridgeRoomOptionHelp refers to, so all
// three must change together.
void BridgeBuildSettingsPage(SettingsDialog* dialog, const BridgeState* state) {
    if (!dialog || !state) return;
    static const char* const kGameType[] = {"SID_BRIDGE_RUBBERBRIDGE", "SID_BRIDGE_FOURDEALBRIDGE"};
    static const char* const kSorting[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    static const char* const kDummy[] = {"SID_BRIDGE_NEVERDUMMY", "SID_BRIDGE_CANBEDUMMY",
                                         "SID_BRIDGE_DOUBLEDUMMY"};
    dialog->AddRadioGroupByKeys(BRIDGE_OPTION_GAMETYPE, GetString("SID_BRIDGE_GAMETYPE"), 12, 78, 243, 2,
                                kGameType, -1);
    dialog->AddRadioGroupByKeys(BRIDGE_OPTION_SORTING, GetString("SID_BRIDGE_CARDSORTING"), 12, 178, 243, 2,
                                kSorting, -1);
    dialog->AddRadioGroupByKeys(BRIDGE_OPTION_SKILL, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3,
                                kSkill, -1);
    dialog->AddRadioGroupByKeys(BRIDGE_OPTION_DUMMY, GetString("SID_BRIDGE_DUMMYOPTIONS"), 12, 270, 243, 3,
                                kDummy, -1);
    dialog->AddGroupBox(BRIDGE_OPTION_GAMEOPTIONS, GetString("SID_GENERIC_GAMEOPTIONS"), 266, 192, 243, 43);
    dialog->AddCheckBox(BRIDGE_OPTION_FINISHEARLY, GetString("SID_BRIDGE_FINISHEARLY"), 272, 207);
    // The help text keeps the bare state pointer, so the state has to outlive it.
    dialog->AddHelpBox(BRIDGE_OPTION_HELP, 266, 259, 243, 5, new BridgeSettingsHelpText(state));

    dialog->SetRadioSelection(BRIDGE_OPTION_GAMETYPE, state->GetGameType() != BRIDGE_GAMETYPE_RUBBER ? 1 : 0);
    dialog->SetRadioSelection(BRIDGE_OPTION_SORTING, state->GetSortAscending() ? 0 : 1);
    // Skill counts from 1 and radio items from 0: expert is skill 3 and item 2.
    dialog->SetRadioSelection(BRIDGE_OPTION_SKILL, state->GetSkill() - 1);
    dialog->SetRadioSelection(BRIDGE_OPTION_DUMMY, DummyItem(state->GetDummyOption()));
    if (state->GetFinishEarly()) dialog->CheckCheckBox(BRIDGE_OPTION_FINISHEARLY);
}

void BridgeApplySettings(SettingsDialog* dialog, BridgeState& state, BridgeRoomHooks& hooks) {
    if (!dialog) return;
    // Only stored options change here. The rubber under way keeps its own fourDealBridge and
    // doubleDummy until ApplyRubberSettings copies them again.
    state.SetGameType(dialog->GetRadioSelection(BRIDGE_OPTION_GAMETYPE) != 0 ? BRIDGE_GAMETYPE_FOURDEAL
                                                                             : BRIDGE_GAMETYPE_RUBBER);
    state.SetSortAscending(dialog->GetRadioSelection(BRIDGE_OPTION_SORTING) == 0);
    const int skill = dialog->GetRadioSelection(BRIDGE_OPTION_SKILL) + 1;
    // Compare before SetSkill, which would make both values equal and leave the caches of the old
    // skill in place.
    if (skill != state.GetSkill()) hooks.ReleaseTrialCaches();
    state.SetSkill(skill);
    state.SetDummyOption(DummyItem(dialog->GetRadioSelection(BRIDGE_OPTION_DUMMY)));
    state.SetFinishEarly(dialog->IsCheckBoxChecked(BRIDGE_OPTION_FINISHEARLY));
}

bool BridgeSettingsNeedRestart(SettingsDialog* dialog, const BridgeState& state, bool roomGameOver) {
    if (!dialog || roomGameOver) return false;
    const int gameType = dialog->GetRadioSelection(BRIDGE_OPTION_GAMETYPE) != 0 ? BRIDGE_GAMETYPE_FOURDEAL
                                                                                : BRIDGE_GAMETYPE_RUBBER;
    if (gameType != state.GetGameType()) return true;
    const int stored = DummyItem(state.GetDummyOption());
    const int chosen = DummyItem(dialog->GetRadioSelection(BRIDGE_OPTION_DUMMY));
    if (chosen == stored) return false;
    // Moving to or from double dummy restarts at any point. Going from never to can restarts in
    // deal 2, but not in deal 1 while playStarted is still 0.
    if (stored == BRIDGE_DUMMY_DOUBLEDUMMY || chosen == BRIDGE_DUMMY_DOUBLEDUMMY) return true;
    return !DummyStillFree(state);
}
