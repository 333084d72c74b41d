/*
 * Keeps a turn's moves as a fixed array used like a stack: Add appends, RemoveLast takes back the
 * newest, and only the first m_nNumMoves entries count. The questions about a single meld share
 * one counting helper that differs only in which cards it counts.
 */
#include "Card/rummy500/rummymovelist.h"

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace rummy_movelist {

// Has to match RUMMY_MAX_MELDS: moves on a higher meld number would be left out of the count.
constexpr int kMelds = 15;

// How many of the moves lay a card on each meld that `counts` says to count.
template <class Counts>
int MostOnOneMeld(const RummyMoveList& list, Counts counts) {
    int perMeld[kMelds] = {};
    int most = 0;
    for (int i = 0; i < list.m_nNumMoves; i++) {
        const RummyMove& move = list.m_aMoves[i];
        // The range test comes first because the number indexes perMeld; a move that keeps the
        // default meld -1 is skipped here.
        if (move.m_nMeld < 0 || move.m_nMeld >= kMelds || !counts(move.m_nCard)) continue;
        if (++perMeld[move.m_nMeld] > most) most = perMeld[move.m_nMeld];
    }
    return most;
}

}  // namespace rummy_movelist

void RummyMoveList::Clear() {
    for (RummyMove& move : m_aMoves) move = RummyMove();
    m_nNumMoves = 0;
    m_nUnused = -1;
}

bool RummyMoveList::Add(const RummyMove& move) {
    // With 18 moves, 19 >= 20 is false and the move goes to index 18; with 19 moves the test holds
    // and the list refuses.
    if (m_nNumMoves + 1 >= RUMMY_MAX_MOVES) {
        Assert("numMoves+1 < RUMMY_MAX_MOVES", "rummymovelist", __LINE__);
        return false;
    }
    m_aMoves[m_nNumMoves++] = move;
    return true;
}

void RummyMoveList::RemoveLast() {
    if (m_nNumMoves <= 0) return;
    // The freed entry is reset, so it holds the same default values as after Clear.
    m_aMoves[--m_nNumMoves] = RummyMove();
}

bool RummyMoveList::HasCard(CardCode card) const {
    for (int i = 0; i < m_nNumMoves; i++)
        if (m_aMoves[i].m_nCard == card) return true;
    return false;
}

bool RummyMoveList::HasThreeAcesOnOneMeld() const {
    return rummy_movelist::MostOnOneMeld(*this, [](CardCode card) { return GetRank(card) == ACEHIGH; }) >= 3;
}

bool RummyMoveList::HasLongMeld() const {
    // Five cards on one meld are the least that give true; cards already there before these moves
    // do not count.
    return rummy_movelist::MostOnOneMeld(*this, [](CardCode card) { return card != EMPTY_CARD; }) > 4;
}

void RummyMoveList::Log() const {
    if (!DebugLogIsOn()) return;
    DebugLog("movelist: %d moves\n", m_nNumMoves);
    for (int i = 0; i < m_nNumMoves; i++) {
        const RummyMove& move = m_aMoves[i];
        if (move.m_nKind == RUMMY_MOVE_LAY)
            DebugLog("move %d: meld card %d%d to %d at pos %d\n", i, GetRank(move.m_nCard),
                     GetSuit(move.m_nCard), move.m_nMeld, move.m_nHandPosition);
        else
            DebugLog("move %d: discard %d%d\n", i, GetRank(move.m_nCard), GetSuit(move.m_nCard));
    }
}
