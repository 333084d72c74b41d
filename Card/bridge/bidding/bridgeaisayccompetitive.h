// The competitive bidding lines: the rule lists for pairs of own and opposing lines, and the
// routes from a call question to the list that decides it.
#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

#include "Card/bridge/bidding/bridgeairulelist.h"

using BridgeAISAYCRuleList = void (*)(BridgeAIPlayerSAYCAuctionSituation&);

// The rule list a call question goes to, by name; no list when `list` is null.
struct BridgeAISAYCRoute {
    const char* name = nullptr;
    BridgeAISAYCRuleList list = nullptr;
};

namespace bridge_competitive {

// The line code of one side's calls written as in the rules: "1CPaPa", "Db2C3D", "PaDb"
// (Pa, Db, Rd, 1C .. 7N). The rules' LINE_ names read as LineCode("...").
constexpr int32_t LineCode(std::string_view calls) {
    uint32_t code = 0;
    int digits = 0, lastLevel = 0, lastDenomination = 5;
    for (size_t i = 0; i + 1 < calls.size(); i += 2) {
        const char a = calls[i], b = calls[i + 1];
        uint32_t digit = 0;
        if (a == 'P' && b == 'a') {
            digit = 0xE;
        } else if (a == 'D' && b == 'b') {
            digit = 0xB;
        } else if (a == 'R' && b == 'd') {
            digit = 0xC;
        } else {
            const int level = a - '0';
            const int d = b == 'C' ? 1 : b == 'D' ? 2 : b == 'H' ? 3 : b == 'S' ? 4 : 5;
            int jump = 0;
            if (level != lastLevel) jump = d > lastDenomination ? level - lastLevel : level - lastLevel - 1;
            for (int j = 1; j < jump; j++, digits++) code = (code << 4) + 0xD;
            digit = static_cast<uint32_t>(jump <= 0 ? d : d + 5);
            lastLevel = level;
            lastDenomination = d;
        }
        code = (code << 4) + digit;
        digits++;
    }
    return digits > 8 ? INT_MAX : static_cast<int32_t>(code);
}

constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES;

// stop(X): honours worth 3 or more in the suit.
inline bool Stop(const BridgeAIRuleList& r, int suit) {
    return r.Len(suit) >= 1 && r.SuitHCP(suit) >= 3;
}
// X beats Y: longer, or stronger in honours; with both equal Y is chosen.
inline bool Beats(const BridgeAIRuleList& r, int x, int y) {
    return r.Len(x) > r.Len(y) || r.SuitHCP(x) > r.SuitHCP(y);
}

// The opponents' line gives no sign that they compete: a lone pass, two passes followed only
// by passes and doubles, or a line too long to code.
bool IsSilentLine(int32_t opposing);

// Over RHO's opening (own line LINE_OPEN); the null route passes.
BridgeAISAYCRoute RouteOvercall(int32_t opposing);
// After partner's pass over the opening (own line Pa); the null route passes.
BridgeAISAYCRoute RouteAfterOurPass(int32_t opposing);
// Advancing partner's takeout double (own line Db or PaDb); the null route passes.
BridgeAISAYCRoute RouteTakeoutAdvance(int32_t opposing);
// The doubler's second call (own line Db or PaDb and partner's advance); null when the
// opposing line is not one of the own line's.
BridgeAISAYCRoute RouteDoublerSecondCall(int32_t own, int32_t opposing);
// The cue-bid follow-ups and the redoubler's raises (own lines of three calls).
BridgeAISAYCRoute RouteDirectRule(int32_t own, int32_t opposing);
// Our side's 1NT under interference: own line 1N (a leading pass removed) goes to the
// responder's or the advancer's list, Pass when no list names the opposing line; own lines 1N
// and partner's answer go to the 1NT bidder's second call, null when that does not know the
// opposing line.
BridgeAISAYCRoute RouteNotrumpLines(int32_t own, int32_t opposing);
// Our side's 2C, 2D, 2H or 2S under interference (a leading pass removed): the responder's
// and the advancer's lists, Pass for an opposing line no list names; null for other own
// lines.
BridgeAISAYCRoute RouteTwoLevelLines(int32_t own, int32_t opposing);
// Our side's 2NT, 3C, 3D, 3H or 3S under interference (a leading pass removed), Pass for an
// opposing line no list names; null for other own lines.
BridgeAISAYCRoute RouteHigherLines(int32_t own, int32_t opposing);
// The second call of our 2C .. 3S bidder after partner's answer (a leading pass removed);
// null when the own line does not know the opposing line.
BridgeAISAYCRoute RouteOvercallerSecondCall(int32_t own, int32_t opposing);
// The whole route of a call question with an own line other than LINE_OPEN and Pa; the null
// route when the competitive lines do not decide it.
BridgeAISAYCRoute RouteCompetition(int32_t own, int32_t opposing);

}  // namespace bridge_competitive
