// The Bridge turn flow: one step function that reads the hand state and deals, asks for a
// call or a card, ends a trick, a hand or a rubber, then waits for the human, an animation, a
// line or a dialog, or has the room call it again after a pause. Every resume point lives in
// the hand state, so a restored game goes on where it stood.
#pragma once

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "kivlib/kivlib.h"

class LogicalDeck;

enum BridgeStatistic {
    BRIDGE_STAT_RUBBERSPLAYED = 0,
    BRIDGE_STAT_RUBBERSWON = 1,
    BRIDGE_STAT_NETPOINTS = 2,
};

enum BridgeRewardEvent { BRIDGE_REWARDS_HAND = 0, BRIDGE_REWARDS_RUBBER = 1 };

class BridgeGame : public kivObject {
public:
    BridgeGame(BridgeState* state, BridgeAI* ai, BridgeRoomHooks* hooks);
    ~BridgeGame() override = default;

    void InitTutorialPanel();
    void NewGame();
    void Advance();
    // The bidding box passes no cue and then asks for the remark itself.
    void MakeCall(int seat, int call, bool cue);
    // Starts the play animation, which records the card.
    void PlayCard(int seat, CardCode card);
    void SayCallRemark(int seat, int kind);
    int CompleteTrick();
    void UpdateStatistics(int kind);
    void CheckRewardTriggers(int event);
    // The computer player's trial deals belong to the hand being replaced.
    void ReleaseTrialCaches();
    // After a restore: the computer player's trial deals stay when they are of the restored
    // hand and no further on in it (a game restored where it stood plays on as it would have),
    // and are dropped otherwise.
    void KeepTrialCachesIfTheirs();

    // What the animations do to the rules state. The deal: the rubber's settings at its first
    // deal, then one card at a time clockwise from the dealer's left, the hands sorted.
    void DealCards(LogicalDeck& deck);
    // The play animation's record of the card; true when it was the opening lead (the dummy is
    // exposed after the pause that follows, through ExposeDummy).
    bool RecordPlay(int seat, CardCode card);
    void ExposeDummy();

private:
    BridgeHandState& Live() { return m_state.Live(); }
    int Pace(int kind) { return m_hooks.GetPaceSetting(kind); }
    // Has the seat's character say the line and the room script wait for its end; without a
    // speaker the room script is cued after `delay`.
    void Say(const LineRequest& request, int delay);
    void EndHand();
    void EndTrick();
    void AskForCall(int seat);
    void PlayTurn(int seat);
    // False when the human declined; a computer's claim is announced and always made.
    bool OfferClaim(int seat);

    BridgeState& m_state;
    BridgeAI& m_ai;
    BridgeRoomHooks& m_hooks;
};
