// The pegging of one hand in the older Cribbage: the running count, the ranks played in order,
// where the played cards lie with their markers, and the computer's trial plays.
#pragma once

#include "kivlib/kivlib.h"

class CribCard;
class kivView;

constexpr int CRIB_PLAY_CARDS = 8;
constexpr int CRIB_MARKERS = 7;

class CribTrick : public kivObject {
public:
    CribTrick() = default;
    ~CribTrick() override;

    // A new hand: nothing played; the markers made when missing and hidden.
    void Reset();
    // A new count after a 31 or a go: the cards played so far are marked as no longer counting.
    void ResetCount();
    int GetCount() const { return m_nCount; }
    int GetPlayedCount() const { return m_nPlayed; }
    int GetSeries() const { return m_nSeries; }
    // A restored count and its series: the cards before the series no longer count.
    void RestoreCount(int count, int series);
    int GetRank(int i) const { return i >= 0 && i < CRIB_PLAY_CARDS ? m_ranks[i] : 0; }
    // Not played yet and fits under 31 (a card that does not fit clears the game's pending card).
    bool CanPlay(CribCard* card);
    // The card played onto the count and laid in its seat's row; false when it does not fit.
    bool AddCard(CribCard* card);
    // The points the last of up to three cards would score played in turn onto the count, for
    // the current seat's hand; the trick is left as it was.
    int ScorePlay(CribCard* first, CribCard* second = nullptr, CribCard* third = nullptr);
    // The same with ranks (0: no card), as the computer tries replies it does not hold.
    int ScoreRanks(int first, int second, int third);
    bool AreAllCardsPlayed() const { return m_nPlayed >= CRIB_PLAY_CARDS; }
    kivView* GetMarker(int i) const { return i >= 0 && i < CRIB_MARKERS ? m_pMarkers[i] : nullptr; }
    int GetNextX(int seat) const { return seat == 1 ? m_nNorthX : m_nSouthX; }
    int GetNextY(int seat) const { return seat == 1 ? m_nNorthY : m_nSouthY; }

private:
    void Push(int rank);

    kivView* m_pMarkers[CRIB_MARKERS] = {};
    int m_nPlayed = 0;
    int m_nCount = 0;
    int m_nSeries = 0;
    int m_ranks[CRIB_PLAY_CARDS] = {};
    int m_nSavedPlayed = 0;
    int m_nSavedCount = 0;
    int m_nSavedSeries = 0;
    int m_savedRanks[CRIB_PLAY_CARDS] = {};
    int m_nNorthX = 315;
    int m_nSouthX = 315;
    int m_nNorthY = 167;
    int m_nSouthY = 290;
};
