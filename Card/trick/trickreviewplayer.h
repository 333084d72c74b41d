// One seat's part of a trick review: its name, its card of the trick shown and, in the
// whole-hand review, its hand with the cards played before that trick shaded.
#pragma once

#include "Card/trick/trickreviewlayout.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class TrickReviewCardDisplay;
class TrickReviewDialog;
class kivText;
class kivView;

class TrickReviewPlayer : public kivObject {
public:
    TrickReviewPlayer(TrickReviewDialog& dialog, int seat) : m_dialog(dialog), m_nSeat(seat) {}
    ~TrickReviewPlayer() override;

    // Builds the seat's cards, shades and name plate on the dialog, hidden.
    virtual void Init();
    // Trick 0: the hand as dealt, with no trick card.
    virtual void ShowTrick(bool lastTrickOnly, int trick);
    // Whether the hand's card is shaded while the trick is shown.
    virtual bool IsMarked(CardCode card, int trick) const;

    int GetSeat() const { return m_nSeat; }
    TrickReviewCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    TrickReviewCardDisplay* GetHandCard(int i) const { return m_apHand[i]; }
    kivView* GetMarker(int i) const { return m_apMarkers[i]; }
    kivText* GetNameText() const { return m_pNameText; }
    // The plate of the trick card's points, where the game adds one.
    kivView* GetPointsPlate() const { return m_pPointsPlate; }
    kivText* GetPointsText() const { return m_pPointsText; }

protected:
    const TrickReviewSeatLayout& Layout() const;
    // The i-th card of a row of the seat's cards from `first`, across or down as its hand runs,
    // and the priority that lays the row as the hand lies.
    TrickPoint RowPosition(TrickPoint first, int i) const;
    int RowPriority(int i, int count) const;
    // Adds the points plate, hidden, over the cards; its text in the font.
    void AddPointsPlate(int font);
    void ShowPointsPlate(TrickPoint at, const char* text);
    void HidePointsPlate();

    TrickReviewDialog& m_dialog;
    const int m_nSeat;

private:
    TrickReviewCardDisplay* m_apHand[kTrickReviewMaxHand] = {};
    kivView* m_apMarkers[kTrickReviewMaxHand] = {};
    TrickReviewCardDisplay* m_pTrickCard = nullptr;
    kivView* m_pNamePlate = nullptr;
    kivText* m_pNameText = nullptr;
    kivView* m_pPointsPlate = nullptr;
    kivText* m_pPointsText = nullptr;
};
