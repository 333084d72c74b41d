// A poker hand reduced to one value whose plain ordering is the ordering of hands: category and
// strength in one byte, then four kicker nibbles, most important first. For lowball the smaller
// value is the better hand.
#pragma once

#include <cstdint>

#include "Card/poker/pokercardtypes.h"

// A category in the high nibble.
class PokerHandCategory {
public:
    constexpr explicit PokerHandCategory(uint8_t category = 0) : ucCategory(category) {}
    constexpr bool operator==(const PokerHandCategory& o) const { return ucCategory == o.ucCategory; }
    constexpr bool operator!=(const PokerHandCategory& o) const { return ucCategory != o.ucCategory; }
    constexpr bool operator<(const PokerHandCategory& o) const { return ucCategory < o.ucCategory; }
    constexpr bool operator<=(const PokerHandCategory& o) const { return ucCategory <= o.ucCategory; }
    constexpr bool operator>(const PokerHandCategory& o) const { return ucCategory > o.ucCategory; }
    constexpr bool operator>=(const PokerHandCategory& o) const { return ucCategory >= o.ucCategory; }

    uint8_t ucCategory;
};

inline constexpr PokerHandCategory NoPair{0x10};
inline constexpr PokerHandCategory OnePair{0x20};
inline constexpr PokerHandCategory FourFlush{0x30};
inline constexpr PokerHandCategory TwoPair{0x40};
inline constexpr PokerHandCategory ThreeOfAKind{0x50};
inline constexpr PokerHandCategory Straight{0x60};
inline constexpr PokerHandCategory Dog{0x70};
inline constexpr PokerHandCategory Tiger{0x80};
inline constexpr PokerHandCategory Flush{0x90};
inline constexpr PokerHandCategory FullHouse{0xA0};
inline constexpr PokerHandCategory FourOfAKind{0xB0};
inline constexpr PokerHandCategory StraightFlush{0xC0};
// The whole first byte of an ace-high straight flush, not a category nibble.
inline constexpr PokerHandCategory RoyalFlush{0xCE};
inline constexpr PokerHandCategory DogFlush{0xD0};
inline constexpr PokerHandCategory TigerFlush{0xE0};
inline constexpr PokerHandCategory FiveOfAKind{0xF0};

class PokerHandValue {
public:
    // No hand: first byte 0, which no accessor or comparison accepts.
    PokerHandValue() = default;
    PokerHandValue(PokerHandCategory category, PokerCardValue strength, PokerCardValue kicker1 = EmptyValue,
                   PokerCardValue kicker2 = EmptyValue, PokerCardValue kicker3 = EmptyValue,
                   PokerCardValue kicker4 = EmptyValue)
        : ucCategoryAndStrength(static_cast<uint8_t>(category.ucCategory + strength.ucValue)),
          usKickers(static_cast<uint16_t>(kicker1.ucValue << 12 | kicker2.ucValue << 8 |
                                          kicker3.ucValue << 4 | kicker4.ucValue)) {}

    PokerHandCategory GetCategory() const;
    // RoyalFlush for an ace-high straight flush, else the category.
    PokerHandCategory GetDisplayCategory() const;
    bool IsRoyalFlush() const;
    PokerCardValue GetStrength() const;
    PokerCardValue GetKicker1() const;
    PokerCardValue GetKicker2() const;
    PokerCardValue GetKicker3() const;
    PokerCardValue GetKicker4() const;

    bool operator==(const PokerHandValue& phRHS) const;
    bool operator!=(const PokerHandValue& phRHS) const { return !(*this == phRHS); }
    bool operator>(const PokerHandValue& phRHS) const;
    bool operator>=(const PokerHandValue& phRHS) const;
    bool operator<(const PokerHandValue& phRHS) const { return phRHS > *this; }
    bool operator<=(const PokerHandValue& phRHS) const { return phRHS >= *this; }

    // Both parts as one number in hand order, unchecked: for tables and sorting.
    uint32_t GetOrderKey() const { return static_cast<uint32_t>(ucCategoryAndStrength) << 16 | usKickers; }

    uint8_t ucCategoryAndStrength = 0;
    uint16_t usKickers = 0;
};

// The lowest high value (first byte 0x10) and the worst low value (0xFE), where searches start.
inline PokerHandValue LowestHighPokerHandValue() {
    return PokerHandValue(NoPair, EmptyValue);
}
inline PokerHandValue WorstLowPokerHandValue() {
    return PokerHandValue(FiveOfAKind, AceHighValue);
}
