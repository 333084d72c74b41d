// What the SpaceFlight turn flow asks of its room beyond every table game's hooks: the seated
// count, and the deal and draw animations. The SpaceFlight room answers it; tests and self-play
// use stand-ins.
#pragma once

#include "Card/cardtablehooks.h"

class SpaceFlightRoomHooks : public CardTableHooks {
public:
    // The players seated at the table: 2 or 4.
    virtual int CountSeatedPlayers() { return 2; }
    // Deals the hand; the animation sets the draw phase and cues the room script when it ends.
    virtual void StartDealAnimation() = 0;
    // Draws `count` cards for the current player; it sets the choosing phase and cues the room
    // script when it ends.
    virtual void StartDrawAnimation(int count) = 0;
};
