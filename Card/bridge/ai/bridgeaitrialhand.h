// A hidden hand of a trial deal: a hand and what is known of its voids (clubs, diamonds,
// hearts, spades).
#pragma once

#include "Card/bridge/ai/bridgeaihand.h"

class Random;

class BridgeAITrialHand : public BridgeAIHand {
public:
    BridgeAITrialHand() = default;
    explicit BridgeAITrialHand(const BridgeAIHand& hand) : BridgeAIHand(hand) {}

    bool operator==(const BridgeAITrialHand& rhs) const;

    // A value that is no suit is reported and uses the spades flag.
    void SetVoid(const BridgeAISuit& bcsSet, bool flag);
    bool IsVoid(const BridgeAISuit& bcsGet) const;
    // Deals the unplayed cards of this hand and `other` again: cards of a suit one hand is void
    // in go to the other, the rest at random. Both hands hold 13 cards. Draws come from
    // `random` when given, else from the program's generator.
    void RedealUnplayedCards(BridgeAITrialHand& other, Random* random = nullptr);

    bool m_bVoid[4] = {};

private:
    static int VoidIndex(const BridgeAISuit& suit, bool set);
};
