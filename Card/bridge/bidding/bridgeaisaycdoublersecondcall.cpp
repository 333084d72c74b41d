// The takeout doubler's second call, after partner's advance.
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycdoublersecondcall {

using namespace bridge_competitive;

// Partner passed the redouble and named no suit, and one more pass would end the auction with the
// redoubled opening standing, so no rule here passes. The rules depend on their order: an earlier
// one that holds must win over a later one. Length goes first, in tiers of six, five and four
// cards, and within a tier the majors go before diamonds. With shape 4=3=5=1 (spades, hearts,
// diamonds, clubs) the six-card tier fails, then the five diamonds give 1D ahead of the four
// spades.
void CompeteAfterDbPaOver1CRdPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // When a heart rule fails on Beats alone, spades are at least as long as hearts, so the spade
    // rule right below it takes the hand. The two rules work as a pair in each tier: without the
    // spade rule such a hand would drop to a lower tier.
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(D) >= 6, "1D");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(D) >= 5, "1D");
    // Longer majors were taken above, so here each major has at most four cards and a 4-4 hand is
    // decided by honours alone. Hearts worth 5 against spades worth 3 give 1H; 3 against 3 gives
    // 1S, because Beats needs a strict lead.
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    // Reached with at most three cards in each major and at most four diamonds, which leaves three
    // or more clubs, the opener's suit. A 3=3=4=3 hand ends here; a call is needed even without a
    // long suit.
    r.Otherwise("1D");
}

// Same escape from a redoubled opening, with clubs as the minor because diamonds are the opener's
// suit. A longer club suit beats a shorter major even though it costs a level: 5=1=1=6 fails both
// six-card major rules, then six clubs give 2C before the five spades are looked at.
void CompeteAfterDbPaOver1DRdPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    // What is left has at most three cards in each major and at most four clubs, hence at least
    // three diamonds. Both 3=3=3=4 and 3=3=4=3 end here, so 2C from this list can rest on three
    // cards.
    r.Otherwise("2C");
}

// Over a redoubled 1H the three remaining suits are spades and the minors. Spades lead each tier
// and can still be bid at the one level, while Beats chooses between the minors. A 4=2=5=2 hand
// fails the six-card tier and the five-spade rule, then bids 2D on five diamonds, longer than the
// two clubs, without reaching the four-spade rule.
void CompeteAfterDbPaOver1HRdPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(D) >= 6 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(D) >= 5 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(D) >= 4 && Beats(r, D, C), "2D");
    // Two kinds of hand meet here: those with four clubs that the diamonds do not beat, and those
    // with no four-card suit outside hearts. For the second kind 3=4=3=3 is an example, and it
    // bids 2C on three cards.
    r.Otherwise("2C");
}

// Over a redoubled 1S each escape has to be at the two level, so hearts have no price advantage
// and lead each tier simply as the remaining major. A 3=4=4=2 hand passes through the longer tiers
// and bids 2H, although diamonds are equally long. The last rule serves four clubs that diamonds
// do not beat as well as hands with no four-card suit outside spades.
void CompeteAfterDbPaOver1SRdPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 6 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 5 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(D) >= 4 && Beats(r, D, C), "2D");
    r.Otherwise("2C");
}

// Partner's 1D is judged by diamond length first: five raise, three or four pass, and the
// remaining rules see at most two diamonds. Those look for a major from six cards down to three. A
// 4=3=2=4 hand passes over the five-card rules and bids 1S; with 3=4=3=3 the three diamonds
// already settle on a pass.
void CompeteAfterDb1DOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(H) >= 6, "1H");
    // In the six- and five-card tiers spades come first without a look at honours, unlike the two
    // tiers below. A 5=5=2=1 hand therefore bids 1S even when its hearts are the stronger suit.
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(H) >= 5, "1H");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "1H");
    r.When(r.Len(S) >= 3, "1S");
    // At most two cards in each of diamonds, hearts and spades are left here, so the hand has at
    // least seven clubs and the call is in the opener's own suit.
    r.Otherwise("2C");
}

// With both minors bid by the opponents the question is only whether to raise partner's hearts:
// four cards raise, fewer pass. No other suit and no point count is read, which is why lines that
// differ only in the opener's rebid can share this list.
void CompeteAfterDb1HOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 4, "2H");
    r.Otherwise("P");
}

// Heart support decides first: five cards raise and three or four pass, so the later rules see at
// most two hearts. They search spades and diamonds by falling length, spades first in each tier. A
// 4=2=4=3 hand bids 1S, while 3=2=4=4 fails the four-spade rule and bids 2D.
void CompeteAfterDb1HOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(S) >= 3, "1S");
    r.When(r.Len(D) >= 3, "2D");
    // With at most two cards in each of the other suits the hand must hold at least seven clubs to
    // get this far.
    r.Otherwise("2C");
}

// The counterpart of the list over 1C with the minors exchanged: two or fewer hearts send the
// doubler to spades or clubs, the longer one first and spades on equal length. A 4=2=3=4 hand bids
// 1S; 3=2=4=4 bids 2C because the four-card club rule stands above the three-card spade rule.
void CompeteAfterDb1HOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(S) >= 6, "1S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(S) >= 5, "1S");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(S) >= 3, "1S");
    r.When(r.Len(C) >= 3, "2C");
    // Left over are hands with at most two cards in hearts, spades and clubs, so at least seven
    // diamonds.
    r.Otherwise("2D");
}

// A raise on four spades, otherwise a pass. Since it reads spades alone, the list does not depend
// on which suits the opponents hold, and the route table uses it after 1C 1H and 1D 1H as well as
// after 1C 1D. A rule added here about a red suit or clubs would have to hold for those auctions
// too.
void CompeteAfterDb1SOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 4, "2S");
    r.Otherwise("P");
}

// Five spades raise and three or four pass. With two or fewer, hearts and diamonds are tried tier
// by tier; both cost the two level over 1S, and hearts win equal lengths. A 2=4=4=3 hand bids 2H
// and 2=3=4=4 bids 2D, since the four-diamond rule precedes the three-heart rule.
void CompeteAfterDb1SOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(S) >= 3, "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(H) >= 3, "2H");
    r.When(r.Len(D) >= 3, "2D");
    // Needs at most two cards in spades, hearts and diamonds, so at least seven clubs.
    r.Otherwise("2C");
}

// After the spade tests the doubler has at most two spades and chooses between hearts and clubs,
// the suits the opener did not bid. Equal length favours hearts: 2=4=3=4 bids 2H. A clear club
// lead reverses that: 1=5=1=6 bids 2C in the six-card tier, before five hearts are considered.
void CompeteAfterDb1SOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(S) >= 3, "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(H) >= 3, "2H");
    r.When(r.Len(C) >= 3, "2C");
    // At most two cards in each of the other three suits remain, which means seven or more
    // diamonds.
    r.Otherwise("2D");
}

// With hearts bid by the opener and two or fewer spades, the choice is between the minors, and
// here honours count as well as length. Diamonds must beat clubs to be named; if they do not,
// clubs are at least as long and the next rule takes the hand. 2=4=4=3 gives 2D; 2=3=4=4 gives 2D
// only when the diamond honours are worth more than the club honours, else 2C.
void CompeteAfterDb1SOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(S) >= 3, "P");
    r.When(r.Len(D) >= 6 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(D) >= 5 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(D) >= 4 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 3 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 3, "2C");
    // Three or more cards in either minor would have been caught above, so this hand has at most
    // two of each, at most two spades and at least seven hearts.
    r.Otherwise("2H");
}

// Partner's 1NT is left in with a balanced hand, whatever its strength. An unbalanced hand takes
// it out with a major of five or more cards, and passes without one. A 5=4=3=1 hand fails both
// six-card rules and the five-heart rule, then bids 2S; 4=4=4=1 ends in a pass, since both other
// suits belong to the opponents.
void CompeteAfterDb1NOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    // Neither major can have six cards any more, so Beats compares two five-card suits by honours,
    // or five hearts with shorter spades by length.
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// The suits open to the doubler are spades and diamonds, the two the opponents have not bid. Being
// unbalanced alone is no reason to leave 1NT: five cards in one of those suits are needed too.
// 4=1=4=4 passes, 5=1=5=2 bids 2S because spades stand first, and 5=1=6=1 bids 2D since the
// six-card tier precedes the five-card one.
void CompeteAfterDb1NOver1C1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 5, "2D");
    r.Otherwise("P");
}

// Hearts and diamonds are the unbid suits here, with hearts first on equal length. With 1=5=6=1
// the six diamonds win over the five hearts and give 2D; 1=5=5=2 gives 2H. An unbalanced hand with
// only four-card suits outside the opponents' stays in 1NT.
void CompeteAfterDb1NOver1C1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 5, "2D");
    r.Otherwise("P");
}

// Only one suit has been bid against us, so the tiers go down to four-card majors and an
// unbalanced hand always moves out of 1NT; after two opposing suits the corresponding lists stop
// at five cards and pass. 1=4=4=4 bids 2H, the hearts being longer than the spades.
void CompeteAfterDb1NOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    // An unbalanced hand with no four-card major and fewer than five diamonds, such as 3=1=4=5.
    r.Otherwise("2D");
}

// Spades or clubs of five or more cards pull an unbalanced hand out of 1NT, spades first when
// equally long. 5=2=1=5 bids 2S, 4=1=4=4 passes. No honours are compared between the two suits,
// unlike the lists where Beats appears.
void CompeteAfterDb1NOver1D1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(C) >= 5, "2C");
    r.Otherwise("P");
}

// The same plan with hearts and clubs as the unbid pair. 2=5=1=5 bids 2H, 1=5=1=6 bids 2C because
// six cards are tried before five, and 1=4=4=4 passes for want of a five-card suit outside the
// opponents' diamonds and spades.
void CompeteAfterDb1NOver1D1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(C) >= 5, "2C");
    r.Otherwise("P");
}

// Over a single opposing suit an unbalanced hand must name something, so the majors are tried down
// to four cards and clubs take the rest. 4=4=1=4 is settled by the honours of the majors, with 2S
// on a tie; 3=1=5=4 has no four-card major and ends in 2C.
void CompeteAfterDb1NOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    r.Otherwise("2C");
}

// The opponents hold both majors, which leaves the minors. Diamonds are tried first in each tier
// without comparing honours, so 1=2=5=5 bids 2D even when the clubs are stronger. The list also
// serves the line in which the double came after 1H and 1S and the opponents have since passed
// twice.
void CompeteAfterDb1NOver1H1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.Otherwise("P");
}

// Spades lead each tier and the minors are told apart by Beats. 4=1=4=4 leaves 1NT for 2S; 3=1=5=4
// fails the spade rules and the six-card tier, then bids 2D because five diamonds are longer than
// four clubs. An unbalanced hand is never left in 1NT here.
void CompeteAfterDb1NOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 5 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(D) >= 4 && Beats(r, D, C), "2D");
    // Collects four clubs that the diamonds did not beat as well as unbalanced hands with no
    // four-card suit outside hearts.
    r.Otherwise("2C");
}

// With spades bid by the opener hearts are the major to look for, then the better minor. 1=4=4=4
// bids 2H in the four-card tier, and 3=1=4=5 bids 2C earlier, in the five-card tier, so its four
// diamonds are never compared.
void CompeteAfterDb1NOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 6 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 5 && Beats(r, D, C), "2D");
    r.When(r.Len(C) >= 5, "2C");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(D) >= 4 && Beats(r, D, C), "2D");
    // Four clubs not beaten by diamonds, or no four-card suit outside spades: both give 2C, so the
    // bid does not promise length.
    r.Otherwise("2C");
}

// Partner's 2C is a bid in the opener's suit, not an offer to play in clubs, so no rule here
// passes and clubs count only for the 3NT test. A balanced hand with honours in each suit bids 3NT
// without a point count; the rest name their longest side suit. 4=4=4=1 with equally strong majors
// fails Beats for hearts and bids 3S.
void CompeteAfterDb2COver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Clubs must reach 3 because the opponents bid them, the other suits only 2. On the usual
    // 4-3-2-1 count a king covers the clubs and a queen is enough elsewhere; clubs headed by a
    // queen alone fail and send the hand on to the suit rules.
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3,
           "3NT");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 4, "3S");
    // Reached with no four-card major and fewer than five diamonds, so a balanced hand that fell
    // short in one suit of the 3NT test can end here on three diamonds.
    r.Otherwise("3D");
}

// Partner's clubs are natural, so this list weighs game, a pass and a heart suit in that order.
// The two 5C rules trade a point for a card: 17 with five clubs or 16 with six. With 16 points and
// five clubs both fail, and the hand goes on to the 3NT test and then, holding four or more clubs,
// to a pass.
void CompeteAfterDb2COver1D1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 16 && r.Len(C) >= 6, "5C");
    // The Len tests matter beside the honour tests: a singleton king is worth 3 yet fails Len >=
    // 2. Spades and diamonds, bid by the opponents, need 3; unbid hearts need 2. Clubs are not
    // tested, as partner bid them.
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    r.When(r.Len(C) >= 4, "P");
    r.When(r.Len(H) >= 6, "2H");
    // This test lies between the six-heart and five-heart rules on purpose. Three clubs yield to
    // six hearts but not to five: 3=6=1=3 bids 2H, 3=5=2=3 passes, and five hearts are shown only
    // with two clubs or fewer, as in 3=5=3=2.
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(H) >= 5, "2H");
    r.Otherwise("P");
}

// The same ladder as after 1D and 1S with the majors exchanged: hearts are now the opposing suit
// that needs 3 for 3NT, and spades the suit to escape to. A 15-point 2=3=3=5 hand misses both 5C
// rules, so it bids 3NT if spades, hearts and diamonds reach 2, 3 and 3, and otherwise passes on
// its five clubs.
void CompeteAfterDb2COver1D1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 16 && r.Len(C) >= 6, "5C");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    r.When(r.Len(C) >= 4, "P");
    r.When(r.Len(S) >= 6, "2S");
    // Six spades have already been taken out by the rule above, so with three clubs only a spade
    // suit of five or fewer is kept from bidding.
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// Without a bid from the opener's partner this list holds no game rule and reads no points. Six
// clubs raise, three to five pass, and two or fewer turn to a major down to four cards. 4=4=3=2 is
// decided by honours between the majors, with 2S on a tie.
void CompeteAfterDb2COver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    // At most two clubs and three cards in each major are left, so the hand has five or more
    // diamonds, the opener's suit, and stays in 2C.
    r.Otherwise("P");
}

// Both majors are bid against us, so each must hold honours worth 3 for 3NT, and diamonds, the one
// unbid suit, need 2 and are also the only suit to escape to. Club length blocks that escape by
// degrees: four clubs stop any diamond bid, three clubs stop it on five diamonds but not on six.
void CompeteAfterDb2COver1H1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 16 && r.Len(C) >= 6, "5C");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    // Strong hands with five or more clubs that reach 17, or six that reach 16, were sent to 5C
    // above; what passes here either lacks the points or lacks the length.
    r.When(r.Len(C) >= 4, "P");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(D) >= 5, "2D");
    r.Otherwise("P");
}

// Club length is settled first, and only a hand with at most two clubs looks at spades and
// diamonds. Spades go first on equal length, so 4=3=4=2 bids 2S, while 4=2=5=2 bids 2D because
// five diamonds are tried before four spades.
void CompeteAfterDb2COver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(D) >= 4, "2D");
    // With at most two clubs, three spades and three diamonds, at least five hearts remain, and 2C
    // is left alone.
    r.Otherwise("P");
}

// Hearts take the place of spades as the major to escape to. 3=4=4=2 bids 2H; 2=4=5=2 bids 2D from
// the higher tier. Three clubs are enough to pass even with a longer red suit: 1=5=4=3 never
// reaches the heart rules.
void CompeteAfterDb2COver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 6, "2D");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 5, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(D) >= 4, "2D");
    // The hand here has five or more spades, since clubs are limited to two cards and each red
    // suit to three.
    r.Otherwise("P");
}

// Diamonds were bid by the opponents, so 2D asks for a description and no rule passes. 3NT needs
// balance and honours in each suit; otherwise a major is named at the three level, hearts only
// when they beat spades. Length comes first: 5=4=2=2 without the 3NT honours bids 3S from the
// five-card tier, even with stronger hearts.
void CompeteAfterDb2DOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Both suits bid by the opponents, clubs and diamonds, need 3 each, the majors 2 each.
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3,
           "3NT");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    // Besides four spades this takes equally good four-card majors and hands with no major of four
    // cards, so 3S is no promise of length.
    r.Otherwise("3S");
}

// Natural diamonds get the ladder used for clubs: 17 points with five cards or 16 with six for 5D,
// then 3NT, then a pass or a spade bid. In the 3NT test hearts and clubs, the opponents' suits,
// need 3 and two cards each. With 16 points and five diamonds but only a queen in clubs, the hand
// falls to a pass.
void CompeteAfterDb2DOver1C1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 16 && r.Len(D) >= 6, "5D");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 4, "P");
    r.When(r.Len(S) >= 6, "2S");
    // Diamond support of exactly three outranks five spades but not six: 5=2=3=3 passes, 6=1=3=3
    // bids 2S by the rule above, and 5=3=2=3 reaches the 2S rule below.
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// Spades and clubs are the suits to hold here, each worth 3, with hearts worth 2 as the unbid
// suit. A hand that misses both game rules and 3NT passes with four diamonds, and otherwise may
// show hearts: six of them with up to three diamonds, five only with at most two.
void CompeteAfterDb2DOver1C1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 16 && r.Len(D) >= 6, "5D");
    // A void or singleton in spades, hearts or clubs rules out 3NT whatever the honours are worth,
    // because each of the three also needs two cards.
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 4, "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) >= 5, "2H");
    r.Otherwise("P");
}

// Only clubs are bid against us, so clubs need 3 for 3NT and both majors need 2 and are open as
// escapes. Beats picks between them inside each tier. With 14 points 5=5=1=2 goes past the game
// rules and the diamond tests and bids 2H or 2S by honours, spades on a tie.
void CompeteAfterDb2DOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 16 && r.Len(D) >= 6, "5D");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 4, "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    // With exactly three diamonds, five-card majors stay hidden and the hand passes; four or more
    // diamonds passed two steps earlier, before even a six-card major.
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// A bid in the opener's own diamonds, so the doubler must describe the hand and cannot pass. The
// 3NT test asks 3 in diamonds and 2 in each other suit. After it the majors and then clubs are
// tried by length: 3=4=1=5 fails the six-card tier and the five-card major rules and bids 3C on
// five clubs, ahead of its four hearts.
void CompeteAfterDb2DOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 4, "3S");
    // No four-card major and fewer than five clubs. A balanced 3=3=4=3 hand that lacks honours in
    // one suit ends here with three clubs.
    r.Otherwise("3C");
}

// Opponents hold hearts and clubs, partner diamonds. Six diamonds raise and three to five pass; a
// hand with at most two goes to 2S, the one suit nobody has bid, with no test of its length.
// 4=3=2=4 therefore bids 2S on four cards.
void CompeteAfterDb2DOver1H2CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(D) >= 3, "P");
    r.Otherwise("2S");
}

// With both majors held by the opponents there is no major to escape to, so the choice is game or
// a pass. 5D needs 17 points with five diamonds or 16 with six; 3NT needs 15 with honours of 3 in
// each major and 2 in clubs. A hand of 14 points passes, even with a poor diamond fit.
void CompeteAfterDb2DOver1H1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 16 && r.Len(D) >= 6, "5D");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

// Diamond length decides first; with two or fewer the doubler tries spades at the two level, then
// clubs at the three level. Equal length favours spades, so 4=3=2=4 bids 2S, while 4=2=2=5 bids 3C
// since five clubs come before four spades. No points are read, though 3C raises the level.
void CompeteAfterDb2DOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(C) >= 4, "3C");
    // At most two diamonds, three spades and three clubs leave at least five hearts opposite the
    // opener's suit, and the list stays in 2D.
    r.Otherwise("P");
}

// Hearts are the only suit left unbid. After the diamond tests four of them are enough for 2H:
// 4=4=2=3 bids 2H, and 5=3=2=3 passes since its long suit is the opener's. This differs from the
// list over 1H and 2C, where the unbid major is bid without a length test.
void CompeteAfterDb2DOver1S2CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) >= 4, "2H");
    r.Otherwise("P");
}

// Hearts lead each tier at the two level and clubs follow at the three level. 3=4=2=4 bids 2H,
// 2=4=2=5 bids 3C from the five-card tier. Three diamonds already mean a pass, so 1=4=3=5 does not
// show either suit.
void CompeteAfterDb2DOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) >= 6, "2H");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(C) >= 4, "3C");
    // Two diamonds and three cards in hearts and clubs are the most this hand can hold, so five or
    // more spades are left.
    r.Otherwise("P");
}

// A fit for partner's hearts is raised to game with 15 points on four cards, or on five cards at
// any strength. 3NT follows for strong hands without the fit, then passes and spade escapes. A
// 14-point 4=4=3=2 hand passes on its four hearts; with one point more it bids 4H. The jump to 2D
// by the opener's partner uses the same list.
void CompeteAfterDb2HOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    // Hands with 15 points and four hearts, and those with five hearts, have been taken above, so
    // 3NT is only ever chosen with three hearts or fewer. That is why hearts are missing from the
    // test: they are partner's suit.
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 4, "P");
    r.When(r.Len(S) >= 6, "2S");
    // Three hearts outrank five spades, not six. 6=3=2=2 short of 15 points bids 2S by the rule
    // above, 5=3=3=2 passes here.
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// A bid in hearts, which the opponents have bid, so no rule passes. The route table sends both 1C
// 1H and 1H 2C here, which works because clubs and hearts are the opposing pair either way and
// both need honours of 3 for 3NT. Other hands show spades or diamonds by length, spades first:
// 4=2=4=3 without the 3NT honours bids 3S.
void CompeteAfterDb2HOver1C1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3,
           "3NT");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(S) >= 4, "3S");
    // Takes four or fewer diamonds with at most three spades, so a 3=3=3=4 hand short of honours
    // in one suit bids 3D on three cards.
    r.Otherwise("3D");
}

// Game in hearts on 15 points and four cards or on five cards, 3NT with the honours for it, and
// otherwise a pass. Diamonds are the only unbid suit and are not offered as an escape. The list
// also answers 1S followed by 2C: the 3NT test asks 3 in spades and clubs, whichever of the two
// was bid first.
void CompeteAfterDb2HOver1C1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

// Over a lone 1C the honours needed for 3NT are 3 in clubs and 2 in spades and diamonds. Hands
// outside game pass on four hearts; with fewer they may run to a six-card suit, spades before
// diamonds. 6=1=1=5 bids 2S, 1=3=6=3 bids 3D although it holds three hearts.
void CompeteAfterDb2HOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 4, "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(D) >= 6, "3D");
    // Placed after both six-card rules and before five spades, so three hearts hold back only the
    // shorter spade suit: 5=3=3=2 passes, 5=2=3=3 bids 2S when the game rules do not apply.
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// The game rules are those used after 1C and 1D, since clubs and diamonds are again the opposing
// pair and each needs 3 for 3NT. What differs is the end: a hand that misses them passes at once,
// and six spades are not shown here, so the two lists cannot be merged without changing calls.
void CompeteAfterDb2HOver1D2CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

// Hearts are an opposing suit, so partner's 2H asks and the doubler has to answer. Diamonds and
// hearts need honours of 3 for 3NT, spades and clubs 2, which suits both auctions routed here, 1D
// 1H and 1H 2D. Without 3NT the longer of spades and clubs is shown, spades first: 5=2=1=5 bids
// 3S.
void CompeteAfterDb2HOver1D1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(S) >= 4, "3S");
    // At most three spades and four clubs remain. 3=3=4=3 with too little in one suit for 3NT
    // comes down to 3C.
    r.Otherwise("3C");
}

// Raises to 4H or 3NT or a pass, with no escape to clubs. Spades and diamonds are the opponents'
// suits and need 3 each in the 3NT test, clubs 2; the table uses it for 1D 1S and for 1S 2D alike.
// With 15 points, three hearts and clubs worth only 1, the hand passes.
void CompeteAfterDb2HOver1D1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

// Like the list over 1C with the minors exchanged: diamonds need 3 for 3NT and clubs 2, and six
// clubs are the minor that may be shown at the three level. 2=2=3=6 with 14 points fails the game
// rules, has no four hearts and no six spades, and bids 3C.
void CompeteAfterDb2HOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 4, "P");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "3C");
    // Three hearts pass only after both six-card suits were ruled out, and before a five-card
    // spade suit can be bid, so 5=3=2=3 with 14 points passes.
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(S) >= 5, "2S");
    r.Otherwise("P");
}

// Partner bids the opener's own hearts, so this list never passes. 3NT asks 3 in hearts and 2 in
// each other suit of a balanced hand; failing that, spades, clubs and diamonds are tried in that
// order within each tier. 4=1=4=4 bids 3S and 3=2=4=4 without the honours bids 3C, because clubs
// stand before diamonds and no honours are compared.
void CompeteAfterDb2HOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(C) >= 4, "3C");
    // With no four-card suit among spades and clubs and at most four diamonds, the hand ends here,
    // whether it has four diamonds or fewer.
    r.Otherwise("3D");
}

// The quiet heart list: no point count, no game and no 3NT. Six hearts raise one level, three to
// five pass, and a hand with at most two hearts bids only a six-card minor, diamonds first.
// 2=1=5=5 has two long minors but neither of six cards, so it passes.
void CompeteAfterDb2HOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(H) >= 3, "P");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Four spades with 15 points or five at any strength go to 4S. After that 3NT needs 3 in each
// minor and 2 in hearts, since both minors are held by the opponents; the routes reach this list
// after 1C 1D, after 1C 2D and after 1D 2C. Fewer spades leave six hearts as the one escape, at
// the three level.
void CompeteAfterDb2SOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    // Only hands below 15 points still have four spades at this point. Three spades do not stop
    // the next rule: 3=6=2=2 with 14 points bids 3H.
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(H) >= 6, "3H");
    r.Otherwise("P");
}

// Clubs and hearts are the opposing pair in each auction routed here, 1C 1H, 1C 2H and 1H 2C, so
// each needs 3 in the 3NT test and diamonds 2. Diamonds are also the single escape suit, on six
// cards only. With 14 points 2=3=6=2 bids 3D, 2=3=5=3 passes.
void CompeteAfterDb2SOver1C1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(D) >= 6, "3D");
    r.Otherwise("P");
}

// Spades are an opposing suit, so partner's 2S asks for a description and nothing here passes. The
// honours test wants 3 in spades and clubs and serves 1C 1S and 1S 2C equally. Otherwise hearts
// and then diamonds are shown by length: 3=4=5=1 bids 3D since five diamonds are tried before four
// hearts.
void CompeteAfterDb2SOver1C1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3,
           "3NT");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(H) >= 4, "3H");
    // Holds at most three hearts and four diamonds. A 4=3=3=3 hand without enough honours for 3NT
    // bids 3D here on three cards.
    r.Otherwise("3D");
}

// With only clubs bid against us, 3NT needs 3 in clubs and 2 in both red suits, and both red suits
// are open as escapes on six cards, hearts before diamonds. Four spades are tested before them:
// 4=6=1=2 with 14 points passes rather than bid 3H, while 3=6=2=2 does bid it.
void CompeteAfterDb2SOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    // Spade length is not tested, yet a hand that gets here with 15 points has at most three: with
    // four it was sent to 4S two rules earlier.
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 3 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(D) >= 6, "3D");
    r.Otherwise("P");
}

// The 3NT test asks 3 in both red suits, the opponents' pair whether the auction went 1D 1H or 1H
// 2D, and 2 in clubs. Clubs are then the only escape, on six cards. A 15-point 3=2=2=6 hand with
// enough in diamonds and clubs but just a queen in hearts misses 3NT and bids 3C.
void CompeteAfterDb2SOver1D1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Another list that has to answer, as spades belong to the opponents. A balanced hand with 3 in
// spades and diamonds and 2 in hearts and clubs bids 3NT, with no point count. If not, hearts lead
// clubs in each tier: 1=5=2=5 bids 3H, 1=4=3=5 bids 3C because the five-card tier comes first.
void CompeteAfterDb2SOver1D1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(H) >= 4, "3H");
    // No four hearts and no five clubs are left, so 4=3=3=3 short of 3NT ends in 3C on three
    // cards.
    r.Otherwise("3C");
}

// The spade raises and the 3NT honours are the same as after 1D 1H, the opposing suits being the
// same. The difference is the last step: after the jump to 2H a hand outside these rules passes,
// and six clubs are not shown at the three level.
void CompeteAfterDb2SOver1D2HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

// Diamonds need 3 for 3NT, hearts and clubs 2. Hands without a game rule pass on four spades, and
// with three or fewer may show six hearts or six clubs, hearts first. 2=5=1=5 passes, because
// five-card suits are not worth the three level here.
void CompeteAfterDb2SOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// The cue bid is in spades, and hearts too are the opponents', so the majors need 3 each for 3NT
// and the minors 2. Otherwise a minor is named and diamonds win equal lengths without an honours
// test: 1=2=5=5 bids 3D, 2=3=4=4 short of 3NT bids 3D as well.
void CompeteAfterDb2SOver1H1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 4, "3D");
    // Fewer than four diamonds and at most four clubs are left, so this bid may rest on three
    // clubs, as with 4=3=3=3.
    r.Otherwise("3C");
}

// Hearts must be worth 3 with two cards for 3NT, the minors 2 each. After the pass on four spades
// a six-card minor may be shown, diamonds before clubs. With 14 points 3=2=6=2 bids 3D though it
// holds three spades, and 3=2=5=3 passes.
void CompeteAfterDb2SOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Partner bids the opener's spades, so the doubler answers in each case. 3NT needs 3 in spades and
// 2 elsewhere; otherwise hearts, clubs and diamonds are tried in that order by length. 1=4=4=4
// bids 3H, 2=3=4=4 bids 3C, clubs being listed ahead of diamonds.
void CompeteAfterDb2SOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(H) >= 4, "3H");
    r.When(r.Len(C) >= 4, "3C");
    // Everything with at most three hearts, three clubs and four diamonds, for instance a 4=3=3=3
    // hand that lacked honours in one suit.
    r.Otherwise("3D");
}

// The opponents opened at the two level, and here four spades are always worth a raise: to 4S with
// 15 points, to 3S below that. With fewer than four spades the hand passes whatever its points.
// The order matters, because the 3S rule without a point test would otherwise take the strong
// hands too.
void CompeteAfterDb2SOver2D2HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 4, "3S");
    r.Otherwise("P");
}

// Partner's 2NT is raised with 15 points when the unbid majors each have two cards and honours
// worth 2. Clubs and diamonds, the opponents' suits, are not checked, in contrast to the lists
// where the doubler bids 3NT over a suit. Below that a balanced hand passes and an unbalanced one
// may show a six-card major. The routes add 1C 2D and 1D 2C.
void CompeteAfterDb2NOver1C1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.Len(S) >= 2 && r.Len(H) >= 2, "3NT");
    // Standing before the suit rules, this keeps a balanced hand in 2NT even with a six-card
    // major; only after it do long suits count.
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.Otherwise("P");
}

// Spades and diamonds are the unbid suits, so they are the ones tested for 3NT and the ones that
// may be shown on six cards. With 15 points and a singleton diamond king, Len(D) >= 2 fails and
// 3NT is ruled out. The test fits 1C 1H, 1C 2H and 1H 2C because it never looks at the opposing
// suits.
void CompeteAfterDb2NOver1C1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 2 && r.Len(S) >= 2 && r.Len(D) >= 2, "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(D) >= 6, "3D");
    r.Otherwise("P");
}

// Hearts and diamonds carry both the 3NT test and the escapes here. An unbalanced 14-point 1=6=3=3
// hand bids 3H, 1=5=5=2 passes since neither suit has six cards. The same list answers 1C 2S and
// 1S 2C, where the unbid pair is the same.
void CompeteAfterDb2NOver1C1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.Len(H) >= 2 && r.Len(D) >= 2, "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(D) >= 6, "3D");
    r.Otherwise("P");
}

// Over a single opposing suit three suits are unbid, so the 3NT test asks 2 points and two cards
// in spades, hearts and diamonds. Unbalanced hands that miss it may leave for a six-card suit, the
// better major first and then diamonds. 3=1=6=3 with 14 points bids 3D; 4=4=4=1 passes.
void CompeteAfterDb2NOver1CPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(D) >= 6, "3D");
    r.Otherwise("P");
}

// Spades and clubs are the unbid suits after 1D 1H, 1D 2H and 1H 2D, the auctions that share this
// list. 15 points with a queen and two cards in each is enough for 3NT. The opener's side suits
// stay untested, so strength in diamonds and hearts adds to HCP but is not required.
void CompeteAfterDb2NOver1D1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 && r.Len(C) >= 2, "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// The raise to 3NT depends on hearts and clubs, unbid whether the opponents bid 1D and spades or
// 1S and diamonds. With 15 points 1=3=5=4 and queens in hearts and clubs it holds, even with a
// singleton spade. Weaker unbalanced hands show six hearts or else six clubs.
void CompeteAfterDb2NOver1D1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 && r.Len(C) >= 2, "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Diamonds are the opener's, so the majors and clubs are tested for 3NT. Of two six-card majors
// Beats chooses the better, and if hearts fail it spades follow at once. With 16 points and a void
// in spades 3NT is refused, and 0=4=5=4 then passes for want of a six-card suit.
void CompeteAfterDb2NOver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Only the minors are unbid, and they decide both 3NT and the escapes, diamonds first. The list
// covers 1H with 1S or 2S and 1S with 2H, along with opener rebids at the three level. 3=2=2=6
// with 14 points passes if Balanced accepts it, and bids 3C if it does not.
void CompeteAfterDb2NOver1H1SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2 && r.Len(D) >= 2 && r.Len(C) >= 2, "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Three unbid suits, spades, diamonds and clubs, must each bring 2 points and two cards for 3NT.
// Otherwise an unbalanced hand shows its six-card suit; with two of them the order spades,
// diamonds, clubs decides. 1=0=6=6 bids 3D, honours playing no part in the choice.
void CompeteAfterDb2NOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// Hearts and the minors are tested, spades being the opener's. At 15 points 1=4=4=4 with at least
// a queen in each long suit bids 3NT despite its singleton, because this rule stands above the
// Balanced test and does not ask for balance. The same shape at 14 points passes.
void CompeteAfterDb2NOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2 && r.Len(H) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Balanced(), "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.Otherwise("P");
}

// After a two-level opening the raise of 2NT asks more of the unbid suits: 3 in spades and in
// clubs instead of 2. There is no suit escape, and no length is tested beside the honours. With 15
// points and only a queen in clubs the hand passes.
void CompeteAfterDb2NOver2D2HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// Hearts and clubs are the unbid pair and each needs honours of 3, a king or a queen with the jack
// on the usual count. Both conditions and the 15 points must hold together; 18 points with hearts
// worth 2 still pass.
void CompeteAfterDb2NOver2D2SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// With only diamonds bid against us, three suits need 3 each, which takes 9 of the 15 points. An
// 8-point diamond holding in a 16-point hand leaves 8 for the other suits, so such a hand cannot
// meet the test and passes.
void CompeteAfterDb2NOver2DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// Both majors belong to the opponents, so the test falls on the minors. Diamonds worth 4 and clubs
// worth 3 in a 15-point hand give 3NT; move one of those club points to a major and the hand
// passes with the same total.
void CompeteAfterDb2NOver2H2SPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// Spades, diamonds and clubs each need 3, hearts are left out as the opener's suit. Six cards in a
// minor or in spades change nothing here: without the honours a long suit is not shown and 2NT
// stands.
void CompeteAfterDb2NOver2HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// The same test over 2S, on hearts, diamonds and clubs. A hand with 4, 4 and 2 in these suits has
// 10 points there and still passes even if spades bring it to 15, because each suit is checked by
// itself.
void CompeteAfterDb2NOver2SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3, "3NT");
    r.Otherwise("P");
}

// Partner's clubs at the three level need one card less for 5C than after 2C: 17 points with four,
// or 15 with five. 3NT comes next, with 3 in diamonds and 2 in each major. Three clubs then pass,
// and only a shorter holding lets a six-card major be shown. A 16-point hand with four clubs
// misses 5C and may still bid 3NT.
void CompeteAfterDb3COver1DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 4, "5C");
    r.When(r.HCP() >= 15 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    // Below the game rules any club holding of three or more stays in 3C, so even 2=6=2=3 passes;
    // 3=6=2=2 goes on and bids 3H.
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.Otherwise("P");
}

// The 5C rules are the same whichever suit was opened; only the honours and the escapes follow the
// opening. Hearts need 3 for 3NT, spades and diamonds 2. With at most two clubs six diamonds are
// tried before six spades, the cheaper bid first.
void CompeteAfterDb3COver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 4, "5C");
    r.When(r.HCP() >= 15 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(S) >= 6, "3S");
    r.Otherwise("P");
}

// Spades take the higher minimum of 3 in the 3NT test, hearts and diamonds 2. A 15-point 3=4=2=4
// hand has too few points for 5C on four clubs, so it bids 3NT with the honours and passes without
// them. Escapes are six diamonds or six hearts, with at most two clubs.
void CompeteAfterDb3COver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(C) >= 4, "5C");
    r.When(r.HCP() >= 15 && r.Len(C) >= 5, "5C");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(D) >= 2,
           "3NT");
    r.When(r.Len(C) >= 3, "P");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 6, "3H");
    r.Otherwise("P");
}

// Diamonds were raised or bid by the opponents, so 3D is an asking bid and each rule names a call.
// The rules match those after 1C 1D and partner's 2D one for one: 3NT when balanced with 3 in both
// minors and 2 in both majors, else a major. A change to one of the two lists makes them differ.
void CompeteAfterDb3DOver1C2DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 3,
           "3NT");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    // Takes four spades, equally good four-card majors and hands with no four-card major at all,
    // such as 3=3=3=4 short of 3NT.
    r.Otherwise("3S");
}

// Here the opponents have bid diamonds twice and clubs not at all, so clubs need only 2 for 3NT
// where the list over 1C and 2D asks for 3. The major rules are unchanged: 4=5=2=2 without the 3NT
// honours bids 3H on length, whatever the spades are worth.
void CompeteAfterDb3DOver1D2DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6, "3S");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.Otherwise("3S");
}

// For natural diamonds at the three level 5D takes 17 points with four cards or 15 with five. 3NT
// asks 3 in hearts and 2 in spades and clubs. After that three diamonds pass and six spades are
// the only escape, open to hands with two diamonds or fewer: 6=3=2=2 with 14 points bids 3S.
void CompeteAfterDb3DOver1HPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, "5D");
    r.When(r.HCP() >= 15 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(S) >= 6, "3S");
    r.Otherwise("P");
}

// The mirror of the list over 1H: spades now need 3 for 3NT, and six hearts are the escape. Clubs
// are not offered, as they would need the four level. 2=6=3=2 with 14 points passes on its three
// diamonds, 3=6=2=2 bids 3H.
void CompeteAfterDb3DOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, "5D");
    r.When(r.HCP() >= 15 && r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(H) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) >= 6, "3H");
    r.Otherwise("P");
}

// Partner bids the suit opened at the two level, so the doubler must answer, and length shows in
// the level: a five-card major goes straight to game, a shorter one is bid at the three level.
// 5=3=1=4 bids 4S; 3=3=3=4 without the 3NT honours bids 3H if its hearts are stronger, else 3S.
// Doubled and redoubled variants use the same answers.
void CompeteAfterDb3DOver2DPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    // This tier covers six cards and more as well, since no longer tier stands above it. With 5=5
    // in the majors the stronger suit is chosen, spades on a tie.
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "4H");
    r.When(r.Len(S) >= 5, "4S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "3H");
    // Reached with equal three-card majors, with exactly three spades and fewer hearts, or with a
    // hand short in both majors, so 3S shows no particular length.
    r.Otherwise("3S");
}

// Partner's jump to 3H makes three cards enough for 4H with 15 points, and four at any strength,
// one fewer than after 2H. Any hand that reaches the 3NT test with 15 points thus has at most two
// hearts. It needs 3 in spades and 2 in both minors; a 14-point hand with three hearts passes.
void CompeteAfterDb3HOver1SPaPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(H) >= 3, "4H");
    r.When(r.Len(H) >= 4, "4H");
    r.When(r.HCP() >= 15 && r.SuitHCP(S) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2 && r.Len(S) >= 2 &&
               r.Len(D) >= 2 && r.Len(C) >= 2,
           "3NT");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycdoublersecondcall

namespace bridge_competitive {

// Looks up the doubler's list by the exact pair of line codes and returns its row's route by
// value; nothing is called here, the caller gets a name and a function pointer. A pair without a
// row gives a null route, so a line that differs by one call, say a double instead of a pass,
// needs its own row. The name string and the pointer are separate entries and must be kept in step
// by hand.
BridgeAISAYCRoute RouteDoublerSecondCall(int32_t own, int32_t opposing) {
    using namespace bridgeaisaycdoublersecondcall;
    // Built at compile time, since LineCode is constexpr. Rows outnumber lists because a list is
    // shared where its tests fit: 1C 1H and 1H 2C both lead to CompeteAfterDb2HOver1C1HPa, as
    // clubs and hearts are the opponents' suits in both. Many rows differ only in the opponents'
    // last call, such as a pass or the opener's rebid. A new row must repeat both own lines, and
    // of two rows with the same pair the earlier would win.
    static constexpr struct {
        // Our double followed by partner's advance, one hex digit per call with a filler digit for
        // each extra level of a jump. Db1D becomes 0xB2, Db2D 0xB7 and Db3D 0xBD7: the digit 7
        // marks diamonds bid with a jump, the D before it the second level skipped.
        int32_t own;
        // The code of the same two calls with a pass in front, so DbPa, 0xBE, pairs with PaDbPa,
        // 0xEBE. It must name the same advance as own, or the row would send two different
        // auctions to one list.
        int32_t balancingOwn;  // the same advance after our balancing double
        // The opponents' calls from the opening on, passes included. After 1C, double, pass, 1D,
        // pass the line is 1CPaPa, 0x1EE. When the double came only after two passes the opponents
        // have made one call more and the line is 1CPaPaPa, 0x1EEE, which is why such pairs of
        // rows name the same list.
        int32_t opposing;
        // What the caller receives: the list's name as text and the list itself. Both are set in
        // each row, so a null list in the result means that no row matched.
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1CRdPa"),
         {"CompeteAfterDbPaOver1CRdPa", CompeteAfterDbPaOver1CRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1CPaRdPa"),
         {"CompeteAfterDbPaOver1CRdPa", CompeteAfterDbPaOver1CRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1DRdPa"),
         {"CompeteAfterDbPaOver1DRdPa", CompeteAfterDbPaOver1DRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1DPaRdPa"),
         {"CompeteAfterDbPaOver1DRdPa", CompeteAfterDbPaOver1DRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1HRdPa"),
         {"CompeteAfterDbPaOver1HRdPa", CompeteAfterDbPaOver1HRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1HPaRdPa"),
         {"CompeteAfterDbPaOver1HRdPa", CompeteAfterDbPaOver1HRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1SRdPa"),
         {"CompeteAfterDbPaOver1SRdPa", CompeteAfterDbPaOver1SRdPa}},
        {LineCode("DbPa"),
         LineCode("PaDbPa"),
         LineCode("1SPaRdPa"),
         {"CompeteAfterDbPaOver1SRdPa", CompeteAfterDbPaOver1SRdPa}},
        {LineCode("Db1D"),
         LineCode("PaDb1D"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb1DOver1CPaPa", CompeteAfterDb1DOver1CPaPa}},
        {LineCode("Db1D"),
         LineCode("PaDb1D"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb1DOver1CPaPa", CompeteAfterDb1DOver1CPaPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D1S"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D1N"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D2C"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D2D"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D2S"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb1HOver1C1DPa", CompeteAfterDb1HOver1C1DPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb1HOver1CPaPa", CompeteAfterDb1HOver1CPaPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb1HOver1CPaPa", CompeteAfterDb1HOver1CPaPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb1HOver1DPaPa", CompeteAfterDb1HOver1DPaPa}},
        {LineCode("Db1H"),
         LineCode("PaDb1H"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb1HOver1DPaPa", CompeteAfterDb1HOver1DPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D1N"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D2C"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D2D"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D2H"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D2S"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H1N"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H2C"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H2D"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H2H"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H2S"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H2N"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb1SOver1C1DPa", CompeteAfterDb1SOver1C1DPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb1SOver1CPaPa", CompeteAfterDb1SOver1CPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb1SOver1CPaPa", CompeteAfterDb1SOver1CPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb1SOver1DPaPa", CompeteAfterDb1SOver1DPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb1SOver1DPaPa", CompeteAfterDb1SOver1DPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb1SOver1HPaPa", CompeteAfterDb1SOver1HPaPa}},
        {LineCode("Db1S"),
         LineCode("PaDb1S"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb1SOver1HPaPa", CompeteAfterDb1SOver1HPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D2C"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D2D"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D2H"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D2S"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb1NOver1C1DPa", CompeteAfterDb1NOver1C1DPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H2C"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H2D"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H2H"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H2S"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H2N"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb1NOver1C1HPa", CompeteAfterDb1NOver1C1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1SPa"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S2C"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S2D"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S2H"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S2S"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S2N"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S3C"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S3D"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S3H"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1C1S3S"),
         {"CompeteAfterDb1NOver1C1SPa", CompeteAfterDb1NOver1C1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb1NOver1CPaPa", CompeteAfterDb1NOver1CPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb1NOver1CPaPa", CompeteAfterDb1NOver1CPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb1NOver1D1HPa", CompeteAfterDb1NOver1D1HPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1D1SPa"),
         {"CompeteAfterDb1NOver1D1SPa", CompeteAfterDb1NOver1D1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb1NOver1DPaPa", CompeteAfterDb1NOver1DPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb1NOver1DPaPa", CompeteAfterDb1NOver1DPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1H1SPa"),
         {"CompeteAfterDb1NOver1H1SPa", CompeteAfterDb1NOver1H1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1H1SPaPa"),
         {"CompeteAfterDb1NOver1H1SPa", CompeteAfterDb1NOver1H1SPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb1NOver1HPaPa", CompeteAfterDb1NOver1HPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb1NOver1HPaPa", CompeteAfterDb1NOver1HPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb1NOver1SPaPa", CompeteAfterDb1NOver1SPaPa}},
        {LineCode("Db1N"),
         LineCode("PaDb1N"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb1NOver1SPaPa", CompeteAfterDb1NOver1SPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb2COver1CPaPa", CompeteAfterDb2COver1CPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1CPaDb"),
         {"CompeteAfterDb2COver1CPaPa", CompeteAfterDb2COver1CPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb2COver1CPaPa", CompeteAfterDb2COver1CPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1CPaPaDb"),
         {"CompeteAfterDb2COver1CPaPa", CompeteAfterDb2COver1CPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1D1SPa"),
         {"CompeteAfterDb2COver1D1SPa", CompeteAfterDb2COver1D1SPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb2COver1D1HPa", CompeteAfterDb2COver1D1HPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb2COver1DPaPa", CompeteAfterDb2COver1DPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb2COver1DPaPa", CompeteAfterDb2COver1DPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1H1SPa"),
         {"CompeteAfterDb2COver1H1SPa", CompeteAfterDb2COver1H1SPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb2COver1HPaPa", CompeteAfterDb2COver1HPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb2COver1HPaPa", CompeteAfterDb2COver1HPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb2COver1SPaPa", CompeteAfterDb2COver1SPaPa}},
        {LineCode("Db2C"),
         LineCode("PaDb2C"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb2COver1SPaPa", CompeteAfterDb2COver1SPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1DDb"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D2H"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D2S"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb2DOver1C1DPa", CompeteAfterDb2DOver1C1DPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H2H"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H2S"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H2N"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb2DOver1C1HPa", CompeteAfterDb2DOver1C1HPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1SPa"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S2H"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S2S"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S2N"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S3C"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S3D"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S3H"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1C1S3S"),
         {"CompeteAfterDb2DOver1C1SPa", CompeteAfterDb2DOver1C1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb2DOver1CPaPa", CompeteAfterDb2DOver1CPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb2DOver1CPaPa", CompeteAfterDb2DOver1CPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb2DOver1DPaPa", CompeteAfterDb2DOver1DPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1DPaDb"),
         {"CompeteAfterDb2DOver1DPaPa", CompeteAfterDb2DOver1DPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb2DOver1DPaPa", CompeteAfterDb2DOver1DPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1DPaPaDb"),
         {"CompeteAfterDb2DOver1DPaPa", CompeteAfterDb2DOver1DPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2CPa"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C2H"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C2S"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C2N"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C3C"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C3D"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C3H"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H2C3S"),
         {"CompeteAfterDb2DOver1H2CPa", CompeteAfterDb2DOver1H2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1H1SPa"),
         {"CompeteAfterDb2DOver1H1SPa", CompeteAfterDb2DOver1H1SPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb2DOver1HPaPa", CompeteAfterDb2DOver1HPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1HPaDb"),
         {"CompeteAfterDb2DOver1HPaPa", CompeteAfterDb2DOver1HPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb2DOver1HPaPa", CompeteAfterDb2DOver1HPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1HPaPaDb"),
         {"CompeteAfterDb2DOver1HPaPa", CompeteAfterDb2DOver1HPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2CPa"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2CDb"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C2H"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C2S"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C2N"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C3C"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C3D"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C3H"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1S2C3S"),
         {"CompeteAfterDb2DOver1S2CPa", CompeteAfterDb2DOver1S2CPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb2DOver1SPaPa", CompeteAfterDb2DOver1SPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1SPaDb"),
         {"CompeteAfterDb2DOver1SPaPa", CompeteAfterDb2DOver1SPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb2DOver1SPaPa", CompeteAfterDb2DOver1SPaPa}},
        {LineCode("Db2D"),
         LineCode("PaDb2D"),
         LineCode("1SPaPaDb"),
         {"CompeteAfterDb2DOver1SPaPa", CompeteAfterDb2DOver1SPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D2S"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C2DPa"),
         {"CompeteAfterDb2HOver1C1DPa", CompeteAfterDb2HOver1C1DPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1HDb"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H2S"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H2N"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2CPa"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2CDb"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C2S"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C2N"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C3C"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C3D"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C3H"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2C3S"),
         {"CompeteAfterDb2HOver1C1HPa", CompeteAfterDb2HOver1C1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1SPa"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S2S"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S2N"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S3C"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S3D"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S3H"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1C1S3S"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2CPa"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2CDb"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C2S"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C2N"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C3C"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C3D"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C3H"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2C3S"),
         {"CompeteAfterDb2HOver1C1SPa", CompeteAfterDb2HOver1C1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb2HOver1CPaPa", CompeteAfterDb2HOver1CPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb2HOver1CPaPa", CompeteAfterDb2HOver1CPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2CPa"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C2S"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C2N"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C3C"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C3D"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C3H"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D2C3S"),
         {"CompeteAfterDb2HOver1D2CPa", CompeteAfterDb2HOver1D2CPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1HDb"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H2S"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H2N"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H3C"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H3D"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H3H"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1H3S"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2DPa"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2DDb"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D2S"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D2N"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D3C"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D3D"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D3H"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1H2D3S"),
         {"CompeteAfterDb2HOver1D1HPa", CompeteAfterDb2HOver1D1HPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1SPa"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S2S"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S2N"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S3C"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S3D"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S3H"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1D1S3S"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2DPa"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2DDb"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D2S"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D2N"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D3C"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D3D"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D3H"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1S2D3S"),
         {"CompeteAfterDb2HOver1D1SPa", CompeteAfterDb2HOver1D1SPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb2HOver1DPaPa", CompeteAfterDb2HOver1DPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb2HOver1DPaPa", CompeteAfterDb2HOver1DPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb2HOver1HPaPa", CompeteAfterDb2HOver1HPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1HPaDb"),
         {"CompeteAfterDb2HOver1HPaPa", CompeteAfterDb2HOver1HPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb2HOver1HPaPa", CompeteAfterDb2HOver1HPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1HPaPaDb"),
         {"CompeteAfterDb2HOver1HPaPa", CompeteAfterDb2HOver1HPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb2HOver1SPaPa", CompeteAfterDb2HOver1SPaPa}},
        {LineCode("Db2H"),
         LineCode("PaDb2H"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb2HOver1SPaPa", CompeteAfterDb2HOver1SPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1D2N"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C2DPa"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2CPa"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2C2N"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2C3C"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2C3D"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2C3H"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2C3S"),
         {"CompeteAfterDb2SOver1C1DPa", CompeteAfterDb2SOver1C1DPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1H2N"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C2HPa"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2CPa"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2C2N"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2C3C"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2C3D"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2C3H"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2C3S"),
         {"CompeteAfterDb2SOver1C1HPa", CompeteAfterDb2SOver1C1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1SPa"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1SDb"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1S2N"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1S3C"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1S3D"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1S3H"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1C1S3S"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2CPa"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2CDb"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2C3C"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2C3D"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2C3H"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2C3S"),
         {"CompeteAfterDb2SOver1C1SPa", CompeteAfterDb2SOver1C1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb2SOver1CPaPa", CompeteAfterDb2SOver1CPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb2SOver1CPaPa", CompeteAfterDb2SOver1CPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1H2N"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1H3C"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1H3D"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1H3H"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1H3S"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2DPa"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2D2N"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2D3C"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2D3D"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2D3H"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H2D3S"),
         {"CompeteAfterDb2SOver1D1HPa", CompeteAfterDb2SOver1D1HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1SPa"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1SDb"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1S2N"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1S3C"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1S3D"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1S3H"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D1S3S"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2DPa"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2DDb"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2D3C"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2D3D"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2D3H"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1S2D3S"),
         {"CompeteAfterDb2SOver1D1SPa", CompeteAfterDb2SOver1D1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2HPa"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2H2N"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2H3C"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2H3D"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2H3H"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1D2H3S"),
         {"CompeteAfterDb2SOver1D2HPa", CompeteAfterDb2SOver1D2HPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb2SOver1DPaPa", CompeteAfterDb2SOver1DPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb2SOver1DPaPa", CompeteAfterDb2SOver1DPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1SPa"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1SDb"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1S2N"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1S3C"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1S3D"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1S3H"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1H1S3S"),
         {"CompeteAfterDb2SOver1H1SPa", CompeteAfterDb2SOver1H1SPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb2SOver1HPaPa", CompeteAfterDb2SOver1HPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb2SOver1HPaPa", CompeteAfterDb2SOver1HPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb2SOver1SPaPa", CompeteAfterDb2SOver1SPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("1SPaDb"),
         {"CompeteAfterDb2SOver1SPaPa", CompeteAfterDb2SOver1SPaPa}},
        {LineCode("Db2S"),
         LineCode("PaDb2S"),
         LineCode("2D2HPa"),
         {"CompeteAfterDb2SOver2D2HPa", CompeteAfterDb2SOver2D2HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1DPa"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1D3C"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1D3D"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1D3H"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1D3S"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C2DPa"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D2CPa"),
         {"CompeteAfterDb2NOver1C1DPa", CompeteAfterDb2NOver1C1DPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1HPa"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1H3C"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1H3D"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1H3H"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1H3S"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C2HPa"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2CPa"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2C3C"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2C3D"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2C3H"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2C3S"),
         {"CompeteAfterDb2NOver1C1HPa", CompeteAfterDb2NOver1C1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1SPa"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1S3C"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1S3D"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1S3H"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C1S3S"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1C2SPa"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2CPa"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2C3C"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2C3D"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2C3H"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2C3S"),
         {"CompeteAfterDb2NOver1C1SPa", CompeteAfterDb2NOver1C1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1CPaPa"),
         {"CompeteAfterDb2NOver1CPaPa", CompeteAfterDb2NOver1CPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1CPaPaPa"),
         {"CompeteAfterDb2NOver1CPaPa", CompeteAfterDb2NOver1CPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1HPa"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1H3C"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1H3D"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1H3H"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1H3S"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D2HPa"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2DPa"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2D3C"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2D3D"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2D3H"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2D3S"),
         {"CompeteAfterDb2NOver1D1HPa", CompeteAfterDb2NOver1D1HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1SPa"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1S3C"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1S3D"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1S3H"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D1S3S"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1D2SPa"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2DPa"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2D3C"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2D3D"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2D3H"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2D3S"),
         {"CompeteAfterDb2NOver1D1SPa", CompeteAfterDb2NOver1D1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb2NOver1DPaPa", CompeteAfterDb2NOver1DPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb2NOver1DPaPa", CompeteAfterDb2NOver1DPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H1SPa"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H1S3C"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H1S3D"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H1S3H"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H1S3S"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2SPa"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2S3C"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2S3D"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2S3H"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1H2S3S"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2HPa"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2H3C"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2H3D"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2H3H"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1S2H3S"),
         {"CompeteAfterDb2NOver1H1SPa", CompeteAfterDb2NOver1H1SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb2NOver1HPaPa", CompeteAfterDb2NOver1HPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb2NOver1HPaPa", CompeteAfterDb2NOver1HPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb2NOver1SPaPa", CompeteAfterDb2NOver1SPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb2NOver1SPaPa", CompeteAfterDb2NOver1SPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2D2HPa"),
         {"CompeteAfterDb2NOver2D2HPa", CompeteAfterDb2NOver2D2HPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2D2SPa"),
         {"CompeteAfterDb2NOver2D2SPa", CompeteAfterDb2NOver2D2SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2DPaPa"),
         {"CompeteAfterDb2NOver2DPaPa", CompeteAfterDb2NOver2DPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2DPaPaPa"),
         {"CompeteAfterDb2NOver2DPaPa", CompeteAfterDb2NOver2DPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2H2SPa"),
         {"CompeteAfterDb2NOver2H2SPa", CompeteAfterDb2NOver2H2SPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2HPaPa"),
         {"CompeteAfterDb2NOver2HPaPa", CompeteAfterDb2NOver2HPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2HPaPaPa"),
         {"CompeteAfterDb2NOver2HPaPa", CompeteAfterDb2NOver2HPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2SPaPa"),
         {"CompeteAfterDb2NOver2SPaPa", CompeteAfterDb2NOver2SPaPa}},
        {LineCode("Db2N"),
         LineCode("PaDb2N"),
         LineCode("2SPaPaPa"),
         {"CompeteAfterDb2NOver2SPaPa", CompeteAfterDb2NOver2SPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1DPaPa"),
         {"CompeteAfterDb3COver1DPaPa", CompeteAfterDb3COver1DPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1DPaPaPa"),
         {"CompeteAfterDb3COver1DPaPa", CompeteAfterDb3COver1DPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb3COver1HPaPa", CompeteAfterDb3COver1HPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb3COver1HPaPa", CompeteAfterDb3COver1HPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb3COver1SPaPa", CompeteAfterDb3COver1SPaPa}},
        {LineCode("Db3C"),
         LineCode("PaDb3C"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb3COver1SPaPa", CompeteAfterDb3COver1SPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1C2DPa"),
         {"CompeteAfterDb3DOver1C2DPa", CompeteAfterDb3DOver1C2DPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1C2DDb"),
         {"CompeteAfterDb3DOver1C2DPa", CompeteAfterDb3DOver1C2DPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1D2DPa"),
         {"CompeteAfterDb3DOver1D2DPa", CompeteAfterDb3DOver1D2DPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1D2DDb"),
         {"CompeteAfterDb3DOver1D2DPa", CompeteAfterDb3DOver1D2DPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1HPaPa"),
         {"CompeteAfterDb3DOver1HPaPa", CompeteAfterDb3DOver1HPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1HPaPaPa"),
         {"CompeteAfterDb3DOver1HPaPa", CompeteAfterDb3DOver1HPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb3DOver1SPaPa", CompeteAfterDb3DOver1SPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb3DOver1SPaPa", CompeteAfterDb3DOver1SPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaPa"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaDb"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DRdPa"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DRdDb"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaPaPa"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaPaDb"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaRdPa"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3D"),
         LineCode("PaDb3D"),
         LineCode("2DPaRdDb"),
         {"CompeteAfterDb3DOver2DPaPa", CompeteAfterDb3DOver2DPaPa}},
        {LineCode("Db3H"),
         LineCode("PaDb3H"),
         LineCode("1SPaPa"),
         {"CompeteAfterDb3HOver1SPaPa", CompeteAfterDb3HOver1SPaPa}},
        {LineCode("Db3H"),
         LineCode("PaDb3H"),
         LineCode("1SPaPaPa"),
         {"CompeteAfterDb3HOver1SPaPa", CompeteAfterDb3HOver1SPaPa}},
    };
    // A plain scan from the top; the row count is small enough that order matters only for
    // duplicates. Either own line may match, but the opposing code has to be equal in full. Each
    // code in the table has at most four hex digits, so the INT_MAX that LineCode gives for an
    // overlong line matches no row.
    for (const auto& row : kRoutes)
        if ((row.own == own || row.balancingOwn == own) && row.opposing == opposing) return row.route;
    // Name and list are both null here. This is not a pass: it tells the caller that the table
    // does not know this pair, so it must test list before calling it.
    return {};
}

}  // namespace bridge_competitive
