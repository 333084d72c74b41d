// PokerHand::Evaluate: one routine for high and low hands, aces high, low or either, with or
// without straights and flushes, the four flush, the dog and the tiger, and the bug and wild cards
// completed into the best hand the rules allow.
#include <bit>
#include <initializer_list>

#include "Card/poker/combinationenumerator.h"
#include "Card/poker/pokerhand.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandevaluate {

// PokerHand::Evaluate fills these by position, so the order of the fields must match its
// initialiser. With bHighValue false the hand is valued as a low hand, where the smaller order key
// wins.
struct Switches {
    bool bHighValue;
    bool bAllowAceHigh;
    bool bAllowAceLow;
    bool bAllowStraightsAndFlushes;
    bool bAllowFourFlush;
    bool bAllowTigers;
    bool bAllowDogs;
};

// Suits in the evaluator's order: spades, hearts, diamonds, clubs; -1 for no ordinary suit.
constexpr int kSuitOrder[16] = {-1, 3, 2, 1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr int kSuitCount = 4;

// Used for sets of ranks and sets of values alike; values end at 14, so 16 bits hold them.
constexpr uint16_t Bit(int value) {
    return static_cast<uint16_t>(1u << value);
}

// The rank of a value's card: both aces are the ace.
constexpr int RankOfValue(int value) {
    return value == AceLowValue.ucValue || value == AceHighValue.ucValue ? AceRank.ucRank : value - 2;
}

// A bug joins a set only at one of these two values.
constexpr bool IsAceValue(int value) {
    return value == AceLowValue.ucValue || value == AceHighValue.ucValue;
}

// Top, bottom and middles (highest first) of the dog and tiger shapes.
struct Shape {
    // The span is six values wide but takes five cards: top and bottom are required, and one of
    // the four middles may be missing.
    uint8_t top;
    uint8_t bottom;
    uint8_t middles[4];
};
constexpr Shape kBigTiger{13, 8, {12, 11, 10, 9}};
constexpr Shape kLittleTiger{8, 3, {7, 6, 5, 4}};
constexpr Shape kBigDog{14, 9, {13, 12, 11, 10}};
constexpr Shape kLittleDog{7, 2, {6, 5, 4, 3}};

// Kickers left out are 0, which the evaluation treats as empty.
PokerHandValue MakeValue(PokerHandCategory category, int strength, int k1 = 0, int k2 = 0, int k3 = 0,
                         int k4 = 0) {
    return PokerHandValue(category, PokerCardValue(static_cast<uint8_t>(strength)),
                          PokerCardValue(static_cast<uint8_t>(k1)), PokerCardValue(static_cast<uint8_t>(k2)),
                          PokerCardValue(static_cast<uint8_t>(k3)), PokerCardValue(static_cast<uint8_t>(k4)));
}

// One direct valuation of a hand (a low hand here has at most five cards).
class Evaluation {
public:
    // Counts the cards and derives the limits that Run depends on.
    Evaluation(const uint8_t* cards, int size, const Switches& s);
    // Works on the object's own counters and flags and changes them, so an object is good for one
    // call.
    PokerHandValue Run();

private:
    // Counts the bugs in with the aces. Scans go from T down to B, which takes in just one of the
    // two ace values, so a bug is not counted at both.
    int SetCount(int v) const { return shValueCount[v] + (IsAceValue(v) ? shBugCount : 0); }
    // Goes by rank, so an ace answers for value 1 as well as 14.
    bool HeldInSuit(int suit, int v) const { return (usSuitRanks[suit] >> RankOfValue(v) & 1u) != 0; }
    // The highest value from 'from' down to B, not in skip, that a card holds or that an unused
    // bug takes as an ace.
    int NextSideValue(int from, uint16_t skip);
    // A dog or tiger shape, in one suit (suit >= 0) or by count; the kickers when it is made.
    bool TryShape(const Shape& shape, int suit, bool bugServesAsAce, int* kickers) const;
    // The best flush-shaped hand of the category over the suits that can make it.
    bool TryFlushShapes(const Shape& big, const Shape& little, bool tryBig, int* strength,
                        int* kickers) const;
    // The highest top over all suits, or 0 when no suit makes a straight flush.
    int StraightFlushTop() const;
    // Fills flushValues for the suits that qualify and sets shBestFlushSuitIndex.
    void ValueFlushSuits(bool* stopped);
    // Both placing methods write to the caller's array and are meant for low hands with wild
    // cards.
    void PlaceLowWildsInSet(int set, int* kickers, int slots) const;
    void PlaceLowWildsNoPair(int* values) const;
    bool MakesLowShape(uint16_t values) const;

    // A reference, so the switches must outlive the evaluation.
    const Switches& sw;
    int shSize;
    // Indexed by value; an ace is counted at 14, at 1 or at both, as the switches allow.
    int16_t shValueCount[16] = {};
    // Wild cards and bugs are counted apart: a wild card can join any set, a bug only aces, though
    // in a high hand both fill straights and flushes.
    int shWildCount = 0;
    int shBugCount = 0;
    // Bugs not yet spent in a set of aces; NextSideValue uses them up as ace kickers.
    int bugsFree = 0;
    // Bits are ranks here, not values, so an ace has one bit whichever way it counts.
    uint16_t usSuitRanks[kSuitCount] = {};
    int suitCounts[kSuitCount] = {};
    // T is the top value scanned. B is the bottom for sets and kickers, L the bottom for
    // straights, flushes and low wild cards. F is the number of fillers for straights, flushes and
    // shapes, W the number of wild cards added to a set.
    int T, B, L, lowestStraightTop, F, W;
    bool bStraight = false;
    int straightTop = 0;
    bool bFlush = false;
    // Holds only while no suit makes a full flush.
    bool bFourFlush = false;
    // Per suit: strength and four kickers.
    int flushValues[kSuitCount][5];
    // Stays -1 until a suit has been valued.
    int shBestFlushSuitIndex = -1;
};

Evaluation::Evaluation(const uint8_t* cards, int size, const Switches& s) : sw(s), shSize(size) {
    for (int i = 0; i < size; ++i) {
        const int rank = cards[i] & 0x0F;
        if (rank == WildRank.ucRank) {
            ++shWildCount;
        } else if (rank == BugRank.ucRank) {
            ++shBugCount;
        } else if (rank <= AceRank.ucRank) {
            if (rank == AceRank.ucRank) {
                // With both switches on, one ace raises two counts, which lets a single pass find
                // both 10 to A and A to 5.
                if (s.bAllowAceHigh) ++shValueCount[AceHighValue.ucValue];
                if (s.bAllowAceLow) ++shValueCount[AceLowValue.ucValue];
            } else {
                ++shValueCount[rank + 2];
            }
            // The suit is in the high four bits; a card without an ordinary suit still counts by
            // value but towards no flush.
            const int suit = kSuitOrder[cards[i] >> 4];
            if (suit >= 0) {
                usSuitRanks[suit] = static_cast<uint16_t>(usSuitRanks[suit] | Bit(rank));
                ++suitCounts[suit];
            }
        }
    }
    T = s.bAllowAceHigh ? AceHighValue.ucValue : KingValue.ucValue;
    // When aces may be high the scan ends at two, so an ace is not met a second time at 1.
    B = s.bAllowAceHigh ? TwoValue.ucValue : AceLowValue.ucValue;
    L = s.bAllowAceLow ? AceLowValue.ucValue : TwoValue.ucValue;
    // A 2 3 4 5 has top 5; with the low ace off, the lowest straight is 2 to 6.
    lowestStraightTop = s.bAllowAceLow ? FiveValue.ucValue : SixValue.ucValue;
    // In a low hand straights and flushes spoil the hand, so bugs and wild cards are not made to
    // fill them.
    F = s.bHighValue ? shBugCount + shWildCount : 0;
    W = s.bHighValue ? shWildCount : 0;
}

// Callers pass the last value minus one, so no value comes back twice. In K K 7 3 with a bug and
// high aces, the first call finds no ace card, spends the bug and returns 14. When nothing is left
// the result is empty.
int Evaluation::NextSideValue(int from, uint16_t skip) {
    for (int v = from; v >= B; --v) {
        if (skip & Bit(v)) continue;
        if (shValueCount[v] != 0) return v;
        if (IsAceValue(v) && bugsFree > 0) {
            --bugsFree;
            return v;
        }
    }
    return EmptyValue.ucValue;
}

// Fillers are spent on the top, then the bottom, then the middles from the highest down. The
// kickers are written only when the shape is made.
bool Evaluation::TryShape(const Shape& shape, int suit, bool bugServesAsAce, int* kickers) const {
    int fillers = F;
    auto held = [&](int v) { return suit >= 0 ? HeldInSuit(suit, v) : shValueCount[v] != 0; };
    if (!held(shape.top)) {
        // Used for dogs without a suit. With high aces switched off neither a filler nor the bug
        // may stand at 14, so the big dog fails here.
        if (bugServesAsAce && shape.top == AceHighValue.ucValue) {
            // Without a filler the bug is the ace (how it serves a low hand).
            if (fillers > 0 && sw.bAllowAceHigh)
                --fillers;
            else if (!(shBugCount > 0 && sw.bAllowAceHigh))
                return false;
        } else if (fillers > 0) {
            --fillers;
        } else {
            return false;
        }
    }
    // The bottom cannot be skipped, since without it the cards would be no dog or tiger.
    if (!held(shape.bottom)) {
        if (fillers == 0) return false;
        --fillers;
    }
    int missing = -1, missingCount = 0;
    for (int m = 0; m < 4; ++m) {
        if (shValueCount[shape.middles[m]] != 0) continue;
        if (fillers > 0) {
            --fillers;
        } else {
            ++missingCount;
            missing = m;
        }
    }
    // One missing middle is the normal case, as five cards cover six values.
    if (missingCount > 1) return false;
    // K Q J 9 8 lacks the 10, so the kickers are 12, 11, 9 and 8. When no middle is missing, the
    // three highest are taken.
    int k = 0;
    for (int m = 0; m < 4 && k < 3; ++m)
        if (m != missing) kickers[k++] = shape.middles[m];
    kickers[3] = shape.bottom;
    return true;
}

bool Evaluation::TryFlushShapes(const Shape& big, const Shape& little, bool tryBig, int* strength,
                                int* kickers) const {
    // The big shape is tried in all suits first; the little one counts only when no suit makes the
    // big one.
    for (const Shape* shape : {&big, &little}) {
        if (shape == &big && !tryBig) continue;
        bool found = false;
        uint16_t bestKickers = 0;
        for (int suit = 0; suit < kSuitCount; ++suit) {
            // Too few cards in the suit for a flush, even with the fillers.
            if (suitCounts[suit] + F < 5) continue;
            int k[4];
            if (!TryShape(*shape, suit, false, k)) continue;
            // Kickers are at most 13 and fit four bits each, so comparing the packed numbers
            // compares the kickers from the highest down: 12 11 9 8 packs to 0xCB98 and beats 12
            // 10 9 8 at 0xCA98.
            const auto packed = static_cast<uint16_t>(k[0] << 12 | k[1] << 8 | k[2] << 4 | k[3]);
            if (!found || packed > bestKickers) {
                found = true;
                bestKickers = packed;
                for (int i = 0; i < 4; ++i) kickers[i] = k[i];
            }
        }
        if (found) {
            *strength = shape->top;
            return true;
        }
    }
    return false;
}

int Evaluation::StraightFlushTop() const {
    const int extras = shBugCount + shWildCount;
    int best = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (suitCounts[suit] + extras < 5) continue;
        for (int top = T; top >= lowestStraightTop; --top) {
            // The fillers start afresh for every top tried.
            int fillers = extras;
            bool made = true;
            for (int v = top; v > top - 5 && made; --v) {
                if (HeldInSuit(suit, v)) continue;
                if (fillers > 0)
                    --fillers;
                else
                    made = false;
            }
            if (made) {
                // Tops are tried from high to low, so the first one made is the best of this suit;
                // best then compares the suits.
                if (top > best) best = top;
                break;
            }
        }
    }
    return best;
}

// Five values (as a bit set) with a little tiger or little dog shape, or a run, as they count.
bool Evaluation::MakesLowShape(uint16_t values) const {
    // The set must hold five different values. Then a spread of 4 can only be a run, and five
    // values from 3 to 8 or from 2 to 7 are the little tiger or little dog with one middle
    // missing.
    const int lo = std::countr_zero(values);
    const int hi = std::bit_width(values) - 1;
    if (sw.bAllowStraightsAndFlushes && hi - lo == 4) return true;
    if (sw.bAllowTigers && lo == 3 && hi == 8) return true;
    if (sw.bAllowDogs && lo == 2 && hi == 7) return true;
    return false;
}

// Takes the top four values of each qualifying suit, then a fifth, and remembers the best suit. It
// needs bFlush and bFourFlush to be settled first.
void Evaluation::ValueFlushSuits(bool* stopped) {
    *stopped = false;
    for (int suit = 0; suit < kSuitCount && !*stopped; ++suit) {
        const int total = suitCounts[suit] + F;
        // Once a full flush is found bFourFlush is off, so suits with four cards are passed over.
        if (!(total >= 5 || (bFourFlush && total == 4))) continue;
        int fillers = F;
        uint16_t taken = 0;
        int* values = flushValues[suit];
        for (int slot = 0; slot < 4; ++slot) {
            values[slot] = EmptyValue.ucValue;
            for (int v = T; v >= L; --v) {
                if (taken & Bit(v)) continue;
                if (!HeldInSuit(suit, v)) {
                    // A filler becomes the highest value the suit lacks: spades K 9 5 with one
                    // filler and high aces become A K 9 5.
                    if (fillers == 0) continue;
                    --fillers;
                }
                values[slot] = v;
                taken = static_cast<uint16_t>(taken | Bit(v));
                break;
            }
        }
        values[4] = EmptyValue.ucValue;
        // The fifth card of a flush comes from the same suit; that of a four flush comes from
        // outside it.
        if (bFlush) {
            for (int v = T; v >= L; --v) {
                if (!(taken & Bit(v)) && HeldInSuit(suit, v)) {
                    values[4] = v;
                    break;
                }
            }
        } else if (shSize >= 5) {
            if (!sw.bHighValue && shWildCount > 0) {
                // The wild card is the lowest fifth card that makes no run or low shape.
                for (int v = L; v <= T; ++v) {
                    if (taken & Bit(v)) continue;
                    if (!MakesLowShape(static_cast<uint16_t>(taken | Bit(v)))) {
                        values[4] = v;
                        break;
                    }
                }
            } else if (!sw.bHighValue && shBugCount > 0) {
                // The bug is the fifth card and counts as an ace. The search can stop: a low hand
                // has at most five cards, so no other suit can hold four.
                values[4] = sw.bAllowAceHigh ? AceHighValue.ucValue : AceLowValue.ucValue;
                *stopped = true;
            } else {
                // The highest value held in another suit.
                for (int v = T; v >= L && values[4] == EmptyValue.ucValue; --v) {
                    for (int other = 0; other < kSuitCount; ++other) {
                        if (other != suit && HeldInSuit(other, v)) {
                            values[4] = v;
                            break;
                        }
                    }
                }
            }
        }
        KIV_ASSERT(flushValues[suit][0] > EmptyValue.ucValue);
        KIV_ASSERT(flushValues[suit][1] > EmptyValue.ucValue);
        KIV_ASSERT(flushValues[suit][2] > EmptyValue.ucValue);
        KIV_ASSERT(flushValues[suit][3] > EmptyValue.ucValue);
        if (shBestFlushSuitIndex < 0) {
            shBestFlushSuitIndex = suit;
            continue;
        }
        // The first difference decides, from the highest card down; on a full tie the earlier suit
        // stays.
        const int* best = flushValues[shBestFlushSuitIndex];
        for (int i = 0; i < 5; ++i) {
            if (values[i] == best[i]) continue;
            if (values[i] > best[i]) shBestFlushSuitIndex = suit;
            break;
        }
    }
}

// In a low hand a wild card is the lowest value that pairs nothing; kickers stay highest first.
void Evaluation::PlaceLowWildsInSet(int set, int* kickers, int slots) const {
    // The candidate only moves up, so each wild card takes the lowest value still free. A pair of
    // fives with a 3 and two wild cards in a hand with high aces: the first becomes 2, the second
    // skips 3 and becomes 4, and the kickers end as 4 3 2.
    int w = L;
    int wilds = shWildCount;
    if (kickers[0] == EmptyValue.ucValue && wilds > 0) {
        while (w == set) ++w;
        kickers[0] = w++;
        --wilds;
    }
    for (; wilds > 0; --wilds) {
        // Filled slots come first, so the first empty one is the end of the list; when it is full,
        // further wild cards are ignored.
        int slot = 0;
        while (slot < slots && kickers[slot] != EmptyValue.ucValue) ++slot;
        if (slot == slots) break;
        for (bool clash = true; clash;) {
            clash = w == set;
            for (int i = 0; i < slots && !clash; ++i) clash = kickers[i] == w;
            if (clash) ++w;
        }
        // Finds where w belongs and shifts the smaller kickers down, which keeps the order highest
        // first.
        int at = 0;
        while (at < slot && kickers[at] > w) ++at;
        for (int i = slot; i > at; --i) kickers[i] = kickers[i - 1];
        kickers[at] = w++;
    }
}

void Evaluation::PlaceLowWildsNoPair(int* values) const {
    // used holds all values of the hand, wilds those that stand for wild cards and may still be
    // moved.
    uint16_t used = 0, wilds = 0;
    for (int i = 0; i < 5; ++i)
        if (values[i] != EmptyValue.ucValue) used = static_cast<uint16_t>(used | Bit(values[i]));
    for (int i = 0; i < shWildCount; ++i) {
        int v = L;
        while (v < 15 && (used & Bit(v))) ++v;
        used = static_cast<uint16_t>(used | Bit(v));
        wilds = static_cast<uint16_t>(wilds | Bit(v));
    }
    auto highest = [](uint16_t bits) { return std::bit_width(bits) - 1; };
    auto move = [&used, &wilds](int from, int to) {
        used = static_cast<uint16_t>((used & ~Bit(from)) | Bit(to));
        wilds = static_cast<uint16_t>((wilds & ~Bit(from)) | Bit(to));
    };
    // The lowest free values can form a run or a little shape, which would spoil the low. While
    // they do, the highest wild card goes one above the top card: 2 3 4 5 and a wild card first
    // give 6, a run, then 7, a little dog where dogs count, then 8.
    if (shSize == 5 && sw.bAllowStraightsAndFlushes) {
        // The lowest value is L at the start, since the first wild card took L unless a card
        // already held it.
        int lo = L, hi = highest(used);
        while (hi < AceHighValue.ucValue &&
               (hi == lo + 4 || (sw.bAllowTigers && hi == EightValue.ucValue && lo == ThreeValue.ucValue) ||
                (sw.bAllowDogs && hi == SevenValue.ucValue && lo == TwoValue.ucValue))) {
            const auto below = static_cast<uint16_t>(wilds & (Bit(hi + 1) - 1));
            // No wild card is left to move, so the hand stays as it is.
            if (below == 0) break;
            move(highest(below), hi + 1);
            lo = std::countr_zero(used);
            ++hi;
        }
    } else if (shSize == 5 && sw.bAllowDogs && !sw.bAllowAceLow) {
        // Without straights only the little dog has to be avoided here.
        if (highest(used) == SevenValue.ucValue && L == TwoValue.ucValue) {
            // Moving the wild card off the two breaks the dog and keeps a seven-high hand: 7 5 4 3
            // with a wild card becomes 7 6 5 4 3.
            if (wilds & Bit(TwoValue.ucValue)) {
                int v = ThreeValue.ucValue;
                while (used & Bit(v)) ++v;
                move(TwoValue.ucValue, v);
            } else if (const auto below = static_cast<uint16_t>(wilds & (Bit(8) - 1))) {
                // With a natural two the dog can only be broken at the top, so the hand becomes
                // eight high.
                move(highest(below), EightValue.ucValue);
            }
        }
    }
    // Rewrites the values highest first, as MakeValue expects the kickers.
    int slot = 0;
    for (int v = T; v >= L && slot < 5; --v)
        if (used & Bit(v)) values[slot++] = v;
    while (slot < 5) values[slot++] = EmptyValue.ucValue;
}

// Tries the categories in falling order and returns the first that fits, so later steps rely on
// the earlier ones having failed. The order of the blocks is the ranking of the hands.
PokerHandValue Evaluation::Run() {
    // Largest and second largest sets; among equal counts the higher value.
    int most = EmptyValue.ucValue, mostCount = 0;
    for (int v = T; v >= B; --v) {
        // The strict comparison on a scan from the top leaves the higher value in place among
        // equal counts.
        if (SetCount(v) > mostCount) {
            mostCount = SetCount(v);
            most = v;
        }
    }
    // A high hand of nothing but wild cards has no natural value, so they stand for the highest
    // one.
    if (mostCount == 0 && sw.bHighValue) most = T;
    int second = EmptyValue.ucValue, secondCount = 0;
    for (int v = T; v >= B; --v) {
        if (v != most && SetCount(v) > secondCount) {
            secondCount = SetCount(v);
            second = v;
        }
    }
    // Bugs are already in the count if the set is aces; W adds the wild cards of a high hand to
    // any set.
    if (mostCount + W >= 5) return MakeValue(FiveOfAKind, most);

    // Four cards are let in only for the four flush; they cannot complete a straight or flush.
    if (sw.bAllowStraightsAndFlushes && (shSize >= 5 || (shSize == 4 && sw.bAllowFourFlush))) {
        // Goes from the highest top down and stops at the first straight made.
        for (int top = T; top >= lowestStraightTop && !bStraight; --top) {
            int fillers = F;
            bool made = true;
            for (int v = top; v > top - 5 && made; --v) {
                if (shValueCount[v] != 0) continue;
                // In a low hand the bug is only an ace.
                if (!sw.bHighValue && shBugCount > 0 && IsAceValue(v)) continue;
                if (fillers > 0)
                    --fillers;
                else
                    made = false;
            }
            if (made) {
                bStraight = true;
                straightTop = top;
            }
        }
        for (int suit = 0; suit < kSuitCount; ++suit) {
            if (suitCounts[suit] + F >= 5) {
                bFlush = true;
                // A four flush noted for an earlier suit must not outlive a real flush.
                bFourFlush = false;
                break;
            }
            if (sw.bAllowFourFlush && suitCounts[suit] + F == 4) bFourFlush = true;
        }
        int strength = 0, k[4] = {};
        if (bFlush && sw.bAllowTigers && TryFlushShapes(kBigTiger, kLittleTiger, true, &strength, k))
            return MakeValue(TigerFlush, strength, k[0], k[1], k[2], k[3]);
        if (bFlush && sw.bAllowDogs && TryFlushShapes(kBigDog, kLittleDog, sw.bAllowAceHigh, &strength, k))
            return MakeValue(DogFlush, strength, k[0], k[1], k[2], k[3]);
        if (bFlush && bStraight) {
            // In a low hand F is 0, so a flush needs five suited cards and leaves no room for a
            // bug or wild card.
            KIV_ASSERT(sw.bHighValue || ((shBugCount + shWildCount) == 0));
            // In a hand of more than five cards the straight and the flush may use different
            // cards; then the top is 0 and the hand goes on to the later tests.
            if (const int top = StraightFlushTop()) return MakeValue(StraightFlush, top);
        }
    }

    // Bugs counted in a set of aces must not serve again as a kicker.
    bugsFree = IsAceValue(most) ? 0 : shBugCount;
    if (mostCount + W == 4) {
        int kicker = EmptyValue.ucValue;
        // In a low hand the four cards are natural and the fifth is the wild card, so it becomes
        // the lowest value that is not the set's own.
        if (!sw.bHighValue && shWildCount > 0)
            kicker = most == L ? L + 1 : L;
        else if (shSize >= 5)
            kicker = NextSideValue(T, Bit(most));
        return MakeValue(FourOfAKind, most, kicker);
    }
    // The wild cards are used up in the larger set, so the smaller one must be paired without
    // them.
    if (mostCount + W == 3 && secondCount >= 2) {
        int ucFullHouseMinorIndex = second;
        // The second largest set is not always the best pair: K K K 5 5 5 9 9 is kings over nines,
        // so the highest value with two or more cards is looked up.
        if (secondCount >= 3) {
            ucFullHouseMinorIndex = EmptyValue.ucValue;
            for (int v = T; v >= B && !ucFullHouseMinorIndex; --v)
                if (v != most && SetCount(v) >= 2) ucFullHouseMinorIndex = v;
        }
        KIV_ASSERT(ucFullHouseMinorIndex > EmptyValue.ucValue);
        return MakeValue(FullHouse, most, ucFullHouseMinorIndex);
    }

    // Run reads only bFlush and the best suit afterwards; stopped matters inside the call.
    bool stopped = false;
    if (bFlush || bFourFlush) ValueFlushSuits(&stopped);
    if (bFlush && shBestFlushSuitIndex >= 0) {
        const int* v = flushValues[shBestFlushSuitIndex];
        return MakeValue(Flush, v[0], v[1], v[2], v[3], v[4]);
    }

    // Stands outside the block for straights and flushes, so tigers and dogs also count when those
    // are switched off.
    if (sw.bAllowTigers && shSize >= 5) {
        int k[4];
        if (TryShape(kBigTiger, -1, false, k) || TryShape(kLittleTiger, -1, false, k))
            return MakeValue(Tiger, k[3] == kBigTiger.bottom ? kBigTiger.top : kLittleTiger.top, k[0], k[1],
                             k[2], k[3]);
    }
    // Passes true so that a low hand, which has no fillers, can use its bug as the ace of the big
    // dog.
    if (sw.bAllowDogs && shSize >= 5) {
        int k[4];
        if (TryShape(kBigDog, -1, true, k) || TryShape(kLittleDog, -1, true, k))
            return MakeValue(Dog, k[3] == kBigDog.bottom ? kBigDog.top : kLittleDog.top, k[0], k[1], k[2],
                             k[3]);
    }
    if (bStraight) return MakeValue(Straight, straightTop);

    if (mostCount + W == 3) {
        int k[2] = {};
        // The size checks limit the kickers to the cards there are, and each search starts below
        // the last kicker.
        if (shSize >= 4) k[0] = NextSideValue(T, Bit(most));
        if (shSize >= 5 && k[0]) k[1] = NextSideValue(k[0] - 1, Bit(most));
        if (!sw.bHighValue && shWildCount > 0) PlaceLowWildsInSet(most, k, 2);
        return MakeValue(ThreeOfAKind, most, k[0], k[1]);
    }
    // No wild card of a high hand can be left here, as it would have made three of a kind or
    // better.
    if (mostCount == 2 && secondCount == 2) {
        // With low aces a pair of kings outranks a pair of aces, so a bug can sit in the second
        // pair and is then spent.
        if (IsAceValue(second)) bugsFree = 0;
        int kicker = EmptyValue.ucValue;
        if (shSize >= 5) kicker = NextSideValue(T, static_cast<uint16_t>(Bit(most) | Bit(second)));
        // The wild card of a low hand is the fifth card and takes the lowest value that matches
        // neither pair.
        if (!sw.bHighValue && shWildCount > 0 && kicker == EmptyValue.ucValue) {
            kicker = L;
            while (kicker == most || kicker == second) ++kicker;
        }
        return MakeValue(TwoPair, most, second, kicker);
    }
    // Ranks above one pair and below two pair.
    if (bFourFlush && shBestFlushSuitIndex >= 0) {
        const int* v = flushValues[shBestFlushSuitIndex];
        KIV_ASSERT((shSize < 5) || (v[4] != EmptyValue.ucValue));
        return MakeValue(FourFlush, v[0], v[1], v[2], v[3], v[4]);
    }
    // In a high hand one wild card pairs the highest card: K 9 7 3 with a wild card is a pair of
    // kings with 9 7 3.
    if (mostCount + W == 2) {
        int k[3] = {};
        if (shSize >= 3) k[0] = NextSideValue(T, Bit(most));
        if (shSize >= 4 && k[0]) k[1] = NextSideValue(k[0] - 1, Bit(most));
        if (shSize >= 5 && k[1]) k[2] = NextSideValue(k[1] - 1, Bit(most));
        if (!sw.bHighValue && shWildCount > 0) PlaceLowWildsInSet(most, k, 3);
        return MakeValue(OnePair, most, k[0], k[1], k[2]);
    }

    // Nothing is paired here, so most is simply the highest value. It is empty when a low hand
    // holds only wild cards, and PlaceLowWildsNoPair then supplies all the values.
    int values[5] = {most};
    for (int slot = 1; slot < 5 && slot < shSize; ++slot)
        if (values[slot - 1] > EmptyValue.ucValue) values[slot] = NextSideValue(values[slot - 1] - 1, 0);
    if (!sw.bHighValue && shWildCount > 0) PlaceLowWildsNoPair(values);
    // A run of five would have returned as a straight, and the wild cards have been moved clear of
    // one.
    KIV_ASSERT((shSize < 5) || !sw.bAllowStraightsAndFlushes || (values[0] != (values[1] + 1)) ||
               (values[1] != (values[2] + 1)) || (values[2] != (values[3] + 1)) ||
               (values[3] != (values[4] + 1)));
    return MakeValue(NoPair, values[0], values[1], values[2], values[3], values[4]);
}

// Splits the cases that one valuation cannot settle and calls itself for the parts; each such call
// has five cards or one ace switch fewer, so it ends.
PokerHandValue EvaluateCards(const uint8_t* cards, int size, const Switches& s) {
    // With neither ace value allowed an ace would have no value, so a default value is returned.
    if (!KIV_ASSERT(s.bAllowAceHigh || s.bAllowAceLow)) return PokerHandValue();
    if (size == 0) return MakeValue(NoPair, EmptyValue.ucValue);
    // A low hand is the best five of its cards, so each choice of five is valued and the smallest
    // order key kept; seven cards make 21 choices.
    if (!s.bHighValue && size > 5) {
        PokerHandValue best = WorstLowPokerHandValue();
        uint8_t subset[5];
        CombinationEnumerator subsets(size, 5);
        while (subsets.Next()) {
            for (int32_t i = 0; i < 5; ++i) subset[i] = cards[subsets.GetIndex(i)];
            const PokerHandValue value = EvaluateCards(subset, 5, s);
            if (value.GetOrderKey() < best.GetOrderKey()) best = value;
        }
        return best;
    }
    // In a low hand the ace is tried as high and as low, and the smaller key wins. High hands need
    // no second pass, since their counts hold the ace at both ends.
    if (!s.bHighValue && s.bAllowAceHigh && s.bAllowAceLow) {
        Switches highAces = s, lowAces = s;
        highAces.bAllowAceLow = false;
        lowAces.bAllowAceHigh = false;
        const PokerHandValue first = EvaluateCards(cards, size, highAces);
        const PokerHandValue second = EvaluateCards(cards, size, lowAces);
        return first.GetOrderKey() < second.GetOrderKey() ? first : second;
    }
    return Evaluation(cards, size, s).Run();
}

}  // namespace pokerhandevaluate

PokerHandValue PokerHand::Evaluate(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                   bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                   bool bAllowDogs) const {
    // Positional, so two switches swapped here would still compile and value hands by the wrong
    // rules.
    const pokerhandevaluate::Switches s{
        bHighValue,      bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
        bAllowFourFlush, bAllowTigers,  bAllowDogs};
    return pokerhandevaluate::EvaluateCards(Cards(), shSize, s);
}
