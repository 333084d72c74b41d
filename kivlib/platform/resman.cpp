/*
 * Keeps the open archives and a cache of loaded resources, over process-wide lists of folders and
 * archive names that managers share. A request looks in the cache first; on a miss it makes a
 * Resource, which loads itself through the manager, and wraps it in a ResourceNode holding one
 * reference. Releasing only lowers the count, and the memory goes later through Purge,
 * DropIfUnused or RemoveResource. The folder and name lists must be filled before a manager is
 * built, or ScanArchives run again afterwards.
 */
#include "kivlib/platform/resman.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/prf.h"

namespace {

std::vector<std::string> g_archiveDirectories;
std::vector<std::string> g_resourceDirectories;
std::vector<std::string> g_archiveNames;
SpriteFactory g_pfnSpriteFactory = nullptr;

// Null and empty texts are ignored. The duplicate test comes before the limit, so repeating a
// known name on a full list returns quietly instead of asserting.
void AddEntry(std::vector<std::string>& list, const char* text, bool unique) {
    if (!text || !*text) return;
    if (unique) {
        for (const std::string& entry : list)
            if (entry == text) return;
    }
    if (list.size() >= static_cast<size_t>(kMaxSearchEntries)) {
        KIV_ASSERT(false);
        return;
    }
    list.emplace_back(text);
}

// The pointer is into the list's own string, so it holds only until that list is changed. The null
// past the end is what stops the loops that walk the lists.
const char* EntryAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].c_str();
}

}  // namespace

void AddArchiveDirectory(const char* folder) {
    AddEntry(g_archiveDirectories, folder, false);
}
void AddResourceDirectory(const char* folder) {
    AddEntry(g_resourceDirectories, folder, false);
}
void AddArchiveName(const char* name) {
    AddEntry(g_archiveNames, name, true);
}
void ClearArchiveDirectories() {
    g_archiveDirectories.clear();
}
void ClearResourceDirectories() {
    g_resourceDirectories.clear();
}
void ClearArchiveNames() {
    g_archiveNames.clear();
}
const char* GetArchiveDirectory(int index) {
    return EntryAt(g_archiveDirectories, index);
}
const char* GetResourceDirectory(int index) {
    return EntryAt(g_resourceDirectories, index);
}
const char* GetArchiveName(int index) {
    return EntryAt(g_archiveNames, index);
}

// Affects only resources made from now on; those already cached stay as they are.
void SetSpriteFactory(SpriteFactory factory) {
    g_pfnSpriteFactory = factory;
}

// The node owns its resource, so deleting a node from the cache also frees the data.
ResourceNode::~ResourceNode() {
    delete m_poResource;
}

// With a name, only archives of that name are opened, one from each folder that has it; without
// one, the folder and name lists are combined. The name is kept because loose files are then
// looked for in a subfolder called after it.
ResourceManager::ResourceManager(const char* name) : m_poArchives(new List), m_poCache(new List) {
    if (name) {
        size_t n = std::strlen(name) + 1;
        m_pszName = static_cast<char*>(std::malloc(n));
        std::memcpy(m_pszName, name, n);
        OpenNamedArchive(name);
    } else {
        ScanArchives();
    }
    if (pApp && pApp->m_poResourceManagers) pApp->m_poResourceManagers->Add(this);
}

ResourceManager::~ResourceManager() {
    std::free(m_pszName);
    m_pszName = nullptr;
    if (pApp && pApp->m_poResourceManagers) pApp->m_poResourceManagers->Remove(this);
    // Resources streaming from an archive share its handle: they go first.
    delete m_poCache;
    delete m_poArchives;
}

// Compares the path text exactly, so another spelling of the same path counts as another archive.
bool ResourceManager::HasArchive(const char* path) {
    for (int i = 0; i < m_poArchives->GetCount(); ++i)
        if (std::strcmp(static_cast<PRF*>(m_poArchives->At(i))->GetPath(), path) == 0) return true;
    return false;
}

// Callers first check that the path can be opened, since the archive joins the list without a
// further test here.
void ResourceManager::InsertArchive(const char* path) {
    PRF* archive = new PRF;
    archive->Open(path, "rb");
    // The front is searched first, so an archive found later overrides those found before it.
    m_poArchives->AddToFront(archive);
    if (g_bListPrfsFound) DebugLog("Found %s\r\n", path);
}

// With folders A, B and names x, y the search order ends up B\y, B\x, A\y, A\x: the last folder
// and the last name win.
bool ResourceManager::ScanArchives() {
    bool added = false;
    // Nothing is written meanwhile: each folder's names are read once for every archive name.
    FolderLookupBatch batch;
    for (int i = 0; const char* folder = GetArchiveDirectory(i); ++i) {
        std::string prefix = folder;
        AddTrailingBackslash(prefix);
        for (int j = 0; const char* name = GetArchiveName(j); ++j) {
            std::string path = prefix + name;
            // Lets a repeated scan open only what is new, and keeps a folder listed twice from
            // giving the same archive twice.
            if (HasArchive(path.c_str())) continue;
            FILE* file = OpenStream(path.c_str(), "rb");
            if (!file) continue;
            CloseStream(file);
            InsertArchive(path.c_str());
            added = true;
        }
    }
    return added;
}

void ResourceManager::OpenNamedArchive(const char* name) {
    if (!name || !*name) return;
    FolderLookupBatch batch;
    for (int i = 0; const char* folder = GetArchiveDirectory(i); ++i) {
        std::string path = folder;
        AddTrailingBackslash(path);
        path += name;
        FILE* file = OpenStream(path.c_str(), "rb");
        if (!file) continue;
        CloseStream(file);
        InsertArchive(path.c_str());
    }
}

// A cached resource is returned as it was first loaded, whatever mode is asked for now. On a miss
// only MP3 and OGG heed the mode; a "SONG" is made as a streamed WAV, and the remaining types are
// read into memory. A resource that failed to load is cached as well, so asking again does not
// search again while it stays there.
Resource* ResourceManager::GetResource(ResourceTypeCode type, int number, int mode) {
    if (ResourceNode* node = FindByNumber(type, number)) {
        ++node->m_nRefCount;
        return node->m_poResource;
    }
    Resource* resource;
    if (type == kResMP3 || type == kResOGG)
        resource = new Resource(type, number, this, mode);
    else if (type == kResTEX)
        resource = g_pfnSpriteFactory ? g_pfnSpriteFactory(number, nullptr, this)
                                      : new Resource(type, number, this, Resource::kModeMemory);
    else if (type == kResSONG)
        resource = new Resource(kResWAV, number, this, Resource::kModeStream);
    else
        resource = new Resource(type, number, this, Resource::kModeMemory);
    // Cached under the key asked for, so a second "SONG" request finds the first.
    m_poCache->Add(new ResourceNode(resource, type, number));
    return resource;
}

Resource* ResourceManager::GetResourceByTypeName(const char* typeText, int number, int mode) {
    ResourceTypeCode type = 0;
    if (!TypeCodeFromText(typeText, &type)) return nullptr;
    return GetResource(type, number, mode);
}

// An empty name never matches in FindByName, so each such request makes a new node.
Resource* ResourceManager::GetNamedResource(ResourceTypeCode type, const char* name) {
    if (!name) name = "";
    if (ResourceNode* node = FindByName(type, name)) {
        ++node->m_nRefCount;
        return node->m_poResource;
    }
    Resource* resource = type == kResTEX && g_pfnSpriteFactory
                             ? g_pfnSpriteFactory(0, name, this)
                             : new Resource(type, name, this, Resource::kModeMemory);
    m_poCache->Add(new ResourceNode(resource, type, 0));
    return resource;
}

// The resource stays cached at count zero, ready for the next request. FindNode only compares
// addresses, so a pointer no longer in the cache is logged and not followed.
void ResourceManager::ReleaseResource(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    if (!node || node->m_nRefCount <= 0) {
        DebugLog("Freeing an invalid resource!\n");
        return;
    }
    --node->m_nRefCount;
}

// Deletes whatever the count is, so pointers still held elsewhere die with it.
void ResourceManager::RemoveResource(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    if (!node) return;
    m_poCache->Remove(node);
    delete node;
}

bool ResourceManager::DropIfUnused(ResourceTypeCode type, int number) {
    ResourceNode* node = FindByNumber(type, number);
    if (!node || node->m_nRefCount != 0) return false;
    m_poCache->Remove(node);
    delete node;
    return true;
}

// The cache takes ownership, and the adder holds the first reference, to be given back with
// ReleaseResource.
void ResourceManager::AddResource(Resource* resource) {
    if (!resource) return;
    m_poCache->Add(new ResourceNode(resource, resource->GetType(), resource->GetNumber()));
}

// Taking and releasing at once leaves a new resource at count zero, loaded but open to purging.
// One already held keeps its count.
void ResourceManager::PreloadResource(ResourceTypeCode type, int number, int mode) {
    ReleaseResource(GetResource(type, number, mode));
}

// The byte total is for the whole process while the victims come from this cache alone, so the
// loop may run out of victims above the target. Streamed resources add nothing to the total:
// deleting one frees no counted bytes and the loop goes on.
void ResourceManager::Purge(int64_t targetBytes) {
    while (GetResourceBytesInUse() > targetBytes) {
        ResourceNode* victim = nullptr;
        for (int i = 0; i < m_poCache->GetCount() && !victim; ++i) {
            ResourceNode* node = static_cast<ResourceNode*>(m_poCache->At(i));
            if (node->m_nRefCount == 0) victim = node;
        }
        if (!victim) return;
        if (targetBytes != 0) DebugLog("Purging a resource.\n");
        m_poCache->Remove(victim);
        delete victim;
    }
}

ResourceNode* ResourceManager::FindByNumber(ResourceTypeCode type, int number) {
    for (int i = 0; i < m_poCache->GetCount(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_poCache->At(i));
        // Named resources are cached under number 0, so the name test keeps a request for number 0
        // from finding one of them.
        if (node->m_type == type && node->m_nNumber == number && node->m_poResource->GetName()[0] == '\0')
            return node;
    }
    return nullptr;
}

// Matches the resource's own type, not the type kept in the node as FindByNumber does.
ResourceNode* ResourceManager::FindByName(ResourceTypeCode type, const char* name) {
    if (!name || !*name) return nullptr;
    for (int i = 0; i < m_poCache->GetCount(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_poCache->At(i));
        if (node->m_poResource->GetType() == type && std::strcmp(node->m_poResource->GetName(), name) == 0)
            return node;
    }
    return nullptr;
}

ResourceNode* ResourceManager::FindNode(Resource* resource) {
    if (!resource) return nullptr;
    for (int i = 0; i < m_poCache->GetCount(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_poCache->At(i));
        if (node->m_poResource == resource) return node;
    }
    return nullptr;
}
