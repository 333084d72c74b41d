// After our 1C-1D and the opener's rebid, the opponents passing.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

// ---- 1C-1D-1H ----

void BridgeAIPlayerSAYC::Bid1C1D1H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    // The tag has no quotes: 1C1D1H is one preprocessing number but no valid C++ literal, so the
    // macro can only stringize or paste it, not use it as a value.
    BRIDGE_CHECK_LINE(s, 1C1D1H);
    BridgeAIRuleList r(s);
    // The rules are meant to be read top down, the first that fits giving the bid, so their order
    // matters as much as their limits. A later rule can count on the earlier ones having failed.
    r.When(r.HCP() >= 13 && r.Len(H) >= 4, "4H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3, NotrumpGame(r));
    // With 60 below the line, 1NT is enough for game, as its 40 brings the total to 100. Hands of
    // 13 or more also land here when they hold at most three hearts and under 3 points in spades.
    r.When(r.HCP() >= 11 && r.Len(H) <= 3, r.ByPartScore("2NT", {{60, "1NT"}}));
    r.When(r.HCP() >= 10 && r.Len(H) >= 4, "2H");
    // The 2NT rule has taken 11 or more with short hearts and the 2H rule has taken four hearts,
    // so exactly 10 points remain here.
    r.When(r.HCP() >= 10 && r.Len(S) >= 4, "2S");
    r.When(r.Len(H) >= 4, "P");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(S) <= 3, "1NT");
    // What is left holds at most 9 points, at most three hearts, at most five diamonds and at
    // least four spades.
    r.Otherwise("1S");
}

void BridgeAIPlayerSAYC::Bid1C1D1H1S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1H1S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) <= 3, "1NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1H2H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1H2H);
    BridgeAIRuleList r(s);
    // The raise to 2H shows four hearts and 10 to 12 points, since 13 would have gone straight to
    // 4H. Fifteen opposite that makes 25 to 27.
    AcceptWithFifteen(r, "4H");
}

void BridgeAIPlayerSAYC::Bid1C1D1H2S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1H2S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(S) <= 2, "2NT");
    // Exactly three spades, whatever the strength.
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1H2S3S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1H2S3S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 11, "P");
    r.Otherwise("4S");
}

void BridgeAIPlayerSAYC::Bid1C1D1H2N(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1H2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

// ---- 1C-1D-1S ----

void BridgeAIPlayerSAYC::Bid1C1D1S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.Len(S) >= 4, "4S");
    // Tested before notrump, so 13 points with five hearts show the suit even when hearts are well
    // held.
    r.When(r.HCP() >= 13 && r.Len(H) >= 5, "3H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3, NotrumpGame(r));
    r.When(r.HCP() >= 11 && r.Len(S) <= 3, r.ByPartScore("2NT", {{60, "1NT"}}));
    r.When(r.HCP() >= 10 && r.Len(S) >= 4, "2S");
    r.When(r.HCP() >= 10 && r.Len(H) >= 5, "2H");
    // Four spades with 9 points or fewer, as 10 would have raised.
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(D) <= 5, "1NT");
    r.Otherwise("2D");
}

void BridgeAIPlayerSAYC::Bid1C1D1S2H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1S2H);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.Len(H) >= 4, "4H");
    // 2H promised five hearts, so two in this hand already make seven and are left to play there;
    // only a singleton or void runs to 2NT.
    r.When(r.Len(H) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1S2S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1S2S);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "4S");
}

void BridgeAIPlayerSAYC::Bid1C1D1S2N(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1S2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1C1D1S3H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1S3H);
    BridgeAIRuleList r(s);
    // 3H showed 13 points and five hearts. Three here make an eight-card fit, and both answers are
    // game, so there is no pass.
    r.When(r.Len(H) <= 2, "3NT");
    r.Otherwise("4H");
}

// ---- 1C-1D-1NT ----

void BridgeAIPlayerSAYC::Bid1C1D1N(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(S) >= 3, "3NT");
    // The split is at 10: weak hands stop at the two level or pass, while from 11 up the same
    // shapes are bid one level higher.
    const bool weak = r.HCP() <= 10;
    r.When(weak && r.Len(H) >= 5, "2H");
    r.When(weak && r.Len(S) >= 5, "2S");
    r.When(weak && r.Len(D) <= 5, "P");
    // Reached only with six or more diamonds and no five-card major.
    r.When(weak, "2D");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) <= 5, "2NT");
    r.Otherwise("3D");
}

void BridgeAIPlayerSAYC::Bid1C1D1N2H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N2H);
    BridgeAIRuleList r(s);
    r.When(r.Len(H) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1N2S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N2S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1N2N(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N2N);
    BridgeAIRuleList r(s);
    // 2NT shows 11 or more, no five-card major and at most five diamonds.
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1C1D1N3H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N3H);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 3, "4H");
    r.When(r.HCP() >= 15, "3NT");
    // Below 15 points, a singleton heart still goes to 3NT rather than leave partner in a thin
    // fit.
    r.When(r.Len(H) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D1N3S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D1N3S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 3, "4S");
    // 3S scores 90, so a part score of 10 makes it game. The rule must stand before the 3NT one:
    // it changes the bid just for 15 or more with exactly two spades.
    r.When(r.Len(S) >= 2 && r.PartScore() >= 10, "P");
    r.When(r.HCP() >= 15, "3NT");
    r.When(r.Len(S) <= 1, "3NT");
    r.Otherwise("P");
}

// ---- 1C-1D-2C ----

void BridgeAIPlayerSAYC::Bid1C1D2C(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(S) >= 3, ThreeNotrump(r));
    // 3C scores 60, which with 40 already below the line completes the 100 for game.
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    r.When(r.HCP() >= 11 && r.Len(H) >= 5, "2H");
    r.When(r.HCP() >= 11 && r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(C) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D2C2H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2C2H);
    BridgeAIRuleList r(s);
    AfterMajorShown(r, H, 14);
}

void BridgeAIPlayerSAYC::Bid1C1D2C2S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2C2S);
    BridgeAIRuleList r(s);
    // Hearts are tested first when choosing 2H or 2S, so 2S denies five hearts.
    AfterMajorShown(r, S, 14);
}

// ---- 1C-1D-2D, 2H, 2S, 2NT ----

void BridgeAIPlayerSAYC::Bid1C1D2D(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2D);
    BridgeAIRuleList r(s);
    // Comes before notrump, so 15 points with five diamonds play 5D even with both majors held.
    r.When(r.HCP() >= 15 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(S) >= 3, ThreeNotrump(r));
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D2H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2H);
    BridgeAIRuleList r(s);
    AfterTwoLevelMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1D2S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2S);
    BridgeAIRuleList r(s);
    AfterTwoLevelMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1C1D2N(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2N);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15, "4NT");
    r.When(r.Len(C) <= 2, "3NT");
    r.Otherwise("3C");
}

void BridgeAIPlayerSAYC::Bid1C1D2N3C(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D2N3C);
    BridgeAIRuleList r(s);
    // 3C showed at least three clubs, so five here give an eight-card fit. Both answers are game.
    r.When(r.Len(C) <= 4, "3NT");
    r.Otherwise("5C");
}

// ---- 1C-1D-3C ----

void BridgeAIPlayerSAYC::Bid1C1D3C(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11 && r.Len(C) >= 4, "5C");
    // This matters for 10 points or fewer with a five-card major: 3C is already game at a part
    // score of 40, so the major is not shown.
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.HCP() >= 11, "3NT");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1D3C3H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3C3H);
    BridgeAIRuleList r(s);
    // 3H came from five hearts and at most 10 points, as 11 would have chosen 5C or 3NT.
    NotrumpWhenShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1D3C3S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3C3S);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, S);
}

// ---- 1C-1D-3D, 3H, 3S, 4D ----

void BridgeAIPlayerSAYC::Bid1C1D3D(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3D);
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 10, "P");
    r.Otherwise("5D");
}

void BridgeAIPlayerSAYC::Bid1C1D3H(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3H);
    BridgeAIRuleList r(s);
    AfterJumpInMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1D3S(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D3S);
    BridgeAIRuleList r(s);
    AfterJumpInMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1C1D4D(bridge_minor::Situation& s) {
    using namespace bridge_minor;
    BRIDGE_CHECK_LINE(s, 1C1D4D);
    BridgeAIRuleList r(s);
    // There is no pass here: 4NT and 5D are both game.
    r.When(r.HCP() >= 14 && r.Len(D) >= 5, "4NT");
    r.Otherwise("5D");
}
