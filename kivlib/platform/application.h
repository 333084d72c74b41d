// The one process-wide holder of platform services. This is the part every module needs
// (settings, random generator); the start-up and frame-loop operations are added beside it.
#pragma once

#include <cstdint>

#include "kivlib/platform/object.h"

namespace plat {
class Platform;
}
class VIniFile;
class Random;
class List;
class ResourceManager;
class StringManager;
class VSoundManager;
class VWindow;
class VTimer;
class VPrintJob;

class VApplication : public Object {
public:
    // The start-up code hands over the platform the application runs on; it outlives the
    // application.
    explicit VApplication(plat::Platform& platform);
    ~VApplication() override;

    plat::Platform& GetPlatform() const { return m_rPlatform; }

    // Seeds the random generator from the calendar clock and creates the resource manager list.
    virtual bool Init();
    // Opens the settings file (section "Settings") when a name is given, then reads the
    // engine's debug switches from it.
    virtual bool InitSettings(const char* iniFileName);
    virtual void Shutdown();
    // Once a frame: the routine purge, then the window's event pump.
    virtual void DoEvents();
    virtual bool ScanArchives();
    // A new print job; the caller owns it.
    virtual VPrintJob* CreatePrintJob();
    // Purges resources until the resource bytes in use are not above target; -1 = PurgeLimit.
    void PurgeResources(int target);

    VIniFile* GetSettings() const { return m_poSettings; }
    Random* GetRandom() const { return m_poRandom; }

    VSoundManager* m_poSoundManager = nullptr;
    VTimer* m_poTimer = nullptr;
    VWindow* m_poWindow = nullptr;
    VIniFile* m_poSettings = nullptr;
    ResourceManager* m_poResourceManager = nullptr;
    StringManager* poStringManager = nullptr;
    List* m_poResourceManagers = nullptr;
    Random* m_poRandom = nullptr;

private:
    plat::Platform& m_rPlatform;
};

// The first application constructed registers itself here and leaves when destroyed.
extern VApplication* pApp;

// The platform of the running application; null while no application runs.
plat::Platform* GetAppPlatform();

// Engine debug switches read by InitSettings.
extern bool g_bLookInPrfsOnly;
extern bool g_bListPrfsFound;
extern bool g_bListResources;
extern bool g_bShowDirtyRects;
extern bool g_bShowColoredAlpha;

// Set once the main window has been active; frames run no steps before that.
extern bool g_bWindowHasBeenActive;

// Calendar second of the last routine purge (0 at start, so the first frame purges).
extern int64_t g_nLastRoutinePurge;
