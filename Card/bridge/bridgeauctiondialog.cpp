/*
 * Sets up an auction dialog as either a seven-row review or a five-row live view, and hides it
 * whatever button is clicked.
 */
#include "Card/bridge/bridgeauctiondialog.h"

#include "Card/bridge/bridgetable.h"

BridgeAuctionDialog::BridgeAuctionDialog(BridgeTable& table, bool review)
    : kivDialogBox(review, nullptr),
      m_table(table),
      m_nRowCount(review ? 7 : 5),
      m_bLive(!review),
      m_bReview(review) {}

void BridgeAuctionDialog::Init() {}

void BridgeAuctionDialog::Open() {}

void BridgeAuctionDialog::FillCalls() {}

void BridgeAuctionDialog::OnButtonClicked(int32_t id) {
    Hide();
}
