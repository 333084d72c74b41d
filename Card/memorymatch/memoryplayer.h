// One occupied seat of a Memory Match table: it places and shows the seat's figure, writes the
// match count on its plaque and records the seat's results.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class Character;

class MemoryPlayer : public kivObject {
public:
    // Seat 0 at (15, 250), seat 1 at (685, 250).
    static constexpr int kSeatX[2] = {15, 685};
    static constexpr int kSeatY = 250;

    // Moves the seat's figure to its place, empties its plaque's number and hides it.
    void SetSeat(int16_t seat);
    int GetSeat() const { return m_nSeat; }
    void ShowCharacter();
    void HideCharacter();
    bool IsHuman() const;
    // "n of total" once a turn has been played, else nothing.
    void ShowMatchesOfTotal(int matches, int misses);
    void ShowMatches(int matches);
    // The signed-in player's solo statistics, saved.
    void RecordSoloScore(int score);
    // The seat's own player's two-player statistics, saved.
    void RecordTwoPlayerResult(bool won);

private:
    Character* GetCharacter() const;
    void SetPlaqueNumber(const char* text);

    int16_t m_nSeat = -1;
};
