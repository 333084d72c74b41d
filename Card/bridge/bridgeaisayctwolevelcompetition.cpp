// Our side's two-level bids under interference: the responder after RHO's call over partner's
// 2D, 2H or 2S opening, the advancer of partner's 2C or 2D overcall, and the balancing raise.
#include "Card/bridge/bridgeaicheck.h"
#include "Card/bridge/bridgeaisayccompetitive.h"

using namespace bridge_competitive;

namespace {

void PassOnly(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.Otherwise("P");
}

// The raise test: with three trumps and 7 HCP or more, whether partner's weak bid in `suit`
// is raised to three, by the vulnerability and the honours in the suit; with
// `partScoreStops` a part score of 60 passes before the raise.
void RaiseTest(BridgeAIRuleList& r, int suit, bool partScoreStops = false) {
    const int three = BidCode(3, suit);
    const bool weVul = r.Vulnerable(), theyVul = r.TheyVulnerable();
    r.When(weVul && r.SuitHCP(suit) == 0, "P").Mark(three, 1);
    r.When(weVul && !theyVul && r.SuitHCP(suit) == 1, "P").Mark(three, 1);
    r.When(weVul && r.SuitHCP(suit) <= 4, "P").Mark(three, 2);
    r.When(!weVul && !theyVul && r.SuitHCP(suit) == 0, "P").Mark(three, 2);
    if (partScoreStops) r.When(r.PartScore() >= 60, "P");
    r.When(true, three).Mark("P", 2);
}

// ---- The responder after RHO's call over partner's weak two ----

// A new-suit bid of the responder: the call and the length it needs, with 12 HCP and 9
// honour points in the suit.
struct NewSuit {
    const char* call;
    int length;
};

// The responder's list over partner's weak two in `trumps`: game first (5D with four
// diamonds and 20 HCP, four of a major with three trumps and 18), then notrump with 15 HCP
// and the three side stoppers (with the part score deciding 3NT or 2NT when `partScore`),
// the new suits, the raise with 12 HCP, and the raise test for the rest.
void RespondToWeakTwo(BridgeAIPlayerSAYCAuctionSituation& s, int trumps, bool partScore,
                      std::initializer_list<NewSuit> newSuits, bool strongRules = true) {
    BridgeAIRuleList r(s);
    if (trumps == D)
        r.When(r.HCP() >= 20 && r.Len(D) >= 4, "5D");
    else
        r.When(r.HCP() >= 18 && r.Len(trumps) >= 3, BidCode(4, trumps));
    bool stops = true;
    for (int suit = C; suit <= S; suit++)
        if (suit != trumps) stops = stops && Stop(r, suit);
    if (partScore) {
        r.When(r.HCP() >= 15 && stops && r.PartScore() < 30, "3NT");
        r.When(r.HCP() >= 15, "2NT");
    } else {
        r.When(r.HCP() >= 15 && stops, "3NT");
    }
    if (strongRules) {
        for (const NewSuit& bid : newSuits) {
            const int suit = BidCodeDenomination(BridgeAIRuleList::Code(bid.call));
            r.When(r.HCP() >= 12 && r.Len(suit) >= bid.length && r.SuitHCP(suit) >= 9, bid.call);
        }
        r.When(r.HCP() >= 12 && r.Len(trumps) >= 3, BidCode(3, trumps));
        r.When(r.HCP() >= 12, "P");
    }
    r.When(r.Len(trumps) <= 2 || r.HCP() <= 6, "P");
    RaiseTest(r, trumps);
}

#define RESPONDER(name, own, opposing, ...)                                                  \
    void name(BridgeAIPlayerSAYCAuctionSituation& s) {                                       \
        BRIDGE_CHECK(s.m_nLineCode == LineCode(own), "bsaycpaias.m_nLineCode == LINE_" own); \
        BRIDGE_CHECK(s.m_nOpposingLineCode == LineCode(opposing),                            \
                     "bsaycpaias.m_nOpposingLineCode == LINE_" opposing);                    \
        RespondToWeakTwo(s, __VA_ARGS__);                                                    \
    }

RESPONDER(RespondTo2DAfterDb, "2D", "Db", D, true, {{"2H", 5}, {"2S", 5}, {"3C", 6}})
RESPONDER(RespondTo2DAfter2H, "2D", "2H", D, true, {{"2S", 5}, {"3C", 6}})
RESPONDER(RespondTo2DAfter2S, "2D", "2S", D, true, {{"3H", 6}, {"3C", 6}})
RESPONDER(RespondTo2DAfter2N, "2D", "2N", D, false, {{"3H", 6}, {"3S", 6}, {"3C", 6}})
RESPONDER(RespondTo2DAfter3C, "2D", "3C", D, false, {{"3H", 6}, {"3S", 6}})
RESPONDER(RespondTo2HAfterDb, "2H", "Db", H, true, {{"2S", 5}, {"3C", 6}, {"3D", 6}})
RESPONDER(RespondTo2HAfter2S, "2H", "2S", H, true, {{"3C", 6}, {"3D", 6}})
RESPONDER(RespondTo2HAfter2N, "2H", "2N", H, false, {{"3S", 6}, {"3C", 6}, {"3D", 6}})
RESPONDER(RespondTo2HAfter3C, "2H", "3C", H, false, {{"3S", 6}, {"3D", 6}})
RESPONDER(RespondTo2HAfter3D, "2H", "3D", H, false, {{"3S", 6}})
RESPONDER(RespondTo2SAfterDb, "2S", "Db", S, true, {{"3H", 5}, {"3C", 6}, {"3D", 6}})
RESPONDER(RespondTo2SAfter2N, "2S", "2N", S, false, {{"3H", 5}, {"3C", 6}, {"3D", 6}})
RESPONDER(RespondTo2SAfter3C, "2S", "3C", S, false, {{"3H", 5}, {"3D", 6}})
RESPONDER(RespondTo2SAfter3D, "2S", "3D", S, false, {{"3H", 5}})
RESPONDER(RespondTo2SAfter3H, "2S", "3H", S, false, {}, false)

void RespondTo2DAfterFourOfAMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_CHECK(s.m_nLineCode == LineCode("2D"), "bsaycpaias.m_nLineCode == LINE_2D");
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 20 && r.Len(D) >= 4, "5D");
    r.Otherwise("P");
}

void RespondTo2SAfter4H(BridgeAIPlayerSAYCAuctionSituation& s) {
    BRIDGE_CHECK(s.m_nLineCode == LineCode("2S"), "bsaycpaias.m_nLineCode == LINE_2S");
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 18 && r.Len(S) >= 3, "4S");
    r.Otherwise("P");
}

// Partner reopened with two of a major over RHO's 2D: game with 11 HCP and three trumps.
template <int major>
void BalancingRaise(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 11 && r.Len(major) >= 3, BidCode(4, major));
    r.Otherwise("P");
}

// ---- Advancing partner's two-level overcall ----

// Partner's 2C over 1C or 2D over 1D shows the majors: game with 13 HCP, three with 8, else
// the cheapest major, then `minor` with five, then 2NT. `from` and `to` pick the rules, 1 to
// 16; a list that stops before 16 ends in Pass.
void AdvanceMajorsShown(BridgeAIPlayerSAYCAuctionSituation& s, int minor, int from, int to) {
    BridgeAIRuleList r(s);
    const auto rule = [&](int n, bool condition, int call) {
        if (n >= from && n <= to) r.When(condition, call);
    };
    rule(1, r.HCP() >= 13 && r.Len(H) >= 5, BidCode(4, H));
    rule(2, r.HCP() >= 13 && r.Len(S) >= 5, BidCode(4, S));
    rule(3, r.HCP() >= 13 && r.SuitHCP(H) >= 2 && r.Len(H) >= 4, BidCode(4, H));
    rule(4, r.HCP() >= 13 && r.SuitHCP(S) >= 2 && r.Len(S) >= 4, BidCode(4, S));
    rule(5, r.HCP() >= 8 && r.Len(H) >= 5, BidCode(3, H));
    rule(6, r.HCP() >= 8 && r.Len(S) >= 5, BidCode(3, S));
    rule(7, r.HCP() >= 8 && r.Len(H) >= 4 && Beats(r, H, S), BidCode(3, H));
    rule(8, r.HCP() >= 8 && r.Len(S) >= 4, BidCode(3, S));
    rule(9, r.Len(H) >= 5, BidCode(2, H));
    rule(10, r.Len(S) >= 5, BidCode(2, S));
    rule(11, r.Len(H) >= 4 && Beats(r, H, S), BidCode(2, H));
    rule(12, r.Len(S) >= 4, BidCode(2, S));
    rule(13, r.Len(H) >= 3 && Beats(r, H, S), BidCode(2, H));
    rule(14, r.Len(S) >= 3, BidCode(2, S));
    rule(15, r.Len(minor) >= 5, BidCode(minor == C ? 3 : 2, minor));
    rule(16, true, BidCode(2, SUIT_NOTRUMP));
    r.Otherwise("P");
}

template <int minor, int from, int to>
void AdvanceMajors(BridgeAIPlayerSAYCAuctionSituation& s) {
    AdvanceMajorsShown(s, minor, from, to);
}

// 1C, 2C, 2D: a major at the two level with 8 HCP.
void Advance2COvercallAfter1C2D(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 8 && r.Len(H) >= 5, "2H");
    r.When(r.HCP() >= 8 && r.Len(S) >= 5, "2S");
    r.When(r.HCP() >= 8 && r.SuitHCP(H) >= 2 && r.Len(H) >= 4, "2H");
    r.When(r.HCP() >= 8 && r.SuitHCP(S) >= 2 && r.Len(S) >= 4, "2S");
    r.Otherwise("P");
}

// Partner's natural overcall in `suit` (clubs or diamonds): 3NT with 15 HCP and the stoppers
// of `stops`, the raise with 10 HCP and three trumps, the long suits `bids` with 11 HCP, and
// 2NT with 11 HCP and the stoppers. Suits are written as letters, "" for none; `stops` null
// leaves out both notrump rules.
void AdvanceNaturalOvercall(BridgeAIPlayerSAYCAuctionSituation& s, int suit, const char* stops,
                            const char* bids) {
    BridgeAIRuleList r(s);
    const auto index = [](char c) { return c == 'C' ? C : c == 'D' ? D : c == 'H' ? H : S; };
    bool stopped = stops != nullptr && r.Balanced();
    for (const char* c = stops != nullptr ? stops : ""; *c != '\0'; c++)
        stopped = stopped && Stop(r, index(*c));
    if (stops != nullptr) r.When(stopped && r.HCP() >= 15, "3NT");
    r.When(r.HCP() >= 10 && r.Len(suit) >= 3, BidCode(3, suit));
    for (const char* c = bids; *c != '\0'; c++) {
        const int other = index(*c);
        const int points = suit == C && other == D ? 8 : 6;
        r.When(r.HCP() >= 11 && r.Len(other) >= 6 && r.SuitHCP(other) >= points, BidCode(2, other));
    }
    if (stops != nullptr) r.When(stopped && r.HCP() >= 11, "2NT");
    r.Otherwise("P");
}

// 1C, 2D (a jump), pass: only game or a strong major.
void Advance2DOvercallAfter1CPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 20 && r.Len(D) >= 4, "5D");
    r.When(r.HCP() >= 15 && Stop(r, S) && Stop(r, H) && Stop(r, C), "3NT");
    r.When(r.HCP() <= 11, "P");
    r.When(r.Len(H) >= 5 && r.SuitHCP(H) >= 9, "2H");
    r.When(r.Len(S) >= 5 && r.SuitHCP(S) >= 9, "2S");
    r.Otherwise("P");
}

// 1C, 2D, then RHO's double or bid: the raise test, with a part score of 60 passing.
void Advance2DOvercallOf1CInCompetition(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(D) <= 2 || r.HCP() <= 6, "P");
    RaiseTest(r, D, true);
}

struct Row {
    int32_t opposing;
    BridgeAISAYCRoute route;
};

#define NATURAL(name, suit, stops, bids)                                                                    \
    {                                                                                                       \
        LineCode(name), {                                                                                   \
            suit == C ? "Advance2COvercallAfter" name : "Advance2DOvercallAfter" name,                      \
                [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceNaturalOvercall(s, suit, stops, bids); } \
        }                                                                                                   \
    }

const Row kAfter2C[] = {
    {LineCode("1CPa"), {"Advance2COvercallAfter1CPa", AdvanceMajors<D, 1, 16>}},
    {LineCode("1CDb"), {"Advance2COvercallAfter1CDb", AdvanceMajors<D, 9, 16>}},
    {LineCode("1C2D"), {"Advance2COvercallAfter1C2D", Advance2COvercallAfter1C2D}},
    {LineCode("1C2S"), {"Advance2COvercallAfter1C2S", AdvanceMajors<D, 1, 8>}},
    {LineCode("1C3C"), {"Advance2COvercallAfter1C3C", AdvanceMajors<D, 1, 8>}},
    NATURAL("1DPa", C, "D", "HS"),
    NATURAL("1DDb", C, "DHS", ""),
    NATURAL("1D2D", C, "D", "HS"),
    NATURAL("1D2H", C, "DH", "S"),
    NATURAL("1D2S", C, "DS", ""),
    NATURAL("1D2N", C, nullptr, ""),
    {LineCode("1D3C"), {"Advance2COvercallAfter1D3C", PassOnly}},
    {LineCode("1D3D"), {"Advance2COvercallAfter1D3D", PassOnly}},
    NATURAL("1HPa", C, "H", "SD"),
    NATURAL("1HDb", C, "HS", "D"),
    NATURAL("1H2D", C, "HD", "S"),
    NATURAL("1H2H", C, "H", "S"),
    NATURAL("1H2S", C, "HS", ""),
    NATURAL("1H2N", C, nullptr, ""),
    {LineCode("1H3C"), {"Advance2COvercallAfter1H3C", PassOnly}},
    NATURAL("1SPa", C, "S", "HD"),
    NATURAL("1SDb", C, "SH", "D"),
    NATURAL("1S2D", C, "SD", "H"),
    NATURAL("1S2H", C, "SH", ""),
    NATURAL("1S2S", C, "S", ""),
    NATURAL("1S2N", C, nullptr, ""),
    {LineCode("1S3C"), {"Advance2COvercallAfter1S3C", PassOnly}},
    NATURAL("1NPa", C, nullptr, "SHD"),
    NATURAL("1N2D", C, nullptr, "SH"),
    NATURAL("1N2H", C, nullptr, "S"),
    NATURAL("1N2S", C, nullptr, ""),
    NATURAL("1N2N", C, nullptr, ""),
    {LineCode("1N3C"), {"Advance2COvercallAfter1N3C", PassOnly}},
    {LineCode("1N3N"), {"Advance2COvercallAfter1N3N", PassOnly}},
};

const Row kAfter2D[] = {
    {LineCode("Db"), {"RespondTo2DAfterDb", RespondTo2DAfterDb}},
    {LineCode("2H"), {"RespondTo2DAfter2H", RespondTo2DAfter2H}},
    {LineCode("2S"), {"RespondTo2DAfter2S", RespondTo2DAfter2S}},
    {LineCode("2N"), {"RespondTo2DAfter2N", RespondTo2DAfter2N}},
    {LineCode("3C"), {"RespondTo2DAfter3C", RespondTo2DAfter3C}},
    {LineCode("4H"), {"RespondTo2DAfter4H", RespondTo2DAfterFourOfAMajor}},
    {LineCode("4S"), {"RespondTo2DAfter4S", RespondTo2DAfterFourOfAMajor}},
    {LineCode("1CPa"), {"Advance2DOvercallAfter1CPa", Advance2DOvercallAfter1CPa}},
    {LineCode("1CDb"), {"Advance2DOvercallAfter1CDb", Advance2DOvercallOf1CInCompetition}},
    {LineCode("1C2H"), {"Advance2DOvercallAfter1C2H", Advance2DOvercallOf1CInCompetition}},
    {LineCode("1C2S"), {"Advance2DOvercallAfter1C2S", Advance2DOvercallOf1CInCompetition}},
    {LineCode("1C2N"), {"Advance2DOvercallAfter1C2N", Advance2DOvercallOf1CInCompetition}},
    {LineCode("1C3C"), {"Advance2DOvercallAfter1C3C", Advance2DOvercallOf1CInCompetition}},
    {LineCode("1DPa"), {"Advance2DOvercallAfter1DPa", AdvanceMajors<C, 1, 16>}},
    {LineCode("1DDb"), {"Advance2DOvercallAfter1DDb", AdvanceMajors<C, 9, 16>}},
    {LineCode("1D2S"), {"Advance2DOvercallAfter1D2S", AdvanceMajors<C, 1, 8>}},
    {LineCode("1D3C"), {"Advance2DOvercallAfter1D3C", PassOnly}},
    {LineCode("1D3D"), {"Advance2DOvercallAfter1D3D", AdvanceMajors<C, 1, 8>}},
    NATURAL("1HPa", D, "H", "S"),
    NATURAL("1HDb", D, "HS", ""),
    NATURAL("1H2H", D, "H", "S"),
    NATURAL("1H2S", D, "HS", ""),
    NATURAL("1H2N", D, nullptr, ""),
    NATURAL("1SPa", D, "S", "H"),
    NATURAL("1SDb", D, "SH", ""),
    NATURAL("1S2H", D, "SH", ""),
    NATURAL("1S2S", D, "S", ""),
    NATURAL("1S2N", D, nullptr, ""),
    NATURAL("1NPa", D, nullptr, "SH"),
    NATURAL("1N2H", D, nullptr, "S"),
    NATURAL("1N2S", D, nullptr, ""),
    NATURAL("1N2N", D, nullptr, ""),
    NATURAL("1N3C", D, nullptr, ""),
};

// The responder's lines over partner's weak two in a major; the advancer's lines of
// partner's two-level major overcall are not listed here and go on to the later entries.
const Row kAfter2H[] = {
    {LineCode("Db"), {"RespondTo2HAfterDb", RespondTo2HAfterDb}},
    {LineCode("2S"), {"RespondTo2HAfter2S", RespondTo2HAfter2S}},
    {LineCode("2N"), {"RespondTo2HAfter2N", RespondTo2HAfter2N}},
    {LineCode("3C"), {"RespondTo2HAfter3C", RespondTo2HAfter3C}},
    {LineCode("3D"), {"RespondTo2HAfter3D", RespondTo2HAfter3D}},
    {LineCode("4S"), {"RespondTo2HAfter4S", PassOnly}},
    {LineCode("2DPaPa"), {"BalancingRaise2H", BalancingRaise<H>}},
};

const Row kAfter2S[] = {
    {LineCode("Db"), {"RespondTo2SAfterDb", RespondTo2SAfterDb}},
    {LineCode("2N"), {"RespondTo2SAfter2N", RespondTo2SAfter2N}},
    {LineCode("3C"), {"RespondTo2SAfter3C", RespondTo2SAfter3C}},
    {LineCode("3D"), {"RespondTo2SAfter3D", RespondTo2SAfter3D}},
    {LineCode("3H"), {"RespondTo2SAfter3H", RespondTo2SAfter3H}},
    {LineCode("4H"), {"RespondTo2SAfter4H", RespondTo2SAfter4H}},
    {LineCode("2DPaPa"), {"BalancingRaise2S", BalancingRaise<S>}},
};

template <size_t N>
BridgeAISAYCRoute Find(const Row (&rows)[N], int32_t opposing) {
    for (const Row& row : rows)
        if (row.opposing == opposing) return row.route;
    return {};
}

// The number of calls in a line (a jump's filler digits are no calls).
int Calls(int32_t line) {
    int count = 0;
    for (uint32_t code = static_cast<uint32_t>(line); code != 0; code >>= 4) count += (code & 0xF) != 0xD;
    return count;
}

}  // namespace

namespace bridge_competitive {

BridgeAISAYCRoute RouteTwoLevelLines(int32_t own, int32_t opposing) {
    BridgeAISAYCRoute route;
    if (own == LineCode("2C")) {
        route = Find(kAfter2C, opposing);
        return route.list != nullptr ? route : BridgeAISAYCRoute{"CompeteAfter2C", PassOnly};
    }
    if (own == LineCode("2D")) {
        route = Find(kAfter2D, opposing);
        return route.list != nullptr ? route : BridgeAISAYCRoute{"CompeteAfter2D", PassOnly};
    }
    if (own == LineCode("2H") || own == LineCode("2S")) {
        route = own == LineCode("2H") ? Find(kAfter2H, opposing) : Find(kAfter2S, opposing);
        if (route.list != nullptr) return route;
        if (Calls(opposing) == 1 || opposing == LineCode("2HPaPa"))
            return {own == LineCode("2H") ? "CompeteAfter2H" : "CompeteAfter2S", PassOnly};
    }
    return {};
}

}  // namespace bridge_competitive
