// The stock or the discard pile of the Canasta table: either mouse button on it draws from the
// stock, or takes the discard pile's top card into its meld (the start of taking the pile), when
// the human is to draw.
#pragma once

#include "shell/card/carddisplay.h"

class CanastaTable;

class CanastaPileDisplay : public StockDisplay {
public:
    CanastaPileDisplay(CanastaTable& table, bool discards)
        : StockDisplay(0, 0), m_table(table), m_bDiscards(discards) {}

    // The right button works as the left one.
    void OnRightDown(kivEvent& event) override { StockDisplay::OnLeftDown(event); }
    void OnRightUp(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    bool IsSelectable() override;
    void OnClick() override;

    bool IsDiscards() const { return m_bDiscards; }

private:
    CanastaTable& m_table;
    bool m_bDiscards;
};
