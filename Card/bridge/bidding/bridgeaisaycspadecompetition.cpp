// Our one-spade line under interference: the responder's calls after RHO's double or bid, and
// the advancer's calls after partner's one-spade overcall of one club, one diamond or one heart.
#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridgeaisaycspadecompetition {

using namespace bridge_competitive;

// ---- The responder ----

// PR: the pre-emptive spade raise.
void PreemptSpades(SuitRules& r) {
    // With a part score of 10, 3S is already game: three spades score 90, and 10 + 90 reaches 100.
    // The lists that use this rule try it first, so 10 HCP with five spades and a singleton jumps
    // here instead of making the limit raise.
    r.When(r.HCP() <= 10 && r.Len(S) >= 5 && r.Shortest() <= 1 && (!r.Vulnerable() || r.HCP() >= 5),
           r.PartScore() >= 10 ? "3S" : "4S");
}

// NG: no spade length asked.
void SpadeNotrumpGame(SuitRules& r, std::initializer_list<int> held) {
    // Length 0 makes NotrumpGame's length test true for every hand. What remains is 16 HCP and at
    // least 3 HCP in each suit of `held`, such as a king, or a queen and jack.
    NotrumpGame(r, S, 0, held);
}

// LR: the limit raise.
void LimitRaise(SuitRules& r) {
    // The range stops at 12 because each list that calls this has another rule for 13 or more with
    // three spades: a bid of a new or enemy suit, or GameRaise.
    r.When(r.Len(S) >= 3 && r.HCP(10, 12), "3S");
}

// A game-going raise over a three-level bid.
void GameRaise(SuitRules& r) {
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, r.PartScore() >= 10 ? "3S" : "4S");
}

// A strong jump in `suit` over RHO's bid.
void StrongSuit(SuitRules& r, int suit) {
    // The suit itself must hold 5 HCP, for example king and queen, or ace and jack.
    r.When(r.Len(suit) >= 5 && r.SuitHCP(suit) >= 5 && r.HCP() >= 17, BidCode(3, suit));
}

// Rules are tried in order and the first that applies makes the call, so every rule may count on
// what the earlier ones took. Seven hearts with 10 HCP are too strong for 3H: with three spades
// the hand bids 2NT, otherwise 2H.
void RespondTo1SAfterDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    r.When(r.Len(H) >= 7 && r.SuitHCP(H) >= 5 && r.HCP(5, 9), "3H");
    r.When(r.Len(C) >= 7 && r.SuitHCP(C) >= 5 && r.HCP(5, 9), "3C");
    r.When(r.Len(D) >= 7 && r.SuitHCP(D) >= 5 && r.HCP(5, 9), "3D");
    r.When(r.Len(S) >= 3 && r.HCP() >= 10, "2NT");
    r.When(r.Len(H) >= 6 && r.HCP(6, 10), "2H");
    r.When(r.Len(C) >= 6 && r.HCP(6, 10), "2C");
    r.When(r.Len(D) >= 6 && r.HCP(6, 10), "2D");
    // Hands that get this far with 10 HCP or more have at most two spades, because 2NT has taken
    // the rest.
    r.When(r.HCP() >= 10, "XX");
    // Only 5 to 9 HCP remain here, as XX takes every hand from 10 up. Marking the call final sets
    // m_bPartScoreHandled, which keeps the later part-score adjustment away from it.
    r.WhenFinal(r.Len(S) >= 3 && r.SuitHCP(S) >= 3 && r.HCP() >= 5, "3S");
    r.Otherwise("P");
}

void RespondTo1SAfter1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The raises run from strongest to weakest, and swapping them would hide the higher ones. A
    // 13-count with only three spades drops to 3S, and 2S is left with 6 to 9 HCP.
    r.When(r.Len(S) >= 4 && r.HCP() >= 13, "4S");
    r.When(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
    r.When(r.Len(S) >= 3 && r.HCP() >= 6, "2S");
    r.Otherwise("P");
}

void RespondTo1SAfter2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // The strong jumps stand before the raises, so 17 HCP with five good hearts and three spades
    // shows the hearts with 3H and not the raise with 3C.
    StrongSuit(r, H);
    StrongSuit(r, D);
    LimitRaise(r);
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, "3C");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    r.When(r.Len(D) >= 5 && r.HCP() >= 11, "2D");
    // Five-card suits have had their turn, so a 16-count with five hearts and the ace of clubs has
    // already bid 2H.
    SpadeNotrumpGame(r, {C});
    r.When(r.HCP() >= 13 && r.SuitHCP(C) >= 3, "2NT");
    // LimitRaise and 3C have taken the hands of 10 or more with three spades, which leaves 6 to 9
    // HCP.
    r.When(r.Len(S) >= 3 && r.HCP() >= 6, "2S");
    // The double shows exactly four hearts, since five with 11 HCP have bid above.
    r.When(r.Len(H) >= 4 && r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1SAfter2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    StrongSuit(r, H);
    // Clubs can be shown only by this jump: 2C lies below RHO's 2D, so hearts are the one new suit
    // left at the two level.
    StrongSuit(r, C);
    LimitRaise(r);
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, "3D");
    r.When(r.Len(H) >= 5 && r.HCP() >= 11, "2H");
    SpadeNotrumpGame(r, {D});
    r.When(r.HCP() >= 13 && r.SuitHCP(D) >= 3, "2NT");
    r.When(r.Len(S) >= 3 && r.HCP() >= 6, "2S");
    r.When(r.Len(H) >= 4 && r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1SAfter2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // Over 2H both minors are too low for a two-level bid, so they appear only as 17-HCP jumps.
    StrongSuit(r, C);
    StrongSuit(r, D);
    LimitRaise(r);
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, "3H");
    SpadeNotrumpGame(r, {H});
    r.When(r.HCP() >= 13 && r.SuitHCP(H) >= 3, "2NT");
    r.When(r.Len(S) >= 3 && r.HCP() >= 6, "2S");
    r.Otherwise("P");
}

void RespondTo1SAfter2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // The 13-HCP raise precedes the minor jumps here, unlike in the lists over 2C, 2D and 2H: 17
    // HCP with five good clubs and three spades raises.
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, "3H");
    StrongSuit(r, C);
    StrongSuit(r, D);
    r.When(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
    // Every hand of 10 or more with three spades has been placed by now, so the double shows at
    // most two.
    r.When(r.HCP() >= 11, "X");
    r.Otherwise("P");
}

void RespondTo1SAfter2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // Both minors must be held, each with at least 3 HCP.
    SpadeNotrumpGame(r, {C, D});
    LimitRaise(r);
    r.When(r.Len(S) >= 3 && r.HCP() >= 13, "3D");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.Otherwise("P");
}

void RespondTo1SAfter3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // Going before the diamond jump and 3NT, this raise keeps any 13-count with three spades out
    // of them, so 3NT comes from hands with at most two spades.
    GameRaise(r);
    StrongSuit(r, D);
    LimitRaise(r);
    r.When(r.HCP() >= 14 && r.SuitHCP(C) >= 3, "3NT");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.Otherwise("P");
}

void RespondTo1SAfter3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    // No strong jump follows: 3C is below RHO's 3D, and 3H is open from 11 HCP.
    GameRaise(r);
    LimitRaise(r);
    r.When(r.HCP() >= 14 && r.SuitHCP(D) >= 3, "3NT");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 5 && r.HCP() >= 11, "3H");
    r.Otherwise("P");
}

void RespondTo1SAfter3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    PreemptSpades(r);
    GameRaise(r);
    LimitRaise(r);
    r.When(r.HCP() >= 14 && r.SuitHCP(H) >= 3, "3NT");
    r.Otherwise("P");
}

// ---- The advancer ----

// APR: vulnerable with 5 HCP or less it only leaves a grade on 4S; `low` allows 2S.
void AdvancePreempt(SuitRules& r, bool low) {
    // Other hands leave the list as it was, and the caller's next rules go on.
    if (!(r.HCP() <= 10 && r.Len(S) >= 5 && r.Shortest() <= 1)) return;
    if (r.Vulnerable() && r.HCP() <= 5) {
        // GoOn keeps the list open after the grade, so a later rule, at the latest the pass, still
        // chooses the main call.
        r.When(true).Mark("4S", UNLIKELY).GoOn();
        return;
    }
    const int ps = r.PartScore();
    // The thresholds come from game at 100 points: 2S scores 60 and needs 40 more, 3S scores 90
    // and needs 10. With a part score of 40 and `low` false the result is 3S.
    r.WhenFinal(true, low && ps >= 40 ? "2S" : ps >= 10 ? "3S" : "4S");
}

// A strong hand's jump in a five-card suit.
void Jump(SuitRules& r, int suit) {
    // Unlike StrongSuit, this asks for no honours in the suit.
    r.When(r.HCP() >= 17 && r.Len(suit) >= 5, BidCode(3, suit));
}

void Balanced3N(SuitRules& r) {
    r.When(r.Balanced() && r.Len(S) == 2 && r.HCP(15, 17), "3NT");
}

void Spades2N(SuitRules& r) {
    r.When(r.HCP() >= 13 && r.Len(S) >= 4, "2NT");
}

// RAISE, and the same raise without its upper bound.
void Raise(SuitRules& r, int most = 12) {
    // Both lists that use this run WeakRaise first, which takes 10 HCP as well, so by default 11
    // and 12 remain. With a part score of 40, 2S is game and 3S would be a needless level higher.
    r.WhenFinal(r.Len(S) >= 3 && r.HCP(10, most), r.PartScore() >= 40 ? "2S" : "3S");
}

void WeakRaise(SuitRules& r) {
    r.WhenFinal(r.HCP(6, 10) && r.Len(S) >= 3, "2S");
}

// The invitation over RHO's raise or a higher bid; `final` as the line sets it.
void ThreeSpades(SuitRules& r, bool final) {
    // The two branches differ only in whether the later part-score adjustment may still touch the
    // 3S.
    if (final)
        r.WhenFinal(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
    else
        r.When(r.Len(S) >= 3 && r.HCP() >= 10, "3S");
}

// A new suit with four cards and 11 HCP.
void NewSuit(SuitRules& r, int suit) {
    r.When(r.Len(suit) >= 4 && r.HCP() >= 11, BidCode(2, suit));
}

// The unbid suits over each opening: the jumps in order and the new suits in order.
struct Opening {
    // The position in each array matters: after a double AfterPassOrDouble reads only jumps[1] and
    // newSuits[0]. In the club and diamond tables hearts stand in the two skipped slots, so a
    // double removes hearts from the list.
    int jumps[2];
    int newSuits[2];
};
constexpr Opening kOverClub = {{H, D}, {D, H}};
constexpr Opening kOverDiamond = {{H, C}, {C, H}};
constexpr Opening kOverHeart = {{C, D}, {C, D}};

// The lists after RHO's pass (`passed`) or double: weak raise, 1NT with at most three hearts,
// the balanced game with 1NT at a part score of 60.
void AfterPassOrDouble(BridgeAIPlayerSAYCAuctionSituation& s, const Opening& o, bool passed) {
    SuitRules r(s);
    if (passed) Jump(r, o.jumps[0]);
    Jump(r, o.jumps[1]);
    AdvancePreempt(r, true);
    WeakRaise(r);
    // Three spades with 6 to 10 HCP have already raised, so 1NT holds at most two.
    r.When(r.HCP(6, 10) && r.Len(H) <= 3, "1NT");
    // 1NT scores 40, which completes game from 60.
    r.When(r.Balanced() && r.Len(S) == 2 && r.HCP(15, 17), r.PartScore() >= 60 ? "1NT" : "3NT");
    Spades2N(r);
    Raise(r);
    NewSuit(r, o.newSuits[0]);
    if (passed) NewSuit(r, o.newSuits[1]);
    r.Otherwise("P");
}

// The two-level lists: `jumps` and `newSuits` hold the suits the line uses (-1 for none);
// `most` is the raise's upper bound.
void TwoLevel(BridgeAIPlayerSAYCAuctionSituation& s, std::initializer_list<int> jumps,
              std::initializer_list<int> newSuits, int most = 12) {
    SuitRules r(s);
    // Nothing here checks that a bid is high enough, so the caller may pass only suits that fit
    // over RHO's call: `jumps` are bid at the three level and `newSuits` at the two level.
    for (const int suit : jumps) Jump(r, suit);
    // 2S is allowed because the lines that use this list end at 2H or lower.
    AdvancePreempt(r, true);
    WeakRaise(r);
    Balanced3N(r);
    Spades2N(r);
    Raise(r, most);
    for (const int suit : newSuits) NewSuit(r, suit);
    r.Otherwise("P");
}

// Over RHO's raise of partner's suit, 2NT or a three-level bid.
void HighLevel(BridgeAIPlayerSAYCAuctionSituation& s, std::initializer_list<int> jumps, bool twoNotrump,
               bool final) {
    SuitRules r(s);
    for (const int suit : jumps) Jump(r, suit);
    // RHO has bid 2S or higher, so the preempt must start at 3S.
    AdvancePreempt(r, false);
    Balanced3N(r);
    if (twoNotrump) Spades2N(r);
    ThreeSpades(r, final);
    r.Otherwise("P");
}

void Advance1SOvercallAfter1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    AfterPassOrDouble(s, kOverClub, true);
}
void Advance1SOvercallAfter1CDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    AfterPassOrDouble(s, kOverClub, false);
}
void Advance1SOvercallAfter1C1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {H, D}, {D, H});
}
void Advance1SOvercallAfter1C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {H}, {H});
}
void Advance1SOvercallAfter1C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    // 2D would be too low over 2H, so diamonds keep only the jump to 3D.
    TwoLevel(s, {D}, {});
}
void Advance1SOvercallAfter1C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {H, D}, true, false);
}
void Advance1SOvercallAfter1C2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {H, D}, false, false);
}

void Advance1SOvercallAfter1DPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    AfterPassOrDouble(s, kOverDiamond, true);
}
void Advance1SOvercallAfter1DDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    AfterPassOrDouble(s, kOverDiamond, false);
}
void Advance1SOvercallAfter1D1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {H, C}, {C, H});
}
void Advance1SOvercallAfter1D2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {H}, {H});
}
void Advance1SOvercallAfter1D2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Clubs are missing from the new suits because 2C lies below 2D; the jump to 3C still fits.
    TwoLevel(s, {H, C}, {H});
}
void Advance1SOvercallAfter1D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    // No hand reaches 99 HCP, so the raise has no upper limit. A hand of 13 or more with just
    // three spades needs this, as the line offers no new suit to bid instead.
    TwoLevel(s, {C}, {}, 99);
}
void Advance1SOvercallAfter1D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {H, C}, true, true);
}
void Advance1SOvercallAfter1D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {H, C}, false, true);
}
void Advance1SOvercallAfter1D3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Hearts are the only jump that clears 3D.
    HighLevel(s, {H}, false, true);
}

void Advance1SOvercallAfter1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    AfterPassOrDouble(s, kOverHeart, true);
}
void Advance1SOvercallAfter1H1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {C, D}, {C, D});
}
void Advance1SOvercallAfter1H2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {D}, {D});
}
void Advance1SOvercallAfter1H2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {C}, {});
}
void Advance1SOvercallAfter1H2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    TwoLevel(s, {C, D}, {});
}
void Advance1SOvercallAfter1H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {C, D}, true, false);
}
void Advance1SOvercallAfter1H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    HighLevel(s, {C, D}, false, false);
}
void Advance1SOvercallAfter1H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    // Without jumps the lowest bid in the list is 3S, which lets the route table use it after
    // RHO's 3H too.
    HighLevel(s, {}, false, false);
}
void Advance1SOvercallAfter1H4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    SuitRules r(s);
    // The shape test is repeated because AdvancePreempt would choose 3S with a part score of 10,
    // and that is below 4H.
    const bool preempt = r.HCP() <= 10 && r.Len(S) >= 5 && r.Shortest() <= 1;
    if (preempt && r.Vulnerable() && r.HCP() <= 5)
        r.When(true).Mark("4S", UNLIKELY).GoOn();
    else
        r.When(preempt, "4S");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycspadecompetition

namespace bridge_competitive {

BridgeAISAYCRoute RouteOneSpadeLine(int32_t opposing) {
    using namespace bridgeaisaycspadecompetition;
    // Two-character keys hold RHO's call over our opening; four-character keys hold the opening
    // that partner overcalled, then RHO's call. Rows may share a function while keeping their own
    // route name: the list for 1C1N also serves 1C2C, since its lowest bid, 2D, is still above 2C.
    static constexpr struct {
        int32_t line;
        BridgeAISAYCRoute route;
    } kRoutes[] = {
        {LineCode("Db"), {"RespondTo1SAfterDb", RespondTo1SAfterDb}},
        {LineCode("1N"), {"RespondTo1SAfter1N", RespondTo1SAfter1N}},
        {LineCode("2C"), {"RespondTo1SAfter2C", RespondTo1SAfter2C}},
        {LineCode("2D"), {"RespondTo1SAfter2D", RespondTo1SAfter2D}},
        {LineCode("2H"), {"RespondTo1SAfter2H", RespondTo1SAfter2H}},
        {LineCode("2S"), {"RespondTo1SAfter2S", RespondTo1SAfter2S}},
        {LineCode("2N"), {"RespondTo1SAfter2N", RespondTo1SAfter2N}},
        {LineCode("3C"), {"RespondTo1SAfter3C", RespondTo1SAfter3C}},
        {LineCode("3D"), {"RespondTo1SAfter3D", RespondTo1SAfter3D}},
        {LineCode("3H"), {"RespondTo1SAfter3H", RespondTo1SAfter3H}},
        {LineCode("1CPa"), {"Advance1SOvercallAfter1CPa", Advance1SOvercallAfter1CPa}},
        {LineCode("1CDb"), {"Advance1SOvercallAfter1CDb", Advance1SOvercallAfter1CDb}},
        {LineCode("1C1N"), {"Advance1SOvercallAfter1C1N", Advance1SOvercallAfter1C1N}},
        {LineCode("1C2C"), {"Advance1SOvercallAfter1C2C", Advance1SOvercallAfter1C1N}},
        {LineCode("1C2D"), {"Advance1SOvercallAfter1C2D", Advance1SOvercallAfter1C2D}},
        {LineCode("1C2H"), {"Advance1SOvercallAfter1C2H", Advance1SOvercallAfter1C2H}},
        {LineCode("1C2S"), {"Advance1SOvercallAfter1C2S", Advance1SOvercallAfter1C2S}},
        {LineCode("1C2N"), {"Advance1SOvercallAfter1C2N", Advance1SOvercallAfter1C2N}},
        {LineCode("1C3C"), {"Advance1SOvercallAfter1C3C", Advance1SOvercallAfter1C2N}},
        {LineCode("1C3N"), {"Advance1SOvercallAfter1C3N", PassRule}},
        {LineCode("1C5C"), {"Advance1SOvercallAfter1C5C", PassRule}},
        {LineCode("1DPa"), {"Advance1SOvercallAfter1DPa", Advance1SOvercallAfter1DPa}},
        {LineCode("1DDb"), {"Advance1SOvercallAfter1DDb", Advance1SOvercallAfter1DDb}},
        {LineCode("1D1N"), {"Advance1SOvercallAfter1D1N", Advance1SOvercallAfter1D1N}},
        {LineCode("1D2C"), {"Advance1SOvercallAfter1D2C", Advance1SOvercallAfter1D2C}},
        {LineCode("1D2D"), {"Advance1SOvercallAfter1D2D", Advance1SOvercallAfter1D2D}},
        {LineCode("1D2H"), {"Advance1SOvercallAfter1D2H", Advance1SOvercallAfter1D2H}},
        {LineCode("1D2S"), {"Advance1SOvercallAfter1D2S", Advance1SOvercallAfter1D2S}},
        {LineCode("1D2N"), {"Advance1SOvercallAfter1D2N", Advance1SOvercallAfter1D2N}},
        {LineCode("1D3D"), {"Advance1SOvercallAfter1D3D", Advance1SOvercallAfter1D3D}},
        {LineCode("1D3N"), {"Advance1SOvercallAfter1D3N", PassRule}},
        {LineCode("1D5D"), {"Advance1SOvercallAfter1D5D", PassRule}},
        {LineCode("1HPa"), {"Advance1SOvercallAfter1HPa", Advance1SOvercallAfter1HPa}},
        {LineCode("1H1N"), {"Advance1SOvercallAfter1H1N", Advance1SOvercallAfter1H1N}},
        {LineCode("1H2C"), {"Advance1SOvercallAfter1H2C", Advance1SOvercallAfter1H2C}},
        {LineCode("1H2D"), {"Advance1SOvercallAfter1H2D", Advance1SOvercallAfter1H2D}},
        {LineCode("1H2H"), {"Advance1SOvercallAfter1H2H", Advance1SOvercallAfter1H2H}},
        {LineCode("1H2S"), {"Advance1SOvercallAfter1H2S", Advance1SOvercallAfter1H2S}},
        {LineCode("1H2N"), {"Advance1SOvercallAfter1H2N", Advance1SOvercallAfter1H2N}},
        {LineCode("1H3D"), {"Advance1SOvercallAfter1H3D", Advance1SOvercallAfter1H3D}},
        {LineCode("1H3H"), {"Advance1SOvercallAfter1H3H", Advance1SOvercallAfter1H3D}},
        {LineCode("1H3N"), {"Advance1SOvercallAfter1H3N", PassRule}},
        {LineCode("1H4H"), {"Advance1SOvercallAfter1H4H", Advance1SOvercallAfter1H4H}},
    };
    for (const auto& row : kRoutes)
        if (row.line == opposing) return row.route;
    // An unlisted line gets the pass under a general name, so the caller receives a usable route
    // for every input.
    return {"CompeteAfter1S", PassRule};
}

}  // namespace bridge_competitive
