// What the Crazy Eights turn flow asks of the room beyond every card game's host: the room
// script's cues, the animations, the hands' display and the results. The Crazy Eights room
// implements it; tests and self-play use stand-ins.
#pragma once

#include <cstdint>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsstate.h"

class CrazyRoomHooks : public CrazyStateHost {
public:
    // The room script runs the flow's next step after `ticks` (CrazyRoom::CueAdvance).
    virtual void CueAdvance(int ticks) = 0;
    // The room script's next step waits, with no timer, for a cue from speech or a celebration.
    virtual void WaitForCue() {}

    // Animations, run as the room script's child; each cues the room script when it ends. The
    // deal goes through CrazyDeal; a play or draw through CrazyState::ApplyMove once the card
    // has arrived, then CrazyState::ReshuffleDiscards.
    virtual void RunDealAnimation() = 0;
    virtual void RunPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void RunChooseSuitAnimation(int suit) = 0;

    // Display. With hideHumanHands every human hand shows its back when several humans play.
    using CardGameHost::RefreshDisplay;
    virtual void RefreshDisplay(bool hideHumanHands) {}
    // Presents everything drawn so far before a modal box.
    virtual void UpdateWindow() {}
    // The end-of-hand results; the room script is cued once the player has seen them.
    virtual void ShowResults() = 0;

    // The win celebration for a human game winner; cues the room script when it ends.
    virtual void PlayWinAnimation(int winner) { CueAdvance(0); }

    // The game-1 block of the profile in a seat, for its statistics; null when none.
    virtual uint8_t* GetSeatGameData(int seat) { return nullptr; }
    // Writes the profile of the player in a seat.
    virtual void SaveSeatPlayer(int seat) {}
};
