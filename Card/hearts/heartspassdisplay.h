// The pass panel: South's three chosen cards, the direction of the pass and the OK button.
#pragma once

#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"

class HeartsCardDisplay;
class HeartsTable;
class kivButton;
class kivText;
class kivView;

constexpr int HEARTS_PASS_PANEL_VIEW = 3100013;
constexpr int HEARTS_PASS_PANEL_X = 265;
constexpr int HEARTS_PASS_PANEL_Y = 182;
// The table buttons' ids on the main plane.
constexpr int HEARTS_BUTTON_REVIEW = 1;
constexpr int HEARTS_BUTTON_PASS_OK = 3;
constexpr int HEARTS_BUTTON_END_REPLAY = 5;

class HeartsPassDisplay : public kivObject {
public:
    explicit HeartsPassDisplay(HeartsTable& table) : m_table(table) {}
    ~HeartsPassDisplay() override;

    void Init();
    void Refresh();
    void UpdateTitle();
    void Hide();

    HeartsCardDisplay* GetCard(int n) const { return m_apCards[n]; }
    kivButton* GetOkButton() const { return m_pOk; }
    kivText* GetTitle() const { return m_pTitle; }
    kivView* GetPanel() const { return m_pPanel; }

private:
    HeartsTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_pTitle = nullptr;
    kivButton* m_pOk = nullptr;
    HeartsCardDisplay* m_apCards[HEARTS_PASS_COUNT] = {};
};
