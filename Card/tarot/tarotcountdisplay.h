// The running count of a hand with a taker: the card points and bouts the taker and the defence
// have won so far, under the card-value panel when that is shown.
#pragma once

#include "kivlib/kivlib.h"

class TarotTable;
class kivText;
class kivView;

class TarotCountDisplay : public kivObject {
public:
    static constexpr int kTexts = 4;

    explicit TarotCountDisplay(TarotTable& table) : m_table(table) {}

    void Init();
    // At the top right, or below the card values when they are shown.
    void Refresh(bool belowCardValues);
    void Hide();

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetText(int n) const { return m_apTexts[n]; }

private:
    TarotTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_apTexts[kTexts] = {};
};
