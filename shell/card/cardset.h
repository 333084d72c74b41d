// A set of cards of the 52-card pack (aces high) in one 64-bit word: sixteen bits a suit, each
// card at its rank's bit, so a suit or a run of ranks is one mask and counting is one instruction.
#pragma once

#include <bit>
#include <cstdint>

#include "shell/card/cardcode.h"

class CardSet {
public:
    CardSet() = default;

    // Ranks low to high of one suit; empty when the run is empty or the suit is not one of the four.
    static CardSet Range(int suit, int low, int high) {
        if (suit < CLUBS || suit > SPADES) return {};
        if (low < TWO) low = TWO;
        if (high > ACEHIGH) high = ACEHIGH;
        if (low > high) return {};
        const uint64_t run = ((uint64_t{1} << (high - low + 1)) - 1) << low;
        return CardSet(run << Shift(suit));
    }
    static CardSet Suit(int suit) { return Range(suit, TWO, ACEHIGH); }
    // The real cards of an array, up to its first empty slot.
    static CardSet Of(const CardCode* cards, int count) {
        CardSet set;
        for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) set.Add(cards[i]);
        return set;
    }

    // Whether the card is one of the pack's 52.
    static bool IsPackCard(CardCode card) { return Bit(card) != 0; }

    bool Has(CardCode card) const { return (m_bits & Bit(card)) != 0; }
    bool Has(int rank, int suit) const { return Has(MakeCard(rank, suit)); }
    void Add(CardCode card) { m_bits |= Bit(card); }
    void Remove(CardCode card) { m_bits &= ~Bit(card); }
    int Count() const { return std::popcount(m_bits); }
    bool Empty() const { return m_bits == 0; }
    // The ranks of one suit in the set, bit r for rank r.
    unsigned RanksOf(int suit) const {
        return suit >= CLUBS && suit <= SPADES ? static_cast<unsigned>(m_bits >> Shift(suit) & kPackSuit) : 0;
    }
    // The highest (lowest) rank of a suit in the set, 0 when it holds none of the suit.
    int HighestRank(int suit) const {
        const uint64_t bits = (*this & Suit(suit)).m_bits;
        return bits ? 63 - std::countl_zero(bits) - Shift(suit) : 0;
    }
    int LowestRank(int suit) const {
        const uint64_t bits = (*this & Suit(suit)).m_bits;
        return bits ? std::countr_zero(bits) - Shift(suit) : 0;
    }

    CardSet operator&(CardSet other) const { return CardSet(m_bits & other.m_bits); }
    CardSet operator|(CardSet other) const { return CardSet(m_bits | other.m_bits); }
    // The cards of the pack not in the set.
    CardSet operator~() const { return CardSet(~m_bits & kPack); }
    bool operator==(const CardSet&) const = default;

private:
    static constexpr uint64_t kPackSuit = 0x7FFCull;  // ranks 2 to 14
    static constexpr uint64_t kPack = kPackSuit | kPackSuit << 16 | kPackSuit << 32 | kPackSuit << 48;

    explicit CardSet(uint64_t bits) : m_bits(bits) {}
    static int Shift(int suit) { return (suit - CLUBS) * 16; }
    // No bit for anything that is not a card of the pack.
    static uint64_t Bit(CardCode card) {
        const int suit = GetSuit(card), rank = GetRank(card);
        if (suit < CLUBS || suit > SPADES || rank < TWO || rank > ACEHIGH) return 0;
        return uint64_t{1} << (Shift(suit) + rank);
    }

    uint64_t m_bits = 0;
};
