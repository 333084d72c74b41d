/*
 * Loads string tables from the resource manager's TXT resources into the base class's table and
 * answers look-ups with a text that is not null. A manager given at construction is used;
 * otherwise the application's is looked up at each call, so the object may be created before the
 * application has one.
 */
#include "kivlib/platform/StringManager.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/stringlookup.h"

StringManager::StringManager(ResourceManager* manager) : m_poManager(manager) {
    // Keys end at a blank in these tables, where the base class would end them at a comma.
    m_cKeyDelimiter = ' ';
    m_cValueDelimiter = '\n';
}

ResourceManager* StringManager::Manager() const {
    if (m_poManager) return m_poManager;
    return pApp ? pApp->m_poResourceManager : nullptr;
}

Resource* StringManager::LoadResource(int number) {
    ResourceManager* manager = Manager();
    return manager ? manager->GetResource(kResTXT, number, Resource::kModeMemory) : nullptr;
}

Resource* StringManager::LoadNamedResource(const char* name) {
    ResourceManager* manager = Manager();
    return manager ? manager->GetNamedResource(kResTXT, name) : nullptr;
}

void StringManager::ReleaseResource(Resource* resource) {
    if (ResourceManager* manager = Manager()) manager->ReleaseResource(resource);
}

const char* StringManager::GetResourceData(Resource* resource) {
    return resource ? reinterpret_cast<const char*>(resource->GetData()) : nullptr;
}

int StringManager::GetResourceSize(Resource* resource) {
    return resource ? resource->GetSize() : 0;
}

const char* StringManager::GetString(const char* key) {
    if (!key || !*key) {
        KIV_ASSERT(false);
        return "(uninitialized string)";
    }
    if (const char* text = FindString(key)) return text;
    DebugLog("String Resource: \"%s\" Not Found!\r\n", key);
    KIV_ASSERT(false);
    // The caller gets its own pointer back, so this result lives no longer than the key passed in.
    return key;
}

StringManager* GetStringManager() {
    static StringManager manager;
    return &manager;
}
