// The dispatch of the own lines that begin 1C or 1D: one table of every line the opening side
// has an answer for, built once from the lists below.
#include "Card/bridge/bidding/bridgeaisaycminordispatch.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Card/bridge/ai/bridgeaicheck.h"

namespace bridgeminordispatch {

// These are suit indexes, not bidding denominations. The slam table stores them, hand lengths are
// looked up by them, and DenominationOf converts them before a bidding method is called.
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES, NT = SUIT_NOTRUMP;

// Lines answered by Pass; "1C-1D-1H-{2D, 4H}" stands for 1C-1D-1H-2D and 1C-1D-1H-4H.
constexpr std::string_view kPassLines[] = {
    "1C-5C",
    "1C-1D-1H-{2D, 4H}",
    "1C-1D-1H-1S-1NT",
    "1C-1D-1H-2H-4H",
    "1C-1D-1H-2S-{2NT, 4S}",
    "1C-1D-1H-2S-3S-4S",
    "1C-1D-1H-2NT-3NT",
    "1C-1D-1S-{1NT, 2D, 4S}",
    "1C-1D-1S-2H-{2NT, 4H}",
    "1C-1D-1S-2S-4S",
    "1C-1D-1S-2NT-3NT",
    "1C-1D-1S-3H-{3NT, 4H}",
    "1C-1D-1NT-{2D, 3D}",
    "1C-1D-1NT-2H-2NT",
    "1C-1D-1NT-2S-2NT",
    "1C-1D-1NT-2NT-3NT",
    "1C-1D-1NT-3H-{3NT, 4H}",
    "1C-1D-1NT-3S-{3NT, 4S}",
    "1C-1D-2C-{2D, 2NT}",
    "1C-1D-2C-2H-{2NT, 4H}",
    "1C-1D-2C-2S-{2NT, 4H}",
    "1C-1D-2D-5D",
    "1C-1D-2H-{2NT, 3NT, 4H}",
    "1C-1D-2S-{2NT, 3NT, 4H}",
    "1C-1D-2NT-3NT",
    "1C-1D-2NT-3C-{3NT, 5C}",
    "1C-1D-3C-{3NT, 5C}",
    "1C-1D-3C-3H-3NT",
    "1C-1D-3C-3S-3NT",
    "1C-1D-3D-5D",
    "1C-1D-3H-{3NT, 4H}",
    "1C-1D-3S-{3NT, 4S}",
    "1C-1D-4D-5D",
    "1C-1H-1S-{1NT, 2H, 4S}",
    "1C-1H-1S-2S-4S",
    "1C-1H-1S-2NT-3NT",
    "1C-1H-1NT-2H",
    "1C-1H-1NT-2S-2NT",
    "1C-1H-1NT-2NT-3NT",
    "1C-1H-1NT-3H-4H",
    "1C-1H-1NT-3S-{3NT, 4S}",
    "1C-1H-2C-{2H, 2NT}",
    "1C-1H-2C-2S-{2NT, 4S}",
    "1C-1H-2D-{2H, 2NT, 3NT}",
    "1C-1H-2H-4H",
    "1C-1H-2S-{2NT, 3NT, 4H}",
    "1C-1H-2NT-3NT",
    "1C-1H-2NT-3C-{3NT, 5C}",
    "1C-1H-3C-{3NT, 5C}",
    "1C-1H-3C-3H-3NT",
    "1C-1H-3C-3S-3NT",
    "1C-1H-3D-{3NT, 5D}",
    "1C-1H-3D-3H-{3NT, 4H}",
    "1C-1H-3D-3S-{3NT, 4S}",
    "1C-1H-3H-4H",
    "1C-1H-3S-{3NT, 4S}",
    "1C-1S-1NT-2S",
    "1C-1S-1NT-2NT-3NT",
    "1C-1S-1NT-3S-4S",
    "1C-1S-2C-{2S, 2NT}",
    "1C-1S-2D-{2S, 2NT, 3NT}",
    "1C-1S-2H-{2S, 2NT, 3NT}",
    "1C-1S-2S-4S",
    "1C-1S-2NT-3NT",
    "1C-1S-2NT-3C-{3NT, 5C}",
    "1C-1S-3C-{3NT, 5C}",
    "1C-1S-3C-3S-3NT",
    "1C-1S-3D-{3NT, 5D}",
    "1C-1S-3D-3S-{3NT, 4S}",
    "1C-1S-3H-{3NT, 4H}",
    "1C-1S-3S-4S",
    "1C-1NT-{3C, 3NT}",
    "1C-1NT-2C-2NT",
    "1C-1NT-2D-{2NT, 3NT}",
    "1C-1NT-2H-{2NT, 3NT}",
    "1C-1NT-2S-{2NT, 3NT}",
    "1C-1NT-2NT-3NT",
    "1C-1NT-3D-{3NT, 5D}",
    "1C-1NT-3H-{3NT, 4H}",
    "1C-1NT-3S-{3NT, 4S}",
    "1C-2C-3NT",
    "1C-2C-2NT-3NT",
    "1C-2C-3C-5C",
    "1C-2D-3NT",
    "1C-2D-3C-{3NT, 5C}",
    "1C-2D-3D-5D",
    "1C-2H-2S-{3NT, 4S, 5C}",
    "1C-2H-2NT-3NT",
    "1C-2H-2NT-3H-{3NT, 4H}",
    "1C-2H-3C-{3NT, 5C}",
    "1C-2H-3C-3H-{3NT, 4H}",
    "1C-2H-3D-{3NT, 5C, 5D}",
    "1C-2H-3D-3H-{3NT, 4H}",
    "1C-2H-3H-4H",
    "1C-2S-2NT-3NT",
    "1C-2S-2NT-3S-{3NT, 4S}",
    "1C-2S-3C-{3NT, 5C}",
    "1C-2S-3C-3S-{3NT, 4S}",
    "1C-2S-3D-{3NT, 5C, 5D}",
    "1C-2S-3D-3S-{3NT, 4S}",
    "1C-2S-3S-4S",
    "1C-2NT-{3NT, 5C}",
    "1C-3C-{3NT, 5C}",
    "1C-3NT-5C",
    "1D-5D",
    "1D-1H-1S-{1NT, 2H, 4S}",
    "1D-1H-1S-2S-4S",
    "1D-1H-1S-2NT-3NT",
    "1D-1H-1NT-2H",
    "1D-1H-1NT-2S-2NT",
    "1D-1H-1NT-2NT-3NT",
    "1D-1H-1NT-3H-4H",
    "1D-1H-1NT-3S-{3NT, 4S}",
    "1D-1H-2C-{2D, 2H, 3NT}",
    "1D-1H-2C-2S-2NT",
    "1D-1H-2C-2NT-3NT",
    "1D-1H-2C-3C-{3NT, 5C}",
    "1D-1H-2C-3H-{3NT, 4H}",
    "1D-1H-2C-3S-{3NT, 4S}",
    "1D-1H-2D-{2H, 2NT}",
    "1D-1H-2D-2S-{2NT, 4S}",
    "1D-1H-2H-4H",
    "1D-1H-2S-{2NT, 3NT, 4H}",
    "1D-1H-2NT-3NT",
    "1D-1H-2NT-3D-{3NT, 5D}",
    "1D-1H-3C-{3NT, 5C}",
    "1D-1H-3C-3H-{3NT, 4H}",
    "1D-1H-3C-3S-{3NT, 4S}",
    "1D-1H-3D-{3NT, 5D}",
    "1D-1H-3D-3H-3NT",
    "1D-1H-3D-3S-3NT",
    "1D-1H-3H-4H",
    "1D-1H-3S-{3NT, 4S}",
    "1D-1S-1NT-2S",
    "1D-1S-1NT-2NT-3NT",
    "1D-1S-1NT-3S-4S",
    "1D-1S-2C-{2D, 2S, 3NT}",
    "1D-1S-2C-2NT-3NT",
    "1D-1S-2C-3C-{3NT, 5C}",
    "1D-1S-2C-3S-{3NT, 4S}",
    "1D-1S-2D-{2S, 2NT}",
    "1D-1S-2H-{2S, 2NT, 3NT}",
    "1D-1S-2S-4S",
    "1D-1S-2NT-3NT",
    "1D-1S-2NT-3D-{3NT, 5D}",
    "1D-1S-3C-{3NT, 5C}",
    "1D-1S-3C-3S-{3NT, 4S}",
    "1D-1S-3D-{3NT, 5D}",
    "1D-1S-3D-3S-3NT",
    "1D-1S-3H-{3NT, 4H}",
    "1D-1S-3S-4S",
    "1D-1NT-{3D, 3NT}",
    "1D-1NT-2C-{2D, 2NT}",
    "1D-1NT-2C-3C-5C",
    "1D-1NT-2D-2NT",
    "1D-1NT-2H-{2NT, 3NT}",
    "1D-1NT-2S-{2NT, 3NT}",
    "1D-1NT-2NT-3NT",
    "1D-1NT-3C-{3NT, 5C}",
    "1D-1NT-3H-{3NT, 4H}",
    "1D-1NT-3S-{3NT, 4S}",
    "1D-2C-2D-{2NT, 3NT, 5D}",
    "1D-2C-2H-3NT",
    "1D-2C-2H-3C-{3NT, 5C}",
    "1D-2C-2S-3NT",
    "1D-2C-2S-3C-{3NT, 5C}",
    "1D-2C-2NT-3NT",
    "1D-2C-3C-5C",
    "1D-2C-3D-{3NT, 5D}",
    "1D-2C-3H-3NT",
    "1D-2C-3S-3NT",
    "1D-2C-3NT-5D",
    "1D-2C-4C-5C",
    "1D-2C-4D-5D",
    "1D-2D-3NT",
    "1D-2D-2NT-3NT",
    "1D-2D-3D-5D",
    "1D-2H-2S-{3NT, 4S, 5C, 5D}",
    "1D-2H-2NT-3NT",
    "1D-2H-2NT-3H-{3NT, 4H}",
    "1D-2H-3C-{3NT, 5C, 5D}",
    "1D-2H-3C-3H-{3NT, 4H}",
    "1D-2H-3D-{3NT, 5D}",
    "1D-2H-3D-3H-{3NT, 4H}",
    "1D-2H-3H-4H",
    "1D-2S-2NT-3NT",
    "1D-2S-2NT-3S-{3NT, 4S}",
    "1D-2S-3C-{3NT, 5C, 5D}",
    "1D-2S-3C-3S-{3NT, 4S}",
    "1D-2S-3D-{3NT, 5D}",
    "1D-2S-3D-3S-{3NT, 4S}",
    "1D-2S-3S-4S",
    "1D-2NT-{3NT, 5D}",
    "1D-3C-3NT",
    "1D-3C-3D-{3NT, 5D}",
    "1D-3C-4C-5C",
    "1D-3D-{3NT, 5C}",
    "1D-3NT-5D",
};

// The ace-asking 4NT of each slam family, and the denomination the family agrees: fixed (length
// 0), or the suit when the asker holds at least `length` cards in it, else notrump.
struct SlamFamily {
    // Written as one plain line: the table builder appends the answers to it directly and does not
    // expand braces here.
    std::string_view ask;
    int agreed;
    // Zero switches the length test off, so `agreed` then applies whatever the hand holds.
    int length;
};
// Each row grows into 25 table entries: the ask itself, then for each of four ace answers the
// continuation, the 5NT ask and four king answers, 1 + 4 x 6. Those longer lines must not be
// listed elsewhere, because duplicates are checked for.
constexpr SlamFamily kSlamFamilies[] = {
    {"1C-2D-4NT", D, 4},      {"1C-2S-4NT", S, 4},      {"1C-2NT-4NT", C, 0},    {"1C-3NT-4NT", C, 4},
    {"1D-2H-4NT", H, 4},      {"1D-2S-4NT", S, 4},      {"1D-2NT-4NT", D, 0},    {"1D-3C-4NT", C, 4},
    {"1D-3NT-4NT", D, 5},     {"1C-1D-2NT-4NT", NT, 0}, {"1C-1D-3H-4NT", H, 0},  {"1C-1D-3S-4NT", S, 0},
    {"1C-1D-4D-4NT", D, 0},   {"1C-1H-2NT-4NT", NT, 0}, {"1C-1H-3D-4NT", D, 0},  {"1C-1H-3S-4NT", S, 0},
    {"1C-1H-4H-4NT", H, 0},   {"1C-1S-2NT-4NT", NT, 0}, {"1C-1S-3D-4NT", D, 0},  {"1C-1S-4S-4NT", S, 0},
    {"1C-2D-3D-4NT", D, 0},   {"1C-2H-3H-4NT", H, 0},   {"1C-2S-3S-4NT", S, 0},  {"1D-1H-2NT-4NT", NT, 0},
    {"1D-1H-3C-4NT", C, 0},   {"1D-1H-3S-4NT", S, 0},   {"1D-1H-4H-4NT", H, 0},  {"1D-1S-2NT-4NT", NT, 0},
    {"1D-1S-3C-4NT", C, 0},   {"1D-1S-4S-4NT", S, 0},   {"1D-2C-3H-4NT", NT, 0}, {"1D-2C-3S-4NT", NT, 0},
    {"1D-2C-3NT-4NT", NT, 0}, {"1D-2C-4C-4NT", C, 0},   {"1D-2C-4D-4NT", D, 0},  {"1D-2H-3H-4NT", H, 0},
    {"1D-2S-3S-4NT", S, 0},   {"1D-3C-4C-4NT", C, 0},
};

// The lines of "1C-{1D, 1H}" or of a single line.
std::vector<std::string> Expand(std::string_view text) {
    // A brace group must close the text, as everything after the opening brace but the final
    // character is taken as the list.
    const size_t brace = text.find('{');
    if (brace == std::string_view::npos) return {std::string(text)};
    std::vector<std::string> lines;
    const std::string_view stem = text.substr(0, brace);
    // The 2 removes both braces from the count. For "1C-1D-1H-{2D, 4H}" the length is 17 and the
    // brace sits at 9, leaving 6 characters, "2D, 4H".
    std::string_view rest = text.substr(brace + 1, text.size() - brace - 2);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        // Without a further comma the length is npos, which substr cuts to the end, so the last
        // item needs no special case.
        std::string_view last = rest.substr(0, comma);
        while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
        lines.push_back(std::string(stem) + std::string(last));
        // The missing comma has to be tested first: npos + 1 wraps to 0, and the same item would
        // be taken again without end.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return lines;
}

// The lines with rules of their own, as data: the rule's name and operation.
struct RuleLine {
    // Points to a string literal made by the macro below, so table entries can keep the pointer
    // without owning the text.
    const char* name;  // "LINE_1C1D1H"
    BridgeAIMinorLine::Rule rule;
};
// One name supplies both the label and the method: 1C1D1H becomes "LINE_1C1D1H" and Bid1C1D1H. A
// line added to the list therefore needs a Bid method of exactly that name in the player class.
#define BRIDGE_RULE_LINE(name) {"LINE_" #name, &BridgeAIPlayerSAYC::Bid##name},
constexpr RuleLine kRuleLines[] = {BRIDGE_MINOR_OPENING_RULE_LINES(BRIDGE_RULE_LINE)};
#undef BRIDGE_RULE_LINE

// Gathers the three sources, rules, passes and slam families, into one vector of entries keyed by
// line code, then sorts it for the lookup.
std::vector<BridgeAIMinorLine> BuildTable() {
    std::vector<BridgeAIMinorLine> table;
    // The entry arrives by value, so each call stores its own copy and the caller may go on
    // changing its template. The line text serves only to compute the code and may be temporary.
    auto add = [&table](std::string_view line, BridgeAIMinorLine entry) {
        entry.m_nLineCode = LineCodeOf(line);
        BRIDGE_CHECK(entry.m_nLineCode > 0 && entry.m_nLineCode != INT_MAX, "nLineCode > 0");
        table.push_back(entry);
    };

    // The prefix is cut off for the code only; the entry keeps the full name. What remains, such
    // as 1C1D1H, has no dashes, unlike the lines in the other lists.
    for (const RuleLine& rule : kRuleLines)
        add(std::string_view(rule.name).substr(std::string_view("LINE_").size()),
            {.m_nAction = BridgeAIMinorLine::RULE, .m_pszRule = rule.name, .m_pfnRule = rule.rule});

    for (std::string_view text : kPassLines)
        for (const std::string& line : Expand(text)) add(line, {.m_nAction = BridgeAIMinorLine::PASS});

    // The position is the number stored as the answer: 0 for clubs up to 3 for spades. It
    // identifies the suit bid, since in the usual ace-asking scheme 5C can mean no aces or all
    // four.
    static const char* const kAnswers[] = {"C", "D", "H", "S"};
    for (const SlamFamily& family : kSlamFamilies) {
        // One template serves the whole family. The agreed suit and length stay fixed while the
        // action and answer are changed before each entry is added.
        BridgeAIMinorLine step{.m_nAgreed = family.agreed, .m_nAgreedLength = family.length};
        const std::string ask(family.ask);
        step.m_nAction = BridgeAIMinorLine::ANSWER_ACES;
        add(ask, step);
        for (int aces = 0; aces < 4; aces++) {
            const std::string afterAces = ask + "-5" + kAnswers[aces];
            // Set afresh on every round because the king loop below overwrites it. An entry after
            // the king answer therefore carries the king reply only, not the earlier ace reply.
            step.m_nAnswer = aces;
            step.m_nAction = BridgeAIMinorLine::CONTINUE_AFTER_ACES;
            add(afterAces, step);
            step.m_nAction = BridgeAIMinorLine::ANSWER_KINGS;
            add(afterAces + "-5NT", step);
            for (int kings = 0; kings < 4; kings++) {
                step.m_nAnswer = kings;
                step.m_nAction = BridgeAIMinorLine::CONTINUE_AFTER_KINGS;
                add(afterAces + "-5NT-6" + kAnswers[kings], step);
            }
        }
    }

    // The binary search in FindMinorOpeningLine depends on this ascending order.
    std::sort(table.begin(), table.end(), [](const BridgeAIMinorLine& a, const BridgeAIMinorLine& b) {
        return a.m_nLineCode < b.m_nLineCode;
    });
    // Sorting has put equal codes side by side, so comparing neighbours finds any duplicate. Two
    // entries for one line would leave the search returning just one of them.
    for (size_t i = 1; i < table.size(); i++)
        BRIDGE_CHECK(table[i - 1].m_nLineCode != table[i].m_nLineCode, "each line once");
    return table;
}

// The denomination values run opposite to the indexes: 0 gives clubs, and each step up in index
// goes one value lower. Agreed suits and stored answers both pass through here.
BridgeAIDenomination DenominationOf(int index) {
    return BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION - index);
}

}  // namespace bridgeminordispatch

using bridgeminordispatch::DenominationOf;

// Worked out when the line is bid, because it depends on the hand. For 1C-2D-4NT, stored with
// diamonds and 4, a hand with four diamonds gives diamonds and one with three gives notrump.
int BridgeAIMinorLine::GetAgreed(const BridgeAIPlayerSAYCAuctionSituation& s) const {
    if (m_nAgreedLength == 0) return m_nAgreed;
    return s.Length(m_nAgreed) >= m_nAgreedLength ? m_nAgreed : SUIT_NOTRUMP;
}

// The table is built on the first call and kept for the rest of the program. It is not changed
// afterwards, so the returned span and pointers into it stay valid.
std::span<const BridgeAIMinorLine> GetMinorOpeningLines() {
    static const std::vector<BridgeAIMinorLine> table = bridgeminordispatch::BuildTable();
    return table;
}

const BridgeAIMinorLine* FindMinorOpeningLine(int32_t lineCode) {
    const std::span<const BridgeAIMinorLine> table = GetMinorOpeningLines();
    const auto it =
        std::lower_bound(table.begin(), table.end(), lineCode,
                         [](const BridgeAIMinorLine& line, int32_t code) { return line.m_nLineCode < code; });
    // The search yields the first entry not below the code, which may be a different line or the
    // end, so both are checked before its address is returned.
    return it != table.end() && it->m_nLineCode == lineCode ? &*it : nullptr;
}

// Returns false, with nothing marked, when the line has no entry, so the caller can tell an
// unknown line from one that was handled.
bool BridgeAIPlayerSAYC::DispatchMinorOpeningLines(BridgeAIPlayerSAYCAuctionSituation& s) {
    const BridgeAIMinorLine* line = FindMinorOpeningLine(s.m_nLineCode);
    if (line == nullptr) return false;
    switch (line->m_nAction) {
        // The rule is a pointer to a member function and is called on this player. Only entries of
        // this kind are given one by the builder, so the action must be tested first.
        case BridgeAIMinorLine::RULE:
            (this->*line->m_pfnRule)(s);
            break;
        case BridgeAIMinorLine::PASS:
            s.Mark(CALLCODE_PASS) = CORRECT;
            break;
        case BridgeAIMinorLine::ANSWER_ACES:
            AnswerFourNotrumpAceAsk(s);
            break;
        // The agreed suit is settled from the hand now in `s`, while the ace reply comes from the
        // entry, as the line itself already fixes it.
        case BridgeAIMinorLine::CONTINUE_AFTER_ACES:
            ContinueAfterFourNotrumpAnswer(s, DenominationOf(line->GetAgreed(s)),
                                           DenominationOf(line->m_nAnswer));
            break;
        case BridgeAIMinorLine::ANSWER_KINGS:
            AnswerFiveNotrumpKingAsk(s);
            break;
        case BridgeAIMinorLine::CONTINUE_AFTER_KINGS:
            ContinueAfterFiveNotrumpAnswer(s, DenominationOf(line->GetAgreed(s)),
                                           DenominationOf(line->m_nAnswer));
            break;
    }
    return true;
}
