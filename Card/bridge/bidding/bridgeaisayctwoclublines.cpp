// The rules of the lines after our strong 2C opening: the responses, the 2D sequences and the
// sequences after a positive response.
#include "Card/bridge/bidding/bridgeaisaychigherterms.h"

namespace bridgeaisayctwoclublines {

using namespace bridge_higher;

// A suit of `length`+ cards holding `points`+ HCP.
bool Suit(const BridgeAIRuleList& r, int suit, int length, int points) {
    // The points are counted inside the suit, not over the whole hand: Suit(r, H, 5, 7) accepts
    // five hearts headed by the ace and king (4 + 3), but refuses five small hearts beside two
    // outside aces. A hand that passes therefore holds at least that many HCP in total.
    return r.Len(suit) >= length && r.SuitHCP(suit) >= points;
}

// Responder's first call, graded by strength before shape. From 16 HCP it bids 4NT; 8 to 15 is a
// positive response, naming the first of hearts, spades, clubs and diamonds that has five cards
// and 3 points, or else 2NT; all other hands bid 2D. With 10 HCP and a single five-card suit
// headed by the queen, the suit holds 2 points, so the call is 2NT. With 7 HCP even a good
// six-card suit bids 2D.
void Bid2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C);
    s.m_bPartScoreHandled = true;
    LineRules r(s);
    r.When(r.HCP() >= 16, Bid(4, N));
    // The range stops at 15 because the rule above has already taken 16 and more. The order of the
    // five positive rules matters: 2NT must follow the suits, since it tests strength alone and
    // would otherwise hide them.
    const bool positive = r.HCP(8, 15);
    r.When(positive && Suit(r, H, 5, 3), Bid(2, H));
    r.When(positive && Suit(r, S, 5, 3), Bid(2, S));
    r.When(positive && Suit(r, C, 5, 3), Bid(3, C));
    r.When(positive && Suit(r, D, 5, 3), Bid(3, D));
    r.When(positive, Bid(2, N));
    r.Otherwise(Bid(2, D));
}

// Opener's second call after 2D. Strong suits come before notrump, so a 26-count with five hearts
// to the ace and king bids 2H and not a notrump game. The notrump rules take what is left: 25 HCP
// or more goes through NotrumpGame, less bids 2NT.
void Bid2C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D);
    s.m_bPartScoreHandled = true;
    LineRules r(s);
    r.When(r.HCP() >= 34, Bid(4, N));
    r.When(Suit(r, H, 5, 7), Bid(2, H));
    r.When(Suit(r, S, 5, 7), Bid(2, S));
    // A five-card minor needs 9 points in the suit, against 7 for a major, because it must be
    // shown at the three level.
    r.When(Suit(r, C, 5, 9), Bid(3, C));
    r.When(Suit(r, D, 5, 9), Bid(3, D));
    // These two rules catch six-card minors that missed the 9-point test. Six clubs with 8 points
    // bid 3C here, while five clubs with 8 points fall through to notrump. Because both five-card
    // tests come first, five diamonds with 9 points win over six clubs with 8.
    r.When(Suit(r, C, 6, 7), Bid(3, C));
    r.When(Suit(r, D, 6, 7), Bid(3, D));
    r.When(r.HCP() >= 25, NotrumpGame(r));
    r.Otherwise(Bid(2, N));
}

// Responder after opener's major over 2D.
void RespondToMajorRebid(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // The raises run from strongest to weakest, each leaving the rest to the next. With four
    // trumps, 12 HCP bids 4NT, 9 HCP bids four of the major and 5 HCP bids three. With exactly
    // three trumps the raise is to three whatever the strength, so this list must stay in
    // descending order.
    r.When(r.HCP() >= 12 && r.Len(major) >= 4, Bid(4, N));
    r.When(r.HCP() >= 8 && r.Len(major) >= 4, Bid(4, major));
    r.When(r.Len(major) >= 3, Bid(3, major));
    // Spades can be shown at the two level over hearts alone, hence the test on the major. Support
    // for hearts has been tried already, so this hand has at most two hearts.
    r.When(major == H && r.HCP() >= 4 && r.Len(S) >= 5, Bid(2, S));
    r.When(r.HCP() >= 8, NotrumpGame(r));
    r.Otherwise(Bid(2, N));
}

void Bid2C2D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H);
    RespondToMajorRebid(s, H);
}

void Bid2C2D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2S);
    RespondToMajorRebid(s, S);
}

// Opener chooses between spades and notrump once responder has shown five spades. Four small
// spades are enough for 4S, but three need 7 points in the suit, such as the ace and king.
// NotrumpGame takes the rest.
void Bid2C2D2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H2S);
    LineRules r(s);
    r.When(Suit(r, S, 3, 7), Bid(4, S));
    r.When(r.Len(S) >= 4, Bid(4, S));
    r.Otherwise(NotrumpGame(r));
}

// Opener's call after responder's 2NT over the major. Strength is tested before shape, so 25 HCP
// with a singleton bids 3NT; below that, a singleton or void goes back to the major, and a hand
// with two or more cards in every suit passes 2NT.
void RebidOverNegativeNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(3, N));
    r.When(r.Shortest() <= 1, Bid(3, major));
    r.Otherwise(PASS);
}

void Bid2C2D2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H2N);
    RebidOverNegativeNotrump(s, H);
}

void Bid2C2D2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2S2N);
    RebidOverNegativeNotrump(s, S);
}

// Responder's raise to three is carried on to game without looking at the hand, so strength plays
// no part here. RespondToMajorRebid gives that raise to any hand with three trumps that missed the
// stronger rules.
void Bid2C2D2H3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H3H);
    LineRules(s).Otherwise(Bid(4, H));
}

void Bid2C2D2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2S3S);
    LineRules(s).Otherwise(Bid(4, S));
}

// RespondToMajorRebid asks 8 HCP before it turns to a notrump game, so 25 here makes at least 33
// between the hands. With less, opener lets the game stand.
void RebidOverResponderNotrumpGame(BridgeAIPlayerSAYCAuctionSituation& s) {
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.Otherwise(PASS);
}

void Bid2C2D2H3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H3N);
    RebidOverResponderNotrumpGame(s);
}

void Bid2C2D2S3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2S3N);
    RebidOverResponderNotrumpGame(s);
}

// The raise to game shows four trumps and at least 8 HCP in RespondToMajorRebid. Opener moves with
// 25 HCP, or with 23 when a sixth trump adds playing strength: 23 HCP with five trumps passes, 23
// with six bids 4NT.
void RebidOverMajorGameRaise(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(major) >= 6, Bid(4, N));
    r.Otherwise(PASS);
}

void Bid2C2D2H4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2H4H);
    RebidOverMajorGameRaise(s, H);
}

void Bid2C2D2S4S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2S4S);
    RebidOverMajorGameRaise(s, S);
}

// 2C-2D-2NT: Stayman, transfers and the direct slam tries.

void Bid2C2D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N);
    LineRules r(s);
    // The 13-point rule must stand before the 10-point one, or 4NT would take these hands as well.
    r.When(r.HCP() >= 13, Bid(4, C));
    r.When(r.HCP() >= 10, Bid(4, N));
    // These calls are transfers: 3D shows hearts and 3H shows spades, and
    // CompleteTransferOrNotrump answers them. They need 7 points in the suit, so a five-card major
    // headed by the king and queen (5 points) goes through 3C instead, provided the hand has 4 to
    // 9 HCP.
    r.When(Suit(r, H, 5, 7), Bid(3, D));
    r.When(Suit(r, S, 5, 7), Bid(3, H));
    r.When(r.HCP() <= 3, PASS);
    r.When(r.Len(S) >= 4, Bid(3, C));
    r.When(r.Len(H) >= 4, Bid(3, C));
    r.Otherwise(Bid(3, N));
}

// Opener's answer to Stayman. Five spades come first, then four hearts, then four spades, and 3D
// denies them all. With four cards in both majors the answer is 3H; the spades are not lost,
// because responder can bid 3S next and SpadesAgreedOrOffered raises them.
void Bid2C2D2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C);
    LineRules r(s);
    r.When(r.Len(S) >= 5, Bid(3, S));
    r.When(r.Len(H) >= 4, Bid(3, H));
    r.When(r.Len(S) >= 4, Bid(3, S));
    r.Otherwise(Bid(3, D));
}

// Opener's 3D denies a four-card major, so a four-card suit here cannot find eight trumps
// together. Responder therefore shows a major only with five cards, and bids 3NT otherwise.
void Bid2C2D2N3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3D);
    LineRules r(s);
    r.When(r.Len(H) >= 5, Bid(3, H));
    r.When(r.Len(S) >= 5, Bid(3, S));
    r.Otherwise(Bid(3, N));
}

void Bid2C2D2N3C3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3D3H);
    LineRules r(s);
    // Three-card support needs 4 points in hearts, such as the ace or the king and jack, to prefer
    // 4H to 3NT.
    r.When(Suit(r, H, 3, 4), Bid(4, H));
    // In rubber scoring three of a major is worth 90, so a part score of 10 brings it to the 100
    // needed for game and 3H can be passed.
    r.When(r.Len(H) >= 2 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2D2N3C3D3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3D3S);
    LineRules r(s);
    r.When(Suit(r, S, 3, 4), Bid(4, S));
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2D2N3C3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3H);
    LineRules r(s);
    r.When(r.Len(H) >= 4, Bid(4, H));
    r.When(r.Len(H) >= 3 && r.PartScore() >= 10, PASS);
    // Bid2C2D2N bids 3C with a four-card major, so a hand that reaches this rule with fewer than
    // four hearts holds at least four spades. 3S offers them in case opener has both majors.
    r.Otherwise(Bid(3, S));
}

// Spades agreed or offered.
void SpadesAgreedOrOffered(BridgeAIPlayerSAYCAuctionSituation& s) {
    LineRules r(s);
    // Shared by opener and responder: it answers responder's 3S after the 3H reply, and also
    // opener's direct 3S reply to Stayman. A change here affects both partners' calls.
    r.When(r.Len(S) >= 4, Bid(4, S));
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2D2N3C3H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3H3S);
    SpadesAgreedOrOffered(s);
}

void Bid2C2D2N3C3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3C3S);
    SpadesAgreedOrOffered(s);
}

// Opener completes a transfer with two cards, else plays 3NT.
void CompleteTransferOrNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // Two cards are enough to complete the transfer because the suit shown has at least five. A
    // singleton or void leaves opener in 3NT.
    r.When(r.Len(major) >= 2, Bid(3, major));
    r.Otherwise(Bid(3, N));
}

void Bid2C2D2N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3D);
    CompleteTransferOrNotrump(s, H);
}

void Bid2C2D2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3H);
    CompleteTransferOrNotrump(s, S);
}

void GameAfterTransfer(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 4, Bid(4, major));
    r.Otherwise(PASS);
}

void Bid2C2D2N3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3D3H);
    GameAfterTransfer(s, H);
}

void Bid2C2D2N3H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N3H3S);
    GameAfterTransfer(s, S);
}

// 4NT from Bid2C2D2N shows 10 to 12 HCP. With 23 opener counts at least 33 together and bids the
// small slam; otherwise 4NT is passed.
void Bid2C2D2N4N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D2N4N);
    LineRules r(s);
    r.When(r.HCP() >= 23, Bid(6, N));
    r.Otherwise(PASS);
}

// Opener's minor over 2D.

void RespondToMinorRebid(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.HCP() >= 12 && r.Len(minor) >= 4, Bid(4, N));
    r.When(r.HCP() >= 8 && r.Len(minor) >= 4, Bid(4, minor));
    // Three of a minor is worth 60, so a part score of 40 completes the game at the three level.
    // The raises come first: four cards with 8 HCP go on even when the part score would allow a
    // pass.
    r.When(r.Len(minor) >= 3 && r.PartScore() >= 40, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2D3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3C);
    RespondToMinorRebid(s, C);
}

void Bid2C2D3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3D);
    RespondToMinorRebid(s, D);
}

// Opener's call over responder's 3NT. A void anywhere pulls back to the minor at the four level; a
// singleton does not, and 3NT is passed.
void RebidMinorWithVoid(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.Shortest() == 0, Bid(4, minor));
    r.Otherwise(PASS);
}

void Bid2C2D3C3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3C3N);
    RebidMinorWithVoid(s, C);
}

void Bid2C2D3D3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3D3N);
    RebidMinorWithVoid(s, D);
}

// Two-card support is enough to carry the minor on to five, since opener has bid it again over
// 3NT. With fewer, responder passes at the four level.
void RaiseMinorToGame(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.Len(minor) >= 2, Bid(5, minor));
    r.Otherwise(PASS);
}

void Bid2C2D3C3N4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3C3N4C);
    RaiseMinorToGame(s, C);
}

void Bid2C2D3D3N4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3D3N4D);
    RaiseMinorToGame(s, D);
}

// This follows RebidOverMajorGameRaise in its slam tests, but differs at the end: four of a minor
// is worth 80, which is no game without a part score, so the last rule bids five instead of
// passing.
void RebidOverMinorRaise(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(minor) >= 6, Bid(4, N));
    r.Otherwise(Bid(5, minor));
}

void Bid2C2D3C4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3C4C);
    RebidOverMinorRaise(s, C);
}

void Bid2C2D3D4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3D4D);
    RebidOverMinorRaise(s, D);
}

// Bid2C2D turns to NotrumpGame from 25 HCP, so 8 here makes at least 33 and tries for slam. Below
// that a five-card major with 3 points is preferred to notrump, hearts before spades; other hands
// pass.
void Bid2C2D3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2D3N);
    LineRules r(s);
    r.When(r.HCP() >= 8, Bid(4, N));
    r.When(Suit(r, H, 5, 3), Bid(4, H));
    r.When(Suit(r, S, 5, 3), Bid(4, S));
    r.Otherwise(PASS);
}

// Opener after a positive response.

void Bid2C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H);
    LineRules r(s);
    // A positive response shows at least 8 HCP, so 25 makes 33 together. The next rule accepts 23
    // when opener also has five hearts, which gives at least ten trumps between the hands.
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(H) >= 5, Bid(4, N));
    // Support for responder's major comes before opener's own suits: with three hearts and five
    // strong spades the call is 3H.
    r.When(r.Len(H) >= 3, Bid(3, H));
    r.When(Suit(r, S, 5, 7), Bid(2, S));
    r.When(Suit(r, C, 5, 7), Bid(3, C));
    r.When(Suit(r, D, 5, 7), Bid(3, D));
    r.Otherwise(Bid(2, N));
}

void Bid2C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S);
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(S) >= 5, Bid(4, N));
    r.When(r.Len(S) >= 3, Bid(3, S));
    r.When(Suit(r, C, 5, 7), Bid(3, C));
    r.When(Suit(r, D, 5, 7), Bid(3, D));
    r.Otherwise(Bid(2, N));
}

void Bid2C2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2N);
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(Suit(r, H, 5, 7), Bid(3, H));
    r.When(Suit(r, S, 5, 7), Bid(3, S));
    r.When(Suit(r, C, 5, 7), Bid(3, C));
    r.When(Suit(r, D, 5, 7), Bid(3, D));
    // Responder's 2NT denied a five-card suit with 3 points in it, so opener shows a strong suit
    // of his own, majors first, or settles for 3NT.
    r.Otherwise(Bid(3, N));
}

void Bid2C3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C);
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(C) >= 5, Bid(4, N));
    r.When(r.Len(C) >= 3 && r.PartScore() >= 40, PASS);
    r.When(Suit(r, H, 5, 7), Bid(3, H));
    r.When(Suit(r, S, 5, 7), Bid(3, S));
    // The club raise is kept for unbalanced hands and follows the majors, so a balanced hand with
    // four clubs goes on to 3NT unless it has five strong diamonds.
    r.When(r.Len(C) >= 4 && !r.Balanced(), Bid(4, C));
    r.When(Suit(r, D, 5, 7), Bid(3, D));
    r.Otherwise(Bid(3, N));
}

void Bid2C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3D);
    LineRules r(s);
    r.When(r.HCP() >= 25, Bid(4, N));
    r.When(r.HCP() >= 23 && r.Len(D) >= 5, Bid(4, N));
    // The part-score pass is split in two. Four diamonds pass at once, but three wait until the
    // majors have been tried: with 40 on score, three diamonds and five strong hearts bid 3H.
    r.When(r.Len(D) >= 4 && r.PartScore() >= 40, PASS);
    r.When(Suit(r, H, 5, 7), Bid(3, H));
    r.When(Suit(r, S, 5, 7), Bid(3, S));
    r.When(r.Len(D) >= 4 && !r.Balanced(), Bid(4, D));
    r.When(r.Len(D) >= 3 && r.PartScore() >= 40, PASS);
    r.Otherwise(Bid(3, N));
}

// Responder's second call after a positive response.

void Bid2C2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H2S);
    LineRules r(s);
    r.When(r.HCP() >= 13, Bid(4, N));
    // A fourth spade lowers the slam threshold from 13 HCP to 10. With 11 HCP, four spades bid 4NT
    // but three bid 4S.
    r.When(r.HCP() >= 10 && r.Len(S) >= 4, Bid(4, N));
    r.When(r.Len(S) >= 3, Bid(4, S));
    r.When(Suit(r, C, 5, 4), Bid(3, C));
    r.When(Suit(r, D, 5, 4), Bid(3, D));
    r.Otherwise(NotrumpGame(r));
}

void RespondToPositiveNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 13, Bid(4, N));
    r.When(r.Len(major) >= 6, MajorGame(r, major));
    r.Otherwise(Bid(3, N));
}

void Bid2C2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H2N);
    RespondToPositiveNotrump(s, H);
}

void Bid2C2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S2N);
    RespondToPositiveNotrump(s, S);
}

// Opener has shown at least three trumps, so a sixth trump gives nine or more and replaces the 10
// HCP otherwise asked for the slam try.
void RespondToPositiveRaise(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 10, Bid(4, N));
    r.When(r.Len(major) >= 6, Bid(4, N));
    r.Otherwise(Bid(4, major));
}

void Bid2C2H3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H3H);
    RespondToPositiveRaise(s, H);
}

void Bid2C2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S3S);
    RespondToPositiveRaise(s, S);
}

// Responder after opener's minor; `newDiamonds` lets a positive major response show diamonds.
void RespondToOpenersMinor(BridgeAIPlayerSAYCAuctionSituation& s, int minor, bool newDiamonds) {
    LineRules r(s);
    r.When(r.HCP() >= 13, Bid(4, N));
    // Length decides between slam try and game: with 11 HCP four trumps bid 4NT and three bid five
    // of the minor. With 9 HCP four trumps still bid game, but three go on to the part score and
    // 3NT rules.
    r.When(r.HCP() >= 10 && r.Len(minor) >= 4, Bid(4, N));
    r.When(r.HCP() >= 10 && r.Len(minor) >= 3, Bid(5, minor));
    r.When(r.Len(minor) >= 4, Bid(5, minor));
    r.When(r.PartScore() >= 40 && r.Len(minor) >= (minor == C ? 2 : 3), PASS);
    // The callers set this flag only over 3C after a major response. After 2NT it stays false,
    // because Bid2C would already have shown five diamonds with 3 points. The resulting 3D goes to
    // RebidOverResponderMinor.
    r.When(newDiamonds && Suit(r, D, 5, 3), Bid(3, D));
    r.Otherwise(Bid(3, N));
}

void Bid2C2H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H3C);
    RespondToOpenersMinor(s, C, true);
}

void Bid2C2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S3C);
    RespondToOpenersMinor(s, C, true);
}

void Bid2C2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2N3C);
    RespondToOpenersMinor(s, C, false);
}

void Bid2C2H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H3D);
    RespondToOpenersMinor(s, D, false);
}

void Bid2C2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S3D);
    RespondToOpenersMinor(s, D, false);
}

void Bid2C2N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2N3D);
    RespondToOpenersMinor(s, D, false);
}

void Bid2C3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C3D);
    RespondToOpenersMinor(s, D, false);
}

void RespondToOpenersMajor(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 13, Bid(4, N));
    r.When(r.HCP() >= 10 && r.Len(major) >= 4, Bid(4, N));
    r.When(r.Len(major) >= 3, Bid(4, major));
    // Three trumps have already gone to game, so this pass is for exactly two: three of the major
    // is worth 90, and 10 on score makes 100.
    r.When(r.Len(major) >= 2 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2N3H);
    RespondToOpenersMajor(s, H);
}

void Bid2C3C3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C3H);
    RespondToOpenersMajor(s, H);
}

void Bid2C3D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3D3H);
    RespondToOpenersMajor(s, H);
}

void Bid2C2N3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2N3S);
    RespondToOpenersMajor(s, S);
}

void Bid2C3C3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C3S);
    RespondToOpenersMajor(s, S);
}

void Bid2C3D3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3D3S);
    RespondToOpenersMajor(s, S);
}

void RespondToOpenersNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.HCP() >= 13, Bid(4, N));
    // The limit of 20 matches the score: four of a minor is worth 80, so 20 already held makes the
    // 100 for game.
    r.When(r.Len(minor) >= 7, BelowPartScore(r, 20, Bid(5, minor), Bid(4, minor)));
    r.Otherwise(PASS);
}

void Bid2C3C3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C3N);
    RespondToOpenersNotrump(s, C);
}

void Bid2C3D3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3D3N);
    RespondToOpenersNotrump(s, D);
}

void RespondToOpenersMinorRaise(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.HCP() >= 10, Bid(4, N));
    r.When(r.Len(minor) >= 6, Bid(4, N));
    r.Otherwise(Bid(5, minor));
}

void Bid2C3C4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3C4C);
    RespondToOpenersMinorRaise(s, C);
}

void Bid2C3D4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C3D4D);
    RespondToOpenersMinorRaise(s, D);
}

// Opener's third call over responder's minor.
void RebidOverResponderMinor(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    // Four trumps go to five of the minor without regard to the part score. The pass below is
    // therefore for exactly three, with 40 on score beside the 60 for the contract.
    r.When(r.Len(minor) >= 4, Bid(5, minor));
    r.When(r.Len(minor) >= 3 && r.PartScore() >= 40, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2C2H2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H2S3C);
    RebidOverResponderMinor(s, C);
}

void Bid2C2H2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H2S3D);
    RebidOverResponderMinor(s, D);
}

void Bid2C2H3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2H3C3D);
    RebidOverResponderMinor(s, D);
}

void Bid2C2S3C3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2C2S3C3D);
    RebidOverResponderMinor(s, D);
}

// Connects each auction to its handler. The line in a row is the same one the handler checks on
// entry with BRIDGE_EXPECT_LINE, so the two must be changed together, and a new sequence needs
// both a function and a row.
constexpr BridgeAILineHandler kHandlers[] = {
    {LINE_2C, &Bid2C},
    {LINE_2C2D, &Bid2C2D},
    {LINE_2C2D2H, &Bid2C2D2H},
    {LINE_2C2D2H2S, &Bid2C2D2H2S},
    {LINE_2C2D2H2N, &Bid2C2D2H2N},
    {LINE_2C2D2H3H, &Bid2C2D2H3H},
    {LINE_2C2D2H3N, &Bid2C2D2H3N},
    {LINE_2C2D2H4H, &Bid2C2D2H4H},
    {LINE_2C2D2S, &Bid2C2D2S},
    {LINE_2C2D2S2N, &Bid2C2D2S2N},
    {LINE_2C2D2S3S, &Bid2C2D2S3S},
    {LINE_2C2D2S3N, &Bid2C2D2S3N},
    {LINE_2C2D2S4S, &Bid2C2D2S4S},
    {LINE_2C2D2N, &Bid2C2D2N},
    {LINE_2C2D2N3C, &Bid2C2D2N3C},
    {LINE_2C2D2N3C3D, &Bid2C2D2N3C3D},
    {LINE_2C2D2N3C3D3H, &Bid2C2D2N3C3D3H},
    {LINE_2C2D2N3C3D3S, &Bid2C2D2N3C3D3S},
    {LINE_2C2D2N3C3H, &Bid2C2D2N3C3H},
    {LINE_2C2D2N3C3H3S, &Bid2C2D2N3C3H3S},
    {LINE_2C2D2N3C3S, &Bid2C2D2N3C3S},
    {LINE_2C2D2N3D, &Bid2C2D2N3D},
    {LINE_2C2D2N3D3H, &Bid2C2D2N3D3H},
    {LINE_2C2D2N3H, &Bid2C2D2N3H},
    {LINE_2C2D2N3H3S, &Bid2C2D2N3H3S},
    {LINE_2C2D2N4N, &Bid2C2D2N4N},
    {LINE_2C2D3C, &Bid2C2D3C},
    {LINE_2C2D3C3N, &Bid2C2D3C3N},
    {LINE_2C2D3C3N4C, &Bid2C2D3C3N4C},
    {LINE_2C2D3C4C, &Bid2C2D3C4C},
    {LINE_2C2D3D, &Bid2C2D3D},
    {LINE_2C2D3D3N, &Bid2C2D3D3N},
    {LINE_2C2D3D3N4D, &Bid2C2D3D3N4D},
    {LINE_2C2D3D4D, &Bid2C2D3D4D},
    {LINE_2C2D3N, &Bid2C2D3N},
    {LINE_2C2H, &Bid2C2H},
    {LINE_2C2H2S, &Bid2C2H2S},
    {LINE_2C2H2S3C, &Bid2C2H2S3C},
    {LINE_2C2H2S3D, &Bid2C2H2S3D},
    {LINE_2C2H2N, &Bid2C2H2N},
    {LINE_2C2H3C, &Bid2C2H3C},
    {LINE_2C2H3C3D, &Bid2C2H3C3D},
    {LINE_2C2H3D, &Bid2C2H3D},
    {LINE_2C2H3H, &Bid2C2H3H},
    {LINE_2C2S, &Bid2C2S},
    {LINE_2C2S2N, &Bid2C2S2N},
    {LINE_2C2S3C, &Bid2C2S3C},
    {LINE_2C2S3C3D, &Bid2C2S3C3D},
    {LINE_2C2S3D, &Bid2C2S3D},
    {LINE_2C2S3S, &Bid2C2S3S},
    {LINE_2C2N, &Bid2C2N},
    {LINE_2C2N3C, &Bid2C2N3C},
    {LINE_2C2N3D, &Bid2C2N3D},
    {LINE_2C2N3H, &Bid2C2N3H},
    {LINE_2C2N3S, &Bid2C2N3S},
    {LINE_2C3C, &Bid2C3C},
    {LINE_2C3C3D, &Bid2C3C3D},
    {LINE_2C3C3H, &Bid2C3C3H},
    {LINE_2C3C3S, &Bid2C3C3S},
    {LINE_2C3C3N, &Bid2C3C3N},
    {LINE_2C3C4C, &Bid2C3C4C},
    {LINE_2C3D, &Bid2C3D},
    {LINE_2C3D3H, &Bid2C3D3H},
    {LINE_2C3D3S, &Bid2C3D3S},
    {LINE_2C3D3N, &Bid2C3D3N},
    {LINE_2C3D4D, &Bid2C3D4D},
};

}  // namespace bridgeaisayctwoclublines

// Returns a view of the table, not a copy. The array has static storage, so the span stays valid
// after the call, and its length comes from the array type, so added rows are included without a
// separate count.
std::span<const BridgeAILineHandler> TwoClubOpeningLineHandlers() {
    using namespace bridgeaisayctwoclublines;
    return kHandlers;
}
