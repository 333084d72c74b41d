/*
 * Applies bidding rules to the marks of one call question, with calls given as text or as codes. A
 * When that holds marks its call and closes the list. The flag m_bHeld remembers whether the
 * latest When held, and Mark, GoOn and Final act only then, so they have to follow their own rule
 * directly. GoOn reopens the list for the next When.
 */
#include "Card/bridge/bidding/bridgeairulelist.h"

#include "Card/bridge/ai/bridgeaicheck.h"

int BridgeAIRuleList::Code(std::string_view call) {
    if (call == "P") return CALLCODE_PASS;
    if (call == "X") return CALLCODE_DOUBLE;
    if (call == "XX") return CALLCODE_REDOUBLE;
    if (call.size() >= 2 && call[0] >= '1' && call[0] <= '7') {
        const std::string_view d = call.substr(1);
        const int index = d == "C" ? 0 : d == "D" ? 1 : d == "H" ? 2 : d == "S" ? 3 : d == "NT" ? 4 : -1;
        if (index >= 0) return BidCode(call[0] - '0', index);
    }
    BRIDGE_CHECK(false, "false");
    return CALLCODE_PASS;
}

BridgeAIRuleList& BridgeAIRuleList::When(bool condition, std::string_view call) {
    // An empty text gives code -1, which marks nothing but still ends the list.
    return When(condition, call.empty() ? -1 : Code(call));
}

BridgeAIRuleList& BridgeAIRuleList::When(bool condition, int code) {
    m_bHeld = !m_bEnded && condition;
    if (!m_bHeld) return *this;
    if (code >= 0 && code < CALLCODE_COUNT) m_s.m_nCallPlausibilities[code] = CORRECT;
    m_bEnded = true;
    return *this;
}

BridgeAIRuleList& BridgeAIRuleList::Mark(std::string_view call, int grade) {
    return Mark(Code(call), grade);
}

BridgeAIRuleList& BridgeAIRuleList::Mark(int code, int grade) {
    if (m_bHeld && code >= 0 && code < CALLCODE_COUNT) m_s.m_nCallPlausibilities[code] = grade;
    return *this;
}

BridgeAIRuleList& BridgeAIRuleList::GoOn() {
    if (m_bHeld) m_bEnded = false;
    return *this;
}

BridgeAIRuleList& BridgeAIRuleList::Final() {
    if (m_bHeld) m_s.m_bPartScoreHandled = true;
    return *this;
}

int BridgeAIRuleList::ByPartScore(std::string_view call,
                                  std::initializer_list<std::pair<int, const char*>> lower) const {
    std::string_view chosen = call;
    // The last limit reached wins: with limits 20 and 40, part score 45 passes both and takes the
    // call beside 40.
    for (const auto& [limit, lowerCall] : lower)
        if (PartScore() >= limit) chosen = lowerCall;
    return Code(chosen);
}

int BridgeAIRuleList::GameCall(int denomination, int partScore) {
    switch (denomination) {
        case SUIT_NOTRUMP:
            // Part score 60 needs the 40 of 1NT to reach 100, and 30 needs the 70 of 2NT.
            return BidCode(partScore >= 60 ? 1 : partScore >= 30 ? 2 : 3, SUIT_NOTRUMP);
        case SUIT_HEARTS:
        case SUIT_SPADES:
            return BidCode(partScore >= 40 ? 2 : partScore >= 10 ? 3 : 4, denomination);
        default:
            return BidCode(partScore >= 60 ? 2 : partScore >= 40 ? 3 : partScore >= 20 ? 4 : 5, denomination);
    }
}
