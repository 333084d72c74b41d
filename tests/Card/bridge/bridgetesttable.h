// Bridge test helpers: a stand-in room, hands written as "AK753.KQ4.862.Q9" (spades, hearts,
// diamonds, clubs; T the ten), and deals.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/bridgestate.h"
#include "tests/Card/support/fakecardhost.h"

namespace bridge_test {

class FakeBridgeHost : public BridgeStateHost, public card_test::FakeCardHost<BRIDGE_GAME_DATA_SIZE> {
public:
    FakeBridgeHost() { BridgeGameData().Write(m_block, sizeof m_block); }
    void ReleaseTrialCaches() override { m_nCacheReleases++; }
    BridgeGameData Options() const {
        BridgeGameData data;
        data.Read(m_block, sizeof m_block);
        return data;
    }
    void SetOptions(const BridgeGameData& data) { data.Write(m_block, sizeof m_block); }
    int m_nCacheReleases = 0;
};

// 2..14 for "23456789TJQKA"; 0 for anything else.
inline int RankFromChar(char c) {
    const std::string ranks = "23456789TJQKA";
    const size_t i = ranks.find(c);
    return i == std::string::npos ? 0 : static_cast<int>(i) + 2;
}

// The game's card codes of a hand text, spades first.
inline std::vector<CardCode> CardsOf(const std::string& text) {
    std::vector<CardCode> cards;
    int suit = SPADES;
    for (char c : text) {
        if (c == '.') {
            suit--;
        } else if (RankFromChar(c) != 0) {
            cards.push_back(MakeCard(RankFromChar(c), suit));
        }
    }
    return cards;
}

// A game card as the computer player's card.
inline BridgeAICard AICardOf(CardCode card) {
    return BridgeAICard(BridgeAIRank(int{BRIDGEAI_ACE} + int{ACEHIGH} - GetRank(card)),
                        BridgeAISuit(int{BRIDGEAI_SPADES} + int{SPADES} - GetSuit(card)));
}

// The same hand as the computer player's cards, all unplayed.
inline BridgeAIHand AIHandOf(const std::string& text) {
    BridgeAIHand hand;
    for (CardCode card : CardsOf(text)) hand.AddCard(AICardOf(card));
    return hand;
}

inline void SetHand(BridgeHandState& s, int seat, const std::vector<CardCode>& cards) {
    std::fill(std::begin(s.players[seat].hand), std::end(s.players[seat].hand), EMPTY_CARD);
    std::copy(cards.begin(), cards.begin() + std::min<size_t>(cards.size(), 13), s.players[seat].hand);
}

// Fills the four hands (by seat: South, West, North, East) as the deal does.
inline void Deal(BridgeState& state, const std::string& south, const std::string& west,
                 const std::string& north, const std::string& east) {
    const std::string* texts[4] = {&south, &west, &north, &east};
    for (int seat = 0; seat < 4; seat++) SetHand(state.Live(), seat, CardsOf(*texts[seat]));
    state.Live().trickNumber = 1;
}

// A shuffled deck dealt to the four seats.
inline void DealRandom(BridgeState& state, std::mt19937& rng) {
    std::vector<CardCode> deck;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= ACEHIGH; rank++) deck.push_back(MakeCard(rank, suit));
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int seat = 0; seat < 4; seat++)
        SetHand(state.Live(), seat,
                std::vector<CardCode>(deck.begin() + 13 * seat, deck.begin() + 13 * seat + 13));
    state.Live().trickNumber = 1;
}

// Calls in order from the current caller: "1H P 2H X XX P P P".
inline int CallFromText(const std::string& token) {
    if (token == "P") return BRIDGE_CALL_PASS;
    if (token == "X") return BRIDGE_CALL_DOUBLE;
    if (token == "XX") return BRIDGE_CALL_REDOUBLE;
    const int level = token[0] - '0';
    const std::string d = token.substr(1);
    const int denomination = d == "C" ? 1 : d == "D" ? 2 : d == "H" ? 3 : d == "S" ? 4 : 5;
    return BridgeBidCode(level, denomination);
}

inline void Bid(BridgeState& state, const std::string& calls) {
    size_t start = 0;
    while (start < calls.size()) {
        size_t end = calls.find(' ', start);
        if (end == std::string::npos) end = calls.size();
        state.MakeCall(state.GetCurrentCaller(), CallFromText(calls.substr(start, end - start)));
        start = end + 1;
    }
}

// Plays a whole trick and sweeps it as the game flow does; answers the winner.
inline int PlayTrick(BridgeState& state, const std::vector<CardCode>& cardsFromLeader) {
    for (CardCode card : cardsFromLeader) state.PlayCard(state.GetCurrentPlayer(), card);
    const int winner = state.CompleteTrick();
    state.ClearTrickCards();
    state.Live().trickNumber++;
    return winner;
}

}  // namespace bridge_test
