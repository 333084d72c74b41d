// The advancer's call after partner's takeout double of the opponents' opening.
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycadvancedouble {

using namespace bridge_competitive;

// A takeout double answered by a pass whatever the hand.
void AdvanceDoubleByPassing(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Otherwise holds for any hand, so the pass is the one call marked. The routing table gives
    // this body to lines such as 1N2S, 2D3N and 3S4S, each under its own route name.
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// The order forms three bands of strength: the bare 13-point rule lets no stronger hand past it,
// so the 10-point rules see 10 to 12, and the rules without a point test take what is left. None
// of them passes, since a pass could leave the doubled 1C to be played.
void AdvanceDoubleOf1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && r.HCP() >= 13, "3NT");
    // Game values with no good major and no club stopper. The bid is in the opponents' own suit,
    // so it shows strength and not clubs.
    r.When(r.HCP() >= 13, "2C");
    // Six diamonds go ahead of a four-card major, while four or five wait until the majors and 2NT
    // have been tried. With 11 points, four spades and two hearts, six diamonds give 2D but five
    // give 2S.
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S) && r.HCP() >= 10, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, C) && r.HCP() >= 10, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    r.When(r.Len(D) >= 6, "1D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, C) && r.HCP() >= 6, "1NT");
    r.When(r.Len(D) >= 4, "1D");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 3, "1S");
    // A last resort that promises no diamonds: two spades, two hearts, three diamonds and six
    // clubs with 4 points still bid 1D.
    r.Otherwise("1D");
}

// Length alone decides here, and unlike the 1CPa list this one may pass: four clubs with three
// cards in each other suit do so.
void AdvanceDoubleOf1CRd(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 6, "1D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(D) >= 4, "1D");
    r.Otherwise("P");
}

// Both opposing suits need a stopper before notrump is bid, and diamonds are no longer offered as
// a suit. Hands of 13 points or more stop at 2D at the latest.
void AdvanceDoubleOf1C1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S) && r.HCP() >= 10, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 10, "2NT");
    // Placed after the stronger rules, this cuts off 0 to 5 points, so the bids below need no
    // lower limit. They need no upper one either: a 10-point hand that fits one of them has
    // already met the same shape test higher up.
    r.When(r.HCP() <= 5, "P");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, C) && Stop(r, D), "1NT");
    r.Otherwise("P");
}

// Four spades are split by strength: with 8 points they bid 1S, with 11 points 2S. Diamonds have
// only 10-point rules, so six diamonds with 8 points, short spades and no stoppers pass.
void AdvanceDoubleOf1C1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    r.When(Stop(r, C) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.When(r.HCP() <= 5, "P");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, C) && Stop(r, H), "1NT");
    r.Otherwise("P");
}

// Hearts cannot be bid at the one level over 1S, so 6 to 9 points have 1NT on both stoppers or a
// pass. Four hearts with 8 points and no spade stopper therefore pass.
void AdvanceDoubleOf1C1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, C) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(r.Len(H) >= 4 && r.HCP() >= 10, "2H");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    r.When(Stop(r, C) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.When(r.HCP() <= 5, "P");
    r.When(Stop(r, C) && Stop(r, S), "1NT");
    r.Otherwise("P");
}

// Nothing under 10 points bids over 2D. The strong 3D comes before the 10-point rules, so four
// hearts with 14 points and no stoppers go to 3D, not 2H.
void AdvanceDoubleOf1C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "3D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S) && r.HCP() >= 10, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// No bare 13-point rule stands here, so the 10-point rules also catch stronger hands: 14 points
// with four spades and no stoppers bid 2S, and with fewer spades they pass.
void AdvanceDoubleOf1C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, C) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Hearts count only for game. Five of them holding 4 points never lead to a heart bid here,
// whatever the total, and without both stoppers such a hand passes.
void AdvanceDoubleOf1C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, C) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, C) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Also serves 1C3C in the routing table. A club stopper is enough for 3NT because neither line
// names a second suit. Hearts are asked before spades, so 4H is chosen when both qualify.
void AdvanceDoubleOf1C2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Clubs cost a level more here than diamonds do over 1C: 2C is the weak call and 3C the 10-point
// one. With under 10 points four spades always lead to a major, however long the clubs are.
void AdvanceDoubleOf1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2D");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "3C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S) && r.HCP() >= 10, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, D) && r.HCP() >= 10, "2NT");
    // Five clubs need 3 points in the suit for the jump, six do not. With 11 points, no four-card
    // major and no diamond stopper, five clubs with only the queen fall through to 2C.
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 3 && r.HCP() >= 10, "3C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, D) && r.HCP() >= 6, "1NT");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 3, "1S");
    // No length is asked: two spades, two hearts, seven diamonds and two clubs with 3 points still
    // bid 2C.
    r.Otherwise("2C");
}

// Six clubs bid 2C before a major is considered, four or five only after it. With four spades and
// two hearts, five clubs therefore give 1S.
void AdvanceDoubleOf1DRd(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(C) >= 4, "2C");
    r.Otherwise("P");
}

// Follows the 1C1H list rule for rule with clubs and diamonds exchanged. The two are separate
// copies, so a limit changed in one stays as it was in the other.
void AdvanceDoubleOf1D1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "2C");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(r.Len(C) >= 4 && r.HCP() >= 10, "2C");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 10, "2NT");
    // The border is exact: four spades with 5 points pass, with 6 they bid 1S.
    r.When(r.HCP() <= 5, "P");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, D) && Stop(r, H), "1NT");
    r.Otherwise("P");
}

// The order is that of 1C1S with the minors exchanged: six clubs take 2C ahead of four hearts,
// while four or five clubs let the hearts go first.
void AdvanceDoubleOf1D1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "2C");
    r.When(r.Len(H) >= 4 && r.HCP() >= 10, "2H");
    r.When(r.Len(C) >= 4 && r.HCP() >= 10, "2C");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.When(r.HCP() <= 5, "P");
    r.When(Stop(r, D) && Stop(r, S), "1NT");
    r.Otherwise("P");
}

// The strong bid names the opener's diamonds, not the clubs bid after them. It ends the list from
// 13 points on, so 2H, 2S and 2NT stand for 10 to 12.
void AdvanceDoubleOf1D2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "3D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S) && r.HCP() >= 10, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// A hand of 13 or more points with neither good spades nor both stoppers is treated like one of
// 10: four spades give 2S, fewer a pass.
void AdvanceDoubleOf1D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Without stoppers in both diamonds and spades only the 4H rule can bid, so 11 points with six
// hearts and no spade stopper pass.
void AdvanceDoubleOf1D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Also routed for 1D3D, where diamonds are again the only suit to be stopped. Up to 12 points it
// passes with any shape.
void AdvanceDoubleOf1D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// There is no 10-point notrump step as there is over 1D2C, and 2NT would be too low over 3C. Below
// 13 points the list passes.
void AdvanceDoubleOf1D3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// A six-card minor goes ahead of four spades at 10 to 12 points, but a five-card one waits behind
// both 2S and 2NT. So 11 points with four spades and six clubs give 3C, and with five clubs 2S.
void AdvanceDoubleOf1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "3C");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "3D");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, H) && r.HCP() >= 10, "2NT");
    r.When(r.Len(C) >= 5 && Beats(r, C, D) && r.HCP() >= 10, "3C");
    r.When(r.Len(D) >= 5 && r.HCP() >= 10, "3D");
    r.When(r.Len(S) >= 4, "1S");
    r.When(Stop(r, H) && r.HCP() >= 6, "1NT");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(S) >= 3, "1S");
    r.When(r.Len(C) >= 3 && Beats(r, C, D), "2C");
    // At most two spades are left by now, and the bid is made on whatever diamonds there are: two
    // spades, seven hearts, two diamonds and two clubs with 3 points end here.
    r.Otherwise("2D");
}

// Clubs are asked before diamonds at each length, so they win a tie without a comparison. Three
// spades are not enough here, though 1HPa bids 1S on them as a late choice.
void AdvanceDoubleOf1HRd(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.Otherwise("P");
}

// Both majors are the opponents', so only minors and notrump are offered, with 2S as the strong
// bid. 2NT sits between long and short minors: with both stoppers and 11 points, six clubs bid 2C
// but five bid 2NT.
void AdvanceDoubleOf1H1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, H) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "2C");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(Stop(r, H) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.When(r.Len(C) >= 4 && r.HCP() >= 10, "2C");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    // States its own floor of 6 points, since this list has no earlier pass for weak hands.
    r.When(Stop(r, H) && Stop(r, S) && r.HCP() >= 6, "1NT");
    r.Otherwise("P");
}

// Diamonds can still be named at the two level. Six go before four spades and shorter ones after
// 2NT, in both cases only with 10 to 12 points.
void AdvanceDoubleOf1H2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, H) && Stop(r, C) && r.HCP() >= 10, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    r.Otherwise("P");
}

// No minor is offered over 2D, so 12 points with six clubs, short spades and no stoppers pass.
void AdvanceDoubleOf1H2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, H) && Stop(r, D) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Length never helps here, and no strong suit bid is listed: without both stoppers even 16 points
// with seven clubs pass.
void AdvanceDoubleOf1H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, H) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, H) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Shared with 1H3H, as hearts are the only suit to be stopped in both lines. Four spades are not
// enough for a bid; five holding 5 points are, given 13 in all.
void AdvanceDoubleOf1H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Spades need game strength here: at 12 points even six of them pass.
void AdvanceDoubleOf1H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Good spades are asked before the stoppers, so 4S is preferred to 3NT when the hand fits both.
void AdvanceDoubleOf1H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// After rule 9 the weak advances take clubs as the second suit, the mirror of the 1H list.
void AdvanceDoubleOf1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    // The jump to 3H needs five hearts, and four have no 10-point rule. With 11 points, no spade
    // stopper and no five-card minor, four hearts drop to the late rules, so a 2H here can hold
    // more than 9 points.
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(C) >= 6 && r.HCP() >= 10, "3C");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "3D");
    r.When(r.Len(H) >= 5 && r.HCP() >= 10, "3H");
    r.When(Stop(r, S) && r.HCP() >= 10, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP() >= 10, "3C");
    r.When(r.Len(D) >= 5 && r.HCP() >= 10, "3D");
    // Hearts are compared with clubs only. Five diamonds are not part of the comparison and wait
    // until 1NT has been tried.
    r.When(r.Len(H) >= 5 && Beats(r, H, C), "2H");
    r.When(r.Len(C) >= 5, "2C");
    r.When(Stop(r, S) && r.HCP() >= 6, "1NT");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4 && Beats(r, H, C), "2H");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(H) >= 3 && Beats(r, H, C), "2H");
    r.When(r.Len(C) >= 3, "2C");
    // Six spades, two hearts, three diamonds and two clubs with 4 points end here.
    r.Otherwise("2D");
}

// Only six-card minors are put ahead of hearts, so four hearts with five clubs bid 2H even though
// both suits cost the two level.
void AdvanceDoubleOf1SRd(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.Otherwise("P");
}

// The strong 2S stands ahead of the diamond rules, so 14 points with seven diamonds and no
// stoppers show strength first and leave 2D to hands of 10 to 12.
void AdvanceDoubleOf1S2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(D) >= 6 && r.HCP() >= 10, "2D");
    r.When(r.Len(H) >= 4 && r.HCP() >= 10, "2H");
    r.When(Stop(r, S) && Stop(r, C) && r.HCP() >= 10, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2D");
    r.Otherwise("P");
}

// At 10 to 12 points four hearts are asked before the two stoppers, so a hand that has both bids
// 2H. Clubs have no rule.
void AdvanceDoubleOf1S2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.Len(H) >= 4 && r.HCP() >= 10, "2H");
    r.When(Stop(r, S) && Stop(r, D) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// The minors have no rule, so the two stoppers decide everything: 13 points make it 3NT, 10 to 12
// make it 2NT.
void AdvanceDoubleOf1S2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Takes 1S3S as well. A heart suit that misses its 5 points can still end in 3NT with a spade
// stopper and 13 points.
void AdvanceDoubleOf1S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Ace and king give the hearts 7 points and 4H at 13 in all; a lone king gives 3, and then only
// both stoppers lead to a bid.
void AdvanceDoubleOf1S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// 2NT would be too low over 3D, and hands of 10 to 12 points have no other rule, so they pass.
void AdvanceDoubleOf1S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// The sole bid is 3NT. A stopper in just one major passes, and so do 12 points with both.
void AdvanceDoubleOf1S3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Strength is never tested and notrump never offered. The rules go in rounds of six, five and four
// cards, majors before minors in each round, so six spades go ahead of five hearts, and with five
// spades and five clubs a major is bid.
void AdvanceDoubleOf1NPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6 && Beats(r, C, D), "2C");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(C) >= 5 && Beats(r, C, D), "2C");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "2C");
    // Thirteen cards always hold a suit of four or more, so a hand with three cards in each other
    // suit arrives here with four diamonds and needs no test.
    r.Otherwise("2D");
}

// Takes the suits in a fixed order without comparing them: of four hearts and four spades the
// hearts are bid, however weak. It does not pass either.
void AdvanceDoubleOf1NRd(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(C) >= 4, "2C");
    // Hearts, spades and clubs have at most three cards each by now, nine in all, so diamonds hold
    // at least four.
    r.Otherwise("2D");
}

// This list may pass, and a suit needs five cards to be bid. Points are not looked at: six hearts
// with 2 points bid 2H.
void AdvanceDoubleOf1N2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 5, "2D");
    r.Otherwise("P");
}

// Six spades go before five hearts, but with five of each the hearts are asked first.
void AdvanceDoubleOf1N2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// Five spades are the only reason to bid, at any strength; 15 points with four pass.
void AdvanceDoubleOf1N2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// Serves 2DRd and 2DPaRd too, so it bids on hands with which 1DRd would pass. Under 13 points the
// suits are bid without regard to strength, and only 2NT asks for 10.
void AdvanceDoubleOf2DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Spades are tried before hearts here, the reverse of the 1C and 1D lists, so two good
    // five-card majors give 4S.
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.HCP() >= 13, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    // Four-card majors have been asked already: with a diamond stopper and 11 points, four spades
    // and two hearts bid 2S, while three cards in each major bid 2NT unless clubs are six long.
    r.When(Stop(r, D) && r.HCP() >= 10, "2NT");
    r.When(r.Len(C) >= 4, "3C");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 3, "2S");
    r.Otherwise("3C");
}

// The strong 3D of 2DPa is missing, so 14 points with four spades and no stoppers settle for 2S.
void AdvanceDoubleOf2D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.Len(S) >= 4 && r.HCP() >= 10, "2S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Hearts below game would have to start at 3H over 2S, and the list has no such rule: 12 points
// with six hearts and no spade stopper pass.
void AdvanceDoubleOf2D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Used for 2D3D too. Hearts come first, so a hand with two good majors bids 4H here but 4S in
// 2DPa.
void AdvanceDoubleOf2D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Ten to twelve points pass even with both minors stopped, since 2NT ranks below 3C.
void AdvanceDoubleOf2D3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// No strong catch-all follows 3NT, so the suit rules take any strength: without a six-card minor,
// four spades bid 2S with 2 points and also with 15 when hearts are not stopped.
void AdvanceDoubleOf2HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(S) >= 4, "2S");
    r.When(Stop(r, H) && r.HCP() >= 10, "2NT");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "3C");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Len(S) >= 3, "2S");
    // Diamonds have to win over clubs here, where the four-card rule above asks it the other way
    // round; clubs are what remains.
    r.When(r.Len(D) >= 3 && Beats(r, D, C), "3D");
    r.Otherwise("3C");
}

// Applies the same limits as 1H2S: both majors stopped, then 13 points for 3NT or 10 for 2NT.
void AdvanceDoubleOf2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 10, "2NT");
    r.Otherwise("P");
}

// Also the list for 2H3H. A 2NT bid would not be sufficient in either line, so there is no
// 10-point step.
void AdvanceDoubleOf2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Good spades need no stopper: 4S can be bid with nothing in hearts or clubs, 3NT cannot.
void AdvanceDoubleOf2H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Six spades with only 4 points in them miss the 4S rule; with 13 points and both stoppers they
// bid 3NT.
void AdvanceDoubleOf2H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Five hearts go ahead of 2NT at any strength, four only after it. With 11 points, a spade stopper
// and no six-card minor, five hearts bid 3H and four bid 2NT.
void AdvanceDoubleOf2SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && r.HCP() >= 13, "3NT");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 5, "3H");
    r.When(Stop(r, S) && r.HCP() >= 10, "2NT");
    r.When(r.Len(H) >= 4, "3H");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "3C");
    r.When(r.Len(D) >= 4, "3D");
    // Three hearts are taken without a comparison, but only after the four-card minors.
    r.When(r.Len(H) >= 3, "3H");
    r.When(r.Len(D) >= 3 && Beats(r, D, C), "3D");
    r.Otherwise("3C");
}

// Runs for 2S3S as well. Up to 12 points it passes, even with a long heart suit.
void AdvanceDoubleOf2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Five hearts holding ace and jack have exactly the 5 points needed, and they are looked at before
// the two stoppers.
void AdvanceDoubleOf2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, C) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

void AdvanceDoubleOf2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, S) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Hearts are the opponents' suit here, so the 4H rule of the neighbouring lists is gone and 3NT on
// two stoppers remains.
void AdvanceDoubleOf2S3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// There is no step for 10 to 12 points: four spades bid at the three level with 0 points as with
// 12. Six diamonds go before the majors, four or five after them.
void AdvanceDoubleOf3CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, C) && r.HCP() >= 13, "3NT");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 3, "3S");
    // Two spades, two hearts, two diamonds and seven clubs with 3 points still bid 3D.
    r.Otherwise("3D");
}

// Spades keep their place ahead of hearts as in 3CPa, and 3NT now needs both minors stopped.
void AdvanceDoubleOf3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, C) && Stop(r, D) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

void AdvanceDoubleOf3C3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, C) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Four hearts, or five holding under 5 points, do not bid by themselves; with 13 points both
// stoppers still lead to 3NT.
void AdvanceDoubleOf3C3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, C) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Clubs can only be bid at the four level over 3D, which goes past 3NT. The stopper rule therefore
// has to stay ahead of them.
void AdvanceDoubleOf3DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && r.HCP() >= 13, "3NT");
    r.When(r.Len(C) >= 6, "4C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(C) >= 4, "4C");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 3, "3S");
    r.Otherwise("4C");
}

// The strength limit is 13 for both bids, so a hand of 12 points passes with spades of any length.
void AdvanceDoubleOf3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, D) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

void AdvanceDoubleOf3D3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 13, "4H");
    r.When(Stop(r, D) && Stop(r, S) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// A minor costs the four level, spades only the three level. Six-card minors still go first: four
// spades with six clubs bid 4C, with five clubs 3S.
void AdvanceDoubleOf3HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.When(Stop(r, H) && r.HCP() >= 13, "3NT");
    r.When(r.Len(C) >= 6, "4C");
    r.When(r.Len(D) >= 6, "4D");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "4C");
    r.When(r.Len(D) >= 4, "4D");
    r.When(r.Len(S) >= 3, "3S");
    r.When(r.Len(C) >= 3 && Beats(r, C, D), "4C");
    // Two spades, six hearts, three diamonds and two clubs with 4 points end here.
    r.Otherwise("4D");
}

void AdvanceDoubleOf3H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(Stop(r, S) && Stop(r, H) && r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// 3NT ranks below 4H and could not be bid, so good spades are the only way in; 20 points without
// them pass.
void AdvanceDoubleOf3H4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 13, "4S");
    r.Otherwise("P");
}

void AdvanceDoubleOf3SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // This rule has no point limit: five hearts with ace and queen bid 4H at 6 points too. It
    // stands before 3NT, which a weaker five-card heart suit leaves open.
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5, "4H");
    r.When(Stop(r, S) && r.HCP() >= 13, "3NT");
    // Length decides from here on, in steps of six, five and four cards. Hearts lead each step, as
    // they cost the four level just like the minors.
    r.When(r.Len(H) >= 6, "4H");
    r.When(r.Len(C) >= 6, "4C");
    r.When(r.Len(D) >= 6, "4D");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.Len(C) >= 5, "4C");
    r.When(r.Len(D) >= 5, "4D");
    r.When(r.Len(H) >= 4, "4H");
    r.When(r.Len(C) >= 4 && Beats(r, C, D), "4C");
    r.When(r.Len(D) >= 4, "4D");
    r.When(r.Len(H) >= 3, "4H");
    r.When(r.Len(C) >= 3 && Beats(r, C, D), "4C");
    r.Otherwise("4D");
}

}  // namespace bridgeaisaycadvancedouble

namespace bridge_competitive {

// Finds the handler for an opposing line but does not run it. A row's name and function may
// differ: 1C3C keeps its own name while using the 1C2N rules, so a change to those rules reaches
// both lines.
BridgeAISAYCRoute RouteTakeoutAdvance(int32_t opposing) {
    using namespace bridgeaisaycadvancedouble;
    // Pa and PaPa share a handler, and so do Rd and PaRd; after a two- or three-level opening
    // all four share one.
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("1CPa"), {"AdvanceDoubleOf1CPa", AdvanceDoubleOf1CPa}},
        {LineCode("1CPaPa"), {"AdvanceDoubleOf1CPa", AdvanceDoubleOf1CPa}},
        {LineCode("1CRd"), {"AdvanceDoubleOf1CRd", AdvanceDoubleOf1CRd}},
        {LineCode("1CPaRd"), {"AdvanceDoubleOf1CRd", AdvanceDoubleOf1CRd}},
        {LineCode("1C1D"), {"AdvanceDoubleOf1C1D", AdvanceDoubleOf1C1D}},
        {LineCode("1C1H"), {"AdvanceDoubleOf1C1H", AdvanceDoubleOf1C1H}},
        {LineCode("1C1S"), {"AdvanceDoubleOf1C1S", AdvanceDoubleOf1C1S}},
        {LineCode("1C2D"), {"AdvanceDoubleOf1C2D", AdvanceDoubleOf1C2D}},
        {LineCode("1C2H"), {"AdvanceDoubleOf1C2H", AdvanceDoubleOf1C2H}},
        {LineCode("1C2S"), {"AdvanceDoubleOf1C2S", AdvanceDoubleOf1C2S}},
        {LineCode("1C2N"), {"AdvanceDoubleOf1C2N", AdvanceDoubleOf1C2N}},
        {LineCode("1C3C"), {"AdvanceDoubleOf1C3C", AdvanceDoubleOf1C2N}},
        {LineCode("1DPa"), {"AdvanceDoubleOf1DPa", AdvanceDoubleOf1DPa}},
        {LineCode("1DPaPa"), {"AdvanceDoubleOf1DPa", AdvanceDoubleOf1DPa}},
        {LineCode("1DRd"), {"AdvanceDoubleOf1DRd", AdvanceDoubleOf1DRd}},
        {LineCode("1DPaRd"), {"AdvanceDoubleOf1DRd", AdvanceDoubleOf1DRd}},
        {LineCode("1D1H"), {"AdvanceDoubleOf1D1H", AdvanceDoubleOf1D1H}},
        {LineCode("1D1S"), {"AdvanceDoubleOf1D1S", AdvanceDoubleOf1D1S}},
        {LineCode("1D2C"), {"AdvanceDoubleOf1D2C", AdvanceDoubleOf1D2C}},
        {LineCode("1D2H"), {"AdvanceDoubleOf1D2H", AdvanceDoubleOf1D2H}},
        {LineCode("1D2S"), {"AdvanceDoubleOf1D2S", AdvanceDoubleOf1D2S}},
        {LineCode("1D2N"), {"AdvanceDoubleOf1D2N", AdvanceDoubleOf1D2N}},
        {LineCode("1D3C"), {"AdvanceDoubleOf1D3C", AdvanceDoubleOf1D3C}},
        {LineCode("1D3D"), {"AdvanceDoubleOf1D3D", AdvanceDoubleOf1D2N}},
        {LineCode("1HPa"), {"AdvanceDoubleOf1HPa", AdvanceDoubleOf1HPa}},
        {LineCode("1HPaPa"), {"AdvanceDoubleOf1HPa", AdvanceDoubleOf1HPa}},
        {LineCode("1HRd"), {"AdvanceDoubleOf1HRd", AdvanceDoubleOf1HRd}},
        {LineCode("1HPaRd"), {"AdvanceDoubleOf1HRd", AdvanceDoubleOf1HRd}},
        {LineCode("1H1S"), {"AdvanceDoubleOf1H1S", AdvanceDoubleOf1H1S}},
        {LineCode("1H2C"), {"AdvanceDoubleOf1H2C", AdvanceDoubleOf1H2C}},
        {LineCode("1H2D"), {"AdvanceDoubleOf1H2D", AdvanceDoubleOf1H2D}},
        {LineCode("1H2S"), {"AdvanceDoubleOf1H2S", AdvanceDoubleOf1H2S}},
        {LineCode("1H2N"), {"AdvanceDoubleOf1H2N", AdvanceDoubleOf1H2N}},
        {LineCode("1H3C"), {"AdvanceDoubleOf1H3C", AdvanceDoubleOf1H3C}},
        {LineCode("1H3D"), {"AdvanceDoubleOf1H3D", AdvanceDoubleOf1H3D}},
        {LineCode("1H3H"), {"AdvanceDoubleOf1H3H", AdvanceDoubleOf1H2N}},
        {LineCode("1SPa"), {"AdvanceDoubleOf1SPa", AdvanceDoubleOf1SPa}},
        {LineCode("1SPaPa"), {"AdvanceDoubleOf1SPa", AdvanceDoubleOf1SPa}},
        {LineCode("1SRd"), {"AdvanceDoubleOf1SRd", AdvanceDoubleOf1SRd}},
        {LineCode("1SPaRd"), {"AdvanceDoubleOf1SRd", AdvanceDoubleOf1SRd}},
        {LineCode("1S2C"), {"AdvanceDoubleOf1S2C", AdvanceDoubleOf1S2C}},
        {LineCode("1S2D"), {"AdvanceDoubleOf1S2D", AdvanceDoubleOf1S2D}},
        {LineCode("1S2H"), {"AdvanceDoubleOf1S2H", AdvanceDoubleOf1S2H}},
        {LineCode("1S2N"), {"AdvanceDoubleOf1S2N", AdvanceDoubleOf1S2N}},
        {LineCode("1S3C"), {"AdvanceDoubleOf1S3C", AdvanceDoubleOf1S3C}},
        {LineCode("1S3D"), {"AdvanceDoubleOf1S3D", AdvanceDoubleOf1S3D}},
        {LineCode("1S3H"), {"AdvanceDoubleOf1S3H", AdvanceDoubleOf1S3H}},
        {LineCode("1S3S"), {"AdvanceDoubleOf1S3S", AdvanceDoubleOf1S2N}},
        {LineCode("1NPa"), {"AdvanceDoubleOf1NPa", AdvanceDoubleOf1NPa}},
        {LineCode("1NPaPa"), {"AdvanceDoubleOf1NPa", AdvanceDoubleOf1NPa}},
        {LineCode("1NRd"), {"AdvanceDoubleOf1NRd", AdvanceDoubleOf1NRd}},
        {LineCode("1NPaRd"), {"AdvanceDoubleOf1NRd", AdvanceDoubleOf1NRd}},
        {LineCode("1N2C"), {"AdvanceDoubleOf1N2C", AdvanceDoubleOf1N2C}},
        {LineCode("1N2D"), {"AdvanceDoubleOf1N2D", AdvanceDoubleOf1N2D}},
        {LineCode("1N2H"), {"AdvanceDoubleOf1N2H", AdvanceDoubleOf1N2H}},
        {LineCode("1N2S"), {"AdvanceDoubleOf1N2S", AdvanceDoubleByPassing}},
        {LineCode("1N3C"), {"AdvanceDoubleOf1N3C", AdvanceDoubleByPassing}},
        {LineCode("1N3D"), {"AdvanceDoubleOf1N3D", AdvanceDoubleByPassing}},
        {LineCode("2DPa"), {"AdvanceDoubleOf2DPa", AdvanceDoubleOf2DPa}},
        {LineCode("2DPaPa"), {"AdvanceDoubleOf2DPa", AdvanceDoubleOf2DPa}},
        {LineCode("2DRd"), {"AdvanceDoubleOf2DPa", AdvanceDoubleOf2DPa}},
        {LineCode("2DPaRd"), {"AdvanceDoubleOf2DPa", AdvanceDoubleOf2DPa}},
        {LineCode("2D2H"), {"AdvanceDoubleOf2D2H", AdvanceDoubleOf2D2H}},
        {LineCode("2D2S"), {"AdvanceDoubleOf2D2S", AdvanceDoubleOf2D2S}},
        {LineCode("2D2N"), {"AdvanceDoubleOf2D2N", AdvanceDoubleOf2D2N}},
        {LineCode("2D3C"), {"AdvanceDoubleOf2D3C", AdvanceDoubleOf2D3C}},
        {LineCode("2D3D"), {"AdvanceDoubleOf2D3D", AdvanceDoubleOf2D2N}},
        {LineCode("2D3N"), {"AdvanceDoubleOf2D3N", AdvanceDoubleByPassing}},
        {LineCode("2D5D"), {"AdvanceDoubleOf2D5D", AdvanceDoubleByPassing}},
        {LineCode("2HPa"), {"AdvanceDoubleOf2HPa", AdvanceDoubleOf2HPa}},
        {LineCode("2HPaPa"), {"AdvanceDoubleOf2HPa", AdvanceDoubleOf2HPa}},
        {LineCode("2HRd"), {"AdvanceDoubleOf2HPa", AdvanceDoubleOf2HPa}},
        {LineCode("2HPaRd"), {"AdvanceDoubleOf2HPa", AdvanceDoubleOf2HPa}},
        {LineCode("2H2S"), {"AdvanceDoubleOf2H2S", AdvanceDoubleOf2H2S}},
        {LineCode("2H2N"), {"AdvanceDoubleOf2H2N", AdvanceDoubleOf2H2N}},
        {LineCode("2H3C"), {"AdvanceDoubleOf2H3C", AdvanceDoubleOf2H3C}},
        {LineCode("2H3D"), {"AdvanceDoubleOf2H3D", AdvanceDoubleOf2H3D}},
        {LineCode("2H3H"), {"AdvanceDoubleOf2H3H", AdvanceDoubleOf2H2N}},
        {LineCode("2H3N"), {"AdvanceDoubleOf2H3N", AdvanceDoubleByPassing}},
        {LineCode("2H4H"), {"AdvanceDoubleOf2H4H", AdvanceDoubleByPassing}},
        {LineCode("2SPa"), {"AdvanceDoubleOf2SPa", AdvanceDoubleOf2SPa}},
        {LineCode("2SPaPa"), {"AdvanceDoubleOf2SPa", AdvanceDoubleOf2SPa}},
        {LineCode("2SRd"), {"AdvanceDoubleOf2SPa", AdvanceDoubleOf2SPa}},
        {LineCode("2SPaRd"), {"AdvanceDoubleOf2SPa", AdvanceDoubleOf2SPa}},
        {LineCode("2S2N"), {"AdvanceDoubleOf2S2N", AdvanceDoubleOf2S2N}},
        {LineCode("2S3C"), {"AdvanceDoubleOf2S3C", AdvanceDoubleOf2S3C}},
        {LineCode("2S3D"), {"AdvanceDoubleOf2S3D", AdvanceDoubleOf2S3D}},
        {LineCode("2S3H"), {"AdvanceDoubleOf2S3H", AdvanceDoubleOf2S3H}},
        {LineCode("2S3S"), {"AdvanceDoubleOf2S3S", AdvanceDoubleOf2S2N}},
        {LineCode("2S3N"), {"AdvanceDoubleOf2S3N", AdvanceDoubleByPassing}},
        {LineCode("2S4S"), {"AdvanceDoubleOf2S4S", AdvanceDoubleByPassing}},
        {LineCode("3CPa"), {"AdvanceDoubleOf3CPa", AdvanceDoubleOf3CPa}},
        {LineCode("3CPaPa"), {"AdvanceDoubleOf3CPa", AdvanceDoubleOf3CPa}},
        {LineCode("3CRd"), {"AdvanceDoubleOf3CPa", AdvanceDoubleOf3CPa}},
        {LineCode("3CPaRd"), {"AdvanceDoubleOf3CPa", AdvanceDoubleOf3CPa}},
        {LineCode("3C3D"), {"AdvanceDoubleOf3C3D", AdvanceDoubleOf3C3D}},
        {LineCode("3C3H"), {"AdvanceDoubleOf3C3H", AdvanceDoubleOf3C3H}},
        {LineCode("3C3S"), {"AdvanceDoubleOf3C3S", AdvanceDoubleOf3C3S}},
        {LineCode("3C3N"), {"AdvanceDoubleOf3C3N", AdvanceDoubleByPassing}},
        {LineCode("3C5C"), {"AdvanceDoubleOf3C5C", AdvanceDoubleByPassing}},
        {LineCode("3DPa"), {"AdvanceDoubleOf3DPa", AdvanceDoubleOf3DPa}},
        {LineCode("3DPaPa"), {"AdvanceDoubleOf3DPa", AdvanceDoubleOf3DPa}},
        {LineCode("3DRd"), {"AdvanceDoubleOf3DPa", AdvanceDoubleOf3DPa}},
        {LineCode("3DPaRd"), {"AdvanceDoubleOf3DPa", AdvanceDoubleOf3DPa}},
        {LineCode("3D3H"), {"AdvanceDoubleOf3D3H", AdvanceDoubleOf3D3H}},
        {LineCode("3D3S"), {"AdvanceDoubleOf3D3S", AdvanceDoubleOf3D3S}},
        {LineCode("3D3N"), {"AdvanceDoubleOf3D3N", AdvanceDoubleByPassing}},
        {LineCode("3D5D"), {"AdvanceDoubleOf3D5D", AdvanceDoubleByPassing}},
        {LineCode("3HPa"), {"AdvanceDoubleOf3HPa", AdvanceDoubleOf3HPa}},
        {LineCode("3HPaPa"), {"AdvanceDoubleOf3HPa", AdvanceDoubleOf3HPa}},
        {LineCode("3HRd"), {"AdvanceDoubleOf3HPa", AdvanceDoubleOf3HPa}},
        {LineCode("3HPaRd"), {"AdvanceDoubleOf3HPa", AdvanceDoubleOf3HPa}},
        {LineCode("3H3S"), {"AdvanceDoubleOf3H3S", AdvanceDoubleOf3H3S}},
        {LineCode("3H3N"), {"AdvanceDoubleOf3H3N", AdvanceDoubleByPassing}},
        {LineCode("3H4H"), {"AdvanceDoubleOf3H4H", AdvanceDoubleOf3H4H}},
        {LineCode("3SPa"), {"AdvanceDoubleOf3SPa", AdvanceDoubleOf3SPa}},
        {LineCode("3SPaPa"), {"AdvanceDoubleOf3SPa", AdvanceDoubleOf3SPa}},
        {LineCode("3SRd"), {"AdvanceDoubleOf3SPa", AdvanceDoubleOf3SPa}},
        {LineCode("3SPaRd"), {"AdvanceDoubleOf3SPa", AdvanceDoubleOf3SPa}},
        {LineCode("3S3N"), {"AdvanceDoubleOf3S3N", AdvanceDoubleByPassing}},
        {LineCode("3S4S"), {"AdvanceDoubleOf3S4S", AdvanceDoubleByPassing}},
    };
    // The first row with an equal code wins, so the order of the rows would matter only if a line
    // were listed twice.
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // An opposing line without a row, such as 1C4C, gives an empty route rather than a default
    // handler.
    return {};
}

}  // namespace bridge_competitive
