// The rules of the lines after our 1NT opening: the responses, Stayman, the transfers, the 2S
// relay to clubs, the invitations and the quantitative 4NT.
#include "Card/bridge/bidding/bridgeaisaychigherterms.h"

namespace bridgeaisaycnotrumplines {

using namespace bridge_higher;

// Chooses the calls of opener and responder after our 1NT opening, from the first response to the
// end of the Stayman, transfer, relay and invitation auctions. There is one function for each line
// of calls, and kHandlers pairs it with its line code; NotrumpOpeningLineHandlers hands that table
// out. A function first states the line it expects, then gives its rules or passes the suit to a
// helper shared by the lines that differ only in suit. Rules are read from the top and later ones
// rely on earlier ones having failed. What responder's rules promise on one line is what opener's
// rules on the next line build on.
void Bid1N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N);
    LineRules r(s);
    r.When(r.Balanced() && r.HCP() <= 7, PASS)
        .Mark(If(r.Len(H) == 5, Bid(2, D)), PLAUSIBLE)
        .Mark(If(r.Len(S) == 5, Bid(2, H)), PLAUSIBLE);
    // Placed ahead of the major-suit rules, so a balanced 16 or 17 HCP hand bids 4NT even with a
    // five-card major.
    r.When(r.Balanced() && r.HCP(16, 17), Bid(4, N));
    bool strongSuit = false;
    for (int suit : {S, H, D, C}) strongSuit = strongSuit || (r.Len(suit) >= 6 && r.SuitHCP(suit) >= 8);
    // Must come before the 6NT and 7NT rules, or a balanced hand with such a suit would never
    // reach it. Ace, king and queen of a six-card suit give 9 points and pass the test for 8.
    r.When(r.HCP() >= 18 && strongSuit, Bid(4, C));
    r.When(r.Balanced() && r.HCP(18, 22), Bid(6, N));
    r.When(r.Balanced() && r.HCP() >= 23, Bid(7, N));
    r.When(r.Len(H) >= 5 && (r.Len(S) <= 3 || r.HCP() <= 7), Bid(2, D));
    // Gets here with five hearts, at least four spades and 8 HCP or more. The rule makes no call;
    // it marks the transfer as plausible and goes on. With five hearts, four spades and 10 HCP the
    // list then moves down to 2C.
    r.When(r.Len(H) >= 5, NONE).Mark(Bid(2, D), PLAUSIBLE).GoOn();
    r.When(r.Len(S) >= 5 && (r.Len(H) <= 3 || r.HCP() <= 7), Bid(2, H));
    r.When(r.Len(S) >= 5, NONE).Mark(Bid(2, H), PLAUSIBLE).GoOn();
    r.When(r.HCP() >= 8 && (r.Len(H) >= 4 || r.Len(S) >= 4), Bid(2, C));
    r.When(r.HCP() <= 7 && r.PartScore() < 60 && (r.Len(D) >= 6 || r.Len(C) >= 6), Bid(2, S))
        .Mark(PASS, UNLIKELY);
    // A balanced 8 HCP not vulnerable makes no invitation. It marks 2NT, goes on, and ends at the
    // pass for 9 HCP or less. Vulnerable, the same hand bids 2NT with pass marked.
    const bool invitesOnlyGraded = r.Balanced() && r.HCP() == 8 && !r.Vulnerable();
    r.When(invitesOnlyGraded, NONE).Mark(Bid(2, N), PLAUSIBLE).GoOn();
    r.When(r.Balanced() && r.HCP(8, 9) && !invitesOnlyGraded, Bid(2, N))
        .Mark(If(r.HCP() == 8, PASS), PLAUSIBLE);
    // Hands with a four-card major have left through 2C or a transfer, so the minor jumps deny
    // one.
    r.When(r.HCP(9, 11) && r.PartScore() < 60 && r.Len(C) >= 6, Bid(3, C));
    r.When(r.HCP(9, 11) && r.PartScore() < 60 && r.Len(D) >= 6, Bid(3, D));
    r.When(r.HCP() <= 9 || r.Shortest() <= 1, PASS);
    r.Otherwise(NotrumpGame(r)).Mark(If(r.HCP() == 10 && r.PartScore() < 30, Bid(2, N)), PLAUSIBLE);
}

// Stayman.

void Bid1N2C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C);
    LineRules r(s);
    r.When(r.Len(H) <= 3 && r.Len(S) <= 3, Bid(2, D));
    r.When(r.Len(H) < r.Len(S), Bid(2, S));
    // With equal length hearts are shown first, and Bid1N2C2H2N and Bid1N2C2H3N come back to the
    // spades. Here hearts are at least four, as both majors short was answered with 2D.
    r.Otherwise(Bid(2, H)).Mark(If(r.Len(H) == r.Len(S), Bid(2, S)), UNLIKELY);
}

void Bid1N2C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D);
    LineRules r(s);
    r.When(r.HCP() >= 16 && r.Len(C) >= 5, Bid(3, C));
    r.When(r.HCP() >= 16 && r.Len(D) >= 5, Bid(3, D));
    r.When(r.HCP(9, 15) && r.Len(H) == 5 && r.Len(S) == 4, Bid(3, H));
    r.When(r.HCP(9, 15) && r.Len(S) == 5 && r.Len(H) == 4, Bid(3, S));
    r.When(r.HCP(10, 15) && r.Balanced() && (r.Len(H) >= 4 || r.Len(S) >= 4), NotrumpGame(r));
    for (int major : {H, S}) {
        // With 40 below the line two of a major, worth 60, is already game.
        const int game = r.PartScore() >= 40 ? Bid(2, major) : MajorGame(r, major);
        r.When(r.HCP(9, 14) && r.Len(major) >= 6 && r.Len(OtherMajor(major)) == 4, game);
    }
    r.When(r.HCP() >= 11 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2, NotrumpGame(r));
    // The jumps above take this shape from 9 to 15 HCP. With 8 HCP, five hearts and four spades,
    // the hand falls through to here and bids 2H.
    r.When(r.Len(H) == 5 && r.Len(S) == 4, Bid(2, H));
    r.When(r.Len(S) == 5 && r.Len(H) == 4, Bid(2, S));
    r.Otherwise(Bid(2, N));
}

// Opener after responder's five-card major at the two level.
void RebidOverTwoLevelMajor(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() == 15 && r.Len(major) == 2, Bid(2, N));
    r.When(r.HCP() == 15, PASS);
    // From here opener has more than 15 HCP. A doubleton goes to notrump game; with three cards 17
    // HCP raises to four and 16 passes. Opener's 2D denied a four-card major, so three is the best
    // support there is.
    r.When(r.Len(major) == 2, NotrumpGame(r));
    r.When(r.HCP() == 17, Bid(4, major));
    r.Otherwise(PASS);
}

void Bid1N2C2D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D2H);
    RebidOverTwoLevelMajor(s, H);
}

void Bid1N2C2D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D2S);
    RebidOverTwoLevelMajor(s, S);
}

void Bid1N2C2D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D2N);
    LineRules r(s);
    r.When(r.HCP() == 15, PASS);
    r.Otherwise(Bid(3, N));
}

// Opener after responder's minor over 2D.
void RebidOverStaymanMinor(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    // Three of a minor scores 60, which completes a game on a part score of 40.
    r.When(r.Len(minor) >= 3 && r.PartScore() >= 40, PASS);
    r.When(r.Len(minor) <= 3, Bid(3, N));
    r.When(r.HCP() == 15, Bid(5, minor));
    // Clubs are four or more here; diamonds take exactly four.
    r.When(r.HCP() == 16 && (minor == C || r.Len(D) == 4), Bid(5, minor));
    // Left for hands with at least four cards in the minor that are too good for the rules above:
    // 17 HCP, or 16 with five diamonds.
    r.Otherwise(Bid(4, N));
}

void Bid1N2C2D3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D3C);
    RebidOverStaymanMinor(s, C);
}

void Bid1N2C2D3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D3D);
    RebidOverStaymanMinor(s, D);
}

// Opener after responder's jump in a major over 2D.
void RebidOverStaymanJump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // Three of a major scores 90, so 10 below the line makes it game and opener leaves it there.
    // Otherwise a doubleton prefers 3NT and longer support bids four.
    r.When(r.Len(major) >= 2 && r.PartScore() >= 10, PASS);
    r.When(r.Len(major) == 2, Bid(3, N));
    r.Otherwise(Bid(4, major));
}

void Bid1N2C2D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D3H);
    RebidOverStaymanJump(s, H);
}

void Bid1N2C2D3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2D3S);
    RebidOverStaymanJump(s, S);
}

// Responder after opener showed a major.
void RespondToStaymanMajor(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // The fit is sure, since opener has just shown four cards. Only the level is open: 10 HCP bids
    // game, less invites with three.
    r.When(r.Len(major) >= 4, Bid(r.HCP() >= 10 ? 4 : 3, major));
    r.When(r.HCP() <= 9, Bid(2, N));
    r.When(r.Len(C) >= 5 && r.SuitHCP(C) >= 6, Bid(3, C));
    r.When(r.Len(D) >= 5 && r.SuitHCP(D) >= 6, Bid(3, D));
    r.Otherwise(NotrumpGame(r));
}

void Bid1N2C2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H);
    RespondToStaymanMajor(s, H);
}

void Bid1N2C2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2S);
    RespondToStaymanMajor(s, S);
}

void Bid1N2C2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H2N);
    LineRules r(s);
    // Responder bid 2C on a four-card major and did not raise hearts, so the major is spades.
    // Opener who holds four of them too has found the fit: game with 17 HCP, an invitation with
    // 16, pass with 15.
    r.When(r.Len(S) >= 4 && r.HCP() == 17, MajorGame(r, S));
    r.When(r.Len(S) >= 4 && r.HCP() == 16, Bid(3, S));
    r.When(r.Len(S) >= 4, PASS);
    r.When(r.HCP() == 17, Bid(3, N));
    r.Otherwise(PASS);
}

void Bid1N2C2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2S2N);
    LineRules r(s);
    // No second suit to look for here: opener's first choice is 2S when spades are longer than
    // hearts.
    r.When(r.HCP() == 17, Bid(3, N));
    r.Otherwise(PASS);
}

// Opener after responder's new minor over the shown major, or after a new minor over a
// completed transfer (with the major to fall back on).
void RebidOverNewMinor(BridgeAIPlayerSAYCAuctionSituation& s, int minor, int major = NONE) {
    // After Stayman the major is left at NONE, since opener has already shown it and responder did
    // not raise. After a transfer it names responder's suit, and four cards there lead to the
    // major game. The minor fit is tested first, so four cards in both suits bid five of the
    // minor.
    LineRules r(s);
    r.When(r.Len(minor) >= 4, Bid(5, minor));
    r.When(r.Len(minor) >= 3 && r.PartScore() >= 40, PASS);
    if (major != NONE) r.When(r.Len(major) >= 4, MajorGame(r, major));
    r.Otherwise(Bid(3, N));
}

void Bid1N2C2H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H3C);
    RebidOverNewMinor(s, C);
}

void Bid1N2C2H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H3D);
    RebidOverNewMinor(s, D);
}

void Bid1N2C2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2S3C);
    RebidOverNewMinor(s, C);
}

void Bid1N2C2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2S3D);
    RebidOverNewMinor(s, D);
}

void RebidOverStaymanRaise(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() == 15, PASS);
    r.Otherwise(Bid(4, major));
}

void Bid1N2C2H3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H3H);
    RebidOverStaymanRaise(s, H);
}

void Bid1N2C2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2S3S);
    RebidOverStaymanRaise(s, S);
}

void Bid1N2C2H3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2C2H3N);
    LineRules r(s);
    // Responder's 3NT over 2H leaves spades as the major that prompted 2C, so four spades opposite
    // make a 4-4 fit. With 15 HCP opener still passes.
    r.When(r.Len(S) >= 4 && r.HCP() >= 16, Bid(4, S));
    r.Otherwise(PASS);
}

// Transfers: 2D to hearts, 2H to spades.

void CompleteTransfer(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // The jump shows a maximum with four-card support. It is skipped with 40 below the line, where
    // the plain two-level bid is already game.
    r.When(r.HCP() == 17 && r.Len(major) >= 4 && r.PartScore() < 40, Bid(3, major))
        .Mark(Bid(2, major), UNLIKELY);
    r.Otherwise(Bid(2, major));
}

void Bid1N2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D);
    CompleteTransfer(s, H);
}

void Bid1N2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H);
    CompleteTransfer(s, S);
}

void ContinueAfterTransfer(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    const int other = OtherMajor(major);
    // Six cards go to game at once, while exactly five bid three and leave the choice to opener in
    // RebidOverTransferRaise.
    r.When(r.HCP() >= 10 && r.Len(major) >= 6, Bid(4, major));
    r.When(r.HCP() >= 10 && r.Len(major) == 5, Bid(3, major));
    r.When(r.HCP() >= 12 && r.Len(D) >= 5, Bid(3, D));
    r.When(r.HCP() >= 12 && r.Len(C) >= 5, Bid(3, C));
    r.When(r.HCP() >= 10 && r.Len(other) == 3 && r.SuitHCP(other) >= 6, major == H ? Bid(2, S) : Bid(3, H));
    r.When(r.HCP() >= 10, NotrumpGame(r));
    // Hands with 10 HCP or more have all called by now, so this is an invitation on 8 or 9.
    r.When(r.Balanced() && r.HCP() >= 8, Bid(2, N));
    r.Otherwise(PASS);
}

void Bid1N2D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H);
    ContinueAfterTransfer(s, H);
}

void Bid1N2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S);
    ContinueAfterTransfer(s, S);
}

void Bid1N2D2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H2S);
    LineRules r(s);
    r.When(r.Len(S) == 5, Bid(4, S));
    r.When(r.Len(H) >= 4, MajorGame(r, H));
    r.Otherwise(NotrumpGame(r));
}

void Bid1N2H2S3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S3H);
    LineRules r(s);
    r.When(r.Len(H) == 5, Bid(4, H));
    // Partner's 3H scores 90, so 10 below the line makes it game and four-card support may pass.
    r.When(r.Len(H) >= 4 && r.PartScore() >= 10, PASS);
    r.When(r.Len(S) >= 4, MajorGame(r, S));
    r.Otherwise(Bid(3, N));
}

void RebidOverTransferNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() == 17 && r.Len(major) >= 4, MajorGame(r, major));
    r.When(r.HCP() == 17, Bid(3, N));
    r.When(r.Len(major) >= 4, Bid(3, major));
    // Three-card support must hold 3 points to go back to the major. King and two small cards with
    // 16 HCP bid three; queen and two small cards pass 2NT.
    r.When(r.Len(major) >= 3 && r.SuitHCP(major) >= 3, Bid(3, major));
    r.Otherwise(PASS);
}

void Bid1N2D2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H2N);
    RebidOverTransferNotrump(s, H);
}

void Bid1N2H2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S2N);
    RebidOverTransferNotrump(s, S);
}

void Bid1N2D2H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H3C);
    RebidOverNewMinor(s, C, H);
}

void Bid1N2D2H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H3D);
    RebidOverNewMinor(s, D, H);
}

void Bid1N2H2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S3C);
    RebidOverNewMinor(s, C, S);
}

void Bid1N2H2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S3D);
    RebidOverNewMinor(s, D, S);
}

void RebidOverTransferRaise(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() == 17 && r.Len(major) >= 4, Bid(4, major));
    // Tested after the four-card raise, so a maximum with four cards still bids four, and before
    // 3NT, so three cards stay in a major contract that the part score has turned into game.
    r.When(r.Len(major) >= 3 && r.PartScore() >= 10, PASS);
    r.When(r.HCP() == 17, Bid(3, N));
    r.Otherwise(PASS);
}

void Bid1N2D2H3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H3H);
    RebidOverTransferRaise(s, H);
}

void Bid1N2H2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S3S);
    RebidOverTransferRaise(s, S);
}

void RebidOverTransferGame(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // Only four-card support takes partner out of 3NT; the point count plays no part.
    r.When(r.Len(major) >= 4, Bid(4, major));
    r.Otherwise(PASS);
}

void Bid1N2D2H3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D2H3N);
    RebidOverTransferGame(s, H);
}

void Bid1N2H2S3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H2S3N);
    RebidOverTransferGame(s, S);
}

void ContinueAfterJumpAcceptance(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    r.When(r.HCP() >= 9, Bid(4, major));
    // Opener's jump showed 17 HCP and four cards, so 8 HCP brings the total to 25. That is enough
    // with five cards in the suit, while 9 HCP needs no length.
    r.When(r.HCP() == 8 && r.Len(major) >= 5, Bid(4, major));
    r.Otherwise(PASS);
}

void Bid1N2D3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2D3H);
    ContinueAfterJumpAcceptance(s, H);
}

void Bid1N2H3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2H3S);
    ContinueAfterJumpAcceptance(s, S);
}

// The 2S relay to clubs.

void Bid1N2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2S);
    LineRules r(s);
    // Opener has no choice here. Responder's 2S may be based on either minor, and the next call
    // tells which.
    r.Otherwise(Bid(3, C));
}

void Bid1N2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2S3C);
    LineRules r(s);
    // Responder passes 3C with clubs and corrects to 3D with diamonds. With equal length the
    // points in the suits decide, with the other call marked as plausible, and a tie in points as
    // well stays in clubs.
    r.When(r.Len(D) > r.Len(C), Bid(3, D));
    r.When(r.Len(C) > r.Len(D), PASS);
    r.When(r.SuitHCP(D) > r.SuitHCP(C), Bid(3, D)).Mark(PASS, PLAUSIBLE);
    r.Otherwise(PASS).Mark(Bid(3, D), PLAUSIBLE);
}

// Invitations and jumps.

void Bid1N2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N2N);
    LineRules r(s);
    r.When(r.HCP() >= 17, Bid(3, N));
    // Passes like 15 HCP, but with 3NT marked, which the weaker hand does not get.
    r.When(r.HCP() == 16, PASS).Mark(Bid(3, N), UNLIKELY);
    r.Otherwise(PASS);
}

void RebidOverMinorJump(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    // Five-card support is tested first, so it goes to game in the minor whatever the strength.
    // With 40 below the line, four cards can leave partner's three-level bid as game. The rest
    // depends on 16 HCP for 3NT.
    r.When(r.Len(minor) >= 5, Bid(5, minor));
    r.When(r.Len(minor) >= 4 && r.PartScore() >= 40, PASS);
    r.When(r.HCP() >= 16, Bid(3, N));
    r.Otherwise(PASS);
}

void Bid1N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N3C);
    RebidOverMinorJump(s, C);
}

void Bid1N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N3D);
    RebidOverMinorJump(s, D);
}

void RebidOverMajorJump(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    LineRules r(s);
    // The jump is never passed: five-card support bids the small slam and all other hands bid
    // game.
    r.When(r.Len(major) >= 5, Bid(6, major));
    r.Otherwise(Bid(4, major));
}

void Bid1N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N3H);
    RebidOverMajorJump(s, H);
}

void Bid1N3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N3S);
    RebidOverMajorJump(s, S);
}

void Bid1N4N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_1N4N);
    LineRules r(s);
    // Responder's 4NT shows 16 or 17 HCP, so opener's 17 gives at least 33 together. With 16 the
    // total may be 32, and with 15 it is 32 at most, which is why those two carry a mark for the
    // other decision.
    r.When(r.HCP() >= 17, Bid(6, N));
    r.When(r.HCP() == 16, Bid(6, N)).Mark(PASS, PLAUSIBLE);
    r.Otherwise(PASS).Mark(Bid(6, N), UNLIKELY);
}

// A function above takes part only through its entry here, so a new line needs both the function
// and a row with its code.
constexpr BridgeAILineHandler kHandlers[] = {
    {LINE_1N, &Bid1N},
    {LINE_1N2C, &Bid1N2C},
    {LINE_1N2C2D, &Bid1N2C2D},
    {LINE_1N2C2D2H, &Bid1N2C2D2H},
    {LINE_1N2C2D2S, &Bid1N2C2D2S},
    {LINE_1N2C2D2N, &Bid1N2C2D2N},
    {LINE_1N2C2D3C, &Bid1N2C2D3C},
    {LINE_1N2C2D3D, &Bid1N2C2D3D},
    {LINE_1N2C2D3H, &Bid1N2C2D3H},
    {LINE_1N2C2D3S, &Bid1N2C2D3S},
    {LINE_1N2C2H, &Bid1N2C2H},
    {LINE_1N2C2H2N, &Bid1N2C2H2N},
    {LINE_1N2C2H3C, &Bid1N2C2H3C},
    {LINE_1N2C2H3D, &Bid1N2C2H3D},
    {LINE_1N2C2H3H, &Bid1N2C2H3H},
    {LINE_1N2C2H3N, &Bid1N2C2H3N},
    {LINE_1N2C2S, &Bid1N2C2S},
    {LINE_1N2C2S2N, &Bid1N2C2S2N},
    {LINE_1N2C2S3C, &Bid1N2C2S3C},
    {LINE_1N2C2S3D, &Bid1N2C2S3D},
    {LINE_1N2C2S3S, &Bid1N2C2S3S},
    {LINE_1N2D, &Bid1N2D},
    {LINE_1N2D2H, &Bid1N2D2H},
    {LINE_1N2D2H2S, &Bid1N2D2H2S},
    {LINE_1N2D2H2N, &Bid1N2D2H2N},
    {LINE_1N2D2H3C, &Bid1N2D2H3C},
    {LINE_1N2D2H3D, &Bid1N2D2H3D},
    {LINE_1N2D2H3H, &Bid1N2D2H3H},
    {LINE_1N2D2H3N, &Bid1N2D2H3N},
    {LINE_1N2D3H, &Bid1N2D3H},
    {LINE_1N2H, &Bid1N2H},
    {LINE_1N2H2S, &Bid1N2H2S},
    {LINE_1N2H2S2N, &Bid1N2H2S2N},
    {LINE_1N2H2S3C, &Bid1N2H2S3C},
    {LINE_1N2H2S3D, &Bid1N2H2S3D},
    {LINE_1N2H2S3H, &Bid1N2H2S3H},
    {LINE_1N2H2S3S, &Bid1N2H2S3S},
    {LINE_1N2H2S3N, &Bid1N2H2S3N},
    {LINE_1N2H3S, &Bid1N2H3S},
    {LINE_1N2S, &Bid1N2S},
    {LINE_1N2S3C, &Bid1N2S3C},
    {LINE_1N2N, &Bid1N2N},
    {LINE_1N3C, &Bid1N3C},
    {LINE_1N3D, &Bid1N3D},
    {LINE_1N3H, &Bid1N3H},
    {LINE_1N3S, &Bid1N3S},
    {LINE_1N4N, &Bid1N4N},
};

}  // namespace bridgeaisaycnotrumplines

std::span<const BridgeAILineHandler> NotrumpOpeningLineHandlers() {
    using namespace bridgeaisaycnotrumplines;
    // The span only points at the table. That is sound because the array is a namespace-level
    // constant that lives as long as the program, so callers neither copy nor free it.
    return kHandlers;
}
