// The computer bridge player: the six operations of a bidding system. The card-play engine
// built on top of them comes with the trial deals.
#pragma once

#include "Card/bridge/bridgeaiauction.h"
#include "Card/bridge/bridgeaihand.h"
#include "Card/bridge/bridgeaiscore.h"
#include "Card/bridge/bridgeaistrength.h"

class BridgeAIPlayer {
public:
    static constexpr BridgeAIStrength BEGINNER{1};
    static constexpr BridgeAIStrength INTERMEDIATE{2};
    static constexpr BridgeAIStrength ADVANCED{3};

    explicit BridgeAIPlayer(const BridgeAIStrength& strength) : m_nStrength(strength) {}

    virtual BridgeAICall ChooseCall(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                                    const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding) = 0;
    virtual BridgeAICard ChooseOpeningLead(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                                           const BridgeAIScore& score,
                                           BridgeAIPlayer& opponentUnderstanding) = 0;
    virtual bool HasShownSuit(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                              const BridgeAISeat& seat) = 0;
    virtual bool HasShownSuitForLead(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                                     const BridgeAISeat& seat) = 0;
    // The mark of `call` for `hand` on the auction before it: ILLEGAL .. CORRECT.
    virtual int IsCallPlausible(const BridgeAICall& call, const BridgeAIHand& hand,
                                const BridgeAIAuction& auction, const BridgeAIScore& score,
                                BridgeAIPlayer& opponentUnderstanding) = 0;
    virtual int IsLeadPlausible(const BridgeAICard& lead, const BridgeAIHand& hand,
                                const BridgeAIAuction& auction, const BridgeAIScore& score,
                                BridgeAIPlayer& opponentUnderstanding) = 0;

    BridgeAIStrength GetStrength() const { return m_nStrength; }
    // Trial deals kept in the cache: 75, 150 or 450 by strength.
    int GetTrialCount() const;
    // Trial deals played out per candidate card: 5, 10 or 20.
    int GetTrialsToUse() const;

protected:
    // A player is destroyed as a plain object; no one deletes it through the base.
    ~BridgeAIPlayer() = default;

private:
    int StrengthIndex() const;

    BridgeAIStrength m_nStrength;
};
