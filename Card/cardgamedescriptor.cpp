#include "Card/cardgamedescriptor.h"

#include <cstdint>

#include "kivlib/stringlookup.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

const char* CardGameDescriptor::GetName() {
    return GetString(m_game.pszNameKey);
}

const char* const* CardGameDescriptor::GetResourceArchives() {
    static const char* const none[] = {""};
    return none;
}

bool CardGameDescriptor::InitGameData(void* block) {
    return block && m_game.pfnInitGameData && m_game.pfnInitGameData(static_cast<uint8_t*>(block));
}

bool CardGameDescriptor::InitStatistics(void* block) {
    return block && m_game.pfnInitStatistics && m_game.pfnInitStatistics(static_cast<uint8_t*>(block));
}

bool CardGameDescriptor::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    dialog->SetTextString(2, "0");
    dialog->SetTextString(4, "0");
    return true;
}

bool CardGameDescriptor::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (id != m_game.nRoomId || !dialog) return false;
    dialog->ShowGame(m_game.nGame);
    return true;
}

bool CardGameDescriptor::HandleMenuCommand(int command, int menu) {
    Shell* shell = GetShell();
    if (!shell || command != m_game.nRoomId || (menu != MENU_GAMES_MAIN && menu != MENU_GAMES_GAME))
        return false;
    shell->GoToGame(m_game.nGame, -1, false);
    return true;
}
