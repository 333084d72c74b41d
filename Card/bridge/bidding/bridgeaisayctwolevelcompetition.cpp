// Our side's two-level bids under interference: the responder after RHO's call over partner's
// 2D, 2H or 2S opening, the advancer of partner's 2C or 2D overcall, and the balancing raise.
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaisayccompetitive.h"

namespace bridgeaisayctwolevelcompetition {

using namespace bridge_competitive;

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

// ---- Advancing partner's 2H or 2S overcall ----

// Partner's jump to two of `major` over a lower opening, RHO passed: game with 18 HCP and
// three trumps, 3NT with 15 and the side stoppers, else a strong six-card suit (five for
// spades over 2H) at the cheapest level.
void AdvanceJumpOvercall(BridgeAIPlayerSAYCAuctionSituation& s, int major,
                         std::initializer_list<NewSuit> newSuits) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 18 && r.Len(major) >= 3, BidCode(4, major));
    bool stops = true;
    for (int suit = C; suit <= S; suit++)
        if (suit != major) stops = stops && Stop(r, suit);
    r.When(r.HCP() >= 15 && stops, "3NT");
    for (const NewSuit& bid : newSuits) {
        const int suit = BidCodeDenomination(BridgeAIRuleList::Code(bid.call));
        r.When(r.HCP() >= 12 && r.Len(suit) >= bid.length && r.SuitHCP(suit) >= 9, bid.call);
    }
    r.Otherwise("P");
}

// RHO doubled or bid over partner's jump: Pass or the raise.
template <int major>
void AdvanceJumpOvercallInCompetition(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.Len(major) <= 2 || r.HCP() <= 6, "P");
    RaiseTest(r, major);
}

// Partner's natural two of `major`: game with 13 HCP and three trumps, the raise with 10.
template <int major>
void AdvanceNaturalMajor(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.Len(major) >= 3, BidCode(4, major));
    r.When(r.HCP() >= 10 && r.Len(major) >= 3, BidCode(3, major));
    r.Otherwise("P");
}

// Only game with 13 HCP and three trumps (18 when `strong`).
template <int major, int hcp>
void AdvanceToGameOnly(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= hcp && r.Len(major) >= 3, BidCode(4, major));
    r.Otherwise("P");
}

// Partner's cue bid shows the other major (`major`) and a minor: game with 13 HCP and five
// cards, or four with honours; `invite` adds the three-level jump with 8 HCP and four cards.
void CueBidGame(BridgeAIRuleList& r, int major, bool invite) {
    r.When(r.HCP() >= 13 && r.Len(major) >= 5, BidCode(4, major));
    r.When(r.HCP() >= 13 && r.Len(major) >= 4 && r.SuitHCP(major) >= 2, BidCode(4, major));
    if (invite) r.When(r.HCP() >= 8 && r.Len(major) >= 4, BidCode(3, major));
}

// The cheap choice over partner's cue bid of 1H: spades with three, a six-card minor, 2NT
// with both minors, a five-card minor, spades with two, else 2NT.
void CueBidOf1HChoice(BridgeAIRuleList& r) {
    r.When(r.Len(S) >= 3, "2S");
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(C) >= 3 && r.Len(D) >= 3, "2NT");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 5, "3D");
    r.When(r.Len(S) >= 2, "2S");
    r.Otherwise("2NT");
}

void Advance2HOvercallAfter1HPa(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    CueBidGame(r, S, true);
    CueBidOf1HChoice(r);
}

void Advance2HOvercallAfter1HDb(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    CueBidOf1HChoice(r);
}

template <bool invite>
void AdvanceCueBidGameOrPass(BridgeAIPlayerSAYCAuctionSituation& s, int major) {
    BridgeAIRuleList r(s);
    CueBidGame(r, major, invite);
    r.Otherwise("P");
}

// 1S, 2H, then a pass or 2S: notrump with the spade stopper around the raises.
void Advance2HOvercallOf1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.Len(H) >= 3, "4H");
    r.When(r.HCP() >= 15 && r.Balanced() && Stop(r, S), "3NT");
    r.When(r.HCP() >= 10 && r.Len(H) >= 3, "3H");
    r.When(r.HCP() >= 11 && r.Balanced() && Stop(r, S), "2NT");
    r.Otherwise("P");
}

// 1NT or 2D, 2H, pass: the raises, or six strong spades.
void Advance2HOvercallAfterPassOverNatural(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    r.When(r.HCP() >= 13 && r.Len(H) >= 3, "4H");
    r.When(r.HCP() >= 10 && r.Len(H) >= 3, "3H");
    r.When(r.HCP() >= 11 && r.Len(S) >= 6 && r.SuitHCP(S) >= 6, "2S");
    r.Otherwise("P");
}

// 1S, 2S (hearts and a minor), pass or double.
void Advance2SOvercallOf1S(BridgeAIPlayerSAYCAuctionSituation& s) {
    BridgeAIRuleList r(s);
    CueBidGame(r, H, false);
    r.When(r.Len(C) >= 6, "3C");
    r.When(r.Len(D) >= 6, "3D");
    r.When(r.Len(H) >= 3, "3H");
    r.When(r.Len(C) >= 3 && r.Len(D) >= 3, "2NT");
    r.When(r.Len(C) >= 5, "3C");
    r.When(r.Len(D) >= 5, "3D");
    r.Otherwise("2NT");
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

// Partner's 2H or 2S: the responder's lines after an opening, the advancer's after an
// overcall, and the raise of a reopening over 2D.
const Row kAfter2H[] = {
    {LineCode("Db"), {"RespondTo2HAfterDb", RespondTo2HAfterDb}},
    {LineCode("2S"), {"RespondTo2HAfter2S", RespondTo2HAfter2S}},
    {LineCode("2N"), {"RespondTo2HAfter2N", RespondTo2HAfter2N}},
    {LineCode("3C"), {"RespondTo2HAfter3C", RespondTo2HAfter3C}},
    {LineCode("3D"), {"RespondTo2HAfter3D", RespondTo2HAfter3D}},
    {LineCode("4S"), {"RespondTo2HAfter4S", PassOnly}},
    {LineCode("2DPaPa"), {"BalancingRaise2H", BalancingRaise<H>}},
    {LineCode("1CPa"),
     {"Advance2HOvercallAfter1CPa",
      [](BridgeAIPlayerSAYCAuctionSituation& s) {
          AdvanceJumpOvercall(s, H, {{"2S", 5}, {"3D", 6}});
      }}},
    {LineCode("1DPa"),
     {"Advance2HOvercallAfter1DPa",
      [](BridgeAIPlayerSAYCAuctionSituation& s) {
          AdvanceJumpOvercall(s, H, {{"2S", 5}, {"3C", 6}});
      }}},
    {LineCode("1CDb"), {"Advance2HOvercallAfter1CDb", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1C2S"), {"Advance2HOvercallAfter1C2S", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1C2N"), {"Advance2HOvercallAfter1C2N", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1C3C"), {"Advance2HOvercallAfter1C3C", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1DDb"), {"Advance2HOvercallAfter1DDb", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1D2S"), {"Advance2HOvercallAfter1D2S", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1D2N"), {"Advance2HOvercallAfter1D2N", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1D3D"), {"Advance2HOvercallAfter1D3D", AdvanceJumpOvercallInCompetition<H>}},
    {LineCode("1HPa"), {"Advance2HOvercallAfter1HPa", Advance2HOvercallAfter1HPa}},
    {LineCode("1HDb"), {"Advance2HOvercallAfter1HDb", Advance2HOvercallAfter1HDb}},
    {LineCode("1H2S"),
     {"Advance2HOvercallAfter1H2S",
      [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceCueBidGameOrPass<true>(s, S); }}},
    {LineCode("1H3H"),
     {"Advance2HOvercallAfter1H3H",
      [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceCueBidGameOrPass<true>(s, S); }}},
    {LineCode("1H4H"),
     {"Advance2HOvercallAfter1H4H",
      [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceCueBidGameOrPass<false>(s, S); }}},
    {LineCode("1SPa"), {"Advance2HOvercallAfter1SPa", Advance2HOvercallOf1S}},
    {LineCode("1S2S"), {"Advance2HOvercallAfter1S2S", Advance2HOvercallOf1S}},
    {LineCode("1S2N"), {"Advance2HOvercallAfter1S2N", AdvanceNaturalMajor<H>}},
    {LineCode("1S3S"), {"Advance2HOvercallAfter1S3S", AdvanceToGameOnly<H, 13>}},
    {LineCode("1NPa"), {"Advance2HOvercallAfter1NPa", Advance2HOvercallAfterPassOverNatural}},
    {LineCode("2DPa"), {"Advance2HOvercallAfter2DPa", Advance2HOvercallAfterPassOverNatural}},
    {LineCode("1N2S"), {"Advance2HOvercallAfter1N2S", AdvanceNaturalMajor<H>}},
    {LineCode("1N2N"), {"Advance2HOvercallAfter1N2N", AdvanceNaturalMajor<H>}},
    {LineCode("1N3C"), {"Advance2HOvercallAfter1N3C", AdvanceNaturalMajor<H>}},
    {LineCode("1N3D"), {"Advance2HOvercallAfter1N3D", AdvanceNaturalMajor<H>}},
    {LineCode("2D2S"), {"Advance2HOvercallAfter2D2S", AdvanceNaturalMajor<H>}},
    {LineCode("2D2N"), {"Advance2HOvercallAfter2D2N", AdvanceNaturalMajor<H>}},
    {LineCode("2D3C"), {"Advance2HOvercallAfter2D3C", AdvanceNaturalMajor<H>}},
    {LineCode("2D3D"), {"Advance2HOvercallAfter2D3D", AdvanceNaturalMajor<H>}},
};

const Row kAfter2S[] = {
    {LineCode("Db"), {"RespondTo2SAfterDb", RespondTo2SAfterDb}},
    {LineCode("2N"), {"RespondTo2SAfter2N", RespondTo2SAfter2N}},
    {LineCode("3C"), {"RespondTo2SAfter3C", RespondTo2SAfter3C}},
    {LineCode("3D"), {"RespondTo2SAfter3D", RespondTo2SAfter3D}},
    {LineCode("3H"), {"RespondTo2SAfter3H", RespondTo2SAfter3H}},
    {LineCode("4H"), {"RespondTo2SAfter4H", RespondTo2SAfter4H}},
    {LineCode("2DPaPa"), {"BalancingRaise2S", BalancingRaise<S>}},
    {LineCode("1CPa"),
     {"Advance2SOvercallAfter1CPa",
      [](BridgeAIPlayerSAYCAuctionSituation& s) {
          AdvanceJumpOvercall(s, S, {{"3H", 6}, {"3D", 6}});
      }}},
    {LineCode("1DPa"),
     {"Advance2SOvercallAfter1DPa",
      [](BridgeAIPlayerSAYCAuctionSituation& s) {
          AdvanceJumpOvercall(s, S, {{"3H", 6}, {"3C", 6}});
      }}},
    {LineCode("1HPa"),
     {"Advance2SOvercallAfter1HPa",
      [](BridgeAIPlayerSAYCAuctionSituation& s) {
          AdvanceJumpOvercall(s, S, {{"3D", 6}, {"3C", 6}});
      }}},
    {LineCode("1CDb"), {"Advance2SOvercallAfter1CDb", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1C2N"), {"Advance2SOvercallAfter1C2N", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1C3C"), {"Advance2SOvercallAfter1C3C", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1C3H"), {"Advance2SOvercallAfter1C3H", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1DDb"), {"Advance2SOvercallAfter1DDb", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1D2N"), {"Advance2SOvercallAfter1D2N", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1D3D"), {"Advance2SOvercallAfter1D3D", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1D3H"), {"Advance2SOvercallAfter1D3H", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1H2N"), {"Advance2SOvercallAfter1H2N", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1H3H"), {"Advance2SOvercallAfter1H3H", AdvanceJumpOvercallInCompetition<S>}},
    {LineCode("1C3S"), {"Advance2SOvercallAfter1C3S", PassOnly}},
    {LineCode("1D3S"), {"Advance2SOvercallAfter1D3S", PassOnly}},
    {LineCode("1H3S"), {"Advance2SOvercallAfter1H3S", PassOnly}},
    {LineCode("1H4H"), {"Advance2SOvercallAfter1H4H", AdvanceToGameOnly<S, 18>}},
    {LineCode("1SPa"), {"Advance2SOvercallAfter1SPa", Advance2SOvercallOf1S}},
    {LineCode("1SDb"), {"Advance2SOvercallAfter1SDb", Advance2SOvercallOf1S}},
    {LineCode("1S3H"),
     {"Advance2SOvercallAfter1S3H",
      [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceCueBidGameOrPass<false>(s, H); }}},
    {LineCode("1S3S"),
     {"Advance2SOvercallAfter1S3S",
      [](BridgeAIPlayerSAYCAuctionSituation& s) { AdvanceCueBidGameOrPass<false>(s, H); }}},
    {LineCode("1S4S"), {"Advance2SOvercallAfter1S4S", PassOnly}},
    {LineCode("1NPa"), {"Advance2SOvercallAfter1NPa", AdvanceNaturalMajor<S>}},
    {LineCode("1N2N"), {"Advance2SOvercallAfter1N2N", AdvanceNaturalMajor<S>}},
    {LineCode("1N3C"), {"Advance2SOvercallAfter1N3C", AdvanceNaturalMajor<S>}},
    {LineCode("1N3D"), {"Advance2SOvercallAfter1N3D", AdvanceNaturalMajor<S>}},
    {LineCode("2DPa"), {"Advance2SOvercallAfter2DPa", AdvanceNaturalMajor<S>}},
    {LineCode("2D2N"), {"Advance2SOvercallAfter2D2N", AdvanceNaturalMajor<S>}},
    {LineCode("2D3C"), {"Advance2SOvercallAfter2D3C", AdvanceNaturalMajor<S>}},
    {LineCode("2D3D"), {"Advance2SOvercallAfter2D3D", AdvanceNaturalMajor<S>}},
    {LineCode("2D3H"), {"Advance2SOvercallAfter2D3H", AdvanceNaturalMajor<S>}},
    {LineCode("2HPa"), {"Advance2SOvercallAfter2HPa", AdvanceNaturalMajor<S>}},
    {LineCode("2H2N"), {"Advance2SOvercallAfter2H2N", AdvanceNaturalMajor<S>}},
    {LineCode("2H3C"), {"Advance2SOvercallAfter2H3C", AdvanceNaturalMajor<S>}},
    {LineCode("2H3D"), {"Advance2SOvercallAfter2H3D", AdvanceNaturalMajor<S>}},
    {LineCode("2H3H"), {"Advance2SOvercallAfter2H3H", AdvanceNaturalMajor<S>}},
    {LineCode("2D3N"), {"Advance2SOvercallAfter2D3N", AdvanceToGameOnly<S, 13>}},
    {LineCode("2H3N"), {"Advance2SOvercallAfter2H3N", AdvanceToGameOnly<S, 13>}},
    {LineCode("2H4H"), {"Advance2SOvercallAfter2H4H", AdvanceToGameOnly<S, 13>}},
};

template <size_t N>
BridgeAISAYCRoute Find(const Row (&rows)[N], int32_t opposing) {
    for (const Row& row : rows)
        if (row.opposing == opposing) return row.route;
    return {};
}

}  // namespace bridgeaisayctwolevelcompetition

namespace bridge_competitive {

BridgeAISAYCRoute RouteTwoLevelLines(int32_t own, int32_t opposing) {
    using namespace bridgeaisayctwolevelcompetition;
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
        return route.list != nullptr
                   ? route
                   : BridgeAISAYCRoute{own == LineCode("2H") ? "CompeteAfter2H" : "CompeteAfter2S", PassOnly};
    }
    return {};
}

}  // namespace bridge_competitive

#undef RESPONDER
#undef NATURAL
