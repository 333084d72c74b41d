#include "shell/room.h"

#include <string>

#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

void Room::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case CMD_FULL_SCREEN:
        case CMD_WINDOW:
        case CMD_DESKTOP:
        case CMD_TOGGLE_SCREEN:
            // The window minimises instead where it cannot switch.
            if (pApp && pApp->m_poWindow) pApp->m_poWindow->ToggleFullScreen();
            UpdateScreenModeMenu();
            break;
        default:
            kivRoom::DoMenuCommand(command, menu);
            break;
    }
}

bool Room::ConfirmLeaveGame() {
    if (IsGameOver()) return true;
    char game[256] = "";
    if (Shell* shell = GetShell()) shell->GetGameName(shell->GetCurrentRoomNum(), game, sizeof(game));
    std::string question = FormatText(GetString("SID_SHELL_GAMEINPROGRESS_FORMAT"), {game});
    return ShowMessageBox(question.c_str(), GetString("SID_SHELL_LEAVING"), plat::MB_YESNO) == plat::IDYES;
}
