// The rules of the lines after our weak two-bids in diamonds, hearts and spades: the raise by
// vulnerability, new suits, the 2NT feature ask and its answers.
#include "Card/bridge/bidding/bridgeaisaychigherterms.h"

namespace bridgeaisaycweaktwolines {

using namespace bridge_higher;

// The null test comes first and short-circuits, so without a hand the answer is false and no
// feature is found.
bool Holds(const BridgeAIPlayerSAYCAuctionSituation& s, const BridgeAIRank& rank, int suit) {
    return s.m_pbhHand != nullptr && s.m_pbhHand->ContainsCard(BridgeAICard(rank, GetSuitFromIndex(suit)));
}

// Responder's first call over a weak two in `opened`.
void RespondToWeakTwo(BridgeAIPlayerSAYCAuctionSituation& s, int opened) {
    LineRules r(s);
    const bool diamonds = opened == D;
    // Two diamonds score 40 and two of a major 60, so 60 or 40 on the score brings the opening bid
    // itself to the 100 for game. Being first, the rule makes even a 20-point hand pass.
    r.When(r.PartScore() >= (diamonds ? 60 : 40), PASS);
    // The diamond game is eleven tricks against ten in a major, so it asks for two more points and
    // one more card of support.
    if (diamonds)
        r.When(r.HCP() >= 20 && r.Len(D) >= 4, Bid(5, D));
    else
        r.When(r.HCP() >= 18 && r.Len(opened) >= 3, Bid(4, opened));
    bool stoppers = true;
    for (int suit : {C, D, H, S})
        if (suit != opened) stoppers = stoppers && r.SuitHCP(suit) >= 3;
    // With 15+ HCP the stoppers choose between notrump game and the 2NT ask, which
    // AnswerFeatureAsk answers. Together the two rules take every hand of 15 or more that is left,
    // so the rules below deal with weaker hands.
    r.When(r.HCP() >= 15 && stoppers, NotrumpGame(r));
    r.When(r.HCP() >= 15, Bid(2, N));

    // A new suit of five cards (a major) or six (a minor) with 9+ HCP in it, in this order.
    const int newSuits[3][3] = {{Bid(2, H), Bid(2, S), Bid(3, C)},
                                {Bid(2, S), Bid(3, C), Bid(3, D)},
                                {Bid(3, H), Bid(3, C), Bid(3, D)}};
    int newSuit = PASS;
    // The row index is `opened - D`, so `opened` must be D, H or S and those three must be
    // consecutive. Over 2H the index is 1 and the tries are 2S, 3C, 3D. Each row lists legal bids
    // over its opening, lowest first, and the first suit that qualifies ends the search.
    for (int call : newSuits[opened - D]) {
        const int suit = BidCodeDenomination(call);
        // `suit >= H` tells majors from minors and relies on both majors ranking above both
        // minors. Nine points in one suit means at least ace, king and queen, or ace, king, jack
        // and more: AKQxx of spades qualifies, AKJxx with 8 does not.
        if (r.SuitHCP(suit) >= 9 && r.Len(suit) >= (suit >= H ? 5 : 6)) {
            newSuit = call;
            break;
        }
    }
    // When no suit qualified, `newSuit` is still PASS and this rule then passes. A hand of 12 to
    // 14 therefore does not reach the raise below.
    r.When(r.HCP(12, 14), newSuit);

    // The raise: by vulnerability, the hand passes with the raise graded or raises with Pass
    // graded, as the HCP held in the opened suit say.
    const int raise = Bid(3, opened);
    const int points = r.SuitHCP(opened);
    int raiseFrom, plausibleFrom;  // the raise from this many points, Pass with it plausible below
    // The four branches cover each pairing of vulnerability and set both limits, which start
    // uninitialised. The more exposed we are, the better the trumps must be: vulnerable against
    // not, the raise needs 5 HCP in the suit; at neither vulnerable a lone jack is enough.
    if (r.Vulnerable() && !r.TheyVulnerable()) {
        raiseFrom = 5;
        plausibleFrom = 2;
    } else if (r.Vulnerable()) {
        raiseFrom = 5;
        plausibleFrom = 1;
    } else if (!r.TheyVulnerable()) {
        raiseFrom = 1;
        plausibleFrom = 0;
    } else {
        // With only the opponents vulnerable any holding will do, so each hand that may raise
        // does, and the second raise rule below has nothing left to decide.
        raiseFrom = 0;
        plausibleFrom = 0;
    }
    const bool mayRaise = r.HCP(7, 11) && r.Len(opened) >= 3;
    // The order matters: the next rule repeats `mayRaise` without the suit points and so gets just
    // the hands below `raiseFrom`. Vulnerable against not, Qxx in the suit (2) passes with the
    // raise marked plausible, while Jxx (1) passes with it marked unlikely.
    r.When(mayRaise && points >= raiseFrom, raise).Mark(PASS, PLAUSIBLE);
    r.When(mayRaise, PASS).Mark(raise, points >= plausibleFrom ? PLAUSIBLE : UNLIKELY);
    r.Otherwise(PASS);
}

void Bid2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D);
    RespondToWeakTwo(s, D);
}

void Bid2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H);
    RespondToWeakTwo(s, H);
}

void Bid2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S);
    RespondToWeakTwo(s, S);
}

// Opener after a new suit at the two level.
void RebidOverTwoLevelNewSuit(BridgeAIPlayerSAYCAuctionSituation& s, int opened, int newSuit) {
    // Two questions give four answers, and none of them is Pass. Over 2D and 2S, 9 HCP with three
    // spades bids 4S and without them 2NT; 8 HCP with three bids 3S and without them 3D.
    LineRules r(s);
    r.When(r.HCP() >= 9 && r.Len(newSuit) >= 3, Bid(4, newSuit));
    r.When(r.HCP() >= 9, Bid(2, N));
    r.When(r.Len(newSuit) >= 3, Bid(3, newSuit));
    r.Otherwise(Bid(3, opened));
}

void Bid2D2H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2H);
    RebidOverTwoLevelNewSuit(s, D, H);
}

void Bid2D2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2S);
    RebidOverTwoLevelNewSuit(s, D, S);
}

void Bid2H2S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2S);
    RebidOverTwoLevelNewSuit(s, H, S);
}

// Five diamonds, four with part score 20+, three with 40+ (`lowest` 3), or four with 20+ only.
int DiamondGame(const BridgeAIRuleList& r, bool threeWithForty) {
    // Picks the lowest diamond bid that completes game: 3D scores 60 and needs 40, 4D scores 80
    // and needs 20, 5D scores 100 alone. Pass true only while 3D is still a legal bid, that is
    // over 2NT or 3C.
    if (threeWithForty && r.PartScore() >= 40) return Bid(3, D);
    return BelowPartScore(r, 20, Bid(5, D), Bid(4, D));
}

// Responder after opener's 2NT, which showed 9+ HCP without support. The last rule is left with
// three or more diamonds and fewer than 17 HCP, which return to the opened suit below game.
void ContinueAfterDiamondNotrump(BridgeAIPlayerSAYCAuctionSituation& s) {
    LineRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 3, DiamondGame(r, true));
    r.When(r.HCP() >= 15 && r.Len(D) <= 2, Bid(3, N));
    r.When(r.Len(D) <= 2, PASS);
    r.Otherwise(Bid(3, D));
}

void Bid2D2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2H2N);
    ContinueAfterDiamondNotrump(s);
}

void Bid2D2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2S2N);
    ContinueAfterDiamondNotrump(s);
}

void Bid2H2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2S2N);
    LineRules r(s);
    // Two hearts are enough for game opposite the opened suit; a strong hand with fewer takes 3NT.
    // Below 15 HCP the same doubt is settled lower: Pass with at most one heart, otherwise 3H.
    r.When(r.HCP() >= 15 && r.Len(H) >= 2, MajorGame(r, H));
    r.When(r.HCP() >= 15, Bid(3, N));
    r.When(r.Len(H) <= 1, PASS);
    r.Otherwise(Bid(3, H));
}

// Opener raises to three only with fewer than 9 HCP, having jumped to four with more, so responder
// needs 16 to go on.
void GameInNewSuit(BridgeAIPlayerSAYCAuctionSituation& s, int newSuit) {
    LineRules r(s);
    r.When(r.HCP() >= 16, Bid(4, newSuit));
    r.Otherwise(PASS);
}

void Bid2D2H3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2H3H);
    GameInNewSuit(s, H);
}

void Bid2D2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2S3S);
    GameInNewSuit(s, S);
}

void Bid2H2S3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2S3S);
    GameInNewSuit(s, S);
}

// Opener answers the 2NT ask: a side suit of three cards with the ace, else one with the king.
void AnswerFeatureAsk(BridgeAIPlayerSAYCAuctionSituation& s, int opened) {
    LineRules r(s);
    // Must be the first rule: a minimum hand repeats its suit even when it holds an outside ace or
    // king. Any feature shown below therefore also promises 9+ HCP.
    r.When(r.HCP() <= 8, Bid(3, opened));
    // Rank is the outer loop, so an ace in any side suit beats a king in a cheaper one. After 2S,
    // Kxx of clubs with Axx of hearts answers 3H, not 3C. Within a rank the cheapest suit comes
    // first, and 3NT is left for 9+ HCP with no such feature.
    for (const BridgeAIRank& rank : {BridgeAICard::AceRank, BridgeAICard::KingRank})
        for (int suit : {C, D, H, S})
            if (suit != opened) r.When(r.Len(suit) >= 3 && Holds(s, rank, suit), Bid(3, suit));
    r.Otherwise(Bid(3, N));
}

void Bid2D2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2N);
    AnswerFeatureAsk(s, D);
}

void Bid2H2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N);
    AnswerFeatureAsk(s, H);
}

void Bid2S2N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N);
    AnswerFeatureAsk(s, S);
}

// Responder after the answer over 2D.

void Bid2D2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2N3C);
    LineRules r(s);
    // 3D is still available over 3C, hence the true argument. The diamond rule precedes the club
    // rules, so a strong hand with both suits plays in diamonds. With 40 on the score, 3C is
    // itself game and four clubs pass it.
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, DiamondGame(r, true));
    r.When(r.Len(C) >= 6, Bid(5, C));
    r.When(r.Len(C) >= 4 && r.PartScore() >= 40, PASS);
    r.Otherwise(Bid(3, N));
}

// `feature` is a major, so opener's answer has gone past 3D and DiamondGame may not offer it. The
// answer promises three cards, so five here make an eight-card fit for game; four pass when 10 on
// the score turns 90 into 100.
void ContinueAfterDiamondMajorFeature(BridgeAIPlayerSAYCAuctionSituation& s, int feature) {
    LineRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, DiamondGame(r, false));
    r.When(r.Len(feature) >= 5, Bid(4, feature));
    r.When(r.Len(feature) >= 4 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2D2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2N3H);
    ContinueAfterDiamondMajorFeature(s, H);
}

void Bid2D2N3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2N3S);
    ContinueAfterDiamondMajorFeature(s, S);
}

// 3NT is already game, so responder leaves it only with 17+ HCP and four diamonds.
void Bid2D2N3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D2N3N);
    LineRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, DiamondGame(r, false));
    r.Otherwise(PASS);
}

// Responder after the answer over 2H or 2S. A side suit is covered by 3+ HCP or by at most
// one card.
bool Covered(const BridgeAIRuleList& r, int suit) {
    // A king, or a queen and jack, gives the 3 points; a singleton or void limits the losers in a
    // trump contract instead.
    return r.SuitHCP(suit) >= 3 || r.Len(suit) <= 1;
}

// Both suits other than the opened one and the shown one are covered.
bool SideSuitsCovered(const BridgeAIRuleList& r, int opened, int shown) {
    // The shown suit is skipped because opener's ace or king there already covers it. `opened` and
    // `shown` must differ so that exactly two suits are left to test.
    bool covered = true;
    for (int suit : {C, D, H, S})
        if (suit != opened && suit != shown) covered = covered && Covered(r, suit);
    return covered;
}

// Responder after a minor feature over a major opening. Passing 3C or 3D is game with 40 on the
// score. A five-card fit takes that before the major is considered, while a four-card fit does so
// only after the major game has been ruled out by short trumps or an open side suit.
void ContinueAfterMinorFeature(BridgeAIPlayerSAYCAuctionSituation& s, int opened, int feature) {
    LineRules r(s);
    r.When(r.Len(feature) >= 6, Bid(5, feature));
    r.When(r.Len(feature) >= 5 && r.PartScore() >= 40, PASS);
    r.When(r.Len(opened) >= 2 && SideSuitsCovered(r, opened, feature), MajorGame(r, opened));
    r.When(r.Len(feature) >= 4 && r.PartScore() >= 40, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2H2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N3C);
    ContinueAfterMinorFeature(s, H, C);
}

void Bid2S2N3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N3C);
    ContinueAfterMinorFeature(s, S, C);
}

void Bid2S2N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N3D);
    ContinueAfterMinorFeature(s, S, D);
}

// No part-score passes on this line.
void Bid2H2N3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N3D);
    LineRules r(s);
    // Opener's 3D promises three cards, so six here make a nine-card fit, enough to play game in
    // diamonds ahead of hearts.
    r.When(r.Len(D) >= 6, Bid(5, D));
    r.When(r.Len(H) >= 2 && SideSuitsCovered(r, H, D), MajorGame(r, H));
    r.Otherwise(Bid(3, N));
}

void Bid2H2N3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N3S);
    LineRules r(s);
    r.When(r.Len(S) >= 5, Bid(4, S));
    r.When(r.Len(S) >= 4 && r.PartScore() >= 10, PASS);
    // 3H is no longer a legal bid over 3S, so the heart game is named at the four level directly.
    // Over 2S and a 3H answer, 3S is still open and MajorGame makes the choice.
    r.When(r.Len(H) >= 2 && SideSuitsCovered(r, H, S), Bid(4, H));
    // Three spades settle for the part score only after the heart game has failed. Moved above
    // that rule, it would stop hands with two hearts and covered side suits in 3S.
    r.When(r.Len(S) >= 3 && r.PartScore() >= 10, PASS);
    r.Otherwise(Bid(3, N));
}

void Bid2S2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N3H);
    LineRules r(s);
    r.When(r.Len(H) >= 5, Bid(4, H));
    r.When(r.Len(H) >= 4 && r.PartScore() >= 10, PASS);
    r.When(r.Len(S) >= 2 && SideSuitsCovered(r, S, H), MajorGame(r, S));
    r.Otherwise(Bid(3, N));
}

// `length` follows opener's strength. The callers pass 3 after the rebid of the opened suit, which
// shows at most 8 HCP, and 2 after 3NT, which shows 9 or more.
void GameOverRebid(BridgeAIPlayerSAYCAuctionSituation& s, int opened, int length) {
    LineRules r(s);
    r.When(r.Len(opened) >= length, Bid(4, opened));
    r.Otherwise(PASS);
}

void Bid2H2N3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N3H);
    GameOverRebid(s, H, 3);
}

void Bid2S2N3S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N3S);
    GameOverRebid(s, S, 3);
}

void Bid2H2N3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H2N3N);
    GameOverRebid(s, H, 2);
}

void Bid2S2N3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S2N3N);
    GameOverRebid(s, S, 2);
}

// Opener after a new suit at the three level; `threshold` is the part score that completes a
// game in it from the three level.
void RebidOverThreeLevelNewSuit(BridgeAIPlayerSAYCAuctionSituation& s, int opened, int newSuit,
                                int threshold) {
    LineRules r(s);
    // Two cards are enough to pass here because the contract is already game: 3C with 40 on the
    // score makes 100. This has to come before the raise, which would otherwise take a 9-point
    // hand with three cards to the four level for nothing.
    r.When(r.Len(newSuit) >= 2 && r.PartScore() >= threshold, PASS);
    r.When(r.HCP() >= 9 && r.Len(newSuit) >= 3, Bid(4, newSuit));
    r.When(r.HCP() >= 9, Bid(3, N));
    r.When(r.Len(newSuit) >= 3, PASS);
    // Minimum hands with at most two cards go back to the opened suit. It must rank above
    // `newSuit` for this bid to be legal, as it does in each call below.
    r.Otherwise(Bid(3, opened));
}

void Bid2D3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D3C);
    RebidOverThreeLevelNewSuit(s, D, C, 40);
}

void Bid2H3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3C);
    RebidOverThreeLevelNewSuit(s, H, C, 40);
}

void Bid2H3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3D);
    RebidOverThreeLevelNewSuit(s, H, D, 40);
}

void Bid2S3C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3C);
    RebidOverThreeLevelNewSuit(s, S, C, 40);
}

void Bid2S3D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3D);
    RebidOverThreeLevelNewSuit(s, S, D, 40);
}

void Bid2S3H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3H);
    // The threshold is 10, not 40, since three hearts score 90 where three of a minor score 60.
    RebidOverThreeLevelNewSuit(s, S, H, 10);
}

void Bid2D3C3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D3C3N);
    LineRules r(s);
    r.When(r.HCP() >= 17 && r.Len(D) >= 4, DiamondGame(r, false));
    r.Otherwise(PASS);
}

// Opener's 3NT shows 9+ HCP and fewer than three cards in responder's suit. Two cards in the
// opened major with 15+ HCP prefer the game there; other hands leave 3NT, a game already.
void MajorGameOverNotrump(BridgeAIPlayerSAYCAuctionSituation& s, int opened) {
    LineRules r(s);
    r.When(r.HCP() >= 15 && r.Len(opened) >= 2, Bid(4, opened));
    r.Otherwise(PASS);
}

void Bid2H3C3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3C3N);
    MajorGameOverNotrump(s, H);
}

void Bid2H3D3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3D3N);
    MajorGameOverNotrump(s, H);
}

void Bid2S3C3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3C3N);
    MajorGameOverNotrump(s, S);
}

void Bid2S3D3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3D3N);
    MajorGameOverNotrump(s, S);
}

void Bid2S3H3N(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3H3N);
    MajorGameOverNotrump(s, S);
}

// Opener's raise to four shows 9+ HCP and three cards, but four of a minor scores only 80.
// Responder adds the fifth level with 15 or more, for at least 24 together.
void MinorGameOverRaise(BridgeAIPlayerSAYCAuctionSituation& s, int minor) {
    LineRules r(s);
    r.When(r.HCP() >= 15, Bid(5, minor));
    r.Otherwise(PASS);
}

void Bid2D3C4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2D3C4C);
    MinorGameOverRaise(s, C);
}

void Bid2H3C4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3C4C);
    MinorGameOverRaise(s, C);
}

void Bid2H3D4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2H3D4D);
    MinorGameOverRaise(s, D);
}

void Bid2S3C4C(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3C4C);
    MinorGameOverRaise(s, C);
}

void Bid2S3D4D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_EXPECT_LINE(s, LINE_2S3D4D);
    MinorGameOverRaise(s, D);
}

// Both partners' turns stand in this one table, each row pairing a line with the handler that
// expects the same constant. A mismatched pair would send a hand to rules written for another
// auction.
constexpr BridgeAILineHandler kHandlers[] = {
    {LINE_2D, &Bid2D},         {LINE_2D2H, &Bid2D2H},     {LINE_2D2H2N, &Bid2D2H2N},
    {LINE_2D2H3H, &Bid2D2H3H}, {LINE_2D2S, &Bid2D2S},     {LINE_2D2S2N, &Bid2D2S2N},
    {LINE_2D2S3S, &Bid2D2S3S}, {LINE_2D2N, &Bid2D2N},     {LINE_2D2N3C, &Bid2D2N3C},
    {LINE_2D2N3H, &Bid2D2N3H}, {LINE_2D2N3S, &Bid2D2N3S}, {LINE_2D2N3N, &Bid2D2N3N},
    {LINE_2D3C, &Bid2D3C},     {LINE_2D3C3N, &Bid2D3C3N}, {LINE_2D3C4C, &Bid2D3C4C},
    {LINE_2H, &Bid2H},         {LINE_2H2S, &Bid2H2S},     {LINE_2H2S2N, &Bid2H2S2N},
    {LINE_2H2S3S, &Bid2H2S3S}, {LINE_2H2N, &Bid2H2N},     {LINE_2H2N3C, &Bid2H2N3C},
    {LINE_2H2N3D, &Bid2H2N3D}, {LINE_2H2N3H, &Bid2H2N3H}, {LINE_2H2N3S, &Bid2H2N3S},
    {LINE_2H2N3N, &Bid2H2N3N}, {LINE_2H3C, &Bid2H3C},     {LINE_2H3C3N, &Bid2H3C3N},
    {LINE_2H3C4C, &Bid2H3C4C}, {LINE_2H3D, &Bid2H3D},     {LINE_2H3D3N, &Bid2H3D3N},
    {LINE_2H3D4D, &Bid2H3D4D}, {LINE_2S, &Bid2S},         {LINE_2S2N, &Bid2S2N},
    {LINE_2S2N3C, &Bid2S2N3C}, {LINE_2S2N3D, &Bid2S2N3D}, {LINE_2S2N3H, &Bid2S2N3H},
    {LINE_2S2N3S, &Bid2S2N3S}, {LINE_2S2N3N, &Bid2S2N3N}, {LINE_2S3C, &Bid2S3C},
    {LINE_2S3C3N, &Bid2S3C3N}, {LINE_2S3C4C, &Bid2S3C4C}, {LINE_2S3D, &Bid2S3D},
    {LINE_2S3D3N, &Bid2S3D3N}, {LINE_2S3D4D, &Bid2S3D4D}, {LINE_2S3H, &Bid2S3H},
    {LINE_2S3H3N, &Bid2S3H3N},
};

}  // namespace bridgeaisaycweaktwolines

// Returns a view of the static table, not a copy, so the caller may keep it. `kHandlers` also
// exists in the notrump namespace, and the directive here selects the weak-two one.
std::span<const BridgeAILineHandler> WeakTwoOpeningLineHandlers() {
    using namespace bridgeaisaycweaktwolines;
    return kHandlers;
}
