// The one process-wide holder of platform services. This is the part every module needs
// (settings, random generator); the start-up and frame-loop operations are added beside it.
#pragma once

#include <cstdint>

#include "kivlib/platform/object.h"

class VIniFile;
class Random;
class List;
class ResourceManager;
class StringManager;
class VSoundManager;
class VWindow;
class VTimer;

class VApplication : public Object {
public:
    VApplication();
    ~VApplication() override;

    virtual bool Init();
    virtual bool InitSettings(const char* iniFileName);
    virtual void Shutdown();
    virtual void DoEvents();
    virtual bool ScanArchives();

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
};

extern VApplication* pApp;
