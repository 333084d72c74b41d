// Starting hands of three, four and five cards condensed to one class 1..70: made hands first,
// then by suits and by how closely the values lie together.
#include "Card/poker/pokerhand.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandclass {

// The gaps between neighbouring marks: every card marks its high value, an ace 1 as well; a
// value marked by several cards counts once. Returns the number of gaps.
int Gaps(const PokerHand& hand, int* gaps) {
    // Slots 1 to 14 are used, so an ace can stand at both ends. Fourteen values leave at most 13
    // gaps, which is why the callers' arrays of 14 are long enough.
    bool marked[15] = {};
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        const PokerCardRank rank(hand.GetSuitAndRank(i) & 0x0F);
        marked[rank.GetAceHighValue().ucValue] = true;
        if (rank == AceRank) marked[AceLowValue.ucValue] = true;
    }
    int last = -1, n = 0;
    for (int v = AceLowValue.ucValue; v <= AceHighValue.ucValue; ++v) {
        if (!marked[v]) continue;
        // The gap is the number of values missing in between: 7 and 8 give 0, 5 and 8 give 2.
        if (last >= 0) gaps[n++] = v - last - 1;
        last = v;
    }
    return n;
}

// True when `run` neighbouring gaps sum to at most `most`.
bool HasRun(const int* gaps, int n, int run, int most) {
    // With fewer than run gaps the body is skipped and the answer is false, as when pairs leave
    // few marks.
    for (int i = 0; i + run <= n; ++i) {
        int sum = 0;
        for (int j = i; j < i + run; ++j) sum += gaps[j];
        if (sum <= most) return true;
    }
    return false;
}

// Two gaps summing to at most 2 put three values inside a span of five: 5 7 9 has gaps 1 and 1 and
// grades 2. 5 8 K has gaps 2 and 4 and grades 1; 2 7 Q has 4 and 4 and grades 0.
int ThreeCardGrade(const PokerHand& hand) {
    int gaps[14];
    const int n = Gaps(hand, gaps);
    if (HasRun(gaps, n, 2, 2)) return 2;
    if (HasRun(gaps, n, 1, 2)) return 1;
    return 0;
}

// Tries four values within a span of five, then three, then two. The ace's second mark counts: A 2
// 3 4 has the gaps 0 0 0 9 and grades 3.
int FourCardGrade(const PokerHand& hand) {
    int gaps[14];
    const int n = Gaps(hand, gaps);
    if (HasRun(gaps, n, 3, 1)) return 3;
    if (HasRun(gaps, n, 2, 2)) return 2;
    if (HasRun(gaps, n, 1, 3)) return 1;
    return 0;
}

// 5 6 7 9 K has the gaps 0 0 1 3, whose first three sum to 1, so it grades 2.
int FiveCardGrade(const PokerHand& hand) {
    int gaps[14];
    const int n = Gaps(hand, gaps);
    if (HasRun(gaps, n, 3, 1)) return 2;
    if (HasRun(gaps, n, 2, 2)) return 1;
    return 0;
}

// Gives 1 to 12. A better grade takes the lower number within its suit group: a suited 5 7 9 is 4
// + 2 - 2 = 4, and 2 7 Q in three suits is 10 + 2 - 0 = 12.
int16_t ThreeCardClass(const PokerHand& hand) {
    const PokerHandValue value = hand.Evaluate(true, true, true, true, false, false, false);
    const int suited = hand.GetLargestSuitCount();
    if (value.GetCategory() == ThreeOfAKind) return 1;
    if (value.GetCategory() == OnePair) return suited >= 2 ? 2 : 3;
    const int grade = ThreeCardGrade(hand);
    const int base = suited >= 3 ? 4 : suited == 2 ? 7 : 10;
    return static_cast<int16_t>(base + 2 - grade);
}

// Gives 13 to 41. Index 17 and up maps by table; below that the grade splits each index into four
// classes, so index 14 with grade 1 is 22 + 8 + 3 - 1 = 32.
int16_t FourCardClass(const PokerHand& hand) {
    const int16_t index = hand.GetCincinnatiIndex();
    switch (index) {
        case 27:
            return 13;
        case 26:
        case 25:
            return 14;
        case 24:
            return 15;
        case 23:
            return 16;
        case 22:
            return 17;
        case 21:
            return 18;
        case 20:
            return 19;
        case 19:
        case 18:
            return 20;
        case 17:
            return 21;
        default:
            break;
    }
    // The table has returned for 17 to 27, so an index outside 12 to 16 is reported and yields 0,
    // which is no class.
    if (index > 16 || index < 12) {
        KIV_ASSERT(index <= 16);
        KIV_ASSERT(index >= 12);
        Assert("0", "PKRHAND", __LINE__);
        return 0;
    }
    // 16 -> 22.., 15 -> 26.., 14 -> 30.., 13 -> 34.., 12 -> 38..
    return static_cast<int16_t>(22 + 4 * (16 - index) + 3 - FourCardGrade(hand));
}

// Gives 42 to 70, testing the categories from the strongest down.
int16_t FiveCardClass(const PokerHand& hand) {
    const PokerHandValue value = hand.Evaluate(true, true, true, true, false, false, false);
    const PokerHandCategory category = value.GetCategory();
    const int suited = hand.GetLargestSuitCount();
    if (category == StraightFlush) return value.GetStrength() == AceHighValue ? 42 : 43;
    if (category == FourOfAKind) {
        // Four aces cannot have an ace beside them, so a king is their best kicker.
        const bool best = value.GetStrength() == AceHighValue ? value.GetKicker1() == KingValue
                                                              : value.GetKicker1() == AceHighValue;
        return best ? 44 : 45;
    }
    if (category == FullHouse) return 46;
    if (category == Flush) return static_cast<int16_t>(47 + 2 - FiveCardGrade(hand));
    if (category == Straight) {
        // Five suited cards have already left as a straight flush, so 4 is the largest count here.
        if (suited == 4) return 50;
        if (suited == 3) return 51;
        return value.GetStrength() == AceHighValue ? 52 : 53;
    }
    if (category == ThreeOfAKind) return 54;
    if (category == TwoPair) return suited == 3 ? 55 : 56;
    if (category == OnePair) {
        if (suited == 4) return 57;
        if (suited == 3) return 58;
        return static_cast<int16_t>(59 + 2 - FiveCardGrade(hand));
    }
    if (category == NoPair) {
        // Three classes per suit group: four suited cards with grade 0 give 62 + 2 - 0 = 64.
        const int base = suited == 4 ? 62 : suited == 3 ? 65 : 68;
        return static_cast<int16_t>(base + 2 - FiveCardGrade(hand));
    }
    // Five of a kind, which Evaluate can return when wild cards are held, has no class and ends
    // here.
    Assert("0", "PKRHAND", __LINE__);
    return 0;
}

}  // namespace pokerhandclass

// An empty hand quietly gives 0; one, two or more than five cards also give 0 but are reported.
int16_t PokerHand::GetStartingHandClass() const {
    if (shSize == 0) return 0;
    if (!KIV_ASSERT((shSize == 0) || ((shSize >= 3) && (shSize <= 5)))) {
        Assert("0", "PKRHAND", __LINE__);
        return 0;
    }
    if (shSize == 3) return pokerhandclass::ThreeCardClass(*this);
    if (shSize == 4) return pokerhandclass::FourCardClass(*this);
    return pokerhandclass::FiveCardClass(*this);
}
