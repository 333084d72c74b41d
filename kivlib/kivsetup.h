// Scene set-up helpers: the engine-wide list of set-up sounds, ambient sounds started from a
// descriptor (optionally one of several alternatives), faded in when they start and faded out
// before they stop or pause. The sound manager advances the fades every frame step.
#pragma once

#include <cstdint>
#include <vector>

class kivFeature;
class kivPlane;

// Filled by the caller; the alternatives list ends with 0.
struct SetupSoundInfo {
    int32_t mSound = 0;
    const int32_t* mAlternatives = nullptr;
    int32_t mPriority = 5;
    uint8_t mLoop = 0;
    int32_t mFadeInTicks = 0;   // 0 starts at full volume
    int32_t mFadeOutTicks = 0;  // 0 stops or pauses at once
    float mVolume = 1.0f;
    float mLevel = 0.5f;
};

struct SetupSoundEntry {
    enum EndAction { kNothing = 0, kStop = 1, kPause = 2 };

    SetupSoundInfo mInfo;  // mAlternatives points into mAlternativeList
    std::vector<int32_t> mAlternativeList;
    int32_t mChannel = -1;
    int32_t mFadeStart = 0;  // game tick the fade began
    bool mFading = false;
    float mFadeRate = 0.0f;  // volume per tick, negative when fading out
    float mStartVolume = 0.0f;
    float mEndVolume = 0.0f;
    int32_t mEndAction = kNothing;

    bool Matches(const SetupSoundInfo& info) const;
};

void StartSetupSound(const SetupSoundInfo* info);
void StopSetupSound(const SetupSoundInfo* info, bool immediately);
void PauseSetupSound(const SetupSoundInfo* info, bool immediately);
// Per frame step: carries out the fades and drops the sounds that have finished.
void UpdateSetupSounds();

const std::vector<SetupSoundEntry>& GetSetupSounds();
// Forgets every entry without touching the channels.
void ClearSetupSounds();

// One view of a scene's view table. Records follow one another mSize bytes apart; a record
// whose mPresent is 0 ends the table.
struct SetupViewRecord {
    int32_t mSize = sizeof(SetupViewRecord);
    int32_t mPresent = 0;
    int32_t mID = 0;  // 0 = none
    int32_t mView = 0;
    int32_t mLoop = 0;
    int32_t mCel = 0;
    int32_t mPriority = 0;
    int32_t mX = 0;
    int32_t mY = 0;
};

// Adds a view for each record of the table to the plane. A record size too small to hold a
// record, or not a whole number of int32s, is reported and ends the table.
void SetupViewList(const SetupViewRecord* table, kivPlane* plane);
void DeleteControlById(int32_t id, kivPlane* plane);
void DeleteControlIfAny(kivFeature* control, kivPlane* plane);
