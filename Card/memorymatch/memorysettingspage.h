// The Memory Match page of the settings dialog: peek and pairs to win (two players only), grid,
// deck difficulty and deck colour, with a help box that explains the option under the pointer
// and warns when changing it restarts the game in progress.
#pragma once

#include "kivlib/kivtext.h"

class MemoryRoom;
class SettingsDialog;

// The page's options: the control ids follow from these.
enum MemorySettingsOption : int {
    MEMORY_OPTION_PEEK = 0,
    MEMORY_OPTION_PAIRS = 1,
    MEMORY_OPTION_GRID = 2,
    MEMORY_OPTION_DIFFICULTY = 3,
    MEMORY_OPTION_COLOR = 4,
    MEMORY_OPTION_HELP = 100,
};

class MemorySettingsHelpText : public kivText {
public:
    explicit MemorySettingsHelpText(MemoryRoom& room) : m_room(room) {}
    // Sees every event of the page; never claims one.
    void HandleEvent(kivEvent& event) override;
    // Whether changing the option of the help row now restarts the game.
    bool WillRestart(int index) const;

private:
    MemoryRoom& m_room;
};

void MemoryBuildSettingsPage(MemoryRoom& room, SettingsDialog* dialog);
bool MemorySettingsNeedRestart(MemoryRoom& room, SettingsDialog* dialog);
// True when the caller must start a new game.
bool MemoryApplySettings(MemoryRoom& room, SettingsDialog* dialog);
