// What a trick game's scripted lessons share: the lesson table, the scripted plays, the steps at
// which the trick on the table goes to its winner, and the scoring lesson that replays the
// plays of the lesson before it. It finds a step's lesson and plays, rebuilds the position at a
// step through the game's own moves, points at a card in a hand and has a seat speak.
#pragma once

#include <cstdint>

#include "Card/cardtutorialscript.h"
#include "shell/card/cardcode.h"

class CardDisplay;
class kivScript;
struct TutorialPointer;

class TrickTutorial {
public:
    // `rows` and `plays` end with a zero step, `sweeps` with 0; `scoringLesson` replays the plays
    // of `playedLesson`.
    constexpr TrickTutorial(const int32_t (*rows)[5], const CardTutorialPlay* plays, const int32_t* sweeps,
                            int scoringLesson, int playedLesson)
        : m_pRows(rows),
          m_pPlays(plays),
          m_pSweeps(sweeps),
          m_nScoringLesson(scoringLesson),
          m_nPlayedLesson(playedLesson) {}

    const int32_t (*GetRows() const)[5] { return m_pRows; }
    // The lesson of the table's first row with the step; 0 for a step the table does not hold.
    int GetLesson(int step) const { return FindTutorialLesson(m_pRows, step); }
    // Whether a step's play or sweep belongs to the lesson.
    bool IsInLesson(int step, int lesson) const;
    // The first scripted play of the step; null when none.
    const CardTutorialPlay* FindPlay(int step) const { return FindTutorialPlay(m_pPlays, step); }
    bool IsSweepStep(int step) const;
    template <class Visit>
    void ForEachPlay(int step, Visit visit) const {
        for (const CardTutorialPlay* play = m_pPlays; play->step; play++)
            if (play->step == step) visit(*play);
    }

    // Plays every scripted card and sweeps every trick of the lesson up to the step, while
    // `canPlay()` and `canSweep()` allow; `play(const CardTutorialPlay&)` and `sweep()` return
    // false to stop.
    template <class CanPlay, class Play, class CanSweep, class Sweep>
    void Replay(int lesson, int step, CanPlay canPlay, Play play, CanSweep canSweep, Sweep sweep) const;

    // Points the hand at the card among a hand's card displays; the pointer is left alone when
    // the hand does not show it.
    static void PointAtCard(CardDisplay** hand, int count, CardCode card, TutorialPointer& pointer);
    template <int HandSize, class Player>
    static void PointAtHandCard(Player* player, CardCode card, TutorialPointer& pointer) {
        if (!player) return;
        CardDisplay* hand[HandSize];
        for (int n = 0; n < HandSize; n++) hand[n] = player->GetHandCard(n);
        PointAtCard(hand, HandSize, card, pointer);
    }
    // The seat's character says the line and the room script waits for it to end. False when
    // the script was set to wait and nobody speaks.
    static bool SayLine(kivScript* script, int seat, int line);

private:
    const int32_t (*m_pRows)[5];
    const CardTutorialPlay* m_pPlays;
    const int32_t* m_pSweeps;
    int m_nScoringLesson;
    int m_nPlayedLesson;
};

template <class CanPlay, class Play, class CanSweep, class Sweep>
void TrickTutorial::Replay(int lesson, int step, CanPlay canPlay, Play play, CanSweep canSweep,
                           Sweep sweep) const {
    const CardTutorialPlay* next = m_pPlays;
    while (next->step && !IsInLesson(next->step, lesson)) next++;
    const int32_t* sweepStep = m_pSweeps;
    while (*sweepStep && !IsInLesson(*sweepStep, lesson)) sweepStep++;
    for (;;) {
        if (canPlay() && next->step && next->step <= step && IsInLesson(next->step, lesson)) {
            if (!play(*next)) return;
            next++;
        } else if (canSweep() && *sweepStep && *sweepStep <= step && IsInLesson(*sweepStep, lesson)) {
            if (!sweep()) return;
            sweepStep++;
        } else {
            return;
        }
    }
}
