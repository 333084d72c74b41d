// The bid panel of the human seat: the numbers 1 to 13, nil (double nil while the hand is still
// face down) and Show hand, which turns the hand up and offers the numbers and nil.
#pragma once

#include "Card/spades/spadesstate.h"
#include "kivlib/kivlib.h"

class SpadesTable;
class kivButton;
class kivText;
class kivView;

class SpadesBidDisplay : public kivObject {
public:
    explicit SpadesBidDisplay(SpadesTable& table) : m_table(table) {}

    void Init();
    // Shows the panel for the seat to act.
    void Show();
    void Hide();

    bool IsShown() const;
    kivButton* GetNumberButton(int bid) const { return m_apNumbers[bid - 1]; }
    kivButton* GetShowHandButton() const { return m_pShowHand; }
    kivButton* GetNilButton() const { return m_pNil; }

private:
    SpadesTable& m_table;
    kivView* m_pPanel = nullptr;
    kivButton* m_apNumbers[SPADES_NUM_TRICKS] = {};
    kivButton* m_pShowHand = nullptr;
    kivButton* m_pNil = nullptr;
    kivText* m_pCaption = nullptr;
};
