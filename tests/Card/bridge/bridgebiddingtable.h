// Bidding test helpers: auctions written as calls from the dealer ("1C P 1H X 2NT XX P"),
// and the marked situation of a call question.
#pragma once

#include <string>

#include "Card/bridge/bridgeaiplayersayc.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridge_test {

// "P", "X", "XX", or a bid "1C" .. "7NT" ("7N" too).
inline BridgeAICall AICallOf(const std::string& token) {
    if (token == "P") return BridgeAICall(BridgeAICall::Pass);
    if (token == "X") return BridgeAICall(BridgeAICall::Double);
    if (token == "XX") return BridgeAICall(BridgeAICall::Redouble);
    const int level = token[0] - '0';
    const std::string d = token.substr(1);
    const int index = d == "C" ? 0 : d == "D" ? 1 : d == "H" ? 2 : d == "S" ? 3 : 4;
    return GetCallFromCode(BidCode(level, index));
}

inline int CodeOf(const std::string& token) {
    return GetCodeFromCall(AICallOf(token));
}

// The auction of `calls`, made in turn from the dealer on.
inline BridgeAIAuction AuctionOf(const BridgeAISeat& dealer, const std::string& calls) {
    BridgeAIAuction auction;
    auction.Start(dealer);
    size_t start = 0;
    while (start < calls.size()) {
        size_t end = calls.find(' ', start);
        if (end == std::string::npos) end = calls.size();
        if (end > start) auction.MakeCall(AICallOf(calls.substr(start, end - start)));
        start = end + 1;
    }
    return auction;
}

// A call question asked and marked, with everything it refers to kept alive.
struct MarkedCall {
    MarkedCall(const std::string& hand, const BridgeAIAuction& a, const BridgeAIScore& sc = BridgeAIScore())
        : player(BridgeAIPlayer::INTERMEDIATE),
          opponents(BridgeAIPlayer::INTERMEDIATE),
          bhHand(AIHandOf(hand)),
          auction(a),
          score(sc) {
        BridgeAIPlayerSAYC::BuildSituation(s, bhHand, auction, score, opponents);
        player.MarkCalls(s);
    }
    int Mark(const std::string& call) const { return s.m_nCallPlausibilities[CodeOf(call)]; }
    // The calls marked `mark`, in code order: "1C 1S".
    std::string Marked(int mark) const {
        std::string out;
        for (int code = 0; code < CALLCODE_COUNT; code++) {
            if (s.m_nCallPlausibilities[code] != mark) continue;
            if (!out.empty()) out += ' ';
            out += Name(code);
        }
        return out;
    }
    static std::string Name(int code) {
        if (code == CALLCODE_PASS) return "P";
        if (code == CALLCODE_DOUBLE) return "X";
        if (code == CALLCODE_REDOUBLE) return "XX";
        static const char* const denominations[] = {"C", "D", "H", "S", "NT"};
        return std::to_string(BidCodeLevel(code)) + denominations[BidCodeDenomination(code)];
    }

    BridgeAIPlayerSAYC player;
    BridgeAIPlayerSAYC opponents;
    BridgeAIHand bhHand;
    BridgeAIAuction auction;
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
};

}  // namespace bridge_test
