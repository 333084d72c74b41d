// The Rummy 500 stock: a click of either button draws its top card when the human is to draw.
#pragma once

#include "shell/card/carddisplay.h"

class RummyTable;

class RummyStockDisplay : public StockDisplay {
public:
    explicit RummyStockDisplay(RummyTable& table) : StockDisplay(0, 0), m_table(table) {}

    void OnRightDown(kivEvent& event) override { StockDisplay::OnLeftDown(event); }
    void OnRightUp(kivEvent& event) override { StockDisplay::OnLeftUp(event); }
    bool IsSelectable() override;
    void OnClick() override;

private:
    RummyTable& m_table;
};
