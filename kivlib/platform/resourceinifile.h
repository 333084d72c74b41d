// A read-only settings file held in an "INI " resource.
#pragma once

#include <cstddef>
#include <string>

#include "kivlib/platform/inifile.h"

class Resource;
class ResourceManager;

class ResourceIniFile : public VIniFile {
public:
    // A null manager means the application's resource manager.
    ResourceIniFile(int number, ResourceManager* manager, bool mustExist);
    ~ResourceIniFile() override;

    void SelectSection(const char* section);
    bool IsLoaded() const;
    void GetString(const char* key, const char* def, char* buffer, int size) override;
    // Refused: the resource is never written.
    void SetString(const char* key, const char* value) override;

private:
    bool FindSection(size_t* position);

    Resource* m_poResource = nullptr;
    size_t m_nCursor = 0;
    // Where the remembered section's lines begin, and which section that is.
    bool m_bSectionKnown = false;
    size_t m_nSectionPosition = 0;
    std::string m_sKnownSection;
};
