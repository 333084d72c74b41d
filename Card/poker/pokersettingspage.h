// The poker page of the settings dialog: how a game ends (one player takes it all, 25 hands or
// 50 hands) with the rollover help and its restart note.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

enum PokerSettingsOption {
    POKER_OPTION_WINOPTIONS = 1,
    POKER_OPTION_HELP = 100,
};

constexpr int POKER_OPTION_HELP_COUNT = 3;
extern const RolloverHelpEntry PokerRoomOptionHelp[POKER_OPTION_HELP_COUNT];

// The help text in the page's help box; it shows the help of the item under the pointer.
class PokerSettingsHelpText : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

void PokerBuildSettingsPage(SettingsDialog* dialog, int winOption);
// The win option the page's selection stands for.
int PokerChosenWinOption(SettingsDialog* dialog);
