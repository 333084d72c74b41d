// The play situation: one decision of the card-play engine seen from the seat to play. A
// plain value that references the play and the auction without owning them.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaicallcodes.h"
#include "Card/bridge/ai/bridgeaicardbunch.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaiplayersituation.h"

class BridgeAIPlayer;

// Hand indexes: the roles the contract gives the four seats.
enum BridgeAIPlayHand : int32_t {
    DECLARER = 0,
    DECLARER_LHO = 1,
    DUMMY = 2,
    DECLARER_RHO = 3,
};

struct BridgeAIPlayerPlaySituation : BridgeAIPlayerSituation {
    BridgeAIPlay* m_pbpPlay = nullptr;
    BridgeAIHand* m_pbhHands[4] = {};
    int32_t m_nOwnHand = DECLARER;
    int32_t m_nPlaySeat = 0;
    int32_t m_nRound = 1;
    uint8_t m_bSuitShown[4][4] = {};  // [suit index][hand index]
    int32_t m_nPlayOptions[13] = {};
    int32_t m_nTotalCount = 0;
    int32_t m_nLegalCount = 0;
    uint8_t m_bFollowingSuit = 0;
    int32_t m_nTestPlaySize = 0;
    int32_t m_nTestPlays[13] = {};
    double m_dTestPlayScores[13] = {};
    int32_t m_nTrumpSuit = -1;
    int32_t m_nContractTricks = 0;
    int32_t m_nDeclarerTricksNeeded = 0;
    int32_t m_nDefenderTricksNeeded = 0;
    int32_t m_nLedSuit = -1;
    uint8_t m_bShownOut[4][4] = {};  // [hand index][suit index]
    BridgeAICardBunch m_bcbPlayedCards;
    BridgeAICardBunch m_bcbOwnCards;
    BridgeAICardBunch m_bcbDummyOrDeclarerCards;
    BridgeAICardBunch m_bcbMissingCards;
    uint64_t m_nPlayedBits = 0;  // m_bcbPlayedCards, 13 bits a suit from spades and the ace
    // The other three sets as bits the same way. While no card that is none has come to a set
    // (m_bSetsAsBits; m_bPlayedAsBits for the played cards along the whole play), the bits hold
    // exactly what the sets hold.
    uint64_t m_nOwnBits = 0;
    uint64_t m_nVisibleBits = 0;
    uint64_t m_nMissingBits = 0;
    bool m_bPlayedAsBits = true;
    bool m_bSetsAsBits = true;
    int32_t m_nPlayedRead[4] = {};  // by hand index: the played cards m_bcbPlayedCards holds
    BridgeAICard m_bcTrickCards[3];
    int32_t m_nWinningCard = -1;
    BridgeAISeat m_bsDeclarer;  // the auction's, once the situation is built

    // The seat of a hand index, from the auction's declarer.
    BridgeAISeat SeatOfHand(int nHand) const;
    // The card of test play i.
    BridgeAICard TestPlayCard(int i) const;
};

// Clubs 0, diamonds 1, hearts 2, spades 3 (GetSuitFromIndex is the opposite).
inline int GetSuitIndex(const BridgeAISuit& suit) {
    return GetIndexFromSuit(suit);
}

// Every play field but the marks and test plays, from m_pbpPlay and m_pbaAuction.
void BuildPlaySituation(BridgeAIPlayerPlaySituation& bpaips);
// The same for a later position of a play that shares the built situation's auction, trump
// and plays up to its position: the contract's fields are kept, and the shown-out marks and
// the played cards are brought up to date from the situation's round on.
void AdvancePlaySituation(BridgeAIPlayerPlaySituation& bpaips);
// The suits each seat showed, read by the deciding player for its own side and by the
// opponents' understanding for the other.
void InferSuitsShown(BridgeAIPlayerPlaySituation& bpaips, BridgeAIPlayer& decider);
void MarkLegalPlays(BridgeAIPlayerPlaySituation& bpaips);
// bInner: a rating inside a trial deal or of a card's plausibility.
void ChooseTestPlays(BridgeAIPlayerPlaySituation& bpaips, bool bInner);
int AssertCorrectPlayCount(const BridgeAIPlayerPlaySituation& bpaips);
// Adds the heuristic score of every test play (a tiny random start first).
void ApplyPlayHeuristics(BridgeAIPlayerPlaySituation& bpaips);
