// What the War turn flow asks of its room beyond every table game's hooks: the play animation,
// the game-over message and each human seat's own profile. The War room answers it; tests and
// self-play use stand-ins.
#pragma once

#include <cstdint>

#include "Card/cardtablehooks.h"
#include "Card/war/warstate.h"

// Pace kinds of the shell's pace setting.
enum WarPaceKind {
    WAR_PACE_PAUSE = 2,  // pace x 10 ticks
    WAR_PACE_STEP = 3,   // at least 45 ticks
    WAR_PACE_MOVE = 4,   // the pace itself: card move steps, 0 jumps the cards
};

class WarRoomHooks : public CardTableHooks {
public:
    // Animates a play the rules have made; it cues the room script when it ends.
    virtual void StartPlayCardAnimation(const WarPlay& play) = 0;
    // The game-over message box.
    virtual void ShowGameOver() {}
    // Whether the shell's animations are on: a close battle is then fought out.
    virtual bool AreAnimationsOn() { return true; }
    // War has no standings.
    void ShowStandings(bool /*gameOver*/) override {}
    // The War block of the profile at a seat, and writing that profile; the signed-in player's
    // for seat 0 unless the room answers otherwise.
    virtual uint8_t* GetSeatGameData(int seat) { return seat == 0 ? GetGameData() : nullptr; }
    virtual void SaveSeatPlayer(int seat) {
        if (seat == 0) SaveCurrentPlayer();
    }
};
