// A card of the computer player: its suit and rank integers, 0 while unset. Holds the named
// ranks and suits.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeairank.h"
#include "Card/bridge/ai/bridgeaisuit.h"

class BridgeAICard {
public:
    static constexpr BridgeAIRank AceRank{BRIDGEAI_ACE};
    static constexpr BridgeAIRank KingRank{BRIDGEAI_KING};
    static constexpr BridgeAIRank QueenRank{BRIDGEAI_QUEEN};
    static constexpr BridgeAIRank JackRank{BRIDGEAI_JACK};
    static constexpr BridgeAIRank TenRank{BRIDGEAI_TEN};
    static constexpr BridgeAIRank NineRank{BRIDGEAI_NINE};
    static constexpr BridgeAIRank EightRank{BRIDGEAI_EIGHT};
    static constexpr BridgeAIRank SevenRank{BRIDGEAI_SEVEN};
    static constexpr BridgeAIRank SixRank{BRIDGEAI_SIX};
    static constexpr BridgeAIRank FiveRank{BRIDGEAI_FIVE};
    static constexpr BridgeAIRank FourRank{BRIDGEAI_FOUR};
    static constexpr BridgeAIRank ThreeRank{BRIDGEAI_THREE};
    static constexpr BridgeAIRank TwoRank{BRIDGEAI_TWO};
    static constexpr BridgeAISuit SpadesSuit{BRIDGEAI_SPADES};
    static constexpr BridgeAISuit HeartsSuit{BRIDGEAI_HEARTS};
    static constexpr BridgeAISuit DiamondsSuit{BRIDGEAI_DIAMONDS};
    static constexpr BridgeAISuit ClubsSuit{BRIDGEAI_CLUBS};

    constexpr BridgeAICard() = default;
    // Rank first.
    constexpr BridgeAICard(const BridgeAIRank& rank, const BridgeAISuit& suit)
        : m_nSuit(suit.m_nValue), m_nRank(rank.m_nValue) {}

    void Set(const BridgeAIRank& rank, const BridgeAISuit& suit) {
        m_nSuit = suit.m_nValue;
        m_nRank = rank.m_nValue;
    }
    void SetSuit(const BridgeAISuit& suit) { m_nSuit = suit.m_nValue; }
    void SetRank(const BridgeAIRank& rank) { m_nRank = rank.m_nValue; }
    // The named constant of the field; spades or the ace (reported) for a value that is none.
    BridgeAISuit GetSuit() const {
        if (m_nSuit >= BRIDGEAI_SPADES && m_nSuit <= BRIDGEAI_CLUBS && m_nRank != 0)
            return BridgeAISuit(m_nSuit);
        return ReportedSuit();
    }
    BridgeAIRank GetRank() const {
        if (m_nRank >= BRIDGEAI_ACE && m_nRank <= BRIDGEAI_TWO && m_nSuit != 0) return BridgeAIRank(m_nRank);
        return ReportedRank();
    }
    bool IsSet() const { return m_nSuit != 0 && m_nRank != 0; }

    // Both cards must be set; unset fields are reported, then compared as they are.
    bool operator==(const BridgeAICard& bcRHS) const {
        if (!IsSet() || !bcRHS.IsSet()) return ReportedEquals(bcRHS);
        return m_nSuit == bcRHS.m_nSuit && m_nRank == bcRHS.m_nRank;
    }

    int32_t m_nSuit = BRIDGEAI_UNSET;
    int32_t m_nRank = BRIDGEAI_UNSET;

private:
    // The checked forms, for a card with a field that is unset or no value.
    BridgeAISuit ReportedSuit() const;
    BridgeAIRank ReportedRank() const;
    bool ReportedEquals(const BridgeAICard& bcRHS) const;
};
