/*
 * Sets up, drives and tears down the services that hang off one VApplication. Init creates the
 * random generator, the resource manager list and the main manager; InitSettings reads the debug
 * switches into globals and creates the timer. DoEvents purges resources at intervals and pumps
 * window events to a listener that passes quit requests to the shell. Shutdown deletes the
 * services, and the destructor runs it too.
 */
#include "kivlib/platform/application.h"

#include "kivlib/kivshell.h"
#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/blockalloc.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/printjob.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/tsprite.h"

VApplication* pApp = nullptr;

bool g_bLookInPrfsOnly = false;
bool g_bListPrfsFound = true;
bool g_bListResources = false;
bool g_bShowDirtyRects = false;
bool g_bShowColoredAlpha = false;
bool g_bWindowHasBeenActive = false;
int64_t g_nLastRoutinePurge = 0;

namespace {
constexpr int64_t kRoutinePurgeSeconds = 900;
constexpr int kInactiveSleepMs = 15;

// Closing the window is the user's quit request; a termination signal ends the run at once,
// so nothing can leave the process waiting for an answer.
class QuitRequestListener : public plat::DisplayListener {
public:
    void OnQuitRequested() override {
        if (pShell) pShell->RequestQuit();
    }
    void OnTerminateRequested() override {
        if (pShell) pShell->Terminate();
    }
};
QuitRequestListener g_quitListener;
}  // namespace

VApplication::VApplication(plat::Platform& platform) : m_rPlatform(platform) {
    if (!pApp) pApp = this;
}

VPrintJob* VApplication::CreatePrintJob() {
    return new PrintJob;
}

plat::Platform* GetAppPlatform() {
    return pApp ? &pApp->GetPlatform() : nullptr;
}

VApplication::~VApplication() {
    // A virtual call in a destructor runs this class's Shutdown, not an override. pApp is cleared
    // only afterwards, so code run by the deletes can still reach the platform.
    Shutdown();
    delete m_poSettings;
    m_poSettings = nullptr;
    if (pApp == this) pApp = nullptr;
}

bool VApplication::Init() {
    int64_t now = m_rPlatform.GetClock().CalendarSeconds();
    delete m_poRandom;
    m_poRandom = new Random(static_cast<int32_t>(now));
    // Each round draws a number and makes it the next seed, so callers do not start from the bare
    // clock value.
    for (int i = 0; i < 20; ++i) m_poRandom->SetSeed(static_cast<int32_t>(m_poRandom->GetRandom(1000000000)));
    // "TEX " resources are built as sprites from here on.
    InstallSpriteResources();
    if (!m_poResourceManagers) m_poResourceManagers = new List;
    // The main resource manager registers itself in the list.
    if (!m_poResourceManager) m_poResourceManager = new ResourceManager;
    poStringManager = GetStringManager();
    return true;
}

bool VApplication::InitSettings(const char* iniFileName) {
    // A null name keeps the settings already open and reads the switches from them again.
    if (iniFileName) {
        delete m_poSettings;
        m_poSettings = new IniFile(iniFileName, "Settings");
    }
    if (!m_poSettings) return false;
    g_bLookInPrfsOnly = m_poSettings->GetBool("LookInPrfsOnly", false);
    g_bListPrfsFound = m_poSettings->GetBool("ListPrfsFound", true);
    g_bListResources = m_poSettings->GetBool("ListResources", false);
    g_bShowDirtyRects = m_poSettings->GetBool("ShowDirtyRects", false);
    g_bShowColoredAlpha = m_poSettings->GetBool("ShowColoredAlpha", false);
    if (!m_poTimer) m_poTimer = new Timer(m_rPlatform.GetClock());
    return true;
}

void VApplication::Shutdown() {
    // The string manager outlives the application; its tables go with it.
    if (poStringManager) poStringManager->Clear();
    poStringManager = nullptr;
    delete m_poSoundManager;
    m_poSoundManager = nullptr;
    delete m_poTimer;
    m_poTimer = nullptr;
    delete m_poSettings;
    m_poSettings = nullptr;
    delete m_poRandom;
    m_poRandom = nullptr;
    delete m_poResourceManager;
    m_poResourceManager = nullptr;
    delete m_poResourceManagers;
    m_poResourceManagers = nullptr;
}

void VApplication::DoEvents() {
    int64_t now = m_rPlatform.GetClock().CalendarSeconds();
    // With the last purge at second 1000, a frame at 1900 does not purge yet and one at 1901 does.
    if (now - g_nLastRoutinePurge > kRoutinePurgeSeconds) {
        g_nLastRoutinePurge = now;
        DebugLog("Doing routine resource purge.\n");
        PurgeResources(0);
    }
    m_rPlatform.GetDisplay().PumpEvents(&g_quitListener);
    // Until the window has been active, each pass gives up some time so the frame loop does not
    // spin.
    if (!g_bWindowHasBeenActive) m_rPlatform.GetClock().Sleep(kInactiveSleepMs);
}

void VApplication::PurgeResources(int target) {
    if (target == -1) target = PurgeLimit;
    // AllocateWithRetry can get here whenever pApp is set, so also before Init has made the list
    // or after Shutdown has deleted it.
    if (!m_poResourceManagers) return;
    for (int i = 0; i < m_poResourceManagers->GetCount(); ++i) {
        // Checked again before each manager, so later ones keep their resources once earlier ones
        // have freed enough.
        if (GetResourceBytesInUse() <= target) break;
        static_cast<ResourceManager*>(m_poResourceManagers->At(i))->Purge(target);
    }
}

bool VApplication::ScanArchives() {
    return m_poResourceManager && m_poResourceManager->ScanArchives();
}
