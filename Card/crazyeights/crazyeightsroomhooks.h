// What the Crazy Eights turn flow asks of the room beyond every table game's hooks: the
// animations, the hands' display and the profile of a seat. The Crazy Eights room implements it;
// tests and self-play use stand-ins.
#pragma once

#include <cstdint>

#include "Card/cardtablehooks.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsstate.h"

class CrazyRoomHooks : public CrazyStateHost, public CardTableHooks {
public:
    // Animations, run as the room script's child; each cues the room script when it ends. The
    // deal goes through CrazyDeal; a play or draw through CrazyState::ApplyMove once the card
    // has arrived, then CrazyState::ReshuffleDiscards.
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartChooseSuitAnimation(int suit) = 0;

    // Display. With hideHumanHands every human hand shows its back when several humans play.
    using CardGameHost::RefreshDisplay;
    virtual void RefreshDisplay(bool hideHumanHands) {}
    // Presents everything drawn so far before a modal box.
    virtual void UpdateWindow() {}

    // The game-1 block of the profile in a seat, for its statistics; null when none.
    virtual uint8_t* GetSeatGameData(int seat) { return nullptr; }
    // Writes the profile of the player in a seat.
    virtual void SaveSeatPlayer(int seat) {}
};
