// The own-side lines after our 1NT, strong 2C, weak-two, 2NT, three-level and 3NT openings with
// the opponents silent: their line codes, the rules of the lines that have their own rules, and
// the routing table of the switch that decides every line beginning with these openings.
#pragma once

#include <cstdint>
#include <span>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersaycauctionsituation.h"

// Reports a rule reached for a line other than its own; the rule then goes on.
#define BRIDGE_EXPECT_LINE(s, line) \
    BRIDGE_CHECK((s).m_nLineCode == (line), "bsaycpaias.m_nLineCode == " #line)

// The lines that have their own rules.
constexpr int32_t LINE_1N = 0x5;
constexpr int32_t LINE_1N2C = 0x51;
constexpr int32_t LINE_1N2C2D = 0x512;
constexpr int32_t LINE_1N2C2D2H = 0x5123;
constexpr int32_t LINE_1N2C2D2S = 0x5124;
constexpr int32_t LINE_1N2C2D2N = 0x5125;
constexpr int32_t LINE_1N2C2D3C = 0x5121;
constexpr int32_t LINE_1N2C2D3D = 0x5122;
constexpr int32_t LINE_1N2C2D3H = 0x5128;
constexpr int32_t LINE_1N2C2D3S = 0x5129;
constexpr int32_t LINE_1N2C2H = 0x513;
constexpr int32_t LINE_1N2C2H2N = 0x5135;
constexpr int32_t LINE_1N2C2H3C = 0x5131;
constexpr int32_t LINE_1N2C2H3D = 0x5132;
constexpr int32_t LINE_1N2C2H3H = 0x5133;
constexpr int32_t LINE_1N2C2H3N = 0x513A;
constexpr int32_t LINE_1N2C2S = 0x514;
constexpr int32_t LINE_1N2C2S2N = 0x5145;
constexpr int32_t LINE_1N2C2S3C = 0x5141;
constexpr int32_t LINE_1N2C2S3D = 0x5142;
constexpr int32_t LINE_1N2C2S3S = 0x5144;
constexpr int32_t LINE_1N2D = 0x52;
constexpr int32_t LINE_1N2D2H = 0x523;
constexpr int32_t LINE_1N2D2H2S = 0x5234;
constexpr int32_t LINE_1N2D2H2N = 0x5235;
constexpr int32_t LINE_1N2D2H3C = 0x5231;
constexpr int32_t LINE_1N2D2H3D = 0x5232;
constexpr int32_t LINE_1N2D2H3H = 0x5233;
constexpr int32_t LINE_1N2D2H3N = 0x523A;
constexpr int32_t LINE_1N2D3H = 0x528;
constexpr int32_t LINE_1N2H = 0x53;
constexpr int32_t LINE_1N2H2S = 0x534;
constexpr int32_t LINE_1N2H2S2N = 0x5345;
constexpr int32_t LINE_1N2H2S3C = 0x5341;
constexpr int32_t LINE_1N2H2S3D = 0x5342;
constexpr int32_t LINE_1N2H2S3H = 0x5343;
constexpr int32_t LINE_1N2H2S3S = 0x5344;
constexpr int32_t LINE_1N2H2S3N = 0x534A;
constexpr int32_t LINE_1N2H3S = 0x539;
constexpr int32_t LINE_1N2S = 0x54;
constexpr int32_t LINE_1N2S3C = 0x541;
constexpr int32_t LINE_1N2N = 0x55;
constexpr int32_t LINE_1N3C = 0x56;
constexpr int32_t LINE_1N3D = 0x57;
constexpr int32_t LINE_1N3H = 0x58;
constexpr int32_t LINE_1N3S = 0x59;
constexpr int32_t LINE_1N4N = 0x5DA;
constexpr int32_t LINE_2C = 0x6;
constexpr int32_t LINE_2C2D = 0x62;
constexpr int32_t LINE_2C2D2H = 0x623;
constexpr int32_t LINE_2C2D2H2S = 0x6234;
constexpr int32_t LINE_2C2D2H2N = 0x6235;
constexpr int32_t LINE_2C2D2H3H = 0x6233;
constexpr int32_t LINE_2C2D2H3N = 0x623A;
constexpr int32_t LINE_2C2D2H4H = 0x6238;
constexpr int32_t LINE_2C2D2S = 0x624;
constexpr int32_t LINE_2C2D2S2N = 0x6245;
constexpr int32_t LINE_2C2D2S3S = 0x6244;
constexpr int32_t LINE_2C2D2S3N = 0x624A;
constexpr int32_t LINE_2C2D2S4S = 0x6249;
constexpr int32_t LINE_2C2D2N = 0x625;
constexpr int32_t LINE_2C2D2N3C = 0x6251;
constexpr int32_t LINE_2C2D2N3C3D = 0x62512;
constexpr int32_t LINE_2C2D2N3C3D3H = 0x625123;
constexpr int32_t LINE_2C2D2N3C3D3S = 0x625124;
constexpr int32_t LINE_2C2D2N3C3H = 0x62513;
constexpr int32_t LINE_2C2D2N3C3H3S = 0x625134;
constexpr int32_t LINE_2C2D2N3C3S = 0x62514;
constexpr int32_t LINE_2C2D2N3D = 0x6252;
constexpr int32_t LINE_2C2D2N3D3H = 0x62523;
constexpr int32_t LINE_2C2D2N3H = 0x6253;
constexpr int32_t LINE_2C2D2N3H3S = 0x62534;
constexpr int32_t LINE_2C2D2N4N = 0x625A;
constexpr int32_t LINE_2C2D3C = 0x621;
constexpr int32_t LINE_2C2D3C3N = 0x6215;
constexpr int32_t LINE_2C2D3C3N4C = 0x62151;
constexpr int32_t LINE_2C2D3C4C = 0x6211;
constexpr int32_t LINE_2C2D3D = 0x622;
constexpr int32_t LINE_2C2D3D3N = 0x6225;
constexpr int32_t LINE_2C2D3D3N4D = 0x62252;
constexpr int32_t LINE_2C2D3D4D = 0x6222;
constexpr int32_t LINE_2C2D3N = 0x62A;
constexpr int32_t LINE_2C2H = 0x63;
constexpr int32_t LINE_2C2H2S = 0x634;
constexpr int32_t LINE_2C2H2S3C = 0x6341;
constexpr int32_t LINE_2C2H2S3D = 0x6342;
constexpr int32_t LINE_2C2H2N = 0x635;
constexpr int32_t LINE_2C2H3C = 0x631;
constexpr int32_t LINE_2C2H3C3D = 0x6312;
constexpr int32_t LINE_2C2H3D = 0x632;
constexpr int32_t LINE_2C2H3H = 0x633;
constexpr int32_t LINE_2C2S = 0x64;
constexpr int32_t LINE_2C2S2N = 0x645;
constexpr int32_t LINE_2C2S3C = 0x641;
constexpr int32_t LINE_2C2S3C3D = 0x6412;
constexpr int32_t LINE_2C2S3D = 0x642;
constexpr int32_t LINE_2C2S3S = 0x644;
constexpr int32_t LINE_2C2N = 0x65;
constexpr int32_t LINE_2C2N3C = 0x651;
constexpr int32_t LINE_2C2N3D = 0x652;
constexpr int32_t LINE_2C2N3H = 0x653;
constexpr int32_t LINE_2C2N3S = 0x654;
constexpr int32_t LINE_2C3C = 0x61;
constexpr int32_t LINE_2C3C3D = 0x612;
constexpr int32_t LINE_2C3C3H = 0x613;
constexpr int32_t LINE_2C3C3S = 0x614;
constexpr int32_t LINE_2C3C3N = 0x615;
constexpr int32_t LINE_2C3C4C = 0x611;
constexpr int32_t LINE_2C3D = 0x67;
constexpr int32_t LINE_2C3D3H = 0x673;
constexpr int32_t LINE_2C3D3S = 0x674;
constexpr int32_t LINE_2C3D3N = 0x675;
constexpr int32_t LINE_2C3D4D = 0x672;
constexpr int32_t LINE_2D = 0x7;
constexpr int32_t LINE_2D2H = 0x73;
constexpr int32_t LINE_2D2H2N = 0x735;
constexpr int32_t LINE_2D2H3H = 0x733;
constexpr int32_t LINE_2D2S = 0x74;
constexpr int32_t LINE_2D2S2N = 0x745;
constexpr int32_t LINE_2D2S3S = 0x744;
constexpr int32_t LINE_2D2N = 0x75;
constexpr int32_t LINE_2D2N3C = 0x751;
constexpr int32_t LINE_2D2N3H = 0x753;
constexpr int32_t LINE_2D2N3S = 0x754;
constexpr int32_t LINE_2D2N3N = 0x755;
constexpr int32_t LINE_2D3C = 0x71;
constexpr int32_t LINE_2D3C3N = 0x715;
constexpr int32_t LINE_2D3C4C = 0x711;
constexpr int32_t LINE_2H = 0x8;
constexpr int32_t LINE_2H2S = 0x84;
constexpr int32_t LINE_2H2S2N = 0x845;
constexpr int32_t LINE_2H2S3S = 0x844;
constexpr int32_t LINE_2H2N = 0x85;
constexpr int32_t LINE_2H2N3C = 0x851;
constexpr int32_t LINE_2H2N3D = 0x852;
constexpr int32_t LINE_2H2N3H = 0x853;
constexpr int32_t LINE_2H2N3S = 0x854;
constexpr int32_t LINE_2H2N3N = 0x855;
constexpr int32_t LINE_2H3C = 0x81;
constexpr int32_t LINE_2H3C3N = 0x815;
constexpr int32_t LINE_2H3C4C = 0x811;
constexpr int32_t LINE_2H3D = 0x82;
constexpr int32_t LINE_2H3D3N = 0x825;
constexpr int32_t LINE_2H3D4D = 0x822;
constexpr int32_t LINE_2S = 0x9;
constexpr int32_t LINE_2S2N = 0x95;
constexpr int32_t LINE_2S2N3C = 0x951;
constexpr int32_t LINE_2S2N3D = 0x952;
constexpr int32_t LINE_2S2N3H = 0x953;
constexpr int32_t LINE_2S2N3S = 0x954;
constexpr int32_t LINE_2S2N3N = 0x955;
constexpr int32_t LINE_2S3C = 0x91;
constexpr int32_t LINE_2S3C3N = 0x915;
constexpr int32_t LINE_2S3C4C = 0x911;
constexpr int32_t LINE_2S3D = 0x92;
constexpr int32_t LINE_2S3D3N = 0x925;
constexpr int32_t LINE_2S3D4D = 0x922;
constexpr int32_t LINE_2S3H = 0x93;
constexpr int32_t LINE_2S3H3N = 0x935;
constexpr int32_t LINE_2N = 0xA;
constexpr int32_t LINE_2N3C = 0xA1;
constexpr int32_t LINE_2N3C3D = 0xA12;
constexpr int32_t LINE_2N3C3D3H = 0xA123;
constexpr int32_t LINE_2N3C3D3S = 0xA124;
constexpr int32_t LINE_2N3C3H = 0xA13;
constexpr int32_t LINE_2N3C3H3S = 0xA134;
constexpr int32_t LINE_2N3C3S = 0xA14;
constexpr int32_t LINE_2N3D = 0xA2;
constexpr int32_t LINE_2N3D3H = 0xA23;
constexpr int32_t LINE_2N3H = 0xA3;
constexpr int32_t LINE_2N3H3S = 0xA34;
constexpr int32_t LINE_2N4N = 0xAA;
constexpr int32_t LINE_3C = 0xD6;
constexpr int32_t LINE_3D = 0xD7;
constexpr int32_t LINE_3H = 0xD8;
constexpr int32_t LINE_3S = 0xD9;
constexpr int32_t LINE_3N = 0xDA;
constexpr int32_t LINE_3N4C = 0xDA1;
constexpr int32_t LINE_3N4C4D = 0xDA12;
constexpr int32_t LINE_3N4C4D4H = 0xDA123;
constexpr int32_t LINE_3N4C4D4S = 0xDA124;
constexpr int32_t LINE_3N4C4H = 0xDA13;
constexpr int32_t LINE_3N4C4H4S = 0xDA134;
constexpr int32_t LINE_3N4C4S = 0xDA14;
constexpr int32_t LINE_3N4D = 0xDA2;
constexpr int32_t LINE_3N4H = 0xDA3;

// The rule of one line.
using BridgeAILineRule = void (*)(BridgeAIPlayerSAYCAuctionSituation&);
struct BridgeAILineHandler {
    int32_t m_nLine;
    BridgeAILineRule m_pfnRule;
};

// The rules of each family of lines, one entry per line.
std::span<const BridgeAILineHandler> NotrumpOpeningLineHandlers();
std::span<const BridgeAILineHandler> TwoClubOpeningLineHandlers();
std::span<const BridgeAILineHandler> WeakTwoOpeningLineHandlers();
std::span<const BridgeAILineHandler> HigherNotrumpAndThreeLevelLineHandlers();

// What the switch does on a line.
enum class BridgeAIHigherAction {
    Default,  // not in the table: answer partner's 4NT or 5NT, else pass
    Handler,
    Pass,
    AnswerFourNotrumpAceAsk,
    ContinueAfterFourNotrumpAnswer,
    AnswerFiveNotrumpKingAsk,
    ContinueAfterFiveNotrumpAnswer,
    AnswerFourClubAceAsk,
    ContinueAfterFourClubAnswer,
    AnswerFiveClubKingAsk,
    ContinueAfterFiveClubAnswer,
};

// How a slam sequence finds its agreed denomination: fixed, a suit with four cards of it
// (else notrump), or the first suit of six cards with 8 honour points (spades first; else
// notrump).
enum class BridgeAIAgreement { Clubs, Diamonds, Hearts, Spades, Notrump, FourCards, SixCards };

struct BridgeAIHigherRoute {
    int32_t m_nLine;
    BridgeAIHigherAction m_action;
    BridgeAILineRule m_pfnRule;     // handler lines
    BridgeAIAgreement m_agreement;  // slam steps
    int32_t m_nFourCardSuit;        // the suit index of a four-card agreement
};

// The whole routing table, sorted by line; built once.
std::span<const BridgeAIHigherRoute> HigherOpeningRoutes();
// The route of a line; none for a line the table does not hold.
const BridgeAIHigherRoute* FindHigherOpeningRoute(int32_t line);

// The own side's bids of a line of bids only, as call codes, oldest first; answers the count,
// 0 for a line that holds a pass, double or redouble or does not decode.
int DecodeBidLine(int32_t line, int codes[8]);
// The line with one more bid of the same side; LINE_OVERLONG past eight digits.
int32_t AppendBid(int32_t line, int code);

// The switch itself (the SAYC player's DispatchHigherOpeningLines): the line's rule, Pass, a slam
// step, or the default branch. It always decides.
bool RunHigherOpeningSwitch(BridgeAIPlayerSAYCAuctionSituation& s);

// What the switch did on its last decisions, for a test that watches it; none by default.
struct BridgeAIHigherTrace {
    int32_t m_nLine = 0;
    BridgeAIHigherAction m_action = BridgeAIHigherAction::Default;
    int m_nRuns = 0;
};
// Sets the trace the switch writes; answers the one it replaces.
BridgeAIHigherTrace* SetHigherTrace(BridgeAIHigherTrace* trace);
