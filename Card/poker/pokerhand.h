// A short, growable list of poker cards, the value type all the hand logic works on: the
// evaluator (pokerhandevaluate.cpp), best-hand choices and suit-card values (pokerhand.cpp), the
// draw and lowball classifications (pokerhanddraw.cpp, pokerhandlowball.cpp).
//
// The hand keeps its cards' bytes; a card read back from it has no actor. Seven cards live
// inline, so building and evaluating a hand of up to seven cards never allocates; past that the
// store grows by seven places at a time.
#pragma once

#include <cstdint>

#include "Card/poker/pokercard.h"
#include "Card/poker/pokerhandvalue.h"

class PokerHand {
public:
    PokerHand() = default;
    PokerHand(const PokerHand& other);
    PokerHand(PokerHand&& other) noexcept;
    PokerHand& operator=(const PokerHand& other);
    PokerHand& operator=(PokerHand&& other) noexcept;
    ~PokerHand();

    int16_t GetSize() const { return shSize; }
    // Places the store holds: 7 inline, then multiples of 7.
    int16_t GetCapacity() const { return shCapacity; }
    // The card at a position 0 .. size - 1 (reported outside that: no card).
    PokerCard GetCard(int16_t index) const;
    uint8_t GetSuitAndRank(int16_t index) const;

    // Appends a copy; an ordinary card the hand holds already is reported and appended anyway.
    const PokerCard& AddCard(const PokerCard& pcAdd);
    // Moves the last card into the removed card's place. A card the hand lacks is reported and
    // the hand stays as it was.
    const PokerCard& RemoveCard(const PokerCard& card);
    bool ContainsCard(const PokerCard& card) const;
    // Keeps the store.
    void Clear() { shSize = 0; }

    // rhs's cards first, then this hand's.
    PokerHand operator+(const PokerHand& rhs) const;
    PokerHand& operator+=(const PokerHand& rhs);
    // Removes the cards of rhs that this hand holds, in rhs's order.
    PokerHand operator-(const PokerHand& rhs) const;
    PokerHand& operator-=(const PokerHand& rhs);

    // The most cards of one ordinary suit.
    int16_t GetLargestSuitCount() const;
    // How far the distinct values are from a straight (aces either way).
    int16_t GetStraightGaps() const;

    // The hand's value under the seven switches; bugs and wild cards fill in. The module uses
    // the high set (true, true, true, true, false, false, false), the ace-to-five low set
    // (false, false, true, false, false, false, false) and the low set with the ace either way
    // (false, true, true, false, false, false, false). Both ace switches off: reported, no value.
    PokerHandValue Evaluate(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                            bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                            bool bAllowDogs) const;

    // The best five cards (greater for a high search, smaller for a low one; the first subset
    // of equal value is kept); a copy when the hand has five cards or fewer.
    PokerHand GetBestFive(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                          bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                          bool bAllowDogs) const;
    // The best hand of exactly two of this hand's 2 or 4 cards with three widow cards (the
    // whole widow when it has three or fewer).
    PokerHand GetBestOwnAndWidowHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                     bool bAllowAceLow, bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                     bool bAllowTigers, bool bAllowDogs) const;
    PokerHandValue EvaluateOwnAndWidow(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                       bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                       bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const;
    // One-card valuations compared as low values (smaller wins); the worst low value when the
    // hand lacks the card.
    PokerHandValue GetHighSpadeValue() const;
    PokerHandValue GetSuitCardValue(PokerCardSuit suit, bool high) const;
    PokerHandValue GetQueenOfSpadesValue() const;

    // Five-card draw, high: index 0..28 of the hand as dealt, 29..31 of a drawing hand (-1:
    // none), and the discards for an index. Bluff index -1 draws by the hand, 0 stands pat, 1
    // and 2 draw exactly one or two cards to no pair, one pair or three of a kind.
    static constexpr int16_t DRAWNUMBEROFINDICES = 32;
    int16_t GetDrawHandIndex() const;
    int16_t GetDrawingHandIndex() const;
    void ChooseDrawDiscards(int16_t shHandIndex, bool* bDiscard, int16_t shBluffIndex) const;

    // Lowball (ace-to-five): index 0..41 as dealt; 42..49, 50..58 and 59..68 after drawing one,
    // two or three cards (-1: that draw leaves a pair); and the discards for an index.
    static constexpr int16_t LOWBALLNUMBEROFINDICES = 69;
    int16_t GetLowballHandIndex() const;
    int16_t GetLowballOneCardDrawIndex() const;
    int16_t GetLowballTwoCardDrawIndex() const;
    int16_t GetLowballThreeCardDrawIndex() const;
    void ChooseLowballDiscards(int16_t shHandIndex, bool* bDiscard) const;

private:
    static constexpr int16_t kStoreStep = 7;

    const uint8_t* Cards() const { return pucHeap ? pucHeap : aucInline; }
    uint8_t* Cards() { return pucHeap ? pucHeap : aucInline; }
    // Appends without the duplicate check.
    void AddSuitAndRank(uint8_t suitAndRank);
    void CopyFrom(const PokerHand& other);
    void Release();
    int16_t FindSuitAndRank(uint8_t suitAndRank) const;

    uint8_t* pucHeap = nullptr;
    int16_t shSize = 0;
    int16_t shCapacity = kStoreStep;
    uint8_t aucInline[kStoreStep] = {};
};
