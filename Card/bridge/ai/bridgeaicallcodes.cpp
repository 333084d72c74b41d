/*
 * Translates between the numeric call codes 0..37 and the call objects, and between suit indices
 * 0..3 and suit objects. The two call functions undo each other for valid codes, as do the two
 * suit functions for the four suits. Bad input is reported and then replaced by a fallback, so
 * callers still get a value.
 */
#include "Card/bridge/ai/bridgeaicallcodes.h"

#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeaicheck.h"

BridgeAICall GetCallFromCode(int nCallCode) {
    BRIDGE_CHECK(nCallCode >= 0, "nCallCode >= 0");
    BRIDGE_CHECK(nCallCode < CALLCODE_COUNT, "nCallCode < CALLCODE_COUNT");
    if (nCallCode == CALLCODE_PASS) return BridgeAICall(BridgeAICall::Pass);
    if (nCallCode == CALLCODE_DOUBLE) return BridgeAICall(BridgeAICall::Double);
    if (nCallCode == CALLCODE_REDOUBLE) return BridgeAICall(BridgeAICall::Redouble);
    // The range checks above only report, so a code such as 40 gets here and becomes a pass.
    if (!IsBidCode(nCallCode)) {
        BRIDGE_CHECK(false, "0");
        return BridgeAICall(BridgeAICall::Pass);
    }
    // The two numberings run in opposite directions, hence the subtraction: code 8 gives level 2
    // and index 2, so 22 - 2 = 20, hearts.
    const int denomination = BidCodeDenomination(nCallCode);  // clubs 0 .. notrump 4
    return BridgeAICall(BridgeAIBid(BridgeAIOddTricks::FromNumber(BidCodeLevel(nCallCode)),
                                    BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION - denomination)));
}

int GetCodeFromCall(const BridgeAICall& call) {
    const BridgeAICallType type = call.GetType();
    if (type == BridgeAICall::Pass) return CALLCODE_PASS;
    if (type == BridgeAICall::Double) return CALLCODE_DOUBLE;
    if (type == BridgeAICall::Redouble) return CALLCODE_REDOUBLE;
    const BridgeAIBid bid = call.GetBid();
    // Both numbers count from 1, so two hearts is 5 * 2 + 3 - 5 = 8.
    return 5 * bid.GetOddTricks().GetNumber() + bid.GetDenomination().GetNumber() - 5;
}

BridgeAISuit GetSuitFromIndex(int nSuitCode) {
    BRIDGE_CHECK(nSuitCode >= 0, "nSuitCode >= 0");
    BRIDGE_CHECK(nSuitCode < 4, "nSuitCode < 4");
    switch (nSuitCode) {
        case SUIT_DIAMONDS:
            return BridgeAICard::DiamondsSuit;
        case SUIT_HEARTS:
            return BridgeAICard::HeartsSuit;
        case SUIT_SPADES:
            return BridgeAICard::SpadesSuit;
        // Index 4, notrump in bid codes, is reported above and ends as clubs.
        default:
            return BridgeAICard::ClubsSuit;
    }
}

int GetIndexFromSuit(const BridgeAISuit& suit) {
    switch (suit.m_nValue) {
        case BRIDGEAI_CLUBS:
            return SUIT_CLUBS;
        case BRIDGEAI_DIAMONDS:
            return SUIT_DIAMONDS;
        case BRIDGEAI_HEARTS:
            return SUIT_HEARTS;
        default:
            return SUIT_SPADES;
    }
}
