// The SAYC player's call question: the auction situation with the whole evaluation of the
// hand and one mark per call code. Every bidding rule reads this record and writes its marks.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaicallcodes.h"
#include "Card/bridge/ai/bridgeaihanddistribution.h"
#include "Card/bridge/ai/bridgeaiplayerauctionsituation.h"

struct BridgeAIPlayerSAYCAuctionSituation : BridgeAIPlayerAuctionSituation {
    BridgeAIHandDistribution m_bhdDistribution;
    int32_t m_nHighCardPoints = 0;
    int32_t m_nSuitHighCardPoints[4] = {};  // by suit index: clubs 0 .. spades 3
    int32_t m_nLengthPoints = 0;
    int32_t m_nShortnessPoints = 0;
    int32_t m_nAces = 0;
    int32_t m_nKings = 0;
    int32_t m_nQueens = 0;
    int32_t m_nJacks = 0;
    int32_t m_nTens = 0;
    int32_t m_nNines = 0;
    int32_t m_nQuickTricks = 0;  // in halves
    int32_t m_nCallPlausibilities[CALLCODE_COUNT] = {};
    bool m_bPartScoreHandled = false;

    // Suit lengths and HCP by suit index, for the rules.
    int Length(int suitIndex) const { return m_bhdDistribution.GetSuitSize(GetSuitFromIndex(suitIndex)); }
    int SuitHCP(int suitIndex) const { return m_nSuitHighCardPoints[suitIndex & 3]; }
    int& Mark(int code) { return m_nCallPlausibilities[code]; }
};
