// The Spite and Malice page of the settings dialog: scoring (single games, or a match to 25, 50
// or 100 points), the skill level and the number of center piles, read from the stored options
// into the controls and back, and the rollover help with its restart note.
#pragma once

#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitesettingschoice.h"
#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

// Options of the page; the control ids follow from them (option x 100 + 51 a group, + 52 on its
// items).
enum SpiteSettingsOption {
    SPITE_OPTION_SCORING = 1,
    SPITE_OPTION_SKILL = 2,
    SPITE_OPTION_CENTERS = 3,
    SPITE_OPTION_TARGET = 4,
    SPITE_OPTION_HELP = 100,
};
constexpr int SPITE_SINGLE_GAMES_BUTTON = 152;
constexpr int SPITE_MATCH_PLAY_BUTTON = 153;

constexpr int SPITE_OPTION_HELP_COUNT = 10;
extern const RolloverHelpEntry SpiteRoomOptionHelp[SPITE_OPTION_HELP_COUNT];

// The help text in the page's help box; it shows the help of the control under the pointer.
class SpiteSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // The scoring choices always warn; the targets and the center piles only while a game is in
    // progress; the skill level never.
    static bool WantsRestartWarning(int entry, bool gameInProgress);
};

void SpiteBuildSettingsPage(SettingsDialog* dialog, const SpiteGameData& stored);
// Single games disables the targets; match play enables them.
void SpiteOnSettingsButton(SettingsDialog* dialog, int id);
// The page's choice; the stored one where a control is missing.
SpiteSettingsChoice SpiteReadSettingsPage(SettingsDialog* dialog, const SpiteGameData& stored);
SpiteGameData SpiteApplySettingsPage(SettingsDialog* dialog, const SpiteGameData& stored);
bool SpiteSettingsPageNeedsRestart(SettingsDialog* dialog, const SpiteGameData& stored, bool gameInProgress);
