// The resource manager: the open archives, a reference-counted cache of loaded resources,
// and the process-wide lists of folders and archive names that are searched.
#pragma once

#include <cstdint>

#include "kivlib/platform/application.h"
#include "kivlib/platform/object.h"
#include "kivlib/platform/resource.h"

class PRF;

// The settings switches "LookInPrfsOnly", "ListPrfsFound" and "ListResources" are the
// application's g_bLookInPrfsOnly, g_bListPrfsFound and g_bListResources.

constexpr int kMaxSearchEntries = 200;

void AddArchiveDirectory(const char* folder);
void AddResourceDirectory(const char* folder);
void AddArchiveName(const char* name);
void ClearArchiveDirectories();
void ClearResourceDirectories();
void ClearArchiveNames();
// Entry i of a list, or null past its end.
const char* GetArchiveDirectory(int index);
const char* GetResourceDirectory(int index);
const char* GetArchiveName(int index);

// How a "TEX " resource is made (the sprite class installs it); a plain Resource until then.
// A null name means a numbered resource.
using SpriteFactory = Resource* (*)(int number, const char* name, ResourceManager* manager);
void SetSpriteFactory(SpriteFactory factory);

// One cached resource. It is found by the type and number it was asked for, which for a
// "SONG" request differ from the resource's own type.
class ResourceNode : public Object {
public:
    ResourceNode(Resource* resource, ResourceTypeCode type, int number)
        : m_poResource(resource), m_type(type), m_nNumber(number) {}
    ~ResourceNode() override;

    Resource* m_poResource;
    int32_t m_nRefCount = 1;
    ResourceTypeCode m_type;
    int32_t m_nNumber;
};

class ResourceManager : public Object {
public:
    explicit ResourceManager(const char* name = nullptr);
    ~ResourceManager() override;

    // Opens archives of the folder and name lists not opened yet; true when one was added.
    virtual bool ScanArchives();
    void OpenNamedArchive(const char* name);

    Resource* GetResource(ResourceTypeCode type, int number, int mode);
    Resource* GetResourceByTypeName(const char* typeText, int number, int mode);
    Resource* GetNamedResource(ResourceTypeCode type, const char* name);
    void ReleaseResource(Resource* resource);
    void RemoveResource(Resource* resource);
    void AddResource(Resource* resource);
    void PreloadResource(ResourceTypeCode type, int number, int mode);
    // Deletes the numbered resource at once when nothing holds it; true when it went.
    bool DropIfUnused(ResourceTypeCode type, int number);
    // Deletes unreferenced resources, oldest first, while the resource bytes in use exceed the target.
    void Purge(int64_t targetBytes);

    ResourceNode* FindByNumber(ResourceTypeCode type, int number);
    ResourceNode* FindByName(ResourceTypeCode type, const char* name);
    ResourceNode* FindNode(Resource* resource);
    const char* GetName() const { return m_pszName; }

    // The archives, front first (searched in that order).
    List* GetArchives() { return m_poArchives; }
    List* GetCache() { return m_poCache; }

private:
    bool HasArchive(const char* path);
    void InsertArchive(const char* path);

    List* m_poArchives;
    List* m_poCache;
    char* m_pszName = nullptr;
};
