// The table of the own lines that begin 1C or 1D: for each line, what the next call of the
// opening side is chosen by (its own rules, Pass, or a step of the ace and king asks).
#pragma once

#include <cstdint>
#include <span>

#include "Card/bridge/bidding/bridgeaiplayersayc.h"

struct BridgeAIMinorLine {
    enum Action {
        RULE,                  // the line's own rules
        PASS,                  // Pass
        ANSWER_ACES,           // partner asked with 4NT
        CONTINUE_AFTER_ACES,   // the asker after partner's answer to 4NT
        ANSWER_KINGS,          // partner asked with 5NT
        CONTINUE_AFTER_KINGS,  // the asker after partner's answer to 5NT
    };
    using Rule = void (BridgeAIPlayerSAYC::*)(BridgeAIPlayerSAYCAuctionSituation&);

    int32_t m_nLineCode = 0;
    Action m_nAction = PASS;
    const char* m_pszRule = nullptr;  // "LINE_1C1D1H" for a line with rules of its own
    Rule m_pfnRule = nullptr;
    // A slam family's agreed denomination (clubs 0 .. notrump 4); with m_nAgreedLength set, the
    // suit is agreed only when the asker holds that many cards in it, else notrump.
    int m_nAgreed = SUIT_NOTRUMP;
    int m_nAgreedLength = 0;
    int m_nAnswer = SUIT_CLUBS;  // a continuation: the denomination of partner's answer

    // The agreed denomination for the asker's situation.
    int GetAgreed(const BridgeAIPlayerSAYCAuctionSituation& bsaycpaias) const;
};

// Every line of the table, in line-code order.
std::span<const BridgeAIMinorLine> GetMinorOpeningLines();
// The table's entry of a line; null when the table does not hold it.
const BridgeAIMinorLine* FindMinorOpeningLine(int32_t lineCode);
