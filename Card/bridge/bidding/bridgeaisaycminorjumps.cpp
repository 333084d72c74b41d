// After a two- or three-level response to our 1C or 1D (a single raise, 1D-2C, a jump shift) and
// the opener's rebid, the opponents passing. m is the opened minor, o the other one.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

namespace bridgeaisaycminorjumps {

using namespace bridge_minor;

// 1m-2m-2NT.
void RaisedTwoNotrump(BridgeAIRuleList& r) {
    // 8 HCP passes and 9 bids game; length in the raised minor plays no part.
    r.When(r.HCP() <= 8, "P");
    r.Otherwise("3NT");
}

// 1m-2m-3m.
void RaisedAgain(BridgeAIRuleList& r, int m) {
    // Both tests must hold: 10 HCP with four cards in the minor passes 3m, and so does 8 HCP with
    // six.
    r.When(r.HCP() >= 9 && r.Len(m) >= 5, BidCode(5, m));
    r.Otherwise("P");
}

// 1D-2C-2H and 1D-2C-2S: the reverse, `otherMajor` the major not bid.
void AfterReverse(BridgeAIRuleList& r, int otherMajor) {
    // Clubs are rebid only with six of them and a short unbid major. Six clubs with three cards in
    // that major go to notrump.
    r.When(r.Len(C) >= 6 && r.Len(otherMajor) <= 2, "3C");
    r.Otherwise(ThreeNotrump(r));
}

// 1D-2C-2H-3C and 1D-2C-2S-3C.
void ReverseClubsRebid(BridgeAIRuleList& r) {
    // AfterReverse bids this 3C with six or more clubs, so three from the opener make at least
    // nine. They go to 5C before the part score is considered.
    r.When(r.Len(C) >= 3, "5C");
    // Exactly two clubs: 3C scores 60, which with 40 below the line is game.
    r.When(r.Len(C) >= 2 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

// 1D-2C-3H and 1D-2C-3S.
void ClubsJumpMajor(BridgeAIRuleList& r) {
    // The opener jumped, so no hand passes below game: 14 HCP settles for 3NT and 15 bids 4NT.
    r.When(r.HCP() <= 14, "3NT");
    r.Otherwise("4NT");
}

// 1m-2M-2NT: the jump shifter's major rebid with six cards.
void JumpShiftTwoNotrump(BridgeAIRuleList& r, int major) {
    r.When(r.Len(major) <= 5, "3NT");
    // Six or more cards. The opener then chooses with MajorGameUnlessShort, in the lines that end
    // with this rebid.
    r.Otherwise(BidCode(3, major));
}

// 1C-2M-3C: the jump shifter raises clubs, bids 3NT, or rebids six cards.
void ClubsJumpShiftClubs(BridgeAIRuleList& r, int major) {
    // Club support outranks the major: three clubs with a six-card major bid 5C, and the sixth
    // card is not shown.
    r.When(r.Len(C) >= 3, "5C");
    r.When(r.Len(major) <= 5, "3NT");
    r.Otherwise(BidCode(3, major));
}

// 1D-2M-3D.
void DiamondsJumpShiftDiamonds(BridgeAIRuleList& r, int major) {
    r.When(r.Len(D) >= 3, "5D");
    // Means exactly two diamonds, three having bid 5D. With less than 40 below the line the same
    // hand moves on to 3NT or its major.
    r.When(r.Len(D) >= 2 && r.PartScore() >= 40, "P");
    r.When(r.Len(major) <= 5, "3NT");
    r.Otherwise(BidCode(3, major));
}

// 1C-2M-3D: the opener's diamonds.
void ClubsJumpShiftDiamonds(BridgeAIRuleList& r, int major) {
    r.When(r.Len(D) >= 5, "5D");
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    // Going back to clubs over 3D costs at least the four level. 4C scores 80, so 20 below the
    // line makes it game; otherwise 5C, worth 100, is needed.
    r.When(r.Len(C) >= 5, r.ByPartScore("5C", {{20, "4C"}}));
    // The major is rebid only when clubs are short. Six cards in it with three or four clubs bid
    // 3NT.
    r.When(r.Len(major) >= 6 && r.Len(C) <= 2, BidCode(3, major));
    r.Otherwise("3NT");
}

// 1D-2M-3C: the opener's clubs.
void DiamondsJumpShiftClubs(BridgeAIRuleList& r, int major) {
    r.When(r.Len(C) >= 5, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    // Diamonds rank above clubs, so 3D is still open over 3C and this list has one step more than
    // the club one: 3D scores 60 and needs 40, 4D scores 80 and needs 20, 5D needs nothing.
    r.When(r.Len(D) >= 5, r.ByPartScore("5D", {{20, "4D"}, {40, "3D"}}));
    r.When(r.Len(major) >= 6 && r.Len(D) <= 2, BidCode(3, major));
    r.Otherwise("3NT");
}

// 1m-2M-3M: the ace ask with 20+ HCP and 5+ HCP in the major, else game.
void JumpShiftRaised(BridgeAIRuleList& r, int major) {
    // No single card is worth more than 4 HCP, so 5 in the suit means at least two honours, such
    // as king and queen or ace and jack. 21 HCP with a weaker major just bids game.
    r.When(r.HCP() >= 20 && r.SuitHCP(major) >= 5, "4NT");
    r.Otherwise(BidCode(4, major));
}

// 1m-2H-2S.
void HeartsThenSpades(BridgeAIRuleList& r, int m) {
    r.When(r.Len(S) >= 4, "4S");
    // At most four cards in the opened minor play in notrump; the last row has five or more.
    r.When(r.Len(m) <= 4, ThreeNotrump(r));
    // Picks the lowest level that completes 100 points: 60 + 40, 80 + 20, or 100 alone. 40 must be
    // tested first because it also passes the test for 20. A part score of 30 gives the four
    // level.
    r.Otherwise(r.PartScore() >= 40 ? BidCode(3, m) : r.PartScore() >= 20 ? BidCode(4, m) : BidCode(5, m));
}

}  // namespace bridgeaisaycminorjumps

// ---- After a single raise ----

void BridgeAIPlayerSAYC::Bid1C2C2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2C2N);
    BridgeAIRuleList r(s);
    RaisedTwoNotrump(r);
}

void BridgeAIPlayerSAYC::Bid1D2D2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2D2N);
    BridgeAIRuleList r(s);
    RaisedTwoNotrump(r);
}

void BridgeAIPlayerSAYC::Bid1C2C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2C3C);
    BridgeAIRuleList r(s);
    RaisedAgain(r, C);
}

void BridgeAIPlayerSAYC::Bid1D2D3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2D3D);
    BridgeAIRuleList r(s);
    RaisedAgain(r, D);
}

// ---- After 1D-2C ----

void BridgeAIPlayerSAYC::Bid1D2C2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2D);
    BridgeAIRuleList r(s);
    // Passing 2D would bring 40 up to 80 only, while 3D makes 100. Standing first, it holds 15+
    // HCP hands at 3D too.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.HCP() >= 15 && r.Len(D) >= 4, "5D");
    r.When(r.HCP() >= 13 && r.Len(D) <= 2, ThreeNotrump(r));
    // At most 12 HCP, since 13+ with short diamonds has gone to ThreeNotrump.
    r.When(r.Len(D) <= 2, "2NT");
    r.Otherwise("P");
}

// Hearts were bid, so spades are the major whose length decides; the 2S line passes hearts for the
// same reason.
void BridgeAIPlayerSAYC::Bid1D2C2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2H);
    BridgeAIRuleList r(s);
    AfterReverse(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2C2H3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2H3C);
    BridgeAIRuleList r(s);
    ReverseClubsRebid(r);
}

void BridgeAIPlayerSAYC::Bid1D2C2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2S);
    BridgeAIRuleList r(s);
    AfterReverse(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2C2S3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2S3C);
    BridgeAIRuleList r(s);
    ReverseClubsRebid(r);
}

void BridgeAIPlayerSAYC::Bid1D2C2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C2N);
    BridgeAIRuleList r(s);
    // Splits at 13 HCP on strength alone: 12 passes and 13 bids 3NT, whatever the length of clubs
    // or diamonds.
    r.When(r.HCP() <= 12, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D2C3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C3D);
    BridgeAIRuleList r(s);
    // Three cards go to 5D at any score; only a doubleton looks at the part score, in the next
    // row.
    r.When(r.Len(D) >= 3, "5D");
    r.When(r.Len(D) >= 2 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D2C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C3C);
    BridgeAIRuleList r(s);
    // A sixth club stands in for two points: 13 HCP with six clubs bids 5C, while five clubs need
    // 15. 14 HCP with five passes.
    r.When(r.HCP() >= 13 && r.Len(C) >= 6, "5C");
    r.When(r.HCP() >= 15 && r.Len(C) >= 5, "5C");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D2C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C3H);
    BridgeAIRuleList r(s);
    ClubsJumpMajor(r);
}

void BridgeAIPlayerSAYC::Bid1D2C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C3S);
    BridgeAIRuleList r(s);
    ClubsJumpMajor(r);
}

void BridgeAIPlayerSAYC::Bid1D2C3N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C3N);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 14, "4NT");
    // 3NT is already game, so shorter diamonds leave it alone.
    r.When(r.Len(D) <= 4, "P");
    // Five or more diamonds with at most 13 HCP take the hand out of notrump. 4D scores 80 and
    // needs 20 below the line to be game; otherwise it is 5D.
    r.Otherwise(r.ByPartScore("5D", {{20, "4D"}}));
}

void BridgeAIPlayerSAYC::Bid1D2C4D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C4D);
    BridgeAIRuleList r(s);
    // Moving past 4D takes 13 HCP and four diamonds together. In the 4C line the marks are 15 HCP
    // and five clubs.
    r.When(r.HCP() >= 13 && r.Len(D) >= 4, "4NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D2C4C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2C4C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(C) >= 5, "4NT");
    r.Otherwise("P");
}

// ---- After 1C-2D ----

void BridgeAIPlayerSAYC::Bid1C2D3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2D3C);
    BridgeAIRuleList r(s);
    // Three clubs are enough for 5C, with neither strength nor part score asked.
    r.When(r.Len(C) <= 2, "3NT");
    r.Otherwise("5C");
}

void BridgeAIPlayerSAYC::Bid1C2D3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2D3D);
    BridgeAIRuleList r(s);
    // 20 HCP is the mark for 4NT, as in JumpShiftRaised, but here the HCP within the suit are not
    // tested: 19 bids 5D, 20 bids 4NT.
    r.When(r.HCP() <= 19, "5D");
    r.Otherwise("4NT");
}

// ---- After 1m-2H ----

void BridgeAIPlayerSAYC::Bid1C2H2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H2S);
    BridgeAIRuleList r(s);
    HeartsThenSpades(r, C);
}

void BridgeAIPlayerSAYC::Bid1D2H2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H2S);
    BridgeAIRuleList r(s);
    HeartsThenSpades(r, D);
}

void BridgeAIPlayerSAYC::Bid1C2H2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H2N);
    BridgeAIRuleList r(s);
    JumpShiftTwoNotrump(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H2N);
    BridgeAIRuleList r(s);
    JumpShiftTwoNotrump(r, H);
}

// The 3H comes from JumpShiftTwoNotrump and shows six or more hearts, so two in the opener's hand
// make eight.
void BridgeAIPlayerSAYC::Bid1C2H2N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H2N3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H2N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H2N3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1C2H3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H3C);
    BridgeAIRuleList r(s);
    ClubsJumpShiftClubs(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H3D);
    BridgeAIRuleList r(s);
    DiamondsJumpShiftDiamonds(r, H);
}

// Over 3C this rebid shows six or more hearts and at most two clubs, since three clubs would have
// bid 5C.
void BridgeAIPlayerSAYC::Bid1C2H3C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H3C3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H3D3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H3D3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1C2H3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H3D);
    BridgeAIRuleList r(s);
    ClubsJumpShiftDiamonds(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H3C);
    BridgeAIRuleList r(s);
    DiamondsJumpShiftClubs(r, H);
}

// ClubsJumpShiftDiamonds gives this 3H six or more hearts, at most two clubs and at most four
// diamonds, so neither minor offers much support.
void BridgeAIPlayerSAYC::Bid1C2H3D3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H3D3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

// The same picture with the minors exchanged: six or more hearts, at most two diamonds and at most
// four clubs.
void BridgeAIPlayerSAYC::Bid1D2H3C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H3C3H);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1C2H3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2H3H);
    BridgeAIRuleList r(s);
    JumpShiftRaised(r, H);
}

void BridgeAIPlayerSAYC::Bid1D2H3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2H3H);
    BridgeAIRuleList r(s);
    JumpShiftRaised(r, H);
}

// ---- After 1m-2S ----

void BridgeAIPlayerSAYC::Bid1C2S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S2N);
    BridgeAIRuleList r(s);
    JumpShiftTwoNotrump(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S2N);
    BridgeAIRuleList r(s);
    JumpShiftTwoNotrump(r, S);
}

// Spades get the same treatment as hearts in the 2H lines: the 3S rebid shows six or more.
void BridgeAIPlayerSAYC::Bid1C2S2N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S2N3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S2N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S2N3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1C2S3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S3C);
    BridgeAIRuleList r(s);
    ClubsJumpShiftClubs(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S3D);
    BridgeAIRuleList r(s);
    DiamondsJumpShiftDiamonds(r, S);
}

void BridgeAIPlayerSAYC::Bid1C2S3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S3C3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

// 3S shows six or more spades with at most two diamonds, three diamonds having bid 5D over 3D.
void BridgeAIPlayerSAYC::Bid1D2S3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S3D3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1C2S3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S3D);
    BridgeAIRuleList r(s);
    ClubsJumpShiftDiamonds(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S3C);
    BridgeAIRuleList r(s);
    DiamondsJumpShiftClubs(r, S);
}

// Reached when the responder has six or more spades and at most two clubs; with three or four
// clubs the call would have been 3NT.
void BridgeAIPlayerSAYC::Bid1C2S3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S3D3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S3C3S);
    BridgeAIRuleList r(s);
    MajorGameUnlessShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1C2S3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1C2S3S);
    BridgeAIRuleList r(s);
    JumpShiftRaised(r, S);
}

void BridgeAIPlayerSAYC::Bid1D2S3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D2S3S);
    BridgeAIRuleList r(s);
    JumpShiftRaised(r, S);
}

// ---- After 1D-3C ----

void BridgeAIPlayerSAYC::Bid1D3C3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D3C3D);
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 2 && r.PartScore() >= 40, "P");
    // A doubleton gets this far only with less than 40 below the line. Three diamonds are enough
    // for 5D.
    r.When(r.Len(D) <= 2, "3NT");
    r.Otherwise("5D");
}

void BridgeAIPlayerSAYC::Bid1D3C4C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorjumps;
    BRIDGE_CHECK_LINE(s, 1D3C4C);
    BridgeAIRuleList r(s);
    // 4C falls short of game on its own at 80 points, so every hand bids on: up to 19 HCP to 5C,
    // 20 or more to 4NT.
    r.When(r.HCP() <= 19, "5C");
    r.Otherwise("4NT");
}
