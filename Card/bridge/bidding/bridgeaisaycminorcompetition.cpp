// Our one-club and one-diamond lines under interference: the responder's calls after RHO's
// double or bid, and the advancer's calls after partner's one-diamond overcall of one club.
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"
#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridgeaisaycminorcompetition {

using namespace bridge_competitive;

// ---- One club ----

// PR: the pre-emptive club raise.
void PreemptClubs(SuitRules& r) {
    // The answers to 2NT and to every suit overcall except 2C run this ahead of their other rows,
    // so a pre-emptive hand is settled before points and shape are compared. The answers to a
    // double, 1NT and 2C leave it out.
    PreemptiveRaise(r, C, 7);
}

// The rows stand in order of preference, so moving one changes the call. The one-level rows try
// six cards, then five, then four, and hearts, spades, diamonds within each length. With 8 HCP,
// five spades and four hearts, the five-card heart row fails and 1S is chosen before the four-card
// heart row can say 1H.
void RespondTo1CAfterDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The jumps must precede the one-level rows: a six-card suit in a hand of 6 to 9 HCP also fits
    // "1H", "1S" or "1D" below, which would otherwise take it.
    r.When(r.Len(H) >= 6 && r.SuitHCP(H) >= 4 && r.HCP(5, 9), "2H");
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 4 && r.HCP(5, 9), "2S");
    r.When(r.Len(D) >= 6 && r.SuitHCP(D) >= 4 && r.HCP(5, 9), "2D");
    r.When(r.Len(H) >= 6 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 6 && r.HCP() >= 6, "1S");
    r.When(r.Len(D) >= 6 && r.HCP() >= 6, "1D");
    r.When(r.Len(H) >= 5 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 6, "1S");
    r.When(r.Len(D) >= 5 && r.HCP() >= 6, "1D");
    r.When(r.Len(H) >= 4 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 6, "1D");
    // A hand with 6 HCP and four cards in another suit has already been answered, so a 2NT hand
    // holds at most three cards in each of the other suits.
    r.When(r.Len(C) >= 5 && r.HCP() >= 10, "2NT");
    // With no other suit longer than three cards and fewer than five clubs, 13 cards leave just
    // one shape here: four clubs and 3-3-3 outside.
    r.When(r.HCP() >= 10, "XX");
    // Five clubs with 10 HCP or more went to 2NT above, so this row is left with 5 to 9 HCP.
    r.WhenFinal(r.Len(C) >= 5 && r.SuitHCP(C) >= 3 && r.HCP() >= 5, "3C");
    r.Otherwise("P");
}

// RHO's one-level overcall in `over`; `other` is the remaining major (or spades over 1D).
void RespondTo1CAfter1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    // The last argument lists the suits the overcall has shown: one suit after a suit overcall
    // such as this, two after 2NT.
    NotrumpGame(r, C, 5, {D});
    // Three HCP in the overcaller's suit means at least the king, the ace, or queen and jack
    // together. A lone queen counts 2 and fails.
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(D) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 6, "2C");
    r.When(r.Len(C) >= 4 && r.HCP() >= 13, "2D");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    r.When(r.HCP() >= 13, "2D");
    // The double needs both majors and has to come before the one-suit rows, or a hand with four
    // hearts and four spades would be called 1H.
    r.When(r.Len(S) >= 4 && r.Len(H) >= 4 && r.HCP() >= 6, "X");
    r.When(r.Len(H) >= 4 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    // Hands of this strength with a four-card major have been answered above. At most three cards
    // in clubs and in each major leaves at least four diamonds, the suit just overcalled.
    r.When(r.HCP(8, 10) && r.SuitHCP(D) >= 3 && r.Len(C) <= 3, "1NT");
    r.Otherwise("P");
}

void RespondTo1CAfter1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {H});
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 6, "2C");
    r.When(r.Len(C) >= 4 && r.HCP() >= 13, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    // Exactly four spades: five or more are named instead, by 2S above or 1S below. This stands
    // before the general 13 HCP row, so 15 HCP with four spades and three clubs doubles rather
    // than bidding 2H.
    r.When(r.Len(S) == 4 && r.HCP() >= 6, "X");
    r.When(r.HCP() >= 13, "2H");
    // Five spades with 11 HCP or more cannot get this far, because 2S or an earlier row has taken
    // them, so 1S covers 6 to 10 HCP.
    r.When(r.Len(S) >= 5 && r.HCP() >= 6, "1S");
    r.When(r.HCP(8, 10) && r.SuitHCP(H) >= 3 && r.Len(C) <= 3, "1NT");
    r.Otherwise("P");
}

void RespondTo1CAfter1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {S});
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 6, "2C");
    r.When(r.Len(C) >= 4 && r.HCP() >= 13, "2S");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    // Five hearts double from 5 HCP, while the next row asks 6 HCP of a four-card suit. Five
    // hearts with 11 HCP or more have already been answered, by 2H at the latest.
    r.When(r.Len(H) >= 5 && r.HCP() >= 5, "X");
    r.When(r.Len(H) >= 4 && r.HCP() >= 6, "X");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.HCP(8, 10) && r.SuitHCP(S) >= 3 && r.Len(C) <= 3, "1NT");
    r.Otherwise("P");
}

void RespondTo1CAfter1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(C) >= 5 && r.HCP() >= 10, "3C");
    // The 3C row has taken 10 HCP and up, which limits this raise to 6 to 9 HCP.
    r.When(r.Len(C) >= 5 && r.HCP() >= 6, "2C");
    r.Otherwise("P");
}

// The 2C overcall is met as a two-suiter in the majors, not as clubs. The 2S answers below test
// club length and never spade length, so partner must not read them as a spade suit.
void RespondTo1CAfter2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(C) >= 5 && r.HCP() >= 15, "2S");
    // With 13 or 14 HCP both majors must hold 3 HCP, a demand the row above drops from 15. A hand
    // of 14 HCP with five clubs, three diamonds and only 2 HCP in hearts misses both rows and ends
    // in 3C.
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(S) >= 3, "2S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    r.When(r.Len(C) >= 5 && r.HCP() >= 10, "3C");
    r.When(r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1CAfter2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {D});
    // The bracket decides between two good majors. With five cards in each, 5 HCP in hearts and 7
    // in spades, both comparisons fail and the next row says 3S. No hand is lost: when both fail,
    // spades are at least as long and as strong as the hearts, so they meet the spade row's own
    // tests.
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 17 &&
               (r.SuitHCP(H) > r.SuitHCP(S) || r.Len(H) > r.Len(S)),
           "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(D) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    // The 2NT row took the club hands with 3 HCP in diamonds, so this bid of the overcaller's suit
    // is left to those with less there.
    r.When(r.Len(C) >= 5 && r.HCP() >= 13, "3D");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    // Five cards in either major would have been bid at this strength, so a hand reaching the
    // double holds exactly four of each.
    r.When(r.Len(S) >= 4 && r.Len(H) >= 4 && r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1CAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {H});
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 13, "3H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    // Stricter than the double over 1H, which takes four spades from 6 HCP. Here 14 HCP with only
    // the queen of spades passes if no earlier row fits, since 2 HCP in the suit is too little.
    r.When(r.Len(S) == 4 && r.SuitHCP(S) >= 3 && r.HCP() >= 13, "X");
    r.Otherwise("P");
}

void RespondTo1CAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {S});
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    r.When(r.Len(C) >= 5 && r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 13, "3S");
    // Hearts now have to be shown at the three level, so the suit itself must hold 5 HCP. Over 1S
    // the 2H row asks only for length and 11 HCP.
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.When(r.Len(H) == 4 && r.SuitHCP(H) >= 3 && r.HCP() >= 13, "X");
    r.Otherwise("P");
}

void RespondTo1CAfter2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    // 2NT conventionally shows the two lowest unbid suits, which over one club are diamonds and
    // hearts, so both are passed.
    NotrumpGame(r, C, 5, {D, H});
    r.When(r.Len(C) >= 5 && r.HCP(10, 12), "3C");
    // Hearts is one of the overcaller's suits here. The bid rests on five clubs and 13 HCP and
    // says nothing of heart length, unlike the 3S row below.
    r.When(r.Len(C) >= 5 && r.HCP() >= 13, "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1CAfter3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {D});
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1CAfter3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {H});
    // Spades is the one suit still biddable at the three level over 3H, so it is the only new suit
    // offered.
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1CAfter3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptClubs(r);
    NotrumpGame(r, C, 5, {S});
    r.Otherwise("P");
}

// ---- One diamond: the responder ----

void PreemptDiamonds(SuitRules& r) {
    // As with clubs, this comes first in the answers to a suit overcall or 2NT, but not after a
    // double, 1NT or the 2D overcall.
    PreemptiveRaise(r, D, 6);
}

void RespondTo1DAfterDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(H) >= 6 && r.SuitHCP(H) >= 4 && r.HCP(5, 9), "2H");
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 4 && r.HCP(5, 9), "2S");
    r.When(r.Len(C) >= 7 && r.SuitHCP(C) >= 5 && r.HCP(5, 9), "3C");
    r.When(r.Len(H) >= 6 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 6 && r.HCP() >= 6, "1S");
    // Six clubs stand below the six-card majors but above the five-card ones: 8 HCP with six clubs
    // and five hearts bids 2C. The ceiling of 10 HCP sends stronger club hands on to the rows
    // below.
    r.When(r.Len(C) >= 6 && r.HCP(6, 10), "2C");
    r.When(r.Len(H) >= 5 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 6, "1S");
    r.When(r.Len(H) >= 4 && r.HCP() >= 6, "1H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "2NT");
    // By now neither major has four cards and diamonds have at most three, so the redoubler holds
    // at least four clubs.
    r.When(r.HCP() >= 10, "XX");
    r.WhenFinal(r.Len(D) >= 4 && r.SuitHCP(D) >= 3 && r.HCP() >= 5, "3D");
    r.Otherwise("P");
}

void RespondTo1DAfter1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {H});
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 6, "2D");
    r.When(r.Len(D) >= 3 && r.HCP() >= 13, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    // Clubs come before the double, so 12 HCP with four clubs, four spades and two diamonds bids
    // 2C and the spades stay unmentioned for now.
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.When(r.Len(S) == 4 && r.HCP() >= 6, "X");
    r.When(r.HCP() >= 13, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 6, "1S");
    r.When(r.HCP(8, 10) && r.SuitHCP(H) >= 3 && r.Len(D) <= 2, "1NT");
    r.Otherwise("P");
}

void RespondTo1DAfter1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {S});
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 6, "2D");
    r.When(r.Len(D) >= 3 && r.HCP() >= 13, "2S");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.When(r.Len(H) == 4 && r.HCP() >= 6, "X");
    r.When(r.HCP() >= 13, "2S");
    r.When(r.HCP(8, 10) && r.SuitHCP(S) >= 3 && r.Len(D) <= 2, "1NT");
    r.Otherwise("P");
}

void RespondTo1DAfter1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "3D");
    // This raise is left with 6 to 9 HCP, as 10 and up has jumped to 3D.
    r.When(r.Len(D) >= 4 && r.HCP() >= 6, "2D");
    r.Otherwise("P");
}

void RespondTo1DAfter2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {C});
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 17 &&
               (r.SuitHCP(H) > r.SuitHCP(S) || r.Len(H) > r.Len(S)),
           "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(C) >= 3, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13, "3C");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    r.When(r.Len(S) >= 4 && r.Len(H) >= 4 && r.HCP() >= 11, "X");
    // The diamond rows above cover 10 HCP and more, so 6 to 9 remain. The club counterpart over 2D
    // has no such row, because there 2C would be too low to bid.
    r.When(r.Len(D) >= 4 && r.HCP() >= 6, "2D");
    r.Otherwise("P");
}

void RespondTo1DAfter2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // As over one club, 2S is a bid in one of the majors shown by the overcall. It promises
    // diamond support and strength, not spades.
    r.When(r.Len(D) >= 4 && r.HCP() >= 15, "2S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(H) >= 3 && r.SuitHCP(S) >= 3, "2S");
    // Clubs are a genuine suit here, since the overcall showed the majors. The row precedes the 3D
    // raise, though a hand with four diamonds and 15 HCP has already gone to 2S.
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "3D");
    r.When(r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1DAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {H});
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13, "3H");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    r.When(r.Len(S) == 4 && r.SuitHCP(S) >= 3 && r.HCP() >= 13, "X");
    r.Otherwise("P");
}

void RespondTo1DAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {S});
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13, "3S");
    // Over 2S the heart suit must enter at the three level, hence the 5 HCP asked of the suit as
    // well as 11 in the hand.
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.When(r.Len(H) == 4 && r.SuitHCP(H) >= 3 && r.HCP() >= 13, "X");
    r.Otherwise("P");
}

void RespondTo1DAfter2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    // Over one diamond the two lowest unbid suits are clubs and hearts, so this list differs from
    // the one used over one club.
    NotrumpGame(r, D, 4, {C, H});
    r.When(r.Len(D) >= 4 && r.HCP(10, 12), "3D");
    r.When(r.Len(D) >= 4 && r.HCP() >= 13, "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1DAfter3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {C});
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    // Diamonds still outrank 3C, so a three-level raise remains possible. It comes after both
    // majors: a good five-card major with 11 HCP is shown before the support.
    r.When(r.Len(D) >= 4 && r.HCP() >= 10, "3D");
    r.Otherwise("P");
}

void RespondTo1DAfter3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {H});
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1DAfter3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptDiamonds(r);
    NotrumpGame(r, D, 4, {S});
    r.Otherwise("P");
}

// ---- One diamond: advancing partner's overcall of one club ----

// APR: the advancer's pre-emptive raise; vulnerable with 3 HCP or less it only leaves a grade
// on 5D. `high` skips the low levels.
void AdvancePreempt(SuitRules& r, bool high) {
    // Returning without a rule leaves the caller's later rows in play. The limit of 6 HCP overlaps
    // their minimum of 6, so the callers place this step above those rows: 6 HCP with six diamonds
    // and a singleton pre-empts rather than raising to 2D.
    if (!(r.HCP() <= 6 && r.Len(D) >= 6 && r.Shortest() <= 1)) return;
    // A hand this weak fits none of the callers' later rows, which start at 6 HCP or higher, so it
    // ends at their closing pass with 5D merely graded.
    if (r.Vulnerable() && r.HCP() <= 3) {
        r.When(true).Mark("5D", UNLIKELY).GoOn();
        return;
    }
    const int ps = r.PartScore();
    // The level is the lowest that completes a game of 100 at 20 points a diamond trick: 60 + 2 x
    // 20, 40 + 3 x 20, 20 + 4 x 20, or 5 x 20 from nothing. With `high`, a part score of 60 still
    // gives 4.
    const int level = high ? (ps >= 20 ? 4 : 5) : ps >= 60 ? 2 : ps >= 40 ? 3 : ps >= 20 ? 4 : 5;
    r.WhenFinal(true, BidCode(level, D));
}

void G3(SuitRules& r) {
    r.When(r.Len(D) >= 4 && r.HCP() >= 16, "3NT");
}

void G2(SuitRules& r) {
    r.When(r.Len(D) >= 4 && r.HCP(13, 15), "2NT");
}

void Raise(SuitRules& r) {
    // With 60 already scored, two diamonds add 40 and reach game, so the jump is unnecessary.
    // Callers must therefore be in an auction where 2D is still a legal call.
    r.WhenFinal(r.Len(D) >= 3 && r.HCP() >= 11, r.PartScore() >= 60 ? "2D" : "3D");
}

void Advance1DOvercallAfter1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(H) >= 5, "2H");
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, false);
    // This comes before the one-level majors: 16 HCP with four diamonds and five hearts bids 3NT.
    // At 17 HCP the jump to 2H above takes the same hand.
    G3(r);
    r.When(r.HCP() >= 6 && r.Len(H) >= 6, "1H");
    r.When(r.HCP() >= 6 && r.Len(S) >= 6, "1S");
    r.When(r.HCP() >= 6 && r.Len(H) >= 5 && r.SuitHCP(H) >= 5, "1H");
    r.When(r.HCP() >= 6 && r.Len(S) >= 5 && r.SuitHCP(S) >= 5, "1S");
    // Placed between strong and ordinary five-card majors. With 14 HCP, four diamonds and five
    // hearts, 5 HCP in hearts gives 1H, but 3 HCP there falls through to 2NT.
    G2(r);
    r.When(r.HCP() >= 6 && r.Len(H) >= 5, "1H");
    r.When(r.HCP() >= 6 && r.Len(S) >= 5, "1S");
    r.When(r.HCP() >= 6 && r.Len(H) >= 4, "1H");
    r.When(r.HCP() >= 6 && r.Len(S) >= 4, "1S");
    Raise(r);
    r.WhenFinal(r.HCP(6, 10) && r.Len(D) >= 3, "2D");
    // Three diamonds at this strength raise instead, so 1NT is left to hands with at most two
    // diamonds and no four-card major.
    r.When(r.HCP(6, 10), "1NT");
    r.Otherwise("P");
}

// No major is offered after the double. Once the pre-empt is dealt with, diamond length and points
// alone choose between notrump, a raise and pass.
void Advance1DOvercallAfter1CDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    AdvancePreempt(r, false);
    G3(r);
    G2(r);
    Raise(r);
    r.WhenFinal(r.HCP(6, 10) && r.Len(D) >= 3, "2D");
    r.When(r.HCP(6, 10), "1NT");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, false);
    G3(r);
    r.When(r.HCP() >= 6 && r.Len(S) >= 6, "1S");
    r.When(r.HCP() >= 6 && r.Len(S) >= 5 && r.SuitHCP(S) >= 5, "1S");
    G2(r);
    // One row serves both four cards and a weaker five-card suit. After 1C and a pass these are
    // separate, because there hearts and spades compete and length must be compared first.
    r.When(r.HCP() >= 6 && r.Len(S) >= 4, "1S");
    Raise(r);
    r.WhenFinal(r.HCP(6, 10) && r.Len(D) >= 3, "2D");
    r.When(r.HCP(6, 10), "1NT");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Hearts can no longer be bid at the one level over 1S, so they are shown by this strong jump
    // or not at all.
    r.When(r.HCP() >= 17 && r.Len(H) >= 5, "2H");
    AdvancePreempt(r, false);
    G3(r);
    G2(r);
    Raise(r);
    r.WhenFinal(r.HCP(6, 10) && r.Len(D) >= 3, "2D");
    r.When(r.HCP(6, 10), "1NT");
    r.Otherwise("P");
}

// After 1C 1D 1NT and 1C 1D 2C.
void AdvanceAfterNotrumpOrClubRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Every call in this list has to be legal over 2C, the higher of the two auctions it serves.
    // 2D still is, whereas 1NT is not and has no row.
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(H) >= 5, "2H");
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, false);
    G3(r);
    G2(r);
    Raise(r);
    r.WhenFinal(r.HCP(6, 10) && r.Len(D) >= 3, "2D");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(H) >= 5, "2H");
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    // The low levels are skipped because, with 60 scored, the ordinary choice would be 2D, no
    // higher than the 2D already bid.
    AdvancePreempt(r, true);
    G3(r);
    G2(r);
    // The shared raise is not used because its part-score branch could answer 2D, which is illegal
    // here.
    r.When(r.Len(D) >= 3 && r.HCP() >= 11, "3D");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, true);
    G3(r);
    G2(r);
    r.When(r.Len(D) >= 3 && r.HCP() >= 11, "3D");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    AdvancePreempt(r, true);
    G3(r);
    G2(r);
    r.WhenFinal(r.Len(D) >= 3 && r.HCP() >= 11, "3D");
    r.Otherwise("P");
}

// After 1C 1D 2NT and 1C 1D 3C.
void AdvanceAfterTwoNotrumpOrThreeClubs(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // There is no 2NT step after the pre-empt and 3NT: that call would not outrank 2NT or 3C. The
    // 3D raise still outranks both.
    AdvancePreempt(r, true);
    G3(r);
    r.WhenFinal(r.Len(D) >= 3 && r.HCP() >= 11, "3D");
    r.Otherwise("P");
}

void Advance1DOvercallAfter1C5C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The shared pre-empt cannot serve here, since with a part score of 20 it would choose 4D,
    // below the opponents' 5C. The same test is repeated with the level fixed at five.
    const bool preempt = r.HCP() <= 6 && r.Len(D) >= 6 && r.Shortest() <= 1;
    if (preempt && r.Vulnerable() && r.HCP() <= 3)
        r.When(true).Mark("5D", UNLIKELY).GoOn();
    else
        r.When(preempt, "5D");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycminorcompetition

namespace bridge_competitive {

// The code holds the opponents' calls after our 1C. The result pairs a name with the function that
// marks the calls, so the two must be kept in step when a row is added.
BridgeAISAYCRoute RouteOneClubLine(int32_t opposing) {
    using namespace bridgeaisaycminorcompetition;
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("Db"), {"RespondTo1CAfterDb", RespondTo1CAfterDb}},
        {LineCode("1D"), {"RespondTo1CAfter1D", RespondTo1CAfter1D}},
        {LineCode("1H"), {"RespondTo1CAfter1H", RespondTo1CAfter1H}},
        {LineCode("1S"), {"RespondTo1CAfter1S", RespondTo1CAfter1S}},
        {LineCode("1N"), {"RespondTo1CAfter1N", RespondTo1CAfter1N}},
        {LineCode("2C"), {"RespondTo1CAfter2C", RespondTo1CAfter2C}},
        {LineCode("2D"), {"RespondTo1CAfter2D", RespondTo1CAfter2D}},
        {LineCode("2H"), {"RespondTo1CAfter2H", RespondTo1CAfter2H}},
        {LineCode("2S"), {"RespondTo1CAfter2S", RespondTo1CAfter2S}},
        {LineCode("2N"), {"RespondTo1CAfter2N", RespondTo1CAfter2N}},
        {LineCode("3D"), {"RespondTo1CAfter3D", RespondTo1CAfter3D}},
        {LineCode("3H"), {"RespondTo1CAfter3H", RespondTo1CAfter3H}},
        {LineCode("3S"), {"RespondTo1CAfter3S", RespondTo1CAfter3S}},
    };
    // The scan ends at the first match, so a second row with the same code would never be reached.
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // Auctions without a row, such as a 3C overcall, still get a usable route, one that runs the
    // pass rule under a general name.
    return {"CompeteAfter1C", PassRule};
}

// Two situations share this lookup, told apart by the code. One call means they intervened over
// our 1D; a code starting with 1C means they opened and partner overcalled 1D, as in "1C1H" for
// 1C, 1D, 1H.
BridgeAISAYCRoute RouteOneDiamondLine(int32_t opposing) {
    using namespace bridgeaisaycminorcompetition;
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("Db"), {"RespondTo1DAfterDb", RespondTo1DAfterDb}},
        {LineCode("1H"), {"RespondTo1DAfter1H", RespondTo1DAfter1H}},
        {LineCode("1S"), {"RespondTo1DAfter1S", RespondTo1DAfter1S}},
        {LineCode("1N"), {"RespondTo1DAfter1N", RespondTo1DAfter1N}},
        {LineCode("2C"), {"RespondTo1DAfter2C", RespondTo1DAfter2C}},
        {LineCode("2D"), {"RespondTo1DAfter2D", RespondTo1DAfter2D}},
        {LineCode("2H"), {"RespondTo1DAfter2H", RespondTo1DAfter2H}},
        {LineCode("2S"), {"RespondTo1DAfter2S", RespondTo1DAfter2S}},
        {LineCode("2N"), {"RespondTo1DAfter2N", RespondTo1DAfter2N}},
        {LineCode("3C"), {"RespondTo1DAfter3C", RespondTo1DAfter3C}},
        {LineCode("3H"), {"RespondTo1DAfter3H", RespondTo1DAfter3H}},
        {LineCode("3S"), {"RespondTo1DAfter3S", RespondTo1DAfter3S}},
        {LineCode("1CPa"), {"Advance1DOvercallAfter1CPa", Advance1DOvercallAfter1CPa}},
        {LineCode("1CDb"), {"Advance1DOvercallAfter1CDb", Advance1DOvercallAfter1CDb}},
        {LineCode("1C1H"), {"Advance1DOvercallAfter1C1H", Advance1DOvercallAfter1C1H}},
        {LineCode("1C1S"), {"Advance1DOvercallAfter1C1S", Advance1DOvercallAfter1C1S}},
        {LineCode("1C1N"), {"Advance1DOvercallAfter1C1N", AdvanceAfterNotrumpOrClubRaise}},
        {LineCode("1C2C"), {"Advance1DOvercallAfter1C2C", AdvanceAfterNotrumpOrClubRaise}},
        {LineCode("1C2D"), {"Advance1DOvercallAfter1C2D", Advance1DOvercallAfter1C2D}},
        {LineCode("1C2H"), {"Advance1DOvercallAfter1C2H", Advance1DOvercallAfter1C2H}},
        {LineCode("1C2S"), {"Advance1DOvercallAfter1C2S", Advance1DOvercallAfter1C2S}},
        {LineCode("1C2N"), {"Advance1DOvercallAfter1C2N", AdvanceAfterTwoNotrumpOrThreeClubs}},
        {LineCode("1C3C"), {"Advance1DOvercallAfter1C3C", AdvanceAfterTwoNotrumpOrThreeClubs}},
        {LineCode("1C3N"), {"Advance1DOvercallAfter1C3N", PassRule}},
        {LineCode("1C5C"), {"Advance1DOvercallAfter1C5C", Advance1DOvercallAfter1C5C}},
    };
    // A row may point to a shared function, but it keeps its own route name, so 1C1N and 1C2C stay
    // distinguishable in the result. 1C3N likewise names its pass instead of falling to the
    // default below.
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    return {"CompeteAfter1D", PassRule};
}

}  // namespace bridge_competitive
