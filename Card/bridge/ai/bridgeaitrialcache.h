// The trial caches of the play engine: per point of view, the trial deals of the hidden cards,
// their plausibility and the play-outs kept from the last decision of the hand.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaitrialhand.h"

constexpr int BRIDGEAI_MAX_TRIALS = 450;
constexpr int BRIDGEAI_KEPT_ROW = 13;

struct BridgeAITrialCache {
    bool m_bValid = false;
    int32_t m_nTrialCount = 0;
    int32_t m_nTrialsToUse = 0;
    BridgeAITrialHand m_bthHiddenHands[2][BRIDGEAI_MAX_TRIALS];
    int32_t m_nTrialPlausibilities[BRIDGEAI_MAX_TRIALS] = {};
    int32_t m_nTrialsInUse[BRIDGEAI_MAX_TRIALS] = {};
    BridgeAIPlay m_bpCompletedTrialPlay[14][BRIDGEAI_MAX_TRIALS];
    int32_t m_nCompletedTrialTricksWon[14][BRIDGEAI_MAX_TRIALS] = {};
    int32_t m_nCompletedTrialRound[BRIDGEAI_MAX_TRIALS] = {};
    int32_t m_nCompletedTrialPlays[BRIDGEAI_MAX_TRIALS] = {};
    BridgeAIPlay m_bpLastDecision;
};

// Makes the three caches unless they are held: a table (or a run of self-play) calls it before
// its first decision, so that no decision pays for them.
void PrepareTrialCaches();
// Takes cache nCacheID (0 declaring side, 1 the declarer's left-hand opponent, 2 its right-hand
// opponent) and marks it in use until ReleaseCurrentCache. A caller that prepared none (the
// engine used alone) has them made here.
BridgeAITrialCache& GetCache(int nCacheID, int nTrialCount, int nTrialsToUse);
// The cache in use.
BridgeAITrialCache& GetCache();
bool IsTrialCacheInUse();
void ReleaseCurrentCache();
// Forgets what the three caches hold and keeps their storage for the next hand; the game calls
// it whenever the hand is replaced.
void ForgetTrialCaches();
// Frees the three caches; the table calls it as it closes.
void FreeTrialCaches();
// A cache for inspection, or null while none are allocated.
const BridgeAITrialCache* PeekTrialCache(int nCacheID);
// Bytes held by the three caches (0 while none are allocated).
size_t TrialCacheBytes();

// Decisions that brought kept trials up to date, and those of them that dealt again.
struct BridgeAITrialStats {
    int64_t m_nKeptDecisions = 0;
    int64_t m_nRedeals = 0;
};
BridgeAITrialStats& TrialStats();

// Trial weights by plausibility, and the scale that makes the best trial used weigh 0.6 ..
// 1.0.
double GetTrialWeight(int nPlausibility);
double GetTrialWeightScale(int nPlausibility);
