// Bidding test helpers: auctions written as calls from the dealer ("1C P 1H X 2NT XX P") or as
// the two sides' lines, the marked situation of a call question, and seeded auctions bid by four
// computer seats.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/bidding/bridgeaiplayersayc.h"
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

// One call of a line ("1C", "Pa", "Db", "Rd") as an auction token.
inline std::string LineToken(const std::string& call) {
    return call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call;
}

// The auction, North dealing, in which our side's line is `own` and the opponents' `opposing`:
// "1C P 1H X". The side whose line holds one call more made the first call.
inline std::string AuctionTextOfLines(const std::string& own, const std::string& opposing) {
    const size_t ours = own.size() / 2, theirs = opposing.size() / 2;
    const bool theyStart = theirs == ours + 1;
    std::string text;
    for (size_t i = 0; i < ours + theirs; i++) {
        const std::string& side = (i % 2 == 0) == theyStart ? opposing : own;
        text += (text.empty() ? "" : " ") + LineToken(side.substr(i / 2 * 2, 2));
    }
    return text;
}

// Four hands of 13 from a pack shuffled by rng, in seat order.
inline void DealHands(std::mt19937& rng, BridgeAIHand (&hands)[4]) {
    BridgeAICardBunch deck;
    deck.Fill();
    std::vector<BridgeAICard> cards;
    while (!deck.IsEmpty()) cards.push_back(deck.RemoveFirstCard());
    std::shuffle(cards.begin(), cards.end(), rng);
    for (int i = 0; i < 52; i++) hands[i / 13].AddCard(cards[i]);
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

// One decision of a seeded auction: the marked question, the call chosen and the calls before it.
struct SeededDecision {
    const BridgeAIPlayerSAYCAuctionSituation& s;
    const BridgeAICall& call;
    const BridgeAIHand& hand;
    const BridgeAIAuction& auction;
    const BridgeAIScore& score;
    BridgeAIPlayerSAYC& player;
    const std::string& text;
};

// Seeded deals bid by four computer seats, the dealer going round: scoreOf(rng) gives each deal's
// score; at every decision exactly one call is CORRECT, the chosen call is legal, and check(d)
// looks further. Each deal's auction comes back as its calls ("1C P 1H P ... ").
template <class ScoreOf, class Check>
std::vector<std::string> BidSeededDeals(unsigned seed, int deals, ScoreOf scoreOf, Check check) {
    std::mt19937 rng(seed);
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    std::vector<std::string> auctions;
    for (int deal = 0; deal < deals; deal++) {
        BridgeAIHand hands[4];
        DealHands(rng, hands);
        const BridgeAIScore score = scoreOf(rng);
        BridgeAIAuction auction;
        auction.Start(BridgeAISeat::FromIndex(deal % 4));
        std::string text;
        while (auction.IsAuctionInProgress()) {
            const BridgeAIHand& hand = hands[auction.GetCurrentCallSeat().GetIndex()];
            BridgeAIPlayerSAYCAuctionSituation s;
            BridgeAIPlayerSAYC::BuildSituation(s, hand, auction, score, player);
            player.MarkCalls(s);
            EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1) << text;
            const BridgeAICall call = player.ChooseCall(hand, auction, score, player);
            EXPECT_TRUE(auction.IsCallLegal(call)) << text;
            check(SeededDecision{s, call, hand, auction, score, player, text});
            text += MarkedCall::Name(GetCodeFromCall(call)) + " ";
            auction.MakeCall(call);
        }
        auctions.push_back(text);
    }
    return auctions;
}

}  // namespace bridge_test
