// What every question put to the computer player starts from: the auction, the score seen
// from the seat to act, and the other side's understanding. The record owns nothing.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaiscore.h"
#include "Card/bridge/ai/bridgeaiseat.h"

class BridgeAIPlayer;

struct BridgeAIPlayerSituation {
    const BridgeAIAuction* m_pbaAuction = nullptr;
    const BridgeAIScore* m_pbsScore = nullptr;
    BridgeAIPlayer* m_pbpaiOpponentUnderstanding = nullptr;
    BridgeAISeat m_pbsSeat;  // the seat to act
    bool m_bVulnerable = false;
    bool m_bOpponentsVulnerable = false;
    int32_t m_nPartScore = 0;
    int32_t m_nOpposingPartScore = 0;
};

// Fills the two vulnerabilities and part scores from the seat's side.
void SetScoreSituation(BridgeAIPlayerSituation& bpais);
void CopyScoreSituation(const BridgeAIPlayerSituation& source, BridgeAIPlayerSituation& target);
