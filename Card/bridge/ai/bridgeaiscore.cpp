/*
 * Reads and writes two small per-side arrays through the side's index, 0 or 1. Each method checks
 * the index before it touches an array, because a value that is no side has index -1.
 */
#include "Card/bridge/ai/bridgeaiscore.h"

#include "Card/bridge/ai/bridgeaicheck.h"

bool BridgeAIScore::IsVulnerable(const BridgeAISide& side) const {
    const int i = side.GetIndex();
    // The check stands first so that && skips the array read for index -1.
    return BRIDGE_CHECK(i >= 0, "false") && m_bVulnerable[i];
}

void BridgeAIScore::SetVulnerable(const BridgeAISide& side, bool flag) {
    const int i = side.GetIndex();
    if (BRIDGE_CHECK(i >= 0, "false")) m_bVulnerable[i] = flag;
}

int BridgeAIScore::GetPartScore(const BridgeAISide& side) const {
    const int i = side.GetIndex();
    return BRIDGE_CHECK(i >= 0, "false") ? m_nPartScore[i] : 0;
}

void BridgeAIScore::SetPartScore(const BridgeAISide& side, int value) {
    const int i = side.GetIndex();
    if (BRIDGE_CHECK(i >= 0, "false")) m_nPartScore[i] = value;
}
