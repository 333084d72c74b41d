// The opening bid: the rule of LINE_OPEN, when nobody at the table has bid yet.
#include <initializer_list>

#include "Card/bridge/bridgeaicheck.h"
#include "Card/bridge/bridgeaiplayersayc.h"

namespace {

using Situation = BridgeAIPlayerSAYCAuctionSituation;

// Balanced 15-17. True when the opening is made here.
bool OpenOneNotrump(Situation& s) {
    const int hcp = s.m_nHighCardPoints;
    if (s.Length(SUIT_CLUBS) == 5) s.Mark(BidCode(1, SUIT_CLUBS)) = UNLIKELY;
    if (s.Length(SUIT_DIAMONDS) == 5) s.Mark(BidCode(1, SUIT_DIAMONDS)) = UNLIKELY;
    if (s.Length(SUIT_SPADES) == 5) {
        // K-Q in spades is 5 points, so 1NT is the call; A-Q is 6, so 1NT is only PLAUSIBLE and
        // the false return lets the one-of-a-suit rule mark 1S CORRECT.
        if (s.SuitHCP(SUIT_SPADES) <= 5) {
            s.Mark(BidCode(1, SUIT_NOTRUMP)) = CORRECT;
            s.Mark(BidCode(1, SUIT_SPADES)) = PLAUSIBLE;
            return true;
        }
        s.Mark(BidCode(1, SUIT_NOTRUMP)) = PLAUSIBLE;
        return false;
    }
    if (s.Length(SUIT_HEARTS) == 5) {
        // With A-K in hearts, 7 points, a 16-point hand still opens 1NT, while a 17-point hand
        // goes on to 1H.
        if ((hcp == 16 && s.SuitHCP(SUIT_HEARTS) >= 8) || (hcp == 17 && s.SuitHCP(SUIT_HEARTS) >= 6)) {
            s.Mark(BidCode(1, SUIT_NOTRUMP)) = PLAUSIBLE;
            return false;
        }
        s.Mark(BidCode(1, SUIT_NOTRUMP)) = CORRECT;
        s.Mark(BidCode(1, SUIT_HEARTS)) = PLAUSIBLE;
        return true;
    }
    s.Mark(BidCode(1, SUIT_NOTRUMP)) = CORRECT;
    return true;
}

// Balanced 21-22.
void OpenTwoNotrump(Situation& s) {
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit++)
        if (s.Length(suit) == 5) s.Mark(BidCode(1, suit)) = UNLIKELY;
    if (s.m_nHighCardPoints + s.m_nShortnessPoints > 21) s.Mark(BidCode(2, SUIT_CLUBS)) = UNLIKELY;
    s.Mark(BidCode(2, SUIT_NOTRUMP)) = CORRECT;
}

// A seven-card suit at the three level, or eight at game. True when the opening is made here.
bool Preempt(Situation& s) {
    const int hcp = s.m_nHighCardPoints;
    const int longest = s.m_bhdDistribution.GetLongestSize();
    if (s.m_nSeatPosition > 3) return false;
    // With 10 HCP a seven-card suit is refused but an eight-card suit qualifies.
    if (!((longest >= 7 && hcp >= 5 && hcp <= 9) || (longest >= 8 && hcp >= 8 && hcp <= 13))) return false;
    int suit = SUIT_CLUBS;
    if (s.Length(SUIT_SPADES) >= 7)
        suit = SUIT_SPADES;
    else if (s.Length(SUIT_HEARTS) >= 7)
        suit = SUIT_HEARTS;
    else if (s.Length(SUIT_DIAMONDS) >= 7)
        suit = SUIT_DIAMONDS;
    else
        BRIDGE_CHECK(s.Length(SUIT_CLUBS) >= 7,
                     "bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeAICard::ClubsSuit) >= 7");
    const bool major = suit == SUIT_HEARTS || suit == SUIT_SPADES;
    const int game = major ? BidCode(4, suit) : BidCode(5, suit);
    const int three = BidCode(3, suit);
    const int suitHcp = s.SuitHCP(suit);
    bool gameOption = longest >= 8 && suitHcp >= 8;
    // Game is 100 points: three of a minor scores 60 and three of a major 90, so from a part score
    // of 40 or 10 the three level is already enough.
    if (!major && s.m_nPartScore >= 40) gameOption = false;
    if (major && s.m_nPartScore >= 10) gameOption = false;

    // Quality of the suit by its HCP: -1 never.
    int poorMax = -1, weakLow = 0, weakHigh = 2;
    // The starting values serve when neither side is vulnerable: 0 to 2 suit HCP is weak, 3 is
    // enough. Vulnerable against not, 0 to 3 is poor, 4 to 6 weak and 7 enough; with both
    // vulnerable each limit is one lower.
    if (!s.m_bVulnerable && s.m_bOpponentsVulnerable) {
        weakHigh = 0;
    } else if (s.m_bVulnerable && !s.m_bOpponentsVulnerable) {
        poorMax = 3;
        weakLow = 4;
        weakHigh = 6;
    } else if (s.m_bVulnerable) {
        poorMax = 2;
        weakLow = 3;
        weakHigh = 5;
    }
    const bool poor = suitHcp <= poorMax;
    const bool weak = suitHcp >= weakLow && suitHcp <= weakHigh;
    const int otherMajor = suit == SUIT_SPADES ? SUIT_HEARTS : SUIT_SPADES;
    if (poor) {
        s.Mark(three) = UNLIKELY;
        if (gameOption) s.Mark(game) = UNLIKELY;
        return false;
    }
    // Returning false keeps the marks and lets WeakTwo look at the hand. Seven spades with K-Q, 7
    // HCP, both sides vulnerable and no other suit over three: 3S becomes PLAUSIBLE here, then 2S
    // CORRECT there.
    if (weak || (major && s.Length(otherMajor) >= 4)) {
        s.Mark(three) = PLAUSIBLE;
        if (gameOption) s.Mark(game) = PLAUSIBLE;
        return false;
    }
    if (gameOption) {
        s.Mark(game) = CORRECT;
        s.Mark(three) = PLAUSIBLE;
        s.Mark(CALLCODE_PASS) = PLAUSIBLE;
        s.Mark(BidCode(1, suit)) = UNLIKELY;
        s.Mark(BidCode(2, suit)) = UNLIKELY;
        return true;
    }
    s.Mark(three) = CORRECT;
    s.Mark(CALLCODE_PASS) = PLAUSIBLE;
    s.Mark(BidCode(2, suit)) = UNLIKELY;
    return true;
}

// A six-card diamond, heart or spade suit with 5-11 HCP. True when the opening is made here.
bool WeakTwo(Situation& s) {
    const BridgeAIHandDistribution& d = s.m_bhdDistribution;
    const int hcp = s.m_nHighCardPoints;
    // A five-card second suit rules out the weak two, so a 6-5 hand is left to the one-level rule.
    if (d.GetLongestSize() < 6 || d.GetSecondLongestSize() > 4 || hcp < 5 || hcp > 11) return false;
    int suit;
    bool otherFour;
    if (s.Length(SUIT_SPADES) >= 6) {
        suit = SUIT_SPADES;
        otherFour = s.Length(SUIT_HEARTS) == 4;
    } else if (s.Length(SUIT_HEARTS) >= 6) {
        suit = SUIT_HEARTS;
        otherFour = s.Length(SUIT_SPADES) == 4;
    } else if (s.Length(SUIT_DIAMONDS) >= 6) {
        suit = SUIT_DIAMONDS;
        otherFour = s.Length(SUIT_SPADES) == 4 || s.Length(SUIT_HEARTS) == 4;
    } else {
        return false;  // no weak two in clubs
    }
    const int two = BidCode(2, suit);
    if (s.SuitHCP(suit) <= 3) {
        s.Mark(two) = UNLIKELY;
        return false;
    }
    if (otherFour) {
        s.Mark(two) = PLAUSIBLE;
        return false;
    }
    s.Mark(two) = CORRECT;
    s.Mark(CALLCODE_PASS) = UNLIKELY;
    return true;
}

// One of a suit, or Pass.
void OpenOneOfASuitOrPass(Situation& s) {
    const BridgeAIHandDistribution& d = s.m_bhdDistribution;
    const int hcp = s.m_nHighCardPoints;
    const bool fiveCardSuit = d.GetLongestSize() >= 5;
    const bool shortSuit = d.GetFourthLongestSize() <= 1;
    // Shape makes up for points: 12 HCP needs a five-card suit or a singleton or void, 11 HCP
    // needs both, and 13 needs neither.
    const bool strength = (hcp >= 13 && hcp <= 21) || (hcp == 12 && (fiveCardSuit || shortSuit)) ||
                          (hcp == 11 && fiveCardSuit && shortSuit);
    if (!strength) {
        s.Mark(CALLCODE_PASS) = CORRECT;
        return;
    }
    if (hcp < 13) s.Mark(CALLCODE_PASS) = UNLIKELY;
    if (fiveCardSuit) {
        const int longest = d.GetLongestSize();
        bool chosen = false;
        // Running from spades down favours the higher of equal longest suits: with five spades and
        // five clubs, 1S is CORRECT and 1C UNLIKELY.
        for (int suit = SUIT_SPADES; suit >= SUIT_CLUBS; suit--) {
            if (s.Length(suit) != longest) continue;
            s.Mark(BidCode(1, suit)) = chosen ? UNLIKELY : CORRECT;
            chosen = true;
        }
        return;
    }
    int minor;
    if (s.Length(SUIT_CLUBS) != s.Length(SUIT_DIAMONDS)) {
        minor = s.Length(SUIT_CLUBS) > s.Length(SUIT_DIAMONDS) ? SUIT_CLUBS : SUIT_DIAMONDS;
        s.Mark(BidCode(1, minor)) = CORRECT;
    } else if (s.Length(SUIT_CLUBS) == 3) {
        minor = SUIT_CLUBS;
        s.Mark(BidCode(1, SUIT_CLUBS)) = CORRECT;
        s.Mark(BidCode(1, SUIT_DIAMONDS)) = UNLIKELY;
    } else {
        // With no suit over four cards, 2-2 in the minors would leave nine for the majors, so
        // equal minors are 3-3 or 4-4, and only 4-4 is left here.
        BRIDGE_CHECK(s.Length(SUIT_CLUBS) == 4,
                     "bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeAICard::ClubsSuit) == 4");
        minor = SUIT_DIAMONDS;
        s.Mark(BidCode(1, SUIT_DIAMONDS)) = CORRECT;
        s.Mark(BidCode(1, SUIT_CLUBS)) = UNLIKELY;
    }
    if (s.m_nSeatPosition < 3) return;
    // A light third- or fourth-seat hand may open a four-card major.
    for (int major : {SUIT_HEARTS, SUIT_SPADES})
        if (s.Length(major) == 4) s.Mark(BidCode(1, major)) = UNLIKELY;
    // With both minors at three or fewer, the majors hold at least seven cards and neither has
    // more than four, so one has exactly four and the last branch is not reached.
    if (hcp > 13 || s.Length(SUIT_CLUBS) > 3 || s.Length(SUIT_DIAMONDS) > 3) return;
    if (s.Length(SUIT_SPADES) == 4)
        s.Mark(BidCode(1, SUIT_SPADES)) = CORRECT;
    else if (s.Length(SUIT_HEARTS) == 4)
        s.Mark(BidCode(1, SUIT_HEARTS)) = CORRECT;
    else
        return (void)BRIDGE_CHECK(false, "0");
    s.Mark(BidCode(1, minor)) = PLAUSIBLE;
}

}  // namespace

// The first rule that settles the hand ends the search. A rule that declines may still leave
// lesser marks, which later rules add to or overwrite, so the order of the tests matters.
void BridgeAIPlayerSAYC::BidOpen(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_CHECK(s.m_nLineCode == LINE_OPEN, "bsaycpaias.m_nLineCode == LINE_OPEN");
    const bool balanced = s.m_bhdDistribution.IsBalanced();
    const int hcp = s.m_nHighCardPoints;
    if (balanced && hcp >= 15 && hcp <= 17 && OpenOneNotrump(s)) return;
    if (balanced && hcp >= 21 && hcp <= 22) return OpenTwoNotrump(s);
    if (balanced && hcp >= 25 && hcp <= 27) {
        s.Mark(BidCode(3, SUIT_NOTRUMP)) = CORRECT;
        s.Mark(BidCode(2, SUIT_CLUBS)) = PLAUSIBLE;
        return;
    }
    // 20 HCP with two length points opens 2C; with one it falls through to one of a suit. Balanced
    // hands of 23 or 24 HCP also end here, since no notrump range above takes them.
    if (hcp >= 20 && hcp + s.m_nLengthPoints >= 22) {
        s.Mark(BidCode(2, SUIT_CLUBS)) = CORRECT;
        return;
    }
    // WeakTwo must run before the one-level rule: 11 HCP with six good spades and a singleton can
    // qualify for both, and opens 2S.
    if (Preempt(s) || WeakTwo(s)) return;
    OpenOneOfASuitOrPass(s);
}
