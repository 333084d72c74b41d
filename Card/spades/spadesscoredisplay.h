// The partnerships' score panel at the top left of the Spades table: each partnership's names
// and its score with its bags.
#pragma once

#include "kivlib/kivlib.h"

class SpadesTable;
class kivText;
class kivView;

class SpadesScoreDisplay : public kivObject {
public:
    explicit SpadesScoreDisplay(SpadesTable& table) : m_table(table) {}

    void Init();
    void Refresh();
    void Hide();

    // Partnership 0 north-south, 1 west-east.
    kivText* GetNamesText(int team) const { return m_apNames[team]; }
    kivText* GetScoreText(int team) const { return m_apScores[team]; }

private:
    SpadesTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_apNames[2] = {};
    kivText* m_apScores[2] = {};
};
