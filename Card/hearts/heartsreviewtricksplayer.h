// One seat's part of the trick review: its name, its card of the trick shown with that card's
// points, and in the whole-hand review its thirteen cards with the ones already played (or,
// while the pass is shown, the ones it received) marked, and the three cards it passed.
#pragma once

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"

class HeartsTable;
class kivDialogBox;
class kivText;
class kivView;

// A card in the review: it cannot be dragged, and a click on a card of the hand jumps to the
// trick in which it was played.
class HeartsReviewTricksCardDisplay : public HeartsCardDisplay {
public:
    HeartsReviewTricksCardDisplay(HeartsTable& table, int owner, kivPlane* plane);

    bool IsSelectable() override { return true; }
    void OnClick() override;
    void OnDrop() override { OnClick(); }
};

class HeartsReviewTricksPlayer : public kivObject {
public:
    explicit HeartsReviewTricksPlayer(HeartsTable& table) : m_table(table) {}
    ~HeartsReviewTricksPlayer() override;

    // Builds the seat's cards, markers and plates on the dialog, hidden.
    void Init(kivDialogBox* dialog, int seat);
    void ShowTrick(bool lastTrickOnly, int trick, bool showPass);
    void ShowPassCards();
    void HidePassCards();

    int GetSeat() const { return m_nSeat; }
    HeartsReviewTricksCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    HeartsReviewTricksCardDisplay* GetHandCard(int i) const { return m_apHand[i]; }
    HeartsReviewTricksCardDisplay* GetPassCard(int i) const { return m_apPass[i]; }
    kivView* GetMarker(int i) const { return m_apMarkers[i]; }
    kivText* GetPointsText() const { return m_pPointsText; }
    kivText* GetNameText() const { return m_pNameText; }

    // Where the seat's trick card lies in either form.
    static void GetTrickCardPosition(int seat, bool lastTrickOnly, int& x, int& y);
    // Where the seat's points plate lies, beside its trick card.
    static void GetPointsPlatePosition(int seat, bool lastTrickOnly, int& x, int& y);

private:
    // The cards in the order they are shown: sorted, reversed for a descending sort (and the
    // other way round for East).
    void OrderForShow(CardCode* cards, int count) const;

    HeartsTable& m_table;
    int m_nSeat = 0;
    HeartsReviewTricksCardDisplay* m_apPass[HEARTS_PASS_COUNT] = {};
    HeartsReviewTricksCardDisplay* m_apHand[HEARTS_HAND_SIZE] = {};
    kivView* m_apMarkers[HEARTS_HAND_SIZE] = {};
    HeartsReviewTricksCardDisplay* m_pTrickCard = nullptr;
    kivView* m_pPointsPlate = nullptr;
    kivText* m_pPointsText = nullptr;
    kivView* m_pNamePlate = nullptr;
    kivText* m_pNameText = nullptr;
};
