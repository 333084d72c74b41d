// The script that keeps a seat's figure alive: blinks, idle animations and reactions, and a
// spoken line whose mouth follows the sound. It is the prop script of the figure's portrait.
// Ticks are 1/60 second.
#pragma once

#include <cstdint>

#include "kivlib/kivcycle.h"
#include "kivlib/kivscript.h"
#include "shell/character/lipsync.h"

class Character;

enum CharacterScriptState : int32_t {
    CS_IDLE = 0,
    CS_BLINK = 1,
    CS_BLINK_FRAMES = 2,
    CS_IDLE_PICK = 3,
    CS_ANIMATION_START = 4,
    CS_ANIMATION_FRAMES = 5,
    CS_WAIT_TO_SPEAK = 6,
    CS_LEAD_IN = 7,
    CS_LEAD_IN_FRAMES = 8,
    CS_SOUND_START = 9,
    CS_LIP_SYNC = 10,
    CS_LEAD_OUT = 11,
    CS_LEAD_OUT_FRAMES = 12,
    CS_END_OF_SPEECH = 13,
    CS_STOCK_BLINK = 14,
    CS_STOCK_FRAMES = 15,
    // A blink chosen and its first frame shown in one step.
    CS_BLINK_AT_ONCE = 16,
};

// The speech channel: it plays even when sound effects are off.
constexpr int kSpeechPriority = 11;
constexpr int kImpactSoundPriority = 5;
constexpr float kCharacterPan = 0.5f;
// The lead-in pictures of the characters that move before they speak.
constexpr int kBiscuitTalkingPicture = 2203102;
constexpr int kZibboLeadInPicture = 2200403;

class CharacterScript : public kivScript {
public:
    explicit CharacterScript(Character* character);

    void HandleState() override;
    // While a state is handled, the timers it sets and sets again ask for one step: the last's.
    int32_t SetTimer(int32_t ticks) override;
    // A blink's states and the idle choice may come a little late to join another step (the
    // figure then blinks on the frames of whatever else moves); speech and animations keep
    // their ticks.
    void SetNextStateTicks(int32_t state, int32_t ticks) override;

    Character* m_pCharacter;
    // Cued when the current speech, blink or animation ends; null when none.
    kivScript* m_pWaitingCue = nullptr;
    int32_t m_nLineNumber = -1;
    // The cue buffer and its pair count.
    CueList m_cues;
    int32_t m_nPairIndex = 0;
    int32_t m_nAnimationView = 0;
    int32_t m_nReplySituation = -1;
    int32_t m_nImpactSound = 0;
    int32_t m_nCueDelay = 0;
    int32_t m_nStartTick = 0;
    uint8_t m_bCompressed = 1;

private:
    int m_nHandling = 0;
    void Next(int32_t state, int32_t ticks) { SetNextStateTicks(state, ticks); }
    // The figure is on a screen that shows characters.
    bool IsFigureLive();
    void Idle(int32_t after = 0);
    void BlinkFrames();
    void AnimationFrames();
    void LeadIn();
    void StartSound();
    void LipSync();
    void LeadOut();
    // Elapsed milliseconds of the speech: the channel's, or the wall clock's without sound.
    int64_t SpeechElapsedMs();
    // ZIBBO's lead-in picture offset from the first cel, -1 when the line has none.
    int ZibboLeadInOffset() const;
};

// The figure back at rest before or after a blink or an animation: speech stopped and the
// waiting script cued as by a forced show. A figure already shown is only given back its
// resting pictures, so that only what changes is drawn again; else it is shown whole.
void ShowFigureAtRest(Character& figure);

// The stock face's blink list for the picture its expression part shows: pairs into out,
// none for a face that does not blink. Draws from the seeded generator where the face has
// a choice.
void ChooseStockFaceBlink(int picture, CueList& out);

// Plays a "CDS " cue list as a cycle on a prop: each pair's cel for its ticks.
class CharacterAnimationCycle : public kivCycle {
public:
    CharacterAnimationCycle(Character* character, int view, int variant, kivScript* caller);

    void Init(kivProp* prop, bool hideWhenDone) override;
    void Doit() override;
    bool IsTimeToStep() override;
    int32_t GetDueTick() const override;
    void CycleDone() override;

private:
    Character* m_pCharacter;
    CueList m_cues;
    int32_t m_nIndex = 0;
    // Game tick of the next step; 0 = none.
    int32_t m_nNextStep = 0;
};
