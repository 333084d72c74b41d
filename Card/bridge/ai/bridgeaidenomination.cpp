/*
 * Steps through the denominations in bidding order and maps them to suits. The integers run
 * against the ranking, notrump 18 down to clubs 22, so one step higher subtracts one.
 */
#include "Card/bridge/ai/bridgeaidenomination.h"

#include "Card/bridge/ai/bridgeaicheck.h"

BridgeAIDenomination BridgeAIDenomination::GetNextHigher() const {
    // Hearts 20 becomes spades 19, and notrump 18 wraps to clubs 22.
    return BridgeAIDenomination(m_nValue == BRIDGEAI_NOTRUMP_DENOMINATION ? BRIDGEAI_CLUBS_DENOMINATION
                                                                          : m_nValue - 1);
}

BridgeAIDenomination BridgeAIDenomination::GetNextLower() const {
    // Clubs 22 wraps to notrump 18.
    return BridgeAIDenomination(m_nValue == BRIDGEAI_CLUBS_DENOMINATION ? BRIDGEAI_NOTRUMP_DENOMINATION
                                                                        : m_nValue + 1);
}

BridgeAISuit BridgeAIDenomination::GetSuit() const {
    switch (m_nValue) {
        case BRIDGEAI_SPADES_DENOMINATION:
            return BridgeAISuit(BRIDGEAI_SPADES);
        case BRIDGEAI_HEARTS_DENOMINATION:
            return BridgeAISuit(BRIDGEAI_HEARTS);
        case BRIDGEAI_DIAMONDS_DENOMINATION:
            return BridgeAISuit(BRIDGEAI_DIAMONDS);
        case BRIDGEAI_CLUBS_DENOMINATION:
            return BridgeAISuit(BRIDGEAI_CLUBS);
        // Unset or unknown values land here together with notrump.
        default:
            BRIDGE_CHECK(false, "*this != BridgeAIBid::NotrumpDenomination");
            return BridgeAISuit(BRIDGEAI_CLUBS);
    }
}
