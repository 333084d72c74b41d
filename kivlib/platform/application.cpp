#include "kivlib/platform/application.h"

#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"

VApplication* pApp = nullptr;

bool g_bLookInPrfsOnly = false;
bool g_bListPrfsFound = true;
bool g_bListResources = false;
bool g_bShowDirtyRects = false;
bool g_bShowColoredAlpha = false;

VApplication::VApplication() {
    if (!pApp) pApp = this;
}

VApplication::~VApplication() {
    Shutdown();
    delete m_poSettings;
    m_poSettings = nullptr;
    if (pApp == this) pApp = nullptr;
}

bool VApplication::Init() {
    plat::Platform* platform = GetPlatform();
    int64_t now = platform ? platform->GetClock().CalendarSeconds() : 0;
    delete m_poRandom;
    m_poRandom = new Random(static_cast<int32_t>(now));
    for (int i = 0; i < 20; ++i)
        m_poRandom->SetSeed(static_cast<int32_t>(m_poRandom->GetRandom(1000000000)));
    if (!m_poResourceManagers) m_poResourceManagers = new List;
    return true;
}

bool VApplication::InitSettings(const char* iniFileName) {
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
    return true;
}

void VApplication::Shutdown() {
    delete m_poRandom;
    m_poRandom = nullptr;
    delete m_poResourceManagers;
    m_poResourceManagers = nullptr;
}

void VApplication::DoEvents() {}

bool VApplication::ScanArchives() { return false; }
