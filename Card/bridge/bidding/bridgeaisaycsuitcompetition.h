// Our one-level suit lines under interference: the terms their rule lists share, and the
// routes of the responder's, the advancer's and the opener's calls.
#pragma once

#include <initializer_list>

#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridge_competitive {

// A rule list that can also mark a call final: the part-score adjustment leaves it alone.
class SuitRules : public BridgeAIRuleList {
public:
    explicit SuitRules(BridgeAIPlayerSAYCAuctionSituation& s) : BridgeAIRuleList(s), m_situation(s) {}
    using BridgeAIRuleList::Otherwise;
    BridgeAIRuleList& Otherwise(int code) { return When(true, code); }
    void WhenFinal(bool condition, std::string_view call) { WhenFinal(condition, Code(call)); }
    void WhenFinal(bool condition, int code) {
        const bool going = !Ended();
        When(condition, code);
        if (going && Ended()) m_situation.m_bPartScoreHandled = true;
    }

private:
    BridgeAIPlayerSAYCAuctionSituation& m_situation;
};

// The pre-emptive raise of partner's suit with `length` cards, a singleton and a weak hand:
// three with a part score of 40 or more, four with 20 or more, else five.
inline void PreemptiveRaise(SuitRules& r, int suit, int length) {
    const int ps = r.PartScore();
    r.When(r.HCP() <= 6 && r.Len(suit) >= length && r.Shortest() <= 1 && (!r.Vulnerable() || r.HCP() >= 5),
           BidCode(ps >= 40   ? 3
                   : ps >= 20 ? 4
                              : 5,
                   suit));
}

// Notrump game with `length` cards in partner's suit and the opponents' suits held: 2NT with a
// part score of 30 or more, else 3NT.
inline void NotrumpGame(SuitRules& r, int suit, int length, std::initializer_list<int> held) {
    bool holds = true;
    for (const int x : held) holds = holds && r.SuitHCP(x) >= 3;
    r.When(r.Len(suit) >= length && r.HCP() >= 16 && holds, r.PartScore() >= 30 ? "2NT" : "3NT");
}

inline void PassRule(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.Otherwise("P");
}

// Partner's one club (or its reopening after a pass) and RHO's call; always a route, the
// pass when the opposing line has no row.
BridgeAISAYCRoute RouteOneClubLine(int32_t opposing);
// Partner's one diamond: the responder after RHO's call and the advancer of an overcall of one
// club; always a route.
BridgeAISAYCRoute RouteOneDiamondLine(int32_t opposing);
// Partner's one heart: the responder, and the advancer of an overcall of one club or one
// diamond; always a route.
BridgeAISAYCRoute RouteOneHeartLine(int32_t opposing);
// Partner's one spade: the responder, and the advancer of an overcall of one club, one diamond
// or one heart; always a route.
BridgeAISAYCRoute RouteOneSpadeLine(int32_t opposing);

// The opener's second call: our one-level suit opening and partner's call, with both opponents'
// calls; null when the opposing line is not one the own line decides.
BridgeAISAYCRoute RouteOpenerSecondCall(int32_t own, int32_t opposing);

// The route of an own line that begins with a one-level suit bid, one call or two; null when
// these lines do not decide it.
BridgeAISAYCRoute RouteOneLevelSuitLine(int32_t own, int32_t opposing);

}  // namespace bridge_competitive
