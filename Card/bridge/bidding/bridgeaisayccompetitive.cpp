// The competitive entries of the call decision: over the opponents' opening, after partner's
// pass over it, and every other line where both sides have bid; with the calls the entry
// decides itself and its direct rules (the cue-bid follow-ups and the redoubler's raises).
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bidding/bridgeaisaycsuitcompetition.h"

namespace bridgeaisayccompetitive {

using namespace bridge_competitive;

constexpr int32_t kLineDb = LineCode("Db");

// The hex digits of a line code, first call first; none for LINE_OPEN. A line holds no zero
// digit.
int Digits(int32_t line, int digits[8]) {
    int reversed[8];
    int count = 0;
    for (uint32_t code = static_cast<uint32_t>(line); code != 0 && count < 8; code >>= 4)
        reversed[count++] = static_cast<int>(code & 0xF);
    for (int i = 0; i < count; i++) digits[i] = reversed[count - 1 - i];
    return count;
}

// The own line without one leading pass; the line itself when it does not begin with one.
int32_t WithoutLeadingPass(int32_t own) {
    const uint32_t code = static_cast<uint32_t>(own);
    for (int shift = 28; shift >= 0; shift -= 4) {
        if ((code >> shift) == 0) continue;
        if ((code >> shift) != 0xE || shift == 0) return own;
        return static_cast<int32_t>(code & ((1u << shift) - 1));
    }
    return own;
}

void PassList(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// ---- Lines the entry decides itself: the first bidder's rebid after our jump ----

void RaiseRebidHearts(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(H) >= 3, "4H");
    r.Otherwise("P");
}

void RaiseRebidSpades(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(S) >= 3, "4S");
    r.Otherwise("P");
}

constexpr struct {
    int32_t own;
    BridgeAISAYCRoute route;
} kRebidLines[] = {
    {LineCode("1C2D2H"), {"PassRebid", PassList}},
    {LineCode("1C2D2S"), {"PassRebid", PassList}},
    {LineCode("1C2D2N"), {"PassRebid", PassList}},
    {LineCode("1C2D3C"), {"PassRebid", PassList}},
    {LineCode("1C2D3D"), {"PassRebid", PassList}},
    {LineCode("1C2D3N"), {"PassRebid", PassList}},
    {LineCode("1C2H2S"), {"PassRebid", PassList}},
    {LineCode("1C2H2N"), {"PassRebid", PassList}},
    {LineCode("1C2H3C"), {"PassRebid", PassList}},
    {LineCode("1C2H3D"), {"PassRebid", PassList}},
    {LineCode("1C2H3H"), {"PassRebid", PassList}},
    {LineCode("1C2H3N"), {"PassRebid", PassList}},
    {LineCode("1C2S2N"), {"PassRebid", PassList}},
    {LineCode("1C2S3C"), {"PassRebid", PassList}},
    {LineCode("1C2S3D"), {"PassRebid", PassList}},
    {LineCode("1C2S3S"), {"PassRebid", PassList}},
    {LineCode("1C2S3N"), {"PassRebid", PassList}},
    {LineCode("1D2C3C"), {"PassRebid", PassList}},
    {LineCode("1D2H2S"), {"PassRebid", PassList}},
    {LineCode("1D2H2N"), {"PassRebid", PassList}},
    {LineCode("1D2H3C"), {"PassRebid", PassList}},
    {LineCode("1D2H3D"), {"PassRebid", PassList}},
    {LineCode("1D2H3H"), {"PassRebid", PassList}},
    {LineCode("1D2H3N"), {"PassRebid", PassList}},
    {LineCode("1D2S2N"), {"PassRebid", PassList}},
    {LineCode("1D2S3C"), {"PassRebid", PassList}},
    {LineCode("1D2S3D"), {"PassRebid", PassList}},
    {LineCode("1D2S3S"), {"PassRebid", PassList}},
    {LineCode("1D2S3N"), {"PassRebid", PassList}},
    {LineCode("1H2S3C"), {"PassRebid", PassList}},
    {LineCode("1H2S3D"), {"PassRebid", PassList}},
    {LineCode("1H2S3S"), {"PassRebid", PassList}},
    {LineCode("1H2S3N"), {"PassRebid", PassList}},
    {LineCode("2H2N3C"), {"PassRebid", PassList}},
    {LineCode("2H2N3D"), {"PassRebid", PassList}},
    {LineCode("2S2N3C"), {"PassRebid", PassList}},
    {LineCode("2S2N3D"), {"PassRebid", PassList}},
    {LineCode("1C2D3H"), {"RaiseRebidHearts", RaiseRebidHearts}},
    {LineCode("1C2S3H"), {"RaiseRebidHearts", RaiseRebidHearts}},
    {LineCode("1D2S3H"), {"RaiseRebidHearts", RaiseRebidHearts}},
    {LineCode("1H2S3H"), {"RaiseRebidHearts", RaiseRebidHearts}},
    {LineCode("1C2D3S"), {"RaiseRebidSpades", RaiseRebidSpades}},
    {LineCode("1C2H3S"), {"RaiseRebidSpades", RaiseRebidSpades}},
    {LineCode("1D2H3S"), {"RaiseRebidSpades", RaiseRebidSpades}},
};

// ---- The direct rules: partner's answer to our cue bid, and the redoubler's raise ----

// Partner answered our cue bid in a major: the support it takes to raise to game, the honour
// points 3NT needs in the three other suits (clubs .. spades, the major's own unused), and
// whether six strong spades may be bid instead.
struct CueBidMajorAnswer {
    int major;
    int support;
    int notrumpPoints[4];
    bool spades;
};

constexpr CueBidMajorAnswer kCueBidMajorAnswers[] = {
    {H, 3, {3, 2, 0, 2}, true},   // Db2C3H
    {S, 3, {3, 2, 2, 0}, false},  // Db2C3S
    {H, 3, {3, 3, 0, 2}, true},   // Db2D3H over 1C1D
    {S, 3, {3, 3, 2, 0}, false},  // Db2D3S over 1C1D
    {H, 3, {2, 3, 0, 2}, true},   // Db2D3H over 1D
    {S, 3, {2, 3, 2, 0}, false},  // Db2D3S over 1D
    {H, 3, {3, 3, 0, 2}, true},   // Db3D3H over 1C2D
    {S, 3, {3, 3, 2, 0}, false},  // Db3D3S over 1C2D
    {H, 3, {2, 3, 0, 2}, true},   // Db3D3H over 1D2D
    {S, 3, {2, 3, 2, 0}, false},  // Db3D3S over 1D2D
    {S, 3, {3, 2, 3, 0}, false},  // Db2H3S over 1C1H
    {S, 3, {2, 3, 3, 0}, false},  // Db2H3S over 1D1H
    {S, 3, {2, 2, 3, 0}, false},  // Db2H3S over 1H
    {S, 3, {3, 2, 3, 0}, false},  // Db2H3S over 1H2C
    {S, 3, {2, 3, 3, 0}, false},  // Db2H3S over 1H2D
    {H, 3, {3, 2, 0, 3}, false},  // Db2S3H over 1C1S
    {H, 3, {2, 3, 0, 3}, false},  // Db2S3H over 1D1S
    {H, 3, {2, 2, 0, 3}, false},  // Db2S3H over 1S
    {H, 4, {3, 2, 0, 3}, false},  // Db2S3H over 1S2C
    {H, 4, {2, 3, 0, 3}, false},  // Db2S3H over 1S2D
};

template <int N>
void AdvanceCueBidMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    const CueBidMajorAnswer& a = kCueBidMajorAnswers[N];
    BridgeAIRuleList r(s);
    bool notrump = true;
    for (int suit = C; suit <= S; suit++)
        if (suit != a.major)
            notrump = notrump && r.Len(suit) >= 2 && r.SuitHCP(suit) >= a.notrumpPoints[suit];
    r.When(r.Len(a.major) >= a.support, BidCode(4, a.major));
    r.When(notrump, "3NT");
    r.When(a.spades && r.Len(S) >= 6 && r.SuitHCP(S) >= 8, "3S");
    r.Otherwise("P");
}

// Partner answered our cue bid in the minor `minor`; the opening was the other minor.
template <int minor>
void AdvanceCueBidMinor(BridgeAIPlayerSAYCAuctionSituation& s) {
    constexpr int opening = minor == D ? C : D;
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 15 && r.Len(minor) >= 4, BidCode(5, minor));
    r.When(r.Len(S) >= 2 && r.Len(H) >= 2 && r.Len(opening) >= 2 && r.SuitHCP(S) >= 2 && r.SuitHCP(H) >= 2 &&
               r.SuitHCP(opening) >= 3,
           "3NT");
    r.When(r.Len(minor) >= 2, "P");
    r.When(r.Len(H) >= 6 && r.SuitHCP(H) >= 5 && Beats(r, H, S), "3H");
    r.When(r.Len(S) >= 6 && r.SuitHCP(S) >= 5, "3S");
    r.Otherwise("P");
}

// The redoubler raises partner's rebid suit with three cards.
template <int suit>
void RaiseAfterRedouble(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(suit) >= 3, BidCode(suit >= H ? 4 : 3, suit));
    r.Otherwise("P");
}

// One row per own line and base of the opposing lines: after the base the opponents passed
// or doubled our cue bid, then passed partner's answer.
constexpr struct {
    int32_t own;
    const char* base;
    BridgeAISAYCRoute route;
} kCueBidAnswers[] = {
    {LineCode("Db2C3D"), "1CPa", {"AdvanceCueBidDb2C3D", AdvanceCueBidMinor<D>}},
    {LineCode("Db2C3D"), "1CPaPa", {"AdvanceCueBidDb2C3D", AdvanceCueBidMinor<D>}},
    {LineCode("Db2C3H"), "1CPa", {"AdvanceCueBidDb2C3H", AdvanceCueBidMajor<0>}},
    {LineCode("Db2C3H"), "1CPaPa", {"AdvanceCueBidDb2C3H", AdvanceCueBidMajor<0>}},
    {LineCode("Db2C3S"), "1CPa", {"AdvanceCueBidDb2C3S", AdvanceCueBidMajor<1>}},
    {LineCode("Db2C3S"), "1CPaPa", {"AdvanceCueBidDb2C3S", AdvanceCueBidMajor<1>}},
    {LineCode("Db2D3C"), "1DPa", {"AdvanceCueBidDb2D3C", AdvanceCueBidMinor<C>}},
    {LineCode("Db2D3C"), "1DPaPa", {"AdvanceCueBidDb2D3C", AdvanceCueBidMinor<C>}},
    {LineCode("Db2D3H"), "1C1D", {"AdvanceCueBidDb2D3HOver1C1D", AdvanceCueBidMajor<2>}},
    {LineCode("Db2D3S"), "1C1D", {"AdvanceCueBidDb2D3SOver1C1D", AdvanceCueBidMajor<3>}},
    {LineCode("Db2D3H"), "1DPa", {"AdvanceCueBidDb2D3HOver1D", AdvanceCueBidMajor<4>}},
    {LineCode("Db2D3H"), "1DPaPa", {"AdvanceCueBidDb2D3HOver1D", AdvanceCueBidMajor<4>}},
    {LineCode("Db2D3S"), "1DPa", {"AdvanceCueBidDb2D3SOver1D", AdvanceCueBidMajor<5>}},
    {LineCode("Db2D3S"), "1DPaPa", {"AdvanceCueBidDb2D3SOver1D", AdvanceCueBidMajor<5>}},
    {LineCode("Db3D3H"), "1C2D", {"AdvanceCueBidDb3D3HOver1C2D", AdvanceCueBidMajor<6>}},
    {LineCode("Db3D3S"), "1C2D", {"AdvanceCueBidDb3D3SOver1C2D", AdvanceCueBidMajor<7>}},
    {LineCode("Db3D3H"), "1D2D", {"AdvanceCueBidDb3D3HOver1D2D", AdvanceCueBidMajor<8>}},
    {LineCode("Db3D3S"), "1D2D", {"AdvanceCueBidDb3D3SOver1D2D", AdvanceCueBidMajor<9>}},
    {LineCode("Db2H3S"), "1C1H", {"AdvanceCueBidDb2H3SOver1C1H", AdvanceCueBidMajor<10>}},
    {LineCode("Db2H3S"), "1D1H", {"AdvanceCueBidDb2H3SOver1D1H", AdvanceCueBidMajor<11>}},
    {LineCode("Db2H3S"), "1HPa", {"AdvanceCueBidDb2H3SOver1H", AdvanceCueBidMajor<12>}},
    {LineCode("Db2H3S"), "1H2C", {"AdvanceCueBidDb2H3SOver1H2C", AdvanceCueBidMajor<13>}},
    {LineCode("Db2H3S"), "1H2D", {"AdvanceCueBidDb2H3SOver1H2D", AdvanceCueBidMajor<14>}},
    {LineCode("Db2S3H"), "1C1S", {"AdvanceCueBidDb2S3HOver1C1S", AdvanceCueBidMajor<15>}},
    {LineCode("Db2S3H"), "1D1S", {"AdvanceCueBidDb2S3HOver1D1S", AdvanceCueBidMajor<16>}},
    {LineCode("Db2S3H"), "1SPa", {"AdvanceCueBidDb2S3HOver1S", AdvanceCueBidMajor<17>}},
    {LineCode("Db2S3H"), "1S2C", {"AdvanceCueBidDb2S3HOver1S2C", AdvanceCueBidMajor<18>}},
    {LineCode("Db2S3H"), "1S2D", {"AdvanceCueBidDb2S3HOver1S2D", AdvanceCueBidMajor<19>}},
};

// The base line followed by two more calls, as one code.
constexpr int32_t Extended(const char* base, int32_t tail) {
    const int32_t code = LineCode(base);
    return static_cast<int32_t>((static_cast<uint32_t>(code) << 8) | static_cast<uint32_t>(tail));
}

constexpr struct {
    int32_t own;
    BridgeAISAYCRoute route;
} kRedoublerRaises[] = {
    {LineCode("1CRd2C"), {"RaiseAfterRedouble1CRd2C", RaiseAfterRedouble<C>}},
    {LineCode("1DRd2D"), {"RaiseAfterRedouble1DRd2D", RaiseAfterRedouble<D>}},
    {LineCode("1HRd2H"), {"RaiseAfterRedouble1HRd2H", RaiseAfterRedouble<H>}},
    {LineCode("1SRd2S"), {"RaiseAfterRedouble1SRd2S", RaiseAfterRedouble<S>}},
};

}  // namespace bridgeaisayccompetitive

namespace bridge_competitive {

bool IsSilentLine(int32_t opposing) {
    using namespace bridgeaisayccompetitive;
    if (opposing == INT_MAX || opposing == LineCode("Pa")) return true;
    int digits[8];
    const int count = Digits(opposing, digits);
    if (count < 2 || count > 7 || digits[0] != 0xE || digits[1] != 0xE) return false;
    for (int i = 2; i < count; i++)
        if (digits[i] != 0xE && digits[i] != 0xB) return false;
    return true;
}

BridgeAISAYCRoute RouteDirectRule(int32_t own, int32_t opposing) {
    using namespace bridgeaisayccompetitive;
    own = WithoutLeadingPass(own);
    for (const auto& row : kRedoublerRaises)
        if (row.own == own) return row.route;
    for (const auto& row : kCueBidAnswers) {
        if (row.own != own) continue;
        if (opposing == Extended(row.base, 0xEE) || opposing == Extended(row.base, 0xBE)) return row.route;
    }
    return {};
}

BridgeAISAYCRoute RouteCompetition(int32_t own, int32_t opposing) {
    using namespace bridgeaisayccompetitive;
    if (IsSilentLine(opposing)) return {};
    for (const auto& row : kRebidLines)
        if (row.own == own) return row.route;
    const int32_t line = WithoutLeadingPass(own);
    if (const BridgeAISAYCRoute notrump = RouteNotrumpLines(line, opposing); notrump.list != nullptr)
        return notrump;
    if (const BridgeAISAYCRoute two = RouteTwoLevelLines(line, opposing); two.list != nullptr) return two;
    if (const BridgeAISAYCRoute higher = RouteHigherLines(line, opposing); higher.list != nullptr)
        return higher;
    if (const BridgeAISAYCRoute second = RouteOvercallerSecondCall(line, opposing); second.list != nullptr)
        return second;
    if (line == kLineDb) {
        const BridgeAISAYCRoute route = RouteTakeoutAdvance(opposing);
        return route.list != nullptr ? route : BridgeAISAYCRoute{"AdvanceTakeoutDouble", PassList};
    }
    const BridgeAISAYCRoute suit = RouteOneLevelSuitLine(line, opposing);
    if (suit.list != nullptr) return suit;
    const BridgeAISAYCRoute route = RouteDoublerSecondCall(line, opposing);
    return route.list != nullptr ? route : RouteDirectRule(line, opposing);
}

}  // namespace bridge_competitive

// ---- The entries ----

void BridgeAIPlayerSAYC::ChooseCallOverOpening(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisayccompetitive;
    BRIDGE_CHECK(s.m_nLineCode == LINE_OPEN, "bsaycpaias.m_nLineCode == LINE_OPEN");
    BRIDGE_CHECK(s.m_nOpposingLineCode != LINE_OPEN, "bsaycpaias.m_nOpposingLineCode != LINE_OPEN");
    const BridgeAISAYCRoute route = RouteOvercall(s.m_nOpposingLineCode);
    if (route.list != nullptr)
        route.list(s);
    else
        s.Mark(CALLCODE_PASS) = CORRECT;
}

void BridgeAIPlayerSAYC::DispatchPassLines(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisayccompetitive;
    BRIDGE_CHECK(s.m_nLineCode == LINE_Pa, "bsaycpaias.m_nLineCode == LINE_Pa");
    BRIDGE_CHECK(s.m_nOpposingLineCode != LINE_Pa, "bsaycpaias.m_nOpposingLineCode != LINE_Pa");
    const BridgeAISAYCRoute route = RouteAfterOurPass(s.m_nOpposingLineCode);
    if (route.list != nullptr)
        route.list(s);
    else
        s.Mark(CALLCODE_PASS) = CORRECT;
}

bool BridgeAIPlayerSAYC::DispatchCompetitiveLines(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisayccompetitive;
    const BridgeAISAYCRoute route = RouteCompetition(s.m_nLineCode, s.m_nOpposingLineCode);
    if (route.list == nullptr) return false;
    route.list(s);
    return true;
}
