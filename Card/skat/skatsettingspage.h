// The Skat page of the settings dialog: its options, the stored values read into the controls
// and back, the controls that depend on others, which changes need a new game, and the rollover
// help with its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class SkatState;

constexpr int SKAT_OPTION_HELP_COUNT = 17;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry SkatRoomOptionHelp[SKAT_OPTION_HELP_COUNT];

// The page's options, by number.
enum SkatSettingsOption : int {
    SKAT_OPTION_SORTING = 1,
    SKAT_OPTION_GAME_GROUP = 2,
    SKAT_OPTION_FINISH_EARLY = 3,
    SKAT_OPTION_SCHENKEN = 4,
    SKAT_OPTION_KONTRA = 5,
    SKAT_OPTION_KONTRA_BID18 = 6,
    SKAT_OPTION_ANNOUNCEMENTS = 7,
    SKAT_OPTION_SHOW_KEYS = 8,
    SKAT_OPTION_POINTS_TAKEN = 9,
    SKAT_OPTION_LEGAL_WINNING = 10,
    SKAT_OPTION_GAME_LENGTH = 11,
    SKAT_OPTION_RAMSCH = 12,
    SKAT_OPTION_SKAT_TAKEN_BY = 14,
    SKAT_OPTION_SHOOT_THE_MOON = 15,
    SKAT_OPTION_SKILL = 16,
    SKAT_OPTION_HELP = 17,
};

// The menus of the page's drop lists and their items.
enum SkatSettingsMenu : int {
    SKAT_MENU_SORTING = 3118002,
    SKAT_ITEM_ASCENDING = 3118003,
    SKAT_ITEM_DESCENDING = 3118004,
    SKAT_MENU_SKILL = 3118005,
    SKAT_ITEM_BEGINNER = 3118006,
    SKAT_ITEM_EXPERT = 3118008,
    SKAT_MENU_GAME_LENGTH = 3118009,
    SKAT_ITEM_6_HANDS = 3118010,
    SKAT_ITEM_36_HANDS = 3118013,
    SKAT_ITEM_500_POINTS = 3118014,
    SKAT_ITEM_1000_POINTS = 3118015,
};

// The help text in the page's help frame; it shows the help of the control under the pointer.
class SkatSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
    // Whether changing that entry's option starts a new game while a game is under way.
    static bool OptionNeedsRestart(int entry);
};

// The game-length item of the stored options.
int SkatGameLengthItem(const SkatState& state);
// Adds the options (and the help frame), selects the stored values and answers the game-length
// item shown.
int SkatBuildSettingsPage(SettingsDialog* dialog, const SkatState* state);
// A check box or radio item of the page changed: the controls that depend on it follow.
void SkatSettingsControlChanged(SettingsDialog* dialog, int option);
void SkatApplySettings(SettingsDialog* dialog, SkatState* state);
// True when the page's choices need a new game; roomGameOver: no game is in progress.
bool SkatSettingsNeedRestart(SettingsDialog* dialog, const SkatState* state, bool roomGameOver,
                             int shownGameLength);
