/*
 * Keeps one shared list of set-up sounds, matches requests to its entries by the contents of their
 * descriptors, and fills planes with views from scene tables. Starting, stopping and pausing act
 * on the sound channel at once or write a fade into the entry. UpdateSetupSounds has to be called
 * again and again to move the volumes and to carry out the stop or pause at a fade's end. The view
 * and control helpers do not use that list.
 */
#include "kivlib/kivsetup.h"

#include <cmath>

#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kSource = "kivlib/kivsetup";
// Below this a sound is stopped or paused at once rather than faded.
constexpr float kAudible = 0.01f;
// Float steps may miss the end volume by a hair.
constexpr double kFadeSlack = 1e-5;

std::vector<SetupSoundEntry> g_setupSounds;
// Playing a sound loads a resource, and loading services the sound manager, which updates
// this list: the update waits while an operation holds one of its entries.
bool g_bBusy = false;

// Puts back the value it found rather than false, so guards nest: StartSetupSound calls
// StopSetupSound when it gets no channel, and the end of the inner guard must not let the update
// in.
struct BusyGuard {
    bool previous = g_bBusy;
    BusyGuard() { g_bBusy = true; }
    ~BusyGuard() { g_bBusy = previous; }
};

VSoundManager* Sounds() {
    return pApp ? pApp->m_poSoundManager : nullptr;
}

std::vector<int32_t> CopyAlternatives(const int32_t* list) {
    std::vector<int32_t> copy;
    for (; list && *list; ++list) copy.push_back(*list);
    return copy;
}

std::vector<SetupSoundEntry>::iterator FindEntry(const SetupSoundInfo& info) {
    for (auto it = g_setupSounds.begin(); it != g_setupSounds.end(); ++it)
        if (it->Matches(info)) return it;
    return g_setupSounds.end();
}

// The rate is volume per tick: 0 to 1 over 50 ticks gives 0.02, while 200 ticks give 0.005, slow
// enough to be reported. The ticks must not be 0, which the callers check before they ask for a
// fade.
void StartFade(SetupSoundEntry& entry, float from, float to, int32_t ticks, int32_t endAction) {
    entry.mFading = true;
    entry.mFadeStart = GetEngineGameTime();
    entry.mStartVolume = from;
    entry.mEndVolume = to;
    entry.mFadeRate = (to - from) / static_cast<float>(ticks);
    if (!(std::fabs(entry.mFadeRate) >= 0.01f)) Assert("fabs(it->mFadeRate) >= 0.01", kSource, __LINE__);
    entry.mEndAction = endAction;
}

void StopChannel(int channel) {
    if (channel != -1 && Sounds()) Sounds()->StopChannel(channel, true);
}

}  // namespace

// Alternatives are compared number by number and in order, not by address, so a descriptor rebuilt
// with the same values finds its sound again. Every field counts: a stop with another volume or
// fade length matches nothing.
bool SetupSoundEntry::Matches(const SetupSoundInfo& info) const {
    return mInfo.mSound == info.mSound && mInfo.mPriority == info.mPriority && mInfo.mLoop == info.mLoop &&
           mInfo.mFadeInTicks == info.mFadeInTicks && mInfo.mFadeOutTicks == info.mFadeOutTicks &&
           mInfo.mVolume == info.mVolume && mInfo.mLevel == info.mLevel &&
           mAlternativeList == CopyAlternatives(info.mAlternatives);
}

void StartSetupSound(const SetupSoundInfo* info) {
    if (!info || (info->mSound == 0 && !info->mAlternatives)) return;
    BusyGuard busy;
    VSoundManager* sounds = Sounds();
    auto it = FindEntry(*info);
    if (it != g_setupSounds.end() &&
        !(it->mChannel != -1 && sounds && sounds->IsChannelPaused(it->mChannel))) {
        // Playing already: that channel is left alone and a new entry made.
        g_setupSounds.erase(it);
        it = g_setupSounds.end();
    }
    int32_t number = 0;
    if (it == g_setupSounds.end()) {
        SetupSoundEntry entry;
        entry.mInfo = *info;
        entry.mAlternativeList = CopyAlternatives(info->mAlternatives);
        g_setupSounds.push_back(std::move(entry));
        it = g_setupSounds.end() - 1;
        // The copied descriptor still points at the caller's list, which need not live as long as
        // the entry; from here on it points at the entry's own copy. Moving an entry inside the
        // vector keeps this right, since a moved list keeps its buffer; copying an entry would
        // not.
        it->mInfo.mAlternatives = it->mAlternativeList.empty() ? nullptr : it->mAlternativeList.data();
        number = info->mSound;
        if (info->mAlternatives) {
            int count = static_cast<int>(it->mAlternativeList.size());
            number =
                count > 0 ? it->mAlternativeList[static_cast<size_t>(VSoundManager::DrawRandom(count))] : 0;
        }
        if (number == 0) return;
    }
    SetupSoundEntry& entry = *it;
    // A resumed entry can still carry an unfinished fade, for instance a fade-in cut short by an
    // immediate pause. Left in place, it would go on changing the volume.
    entry.mFading = false;
    entry.mEndAction = SetupSoundEntry::kNothing;
    float startVolume = info->mVolume;
    if (info->mFadeInTicks > 0) {
        startVolume = 0.0f;
        StartFade(entry, 0.0f, info->mVolume, info->mFadeInTicks, SetupSoundEntry::kNothing);
    }
    if (entry.mChannel != -1) {
        if (sounds) {
            // After a faded pause the channel stands at volume 0, so the volume has to be set
            // again, and before the sound is heard.
            sounds->SetChannelVolume(entry.mChannel, startVolume);
            sounds->ResumeChannel(entry.mChannel);
        }
        return;
    }
    entry.mChannel = sounds ? sounds->PlaySound(number, info->mPriority, false, !info->mLoop, startVolume,
                                                info->mLevel, nullptr)
                            : -1;
    // Removes the entry just made, as it has no channel to follow. The reference to it is dead
    // after this call.
    if (entry.mChannel == -1) StopSetupSound(info, true);
}

void StopSetupSound(const SetupSoundInfo* info, bool immediately) {
    if (!info) return;
    BusyGuard busy;
    auto it = FindEntry(*info);
    if (it == g_setupSounds.end()) return;
    VSoundManager* sounds = Sounds();
    if (it->mChannel != -1 && !immediately && info->mFadeOutTicks > 0 && sounds) {
        float volume = sounds->GetChannelVolume(it->mChannel);
        if (volume >= kAudible) {
            // A fade-out under way is left to run: starting it afresh at every call would put off
            // its end.
            if (it->mFading && it->mFadeRate < 0.0f) return;
            StartFade(*it, volume, 0.0f, info->mFadeOutTicks, SetupSoundEntry::kStop);
            return;
        }
    }
    StopChannel(it->mChannel);
    g_setupSounds.erase(it);
}

void PauseSetupSound(const SetupSoundInfo* info, bool immediately) {
    if (!info) return;
    BusyGuard busy;
    auto it = FindEntry(*info);
    VSoundManager* sounds = Sounds();
    if (it == g_setupSounds.end() || it->mChannel == -1 || !sounds) return;
    if (!immediately && info->mFadeOutTicks > 0) {
        float volume = sounds->GetChannelVolume(it->mChannel);
        if (volume >= kAudible) {
            if ((it->mFading && it->mFadeRate < 0.0f) || sounds->IsChannelPaused(it->mChannel)) return;
            StartFade(*it, volume, 0.0f, info->mFadeOutTicks, SetupSoundEntry::kPause);
            return;
        }
    }
    sounds->PauseChannel(it->mChannel);
}

void UpdateSetupSounds() {
    VSoundManager* sounds = Sounds();
    if (!sounds || g_bBusy) return;
    BusyGuard busy;
    const int32_t now = GetEngineGameTime();
    for (auto it = g_setupSounds.begin(); it != g_setupSounds.end();) {
        SetupSoundEntry& entry = *it;
        bool remove = false;
        if (entry.mChannel != -1) {
            if (!entry.mInfo.mLoop && sounds->IsChannelDone(entry.mChannel)) remove = true;
            if (!remove && entry.mFading) {
                // Worked out from the starting tick and not added up, so missed updates do not
                // slow a fade: at 0.02 per tick from 0, 25 ticks give 0.5 whether or not the ticks
                // between were seen.
                double volume =
                    static_cast<double>(now - entry.mFadeStart) * entry.mFadeRate + entry.mStartVolume;
                bool up = entry.mFadeRate > 0.0f;
                bool over =
                    up ? volume >= entry.mEndVolume - kFadeSlack : volume <= entry.mEndVolume + kFadeSlack;
                if (over) {
                    // A late update can overshoot: 60 ticks at 0.02 give 1.2, which is brought
                    // back to the end volume of 1.
                    volume = entry.mEndVolume;
                    entry.mFading = false;
                }
                sounds->SetChannelVolume(entry.mChannel, static_cast<float>(volume));
                if (over) {
                    if (entry.mEndAction == SetupSoundEntry::kStop) remove = true;
                    if (entry.mEndAction == SetupSoundEntry::kPause) sounds->PauseChannel(entry.mChannel);
                    entry.mEndAction = SetupSoundEntry::kNothing;
                }
            }
        }
        if (remove) {
            StopChannel(entry.mChannel);
            it = g_setupSounds.erase(it);
        } else {
            ++it;
        }
    }
}

const std::vector<SetupSoundEntry>& GetSetupSounds() {
    return g_setupSounds;
}

void ClearSetupSounds() {
    g_setupSounds.clear();
}

void SetupViewList(const SetupViewRecord* table, kivPlane* inPlane) {
    if (!table || !inPlane) return;
    const auto* record = table;
    while (record->mPresent != 0) {
        const SetupViewRecord* inList = record;
        KIV_ASSERT(inList->mID == 0 || inPlane->GetView(inList->mID) == nullptr);
        kivView* view = inPlane->AddView(nullptr, record->mID, record->mView, record->mX, record->mY,
                                         record->mPriority, record->mCel, 255, false);
        view->SetLoop(record->mLoop);
        // A size that would not move on to a whole record would loop or misalign the walk.
        if (record->mSize < int32_t(sizeof(SetupViewRecord)) ||
            record->mSize % int32_t(sizeof(int32_t)) != 0) {
            // This record's view has been added already; the walk ends before the next. A record
            // is nine int32s, 36 bytes, so sizes 36 and 40 go on while 32 and 38 stop here.
            Assert("record->mSize >= sizeof(SetupViewRecord)", kSource, __LINE__);
            return;
        }
        record =
            reinterpret_cast<const SetupViewRecord*>(reinterpret_cast<const char*>(record) + record->mSize);
    }
}

void DeleteControlById(int32_t id, kivPlane* plane) {
    if (plane) plane->DeleteControl(nullptr, id);
}

void DeleteControlIfAny(kivFeature* control, kivPlane* plane) {
    if (control && plane) plane->DeleteControl(control, -1);
}
