// The meld moves of one turn: each card laid on a meld, with the points it scored and where it
// stood in the hand, so that the turn's moves can be taken back one by one. Part of the position
// block, and the computer player's working sequences.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

constexpr int RUMMY_MAX_MOVES = 20;
// The list's last entry is never written: a turn records at most 19 moves.
constexpr int RUMMY_RECORDED_MOVES = RUMMY_MAX_MOVES - 1;
constexpr int RUMMY_MOVE_LAY = 1;

struct RummyMove {
    int32_t m_nKind = 0;
    int32_t m_nMeld = -1;
    CardCode m_nCard = EMPTY_CARD;
    int32_t m_nPoints = 0;
    int32_t m_nHandPosition = 0;
};

struct RummyMoveList {
    RummyMove m_aMoves[RUMMY_MAX_MOVES];
    int32_t m_nNumMoves = 0;
    int32_t m_nUnused = -1;

    void Clear();
    // False, and the list unchanged, when it already holds its 19 moves.
    bool Add(const RummyMove& move);
    void RemoveLast();
    bool IsEmpty() const { return m_nNumMoves == 0; }
    bool IsFull() const { return m_nNumMoves >= RUMMY_RECORDED_MOVES; }
    bool HasCard(CardCode card) const;
    // Three or more aces laid on one meld by these moves.
    bool HasThreeAcesOnOneMeld() const;
    // More than four cards laid on one meld by these moves.
    bool HasLongMeld() const;
    void Log() const;
};
