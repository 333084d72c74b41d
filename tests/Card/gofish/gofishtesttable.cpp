#include "tests/Card/gofish/gofishtesttable.h"

namespace gofish_test {

CardCode Card(const char* text) {
    if (!text || !*text) return EMPTY_CARD;
    int rank = 0, suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank, suit);
}

std::vector<CardCode> Cards(const char* text) {
    std::vector<CardCode> out;
    for (int n = 0;; n++) {
        int rank = 0, suit = 0;
        ParseCardText(text, n, &rank, &suit);
        if (rank == 0) break;
        out.push_back(MakeCard(rank, suit));
    }
    return out;
}

std::string HandText(const GoFishState& state, int seat) {
    std::string text;
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) {
        const CardCode card = state.GetHandCard(seat, i);
        if (card == EMPTY_CARD) continue;
        char name[CARD_TEXT_SIZE] = {};
        GetCardText(name, GetRank(card), GetSuit(card), false);
        text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

Table::Table() {
    room.SetAI(&ai);
    state.Init();
    state.Live().m_nGameCount = 1;
    state.Live().m_nHandCount = 1;
    state.Live().m_nTurnCount = 10;
    state.Live().m_nDealer = 3;
    state.Live().m_nCurrentPlayer = 1;
    state.Live().m_nChosenCardIndex = -1;
    state.Live().m_nStockPosition = GOFISH_STOCK_SIZE;
    state.Live().m_nStage = GOFISH_GS_ASKING_FOR_CARDS;
    state.Live().m_nPreviousStage = GOFISH_GS_CHECKING_BOOKS;
}

void Table::SetHand(int seat, const char* cards) {
    CardCode* hand = state.GetHand(seat);
    ClearCards(hand, GOFISH_MAX_HAND_SIZE);
    int i = 0;
    for (CardCode c : Cards(cards)) hand[i++] = c;
}

void Table::SetStock(const char* cards) {
    ClearCards(state.GetStock(), GOFISH_STOCK_SIZE);
    const std::vector<CardCode> left = Cards(cards);
    const int first = GOFISH_STOCK_SIZE - static_cast<int>(left.size());
    for (size_t i = 0; i < left.size(); i++) state.GetStock()[first + i] = left[i];
    state.Live().m_nStockPosition = static_cast<int8_t>(first);
}

}  // namespace gofish_test
