// Lowball draw (ace-to-five, straights and flushes not counted): the hand index, the indices of
// the one-, two- and three-card draws, and the discards.
#include <algorithm>

#include "Card/poker/pokerhand.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandlowball {

constexpr int kCards = 5;

// The evaluated hand as plain numbers. The code below reads s as the top card, the pair, the
// higher of two pairs or the three or four of a kind, and the kickers as the remaining values from
// high to low; with two pairs, k1 is the lower pair.
struct LowParts {
    PokerHandCategory category;
    int s, k1, k2, k3;
};

LowParts EvaluateLow(const PokerHand& hand) {
    const PokerHandValue phv = hand.Evaluate(false, false, true, false, false, false, false);
    return {phv.GetCategory(), phv.GetStrength().ucValue, phv.GetKicker1().ucValue, phv.GetKicker2().ucValue,
            phv.GetKicker3().ucValue};
}

int LowValueAt(const PokerHand& hand, int16_t i) {
    // Aces count low here so that a card's value can be matched against the s and k values from
    // EvaluateLow.
    return PokerCardRank(hand.GetSuitAndRank(i) & 0x0F).GetAceLowValue().ucValue;
}

// v from 'first' to Ten maps from 'base' up; above Ten is the last index.
int16_t MapDrawValue(int v, int first, int base) {
    // A negative value means that the hand does not suit this kind of draw, and it is passed on as
    // index -1.
    if (v < 0) return -1;
    // Values above ten share one index. The one-card draw, with first 4 and base 42, maps 4 to 42
    // and ten to 48, and everything higher to 49, just below the base of the two-card draw.
    if (v > TenValue.ucValue) return static_cast<int16_t>(base + TenValue.ucValue - first + 1);
    return static_cast<int16_t>(base + std::max(v, first) - first);
}

void ThrowEvery(const PokerHand& hand, bool* bDiscard, int value) {
    for (int16_t i = 0; i < kCards; ++i)
        if (LowValueAt(hand, i) == value) bDiscard[i] = true;
}

// The first card of that value not thrown yet.
void ThrowFirst(const PokerHand& hand, bool* bDiscard, int value) {
    // Skipping cards already thrown lets two calls with the same value throw two different cards,
    // as three of a kind needs.
    int16_t shTemp = 0;
    while (shTemp < kCards && (bDiscard[shTemp] || LowValueAt(hand, shTemp) != value)) ++shTemp;
    // The check also guards the array: if no card matches, nothing is marked.
    if (KIV_ASSERT(shTemp < 5)) bDiscard[shTemp] = true;
}

// Takes back the first thrown card of that value.
void KeepFirst(const PokerHand& hand, bool* bDiscard, int value) {
    int16_t shTemp = 0;
    while (shTemp < kCards && !(bDiscard[shTemp] && LowValueAt(hand, shTemp) == value)) ++shTemp;
    if (KIV_ASSERT(shTemp < 5)) bDiscard[shTemp] = false;
}

int CountThrown(const bool* bDiscard) {
    return static_cast<int>(std::count(bDiscard, bDiscard + kCards, true));
}

}  // namespace pokerhandlowball

int16_t PokerHand::GetLowballHandIndex() const {
    const pokerhandlowball::LowParts p = pokerhandlowball::EvaluateLow(*this);
    // A higher index is a better low hand. Two pairs or worse share 0, and pairs take 1 to 11:
    // jacks or higher give 1, tens 2 and aces 12 - 1 = 11.
    if (p.category >= TwoPair) return 0;
    if (p.category == OnePair) {
        if (p.s >= JackValue.ucValue) return 1;
        return static_cast<int16_t>(12 - p.s);
    }
    KIV_ASSERT(p.category == NoPair);
    // King, queen and jack high are split into three groups each by the second card, filling 12 to
    // 20.
    switch (p.s) {
        case 13:
            return p.k1 <= 6 ? 14 : p.k1 <= 9 ? 13 : 12;
        case 12:
            return p.k1 <= 6 ? 17 : p.k1 <= 8 ? 16 : 15;
        case 11:
            return p.k1 <= 6 ? 20 : p.k1 <= 8 ? 19 : 18;
        default:
            break;
    }
    // The second card runs from the one just below the top down to Four.
    struct Row {
        int top, first;
    };
    // Each row starts where the one before it ends. Ten high with a nine gives 21 and with a four
    // 21 + 10 - 1 - 4 = 26, so nine high starts at 27; the best hand, five high, gets 41.
    static constexpr Row kRows[] = {{10, 21}, {9, 27}, {8, 32}, {7, 36}, {6, 39}, {5, 41}};
    for (const Row& row : kRows) {
        if (p.s != row.top) continue;
        if (p.k1 >= FourValue.ucValue && p.k1 < row.top)
            return static_cast<int16_t>(row.first + row.top - 1 - p.k1);
        break;
    }
    KIV_ASSERT(0);
    return 0;
}

int16_t PokerHand::GetLowballOneCardDrawIndex() const {
    const pokerhandlowball::LowParts p = pokerhandlowball::EvaluateLow(*this);
    int v = -1;
    // The index describes the highest of the four cards kept. Without a pair the top card goes and
    // k1 leads; with a pair one of its cards goes, and the other may still be the highest. Other
    // hands keep -1.
    if (p.category == NoPair) v = p.k1;
    if (p.category == OnePair) v = std::max(p.s, p.k1);
    return pokerhandlowball::MapDrawValue(v, 4, 42);
}

int16_t PokerHand::GetLowballTwoCardDrawIndex() const {
    const pokerhandlowball::LowParts p = pokerhandlowball::EvaluateLow(*this);
    int v = -1;
    if (p.category == NoPair) v = p.k2;
    // Three different values stay. A pair above k1 goes completely; otherwise one of its cards and
    // k1 go. Fives with 9, 8 and 2 keep 8, 5 and 2, so v is 8 and the index 50 + 8 - 3 = 55.
    if (p.category == OnePair) v = p.s > p.k1 ? p.k1 : p.s > p.k2 ? p.s : p.k2;
    if (p.category == TwoPair) v = std::max(p.s, p.k2);
    if (p.category == ThreeOfAKind) v = std::max(p.s, p.k1);
    return pokerhandlowball::MapDrawValue(v, 3, 50);
}

int16_t PokerHand::GetLowballThreeCardDrawIndex() const {
    const pokerhandlowball::LowParts p = pokerhandlowball::EvaluateLow(*this);
    int v = -1;
    if (p.category == NoPair) {
        v = p.k3;
    } else if (p.category == OnePair) {
        // The two lowest different values stay and v is the higher of them. Nines with king, 4 and
        // 2 keep 4 and 2, giving 59 + 4 - 2 = 61.
        v = p.s > p.k2 ? p.k2 : p.s > p.k3 ? p.s : p.k3;
    } else if (p.category == TwoPair) {
        v = p.s > p.k2 ? std::max(p.k1, p.k2) : p.s;
    } else if (p.category == ThreeOfAKind) {
        v = p.s > p.k1 ? p.k1 : p.s > p.k2 ? p.s : p.k2;
    } else if (p.category == FullHouse || p.category == FourOfAKind) {
        v = std::max(p.s, p.k1);
    } else {
        KIV_ASSERT(0);
    }
    return pokerhandlowball::MapDrawValue(v, 2, 59);
}

void PokerHand::ChooseLowballDiscards(int16_t shHandIndex, bool* bDiscard) const {
    using namespace pokerhandlowball;
    // Cleared first, because a hand that stands returns early and the helpers below change just
    // the cards they match.
    for (int i = 0; i < kCards; ++i) bDiscard[i] = false;
    KIV_ASSERT(shHandIndex >= 0);
    KIV_ASSERT(shHandIndex < LOWBALLNUMBEROFINDICES);
    if (shHandIndex <= 41) return;
    const LowParts p = EvaluateLow(*this);
    // The index range alone decides how many cards go: 42 to 49 one, 50 to 58 two, above that
    // three. The index must come from this same hand; three of a kind with an index of 45 would
    // throw nothing and fail the count check.
    if (shHandIndex <= 49) {
        if (p.category == NoPair) ThrowEvery(*this, bDiscard, p.s);
        if (p.category == OnePair) ThrowFirst(*this, bDiscard, p.s);
        KIV_ASSERT(CountThrown(bDiscard) == 1);
        return;
    }
    if (shHandIndex <= 58) {
        if (p.category == NoPair) {
            ThrowEvery(*this, bDiscard, p.s);
            ThrowEvery(*this, bDiscard, p.k1);
        } else if (p.category == OnePair) {
            // These comparisons must follow the ones in the draw index methods, or the cards kept
            // would no longer match the index.
            if (p.s > p.k1) {
                ThrowEvery(*this, bDiscard, p.s);
            } else {
                ThrowFirst(*this, bDiscard, p.s);
                ThrowEvery(*this, bDiscard, p.k1);
            }
        } else if (p.category == TwoPair) {
            ThrowFirst(*this, bDiscard, p.s);
            ThrowFirst(*this, bDiscard, p.k1);
        } else if (p.category == ThreeOfAKind) {
            ThrowFirst(*this, bDiscard, p.s);
            ThrowFirst(*this, bDiscard, p.s);
        }
        KIV_ASSERT(CountThrown(bDiscard) == 2);
        return;
    }
    if (p.category == NoPair) {
        ThrowEvery(*this, bDiscard, p.s);
        ThrowEvery(*this, bDiscard, p.k1);
        ThrowEvery(*this, bDiscard, p.k2);
    } else if (p.category == OnePair) {
        // A pair above k2 goes with k1, leaving k2 and k3. A lower pair keeps one card beside k3.
        if (p.s > p.k2) {
            ThrowEvery(*this, bDiscard, p.s);
            ThrowEvery(*this, bDiscard, p.k1);
        } else {
            ThrowEvery(*this, bDiscard, p.k1);
            ThrowEvery(*this, bDiscard, p.k2);
            ThrowFirst(*this, bDiscard, p.s);
        }
    } else if (p.category == TwoPair) {
        // Of the three values the highest goes completely. If that is the odd card, one card of
        // each pair stays; otherwise one of the lower pair stays with the odd card.
        if (p.k2 > p.s) {
            ThrowEvery(*this, bDiscard, p.k2);
            ThrowFirst(*this, bDiscard, p.s);
            ThrowFirst(*this, bDiscard, p.k1);
        } else {
            ThrowEvery(*this, bDiscard, p.s);
            ThrowFirst(*this, bDiscard, p.k1);
        }
    } else if (p.category == ThreeOfAKind) {
        ThrowEvery(*this, bDiscard, p.s);
        // With k1 above the three of a kind, one of the three comes back and k1 goes in its place,
        // so the count stays at three.
        if (p.s <= p.k1) {
            KeepFirst(*this, bDiscard, p.s);
            ThrowEvery(*this, bDiscard, p.k1);
        }
    } else if (p.category == FullHouse) {
        // Two of the three equal cards and one of the pair go, which leaves one card of each
        // value.
        ThrowEvery(*this, bDiscard, p.s);
        KeepFirst(*this, bDiscard, p.s);
        ThrowFirst(*this, bDiscard, p.k1);
    } else if (p.category == FourOfAKind) {
        ThrowEvery(*this, bDiscard, p.s);
        KeepFirst(*this, bDiscard, p.s);
    } else {
        KIV_ASSERT(0);
    }
    KIV_ASSERT(CountThrown(bDiscard) == 3);
}
