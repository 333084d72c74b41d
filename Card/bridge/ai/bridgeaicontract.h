// A contract of the computer player: none, or a bid undoubled, doubled or redoubled.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaibid.h"

// Wraps the state of a contract in its own type, so that it can't be passed where a plain integer
// or another wrapper is expected.
class BridgeAIContractType {
public:
    constexpr BridgeAIContractType() = default;
    constexpr explicit BridgeAIContractType(int32_t value) : m_nValue(value) {}
    constexpr bool operator==(const BridgeAIContractType& rhs) const { return m_nValue == rhs.m_nValue; }

    int32_t m_nValue = BRIDGEAI_UNSET;
};

// Keeps type, odd tricks and denomination as raw integers; GetType and GetBid validate them on
// reading.
class BridgeAIContract {
public:
    static constexpr BridgeAIContractType NoContract{BRIDGEAI_NOCONTRACT};
    static constexpr BridgeAIContractType Undoubled{BRIDGEAI_UNDOUBLED};
    static constexpr BridgeAIContractType Doubled{BRIDGEAI_DOUBLED};
    static constexpr BridgeAIContractType Redoubled{BRIDGEAI_REDOUBLED};

    BridgeAIContract() = default;
    // Goes through Set, so unset bid parts or NoContract are reported here as well.
    BridgeAIContract(const BridgeAIContractType& bct, const BridgeAIBid& bb) { Set(bct, bb); }

    void Reset() { *this = BridgeAIContract(); }
    void Set(const BridgeAIContractType& bct, const BridgeAIBid& bb);
    BridgeAIContractType GetType() const;
    BridgeAIBid GetBid() const;
    // Compares all three fields, so the same bid undoubled and doubled differs.
    bool operator==(const BridgeAIContract& rhs) const = default;

    // Starts at NoContract with both bid parts unset, the combination GetType accepts without a
    // report.
    int32_t m_nType = BRIDGEAI_NOCONTRACT;
    int32_t m_nOddTricks = BRIDGEAI_UNSET;
    int32_t m_nDenomination = BRIDGEAI_UNSET;
};
