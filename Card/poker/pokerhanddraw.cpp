// Five-card draw, high hand wins: the hand index, the drawing-hand index and the discards.
#include "Card/poker/pokerhand.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhanddraw {

// The discard flags run parallel to the cards, and the loops up to this count do not look at the
// hand's size, so the hand must hold five cards.
constexpr int kCards = 5;

// Aces count high and low; four flushes, tigers and dogs are off, so the indices below need only
// the ordinary categories.
PokerHandValue EvaluateHigh(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

// The low four bits of a card are its rank, the high four its suit. This and LowValueAt differ for
// an ace: 14 here, 1 there.
int HighValueAt(const PokerHand& hand, int16_t i) {
    return PokerCardRank(hand.GetSuitAndRank(i) & 0x0F).GetAceHighValue().ucValue;
}

int LowValueAt(const PokerHand& hand, int16_t i) {
    return PokerCardRank(hand.GetSuitAndRank(i) & 0x0F).GetAceLowValue().ucValue;
}

// Per value 0..14: each card at its high value, an ace at 1 as well.
void CountValues(const PokerHand& hand, int* counts) {
    // The caller's array needs 15 entries, and they are cleared here because callers pass it
    // uninitialised.
    for (int v = 0; v <= AceHighValue.ucValue; ++v) counts[v] = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        ++counts[HighValueAt(hand, i)];
        if ((hand.GetSuitAndRank(i) & 0x0F) == AceRank.ucRank) ++counts[AceLowValue.ucValue];
    }
}

// The longest run of present values from 1 up (the lower of equal runs) and its top value.
int LongestRun(const int* counts, int* top) {
    int longest = 0, run = 0;
    *top = 0;
    for (int v = AceLowValue.ucValue; v <= AceHighValue.ucValue; ++v) {
        // A missing value resets the run. For A K Q J 9 the ace at 1 is a run of one, 9 another,
        // and 11 to 14 give the longest, 4 with top 14.
        run = counts[v] ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            *top = v;
        }
    }
    return longest;
}

// Counts distinct values in base to base + 4, so a pair counts once. The base may be at most 10,
// or the read would pass the ace at 14.
int WindowCount(const int* counts, int base) {
    int have = 0;
    for (int v = base; v < base + 5; ++v) have += counts[v] ? 1 : 0;
    return have;
}

void SetAll(bool* bDiscard, bool value) {
    for (int i = 0; i < kCards; ++i) bDiscard[i] = value;
}

// Keeps every card whose high value is the given part of the hand value.
void KeepValue(const PokerHand& hand, bool* bDiscard, int value) {
    // Flags are cleared here but not set, so callers first mark everything for discard. An empty
    // kicker of 0 matches no card.
    for (int16_t i = 0; i < kCards; ++i)
        if (HighValueAt(hand, i) == value) bDiscard[i] = false;
}

// Suit in the order spades, hearts, diamonds, clubs holding exactly count cards: keeps them.
void KeepSuitOf(const PokerHand& hand, bool* bDiscard, int count) {
    // Suits lie 0x10 apart in the high four bits, so stepping down from spades visits all four.
    // Among five cards at most one suit can hold 3 or 4, the counts asked for.
    int shSuitIndex = 0;
    for (; shSuitIndex < 4; ++shSuitIndex) {
        const int suit = SpadesSuit.ucSuit - 0x10 * shSuitIndex;
        int n = 0;
        for (int16_t i = 0; i < kCards; ++i) n += (hand.GetSuitAndRank(i) & 0xF0) == suit ? 1 : 0;
        if (n != count) continue;
        for (int16_t i = 0; i < kCards; ++i)
            if ((hand.GetSuitAndRank(i) & 0xF0) == suit) bDiscard[i] = false;
        break;
    }
    KIV_ASSERT(shSuitIndex < 4);
}

// A four-straight that holds a pair throws one card of the pair and nothing else.
bool ThrowOneOfPair(const PokerHand& hand, bool* bDiscard) {
    // For 9 8 8 7 6 the first 8 in card order is thrown and the other stays in the straight.
    // Without a pair the flags are left untouched and the caller goes on to choose by value.
    const PokerHandValue phv = EvaluateHigh(hand);
    if (phv.GetCategory() != OnePair) return false;
    SetAll(bDiscard, false);
    for (int16_t i = 0; i < kCards; ++i) {
        if (HighValueAt(hand, i) == phv.GetStrength().ucValue) {
            bDiscard[i] = true;
            return true;
        }
    }
    KIV_ASSERT(0);
    return true;
}

}  // namespace pokerhanddraw

// The index rises with the strength of the hand, from 0 to 28; ChooseDrawDiscards relies on these
// ranges.
int16_t PokerHand::GetDrawHandIndex() const {
    const PokerHandValue phv = pokerhanddraw::EvaluateHigh(*this);
    const PokerHandCategory category = phv.GetCategory();
    const int s = phv.GetStrength().ucValue;
    if (category == StraightFlush) return 28;
    if (category == FourOfAKind) return 27;
    if (category == FullHouse) return 26;
    if (category == Flush) return 25;
    if (category == Straight) return 24;
    if (category == ThreeOfAKind) return s == AceHighValue.ucValue ? 23 : s >= JackValue.ucValue ? 22 : 21;
    // The strength is the higher pair, so aces up give 20, jacks to kings up 19 and the rest 18.
    if (category == TwoPair) return s == AceHighValue.ucValue ? 20 : s >= JackValue.ucValue ? 19 : 18;
    if (category == OnePair) {
        if (s == AceHighValue.ucValue) return 17;
        // Threes give 6 and kings 16; twos fall to 5 and aces have taken 17.
        return static_cast<int16_t>(s >= ThreeValue.ucValue && s <= KingValue.ucValue ? s + 3 : 5);
    }
    KIV_ASSERT(phv.GetCategory() == NoPair);
    if (s == AceHighValue.ucValue) return 4;
    // Jack, queen and king high give 1, 2 and 3; lower hands give 0.
    return static_cast<int16_t>(s >= JackValue.ucValue && s <= KingValue.ucValue ? s - 10 : 0);
}

// 29 is a four-card flush, 30 a four-straight open at both ends, 31 one that a single value fills,
// and -1 no such draw. The flush is tested first, so it wins when both are there.
int16_t PokerHand::GetDrawingHandIndex() const {
    using namespace pokerhanddraw;
    if (GetLargestSuitCount() == 4) return 29;
    int counts[AceHighValue.ucValue + 1];
    CountValues(*this, counts);
    int top = 0;
    const int longest = LongestRun(counts, &top);
    if (longest >= 5) return -1;
    // A 2 3 4 can be filled only by a five and J Q K A only by a ten, so these runs count as 31.
    if (longest == 4) return top == FourValue.ucValue || top == AceHighValue.ucValue ? 31 : 30;
    int present = 0;
    // Starting at two counts an ace once, at 14.
    for (int v = TwoValue.ucValue; v <= AceHighValue.ucValue; ++v) present += counts[v] ? 1 : 0;
    if (present < 4) return -1;
    int shMostHave = 0;
    // Finds straights with a hole: for 5 6 8 9 K the window 5 to 9 holds four values, which gives
    // 31.
    for (int base = AceLowValue.ucValue; base <= TenValue.ucValue; ++base)
        if (WindowCount(counts, base) > shMostHave) shMostHave = WindowCount(counts, base);
    KIV_ASSERT(shMostHave != 5);
    return shMostHave == 4 ? 31 : -1;
}

// A true flag means throw the card. Bluff index 0 stands pat, -1 plays the hand straight, and 1
// and 2 draw one and two cards where the hand allows a bluff. The hand index must have been taken
// from this same hand, as the asserts check.
void PokerHand::ChooseDrawDiscards(int16_t shHandIndex, bool* bDiscard, int16_t shBluffIndex) const {
    using namespace pokerhanddraw;
    if (shBluffIndex == 0) {
        SetAll(bDiscard, false);
        return;
    }
    // An index out of range leaves the flags as the caller passed them.
    const bool inRange = KIV_ASSERT(shHandIndex >= 0) && KIV_ASSERT(shHandIndex < DRAWNUMBEROFINDICES);
    if (!inRange) {
        KIV_ASSERT(0);
        return;
    }
    // Two pair, straights and better, and the drawing hands have no bluff variant; 1 or 2 is
    // reported for them and then played as -1.
    const bool bluffless = (shHandIndex >= 18 && shHandIndex <= 20) || shHandIndex >= 24;
    if (bluffless && (shBluffIndex == 1 || shBluffIndex == 2)) {
        KIV_ASSERT(shBluffIndex == -1);
        shBluffIndex = -1;
    }
    if (shHandIndex == 29) {
        SetAll(bDiscard, true);
        KeepSuitOf(*this, bDiscard, 4);
        return;
    }
    if (shHandIndex == 30 || shHandIndex == 31) {
        // Must come before the choice by value, which would keep both cards of the pair.
        if (ThrowOneOfPair(*this, bDiscard)) return;
        SetAll(bDiscard, true);
        int counts[AceHighValue.ucValue + 1];
        CountValues(*this, counts);
        int low = 0;
        if (shHandIndex == 30) {
            int top = 0;
            const int shMostInARowSoFar = LongestRun(counts, &top);
            KIV_ASSERT(shMostInARowSoFar == 4);
            // The run 6 7 8 9 has top 9, so low is 6.
            low = top - 3;
        } else {
            int ucLastOneBaseIndex = 0;
            for (int base = AceLowValue.ucValue; base <= TenValue.ucValue; ++base) {
                const int shHaveIt = WindowCount(counts, base);
                KIV_ASSERT(shHaveIt != 5);
                // Later bases overwrite earlier ones, so the highest window wins: 2 4 5 6 8 fits
                // bases 2 and 4, and base 4 keeps 4 5 6 8 and throws the 2.
                if (shHaveIt == 4) ucLastOneBaseIndex = base;
            }
            if (!KIV_ASSERT(ucLastOneBaseIndex != 0)) return;
            low = ucLastOneBaseIndex;
        }
        // The run 30 keeps is low .. low + 3, the window 31 keeps is base .. base + 4.
        const int high = shHandIndex == 30 ? low + 3 : low + 4;
        for (int16_t i = 0; i < kCards; ++i) {
            const int lowValue = LowValueAt(*this, i);
            const int highValue = HighValueAt(*this, i);
            // The bottom of a window is compared by low value and the rest by high value. So the
            // ace stays in A 2 3 5, where base 1 is its low value, and in 10 J Q A, where 14 is
            // the top.
            if (shHandIndex == 30 ? (lowValue == high || (highValue >= low && highValue < high))
                                  : (lowValue == low || (highValue > low && highValue <= high)))
                bDiscard[i] = false;
        }
        return;
    }
    const PokerHandValue phvTemp = EvaluateHigh(*this);
    const int s = phvTemp.GetStrength().ucValue;
    const int k1 = phvTemp.GetKicker1().ucValue;
    const int k2 = phvTemp.GetKicker2().ucValue;
    const int k3 = phvTemp.GetKicker3().ucValue;
    if (shHandIndex == 27) {
        KIV_ASSERT(phvTemp.GetCategory() == FourOfAKind);
        SetAll(bDiscard, true);
        KeepValue(*this, bDiscard, s);
    } else if (shHandIndex >= 24) {
        // Reached by 24, 25, 26 and 28: straight, flush, full house and straight flush stand pat.
        SetAll(bDiscard, false);
    } else if (shHandIndex >= 21) {
        KIV_ASSERT(phvTemp.GetCategory() == ThreeOfAKind);
        SetAll(bDiscard, true);
        KeepValue(*this, bDiscard, s);
        // Keeping the best kicker draws one card; bluff index 2 throws it as well and draws two.
        if (shBluffIndex != 2) KeepValue(*this, bDiscard, k1);
    } else if (shHandIndex >= 18) {
        KIV_ASSERT(phvTemp.GetCategory() == TwoPair);
        SetAll(bDiscard, true);
        KeepValue(*this, bDiscard, s);
        KeepValue(*this, bDiscard, k1);
    } else if (shHandIndex >= 5) {
        KIV_ASSERT(phvTemp.GetCategory() == OnePair);
        SetAll(bDiscard, true);
        KeepValue(*this, bDiscard, s);
        // Played straight, a pair draws three. Bluff index 2 keeps one kicker and draws two; 1
        // keeps two and draws one.
        if (shBluffIndex != -1) KeepValue(*this, bDiscard, k1);
        if (shBluffIndex != -1 && shBluffIndex != 2) KeepValue(*this, bDiscard, k2);
    } else if (shBluffIndex == 2 && GetLargestSuitCount() == 3) {
        SetAll(bDiscard, true);
        KeepSuitOf(*this, bDiscard, 3);
    } else {
        KIV_ASSERT(phvTemp.GetCategory() == NoPair);
        SetAll(bDiscard, true);
        // The two highest cards stay, so -1 draws three; 2 adds a third card and 1 a fourth.
        KeepValue(*this, bDiscard, s);
        KeepValue(*this, bDiscard, k1);
        if (shBluffIndex != -1) KeepValue(*this, bDiscard, k2);
        if (shBluffIndex != -1 && shBluffIndex != 2) KeepValue(*this, bDiscard, k3);
    }
}
