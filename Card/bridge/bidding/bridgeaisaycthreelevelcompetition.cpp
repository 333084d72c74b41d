// Our side's 2NT and three-level bids under interference: the advancer of partner's 2NT,
// the responder after RHO's call over partner's preempt, the advancer of partner's
// three-level overcall, and the raises of partner's reopening.
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycthreelevelcompetition {

using namespace bridge_competitive;

// Find falls back on this when a table has no row for the opponents' calls.
void PassOnly(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

int SuitOf(char letter) {
    // Every letter other than C, D and H counts as spades, so the suit strings must keep to those
    // three and S.
    return letter == 'C' ? C : letter == 'D' ? D : letter == 'H' ? H : S;
}

// ---- Partner's 2NT ----

// 1C or 1D, 2NT (hearts and `minor`), pass or double: the cheaper of partner's suits by
// length, or a long suit of our own.
template <int minor>
void Advance2NTwoSuits(BridgeAIPlayerSAYCAuctionSituation& s) {
    // `other` is the minor the opponents opened: the tables use D after 1C and C after 1D.
    constexpr int other = minor == D ? C : D;
    BridgeAIRuleList r(s);
    // This has to precede the loop, which would stop the same hand in 3H.
    r.When(r.HCP() >= 15 && r.Len(H) >= 5, "4H");
    // Each pass lowers the length asked and tries hearts first, so ties go to hearts. Three hearts
    // and four diamonds bid 3D in the first pass, but four hearts and six diamonds bid 3H, as
    // lengths above four are not compared.
    for (const int length : {4, 3, 2}) {
        r.When(r.Len(H) >= length, "3H");
        r.When(r.Len(minor) >= length, BidCode(3, minor));
    }
    // Getting here means at most one card in each of partner's suits, so at least 11 cards lie in
    // the other two and one of them has six or more. It must also hold 7 HCP, such as ace and
    // king.
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 7, "3S");
    r.When(r.Len(other) >= 6 && r.SuitHCP(other) >= 7, BidCode(3, other));
    r.Otherwise("P");
}

// RHO raised the opening: a five-card suit of partner's with 8 HCP.
void Advance2NAfterRaise(BridgeAIPlayerSAYCAuctionSituation& s, bool diamonds) {
    BridgeAIRuleList r(s);
    // Hearts come first, so a hand with five cards in both suits bids 3H.
    r.When(r.HCP() >= 8 && r.Len(H) >= 5, "3H");
    // Used when clubs were raised to 3C, which 3D still beats; over 3D only the hearts remain.
    if (diamonds) r.When(r.HCP() >= 8 && r.Len(D) >= 5, "3D");
    r.Otherwise("P");
}

// 1H, 1S or 1NT, 2NT (the minors): the better minor, then a long major of `spades` and
// `hearts` cards with 7 honour points.
template <int spades, int hearts>
void Advance2NMinors(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    for (const int length : {5, 4, 3, 2}) {
        // Diamonds need both the length and the verdict of Beats. When Beats refuses them, clubs
        // get their chance at the same length before the next pass asks for one card fewer.
        r.When(r.Len(D) >= length && Beats(r, D, C), "3D");
        r.When(r.Len(C) >= length, "3C");
    }
    // At most one club is left here, since the loop bids 3C on any two. The tables ask for seven
    // cards in a major the opponents opened but six in the other one.
    r.When(r.Len(S) >= spades && r.SuitHCP(S) >= 7, "3S");
    r.When(r.Len(H) >= hearts && r.SuitHCP(H) >= 7, "3H");
    r.Otherwise("P");
}

// Partner's natural 2NT over a weak two: 3NT with 11 HCP when `notrump`, then each of
// `suits` with five good cards or six.
void Advance2NNatural(BridgeAIPlayerSAYCAuctionSituation& s, bool notrump, const char* suits) {
    BridgeAIRuleList r(s);
    if (notrump) r.When(r.HCP() >= 11, "3NT");
    // The order of the letters is the order of preference: with "SHC", six weak spades are bid
    // before five strong hearts. The string must leave out suits that RHO's call has put out of
    // reach, as nothing here checks it.
    for (const char* c = suits; *c != '\0'; c++) {
        const int suit = SuitOf(*c);
        // Five cards need 5 HCP in the suit, such as king and queen; the next rule drops that test
        // for six.
        r.When(r.Len(suit) >= 5 && r.SuitHCP(suit) >= 5, BidCode(3, suit));
        r.When(r.Len(suit) >= 6, BidCode(3, suit));
    }
    r.Otherwise("P");
}

// Game with `hcp` and three trumps.
template <int suit, int hcp>
void RaiseToGame(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // Three trumps are enough because partner has bid the suit at the three level.
    r.When(r.HCP() >= hcp && r.Len(suit) >= 3, BidCode(4, suit));
    r.Otherwise("P");
}

void NotrumpWith11(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11, "3NT");
    r.Otherwise("P");
}

// ---- Partner's three-level bid ----

// Partner's 3C or 3D preempt after RHO's call: game in the minor with a void, 3NT with the
// side stoppers (when `notrump`), then the new suits `suits` with 15 HCP.
void RespondToMinorPreempt(BridgeAIPlayerSAYCAuctionSituation& s, int minor, bool notrump,
                           const char* suits) {
    BridgeAIRuleList r(s);
    // Shortest() returns 0 only with a void, which may be in any side suit.
    r.When(r.HCP() >= 18 && r.Len(minor) >= 3 && r.Shortest() == 0, BidCode(5, minor));
    bool stops = true;
    // One side suit without a stopper is enough to rule out 3NT; partner's own minor is not
    // examined.
    for (int suit = C; suit <= S; suit++)
        if (suit != minor) stops = stops && Stop(r, suit);
    if (notrump) r.When(r.HCP() >= 18 && stops, "3NT");
    for (const char* c = suits; *c != '\0'; c++) {
        const int suit = SuitOf(*c);
        r.When(r.HCP() >= 15 && r.Len(suit) >= 6, BidCode(3, suit));
        // Nine HCP in one suit take at least ace, king and queen, since ace, king and jack make
        // only 8.
        r.When(r.HCP() >= 15 && r.Len(suit) >= 5 && r.SuitHCP(suit) >= 9, BidCode(3, suit));
    }
    r.Otherwise("P");
}

// Partner's 3H or 3S preempt after RHO's call: game with 16 HCP, 3NT with 18 and the side
// stoppers, and six spades over 3H when `spades`.
void RespondToMajorPreempt(BridgeAIPlayerSAYCAuctionSituation& s, int major, bool spades) {
    BridgeAIRuleList r(s);
    // A void lowers the trump length needed from three cards to two; the HCP needed stay at 16.
    r.When(r.HCP() >= 16 && r.Len(major) >= 2 && r.Shortest() == 0, BidCode(4, major));
    r.When(r.HCP() >= 16 && r.Len(major) >= 3, BidCode(4, major));
    bool stops = true;
    for (int suit = C; suit <= S; suit++)
        if (suit != major) stops = stops && Stop(r, suit);
    // Hands with three trumps have already gone to game in the major, so 3NT comes from at most
    // two.
    r.When(r.HCP() >= 18 && stops, "3NT");
    if (spades) {
        // Offered only after a double of 3H: in the other lines that use this function spades are
        // RHO's suit or partner's.
        r.When(r.HCP() >= 15 && r.Len(S) >= 6, "3S");
        r.When(r.HCP() >= 15 && r.Len(S) >= 5 && r.SuitHCP(S) >= 9, "3S");
    }
    r.Otherwise("P");
}

// Partner's 3C or 3D over an opening in `opening`: 3NT with 15 HCP, balanced, and the stopper.
template <int opening>
void AdvanceThreeOfAMinor(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    // The stopper is wanted in the suit the opponents opened, which each table row gives as the
    // template argument.
    r.When(r.HCP() >= 15 && r.Balanced() && Stop(r, opening), "3NT");
    r.Otherwise("P");
}

struct Row {
    // Holds the opponents' calls from the opening onward, joined into one code; our own line is
    // known from the table the row sits in.
    int32_t opposing;
    BridgeAISAYCRoute route;
};

using Situation = BridgeAIPlayerSAYCAuctionSituation;

// A lambda fixes the extra arguments so that each row can be called with the situation alone. The
// suit letters leave out the opener's suit and whatever RHO's call has passed: after 2H3C they are
// "SD", after 2H3D just "S". Keys that end in two passes are partner's reopening.
const Row kAfter2N[] = {
    {LineCode("1CPa"), {"Advance2NOvercallAfter1C", Advance2NTwoSuits<D>}},
    {LineCode("1CDb"), {"Advance2NOvercallAfter1C", Advance2NTwoSuits<D>}},
    {LineCode("1C3C"), {"Advance2NOvercallAfter1C3C", [](Situation& s) { Advance2NAfterRaise(s, true); }}},
    {LineCode("1DPa"), {"Advance2NOvercallAfter1D", Advance2NTwoSuits<C>}},
    {LineCode("1DDb"), {"Advance2NOvercallAfter1D", Advance2NTwoSuits<C>}},
    {LineCode("1D3D"), {"Advance2NOvercallAfter1D3D", [](Situation& s) { Advance2NAfterRaise(s, false); }}},
    {LineCode("1HPa"), {"Advance2NOvercallAfter1H", Advance2NMinors<6, 7>}},
    {LineCode("1HDb"), {"Advance2NOvercallAfter1H", Advance2NMinors<6, 7>}},
    {LineCode("1SPa"), {"Advance2NOvercallAfter1S", Advance2NMinors<7, 6>}},
    {LineCode("1SDb"), {"Advance2NOvercallAfter1S", Advance2NMinors<7, 6>}},
    {LineCode("1NPa"), {"Advance2NOvercallAfter1N", Advance2NMinors<6, 6>}},
    {LineCode("1NDb"), {"Advance2NOvercallAfter1N", Advance2NMinors<6, 6>}},
    {LineCode("2DPa"),
     {"Advance2NOvercallAfter2DPa", [](Situation& s) { Advance2NNatural(s, true, "SHC"); }}},
    {LineCode("2D3C"),
     {"Advance2NOvercallAfter2D3C", [](Situation& s) { Advance2NNatural(s, false, "SH"); }}},
    {LineCode("2D3D"),
     {"Advance2NOvercallAfter2D3D", [](Situation& s) { Advance2NNatural(s, false, "SH"); }}},
    {LineCode("2D3H"), {"Advance2NOvercallAfter2D3H", [](Situation& s) { Advance2NNatural(s, false, "S"); }}},
    {LineCode("2HPa"),
     {"Advance2NOvercallAfter2HPa", [](Situation& s) { Advance2NNatural(s, true, "SDC"); }}},
    {LineCode("2H3C"),
     {"Advance2NOvercallAfter2H3C", [](Situation& s) { Advance2NNatural(s, false, "SD"); }}},
    {LineCode("2H3D"), {"Advance2NOvercallAfter2H3D", [](Situation& s) { Advance2NNatural(s, false, "S"); }}},
    {LineCode("2H3H"), {"Advance2NOvercallAfter2H3H", [](Situation& s) { Advance2NNatural(s, true, "S"); }}},
    {LineCode("2SPa"),
     {"Advance2NOvercallAfter2SPa", [](Situation& s) { Advance2NNatural(s, true, "HDC"); }}},
    {LineCode("2S3C"),
     {"Advance2NOvercallAfter2S3C", [](Situation& s) { Advance2NNatural(s, false, "HD"); }}},
    {LineCode("2S3D"), {"Advance2NOvercallAfter2S3D", [](Situation& s) { Advance2NNatural(s, false, "H"); }}},
    {LineCode("2DPaPa"), {"CompeteAfter2NReopening", NotrumpWith11}},
    {LineCode("2HPaPa"), {"CompeteAfter2NReopening", NotrumpWith11}},
    {LineCode("2SPaPa"), {"CompeteAfter2NReopening", NotrumpWith11}},
};

// The new suits shrink as RHO bids higher: "DHS" over a double, "HS" over 3D, "S" over 3H, none
// over 3S. From 4H on 3NT is too low as well, leaving 5C or pass.
const Row kAfter3C[] = {
    {LineCode("Db"), {"RespondTo3CAfterDb", [](Situation& s) { RespondToMinorPreempt(s, C, true, "DHS"); }}},
    {LineCode("3D"), {"RespondTo3CAfter3D", [](Situation& s) { RespondToMinorPreempt(s, C, true, "HS"); }}},
    {LineCode("3H"), {"RespondTo3CAfter3H", [](Situation& s) { RespondToMinorPreempt(s, C, true, "S"); }}},
    {LineCode("3S"), {"RespondTo3CAfter3S", [](Situation& s) { RespondToMinorPreempt(s, C, true, ""); }}},
    {LineCode("4H"), {"RespondTo3CAfter4H", [](Situation& s) { RespondToMinorPreempt(s, C, false, ""); }}},
    {LineCode("4S"), {"RespondTo3CAfter4S", [](Situation& s) { RespondToMinorPreempt(s, C, false, ""); }}},
    {LineCode("2DPa"), {"Advance3COvercallAfter2DPa", AdvanceThreeOfAMinor<D>}},
    {LineCode("2D3D"), {"Advance3COvercallAfter2D3D", AdvanceThreeOfAMinor<D>}},
    {LineCode("2HPa"), {"Advance3COvercallAfter2HPa", AdvanceThreeOfAMinor<H>}},
    {LineCode("2H3H"), {"Advance3COvercallAfter2H3H", AdvanceThreeOfAMinor<H>}},
    {LineCode("2SPa"), {"Advance3COvercallAfter2SPa", AdvanceThreeOfAMinor<S>}},
    {LineCode("2S3S"), {"Advance3COvercallAfter2S3S", AdvanceThreeOfAMinor<S>}},
};

// Built like the 3C table, but a double leaves only hearts and spades as new suits, since clubs
// would need the four level.
const Row kAfter3D[] = {
    {LineCode("Db"), {"RespondTo3DAfterDb", [](Situation& s) { RespondToMinorPreempt(s, D, true, "HS"); }}},
    {LineCode("3H"), {"RespondTo3DAfter3H", [](Situation& s) { RespondToMinorPreempt(s, D, true, "S"); }}},
    {LineCode("3S"), {"RespondTo3DAfter3S", [](Situation& s) { RespondToMinorPreempt(s, D, true, ""); }}},
    {LineCode("4H"), {"RespondTo3DAfter4H", [](Situation& s) { RespondToMinorPreempt(s, D, false, ""); }}},
    {LineCode("4S"), {"RespondTo3DAfter4S", [](Situation& s) { RespondToMinorPreempt(s, D, false, ""); }}},
    {LineCode("2HPa"), {"Advance3DOvercallAfter2HPa", AdvanceThreeOfAMinor<H>}},
    {LineCode("2H3H"), {"Advance3DOvercallAfter2H3H", AdvanceThreeOfAMinor<H>}},
    {LineCode("2SPa"), {"Advance3DOvercallAfter2SPa", AdvanceThreeOfAMinor<S>}},
    {LineCode("2S3S"), {"Advance3DOvercallAfter2S3S", AdvanceThreeOfAMinor<S>}},
    {LineCode("3CPa"), {"Advance3DOvercallAfter3CPa", AdvanceThreeOfAMinor<C>}},
};

// The second template argument is the HCP for game: 10 when partner overcalled directly, 11 when
// partner reopened after two passes. Over 4S the only call is a pass, as 4H is too low.
const Row kAfter3H[] = {
    {LineCode("Db"), {"RespondTo3HAfterDb", [](Situation& s) { RespondToMajorPreempt(s, H, true); }}},
    {LineCode("3S"), {"RespondTo3HAfter3S", [](Situation& s) { RespondToMajorPreempt(s, H, false); }}},
    {LineCode("4S"), {"RespondTo3HAfter4S", PassOnly}},
    {LineCode("2SPa"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("2S3S"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("2S3N"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3CPa"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3C3S"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3C3N"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3DPa"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3D3S"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("3D3N"), {"RaiseOvercall3H", RaiseToGame<H, 10>}},
    {LineCode("2SPaPa"), {"BalancingRaise3H", RaiseToGame<H, 11>}},
    {LineCode("3CPaPa"), {"BalancingRaise3H", RaiseToGame<H, 11>}},
    {LineCode("3DPaPa"), {"BalancingRaise3H", RaiseToGame<H, 11>}},
};

// Partner's suit is the highest, so RespondToMajorPreempt gets `spades` false and offers game, 3NT
// or a pass.
const Row kAfter3S[] = {
    {LineCode("Db"), {"RespondTo3SAfterDb", [](Situation& s) { RespondToMajorPreempt(s, S, false); }}},
    {LineCode("3DPa"), {"RaiseOvercall3S", RaiseToGame<S, 10>}},
    {LineCode("3D3N"), {"RaiseOvercall3S", RaiseToGame<S, 10>}},
    {LineCode("3CPaPa"), {"BalancingRaise3S", RaiseToGame<S, 11>}},
    {LineCode("3DPaPa"), {"BalancingRaise3S", RaiseToGame<S, 11>}},
    {LineCode("3HPaPa"), {"BalancingRaise3S", RaiseToGame<S, 11>}},
};

// N is deduced from the table, so tables of different lengths share this search. The first
// matching row wins, and a duplicate key further down would never be reached.
template <size_t N>
BridgeAISAYCRoute Find(const Row (&rows)[N], int32_t opposing, const char* dispatcher) {
    for (const Row& row : rows)
        if (row.opposing == opposing) return row.route;
    return {dispatcher, PassOnly};
}

}  // namespace bridgeaisaycthreelevelcompetition

namespace bridge_competitive {

BridgeAISAYCRoute RouteHigherLines(int32_t own, int32_t opposing) {
    using namespace bridgeaisaycthreelevelcompetition;
    // An own line listed here gives a usable route whatever the opponents did, because Find
    // supplies the pass. Only an own line outside these five reaches the empty route at the end,
    // so a caller can tell the two cases apart.
    if (own == LineCode("2N")) return Find(kAfter2N, opposing, "CompeteAfter2N");
    if (own == LineCode("3C")) return Find(kAfter3C, opposing, "CompeteAfter3C");
    if (own == LineCode("3D")) return Find(kAfter3D, opposing, "CompeteAfter3D");
    if (own == LineCode("3H")) return Find(kAfter3H, opposing, "CompeteAfter3H");
    if (own == LineCode("3S")) return Find(kAfter3S, opposing, "CompeteAfter3S");
    return {};
}

}  // namespace bridge_competitive
