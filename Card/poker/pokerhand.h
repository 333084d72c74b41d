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
#include "Card/poker/pokersuitbag.h"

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

    // ---- Texas hold'em (two own cards)
    static constexpr int16_t MAXTEXASHOLDEMHANDSTRENGTH = 6;
    // Class 1 (weakest) .. 6 of exactly two ordinary cards.
    int16_t GetHoldemStrength() const;
    // The stored share of the 1,326 holdings a class stands for; 0 outside 1..6.
    static double GetHoldemStrengthShare(int16_t shStrength);
    // Every opponent holding (of class shStrength, 0 all) with the widow against this hand.
    void CountHoldemOpponentHoldings(PokerHand phWidow, int32_t* plBeatenBy, int32_t* plTiedWith,
                                     int32_t* plBeating, int16_t shStrength) const;
    // Every next card with a widow of three or four: a category reached from a straight up, a
    // category up, better in the same category, no better.
    void CountHoldemNextCardImprovements(PokerHand phWidow, int32_t* plMadeStrong, int32_t* plCategoryUp,
                                         int32_t* plBetterSameCategory, int32_t* plNoBetter) const;
    bool HasThreeToStraightFlush(bool bAtLeastThree) const;

    // ---- Starting hands of three, four or five cards: class 1..70 (0 none).
    int16_t GetStartingHandClass() const;

    // ---- Omaha (four own cards)
    void GetOmahaFeatures(int16_t* pshStraightFlops, int16_t* pshTopPairExtra, int16_t* pshTopPair,
                          int16_t* pshSecondPair, int16_t* pshTopValue, int16_t* pshSecondValue,
                          int16_t* pshSuitExtra, int16_t* pshFirstSuitTop, int16_t* pshSecondSuitTop) const;
    void GetOmahaHiLoFeatures(int16_t* pshStraightFlops, int16_t* pshTopPairExtra, int16_t* pshTopPair,
                              int16_t* pshSecondPair, int16_t* pshTopValue, int16_t* pshSecondValue,
                              int16_t* pshSuitExtra, int16_t* pshFirstSuitTop, int16_t* pshSecondSuitTop,
                              int16_t* pshLowCount, int16_t* pshLowest, int16_t* pshSecondLowest) const;
    int16_t GetDifferentEightsOrBetterCount() const;
    // The best eights-or-better low any player could make on this widow.
    PokerHandValue GetBestPossibleLow() const;
    void CountOmahaOpponentHoldings(PokerHand phWidow, int32_t* plOpponentAhead, int32_t* plOpponentTied,
                                    int32_t* plOpponentBehind, bool bHigh) const;
    // The fifteen board counters, by their places in the array TallyOmahaBoards fills.
    enum OmahaBoardCounter {
        OMAHA_NO_QUADS,
        OMAHA_QUADS,
        OMAHA_BOARD_TRIPS,
        OMAHA_NO_FULL_HOUSE,
        OMAHA_NUT_FULL_HOUSE,
        OMAHA_FULL_HOUSE,
        OMAHA_OTHER_FULL_HOUSE,
        OMAHA_NO_FLUSH,
        OMAHA_NUT_FLUSH,
        OMAHA_FLUSH,
        OMAHA_OTHER_FLUSH,
        OMAHA_NO_STRAIGHT,
        OMAHA_NUT_STRAIGHT,
        OMAHA_STRAIGHT,
        OMAHA_OTHER_STRAIGHT,
        OMAHA_BOARD_COUNTERS
    };
    // The low counters of TallyOmahaHiLoBoards: no low, the nut low, a low, another's low.
    enum OmahaLowCounter { OMAHA_NO_LOW, OMAHA_NUT_LOW, OMAHA_LOW, OMAHA_OTHER_LOW, OMAHA_LOW_COUNTERS };
    // Every completion of a widow of three to five cards, by the counters above.
    void TallyOmahaBoards(PokerHand phWidow, int32_t* const* plCounters) const;
    void TallyOmahaHiLoBoards(PokerHand phWidow, int32_t* const* plLowCounters,
                              int32_t* const* plCounters) const;

    // ---- Stud and widow games
    // No eights-or-better low: worse than every such low.
    static PokerHandValue NoEightsOrBetterLow() { return PokerHandValue(NoPair, NineValue); }
    // 1..27 for a hand of 0..4 cards.
    int16_t GetCincinnatiIndex() const;
    int16_t GetThreeCardIndex() const;
    // Ways of drawing cards of different ranks to a straight in eight (seven) cards; a hand
    // above seven (six) cards is reported and counts nothing.
    void CountStraightCompletionsToEight(int32_t* plCount, int16_t* pshSuitCount) const;
    void CountStraightCompletionsToSeven(int32_t* plCount, int16_t* pshSuitCount) const;
    PokerHandValue GetKingOrBetterLow(PokerHandValue* pphvLow) const;
    // Two own cards and three widow cards, all eight or lower; the no-low mark otherwise.
    PokerHandValue GetEightsOrBetterLowWithWidow(PokerHandValue* pphvLow, PokerHand phWidow) const;
    void CountOpponentLows(PokerHandValue phvFirst, PokerHandValue phvSecond, PokerHand phWidow,
                           PokerHand phOtherWidow, int32_t* plFirstAhead, int32_t* plFirstTied,
                           int32_t* plFirstBehind, int32_t* plSecondAhead, int32_t* plSecondTied,
                           int32_t* plSecondBehind) const;
    void TallySevenCardLowsFromFullDeck(int16_t* pshFiveLow, int16_t* pshSixLow, int16_t* pshSevenLow,
                                        int16_t* pshEightLow, int16_t* pshNineLow, int16_t* pshTenLow,
                                        int16_t* pshJackLow, int16_t* pshQueenLow, int16_t* pshKingLow,
                                        int16_t* pshNoLow) const;
    // Three positions (descending) of seven cards to pass, keeping the best low's four lowest;
    // any other size is reported and passes nothing.
    void ChooseCardsToPass(int32_t* plPositions, PokerHand& phPassed, PokerHand& phKept) const;

    // ---- Hole-card showdown odds; the nine counters by (high outcome h, second outcome s),
    // each 0 ahead, 1 tied, 2 behind seen from the opponent, at place 1 + h + 3 s.
    void CountHoleCardOutcomes(PokerSuitBag sbUnseen, PokerHand phOpponentShowing, int16_t shHoleCards,
                               int32_t* plOpponentAhead, int32_t* plOpponentTied,
                               int32_t* plOpponentBehind) const;
    void CountHoleCardOutcomesHighLow(PokerSuitBag sbUnseen, PokerHand phOpponentShowing, int16_t shHoleCards,
                                      int32_t* pl1, int32_t* pl2, int32_t* pl3, int32_t* pl4, int32_t* pl5,
                                      int32_t* pl6, int32_t* pl7, int32_t* pl8, int32_t* pl9) const;
    void CountHoleCardOutcomesHighSpade(PokerSuitBag sbUnseen, PokerHand phOpponentShowing,
                                        int16_t shHoleCards, int32_t* pl1, int32_t* pl2, int32_t* pl3,
                                        int32_t* pl4, int32_t* pl5, int32_t* pl6, int32_t* pl7, int32_t* pl8,
                                        int32_t* pl9) const;
    void CountHoleCardOutcomesQueenOfSpades(PokerSuitBag sbUnseen, PokerHand phOpponentShowing,
                                            int16_t shHoleCards, int32_t* pl1, int32_t* pl2, int32_t* pl3,
                                            int32_t* pl4, int32_t* pl5, int32_t* pl6, int32_t* pl7,
                                            int32_t* pl8, int32_t* pl9) const;
    void CountHoleCardOutcomesHoleSpade(PokerSuitBag sbUnseen, PokerHand phOwnHoleCards,
                                        PokerHand phOpponentShowing, int16_t shHoleCards, int32_t* pl1,
                                        int32_t* pl2, int32_t* pl3, int32_t* pl4, int32_t* pl5, int32_t* pl6,
                                        int32_t* pl7, int32_t* pl8, int32_t* pl9) const;

    // ---- Completion tallies towards seven or five cards; the counters from five of a kind
    // (or the five-high low) down, the last for anything else (no low).
    void TallySevenCardCategories(PokerSuitBag sbUnseen, int16_t* pshFiveOfAKind, int16_t* pshStraightFlush,
                                  int16_t* pshFourOfAKind, int16_t* pshFullHouse, int16_t* pshFlush,
                                  int16_t* pshStraight, int16_t* pshThreeOfAKind, int16_t* pshTwoPair,
                                  int16_t* pshPair, int16_t* pshHighCard) const;
    void TallyFiveCardCategories(PokerSuitBag sbUnseen, int16_t* pshFiveOfAKind, int16_t* pshStraightFlush,
                                 int16_t* pshFourOfAKind, int16_t* pshFullHouse, int16_t* pshFlush,
                                 int16_t* pshStraight, int16_t* pshThreeOfAKind, int16_t* pshTwoPair,
                                 int16_t* pshPair, int16_t* pshHighCard) const;
    void TallySevenCardLows(PokerSuitBag sbUnseen, int16_t* pshFiveLow, int16_t* pshSixLow,
                            int16_t* pshSevenLow, int16_t* pshEightLow, int16_t* pshNineLow,
                            int16_t* pshTenLow, int16_t* pshJackLow, int16_t* pshQueenLow,
                            int16_t* pshKingLow, int16_t* pshNoLow) const;
    PokerHandValue GetBestWithOneMoreCard(PokerSuitBag sbUnseen) const;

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
