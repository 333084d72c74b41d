// The bidding box: the 38 calls with only the legal ones enabled (Double and Redouble share one
// place, and only the legal one of them shows), and the part scores and vulnerability seen from
// the bidder's side. The chosen call goes to the turn flow.
#pragma once

#include "Card/bridge/bridgehandstate.h"
#include "kivlib/kivdialogbox.h"

class BridgeTable;
class kivButton;
class kivText;
class kivView;

constexpr int BRIDGE_CALL_COUNT = 38;

// The text key of a notrump bid of the level, 1 to 7.
const char* BridgeNotrumpKey(int level);

class BridgeCallDialog : public kivDialogBox {
public:
    explicit BridgeCallDialog(BridgeTable& table);

    void Init() override;
    // Shows the box with its buttons and score lines for the seat to call.
    void Update();
    // The button id is the call code.
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    // Index: call code - 1.
    kivButton* GetCallButton(int call) const;
    kivText* GetScoreLabel(int n) const { return m_apScoreLabels[n]; }
    kivText* GetScoreValue(int n) const { return m_apScoreValues[n]; }

private:
    BridgeTable& m_table;
    kivButton* m_apCallButtons[BRIDGE_CALL_COUNT] = {};
    kivView* m_apSuitSymbols[28] = {};
    kivText* m_apScoreLabels[3] = {};
    kivText* m_apScoreValues[3] = {};
};
