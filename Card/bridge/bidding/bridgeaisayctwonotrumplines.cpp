// The rules of the lines after our 2NT, three-level and 3NT openings.
#include <initializer_list>

#include "Card/bridge/bidding/bridgeaisaychigherterms.h"

namespace bridgeaisayctwonotrumplines {

using namespace bridge_higher;

// Counts the points held in the suit itself, not in the whole hand: Suit(r, H, 5, 5) takes KQxxx
// of hearts, which is exactly 5, and refuses KJxxx, which is 4.
bool Suit(const BridgeAIRuleList& r, int suit, int length, int points) {
    return r.Len(suit) >= length && r.SuitHCP(suit) >= points;
}

// 3+ HCP in every suit but `except`.
bool PointsOutside(const BridgeAIRuleList& r, int except) {
    // Folded with && over the suits, so one weak suit settles the answer. With three suits tested,
    // true implies at least 9 HCP outside `except`.
    bool all = true;
    for (int suit : {C, D, H, S})
        if (suit != except) all = all && r.SuitHCP(suit) >= 3;
    return all;
}

// Responder's first call over 2NT. The handler names spell our side's calls in order, so after one
// call or three it is responder's turn, and after two or four it is opener's.
void Bid2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N);
    LineRules r(s);
    bool strongSuit = false;
    for (int suit : {S, H, D, C}) strongSuit = strongSuit || Suit(r, suit, 6, 8);
    // The point limits fall from rule to rule and rely on the earliest match deciding. A 15-point
    // hand with a strong suit bids 4C, the same hand without one bids 6NT, and the 4NT rule is
    // left with exactly 12.
    r.When(r.HCP() >= 18, Bid(7, N));
    r.When(r.HCP() >= 14 && strongSuit, Bid(4, C));
    r.When(r.HCP() >= 13, Bid(6, N));
    r.When(r.HCP() >= 12, Bid(4, N));
    // A major with 5+ HCP in it is shown by bidding the suit below, which Bid2N3D and Bid2N3H
    // complete. Hearts are tested first, so they win with both majors. This must precede the 3C
    // rule, which would also accept these hands.
    r.When(Suit(r, H, 5, 5), Bid(3, D));
    r.When(Suit(r, S, 5, 5), Bid(3, H));
    r.When(r.HCP() >= 5 && (r.Len(H) >= 4 || r.Len(S) >= 4), Bid(3, C));
    r.When(r.HCP() >= 5, Bid(3, N));
    r.Otherwise(PASS);
}

// The major ask: opener shows a four-card major, hearts first with both, at `level`.
void AnswerMajorAsk(BridgeAIPlayerSAYCAuctionSituation& s, int level) {
    LineRules r(s);
    // Once this rule has failed, one major has at least four cards, so comparing the two lengths
    // is enough to find a biddable one. Five spades and four hearts bid spades; four of each bid
    // hearts, with spades marked as the unlikely alternative.
    r.When(r.Len(H) <= 3 && r.Len(S) <= 3, Bid(level, D));
    r.When(r.Len(H) < r.Len(S), Bid(level, S));
    r.Otherwise(Bid(level, H)).Mark(If(r.Len(H) == r.Len(S), Bid(level, S)), UNLIKELY);
}

void Bid2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C);
    AnswerMajorAsk(s, 3);
}

// Responder after 3D denied a four-card major, so only a five-card suit is still worth showing.
// Such hands come through 3C when the suit held fewer than the 5 HCP that Bid2N asks for a
// transfer.
void Bid2N3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3D);
    LineRules r(s);
    r.When(r.Len(H) >= 5, Bid(3, H));
    r.When(r.Len(S) >= 5, Bid(3, S));
    r.Otherwise(Bid(3, N));
}

void Bid2N3C3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3D3H);
    LineRules r(s);
    r.When(Suit(r, H, 3, 4), Bid(4, H));
    // Three hearts score 90, so a part score of 10 makes the 100 needed for game and there is no
    // reason to go higher.
    r.When(r.Len(H) >= 2 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2N3C3D3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3D3S);
    LineRules r(s);
    r.When(Suit(r, S, 3, 4), Bid(4, S));
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

// Without a heart fit responder bids 3S, because Bid2N asks with four cards in either major: a
// hand short of four hearts then holds four spades.
void Bid2N3C3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3H);
    LineRules r(s);
    r.When(r.Len(H) >= 4, Bid(4, H));
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, S));
}

// Serves both partners: opener when responder bids 3S over 3H, and responder when opener shows
// spades directly. Four cards raise, three stay in 3S if 10 below the line makes it game, and the
// rest go to 3NT.
void SpadesAgreedOrOffered(BridgeAIPlayerSAYCAuctionSituation& s) {
    LineRules r(s);
    r.When(r.Len(S) >= 4, Bid(4, S));
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2N3C3H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3H3S);
    SpadesAgreedOrOffered(s);
}

void Bid2N3C3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3C3S);
    SpadesAgreedOrOffered(s);
}

// Completes the transfer whatever the hand holds. Responder has promised five hearts, and
// GameAfterTransfer then decides between game and Pass.
void Bid2N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3D);
    LineRules(s).Otherwise(Bid(3, H));
}

void Bid2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3H);
    LineRules(s).Otherwise(Bid(3, S));
}

void GameAfterTransfer(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 4, Bid(4, major));
    r.Otherwise(PASS);
}

void Bid2N3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3D3H);
    GameAfterTransfer(s, H);
}

void Bid2N3H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N3H3S);
    GameAfterTransfer(s, S);
}

// Responder's 4NT shows exactly 12 HCP in Bid2N, so opener goes on only with 21 or more, for 33
// together.
void Bid2N4N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2N4N);
    LineRules r(s);
    r.When(r.HCP() >= 21, Bid(6, N));
    r.Otherwise(PASS);
}

// Responder's new suits over a preempt with 15+ HCP: a six-card suit, or five with 9+ HCP in
// it, in the order given; Pass without one.
int NewSuitOverPreempt(const BridgeAIRuleList& r, std::initializer_list<int> suits) {
    // The callers test the 15 HCP; this looks at the suits alone. The list must hold suits ranking
    // above the opened one, or the bid of three would be insufficient. A returned PASS is a real
    // decision, which ends the caller's rules.
    for (int suit : suits)
        if (r.Len(suit) >= 6 || Suit(r, suit, 5, 9)) return Bid(3, suit);
    return PASS;
}

void Bid3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3C);
    LineRules r(s);
    r.When(r.HCP() >= 18 && r.Len(C) >= 3 && r.Shortest() == 0, Bid(5, C));
    // Three clubs score 60, so 40 already on the score completes a game. It stands before the 3NT
    // rule so that a strong hand also stays in the club game.
    r.When(r.Len(C) >= 2 && r.PartScore() >= 40, PASS);
    r.When(r.HCP() >= 18 && PointsOutside(r, C), Bid(3, N));
    // Two clubs are enough to leave the preempt in, so the new-suit rule below sees only hands
    // with at most one club.
    r.When(r.Len(C) >= 2, PASS);
    r.When(r.HCP() >= 15, NewSuitOverPreempt(r, {D, H, S}));
    r.Otherwise(PASS);
}

void Bid3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3D);
    LineRules r(s);
    r.When(r.HCP() >= 18 && r.Len(D) >= 3 && r.Shortest() == 0, Bid(5, D));
    r.When(r.HCP() >= 18 && PointsOutside(r, D), Bid(3, N));
    r.When(r.Len(D) >= 2, PASS);
    r.When(r.HCP() >= 15, NewSuitOverPreempt(r, {H, S}));
    r.Otherwise(PASS);
}

// Responder over 3H. A raise to game needs 16 HCP and three hearts, or two if Shortest() is 0.
// Hands with two or more hearts that miss both games pass before a spade suit is considered.
void Bid3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3H);
    LineRules r(s);
    r.When(r.HCP() >= 16 && r.Len(H) >= 2 && r.Shortest() == 0, Bid(4, H));
    r.When(r.HCP() >= 16 && r.Len(H) >= 3, Bid(4, H));
    r.When(r.HCP() >= 18 && PointsOutside(r, H), Bid(3, N));
    r.When(r.Len(H) >= 2, PASS);
    r.When(r.HCP() >= 15, NewSuitOverPreempt(r, {S}));
    r.Otherwise(PASS);
}

void Bid3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3S);
    LineRules r(s);
    r.When(r.HCP() >= 16 && r.Len(S) >= 2 && r.Shortest() == 0, Bid(4, S));
    r.When(r.HCP() >= 16 && r.Len(S) >= 3, Bid(4, S));
    // Three spades score 90, so 10 on the score makes game, and this must come before 3NT. No suit
    // ranks above spades, hence no new suit at the three level here.
    r.When(r.Len(S) >= 2 && r.PartScore() >= 10, PASS);
    r.When(r.HCP() >= 18 && PointsOutside(r, S), Bid(3, N));
    r.Otherwise(PASS);
}

void Bid3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N);
    LineRules r(s);
    r.When(r.HCP() >= 12, Bid(7, N));
    r.When(r.HCP() >= 8, Bid(6, N));
    // Same scheme as over 2NT, one level higher: 4D and 4H are completed by Bid3N4D and Bid3N4H.
    // Two points in the suit suffice, and 4C needs both majors.
    r.When(Suit(r, H, 5, 2), Bid(4, D));
    r.When(Suit(r, S, 5, 2), Bid(4, H));
    r.When(r.Len(S) >= 4 && r.Len(H) >= 4 && r.HCP() >= 3, Bid(4, C));
    r.Otherwise(PASS);
}

void Bid3N4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C);
    AnswerMajorAsk(s, 4);
}

void Bid3N4C4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4D);
    LineRules r(s);
    r.When(r.Len(H) >= 5, Bid(4, H));
    r.When(r.Len(S) >= 5, Bid(4, S));
    r.Otherwise(Bid(4, N));
}

// Opener over a five-card major bid at the four level. That is already game, so support of three
// cards with 4+ HCP passes where the 2NT lines raise; without it 4NT is the retreat.
void PassWithSupport(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(Suit(r, major, 3, 4), PASS);
    r.Otherwise(Bid(4, N));
}

void Bid3N4C4D4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4D4H);
    PassWithSupport(s, H);
}

void Bid3N4C4D4S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4D4S);
    PassWithSupport(s, S);
}

void Bid3N4C4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4H);
    LineRules r(s);
    r.When(r.Len(H) >= 4, PASS);
    r.Otherwise(Bid(4, S));
}

// The four-level counterpart of SpadesAgreedOrOffered: 4S is game as it stands, so a fit passes
// and no part score matters.
void SpadesShown(BridgeAIPlayerSAYCAuctionSituation& s) {
    LineRules r(s);
    r.When(r.Len(S) >= 4, PASS);
    r.Otherwise(Bid(4, N));
}

void Bid3N4C4H4S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4H4S);
    SpadesShown(s);
}

void Bid3N4C4S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4C4S);
    SpadesShown(s);
}

void Bid3N4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4D);
    LineRules(s).Otherwise(Bid(4, H));
}

void Bid3N4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_3N4H);
    LineRules(s).Otherwise(Bid(4, S));
}

// Each row's constant is the one its handler names in BRIDGE_EXPECT_LINE. Change the two together,
// and add a row for a new handler, since nothing else here refers to it.
constexpr BridgeAILineHandler kHandlers[] = {
    {LINE_2N, &Bid2N},
    {LINE_2N3C, &Bid2N3C},
    {LINE_2N3C3D, &Bid2N3C3D},
    {LINE_2N3C3D3H, &Bid2N3C3D3H},
    {LINE_2N3C3D3S, &Bid2N3C3D3S},
    {LINE_2N3C3H, &Bid2N3C3H},
    {LINE_2N3C3H3S, &Bid2N3C3H3S},
    {LINE_2N3C3S, &Bid2N3C3S},
    {LINE_2N3D, &Bid2N3D},
    {LINE_2N3D3H, &Bid2N3D3H},
    {LINE_2N3H, &Bid2N3H},
    {LINE_2N3H3S, &Bid2N3H3S},
    {LINE_2N4N, &Bid2N4N},
    {LINE_3C, &Bid3C},
    {LINE_3D, &Bid3D},
    {LINE_3H, &Bid3H},
    {LINE_3S, &Bid3S},
    {LINE_3N, &Bid3N},
    {LINE_3N4C, &Bid3N4C},
    {LINE_3N4C4D, &Bid3N4C4D},
    {LINE_3N4C4D4H, &Bid3N4C4D4H},
    {LINE_3N4C4D4S, &Bid3N4C4D4S},
    {LINE_3N4C4H, &Bid3N4C4H},
    {LINE_3N4C4H4S, &Bid3N4C4H4S},
    {LINE_3N4C4S, &Bid3N4C4S},
    {LINE_3N4D, &Bid3N4D},
    {LINE_3N4H, &Bid3N4H},
};

}  // namespace bridgeaisayctwonotrumplines

// The array has static storage, so the returned view stays valid after the call. The using
// directive picks this namespace's own kHandlers.
std::span<const BridgeAILineHandler> HigherNotrumpAndThreeLevelLineHandlers() {
    using namespace bridgeaisayctwonotrumplines;
    return kHandlers;
}
