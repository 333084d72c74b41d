// What the Spades turn flow asks of its room beyond every table game's hooks: the deal, play and
// sweep animations, the bid panel and the standings. The Spades room will implement it; tests
// and self-play use stand-ins. An animation ends by letting SpadesGame apply its change to the
// state (SpadesGame::FinishDeal, SpadesGame::FinishPlayCard) and cueing the room script.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class SpadesHooks : public CardTableHooks {
public:
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartSweepAnimation(int winner) = 0;
    // The bid panel of a human seat; it bids through SpadesGame::MakeBid and SayRemark.
    virtual void ShowBidDisplay(int seat) {}
    virtual void HideBidDisplay() {}
    virtual void HideStandings() {}
    // The room's hook that a new game is about to start.
    virtual void OnNewGame() {}
};
