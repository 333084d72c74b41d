/*
 * Owns the three trial caches and lends out one at a time. A decision takes a cache by number,
 * reaches it again through the GetCache without arguments, and releases it before the next one is
 * taken. The storage, the current number and the in-use mark are file-level state shared by all
 * callers, with no locking.
 */
#include "Card/bridge/ai/bridgeaitrialcache.h"

#include <memory>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaivalues.h"

namespace {

std::unique_ptr<BridgeAITrialCache[]> s_caches;
int s_nCurrentCache = -1;
bool s_bCacheInUse = false;
BridgeAITrialStats s_stats;

constexpr double kWeightIncorrect = 0.1;
constexpr double kWeightUnlikely = 0.3;
constexpr double kWeightPlausible = 0.75;
// Each scale is the wanted weight of the best trial divided by its raw weight: 0.6 / 0.1 is 6,
// 0.75 / 0.3 is 2.5 and 0.9 / 0.75 is 1.2.
constexpr double kScaleIncorrect = 0.6 / kWeightIncorrect;
constexpr double kScaleUnlikely = 0.75 / kWeightUnlikely;
constexpr double kScalePlausible = 0.9 / kWeightPlausible;

}  // namespace

void PrepareTrialCaches() {
    if (!s_caches) s_caches = std::make_unique<BridgeAITrialCache[]>(3);
}

BridgeAITrialCache& GetCache(int nCacheID, int nTrialCount, int nTrialsToUse) {
    BRIDGE_CHECK(nCacheID >= 0, "nCacheID >= 0");
    BRIDGE_CHECK(nCacheID < 3, "nCacheID < 3");
    BRIDGE_CHECK(!s_bCacheInUse, "!s_bCacheInUse");
    // The checks above report a bad number; cache 0 then stands in so the array index stays in
    // range.
    if (nCacheID < 0 || nCacheID >= 3) nCacheID = 0;
    PrepareTrialCaches();
    s_bCacheInUse = true;
    s_nCurrentCache = nCacheID;
    BridgeAITrialCache& cache = s_caches[nCacheID];
    // Only the counts are replaced. The valid mark and the kept trials stay, so a later decision
    // can build on them.
    cache.m_nTrialCount = nTrialCount;
    cache.m_nTrialsToUse = nTrialsToUse;
    return cache;
}

BridgeAITrialCache& GetCache() {
    // The caches must already exist. The current number outlasts a release, so this still returns
    // the cache taken last.
    return s_caches[s_nCurrentCache < 0 ? 0 : s_nCurrentCache];
}

bool IsTrialCacheInUse() {
    return s_bCacheInUse;
}

void ReleaseCurrentCache() {
    s_bCacheInUse = false;
}

void ForgetTrialCaches() {
    // A cache that is not valid is dealt afresh before any of it is read.
    if (s_caches) {
        for (int i = 0; i < 3; i++) s_caches[i].m_bValid = false;
    }
    s_nCurrentCache = -1;
    s_bCacheInUse = false;
}

void FreeTrialCaches() {
    // References from GetCache and pointers from PeekTrialCache dangle after this.
    s_caches.reset();
    s_nCurrentCache = -1;
    s_bCacheInUse = false;
}

const BridgeAITrialCache* PeekTrialCache(int nCacheID) {
    if (!s_caches || nCacheID < 0 || nCacheID >= 3) return nullptr;
    return &s_caches[nCacheID];
}

size_t TrialCacheBytes() {
    return s_caches ? 3 * sizeof(BridgeAITrialCache) : 0;
}

BridgeAITrialStats& TrialStats() {
    return s_stats;
}

double GetTrialWeight(int nPlausibility) {
    switch (nPlausibility) {
        case INCORRECT:
            return kWeightIncorrect;
        case UNLIKELY:
            return kWeightUnlikely;
        case PLAUSIBLE:
            return kWeightPlausible;
        default:
            return 1.0;
    }
}

double GetTrialWeightScale(int nPlausibility) {
    switch (nPlausibility) {
        case INCORRECT:
            return kScaleIncorrect;
        case UNLIKELY:
            return kScaleUnlikely;
        case PLAUSIBLE:
            return kScalePlausible;
        default:
            return 1.0;
    }
}
