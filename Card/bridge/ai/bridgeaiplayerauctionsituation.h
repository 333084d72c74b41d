// A call question: the situation, the hand of the seat to call and the auction read as the two
// sides' line codes.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiplayersituation.h"

struct BridgeAIPlayerAuctionSituation : BridgeAIPlayerSituation {
    const BridgeAIHand* m_pbhHand = nullptr;
    bool m_bOwnSideBidLast = true;  // also while nobody has bid
    int32_t m_nLineCode = 0;
    int32_t m_nOpposingLineCode = 0;
    int32_t m_nSeatPosition = 0;  // 1 the dealer .. 4 the dealer's right-hand opponent
    bool m_bDoubled = false;
    bool m_bRedoubled = false;
};
