// One Rummy 500 seat on the table: its figure with the score on the plaque and the 52 card
// displays of its hand.
#pragma once

#include "Card/rummy500/rummystate.h"
#include "kivlib/kivlib.h"

class RummyCardDisplay;
class RummyTable;

class RummyPlayerDisplay : public kivObject {
public:
    explicit RummyPlayerDisplay(RummyTable& table) : m_table(table) {}
    ~RummyPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    // Card display `index` shows the card at its place; only for an index within the hand.
    void PlaceCard(int index, CardCode card);
    void UpdateScoreText();
    void Hide();
    void StopMotions();

    int GetSeat() const { return m_nSeat; }
    RummyCardDisplay* GetCard(int index) const {
        return index >= 0 && index < RUMMY_FULL_HAND_SIZE ? m_apHand[index] : nullptr;
    }
    // The display of the hand slot that holds the card; null when none does.
    RummyCardDisplay* FindCardDisplay(CardCode card) const;

private:
    RummyTable& m_table;
    int m_nSeat = -1;
    RummyCardDisplay* m_apHand[RUMMY_FULL_HAND_SIZE] = {};
};
