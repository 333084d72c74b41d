// After our 1C or 1D, the opponents passing: the responder's first call and the opener's rebid.
#include "Card/bridge/bidding/bridgeaisaycminorrules.h"

namespace bridgeaisaycminorresponses {

using namespace bridge_minor;

// A one-level major: a six-card one, or a five-card one with 5+ HCP in it.
void StrongMajor(BridgeAIRuleList& r) {
    // Below 6 HCP none of these rules can hold, and the list simply runs on to the caller's next
    // rule.
    const bool values = r.HCP() >= 6;
    // Six hearts win even over a longer spade suit, because the two majors are tested by threshold
    // and not compared with each other.
    r.When(values && r.Len(H) >= 6, "1H");
    r.When(values && r.Len(S) >= 6, "1S");
    // Five HCP in the suit is, for example, K and Q (3 + 2) or A and J (4 + 1). A weaker five-card
    // major has to wait for AnyMajor.
    r.When(values && r.Len(H) >= 5 && r.SuitHCP(H) >= 5, "1H");
    r.When(values && r.Len(S) >= 5 && r.SuitHCP(S) >= 5, "1S");
}

// Any one-level major: five cards first, hearts before spades.
void AnyMajor(BridgeAIRuleList& r) {
    const bool values = r.HCP() >= 6;
    r.When(values && r.Len(H) >= 5, "1H");
    r.When(values && r.Len(S) >= 5, "1S");
    // Four-card majors come after both five-card tests, so four hearts with five spades respond
    // 1S, while four of each respond 1H.
    r.When(values && r.Len(H) >= 4, "1H");
    r.When(values && r.Len(S) >= 4, "1S");
}

// The preemptive raise to game with `length` cards in the minor: 5m, or the lower game with a
// part score.
void PreemptiveRaise(BridgeAIRuleList& r, int minor, int length) {
    // A singleton or void is required as well as the length, so a long minor in a hand whose
    // shortest suit has two cards is not raised this way.
    const bool preempt = r.HCP() <= 6 && r.Len(minor) >= length && r.Shortest() <= 1;
    // Not vulnerable, 0-6 HCP will do; vulnerable, it takes 4-6. A vulnerable hand of 0-3 HCP
    // falls to the next rule, which marks the five-level raise as unlikely.
    r.When(preempt && (!r.Vulnerable() || r.HCP() >= 4), r.GameCall(minor)).Final();
    r.When(preempt).Mark(BidCode(5, minor), UNLIKELY).GoOn();
}

// 1m-3NT: slam interest asks for aces; otherwise game in the minor or Pass.
void MinorThreeNotrump(BridgeAIRuleList& r, int m) {
    r.When(r.HCP() >= 19, "4NT");
    // Five cards in the minor make up for up to two points: 17-18 HCP ask for aces with them,
    // while without them 19 are needed.
    r.When(r.HCP() >= 17 && r.Len(m) >= 5, "4NT");
    r.When(r.Len(m) <= 4, "P");
    // Four of a minor scores 80, so a part score of 20 makes it game and the five level is not
    // needed.
    r.Otherwise(r.PartScore() >= 20 ? BidCode(4, m) : BidCode(5, m));
}

// 1m-2H after the jump shift.
void MinorJumpHearts(BridgeAIRuleList& r, int m) {
    const int o = Other(m);
    // The jump shift shows at least 17 HCP, so 17 more bring the partnership to 34.
    r.When(r.HCP() >= 17, "4NT");
    // Suits are shown before support: with four spades and three hearts the call is 2S, and 3H
    // follows only when spades and the other minor are both shorter than four.
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(o) >= 4, BidCode(3, o));
    r.When(r.Len(H) >= 3, "3H");
    r.When(r.Len(m) <= 5, "2NT");
    r.Otherwise(BidCode(3, m));
}

// 1m-2S after the jump shift.
void MinorJumpSpades(BridgeAIRuleList& r, int m) {
    const int o = Other(m);
    r.When(r.HCP() >= 17, "4NT");
    // Four-card support goes ahead of the other minor and three-card support behind it, so the two
    // 3S rules cannot be merged. With three spades and four cards in the other minor the hand bids
    // that minor.
    r.When(r.Len(S) >= 4, "3S");
    r.When(r.Len(o) >= 4, BidCode(3, o));
    r.When(r.Len(S) >= 3, "3S");
    r.When(r.Len(m) <= 5, "2NT");
    r.Otherwise(BidCode(3, m));
}

}  // namespace bridgeaisaycminorresponses

// ---- Responses ----

void BridgeAIPlayerSAYC::Bid1C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C);
    BridgeAIRuleList r(s);
    const int hcp = r.HCP();
    // The 17+ hands must be taken first, or the rules for 3NT and the one-level majors would catch
    // them. With two five-card suits hearts go before spades, and spades before diamonds.
    r.When(hcp >= 17 && r.Len(H) >= 5, "2H");
    r.When(hcp >= 17 && r.Len(S) >= 5, "2S");
    r.When(hcp >= 17 && r.Len(D) >= 5, "2D");
    // Placed ahead of the majors: 6 HCP with seven clubs and five hearts headed by A and J raise
    // clubs rather than respond 1H.
    PreemptiveRaise(r, C, 7);
    // Also ahead of the majors: 16 HCP with five clubs and five spades respond 3NT, since 2S needs
    // 17.
    r.When(r.Len(C) >= 5 && hcp >= 16, "3NT");
    StrongMajor(r);
    // Sits between the strong and the ordinary majors. With 14 HCP and five clubs, five spades
    // headed by K and Q have already responded 1S, but four spades give way to 2NT.
    r.When(r.Len(C) >= 5 && r.HCP(13, 15), "2NT");
    // Diamonds precede the ordinary majors, so 4-4 in diamonds and hearts responds 1D. The major
    // is not lost, as Bid1C1D lets the opener show four cards in one at any strength.
    r.When(r.Len(D) >= 4 && hcp >= 6, "1D");
    AnyMajor(r);
    // From a part score of 60 the raise stays at 2C, which scores 40 and so completes 100.
    r.When(r.Len(C) >= 5 && r.HCP(11, 12), r.ByPartScore("3C", {{60, "2C"}})).Final();
    r.When(hcp <= 5 || hcp >= 11, "P");
    // With no four-card suit outside clubs left, at most four clubs means exactly 3-3-3-4, here
    // with 6-10 HCP.
    r.When(r.Len(C) <= 4, "1NT");
    r.Otherwise("2C").Final();
}

void BridgeAIPlayerSAYC::Bid1D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D);
    BridgeAIRuleList r(s);
    const int hcp = r.HCP();
    r.When(hcp >= 17 && r.Len(H) >= 5, "2H");
    r.When(hcp >= 17 && r.Len(S) >= 5, "2S");
    // Clubs need 3C to be a jump, since 2C is the ordinary response, used below for 11+ HCP.
    r.When(hcp >= 17 && r.Len(C) >= 5, "3C");
    // Six diamonds are enough here, where the raise of 1C asks for seven clubs; likewise the other
    // diamond raises below start at four cards instead of five.
    PreemptiveRaise(r, D, 6);
    r.When(r.Len(D) >= 4 && hcp >= 16, "3NT");
    StrongMajor(r);
    r.When(r.Len(D) >= 4 && r.HCP(13, 15), "2NT");
    AnyMajor(r);
    r.When(r.Len(D) >= 4 && r.HCP(11, 12), r.ByPartScore("3D", {{60, "2D"}})).Final();
    r.When(hcp <= 5, "P");
    // Diamonds of four or more and both majors have been dealt with at this strength, so what
    // comes here has at most three cards in each of them and therefore at least four clubs.
    r.When(hcp >= 11 && r.Len(C) >= 4, "2C");
    r.When(hcp >= 11, "P");
    // With 6-10 HCP clubs are not shown, however long: 8 HCP with 3-3-2-5 respond 1NT, because 2C
    // promises 11.
    r.When(r.Len(D) <= 3, "1NT");
    r.Otherwise("2D").Final();
}

// ---- Rebids after a one-level response ----

void BridgeAIPlayerSAYC::Bid1C1D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C1D);
    BridgeAIRuleList r(s);
    // The three ranges drive the opener's rebids: 19+, 17-18, and whatever is left, at most 16. As
    // the stronger ranges end in a rule without a length test, the last rules see only the weakest
    // one.
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) >= 4, "3S");
    r.When(maximum && r.Len(D) >= 4, "4D");
    r.When(maximum, "2NT");
    r.When(medium && r.Len(H) >= 4, "2H");
    r.When(medium && r.Len(S) >= 4, "2S");
    r.When(medium && r.Len(D) >= 4, "3D");
    // With no four-card suit elsewhere there are at least four clubs, so 3C can be bid on a
    // 3-3-3-4 hand.
    r.When(medium, "3C");
    r.When(r.Len(H) >= 4, "1H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(D) >= 4, "2D");
    r.When(r.Len(C) <= 4, "1NT");
    r.Otherwise("2C");
}

void BridgeAIPlayerSAYC::Bid1C1H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C1H);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(S) >= 4, "3S");
    // Hands with four hearts skip this rule and reach 4H. Side suits were tested first, so 19 HCP
    // with four spades and four hearts bid 3S, not 4H.
    r.When(maximum && r.Len(H) <= 3, "2NT");
    r.When(maximum, "4H");
    // 2D is kept for 17-18 HCP. A hand of at most 16 with four diamonds has no rule for them and
    // ends in a heart raise, 1S, 1NT or 2C.
    r.When(medium && r.Len(D) >= 4, "2D");
    r.When(medium && r.Len(S) >= 4, "2S");
    r.When(medium && r.Len(H) <= 3, "3C");
    r.When(medium, "3H");
    r.When(r.Len(H) >= 4, "2H");
    // Three-card support is raised only with 5 HCP in the suit, such as K and Q; with less, four
    // spades or notrump come first.
    r.When(r.Len(H) == 3 && r.SuitHCP(H) >= 5, "2H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(C) <= 4, "1NT");
    r.Otherwise("2C");
}

void BridgeAIPlayerSAYC::Bid1D1H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D1H);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(S) >= 4, "3S");
    r.When(maximum && r.Len(H) <= 3, "2NT");
    r.When(maximum, "4H");
    // Has no strength test, so 2C covers everything below 19 HCP, 17-18 included. It must stay
    // above the medium rules, which would otherwise take those hands.
    r.When(r.Len(C) >= 4, "2C");
    // Support comes before spades here: 17 HCP with four of each major raise to 3H, while after
    // 1C-1H the same holding bids 2S.
    r.When(medium && r.Len(H) >= 4, "3H");
    r.When(medium && r.Len(S) <= 3, "3D");
    r.When(medium, "2S");
    r.When(r.Len(H) >= 4, "2H");
    r.When(r.Len(H) == 3 && r.SuitHCP(H) >= 5, "2H");
    r.When(r.Len(S) >= 4, "1S");
    r.When(r.Len(D) <= 4, "1NT");
    r.Otherwise("2D");
}

void BridgeAIPlayerSAYC::Bid1C1S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C1S);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) <= 3, "2NT");
    r.When(maximum, "4S");
    // In this range support goes first, but at 19+ the side suits do: with four spades and four
    // diamonds, 17 HCP bid 3S and 19 bid 3D.
    r.When(medium && r.Len(S) >= 4, "3S");
    r.When(medium && r.Len(D) >= 4, "2D");
    r.When(medium && r.Len(H) <= 3, "3C");
    // Hearts are shown by 17+ HCP only. A 13-count with two spades, four hearts and four clubs
    // rebids 1NT.
    r.When(medium, "2H");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(S) == 3 && r.SuitHCP(S) >= 5, "2S");
    r.When(r.Len(C) <= 4, "1NT");
    r.Otherwise("2C");
}

void BridgeAIPlayerSAYC::Bid1D1S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D1S);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) <= 3, "2NT");
    r.When(maximum, "4S");
    // The same wide 2C as after 1D-1H; Bid1D1S2C2N and Bid1D1S2C3C later separate the 17-18 HCP
    // hands from the rest.
    r.When(r.Len(C) >= 4, "2C");
    r.When(medium && r.Len(S) >= 4, "3S");
    r.When(medium && r.Len(H) <= 3, "3D");
    r.When(medium, "2H");
    r.When(r.Len(S) >= 4, "2S");
    r.When(r.Len(S) == 3 && r.SuitHCP(S) >= 5, "2S");
    r.When(r.Len(D) <= 4, "1NT");
    r.Otherwise("2D");
}

// ---- Rebids after 1NT ----

void BridgeAIPlayerSAYC::Bid1C1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C1N);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(D) >= 4, "3D");
    r.When(maximum && r.Len(H) >= 4, "3H");
    // Diamonds and hearts are already excluded, so this test only decides whether spades are left
    // to show.
    r.When(maximum && r.Len(S) <= 3, "3NT");
    r.When(maximum, "3S");
    r.When(medium && r.Len(D) >= 4, "2D");
    r.When(medium && r.Len(H) >= 4, "2H");
    r.When(medium && r.Len(S) >= 4, "2S");
    r.When(medium && r.Len(C) <= 4, "2NT");
    r.When(medium, "3C");
    // A hand of at most 16 HCP passes even with a four-card major; it takes a sixth club to take
    // out 1NT.
    r.When(r.Len(C) <= 5, "P");
    r.Otherwise("2C");
}

void BridgeAIPlayerSAYC::Bid1D1N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D1N);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(C) >= 4, "3C");
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) <= 3, "3NT");
    r.When(maximum, "3S");
    // Up to 18 HCP with four clubs bid 2C, so the jumps and 2NT below describe 17-18 HCP hands
    // with at most three clubs.
    r.When(r.Len(C) >= 4, "2C");
    r.When(medium && r.Len(H) >= 4, "2H");
    r.When(medium && r.Len(S) >= 4, "2S");
    r.When(medium && r.Len(D) <= 4, "2NT");
    r.When(medium, "3D");
    r.When(r.Len(D) <= 5, "P");
    r.Otherwise("2D");
}

// ---- Rebids after 1D-2C ----

void BridgeAIPlayerSAYC::Bid1D2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D2C);
    BridgeAIRuleList r(s);
    const bool maximum = r.HCP() >= 19, medium = r.HCP(17, 18);
    r.When(maximum && r.Len(H) >= 4, "3H");
    r.When(maximum && r.Len(S) >= 4, "3S");
    // Six diamonds are rebid before the notrump test, which therefore sees at most five diamonds.
    r.When(maximum && r.Len(D) >= 6, "4D");
    r.When(maximum && r.Len(C) <= 4, ThreeNotrump(r));
    r.When(maximum, "4C");
    r.When(medium && r.Len(C) >= 5, "4C");
    // Majors show 17-18 HCP here. With 14 HCP, four hearts and four diamonds the opener bids 2NT
    // and the hearts stay unmentioned.
    r.When(medium && r.Len(H) >= 4, "2H");
    r.When(medium && r.Len(S) <= 3, "3D");
    r.When(medium, "2S");
    r.When(r.Len(C) >= 4, "3C");
    r.When(r.Len(D) <= 4, "2NT");
    r.Otherwise("2D");
}

// ---- Rebids after a raise of the minor ----

void BridgeAIPlayerSAYC::Bid1C2C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C2C);
    BridgeAIRuleList r(s);
    // 3C scores 60, which with a part score of 40 is game, so this goes ahead of any look at
    // strength.
    r.When(r.PartScore() >= 40, "3C");
    r.When(r.Balanced() && r.HCP() >= 19 && r.Len(C) <= 4, ThreeNotrump(r));
    r.When(r.Balanced() && r.HCP() >= 17 && r.Len(C) <= 4, "2NT");
    r.When(r.HCP() >= 17 && r.Len(C) >= 5, "3C");
    // Adds the unbalanced 19+ hands with exactly four clubs: five are covered one rule up, and
    // balanced hands with four have bid notrump.
    r.When(r.HCP() >= 19 && r.Len(C) >= 4, "3C");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D2D);
    BridgeAIRuleList r(s);
    r.When(r.PartScore() >= 40, "3D");
    r.When(r.Balanced() && r.HCP() >= 19 && r.Len(D) <= 4, ThreeNotrump(r));
    r.When(r.Balanced() && r.HCP() >= 17 && r.Len(D) <= 5, "2NT");
    r.When(r.HCP() >= 17 && r.Len(D) >= 6, "3D");
    // Balanced hands with five diamonds have already bid 2NT, so this rule is for unbalanced ones.
    r.When(r.HCP() >= 19 && r.Len(D) >= 5, "3D");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C3C);
    BridgeAIRuleList r(s);
    // 3C is already game with a part score of 40 (60 + 40).
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, "P");
    // Together the bounds mean 14-16 HCP: the sixth club stands in for the strength that the next
    // rule finds missing.
    r.When(r.HCP() <= 16 && r.Len(C) >= 6 && r.HCP() >= 14, "5C");
    r.When(r.HCP() <= 16, "P");
    r.When(r.Len(C) >= 4, "5C");
    r.When(r.HCP() >= 19, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1D3D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D3D);
    BridgeAIRuleList r(s);
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, "P");
    r.When(r.HCP() <= 16 && r.Len(D) >= 6 && r.HCP() >= 14, "5D");
    r.When(r.HCP() <= 16, "P");
    // Takes a fifth diamond, where the club line accepts four: 17-18 HCP with exactly four
    // diamonds end in Pass.
    r.When(r.Len(D) >= 5, "5D");
    r.When(r.HCP() >= 19, "3NT");
    r.Otherwise("P");
}

void BridgeAIPlayerSAYC::Bid1C2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C2N);
    BridgeAIRuleList r(s);
    // Each step brings the total to 100: 5C scores 100 alone, 4C 80 with 20, and 3C 60 with 40.
    const int game = r.ByPartScore("5C", {{20, "4C"}, {40, "3C"}});
    r.When(r.HCP() >= 19 && r.Len(C) >= 5, "4NT");
    r.When(r.HCP() >= 17 && r.Len(C) >= 4, game);
    r.When(r.Len(C) <= 4, "3NT");
    r.Otherwise(game);
}

void BridgeAIPlayerSAYC::Bid1D2N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D2N);
    BridgeAIRuleList r(s);
    const int game = r.ByPartScore("5D", {{20, "4D"}, {40, "3D"}});
    r.When(r.HCP() >= 19 && r.Len(D) >= 5, "4NT");
    r.When(r.HCP() >= 17 && r.Len(D) >= 5, game);
    // Five diamonds arrive here only with at most 16 HCP, as stronger ones have gone to game or
    // asked for aces. Five clubs in the matching line go to the club game instead.
    r.When(r.Len(D) <= 5, "3NT");
    r.Otherwise(game);
}

void BridgeAIPlayerSAYC::Bid1C3N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C3N);
    BridgeAIRuleList r(s);
    MinorThreeNotrump(r, C);
}

void BridgeAIPlayerSAYC::Bid1D3N(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D3N);
    BridgeAIRuleList r(s);
    MinorThreeNotrump(r, D);
}

// ---- Rebids after a jump shift ----

void BridgeAIPlayerSAYC::Bid1C2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C2H);
    BridgeAIRuleList r(s);
    MinorJumpHearts(r, C);
}

void BridgeAIPlayerSAYC::Bid1D2H(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D2H);
    BridgeAIRuleList r(s);
    MinorJumpHearts(r, D);
}

void BridgeAIPlayerSAYC::Bid1C2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C2S);
    BridgeAIRuleList r(s);
    MinorJumpSpades(r, C);
}

void BridgeAIPlayerSAYC::Bid1D2S(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D2S);
    BridgeAIRuleList r(s);
    MinorJumpSpades(r, D);
}

void BridgeAIPlayerSAYC::Bid1C2D(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1C2D);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17, "4NT");
    // Four-card support lowers the ace ask by two points, to 15 HCP facing the 17 or more of the
    // jump shift.
    r.When(r.HCP() >= 15 && r.Len(D) >= 4, "4NT");
    r.When(r.Len(D) >= 4, "3D");
    r.When(r.Len(C) <= 5, ThreeNotrump(r));
    r.Otherwise("3C");
}

void BridgeAIPlayerSAYC::Bid1D3C(bridge_minor::Situation& s) {
    using namespace bridgeaisaycminorresponses;
    BRIDGE_CHECK_LINE(s, 1D3C);
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 17, "4NT");
    r.When(r.HCP() >= 15 && r.Len(C) >= 4, "4NT");
    r.When(r.Len(C) >= 4, "4C");
    // Three clubs are passed only when 3C makes game, 60 + 40; otherwise such a hand ends in 3NT.
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, "P");
    r.When(r.Len(D) >= 6 && r.Len(C) <= 2, "3D");
    r.Otherwise("3NT");
}
