// The opening bid: the rule list of LINE_OPEN, when nobody at the table has bid yet.
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bidding/bridgeairulelist.h"

namespace bridgeaisaycopening {

// OneOfASuit counts down from spades to clubs and BidOpen counts up through all four, so these
// values must stay consecutive and in this rising order.
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES;
constexpr int kNone = -1;  // a mark on no call

// A seven-card suit at the three level, or eight at game.
void Preempt(BridgeAIRuleList& r) {
    const int longest = r.Longest();
    const bool preempt =
        r.SeatPosition() <= 3 && ((longest >= 7 && r.HCP(5, 9)) || (longest >= 8 && r.HCP(8, 13)));
    if (!preempt) return;
    // Two seven-card suits would need 14 cards, so at most one test fits and their order does not
    // matter. Clubs are what is left, which the check below confirms.
    const int suit = r.Len(S) >= 7 ? S : r.Len(H) >= 7 ? H : r.Len(D) >= 7 ? D : C;
    if (suit == C)
        BRIDGE_CHECK(r.Len(C) >= 7, "bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeAICard::ClubsSuit) >= 7");
    const bool major = suit == H || suit == S;
    const int three = BidCode(3, suit), two = BidCode(2, suit), one = BidCode(1, suit);
    // In rubber scoring a part score of 10 lifts 3H or 3S (90) to the 100 of a game, and one of 40
    // does so for 3C or 3D (60). The jump to game is then dropped, because three is enough.
    const bool gameOption =
        longest >= 8 && r.SuitHCP(suit) >= 8 && !(major ? r.PartScore() >= 10 : r.PartScore() >= 40);
    const int game = gameOption ? BidCode(major ? 4 : 5, suit) : kNone;

    // The suit's quality by its HCP and the vulnerability.
    int poorMax = -1, weakLow = 0, weakHigh = 2;  // neither side vulnerable
    if (!r.Vulnerable() && r.TheyVulnerable()) {
        weakHigh = 0;
    } else if (r.Vulnerable() && !r.TheyVulnerable()) {
        poorMax = 3, weakLow = 4, weakHigh = 6;
    } else if (r.Vulnerable()) {
        poorMax = 2, weakLow = 3, weakHigh = 5;
    }
    // The bands join without a gap: when only we are vulnerable, 0-3 is poor, 4-6 weak and 7 or
    // more good. With neither side vulnerable poorMax is -1, so no suit counts as poor.
    const int points = r.SuitHCP(suit);
    const bool poor = points <= poorMax;
    const bool weak = points >= weakLow && points <= weakHigh;
    const bool otherMajorFour = major && r.Len(suit == S ? H : S) >= 4;

    // A poor suit, a weak one or four cards in the other major only leave marks here. No call is
    // named, so the hand goes on to WeakTwo and OneOfASuit.
    r.When(poor).Mark(three, UNLIKELY).Mark(game, UNLIKELY).GoOn();
    r.When(!poor && (weak || otherMajorFour)).Mark(three, PLAUSIBLE).Mark(game, PLAUSIBLE).GoOn();
    // Has to stand before the three-level rule, whose condition the same hand also meets.
    r.When(!poor && !weak && !otherMajorFour && gameOption, game)
        .Mark(three, PLAUSIBLE)
        .Mark("P", PLAUSIBLE)
        .Mark(one, UNLIKELY)
        .Mark(two, UNLIKELY);
    r.When(!poor && !weak && !otherMajorFour, three).Mark("P", PLAUSIBLE).Mark(two, UNLIKELY);
}

// A six-card diamond, heart or spade suit with 5-11 HCP; no weak two in clubs.
void WeakTwo(BridgeAIRuleList& r) {
    // A second suit of five cards rules the hand out, so at most one suit can have six, and a side
    // major has four cards at the longest.
    if (r.Longest() < 6 || r.SecondLongest() > 4 || !r.HCP(5, 11)) return;
    const int suit = r.Len(S) >= 6 ? S : r.Len(H) >= 6 ? H : r.Len(D) >= 6 ? D : kNone;
    if (suit == kNone) return;
    const bool otherFour = suit == S   ? r.Len(H) == 4
                           : suit == H ? r.Len(S) == 4
                                       : r.Len(S) == 4 || r.Len(H) == 4;
    const int two = BidCode(2, suit);
    const bool weakSuit = r.SuitHCP(suit) <= 3;
    r.When(weakSuit).Mark(two, UNLIKELY).GoOn();
    r.When(!weakSuit && otherFour).Mark(two, PLAUSIBLE).GoOn();
    // This comes before one of a suit: 11 HCP with six spades worth 6, a singleton and three
    // hearts opens 2S, although OneOfASuit would accept the hand for 1S.
    r.When(!weakSuit && !otherFour, two).Mark("P", UNLIKELY);
}

// One of a suit, or Pass.
void OneOfASuit(BridgeAIRuleList& r) {
    const int hcp = r.HCP();
    const bool five = r.Longest() >= 5;
    const bool shortSuit = r.Shortest() <= 1;
    // Shape makes up for points: 12 HCP need a five-card suit or a suit of at most one card, 11
    // HCP need both.
    const bool strength =
        r.HCP(13, 21) || (hcp == 12 && (five || shortSuit)) || (hcp == 11 && five && shortSuit);
    r.When(!strength, "P");
    r.When(hcp < 13).Mark("P", UNLIKELY).GoOn();

    // The longest suit; of equal lengths the highest, the lower ones unlikely.
    int top = kNone;
    for (int suit = S; suit >= C && top == kNone; suit--)
        if (r.Len(suit) == r.Longest()) top = suit;
    // Gives kNone for a suit that is shorter than the longest or not below top, so its mark falls
    // on no call. With five spades and five hearts the call is 1S and 1H gets the mark.
    auto lowerOfSameLength = [&r, top](int suit) {
        return suit < top && r.Len(suit) == r.Longest() ? BidCode(1, suit) : kNone;
    };
    r.When(five, BidCode(1, top))
        .Mark(lowerOfSameLength(H), UNLIKELY)
        .Mark(lowerOfSameLength(D), UNLIKELY)
        .Mark(lowerOfSameLength(C), UNLIKELY);

    // Has to come before the check on equal minors: a 5-4-2-2 hand with two cards in each minor
    // has already ended the list and would fail that check.
    if (r.Ended()) return;

    // No five-card suit: the longer minor; three-three 1C, four-four 1D.
    const bool equalMinors = r.Len(C) == r.Len(D);
    // With no suit over four cards the majors hold at most eight, so the minors share at least
    // five. Equal minors are then three-three or four-four.
    if (equalMinors && r.Len(C) != 3)
        BRIDGE_CHECK(r.Len(C) == 4, "bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeAICard::ClubsSuit) == 4");
    const int minor = equalMinors ? (r.Len(C) == 3 ? C : D) : (r.Len(C) > r.Len(D) ? C : D);
    const int otherMinor = equalMinors ? BidCode(1, minor == C ? D : C) : kNone;
    // In third and fourth seat a light hand may open a four-card major.
    const bool lateSeat = r.SeatPosition() >= 3;
    const int heartsFour = lateSeat && r.Len(H) == 4 ? BidCode(1, H) : kNone;
    const int spadesFour = lateSeat && r.Len(S) == 4 ? BidCode(1, S) : kNone;
    // With at most three cards in each minor the majors hold seven or more, so one of them has
    // four. A 12 HCP hand gets this far only as 4-4-4-1, which has a four-card minor, so light
    // comes down to exactly 13 HCP.
    const bool light = lateSeat && hcp <= 13 && r.Len(C) <= 3 && r.Len(D) <= 3;
    if (light) BRIDGE_CHECK(r.Len(S) == 4 || r.Len(H) == 4, "0");
    r.When(light && r.Len(S) == 4, "1S")
        .Mark(BidCode(1, minor), PLAUSIBLE)
        .Mark(otherMinor, UNLIKELY)
        .Mark(heartsFour, UNLIKELY);
    r.When(light && r.Len(H) == 4, "1H").Mark(BidCode(1, minor), PLAUSIBLE).Mark(otherMinor, UNLIKELY);
    r.When(true, BidCode(1, minor))
        .Mark(otherMinor, UNLIKELY)
        .Mark(heartsFour, UNLIKELY)
        .Mark(spadesFour, UNLIKELY);
}

}  // namespace bridgeaisaycopening

// All stages share one rule list, and the first rule that applies and names a call ends it. Rules
// closed with GoOn only mark other calls, so their place before the deciding rule matters.
void BridgeAIPlayerSAYC::BidOpen(BridgeAIPlayerSAYCAuctionSituation& bsaycpaias) {
    using namespace bridgeaisaycopening;
    BRIDGE_CHECK(bsaycpaias.m_nLineCode == LINE_OPEN, "bsaycpaias.m_nLineCode == LINE_OPEN");
    BridgeAIRuleList r(bsaycpaias);
    const bool balanced = r.Balanced();  // asked once
    const int hcp = r.HCP();

    // 1. Balanced 15-17 HCP.
    const bool notrump15 = balanced && r.HCP(15, 17);
    const bool heartsOpen = (hcp == 16 && r.SuitHCP(H) >= 8) || (hcp == 17 && r.SuitHCP(H) >= 6);
    r.When(notrump15 && r.Len(C) == 5).Mark("1C", UNLIKELY).GoOn();
    r.When(notrump15 && r.Len(D) == 5).Mark("1D", UNLIKELY).GoOn();
    r.When(notrump15 && r.Len(S) == 5 && r.SuitHCP(S) <= 5, "1NT").Mark("1S", PLAUSIBLE);
    // Names no call: the hand is too strong for a preempt or a weak two and ends as 1S in
    // OneOfASuit.
    r.When(notrump15 && r.Len(S) == 5).Mark("1NT", PLAUSIBLE).GoOn();
    r.When(notrump15 && r.Len(S) != 5 && r.Len(H) == 5 && heartsOpen).Mark("1NT", PLAUSIBLE).GoOn();
    r.When(notrump15 && r.Len(S) != 5 && r.Len(H) == 5 && !heartsOpen, "1NT").Mark("1H", PLAUSIBLE);
    r.When(notrump15 && r.Len(S) != 5 && r.Len(H) != 5, "1NT");

    // 2. Balanced 21-22 HCP.
    const bool notrump21 = balanced && r.HCP(21, 22);
    for (int suit = C; suit <= S; suit++)
        r.When(notrump21 && r.Len(suit) == 5).Mark(BidCode(1, suit), UNLIKELY).GoOn();
    r.When(notrump21 && hcp + r.ShortnessPoints() > 21).Mark("2C", UNLIKELY).GoOn();
    // Stands before the 2C rule, because a balanced hand with 22 HCP meets that one too.
    r.When(notrump21, "2NT");

    // 3. Balanced 25-27 HCP; 4. the strong 2C.
    r.When(balanced && r.HCP(25, 27), "3NT").Mark("2C", PLAUSIBLE);
    // 22 HCP are enough alone, while 20 need two length points. Balanced hands of 23-24 HCP,
    // between the 2NT and 3NT ranges, land here as well.
    r.When(hcp >= 20 && hcp + r.LengthPoints() >= 22, "2C");

    // 5. Preempts; 6. weak twos; 7. one of a suit, or Pass.
    if (!r.Ended()) Preempt(r);
    if (!r.Ended()) WeakTwo(r);
    if (!r.Ended()) OneOfASuit(r);
}
