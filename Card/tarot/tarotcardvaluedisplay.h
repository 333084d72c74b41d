// The small table of what the Tarot cards are worth, at the top right of the table.
#pragma once

#include "kivlib/kivlib.h"

class kivText;
class kivView;

class TarotCardValueDisplay : public kivObject {
public:
    static constexpr int kTexts = 6;

    void Init();
    void Show();
    void Hide();
    bool IsShown() const;

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetText(int n) const { return m_apTexts[n]; }

private:
    kivView* m_pPanel = nullptr;
    kivText* m_apTexts[kTexts] = {};
};
