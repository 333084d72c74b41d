/*
 * Builds Pitch positions for tests and moves them on through PitchState's own calls. StartHand
 * comes first, since it resets the state and sets the dealer, leader and hands; BidAround and then
 * Play or PlayAll carry on from whichever seat the state names next. Aces are parsed as rank 1 but
 * held as rank 14.
 */
#include "tests/Card/pitch/pitchtesttable.h"

#include <sstream>
#include <string>

namespace pitch_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return rank == 1 ? MakeCard(14, suit) : MakeCard(rank, suit);
}

void SetHand(PitchState& state, int seat, const char* text) {
    CardCode* hand = state.GetHand(seat);
    for (int i = 0; i < PITCH_HAND_SIZE; i++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, i, &rank, &suit);
        // The rank stays 0 when the text has no card at position i, which leaves the slot empty.
        hand[i] = rank == 0 ? EMPTY_CARD : MakeCard(rank == 1 ? 14 : rank, suit);
    }
}

void StartHand(PitchState& state, int dealer, const char* south, const char* west, const char* north,
               const char* east) {
    state.Init();
    state.NewGame();
    state.Live().m_cDealer = static_cast<int8_t>(dealer);
    state.Live().m_cLeader = static_cast<int8_t>(PitchState::NextSeat(dealer));
    state.Live().m_cTrickNumber = 1;
    const char* texts[] = {south, west, north, east};
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) SetHand(state, seat, texts[seat]);
    // A hand left empty gets six of the cards nobody holds, from the low clubs up.
    int next = 0;
    // The counter lives outside the lambda, so each search resumes where the last one stopped. It
    // is not advanced past a returned card: the caller must store that card first, so that the
    // next call finds it held and moves on. Counter 13 gives the 2 of suit CLUBS + 1.
    const auto unused = [&] {
        for (; next < 52; next++) {
            const CardCode card = MakeCard(2 + next % 13, CLUBS + next / 13);
            bool held = false;
            for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
                held = held || HasCard(state.GetHand(seat), PITCH_HAND_SIZE, card);
            if (!held) return card;
        }
        return EMPTY_CARD;
    };
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (texts[seat][0] == 0)
            for (int i = 0; i < PITCH_HAND_SIZE; i++) state.GetHand(seat)[i] = unused();
    state.HandStart() = state.Live();
}

void BidAround(PitchState& state, const int bids[PITCH_NUM_PLAYERS]) {
    for (int n = 0; n < PITCH_NUM_PLAYERS; n++) {
        const int seat = state.GetNextBidder();
        // Bids are matched by turn, not by seat, and a negative seat ends the round early.
        if (seat < 0) return;
        state.SetBid(seat, bids[n], true);
    }
}

void Play(PitchState& state, const char* card) {
    state.PlayCard(state.GetCurrentPlayer(), CardOf(card), true);
    if (!state.IsTrickComplete()) return;
    // The winner is read while the trick is still on the table, before it is collected and
    // cleared.
    const int winner = state.GetTrickWinner();
    state.Live().m_cLeader = static_cast<int8_t>(winner);
    state.CollectTrick(winner);
    state.ClearTrick();
    state.Live().m_cTrickNumber++;
}

void PlayAll(PitchState& state, const char* cards) {
    std::istringstream in(cards);
    std::string card;
    while (in >> card) Play(state, card.c_str());
}

}  // namespace pitch_test
