// The switch over our lines that begin 1NT or a higher opening: each line of its table goes to
// its rule, to Pass or to a step of a slam sequence; every other line answers partner's 4NT or
// 5NT, or passes.
#include <algorithm>
#include <string_view>
#include <vector>

#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bidding/bridgeaisaychigherterms.h"

namespace bridgeaisaychigherswitch {

using namespace bridge_higher;

using Action = BridgeAIHigherAction;
using Agreement = BridgeAIAgreement;

// Lines on which the call is Pass: partner's calls after a line, written "3N 5C".
struct PassLines {
    // The line before partner's call. BuildRoutes appends each listed call to it, and the longer
    // line is what the table holds.
    int32_t m_nBase;
    // Two-character calls with exactly one space between them. A second space would cut out an
    // empty token, which CallOfToken reports.
    const char* m_szCalls;
};

// Each call becomes a route of its own: LINE_1N (0x5) with "3N" gives 0x5A, and with "6N" 0x5DDDA.
// A line listed here must not also have a handler or be a slam step, because BuildRoutes expects
// every line once.
constexpr PassLines kPassLines[] = {
    {LINE_OPEN, "4H 4S 5C 5D"},
    {LINE_1N, "3N 6N 7N"},
    {LINE_1N2C2D, "3N 4H 4S"},
    {LINE_1N2C2D2H, "2N 3N 4H"},
    {LINE_1N2C2D2S, "2N 3N 4S"},
    {LINE_1N2C2D2N, "3N"},
    {LINE_1N2C2D3C, "3N 5C"},
    {LINE_1N2C2D3D, "3N 5D"},
    {LINE_1N2C2D3H, "3N 4H"},
    {LINE_1N2C2D3S, "3N 4S"},
    {LINE_1N2C2H, "4H"},
    {LINE_1N2C2H2N, "3S 3N 4S"},
    {LINE_1N2C2H3C, "3N 5C"},
    {LINE_1N2C2H3D, "3N 5D"},
    {LINE_1N2C2H3H, "4H"},
    {LINE_1N2C2H3N, "4S"},
    {LINE_1N2C2S, "3N 4S"},
    {LINE_1N2C2S2N, "3N"},
    {LINE_1N2C2S3C, "3N 5C"},
    {LINE_1N2C2S3D, "3N 5D"},
    {LINE_1N2C2S3S, "4S"},
    {LINE_1N2D2H, "4H"},
    {LINE_1N2D2H2S, "2N 4H 4S"},
    {LINE_1N2D2H2N, "3H 3N 4H"},
    {LINE_1N2D2H3C, "3N 4H 5C"},
    {LINE_1N2D2H3D, "3N 4H 5D"},
    {LINE_1N2D2H3H, "3N 4H"},
    {LINE_1N2D2H3N, "4H"},
    {LINE_1N2D3H, "4H"},
    {LINE_1N2H2S, "4S"},
    {LINE_1N2H2S2N, "3S 3N 4S"},
    {LINE_1N2H2S3C, "3N 4S 5C"},
    {LINE_1N2H2S3D, "3N 4S 5D"},
    {LINE_1N2H2S3H, "3N 4H 4S"},
    {LINE_1N2H2S3S, "3N 4S"},
    {LINE_1N2H2S3N, "4S"},
    {LINE_1N2H3S, "4S"},
    {LINE_1N2S3C, "3D"},
    {LINE_1N2N, "3N"},
    {LINE_1N3C, "3N 5C"},
    {LINE_1N3D, "3N 5D"},
    {LINE_1N3H, "4H 6H"},
    {LINE_1N3S, "4S 6S"},
    {LINE_1N4N, "6N"},
    {LINE_2C2D2H2S, "3N 4S"},
    {LINE_2C2D2H2N, "3H 3N"},
    {LINE_2C2D2H3H, "4H"},
    {LINE_2C2D2S2N, "3S 3N"},
    {LINE_2C2D2S3S, "4S"},
    {LINE_2C2D2N, "3N"},
    {LINE_2C2D2N3C3D, "3N"},
    {LINE_2C2D2N3C3D3H, "3N 4H"},
    {LINE_2C2D2N3C3D3S, "3N 4S"},
    {LINE_2C2D2N3C3H, "4H"},
    {LINE_2C2D2N3C3H3S, "3N 4S"},
    {LINE_2C2D2N3C3S, "3N 4S"},
    {LINE_2C2D2N3D, "3N"},
    {LINE_2C2D2N3D3H, "4H"},
    {LINE_2C2D2N3H, "3N"},
    {LINE_2C2D2N3H3S, "4S"},
    {LINE_2C2D2N4N, "6N"},
    {LINE_2C2D3C3N4C, "5C"},
    {LINE_2C2D3C4C, "5C"},
    {LINE_2C2D3D3N4D, "5D"},
    {LINE_2C2D3D4D, "5D"},
    {LINE_2C2D3N, "4H 4S"},
    {LINE_2C2H2S, "3N 4S"},
    {LINE_2C2H2S3C, "3N 5C"},
    {LINE_2C2H2S3D, "3N 5D"},
    {LINE_2C2H2N, "3N 4H"},
    {LINE_2C2H3C, "3N 5C"},
    {LINE_2C2H3C3D, "3N 5D"},
    {LINE_2C2H3D, "3N 5D"},
    {LINE_2C2H3H, "4H"},
    {LINE_2C2S2N, "3N 4S"},
    {LINE_2C2S3C, "3N 5C"},
    {LINE_2C2S3C3D, "3N 5D"},
    {LINE_2C2S3D, "3N 5D"},
    {LINE_2C2S3S, "4S"},
    {LINE_2C2N, "3N"},
    {LINE_2C2N3C, "3N 5C"},
    {LINE_2C2N3D, "3N 5D"},
    {LINE_2C2N3H, "3N 4H"},
    {LINE_2C2N3S, "3N 4S"},
    {LINE_2C3C3D, "3N 5D"},
    {LINE_2C3C3H, "3N 4H"},
    {LINE_2C3C3S, "3N 4S"},
    {LINE_2C3C3N, "5C"},
    {LINE_2C3C4C, "5C"},
    {LINE_2C3D3H, "3N 4H"},
    {LINE_2C3D3S, "3N 4S"},
    {LINE_2C3D3N, "5D"},
    {LINE_2C3D4D, "5D"},
    {LINE_2D, "3D 3N 4S 5D"},
    {LINE_2D2H, "3D 4H"},
    {LINE_2D2H2N, "3D 3N 5D"},
    {LINE_2D2H3H, "4H"},
    {LINE_2D2S, "3D 4S"},
    {LINE_2D2S2N, "3D 3N 5D"},
    {LINE_2D2S3S, "4S"},
    {LINE_2D2N, "3D"},
    {LINE_2D2N3C, "3N 5C 5D"},
    {LINE_2D2N3H, "3N 4H 5D"},
    {LINE_2D2N3S, "3N 4S 5D"},
    {LINE_2D2N3N, "5D"},
    {LINE_2D3C, "3D"},
    {LINE_2D3C3N, "5D"},
    {LINE_2D3C4C, "5C"},
    {LINE_2H, "3H 3N 4H"},
    {LINE_2H2S, "3H 4S"},
    {LINE_2H2S2N, "3H 3N 4H"},
    {LINE_2H2S3S, "4S"},
    {LINE_2H2N3C, "3N 4H 5C"},
    {LINE_2H2N3D, "3N 4H 5D"},
    {LINE_2H2N3H, "4H"},
    {LINE_2H2N3S, "3N 4H 4S"},
    {LINE_2H2N3N, "4H"},
    {LINE_2H3C, "3H"},
    {LINE_2H3C3N, "4H"},
    {LINE_2H3C4C, "5C"},
    {LINE_2H3D, "3H"},
    {LINE_2H3D3N, "4H"},
    {LINE_2H3D4D, "5D"},
    {LINE_2S, "3S 3N 4S"},
    {LINE_2S2N3C, "3N 4S 5C"},
    {LINE_2S2N3D, "3N 4S 5D"},
    {LINE_2S2N3H, "3N 4H 4S"},
    {LINE_2S2N3S, "4S"},
    {LINE_2S2N3N, "4H"},
    {LINE_2S3C, "3S"},
    {LINE_2S3C3N, "4S"},
    {LINE_2S3C4C, "5C"},
    {LINE_2S3D, "3S"},
    {LINE_2S3D3N, "4S"},
    {LINE_2S3D4D, "5D"},
    {LINE_2S3H, "3S 4H"},
    {LINE_2S3H3N, "4S"},
    {LINE_2N, "3N 6N 7N"},
    {LINE_2N3C3D, "3N"},
    {LINE_2N3C3D3H, "3N 4H"},
    {LINE_2N3C3D3S, "3N 4S"},
    {LINE_2N3C3H, "4H"},
    {LINE_2N3C3H3S, "3N 4S"},
    {LINE_2N3C3S, "3N 4S"},
    {LINE_2N3D3H, "4H"},
    {LINE_2N3H3S, "4S"},
    {LINE_2N4N, "6N"},
    {LINE_3C, "3D 3H 3S 3N 5C"},
    {LINE_3D, "3H 3S 3N 5D"},
    {LINE_3H, "3S 3N 4H"},
    {LINE_3S, "3N 4S"},
    {LINE_3N, "6N 7N"},
    {LINE_3N4C4D, "4N"},
    {LINE_3N4C4D4H, "4N"},
    {LINE_3N4C4D4S, "4N"},
    {LINE_3N4C4H4S, "4N"},
    {LINE_3N4C4S, "4N"},
    {LINE_3N4D, "4H"},
    {LINE_3N4H, "4S"},
};

// The base line of a slam sequence: its ask (4NT, or 4C over partner's notrump) and how the
// asker agrees a denomination.
struct SlamSequence {
    int32_t m_nBase;
    // True for 4C as the ace ask with 5C as the king ask, false for 4NT with 5NT. BuildRoutes
    // derives the levels and the first answer from it.
    bool m_bFourClubAsk;
    Agreement m_agreement;
    // Read by Agreed for FourCards alone. The 0 in other entries is a filler, although 0 is also
    // the index of clubs.
    int m_nSuit;  // of a four-card agreement
};

// Builds a 4NT sequence whose denomination does not depend on the asker's hand. The sequences with
// a 4C ask are written out in full at the end of the table.
constexpr SlamSequence Fixed(int32_t base, Agreement agreement) {
    return {base, false, agreement, 0};
}
// Builds a 4NT sequence whose denomination is settled only when the asker continues, from the
// asker's length in the given suit.
constexpr SlamSequence FourCards(int32_t base, int suit) {
    return {base, false, Agreement::FourCards, suit};
}

// Each base is the line just before the ask, so its last bid belongs to the asker's partner. In
// the four-card entries the suit is the one of that last bid: after 2C 3C the opener asks, and
// clubs are agreed if the opener holds four of them.
constexpr SlamSequence kSlamSequences[] = {
    Fixed(LINE_2C, Agreement::Notrump),
    Fixed(LINE_2C2D, Agreement::Notrump),
    Fixed(LINE_2C2N, Agreement::Notrump),
    Fixed(LINE_2C2D3N, Agreement::Notrump),
    Fixed(LINE_2C3C3N, Agreement::Notrump),
    Fixed(LINE_2C3D3N, Agreement::Notrump),
    Fixed(LINE_2C2H2N, Agreement::Notrump),
    Fixed(LINE_2C2S2N, Agreement::Notrump),
    Fixed(LINE_2C2D2H3N, Agreement::Notrump),
    Fixed(LINE_2C2D2S3N, Agreement::Notrump),
    Fixed(LINE_2C3C4C, Agreement::Clubs),
    Fixed(LINE_2C2D3C, Agreement::Clubs),
    Fixed(LINE_2C2D3C4C, Agreement::Clubs),
    Fixed(LINE_1N2C2D3C, Agreement::Clubs),
    Fixed(LINE_2C3D4D, Agreement::Diamonds),
    Fixed(LINE_2C2D3D, Agreement::Diamonds),
    Fixed(LINE_2C2D3D4D, Agreement::Diamonds),
    Fixed(LINE_1N2C2D3D, Agreement::Diamonds),
    Fixed(LINE_2C2H3H, Agreement::Hearts),
    Fixed(LINE_2C2D2H, Agreement::Hearts),
    Fixed(LINE_2C2D2H4H, Agreement::Hearts),
    Fixed(LINE_2C2S3S, Agreement::Spades),
    Fixed(LINE_2C2D2S, Agreement::Spades),
    Fixed(LINE_2C2D2S4S, Agreement::Spades),
    FourCards(LINE_2C3C, C),
    FourCards(LINE_2C2H3C, C),
    FourCards(LINE_2C2S3C, C),
    FourCards(LINE_2C2N3C, C),
    FourCards(LINE_2C3D, D),
    FourCards(LINE_2C3C3D, D),
    FourCards(LINE_2C2H3D, D),
    FourCards(LINE_2C2S3D, D),
    FourCards(LINE_2C2N3D, D),
    FourCards(LINE_2C2H, H),
    FourCards(LINE_2C3C3H, H),
    FourCards(LINE_2C3D3H, H),
    FourCards(LINE_2C2N3H, H),
    FourCards(LINE_2C2S, S),
    FourCards(LINE_2C3C3S, S),
    FourCards(LINE_2C3D3S, S),
    FourCards(LINE_2C2N3S, S),
    FourCards(LINE_2C2H2S, S),
    {LINE_2C2D2N, true, Agreement::Notrump, 0},
    {LINE_1N, true, Agreement::SixCards, 0},
    {LINE_2N, true, Agreement::SixCards, 0},
};

// A call of the pass lists: "3N", "5C".
int CallOfToken(std::string_view token) {
    // The order of the letters must match the denomination indexes, clubs 0 to notrump 4, as the
    // position found is passed to Bid: "5C" gives level 5 and index 0.
    const std::string_view denominations = "CDHSN";
    // The length is tested first, so neither character of a shorter token is read; the test below
    // stops at npos before it looks at the level.
    const size_t d = token.size() == 2 ? denominations.find(token[1]) : std::string_view::npos;
    if (d == std::string_view::npos || token[0] < '1' || token[0] > '7') {
        BRIDGE_CHECK(false, "0");
        return PASS;
    }
    return Bid(token[0] - '0', static_cast<int>(d));
}

int32_t AppendChecked(int32_t line, int code) {
    // A result that is too long is reported but still returned, so the caller would enter
    // LINE_OVERLONG in the table.
    const int32_t longer = AppendBid(line, code);
    BRIDGE_CHECK(longer != LINE_OVERLONG, "nLine != LINE_OVERLONG");
    return longer;
}

// Gathers the routes from three sources, the handlers, the pass lists and the slam sequences, then
// sorts them for the binary search of FindHigherOpeningRoute. The order of the sources does not
// matter as long as no line comes twice.
std::vector<BridgeAIHigherRoute> BuildRoutes() {
    std::vector<BridgeAIHigherRoute> routes;
    // Handler and pass routes keep the default agreement and suit, which the switch does not read
    // for them.
    auto add = [&routes](int32_t line, Action action, BridgeAILineRule rule = nullptr,
                         Agreement agreement = Agreement::Notrump, int suit = 0) {
        routes.push_back({line, action, rule, agreement, suit});
    };
    for (auto handlers : {NotrumpOpeningLineHandlers(), TwoClubOpeningLineHandlers(),
                          WeakTwoOpeningLineHandlers(), HigherNotrumpAndThreeLevelLineHandlers()})
        for (const BridgeAILineHandler& h : handlers) add(h.m_nLine, Action::Handler, h.m_pfnRule);

    for (const PassLines& p : kPassLines) {
        const std::string_view calls = p.m_szCalls;
        // For "3N 4H" the tokens start at 0 and 3; after the last one the position is 6, past the
        // size of 5, and the loop ends.
        for (size_t at = 0; at < calls.size();) {
            size_t end = calls.find(' ', at);
            if (end == std::string_view::npos) end = calls.size();
            add(AppendChecked(p.m_nBase, CallOfToken(calls.substr(at, end - at))), Action::Pass);
            at = end + 1;
        }
    }

    // One sequence adds 25 routes: the ask, four answers, a king ask over each answer, and four
    // answers to each king ask. The turn alternates along the line, so the ask and king ask lines
    // go to the answering hand and the answer lines to the asker.
    for (const SlamSequence& q : kSlamSequences) {
        auto step = [&](int32_t line, Action action) {
            add(line, action, nullptr, q.m_agreement, q.m_nSuit);
        };
        // The ask, its four answers, the king ask over each and its four answers.
        const int ask = Bid(4, q.m_bFourClubAsk ? C : N);
        // The answers are the four bids directly above the ask. Over 4NT they are 5C 5D 5H 5S,
        // then 5NT asks for kings and 6C to 6S answer. Over 4C they are 4D 4H 4S 4NT, then 5C asks
        // and 5D to 5NT answer.
        const int answerLevel = q.m_bFourClubAsk ? 4 : 5;
        const int firstAnswer = q.m_bFourClubAsk ? D : C;
        const int kingAsk = q.m_bFourClubAsk ? Bid(5, C) : Bid(5, N);
        const int kingAnswerLevel = q.m_bFourClubAsk ? 5 : 6;
        // Length is tight here. The base 2C 2D 3C 4C (0x6211) grows through 4NT, 5C, 5NT and 6C to
        // 0x62115151, which fills all eight digits, so a base one digit longer would not fit.
        const int32_t asked = AppendChecked(q.m_nBase, ask);
        step(asked, q.m_bFourClubAsk ? Action::AnswerFourClubAceAsk : Action::AnswerFourNotrumpAceAsk);
        for (int a = 0; a < 4; a++) {
            const int32_t answered = AppendChecked(asked, Bid(answerLevel, firstAnswer + a));
            step(answered, q.m_bFourClubAsk ? Action::ContinueAfterFourClubAnswer
                                            : Action::ContinueAfterFourNotrumpAnswer);
            const int32_t kingAsked = AppendChecked(answered, kingAsk);
            step(kingAsked,
                 q.m_bFourClubAsk ? Action::AnswerFiveClubKingAsk : Action::AnswerFiveNotrumpKingAsk);
            for (int k = 0; k < 4; k++)
                step(AppendChecked(kingAsked, Bid(kingAnswerLevel, firstAnswer + k)),
                     q.m_bFourClubAsk ? Action::ContinueAfterFiveClubAnswer
                                      : Action::ContinueAfterFiveNotrumpAnswer);
        }
    }

    // Sorted by the signed line code; the search must compare in the same way.
    std::sort(routes.begin(), routes.end(), [](const BridgeAIHigherRoute& a, const BridgeAIHigherRoute& b) {
        return a.m_nLine < b.m_nLine;
    });
    const bool unique = std::adjacent_find(routes.begin(), routes.end(),
                                           [](const BridgeAIHigherRoute& a, const BridgeAIHigherRoute& b) {
                                               return a.m_nLine == b.m_nLine;
                                           }) == routes.end();
    // With two routes for one line the search would find just one of them, and std::sort does not
    // promise which comes first among equals.
    BRIDGE_CHECK(unique, "bUniqueLines");
    return routes;
}

BridgeAIDenomination DenominationOf(int index) {
    // The denomination values run downwards from clubs while the indexes here run upwards, hence
    // the subtraction.
    return BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION - index);
}

// The asker's agreed denomination, as an index clubs 0 .. notrump 4.
int Agreed(const BridgeAIPlayerSAYCAuctionSituation& s, const BridgeAIHigherRoute& route) {
    // Only the last two kinds look at the hand, which must be the asker's: the switch calls this
    // on the lines that end with partner's answer, when the asker is to call.
    switch (route.m_agreement) {
        case Agreement::Clubs:
            return C;
        case Agreement::Diamonds:
            return D;
        case Agreement::Hearts:
            return H;
        case Agreement::Spades:
            return S;
        case Agreement::Notrump:
            return N;
        case Agreement::FourCards:
            // Three cards or fewer in partner's suit fall back to notrump.
            return s.Length(route.m_nFourCardSuit) >= 4 ? route.m_nFourCardSuit : N;
        case Agreement::SixCards:
            // The first suit that passes both tests wins, so spades come before hearts when both
            // qualify. Length alone is not enough: by the usual 4-3-2-1 count A K J makes the 8
            // points, A Q J only 7.
            for (int suit : {S, H, D, C})
                if (s.Length(suit) >= 6 && s.SuitHCP(suit) >= 8) return suit;
            return N;
    }
    return N;
}

// The denomination of partner's last bid on the line.
int LastDenomination(int32_t line) {
    // On an answer line the last bid is partner's answer: 2C 4NT 5D is 0x6DA2 and gives diamonds.
    // Notrump is returned for a line that does not decode.
    int codes[8];
    const int n = DecodeBidLine(line, codes);
    return n > 0 ? BidCodeDenomination(codes[n - 1]) : N;
}

// Not owned; null means that the switch records nothing.
BridgeAIHigherTrace* g_pTrace = nullptr;

}  // namespace bridgeaisaychigherswitch

int DecodeBidLine(int32_t line, int codes[8]) {
    using namespace bridgeaisaychigherswitch;
    // Works in two passes: the digits are peeled off from the low end and reversed, then replayed
    // from the oldest bid, since the level of each bid depends on the one before it. Eight entries
    // are enough for the eight hex digits of a 32-bit code.
    int digits[8];
    int n = 0;
    // Unsigned, so that the shift brings in zeros and the loop ends even for an eight-digit line
    // whose first digit is 8 or more, which is negative as int32_t.
    for (uint32_t rest = static_cast<uint32_t>(line); rest != 0; rest >>= 4) {
        if (n == 8) return 0;
        digits[n++] = static_cast<int>(rest & 0xF);
    }
    std::reverse(digits, digits + n);
    // Before the first bid the state is that of a notrump bid at level 0, so no denomination ranks
    // higher and the first bid starts from level 1: digit 5 is 1NT.
    int count = 0, lastLevel = 0, lastDenomination = N + 1, jumps = 0;
    for (int i = 0; i < n; i++) {
        const int digit = digits[i];
        // Each D adds one level of jump to the next digit, which must be 6 to A: 0x6 is 2C and
        // 0xD6 is 3C.
        if (digit == 0xD) {
            jumps++;
            continue;
        }
        // Refuses the other digits, and a D before a digit of 1 to 5, which stands for a bid
        // without a jump. When 0 is returned, codes may already hold some bids and must not be
        // used.
        if (digit < 1 || digit > 0xA || (digit <= 5 && jumps > 0)) return 0;
        const int denomination = digit <= 5 ? digit : digit - 5;  // clubs 1 .. notrump 5
        const int jump = digit <= 5 ? 0 : jumps + 1;
        // The cheapest level is the last one if the denomination ranks higher, else one more; the
        // jump is added to it. In 0x5DA the second bid is notrump over 1NT, so level 2 plus a jump
        // of 2 gives 4NT.
        const int level = (denomination > lastDenomination ? lastLevel : lastLevel + 1) + jump;
        if (level > 7) return 0;
        codes[count++] = Bid(level, denomination - 1);
        lastLevel = level;
        lastDenomination = denomination;
        jumps = 0;
    }
    // A line that ends in D lacks the bid the jump belongs to, so it does not decode.
    return jumps == 0 ? count : 0;
}

// The inverse of one step of DecodeBidLine. The line must be empty or decode, as the jump is
// otherwise measured as if nothing had been bid, and the code must be a bid higher than the last
// one; neither is checked here.
int32_t AppendBid(int32_t line, int code) {
    using namespace bridgeaisaychigherswitch;
    int codes[8];
    const int n = DecodeBidLine(line, codes);
    const int lastLevel = n > 0 ? BidCodeLevel(codes[n - 1]) : 0;
    const int lastDenomination = n > 0 ? BidCodeDenomination(codes[n - 1]) + 1 : N + 1;
    const int level = BidCodeLevel(code);
    const int denomination = BidCodeDenomination(code) + 1;
    // Counts the levels above the cheapest possible bid. 4NT over 2C ranks higher, so 4 - 2 = 2
    // and the digits are D A; 4C over 2N does not, so 4 - 2 - 1 = 1 and the digit is 6.
    const int jump = level == lastLevel                ? 0
                     : denomination > lastDenomination ? level - lastLevel
                                                       : level - lastLevel - 1;
    uint32_t value = static_cast<uint32_t>(line);
    auto push = [&value](int digit) {
        // At this value the eighth digit is in use, and another shift would push the oldest bid
        // out of the code.
        if (value >= 0x10000000u) return false;
        value = value << 4 | static_cast<uint32_t>(digit);
        return true;
    };
    bool fits = true;
    // The first level of a jump lies in the digit itself, 6 to A, so only the further levels need
    // a D. Once one push fails, the later ones are skipped.
    for (int i = 1; i < jump; i++) fits = fits && push(0xD);
    fits = fits && push(jump == 0 ? denomination : denomination + 5);
    return fits ? static_cast<int32_t>(value) : LINE_OVERLONG;
}

std::span<const BridgeAIHigherRoute> HigherOpeningRoutes() {
    using namespace bridgeaisaychigherswitch;
    // Built at the first call and not changed afterwards, so the span and the pointers that
    // FindHigherOpeningRoute returns stay valid.
    static const std::vector<BridgeAIHigherRoute> routes = BuildRoutes();
    return routes;
}

const BridgeAIHigherRoute* FindHigherOpeningRoute(int32_t line) {
    using namespace bridgeaisaychigherswitch;
    const std::span<const BridgeAIHigherRoute> routes = HigherOpeningRoutes();
    const auto at = std::lower_bound(routes.begin(), routes.end(), line,
                                     [](const BridgeAIHigherRoute& r, int32_t l) { return r.m_nLine < l; });
    // lower_bound gives the first route not below the line, which may belong to a larger line, so
    // equality has to be tested as well.
    return at != routes.end() && at->m_nLine == line ? &*at : nullptr;
}

BridgeAIHigherTrace* SetHigherTrace(BridgeAIHigherTrace* trace) {
    using namespace bridgeaisaychigherswitch;
    // The trace is kept by pointer, so it must live until another one is set. Passing the returned
    // pointer back restores the earlier state.
    BridgeAIHigherTrace* previous = g_pTrace;
    g_pTrace = trace;
    return previous;
}

bool RunHigherOpeningSwitch(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaychigherswitch;
    // A null route always means Default, and BuildRoutes enters no Default route, so the cases
    // below that use the route can rely on it.
    const BridgeAIHigherRoute* route = FindHigherOpeningRoute(s.m_nLineCode);
    const Action action = route != nullptr ? route->m_action : Action::Default;
    // Written before the rule runs: it shows which branch was taken, not which call came out of
    // it.
    if (g_pTrace != nullptr) {
        g_pTrace->m_nLine = s.m_nLineCode;
        g_pTrace->m_action = action;
        g_pTrace->m_nRuns++;
    }
    switch (action) {
        case Action::Handler:
            route->m_pfnRule(s);
            break;
        case Action::Pass:
            s.Mark(PASS) = CORRECT;
            break;
        case Action::AnswerFourNotrumpAceAsk:
            BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk(s);
            break;
        case Action::AnswerFiveNotrumpKingAsk:
            BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk(s);
            break;
        case Action::AnswerFourClubAceAsk:
            BridgeAIPlayerSAYC::AnswerFourClubAceAsk(s);
            break;
        case Action::AnswerFiveClubKingAsk:
            BridgeAIPlayerSAYC::AnswerFiveClubKingAsk(s);
            break;
        case Action::ContinueAfterFourNotrumpAnswer:
            // The agreed denomination is worked out anew from the asker's hand, while partner's
            // answer is read from the end of the line.
            BridgeAIPlayerSAYC::ContinueAfterFourNotrumpAnswer(
                s, DenominationOf(Agreed(s, *route)), DenominationOf(LastDenomination(s.m_nLineCode)));
            break;
        case Action::ContinueAfterFiveNotrumpAnswer:
            BridgeAIPlayerSAYC::ContinueAfterFiveNotrumpAnswer(
                s, DenominationOf(Agreed(s, *route)), DenominationOf(LastDenomination(s.m_nLineCode)));
            break;
        case Action::ContinueAfterFourClubAnswer:
            BridgeAIPlayerSAYC::ContinueAfterFourClubAnswer(s, DenominationOf(Agreed(s, *route)),
                                                            DenominationOf(LastDenomination(s.m_nLineCode)));
            break;
        case Action::ContinueAfterFiveClubAnswer:
            BridgeAIPlayerSAYC::ContinueAfterFiveClubAnswer(s, DenominationOf(Agreed(s, *route)),
                                                            DenominationOf(LastDenomination(s.m_nLineCode)));
            break;
        // Looks at the contract in the auction and not at the line code, so it also works for
        // lines that DecodeBidLine refuses. If our side did not bid last or there is no auction,
        // an empty contract is used instead.
        case Action::Default: {
            // Partner's ace or king ask on a line of no table: our side's 4NT or 5NT stands.
            const BridgeAIContract contract = s.m_bOwnSideBidLast && s.m_pbaAuction != nullptr
                                                  ? s.m_pbaAuction->GetContract()
                                                  : BridgeAIContract();
            const bool bid = contract.GetType() != BridgeAIContract::NoContract;
            // Without a bid the code is PASS, which equals neither ask, so the branch ends in
            // Pass.
            const int code = bid ? GetCodeFromCall(BridgeAICall(contract.GetBid())) : PASS;
            if (code == Bid(4, N))
                BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk(s);
            else if (code == Bid(5, N))
                BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk(s);
            else
                s.Mark(PASS) = CORRECT;
            break;
        }
    }
    // The call itself is left in the marks of s; the result only says that the switch has decided,
    // which also holds for a line it does not know.
    return true;
}
