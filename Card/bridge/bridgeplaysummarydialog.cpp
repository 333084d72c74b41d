/*
 * Ties the play summary dialog to its table; Init and Update are empty.
 */
#include "Card/bridge/bridgeplaysummarydialog.h"

#include "Card/bridge/bridgetable.h"

BridgePlaySummaryDialog::BridgePlaySummaryDialog(BridgeTable& table)
    : kivDialogBox(false, nullptr), m_table(table) {}

void BridgePlaySummaryDialog::Init() {}

void BridgePlaySummaryDialog::Update() {}
