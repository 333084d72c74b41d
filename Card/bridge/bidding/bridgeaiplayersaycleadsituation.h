// The SAYC player's opening-lead question: the leader's hand, which suits each seat showed,
// and one mark per card of the hand.
#pragma once

#include <cstdint>

#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiplayersituation.h"

// Seats of the suits-shown table.
enum BridgeAILeadSeat {
    LEADSEAT_DECLARER = 0,
    LEADSEAT_LEADER = 1,
    LEADSEAT_DUMMY = 2,
    LEADSEAT_PARTNER = 3
};

struct BridgeAIPlayerSAYCLeadSituation : BridgeAIPlayerSituation {
    const BridgeAIHand* m_pbhLeadHand = nullptr;
    bool m_bSuitShown[4][4] = {};  // by suit index (clubs .. spades), then by lead seat
    bool m_bSuitShownInCompetition[4] = {};
    int32_t m_nLeadPlausibilities[13] = {};  // by the hand's order of unplayed cards
};
