// The Gin score panel at the top left: the match target, both players' names with their match
// points (or games won) and, in Oklahoma Gin, the up card with its suit and the knock limit.
#pragma once

#include "kivlib/kivlib.h"

class GinTable;
class kivText;
class kivView;

class GinScoreDisplay : public kivObject {
public:
    explicit GinScoreDisplay(GinTable& table) : m_table(table) {}

    // The panel and its parts on the main plane, which owns them; all hidden until shown.
    void Init();
    // Fills and shows the panel from the position and the options.
    void Show();
    void Hide();

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetName(int seat) const { return m_apNames[seat & 1]; }
    kivText* GetScore(int seat) const { return m_apScores[seat & 1]; }
    kivView* GetOklahomaBox() const { return m_pBox; }
    kivText* GetUpCardText() const { return m_pUpCard; }
    kivText* GetKnockLimitText() const { return m_pKnockLimit; }
    kivView* GetSuitView() const { return m_pSuit; }

private:
    GinTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_pTitle = nullptr;
    kivText* m_apNames[2] = {};
    kivText* m_apScores[2] = {};
    kivView* m_pBox = nullptr;
    kivText* m_pUpCard = nullptr;
    kivText* m_pKnockLimit = nullptr;
    kivView* m_pSuit = nullptr;
};
