// The Rummy 500 discard pile, spread along the top of the table so that every card can be seen
// and clicked: 52 card displays that are never dragged.
#pragma once

#include "Card/rummy500/rummycardlocations.h"
#include "Card/rummy500/rummydisplay.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class RummyCardDisplay;
class RummyTable;

class RummyDiscardsDisplay : public kivObject {
public:
    explicit RummyDiscardsDisplay(RummyTable& table) : m_table(table) {}
    ~RummyDiscardsDisplay() override;

    void Init();
    void Refresh();
    void PlaceCard(int index, CardCode card);
    void HideCards();

    // Card `index` of the pile as it lies now, or of a pile of `count` cards.
    RummyPoint GetCardPosition(int index) const;
    static RummyPoint GetCardPosition(int index, int count);
    static int GetCardPriority(int index) { return index * 2 + 10; }
    // Where a dragged card counts as discarded.
    static bool ContainsPoint(int x, int y);
    RummyCardDisplay* GetCard(int index) const {
        return index >= 0 && index < RUMMY_PILE_SIZE ? m_apCards[index] : nullptr;
    }

private:
    RummyTable& m_table;
    RummyCardDisplay* m_apCards[RUMMY_PILE_SIZE] = {};
};
