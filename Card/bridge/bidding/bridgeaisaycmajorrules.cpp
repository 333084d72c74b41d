// The rules of the own-side lines after our 1H or 1S opening: the responses and raises, the
// 2NT raise, 1H-1S, the 1NT response, the two-level new suits and the jump shifts.
//
// In a rule told for several lines M is the opened major, O the other major, m the minor the
// line names and o the other minor, X the suit of the jump shift or of the last new suit.
#include <array>

#include "Card/bridge/bidding/bridgeairulelist.h"
#include "Card/bridge/bidding/bridgeaisaycmajorlines.h"

namespace bridgeaisaycmajorrules {

using R = BridgeAIRuleList;
using Situation = BridgeAIPlayerSAYCAuctionSituation;

// Short names for the suit constants, so that the rules and the table read like bridge notation.
// The order of the When calls below carries meaning: a rule that holds makes its call and ends the
// list, unless it is marked GoOn, so a later rule sees only the hands the earlier ones let
// through. Moving one rule changes what the bids under it show.
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES, NT = SUIT_NOTRUMP;

// Builds a call whose level or suit depends on a parameter or on the part score, such as Bid(4,
// M). Calls that are fixed for the line are written as text instead, such as "4H".
int Bid(int level, int denomination) {
    return BidCode(level, denomination);
}
// Expects hearts or spades. Any argument other than hearts gives hearts, so a minor would come
// back as hearts without notice.
int OtherMajor(int M) {
    return M == H ? S : H;
}
// Expects clubs or diamonds, and anything but clubs gives clubs. The responder after 1H-1S-2C and
// 1H-1S-2D uses it to look at the minor that opener did not bid.
int OtherMinor(int m) {
    return m == C ? D : C;
}

// The calls the part score lowers, as the rules write them.
// 4M (3M with part score 10+).
int MajorGameFromThree(const R& r, int M) {
    // Three of a major scores 3 x 30 = 90, so a part score of 10 completes the 100 needed for
    // game. The rules use this only where the last bid is below 3M, for example hearts over 3C or
    // 3D, and spades over 3H as well. Over 3S they write a plain "4H", because 3H would be too
    // low.
    return Bid(r.PartScore() >= 10 ? 3 : 4, M);
}
// 3NT (2NT with part score 30+).
int NotrumpGame(const R& r) {
    // Two notrump scores 40 + 30 = 70, so a part score of 30 completes the 100. The rules use this
    // only when the last bid is 2S or lower, where 2NT is still a legal call; after 2NT or higher
    // they write "3NT".
    return Bid(r.PartScore() >= 30 ? 2 : 3, NT);
}
// 5m (4m with part score 20-39, 3m with part score 40+).
int MinorGame(const R& r, int m) {
    // Minor tricks score 20 each: 3m is 60 and needs 40 more, 4m is 80 and needs 20 more, 5m makes
    // 100 alone. The test for 40 must come first, because such a score also passes the test for
    // 20. The result can be 3m, so it fits only an auction that is still below that bid, as after
    // 2H or 2NT in the fourth-suit lines.
    return Bid(r.PartScore() >= 40 ? 3 : r.PartScore() >= 20 ? 4 : 5, m);
}
// 5m (4m with part score 20+).
int MinorGameFromFour(const R& r, int m) {
    // Used over opener's 3NT, where three of a minor is no longer legal. A part score of 40 or
    // more therefore still gives 4m, the lowest call left in the suit.
    return Bid(r.PartScore() >= 20 ? 4 : 5, m);
}

// A rule that also keeps the part-score adjustment off the call it makes.
void WhenFinal(R& r, Situation& s, bool condition, int code) {
    // Remembers whether the list was still open before this rule. Without it the test after When
    // would also hold when an earlier rule had ended the list, and the flag would be set for a
    // call that was not made here.
    const bool going = !r.Ended();
    r.When(condition, code);
    if (going && r.Ended()) s.m_bPartScoreHandled = true;
}

// A side suit of the 2NT raise is covered by a singleton or void or by 7+ HCP.
bool Covered(const R& r, int suit) {
    // Seven points in one suit are ace and king (4 + 3) or ace, queen and jack (4 + 2 + 1); king,
    // queen and jack make only 6 and do not cover. The suit opener has shown as short is not
    // tested, which is why the table hands the responders the two other side suits.
    return r.Len(suit) <= 1 || r.SuitHCP(suit) >= 7;
}

// ---- Responses and raises ----

void RespondToOneHeart(R& r, Situation& s, int, int) {
    const int hcp = r.HCP();
    // The strong jump shifts come first, because the raise and notrump rules below would take many
    // of these hands. With 18 HCP, three hearts and five clubs the call is 3C; with only four
    // clubs the same hand goes on to the 2NT raise. Between two five-card suits, spades win, then
    // clubs.
    r.When(hcp >= 17 && r.Len(S) >= 5, "2S");
    r.When(hcp >= 17 && r.Len(C) >= 5, "3C");
    r.When(hcp >= 17 && r.Len(D) >= 5, "3D");
    const bool preempt = hcp <= 10 && r.Len(H) >= 5 && r.Shortest() <= 1;
    const bool tooWeak = r.Vulnerable() && hcp <= 5;
    // A vulnerable hand of 5 HCP or fewer is kept out of the jump to game: 4H is only marked as
    // unlikely and the list goes on. Each bidding rule below needs at least 6 HCP, so the hand
    // ends in the final Pass.
    r.When(preempt && tooWeak).Mark("4H", UNLIKELY).GoOn();
    // Stands before the single raise because the two overlap: 8 HCP with five hearts and a
    // singleton would otherwise stop in 2H.
    WhenFinal(r, s, preempt && !tooWeak, r.GameCall(H));
    WhenFinal(r, s, r.HCP(6, 10) && r.Len(S) <= 3 && r.Len(H) >= 3, Bid(2, H));
    // From 6 to 10 HCP a hand with at most three spades is split on heart length: three or more
    // raise, two or fewer bid 1NT. With four spades both rules let it through, and it bids 1S
    // below unless the limit raise takes it first.
    r.When(r.HCP(6, 10) && r.Len(S) <= 3 && r.Len(H) <= 2, "1NT");
    // One notrump scores 40, so at a part score of 60 it is already game and the jump is not
    // needed. The rule comes before the suit bids: a balanced 16 with two hearts and four spades
    // bids notrump, not 1S.
    r.When(r.Balanced() && r.Len(H) == 2 && r.HCP(15, 17), r.PartScore() >= 60 ? "1NT" : "3NT");
    r.When(hcp >= 13 && r.Len(H) >= 3, "2NT");
    // Ten HCP belongs to both raises. With at most three spades such a hand has already bid 2H;
    // with four spades and three hearts it arrives here and raises instead of bidding 1S. At a
    // part score of 40 the 60 points of 2H complete the game, so the raise stays at two.
    WhenFinal(r, s, r.Len(H) >= 3 && r.HCP(10, 12), Bid(r.PartScore() >= 40 ? 2 : 3, H));
    r.When(r.Len(S) >= 4 && hcp >= 6, "1S");
    r.When(r.Len(C) >= 4 && hcp >= 11, "2C");
    r.When(r.Len(D) >= 4 && hcp >= 11, "2D");
    // Only hands below 6 HCP get this far. From 6 to 10 the raises, 1NT or 1S take the hand. With
    // 11 or more, three hearts raise and four spades bid 1S at the latest, and a hand with neither
    // has at least eight cards in the minors and so a four-card minor to bid.
    r.Otherwise("P");
}

// Follows the order of the answer to 1H, with differences that later handlers build on. The 2NT
// raise needs four spades, not three, so a hand of 13 or more with exactly three spades starts
// with a new suit and shows its support on the next round. No suit can be bid at the one level, so
// a new suit needs at least 11 HCP.
void RespondToOneSpade(R& r, Situation& s, int, int) {
    const int hcp = r.HCP();
    r.When(hcp >= 17 && r.Len(H) >= 5, "3H");
    r.When(hcp >= 17 && r.Len(C) >= 5, "3C");
    r.When(hcp >= 17 && r.Len(D) >= 5, "3D");
    const bool preempt = hcp <= 10 && r.Len(S) >= 5 && r.Shortest() <= 1;
    const bool tooWeak = r.Vulnerable() && hcp <= 5;
    r.When(preempt && tooWeak).Mark("4S", UNLIKELY).GoOn();
    WhenFinal(r, s, preempt && !tooWeak, r.GameCall(S));
    WhenFinal(r, s, r.HCP(6, 10) && r.Len(S) >= 3, Bid(2, S));
    r.When(r.HCP(6, 10) && r.Len(H) <= 3, "1NT");
    r.When(r.Balanced() && r.Len(S) == 2 && r.HCP(15, 17), r.PartScore() >= 60 ? "1NT" : "3NT");
    r.When(hcp >= 13 && r.Len(S) >= 4, "2NT");
    // In effect this is 11 or 12 HCP, since the raise to 2S above takes each 10 with three spades.
    // At a part score of 40, 2S is worth the missing 60, so both raises then make the same call.
    WhenFinal(r, s, r.Len(S) >= 3 && r.HCP(10, 12), Bid(r.PartScore() >= 40 ? 2 : 3, S));
    r.When(r.Len(C) >= 4 && hcp >= 11, "2C");
    r.When(r.Len(D) >= 4 && hcp >= 11, "2D");
    r.When(r.Len(H) >= 4 && hcp >= 11, "2H");
    r.Otherwise("P");
}

// 1M-2M, opener.
void OpenerAfterSingleRaise(R& r, Situation&, int M, int) {
    // At a part score below 40 the raise to 2M shows 6-10 HCP. Opener's 19 opposite 6 makes 25
    // without asking, while 17 or 18 needs the better half of that range and tries with 3M.
    r.When(r.HCP() >= 19, Bid(4, M));
    r.When(r.HCP() >= 17, Bid(3, M));
    r.Otherwise("P");
}

// 1M-2M-3M, responder.
void ResponderAfterGameTry(R& r, Situation&, int M, int) {
    // Opener's try starts at 17, so 8 here makes 25. With 6 the total could be only 23, and the
    // hand stays in three.
    r.When(r.HCP() >= 8, Bid(4, M));
    r.Otherwise("P");
}

// 1M-3M, opener.
void OpenerAfterLimitRaise(R& r, Situation&, int M, int) {
    // Opener's 15 opposite the least limit raise of 10 makes 25. In the next rule a seventh trump
    // does the work of the missing points, so 12 HCP with seven cards in M also goes to game.
    r.When(r.HCP() >= 15, Bid(4, M));
    r.When(r.Len(M) >= 7, Bid(4, M));
    r.Otherwise("P");
}

// 1M-3NT, opener.
void OpenerAfterThreeNotrump(R& r, Situation&, int M, int) {
    // The jump to 3NT shows a balanced 15-17 with two cards in M, so 19 here means at least 34
    // together. A six-card suit lowers the ask to 17, and with less strength six opposite two is
    // the eight-card fit for 4M.
    r.When(r.HCP() >= 19, "4NT");
    r.When(r.Len(M) >= 6 && r.HCP() >= 17, "4NT");
    r.When(r.Len(M) >= 6, Bid(4, M));
    r.Otherwise("P");
}

// ---- The 2NT raise ----

// 1M-2NT, opener: a void, then a singleton, in clubs, diamonds, the other major.
void OpenerShowsShortSuit(R& r, Situation&, int M, int) {
    const int sides[] = {C, D, OtherMajor(M)};
    // Two loops are needed, because a void must win over a singleton in an earlier suit: one club
    // and no diamonds bids 3D although clubs are looked at first. In a single loop the club
    // singleton would be shown instead.
    for (int side : sides) r.When(r.Len(side) == 0, Bid(3, side));
    for (int side : sides) r.When(r.Len(side) == 1, Bid(3, side));
    // Without a short suit the hand is graded by strength: 18 or more bids 3M and 15-17 bids 3NT.
    // The responder's limits add up with these: 15 opposite 18 and 18 opposite 15 both make 33,
    // and both ask with 4NT.
    r.When(r.HCP() >= 18, Bid(3, M));
    r.When(r.HCP() >= 15, "3NT");
    r.When(true, MajorGameFromThree(r, M));
}

// 1H-2NT-3C and 1H-2NT-3D, responder; a and b the side suits opener did not bid.
void HeartResponderOverShortSuit(R& r, Situation&, int a, int b) {
    // The raise of 1H to 2NT needs only three hearts, so the slam ask checks for the fourth here.
    // The spade counterpart has no such test, because its raise already required four.
    r.When(r.HCP() >= 18 && r.Len(H) >= 4, "4NT");
    // A slam try for a hand whose two remaining side suits are covered. Over 3C, 16 HCP with a
    // singleton diamond and the ace and king of spades bids 3H, and opener then decides in
    // OpenerAfterSlamTry.
    r.When(r.HCP() >= 15 && Covered(r, a) && Covered(r, b), "3H");
    r.When(true, MajorGameFromThree(r, H));
}

// 1H-2NT-3S, responder.
void HeartResponderOverShortSpades(R& r, Situation&, int, int) {
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.HCP() >= 18 && r.Len(H) >= 4, "4NT");
    // Over 3S a return to 3H is no longer legal, so 3NT takes its place as the slam try. The table
    // sends 1H-2NT-3S-3NT to OpenerAfterSlamTry for that reason.
    r.When(r.HCP() >= 15 && Covered(r, C) && Covered(r, D), "3NT");
    r.Otherwise("4H");
}

// 1S-2NT-3C, 3D and 3H, responder; a and b the side suits opener did not bid.
void SpadeResponderOverShortSuit(R& r, Situation&, int a, int b) {
    r.When(r.HCP() >= 18, "4NT");
    r.When(r.HCP() >= 15 && Covered(r, a) && Covered(r, b), "3S");
    r.When(true, MajorGameFromThree(r, S));
}

// Opener after responder's slam try over the short suit.
void OpenerAfterSlamTry(R& r, Situation&, int M, int) {
    // The try promises at least 15 HCP, so 17 makes 32 on top of the short suit already shown.
    // With less, 4M signs off, and it is legal over each try that leads here, 3M as well as 3NT.
    r.When(r.HCP() >= 17, "4NT");
    r.When(true, Bid(4, M));
}

// 1M-2NT-3M, responder.
void ResponderAfterThreeOfTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 15, "4NT");
    r.When(true, Bid(4, M));
}

// 1M-2NT-3NT, responder.
void ResponderAfterThreeNotrump(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 18, "4NT");
    r.When(true, Bid(4, M));
}

// ---- After 1H-1S ----

void OpenerAfterOneSpade(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    // From 19 HCP a four-card minor goes ahead of spade support and of six hearts, so 3C and 3D
    // deny neither. Five hearts, four spades and four clubs, for example, bids 3C.
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(S) >= 4, "3S");
    r.When(maximum && r.Len(H) >= 6, "4H");
    r.When(maximum, "2NT");
    // Only hands of 19 or more have left the list by now, so 2C and 2D can still be made on 17 or
    // 18. That is why opener's rules after these rebids test for 17 again.
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.HCP(17, 18) && r.Len(S) >= 4, "3S");
    // Heart length is not tested, so 3H can be a five-card suit; a sixth heart is not promised.
    r.When(r.HCP(17, 18), "3H");
    r.When(r.Len(S) >= 4, "2S");
    // Three spades are enough for a raise when they hold 5 HCP, such as king and queen (3 + 2) or
    // ace and jack (4 + 1). The fit may then be only seven cards, and responder with 11 or 12 HCP
    // goes to game only on five spades.
    r.When(r.Len(S) == 3 && r.SuitHCP(S) >= 5, "2S");
    r.When(r.Len(H) >= 6, "2H");
    r.Otherwise("1NT");
}

// 1H-1S-1NT, responder.
void SpadeResponderAfterOneNotrump(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && r.SuitHCP(D) >= 3, "3NT");
    r.When(r.HCP() >= 11 && r.Len(S) >= 6, "3S");
    r.When(r.HCP() >= 11, "2NT");
    r.When(r.Len(S) >= 6, "2S");
    r.Otherwise("P");
}

// 1H-1S-2C and 1H-1S-2D, responder.
void SpadeResponderAfterTwoOfAMinor(R& r, Situation&, int m, int) {
    const int o = OtherMinor(m);
    // Three of the minor is worth 60, so a part score of 40 makes it a game call. Placed before
    // the weak rules, it is bid even on 6 HCP.
    r.When(r.Len(m) >= 3 && r.PartScore() >= 40, Bid(3, m));
    const bool weak = r.HCP() <= 10;
    r.When(weak && r.Len(H) >= 2 && r.Len(m) <= 3, "2H");
    r.When(weak && r.Len(S) >= 6, "2S");
    // Ends the list for each hand of 10 HCP or fewer that has not yet bid, so the four rules below
    // need no lower limit of their own: what reaches them has at least 11.
    r.When(weak, "P");
    r.When(r.HCP() >= 13 && (r.Len(o) >= 3 || r.SuitHCP(o) >= 3), NotrumpGame(r));
    r.When(r.Len(m) >= 4, Bid(3, m));
    r.When(r.Len(S) >= 6, "3S");
    r.Otherwise("2NT");
}

// 1H-1S-2H, responder.
void SpadeResponderAfterTwoHearts(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 13 && r.Len(H) >= 2, "4H");
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3 && r.SuitHCP(D) >= 3, NotrumpGame(r));
    r.Otherwise("P");
}

// 1H-1S-2S, responder.
void SpadeResponderAfterTwoSpades(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 13, "4S");
    r.When(r.HCP() >= 11 && r.Len(S) >= 5, "4S");
    r.Otherwise("P");
}

// 1H-1S-2NT, responder.
void SpadeResponderAfterTwoNotrump(R& r, Situation&, int, int) {
    // Opener's 2NT starts at 19 HCP, and 14 here makes 33. The same limit of 14 is used over the
    // other rebids that opener reserves for 19 or more.
    r.When(r.HCP() >= 14, "4NT");
    r.When(r.Len(H) >= 3, MajorGameFromThree(r, H));
    r.Otherwise("3NT");
}

// 1H-1S-3C, responder.
void SpadeResponderAfterThreeClubs(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 5 && r.HCP() >= 14, "4NT");
    // Three hearts go before the club game and before the part-score pass. With 12 HCP, three
    // hearts and five clubs the hand plays hearts, not 5C.
    r.When(r.Len(H) >= 3, MajorGameFromThree(r, H));
    r.When(r.Len(C) >= 5 && r.HCP() >= 11, "5C");
    // This is not a place to play: HeartOpenerAfterJumpRaised answers it, and both of its calls,
    // 4H and 5C, are games.
    r.When(r.Len(C) >= 5, "4C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(S) >= 5, "3S");
    r.Otherwise("3NT");
}

// 1H-1S-3D, responder: the part-score pass comes before the heart preference.
void SpadeResponderAfterThreeDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 5 && r.HCP() >= 14, "4NT");
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(H) >= 3, MajorGameFromThree(r, H));
    r.When(r.Len(D) >= 5 && r.HCP() >= 11, "5D");
    r.When(r.Len(D) >= 5, "4D");
    r.When(r.Len(S) >= 5, "3S");
    r.Otherwise("3NT");
}

// 1H-1S-3H, responder.
void SpadeResponderAfterThreeHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) >= 3 && r.HCP() >= 8, "4H");
    r.When(r.Len(H) <= 1, "3NT");
    r.Otherwise("P");
}

// 1H-1S-3S, responder.
void SpadeResponderAfterThreeSpades(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 8, "4S");
    r.Otherwise("P");
}

// 1H-1S-4H, responder.
void SpadeResponderAfterFourHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) >= 3 && r.HCP() >= 14, "4NT");
    r.Otherwise("P");
}

// 1H-1S-4S, responder.
void SpadeResponderAfterFourSpades(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 14, "4NT");
    r.Otherwise("P");
}

// 1H-1S-1NT-2NT, opener.
void OpenerAfterInviteOverOneNotrump(R& r, Situation&, int, int) {
    // Opener's 1NT rebid has denied 17 HCP, so accepting here means 15 or 16 opposite the 11 that
    // the invitation shows.
    r.When(r.HCP() >= 15, "3NT");
    r.Otherwise("P");
}

// 1H-1S-1NT-3S, opener.
void OpenerAfterSpadeInvite(R& r, Situation&, int, int) {
    // Responder's jump to 3S shows six spades, so two here make an eight-card fit, and 15 opposite
    // 11 makes at least 26.
    r.When(r.HCP() >= 15 && r.Len(S) >= 2, "4S");
    r.Otherwise("P");
}

// 1H-1S-2C-2NT and 1H-1S-2D-2NT, opener.
void OpenerAfterTwoNotrumpOverMinor(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 17, "3NT");
    r.Otherwise("P");
}

// 1H-1S-2C-3C and 1H-1S-2D-3D, opener.
void OpenerAfterMinorRaise(R& r, Situation&, int m, int) {
    const bool medium = r.HCP() >= 17;
    r.When(medium && r.Len(m) >= 5, Bid(5, m));
    r.When(medium && r.Len(m) >= 4 && r.PartScore() >= 40, "P");
    r.When(medium, "3NT");
    r.Otherwise("P");
}

// 1H-1S-2C-3S and 1H-1S-2D-3S, opener.
void OpenerAfterSpadeJumpOverMinor(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 15 && r.Len(S) >= 2, "4S");
    r.When(r.HCP() >= 15, "3NT");
    r.Otherwise("P");
}

// 1H-1S-3m-3S and 1H-1NT-3m-3S, opener; o the other minor.
void OpenerAfterSpadesOverJump(R& r, Situation&, int o, int) {
    r.When(r.Len(S) >= 3, "4S");
    r.When(r.Len(S) >= 2 && r.PartScore() >= 10, "P");
    r.When(r.Len(o) >= 3 && r.Balanced(), "3NT");
    r.Otherwise("4H");
}

// 1H-1S-3C-4C and 1H-1S-3D-4D, opener.
void HeartOpenerAfterJumpRaised(R& r, Situation&, int m, int) {
    // Seven hearts overrule the minor only while opener holds no fifth card in it. Either call is
    // a game, so the raise to 4m is not passed.
    r.When(r.Len(H) >= 7 && r.Len(m) <= 4, "4H");
    r.When(true, Bid(5, m));
}

// ---- After 1M-1NT ----

void HeartOpenerAfterOneNotrump(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(S) >= 4, "3S");
    r.When(maximum && r.Len(H) >= 6, r.GameCall(H));
    r.When(maximum, "3NT");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    // Hands with a four-card minor have left the list, so 2NT and 3H show 17-18 without one. The
    // same strength can still be behind 2C and 2D, which come first.
    r.When(r.HCP(17, 18) && r.Balanced(), "2NT");
    r.When(r.HCP(17, 18), "3H");
    r.When(r.Len(H) >= 6, "2H");
    r.Otherwise("P");
}

// Works like the rules after 1H-1NT, with hearts added as a side suit. Four hearts are bid only
// after a four-card minor, so five spades, four hearts and four clubs bids 2C. With 19 or more the
// jumps keep that order, 3C and 3D before 3H.
void SpadeOpenerAfterOneNotrump(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) >= 6, r.GameCall(S));
    r.When(maximum, "3NT");
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(C) >= 4, "2C");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.HCP(17, 18) && r.Balanced(), "2NT");
    r.When(r.HCP(17, 18), "3S");
    r.When(r.Len(S) >= 6, "2S");
    r.Otherwise("P");
}

// 1H-1NT-2C, responder.
void NotrumpResponderAfterHeartsAndClubs(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 9, "3C");
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    // Long diamonds replace hearts only with at most two cards in the opened suit. Strength then
    // sets the level, 2D up to 8 HCP and 3D from 9; the limit of three clubs belongs to the weak
    // call alone.
    r.When(r.Len(H) <= 2 && r.Len(C) <= 3 && r.Len(D) >= 6 && r.HCP() <= 8, "2D");
    r.When(r.Len(H) <= 2 && r.Len(D) >= 6 && r.HCP() >= 9, "3D");
    // The last rules choose between the two suits opener has shown. A singleton heart passes 2C
    // however few clubs it has, with more hearts four clubs are needed to pass, and the rest go
    // back: two hearts and three clubs bids 2H opposite opener's longer suit.
    r.When(r.Len(H) <= 1, "P");
    r.When(r.Len(C) >= 4, "P");
    r.Otherwise("2H");
}

// 1H-1NT-2D, responder.
void NotrumpResponderAfterHeartsAndDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.Len(H) >= 3 && r.HCP() >= 10, "3H");
    // Over 2D clubs can only be bid at three, so this call is not split by strength, unlike the 2D
    // and 3D that long diamonds bid over 2C.
    r.When(r.Len(H) <= 2 && r.Len(C) >= 6, "3C");
    r.When(r.Len(H) <= 2 && r.Len(D) >= 5 && r.HCP() >= 8, "3D");
    r.When(r.Len(H) <= 1, "P");
    r.When(r.Len(D) >= 4, "P");
    r.Otherwise("2H");
}

// 1S-1NT-2C, responder.
void NotrumpResponderAfterSpadesAndClubs(R& r, Situation&, int, int) {
    const bool shortSpades = r.Len(S) <= 2;
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    r.When(r.Len(C) >= 5 && r.HCP() >= 9, "3C");
    r.When(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
    r.When(shortSpades && r.Len(C) <= 3 && r.Len(H) >= 6 && r.HCP() <= 8, "2H");
    r.When(shortSpades && r.Len(C) <= 3 && r.Len(D) >= 6 && r.HCP() <= 8, "2D");
    r.When(shortSpades && r.Len(H) >= 6 && r.HCP() >= 9, "3H");
    r.When(shortSpades && r.Len(D) >= 6 && r.HCP() >= 9, "3D");
    r.When(r.Len(S) <= 1, "P");
    r.When(r.Len(C) >= 4, "P");
    r.Otherwise("2S");
}

// 1S-1NT-2D, responder.
void NotrumpResponderAfterSpadesAndDiamonds(R& r, Situation&, int, int) {
    const bool shortSpades = r.Len(S) <= 2;
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
    r.When(shortSpades && r.Len(D) <= 3 && r.Len(H) >= 6 && r.HCP() <= 8, "2H");
    r.When(shortSpades && r.Len(C) >= 6, "3C");
    r.When(shortSpades && r.Len(H) >= 6 && r.HCP() >= 9, "3H");
    r.When(shortSpades && r.Len(D) >= 5 && r.HCP() >= 8, "3D");
    r.When(r.Len(S) <= 1, "P");
    r.When(r.Len(D) >= 4, "P");
    r.Otherwise("2S");
}

// 1S-1NT-2H, responder.
void NotrumpResponderAfterSpadesAndHearts(R& r, Situation&, int, int) {
    const bool shortSpades = r.Len(S) <= 2;
    r.When(shortSpades && r.Len(C) >= 6, "3C");
    r.When(shortSpades && r.Len(D) >= 6, "3D");
    r.When(r.HCP() >= 10 && shortSpades && r.Len(H) >= 5, "4H");
    r.When(r.HCP() >= 9 && shortSpades && r.Len(H) >= 4, "3H");
    r.When(r.HCP() >= 10 && r.Len(S) >= 3, "3S");
    r.When(r.Len(S) <= 1, "P");
    r.When(r.Len(H) >= 4, "P");
    r.Otherwise("2S");
}

// 1M-1NT-2M, responder.
void NotrumpResponderAfterTwoOfTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 10 && r.Len(M) >= 3, Bid(4, M));
    r.Otherwise("P");
}

// 1M-1NT-2NT, responder.
void NotrumpResponderAfterTwoNotrump(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 10 && r.Len(M) >= 3, MajorGameFromThree(r, M));
    // Opener's 2NT is a balanced 17 or 18, so 8 HCP makes at least 25, while 6 or 7 passes.
    r.When(r.HCP() >= 8 && r.Len(M) <= 2, "3NT");
    r.Otherwise("P");
}

// 1M-1NT-3M, responder.
void NotrumpResponderAfterThreeOfTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 8 && r.Len(M) >= 3, Bid(4, M));
    r.Otherwise("P");
}

// 1H-1NT-3C, responder.
void NotrumpResponderAfterHeartsAndJumpInClubs(R& r, Situation&, int, int) {
    r.When(r.Len(H) >= 3, MajorGameFromThree(r, H));
    r.When(r.Len(C) >= 5, "4C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) >= 5, "3D");
    r.Otherwise("3NT");
}

// 1S-1NT-3C, responder: the part-score pass comes first.
void NotrumpResponderAfterSpadesAndJumpInClubs(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.When(r.Len(C) >= 5, "4C");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(D) >= 5, "3D");
    r.Otherwise("3NT");
}

// 1M-1NT-3D, responder.
void NotrumpResponderAfterJumpInDiamonds(R& r, Situation&, int M, int) {
    const int O = OtherMajor(M);
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(M) >= 3, MajorGameFromThree(r, M));
    r.When(r.Len(O) >= 5, Bid(3, O));
    r.When(r.Len(D) >= 5, "4D");
    r.Otherwise("3NT");
}

// 1H-1NT-3S, responder.
void NotrumpResponderAfterHeartsAndJumpInSpades(R& r, Situation&, int, int) {
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(H) >= 3, "4H");
    r.When(r.Len(S) >= 4, "4S");
    r.Otherwise("3NT");
}

// 1S-1NT-3H, responder.
void NotrumpResponderAfterSpadesAndJumpInHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.When(r.Len(H) >= 4, "4H");
    r.Otherwise("3NT");
}

// 1H-1NT-2C-2D, opener.
void HeartOpenerAfterTwoDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) <= 1, "2H");
    // Both ends of the part-score range come from the scoring. 3D is worth 60, so 40 is the least
    // that makes it a game. From 60 the 40 points of 2D are already enough and there is no reason
    // to raise; at 50, 2D would reach only 90.
    r.When(r.HCP() >= 17 && r.PartScore() >= 40 && r.PartScore() <= 50 && r.Len(D) >= 3, "3D");
    r.Otherwise("P");
}

// 1S-1NT-2C-2D, opener.
void SpadeOpenerAfterTwoDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    r.When(r.Len(D) <= 1, "2S");
    r.Otherwise("P");
}

// 1S-1NT-2C-2H and 1S-1NT-2D-2H, opener.
void SpadeOpenerAfterTwoHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) <= 1, "2S");
    // The same idea as for diamonds, with 30 a trick. 3H is worth 90 and needs a part score of 10,
    // while from 40 the 60 points of 2H complete the game by themselves, so the raise is limited
    // to 10-30.
    r.When(r.HCP() >= 17 && r.PartScore() >= 10 && r.PartScore() <= 30 && r.Len(H) >= 3, "3H");
    r.Otherwise("P");
}

// Opener after responder raised the minor: always Pass.
void OpenerPasses(R& r, Situation&, int, int) {
    r.Otherwise("P");
}

// Opener after responder's new suit X at the three level.
void OpenerAfterNewSuitAtThree(R& r, Situation&, int M, int X) {
    // Bid(3, M) is legal because the table pairs this rule only with an X that ranks below M, a
    // minor under the opened major. A line with X above M would produce a call lower than the one
    // it answers.
    r.When(r.Len(X) <= 1, Bid(3, M));
    r.Otherwise("P");
}

// 1S-1NT-2C-3H and 1S-1NT-2D-3H, opener.
void SpadeOpenerAfterThreeHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) <= 1, "3S");
    r.When(r.HCP() >= 17 && r.Len(H) >= 3, "4H");
    r.Otherwise("P");
}

// Opener after responder's jump to three of a major (the opened one, or hearts after 1S-1NT-2H).
void OpenerAfterInviteInMajor(R& r, Situation&, int M, int) {
    // Opener's two-level rebid has denied 19 HCP, so passing this test means 17 or 18. Responder's
    // jump starts at 9 HCP in hearts over 2H and at 10 in the opened major, which makes at least
    // 26 together.
    r.When(r.HCP() >= 17, Bid(4, M));
    r.Otherwise("P");
}

// 1M-1NT-3C-3D, opener.
void OpenerAfterDiamondsOverJumpInClubs(R& r, Situation&, int M, int) {
    r.When(r.Len(D) >= 4, "5D");
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.Len(OtherMajor(M)) >= 3 && r.Balanced(), "3NT");
    r.When(true, MajorGameFromThree(r, M));
}

// 1S-1NT-3C-3H and 1S-1NT-3D-3H, opener; o the other minor.
void SpadeOpenerAfterHeartsOverJump(R& r, Situation&, int o, int) {
    r.When(r.Len(H) >= 3, "4H");
    r.When(r.Len(H) >= 2 && r.PartScore() >= 10, "P");
    r.When(r.Len(o) >= 3 && r.Balanced(), "3NT");
    r.When(true, MajorGameFromThree(r, S));
}

// 1H-1NT-3m-4m: seven hearts; 1S-1NT-3m-4m: six spades.
void OpenerAfterJumpRaised(R& r, Situation&, int M, int m) {
    // The raise to 4m shows length there, so opener keeps the minor unless M is long and m has no
    // fifth card. Passing is not a choice: either branch reaches a game.
    r.When(r.Len(m) <= 4 && r.Len(M) >= (M == H ? 7 : 6), Bid(4, M));
    r.When(true, Bid(5, m));
}

// ---- After 1M-2C, 1M-2D and 1S-2H ----

void HeartOpenerAfterTwoClubs(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(H) >= 6, r.GameCall(H));
    r.When(maximum && r.Len(C) >= 5, "5C");
    r.When(maximum, NotrumpGame(r));
    // Diamonds go before the club raise for each strength below 19, so 2D is not limited to
    // minimum hands. Opener's next handlers sort out 17 and 18 when responder has answered.
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.HCP(17, 18) && r.Len(C) >= 4, "4C");
    r.When(r.HCP(17, 18), "3H");
    r.When(r.Len(C) >= 4, "3C");
    // What is left has at most 16 HCP and no four-card minor, so both 2NT and 2H are limited calls
    // that responder may pass.
    r.When(r.Balanced(), "2NT");
    r.Otherwise("2H");
}

// Adds hearts to the rules for 1H-2C, since they can be shown at 2H without passing 2S. Diamonds
// are bid before a four-card heart suit, so 2D does not deny hearts. From 19 HCP the new suit is
// shown with a jump, again diamonds first.
void SpadeOpenerAfterTwoClubs(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) >= 6, r.GameCall(S));
    r.When(maximum && r.Len(C) >= 5, "5C");
    r.When(maximum, NotrumpGame(r));
    r.When(r.Len(H) >= 5, "2H");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.HCP(17, 18) && r.Len(C) >= 4, "4C");
    r.When(r.HCP(17, 18), "3S");
    r.When(r.Len(C) >= 4, "3C");
    r.When(r.Balanced(), "2NT");
    r.Otherwise("2S");
}

// With 17 or 18 the raise of diamonds goes before clubs, because 2D promised at least four and
// four more make a fit. From 19 the order turns: five clubs are shown before the raise to 5D,
// while four clubs alone end in notrump game. 4C can therefore mean either strength, and
// ResponderAfterJumpToFourOfAMinor answers both.
void HeartOpenerAfterTwoDiamondResponse(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(C) >= 5, "4C");
    r.When(maximum && r.Len(H) >= 6, r.GameCall(H));
    r.When(maximum && r.Len(D) >= 5, "5D");
    r.When(maximum, NotrumpGame(r));
    r.When(r.HCP(17, 18) && r.Len(D) >= 4, "4D");
    r.When(r.HCP(17, 18) && r.Len(C) >= 4, "4C");
    r.When(r.HCP(17, 18), "3H");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Balanced(), "2NT");
    r.Otherwise("2H");
}

// Four hearts are bid at the two level before the 17-18 jumps are tried, so 2H covers hands up to
// 18; the jump to 3H is kept for 19 or more. After hearts, the diamond raise goes before a club
// suit as in the heart version.
void SpadeOpenerAfterTwoDiamondResponse(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(C) >= 5, "4C");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) >= 6, r.GameCall(S));
    r.When(maximum && r.Len(D) >= 5, "5D");
    r.When(maximum, NotrumpGame(r));
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.HCP(17, 18) && r.Len(D) >= 4, "4D");
    r.When(r.HCP(17, 18) && r.Len(C) >= 4, "4C");
    r.When(r.HCP(17, 18), "3S");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Balanced(), "2NT");
    r.Otherwise("2S");
}

// Over 2H a minor can only be shown at the three level, so 3C and 3D are kept for 17 or 18 HCP
// with four cards, and 4C and 4D for 19 or more with five. Below 17 a minor is not shown at all:
// four hearts raise, a balanced hand bids 2NT and the rest 2S. At 19 or more, six spades go before
// the heart raise.
void SpadeOpenerAfterTwoHeartResponse(R& r, Situation&, int, int) {
    const bool maximum = r.HCP() >= 19;
    r.When(maximum && r.Len(C) >= 5, "4C");
    r.When(maximum && r.Len(D) >= 5, "4D");
    r.When(maximum && r.Len(S) >= 6, r.GameCall(S));
    r.When(maximum && r.Len(H) >= 4, "4H");
    r.When(maximum, NotrumpGame(r));
    const bool medium = r.HCP(17, 18);
    r.When(medium && r.Len(D) >= 4, "3D");
    r.When(medium && r.Len(C) >= 4, "3C");
    r.When(medium && r.Len(H) >= 4, "4H");
    r.When(medium, "3S");
    r.When(r.Len(H) >= 4, "3H");
    r.When(r.Balanced(), "2NT");
    r.Otherwise("2S");
}

// 1H-2C-2D, responder.
void HeartResponderAfterTwoDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    const bool invite = r.HCP() <= 12;
    r.When(invite && r.Len(C) >= 7, "3C");
    r.When(invite && r.Len(D) >= 4, "3D");
    r.When(invite && r.Len(H) >= 3, "2H");
    // The last of the invite rules asks for nothing more, so it ends the list for each remaining
    // hand of 12 HCP or fewer. The rules after it see only 13 or more.
    r.When(invite, "2NT");
    r.When(r.Len(H) >= 3, "3H");
    r.When(true, NotrumpGame(r));
}

// 1S-2C-2D, responder.
void SpadeResponderAfterTwoDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    const bool invite = r.HCP() <= 12;
    r.When(invite && r.Len(C) >= 7, "3C");
    r.When(invite && r.Len(D) >= 4, "3D");
    r.When(invite && r.Len(S) >= 3, "2S");
    r.When(invite, "2NT");
    // This is where a hand of 13 or more with exactly three spades shows them: it had to start
    // with 2C because the 2NT raise needs four. Only without that support does it bid the fourth
    // suit on three hearts, or game in notrump.
    r.When(r.Len(S) >= 3, "3S");
    r.When(r.Len(H) >= 3, "2H");
    r.When(true, NotrumpGame(r));
}

// 1S-2C-2H and 1S-2D-2H, responder; m the responder's minor, o the unbid fourth suit.
void SpadeResponderAfterHeartsOverMinor(R& r, Situation&, int m, int o) {
    const bool invite = r.HCP() <= 12;
    r.When(invite && r.Len(m) >= 7, Bid(3, m));
    r.When(invite && r.Len(H) >= 4, "3H");
    r.When(invite && r.Len(S) >= 3, "2S");
    r.When(invite, "2NT");
    r.When(r.Len(S) >= 3, "3S");
    // The fourth suit may be bid on as few as three cards, so it does not promise a real suit. The
    // spade support above must stay ahead of it, or a hand with three cards in both would not show
    // its fit. SpadeOpenerAfterFourthSuitMinor gives the answer.
    r.When(r.Len(o) >= 3, Bid(3, o));
    r.When(true, NotrumpGame(r));
}

// Opener rebid two of the major over a new suit, responder.
void ResponderAfterRebidOfTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 13 && r.Len(M) >= 3, Bid(4, M));
    r.When(r.HCP() >= 13 && r.Len(M) <= 1, NotrumpGame(r));
    r.When(r.Len(M) <= 1, "2NT");
    r.Otherwise("P");
}

// Opener rebid 2NT over a new suit, responder.
void ResponderAfterTwoNotrumpRebid(R& r, Situation&, int M, int) {
    // Three-card support stays in notrump, and only four cards in M bring a hand of 13 or more
    // back to the major.
    r.When(r.HCP() >= 13 && r.Len(M) >= 4, MajorGameFromThree(r, M));
    r.When(r.HCP() >= 13, "3NT");
    r.Otherwise("P");
}

// Opener raised the responder's minor m to three, responder.
void ResponderAfterMinorRaised(R& r, Situation&, int m, int) {
    // Opener's simple raise has denied 17 HCP, so eleven tricks need extra from this side: 15 with
    // five cards in m, or 13 when there is a sixth.
    r.When(r.HCP() >= 15 && r.Len(m) >= 5, Bid(5, m));
    r.When(r.HCP() >= 13 && r.Len(m) >= 6, Bid(5, m));
    r.Otherwise("P");
}

// Opener jumped in diamonds over 2C, responder.
void ResponderAfterJumpInDiamonds(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 14 && r.Len(D) >= 5, "4NT");
    // Four diamonds bid the game without asking for the part score, so the pass below it is for
    // exactly three: 3D is worth 60 and needs 40 more.
    r.When(r.Len(D) >= 4, "5D");
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.Len(M) >= 3, MajorGameFromThree(r, M));
    r.Otherwise("3NT");
}

// 1S-2C-3H and 1S-2D-3H, responder.
void SpadeResponderAfterThreeHeartsReverse(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 14 && r.Len(H) >= 5, "4NT");
    r.When(r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.Otherwise("3NT");
}

// Opener jumped in the major over a new suit, responder.
void ResponderAfterJumpInTheMajor(R& r, Situation&, int M, int) {
    r.When(r.Len(M) >= 2, Bid(4, M));
    r.Otherwise("3NT");
}

// Opener bid 3NT over a new suit, responder.
void ResponderAfterThreeNotrumpRebid(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 14, "4NT");
    r.When(r.Len(M) >= 4, Bid(4, M));
    r.Otherwise("P");
}

// Opener raised the responder's minor m to four, responder.
void ResponderAfterMinorRaisedToFour(R& r, Situation&, int M, int m) {
    // The major is chosen only with four cards in it and no fifth card in m. 4M is legal over 4C
    // and over 4D, and the rule after it has no condition, so the hand goes on to a game in any
    // case.
    r.When(r.Len(m) <= 4 && r.Len(M) >= 4, Bid(4, M));
    r.When(true, Bid(5, m));
}

// Opener bid game in the major over a new suit, responder.
void ResponderAfterGameInTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 14 && r.Len(M) >= 3, "4NT");
    r.Otherwise("P");
}

// Opener after responder's return to two of the major.
void OpenerAfterReturnToTheMajor(R& r, Situation&, int M, int) {
    r.When(r.HCP() >= 17, Bid(4, M));
    // A sixth card in the major does the work of two points: 15 HCP with six goes to game like 17
    // with five.
    r.When(r.HCP() >= 15 && r.Len(M) >= 6, Bid(4, M));
    r.Otherwise("P");
}

// Opener after responder's invitational 2NT.
void OpenerAfterTwoNotrumpInvite(R& r, Situation&, int M, int) {
    // Two questions, 17 HCP and balanced, give the four answers. A strong hand bids 3NT or game in
    // the major; a weaker one passes 2NT when balanced and otherwise leaves notrump for 3M.
    r.When(r.HCP() >= 17 && r.Balanced(), "3NT");
    r.When(r.HCP() >= 17, MajorGameFromThree(r, M));
    r.When(r.Balanced(), "P");
    r.When(true, Bid(3, M));
}

// 1H-2C-2D-3C, opener.
void HeartOpenerAfterThreeClubs(R& r, Situation&, int, int) {
    const bool medium = r.HCP() >= 17;
    const bool clubsForPartScore = r.Len(C) >= 2 && r.PartScore() >= 40;
    // The game raise is tried before the part score is looked at, so 17 HCP with three clubs bids
    // 5C and only exactly two clubs take the pass below. Under 17 both holdings pass, and a hand
    // with fewer clubs, or two without the part score, returns to 3H.
    r.When(medium && r.Len(C) >= 3, "5C");
    r.When(medium && clubsForPartScore, "P");
    r.When(medium && r.Balanced(), "3NT");
    r.When(medium, "3H");
    r.When(r.Len(C) >= 3, "P");
    r.When(clubsForPartScore, "P");
    r.Otherwise("3H");
}

// 1S-2C-2D-3C, 1S-2C-2H-3C and 1S-2D-2H-3D, opener; m the responder's minor. The part-score
// pass comes first.
void SpadeOpenerAfterMinorRebid(R& r, Situation&, int m, int) {
    // With 40 already scored the 60 points of 3m complete the game, so two cards are enough at any
    // strength. Otherwise three are needed, either to bid 5m with 17 HCP or to pass with less.
    r.When(r.Len(m) >= 2 && r.PartScore() >= 40, "P");
    const bool medium = r.HCP() >= 17;
    r.When(medium && r.Len(m) >= 3, Bid(5, m));
    r.When(medium && r.Balanced(), "3NT");
    r.When(medium, "3S");
    r.When(r.Len(m) >= 3, "P");
    r.Otherwise("3S");
}

// 1H-2C-2D-3D (n = 3) and 1S-2C-2D-3D (n = 4), opener.
void OpenerAfterDiamondsRaised(R& r, Situation&, int n, int) {
    // The first number from the table is a count of cards here, not a suit, although it sits in
    // the field where other rows keep M or m.
    r.When(r.Len(D) >= n && r.PartScore() >= 40, "P");
    r.When(r.HCP() >= 17 && r.Balanced(), "3NT");
    r.When(r.HCP() >= 17, "5D");
    r.Otherwise("P");
}

// 1H-2C-2D-3H, opener.
void HeartOpenerAfterThreeHearts(R& r, Situation&, int, int) {
    r.When(r.PartScore() >= 10, "P");
    // Spades are the suit neither hand has bid on this line, so 3NT asks for 3 HCP there, such as
    // the king or the queen and jack. A part score of 10 has already passed above, where the 90
    // points of 3H are enough.
    r.When(r.Balanced() && r.SuitHCP(S) >= 3, "3NT");
    r.Otherwise("4H");
}

// Opener after responder's jump to 3S; u the unbid suit.
void SpadeOpenerAfterThreeSpades(R& r, Situation&, int u, int) {
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    // The table supplies u as hearts after 2C-2D, diamonds after 2C-2H and clubs after 2D-2H. A
    // new line for this rule must name the suit that neither hand bid, or the check looks at
    // honours in the wrong place.
    r.When(r.Balanced() && r.SuitHCP(u) >= 3, "3NT");
    r.Otherwise("4S");
}

// 1S-2C-2D-2H, opener, after the fourth suit.
void SpadeOpenerAfterFourthSuitHearts(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 5, MinorGame(r, C));
    r.When(r.Len(H) >= 5, "4H");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.HCP() >= 15, NotrumpGame(r));
    r.Otherwise("2NT");
}

// 1S-2C-2H-3D and 1S-2D-2H-3C, opener, after the fourth suit m.
void SpadeOpenerAfterFourthSuitMinor(R& r, Situation&, int m, int) {
    r.When(r.Len(m) >= 5, Bid(5, m));
    r.When(r.Len(m) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(H) >= 5, MajorGameFromThree(r, H));
    r.Otherwise("3NT");
}

// 1S-2C-2H-3H, 1S-2D-2H-3H, opener.
void SpadeOpenerAfterHeartsRaised(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 17, "4H");
    r.Otherwise("P");
}

// 1S-2C-2D-2H-2NT, responder.
void ResponderAfterFourthSuitTwoNotrump(R& r, Situation&, int, int) {
    // Five clubs in an unbalanced hand prefer the club game. At a part score of 40 that is 3C,
    // still legal over 2NT.
    r.When(r.Len(C) >= 5 && !r.Balanced(), MinorGame(r, C));
    r.Otherwise("3NT");
}

// 1S-2C-2D-2H-3D, responder.
void ResponderAfterFourthSuitDiamonds(R& r, Situation&, int, int) {
    r.When(r.Len(D) >= 4, "5D");
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

// Responder after opener's 3NT over the fourth suit; m the responder's minor.
void ResponderAfterFourthSuitThreeNotrump(R& r, Situation&, int m, int) {
    r.When(r.Len(m) >= 5 && !r.Balanced(), MinorGameFromFour(r, m));
    r.Otherwise("P");
}

// 1H-2D-3C, responder.
void HeartResponderAfterThreeClubs(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 4, "5C");
    // Heart support goes before the part-score pass here, while the spade rule that follows does
    // the reverse. At a part score of 40, three hearts and three clubs bid 3H, but three spades
    // and three clubs pass 3C.
    r.When(r.Len(H) >= 3, MajorGameFromThree(r, H));
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

// 1S-2D-3C and 1S-2H-3C, responder.
void SpadeResponderAfterThreeClubsRebid(R& r, Situation&, int, int) {
    r.When(r.Len(C) >= 4, "5C");
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.Otherwise("3NT");
}

// 1S-2H-3D, responder: the part-score pass comes first.
void SpadeResponderAfterThreeDiamondsRebid(R& r, Situation&, int, int) {
    // The pass takes four or more diamonds as well as three, so 5D is bid only when the part score
    // is below 40.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.Len(D) >= 4, "5D");
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.Otherwise("3NT");
}

// Opener jumped to four of a minor m over a new suit, responder.
void ResponderAfterJumpToFourOfAMinor(R& r, Situation&, int M, int m) {
    r.When(r.HCP() >= 14 && r.Len(m) >= 5, "4NT");
    // Opener's jump has gone beyond 3NT, so the choice is between the two suits: three cards in m
    // are enough for its game, and without them the hand returns to 4M.
    r.When(r.Len(m) >= 3, Bid(5, m));
    r.When(true, Bid(4, M));
}

// 1S-2H-4H, responder.
void HeartResponderAfterGameInHearts(R& r, Situation&, int, int) {
    // Opener raises to 4H on 17 or 18 HCP as well as on 19 or more, so the slam ask needs 16 here,
    // not the 14 used over rebids that start at 19: 17 + 16 = 33.
    r.When(r.HCP() >= 16 && r.Len(H) >= 5, "4NT");
    r.Otherwise("P");
}

// 1S-2H-3H, responder.
void HeartResponderAfterHeartsRaised(R& r, Situation&, int, int) {
    // Opener's raise to 3H has denied 17 HCP. Since 2H may have been bid on 11, hands of 11 and 12
    // pass and 13 goes to game.
    r.When(r.HCP() >= 13, "4H");
    r.Otherwise("P");
}

// ---- Jump shifts ----

// Opener's rebid after the jump shift in X: the two slam rules, then the line's own.
void OpenerAfterJumpShift(R& r, Situation&, int M, int X) {
    // The jump shift shows at least 17 HCP and five cards in X, so 17 here makes 34. With four
    // cards in X the next rule asks on 15: 32 points and a nine-card fit.
    r.When(r.HCP() >= 17, "4NT");
    r.When(r.HCP() >= 15 && r.Len(X) >= 4, "4NT");
    const int ps = r.PartScore();
    if (M == H && X == S) {
        r.When(r.Len(S) >= 3, "4S");
        r.When(r.Len(C) >= 4, "3C");
        r.When(r.Len(D) >= 4, "3D");
        r.When(r.Len(H) >= 6, "3H");
        // After 2S a call of 2NT is still legal, so notrump game can be lowered at a part score of
        // 30. The other jump shifts are at the three level, and their branches write a plain
        // "3NT".
        r.When(true, NotrumpGame(r));
    } else if (M == H && X == C) {
        r.When(r.Len(C) >= 3, "4C");
        r.When(r.Len(C) >= 2 && ps >= 40, "P");
        r.When(r.Len(S) >= 4, "3S");
        r.When(r.Len(D) >= 4, "3D");
        r.When(r.Len(H) >= 6, "3H");
        r.Otherwise("3NT");
    } else if (M == H && X == D) {
        // The pass stands before the raise here, unlike after 3C. At a part score of 40 three
        // diamonds pass as well as two, because the 60 points of 3D finish the game.
        r.When(r.Len(D) >= 2 && ps >= 40, "P");
        r.When(r.Len(D) >= 3, "4D");
        r.When(r.Len(S) >= 4, "3S");
        r.When(r.Len(H) >= 6, "3H");
        r.Otherwise("3NT");
    } else if (X == C) {
        // The branches above cover each jump shift over 1H, so from here on M is spades and
        // testing X alone is enough.
        r.When(r.Len(C) >= 3, "4C");
        r.When(r.Len(C) >= 2 && ps >= 40, "P");
        r.When(r.Len(H) >= 4, "3H");
        r.When(r.Len(D) >= 4, "3D");
        r.When(r.Len(S) >= 6, "3S");
        r.Otherwise("3NT");
    } else if (X == D) {
        r.When(r.Len(D) >= 3, "4D");
        r.When(r.Len(D) >= 2 && ps >= 40, "P");
        r.When(r.Len(H) >= 4, "3H");
        r.When(r.Len(S) >= 6, "3S");
        r.Otherwise("3NT");
    } else {
        // What remains is 1S-3H. Hearts count 30 a trick, so the pass needs a part score of only
        // 10 to go with the 90 of 3H, where the minors need 40.
        r.When(r.Len(H) >= 3, "4H");
        r.When(r.Len(H) >= 2 && ps >= 10, "P");
        r.When(r.Len(S) >= 6, "3S");
        r.Otherwise("3NT");
    }
}

// Opener rebid three of the major over the jump shift, responder.
void JumpShifterAfterThreeOfTheMajor(R& r, Situation&, int M, int) {
    // OpenerAfterJumpShift bids 3M on six or more cards, so two here make an eight-card fit. Only
    // a singleton or void turns to 3NT.
    r.When(r.Len(M) <= 1, "3NT");
    r.When(true, Bid(4, M));
}

// Opener bid 3NT over the jump shift, responder.
void JumpShifterAfterThreeNotrump(R& r, Situation&, int M, int) {
    // Opener's 3NT has denied a sixth card in M, so three are needed here to reach eight.
    r.When(r.Len(M) >= 3, Bid(4, M));
    r.Otherwise("P");
}

// Opener raised the minor m to four, responder.
void JumpShifterAfterMinorRaised(R& r, Situation&, int M, int m) {
    // Opener raised instead of asking with 4NT and so holds less than 17 HCP. Responder needs 20
    // to ask from this side, well above the 17 already shown.
    r.When(r.HCP() >= 20, "4NT");
    r.When(r.Len(M) >= 3, Bid(4, M));
    r.When(true, Bid(5, m));
}

// 1S-3H-4H, responder.
void JumpShifterAfterHeartsRaised(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 20, "4NT");
    r.When(r.Len(S) >= 4, "4S");
    r.Otherwise("P");
}

// 1H-2S-3S, responder.
void JumpShifterAfterSpadesRaised(R& r, Situation&, int, int) {
    r.When(r.HCP() >= 20, "4NT");
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(H) >= 4, "4H");
    r.Otherwise("4S");
}

// 1H-2S-3C and 1H-2S-3D, responder.
void JumpShifterAfterMinorOverTwoSpades(R& r, Situation&, int m, int) {
    r.When(r.Len(m) >= 5, Bid(5, m));
    r.When(r.Len(m) >= 4 && r.PartScore() >= 40, "P");
    // Opener has at least five hearts, so three here make eight and play the heart game, while two
    // or fewer choose 3NT. Hands with enough cards in m have already left the list.
    r.When(r.Len(H) <= 2, "3NT");
    r.When(true, MajorGameFromThree(r, H));
}

// 1H-3C-3D and 1S-3C-3D, responder.
void JumpShifterAfterDiamonds(R& r, Situation&, int M, int) {
    r.When(r.Len(D) >= 5, "5D");
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(M) >= 3, MajorGameFromThree(r, M));
    r.Otherwise("3NT");
}

// 1H-3C-3S and 1H-3D-3S, responder.
void JumpShifterAfterFourSpades(R& r, Situation&, int, int) {
    // Opener's 3S over the jump shift shows four spades, so four here make the eight-card fit.
    // With three, the next rule stays in 3S only when a part score of 10 turns its 90 points into
    // game.
    r.When(r.Len(S) >= 4, "4S");
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(H) >= 3, "4H");
    r.Otherwise("3NT");
}

// 1S-3C-3H and 1S-3D-3H, responder.
void JumpShifterAfterFourHearts(R& r, Situation&, int, int) {
    r.When(r.Len(H) >= 4, "4H");
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, "P");
    // 3S is still legal over 3H, so the spade game can be lowered to three at a part score of 10.
    // The twin rule for 1H has to write "4H", because 3H is below the 3S it answers.
    r.When(r.Len(S) >= 3, MajorGameFromThree(r, S));
    r.Otherwise("3NT");
}

// The 220 handler lines, in the order of the table of lines.
const std::array kHandlers = {
    BridgeAIMajorLineHandler{"1H", RespondToOneHeart, 0, 0},
    // After 1H-1S.
    BridgeAIMajorLineHandler{"1H1S", OpenerAfterOneSpade, 0, 0},
    BridgeAIMajorLineHandler{"1H1S1N", SpadeResponderAfterOneNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1H1S1N2N", OpenerAfterInviteOverOneNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1H1S1N3S", OpenerAfterSpadeInvite, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2C", SpadeResponderAfterTwoOfAMinor, C, 0},
    BridgeAIMajorLineHandler{"1H1S2C2N", OpenerAfterTwoNotrumpOverMinor, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2C3C", OpenerAfterMinorRaise, C, 0},
    BridgeAIMajorLineHandler{"1H1S2C3S", OpenerAfterSpadeJumpOverMinor, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2D", SpadeResponderAfterTwoOfAMinor, D, 0},
    BridgeAIMajorLineHandler{"1H1S2D2N", OpenerAfterTwoNotrumpOverMinor, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2D3D", OpenerAfterMinorRaise, D, 0},
    BridgeAIMajorLineHandler{"1H1S2D3S", OpenerAfterSpadeJumpOverMinor, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2H", SpadeResponderAfterTwoHearts, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2S", SpadeResponderAfterTwoSpades, 0, 0},
    BridgeAIMajorLineHandler{"1H1S2N", SpadeResponderAfterTwoNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1H1S3C", SpadeResponderAfterThreeClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H1S3C3S", OpenerAfterSpadesOverJump, D, 0},
    BridgeAIMajorLineHandler{"1H1S3C4C", HeartOpenerAfterJumpRaised, C, 0},
    BridgeAIMajorLineHandler{"1H1S3D", SpadeResponderAfterThreeDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1H1S3D3S", OpenerAfterSpadesOverJump, C, 0},
    BridgeAIMajorLineHandler{"1H1S3D4D", HeartOpenerAfterJumpRaised, D, 0},
    BridgeAIMajorLineHandler{"1H1S3H", SpadeResponderAfterThreeHearts, 0, 0},
    BridgeAIMajorLineHandler{"1H1S3S", SpadeResponderAfterThreeSpades, 0, 0},
    BridgeAIMajorLineHandler{"1H1S4H", SpadeResponderAfterFourHearts, 0, 0},
    BridgeAIMajorLineHandler{"1H1S4S", SpadeResponderAfterFourSpades, 0, 0},
    // After 1H-1NT.
    BridgeAIMajorLineHandler{"1H1N", HeartOpenerAfterOneNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2C", NotrumpResponderAfterHeartsAndClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2C2D", HeartOpenerAfterTwoDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2C3C", OpenerPasses, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2C3D", OpenerAfterNewSuitAtThree, H, D},
    BridgeAIMajorLineHandler{"1H1N2C3H", OpenerAfterInviteInMajor, H, 0},
    BridgeAIMajorLineHandler{"1H1N2D", NotrumpResponderAfterHeartsAndDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2D3C", OpenerAfterNewSuitAtThree, H, C},
    BridgeAIMajorLineHandler{"1H1N2D3D", OpenerPasses, 0, 0},
    BridgeAIMajorLineHandler{"1H1N2D3H", OpenerAfterInviteInMajor, H, 0},
    BridgeAIMajorLineHandler{"1H1N2H", NotrumpResponderAfterTwoOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H1N2N", NotrumpResponderAfterTwoNotrump, H, 0},
    BridgeAIMajorLineHandler{"1H1N3C", NotrumpResponderAfterHeartsAndJumpInClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H1N3C3D", OpenerAfterDiamondsOverJumpInClubs, H, 0},
    BridgeAIMajorLineHandler{"1H1N3C3S", OpenerAfterSpadesOverJump, D, 0},
    BridgeAIMajorLineHandler{"1H1N3C4C", OpenerAfterJumpRaised, H, C},
    BridgeAIMajorLineHandler{"1H1N3D", NotrumpResponderAfterJumpInDiamonds, H, 0},
    BridgeAIMajorLineHandler{"1H1N3D3S", OpenerAfterSpadesOverJump, C, 0},
    BridgeAIMajorLineHandler{"1H1N3D4D", OpenerAfterJumpRaised, H, D},
    BridgeAIMajorLineHandler{"1H1N3H", NotrumpResponderAfterThreeOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H1N3S", NotrumpResponderAfterHeartsAndJumpInSpades, 0, 0},
    // After 1H-2C.
    BridgeAIMajorLineHandler{"1H2C", HeartOpenerAfterTwoClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H2C2D", HeartResponderAfterTwoDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1H2C2D2H", OpenerAfterReturnToTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2C2D2N", OpenerAfterTwoNotrumpInvite, H, 0},
    BridgeAIMajorLineHandler{"1H2C2D3C", HeartOpenerAfterThreeClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H2C2D3D", OpenerAfterDiamondsRaised, 3, 0},
    BridgeAIMajorLineHandler{"1H2C2D3H", HeartOpenerAfterThreeHearts, 0, 0},
    BridgeAIMajorLineHandler{"1H2C2H", ResponderAfterRebidOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2C2N", ResponderAfterTwoNotrumpRebid, H, 0},
    BridgeAIMajorLineHandler{"1H2C3C", ResponderAfterMinorRaised, C, 0},
    BridgeAIMajorLineHandler{"1H2C3D", ResponderAfterJumpInDiamonds, H, 0},
    BridgeAIMajorLineHandler{"1H2C3H", ResponderAfterJumpInTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2C3N", ResponderAfterThreeNotrumpRebid, H, 0},
    BridgeAIMajorLineHandler{"1H2C4C", ResponderAfterMinorRaisedToFour, H, C},
    BridgeAIMajorLineHandler{"1H2C4H", ResponderAfterGameInTheMajor, H, 0},
    // After 1H-2D.
    BridgeAIMajorLineHandler{"1H2D", HeartOpenerAfterTwoDiamondResponse, 0, 0},
    BridgeAIMajorLineHandler{"1H2D2H", ResponderAfterRebidOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2D2N", ResponderAfterTwoNotrumpRebid, H, 0},
    BridgeAIMajorLineHandler{"1H2D3C", HeartResponderAfterThreeClubs, 0, 0},
    BridgeAIMajorLineHandler{"1H2D3D", ResponderAfterMinorRaised, D, 0},
    BridgeAIMajorLineHandler{"1H2D3H", ResponderAfterJumpInTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2D3N", ResponderAfterThreeNotrumpRebid, H, 0},
    BridgeAIMajorLineHandler{"1H2D4C", ResponderAfterJumpToFourOfAMinor, H, C},
    BridgeAIMajorLineHandler{"1H2D4D", ResponderAfterMinorRaisedToFour, H, D},
    BridgeAIMajorLineHandler{"1H2D4H", ResponderAfterGameInTheMajor, H, 0},
    // The raises of hearts.
    BridgeAIMajorLineHandler{"1H2H", OpenerAfterSingleRaise, H, 0},
    BridgeAIMajorLineHandler{"1H2H3H", ResponderAfterGameTry, H, 0},
    // After 1H-2S.
    BridgeAIMajorLineHandler{"1H2S", OpenerAfterJumpShift, H, S},
    BridgeAIMajorLineHandler{"1H2S3C", JumpShifterAfterMinorOverTwoSpades, C, 0},
    BridgeAIMajorLineHandler{"1H2S3D", JumpShifterAfterMinorOverTwoSpades, D, 0},
    BridgeAIMajorLineHandler{"1H2S3H", JumpShifterAfterThreeOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2S3S", JumpShifterAfterSpadesRaised, 0, 0},
    BridgeAIMajorLineHandler{"1H2S3N", JumpShifterAfterThreeNotrump, H, 0},
    // After 1H-2NT.
    BridgeAIMajorLineHandler{"1H2N", OpenerShowsShortSuit, H, 0},
    BridgeAIMajorLineHandler{"1H2N3C", HeartResponderOverShortSuit, D, S},
    BridgeAIMajorLineHandler{"1H2N3C3H", OpenerAfterSlamTry, H, 0},
    BridgeAIMajorLineHandler{"1H2N3D", HeartResponderOverShortSuit, C, S},
    BridgeAIMajorLineHandler{"1H2N3D3H", OpenerAfterSlamTry, H, 0},
    BridgeAIMajorLineHandler{"1H2N3H", ResponderAfterThreeOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H2N3S", HeartResponderOverShortSpades, 0, 0},
    BridgeAIMajorLineHandler{"1H2N3S3N", OpenerAfterSlamTry, H, 0},
    BridgeAIMajorLineHandler{"1H2N3N", ResponderAfterThreeNotrump, H, 0},
    // After 1H-3C and 1H-3D.
    BridgeAIMajorLineHandler{"1H3C", OpenerAfterJumpShift, H, C},
    BridgeAIMajorLineHandler{"1H3C3D", JumpShifterAfterDiamonds, H, 0},
    BridgeAIMajorLineHandler{"1H3C3H", JumpShifterAfterThreeOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H3C3S", JumpShifterAfterFourSpades, 0, 0},
    BridgeAIMajorLineHandler{"1H3C3N", JumpShifterAfterThreeNotrump, H, 0},
    BridgeAIMajorLineHandler{"1H3C4C", JumpShifterAfterMinorRaised, H, C},
    BridgeAIMajorLineHandler{"1H3D", OpenerAfterJumpShift, H, D},
    BridgeAIMajorLineHandler{"1H3D3H", JumpShifterAfterThreeOfTheMajor, H, 0},
    BridgeAIMajorLineHandler{"1H3D3S", JumpShifterAfterFourSpades, 0, 0},
    BridgeAIMajorLineHandler{"1H3D3N", JumpShifterAfterThreeNotrump, H, 0},
    BridgeAIMajorLineHandler{"1H3D4D", JumpShifterAfterMinorRaised, H, D},
    // The limit raise and 3NT over 1H.
    BridgeAIMajorLineHandler{"1H3H", OpenerAfterLimitRaise, H, 0},
    BridgeAIMajorLineHandler{"1H3N", OpenerAfterThreeNotrump, H, 0},

    BridgeAIMajorLineHandler{"1S", RespondToOneSpade, 0, 0},
    // After 1S-1NT.
    BridgeAIMajorLineHandler{"1S1N", SpadeOpenerAfterOneNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C", NotrumpResponderAfterSpadesAndClubs, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C2D", SpadeOpenerAfterTwoDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C2H", SpadeOpenerAfterTwoHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C3C", OpenerPasses, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C3D", OpenerAfterNewSuitAtThree, S, D},
    BridgeAIMajorLineHandler{"1S1N2C3H", SpadeOpenerAfterThreeHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2C3S", OpenerAfterInviteInMajor, S, 0},
    BridgeAIMajorLineHandler{"1S1N2D", NotrumpResponderAfterSpadesAndDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2D2H", SpadeOpenerAfterTwoHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2D3C", OpenerAfterNewSuitAtThree, S, C},
    BridgeAIMajorLineHandler{"1S1N2D3D", OpenerPasses, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2D3H", SpadeOpenerAfterThreeHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2D3S", OpenerAfterInviteInMajor, S, 0},
    BridgeAIMajorLineHandler{"1S1N2H", NotrumpResponderAfterSpadesAndHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N2H3C", OpenerAfterNewSuitAtThree, S, C},
    BridgeAIMajorLineHandler{"1S1N2H3D", OpenerAfterNewSuitAtThree, S, D},
    BridgeAIMajorLineHandler{"1S1N2H3H", OpenerAfterInviteInMajor, H, 0},
    BridgeAIMajorLineHandler{"1S1N2H3S", OpenerAfterInviteInMajor, S, 0},
    BridgeAIMajorLineHandler{"1S1N2S", NotrumpResponderAfterTwoOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S1N2N", NotrumpResponderAfterTwoNotrump, S, 0},
    BridgeAIMajorLineHandler{"1S1N3C", NotrumpResponderAfterSpadesAndJumpInClubs, 0, 0},
    BridgeAIMajorLineHandler{"1S1N3C3D", OpenerAfterDiamondsOverJumpInClubs, S, 0},
    BridgeAIMajorLineHandler{"1S1N3C3H", SpadeOpenerAfterHeartsOverJump, D, 0},
    BridgeAIMajorLineHandler{"1S1N3C4C", OpenerAfterJumpRaised, S, C},
    BridgeAIMajorLineHandler{"1S1N3D", NotrumpResponderAfterJumpInDiamonds, S, 0},
    BridgeAIMajorLineHandler{"1S1N3D3H", SpadeOpenerAfterHeartsOverJump, C, 0},
    BridgeAIMajorLineHandler{"1S1N3D4D", OpenerAfterJumpRaised, S, D},
    BridgeAIMajorLineHandler{"1S1N3H", NotrumpResponderAfterSpadesAndJumpInHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S1N3S", NotrumpResponderAfterThreeOfTheMajor, S, 0},
    // After 1S-2C.
    BridgeAIMajorLineHandler{"1S2C", SpadeOpenerAfterTwoClubs, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2D", SpadeResponderAfterTwoDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2D2H", SpadeOpenerAfterFourthSuitHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2D2H2N", ResponderAfterFourthSuitTwoNotrump, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2D2H3D", ResponderAfterFourthSuitDiamonds, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2D2H3N", ResponderAfterFourthSuitThreeNotrump, C, 0},
    BridgeAIMajorLineHandler{"1S2C2D2S", OpenerAfterReturnToTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2C2D2N", OpenerAfterTwoNotrumpInvite, S, 0},
    BridgeAIMajorLineHandler{"1S2C2D3C", SpadeOpenerAfterMinorRebid, C, 0},
    BridgeAIMajorLineHandler{"1S2C2D3D", OpenerAfterDiamondsRaised, 4, 0},
    BridgeAIMajorLineHandler{"1S2C2D3S", SpadeOpenerAfterThreeSpades, H, 0},
    BridgeAIMajorLineHandler{"1S2C2H", SpadeResponderAfterHeartsOverMinor, C, D},
    BridgeAIMajorLineHandler{"1S2C2H2S", OpenerAfterReturnToTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2C2H2N", OpenerAfterTwoNotrumpInvite, S, 0},
    BridgeAIMajorLineHandler{"1S2C2H3C", SpadeOpenerAfterMinorRebid, C, 0},
    BridgeAIMajorLineHandler{"1S2C2H3D", SpadeOpenerAfterFourthSuitMinor, D, 0},
    BridgeAIMajorLineHandler{"1S2C2H3D3N", ResponderAfterFourthSuitThreeNotrump, D, 0},
    BridgeAIMajorLineHandler{"1S2C2H3H", SpadeOpenerAfterHeartsRaised, 0, 0},
    BridgeAIMajorLineHandler{"1S2C2H3S", SpadeOpenerAfterThreeSpades, D, 0},
    BridgeAIMajorLineHandler{"1S2C2S", ResponderAfterRebidOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2C2N", ResponderAfterTwoNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2C3C", ResponderAfterMinorRaised, C, 0},
    BridgeAIMajorLineHandler{"1S2C3D", ResponderAfterJumpInDiamonds, S, 0},
    BridgeAIMajorLineHandler{"1S2C3H", SpadeResponderAfterThreeHeartsReverse, 0, 0},
    BridgeAIMajorLineHandler{"1S2C3S", ResponderAfterJumpInTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2C3N", ResponderAfterThreeNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2C4C", ResponderAfterMinorRaisedToFour, S, C},
    BridgeAIMajorLineHandler{"1S2C4S", ResponderAfterGameInTheMajor, S, 0},
    // After 1S-2D.
    BridgeAIMajorLineHandler{"1S2D", SpadeOpenerAfterTwoDiamondResponse, 0, 0},
    BridgeAIMajorLineHandler{"1S2D2H", SpadeResponderAfterHeartsOverMinor, D, C},
    BridgeAIMajorLineHandler{"1S2D2H2S", OpenerAfterReturnToTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2D2H2N", OpenerAfterTwoNotrumpInvite, S, 0},
    BridgeAIMajorLineHandler{"1S2D2H3C", SpadeOpenerAfterFourthSuitMinor, C, 0},
    BridgeAIMajorLineHandler{"1S2D2H3C3N", ResponderAfterFourthSuitThreeNotrump, C, 0},
    BridgeAIMajorLineHandler{"1S2D2H3D", SpadeOpenerAfterMinorRebid, D, 0},
    BridgeAIMajorLineHandler{"1S2D2H3H", SpadeOpenerAfterHeartsRaised, 0, 0},
    BridgeAIMajorLineHandler{"1S2D2H3S", SpadeOpenerAfterThreeSpades, C, 0},
    BridgeAIMajorLineHandler{"1S2D2S", ResponderAfterRebidOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2D2N", ResponderAfterTwoNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2D3C", SpadeResponderAfterThreeClubsRebid, 0, 0},
    BridgeAIMajorLineHandler{"1S2D3D", ResponderAfterMinorRaised, D, 0},
    BridgeAIMajorLineHandler{"1S2D3H", SpadeResponderAfterThreeHeartsReverse, 0, 0},
    BridgeAIMajorLineHandler{"1S2D3S", ResponderAfterJumpInTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2D3N", ResponderAfterThreeNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2D4C", ResponderAfterJumpToFourOfAMinor, S, C},
    BridgeAIMajorLineHandler{"1S2D4D", ResponderAfterMinorRaisedToFour, S, D},
    BridgeAIMajorLineHandler{"1S2D4S", ResponderAfterGameInTheMajor, S, 0},
    // After 1S-2H.
    BridgeAIMajorLineHandler{"1S2H", SpadeOpenerAfterTwoHeartResponse, 0, 0},
    BridgeAIMajorLineHandler{"1S2H2S", ResponderAfterRebidOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2H2N", ResponderAfterTwoNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2H3C", SpadeResponderAfterThreeClubsRebid, 0, 0},
    BridgeAIMajorLineHandler{"1S2H3D", SpadeResponderAfterThreeDiamondsRebid, 0, 0},
    BridgeAIMajorLineHandler{"1S2H3H", HeartResponderAfterHeartsRaised, 0, 0},
    BridgeAIMajorLineHandler{"1S2H3S", ResponderAfterJumpInTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2H3N", ResponderAfterThreeNotrumpRebid, S, 0},
    BridgeAIMajorLineHandler{"1S2H4C", ResponderAfterJumpToFourOfAMinor, S, C},
    BridgeAIMajorLineHandler{"1S2H4D", ResponderAfterJumpToFourOfAMinor, S, D},
    BridgeAIMajorLineHandler{"1S2H4H", HeartResponderAfterGameInHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S2H4S", ResponderAfterGameInTheMajor, S, 0},
    // The raises of spades.
    BridgeAIMajorLineHandler{"1S2S", OpenerAfterSingleRaise, S, 0},
    BridgeAIMajorLineHandler{"1S2S3S", ResponderAfterGameTry, S, 0},
    // After 1S-2NT.
    BridgeAIMajorLineHandler{"1S2N", OpenerShowsShortSuit, S, 0},
    BridgeAIMajorLineHandler{"1S2N3C", SpadeResponderOverShortSuit, D, H},
    BridgeAIMajorLineHandler{"1S2N3C3S", OpenerAfterSlamTry, S, 0},
    BridgeAIMajorLineHandler{"1S2N3D", SpadeResponderOverShortSuit, C, H},
    BridgeAIMajorLineHandler{"1S2N3D3S", OpenerAfterSlamTry, S, 0},
    BridgeAIMajorLineHandler{"1S2N3H", SpadeResponderOverShortSuit, C, D},
    BridgeAIMajorLineHandler{"1S2N3H3S", OpenerAfterSlamTry, S, 0},
    BridgeAIMajorLineHandler{"1S2N3S", ResponderAfterThreeOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S2N3N", ResponderAfterThreeNotrump, S, 0},
    // After 1S-3C, 1S-3D and 1S-3H.
    BridgeAIMajorLineHandler{"1S3C", OpenerAfterJumpShift, S, C},
    BridgeAIMajorLineHandler{"1S3C3D", JumpShifterAfterDiamonds, S, 0},
    BridgeAIMajorLineHandler{"1S3C3H", JumpShifterAfterFourHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S3C3S", JumpShifterAfterThreeOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S3C3N", JumpShifterAfterThreeNotrump, S, 0},
    BridgeAIMajorLineHandler{"1S3C4C", JumpShifterAfterMinorRaised, S, C},
    BridgeAIMajorLineHandler{"1S3D", OpenerAfterJumpShift, S, D},
    BridgeAIMajorLineHandler{"1S3D3H", JumpShifterAfterFourHearts, 0, 0},
    BridgeAIMajorLineHandler{"1S3D3S", JumpShifterAfterThreeOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S3D3N", JumpShifterAfterThreeNotrump, S, 0},
    BridgeAIMajorLineHandler{"1S3D4D", JumpShifterAfterMinorRaised, S, D},
    BridgeAIMajorLineHandler{"1S3H", OpenerAfterJumpShift, S, H},
    BridgeAIMajorLineHandler{"1S3H3S", JumpShifterAfterThreeOfTheMajor, S, 0},
    BridgeAIMajorLineHandler{"1S3H3N", JumpShifterAfterThreeNotrump, S, 0},
    BridgeAIMajorLineHandler{"1S3H4H", JumpShifterAfterHeartsRaised, 0, 0},
    // The limit raise and 3NT over 1S.
    BridgeAIMajorLineHandler{"1S3S", OpenerAfterLimitRaise, S, 0},
    BridgeAIMajorLineHandler{"1S3N", OpenerAfterThreeNotrump, S, 0},
};

}  // namespace bridgeaisaycmajorrules

// Gives a view of the handler array in the order it is written, not sorted by line code. The array
// is constant and lives as long as the program, so the span and pointers to its entries stay valid
// and nothing is copied. Its size follows from the number of entries, so a new line needs no count
// changed here.
std::span<const BridgeAIMajorLineHandler> BridgeAIMajorLineHandlers() {
    using namespace bridgeaisaycmajorrules;
    return kHandlers;
}
