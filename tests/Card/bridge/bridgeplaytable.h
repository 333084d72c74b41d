// Card-play test helpers: a deal written as four hand texts with an auction and the cards
// played ("HQ H6 H3 HA"), and the play as a seat sees it.
#pragma once

#include <string>
#include <vector>

#include "Card/bridge/bridgeaiplay.h"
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

// The play as `seat` sees it: its own hand, the hand it may see, every card played; the two
// hidden seats hold the cards it cannot see, dealt in suit and rank order without random draws,
// each suit a hidden seat showed out of going to the other.
inline BridgeAIPlay SeatView(const BridgeAIPlay& real, const BridgeAIAuction& auction,
                             const BridgeAISeat& seat) {
    const BridgeAISeat declarer = auction.GetDeclarer();
    const BridgeAISeat visible = seat == declarer.GetPartner() ? declarer : declarer.GetPartner();
    BridgeAISeat hidden[2];
    int n = 0;
    for (int i = 0; i < 4; i++) {
        const BridgeAISeat s = BridgeAISeat::FromIndex(i);
        if (!(s == seat) && !(s == visible)) hidden[n++] = s;
    }
    BridgeAICardBunch seen =
        real.GetHandPointer(seat)->GetUnplayedCards() + real.GetHandPointer(visible)->GetUnplayedCards();
    for (int i = 0; i < 4; i++) seen += real.GetHandPointer(BridgeAISeat::FromIndex(i))->GetPlayedCards();
    bool shownOut[2][4] = {};
    const int rounds = real.IsPlayFinished() ? 13 : real.GetCurrentRound();
    for (int h = 0; h < 2; h++) {
        const BridgeAIHand& hand = *real.GetHandPointer(hidden[h]);
        for (int k = 1; k <= rounds && k <= hand.CountPlayedCards(); k++) {
            const BridgeAICard led = real.GetHandPointer(real.GetTrickLead(k))->GetPlayedCard(k);
            if (hand.GetPlayedCard(k).m_nSuit != led.m_nSuit)
                shownOut[h][led.m_nSuit - BRIDGEAI_SPADES] = true;
        }
    }
    BridgeAIHand hands[2];
    int need[2];
    for (int h = 0; h < 2; h++) {
        const BridgeAIHand& hand = *real.GetHandPointer(hidden[h]);
        hands[h].m_nPlayed = hand.CountPlayedCards();
        for (int k = 0; k < hand.CountPlayedCards(); k++) hands[h].m_bcCards[k] = hand.m_bcCards[k];
        need[h] = hand.CountUnplayedCards();
    }
    auto give = [&](int h, const BridgeAICard& card) {
        hands[h].m_bcCards[hands[h].m_nPlayed + hands[h].m_nUnplayed++] = card;
    };
    std::vector<BridgeAICard> free;
    for (int suit = BRIDGEAI_SPADES; suit <= BRIDGEAI_CLUBS; suit++) {
        for (int rank = BRIDGEAI_ACE; rank <= BRIDGEAI_TWO; rank++) {
            const BridgeAICard card{BridgeAIRank(rank), BridgeAISuit(suit)};
            if (seen.ContainsCard(card)) continue;
            if (shownOut[0][suit - BRIDGEAI_SPADES]) {
                give(1, card);
            } else if (shownOut[1][suit - BRIDGEAI_SPADES]) {
                give(0, card);
            } else {
                free.push_back(card);
            }
        }
    }
    for (const BridgeAICard& card : free) give(hands[0].m_nUnplayed < need[0] ? 0 : 1, card);
    BridgeAIPlay view = real;
    view.ReplaceHands(hidden[0], hands[0], hidden[1], hands[1]);
    return view;
}

}  // namespace bridge_test
