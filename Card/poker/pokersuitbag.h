// A compact set of cards, normally the cards a player has not seen: one rank mask per suit
// (bit r for rank r, Two 0 .. Ace 12) and counts of bugs and wild cards. Cards are taken out
// spades first, each suit from the Two up, then the bugs, then the wild cards.
#pragma once

#include <cstdint>

class PokerCard;
class PokerHand;

class PokerSuitBag {
public:
    // Unset (usSpades 0xFFFF) until filled or cleared.
    PokerSuitBag() = default;

    void FillDeck();
    void Clear();
    void AddCard(const PokerCard& card);
    void AddHand(const PokerHand& hand);
    void RemoveCard(const PokerCard& card);
    void RemoveHand(const PokerHand& hand);
    // Writes the next card into card; false when the bag is empty.
    bool TakeCard(PokerCard& card);
    bool ContainsCard(const PokerCard& card) const;

    uint16_t& GetSuitMask(const PokerCard& card);
    // Gives card the lowest rank set in the mask and clears that bit.
    static void TakeLowestRank(uint16_t& usSuitBag, PokerCard& card);

    uint16_t usSpades = 0xFFFF;
    uint16_t usHearts = 0;
    uint16_t usDiamonds = 0;
    uint16_t usClubs = 0;
    uint8_t ucBugs = 0;
    uint8_t ucWilds = 0;

private:
    uint16_t GetSuitMaskOf(uint8_t suitAndRank) const;
};
