// A team's meld rows as the computer player plans them: per row the total of cards, twos and
// jokers, and the cards of the seat's hand not yet placed. The rules state turns a plan into the
// single plays that make the team's rows match it.
#pragma once

#include <cstdint>

#include "Card/canasta/canastaposition.h"

enum CanastaPlanColumn { CANASTA_PLAN_TOTAL = 0, CANASTA_PLAN_TWOS = 1, CANASTA_PLAN_JOKERS = 2 };

struct CanastaMeldPlan {
    // Indexed by row as the meld rows: 2 black threes, 4 to 14 the ranks.
    int8_t m_aRows[CANASTA_MELD_ROWS][3] = {};
    CardCode m_aHand[CANASTA_MAX_CARDS] = {};

    int Total(int row) const { return m_aRows[row][CANASTA_PLAN_TOTAL]; }
    int Twos(int row) const { return m_aRows[row][CANASTA_PLAN_TWOS]; }
    int Jokers(int row) const { return m_aRows[row][CANASTA_PLAN_JOKERS]; }
    int Wilds(int row) const { return Twos(row) + Jokers(row); }
    int Naturals(int row) const { return Total(row) - Wilds(row); }
};
