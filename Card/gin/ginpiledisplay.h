// The stock or the discard pile of the Gin table: a click (either button) draws from it when the
// human is to draw. On the up-card turns the stock refuses: the choice is the up card or Pass.
#pragma once

#include "shell/card/carddisplay.h"

class GinTable;

class GinPileDisplay : public StockDisplay {
public:
    GinPileDisplay(GinTable& table, bool discards)
        : StockDisplay(0, 0), m_table(table), m_bDiscards(discards) {}

    void OnRightDown(kivEvent& event) override { StockDisplay::OnLeftDown(event); }
    void OnRightUp(kivEvent& event) override { StockDisplay::OnLeftUp(event); }
    bool IsSelectable() override;
    void OnClick() override;

    bool IsDiscards() const { return m_bDiscards; }

private:
    GinTable& m_table;
    bool m_bDiscards;
};
