// Shorthands the rules of the lines after our 1NT and higher openings share.
#pragma once

#include "Card/bridge/bidding/bridgeairulelist.h"
#include "Card/bridge/bidding/bridgeaisaychigherlines.h"

namespace bridge_higher {

constexpr int C = SUIT_CLUBS;
constexpr int D = SUIT_DIAMONDS;
constexpr int H = SUIT_HEARTS;
constexpr int S = SUIT_SPADES;
constexpr int N = SUIT_NOTRUMP;
constexpr int PASS = CALLCODE_PASS;
// No call: a rule that only grades and goes on.
constexpr int NONE = -1;

// The rule list with the calls of these rules given as codes.
class LineRules : public BridgeAIRuleList {
public:
    using BridgeAIRuleList::BridgeAIRuleList;
    using BridgeAIRuleList::Otherwise;
    BridgeAIRuleList& Otherwise(int code) { return When(true, code); }
};

constexpr int Bid(int level, int denomination) {
    return BidCode(level, denomination);
}

// 3NT, or 2NT with part score 30+.
inline int NotrumpGame(const BridgeAIRuleList& r) {
    return Bid(r.PartScore() >= 30 ? 2 : 3, N);
}
// Four of a major, or three with part score 10+.
inline int MajorGame(const BridgeAIRuleList& r, int major) {
    return Bid(r.PartScore() >= 10 ? 3 : 4, major);
}
// The call when the part score is below `threshold`, else the lower one.
inline int BelowPartScore(const BridgeAIRuleList& r, int threshold, int call, int lower) {
    return r.PartScore() >= threshold ? lower : call;
}
// The other major.
constexpr int OtherMajor(int major) {
    return major == H ? S : H;
}
// A rule's call only when `condition` holds, for a grade that some hands add.
constexpr int If(bool condition, int code) {
    return condition ? code : NONE;
}

}  // namespace bridge_higher
