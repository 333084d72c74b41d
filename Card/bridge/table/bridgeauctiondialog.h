// The auction as a grid: one column per seat (West, North, East, South), one row per round of
// calls, the cells before the dealer's left empty. The live grid (5 rows) follows the auction
// and scrolls to keep the newest rounds in view, marking the seat to call; the review (7 rows,
// modal, with an OK button) shows the auction from its start.
#pragma once

#include "kivlib/kivdialogbox.h"

class BridgeTable;
class kivButton;
class kivText;
class kivView;

constexpr int BRIDGE_AUCTION_MAX_ROWS = 7;
constexpr int BRIDGE_AUCTION_COLUMNS = 4;

class BridgeAuctionDialog : public kivDialogBox {
public:
    BridgeAuctionDialog(BridgeTable& table, bool review);

    void Init() override;
    // Shows the grid, its OK button when it has one, and fills it.
    void Open();
    void FillCalls();
    void OnButtonClicked(int32_t id) override;

    bool IsReview() const { return m_bReview; }
    int GetRowCount() const { return m_nRowCount; }
    // Column 0 West .. 3 South.
    kivText* GetCallText(int row, int column) const { return m_apCallTexts[row][column]; }
    kivView* GetSuitView(int row, int column) const { return m_apSuitViews[row][column]; }
    kivText* GetHeader(int column) const { return m_apHeaders[column]; }
    kivButton* GetOkButton() const { return m_pOkButton; }

private:
    BridgeTable& m_table;
    int m_nRowCount;
    bool m_bLive;
    bool m_bReview;
    kivText* m_apHeaders[BRIDGE_AUCTION_COLUMNS] = {};
    kivView* m_apSuitViews[BRIDGE_AUCTION_MAX_ROWS][BRIDGE_AUCTION_COLUMNS] = {};
    kivText* m_apCallTexts[BRIDGE_AUCTION_MAX_ROWS][BRIDGE_AUCTION_COLUMNS] = {};
    kivButton* m_pOkButton = nullptr;
};
