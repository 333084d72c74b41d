// The Canasta score panel at the top left: each partnership's names, its running score and its
// shown meld value against the minimum its first meld needs.
#pragma once

#include "kivlib/kivlib.h"

class CanastaTable;
class kivText;
class kivView;

class CanastaScoreDisplay : public kivObject {
public:
    explicit CanastaScoreDisplay(CanastaTable& table) : m_table(table) {}

    // The panel and its texts on the main plane, which owns them; hidden until refreshed.
    void Init();
    void Refresh();
    void Hide();

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetNames(int team) const { return m_apNames[team & 1]; }
    kivText* GetFigures(int team) const { return m_apFigures[team & 1]; }

private:
    CanastaTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_apNames[2] = {};
    kivText* m_apFigures[2] = {};
};
