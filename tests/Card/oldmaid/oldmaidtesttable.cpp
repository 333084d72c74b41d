/*
 * Builds the table on which the Old Maid tests play and turns hands into card text and back, so a
 * test can set up and check a position in one line each.
 */
#include "tests/Card/oldmaid/oldmaidtesttable.h"

namespace oldmaid_test {

CardCode CardOf(const char* text) {
    int rank = 0, suit = 0;
    OldMaidGame::GetCardToken(text, 0, &rank, &suit);
    return rank ? MakeCard(rank, suit) : EMPTY_CARD;
}

Table::Table() {
    state.Init();
    state.Live().m_nGameCount = 1;
    state.Live().m_nHandCount = 1;
    SetTurn(OLDMAID_SOUTH, 5);
}

void Table::SetHand(int seat, const char* cards) {
    for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
        int rank = 0, suit = 0;
        OldMaidGame::GetCardToken(cards, slot, &rank, &suit);
        // The rank stays 0 once the text has no more cards, so the remaining slots are emptied.
        state.SetCard(seat, slot, rank ? MakeCard(rank, suit) : EMPTY_CARD);
    }
}

std::string Table::HandText(int seat) const {
    // Empty slots before the last card show as "-".
    std::string text, gaps;
    for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
        const CardCode card = state.GetCard(seat, slot);
        if (card == EMPTY_CARD) {
            // Gaps are held back until a card follows, so empty slots after the last card never
            // reach the text.
            gaps += slot ? " -" : "-";
            continue;
        }
        text += gaps + (slot ? " " : "") + OldMaidGame::FormatCardText(card);
        gaps.clear();
    }
    return text;
}

void Table::SetTurn(int seat, int turn) {
    state.Live().m_nTurnCount = turn;
    state.Live().m_nDealer = static_cast<int8_t>(OldMaidState::PreviousSeat(seat));
    state.SetCurrentPlayer(seat);
}

}  // namespace oldmaid_test
