// The Bridge page of the settings dialog: game type, card order, skill, who may be the dummy,
// finishing early, and the rollover help with its restart note. Its options are stored in the
// signed-in player's Bridge block through the rules state.
#pragma once

#include "kivlib/kivtext.h"
#include "shell/settingsdialog.h"

class BridgeRoomHooks;
class BridgeState;

constexpr int BRIDGE_OPTION_HELP_COUNT = 11;
// The rollover help of the page: {option, item, kind, text key}.
extern const RolloverHelpEntry BridgeRoomOptionHelp[BRIDGE_OPTION_HELP_COUNT];

// Options of the page.
enum : int {
    BRIDGE_OPTION_GAMETYPE = 1,
    BRIDGE_OPTION_SORTING = 2,
    BRIDGE_OPTION_SKILL = 3,
    BRIDGE_OPTION_DUMMY = 4,
    BRIDGE_OPTION_GAMEOPTIONS = 5,
    BRIDGE_OPTION_FINISHEARLY = 6,
    BRIDGE_OPTION_HELP = 100,
};

// The help text in the page's help frame: the help of the control under the pointer, with the
// restart note (in the note's font) when changing it would start a new rubber.
class BridgeSettingsHelpText : public kivText {
public:
    explicit BridgeSettingsHelpText(const BridgeState* state) : m_pState(state) {}
    void HandleEvent(kivEvent& event) override;
    // Whether changing the entry's control restarts the rubber; -1 is no entry.
    bool NeedsRestartNote(int entry) const;

private:
    const BridgeState* m_pState;
};

void BridgeBuildSettingsPage(SettingsDialog* dialog, const BridgeState* state);
// Stores the page's choices; a new skill first frees the computer player's trial deals.
void BridgeApplySettings(SettingsDialog* dialog, BridgeState& state, BridgeRoomHooks& hooks);
// roomGameOver: the room's answer to whether no rubber is under way.
bool BridgeSettingsNeedRestart(SettingsDialog* dialog, const BridgeState& state, bool roomGameOver);
