#include "tests/Card/hearts/heartstesttable.h"

#include <cstring>

namespace hearts_test {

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

Table::Table() {
    // Everyone has passed and no hand is dealt: the tests lay out what they need.
    for (auto& p : state.Live().m_aPlayers) p.m_bPassed = 1;
    state.Live().m_nPassDirection = HEARTS_PASS_NONE;
    state.Live().m_nHandNumber = 1;
    state.Live().m_nGamesStarted = 1;
}

void Table::SetHand(int seat, const char* cards) {
    CardCode* hand = state.Live().m_aPlayers[seat].m_aHand;
    ClearCards(hand, HEARTS_HAND_SIZE);
    int i = 0;
    for (CardCode c : Cards(cards)) hand[i++] = c;
}

void Table::SetTrick(int trick, int leader, const char* cardsBySeat) {
    HeartsTrick& t = state.Live().m_aTricks[trick - 1];
    t.m_nLeader = leader;
    auto cards = Cards(cardsBySeat);
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        t.m_aCards[s] = s < static_cast<int>(cards.size()) ? cards[s] : 0;
}

void Table::SetPlayed(int seat, const char* card) {
    state.Live().m_aPlayers[seat].m_nCardPlayed = Card(card);
}

void Table::FinishTrick() {
    const int winner = state.GetCurrentTrickWinner();
    state.RecordTrick();
    SetLeader(winner);
    state.ClearCardsPlayed();
    SetTrickNumber(state.GetTrickNumber() + 1);
}

}  // namespace hearts_test
