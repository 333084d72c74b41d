// A card of the older Cribbage: the older model's card with the flags of the crib tray, the crib,
// the pegging and the computer's marks, dragged and dropped by the human.
#pragma once

#include "Card/oldcard.h"

class CribCard : public DravoCard {
public:
    CribCard() = default;

    void Init() override;
    // A press, drag and drop or a right click of the human on a card it may act on.
    void HandleEvent(kivEvent& event) override;
    // Back to the pack: flags off, no owner, back shown, hidden, variant 0.
    void Reset();

    // The count value: the rank, 10 above 9.
    int GetValue() const { return GetRank() > 9 ? 10 : GetRank(); }
    void GetRect(int& left, int& top, int& right, int& bottom);

    bool m_bInTray = false;
    bool m_bInCrib = false;
    bool m_bPlayed = false;
    bool m_bMarked = false;

private:
    // The card goes back where it was picked up.
    void ReturnToSaved();
};
