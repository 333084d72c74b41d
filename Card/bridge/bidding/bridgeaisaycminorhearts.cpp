// After our 1C-1H or 1D-1H and the opener's rebid, the opponents passing. m is the opened
// minor, o the other one.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

namespace bridgeaisaycminorhearts {

using namespace bridge_minor;

// 1m-1H-1S.
void HeartsSpades(BridgeAIRuleList& r, int m) {
    // The rules are read from the top and the first that holds decides, so a later row sees just
    // the hands the earlier ones let through. Put the 10+ spade raise above the 13+ one and a 14
    // HCP hand with four spades would bid 2S, not 4S.
    const int o = Other(m);
    r.When(r.HCP() >= 13 && r.Len(S) >= 4, "4S");
    // Three HCP in the unbid minor take the ace, the king, or the queen with the jack. Hands of
    // 13+ with four spades have already gone to 4S.
    r.When(r.HCP() >= 13 && r.SuitHCP(o) >= 3, NotrumpGame(r));
    // Also takes the 13+ hands the row above turned down. 1NT scores 40, so with 60 below the line
    // it already makes the 100 points of game and the higher bid gains nothing.
    r.When(r.HCP() >= 11 && r.Len(S) <= 3, r.ByPartScore("2NT", {{60, "1NT"}}));
    r.When(r.HCP() >= 10 && r.Len(S) >= 4, "2S");
    // Four spades get this far only with 9 HCP or less, as 10 to 12 raised and 13+ bid game. Past
    // this row the hand has at most three spades and at most 10 HCP.
    r.When(r.Len(S) >= 4, "P");
    r.When(r.Len(H) <= 5, "1NT");
    r.Otherwise("2H");
}

// 1m-1H-1NT.
void HeartsNotrump(BridgeAIRuleList& r, int m) {
    const int o = Other(m);
    // Both suits our side has not bid must hold 3+ HCP. A 13+ hand that fails in either one passes
    // over the weak rows and is bid by the 11+ rows at the end.
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && r.SuitHCP(o) >= 3, "3NT");
    const bool weak = r.HCP() <= 10;
    r.When(weak && r.Len(S) >= 5, "2S");
    r.When(weak && r.Len(H) <= 5, "P");
    // No length test is needed: six or more hearts is all that is left of the weak hands. Without
    // this row they would fall into the stronger bids below.
    r.When(weak, "2H");
    // From here the hand has 11+ HCP. The shape tests repeat those of the weak rows with a higher
    // bid for each: 3S for 2S, 2NT for Pass, 3H for 2H. Spades come first, so five spades and six
    // hearts bid spades.
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) <= 5, "2NT");
    r.Otherwise("3H");
}

// 1m-1H-1NT-3H.
void HeartsNotrumpJumpHearts(BridgeAIRuleList& r) {
    // The opener answers a 3H that HeartsNotrump bids with six or more hearts, so two cards
    // already give an eight-card fit. 15 HCP with two hearts bids 4H; 14 HCP with three passes.
    r.When(r.HCP() >= 15 && r.Len(H) >= 2, "4H");
    r.Otherwise("P");
}

// 1m-1H-2m.
void HeartsMinorRebid(BridgeAIRuleList& r, int m) {
    const int o = Other(m);
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3 && r.SuitHCP(o) >= 3, ThreeNotrump(r));
    // A minor scores 20 a trick. With 40 below the line, passing 2m would bring the total to 80
    // only, while 3m scores 60 and completes the 100 of game.
    r.When(r.Len(m) >= 3 && r.PartScore() >= 40, BidCode(3, m));
    // Five spades need 11 HCP to be shown. With 9 HCP, five spades, five hearts and two cards in
    // the minor, the hand runs through to Pass.
    r.When(r.HCP() >= 11 && r.Len(S) >= 5, "2S");
    r.When(r.Len(H) >= 6, "2H");
    // At most five hearts here, since six have rebid 2H. A singleton or void in the opened minor
    // moves to 2NT; two cards are enough to pass.
    r.When(r.Len(m) <= 1, "2NT");
    r.Otherwise("P");
}

// 1m-1H-2H.
void HeartsRaised(BridgeAIRuleList& r) {
    r.When(r.HCP() >= 13, "4H");
    // The fifth heart lowers the mark for game from 13 to 11: 12 HCP with four hearts passes 2H,
    // 12 HCP with five bids 4H.
    r.When(r.HCP() >= 11 && r.Len(H) >= 5, "4H");
    r.Otherwise("P");
}

// 1m-1H-2NT.
void HeartsTwoNotrump(BridgeAIRuleList& r, int m) {
    // Strength is tested before shape, so 16 HCP with four cards in the minor bids 4NT and never
    // shows the support.
    r.When(r.HCP() >= 15, "4NT");
    r.When(r.Len(m) <= 2, "3NT");
    // Three or more cards in the minor. The opener's own length then picks between notrump and
    // five of the minor, in Bid1C1H2N3C and Bid1D1H2N3D.
    r.Otherwise(BidCode(3, m));
}

// 1m-1H-3o-3H and 1m-1H-3o-3S: the responder's major after the opener's jump shift.
void AfterJumpShiftMajor(BridgeAIRuleList& r, int major) {
    // Support is tested before the part score, so three cards go to the four level even when the
    // three level would already be game.
    r.When(r.Len(major) >= 3, BidCode(4, major));
    // A major scores 30 a trick, so 3H or 3S is worth 90 and needs just 10 below the line. The
    // hand has exactly two cards here; without the part score it bids 3NT.
    r.When(r.Len(major) >= 2 && r.PartScore() >= 10, "P");
    r.Otherwise("3NT");
}

// 1m-1H-3H.
void HeartsJumpRaised(BridgeAIRuleList& r) {
    // One point divides the hands: 7 HCP passes 3H, 8 HCP bids 4H. Heart length is not tested, the
    // suit being the responder's own.
    r.When(r.HCP() <= 7, "P");
    r.Otherwise("4H");
}

// 1m-1H-4H.
void HeartsGameRaised(BridgeAIRuleList& r) {
    // 4H is already game, so going on takes both 14 HCP and a fifth heart. 15 HCP with four hearts
    // passes.
    r.When(r.HCP() >= 14 && r.Len(H) >= 5, "4NT");
    r.Otherwise("P");
}

}  // namespace bridgeaisaycminorhearts

// ---- 1m-1H-1S ----

void BridgeAIPlayerSAYC::Bid1C1H1S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1S);
    BridgeAIRuleList r(s);
    HeartsSpades(r, C);
}

void BridgeAIPlayerSAYC::Bid1D1H1S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1S);
    BridgeAIRuleList r(s);
    HeartsSpades(r, D);
}

// The 2S being answered comes from HeartsSpades with four or more spades and 10 to 12 HCP, so
// whether to bid game hangs on the opener's hand.
void BridgeAIPlayerSAYC::Bid1C1H1S2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1S2S);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "4S");
}

void BridgeAIPlayerSAYC::Bid1D1H1S2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1S2S);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "4S");
}

// HeartsSpades bids this 2NT with 11+ HCP and at most three spades, and only while the part score
// is below 60.
void BridgeAIPlayerSAYC::Bid1C1H1S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1S2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1D1H1S2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1S2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

// ---- 1m-1H-1NT ----

void BridgeAIPlayerSAYC::Bid1C1H1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1N);
    BridgeAIRuleList r(s);
    HeartsNotrump(r, C);
}

void BridgeAIPlayerSAYC::Bid1D1H1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1N);
    BridgeAIRuleList r(s);
    HeartsNotrump(r, D);
}

// 2S after 1NT shows five spades and at most 10 HCP, as stronger hands bid 3S. The opener
// therefore ignores strength and leaves 2S only with a singleton or void.
void BridgeAIPlayerSAYC::Bid1C1H1N2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1N2S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1H1N2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1N2S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1H1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1N2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1D1H1N2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1N2N);
    BridgeAIRuleList r(s);
    AcceptWithFifteen(r, "3NT");
}

void BridgeAIPlayerSAYC::Bid1C1H1N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1N3H);
    BridgeAIRuleList r(s);
    HeartsNotrumpJumpHearts(r);
}

void BridgeAIPlayerSAYC::Bid1D1H1N3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1N3H);
    BridgeAIRuleList r(s);
    HeartsNotrumpJumpHearts(r);
}

void BridgeAIPlayerSAYC::Bid1C1H1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H1N3S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 3, "4S");
    // 3S scores 90, so 10 below the line makes it game. The 4S row stands above, so 15 HCP with
    // three spades bids on even then.
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.Len(S) <= 1, "3NT");
    // The hand has exactly two spades if this row holds: three or more with 15 HCP took 4S, and
    // one or none took 3NT. With up to 14 HCP two spades pass.
    r.When(r.HCP() >= 15 && r.Len(S) <= 2, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1H1N3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H1N3S);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(S) >= 3, "4S");
    // This row and the next stand in the other order in Bid1C1H1N3S with the same result, since no
    // hand has both at most one spade and at least three.
    r.When(r.Len(S) <= 1, "3NT");
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, "P");
    r.When(r.HCP() >= 15 && r.Len(S) <= 2, "3NT");
    r.Otherwise("P");
}

// ---- 1m-1H-2m, 1C-1H-2D, 1D-1H-2C ----

void BridgeAIPlayerSAYC::Bid1C1H2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2C);
    BridgeAIRuleList r(s);
    HeartsMinorRebid(r, C);
}

void BridgeAIPlayerSAYC::Bid1D1H2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2D);
    BridgeAIRuleList r(s);
    HeartsMinorRebid(r, D);
}

void BridgeAIPlayerSAYC::Bid1C1H2C2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2C2S);
    BridgeAIRuleList r(s);
    AfterMajorShown(r, S, 14);
}

void BridgeAIPlayerSAYC::Bid1D1H2D2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2D2S);
    BridgeAIRuleList r(s);
    AfterMajorShown(r, S, 14);
}

void BridgeAIPlayerSAYC::Bid1C1H2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2D);
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "3D");
    // 2D over our own 1C is a reverse, which shows extra strength in the opener's hand. That lets
    // 9 HCP bid game here, against 13 in Bid1D1H2C.
    r.When(r.HCP() >= 9, ThreeNotrump(r));
    // At most 8 HCP from here on: three diamonds stay in 2D, and shorter diamonds choose by heart
    // length.
    r.When(r.Len(D) >= 3, "P");
    r.When(r.Len(H) <= 5, "2NT");
    r.Otherwise("2H");
}

void BridgeAIPlayerSAYC::Bid1D1H2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C);
    BridgeAIRuleList r(s);
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "3C");
    // This row and the next form an "or": three spades, or 3 HCP in spades, are enough in the
    // unbid suit. A queen and one small spade meet neither, and such a hand goes on to the 11+
    // rows.
    r.When(r.HCP() >= 13 && r.Len(S) >= 3, ThreeNotrump(r));
    r.When(r.HCP() >= 13 && r.SuitHCP(S) >= 3, ThreeNotrump(r));
    const bool weak = r.HCP() <= 10;
    r.When(weak && r.Len(S) >= 5, "2S");
    r.When(weak && r.Len(H) >= 6, "2H");
    // Prefers the opened suit. Three clubs and three diamonds go back to 2D, while a fourth club
    // leaves the hand in 2C through the next row.
    r.When(weak && r.Len(C) <= 3 && r.Len(D) >= 3, "2D");
    // Catches the rest of the weak hands, so the bids below belong to 11+ HCP.
    r.When(weak, "P");
    // Clubs are looked at before spades: four clubs with five spades raise clubs and the spades
    // stay unshown.
    r.When(r.Len(C) >= 4, "3C");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) <= 5, "2NT");
    r.Otherwise("3H");
}

void BridgeAIPlayerSAYC::Bid1D1H2C2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C2S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) <= 1, "2NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1H2C2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C2N);
    BridgeAIRuleList r(s);
    // The 2NT comes from Bid1D1H2C with 11+ HCP, and 17 HCP is the mark for going on: 16 passes,
    // 17 bids 3NT.
    r.When(r.HCP() <= 16, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D1H2C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 16, "P");
    // 3C shows four or more clubs, or as few as three when the part score is 40 or more. Five
    // clubs go straight to 5C, since this row stands above the part-score one.
    r.When(r.Len(C) >= 5, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

void BridgeAIPlayerSAYC::Bid1D1H2C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C3H);
    BridgeAIRuleList r(s);
    r.When(r.HCP() <= 14, "P");
    // 3H here shows six or more hearts with 11+ HCP, so two hearts are enough for 4H once the
    // opener has 15 HCP.
    r.When(r.Len(H) <= 1, "3NT");
    r.Otherwise("4H");
}

void BridgeAIPlayerSAYC::Bid1D1H2C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2C3S);
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 2 && r.PartScore() >= 10, "P");
    // A singleton or void goes to 3NT at any strength, which is why it stands above the 14 HCP
    // pass.
    r.When(r.Len(S) <= 1, "3NT");
    r.When(r.HCP() <= 14, "P");
    r.When(r.Len(S) >= 3, "4S");
    r.Otherwise("3NT");
}

// ---- 1m-1H-2H, 2S, 2NT ----

void BridgeAIPlayerSAYC::Bid1C1H2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2H);
    BridgeAIRuleList r(s);
    HeartsRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1H2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2H);
    BridgeAIRuleList r(s);
    HeartsRaised(r);
}

void BridgeAIPlayerSAYC::Bid1C1H2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2S);
    BridgeAIRuleList r(s);
    AfterTwoLevelMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1H2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2S);
    BridgeAIRuleList r(s);
    AfterTwoLevelMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1C1H2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2N);
    BridgeAIRuleList r(s);
    HeartsTwoNotrump(r, C);
}

void BridgeAIPlayerSAYC::Bid1D1H2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2N);
    BridgeAIRuleList r(s);
    HeartsTwoNotrump(r, D);
}

void BridgeAIPlayerSAYC::Bid1C1H2N3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H2N3C);
    BridgeAIRuleList r(s);
    r.When(r.Len(C) <= 4, "3NT");
    r.Otherwise("5C");
}

void BridgeAIPlayerSAYC::Bid1D1H2N3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H2N3D);
    BridgeAIRuleList r(s);
    // Bid ahead of the part-score row, so five diamonds reach 5D whatever the score. The 3D shows
    // three or more, giving at least eight between the hands.
    r.When(r.Len(D) >= 5, "5D");
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.Otherwise("3NT");
}

// ---- 1m-1H-3m ----

void BridgeAIPlayerSAYC::Bid1C1H3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3C);
    BridgeAIRuleList r(s);
    // Game comes before the part-score pass: 11 HCP with four clubs bids 5C even with 40 below the
    // line.
    r.When(r.HCP() >= 11 && r.Len(C) >= 4, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.HCP() >= 11, "3NT");
    // At most 10 HCP is left. A five-card major is shown before shortness in clubs is looked at,
    // spades ahead of hearts.
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(C) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D1H3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3D);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11 && r.Len(D) >= 4, "5D");
    // Three diamonds are enough to stop in 3D with 40 below the line. That includes 11+ HCP with
    // exactly three, which would otherwise take the 3NT of the next row.
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.HCP() >= 11, "3NT");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) >= 5, "3H");
    r.When(r.Len(D) <= 1, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C1H3C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3C3H);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1D1H3D3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3D3H);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1H3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3C3S);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1H3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3D3S);
    BridgeAIRuleList r(s);
    NotrumpWhenShort(r, S);
}

// ---- 1m-1H-3o ----

void BridgeAIPlayerSAYC::Bid1C1H3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3D);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 14 && r.Len(D) >= 5, "4NT");
    r.When(r.Len(D) >= 5, "5D");
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, "P");
    // Three or four diamonds end here, five having gone to 4NT or 5D. The rows below have at most
    // two.
    r.When(r.Len(D) >= 3, "3NT");
    r.When(r.Len(S) >= 5, "3S");
    r.When(r.Len(H) <= 4, "3NT");
    r.Otherwise("3H");
}

void BridgeAIPlayerSAYC::Bid1D1H3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3C);
    BridgeAIRuleList r(s);
    // Four clubs are enough for 4NT here. With 13 HCP the same four clubs bid 3NT, or pass when 40
    // is below the line.
    r.When(r.HCP() >= 14 && r.Len(C) >= 4, "4NT");
    r.When(r.Len(C) >= 5, "5C");
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.Len(C) >= 3, "3NT");
    r.When(r.Len(S) >= 5, "3S");
    // At most two clubs and four spades remain, so the choice is between 3NT and a heart suit of
    // five or more.
    r.When(r.Len(H) <= 4, "3NT");
    r.Otherwise("3H");
}

void BridgeAIPlayerSAYC::Bid1C1H3D3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3D3H);
    BridgeAIRuleList r(s);
    AfterJumpShiftMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1D1H3C3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3C3H);
    BridgeAIRuleList r(s);
    AfterJumpShiftMajor(r, H);
}

void BridgeAIPlayerSAYC::Bid1C1H3D3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3D3S);
    BridgeAIRuleList r(s);
    AfterJumpShiftMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1H3C3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3C3S);
    BridgeAIRuleList r(s);
    AfterJumpShiftMajor(r, S);
}

// ---- 1m-1H-3H, 3S, 4H ----

void BridgeAIPlayerSAYC::Bid1C1H3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3H);
    BridgeAIRuleList r(s);
    HeartsJumpRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1H3H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3H);
    BridgeAIRuleList r(s);
    HeartsJumpRaised(r);
}

void BridgeAIPlayerSAYC::Bid1C1H3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H3S);
    BridgeAIRuleList r(s);
    AfterJumpInMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1D1H3S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H3S);
    BridgeAIRuleList r(s);
    AfterJumpInMajor(r, S);
}

void BridgeAIPlayerSAYC::Bid1C1H4H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1C1H4H);
    BridgeAIRuleList r(s);
    HeartsGameRaised(r);
}

void BridgeAIPlayerSAYC::Bid1D1H4H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorhearts;
    BRIDGE_CHECK_LINE(s, 1D1H4H);
    BridgeAIRuleList r(s);
    HeartsGameRaised(r);
}
