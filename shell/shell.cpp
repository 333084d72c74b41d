#include "shell/shell.h"

#include "kivlib/kivroom.h"
#include "kivlib/ossvc.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "shell/utils.h"

bool g_bConfirmQuit = true;

namespace {
constexpr int kLeavingRoom = 1100;
constexpr int kIntroMovieRoom = 1001;

void CopyText(std::string& target, const char* text) {
    target = text ? text : "";
}
}  // namespace

Shell* GetShell() {
    return dynamic_cast<Shell*>(pShell);
}

Shell::Shell(int width, int height) : kivShell(width, height) {
    m_bDemoRunning = false;
    m_bDemoInterrupted = true;
}

Shell::~Shell() {
    kivShell::NewRoom(-1);
    m_pCurrentRoom = nullptr;
}

void Shell::Init() {
    kivShell::Init();
    GoToRoom(GetFirstRoom(), false);
}

const char* Shell::GetTitleFormat() {
    return UsesWindowTitleFormat() ? GetString("SID_SHELL_WINDOW_TITLE_FORMAT") : "%s%s";
}

const char* Shell::GetQuitPromptFormat() {
    return GetString("SID_SHELL_CONFIRMQUIT_FORMAT");
}

const char* Shell::GetQuitCaption() {
    return GetString("SID_SHELL_QUITTING");
}

void Shell::NewRoom(int room) {
    kivShell::NewRoom(room);
    m_pCurrentRoom = nullptr;
    if (room == -1) return;
    m_pCurrentRoom = CreateRoom(room);
    if (m_pCurrentRoom)
        m_pCurrentRoom->Init();
    else if (room != kLeavingRoom)
        Assert("room", "shell/shell", __LINE__);
}

void Shell::Shutdown() {
    NewRoom(-1);
}

bool Shell::ShouldReportMemory() {
    return g_bShowMemoryStats;
}

void Shell::InitProductStrings() {
    CopyText(g_sShortAppName, GetShortAppName());
    CopyText(g_sAppName, GetAppName());
    CopyText(g_sAppTitle, GetAppTitle());
    CopyText(g_sHelpFileName, GetHelpFileName());
}

kivRoom* Shell::CreateRoom(int room) {
    switch (room) {
        case 1000:
            return new kivRoom;
        case kLeavingRoom:
            m_bQuit = true;
            return nullptr;
        default:
            return nullptr;
    }
}

void Shell::GoToRoom(int room, bool startTutorial) {
    m_bTutorialStart = startTutorial;
    SetNewRoom(room);
}

void RequestQuit() {
    if (IsModalPlaneUp()) return;
    if (pApp && pApp->GetSettings())
        g_bConfirmQuit = pApp->GetSettings()->GetBool("confirmQuit", g_bConfirmQuit);
    if (!pShell) return;
    int room = pShell->GetCurrentRoomNum();
    if (room == kIntroMovieRoom || room == kLeavingRoom)
        pShell->Quit(true);
    else
        pShell->Quit(!g_bConfirmQuit);
}
