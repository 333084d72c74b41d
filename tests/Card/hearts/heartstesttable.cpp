/*
 * Lays out Hearts positions by writing straight into the live state, so a test can start from any
 * point without a deal or a pass.
 */
#include "tests/Card/hearts/heartstesttable.h"

namespace hearts_test {

Table::Table() {
    // Everyone has passed and no hand is dealt: the tests lay out what they need.
    for (auto& p : state.Live().m_aPlayers) p.m_bPassed = 1;
    state.Live().m_nPassDirection = HEARTS_PASS_NONE;
    state.Live().m_nHandNumber = 1;
    state.Live().m_nGamesStarted = 1;
}

void Table::SetHand(int seat, const char* cards) {
    dravo_test::SetCardsFromText(state.Live().m_aPlayers[seat].m_aHand, HEARTS_HAND_SIZE, cards);
}

void Table::SetTrick(int trick, int leader, const char* cardsBySeat) {
    // Tricks count from 1 and the array from 0, so trick 1 lands in slot 0.
    HeartsTrick& t = state.Live().m_aTricks[trick - 1];
    t.m_nLeader = leader;
    auto cards = Cards(cardsBySeat);
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        t.m_aCards[s] = s < static_cast<int>(cards.size()) ? cards[s] : 0;
}

void Table::SetPlayed(int seat, const char* card) {
    state.Live().m_aPlayers[seat].m_nCardPlayed = CardOf(card);
}

void Table::FinishTrick() {
    // The winner is read before the lead moves and the table is cleared, since both still describe
    // the trick just played.
    const int winner = state.GetCurrentTrickWinner();
    state.RecordTrick();
    SetLeader(winner);
    state.ClearCardsPlayed();
    SetTrickNumber(state.GetTrickNumber() + 1);
}

}  // namespace hearts_test
