#include "kivlib/kivshell.h"

#include <cstring>

#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/window.h"
#include "shell/utils.h"

kivShell* pShell = nullptr;
kivShell* KIVshell = nullptr;

std::string g_sShortAppName;
std::string g_sAppName;
std::string g_sAppTitle;
std::string g_sHelpFileName;

bool g_bRunFullSpeed = false;
bool g_bShowFrameRate = false;
bool g_bShowBuildVersion = false;
bool g_bShowMousePosition = false;
bool g_bLogSoundNumbers = false;
bool g_bFullScreenRedraw = false;
bool g_bShowMemoryStats = false;
int g_nDirectDrawRefreshRate = 0;

namespace {
constexpr int kLeavingRoom = 1100;
// Most steps one frame runs; a longer gap (beyond one second) counts as one step.
constexpr int kMaxStepsPerFrame = 2;
constexpr int kTicksPerSecond = 60;
}  // namespace

kivShell::kivShell() {
    pShell = this;
    KIVshell = this;
    KIVroom = nullptr;
}

kivShell::kivShell(int width, int height) : kivShell() {
    m_nWidth = width;
    m_nHeight = height;
}

kivShell::~kivShell() {
    kivShell::NewRoom(-1);
    // Each plane leaves the list as it goes; the main plane, at the bottom, goes last.
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
    pMainPlane = nullptr;
    SetScript(nullptr);
    if (pShell == this) pShell = nullptr;
    if (KIVshell == this) KIVshell = nullptr;
}

void kivShell::Init() {
    m_nGameTime = GetTicks();
    if (VIniFile* settings = pApp ? pApp->GetSettings() : nullptr) {
        g_bRunFullSpeed = settings->GetBool("RunFullSpeed", false);
        g_bShowFrameRate = settings->GetBool("ShowFrameRate", false);
        g_bShowBuildVersion = settings->GetBool("ShowBuildVersion", false);
        g_bShowMousePosition = settings->GetBool("ShowMousePosition", false);
        g_bLogSoundNumbers = settings->GetBool("LogSoundNumbers", false);
        g_bFullScreenRedraw = settings->GetBool("FullScreenRedraw", false);
        g_bShowMemoryStats = settings->GetBool("ShowMemoryStats", false);
        g_nDirectDrawRefreshRate = settings->GetInt("DirectDrawRefreshRate", 0);
    }
    // The main plane creates the window and opens it.
    if (!pMainPlane) {
        pMainPlane = new kivPlane(false, nullptr, m_nWidth, m_nHeight);
        if (pApp) pApp->m_poWindow = pMainPlane->GetWindow();
    }
}

int32_t kivShell::GetTicks() {
    if (pApp && pApp->m_poTimer) return pApp->m_poTimer->GetTicks();
    plat::Platform* platform = GetPlatform();
    return platform ? Timer::TicksFromMilliseconds(platform->GetClock().Milliseconds()) : 0;
}

void kivShell::Play() {
    while (!m_bQuit) Doit();
}

void kivShell::Doit() {
    m_nPrevTick = m_nCurTick;
    m_nCurTick = GetTicks();
    if (m_nCurTick < m_nPrevTick) {
        // The clock went back: take it as one tick on, or restart at 0.
        if (m_nCurTick <= 0)
            m_nCurTick = m_nPrevTick = 0;
        else
            m_nPrevTick = m_nCurTick - 1;
    }
    if ((m_nCurTick == m_nPrevTick && !g_bRunFullSpeed) || !g_bWindowHasBeenActive) {
        PumpAndIdle(g_bWindowHasBeenActive && !g_bRunFullSpeed);
        return;
    }
    int steps = m_nCurTick - m_nPrevTick;
    if (steps <= 0 || steps > kTicksPerSecond)
        steps = 1;
    else if (steps > kMaxStepsPerFrame)
        steps = kMaxStepsPerFrame;
    m_nGameTime = m_nCurTick - steps;
    for (int i = 0; i < steps; ++i) Step();
    PumpAndIdle(false);
}

void kivShell::Step() {
    ++m_nStepCount;
    ++m_nGameTime;
    if (m_nNewRoom != -1) ChangeRoom(m_nNewRoom);
    if (m_poScript) m_poScript->Doit();
    if (KIVroom) {
        if (m_pModalPlane && !m_pModalPlane->IsClosing()) {
            m_pModalPlane->Doit();
            KIVroom->ModalDoit();
        } else {
            KIVroom->Doit();
        }
    }
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (!plane->GetParent() && plane->IsShown() && g_bFullScreenRedraw) plane->Redraw();
        if (plane->GetWindow()) plane->GetWindow()->FlushDirtyRects();
    }
    // A deleted plane leaves the list, so the scan starts again.
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->IsDisposed()) {
            delete plane;
            i = -1;
        }
    }
}

void kivShell::SetScript(kivScript* script) {
    // The script already set is not deleted, only started again.
    if (script && script == m_poScript) {
        script->Init(this);
        return;
    }
    // Cleared first: the old script's destructor may cue others that look at the shell.
    kivScript* old = m_poScript;
    m_poScript = nullptr;
    delete old;
    m_poScript = script;
    if (script) script->Init(this);
}

void kivShell::AddPlane(kivPlane* plane) {
    planes.AddToEnd(plane);
}

void kivShell::RemovePlane(kivPlane* plane) {
    planes.Delete(plane);
}

void kivShell::DisposePlane(kivPlane* plane) {
    for (int i = 0; i < planes.Size(); ++i) {
        auto* child = static_cast<kivPlane*>(planes.At(i));
        if (child->GetParent() == plane) child->Dispose();
    }
    plane->Dispose();
}

void kivShell::SetModalPlane(kivPlane* plane) {
    m_pModalPlane = plane;
    if (plane) {
        m_pCapturePlane = nullptr;
        OnModalPlaneSet();
        plane->ClearRollovers();
    } else {
        OnModalPlaneCleared();
    }
}

void kivShell::SetCapturePlane(kivPlane* plane) {
    if (plane && plane->IsClosing()) return;
    m_pCapturePlane = plane;
}

bool kivShell::ReplacePreviousModal(kivPlane* oldPlane, kivPlane* newPlane) {
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->GetPreviousModal() == oldPlane) {
            plane->SetPreviousModal(newPlane);
            return true;
        }
    }
    return false;
}

void kivShell::PumpAndIdle(bool waitForTick) {
    if (pApp) pApp->DoEvents();
    if (!waitForTick || m_bQuit) return;
    // Nothing to step until the next tick: sleep until then or until input arrives.
    plat::Platform* platform = GetPlatform();
    if (!platform) return;
    uint64_t now =
        pApp && pApp->m_poTimer ? pApp->m_poTimer->GetMilliseconds() : platform->GetClock().Milliseconds();
    platform->GetDisplay().WaitForEvent(Timer::MillisecondsToNextTick(now));
}

void kivShell::HandleEvent(kivEvent& event) {
    bool keyEvent =
        event.m_nType == EVENT_KEY_DOWN || event.m_nType == EVENT_KEY_UP || event.m_nType == EVENT_KEY;
    // A key or a press during the demonstration only stops it.
    if (m_bDemoRunning && !m_bDemoInterrupted && (keyEvent || event.m_nType == EVENT_MOUSE_DOWN)) {
        m_bDemoInterrupted = true;
        event.m_bClaimed = true;
        return;
    }
    // Keys go to the feature holding the key focus and no further.
    if (keyEvent && m_pKeyFocus) {
        m_pKeyFocus->HandleEvent(event);
        return;
    }
    if (KIVroom) KIVroom->HandleEvent(event);
}

const char* kivShell::GetString(const char* key) {
    StringManager* strings = pApp ? pApp->poStringManager : nullptr;
    const char* text = key;
    if (strings) text = strings->GetString(key);
    if (!text) return "";
    // A missing key reads as itself; keep a copy that outlives the caller's buffer.
    if (text == key) return m_unresolvedKeys.insert(key).first->c_str();
    return text;
}

int kivShell::GetStringCopy(const char* key, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    const char* text = GetString(key);
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(maxChars - 1)) length = static_cast<size_t>(maxChars - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool kivShell::ShowRoomMessageBox(const char*, const char*, unsigned, int, int*) {
    return false;
}

bool kivShell::Quit(bool force) {
    if (m_bDemoRunning) {
        m_bDemoInterrupted = true;
        return true;
    }
    if (m_bQuit || force) {
        m_bQuit = true;
    } else {
        SetPaused(true);
        std::string question = FormatText(GetQuitPromptFormat(), {g_sAppName.c_str()});
        std::string caption = GetQuitCaption();
        if (ShowMessageBox(question.c_str(), caption.c_str(), plat::MB_YESNO) == plat::IDYES) {
            if (m_nCurRoom == kLeavingRoom)
                m_bQuit = true;
            else
                SetNewRoom(kLeavingRoom);
        }
    }
    SetPaused(false);
    return m_bQuit || m_nNewRoom == kLeavingRoom;
}

void kivShell::ChangeRoom(int room) {
    m_nPrevRoom = m_nCurRoom;
    m_nCurRoom = room;
    m_nNewRoom = -1;
    NewRoom(room);
}

void kivShell::NewRoom(int room) {
    if (KIVroom) {
        delete KIVroom;
        KIVroom = nullptr;
        if (room != -1 && room != kLeavingRoom && pMainPlane) pMainPlane->DeleteContents();
        DeleteUnplacedFeatures();
    }
    if (pApp) pApp->PurgeResources(0);
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->GetWindow()) plane->GetWindow()->ClearDirtyRects();
    }
}
