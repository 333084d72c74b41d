// A complete deal: the cards of North, East, South and West.
#pragma once

#include "Card/bridge/ai/bridgeaicardbunch.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiseat.h"

class BridgeAIDeal {
public:
    BridgeAIDeal() = default;
    // Hand j goes to seat j; every hand holds 13 cards and the four hands the whole deck.
    BridgeAIDeal(const BridgeAIHand* const pbhHands[4], const BridgeAISeat* const pbsSeats[4]);

    bool operator==(const BridgeAIDeal& rhs) const;
    // The seat's cards, unplayed, spades first and each suit from the ace down.
    BridgeAIHand GetHand(const BridgeAISeat& seat) const;

    BridgeAICardBunch m_bcbHands[4];
};
