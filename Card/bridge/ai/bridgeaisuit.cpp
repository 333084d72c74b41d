/*
 * Walks the four suits as a ring and turns a suit into its denomination. Suit values grow from
 * spades 14 to clubs 17, so the next higher suit is one less: hearts 15 gives spades 14.
 */
#include "Card/bridge/ai/bridgeaisuit.h"

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaidenomination.h"

BridgeAISuit BridgeAISuit::GetNextHigher() const {
    return BridgeAISuit(m_nValue == BRIDGEAI_SPADES ? BRIDGEAI_CLUBS : m_nValue - 1);
}

BridgeAISuit BridgeAISuit::GetNextLower() const {
    return BridgeAISuit(m_nValue == BRIDGEAI_CLUBS ? BRIDGEAI_SPADES : m_nValue + 1);
}

BridgeAIDenomination BridgeAISuit::GetDenomination() const {
    // Notrump takes the first denomination value, 18, so each suit's denomination is its own value
    // plus five: clubs 17 becomes 22.
    switch (m_nValue) {
        case BRIDGEAI_SPADES:
            return BridgeAIDenomination(BRIDGEAI_SPADES_DENOMINATION);
        case BRIDGEAI_HEARTS:
            return BridgeAIDenomination(BRIDGEAI_HEARTS_DENOMINATION);
        case BRIDGEAI_DIAMONDS:
            return BridgeAIDenomination(BRIDGEAI_DIAMONDS_DENOMINATION);
        case BRIDGEAI_CLUBS:
            return BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION);
        default:
            BRIDGE_CHECK(false, "false");
            return BridgeAIDenomination(BRIDGEAI_NOTRUMP_DENOMINATION);
    }
}
