// What the Crook turn flow asks of its room beyond every table game's hooks: the seats in play,
// the deal of a new hand and the refill of the hands from the stock. The Crook room answers it
// with its deal scripts; tests and self-play deal at once.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crookstate.h"

// Pace kinds of the shell's pace setting.
enum CrookPaceKind {
    CROOK_PACE_FLIGHT = 1,  // 1: each dealt card flies to its hand
    CROOK_PACE_STEP = 2,    // ticks between the computer's steps
};

class CrookHooks : public CardTableHooks {
public:
    // Seats taken by a player, the game's seat count.
    virtual int CountOccupiedPlayers() { return CROOK_NUM_PLAYERS; }
    // Deals a new hand from a shuffled deck, then refills the hands from the stock; each ends
    // with play begun (CrookState::FinishDeal) and the room script cued.
    virtual void StartDeal() = 0;
    virtual void StartRefill() = 0;
};
