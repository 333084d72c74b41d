// The calls over the opponents' opening: the direct seat's overcalls, and the calls after
// partner passed over the opening, the balancing seat among them.
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycovercalls {

using namespace bridge_competitive;

// The honour points a preemptive jump to three needs over a one-level suit opening.
int PreemptPoints(const BridgeAIRuleList& r) {
    // These four bounds are the same as those for a good suit in the opening preempts: 7 when only
    // we are vulnerable and 6 when both sides are.
    if (r.Vulnerable()) return r.TheyVulnerable() ? 6 : 7;
    // Not vulnerable, a single jack will do against vulnerable opponents, while 3 points, such as
    // a king, are needed when neither side is vulnerable.
    return r.TheyVulnerable() ? 1 : 3;
}

// The honour points a jump to three needs over 1NT; never made when only we are vulnerable.
int NotrumpJumpPoints(const BridgeAIRuleList& r) {
    // A suit holds at most 10 honour points (ace 4, king 3, queen 2, jack 1). The 10 therefore
    // asks for all four honours, and 99 can never be reached.
    if (r.Vulnerable()) return r.TheyVulnerable() ? 10 : 99;
    return r.TheyVulnerable() ? 5 : 7;
}

// The order of the rules is the priority of the calls: jumps to three, 1NT, the strong double,
// two-suited calls, one of a suit, the take-out double, weak jumps, and pass. A rule moved up
// takes hands away from those it passes, so check the overlap before reordering.
void OvercallAfter1C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    const int V = PreemptPoints(r);
    // At most one suit can have seven cards, so at most one of the three jumps fits. A suit below
    // V is not lost: the hand goes on to the rules further down.
    r.When(r.HCP(5, 9) && r.Len(S) >= 7 && r.SuitHCP(S) >= V, "3S");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(H) >= 7 && r.SuitHCP(H) >= V, "3H");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(H) <= 6 && r.Len(D) >= 7 && r.SuitHCP(D) >= V, "3D");
    // Stands before the strong double, so a balanced hand of 17-18 HCP bids 1NT when it has 3
    // points in clubs and doubles when it has not.
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(C) >= 3, "1NT");
    // Takes every remaining hand of 17 HCP or more, whatever its shape. Below this line "13 or
    // more" therefore means 13 to 16.
    r.When(r.HCP() >= 17, "X");
    // A bid of their own suit shows both majors, five cards each with at least 2 points in each.
    // It has to come before 1H and 1S, which would otherwise take many of these hands and show one
    // suit only.
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.HCP() >= 11) && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 &&
               r.Len(S) >= 5 && r.Len(H) >= 5,
           "2C");
    // 2NT shows diamonds and hearts, the two lowest suits they have not bid, and is never used
    // when we are vulnerable.
    r.When(r.HCP() >= 8 && !r.Vulnerable() && r.SuitHCP(D) >= 2 && r.SuitHCP(H) >= 2 && r.Len(D) >= 5 &&
               r.Len(H) >= 5,
           "2NT");
    // The first of two ways to the same call: a good suit allows 8 HCP, or 11 when only we are
    // vulnerable. The rule after it accepts a suit of just 2 points but wants 13 HCP. Hearts come
    // before spades and spades before diamonds, so a hand that fits two suits names the earlier
    // one.
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(H) >= 5 &&
               r.SuitHCP(H) >= 5,
           "1H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(D) >= 5 &&
               r.SuitHCP(D) >= 5,
           "1D");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 2 && r.Len(D) >= 5, "1D");
    // The take-out double comes after the suit calls, so a hand of this shape with a biddable
    // five-card suit names the suit instead.
    r.When(r.HCP() >= 13 && r.Len(C) <= 3 && r.Len(D) >= 3 && r.Len(H) >= 3 && r.Len(S) >= 3, "X");
    // The one-level rules above have already taken most good six-card suits. What is left is 5-7
    // HCP, or 7-10 when only we are vulnerable: six hearts worth 5 points, not vulnerable, bid 1H
    // with 8 HCP in all and 2H with 7.
    r.When(r.HCP(5, 11) && r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()),
           "2H");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.When(r.HCP(5, 11) && r.Len(D) >= 6 && r.SuitHCP(D) >= 5 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()),
           "2D");
    r.Otherwise("P");
}

// The plan is that of the 1C list with the minors exchanged: 2D shows both majors and 2NT shows
// clubs and hearts. Clubs can no longer be bid at the one level, which changes their rule below.
void OvercallAfter1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    const int V = PreemptPoints(r);
    r.When(r.HCP(5, 9) && r.Len(S) >= 7 && r.SuitHCP(S) >= V, "3S");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(H) >= 7 && r.SuitHCP(H) >= V, "3H");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(H) <= 6 && r.Len(C) >= 7 && r.SuitHCP(C) >= V, "3C");
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(D) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.HCP() >= 11) && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 &&
               r.Len(S) >= 5 && r.Len(H) >= 5,
           "2D");
    r.When(r.HCP() >= 8 && !r.Vulnerable() && r.SuitHCP(C) >= 2 && r.SuitHCP(H) >= 2 && r.Len(C) >= 5 &&
               r.Len(H) >= 5,
           "2NT");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(H) >= 5 &&
               r.SuitHCP(H) >= 5,
           "1H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    // At the two level the suit needs six cards and 13 HCP, with no lighter way in. Its own points
    // may be as low as 3, or 6 when we are vulnerable. There is no weak club jump either, so a
    // lighter club hand passes unless an earlier rule fits.
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.Len(D) <= 3 && r.Len(C) >= 3 && r.Len(H) >= 3 && r.Len(S) >= 3, "X");
    r.When(r.HCP(5, 11) && r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()),
           "2H");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// Over a major the bid of their suit shows the other major and a minor that is not named. Partner
// can ask for that minor with 2NT, which the lists for our second call answer.
void OvercallAfter1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    const int V = PreemptPoints(r);
    r.When(r.HCP(5, 9) && r.Len(S) >= 7 && r.SuitHCP(S) >= V, "3S");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(D) >= 7 && r.SuitHCP(D) >= V, "3D");
    r.When(r.HCP(5, 9) && r.Len(S) <= 6 && r.Len(D) <= 6 && r.Len(C) >= 7 && r.SuitHCP(C) >= V, "3C");
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(H) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    // Both 2H rules ask for 10 HCP, or 13 when vulnerable, which is 2 more than the same call
    // needs over a minor, since partner may have to choose at the three level.
    r.When(r.HCP() >= 10 && (!r.Vulnerable() || r.HCP() >= 13) && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 2 &&
               r.Len(S) >= 5 && r.Len(D) >= 5,
           "2H");
    r.When(r.HCP() >= 10 && (!r.Vulnerable() || r.HCP() >= 13) && r.SuitHCP(S) >= 2 && r.SuitHCP(C) >= 2 &&
               r.Len(S) >= 5 && r.Len(C) >= 5,
           "2H");
    // Both minors, five cards each. The call is made on 8 HCP, less than the 10 for 2H, but not
    // when we are vulnerable.
    r.When(r.HCP() >= 8 && !r.Vulnerable() && r.SuitHCP(C) >= 2 && r.SuitHCP(D) >= 2 && r.Len(C) >= 5 &&
               r.Len(D) >= 5,
           "2NT");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.Len(H) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(S) >= 3, "X");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// No suit can be bid at the one level over 1S, so each single-suit call that is not a jump needs
// 13 HCP and six cards. This list has no weak jump to two; a weak hand acts with a seven-card suit
// or a two-suiter, or passes.
void OvercallAfter1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    const int V = PreemptPoints(r);
    r.When(r.HCP(5, 9) && r.Len(H) >= 7 && r.SuitHCP(H) >= V, "3H");
    r.When(r.HCP(5, 9) && r.Len(H) <= 6 && r.Len(D) >= 7 && r.SuitHCP(D) >= V, "3D");
    r.When(r.HCP(5, 9) && r.Len(H) <= 6 && r.Len(D) <= 6 && r.Len(C) >= 7 && r.SuitHCP(C) >= V, "3C");
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(S) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 10 && (!r.Vulnerable() || r.HCP() >= 13) && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 &&
               r.Len(H) >= 5 && r.Len(D) >= 5,
           "2S");
    r.When(r.HCP() >= 10 && (!r.Vulnerable() || r.HCP() >= 13) && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 2 &&
               r.Len(H) >= 5 && r.Len(C) >= 5,
           "2S");
    r.When(r.HCP() >= 8 && !r.Vulnerable() && r.SuitHCP(C) >= 2 && r.SuitHCP(D) >= 2 && r.Len(C) >= 5 &&
               r.Len(D) >= 5,
           "2NT");
    // Hearts are tried before the minors, and clubs before diamonds.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && (r.SuitHCP(H) >= 6 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.Len(S) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(H) >= 3, "X");
    r.Otherwise("P");
}

// Over 1NT no call shows a major two-suiter, and there is no take-out double by shape; a double
// needs 17 HCP. The jumps to three allow up to 14 HCP, so they come before the two-level calls
// that start at 13.
void OvercallAfter1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    const int W = NotrumpJumpPoints(r);
    // The vulnerability test shuts out the case for which W is 99, so either one alone would stop
    // the jump there. Against vulnerable opponents, when we are not, seven hearts headed by ace
    // and jack (5 points) are enough.
    r.When(r.HCP(8, 14) && r.Len(H) >= 7 && (!r.Vulnerable() || r.TheyVulnerable()) && r.SuitHCP(H) >= W,
           "3H");
    r.When(r.HCP(8, 14) && r.Len(H) <= 6 && r.Len(D) >= 7 && (!r.Vulnerable() || r.TheyVulnerable()) &&
               r.SuitHCP(D) >= W,
           "3D");
    r.When(r.HCP(8, 14) && r.Len(H) <= 6 && r.Len(D) <= 6 && r.Len(C) >= 7 &&
               (!r.Vulnerable() || r.TheyVulnerable()) && r.SuitHCP(C) >= W,
           "3C");
    r.When(r.HCP(8, 14) && r.Len(H) <= 6 && r.Len(D) <= 6 && r.Len(C) <= 6 && r.Len(S) >= 7 &&
               (!r.Vulnerable() || r.TheyVulnerable()) && r.SuitHCP(S) >= W,
           "3S");
    r.When(r.HCP() >= 17, "X");
    // Both minors need 4 points each here, twice what 2NT asks over a suit opening.
    r.When(r.HCP() >= 10 && !r.Vulnerable() && r.SuitHCP(C) >= 4 && r.SuitHCP(D) >= 4 && r.Len(C) >= 5 &&
               r.Len(D) >= 5,
           "2NT");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && (r.SuitHCP(H) >= 6 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && (r.SuitHCP(S) >= 6 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// Also serves the balancing seat after 2D and a pass, so any change here affects both seats.
void OvercallAfter2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(D) >= 3, "2NT");
    r.When(r.HCP() >= 17, "X");
    // With no part score the hand jumps to game. With one on the table, 3H at 90 already makes
    // game, so the next rule, the same but for this test, stops at three. The pair must keep this
    // order, because the second has no part score test of its own.
    r.When(r.HCP() >= 12 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 7 &&
               r.PartScore() == 0,
           "4H");
    r.When(r.HCP() >= 12 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 7,
           "3H");
    r.When(r.HCP() >= 12 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 7 &&
               r.PartScore() == 0,
           "4S");
    r.When(r.HCP() >= 12 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 7,
           "3S");
    // The ordinary overcall takes the six-card suits and also seven-card ones that were not good
    // enough for the jumps above.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && (r.SuitHCP(H) >= 6 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && (r.SuitHCP(S) >= 6 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    // Clubs have to go to the three level, so the suit needs 5 points, or 7 when vulnerable,
    // against 3 or 6 for the majors at the two level.
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 5 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "3C");
    r.When(r.HCP() >= 13 && r.Len(D) <= 3 && r.Len(C) >= 3 && r.Len(H) >= 3 && r.Len(S) >= 3, "X");
    r.Otherwise("P");
}

// Spades are the one suit that can still be bid at the two level, so they have three rules: game,
// three and two. This list too is shared with the balancing seat.
void OvercallAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 12 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 7 &&
               r.PartScore() == 0,
           "4S");
    r.When(r.HCP() >= 12 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 7,
           "3S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && (r.SuitHCP(S) >= 6 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    // Diamonds come before clubs here, the reverse of the order used over 1H and 1S.
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 5 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "3D");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 5 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "3C");
    r.When(r.HCP() >= 13 && r.Len(H) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(S) >= 3, "X");
    r.Otherwise("P");
}

// Every suit other than spades now starts at the three level, hearts included. The balancing seat
// uses the same rules.
void OvercallAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(15, 18) && r.Balanced() && r.SuitHCP(S) >= 3, "2NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 14 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 7 &&
               r.PartScore() == 0,
           "4H");
    // Reached with these cards when a part score stops the jump to 4H; 3H is then enough for game.
    r.When(r.HCP() >= 14 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 7,
           "3H");
    // The same call by a lighter road: 13 HCP, six cards and a suit of 5 points, or 7 when
    // vulnerable.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "3H");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 5 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "3D");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 5 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "3C");
    r.When(r.HCP() >= 13 && r.Len(S) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(H) >= 3, "X");
    r.Otherwise("P");
}

// Over a three-level opening a strong hand with a very good major bids it before the 17 HCP double
// is looked at, the opposite of the two-level lists. No notrump call is tried. The balancing seat
// shares the list.
void OvercallAfter3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Six cards are enough for game here, with 16 HCP and 7 points in the suit, or 9 when
    // vulnerable. Hearts are tested before spades.
    r.When(r.HCP() >= 16 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 6 &&
               r.PartScore() == 0,
           "4H");
    r.When(r.HCP() >= 16 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 6,
           "3H");
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6 &&
               r.PartScore() == 0,
           "4S");
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "3H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    // Four cards in each of the other three suits use up twelve, so the hand has at most one club.
    // Hands of 17 HCP have already doubled, which leaves 14-16 here.
    r.When(r.HCP() >= 14 && r.Len(D) >= 4 && r.Len(H) >= 4 && r.Len(S) >= 4, "X");
    r.Otherwise("P");
}

// The rules for the majors are those of the 3C list; the double asks for clubs where that one asks
// for diamonds. Clubs as a suit of our own are not bid, since that would take the four level.
void OvercallAfter3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 16 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 6 &&
               r.PartScore() == 0,
           "4H");
    r.When(r.HCP() >= 16 && r.SuitHCP(H) >= 7 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 6,
           "3H");
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6 &&
               r.PartScore() == 0,
           "4S");
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "3H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    r.When(r.HCP() >= 14 && r.Len(C) >= 4 && r.Len(H) >= 4 && r.Len(S) >= 4, "X");
    r.Otherwise("P");
}

// Spades are the only suit left at the three level, and no minor is bid at the four level.
void OvercallAfter3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6 &&
               r.PartScore() == 0,
           "4S");
    r.When(r.HCP() >= 16 && r.SuitHCP(S) >= 7 && (r.SuitHCP(S) >= 9 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "3S");
    r.When(r.HCP() >= 14 && r.Len(C) >= 4 && r.Len(D) >= 4 && r.Len(S) >= 4, "X");
    r.Otherwise("P");
}

// No suit fits below the four level, so the list can only double or pass: any shape with 17 HCP,
// or 14-16 HCP with four cards in each other suit.
void OvercallAfter3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 14 && r.Len(C) >= 4 && r.Len(D) >= 4 && r.Len(H) >= 4, "X");
    r.Otherwise("P");
}

// Their opening was followed by two passes, so our pass would end the auction. 1NT therefore
// starts at 10 HCP instead of 15. The jumps to three and the two-suited calls of the direct seat
// are left out, and the remaining suit rules keep the same limits.
void CompeteAfterPassOver1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(10, 15) && r.Balanced() && r.SuitHCP(C) >= 3, "1NT");
    // Because 1NT stops at 15 here, a balanced hand of 17-18 HCP doubles even with good clubs,
    // where the direct seat would bid 1NT.
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(H) >= 5 &&
               r.SuitHCP(H) >= 5,
           "1H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(D) >= 5 &&
               r.SuitHCP(D) >= 5,
           "1D");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 2 && r.Len(D) >= 5, "1D");
    r.When(r.HCP() >= 13 && r.Len(C) <= 3 && r.Len(D) >= 3 && r.Len(H) >= 3 && r.Len(S) >= 3, "X");
    r.When(r.HCP(5, 11) && r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()),
           "2H");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.When(r.HCP(5, 11) && r.Len(D) >= 6 && r.SuitHCP(D) >= 5 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()),
           "2D");
    r.Otherwise("P");
}

// Both opponents have bid, so this list has no double and no 1NT. A hand of 17 HCP or more acts
// only through the suit rules, which set no upper limit.
void CompeteAfterPassOver1C1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Here 2C means real clubs, not both majors as in the direct seat. The opener has named the
    // suit, so it takes 6 of its 10 honour points, or 9 when vulnerable, which is at least ace,
    // king and queen.
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 6 && (r.SuitHCP(C) >= 9 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(H) >= 5 &&
               r.SuitHCP(H) >= 5,
           "1H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP(5, 11) && r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()),
           "2H");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// Through these lists the calls at the two level with 13 HCP follow one scale: 4 points, or 7 when
// vulnerable, in a suit they have not bid, and 6 or 9 in the suit opened. The suit of the answer
// is never bid.
void CompeteAfterPassOver1C1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 6 && (r.SuitHCP(C) >= 9 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    // Follows the two-level minors, so a hand of 13 HCP with six good clubs and five spades shows
    // the clubs.
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// Over 1S no suit is left at the one level, and the call needs 13 HCP and six cards. Hearts go
// first, then the opener's clubs, then diamonds.
void CompeteAfterPassOver1C1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 6 && (r.SuitHCP(C) >= 9 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// After 1NT the suits are tried from the highest down, and the opener's clubs are not bid.
void CompeteAfterPassOver1C1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// The same three tests as after 1NT, since 2D, 2H and 2S all still rank above 2C.
void CompeteAfterPassOver1C2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// The balancing list over 1D: as over 1C, but clubs need the two level and so 13 HCP and six
// cards, and there is no weak jump in clubs.
void CompeteAfterPassOver1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(10, 15) && r.Balanced() && r.SuitHCP(D) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(H) >= 5 &&
               r.SuitHCP(H) >= 5,
           "1H");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.Len(D) <= 3 && r.Len(C) >= 3 && r.Len(H) >= 3 && r.Len(S) >= 3, "X");
    r.When(r.HCP(5, 11) && r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()),
           "2H");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// Six good cards in either minor with 13 HCP come before spades. The weak jump to 2S is last and
// gets the hands that 1S did not take.
void CompeteAfterPassOver1D1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 6 && (r.SuitHCP(D) >= 9 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

// The mirror of the 1C-1S list: hearts first, then clubs on the easier scale and the opener's
// diamonds on the harder one.
void CompeteAfterPassOver1D1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 6 && (r.SuitHCP(D) >= 9 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// From spades down as over 1C-1NT, with clubs taking the place of diamonds.
void CompeteAfterPassOver1D1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.Otherwise("P");
}

// After 2D just the majors remain at the two level. Clubs would need three and are not tried.
void CompeteAfterPassOver1D2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.Otherwise("P");
}

// Balancing over 1H: a light 1NT, the strong double, spades at the one level, then the minors at
// two on 13 HCP.
void CompeteAfterPassOver1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(10, 15) && r.Balanced() && r.SuitHCP(H) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 8 && (!r.Vulnerable() || r.TheyVulnerable() || r.HCP() >= 11) && r.Len(S) >= 5 &&
               r.SuitHCP(S) >= 5,
           "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.Len(H) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(S) >= 3, "X");
    r.When(r.HCP(5, 11) && r.Len(S) >= 6 && r.SuitHCP(S) >= 5 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()),
           "2S");
    r.Otherwise("P");
}

void CompeteAfterPassOver1H1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // The opener's hearts need seven cards here, where the opened minors in the other lists need
    // six.
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 6 && (r.SuitHCP(H) >= 9 || !r.Vulnerable()) && r.Len(H) >= 7,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

// The three suits other than hearts, from the highest down, so diamonds come before clubs, unlike
// in the balancing list over 1H.
void CompeteAfterPassOver1H1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.Otherwise("P");
}

// 2S is the one suit call left below the three level, so a hand without six good spades passes.
void CompeteAfterPassOver1H2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 4 && (r.SuitHCP(S) >= 7 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.Otherwise("P");
}

// No suit can be shown cheaply over 1S, so with less than 13 HCP the choice is the light 1NT or a
// pass.
void CompeteAfterPassOver1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP(10, 15) && r.Balanced() && r.SuitHCP(S) >= 3, "1NT");
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && (r.SuitHCP(H) >= 6 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.Len(S) <= 3 && r.Len(C) >= 3 && r.Len(D) >= 3 && r.Len(H) >= 3, "X");
    r.Otherwise("P");
}

// The suits below spades from the highest down, on the scale for suits the opponents have not bid.
void CompeteAfterPassOver1S1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 4 && (r.SuitHCP(H) >= 7 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 4 && (r.SuitHCP(D) >= 7 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 4 && (r.SuitHCP(C) >= 7 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.Otherwise("P");
}

// No suit can be bid below the three level after 2S, so every hand passes. The list still needs
// its row in the table, which marks the line as known instead of giving an empty route.
void CompeteAfterPassOver1S2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// The direct seat's list over 1NT without the jumps to three and the 2NT for the minors. The
// double and the four two-level rules are the same, in the same order.
void CompeteAfterPassOver1NPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17, "X");
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3 && (r.SuitHCP(H) >= 6 || !r.Vulnerable()) && r.Len(H) >= 6,
           "2H");
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && (r.SuitHCP(S) >= 6 || !r.Vulnerable()) && r.Len(S) >= 6,
           "2S");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && (r.SuitHCP(C) >= 6 || !r.Vulnerable()) && r.Len(C) >= 6,
           "2C");
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3 && (r.SuitHCP(D) >= 6 || !r.Vulnerable()) && r.Len(D) >= 6,
           "2D");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycovercalls

namespace bridge_competitive {

// Looks up the opponents' opening for the seat that calls directly after it. The route names a
// list from above and does not run it.
BridgeAISAYCRoute RouteOvercall(int32_t opposing) {
    using namespace bridgeaisaycovercalls;
    // The table is a compile-time constant, so LineCode has to stay usable in constant
    // expressions. Lines write notrump as "1N", while the calls given to the rules write "1NT".
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("1C"), {"OvercallAfter1C", OvercallAfter1C}},
        {LineCode("1D"), {"OvercallAfter1D", OvercallAfter1D}},
        {LineCode("1H"), {"OvercallAfter1H", OvercallAfter1H}},
        {LineCode("1S"), {"OvercallAfter1S", OvercallAfter1S}},
        {LineCode("1N"), {"OvercallAfter1N", OvercallAfter1N}},
        {LineCode("2D"), {"OvercallAfter2D", OvercallAfter2D}},
        {LineCode("2H"), {"OvercallAfter2H", OvercallAfter2H}},
        {LineCode("2S"), {"OvercallAfter2S", OvercallAfter2S}},
        {LineCode("3C"), {"OvercallAfter3C", OvercallAfter3C}},
        {LineCode("3D"), {"OvercallAfter3D", OvercallAfter3D}},
        {LineCode("3H"), {"OvercallAfter3H", OvercallAfter3H}},
        {LineCode("3S"), {"OvercallAfter3S", OvercallAfter3S}},
    };
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // Openings without a row, such as 2C or 2NT, get an empty route, which holds no list.
    return {};
}

// Here the key has two opposing calls, the opening and its answer. A "Pa" in second place is the
// balancing seat; any other answer means that both opponents have bid.
BridgeAISAYCRoute RouteAfterOurPass(int32_t opposing) {
    using namespace bridgeaisaycovercalls;
    // A new list needs a row here before it can be reached. The label is kept apart from the
    // function, so the rows for 2D to 3S carry balancing labels although they run the direct
    // seat's lists.
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("1CPa"), {"CompeteAfterPassOver1CPa", CompeteAfterPassOver1CPa}},
        {LineCode("1C1D"), {"CompeteAfterPassOver1C1D", CompeteAfterPassOver1C1D}},
        {LineCode("1C1H"), {"CompeteAfterPassOver1C1H", CompeteAfterPassOver1C1H}},
        {LineCode("1C1S"), {"CompeteAfterPassOver1C1S", CompeteAfterPassOver1C1S}},
        {LineCode("1C1N"), {"CompeteAfterPassOver1C1N", CompeteAfterPassOver1C1N}},
        {LineCode("1C2C"), {"CompeteAfterPassOver1C2C", CompeteAfterPassOver1C2C}},
        {LineCode("1DPa"), {"CompeteAfterPassOver1DPa", CompeteAfterPassOver1DPa}},
        {LineCode("1D1H"), {"CompeteAfterPassOver1D1H", CompeteAfterPassOver1D1H}},
        {LineCode("1D1S"), {"CompeteAfterPassOver1D1S", CompeteAfterPassOver1D1S}},
        {LineCode("1D1N"), {"CompeteAfterPassOver1D1N", CompeteAfterPassOver1D1N}},
        {LineCode("1D2D"), {"CompeteAfterPassOver1D2D", CompeteAfterPassOver1D2D}},
        {LineCode("1HPa"), {"CompeteAfterPassOver1HPa", CompeteAfterPassOver1HPa}},
        {LineCode("1H1S"), {"CompeteAfterPassOver1H1S", CompeteAfterPassOver1H1S}},
        {LineCode("1H1N"), {"CompeteAfterPassOver1H1N", CompeteAfterPassOver1H1N}},
        {LineCode("1H2H"), {"CompeteAfterPassOver1H2H", CompeteAfterPassOver1H2H}},
        {LineCode("1SPa"), {"CompeteAfterPassOver1SPa", CompeteAfterPassOver1SPa}},
        {LineCode("1S1N"), {"CompeteAfterPassOver1S1N", CompeteAfterPassOver1S1N}},
        {LineCode("1S2S"), {"CompeteAfterPassOver1S2S", CompeteAfterPassOver1S2S}},
        {LineCode("1NPa"), {"CompeteAfterPassOver1NPa", CompeteAfterPassOver1NPa}},
        // The balancing seat over a higher opening calls as the direct seat does.
        {LineCode("2DPa"), {"CompeteAfterPassOver2DPa", OvercallAfter2D}},
        {LineCode("2HPa"), {"CompeteAfterPassOver2HPa", OvercallAfter2H}},
        {LineCode("2SPa"), {"CompeteAfterPassOver2SPa", OvercallAfter2S}},
        {LineCode("3CPa"), {"CompeteAfterPassOver3CPa", OvercallAfter3C}},
        {LineCode("3DPa"), {"CompeteAfterPassOver3DPa", OvercallAfter3D}},
        {LineCode("3HPa"), {"CompeteAfterPassOver3HPa", OvercallAfter3H}},
        {LineCode("3SPa"), {"CompeteAfterPassOver3SPa", OvercallAfter3S}},
    };
    // The rows have distinct lines, so their order does not affect the result.
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // An answer that has no row, such as 2D over 1C, yields an empty route and not a pass.
    return {};
}

}  // namespace bridge_competitive
