/*
 * Runs the program's main loop and holds what it drives: the current room, the planes, a script
 * and the way to the sound manager. Play repeats Doit, which turns clock ticks into steps, then
 * pumps events and sleeps while nothing is due. During a step, requests to stepwake settle when
 * the next one comes; work that asks for nothing waits for the heartbeat. Room changes and plane
 * deletions are put off while a nested loop, such as a message box, is running. Init must come
 * before Play, since it makes the main plane and its window.
 */
#include "kivlib/kivshell.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/modalwatch.h"
#include "kivlib/musicnumbers.h"
#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/cursor.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/platform/window.h"

kivShell* pShell = nullptr;
kivShell* KIVshell = nullptr;

namespace {

// Written by the program's thread only.
std::atomic<bool> g_bModalPlaneUp{false};
std::atomic<bool> g_bInNestedLoop{false};

}  // namespace

// Reads an atomic flag and not the shell, so another thread may ask while the program's thread
// puts up or takes down a plane.
bool modalwatch::IsModalPlaneUp() {
    return g_bModalPlaneUp.load(std::memory_order_acquire);
}

bool modalwatch::IsInNestedLoop() {
    return g_bInNestedLoop.load(std::memory_order_acquire);
}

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

// Puts back starting values, three of them true, so this is no blanket clearing. A global added
// above needs a line here as well, or its value outlives the reset.
void ResetEngineGlobals() {
    g_bFullScreenSwitch = true;
    g_bShowOnCreate = true;
    g_bAcceptDroppedFiles = false;
    g_bReenterFullScreen = false;
    g_bWindowHasBeenActive = false;
    DesktopColorDepth = 0;
    g_bLookInPrfsOnly = false;
    g_bListPrfsFound = true;
    g_bListResources = false;
    g_bShowDirtyRects = false;
    g_bShowColoredAlpha = false;
    g_nLastRoutinePurge = 0;
    g_bRunFullSpeed = false;
    g_bShowFrameRate = false;
    g_bShowBuildVersion = false;
    g_bShowMousePosition = false;
    g_bLogSoundNumbers = false;
    g_bFullScreenRedraw = false;
    g_bShowMemoryStats = false;
    g_nDirectDrawRefreshRate = 0;
    g_nDrawnArea = 0;
    g_nPresentedArea = 0;
    g_sShortAppName.clear();
    g_sAppName.clear();
    g_sAppTitle.clear();
    g_sHelpFileName.clear();
    stepwake::ClearDueTick();
    ForgetFolderIndexes();
}

namespace {
// Most steps one frame runs; a longer gap (beyond one second) counts as one step.
constexpr int kMaxStepsPerFrame = 2;
constexpr int kTicksPerSecond = 60;
// How often music alone is serviced.
constexpr int32_t kStreamServiceTicks = 6;
// Longest sleep of a loop with nothing due: a termination signal is seen at the latest this
// long after it arrives.
constexpr int64_t kLongestWaitMs = 1000;
// The heartbeat while nothing polls: work that looks at a clock or counts steps without saying
// so is at most this late.
constexpr int32_t kUnpolledHeartbeatTicks = kTicksPerSecond;
// Effects of this priority play even when the player has switched sounds off.
constexpr int kAlwaysHeardPriority = 11;

// Each medley's play list, ended by -1; overrunning kMaxMedleyList fails to compile.
using MedleyList = std::array<int, music::kMaxMedleyList + 1>;
// Built by the compiler, one row for each medley in the same order as music::kMedleys, on which
// FindMedley relies. A medley of 3 segments from 100 whose last is listed twice becomes 100, 101,
// 102, 102, -1.
constexpr auto kMedleyLists = [] {
    std::array<MedleyList, std::size(music::kMedleys)> lists{};
    for (size_t m = 0; m < lists.size(); ++m) {
        const music::Medley& medley = music::kMedleys[m];
        size_t n = 0;
        for (int segment = 0; segment < medley.segments; ++segment)
            lists[m].at(n++) = medley.firstSegment + segment;
        if (medley.lastListedTwice) lists[m].at(n++) = medley.firstSegment + medley.segments - 1;
        lists[m].at(n) = -1;
    }
    return lists;
}();

VSoundManager* ShellSounds() {
    return pApp ? pApp->m_poSoundManager : nullptr;
}
}  // namespace

const int* FindMedley(int number) {
    for (size_t m = 0; m < kMedleyLists.size(); ++m)
        if (music::kMedleys[m].number == number) return kMedleyLists[m].data();
    return nullptr;
}

kivShell::kivShell() {
    pShell = this;
    KIVshell = this;
    KIVroom = nullptr;
    g_bModalPlaneUp.store(false, std::memory_order_release);
    g_bInNestedLoop.store(false, std::memory_order_release);
}

kivShell::kivShell(int width, int height) : kivShell() {
    m_nWidth = width;
    m_nHeight = height;
}

kivShell::~kivShell() {
    // The room goes first, then the planes, then the script, while the global pointers still lead
    // to this shell, since destructors may look at it. With -1 the contents of the main plane are
    // left to the plane's own deletion just below.
    kivShell::NewRoom(-1);
    // Each plane leaves the list as it goes; the main plane, at the bottom, goes last.
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
    pMainPlane = nullptr;
    SetScript(nullptr);
    if (pShell == this) pShell = nullptr;
    if (KIVshell == this) {
        KIVshell = nullptr;
        g_bModalPlaneUp.store(false, std::memory_order_release);
        g_bInNestedLoop.store(false, std::memory_order_release);
    }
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

// Ticks run at sixty a second. Before the application has a timer the platform's clock stands in,
// and with neither the answer is 0.
int32_t kivShell::GetTicks() {
    if (pApp && pApp->m_poTimer) return pApp->m_poTimer->GetTicks();
    plat::Platform* platform = GetAppPlatform();
    return platform ? Timer::TicksFromMilliseconds(platform->GetClock().Milliseconds()) : 0;
}

// Nested loops are counted and timed from the outermost one: loops entered at ticks 100 and 150
// and left at 180 and 200 add 100 ticks, not 130. Each entry needs its leave, or room changes stay
// blocked.
void kivShell::EnterNestedLoop() {
    if (m_nNestedLoops++ == 0) m_nNestedLoopStart = GetTicks();
    g_bInNestedLoop.store(true, std::memory_order_release);
}

void kivShell::LeaveNestedLoop() {
    if (m_nNestedLoops <= 0) return;
    if (--m_nNestedLoops == 0) m_nNestedLoopTicks += GetTicks() - m_nNestedLoopStart;
    g_bInNestedLoop.store(m_nNestedLoops > 0, std::memory_order_release);
}

int32_t kivShell::GetNestedLoopTicks() {
    return m_nNestedLoopTicks + (m_nNestedLoops > 0 ? GetTicks() - m_nNestedLoopStart : 0);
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
    // Several passes can fall within one tick, and such a pass sleeps until the next unless
    // running at full speed. Until the window has been active once no step runs, and events are
    // pumped without a wait.
    if ((m_nCurTick == m_nPrevTick && !g_bRunFullSpeed) || !g_bWindowHasBeenActive) {
        PumpAndIdle(g_bWindowHasBeenActive && !g_bRunFullSpeed);
        return;
    }
    if (!IsStepDue()) {
        m_bIdleSinceStep = true;
        PumpAndIdle(true);
        return;
    }
    // Counted from the last pass: 2 ticks give two steps, 5 give two and 61 give one. Full speed
    // can get here with 0, which still makes one step.
    int steps = m_nCurTick - m_nPrevTick;
    // After sleeping by choice there is nothing to catch up on: one step.
    if (steps <= 0 || steps > kTicksPerSecond || m_bIdleSinceStep)
        steps = 1;
    else if (steps > kMaxStepsPerFrame)
        steps = kMaxStepsPerFrame;
    m_bIdleSinceStep = false;
    // The first frame is on the screen: the sound device, opening meanwhile, is taken now.
    if (m_nStepCount > 0 && !m_bSoundOutputOpened) {
        m_bSoundOutputOpened = true;
        if (VSoundManager* sounds = ShellSounds()) sounds->OpenOutput();
    }
    // Set back by the number of steps because Step adds one each time: at tick 500 two steps see
    // 499 and 500. Ticks beyond the limit are skipped, not caught up later.
    m_nGameTime = m_nCurTick - steps;
    m_nLastStepTick = m_nCurTick;
    // The steps ask again for whatever still waits.
    stepwake::ClearDueTick();
    for (int i = 0; i < steps; ++i) Step();
    UpdateDebugTexts();
    PumpAndIdle(false);
}

// Asked by Doit before stepping and again by PumpAndIdle after the events, which may have asked
// for a step or a new room.
bool kivShell::IsStepDue() const {
    if (g_bRunFullSpeed || m_nNewRoom != -1 || m_nStepCount == 0) return true;
    // A disposed plane goes at the next step.
    for (int i = 0; i < planes.Size(); ++i)
        if (static_cast<kivPlane*>(planes.At(i))->IsDisposed()) return true;
    // The last test is for a clock that went back: the heartbeat's difference would be negative
    // then and hold the steps up.
    return stepwake::GetDueTick() <= m_nCurTick || m_nCurTick - m_nLastStepTick >= HeartbeatTicks() ||
           m_nCurTick < m_nLastStepTick;
}

int32_t kivShell::HeartbeatTicks() const {
    return stepwake::IsPolling() ? m_nIdleHeartbeatTicks
                                 : std::max(m_nIdleHeartbeatTicks, kUnpolledHeartbeatTicks);
}

void kivShell::UpdateDebugTexts() {
    kivText* rate = KIVroom ? KIVroom->GetFrameRateText() : nullptr;
    if (m_nCurTick - m_nLastRateTick >= kTicksPerSecond) {
        if (rate) {
            // The true span is used, since the update can come late: 118 steps in 120 ticks make
            // 59 a second. Below, 3000 pixels drawn for 2000 presented make 150 percent, and
            // nothing presented gives 0 rather than a division by zero.
            const int32_t elapsed = m_nCurTick - m_nLastRateTick;
            const int stepsPerSecond = static_cast<int>(m_nRateSteps / (elapsed / 60.0));
            // Overdraw: sprite pixels drawn per pixel presented, as a percentage.
            const long overdraw =
                g_nPresentedArea
                    ? static_cast<long>(static_cast<uint64_t>(g_nDrawnArea) * 100 / g_nPresentedArea)
                    : 0;
            char text[64];
            std::snprintf(text, sizeof(text), "%d doits.   OD%s %li", stepsPerSecond,
                          g_bFullScreenRedraw ? "FS" : "DR", overdraw);
            rate->SetText(text);
            rate->SetWidth(rate->GetTextWidth() + 8);
            rate->SetHeight(rate->GetNewlineHeight() + 2);
            g_nDrawnArea = 0;
            g_nPresentedArea = 0;
        }
        m_nLastRateTick = m_nCurTick;
        m_nRateSteps = 0;
    }
    // Text 0 answers for all three: a room that has it must have texts 1 and 2 as well, as they
    // are used without a test.
    if (!KIVroom || !KIVroom->GetPointerText(0)) return;
    CursorPoint screen = GetCursorScreenPos();
    CursorPoint client = screen;
    ScreenToClientPoint(client);
    CursorPoint dialog = client;
    if (m_pModalPlane) {
        dialog.x -= m_pModalPlane->GetLeft();
        dialog.y -= m_pModalPlane->GetTop();
    }
    const CursorPoint points[3] = {screen, client, dialog};
    const char* const formats[3] = {" Screen: %i,%i", " Client: %i,%i", " Dialog: %i,%i"};
    for (int i = 0; i < 3; ++i) {
        char text[64];
        std::snprintf(text, sizeof(text), formats[i], points[i].x, points[i].y);
        KIVroom->GetPointerText(i)->SetText(text);
    }
}

// The order matters: a pending room change comes first, so the rest of the step runs in the new
// room; drawing follows the logic, so that its changes show in the same step; deletion comes last,
// so planes disposed during the step stay valid until the step is done with them.
void kivShell::Step() {
    ++m_nStepCount;
    ++m_nRateSteps;
    ++m_nGameTime;
    // A message box waiting for its answer keeps its room until it has returned.
    if (m_nNewRoom != -1 && m_nNestedLoops == 0) ChangeRoom(m_nNewRoom);
    if (m_poScript) m_poScript->Doit();
    if (KIVroom) {
        // An open dialog holds the room back: the room gets ModalDoit in place of its full Doit. A
        // dialog that is closing no longer does, and the room runs normally again.
        if (m_pModalPlane && !m_pModalPlane->IsClosing()) {
            m_pModalPlane->Doit();
            KIVroom->ModalDoit();
        } else {
            KIVroom->Doit();
        }
    }
    if (VSoundManager* sounds = ShellSounds()) {
        sounds->Update();
        // Effects (their fades, the scripts waiting on them) want every step; music only needs
        // its buffers, each more than a second long, refilled now and then.
        if (sounds->AreEffectsPlaying())
            stepwake::RequestStepSoon();
        else if (sounds->NeedsService())
            stepwake::RequestStepAt(m_nGameTime + kStreamServiceTicks);
    }
    const uint32_t presentedBefore = g_nPresentedArea;
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (!plane->GetParent() && plane->IsShown() && g_bFullScreenRedraw) plane->Redraw();
        if (plane->GetWindow()) plane->GetWindow()->FlushDirtyRects();
    }
    // Something changed on the screen: whatever changed it may go on changing at the next step,
    // unless all of it was drawing that asks for its own next step.
    if (g_nPresentedArea - presentedBefore > stepwake::TakeTimedDrawing() ||
        (KIVroom && KIVroom->GetFrameRateText()))
        stepwake::RequestStepSoon();
    // A deleted plane leaves the list, so the scan starts again. Nothing goes while a message
    // box waits for its answer.
    for (int i = 0; m_nNestedLoops == 0 && i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->IsDisposed()) {
            delete plane;
            i = -1;
        }
    }
}

// Takes ownership: a script is deleted when another takes its place or the shell goes, so it has
// to come from new. Null clears without a successor.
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

// The end of the list is the top of the stack: FindPlaneAt searches from there, and the main plane
// stays at the bottom.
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
    g_bModalPlaneUp.store(plane != nullptr, std::memory_order_release);
    if (plane) {
        // GetEventPlane asks the capture plane before the modal one, so a capture left over from
        // before would keep events away from the new dialog.
        m_pCapturePlane = nullptr;
        OnModalPlaneSet();
        plane->ClearRollovers();
    } else {
        OnModalPlaneCleared();
    }
}

// A closing plane is refused and the present capture stays; null gives the capture up.
void kivShell::SetCapturePlane(kivPlane* plane) {
    if (plane && plane->IsClosing()) return;
    m_pCapturePlane = plane;
}

// Dialogs are linked through their previous modal plane. When C came after B and B after A,
// replacing B by A lets C return to A. False means that no plane pointed at the old one.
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

// Goes from the top plane down; right and bottom edges count as inside. When nothing is hit, even
// with another window or none, the lowest plane is returned, so null means an empty list.
kivPlane* kivShell::FindPlaneAt(int32_t x, int32_t y, VWindow* window) {
    for (int i = planes.Size() - 1; i >= 0; --i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (!plane || !window || plane->GetWindow() != window) continue;
        if (plane->IsClosing() || !plane->IsShown()) continue;
        const Rect& r = plane->GetRect();
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) return plane;
    }
    return planes.Size() > 0 ? static_cast<kivPlane*>(planes.At(0)) : nullptr;
}

// Capture comes first, so a capturing plane gets events outside its bounds too; then the open
// dialog, and position decides last. A closing plane is passed over in either role.
kivPlane* kivShell::GetEventPlane(int32_t x, int32_t y, VWindow* window) {
    if (m_pCapturePlane && !m_pCapturePlane->IsClosing()) return m_pCapturePlane;
    if (m_pModalPlane && !m_pModalPlane->IsClosing()) return m_pModalPlane;
    return FindPlaneAt(x, y, window);
}

void kivShell::SetWindowTitle(const char* text) {
    VWindow* window = pMainPlane ? pMainPlane->GetWindow() : nullptr;
    if (!window) return;
    if (!text) {
        window->SetTitle(g_sAppTitle.c_str());
        return;
    }
    std::string title = FormatText(GetTitleFormat(), {g_sAppTitle.c_str(), text});
    // The caption holds at most 259 characters.
    if (title.size() > 259) title.resize(259);
    window->SetTitle(title.c_str());
}

void kivShell::PlayButtonSound(int32_t sound) {
    PlayOggSound(sound, nullptr, false, 5, true, 1.0f, 0.5f, nullptr);
}

void kivShell::PumpAndIdle(bool waitForTick) {
    if (pApp) pApp->DoEvents();
    // The events just handled may have ended the program; waiting now would hold up the exit.
    if (!waitForTick || m_bQuit) return;
    // Nothing to step until the next tick: sleep until then or until input arrives.
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return;
    uint64_t now =
        pApp && pApp->m_poTimer ? pApp->m_poTimer->GetMilliseconds() : platform->GetClock().Milliseconds();
    int64_t wait = Timer::MillisecondsToNextTick(now);
    // What this step logged reaches the file before the program waits.
    FlushDebugLog();
    if (!IsStepDue()) {
        // A sleep by choice: the step that ends it has nothing to catch up on.
        m_bIdleSinceStep = true;
        // Nothing is due before the earliest request or the heartbeat.
        const int64_t due =
            std::min<int64_t>(stepwake::GetDueTick(), int64_t{m_nLastStepTick} + HeartbeatTicks());
        // At tick 600 a request for tick 612 allows about 200 ms of sleep. The wait is not cut
        // below the time to the next tick, and input ends it sooner.
        wait = std::max<int64_t>(
            wait, std::min(Timer::MillisecondsToTick(now, static_cast<int32_t>(due)), kLongestWaitMs));
    }
    platform->GetDisplay().WaitForEvent(static_cast<int>(wait));
}

void kivShell::HandleEvent(kivEvent& event) {
    // The loop may have nothing else due; what the event changes has to show without waiting for
    // the heartbeat.
    stepwake::RequestStepSoon();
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

// Gives usable text in each case: without a string manager the key itself, and for null the empty
// string. A missing key is recognised by its address, as the manager then returns the very pointer
// it was given.
const char* kivShell::GetString(const char* key) {
    StringManager* strings = pApp ? pApp->poStringManager : nullptr;
    const char* text = key;
    if (strings) text = strings->GetString(key);
    if (!text) return "";
    // A missing key reads as itself; keep a copy that outlives the caller's buffer.
    if (text == key) return m_unresolvedKeys.insert(key).first->c_str();
    return text;
}

// The limit includes the closing zero: a limit of 10 keeps 9 bytes of a longer text and returns 9.
// A null buffer or a limit below 1 writes nothing.
int kivShell::GetStringCopy(const char* key, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    const char* text = GetString(key);
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(maxChars))
        Assert("strlen(pcTemp) <= (unsigned int)iMaxChars", "kivlib/kivshell", __LINE__);
    if (length > static_cast<size_t>(maxChars - 1)) length = static_cast<size_t>(maxChars - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool kivShell::ShowRoomMessageBox(const char*, const char*, unsigned, int, int*) {
    return false;
}

// While the demonstration runs, a request to quit just stops it. Otherwise the player is asked,
// with the game paused behind the box, unless quitting is forced or already decided.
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
            // Where the program has a leaving room, a yes leads there first, and a yes given in
            // that room ends the loop. With -1 there is none and the loop ends at once.
            const int32_t leaving = GetLeavingRoom();
            if (leaving == -1 || m_nCurRoom == leaving)
                m_bQuit = true;
            else
                SetNewRoom(leaving);
        }
    }
    SetPaused(false);
    return IsShuttingDown();
}

bool kivShell::ShouldReportMemory() {
    return g_bShowMemoryStats;
}

void kivShell::ChangeRoom(int room) {
    // A message box waiting for its answer belongs to the current room: the change waits.
    if (m_nNestedLoops > 0) {
        m_nNewRoom = room;
        return;
    }
    // Room numbers are set before NewRoom so that it can read where it comes from and goes to. The
    // request is cleared before it too: one made while the new room is being set up is then kept
    // for the next step.
    m_nPrevRoom = m_nCurRoom;
    m_nCurRoom = room;
    m_nNewRoom = -1;
    NewRoom(room);
    // What the old room freed (its pictures, sounds and tables) goes back to the system once
    // the new room is up.
    if (plat::Platform* platform = GetAppPlatform()) platform->GetSystemInfo().ReleaseFreeMemory();
}

// Clears the old room away and makes no new one: KIVroom is null at the end. Sounds stop before
// the room is deleted, and resources are purged after it, when it can no longer hold them.
void kivShell::NewRoom(int room) {
    if (KIVroom) {
        if (VSoundManager* sounds = ShellSounds()) sounds->StopAllChannels();
        if (StopsMusicOnRoomChange()) StopMusic();
        delete KIVroom;
        KIVroom = nullptr;
        if (room != -1 && room != GetLeavingRoom() && pMainPlane) pMainPlane->DeleteContents();
        DeleteUnplacedFeatures();
    }
    if (pApp) pApp->PurgeResources(0);
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->GetWindow()) plane->GetWindow()->ClearDirtyRects();
    }
}

int kivShell::PlayASound(uint32_t kind, int number, kivScript* script, bool compressed, int priority,
                         bool once, float gain, float level, Resource** resource) {
    if (resource) *resource = nullptr;
    int channel = -1;
    VSoundManager* sounds = ShellSounds();
    if (sounds && (AreSoundsOn() || priority == kAlwaysHeardPriority)) {
        if (kind == kResMP3)
            channel = sounds->PlayMp3Sound(number, priority, once, gain, level, resource);
        else if (kind == kResOGG)
            channel = sounds->PlayOggSound(number, priority, once, gain, level, resource);
        else
            channel = sounds->PlaySound(number, priority, compressed, once, gain, level, resource);
    }
    if (g_bLogSoundNumbers) {
        DebugLog("Shell PlayASound(): soundIndex = %d, resourceID = %d, bCompressed = %d, priority = %d\n",
                 channel, number, compressed ? 1 : 0, priority);
        if (channel == -1) DebugLog(">>> Sound not playing.");
    }
    if (channel != -1) {
        sounds->SetChannelScript(channel, script);
        // Milliseconds to ticks: 2500 ms make 150. The product is taken in 64 bits, as 32 would
        // overflow after some ten hours of sound.
        int32_t duration =
            static_cast<int32_t>(static_cast<int64_t>(sounds->GetChannelDuration(channel)) * 60 / 1000);
        // The clock may be ahead of the step's game time; with a gap of 5 a sound of 150 ticks
        // sets 155, so the script is not cued before the sound ends.
        if (script) script->SetTimer(GetTicks() - m_nGameTime + duration);
        return duration;
    }
    // With no sound to wait for, the script is cued at once rather than left waiting.
    if (script) script->SetTimer(0);
    return 0;
}

int kivShell::PlayOggSound(int number, kivScript* script, bool compressed, int priority, bool once,
                           float gain, float level, Resource** resource) {
    return PlayASound(kResOGG, number, script, compressed, priority, once, gain, level, resource);
}

int kivShell::PlayMp3Sound(int number, kivScript* script, bool compressed, int priority, bool once,
                           float gain, float level, Resource** resource) {
    return PlayASound(kResMP3, number, script, compressed, priority, once, gain, level, resource);
}

void kivShell::StopSoundChannel(int channel, bool cue) {
    VSoundManager* sounds = ShellSounds();
    if (!sounds || channel == -1 || sounds->IsChannelDone(channel)) return;
    kivScript* script = sounds->GetChannelScript(channel);
    sounds->StopChannel(channel, true);
    if (cue && script) script->SetTimer(0);
}

void kivShell::StopSound(int number, bool cue) {
    if (VSoundManager* sounds = ShellSounds())
        StopSoundChannel(sounds->FindChannelBySoundNumber(number), cue);
}

void kivShell::StopSoundResource(Resource* resource, bool cue) {
    if (VSoundManager* sounds = ShellSounds()) StopSoundChannel(sounds->FindChannelByResource(resource), cue);
}

void kivShell::StopAllSounds(bool cue) {
    VSoundManager* sounds = ShellSounds();
    if (!sounds) return;
    // Each pass stops one channel; there are only so many.
    for (int i = 0; i < VSoundManager::kNumChannels; ++i) {
        Resource* resource = sounds->GetPlayingResource();
        if (!resource) break;
        StopSoundResource(resource, cue);
    }
}

bool kivShell::IsChannelPlaying(int channel) {
    VSoundManager* sounds = ShellSounds();
    return sounds && channel != -1 && sounds->IsChannelPlaying(channel);
}

bool kivShell::IsSoundPlaying(int number) {
    VSoundManager* sounds = ShellSounds();
    return sounds && IsChannelPlaying(sounds->FindChannelBySoundNumber(number));
}

bool kivShell::IsResourcePlaying(Resource* resource) {
    VSoundManager* sounds = ShellSounds();
    return sounds && IsChannelPlaying(sounds->FindChannelByResource(resource));
}

// A medley number plays its list of segments; any other number goes as a single song with no list.
// Without a sound manager the answer is -1.
int kivShell::PlayMusic(int number, float gain) {
    VSoundManager* sounds = ShellSounds();
    if (!sounds) return -1;
    return sounds->PlaySong(number, FindMedley(number), false, gain, 0.5f);
}

bool kivShell::IsMusicPlaying(int number) {
    VSoundManager* sounds = ShellSounds();
    return sounds && sounds->IsStreamNumberPlaying(number);
}

int kivShell::GetPlayingMusic() {
    VSoundManager* sounds = ShellSounds();
    return sounds ? sounds->GetPlayingStreamNumber() : 0;
}

void kivShell::PauseMusic(int number) {
    if (VSoundManager* sounds = ShellSounds()) sounds->PauseStreamByNumber(number);
}

void kivShell::ResumeMusic(int number) {
    if (VSoundManager* sounds = ShellSounds()) sounds->ResumeStreamByNumber(number);
}

void kivShell::ResumeAllMusic() {
    if (VSoundManager* sounds = ShellSounds()) sounds->ResumeAllStreams();
}

void kivShell::StopMusicNumber(int number) {
    if (VSoundManager* sounds = ShellSounds()) sounds->StopStreamByNumber(number);
}

void kivShell::StopMusic() {
    if (VSoundManager* sounds = ShellSounds()) sounds->StopAllStreams();
}

void kivShell::SetMusicVolume(int number, float gain) {
    VSoundManager* sounds = ShellSounds();
    if (!sounds) return;
    // A song that has no stream gets a negative slot, and the new volume is dropped, not kept for
    // its next start.
    int slot = sounds->FindStream(number);
    if (slot >= 0) sounds->SetStreamVolume(slot, gain);
}

// Looks at the shell itself, unlike modalwatch::IsModalPlaneUp, so it is for the program's own
// thread.
bool IsModalPlaneUp() {
    return pShell && pShell->GetModalPlane() != nullptr;
}
