// The opener's second call after our one-level suit opening, the opponents' call over it,
// partner's answer and the other opponent's call.
#include <string>

#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridgeaisaycopenersecondcall {

using namespace bridge_competitive;

// Maps two encoded auction lines, ours and the opponents', to the ordered rule list that chooses
// opener's next call. RouteOpenerSecondCall scans kGroups and returns the route of the matching
// row, which pairs a name with a list function, either written by hand or made from a template.
// Such a function builds a SuitRules object from the situation and tries its rules from top to
// bottom, so a narrow condition has to stand before a wider one that would also accept the hand.
// Otherwise closes the list and gives a call to the hands that no rule took. The table is
// constant, and nothing is remembered between calls.
constexpr int P = CALLCODE_PASS, N = SUIT_NOTRUMP;

// ---- Lists shared by many lines ----

// len(suit) >= length -> yes; otherwise no.
template <int suit, int length, int yes, int no>
void LengthOr(BridgeAIPlayerSAYCAuctionSituation& s) {
    // The suit, the length and both calls are template arguments, so an instance keeps the
    // one-parameter signature that the table rows use. The second call need not be a pass:
    // LengthOr<C, 4, BidCode(5, C), BidCode(3, N)> gives 5C with four clubs and 3NT with three.
    SuitRules r(s);
    r.When(r.Len(suit) >= length, yes);
    r.Otherwise(no);
}

// Gives one fixed call whatever the cards are, for example 3C after 1C2N over a double. It still
// takes the situation so that it fits into a route beside the lists that look at the hand.
template <int call>
void Always(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.Otherwise(call);
}

// Partner's two-level major over their bid: game with 15 HCP and three cards, else invite.
template <int major>
void RaiseTwoLevelMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Must come before the invite, which would also accept this hand: 16 HCP with three cards bids
    // four, 14 HCP with three cards bids three. With two cards both rules fail and opener passes,
    // however strong the hand.
    r.When(r.HCP() >= 15 && r.Len(major) >= 3, BidCode(4, major));
    r.When(r.Len(major) >= 3, BidCode(3, major));
    r.Otherwise(P);
}

// Partner's three-level major: game with 15 HCP and three cards or with four cards.
template <int major>
void RaiseThreeLevelMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 15 && r.Len(major) >= 3, BidCode(4, major));
    // The fourth card replaces the strength: 12 HCP with four cards goes to game, while 12 HCP
    // with three cards passes.
    r.When(r.Len(major) >= 4, BidCode(4, major));
    r.Otherwise(P);
}

// Partner's 2NT after the double: game with 15 HCP and three cards, else three.
template <int major>
void AnswerTwoNotrump(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.HCP() >= 15 && r.Len(major) >= 3, BidCode(4, major));
    // There is no pass in this list, so a minimum hand still goes back to the major: 12 HCP with
    // five cards bids three, 15 HCP with five cards bids four.
    r.Otherwise(BidCode(3, major));
}

// ---- 1C ----

void After1CDbOver1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Lengths are tried in falling steps, and at the same length hearts go first only if Beats
    // accepts them. Six clubs stand between the six-card and the five-card majors, so five spades
    // with six clubs give 2C.
    r.When(r.Len(H) >= 6 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 6, "2S");
    r.When(r.Len(C) >= 6, "2C");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 5, "2S");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    r.When(r.Len(S) >= 4, "2S");
    // Three hearts are shown at the one level, four or more at the two level. The closing 1S has
    // no length test and so does not promise three spades: two cards in each major also end there.
    r.When(r.Len(H) >= 3 && Beats(r, H, S), "1H");
    r.Otherwise("1S");
}

// A new suit or 1NT after partner's double of a one-level major.
template <int major, int minor, int minorLength, int rebid, int rebidLength>
void AfterDoubleOfMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Here `major` is the major the opponents did not bid: the rows for 1H pass S and the rows for
    // 1S pass H. The order matters for two-suited hands: after 1C and their 1H, four spades with
    // six clubs give 2S, not 2C.
    r.When(r.Len(major) >= 4, BidCode(2, major));
    r.When(r.Len(minor) >= minorLength, BidCode(2, minor));
    r.When(r.Len(rebid) >= rebidLength, BidCode(2, rebid));
    r.Otherwise("1NT");
}

// The majors in turn, hearts first only when they beat spades, from `from` cards down to one;
// `extra` with its length tried after the first length.
void MajorsDown(SuitRules& r, int from, int extraSuit, int extraLength, int extraCall) {
    // Going down by length lets the longer major win before Beats has a say: five spades and four
    // hearts give 2S in the round for five when `from` is 5. `from` must be at least 1, or the
    // extra suit is never tried and the answer is 2S.
    for (int length = from; length >= 1; length--) {
        r.When(r.Len(H) >= length && Beats(r, H, S), "2H");
        // The round for one card needs no spade rule, because the closing 2S gives the same call.
        if (length >= 2) r.When(r.Len(S) >= length, "2S");
        // Tried once, after both majors at the starting length, so `from` decides how the extra
        // suit ranks. With four spades and six cards in the opened minor, After1CDbOver2D starts
        // at 5 and bids 3C, while After1DDbOver2C starts at 4 and bids 2S.
        if (length == from) r.When(r.Len(extraSuit) >= extraLength, extraCall);
    }
    r.Otherwise("2S");
}

void After1CDbOver2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Clubs need the three level here, since 2C is too low over their 2D.
    MajorsDown(r, 5, C, 6, BidCode(3, C));
}

void After1CDbOver2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Testing the same suits again with smaller lengths keeps a four-card suit ahead of a
    // three-card one: three spades with four diamonds give 3D, three of each give 2S. Six clubs
    // sit between the two rounds, so they outrank three spades but not four diamonds.
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(S) >= 3, "2S");
    r.When(r.Len(D) >= 3, "3D");
    r.When(r.Len(S) >= 2, "2S");
    // Reached with at most one spade, two diamonds and five clubs, which leaves at least five
    // cards in hearts, the suit they bid.
    r.Otherwise("3D");
}

void After1CDbOver2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The same scheme as over 2H, with hearts in place of spades, but here hearts also cost the
    // three level. Two hearts with three diamonds give 3D, because the three-card test comes
    // first; two of each with five clubs give 3H.
    r.When(r.Len(H) >= 4, "3H");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 3, "3H");
    r.When(r.Len(D) >= 3, "3D");
    r.When(r.Len(H) >= 2, "3H");
    r.Otherwise("3D");
}

void After1C2DOver1D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Asks for points in four suits, with the highest bar in diamonds, the suit they bid. In the
    // usual 4-3-2-1 count, 2 points need at least a queen and 3 need a king or a queen and jack,
    // so a lone jack in clubs sends the hand on to the suit rules.
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 3 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(H) >= 4 && Beats(r, H, S), "2H");
    // Shows exactly four spades, since five were already taken by 3S. Six clubs also come earlier,
    // so four spades with six clubs give 3C.
    r.When(r.Len(S) >= 4, "2S");
    r.Otherwise("2NT");
}

void After1C2HOver1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The higher bar moves to hearts, the suit they bid in this auction.
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(S) >= 4, "2S");
    // Four and five diamonds lead to the same call but rank differently against four spades: with
    // five diamonds the hand has already bid 3D, with four it bids 2S.
    r.When(r.Len(D) >= 4, "3D");
    r.Otherwise("2NT");
}

void After1C2SOver1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    // Hearts are bid from five cards, as 3H is the lowest heart bid over 2S. Four hearts with two
    // diamonds and five clubs end in 2NT, unless the 3NT rule took the hand.
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 4, "3D");
    r.Otherwise("2NT");
}

// ---- 1D ----

void After1DDbOver2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // Over 2C the diamonds can still be bid at the two level.
    MajorsDown(r, 4, D, 6, BidCode(2, D));
}

// After partner's double of a two-level major: the other major, long diamonds, three of the
// other major, five clubs, else the other major.
template <int major>
void After1DDbOverTwoMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(major) >= 4, BidCode(3, major));
    r.When(r.Len(D) >= 6, "3D");
    // Kept apart from the four-card rule so that six diamonds can come between them: three cards
    // in the major with six diamonds give 3D, with five diamonds they give the major.
    r.When(r.Len(major) >= 3, BidCode(3, major));
    r.When(r.Len(C) >= 5, "3C");
    r.Otherwise(BidCode(3, major));
}

void After1D2HOver1H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 3 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 6, "3D");
    // Comes after the long minors: four spades with six diamonds give 3D, four spades with five
    // diamonds give 2S if clubs are shorter than five.
    r.When(r.Len(S) >= 4, "2S");
    r.Otherwise("2NT");
}

void After1D2SOver1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 6, "3D");
    // Separate from the five-card test so that six diamonds go ahead of four clubs: that hand bids
    // 3D, while five diamonds with four clubs bid 3C.
    r.When(r.Len(C) >= 4, "3C");
    r.Otherwise("2NT");
}

// ---- 1H and 1S ----

// After partner's double of a two-level minor: the other major, six of our own, three of the
// other major, five of the other minor, else the other major.
template <int own, int other, int minor, int minorCall>
void AfterDoubleOfMinor(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(other) >= 4, BidCode(2, other));
    r.When(r.Len(own) >= 6, BidCode(2, own));
    // Three cards give way to a six-card suit of our own: after 1H, three spades with six hearts
    // give 2H, three spades with five hearts give 2S.
    r.When(r.Len(other) >= 3, BidCode(2, other));
    // `minorCall` is passed in complete because its level depends on their suit: 2D is enough over
    // 2C, but clubs over 2D need 3C.
    r.When(r.Len(minor) >= 5, minorCall);
    r.Otherwise(BidCode(2, other));
}

void After1H2SOver1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Balanced() && r.SuitHCP(S) >= 3 && r.SuitHCP(H) >= 2 && r.SuitHCP(D) >= 2 && r.SuitHCP(C) >= 2,
           "3NT");
    r.When(r.Len(H) >= 6, "3H");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 5, "3D");
    // Goes back to the opened suit without a length test, so 3H does not promise a sixth heart:
    // five hearts with four clubs and no 3NT end here too.
    r.Otherwise("3H");
}

// The follow-up calls of the other opponent, as written in the groups.
constexpr const char* kAfterDoubleOfOne = "PaRd1H1S1N2C2D2H2S2N3C3D3H3S3N";
// Calls are packed two characters apiece with no separator, so an entry of another width would
// shift the ones after it. The kFrom lists hold pass, double and the bids from the named one up to
// 4NT. They carry Db because partner has bid; the lists for partner's double of a bid carry Rd
// instead.
constexpr const char* kFrom2HDb = "PaDb2H2S2N3C3D3H3S3N4C4D4H4S4N";
constexpr const char* kFrom2SDb = "PaDb2S2N3C3D3H3S3N4C4D4H4S4N";
constexpr const char* kFrom2NDb = "PaDb2N3C3D3H3S3N4C4D4H4S4N";
constexpr const char* kFrom3DDb = "PaDb3D3H3S3N4C4D4H4S4N";
constexpr const char* kFrom3HDb = "PaDb3H3S3N4C4D4H4S4N";
constexpr const char* kFrom3SDb = "PaDb3S3N4C4D4H4S4N";
constexpr const char* kFrom3NDb = "PaDb3N4C4D4H4S4N";

// One group: the own line, the opponents' first call, the calls the other opponent may have
// made after it, and the list.
struct Group {
    // Opener's call followed by partner's, such as "1C2H"; several rows may share it and differ in
    // `first`.
    const char* own;
    const char* first;
    // Must point to a terminated string, because the search walks it until the terminator.
    const char* follows;
    BridgeAISAYCRoute route;
};

// For 1C, their 1S, partner's 2H and a pass, our line is "1C2H" and theirs is "1SPa", which leads
// to RaiseTwoLevelMajor<H>. Partner's bid of their suit is treated differently from a natural one:
// 1C3D over 2D leads to 5C or 3NT, while 1C3D over 2H may be raised to 5D. Rows that share a route
// name also share the list function, so change them together.
const Group kGroups[] = {
    // 1C
    {"1CDb", "1D", kAfterDoubleOfOne, {"CompeteAfter1CDbOver1D", After1CDbOver1D}},
    {"1CDb",
     "1H",
     "PaRd1S1N2C2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1CDbOver1H", AfterDoubleOfMajor<S, D, 5, C, 6>}},
    {"1CDb",
     "1S",
     "PaRd1N2C2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1CDbOver1S", AfterDoubleOfMajor<H, D, 5, C, 6>}},
    {"1CDb", "2D", "PaRd2H2S2N3C3D3H3S3N", {"CompeteAfter1CDbOver2D", After1CDbOver2D}},
    {"1CDb", "2H", "PaRd2S2N3C3D3H3S3N", {"CompeteAfter1CDbOver2H", After1CDbOver2H}},
    {"1CDb", "2S", "PaRd2N3C3D3H3S3N", {"CompeteAfter1CDbOver2S", After1CDbOver2S}},
    {"1CRd", "Db", "Pa1D1H1S", {"CompeteAfter1CRd", LengthOr<C, 5, BidCode(2, C), P>}},
    {"1C2D", "1D", kFrom2HDb, {"CompeteAfter1C2DOver1D", After1C2DOver1D}},
    {"1C2D", "Db", "Pa2H2S2N3C", {"CompeteAfter1C2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1C2D", "1H", kFrom2HDb, {"CompeteAfter1C2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1C2D", "1S", kFrom2HDb, {"CompeteAfter1C2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1C2D", "2C", kFrom2HDb, {"CompeteAfter1C2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1C2H", "1D", kFrom2SDb, {"CompeteAfter1C2H", RaiseTwoLevelMajor<H>}},
    {"1C2H", "1S", kFrom2SDb, {"CompeteAfter1C2H", RaiseTwoLevelMajor<H>}},
    {"1C2H", "2D", kFrom2SDb, {"CompeteAfter1C2H", RaiseTwoLevelMajor<H>}},
    {"1C2H", "1H", kFrom2SDb, {"CompeteAfter1C2HOver1H", After1C2HOver1H}},
    {"1C2H", "Db", "Pa2S2N3C3D", {"CompeteAfter1C2HOverDb", LengthOr<H, 3, BidCode(3, H), P>}},
    {"1C2S", "1D", kFrom2NDb, {"CompeteAfter1C2S", RaiseTwoLevelMajor<S>}},
    {"1C2S", "1H", kFrom2NDb, {"CompeteAfter1C2S", RaiseTwoLevelMajor<S>}},
    {"1C2S", "2D", kFrom2NDb, {"CompeteAfter1C2S", RaiseTwoLevelMajor<S>}},
    {"1C2S", "2H", kFrom2NDb, {"CompeteAfter1C2S", RaiseTwoLevelMajor<S>}},
    {"1C2S", "1S", kFrom2NDb, {"CompeteAfter1C2SOver1S", After1C2SOver1S}},
    {"1C2S", "2C", kFrom2NDb, {"CompeteAfter1C2SOver2C", LengthOr<C, 4, BidCode(5, C), BidCode(3, N)>}},
    {"1C2S", "Db", "Pa2N3C3D3H", {"CompeteAfter1C2SOverDb", LengthOr<S, 3, BidCode(3, S), P>}},
    {"1C2N", "Db", "PaDb3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1C2N", Always<BidCode(3, C)>}},
    {"1C3C", "Db", "PaDb3D3H3S3N4C4D4H4S4N", {"CompeteAfter1C3C", Always<P>}},
    {"1C3D", "2D", kFrom3HDb, {"CompeteAfter1C3DOver2D", LengthOr<C, 4, BidCode(5, C), BidCode(3, N)>}},
    {"1C3D", "2H", kFrom3HDb, {"CompeteAfter1C3D", LengthOr<D, 4, BidCode(5, D), P>}},
    {"1C3D", "2S", kFrom3HDb, {"CompeteAfter1C3D", LengthOr<D, 4, BidCode(5, D), P>}},
    {"1C3H", "2D", kFrom3SDb, {"CompeteAfter1C3HOver2D", LengthOr<H, 3, BidCode(4, H), P>}},
    {"1C3H", "2H", kFrom3SDb, {"CompeteAfter1C3HOver2H", LengthOr<C, 4, BidCode(5, C), BidCode(3, N)>}},
    {"1C3H", "2S", kFrom3SDb, {"CompeteAfter1C3H", RaiseThreeLevelMajor<H>}},
    {"1C3H", "2N", kFrom3SDb, {"CompeteAfter1C3H", RaiseThreeLevelMajor<H>}},
    {"1C3H", "3D", "PaDb3S3N4C4D4S4N", {"CompeteAfter1C3H", RaiseThreeLevelMajor<H>}},
    {"1C3S", "2D", kFrom3NDb, {"CompeteAfter1C3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1C3S", "2H", kFrom3NDb, {"CompeteAfter1C3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1C3S", "2N", kFrom3NDb, {"CompeteAfter1C3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1C3S", "3D", "PaDb3N4C4D4S4N", {"CompeteAfter1C3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1C3S", "3H", kFrom3NDb, {"CompeteAfter1C3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1C3S", "2S", kFrom3NDb, {"CompeteAfter1C3SOver2S", LengthOr<C, 4, BidCode(5, C), BidCode(3, N)>}},
    // 1D
    {"1DDb",
     "1H",
     "PaRd1S1N2C2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1DDbOver1H", AfterDoubleOfMajor<S, C, 5, D, 6>}},
    {"1DDb",
     "1S",
     "PaRd1N2C2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1DDbOver1S", AfterDoubleOfMajor<H, C, 5, D, 6>}},
    {"1DDb", "2C", "PaRd2D2H2S2N3C3D3H3S3N", {"CompeteAfter1DDbOver2C", After1DDbOver2C}},
    {"1DDb", "2H", "PaRd2S2N3C3D3H3S3N", {"CompeteAfter1DDbOver2H", After1DDbOverTwoMajor<S>}},
    {"1DDb", "2S", "PaRd2N3C3D3H3S3N", {"CompeteAfter1DDbOver2S", After1DDbOverTwoMajor<H>}},
    {"1DRd", "Db", "Pa1H1S2C", {"CompeteAfter1DRd", LengthOr<D, 5, BidCode(2, D), P>}},
    {"1D2C", "Db", "Pa2D2H2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2C", LengthOr<C, 3, BidCode(3, C), P>}},
    {"1D2H", "1H", kFrom2SDb, {"CompeteAfter1D2HOver1H", After1D2HOver1H}},
    {"1D2H", "1S", kFrom2SDb, {"CompeteAfter1D2H", RaiseTwoLevelMajor<H>}},
    {"1D2H", "2C", kFrom2SDb, {"CompeteAfter1D2H", RaiseTwoLevelMajor<H>}},
    {"1D2H",
     "Db",
     "Pa2S2N3C3D3H3S3N4C4D4H4S4N",
     {"CompeteAfter1D2HOverDb", LengthOr<H, 3, BidCode(3, H), P>}},
    {"1D2S", "1H", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2S", RaiseTwoLevelMajor<S>}},
    {"1D2S", "2C", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2S", RaiseTwoLevelMajor<S>}},
    {"1D2S", "2H", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2S", RaiseTwoLevelMajor<S>}},
    {"1D2S", "1S", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2SOver1S", After1D2SOver1S}},
    {"1D2S",
     "2D",
     "Pa2N3C3D3H3S3N4C4D4H4S4N",
     {"CompeteAfter1D2SOver2D", LengthOr<D, 4, BidCode(5, D), BidCode(3, N)>}},
    {"1D2S", "Db", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2SOverDb", LengthOr<S, 3, BidCode(3, S), P>}},
    {"1D2N", "Db", "PaDb3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D2N", Always<BidCode(3, D)>}},
    {"1D3C", "2C", kFrom3DDb, {"CompeteAfter1D3COver2C", LengthOr<D, 5, BidCode(5, D), BidCode(3, N)>}},
    {"1D3C", "2D", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D3C", LengthOr<C, 4, BidCode(5, C), P>}},
    {"1D3C", "2H", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D3C", LengthOr<C, 4, BidCode(5, C), P>}},
    {"1D3C", "2S", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D3C", LengthOr<C, 4, BidCode(5, C), P>}},
    {"1D3C", "Db", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1D3COverDb", Always<P>}},
    {"1D3D", "Db", "Pa3H3S3N4C4D4H4S4N", {"CompeteAfter1D3D", Always<P>}},
    {"1D3H", "2C", kFrom3SDb, {"CompeteAfter1D3HOver2C", LengthOr<H, 3, BidCode(4, H), P>}},
    {"1D3H", "2H", kFrom3SDb, {"CompeteAfter1D3HOver2H", LengthOr<D, 5, BidCode(5, D), BidCode(3, N)>}},
    {"1D3H", "2N", kFrom3SDb, {"CompeteAfter1D3HOver2H", LengthOr<D, 5, BidCode(5, D), BidCode(3, N)>}},
    {"1D3H", "2S", kFrom3SDb, {"CompeteAfter1D3H", RaiseThreeLevelMajor<H>}},
    {"1D3H", "3C", kFrom3SDb, {"CompeteAfter1D3H", RaiseThreeLevelMajor<H>}},
    {"1D3S", "2C", kFrom3NDb, {"CompeteAfter1D3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1D3S", "2H", kFrom3NDb, {"CompeteAfter1D3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1D3S", "2N", kFrom3NDb, {"CompeteAfter1D3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1D3S", "2S", kFrom3NDb, {"CompeteAfter1D3SOver2S", LengthOr<D, 5, BidCode(5, D), BidCode(3, N)>}},
    {"1D3S", "3C", kFrom3NDb, {"CompeteAfter1D3SOver3C", RaiseThreeLevelMajor<S>}},
    {"1D3S", "3H", kFrom3NDb, {"CompeteAfter1D3SOver3C", RaiseThreeLevelMajor<S>}},
    // 1H
    {"1HDb",
     "2C",
     "PaRd2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1HDbOver2C", AfterDoubleOfMinor<H, S, D, BidCode(2, D)>}},
    {"1HDb",
     "2D",
     "PaRd2H2S2N3C3D3H3S3N",
     {"CompeteAfter1HDbOver2D", AfterDoubleOfMinor<H, S, C, BidCode(3, C)>}},
    {"1HRd", "Db", "Pa1S2C2D", {"CompeteAfter1HRd", LengthOr<H, 6, BidCode(2, H), P>}},
    {"1H2C", "Db", "Pa2D2H2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2C", LengthOr<C, 3, BidCode(3, C), P>}},
    {"1H2D", "Db", "Pa2H2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1H2S", "1S", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2SOver1S", After1H2SOver1S}},
    {"1H2S", "2C", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2S", RaiseTwoLevelMajor<S>}},
    {"1H2S", "2D", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2S", RaiseTwoLevelMajor<S>}},
    {"1H2S",
     "2H",
     "Pa2N3C3D3H3S3N4C4D4H4S4N",
     {"CompeteAfter1H2SOver2H", LengthOr<H, 5, BidCode(4, H), BidCode(3, N)>}},
    {"1H2S", "Db", "Pa2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2SOverDb", LengthOr<S, 3, BidCode(3, S), P>}},
    {"1H2N", "Db", "PaDb3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H2N", AnswerTwoNotrump<H>}},
    {"1H3C", "2C", kFrom3DDb, {"CompeteAfter1H3COver2C", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    {"1H3C", "Db", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1H3COverDb", Always<P>}},
    {"1H3D", "2D", kFrom3HDb, {"CompeteAfter1H3D", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    {"1H3D", "2N", kFrom3HDb, {"CompeteAfter1H3D", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    {"1H3D", "Db", "Pa3H3S3N4C4D4H4S4N", {"CompeteAfter1H3DOverDb", Always<P>}},
    {"1H3H", "Db", "Pa3S3N4C4D4H4S4N", {"CompeteAfter1H3H", Always<P>}},
    {"1H3S", "2C", kFrom3NDb, {"CompeteAfter1H3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1H3S", "2D", kFrom3NDb, {"CompeteAfter1H3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1H3S", "3C", kFrom3NDb, {"CompeteAfter1H3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1H3S", "3D", "PaDb3N4C4D4S4N", {"CompeteAfter1H3S", LengthOr<S, 3, BidCode(4, S), P>}},
    {"1H3S", "2S", kFrom3NDb, {"CompeteAfter1H3SOver2S", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    // 1S
    {"1SDb",
     "2C",
     "PaRd2D2H2S2N3C3D3H3S3N",
     {"CompeteAfter1SDbOver2C", AfterDoubleOfMinor<S, H, D, BidCode(2, D)>}},
    {"1SDb",
     "2D",
     "PaRd2H2S2N3C3D3H3S3N",
     {"CompeteAfter1SDbOver2D", AfterDoubleOfMinor<S, H, C, BidCode(3, C)>}},
    {"1SRd", "Db", "Pa2C2D2H", {"CompeteAfter1SRd", LengthOr<S, 6, BidCode(2, S), P>}},
    {"1S2C", "Db", "Pa2D2H2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1S2C", LengthOr<C, 3, BidCode(3, C), P>}},
    {"1S2D", "Db", "Pa2H2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1S2D", LengthOr<D, 3, BidCode(3, D), P>}},
    {"1S2H", "Db", "Pa2S2N3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1S2H", LengthOr<H, 3, BidCode(3, H), P>}},
    {"1S2N", "Db", "Pa3C3D3H3S3N4C4D4H4S4N", {"CompeteAfter1S2N", AnswerTwoNotrump<S>}},
    {"1S3C", "2C", kFrom3DDb, {"CompeteAfter1S3COver2C", LengthOr<S, 5, BidCode(4, S), BidCode(3, N)>}},
    {"1S3C", "Db", "Pa3D3H3S3N4C4D4H4S4N", {"CompeteAfter1S3COverDb", Always<P>}},
    {"1S3D", "2D", kFrom3HDb, {"CompeteAfter1S3DOver2D", LengthOr<S, 5, BidCode(4, S), BidCode(3, N)>}},
    {"1S3D", "Db", "Pa3H3S3N4C4D4H4S4N", {"CompeteAfter1S3DOverDb", Always<P>}},
    {"1S3H", "2H", kFrom3SDb, {"CompeteAfter1S3H", LengthOr<S, 5, BidCode(4, S), BidCode(3, N)>}},
    {"1S3H", "2S", kFrom3SDb, {"CompeteAfter1S3H", LengthOr<S, 5, BidCode(4, S), BidCode(3, N)>}},
    {"1S3H", "Db", "Pa3S3N4C4D4H4S4N", {"CompeteAfter1S3HOverDb", Always<P>}},
    {"1S3H", "3C", kFrom3SDb, {"CompeteAfter1S3HOverThree", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    {"1S3H",
     "3D",
     "PaDb3S3N4C4D4S4N",
     {"CompeteAfter1S3HOverThree", LengthOr<H, 3, BidCode(4, H), BidCode(3, N)>}},
    {"1S3S", "Db", "Pa3N4C4D4H4S4N", {"CompeteAfter1S3S", Always<P>}},
};

}  // namespace bridgeaisaycopenersecondcall

namespace bridge_competitive {

// Both arguments must use the encoding of LineCode, as codes are compared and not text. The first
// matching row wins, so a new row that overlaps an earlier one would not be reached for the shared
// auctions.
BridgeAISAYCRoute RouteOpenerSecondCall(int32_t own, int32_t opposing) {
    using namespace bridgeaisaycopenersecondcall;
    for (const Group& g : kGroups) {
        // A cheap test first: the opposing lines are built just for rows whose own line fits. If
        // none of those lines match, the search goes on, because a later row may have the same own
        // line with another first call.
        if (LineCode(g.own) != own) continue;
        const std::string first = g.first;
        // Steps one two-character call at a time. Testing f[1] as well stops the walk at a lone
        // last character, so the step of two cannot jump over the terminator; f[0] is tested first
        // so that f[1] is not read beyond the end.
        for (const char* f = g.follows; f[0] != '\0' && f[1] != '\0'; f += 2)
            if (LineCode(first + std::string(f, 2)) == opposing) return g.route;
    }
    // An auction outside the table gets a value-initialised route, for example a follow-up bid
    // above 4NT. A caller has to allow for this result before using the list.
    return {};
}

}  // namespace bridge_competitive
