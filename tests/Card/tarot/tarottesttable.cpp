/*
 * Builds Tarot positions by writing cards straight into a state's hands, piles and trick history,
 * or by playing them through its rules. StartHand comes first: it leaves the hands empty and sets
 * trick 1, from which Play and WinTricks count on.
 */
#include "tests/Card/tarot/tarottesttable.h"

namespace tarot_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank, suit);
}

// Clears the slots first, so an empty text empties them. Cards beyond `count` are ignored.
void SetCards(CardCode* slots, int count, const char* text) {
    ClearCards(slots, count);
    for (int i = 0; i < count; i++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, i, &rank, &suit);
        if (rank == 0) break;
        slots[i] = MakeCard(rank, suit);
    }
}

void SetHand(TarotState& state, int seat, const char* text) {
    SetCards(state.GetHand(seat), TAROT_HAND_SLOTS, text);
}

void SetWon(TarotState& state, int seat, const char* text) {
    SetCards(state.Live().m_aSeats[seat].m_awWon, TAROT_DECK_SIZE, text);
}

void StartHand(TarotState& state, int dealer) {
    state.Init();
    state.NewGame();
    state.Live().m_nDealer = dealer;
    state.Live().m_nLeader = TarotState::GetNextSeat(dealer);
    state.Live().m_nTrickNumber = 1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) SetHand(state, seat, "");
}

// An unfinished trick stays on the table. A full one is recorded before it is cleared, while its
// cards are still there.
void Play(TarotState& state, const char* card) {
    state.PlayCard(state.GetNextPlayer(), CardOf(card));
    if (!state.IsTrickComplete()) return;
    state.RecordTrick(nullptr, nullptr, nullptr, nullptr);
    state.ClearTrick();
    state.Live().m_nTrickNumber++;
}

// Changes only the history, leader and trick number; callers set the pile with SetWon.
void WinTricks(TarotState& state, int seat, int count) {
    for (int n = 0; n < count; n++) {
        TarotTrick& trick = state.Live().m_aTricks[state.GetTrickNumber() - 1];
        trick.m_nLeader = seat;
        // Four different suits, so nobody follows the lead. Ranks run from 2 to 10, then repeat.
        for (int s = 0; s < TAROT_NUM_PLAYERS; s++) trick.m_awCards[s] = MakeCard(2 + n % 9, 1 + s);
        state.Live().m_nLeader = seat;
        state.Live().m_nTrickNumber++;
    }
}

}  // namespace tarot_test
