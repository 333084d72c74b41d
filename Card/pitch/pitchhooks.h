// What the Pitch turn flow asks of its room beyond every table game's hooks: the deal, play and
// sweep animations and the bid dialog. The Pitch room will implement it; tests and self-play use
// stand-ins. An animation ends by letting PitchGame apply its change to the state
// (PitchGame::FinishDeal, PitchGame::FinishPlayCard) and cueing the room script.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class PitchHooks : public CardTableHooks {
public:
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    // The sweep of the full trick to its winner; the cards are in the winner's pile already.
    virtual void StartSweepAnimation(int winner) = 0;
    // The bid dialog of a human seat; it bids through PitchGame::MakeBid.
    virtual void ShowBidDialog(int seat) {}
    virtual void HideBidDialog() {}
    // The developer switch "ShortPitchGame": every hand ends the game. Off outside a developer
    // build.
    virtual bool IsShortGameSet() { return false; }
};
