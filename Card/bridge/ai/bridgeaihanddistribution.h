// The shape of a hand: the four suit lengths sorted from longest to shortest, then clubs,
// diamonds, hearts and spades. -1 is unset.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaisuit.h"

class BridgeAIHandDistribution {
public:
    BridgeAIHandDistribution() = default;
    // A distribution of the four suit lengths, sorted.
    static BridgeAIHandDistribution FromLengths(int spades, int hearts, int diamonds, int clubs);

    // The four suit lengths; every unset field of either side is reported.
    bool operator==(const BridgeAIHandDistribution& rhs) const;
    BridgeAIHandDistribution operator+(const BridgeAIHandDistribution& bhdAdd) const;
    BridgeAIHandDistribution& operator+=(const BridgeAIHandDistribution& bhdAdd);
    BridgeAIHandDistribution operator-(const BridgeAIHandDistribution& bhdSubtract) const;
    BridgeAIHandDistribution& operator-=(const BridgeAIHandDistribution& bhdSubtract);
    // 13 minus each length: what the other three hands hold together.
    BridgeAIHandDistribution GetComplement() const;

    void Clear();
    void Fill();
    int GetLongestSize() const;
    int GetSecondLongestSize() const;
    int GetThirdLongestSize() const;
    int GetFourthLongestSize() const;
    // Clubs for a value that is no suit.
    int GetSuitSize(const BridgeAISuit& suit) const;
    void SetSuitSize(const BridgeAISuit& suit, int size);
    // 4-3-3-3, 4-4-3-2 and 5-3-3-2.
    bool IsBalanced() const;
    // 5-4-2-2 and 6-3-2-2.
    bool IsSemiBalanced() const;
    void SortSizes();

    int32_t m_nLongest = -1;
    int32_t m_nSecondLongest = -1;
    int32_t m_nThirdLongest = -1;
    int32_t m_nFourthLongest = -1;
    int32_t m_nClubs = -1;
    int32_t m_nDiamonds = -1;
    int32_t m_nHearts = -1;
    int32_t m_nSpades = -1;

private:
    // Reports every unset field; `rhs` names them as the other operand's.
    void CheckSet(bool rhs) const;
    void CheckSum() const;
    int32_t& SizeOf(const BridgeAISuit& suit);
};
