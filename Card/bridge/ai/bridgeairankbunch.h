// A set of ranks of one suit: 13 flags, index 0 the ace down to index 12 the two.
#pragma once

#include <cstring>

#include "Card/bridge/ai/bridgeairank.h"

// No count is stored: GetCount walks the flags each time, so IsEmpty, IsFull and GetMissingCount
// stay right even after code writes the public array directly.
class BridgeAIRankBunch {
public:
    BridgeAIRankBunch() = default;

    bool operator==(const BridgeAIRankBunch& rhs) const;
    BridgeAIRankBunch operator+(const BridgeAIRankBunch& rhs) const;
    // Ranks present in both sets are allowed here and raise no report, unlike a second AddRank of
    // the same rank.
    BridgeAIRankBunch& operator+=(const BridgeAIRankBunch& rhs) {
        for (int i = 0; i < 13; i++) m_bCardRankBag[i] = m_bCardRankBag[i] || rhs.m_bCardRankBag[i];
        return *this;
    }
    BridgeAIRankBunch operator-(const BridgeAIRankBunch& rhs) const;
    BridgeAIRankBunch& operator-=(const BridgeAIRankBunch& rhs);
    BridgeAIRankBunch GetComplement() const;

    void Clear() { std::memset(m_bCardRankBag, 0, sizeof m_bCardRankBag); }
    void Fill() {
        for (bool& flag : m_bCardRankBag) flag = true;
    }
    void AddRank(const BridgeAIRank& bcrAdd);
    void RemoveRank(const BridgeAIRank& bcrRemove);
    // Answers false for an unset or other non-rank value instead of reading outside the array.
    bool ContainsRank(const BridgeAIRank& rank) const {
        const int index = IndexOf(rank);
        return index >= 0 && m_bCardRankBag[index];
    }
    bool IsEmpty() const { return GetCount() == 0; }
    bool IsFull() const { return GetCount() == 13; }
    int GetCount() const {
        int n = 0;
        for (bool flag : m_bCardRankBag) n += flag ? 1 : 0;
        return n;
    }
    int GetMissingCount() const { return 13 - GetCount(); }
    BridgeAIRank GetHighestRank() const;
    BridgeAIRank GetLowestRank() const;
    BridgeAIRank GetHighestMissingRank() const;
    BridgeAIRank GetLowestMissingRank() const;

    // The index is the rank value minus one, so the king, value 2, sits at index 1.
    bool m_bCardRankBag[13] = {};

private:
    // The flag index of a rank; -1 for a value that is no rank.
    static int IndexOf(const BridgeAIRank& rank) {
        // Unset 0 gives -1 and the spades value 14 gives 13; both fall outside 0 to 12 and return
        // -1.
        const int index = rank.GetValue() - BRIDGEAI_ACE;
        return index >= 0 && index < 13 ? index : -1;
    }
};
