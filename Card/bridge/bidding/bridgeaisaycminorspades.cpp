// After our 1C-1S or 1D-1S and the opener's rebid, the opponents passing. m is the opened
// minor, o the other one.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

namespace bridgeaisaycminorspades {

using namespace bridge_minor;

// 1m-1S-1NT.
void SpadesNotrump(BridgeAIRuleList& r, int m) {
    const int o = Other(m);
    // Three HCP in a suit is a king or better, or Q and J together. Both unbid suits need it: 14
    // HCP with only a queen in hearts fail here and bid 2NT or 3S instead.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(o) >= 3, "3NT");
    r.When(r.HCP() <= 10 && r.Len(S) <= 5, "P");
    // The sixth spade is what separates 2S from Pass in the weak range, and 3S from 2NT in the
    // range of 11 and up.
    r.When(r.HCP() <= 10, "2S");
    r.When(r.Len(S) <= 5, "2NT");
    r.Otherwise("3S");
}

// 1m-1S-1NT-3S.
void SpadesNotrumpJumpSpades(BridgeAIRuleList& r) {
    // The 3S bid promised six spades and 11+ HCP, so two spades here make eight trumps and 15 HCP
    // make at least 26 together.
    r.When(r.HCP() >= 15 && r.Len(S) >= 2, "4S");
    r.Otherwise("P");
}

// 1m-1S-2H.
void SpadesHearts(BridgeAIRuleList& r) {
    // The 2H rebid shows 17-18 HCP, so 9 bring at least 26; hearts are not raised even with
    // support.
    r.When(r.HCP() >= 9, ThreeNotrump(r));
    r.When(r.Len(H) >= 3, "P");
    // Down here hearts are at most a doubleton, so the choice is between notrump and a spade suit
    // of six or more.
    r.When(r.Len(S) <= 5, "2NT");
    r.Otherwise("2S");
}

// 1m-1S-2S.
void SpadesRaised(BridgeAIRuleList& r) {
    r.When(r.HCP() >= 13, "4S");
    // A fifth spade is worth two points: 11-12 HCP go to game with it and pass with four.
    r.When(r.HCP() >= 11 && r.Len(S) >= 5, "4S");
    r.Otherwise("P");
}

// 1m-1S-3o-3S: the responder's spades after the opener's jump shift.
void SpadesAfterJumpShift(BridgeAIRuleList& r) {
    // Goes before the notrump rule, because two spades satisfy both: with a part score of 10 the
    // hand passes (90 + 10 = 100), without it bids 3NT.
    r.When(r.Len(S) >= 2 && r.PartScore() >= 10, "P");
    r.When(r.Len(S) <= 2, "3NT");
    // The opener may well hold spade support here, since Bid1C1S and Bid1D1S show a 19+ hand's
    // side suit before it raises.
    r.Otherwise("4S");
}

// 1m-1S-3H.
void SpadesJumpHearts(BridgeAIRuleList& r) {
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, "P");
    // The jump to 3H shows 19+ HCP, so 8 make at least 27. With exactly three hearts 3NT is
    // preferred, and 4H is left for four or more.
    r.When(r.HCP() >= 8 && r.Len(H) <= 3, "3NT");
    r.When(r.HCP() <= 7, "P");
    r.Otherwise("4H");
}

// 1m-1S-3S.
void SpadesJumpRaised(BridgeAIRuleList& r) {
    // The jump raise shows 17-18 HCP, so 8 opposite make at least 25.
    r.When(r.HCP() <= 7, "P");
    r.Otherwise("4S");
}

// 1m-1S-4S.
void SpadesGameRaised(BridgeAIRuleList& r) {
    // The raise to game shows 19+ HCP, and 14 more make 33.
    r.When(r.HCP() >= 14 && r.Len(S) >= 5, "4NT");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycminorspades

// ---- 1m-1S-1NT ----

void BridgeAIPlayerSAYC::Bid1C1S1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S1N);
    BridgeAIRuleList r(s);
    SpadesNotrump(r, C);
}

void BridgeAIPlayerSAYC::Bid1D1S1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S1N);
    BridgeAIRuleList r(s);
    SpadesNotrump(r, D);
}

void BridgeAIPlayerSAYC::Bid1C1S1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S1N2N);
    BridgeAIRuleList r(s);
    // The opener's 1NT rebid has at most 16 HCP, and 2NT shows at least 11: 15 guarantee 26
    // together, where 14 may leave 25.
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1D1S1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S1N2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1C1S1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S1N3S);
    BridgeAIRuleList r(s);
    SpadesNotrumpJumpSpades(r);
}

void BridgeAIPlayerSAYC::Bid1D1S1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S1N3S);
    BridgeAIRuleList r(s);
    SpadesNotrumpJumpSpades(r);
}

// ---- 1m-1S-2m, 1C-1S-2D, 1D-1S-2C ----

void BridgeAIPlayerSAYC::Bid1C1S2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2C);
    BridgeAIRuleList r(s);
    // Notrump comes before the club raise. With 13 HCP, the values in both red suits, three clubs
    // and a part score of 40 the call is 2NT, not 3C.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3, ThreeNotrump(r));
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    r.When(r.Len(S) >= 6, "2S");
    // Six-card spades have been shown by now, so a singleton club leaves notrump as the way out;
    // two clubs are enough to pass.
    r.When(r.Len(C) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1S2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2D);
    BridgeAIRuleList r(s);
    // Here the part score is looked at first, the reverse of the 1C line, so the same kind of hand
    // bids 3D rather than 2NT.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 3, ThreeNotrump(r));
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1S2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2D);
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    // The opener's 2D shows 17-18 HCP, so 9 are enough for game without asking for values in any
    // suit.
    r.When(r.HCP() >= 9, ThreeNotrump(r));
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(S) <= 5, "2NT");
    r.Otherwise("2S");
}

void BridgeAIPlayerSAYC::Bid1D1S2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2C);
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    // Length or strength in hearts will do. Three small hearts pass this test, and a doubleton
    // with a king passes the next one.
    r.When(r.HCP() >= 13 && r.Len(H) >= 3, ThreeNotrump(r));
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3, ThreeNotrump(r));
    const bool weak = r.HCP() <= 10;
    r.When(weak && r.Len(S) >= 6, "2S");
    // Returns to the opened suit with three or more diamonds and at most three clubs, so 3-3 in
    // the minors bids 2D. Four clubs pass 2C.
    r.When(weak && r.Len(C) <= 3 && r.Len(D) >= 3, "2D");
    r.When(weak, "P");
    // From here on the hand has 11+ HCP but no notrump game, so it describes itself: club support
    // first, then 2NT, and 3S with six spades.
    r.When(r.Len(C) >= 4, "3C");
    r.When(r.Len(S) <= 5, "2NT");
    r.Otherwise("3S");
}

void BridgeAIPlayerSAYC::Bid1D1S2C2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2C2N);
    BridgeAIRuleList r(s);
    // The opener's 2C stretches up to 18 HCP, so this is where its strength comes out: 17-18
    // facing the 11 or more of 2NT make at least 28.
    r.When(r.HCP() <= 16, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D1S2C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2C3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 16, "P");
    // Five clubs facing the four or more that 3C promises make at least nine trumps.
    r.When(r.Len(C) >= 5, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D1S2C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2C3S);
    BridgeAIRuleList r(s);
    // The responder's 3S in this line is bid on six spades, so a doubleton already makes eight
    // trumps and leads to 4S.
    MajorGameUnlessShort(r, S);
}

// ---- 1m-1S-2H, 2S, 2NT ----

void BridgeAIPlayerSAYC::Bid1C1S2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2H);
    BridgeAIRuleList r(s);
    SpadesHearts(r);
}

void BridgeAIPlayerSAYC::Bid1D1S2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2H);
    BridgeAIRuleList r(s);
    SpadesHearts(r);
}

void BridgeAIPlayerSAYC::Bid1C1S2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2S);
    BridgeAIRuleList r(s);
    SpadesRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1S2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2S);
    BridgeAIRuleList r(s);
    SpadesRaised(r);
}

void BridgeAIPlayerSAYC::Bid1C1S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2N);
    BridgeAIRuleList r(s);
    // The 2NT rebid shows 19+ HCP, so 15 bring the total to at least 34.
    r.When(r.HCP() >= 15, "4NT");
    r.When(r.Len(C) <= 2, "3NT");
    // Asks nothing about spades; three clubs are enough, and Bid1C1S2N3C then picks between 3NT
    // and 5C by the opener's own club length.
    r.Otherwise("3C");
}

void BridgeAIPlayerSAYC::Bid1D1S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2N);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 14, "4NT");
    r.When(r.Len(D) <= 2, "3NT");
    r.Otherwise("3D");
}

void BridgeAIPlayerSAYC::Bid1C1S2N3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S2N3C);
    BridgeAIRuleList r(s);
    // Since 3C may be bid on three cards, the opener needs five for 5C, which makes eight trumps.
    r.When(r.Len(C) <= 4, "3NT");
    r.Otherwise("5C");
}

void BridgeAIPlayerSAYC::Bid1D1S2N3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S2N3D);
    BridgeAIRuleList r(s);
    // Four diamonds are passed only when 3D completes a game, 60 + 40; without the part score they
    // fall to 3NT.
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(D) <= 4, "3NT");
    r.Otherwise("5D");
}

// ---- 1m-1S-3m ----

void BridgeAIPlayerSAYC::Bid1C1S3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11 && r.Len(C) >= 4, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    // With 11 HCP the clubs must be shorter than four to get here, as longer ones have gone to 5C.
    r.When(r.HCP() >= 11, "3NT");
    // At most 10 HCP remain from here. Five spades are offered before the hand considers passing,
    // even with good clubs, unless the part score rule has already passed.
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1S3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3D);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11 && r.Len(D) >= 4, "5D");
    // Three diamonds suffice for the pass that completes game, where the club line asks for four.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.HCP() >= 11, "3NT");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1S3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3C3S);
    BridgeAIRuleList r(s);
    // The opener's 3C denied four spades, and the responder's 3S shows five with at most 10 HCP,
    // so the opener passes with two or three.
    NotrumpWhenShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1S3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3D3S);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, S);
}

// ---- 1m-1S-3o ----

void BridgeAIPlayerSAYC::Bid1C1S3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3D);
    BridgeAIRuleList r(s);
    // The jump shift shows 19+ HCP, so 14 make at least 33.
    r.When(r.HCP() >= 14 && r.Len(D) >= 5, "4NT");
    r.When(r.Len(D) >= 5, "5D");
    // Needs at most two diamonds and the next rule at least three, so no hand fits both and their
    // order does not matter.
    r.When(r.Len(D) <= 2 && r.Len(S) >= 5, "3S");
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D1S3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 14 && r.Len(C) >= 5, "4NT");
    r.When(r.Len(C) >= 5, "5C");
    // With exactly three clubs a part score does not stop the bidding: such a hand fits neither
    // this rule nor the next and bids 3NT.
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(C) <= 2 && r.Len(S) >= 5, "3S");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1C1S3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3D3S);
    BridgeAIRuleList r(s);
    // The 3S bid came from at most two cards in the jump suit and five or more spades, so three
    // spades here make at least eight trumps.
    SpadesAfterJumpShift(r);
}

void BridgeAIPlayerSAYC::Bid1D1S3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3C3S);
    BridgeAIRuleList r(s);
    SpadesAfterJumpShift(r);
}

// ---- 1m-1S-3H, 3S, 4S ----

void BridgeAIPlayerSAYC::Bid1C1S3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3H);
    BridgeAIRuleList r(s);
    // The same thresholds serve both minors, because Bid1C1S and Bid1D1S each jump to 3H with 19+
    // HCP and four hearts.
    SpadesJumpHearts(r);
}

void BridgeAIPlayerSAYC::Bid1D1S3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3H);
    BridgeAIRuleList r(s);
    SpadesJumpHearts(r);
}

void BridgeAIPlayerSAYC::Bid1C1S3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S3S);
    BridgeAIRuleList r(s);
    SpadesJumpRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1S3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S3S);
    BridgeAIRuleList r(s);
    SpadesJumpRaised(r);
}

void BridgeAIPlayerSAYC::Bid1C1S4S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1C1S4S);
    BridgeAIRuleList r(s);
    // A pass leaves us in game already, so bidding on is reserved for hands with both 14 HCP and a
    // fifth spade; 16 HCP with four spades still pass.
    SpadesGameRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1S4S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorspades;
    BRIDGE_CHECK_LINE(s, 1D1S4S);
    BridgeAIRuleList r(s);
    SpadesGameRaised(r);
}
