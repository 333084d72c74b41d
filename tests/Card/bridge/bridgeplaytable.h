// Card-play test helpers: a deal written as four hand texts with an auction and the cards
// played ("HQ H6 H3 HA"), and the play as a seat sees it.
#pragma once

#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaiseatview.h"
#include "tests/Card/bridge/bridgebiddingtable.h"

namespace bridge_test {

// "SA", "HT", "D2", "C9".
inline BridgeAICard AICard(const std::string& text) {
    const int suit = text[0] == 'S'   ? BRIDGEAI_SPADES
                     : text[0] == 'H' ? BRIDGEAI_HEARTS
                     : text[0] == 'D' ? BRIDGEAI_DIAMONDS
                                      : BRIDGEAI_CLUBS;
    return BridgeAICard(BridgeAIRank(15 - RankFromChar(text[1])), BridgeAISuit(suit));
}

inline std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A deal with its auction and the cards played so far.
struct PlayTable {
    PlayTable(const std::string& north, const std::string& east, const std::string& south,
              const std::string& west, const std::string& calls, const std::string& cards = "",
              const BridgeAISeat& dealer = BridgeAISeat::North)
        : auction(AuctionOf(dealer, calls)) {
        const std::string* texts[4] = {&north, &east, &south, &west};
        for (int i = 0; i < 4; i++) play.SetHand(BridgeAISeat::FromIndex(i), AIHandOf(*texts[i]));
        play.Initialize(auction.GetDeclarer().GetNext(), auction.GetContract().GetBid().GetDenomination());
        Play(cards);
    }
    void Play(const std::string& cards) {
        for (const std::string& card : Tokens(cards)) play.PlayCard(AICard(card));
    }
    BridgeAIAuction auction;
    BridgeAIPlay play;
    BridgeAIScore score;
};

}  // namespace bridge_test
