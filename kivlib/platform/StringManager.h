// The application's string tables: "TXT " resources of "KEY value" lines, and the look-up
// that reports a missing key and shows the key itself.
#pragma once

#include "kivlib/platform/StringManagerBase.h"

class ResourceManager;

class StringManager : public StringManagerBase {
public:
    // A null manager means the application's resource manager.
    explicit StringManager(ResourceManager* manager = nullptr);

    Resource* LoadResource(int number) override;
    Resource* LoadNamedResource(const char* name) override;
    void ReleaseResource(Resource* resource) override;
    const char* GetResourceData(Resource* resource) override;
    int GetResourceSize(Resource* resource) override;
    // The text of a key; the key itself when no table holds it.
    virtual const char* GetString(const char* key);

private:
    ResourceManager* Manager() const;

    ResourceManager* m_poManager;
};

// The application's one string manager, created on first use and destroyed at process exit.
StringManager* GetStringManager();
