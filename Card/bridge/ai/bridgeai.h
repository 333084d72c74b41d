// Where the rules state meets the computer bridge player: each decision builds the player's own
// records from what the deciding seat may see, asks for a call or a card and translates the
// answer back. It also picks what a computer character says about calls and finished hands.
// Keeps no state between decisions.
#pragma once

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaiscore.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgeseatview.h"
#include "Card/bridge/bridgestate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

enum BridgeRemarkKind {
    BRIDGE_REMARK_ANNOUNCE = 1,  // the seat's last call, as it is made
    BRIDGE_REMARK_COMMENT = 2,   // a comment on that call
    BRIDGE_REMARK_HANDEND = 3,   // the end of the hand; the seat is ignored
};

// Translations between the game's numbering and the computer player's.
BridgeAISeat BridgeAISeatOf(int seat);
int BridgeSeatOf(const BridgeAISeat& seat);
BridgeAICard BridgeAICardOf(CardCode card);
CardCode BridgeCardOf(const BridgeAICard& card);
BridgeAICall BridgeAICallOf(int call);
int BridgeCallOf(const BridgeAICall& call);

class BridgeAI : public kivObject {
public:
    // `state` and `hooks` are the room's; the hooks answer who is human and whose character
    // talks.
    BridgeAI(BridgeState* state, BridgeRoomHooks* hooks);
    ~BridgeAI() override = default;

    // The call (1 to 38) and the card for `seat`, the seat to act.
    virtual int ChooseCall(int seat, int strength, int opponentStrength);
    virtual CardCode ChooseCard(int seat, int strength, int opponentStrength);
    // Fills `request` and answers whether it is to be said (kinds in BridgeRemarkKind).
    bool ChooseRemark(int kind, LineRequest* request, int seat);

    // Builders from the view of `seat` (-1: the seat to act).
    static BridgeAIPlayerSAYC BuildPlayer(int strength);
    BridgeAIHand BuildHand(int seat) const;
    BridgeAIAuction BuildAuction() const;
    // The play so far as `seat` sees it: its own hand, the hand it may see and every card played;
    // the two hidden seats hold the unseen cards in suit and rank order, each suit a hidden seat
    // showed out of going to the other.
    BridgeAIPlay BuildPlay(int seat) const;
    BridgeAIScore BuildScore() const;

private:
    int CurrentSeat() const;
    BridgeSeatView ViewOf(int seat) const;
    bool ChooseCallRemark(int kind, LineRequest* request, int seat);
    bool ChooseHandEndRemark(LineRequest* request);

    BridgeState& m_state;
    BridgeRoomHooks& m_host;
};
