// Our side's one notrump under interference: the responder after RHO's double or overcall of
// partner's 1NT opening, the advancer of partner's 1NT overcall or reopening, and the 1NT
// bidder's second call once partner has answered.
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycnotrumpcompetition {

using namespace bridge_competitive;

// Chooses the call for our side when the opponents bid around our one notrump. RouteNotrumpLines
// takes our calls and theirs as two line codes: our bare 1NT is looked up in kAfter1N, and longer
// lines go to RouteSecondCall. Either way the answer is a route, a name paired with the function
// that holds the rules for that line. Such a function builds a rule list on the auction situation
// and states its rules from the top, where later conditions count on the earlier ones having
// failed, so the order of the rules is part of their meaning. Otherwise closes the list with the
// call for what is left.
constexpr int32_t kLine1N = LineCode("1N");
constexpr int32_t kLinePa1N = LineCode("Pa1N");

// The call when `condition` holds, else none (a side mark that does not apply).
int If(bool condition, const char* call) {
    // The value -1 stands for no call. The same value is written out by hand where a bid code is
    // already at hand, as with fiveLong further down.
    return condition ? BridgeAIRuleList::Code(call) : -1;
}

// The texts travel beside the codes because a code is a bare integer, and a failed check could not
// otherwise name the line it expected. Our own line is checked before the opponents' line.
void CheckLines(const BridgeAIPlayerSAYCAuctionSituation& s, int32_t own, const char* ownText,
                int32_t opposing, const char* opposingText) {
    BRIDGE_CHECK(s.m_nLineCode == own, ownText);
    BRIDGE_CHECK(s.m_nOpposingLineCode == opposing, opposingText);
}

// Both arguments must be string literals, since the texts are built by joining adjacent literals:
// "1N" gives "bsaycpaias.m_nLineCode == LINE_1N". The templates below pick their line with a
// conditional expression, which cannot be joined that way, so they call CheckLines directly. The
// macro also expects a variable named s in scope.
#define CHECK_LINES(own, opposing)                                                          \
    CheckLines(s, LineCode(own), "bsaycpaias.m_nLineCode == LINE_" own, LineCode(opposing), \
               "bsaycpaias.m_nOpposingLineCode == LINE_" opposing)

// Checks no line, because it serves many: the raises to four of a major, most rows of the
// second-call table, and the fallback in RouteNotrumpLines.
void PassOnly(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// ---- The responder after RHO's call over partner's 1NT opening ----

void RespondTo1NAfterDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "Db");
    BridgeAIRuleList r(s);
    // Comes before the suit rules, so a weak balanced hand passes even with a five-card major:
    // five hearts and 5 HCP pass when balanced, but bid 2D when not.
    r.When(r.Balanced() && r.HCP() <= 7, "P");
    r.When(r.Len(H) >= 5, "2D");
    r.When(r.Len(S) >= 5, "2H");
    // Five-card majors are gone by now, so this means exactly four cards in at least one major.
    r.When((r.Len(H) >= 4 || r.Len(S) >= 4) && r.HCP() >= 8, "2C");
    r.When(r.HCP() <= 7 && (r.Len(D) >= 6 || r.Len(C) >= 6), "2S").Mark("P", 1);
    // The weak six-card minors stop at 7 HCP and the strong ones start at 9. A hand with 8 HCP,
    // six clubs and no four-card major therefore misses both rules and redoubles.
    r.When(r.HCP() >= 9 && r.Len(C) >= 6, "3C");
    r.When(r.HCP() >= 9 && r.Len(D) >= 6, "3D");
    r.When(r.HCP() >= 8, "XX");
    r.Otherwise("P");
}

// RHO's 2C or 2D: notrump with the stopper, the cue bid with 10 HCP, then the five-card suits.
template <int overcall>
void RespondTo1NAfterTwoOfAMinor(BridgeAIPlayerSAYCAuctionSituation& s) {
    CheckLines(s, kLine1N, "bsaycpaias.m_nLineCode == LINE_1N", LineCode(overcall == C ? "2C" : "2D"),
               overcall == C ? "bsaycpaias.m_nOpposingLineCode == LINE_2C"
                             : "bsaycpaias.m_nOpposingLineCode == LINE_2D");
    BridgeAIRuleList r(s);
    // Points alone count here, so even a bare king passes the test. The balanced rules exclude
    // that shape by themselves, and the last 2NT rule asks for two cards in the suit.
    const bool stop = r.SuitHCP(overcall) >= 3;
    // The part score decides how high notrump must go. 2NT is worth 70 below the line, so with 30
    // already there it makes the 100 for game, and the next rule stops in 2NT.
    r.When(r.Balanced() && r.HCP() >= 10 && stop && r.PartScore() < 30, "3NT");
    r.When(r.Balanced() && r.HCP() >= 10 && stop, "2NT");
    // Takes every remaining hand with 10 HCP or more, including those with a good five-card major,
    // so the rules below see at most 9 HCP. The 1NT bidder replies to this cue bid in
    // Answer1NCuebidOf2C or Answer1NCuebidOf2D.
    r.When(r.HCP() >= 10, BidCode(3, overcall));
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 3 && r.HCP() >= 6, "2H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 3 && r.HCP() >= 6, "2S");
    // Diamonds can still be shown at the two level over 2C, so five cards do. Over 2D the clubs
    // must go to the three level, and the rule asks for six.
    if (overcall == C)
        r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 3 && r.HCP() >= 6, "2D");
    else
        r.When(r.Len(C) >= 6 && r.SuitHCP(C) >= 3 && r.HCP() >= 6, "3C");
    r.When(r.Len(overcall) >= 2 && stop && r.HCP() >= 6, "2NT");
    r.Otherwise("P");
}

void RespondTo1NAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "2H");
    BridgeAIRuleList r(s);
    // Length is part of the stopper here, because the notrump rules below do not ask for a
    // balanced hand and a bare king would otherwise count.
    const bool stop = r.Len(H) >= 2 && r.SuitHCP(H) >= 3;
    r.When(stop && r.HCP() >= 10 && r.PartScore() < 30, "3NT");
    r.When(stop && r.HCP() >= 10, "2NT");
    // Three spades score 90, so 10 below the line already turns 3S into game. With such a part
    // score this rule fails and the six-card suit is caught by the 3S rule below it.
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 6 && r.HCP() >= 10 && r.PartScore() < 10, "4S");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 10, "3S");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 3 && r.HCP() >= 6, "2S");
    r.When(r.Len(C) >= 6 && r.SuitHCP(C) >= 3 && r.HCP() >= 6, "3C");
    r.When(r.Len(D) >= 6 && r.SuitHCP(D) >= 3 && r.HCP() >= 6, "3D");
    // With a stopper and 10 HCP one of the first two rules has already bid, so this is the 6 to 9
    // HCP hand that had no suit to show.
    r.When(stop && r.HCP() >= 6, "2NT");
    r.Otherwise("P");
}

void RespondTo1NAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "2S");
    BridgeAIRuleList r(s);
    const bool stop = r.Len(S) >= 2 && r.SuitHCP(S) >= 3;
    r.When(stop && r.HCP() >= 10 && r.PartScore() < 30, "3NT");
    r.When(stop && r.HCP() >= 10, "2NT");
    // Hearts can only be bid at the three level or higher over 2S, so there is no cheap heart bid
    // for 6 to 9 HCP as there is for spades over 2H.
    r.When(r.Len(H) >= 6 && r.SuitHCP(H) >= 6 && r.HCP() >= 10 && r.PartScore() < 10, "4H");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 10, "3H");
    r.When(r.Len(C) >= 6 && r.SuitHCP(C) >= 3 && r.HCP() >= 6, "3C");
    r.When(r.Len(D) >= 6 && r.SuitHCP(D) >= 3 && r.HCP() >= 6, "3D");
    r.When(stop && r.HCP() >= 6, "2NT");
    r.Otherwise("P");
}

// The major-suit rules over RHO's 2NT, 3C or 3D: game with six strong cards, else three.
void MajorsAtTheThreeLevel(BridgeAIRuleList& r) {
    // Adds its rules to the caller's list, so it must be called after the caller's 3NT rule and
    // before its Otherwise. Within the loop hearts are tried before spades.
    for (const int major : {H, S}) {
        r.When(r.Len(major) >= 6 && r.SuitHCP(major) >= 6 && r.HCP() >= 10 && r.PartScore() < 10,
               BidCode(4, major));
        // Reached by a strong six-card suit only when the part score is 10 or more and three of
        // the major is enough for game. It also puts six cards ahead of five: with a part score of
        // 20, five hearts and six strong spades, the loop bids 3S before the 3H rule below is
        // asked.
        r.When(r.Len(major) >= 6 && r.SuitHCP(major) >= 6 && r.HCP() >= 10, BidCode(3, major));
    }
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 10, "3H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 10, "3S");
}

void RespondTo1NAfter2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "2N");
    BridgeAIRuleList r(s);
    // Asks for a stopper in both minors. The part score is not consulted, because over 2NT the
    // cheapest notrump bid is already 3NT.
    r.When(r.Len(C) >= 2 && r.SuitHCP(C) >= 3 && r.Len(D) >= 2 && r.SuitHCP(D) >= 3 && r.HCP() >= 10, "3NT");
    MajorsAtTheThreeLevel(r);
    r.Otherwise("P");
}

void RespondTo1NAfter3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "3C");
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 2 && r.SuitHCP(C) >= 3 && r.HCP() >= 10, "3NT");
    MajorsAtTheThreeLevel(r);
    // Diamonds still fit under the three level over 3C, so a six-card suit may be shown on 6 HCP.
    // It comes after the majors and gives way to them.
    r.When(r.Len(D) >= 6 && r.SuitHCP(D) >= 3 && r.HCP() >= 6, "3D");
    r.Otherwise("P");
}

void RespondTo1NAfter3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "3D");
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 2 && r.SuitHCP(D) >= 3 && r.HCP() >= 10, "3NT");
    MajorsAtTheThreeLevel(r);
    r.Otherwise("P");
}

void RespondTo1NAfter3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "3H");
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 2 && r.SuitHCP(H) >= 3 && r.HCP() >= 10, "3NT");
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 6 && r.HCP() >= 10 && r.PartScore() < 10, "4S");
    // Also catches the six-card suit that did not jump because the part score makes 3S enough.
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 5 && r.HCP() >= 10, "3S");
    r.Otherwise("P");
}

void RespondTo1NAfter3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    CHECK_LINES("1N", "3S");
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 2 && r.SuitHCP(S) >= 3 && r.HCP() >= 10, "3NT");
    // No part score test, unlike the spade rule over 3H: the cheapest heart bid over 3S is 4H in
    // any case.
    r.When(r.Len(H) >= 6 && r.SuitHCP(H) >= 6 && r.HCP() >= 10, "4H");
    r.Otherwise("P");
}

// ---- Advancing partner's 1NT overcall ----

// Weak or shapely: such hands stop in a part score; the others bid game in notrump.
bool WeakOrShapely(const BridgeAIRuleList& r) {
    // Once a list has passed its last rule with this test, the hand has at least 10 HCP and no
    // singleton or void. That is why the game rules that follow name no strength, and why only 10
    // HCP gets the side mark for 2NT.
    return r.HCP() <= 9 || r.Shortest() <= 1;
}

// RHO passed over partner's 1NT overcall of a minor opening.
template <int opening>
void Advance1NOvercallOfAMinorAfterPass(BridgeAIPlayerSAYCAuctionSituation& s) {
    CheckLines(s, kLine1N, "bsaycpaias.m_nLineCode == LINE_1N", LineCode(opening == C ? "1CPa" : "1DPa"),
               opening == C ? "bsaycpaias.m_nOpposingLineCode == LINE_1CPa"
                            : "bsaycpaias.m_nOpposingLineCode == LINE_1DPa");
    BridgeAIRuleList r(s);
    // Suit bids are natural here, so the five-card major itself is marked. Opposite an opening 1NT
    // the marks would be the transfer bids instead.
    r.When(r.Balanced() && r.HCP() <= 7, "P")
        .Mark(If(r.Len(H) == 5, "2H"), 2)
        .Mark(If(r.Len(S) == 5, "2S"), 2);
    // One notrump scores 40, so with 60 below the line partner's bid is already game and there is
    // nothing to look for.
    r.When(r.PartScore() >= 60, "P");
    r.When(r.HCP() >= 8 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "3H");
    r.When(r.HCP() >= 8 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "3S");
    // A hand with 8 HCP or more and four cards in the other major is held back for 2C. Example: 9
    // HCP, five hearts headed by the jack and four spades miss 3H for lack of suit points, miss
    // this rule for the spades, and bid 2C with 2H marked.
    r.When(r.Len(H) >= 5 && (r.Len(S) <= 3 || r.HCP() <= 7), "2H");
    r.When(r.Len(S) >= 5 && (r.Len(H) <= 3 || r.HCP() <= 7), "2S");
    r.When((r.Len(H) >= 4 || r.Len(S) >= 4) && r.HCP() >= 8, "2C")
        .Mark(If(r.Len(H) >= 5, "2H"), 2)
        .Mark(If(r.Len(S) >= 5, "2S"), 2);
    // From here on a hand with 8 HCP or more has no four-card major, since 2C took those.
    r.When(r.Balanced() && r.HCP() == 9, "2NT");
    // With 8 HCP vulnerability tips the choice: vulnerable invites with pass marked, otherwise the
    // rules below pass or bid diamonds with 2NT marked.
    r.When(r.Balanced() && r.HCP() == 8 && r.Vulnerable(), "2NT").Mark("P", 2);
    if (opening == C) r.When(r.Balanced() && r.HCP() == 8 && r.Len(D) >= 5, "2D").Mark("2NT", 2);
    r.When(r.Balanced() && r.HCP() == 8, "P").Mark("2NT", 2);
    if (opening == C)
        r.When(WeakOrShapely(r) && r.Len(D) >= 5, "2D");
    else
        r.When(WeakOrShapely(r) && r.Len(C) >= 6, "3C");
    r.When(WeakOrShapely(r), "P");
    r.When(r.PartScore() < 30, "3NT").Mark(If(r.HCP() == 10, "2NT"), 2);
    r.Otherwise("2NT");
}

// RHO passed over partner's 1NT overcall of a major opening; `ours` is the other major.
template <int opening>
void Advance1NOvercallOfAMajorAfterPass(BridgeAIPlayerSAYCAuctionSituation& s) {
    constexpr int ours = opening == H ? S : H;
    CheckLines(s, kLine1N, "bsaycpaias.m_nLineCode == LINE_1N", LineCode(opening == H ? "1HPa" : "1SPa"),
               opening == H ? "bsaycpaias.m_nOpposingLineCode == LINE_1HPa"
                            : "bsaycpaias.m_nOpposingLineCode == LINE_1SPa");
    BridgeAIRuleList r(s);
    const int two = BidCode(2, ours);
    // Kept for the last rules, which a five-card major reaches only with 8 HCP or more, at least
    // four cards in the opened suit and fewer than 2 points in its own. Example after a 1H
    // opening: five spades to the jack, four hearts, one club and 9 HCP pass with 2S marked.
    const int fiveLong = r.Len(ours) >= 5 ? two : -1;
    r.When(r.Balanced() && r.HCP() <= 7, "P").Mark(r.Len(ours) == 5 ? two : -1, 2);
    r.When(r.PartScore() >= 60, "P");
    r.When(r.HCP() >= 8 && r.SuitHCP(ours) >= 2 && r.Len(ours) >= 5, BidCode(3, ours));
    r.When(r.Len(ours) >= 5 && (r.Len(opening) <= 3 || r.HCP() <= 7), two);
    r.When(r.Balanced() && r.HCP() == 9, "2NT");
    r.When(r.Balanced() && r.HCP() == 8 && r.Vulnerable(), "2NT").Mark("P", 2);
    r.When(r.Balanced() && r.HCP() == 8 && r.Len(D) >= 5, "2D").Mark("2NT", 2);
    r.When(r.Balanced() && r.HCP() == 8, "P").Mark("2NT", 2);
    // Clubs are tried before diamonds but need six cards, because they are bid a level higher.
    r.When(WeakOrShapely(r) && r.Len(C) >= 6, "3C");
    r.When(WeakOrShapely(r) && r.Len(D) >= 5, "2D");
    r.When(WeakOrShapely(r), "P").Mark(fiveLong, 2);
    r.When(r.PartScore() < 30, "3NT").Mark(If(r.HCP() == 10, "2NT"), 2).Mark(fiveLong, 2);
    r.Otherwise("2NT").Mark(fiveLong, 2);
}

// RHO raised the minor opening to two over partner's 1NT overcall.
template <int opening>
void Advance1NOvercallOfAMinorAfterRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    CheckLines(s, kLine1N, "bsaycpaias.m_nLineCode == LINE_1N", LineCode(opening == C ? "1C2C" : "1D2D"),
               opening == C ? "bsaycpaias.m_nOpposingLineCode == LINE_1C2C"
                            : "bsaycpaias.m_nOpposingLineCode == LINE_1D2D");
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 3, "P");
    r.When(r.HCP() >= 8 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "3H");
    r.When(r.HCP() >= 8 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "3S");
    r.When(r.Balanced() && r.HCP() >= 6, "2NT");
    r.When(WeakOrShapely(r) && r.Len(H) >= 5, "2H");
    r.When(WeakOrShapely(r) && r.Len(S) >= 5, "2S");
    if (opening == C)
        r.When(WeakOrShapely(r) && r.Len(D) >= 5, "2D");
    else
        r.When(WeakOrShapely(r) && r.HCP() >= 6 && r.SuitHCP(C) >= 2 && r.Len(C) >= 5, "3C");
    r.When(WeakOrShapely(r), "P");
    r.When(r.PartScore() < 30, "3NT").Mark(If(r.HCP() == 10, "2NT"), 2);
    r.Otherwise("2NT");
}

// RHO raised the major opening to two over partner's 1NT overcall.
template <int opening>
void Advance1NOvercallOfAMajorAfterRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    CheckLines(s, kLine1N, "bsaycpaias.m_nLineCode == LINE_1N", LineCode(opening == H ? "1H2H" : "1S2S"),
               opening == H ? "bsaycpaias.m_nOpposingLineCode == LINE_1H2H"
                            : "bsaycpaias.m_nOpposingLineCode == LINE_1S2S");
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 3, "P");
    if (opening == H)
        r.When(r.HCP() >= 8 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "3S");
    else
        r.When(r.HCP() >= 8 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "3H");
    r.When(r.Balanced() && r.HCP() >= 6, "2NT");
    // Only spades can be shown at the two level over a raised major, and only when hearts were
    // raised. Over 2S the hearts have just the 3H rule above.
    if (opening == H) r.When(WeakOrShapely(r) && r.Len(S) >= 5, "2S");
    r.When(WeakOrShapely(r) && r.HCP() >= 6 && r.SuitHCP(C) >= 2 && r.Len(C) >= 5, "3C");
    r.When(WeakOrShapely(r) && r.HCP() >= 6 && r.SuitHCP(D) >= 2 && r.Len(D) >= 5, "3D");
    r.When(WeakOrShapely(r), "P");
    r.When(r.PartScore() < 30, "3NT").Mark(If(r.HCP() == 10, "2NT"), 2);
    r.Otherwise("2NT");
}

// RHO raised the opening to three: a strong five-card major, or 3NT without a singleton.
template <int opening>
void Advance1NOvercallAfterJumpRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_CHECK(s.m_nLineCode == kLine1N, "bsaycpaias.m_nLineCode == LINE_1N");
    BRIDGE_CHECK(s.m_nOpposingLineCode == (static_cast<int32_t>(LineCode(opening == C   ? "1C3C"
                                                                         : opening == D ? "1D3D"
                                                                         : opening == H ? "1H3H"
                                                                                        : "1S3S"))),
                 "bsaycpaias.m_nOpposingLineCode == LINE_1X3X");
    BridgeAIRuleList r(s);
    // A major is offered only where it can still be bid at the three level: both over a minor,
    // spades alone over 3H, neither over 3S.
    if (opening != H && opening != S) r.When(r.HCP() >= 8 && r.SuitHCP(H) >= 2 && r.Len(H) >= 5, "3H");
    if (opening != S) r.When(r.HCP() >= 8 && r.SuitHCP(S) >= 2 && r.Len(S) >= 5, "3S");
    // This is exactly the opposite of WeakOrShapely: 10 HCP or more and at least two cards in
    // every suit.
    r.When(r.HCP() >= 10 && r.Shortest() >= 2, "3NT");
    r.Otherwise("P");
}

// Partner reopened with 1NT after the opening and two passes: a five-card suit with honours,
// else a six-card one, in the order the opening gives.
template <int x1, int x2, int x3>
void Advance1NReopening(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_CHECK(s.m_nLineCode == kLinePa1N, "bsaycpaias.m_nLineCode == LINE_Pa1N");
    BridgeAIRuleList r(s);
    r.When(r.Balanced(), "P");
    // The whole honour round runs before the length round, so a good five-card suit beats a longer
    // poor one. With the order S, H, D, six hearts without honours and five diamonds to the ace
    // and king give 2D.
    for (const int suit : {x1, x2, x3})
        r.When(r.HCP() >= 4 && r.SuitHCP(suit) >= 4 && r.Len(suit) >= 5, BidCode(2, suit));
    for (const int suit : {x1, x2, x3}) r.When(r.Len(suit) >= 6, BidCode(2, suit));
    r.Otherwise("P");
}

// Keyed by the opponents' calls alone, since our side has bid just 1NT. A key that starts with a
// one-level opening means our 1NT came over it; the others are RHO's action over our own opening.
// The templates appear once for each suit they serve.
constexpr struct {
    int32_t opposing;
    BridgeAISAYCRoute route;
} kAfter1N[] = {
    {LineCode("Db"), {"RespondTo1NAfterDb", RespondTo1NAfterDb}},
    {LineCode("2C"), {"RespondTo1NAfter2C", RespondTo1NAfterTwoOfAMinor<C>}},
    {LineCode("2D"), {"RespondTo1NAfter2D", RespondTo1NAfterTwoOfAMinor<D>}},
    {LineCode("2H"), {"RespondTo1NAfter2H", RespondTo1NAfter2H}},
    {LineCode("2S"), {"RespondTo1NAfter2S", RespondTo1NAfter2S}},
    {LineCode("2N"), {"RespondTo1NAfter2N", RespondTo1NAfter2N}},
    {LineCode("3C"), {"RespondTo1NAfter3C", RespondTo1NAfter3C}},
    {LineCode("3D"), {"RespondTo1NAfter3D", RespondTo1NAfter3D}},
    {LineCode("3H"), {"RespondTo1NAfter3H", RespondTo1NAfter3H}},
    {LineCode("3S"), {"RespondTo1NAfter3S", RespondTo1NAfter3S}},
    {LineCode("1CPa"), {"Advance1NOvercallAfter1CPa", Advance1NOvercallOfAMinorAfterPass<C>}},
    {LineCode("1C2C"), {"Advance1NOvercallAfter1C2C", Advance1NOvercallOfAMinorAfterRaise<C>}},
    {LineCode("1C3C"), {"Advance1NOvercallAfter1C3C", Advance1NOvercallAfterJumpRaise<C>}},
    {LineCode("1DPa"), {"Advance1NOvercallAfter1DPa", Advance1NOvercallOfAMinorAfterPass<D>}},
    {LineCode("1D2D"), {"Advance1NOvercallAfter1D2D", Advance1NOvercallOfAMinorAfterRaise<D>}},
    {LineCode("1D3D"), {"Advance1NOvercallAfter1D3D", Advance1NOvercallAfterJumpRaise<D>}},
    {LineCode("1HPa"), {"Advance1NOvercallAfter1HPa", Advance1NOvercallOfAMajorAfterPass<H>}},
    {LineCode("1H2H"), {"Advance1NOvercallAfter1H2H", Advance1NOvercallOfAMajorAfterRaise<H>}},
    {LineCode("1H3H"), {"Advance1NOvercallAfter1H3H", Advance1NOvercallAfterJumpRaise<H>}},
    {LineCode("1H4H"), {"Advance1NOvercallAfter1H4H", PassOnly}},
    {LineCode("1SPa"), {"Advance1NOvercallAfter1SPa", Advance1NOvercallOfAMajorAfterPass<S>}},
    {LineCode("1S2S"), {"Advance1NOvercallAfter1S2S", Advance1NOvercallOfAMajorAfterRaise<S>}},
    {LineCode("1S3S"), {"Advance1NOvercallAfter1S3S", Advance1NOvercallAfterJumpRaise<S>}},
    {LineCode("1S4S"), {"Advance1NOvercallAfter1S4S", PassOnly}},
    {LineCode("1CPaPa"), {"Advance1NReopeningAfter1CPaPa", Advance1NReopening<S, H, D>}},
    {LineCode("1DPaPa"), {"Advance1NReopeningAfter1DPaPa", Advance1NReopening<S, H, C>}},
    {LineCode("1HPaPa"), {"Advance1NReopeningAfter1HPaPa", Advance1NReopening<S, D, C>}},
    {LineCode("1SPaPa"), {"Advance1NReopeningAfter1SPaPa", Advance1NReopening<D, H, C>}},
};

// ---- The 1NT bidder's second call ----

void Answer1NCuebidOf2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    // The list has no pass: partner's cue bid asks for a description. Five-card suits come before
    // four-card majors, so four spades with five diamonds answer 3D, and 3D is also the answer
    // when nothing else fits.
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(S) == 4, "3S");
    r.When(r.Len(H) == 4, "3H");
    r.Otherwise("3D");
}

void Answer1NCuebidOf2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(S) == 4, "3S");
    r.When(r.Len(H) == 4, "3H");
    // Partner's cue bid was 3D itself, so diamonds cannot be the fallback as they are over 2C, and
    // 3NT takes that place.
    r.Otherwise("3NT");
}

template <int major>
void RaiseToGameWithThree(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Three cards are enough for the raise because partner's jump over the opponents' bid asks for
    // at least five.
    BridgeAIRuleList r(s);
    r.When(r.Len(major) >= 3, BidCode(4, major));
    r.Otherwise("P");
}

// One row of the second-call table: the opponents' bids over our 1NT opening (then a double
// or a pass), the openings we overcalled or reopened over, LHO's calls after our 1NT, and
// whether the reopening lines are known.
struct SecondCallRow {
    const char* own;
    // Read in steps of two characters, so the length must be even or the scan would step over the
    // end of the string.
    const char* overOpening;  // group A bids, two letters each
    bool passOnly;            // group A: only the lines that end in a pass
    // One letter for each suit, unlike the two-letter lists around it.
    const char* openings;     // groups O and R: suits of the opening
    // Pass is written "Pa" and counts as an entry like a bid.
    const char* lhoCalls;     // groups O and R: LHO's call after our 1NT
    bool reopening;           // group R known
    BridgeAISAYCRoute route;
};

// The 1N3C row leaves out 2C and the 1N3D row leaves out 2D, because in those auctions our bid is
// the cue bid and RouteSecondCall answers it before it reads the table.
const SecondCallRow kSecondCalls[] = {
    {"1N2D", "2C", false, "CHS", "Pa2C", true, {"CompeteAfter1N2D", PassOnly}},
    {"1N2H", "2C2D", false, "CD", "Pa2C2D", true, {"CompeteAfter1N2H", PassOnly}},
    {"1N2S", "2C2D2H", false, "CDHS", "Pa2C2D2H", true, {"CompeteAfter1N2S", PassOnly}},
    {"1N3C", "2D2H2S2N", false, "DHS", "Pa2C2D2H2S2N", true, {"CompeteAfter1N3C", PassOnly}},
    {"1N3D", "2H2S2N3C", false, "H", "Pa2C2D2H2S2N3C", true, {"CompeteAfter1N3D", PassOnly}},
    {"1N3H",
     "2S2N3C3D",
     true,
     "CDS",
     "Pa2C2D2H2S2N3C3D",
     false,
     {"CompeteAfter1N3H", RaiseToGameWithThree<H>}},
    {"1N3S",
     "2H2N3C3D3H",
     true,
     "CDH",
     "Pa2C2D2H2S2N3C3D3H",
     false,
     {"CompeteAfter1N3S", RaiseToGameWithThree<S>}},
};

// Rebuilds the opposing lines a row stands for and compares each with the given code. For the 1N2H
// row, 2C over our opening gives 2CPa and 2CDb, and a 1C opening with LHO passing gives 1CPaPa,
// plus 1CPaPaPa when the reopening lines are known.
bool KnowsLine(const SecondCallRow& row, int32_t opposing) {
    for (const char* b = row.overOpening; b[0] != '\0'; b += 2) {
        const std::string bid(b, 2);
        if (opposing == LineCode(bid + "Pa")) return true;
        if (!row.passOnly && opposing == LineCode(bid + "Db")) return true;
    }
    for (const char* y = row.openings; *y != '\0'; y++) {
        const std::string opening = std::string("1") + *y;
        for (const char* l = row.lhoCalls; l[0] != '\0'; l += 2) {
            const std::string lho(l, 2);
            if (opposing == LineCode(opening + lho + "Pa")) return true;
            if (row.reopening && opposing == LineCode(opening + "Pa" + lho + "Pa")) return true;
        }
    }
    return false;
}

// The cue bids must be tested first. The table has rows for 1N3C and 1N3D too, and those rows do
// not list the overcalls cued here, so they would return an empty route.
BridgeAISAYCRoute RouteSecondCall(int32_t own, int32_t opposing) {
    if (own == LineCode("1N3C") && (opposing == LineCode("2CDb") || opposing == LineCode("2CPa")))
        return {"Answer1NCuebidOf2C", Answer1NCuebidOf2C};
    if (own == LineCode("1N3D") && (opposing == LineCode("2DDb") || opposing == LineCode("2DPa")))
        return {"Answer1NCuebidOf2D", Answer1NCuebidOf2D};
    // The first row with our line settles the result, even when it does not know the opponents'
    // line, so a second row with the same own text would never be read.
    for (const SecondCallRow& row : kSecondCalls)
        if (LineCode(row.own) == own) return KnowsLine(row, opposing) ? row.route : BridgeAISAYCRoute{};
    return {};
}

}  // namespace bridgeaisaycnotrumpcompetition

namespace bridge_competitive {

BridgeAISAYCRoute RouteNotrumpLines(int32_t own, int32_t opposing) {
    using namespace bridgeaisaycnotrumpcompetition;
    if (own == kLine1N) {
        for (const auto& row : kAfter1N)
            if (row.opposing == opposing) return row.route;
        // A bare 1NT with an unlisted opposing line still gets a route, which passes. Longer lines
        // that the table does not know come back as an empty route instead.
        return {"CompeteAfter1N", PassOnly};
    }
    return RouteSecondCall(own, opposing);
}

}  // namespace bridge_competitive

#undef CHECK_LINES
