// What the Bridge turn flow asks of the room beyond every table game's hooks: the animations,
// the bidding box, the auction displays and the play summary. The Bridge room implements it;
// tests and self-play use stand-ins that answer at once.
#pragma once

#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bridgestate.h"
#include "Card/cardtablehooks.h"

class BridgeRoomHooks : public BridgeStateHost, public CardTableHooks {
public:
    void ReleaseTrialCaches() override { ForgetTrialCaches(); }

    // Animations; each ends by cueing the room script. The deal fills the hands through
    // BridgeGame::DealCards, the play records the card through BridgeGame::RecordPlay (and
    // BridgeGame::ExposeDummy after the opening lead).
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void StartSweepAnimation(int winner) = 0;

    // Display. The standings are the rubber score, whose button cues the room script.
    virtual void OpenBiddingBox() {}
    virtual void UpdateAuctionDisplays() {}
    virtual void ShowTableAuction() {}
    virtual void CloseAuctionDisplays() {}
    virtual void ShowPlaySummary() {}
    virtual void HidePlaySummary() {}
    // The bidding box, auction displays, play summary and rubber score all close.
    virtual void CloseDialogs() {}

    // A seat's character may speak now: every computer's, a human's only with a talking face.
    bool CanCharacterTalk(int seat) override { return !IsPlayerHuman(seat); }
};
