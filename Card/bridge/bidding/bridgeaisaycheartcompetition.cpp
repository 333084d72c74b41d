// Our one-heart line under interference: the responder's calls after RHO's double or bid, and
// the advancer's calls after partner's one-heart overcall of one club or one diamond.
#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridgeaisaycheartcompetition {

using namespace bridge_competitive;

// ---- The responder ----

// PR: the pre-emptive heart raise; `high` skips 2H.
void PreemptHearts(SuitRules& r, bool high) {
    const int ps = r.PartScore();
    // The call is the lowest heart raise that reaches game with the part score: 40 + 60 for 2H, 10
    // + 90 for 3H, otherwise 4H for 120. With a part score of 60 and `high` set it is therefore
    // 3H. A vulnerable hand below 5 HCP does not qualify.
    r.When(r.HCP() <= 10 && r.Len(H) >= 5 && r.Shortest() <= 1 && (!r.Vulnerable() || r.HCP() >= 5),
           !high && ps >= 40 ? "2H"
           : ps >= 10        ? "3H"
                             : "4H");
}

// NG: no heart length asked.
void HeartNotrumpGame(SuitRules& r, std::initializer_list<int> held) {
    // Callers list the suits RHO has shown: one after a suit overcall, C and D after 2NT.
    NotrumpGame(r, H, 0, held);
}

// LR: the limit raise.
void LimitRaise(SuitRules& r) {
    // Stops at 12 because the callers give stronger hands with three hearts another rule: a bid in
    // a suit RHO has shown, or GameRaise.
    r.When(r.Len(H) >= 3 && r.HCP(10, 12), "3H");
}

// A game-going raise over a three-level bid.
void GameRaise(SuitRules& r) {
    // With a part score of 10 or more, 3H is already game, so this call and the limit raise are
    // then the same bid.
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, r.PartScore() >= 10 ? "3H" : "4H");
}

// The order of the rules carries meaning here and in the lists below, because conditions overlap
// and a later rule often leaves out a limit that an earlier one has already settled.
void RespondTo1HAfterDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 4 && r.HCP(5, 9), "2S");
    r.When(r.Len(C) >= 7 && r.SuitHCP(C) >= 5 && r.HCP(5, 9), "3C");
    r.When(r.Len(D) >= 7 && r.SuitHCP(D) >= 5 && r.HCP(5, 9), "3D");
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "2NT");
    r.When(r.Len(S) >= 6 && r.HCP() >= 6, "1S");
    // A six-card minor goes ahead of a four-card spade suit but behind a six-card one. With four
    // spades, six clubs and 8 HCP the call is 2C, not 1S.
    r.When(r.Len(C) >= 6 && r.HCP(6, 10), "2C");
    r.When(r.Len(D) >= 6 && r.HCP(6, 10), "2D");
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    r.When(r.HCP() >= 10, "XX");
    // Hands of 10 HCP or more have been taken by 2NT or the redouble, so this raise is in effect 5
    // to 9 HCP, with a king, an ace or queen-jack in hearts.
    r.WhenFinal(r.Len(H) >= 3 && r.SuitHCP(H) >= 3 && r.HCP() >= 5, "3H");
    r.Otherwise("P");
}

void RespondTo1HAfter1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Comes before the limit raise because the two meet at 10 HCP: five hearts and a singleton
    // pre-empt, while a flatter hand makes the limit raise.
    PreemptHearts(r, false);
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    LimitRaise(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "2S");
    // Clubs come first, so a 12-count with five cards in each minor bids 2C. The strong diamond
    // hand has already gone to 3D.
    r.When(r.Len(C) >= 5 && r.HCP() >= 11, "2C");
    r.When(r.Len(D) >= 5 && r.HCP() >= 11, "2D");
    HeartNotrumpGame(r, {S});
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    // The second meaning of 2S: 13 HCP or more with at most two hearts, no five-card minor and
    // less than 3 HCP in spades. The first one promised three hearts.
    r.When(r.HCP() >= 13, "2S");
    r.When(r.HCP(8, 10) && r.SuitHCP(S) >= 3 && r.Len(H) <= 1, "1NT");
    // No upper limit is written, but 10 to 12 has gone to the limit raise and 13 or more to 2S, so
    // this is 6 to 9.
    r.When(r.Len(H) >= 3 && r.HCP() >= 6, "2H");
    r.Otherwise("P");
}

// The tests run from strongest to weakest, since a strong hand meets the weaker ones too. A
// 14-count with only three hearts fails the first test and bids 3H, as 4H asks for four.
void RespondTo1HAfter1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(H) >= 4 && r.HCP() >= 13, "4H");
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.When(r.Len(H) >= 3 && r.HCP() >= 6, "2H");
    r.Otherwise("P");
}

void RespondTo1HAfter2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // RHO's bid has already reached the two level, so the pre-emptive raise starts at 3H even with
    // a part score of 40.
    PreemptHearts(r, true);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    LimitRaise(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "3C");
    // With five cards in both diamonds and spades an 11 to 16 count bids 2D, whereas the 17+ rules
    // above try spades first.
    r.When(r.Len(D) >= 5 && r.HCP() >= 11, "2D");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    HeartNotrumpGame(r, {C});
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3, "2NT");
    r.When(r.Len(H) >= 3 && r.HCP() >= 6, "2H");
    // Every hand with three hearts and 6 HCP or more has a call by now, so the double shows four
    // spades and at most two hearts.
    r.When(r.Len(S) >= 4 && r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1HAfter2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 17, "3S");
    // This is the only club call in the list, so five clubs with fewer than 17 HCP must find
    // another rule or pass.
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    LimitRaise(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "3D");
    r.When(r.Len(S) >= 5 && r.HCP() >= 11, "2S");
    HeartNotrumpGame(r, {D});
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3, "2NT");
    r.When(r.Len(H) >= 3 && r.HCP() >= 6, "2H");
    r.When(r.Len(S) >= 4 && r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1HAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    // Must stay ahead of the 3H rule, which has no upper limit: a 14-count with three hearts meets
    // both. What is left for 3H is 10 to 12.
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "2S");
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    // Reached with at most two hearts, since three hearts and this strength have already raised.
    // No spade length is asked here, unlike after 2C and 2D.
    r.When(r.HCP() >= 11, "X");
    r.Otherwise("P");
}

// RHO's 2S outranks 2H, so there is no weak raise: three hearts with fewer than 10 HCP pass unless
// the hand fits the pre-empt.
void RespondTo1HAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 5 && r.HCP() >= 17, "3C");
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    LimitRaise(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "3S");
    HeartNotrumpGame(r, {S});
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3, "2NT");
    r.Otherwise("P");
}

void RespondTo1HAfter2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    // Here the notrump game is tried before the heart raises, not after them as over a suit bid at
    // the two level, so it wins when a hand fits both.
    HeartNotrumpGame(r, {C, D});
    LimitRaise(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 13, "3D");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1HAfter3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    GameRaise(r);
    // GameRaise has taken the hands with three hearts and 13 HCP or more, so 3D means at most two
    // hearts. The suit needs at least 5 HCP, such as king-queen or ace-jack.
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 5 && r.HCP() >= 17, "3D");
    LimitRaise(r);
    r.When(r.HCP() >= 14 && r.SuitHCP(C) >= 3, "3NT");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

void RespondTo1HAfter3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    GameRaise(r);
    LimitRaise(r);
    // Three HCP in RHO's suit means an ace, a king or queen-jack. With three hearts the hand has
    // already raised, so 3NT has two at most.
    r.When(r.HCP() >= 14 && r.SuitHCP(D) >= 3, "3NT");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 11, "3S");
    r.Otherwise("P");
}

// There is no limit raise in this list: a flat 11-count with three hearts passes.
void RespondTo1HAfter3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptHearts(r, true);
    GameRaise(r);
    r.When(r.HCP() >= 14 && r.SuitHCP(S) >= 3, "3NT");
    r.Otherwise("P");
}

// ---- The advancer ----

// APR: the advancer's pre-emptive raise; vulnerable with 5 HCP or less it only leaves a grade
// on 4H. Over one club `low` allows 2H; over one diamond there is no 2H.
void AdvancePreempt(SuitRules& r, bool low) {
    if (!(r.HCP() <= 10 && r.Len(H) >= 5 && r.Shortest() <= 1)) return;
    // The return keeps these hands from the raise below, and GoOn leaves the choice to the
    // caller's later rules. The limit differs from PreemptHearts: a vulnerable 5-count pre-empts
    // there but only leaves a grade here.
    if (r.Vulnerable() && r.HCP() <= 5) {
        r.When(true).Mark("4H", UNLIKELY).GoOn();
        return;
    }
    const int ps = r.PartScore();
    // The guard at the top has already tested the hand, so the condition is simply true. The
    // thresholds complete a game: 40 + 60 for 2H and 10 + 90 for 3H.
    r.WhenFinal(true, low && ps >= 40 ? "2H" : ps >= 10 ? "3H" : "4H");
}

void Balanced3N(SuitRules& r) {
    // Exactly two hearts, because three or more belong to the raises.
    r.When(r.Balanced() && r.Len(H) == 2 && r.HCP(15, 17), "3NT");
}

void Hearts2N(SuitRules& r) {
    // 2NT here is a strong heart raise, not an offer to play in notrump. Lists that use it leave
    // 10 to 12 HCP for the 3H raise.
    r.When(r.HCP() >= 13 && r.Len(H) >= 3, "2NT");
}

// RAISE: over one club 2H with a part score of 40 or more; over one diamond always 3H.
void Raise(SuitRules& r, bool overClub) {
    r.WhenFinal(r.Len(H) >= 3 && r.HCP(10, 12), overClub && r.PartScore() >= 40 ? "2H" : "3H");
}

void WeakRaise(SuitRules& r) {
    // Shares 10 HCP with Raise. The lists call this one first, so a 10-count with three hearts
    // bids 2H.
    r.WhenFinal(r.HCP(6, 10) && r.Len(H) >= 3, "2H");
}

// The start of the lists after RHO's pass or double: the weak raise or 1NT with at most three
// spades, then the balanced game.
void WeakCallsAfterPassOrDouble(SuitRules& r, bool overClub) {
    // Four spades block both weak calls, which leaves such hands for the 1S rule that the list
    // after RHO's pass has further down.
    r.WhenFinal(r.HCP(6, 10) && r.Len(S) <= 3 && r.Len(H) >= 3, "2H");
    r.When(r.HCP(6, 10) && r.Len(S) <= 3 && r.Len(H) <= 2, "1NT");
    // With a part score of 60 or more 1NT is enough for game, 60 + 40. It cannot be confused with
    // the weak 1NT above within this list, as the point ranges are far apart.
    r.When(r.Balanced() && r.Len(H) == 2 && r.HCP(15, 17), overClub && r.PartScore() >= 60 ? "1NT" : "3NT");
}

void Advance1HOvercallAfter1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, true);
    WeakCallsAfterPassOrDouble(r, true);
    Hearts2N(r);
    Raise(r, true);
    // The balanced game and the heart raises come first, so a balanced 16-count with two hearts
    // and four spades bids 3NT. Spades get bid here by hands such as 8 HCP with four spades and
    // two hearts.
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    r.Otherwise("P");
}

// Without any spade rule, a hand with four spades and 6 to 9 HCP, which the weak calls refuse,
// passes.
void Advance1HOvercallAfter1CDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, true);
    WeakCallsAfterPassOrDouble(r, true);
    Hearts2N(r);
    Raise(r, true);
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1C1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, false);
    WeakRaise(r);
    // WeakRaise has taken the hands with three hearts, so 1NT shows two at most. Neither balance
    // nor a spade honour is asked.
    r.When(r.HCP(6, 10), "1NT");
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, true);
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    r.Otherwise("P");
}

// After 1C 1H 1NT and 1C 1H 2C.
void Advance1HAfter1CNotrumpOrClubRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    // One list can serve both lines because 1NT is no longer available to the advancer after
    // either of them, and the other calls all remain legal.
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, false);
    WeakRaise(r);
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, true);
    r.When(r.Len(D) >= 4 && r.HCP() >= 11, "2D");
    r.Otherwise("P");
}

// RHO has bid diamonds, so both diamond rules are gone. A 17-count with five diamonds gets no
// credit for the suit.
void Advance1HOvercallAfter1C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, false);
    WeakRaise(r);
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, true);
    r.Otherwise("P");
}

void Advance1HOvercallAfter1C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, false);
    Balanced3N(r);
    Hearts2N(r);
    // Hearts2N has taken 13 HCP and more, so the open-ended test amounts to 10 to 12. There is no
    // weak raise, as RHO has used up 2H.
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

// RHO holds the spades, so the only strong suit call is 3D. Three hearts with 6 to 9 HCP pass
// unless the hand pre-empts.
void Advance1HOvercallAfter1C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, false);
    Balanced3N(r);
    Hearts2N(r);
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

// After 1C 1H 2NT and 1C 1H 3C.
void Advance1HAfter1CTwoNotrumpOrThreeClubs(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "3D");
    AdvancePreempt(r, false);
    Balanced3N(r);
    // RHO's bid rules out 2NT as the strong raise, so 3H has no ceiling here: 10 and 18 HCP with
    // three hearts make the same call, unless five diamonds take the 18-count to 3D.
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    // Passing false means the part score no longer matters: the balanced game is 3NT even at 60,
    // and the raise below is 3H even at 40.
    WeakCallsAfterPassOrDouble(r, false);
    Hearts2N(r);
    Raise(r, false);
    r.When(r.Len(S) >= 4 && r.HCP() >= 6, "1S");
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1DDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    WeakCallsAfterPassOrDouble(r, false);
    Hearts2N(r);
    Raise(r, false);
    // A new suit at the two level asks for 11 HCP with only four cards. With three hearts such a
    // hand has already raised.
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    WeakRaise(r);
    // Must follow WeakRaise, as an 8-count with three hearts fits both and should support partner.
    r.When(r.HCP(6, 10), "1NT");
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, false);
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    // With 1NT already bid, a 6 to 10 count with at most two hearts has no weak call and passes.
    WeakRaise(r);
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, false);
    r.When(r.Len(C) >= 4 && r.HCP() >= 11, "2C");
    r.Otherwise("P");
}

// Clubs are RHO's suit, so spades are the only new suit the advancer can show, and only with 17
// HCP or more.
void Advance1HOvercallAfter1D2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    AdvancePreempt(r, false);
    WeakRaise(r);
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, false);
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    // Strong clubs can still be shown at the three level, but 2C is no longer legal over 2D, so a
    // 12-count with five clubs and two hearts passes.
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    WeakRaise(r);
    Balanced3N(r);
    Hearts2N(r);
    Raise(r, false);
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    Balanced3N(r);
    Hearts2N(r);
    // Safe to leave without a ceiling only while Hearts2N stands above it. If that call were moved
    // or dropped, 13 HCP and more would land here.
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    Balanced3N(r);
    Hearts2N(r);
    // Raise states its own ceiling of 12, yet gives the same 3H as the open test used after 2H,
    // because Hearts2N has taken the stronger hands.
    Raise(r, false);
    r.Otherwise("P");
}

void Advance1HOvercallAfter1D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    AdvancePreempt(r, false);
    Balanced3N(r);
    // With 2NT gone as a strong raise, all hands from 10 HCP up with three hearts end here, except
    // those shown by 3C or the pre-empt.
    r.WhenFinal(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

// No new suit is offered at this height. A 17-count with five clubs and two hearts bids 3NT if
// balanced and otherwise passes.
void Advance1HOvercallAfter1D3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    AdvancePreempt(r, false);
    Balanced3N(r);
    r.WhenFinal(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycheartcompetition

namespace bridge_competitive {

BridgeAISAYCRoute RouteOneHeartLine(int32_t opposing) {
    using namespace bridgeaisaycheartcompetition;
    // The name belongs to the line, not to the function: the 1N and 2C lines after 1C share one
    // function under two names, and four lines share PassRule.
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("Db"), {"RespondTo1HAfterDb", RespondTo1HAfterDb}},
        {LineCode("1S"), {"RespondTo1HAfter1S", RespondTo1HAfter1S}},
        {LineCode("1N"), {"RespondTo1HAfter1N", RespondTo1HAfter1N}},
        {LineCode("2C"), {"RespondTo1HAfter2C", RespondTo1HAfter2C}},
        {LineCode("2D"), {"RespondTo1HAfter2D", RespondTo1HAfter2D}},
        {LineCode("2H"), {"RespondTo1HAfter2H", RespondTo1HAfter2H}},
        {LineCode("2S"), {"RespondTo1HAfter2S", RespondTo1HAfter2S}},
        {LineCode("2N"), {"RespondTo1HAfter2N", RespondTo1HAfter2N}},
        {LineCode("3C"), {"RespondTo1HAfter3C", RespondTo1HAfter3C}},
        {LineCode("3D"), {"RespondTo1HAfter3D", RespondTo1HAfter3D}},
        {LineCode("3S"), {"RespondTo1HAfter3S", RespondTo1HAfter3S}},
        {LineCode("1CPa"), {"Advance1HOvercallAfter1CPa", Advance1HOvercallAfter1CPa}},
        {LineCode("1CDb"), {"Advance1HOvercallAfter1CDb", Advance1HOvercallAfter1CDb}},
        {LineCode("1C1S"), {"Advance1HOvercallAfter1C1S", Advance1HOvercallAfter1C1S}},
        {LineCode("1C1N"), {"Advance1HOvercallAfter1C1N", Advance1HAfter1CNotrumpOrClubRaise}},
        {LineCode("1C2C"), {"Advance1HOvercallAfter1C2C", Advance1HAfter1CNotrumpOrClubRaise}},
        {LineCode("1C2D"), {"Advance1HOvercallAfter1C2D", Advance1HOvercallAfter1C2D}},
        {LineCode("1C2H"), {"Advance1HOvercallAfter1C2H", Advance1HOvercallAfter1C2H}},
        {LineCode("1C2S"), {"Advance1HOvercallAfter1C2S", Advance1HOvercallAfter1C2S}},
        {LineCode("1C2N"), {"Advance1HOvercallAfter1C2N", Advance1HAfter1CTwoNotrumpOrThreeClubs}},
        {LineCode("1C3C"), {"Advance1HOvercallAfter1C3C", Advance1HAfter1CTwoNotrumpOrThreeClubs}},
        {LineCode("1C3N"), {"Advance1HOvercallAfter1C3N", PassRule}},
        {LineCode("1C5C"), {"Advance1HOvercallAfter1C5C", PassRule}},
        {LineCode("1DPa"), {"Advance1HOvercallAfter1DPa", Advance1HOvercallAfter1DPa}},
        {LineCode("1DDb"), {"Advance1HOvercallAfter1DDb", Advance1HOvercallAfter1DDb}},
        {LineCode("1D1S"), {"Advance1HOvercallAfter1D1S", Advance1HOvercallAfter1D1S}},
        {LineCode("1D1N"), {"Advance1HOvercallAfter1D1N", Advance1HOvercallAfter1D1N}},
        {LineCode("1D2C"), {"Advance1HOvercallAfter1D2C", Advance1HOvercallAfter1D2C}},
        {LineCode("1D2D"), {"Advance1HOvercallAfter1D2D", Advance1HOvercallAfter1D2D}},
        {LineCode("1D2H"), {"Advance1HOvercallAfter1D2H", Advance1HOvercallAfter1D2H}},
        {LineCode("1D2S"), {"Advance1HOvercallAfter1D2S", Advance1HOvercallAfter1D2S}},
        {LineCode("1D2N"), {"Advance1HOvercallAfter1D2N", Advance1HOvercallAfter1D2N}},
        {LineCode("1D3D"), {"Advance1HOvercallAfter1D3D", Advance1HOvercallAfter1D3D}},
        {LineCode("1D3N"), {"Advance1HOvercallAfter1D3N", PassRule}},
        {LineCode("1D5D"), {"Advance1HOvercallAfter1D5D", PassRule}},
    };
    // Only a full match of the whole line counts, so the order of the rows is free as long as no
    // line appears twice.
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // Lines without a row, such as RHO's 3H over the opening, end here under one common name.
    return {"CompeteAfter1H", PassRule};
}

}  // namespace bridge_competitive
