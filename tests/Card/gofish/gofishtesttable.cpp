/*
 * Builds Go Fish positions for the tests by writing straight into the live state, without dealing
 * or playing turns. Cards still to be drawn sit at the end of the stock array, and the stock
 * position points at the first of them. MakePackWhole has to come after the hands and stock are
 * laid out, since it reads both and then rewrites the stock and all book counts.
 */
#include "tests/Card/gofish/gofishtesttable.h"

namespace gofish_test {

std::string HandText(const GoFishState& state, int seat) {
    return dravo_test::CardsText(state.GetHand(seat), GOFISH_MAX_HAND_SIZE, false);
}

Table::Table() {
    room.SetAI(&ai);
    state.Init();
    state.Live().m_nGameCount = 1;
    state.Live().m_nHandCount = 1;
    state.Live().m_nTurnCount = 10;
    // With dealer 3 seat 0 has turns 1, 5 and 9, so turn 10 belongs to seat 1.
    state.Live().m_nDealer = 3;
    state.Live().m_nCurrentPlayer = 1;
    state.Live().m_nChosenCardIndex = -1;
    state.Live().m_nStockPosition = GOFISH_STOCK_SIZE;
    state.Live().m_nStage = GOFISH_GS_ASKING_FOR_CARDS;
    state.Live().m_nPreviousStage = GOFISH_GS_CHECKING_BOOKS;
}

void Table::SetHand(int seat, const char* cards) {
    dravo_test::SetCardsFromText(state.GetHand(seat), GOFISH_MAX_HAND_SIZE, cards);
}

void Table::SetStock(const char* cards) {
    ClearCards(state.GetStock(), GOFISH_STOCK_SIZE);
    const std::vector<CardCode> left = Cards(cards);
    // Three cards give 32 - 3 = 29 and fill slots 29 to 31.
    const int first = GOFISH_STOCK_SIZE - static_cast<int>(left.size());
    for (size_t i = 0; i < left.size(); i++) state.GetStock()[first + i] = left[i];
    state.Live().m_nStockPosition = static_cast<int8_t>(first);
}

void MakePackWhole(GoFishState& state) {
    GoFishStateBlock& b = state.Live();
    bool out[4][GOFISH_NUM_RANKS] = {};
    std::vector<CardCode> stock;
    for (const GoFishSeatRecord& seat : b.m_aSeats)
        for (CardCode card : seat.m_aHand)
            if (card != EMPTY_CARD) out[GetSuit(card) - CLUBS][GetRank(card) - TWO] = true;
    // Cards already in the stock go in first and keep their drawing order.
    for (int i = b.m_nStockPosition; i < GOFISH_STOCK_SIZE; i++) {
        const CardCode card = b.m_aStock[i];
        out[GetSuit(card) - CLUBS][GetRank(card) - TWO] = true;
        stock.push_back(card);
    }
    for (auto& seat : b.m_aSeats) seat.m_nBooks = 0;
    for (int rank = 0; rank < GOFISH_NUM_RANKS; rank++) {
        bool any = false;
        for (const auto& suit : out) any = any || suit[rank];
        if (!any) {
            b.m_aSeats[b.m_nDealer].m_nBooks++;
            continue;
        }
        for (int suit = 0; suit < 4; suit++)
            if (!out[suit][rank]) stock.push_back(MakeCard(TWO + rank, CLUBS + suit));
    }
    ClearCards(b.m_aStock, GOFISH_STOCK_SIZE);
    // The completed stock must fit: single cards of ten ranks add 30, of eleven 33, one too many.
    const int first = GOFISH_STOCK_SIZE - static_cast<int>(stock.size());
    for (size_t i = 0; i < stock.size(); i++) b.m_aStock[first + i] = stock[i];
    b.m_nStockPosition = static_cast<int8_t>(first);
}

}  // namespace gofish_test
