/*
 * Turns short card texts into positions, written straight into the live state without playing a
 * card. StartPlay resets the game, so it comes before SetHand and PutTrick.
 */
#include "tests/Card/spades/spadestesttable.h"

namespace spades_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    // The parser gives an ace as 1, but card codes rank it 14, above the king.
    return rank == 1 ? MakeCard(14, suit) : MakeCard(rank, suit);
}

void SetHand(SpadesState& state, int seat, const char* text) {
    CardCode* hand = state.GetHand(seat);
    // Runs over all slots: past the end of the text the rank is 0, which empties the slot and
    // clears older cards.
    for (int i = 0; i < SPADES_HAND_SIZE; i++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, i, &rank, &suit);
        hand[i] = rank == 0 ? EMPTY_CARD : MakeCard(rank == 1 ? 14 : rank, suit);
    }
}

void StartPlay(SpadesState& state, int dealer, const int bids[SPADES_NUM_PLAYERS]) {
    state.Init();
    state.NewGame();
    state.Live().m_nDealer = static_cast<int8_t>(dealer);
    state.Live().m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(dealer));
    state.Live().m_nTrickNumber = 1;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        state.Live().m_aSeats[seat].m_nBid = static_cast<int8_t>(bids[seat]);
        state.Live().m_aSeats[seat].m_bDoubleNil = 0;
    }
}

void PutTrick(SpadesState& state, int trick, int leader, const char* south, const char* west,
              const char* north, const char* east) {
    // Tricks count from 1, the array from 0. The current trick number is left to the caller.
    SpadesTrick& record = state.Live().m_aTricks[trick - 1];
    record.m_nLeader = leader;
    const char* texts[] = {south, west, north, east};
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) record.m_aCards[seat] = CardOf(texts[seat]);
}

}  // namespace spades_test
