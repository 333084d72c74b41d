// A seat's hand or the crib of the older Cribbage: where its cards lie, their order, and the
// Cribbage counting of a hand with its starter and of a pegging play for the hand's seat.
#pragma once

#include "Card/cribbage/older/cribcard.h"
#include "Card/cribbage/older/cribgamelink.h"
#include "Card/oldcard.h"

class CribTrick;

enum : int {
    CRIB_HAND_SOUTH = 0,
    CRIB_HAND_NORTH = 1,
    CRIB_HAND_CRIB = 3,
};

class CribHand : public Hand {
public:
    CribHand() = default;

    // Hand 0 South, 1 North, 3 the crib: home, fan and face counts.
    void SetUp(int id);
    void Reset();
    // The card, already at the hand's next position, joins the hand (leaving its seat's hand).
    void AddCard(CribCard* card);
    // The cards after it close up.
    void RemoveCard(CribCard* card);
    // In front of the first card of equal or higher rank (lower, descending).
    void InsertCard(CribCard* card, bool descending);
    // Lays out the cards in the hand's keeping by the card-sorting option.
    void Arrange();
    void ShowFaces();
    void ShowBacks();
    CribCard* GetCard(int i) const { return static_cast<CribCard*>(At(i)); }

    void SetOwnerSeat(int seat) { m_nOwnerSeat = seat; }
    int GetOwnerSeat() const { return m_nOwnerSeat; }
    void SetMinValue(int value) { m_nMinValue = value; }
    int GetMinValue() const { return m_nMinValue; }
    void SetPlayPoints(int points) { m_nPlayPoints = points; }
    int GetPlayPoints() const { return m_nPlayPoints; }
    void SetLastCardPoint(int point) { m_nLastCardPoint = point; }
    int GetLastCardPoint() const { return m_nLastCardPoint; }
    // The face-down and face-up counts of the deal.
    int GetFaceDownCount() const { return m_nFaceDown; }
    int GetFaceUpCount() const { return m_nFaceUp; }
    int GetFaceDownDealt() const { return m_nFaceDownDealt; }
    void SetFaceDownDealt(int n) { m_nFaceDownDealt = n; }

    // The first five cards (four and the starter last): the total, with the parts given to the
    // game and the total kept as the play points.
    int CountScore();
    int CountFifteens();
    int CountPairs();
    int CountRuns(int* runCountOut);
    static bool IsRun(const int* ranks, int n);
    int CountFlush();
    int CountNobs();

    // The last play of the game's trick, scored for this hand's seat; the items are recorded
    // only while the room script scores a real play.
    int ScorePegging();
    int ScoreFifteenAndThirtyOne(bool record);
    int ScorePairs(bool record);
    int ScoreRuns(bool record);
    bool IsRunOfLast(int n);
    int ScoreLastCard();
    bool IsCountThirtyOne();
    bool AreAllCardsPlayed();
    bool HasLastCardPoint();

private:
    int m_nOwnerSeat = -1;
    int m_nMinValue = 0;
    int m_nPlayPoints = 0;
    int m_nLastCardPoint = 0;
    int m_nFaceDown = 0;
    int m_nFaceUp = 0;
    int m_nFaceDownDealt = 0;
};
