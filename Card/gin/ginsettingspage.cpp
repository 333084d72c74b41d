/*
 * Connects the Gin page of the settings dialog with the options in GinState. Building the page
 * adds the radio groups and selects the stored values; applying reads the selections back into the
 * state. A separate check compares the two without storing anything, so it has to run before the
 * choices are applied. One radio group covers matches by points and by games, and GinMatchItem and
 * GinMatchOfItem translate between its items and the stored kind and length. The labels, match
 * values and help entries all depend on the same item order.
 */
#include "Card/gin/ginsettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/gin/ginstate.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace gin_settings {

// The first three ids are also the first column of GinRoomOptionHelp, so renumbering one means
// changing the help table too.
enum : int {
    kTypeOption = 1,
    kMatchOption = 2,
    kSkillOption = 3,
    kHelpOption = 100,
};

constexpr int kMatchItems = 6;
// Items 0 to 2 are matches by points, 3 to 5 by games.
constexpr int kMatchValues[kMatchItems] = {300, 500, 1000, 1, 3, 5};

}  // namespace gin_settings

// clang-format off
const RolloverHelpEntry GinRoomOptionHelp[GIN_OPTION_HELP_COUNT + 1] = {
    {1, 0, 'R', "SID_GIN_ROLLOVER1"},
    {1, 1, 'R', "SID_GIN_ROLLOVER2"},
    {2, 0, 'R', "SID_GIN_ROLLOVER3"},
    {2, 1, 'R', "SID_GIN_ROLLOVER4"},
    {2, 2, 'R', "SID_GIN_ROLLOVER5"},
    {2, 3, 'R', "SID_GIN_ROLLOVER6"},
    {2, 4, 'R', "SID_GIN_ROLLOVER7"},
    {2, 5, 'R', "SID_GIN_ROLLOVER8"},
    {3, 0, 'R', "SID_GIN_ROLLOVER9"},
    {3, 1, 'R', "SID_GIN_ROLLOVER10"},
    {3, 2, 'R', "SID_GIN_ROLLOVER11"},
    {-1, -1, 0, nullptr},
};
// clang-format on

bool GinSettingsHelpText::WillRestart(int entry, bool roomGameOver) {
    // The entry is a row of GinRoomOptionHelp: 0 and 1 are the game type, 2 to 7 the match length,
    // 8 to 10 the skill. A negative entry means that no help row applies. Inserting a help row
    // shifts these bounds.
    if (entry < 0) return false;
    if (entry <= 1) return true;
    if (entry <= 7) return !roomGameOver;
    return false;
}

void GinSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, GIN_OPTION_HELP_COUNT, GinRoomOptionHelp);
    ShowSettingsRestartNote(*this, WillRestart(entry, IsShownRoomGameOver()));
}

int GinMatchItem(int kind, int games, int points) {
    using namespace gin_settings;
    // Only the three items of the stored kind are searched. By games with 5 gives item 5, by
    // points with 500 gives item 1. A value that is not offered gives item 0, the match to 300
    // points, even if the stored match is by games.
    const int first = kind == GIN_MATCH_BYPOINTS ? 0 : 3;
    const int value = kind == GIN_MATCH_BYPOINTS ? points : games;
    for (int item = first; item < first + 3; item++)
        if (kMatchValues[item] == value) return item;
    return 0;
}

void GinMatchOfItem(int item, int* kind, int* value) {
    using namespace gin_settings;
    *kind = item < 3 ? GIN_MATCH_BYPOINTS : GIN_MATCH_BYGAMES;
    *value = item >= 0 && item < kMatchItems ? kMatchValues[item] : 0;
}

void GinBuildSettingsPage(SettingsDialog* dialog, const GinState* state) {
    using namespace gin_settings;
    // Without a state there would be nothing to select, so no control is added either.
    if (!dialog || !state) return;
    static const char* const kTypes[] = {"SID_GIN_GINRUMMY", "SID_GIN_OKLAHOMAGIN"};
    static const char* const kMatches[] = {"SID_GIN_300POINTS", "SID_GIN_500POINTS", "SID_GIN_1000POINTS",
                                           "SID_GIN_1GAME",     "SID_GIN_3GAMES",    "SID_GIN_5GAMES"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    dialog->AddRadioGroupByKeys(kTypeOption, GetString("SID_GIN_GAMETYPE_CAPS"), 12, 78, 243, 2, kTypes, -1);
    dialog->AddRadioGroupByKeys(kMatchOption, GetString("SID_GIN_MATCH_CAP"), 12, 181, 243, kMatchItems,
                                kMatches, 132);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3, kSkill,
                                -1);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, 6, new GinSettingsHelpText);

    dialog->SetRadioSelection(kTypeOption, state->GetGinVariant() == GIN_VARIANT_GIN ? 0 : 1);
    dialog->SetRadioSelection(kMatchOption, GinMatchItem(state->GetGinMatchKind(), state->GetGinMatchGames(),
                                                         state->GetGinMatchPoints()));
    // Skill levels 1 to 3 are items 0 to 2; GinApplySettings adds the 1 back.
    dialog->SetRadioSelection(kSkillOption, state->GetGinSkillLevel() - 1);
}

void GinApplySettings(SettingsDialog* dialog, GinState* state) {
    using namespace gin_settings;
    if (!dialog || !state) return;
    state->SetGinVariant(dialog->GetRadioSelection(kTypeOption) == 0 ? GIN_VARIANT_GIN
                                                                     : GIN_VARIANT_OKLAHOMA);
    state->SetGinSkillLevel(dialog->GetRadioSelection(kSkillOption) + 1);
    int kind = 0;
    int value = 0;
    // The single item is split into kind and length. Item 4 gives a match by games with value 3,
    // so the number of games becomes 3 and the stored points keep their value.
    GinMatchOfItem(dialog->GetRadioSelection(kMatchOption), &kind, &value);
    state->SetGinMatchKind(kind);
    if (kind == GIN_MATCH_BYGAMES)
        state->SetGinMatchGames(value);
    else
        state->SetGinMatchPoints(value);
}

bool GinSettingsNeedRestart(SettingsDialog* dialog, const GinState* state, bool roomGameOver) {
    using namespace gin_settings;
    if (!dialog || !state) return false;
    const int variant = dialog->GetRadioSelection(kTypeOption) == 0 ? GIN_VARIANT_GIN : GIN_VARIANT_OKLAHOMA;
    // The game type is compared before the room's condition is looked at, so a change of it counts
    // even when no game is in progress.
    if (variant != state->GetGinVariant()) return true;
    if (roomGameOver) return false;
    Shell* shell = GetShell();
    Player* seat1 = dialog->GetSeatCopy(1);
    // Switching seat 1 between human and computer also needs a new match. The dialog's copy of the
    // seat is compared with the player the shell has now.
    if (shell && seat1 && seat1->IsHuman() != shell->IsPlayerHuman(1)) return true;
    int kind = 0;
    int value = 0;
    GinMatchOfItem(dialog->GetRadioSelection(kMatchOption), &kind, &value);
    if (kind != state->GetGinMatchKind()) return true;
    // Only the length of the chosen kind is compared, because the other one has no effect on the
    // match.
    return value != (kind == GIN_MATCH_BYGAMES ? state->GetGinMatchGames() : state->GetGinMatchPoints());
}
