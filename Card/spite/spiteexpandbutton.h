// The button above one of the human's hold piles: while it is held down the pile is fanned out
// so that every card in it can be seen. It is shown only for a pile of two or more cards.
#pragma once

#include "kivlib/kivbutton.h"

class SpiteTable;

class SpiteExpandButton : public kivButton {
public:
    SpiteExpandButton(SpiteTable& table, int pile) : m_table(table), m_nPile(pile) {}

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void Show() override;

    int GetPile() const { return m_nPile; }

private:
    void SetExpanded(bool expanded);

    SpiteTable& m_table;
    int m_nPile;
};
