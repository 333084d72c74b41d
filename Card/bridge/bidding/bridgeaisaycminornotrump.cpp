// After our 1C-1NT or 1D-1NT and the opener's rebid, the opponents passing. m is the opened
// minor, o the other one.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

namespace bridgeaisaycminornotrump {

using namespace bridge_minor;

// 1m-1NT-2S, and 1C-1NT-2H.
void NotrumpNewMajor(BridgeAIRuleList& r, int major) {
    // A 1NT response shows 6-10 HCP, so 9 is near the top of it. ThreeNotrump turns the call into
    // 2NT from a part score of 30, because 2NT scores 70 and 70 + 30 reaches the 100 needed for
    // game.
    r.When(r.HCP() >= 9, ThreeNotrump(r));
    r.When(r.Len(major) <= 2, "2NT");
    // What is left has at most 8 HCP and three or more cards in the major, so the two-level
    // contract is played.
    r.Otherwise("P");
}

// 1m-1NT-2NT.
void NotrumpTwoNotrump(BridgeAIRuleList& r) {
    // The opener's 2NT rebid shows 17-18 HCP after either minor: 9 HCP here gives at least 26
    // together, while 8 may give only 25.
    r.When(r.HCP() <= 8, "P");
    r.Otherwise("3NT");
}

// 1m-1NT-3o.
void NotrumpJumpShift(BridgeAIRuleList& r, int o) {
    r.When(r.HCP() >= 9 && r.Len(o) >= 5, BidCode(5, o));
    // Three of a minor scores 60, so with a part score of 40 passing is already enough for game;
    // with 30 it would stop at 90, and the hand goes on to 3NT.
    r.When(r.Len(o) >= 4 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

// 1m-1NT-3H and 1m-1NT-3S.
void NotrumpJumpMajor(BridgeAIRuleList& r, int major) {
    r.When(r.Len(major) >= 4, BidCode(4, major));
    // Three of a major scores 90, so a part score of 10 completes the game without another bid.
    r.When(r.Len(major) >= 3 && r.PartScore() >= 10, "P");
    r.Otherwise("3NT");
}

}  // namespace bridgeaisaycminornotrump

void BridgeAIPlayerSAYC::Bid1C1N2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    // 1C1N2C is one preprocessing token but no valid C++ constant, so it can stand only as a macro
    // argument. It must name the same line as the method.
    BRIDGE_CHECK_LINE(s, 1C1N2C);
    BridgeAIRuleList r(s);
    // The opener's 2C promises six clubs and at most 16 HCP, so two clubs here make eight trumps
    // and are enough to pass.
    r.When(r.Len(C) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1N2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2D);
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3, ThreeNotrump(r));
    r.When(r.Len(D) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1N2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N2D);
    BridgeAIRuleList r(s);
    // Tested before the notrump rule: with 9 HCP, three diamonds and a part score of 40 the hand
    // bids 3D (60 + 40 = 100), not 2NT.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.HCP() >= 9, ThreeNotrump(r));
    r.When(r.Len(D) <= 2, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1N2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3, ThreeNotrump(r));
    r.When(r.HCP() >= 9 && r.Len(C) >= 5, "3C");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(D) <= 4, "2NT");
    r.Otherwise("2D");
}

void BridgeAIPlayerSAYC::Bid1D1N2C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2C3C);
    BridgeAIRuleList r(s);
    // No hand bids on, not even the 17-18 HCP that the opener's wide 2C may hold, so the
    // responder's 3C ends our bidding.
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1N2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N2H);
    BridgeAIRuleList r(s);
    NotrumpNewMajor(r, H);
}

// Unlike after 1C, 3NT here is not lowered by a part score.
void BridgeAIPlayerSAYC::Bid1D1N2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2H);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 9, "3NT");
    r.When(r.Len(H) <= 2, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1N2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N2S);
    BridgeAIRuleList r(s);
    NotrumpNewMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1N2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2S);
    BridgeAIRuleList r(s);
    NotrumpNewMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1C1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N2N);
    BridgeAIRuleList r(s);
    NotrumpTwoNotrump(r);
}

void BridgeAIPlayerSAYC::Bid1D1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N2N);
    BridgeAIRuleList r(s);
    NotrumpTwoNotrump(r);
}

void BridgeAIPlayerSAYC::Bid1C1N3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N3D);
    BridgeAIRuleList r(s);
    // The suit passed is the one the opener jumped in, not the opened one: length is counted in
    // diamonds here and in clubs after 1D-1NT-3C.
    NotrumpJumpShift(r, D);
}

void BridgeAIPlayerSAYC::Bid1D1N3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N3C);
    BridgeAIRuleList r(s);
    NotrumpJumpShift(r, C);
}

void BridgeAIPlayerSAYC::Bid1C1N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N3H);
    BridgeAIRuleList r(s);
    NotrumpJumpMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1D1N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N3H);
    BridgeAIRuleList r(s);
    NotrumpJumpMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1C1N3S);
    BridgeAIRuleList r(s);
    NotrumpJumpMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminornotrump;
    BRIDGE_CHECK_LINE(s, 1D1N3S);
    BridgeAIRuleList r(s);
    NotrumpJumpMajor(r, S);
}
