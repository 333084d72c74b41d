// The second call of our 2C .. 3S bidder once partner has answered, with the opponents in the
// auction: the opposing lines each own line knows, and the rule list each one goes to. A line
// it does not know is left to the uncontested lines.
#include <string_view>

#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisaycovercallersecondcall {

using namespace bridge_competitive;

using Situation = BridgeAIPlayerSAYCAuctionSituation;

// With no rule before it, Otherwise decides for every hand. A table row that names this list
// settles its lines as a pass, which differs from a line absent from the table: that one yields an
// empty route and is left to other lists.
void PassOnly(Situation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// Raise partner's suit to three with three cards.
template <int suit>
void RaiseToThree(Situation& s) {
    BridgeAIRuleList r(s);
    // Length alone decides, with no test of points, so a minimum and a maximum overcall raise
    // alike. The two uses below both take diamonds, after our 2C and partner's 2D.
    r.When(r.Len(suit) >= 3, BidCode(3, suit));
    r.Otherwise("P");
}

// Raise partner's major with three cards: to game with 15 HCP, else to three.
template <int major>
void RaiseMajor(Situation& s) {
    BridgeAIRuleList r(s);
    // The game rule has to come first, since a hand with 15 HCP and three cards also meets the
    // next one. With three cards, 15 HCP bid four and 14 bid three; with two cards even 18 HCP
    // pass.
    r.When(r.HCP() >= 15 && r.Len(major) >= 3, BidCode(4, major));
    r.When(r.Len(major) >= 3, BidCode(3, major));
    r.Otherwise("P");
}

// Game in the major with 15 HCP and three cards (any length when `length` is 0).
template <int major, int length>
void GameWith15(Situation& s) {
    BridgeAIRuleList r(s);
    // With length 0 the second test holds for every hand and the points decide alone. That form
    // serves 2H-3H over 1S, where partner has raised our own suit and its length needs no second
    // look.
    r.When(r.HCP() >= 15 && r.Len(major) >= length, BidCode(4, major));
    r.Otherwise("P");
}

// Partner's 2NT: 3NT with 15 HCP and a stopper in each suit named.
template <int... stops>
void Notrump15(Situation& s) {
    BridgeAIRuleList r(s);
    // The fold joins one Stop test per suit with "and". For an empty list it gives true, so
    // Notrump15<> bids 3NT on 15 HCP alone.
    r.When(r.HCP() >= 15 && (Stop(r, stops) && ... && true), "3NT");
    r.Otherwise("P");
}

// Partner's 2NT asks for our minor.
void ListMINOR(Situation& s) {
    BridgeAIRuleList r(s);
    // Diamonds are not counted before 3D. This list answers 2NT after our 2H over their 1H or 2S
    // over their 1S, and in the direct seat those calls need five cards in the other major and
    // five in a minor. A hand without five clubs therefore has the diamonds.
    r.When(r.Len(C) >= 5, "3C");
    r.Otherwise("3D");
}

// These names are constant pointers to instances of the templates above, one name for each
// situation in the table. Several names share an instance, so an edit to a template reaches all of
// them; to change one situation alone, point its name at another list.
constexpr BridgeAISAYCRuleList Rebid2C2DOver1H = RaiseToThree<D>, Rebid2C2DOver1S = RaiseToThree<D>;
constexpr BridgeAISAYCRuleList Rebid2C2HOver1D = RaiseMajor<H>, Rebid2C2HOver1S = RaiseMajor<H>,
                               Rebid2D2HOver1S = RaiseMajor<H>;
constexpr BridgeAISAYCRuleList Rebid2C2SOver1D = RaiseMajor<S>, Rebid2C2SOver1H = RaiseMajor<S>,
                               Rebid2D2SOver1H = RaiseMajor<S>, ListRS = RaiseMajor<S>;
// ListGH and ListGS need three cards as well as the points and serve the raises over a 2D or 2H
// opening. The third name drops the length test.
constexpr BridgeAISAYCRuleList ListGH = GameWith15<H, 3>, ListGS = GameWith15<S, 3>,
                               Rebid2H3HOver1S = GameWith15<H, 0>;
// The suits to stop are the ones nobody has bid: ours, the opening suit and a suit the opponents
// bid later are left out. A double also removes the unbid majors. Over 1H with passes, spades and
// diamonds are tested; after 2D just spades, after 2S or a double just diamonds.
constexpr BridgeAISAYCRuleList Rebid2C2NOver1DPaPa = Notrump15<S, H>, Rebid2C2NOver1DDbPa = Notrump15<>,
                               Rebid2C2NOver1D2DPa = Notrump15<S, H>, Rebid2C2NOver1D2HPa = Notrump15<S>,
                               Rebid2C2NOver1D2SPa = Notrump15<H>, Rebid2C2NOver1HPaPa = Notrump15<S, D>,
                               Rebid2C2NOver1HDbPa = Notrump15<D>, Rebid2C2NOver1H2DPa = Notrump15<S>,
                               Rebid2C2NOver1H2HPa = Notrump15<S, D>, Rebid2C2NOver1H2SPa = Notrump15<D>,
                               Rebid2C2NOver1SPaPa = Notrump15<H, D>, Rebid2C2NOver1SDbPa = Notrump15<D>,
                               Rebid2C2NOver1S2DPa = Notrump15<H>, Rebid2C2NOver1S2HPa = Notrump15<D>,
                               Rebid2C2NOver1S2SPa = Notrump15<H, D>;
// The same choice of suits with our diamonds in place of clubs: over 1S with passes hearts and
// clubs are tested, and after a double or 2H clubs alone.
constexpr BridgeAISAYCRuleList Rebid2D2NOver1HPaPa = Notrump15<S, C>, Rebid2D2NOver1HDbPa = Notrump15<C>,
                               Rebid2D2NOver1H2HPa = Notrump15<S, C>, Rebid2D2NOver1H2SPa = Notrump15<C>,
                               Rebid2D2NOver1SPaPa = Notrump15<H, C>, Rebid2D2NOver1SDbPa = Notrump15<C>,
                               Rebid2D2NOver1S2HPa = Notrump15<C>, Rebid2D2NOver1S2SPa = Notrump15<H, C>;
// Their raise to 2S adds no new suit, so both situations test the same two minors.
constexpr BridgeAISAYCRuleList Rebid2H2NOver1SPaPa = Notrump15<D, C>, Rebid2H2NOver1S2SPa = Notrump15<D, C>;

// One own line's known opposing lines, space-separated, that go to one list.
struct SecondCallRow {
    // Our overcall followed by partner's answer, two characters each: "2C2D" is our 2C and
    // partner's 2D. A pass partner made before the overcall is not written here.
    const char* own;
    // The opponents' calls in order, the opening first. Three calls mean that we overcalled
    // directly; four mean that partner had passed first, so "1HPaDbPa" is 1H, pass, double, pass
    // with our overcall after the first pass.
    const char* opposing;
    // A label and the list to run. The label does not identify the list: "CompeteAfter2H2S" goes
    // with PassOnly in one row and with ListRS in another.
    BridgeAISAYCRoute route;
};

// Rows are tried from the top and the first match wins, so an opposing line belongs in one row per
// own line. Adjacent string pieces are joined by the compiler, so a piece that is continued must
// end in a blank, or two lines would fuse into one. The last call matters: for 2C2H, "1DPaPa" may
// raise while "1DPaDb" passes.
const SecondCallRow kSecondCalls[] = {
    {"2C2D",
     "1CDbDb 1CDbPa 1CPaDb 1CPaPa 1HDbDb 1HDbPa 1HPaDbDb 1HPaDbPa 1SDbDb 1SDbPa 1SPaDbDb 1SPaDbPa 1NPaDb "
     "1NPaPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2C2D", PassOnly}},
    {"2C2D", "1HPaDb 1HPaPa 1HPaPaDb 1HPaPaPa", {"Rebid2C2DOver1H", Rebid2C2DOver1H}},
    {"2C2D", "1SPaDb 1SPaPa 1SPaPaDb 1SPaPaPa", {"Rebid2C2DOver1S", Rebid2C2DOver1S}},
    {"2C2H",
     "1C2DDb 1C2DPa 1CDbPa 1CPaDb 1CPaPa 1D2DDb 1DPaDb 1SDbDb 1SDbPa 1SPaDbDb 1SPaDbPa 1N2DDb 1N2DPa 1NPaDb "
     "1NPaPa 1NPa2DDb 1NPa2DPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2C2H", PassOnly}},
    {"2C2H", "1D2DPa 1DPaPa 1DPa2DPa 1DPaPaPa", {"Rebid2C2HOver1D", Rebid2C2HOver1D}},
    {"2C2H", "1S2DPa 1SPaPa 1SPa2DPa 1SPaPaPa", {"Rebid2C2HOver1S", Rebid2C2HOver1S}},
    {"2C2S",
     "1C2DDb 1C2DPa 1C2HDb 1C2HPa 1CDbPa 1CPaDb 1CPaPa 1D2DDb 1D2HDb 1DPaDb 1HDbDb 1HDbPa 1HPaDbDb 1HPaDbPa "
     "1N2DDb 1N2DPa 1N2HDb 1N2HPa 1NPaDb 1NPaPa 1NPa2DDb 1NPa2DPa 1NPa2HDb 1NPa2HPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2C2S", PassOnly}},
    {"2C2S", "1D2DPa 1D2HPa 1DPaPa 1DPa2DPa 1DPa2HPa 1DPaPaPa", {"Rebid2C2SOver1D", Rebid2C2SOver1D}},
    {"2C2S", "1H2DPa 1H2HPa 1HPaPa 1HPa2DPa 1HPa2HPa 1HPaPaPa", {"Rebid2C2SOver1H", Rebid2C2SOver1H}},
    {"2C2N",
     "1C2DDb 1C2DPa 1C2HDb 1C2HPa 1C2SDb 1C2SPa 1CDbDb 1CDbPa 1CPaDb 1CPaPa 1HDbDb 1HPaDbDb 1SDbDb 1SPaDbDb "
     "1N2DDb 1N2DPa 1N2HDb 1N2HPa 1N2SDb 1N2SPa 1NPaDb 1NPaPa 1NPa2DDb 1NPa2DPa 1NPa2HDb 1NPa2HPa 1NPa2SDb "
     "1NPa2SPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2C2N", PassOnly}},
    {"2C2N", "1D2DPa", {"Rebid2C2NOver1D2DPa", Rebid2C2NOver1D2DPa}},
    {"2C2N", "1D2HPa", {"Rebid2C2NOver1D2HPa", Rebid2C2NOver1D2HPa}},
    {"2C2N", "1D2SPa", {"Rebid2C2NOver1D2SPa", Rebid2C2NOver1D2SPa}},
    {"2C2N", "1DDbPa 1DPaDbPa", {"Rebid2C2NOver1DDbPa", Rebid2C2NOver1DDbPa}},
    {"2C2N", "1DPaPa 1DPaPaPa", {"Rebid2C2NOver1DPaPa", Rebid2C2NOver1DPaPa}},
    {"2C2N", "1H2DPa", {"Rebid2C2NOver1H2DPa", Rebid2C2NOver1H2DPa}},
    {"2C2N", "1H2HPa", {"Rebid2C2NOver1H2HPa", Rebid2C2NOver1H2HPa}},
    {"2C2N", "1H2SPa", {"Rebid2C2NOver1H2SPa", Rebid2C2NOver1H2SPa}},
    {"2C2N", "1HDbPa 1HPaDbPa", {"Rebid2C2NOver1HDbPa", Rebid2C2NOver1HDbPa}},
    {"2C2N", "1HPaPa 1HPaPaPa", {"Rebid2C2NOver1HPaPa", Rebid2C2NOver1HPaPa}},
    {"2C2N", "1S2DPa 1SPa2DPa", {"Rebid2C2NOver1S2DPa", Rebid2C2NOver1S2DPa}},
    {"2C2N", "1S2HPa 1SPa2HPa", {"Rebid2C2NOver1S2HPa", Rebid2C2NOver1S2HPa}},
    {"2C2N", "1S2SPa 1SPa2SPa", {"Rebid2C2NOver1S2SPa", Rebid2C2NOver1S2SPa}},
    {"2C2N", "1SDbPa 1SPaDbPa", {"Rebid2C2NOver1SDbPa", Rebid2C2NOver1SDbPa}},
    {"2C2N", "1SPaPa 1SPaPaPa", {"Rebid2C2NOver1SPaPa", Rebid2C2NOver1SPaPa}},
    {"2C3C",
     "1D2DDb 1D2DPa 1D2HDb 1D2HPa 1D2SDb 1D2SPa 1D2NDb 1D2NPa 1DPaDb 1DPaPa 1H2DDb 1H2DPa 1H2HPa 1H2SDb "
     "1H2SPa 1H2NDb 1H2NPa 1HPaDb 1HPaPa 1S2DDb 1S2DPa 1S2HDb 1S2HPa 1S2SDb 1S2SPa 1S2NDb 1S2NPa 1SPaDb "
     "1SPaPa 1N2DDb 1N2DPa 1N2HDb 1N2HPa 1N2SDb 1N2SPa 1N2NDb 1N2NPa 1NPaDb 1NPaPa 1NPa2DDb 1NPa2DPa "
     "1NPa2HDb 1NPa2HPa 1NPa2SDb 1NPa2SPa 1NPa2NDb 1NPa2NPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2C3C", PassOnly}},
    {"2C3H",
     "1C3CDb 1C3CPa 1C2DDb 1C2DPa 1C2HDb 1C2HPa 1C2SDb 1C2SPa 1C2NDb 1C2NPa 1CDbPa 1CPaDb 1CPaPa 1C3DDb "
     "1C3DPa",
     {"CompeteAfter2C3H", PassOnly}},
    {"2C3S",
     "1C3CDb 1C3CPa 1C2DDb 1C2DPa 1C2HDb 1C2HPa 1C2SDb 1C2SPa 1C2NDb 1C2NPa 1CDbPa 1CPaDb 1CPaPa 1C3DDb "
     "1C3DPa 1C3HDb 1C3HPa",
     {"CompeteAfter2C3S", PassOnly}},
    {"2D2H", "1DDbPa 1DPaDb 1DPaPa 1NPaDb 1NPaPa 1NPaPaDb 1NPaPaPa", {"CompeteAfter2D2H", PassOnly}},
    {"2D2H", "1SPaPa 1SPaPaPa", {"Rebid2D2HOver1S", Rebid2D2HOver1S}},
    {"2D2S",
     "1D2HDb 1D2HPa 1DDbPa 1DPaDb 1DPaPa 1N2HPa 1NPaPa 1NPa2HPa 1NPaPaPa",
     {"CompeteAfter2D2S", PassOnly}},
    {"2D2S", "1H2HPa 1HPaPa 1HPa2HPa 1HPaPaPa", {"Rebid2D2SOver1H", Rebid2D2SOver1H}},
    {"2D2N", "1D2HDb 1D2HPa 1D2SDb 1D2SPa 1DDbPa 1DPaDb 1DPaPa", {"CompeteAfter2D2N", PassOnly}},
    {"2D2N", "1H2HPa", {"Rebid2D2NOver1H2HPa", Rebid2D2NOver1H2HPa}},
    {"2D2N", "1H2SPa", {"Rebid2D2NOver1H2SPa", Rebid2D2NOver1H2SPa}},
    {"2D2N", "1HDbPa 1HPaDbPa", {"Rebid2D2NOver1HDbPa", Rebid2D2NOver1HDbPa}},
    {"2D2N", "1HPaPa 1HPaPaPa", {"Rebid2D2NOver1HPaPa", Rebid2D2NOver1HPaPa}},
    {"2D2N", "1S2HPa", {"Rebid2D2NOver1S2HPa", Rebid2D2NOver1S2HPa}},
    {"2D2N", "1S2SPa", {"Rebid2D2NOver1S2SPa", Rebid2D2NOver1S2SPa}},
    {"2D2N", "1SDbPa 1SPaDbPa", {"Rebid2D2NOver1SDbPa", Rebid2D2NOver1SDbPa}},
    {"2D2N", "1SPaPa 1SPaPaPa", {"Rebid2D2NOver1SPaPa", Rebid2D2NOver1SPaPa}},
    {"2D3C",
     "1D2HDb 1D2HPa 1D2SDb 1D2SPa 1D2NDb 1D2NPa 1DDbPa 1DPaDb 1DPaPa",
     {"CompeteAfter2D3C", PassOnly}},
    {"2D3H",
     "1D3CDb 1D3CPa 1D3DDb 1D3DPa 1D2HDb 1D2HPa 1D2SDb 1D2SPa 1D2NDb 1D2NPa 1DDbPa 1DPaDb 1DPaPa",
     {"CompeteAfter2D3H", PassOnly}},
    {"2H2S",
     "1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb 1HPaPaPa 1NDbDb 1NDbPa 1NPaDb 1NPaPa 1NPaDbDb "
     "1NPaDbPa 1NPaPaDb 1NPaPaPa",
     {"CompeteAfter2H2S", PassOnly}},
    {"2H2S", "2DPaPa 2DPaPaPa", {"CompeteAfter2H2S", ListRS}},
    {"2H2N",
     "1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb 1HPaPaPa",
     {"CompeteAfter2H2N", ListMINOR}},
    {"2H2N", "1SPaPa 1SPaPaPa", {"Rebid2H2NOver1SPaPa", Rebid2H2NOver1SPaPa}},
    {"2H2N", "1S2SPa", {"Rebid2H2NOver1S2SPa", Rebid2H2NOver1S2SPa}},
    {"2H3C",
     "1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb 1HPaPaPa",
     {"CompeteAfter2H3C", PassOnly}},
    {"2H3D",
     "1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb 1HPaPaPa",
     {"CompeteAfter2H3D", PassOnly}},
    {"2H3H", "1S2SPa 1S3CPa 1S2NPa 1SPaPa", {"Rebid2H3HOver1S", Rebid2H3HOver1S}},
    {"2H3H", "2D3CPa 2D3DPa 2D2SPa 2D2NPa 2DPaPa", {"CompeteAfter2H3H", ListGH}},
    {"2H3S", "1H3HDb 1H3HPa 1H2SDb 1H2SPa 1HPaDb 1HPaPa 1HPaPaDb 1HPaPaPa", {"CompeteAfter2H3S", PassOnly}},
    {"2S2N",
     "1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa 1SPaPaDb 1SPaPaPa",
     {"CompeteAfter2S2N", ListMINOR}},
    {"2S3C",
     "1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa 1SPaPaDb 1SPaPaPa",
     {"CompeteAfter2S3C", PassOnly}},
    {"2S3D",
     "1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa 1SPaPaDb 1SPaPaPa",
     {"CompeteAfter2S3D", PassOnly}},
    {"2S3H",
     "1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa 1SPaPaDb 1SPaPaPa",
     {"CompeteAfter2S3H", PassOnly}},
    {"2S3S", "2D3CPa 2D3DPa 2D2NPa 2DPaPa 2H3CPa 2H3DPa 2H3HPa 2H2NPa 2HPaPa", {"CompeteAfter2S3S", ListGS}},
    {"2N3C",
     "1DDb3D 1DDbDb 1DDbPa 1DPaDb 1DPaPa 1DDb3H 1DPa3H 1DPaDb3D 1DPaDbDb 1DPaDbPa 1DPaPa3D 1DPaPaDb 1DPaPaPa "
     "1DPaDb3H 1DPaPa3H 1HDb3D 1HDb3H 1HDbDb 1HDbPa 1HPa3D 1HPa3H 1HPaDb 1HPaPa 1HPaDb3D 1HPaDb3H 1HPaDbDb "
     "1HPaDbPa 1HPaPa3D 1HPaPa3H 1HPaPaDb 1HPaPaPa 1SDb3D 1SDb3H 1SDbDb 1SDbPa 1SPa3D 1SPa3H 1SPaDb 1SPaPa "
     "1SPaDb3D 1SPaDb3H 1SPaDbDb 1SPaDbPa 1SPaPa3D 1SPaPa3H 1SPaPaDb 1SPaPaPa 1NPa3D 1NPa3H 1NPaDb 1NPaPa "
     "1NPaPa3D 1NPaPa3H 1NPaPaDb 1NPaPaPa 2DPa3D 2DPaPa 2DPaPaPa 2HPa3H 2HPaPa 2HPaPaPa 2SPa3S 2SPaPa "
     "2SPaPaPa",
     {"CompeteAfter2N3C", PassOnly}},
    {"2N3D",
     "1C3C3H 1C3CDb 1C3CPa 1CDbDb 1CDbPa 1CPaDb 1CPaPa 1CDb3H 1CPa3H 1CPaDbDb 1CPaDbPa 1CPaPaDb 1CPaPaPa "
     "1CPaDb3H 1CPaPa3H 1D3C3H 1D3CDb 1D3CPa 1DDbDb 1DDbPa 1DPaDb 1DPaPa 1DDb3H 1DPa3H 1DPaDbDb 1DPaDbPa "
     "1DPaPaDb 1DPaPaPa 1DPaDb3H 1DPaPa3H 1H3C3H 1H3CDb 1H3CPa 1HDb3H 1HDbDb 1HDbPa 1HPa3H 1HPaDb 1HPaPa "
     "1HPaDb3H 1HPaDbDb 1HPaDbPa 1HPaPa3H 1HPaPaDb 1HPaPaPa 1S3C3H 1S3CDb 1S3CPa 1SDb3H 1SDbDb 1SDbPa 1SPa3H "
     "1SPaDb 1SPaPa 1SPaDb3H 1SPaDbDb 1SPaDbPa 1SPaPa3H 1SPaPaDb 1SPaPaPa 1N3C4H 1N3CDb 1N3CPa 1NPa3H 1NPaDb "
     "1NPaPa 1NPaPa3H 1NPaPaDb 1NPaPaPa 2HPa3H 2HPaPa 2HPaPaPa 2SPa3S 2SPaPa 2SPaPaPa",
     {"CompeteAfter2N3D", PassOnly}},
    {"2N3H",
     "1C3CDb 1C3CPa 1CDbDb 1CDbPa 1CPaDb 1CPaPa 1C3DDb 1C3DPa 1CPaDbDb 1CPaDbPa 1CPaPaDb 1CPaPaPa 1D3CDb "
     "1D3CPa 1D3DDb 1D3DPa 1DDbDb 1DDbPa 1DPaDb 1DPaPa 1DPaDbDb 1DPaDbPa 1DPaPaDb 1DPaPaPa 1H3CDb 1H3CPa "
     "1H3DDb 1H3DPa 1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb 1HPaPaPa 1S3CDb 1S3CPa 1S3DDb "
     "1S3DPa 1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa 1SPaPaDb 1SPaPaPa 1N3CDb 1N3CPa 1N3DDb 1N3DPa "
     "1NPaDb 1NPaPa 1NPaPaDb 1NPaPaPa 2D3CPa 2D3DPa 2DPaPa 2DPaPaPa 2S3C3S 2S3CPa 2S3DPa 2SPa3S 2SPaPa "
     "2SPaPa3S 2SPaPaPa",
     {"CompeteAfter2N3H", PassOnly}},
    {"2N3S",
     "1CDbDb 1CDbPa 1CPaDb 1CPaPa 1C3DDb 1C3DPa 1C3HDb 1C3HPa 1CPaDbDb 1CPaDbPa 1CPaPaDb 1CPaPaPa 1D3CDb "
     "1D3CPa 1D3DDb 1D3DPa 1DDbDb 1DDbPa 1DPaDb 1DPaPa 1D3HDb 1D3HPa 1DPaDbDb 1DPaDbPa 1DPaPaDb 1DPaPaPa "
     "1H3CDb 1H3CPa 1H3DDb 1H3DPa 1H3HDb 1H3HPa 1HDbDb 1HDbPa 1HPaDb 1HPaPa 1HPaDbDb 1HPaDbPa 1HPaPaDb "
     "1HPaPaPa 1S3CDb 1S3CPa 1S3DDb 1S3DPa 1S3HDb 1S3HPa 1SDbDb 1SDbPa 1SPaDb 1SPaPa 1SPaDbDb 1SPaDbPa "
     "1SPaPaDb 1SPaPaPa 1N3CDb 1N3CPa 1N3DDb 1N3DPa 1N3HDb 1N3HPa 1NPaDb 1NPaPa 1NPaPaDb 1NPaPaPa 2D3CPa "
     "2D3DPa 2DPaPa 2H3CPa 2H3DPa 2H3HPa 2HPaPa",
     {"CompeteAfter2N3S", PassOnly}},
};

// Cuts the text at its blanks and compares the code of each piece with the one wanted, so the
// result does not depend on the order of the lines. An empty text gives false.
bool Lists(const char* lines, int32_t opposing) {
    const std::string_view all(lines);
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find(' ', start);
        // The last piece has no blank after it and runs to the end of the text.
        if (end == std::string_view::npos) end = all.size();
        if (LineCode(all.substr(start, end - start)) == opposing) return true;
        // Steps over exactly one blank, so the table has to separate lines by single blanks; a
        // second one would send an empty piece to LineCode. After the last piece start lies past
        // the end and the loop stops.
        start = end + 1;
    }
    return false;
}

}  // namespace bridgeaisaycovercallersecondcall

namespace bridge_competitive {

// Finds the list for our second call from two codes, our side's line and the opponents' line. Both
// must match the same row, and the route that comes back only names the list; running it is up to
// the caller.
BridgeAISAYCRoute RouteOvercallerSecondCall(int32_t own, int32_t opposing) {
    using namespace bridgeaisaycovercallersecondcall;
    // The own line is compared first, so the longer text of opposing lines is searched just for
    // rows that can still match.
    for (const SecondCallRow& row : kSecondCalls)
        if (LineCode(row.own) == own && Lists(row.opposing, opposing)) return row.route;
    // An empty route carries no list and tells the caller that this pair of lines is not known
    // here.
    return {};
}

}  // namespace bridge_competitive
