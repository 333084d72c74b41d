// The own-side lines after our 1H or 1S opening with the opponents silent: the routing table
// from a line code to its line handler, to Pass or to a step of an ace-and-king sequence.
//
// Lines are written as the own side's bids, opener first, without separators: "1H2N3C" is
// 1H-2NT-3C (N is notrump).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Card/bridge/bidding/bridgeaiplayersaycauctionsituation.h"

class BridgeAIRuleList;

// What the table does for a line.
enum class BridgeAIMajorStep {
    None,                // not a line of the table
    Handler,             // the line's own rules
    Pass,                // Pass at once
    AnswerAces,          // partner asked with 4NT
    ContinueAfterAces,   // partner answered our 4NT
    AnswerKings,         // partner asked with 5NT
    ContinueAfterKings,  // partner answered our 5NT
};

// One line handler: its line and its rules, told the opened major and the suits the rules
// name (unused ones 0).
struct BridgeAIMajorLineHandler {
    using Rules = void (*)(BridgeAIRuleList& r, BridgeAIPlayerSAYCAuctionSituation& s, int a, int b);
    const char* line;
    Rules rules;
    int a;
    int b;
};

// One row of the routing table.
struct BridgeAIMajorLine {
    int32_t code = 0;
    BridgeAIMajorStep step = BridgeAIMajorStep::None;
    const BridgeAIMajorLineHandler* handler = nullptr;  // handler lines
    // Slam steps: the agreed denomination (clubs 0 .. notrump 4), or the suit agreed when the
    // asker holds at least `agreedLength` cards in it, else notrump (0: fixed).
    int agreed = 0;
    int agreedLength = 0;
    std::string line;  // "1H2N3C"
};

// The line code of a line of own-side bids ("1H2N3C"); 0 when the text is no line.
int32_t BridgeAIMajorLineCode(std::string_view line);

// The 220 line handlers.
std::span<const BridgeAIMajorLineHandler> BridgeAIMajorLineHandlers();

// The whole table, sorted by code.
std::span<const BridgeAIMajorLine> BridgeAIMajorLines();

// The row of a line code; nullptr outside the table.
const BridgeAIMajorLine* FindBridgeAIMajorLine(int32_t code);

// Carries out the row of the situation's own line and answers what it did; None (and no mark
// touched) outside the table.
BridgeAIMajorStep RunBridgeAIMajorLine(BridgeAIPlayerSAYCAuctionSituation& s);

// The handler of one row run on its own: its own-line check, then its rules.
void RunBridgeAIMajorLineHandler(const BridgeAIMajorLineHandler& handler,
                                 BridgeAIPlayerSAYCAuctionSituation& s);
