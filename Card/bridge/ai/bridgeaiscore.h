// The score situation the bidding consults: each side's vulnerability and part score.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaiside.h"

class BridgeAIScore {
public:
    BridgeAIScore() = default;

    // A value that is no side is reported: not vulnerable, 0, and nothing changes.
    bool IsVulnerable(const BridgeAISide& side) const;
    void SetVulnerable(const BridgeAISide& side, bool flag);
    int GetPartScore(const BridgeAISide& side) const;
    void SetPartScore(const BridgeAISide& side, int value);

    bool m_bVulnerable[2] = {};
    int32_t m_nPartScore[2] = {};
};
