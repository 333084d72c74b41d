// One seat of the Crazy Eights table: its figure with its name plaque and score, and its hand of
// up to 52 cards, fanned across at the top and bottom and down the sides, face up or face down.
#pragma once

#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivlib.h"

class CrazyClickableCardDisplay;
class CrazyTable;

struct CrazyPoint {
    int x = 0;
    int y = 0;
};

class CrazyPlayerDisplay : public kivObject {
public:
    explicit CrazyPlayerDisplay(CrazyTable& table) : m_table(table) {}
    ~CrazyPlayerDisplay() override;

    void Init(int seat);
    void Refresh(bool hideHumanHands);
    void RefreshPlaque();
    void HideAll();

    int GetSeat() const { return m_nSeat; }
    int GetPosition() const;
    // The picture variant of the seat's cards: the side seats' cards lie on their sides.
    int GetCardVariant(bool faceDown) const;
    // Where the card at index lies in a hand of the seat's present size.
    CrazyPoint GetCardPosition(int index, bool faceDown) const;
    // The same for a hand of n cards at a table position.
    static CrazyPoint GetCardPositionIn(int position, int n, int index, bool faceDown);
    static int GetCardVariantAt(int position, bool faceDown);

    CrazyClickableCardDisplay* GetCard(int index) const;
    // The visible display that shows the card; null when none does.
    CrazyClickableCardDisplay* FindCard(CardCode card) const;
    bool IsAnyCardPressed() const;
    // Whether the seat's hand shows its backs now.
    bool IsHandFaceDown(bool hideHumanHands) const;

private:
    CrazyTable& m_table;
    int m_nSeat = 0;
    CrazyClickableCardDisplay* m_apCards[CRAZY_PILE_SIZE] = {};
};
