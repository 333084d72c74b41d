// What the Bridge turn flow asks of the room beyond every card game's host: the room script's
// cues, the animations, the bidding box, the auction displays, the play summary, the rubber
// score and whose character may talk. The Bridge room implements it; tests and self-play use
// stand-ins that answer at once.
#pragma once

#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bridgestate.h"

class BridgeRoomHooks : public BridgeStateHost {
public:
    void ReleaseTrialCaches() override { ForgetTrialCaches(); }

    // Room script: run the flow's next step after `ticks`, or wait for a cue with no timer.
    virtual void CueRoomScript(int ticks) = 0;
    virtual void WaitForCue() {}
    // Animations; each ends by cueing the room script. The deal fills the hands through
    // BridgeGame::DealCards, the play records the card through BridgeGame::RecordPlay (and
    // BridgeGame::ExposeDummy after the opening lead).
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartSweepAnimation(int winner) = 0;
    // The win celebration; false when none plays (nothing will cue the room script).
    virtual bool PlayWinAnimation() { return false; }

    // Display.
    virtual void OpenBiddingBox() {}
    virtual void UpdateAuctionDisplays() {}
    virtual void ShowTableAuction() {}
    virtual void CloseAuctionDisplays() {}
    virtual void ShowPlaySummary() {}
    virtual void HidePlaySummary() {}
    // The rubber score dialog; its button cues the room script.
    virtual void OpenRubberScore() = 0;
    // The bidding box, auction displays, play summary and rubber score all close.
    virtual void CloseDialogs() {}

    // Characters: a seat's character may speak now (a human's only with a talking face).
    virtual bool CanCharacterTalk(int seat) { return !IsPlayerHuman(seat); }
};
