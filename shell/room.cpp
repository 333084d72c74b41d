#include "shell/room.h"

#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivscript.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/facemakerresource.h"
#include "shell/highscoreview.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

// Leaving a room forgets where the last results entered the high-score table.
Room::~Room() {
    delete m_poFaceResources;
    if (Shell* shell = GetShell()) shell->ClearLatestHighScorePositions();
    delete m_poHighScoresTag;
    // The view belongs to the room it was opened in.
    delete g_poHighScoresDialog;
    g_poHighScoresDialog = nullptr;
}

FMResourceManager* Room::GetFaceResourceManager() {
    if (!m_poFaceResources) m_poFaceResources = new FMResourceManager();
    return m_poFaceResources;
}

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

void Room::HandleEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        if (g_poHighScoresDialog) EndHighScoreShowing(&event);
        if (m_bHighScoresAttractMode) SetHighScoresAttractMode(false, 0);
    }
    kivRoom::HandleEvent(event);
}

void Room::OpenHighScores(bool staged, int stage) {
    if (!g_poHighScoresDialog) {
        auto* dialog = new HighScoresDialog;
        if (!dialog->Setup()) {
            delete dialog;
            return;
        }
        g_poHighScoresDialog = dialog;
    }
    g_poHighScoresDialog->Show(staged, stage);
}

void Room::SetHighScoresAttractMode(bool on, int firstDelay) {
    m_bHighScoresAttractMode = on;
    kivScript* script = GetScript();
    if (!script) {
        Assert("script", __FILE__, __LINE__);
        return;
    }
    RoomInterface* game = GetShell() ? GetShell()->GetCurrentRoomInterface() : nullptr;
    if (on && game && game->HasHighScores())
        script->SetScript(new HighScoresAttractModeScript(firstDelay));
    else
        script->SetScript(nullptr);
}

bool Room::ShowHighScoresTag(bool inGame) {
    RoomInterface* game = GetShell() ? GetShell()->GetCurrentRoomInterface() : nullptr;
    if (!game || !game->HasHighScores() || !game->ShowsHighScoresTag()) return false;
    if (!m_poHighScoresTag) {
        m_poHighScoresTag = new HighScoresTag;
        m_poHighScoresTag->Setup();
    }
    if (m_bHighScoresAttractMode || inGame)
        m_poHighScoresTag->Refresh(false);
    else
        m_poHighScoresTag->Hide();
    return true;
}
