// The timing of a spoken line's mouth: a cue list of {cel, ticks} pairs and the correction
// that keeps the mouth in step with the sound. Ticks are 1/60 second.
#pragma once

#include <cstdint>

#include "shell/character/characterlines.h"
#include "shell/characterfigures.h"

// Most a mouth that runs ahead of the sound is held back, in ticks.
constexpr int kMaxLipSyncDelay = 15;
// A mouth this many ticks behind the sound (or more) skips to the next pair at once.
constexpr int kLipSyncSkipLag = 5;

class CueList {
public:
    // Copies a cue list; false (and an empty list) when it is longer than kMaxCueListBytes.
    bool Assign(const uint8_t* data, int size);
    // The "CDS " resource of that number; a missing one is an empty list (the line plays
    // without mouth movement), one over kMaxCueListBytes is refused (false, empty).
    bool Load(int number);
    void Clear() { m_nPairs = 0; }

    int PairCount() const { return m_nPairs; }
    int Cel(int index) const { return m_abCues[2 * index]; }
    int Ticks(int index) const { return m_abCues[2 * index + 1]; }
    // The ticks of every pair before the given one: when it is due.
    int ScheduledTicks(int index) const;
    int TotalTicks() const { return ScheduledTicks(m_nPairs); }
    // The pair showing at a time since the start; -1 before the first or after the last.
    int PairAt(int ticks) const;
    // The mouth at a time since the start: the cel of that pair, at rest outside the list.
    int MouthAt(int ticks) const;

private:
    uint8_t m_abCues[kMaxCueListBytes] = {};
    int m_nPairs = 0;
};

// How long to show a pair and whether the next follows in the same tick.
struct LipSyncStep {
    int duration;
    bool nextAtOnce;
};

// Corrects a pair's duration by the distance between the mouth (scheduled ticks) and the
// sound (elapsed ticks): a mouth ahead waits up to kMaxLipSyncDelay longer, a mouth behind
// shortens the pair, and skips on when that leaves -kLipSyncSkipLag or less.
LipSyncStep CorrectLipSync(int scheduled, int duration, int elapsedTicks);
// The step of pair `index` of a cue list at a sound time.
LipSyncStep LipSyncStepAt(const CueList& cues, int index, int elapsedTicks);
// Milliseconds of sound to ticks (whole ticks, rounded down).
int ElapsedTicks(int64_t milliseconds);
