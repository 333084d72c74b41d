// Poker hands written as text for the tests: "As Kd 7c W BUG" (ranks 2..9 T J Q K A, suits
// c d h s; W a wild card, BUG the bug), and hand values written back as
// "OnePair(K; A Q 7 -)" (values A K .. 2, a the low ace, - empty).
#pragma once

#include <sstream>
#include <string>

#include "Card/poker/pokerhand.h"

namespace poker_test {

inline PokerCard CardOf(const std::string& text) {
    if (text == "W") return PokerCard(WildRank, WildSuit);
    if (text == "BUG") return PokerCard(BugRank, BugSuit);
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    const auto rank = static_cast<uint8_t>(kRanks.find(text.at(0)));
    const auto suit = static_cast<uint8_t>((kSuits.find(text.at(1)) + 1) * 0x10);
    return PokerCard(PokerCardRank(rank), PokerCardSuit(suit));
}

inline PokerHand HandOf(const std::string& text) {
    PokerHand hand;
    std::istringstream in(text);
    for (std::string token; in >> token;) hand.AddCard(CardOf(token));
    return hand;
}

inline std::string TextOf(const PokerHand& hand) {
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    std::string text;
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        const uint8_t byte = hand.GetSuitAndRank(i);
        if (!text.empty()) text += ' ';
        if ((byte & 0x0F) == WildRank.ucRank)
            text += "W";
        else if ((byte & 0x0F) == BugRank.ucRank)
            text += "BUG";
        else
            text += std::string(1, kRanks.at(byte & 0x0F)) + kSuits.at((byte >> 4) - 1);
    }
    return text;
}

inline std::string ValueName(int value) {
    static const char* const kNames[] = {"-", "a", "2", "3", "4", "5", "6", "7",
                                         "8", "9", "T", "J", "Q", "K", "A", "?"};
    return kNames[value & 0x0F];
}

inline std::string TextOf(const PokerHandValue& v) {
    static const char* const kCategories[] = {"None",          "NoPair",       "OnePair",    "FourFlush",
                                              "TwoPair",       "ThreeOfAKind", "Straight",   "Dog",
                                              "Tiger",         "Flush",        "FullHouse",  "FourOfAKind",
                                              "StraightFlush", "DogFlush",     "TigerFlush", "FiveOfAKind"};
    std::string text = kCategories[v.ucCategoryAndStrength >> 4];
    text += "(" + ValueName(v.ucCategoryAndStrength) + ";";
    for (int shift = 12; shift >= 0; shift -= 4) text += " " + ValueName(v.usKickers >> shift);
    return text + ")";
}

// The switch sets the tests name.
struct Switches {
    bool high, aceHigh, aceLow, straightsAndFlushes, fourFlush, tigers, dogs;
};
inline constexpr Switches kHigh{true, true, true, true, false, false, false};
inline constexpr Switches kAceToFive{false, false, true, false, false, false, false};
inline constexpr Switches kLowEitherAce{false, true, true, false, false, false, false};

inline PokerHandValue Evaluate(const PokerHand& hand, const Switches& s) {
    return hand.Evaluate(s.high, s.aceHigh, s.aceLow, s.straightsAndFlushes, s.fourFlush, s.tigers, s.dogs);
}

}  // namespace poker_test
