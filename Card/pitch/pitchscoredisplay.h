// The score panel at the top left of the Pitch table: each player's name and score.
#pragma once

#include "Card/pitch/pitchstate.h"
#include "kivlib/kivlib.h"

class PitchTable;
class kivText;
class kivView;

class PitchScoreDisplay : public kivObject {
public:
    explicit PitchScoreDisplay(PitchTable& table) : m_table(table) {}

    void Init();
    void Refresh();
    void Hide();

    kivText* GetNameText(int seat) const { return m_apNames[seat]; }
    kivText* GetScoreText(int seat) const { return m_apScores[seat]; }

private:
    PitchTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_apNames[PITCH_NUM_PLAYERS] = {};
    kivText* m_apScores[PITCH_NUM_PLAYERS] = {};
};
