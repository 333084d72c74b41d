// Pieces of rules that several lines after our 1C or 1D share, in the rule-list notation.
#pragma once

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bidding/bridgeairulelist.h"

namespace bridge_minor {

using Situation = BridgeAIPlayerSAYCAuctionSituation;
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES;

// The other minor.
inline int Other(int minor) {
    return minor == C ? D : C;
}

// Game in notrump at every part score: 3NT, 2NT with 30-59, 1NT with 60+.
inline int NotrumpGame(const BridgeAIRuleList& r) {
    return r.ByPartScore("3NT", {{30, "2NT"}, {60, "1NT"}});
}

// 3NT, 2NT with part score 30+.
inline int ThreeNotrump(const BridgeAIRuleList& r) {
    return r.ByPartScore("3NT", {{30, "2NT"}});
}

// An invitation the opener accepts with 15+ HCP.
inline void AcceptWithFifteen(BridgeAIRuleList& r, const char* game) {
    r.When(r.HCP() <= 14, "P");
    r.Otherwise(game);
}

// The responder's major shown after the opener's rebid: game with three-card support and
// `values` HCP, 2NT with at most one card, else Pass.
inline void AfterMajorShown(BridgeAIRuleList& r, int major, int values) {
    r.When(r.HCP() >= values && r.Len(major) >= 3, BidCode(4, major));
    r.When(r.Len(major) <= 1, "2NT");
    r.Otherwise("P");
}

// The opener's new major at the two level: notrump game, the major game, 2NT short, or Pass.
inline void AfterTwoLevelMajor(BridgeAIRuleList& r, int major) {
    r.When(r.HCP() >= 11 && r.Len(major) <= 3, ThreeNotrump(r));
    r.When(r.HCP() >= 9 && r.Len(major) >= 4, BidCode(4, major));
    r.When(r.Len(major) <= 2, "2NT");
    r.Otherwise("P");
}

// The opener's jump in a major: the ace ask, game, or a pass or 3NT.
inline void AfterJumpInMajor(BridgeAIRuleList& r, int major) {
    r.When(r.HCP() >= 14 && r.Len(major) >= 5, "4NT");
    r.When(r.HCP() >= 8 && r.Len(major) >= 4, BidCode(4, major));
    r.When(r.Len(major) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.HCP() <= 7, "P");
    r.Otherwise("3NT");
}

// A suit the responder or opener rebid at the three level: 3NT with at most one card, else Pass.
inline void NotrumpWhenShort(BridgeAIRuleList& r, int suit) {
    r.When(r.Len(suit) <= 1, "3NT");
    r.Otherwise("P");
}

// Partner's major rebid: game in it, or 3NT with at most one card.
inline void MajorGameUnlessShort(BridgeAIRuleList& r, int major) {
    r.When(r.Len(major) <= 1, "3NT");
    r.Otherwise(BidCode(4, major));
}

}  // namespace bridge_minor
