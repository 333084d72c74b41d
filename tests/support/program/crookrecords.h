// Crook records changed the way the damaged-save tests change them.
#pragma once

#include <algorithm>
#include <iterator>

#include "Card/crook/crookstate.h"

namespace crook_records {

// The record with the table's piles and choices as a new record has them.
inline CrookRecord WithoutTable(CrookRecord r) {
    const CrookRecord empty;
    std::copy(std::begin(empty.m_aTable), std::end(empty.m_aTable), std::begin(r.m_aTable));
    std::copy(std::begin(empty.m_anBuildSize), std::end(empty.m_anBuildSize), std::begin(r.m_anBuildSize));
    std::copy(std::begin(empty.m_abTableSelected), std::end(empty.m_abTableSelected),
              std::begin(r.m_abTableSelected));
    return r;
}

// The record set back to the deal: every pile cleared and nothing chosen.
inline CrookRecord AtTheDeal(CrookRecord r) {
    r = WithoutTable(r);
    for (CrookSeatRecord& seat : r.m_aSeats) {
        std::fill(std::begin(seat.m_aHand), std::end(seat.m_aHand), EMPTY_CARD);
        std::fill(std::begin(seat.m_aTaken), std::end(seat.m_aTaken), EMPTY_CARD);
    }
    std::fill(std::begin(r.m_aStock), std::end(r.m_aStock), EMPTY_CARD);
    r.m_nSelectedHand = -1;
    r.m_bTakePending = 0;
    r.m_nTurn = 1;
    r.m_nTurnTakenTotal = 0;
    r.m_nGameState = CROOK_GS_DEAL;
    r.m_nPrevGameState = CROOK_GS_DEAL;
    return r;
}

}  // namespace crook_records
