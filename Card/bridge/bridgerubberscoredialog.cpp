/*
 * Each Update of the score dialog cues the room script of the table it was built with, after zero
 * ticks.
 */
#include "Card/bridge/bridgerubberscoredialog.h"

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgetable.h"

BridgeRubberScoreDialog::BridgeRubberScoreDialog(BridgeTable& table)
    : kivDialogBox(true, nullptr), m_table(table) {}

void BridgeRubberScoreDialog::Init() {}

void BridgeRubberScoreDialog::Update() {
    m_table.GetRoom().CueRoomScript(0);
}

void BridgeRubberScoreDialog::OnButtonClicked(int32_t id) {}
