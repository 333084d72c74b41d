// The worksheet in which a Spades computer seat's bid records which of its cards are expected
// to take tricks: up to thirteen groups of cards, each taking one trick a percentage of the
// time, and an allowance for tricks its spades take by length. Card play reads it back.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int SPADES_BID_GROUPS = 13;
constexpr int SPADES_GROUP_SIZE = 13;

// A plain class without virtual members.
class SpadesBidThoughts {
public:
    SpadesBidThoughts() { Clear(); }
    SpadesBidThoughts(const SpadesBidThoughts& other) { *this = other; }
    SpadesBidThoughts& operator=(const SpadesBidThoughts& other);

    void Clear();
    // Copies the cards into the first empty group with the chance and empties `cards`.
    void AddGroup(int chance, CardCode cards[SPADES_GROUP_SIZE]);
    void SetSpadeAllowance(int n) { m_nSpadeAllowance = n; }
    int GetSpadeAllowance() const { return m_nSpadeAllowance; }
    // Expected tricks x 100: every chance and the allowance.
    int GetTotal() const;
    // The chances of the groups holding a spade, and the allowance.
    int GetSpadeTotal() const;
    // The chance of the first group holding the card, 0 if none.
    int GetChanceOf(CardCode card) const;
    bool HasChance(CardCode card) const;
    void GetGroup(int i, CardCode out[SPADES_GROUP_SIZE]) const;
    int GetChance(int i) const { return i >= 0 && i < SPADES_BID_GROUPS ? m_anChance[i] : 0; }
    bool GroupHolds(int i, CardCode card) const;

private:
    CardCode m_aaGroups[SPADES_BID_GROUPS][SPADES_GROUP_SIZE];
    int32_t m_anChance[SPADES_BID_GROUPS];
    int32_t m_nSpadeAllowance = 0;
};
