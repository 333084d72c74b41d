// The computer bridge player: the six operations of a bidding system, and the card-play
// engine written once on top of them.
#pragma once

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaiscore.h"
#include "Card/bridge/ai/bridgeaistrength.h"

struct BridgeAIPlayerPlaySituation;
struct BridgeAITrialCache;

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
    // The suits the seat has shown, a bit per suit index (GetSuitFromIndex): HasShownSuit's
    // answers for all four at once.
    virtual unsigned ShownSuitBits(const BridgeAIAuction& auction, const BridgeAISeat& seat) = 0;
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

    // The card for the play's current seat, every card after the opening lead.
    BridgeAICard ChoosePlay(BridgeAIPlay& play, const BridgeAIAuction& auction, const BridgeAIScore& score,
                            BridgeAIPlayer& opponentUnderstanding);
    // The engine's own card inside a trial play-out, by the heuristics alone: the situation
    // follows the trial play (m_pbpPlay) and is brought up to date in place.
    BridgeAICard ChooseTrialPlay(BridgeAIPlayerPlaySituation& bpaips);
    // The mark the engine gives `card` for the play's current seat; ILLEGAL when not held.
    int GetPlayPlausibility(const BridgeAICard& card, BridgeAIPlay& play, const BridgeAIAuction& auction,
                            const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding,
                            const BridgeAIPlayerPlaySituation* enclosing = nullptr);
    // Marks every test play; exactly one option ends CORRECT.
    void RatePlayOptions(BridgeAIPlayerPlaySituation& bpaips, bool bInner);
    static void MarkPlayOptions(BridgeAIPlayerPlaySituation& bpaips, bool bInner);

    // Trial deals (the current cache must be taken).
    void PrepareTrials(BridgeAIPlayerPlaySituation& bpaips);
    void ScorePlayOptionsByTrials(BridgeAIPlayerPlaySituation& bpaips);
    void RateNewTrial(const BridgeAIPlayerPlaySituation& bpaips, int nIndex);
    // Brings a kept trial up to the real play on its own hands, lowering its plausibility by
    // the hidden seats' plays since the last decision when bRate is set; a trial that cannot
    // have held a card a hidden seat played becomes ILLEGAL.
    void RerateKeptTrial(const BridgeAIPlayerPlaySituation& bpaips, int nIndex, bool bRate);
    static bool IsCompletedTrialPlayCurrent(const BridgeAIPlayerPlaySituation& bpaips, int nIndex);
    static void SetTrialVoids(const BridgeAIPlayerPlaySituation& bpaips, int nIndex);
    static bool AssertCorrectVoidTrials(const BridgeAIPlayerPlaySituation& bpaips);
    int PlayOutTrial(const BridgeAIPlayerPlaySituation& bpaips, BridgeAIPlay& trialPlay,
                     const BridgeAICard& card);

protected:
    // A player is destroyed as a plain object; no one deletes it through the base.
    ~BridgeAIPlayer() = default;

private:
    int StrengthIndex() const;

    BridgeAIStrength m_nStrength;
};
