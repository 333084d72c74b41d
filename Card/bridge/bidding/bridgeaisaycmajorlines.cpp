// The routing table of the own-side lines after our 1H or 1S opening: 220 handler lines,
// 358 Pass lines and 54 ace-and-king sequences of 25 lines each.
#include "Card/bridge/bidding/bridgeaisaycmajorlines.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"
#include "Card/bridge/bidding/bridgeairulelist.h"

namespace bridgeaisaycmajorlines {

// The Pass lines: a handler line, then partner's calls after which the player passes.
constexpr const char* kPassLines[] = {
    "1H: 4H",
    "1H1S1N: 2S; 1H1S1N2N: 3N; 1H1S1N3S: 4S; 1H1S2C: 2H 2S 3N; 1H1S2C2N: 3N; 1H1S2C3C: 3N 5C; "
    "1H1S2C3S: 3N 4S; 1H1S2D: 2H 2S 3N; 1H1S2D2N: 3N; 1H1S2D3D: 3N 5D; 1H1S2D3S: 3N 4S; 1H1S2H: 4H; "
    "1H1S2S: 4S; 1H1S2N: 3N 4H; 1H1S3C: 3N 4H 5C; 1H1S3C3S: 3N 4H 4S; 1H1S3C4C: 4H 5C; "
    "1H1S3D: 3N 4H 5D; 1H1S3D3S: 3N 4H 4S; 1H1S3D4D: 4H 5D; 1H1S3H: 3N 4H; 1H1S3S: 4S",
    "1H1N: 3N 4H; 1H1N2C: 2H; 1H1N2C2D: 2H 3D; 1H1N2C3C: 5C; 1H1N2C3D: 3H 4D; 1H1N2C3H: 4H; "
    "1H1N2D: 2H; 1H1N2D3C: 3H 5C; 1H1N2D3D: 3H 5D; 1H1N2D3H: 4H; 1H1N2H: 4H; 1H1N2N: 3N 4H; "
    "1H1N3C: 3H 3N; 1H1N3C3D: 3N 4H 5D; 1H1N3C3S: 3N 4H 4S; 1H1N3C4C: 4H 5C; 1H1N3D: 3N 4H; "
    "1H1N3D3S: 3N 4H 4S; 1H1N3D4D: 4H 5D; 1H1N3H: 4H; 1H1N3S: 3N 4H 4S",
    "1H2C: 5C; 1H2C2D: 3N; 1H2C2D2H: 4H; 1H2C2D2N: 3H 3N 4H; 1H2C2D3C: 3H 3N 5C; 1H2C2D3D: 3N 5D; "
    "1H2C2D3H: 3N 4H; 1H2C2H: 2N 3N 4H; 1H2C2N: 3N 4H; 1H2C3C: 5C; 1H2C3D: 3N 4H 5D; 1H2C3H: 3N 4H; "
    "1H2C3N: 4H; 1H2C4C: 4H 5C",
    "1H2D: 5D; 1H2D2H: 2N 3N 4H; 1H2D2N: 3N 4H; 1H2D3C: 3N 4H 5C; 1H2D3D: 5D; 1H2D3H: 3N 4H; "
    "1H2D3N: 4H; 1H2D4C: 4H 5C; 1H2D4D: 4H 5D",
    "1H2H: 4H; 1H2H3H: 4H",
    "1H2S3C: 3N 4H 5C; 1H2S3D: 3N 4H 5D; 1H2S3H: 3N 4H; 1H2S3S: 4H 4S; 1H2S3N: 4H",
    "1H2N: 4H; 1H2N3C: 4H; 1H2N3C3H: 4H; 1H2N3D: 4H; 1H2N3D3H: 4H; 1H2N3H: 4H; 1H2N3S3N: 4H; "
    "1H2N3N: 4H",
    "1H3C3D: 3N 4H 5D; 1H3C3H: 3N 4H; 1H3C3S: 3N 4H 4S; 1H3C3N: 4H; 1H3C4C: 4H 5C",
    "1H3D3H: 3N 4H; 1H3D3S: 3N 4H 4S; 1H3D3N: 4H; 1H3D4D: 4H 5D",
    "1H3H: 4H; 1H3N: 4H",
    "1S: 4S",
    "1S1N: 3N 4S; 1S1N2C: 2S; 1S1N2C2D: 2S 3D; 1S1N2C2H: 2S 3H; 1S1N2C3C: 5C; 1S1N2C3D: 3S 5D; "
    "1S1N2C3H: 3S 4H; 1S1N2C3S: 4S; 1S1N2D: 2S; 1S1N2D2H: 2S 3H; 1S1N2D3C: 5C; 1S1N2D3D: 3S 5D; "
    "1S1N2D3H: 3S 4H; 1S1N2D3S: 4S; 1S1N2H: 2S 4H; 1S1N2H3C: 3S 5C; 1S1N2H3D: 3S 5D; 1S1N2H3H: 4H; "
    "1S1N2H3S: 4S; 1S1N2S: 4S; 1S1N2N: 3N 4S; 1S1N3C: 3N 4S; 1S1N3C3D: 3N 4S 5D; 1S1N3C3H: 3N 4H 5H; "
    "1S1N3C4C: 4S 5C; 1S1N3D: 3N 4S; 1S1N3D3H: 3N 4H 4S; 1S1N3D4D: 4S 5D; 1S1N3H: 3N 4H 4S; "
    "1S1N3S: 4S",
    "1S2C: 6C; 1S2C2D2H: 4H 5C; 1S2C2D2H2N: 3N 5C; 1S2C2D2H3D: 3N 5D; 1S2C2D2H3N: 5C; 1S2C2D2S: 4S; "
    "1S2C2D2N: 3S 3N 4S; 1S2C2D3C: 3S 5C; 1S2C2D3D: 5D; 1S2C2D3S: 4S; 1S2C2H: 3N; 1S2C2H2S: 4S; "
    "1S2C2H2N: 3S 3N 4S; 1S2C2H3C: 3S 3N 5C; 1S2C2H3D: 4H 5D; 1S2C2H3D3N: 5C; 1S2C2H3H: 4H; "
    "1S2C2H3S: 3N 4S; 1S2C2S: 2N 3N 4S; 1S2C2N: 3N 4S; 1S2C3C: 5C; 1S2C3D: 4S 5D; "
    "1S2C3H: 3S 3N 4H; 1S2C3S: 3N 4S; 1S2C3N: 4S; 1S2C4C: 5C 5S",
    "1S2D: 5D; 1S2D2H: 3N; 1S2D2H2S: 2N 3N 4S; 1S2D2H2N: 3S 3N 4S; 1S2D2H3C: 4H 5C; "
    "1S2D2H3C3N: 5C; 1S2D2H3D: 3S 3N 5D; 1S2D2H3H: 4H; 1S2D2H3S: 3N 4S; 1S2D2S: 4S; 1S2D2N: 3N 4S; "
    "1S2D3C: 3N 4S 5C; 1S2D3D: 5D; 1S2D3H: 3N 4H 4S; 1S2D3S: 3N 4S; 1S2D3N: 4S; 1S2D4C: 4S 5C; "
    "1S2D4D: 4S 5D",
    "1S2H2S: 2N 3N 4S; 1S2H2N: 3N 4S; 1S2H3C: 3N 4S 5C; 1S2H3D: 3N 4S 5D; 1S2H3H: 4H; "
    "1S2H3S: 3N 4S; 1S2H3N: 4S; 1S2H4C: 4S 5C; 1S2H4D: 4S 5D",
    "1S2S: 4S; 1S2S3S: 4S",
    "1S2N: 4S; 1S2N3C: 4S; 1S2N3C3S: 4S; 1S2N3D: 4S; 1S2N3D3S: 4S; 1S2N3H: 4S; 1S2N3H3S: 4S; "
    "1S2N3S: 4S; 1S2N3N: 5S",
    "1S3C3D: 3N 4S 5D; 1S3C3H: 3N 4H 4S; 1S3C3S: 3N 4S; 1S3C3N: 4S; 1S3C4C: 4S 6C",
    "1S3D3H: 3N 4H 4S; 1S3D3S: 3N 4S; 1S3D3N: 4S; 1S3D4D: 4S 5D",
    "1S3H3S: 3N 4S; 1S3H3N: 4S; 1S3H4H: 4S",
    "1S3S: 4S; 1S3N: 4S",
};

// The code digits, the slam loops and the letter table all use these as indices, in rising order
// of the denominations.
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES, NT = SUIT_NOTRUMP;

// The ace-and-king sequences by base line: the agreed denomination, or the suit agreed when
// the asker holds `length` cards in it (0: fixed).
struct SlamBase {
    // The own-side bids up to, but not including, the 4NT ask; BuildTable appends that.
    const char* line;
    int agreed;
    // The least number of cards the asker needs in `agreed`; with fewer, Agreed falls back to
    // notrump.
    int length;
};
// A base added here gains its whole 25-line sequence from BuildTable, so its 4NT and the bids
// after it must not also be listed as handler or Pass lines.
constexpr SlamBase kSlamBases[] = {
    {"1H1S4H", H, 0},
    {"1H2C4H", H, 0},
    {"1H2D4H", H, 0},
    {"1H2N3C", H, 0},
    {"1H2N3D", H, 0},
    {"1H2N3H", H, 0},
    {"1H2N3N", H, 0},
    {"1H2N3C3H", H, 0},
    {"1H2N3D3H", H, 0},
    {"1H2N3S3N", H, 0},
    // Its handler asks with 4NT as its siblings 1H-2NT-3C and 3D do: hearts agreed alike.
    {"1H2N3S", H, 0},
    {"1S2C3H", H, 0},
    {"1S2D3H", H, 0},
    {"1S2H4H", H, 0},
    {"1S3H4H", H, 0},
    {"1H1S4S", S, 0},
    {"1H2S3S", S, 0},
    {"1S2C4S", S, 0},
    {"1S2D4S", S, 0},
    {"1S2H4S", S, 0},
    {"1S2N3C", S, 0},
    {"1S2N3D", S, 0},
    {"1S2N3H", S, 0},
    {"1S2N3S", S, 0},
    {"1S2N3N", S, 0},
    {"1S2N3C3S", S, 0},
    {"1S2N3D3S", S, 0},
    {"1S2N3H3S", S, 0},
    {"1H1S3C", C, 0},
    {"1H2D4C", C, 0},
    {"1H3C4C", C, 0},
    {"1S2D4C", C, 0},
    {"1S2H4C", C, 0},
    {"1S3C4C", C, 0},
    {"1H1S3D", D, 0},
    {"1H2C3D", D, 0},
    {"1H3D4D", D, 0},
    {"1S2C3D", D, 0},
    {"1S2H4D", D, 0},
    {"1S3D4D", D, 0},
    {"1S2C3N", NT, 0},
    {"1S2D3N", NT, 0},
    {"1S2H3N", NT, 0},
    {"1H1S2N", H, 3},
    {"1H2C3N", H, 4},
    {"1H2D3N", H, 4},
    {"1S3H", H, 4},
    {"1H3N", H, 6},
    {"1H2S", S, 4},
    {"1S3N", S, 6},
    {"1H3C", C, 4},
    {"1S3C", C, 4},
    {"1H3D", D, 4},
    {"1S3D", D, 4},
};

// BuildTable indexes this string with C to S, so the letters must stay in the order of those
// constants.
constexpr const char* kSuitLetters = "CDHS";

// The denomination index of a bid's letter; -1 for none.
int DenominationOf(char letter) {
    switch (letter) {
        case 'C':
            return C;
        case 'D':
            return D;
        case 'H':
            return H;
        case 'S':
            return S;
        case 'N':
            return NT;
        default:
            return -1;
    }
}

// Collects the rows from three sources, the handlers, the Pass lists and the slam bases, and sorts
// them by code at the end for the binary search in FindBridgeAIMajorLine.
std::vector<BridgeAIMajorLine> BuildTable() {
    std::vector<BridgeAIMajorLine> table;
    // The returned reference is good only until the next call, since a growing vector may move its
    // rows. Callers fill in the extra fields at once.
    auto add = [&table](const std::string& line, BridgeAIMajorStep step) -> BridgeAIMajorLine& {
        BridgeAIMajorLine& row = table.emplace_back();
        row.code = BridgeAIMajorLineCode(line);
        row.step = step;
        row.line = line;
        return row;
    };
    for (const BridgeAIMajorLineHandler& handler : BridgeAIMajorLineHandlers())
        add(handler.line, BridgeAIMajorStep::Handler).handler = &handler;

    for (const char* group : kPassLines) {
        std::stringstream entries(group);
        std::string entry;
        // An entry such as "1H1N2C: 2H" becomes the row "1H1N2C2H", and several calls after the
        // colon give one row each.
        while (std::getline(entries, entry, ';')) {
            std::stringstream words(entry);
            std::string base, call;
            words >> base;
            // This relies on the colon being attached to the line with no space before it; an
            // entry without a first word would make pop_back undefined.
            base.pop_back();  // the colon
            while (words >> call) add(base + call, BridgeAIMajorStep::Pass);
        }
    }

    for (const SlamBase& base : kSlamBases) {
        const std::string ask = std::string(base.line) + "4N";
        // Each row of the sequence carries the base's agreement, though only the two continuing
        // steps read it.
        auto slam = [&](const std::string& line, BridgeAIMajorStep step) {
            BridgeAIMajorLine& row = add(line, step);
            row.agreed = base.agreed;
            row.agreedLength = base.length;
        };
        slam(ask, BridgeAIMajorStep::AnswerAces);
        // One ask, four ace answers, four king asks and sixteen king answers make 25 rows. The
        // base 1H3C yields 1H3C4N, then for example 1H3C4N5D, 1H3C4N5D5N and 1H3C4N5D5N6H.
        for (int x = C; x <= S; x++) {
            const std::string answered = ask + "5" + kSuitLetters[x];
            slam(answered, BridgeAIMajorStep::ContinueAfterAces);
            slam(answered + "5N", BridgeAIMajorStep::AnswerKings);
            for (int y = C; y <= S; y++)
                slam(answered + "5N6" + kSuitLetters[y], BridgeAIMajorStep::ContinueAfterKings);
        }
    }

    // Codes have to be unique across the sources: the lookup returns one row per code, and this
    // sort does not keep equal rows in the order they were added.
    std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    return table;
}

const std::vector<BridgeAIMajorLine>& Table() {
    // Built on the first call and never changed afterwards, so row pointers and spans handed out
    // stay valid.
    static const std::vector<BridgeAIMajorLine> table = BuildTable();
    return table;
}

BridgeAIDenomination Denomination(int index) {
    // The library's denominations run the other way from the indices here, so a higher index gives
    // a smaller value.
    return BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION - index);
}

// The denomination of partner's last bid, the last two letters of the line.
BridgeAIDenomination LastBidDenomination(const std::string& line) {
    // Each bid is a digit and a letter, so the last character alone names the denomination: a line
    // ending in 5D gives diamonds.
    return Denomination(DenominationOf(line.back()));
}

// The denomination the sequence agrees, read from the asker's hand where it depends on it.
BridgeAIDenomination Agreed(const BridgeAIMajorLine& row, const BridgeAIPlayerSAYCAuctionSituation& s) {
    // For the base 1H3N the agreement is hearts when the asker holds six of them and notrump with
    // five. The situation must be the asker's, as it is when continuing after an answer.
    if (row.agreedLength == 0 || s.Length(row.agreed) >= row.agreedLength) return Denomination(row.agreed);
    return Denomination(NT);
}

}  // namespace bridgeaisaycmajorlines

// Packs a line into one hexadecimal digit per bid, plus extra D digits for big jumps. A malformed
// line gives 0, which no well-formed line can produce because no digit is ever 0.
int32_t BridgeAIMajorLineCode(std::string_view line) {
    using namespace bridgeaisaycmajorlines;
    if (line.empty() || line.size() % 2 != 0) return 0;
    // The digits of one side's bids: the denomination number at the cheapest level, then one
    // D per level of jump beyond the first and the number + 5.
    uint32_t code = 0;
    int digits = 0;
    // Starting at level 0 with notrump as the last denomination makes an opening at the one level
    // count as no jump.
    int lastLevel = 0, lastDenomination = NT;
    for (size_t i = 0; i < line.size(); i += 2) {
        const int level = line[i] - '0';
        const int denomination = DenominationOf(line[i + 1]);
        if (level < 1 || level > 7 || denomination < 0) return 0;
        // Each bid must outrank the one before it, so a repeated or lower bid rejects the line.
        if (level < lastLevel || (level == lastLevel && denomination <= lastDenomination)) return 0;
        int jump = 0;
        // Counts the levels skipped beyond the cheapest legal one. After 1H, 2C is no jump, while
        // 2S is a jump of one because 1S was available.
        if (level != lastLevel)
            jump = denomination > lastDenomination ? level - lastLevel : level - lastLevel - 1;
        const uint32_t number = static_cast<uint32_t>(denomination) + 1;
        // From 1H, 3C jumps one level and gives 0x36, while 4C jumps two and gives 0x3D6: the D
        // stands for the extra level and the 6 is clubs, 1 + 5.
        for (int j = 1; j < jump; j++, digits++) code = (code << 4) + 0xD;
        code = (code << 4) + (jump == 0 ? number : number + 5);
        digits++;
        lastLevel = level;
        lastDenomination = denomination;
    }
    // Eight hexadecimal digits fill the 32 bits; a longer line has already lost its leading digits
    // in the shifts and is rejected. The longest slam lines, such as 1H2N3C3H4N5C5N6C, use exactly
    // eight.
    return digits > 8 ? 0 : static_cast<int32_t>(code);
}

// The rows come in rising order of code, not grouped by step or by opening.
std::span<const BridgeAIMajorLine> BridgeAIMajorLines() {
    using namespace bridgeaisaycmajorlines;
    return Table();
}

const BridgeAIMajorLine* FindBridgeAIMajorLine(int32_t code) {
    using namespace bridgeaisaycmajorlines;
    const std::vector<BridgeAIMajorLine>& table = Table();
    // The search stops at the first row whose code is not below the one wanted, so equality still
    // has to be checked before the row counts as found.
    const auto it = std::lower_bound(table.begin(), table.end(), code,
                                     [](const BridgeAIMajorLine& row, int32_t c) { return row.code < c; });
    return it != table.end() && it->code == code ? &*it : nullptr;
}

// The handler's own `a` and `b` are passed to its rules, which lets one rules function serve
// several lines with different parameters.
void RunBridgeAIMajorLineHandler(const BridgeAIMajorLineHandler& handler,
                                 BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycmajorlines;
    // The code is computed again from the handler's text to confirm that the situation belongs to
    // this line; the message is built only on a mismatch.
    if (s.m_nLineCode != BridgeAIMajorLineCode(handler.line)) {
        const std::string expected = std::string("bsaycpaias.m_nLineCode == LINE_") + handler.line;
        BRIDGE_CHECK(false, expected.c_str());
    }
    BridgeAIRuleList r(s);
    handler.rules(r, s, handler.a, handler.b);
}

// Looks the situation's code up once and carries out the row's step. The result tells the caller
// which kind of row ran, or None when the line is not in the table.
BridgeAIMajorStep RunBridgeAIMajorLine(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycmajorlines;
    const BridgeAIMajorLine* row = FindBridgeAIMajorLine(s.m_nLineCode);
    if (row == nullptr) return BridgeAIMajorStep::None;
    switch (row->step) {
        case BridgeAIMajorStep::Handler:
            RunBridgeAIMajorLineHandler(*row->handler, s);
            break;
        case BridgeAIMajorStep::Pass:
            // Pass lines need no look at the hand: pass is marked correct and no other call is
            // touched here.
            s.Mark(CALLCODE_PASS) = CORRECT;
            break;
        case BridgeAIMajorStep::AnswerAces:
            BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk(s);
            break;
        case BridgeAIMajorStep::ContinueAfterAces:
            // The player to call is the one who asked, so Agreed can measure that hand, and the
            // row's last bid is partner's answer to the ask.
            BridgeAIPlayerSAYC::ContinueAfterFourNotrumpAnswer(s, Agreed(*row, s),
                                                               LastBidDenomination(row->line));
            break;
        case BridgeAIMajorStep::AnswerKings:
            BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk(s);
            break;
        case BridgeAIMajorStep::ContinueAfterKings:
            BridgeAIPlayerSAYC::ContinueAfterFiveNotrumpAnswer(s, Agreed(*row, s),
                                                               LastBidDenomination(row->line));
            break;
        // BuildTable gives no row this step; the case keeps the switch complete.
        case BridgeAIMajorStep::None:
            return BridgeAIMajorStep::None;
    }
    return row->step;
}

// Returns false when the table has no row for the line, and the situation is then left as it was.
bool BridgeAIPlayerSAYC::DispatchMajorOpeningLines(BridgeAIPlayerSAYCAuctionSituation& s) {
    using namespace bridgeaisaycmajorlines;
    return RunBridgeAIMajorLine(s) != BridgeAIMajorStep::None;
}
