// One Gin seat on the table: its figure with the score on the plaque, and the eleven card
// displays of its hand, laid out in hand order during play and as melds, lay-offs and deadwood
// once the hand is over.
#pragma once

#include "Card/gin/ginstate.h"
#include "kivlib/kivlib.h"

class GinCardDisplay;
class GinTable;

class GinPlayerDisplay : public kivObject {
public:
    explicit GinPlayerDisplay(GinTable& table) : m_table(table) {}
    ~GinPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    // Card display `index` shows the card at its place, shifted right by dx; only for an index
    // within the seat's hand.
    void PlaceCard(int index, CardCode card, int dx);
    // The hands total on the plaque (the game total once a game is won).
    void UpdateScore();
    void Hide();
    void StopMotions();

    int GetSeat() const { return m_nSeat; }
    GinCardDisplay* GetCard(int index) const {
        return index >= 0 && index < GIN_HAND_SIZE ? m_apHand[index] : nullptr;
    }
    // The display that shows the card; null when none does.
    GinCardDisplay* FindCard(CardCode card) const;

private:
    void LayOutShowdown();

    GinTable& m_table;
    int m_nSeat = -1;
    GinCardDisplay* m_apHand[GIN_HAND_SIZE] = {};
};
