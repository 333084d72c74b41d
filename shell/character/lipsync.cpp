/*
 * Stores a line's cue pairs and works out which is due and how long it should show. ScheduledTicks
 * adds up the pairs before one, and CorrectLipSync compares that sum with the sound's ticks. A
 * list that is empty or was refused has no pairs, so its mouth is at rest.
 */
#include "shell/character/lipsync.h"

#include <algorithm>
#include <cstring>

#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"

bool CueList::Assign(const uint8_t* data, int size) {
    if (size < 0 || size > kMaxCueListBytes || (size > 0 && !data)) {
        m_nPairs = 0;
        return false;
    }
    if (size > 0) std::memcpy(m_abCues, data, static_cast<size_t>(size));
    // An odd last byte is copied but belongs to no pair.
    m_nPairs = size / 2;
    return true;
}

bool CueList::Load(int number) {
    m_nPairs = 0;
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    Resource* cues = resources ? resources->GetResource(kResCDS, number, Resource::kModeMemory) : nullptr;
    if (!cues) return true;
    bool ok = Assign(cues->GetData(), cues->GetData() ? cues->GetSize() : 0);
    resources->ReleaseResource(cues);
    return ok;
}

int CueList::ScheduledTicks(int index) const {
    int ticks = 0;
    for (int i = 0; i < index && i < m_nPairs; ++i) ticks += Ticks(i);
    return ticks;
}

int CueList::PairAt(int ticks) const {
    if (ticks < 0) return -1;
    int start = 0;
    for (int i = 0; i < m_nPairs; ++i) {
        start += Ticks(i);
        // With two 5-tick pairs, tick 4 is in pair 0 and tick 5 in pair 1.
        if (ticks < start) return i;
    }
    return -1;
}

int CueList::MouthAt(int ticks) const {
    int pair = PairAt(ticks);
    return pair < 0 ? MOUTH_REST : Cel(pair);
}

LipSyncStep CorrectLipSync(int scheduled, int duration, int elapsedTicks) {
    if (scheduled > elapsedTicks)
        return {duration + std::min(scheduled - elapsedTicks, kMaxLipSyncDelay), false};
    duration -= elapsedTicks - scheduled;
    if (duration >= 0) return {duration, false};
    // A lag of 1 to 4 ticks past the pair's end gives no wait, but no skip either.
    return {0, duration <= -kLipSyncSkipLag};
}

LipSyncStep LipSyncStepAt(const CueList& cues, int index, int elapsedTicks) {
    return CorrectLipSync(cues.ScheduledTicks(index), cues.Ticks(index), elapsedTicks);
}

int ElapsedTicks(int64_t milliseconds) {
    return static_cast<int>(milliseconds * 60 / 1000);
}
