// A call of the computer player: pass, double, redouble, or a bid with its two values.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaibid.h"

class BridgeAICallType {
public:
    constexpr BridgeAICallType() = default;
    constexpr explicit BridgeAICallType(int32_t value) : m_nValue(value) {}
    constexpr bool operator==(const BridgeAICallType& rhs) const { return m_nValue == rhs.m_nValue; }

    int32_t m_nValue = BRIDGEAI_UNSET;
};

class BridgeAICall {
public:
    static constexpr BridgeAICallType Bid{BRIDGEAI_CALL_BID};
    static constexpr BridgeAICallType Redouble{BRIDGEAI_CALL_REDOUBLE};
    static constexpr BridgeAICallType Double{BRIDGEAI_CALL_DOUBLE};
    static constexpr BridgeAICallType Pass{BRIDGEAI_CALL_PASS};

    constexpr BridgeAICall() = default;
    constexpr explicit BridgeAICall(const BridgeAICallType& type) : m_nType(type.m_nValue) {}
    explicit BridgeAICall(const BridgeAIBid& bb);

    // Pass, Double or Redouble when the type is one of them, otherwise Bid.
    BridgeAICallType GetType() const;
    // Seven notrump parts (reported) for values that are none.
    BridgeAIBid GetBid() const;
    bool IsBid() const { return m_nType == BRIDGEAI_CALL_BID; }
    bool operator==(const BridgeAICall& bcRHS) const;

    int32_t m_nType = BRIDGEAI_UNSET;
    int32_t m_nBidOddTricks = BRIDGEAI_UNSET;
    int32_t m_nBidDenomination = BRIDGEAI_UNSET;
};
