// The poker module's one-byte card types: rank, suit and the value the hand logic counts with,
// and their named constants. A suit (a multiple of 16) plus a rank (below 16) is a card byte.
#pragma once

#include <cstdint>

class PokerCardValue;

class PokerCardRank {
public:
    constexpr explicit PokerCardRank(uint8_t rank = 0) : ucRank(rank) {}
    constexpr bool operator==(const PokerCardRank& other) const { return ucRank == other.ucRank; }
    constexpr bool operator!=(const PokerCardRank& other) const { return ucRank != other.ucRank; }

    // The ace, the bug and the wild card count as the high ace.
    constexpr PokerCardValue GetAceHighValue() const;
    // The ace and the bug count as the low ace; the wild card as the king.
    constexpr PokerCardValue GetAceLowValue() const;

    uint8_t ucRank;
};

class PokerCardSuit {
public:
    constexpr explicit PokerCardSuit(uint8_t suit = 0) : ucSuit(suit) {}
    constexpr bool operator==(const PokerCardSuit& other) const { return ucSuit == other.ucSuit; }
    constexpr bool operator!=(const PokerCardSuit& other) const { return ucSuit != other.ucSuit; }

    uint8_t ucSuit;
};

// 1 the low ace, 2..13, 14 the high ace; 0 no card. Fits a nibble.
class PokerCardValue {
public:
    constexpr explicit PokerCardValue(uint8_t value = 0) : ucValue(value) {}
    constexpr bool operator==(const PokerCardValue& other) const { return ucValue == other.ucValue; }
    constexpr bool operator!=(const PokerCardValue& other) const { return ucValue != other.ucValue; }
    constexpr bool operator<(const PokerCardValue& other) const { return ucValue < other.ucValue; }
    constexpr bool operator<=(const PokerCardValue& other) const { return ucValue <= other.ucValue; }
    constexpr bool operator>(const PokerCardValue& other) const { return ucValue > other.ucValue; }
    constexpr bool operator>=(const PokerCardValue& other) const { return ucValue >= other.ucValue; }

    // Both aces give the ace's rank. Not for the empty value.
    PokerCardRank GetRank() const;

    uint8_t ucValue;
};

inline constexpr PokerCardRank TwoRank{0};
inline constexpr PokerCardRank ThreeRank{1};
inline constexpr PokerCardRank FourRank{2};
inline constexpr PokerCardRank FiveRank{3};
inline constexpr PokerCardRank SixRank{4};
inline constexpr PokerCardRank SevenRank{5};
inline constexpr PokerCardRank EightRank{6};
inline constexpr PokerCardRank NineRank{7};
inline constexpr PokerCardRank TenRank{8};
inline constexpr PokerCardRank JackRank{9};
inline constexpr PokerCardRank QueenRank{10};
inline constexpr PokerCardRank KingRank{11};
inline constexpr PokerCardRank AceRank{12};
inline constexpr PokerCardRank BugRank{13};
inline constexpr PokerCardRank WildRank{14};

inline constexpr PokerCardSuit ClubsSuit{0x10};
inline constexpr PokerCardSuit DiamondsSuit{0x20};
inline constexpr PokerCardSuit HeartsSuit{0x30};
inline constexpr PokerCardSuit SpadesSuit{0x40};
inline constexpr PokerCardSuit BugSuit{0x50};
inline constexpr PokerCardSuit WildSuit{0x60};

inline constexpr PokerCardValue EmptyValue{0};
inline constexpr PokerCardValue AceLowValue{1};
inline constexpr PokerCardValue TwoValue{2};
inline constexpr PokerCardValue ThreeValue{3};
inline constexpr PokerCardValue FourValue{4};
inline constexpr PokerCardValue FiveValue{5};
inline constexpr PokerCardValue SixValue{6};
inline constexpr PokerCardValue SevenValue{7};
inline constexpr PokerCardValue EightValue{8};
inline constexpr PokerCardValue NineValue{9};
inline constexpr PokerCardValue TenValue{10};
inline constexpr PokerCardValue JackValue{11};
inline constexpr PokerCardValue QueenValue{12};
inline constexpr PokerCardValue KingValue{13};
inline constexpr PokerCardValue AceHighValue{14};

constexpr PokerCardValue PokerCardRank::GetAceHighValue() const {
    return ucRank < AceRank.ucRank ? PokerCardValue(static_cast<uint8_t>(ucRank + 2)) : AceHighValue;
}

constexpr PokerCardValue PokerCardRank::GetAceLowValue() const {
    if (ucRank == WildRank.ucRank) return KingValue;
    return ucRank < AceRank.ucRank ? PokerCardValue(static_cast<uint8_t>(ucRank + 2)) : AceLowValue;
}
