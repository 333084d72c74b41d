// The score panel at the top left of the Skat table: a row per seat with its name, its score
// and, once play has begun, the card points taken; the hand number below.
#pragma once

#include "Card/skat/skatstate.h"
#include "kivlib/kivlib.h"

class SkatTable;
class kivText;
class kivView;

class SkatScoreDisplay : public kivObject {
public:
    explicit SkatScoreDisplay(SkatTable& table) : m_table(table) {}

    void Init();
    void Update();

    kivView* GetBackground() const { return m_pBackground; }
    kivText* GetName(int row) const { return m_apNames[row]; }
    kivText* GetScore(int row) const { return m_apScores[row]; }
    kivText* GetPoints(int row) const { return m_apPoints[row]; }
    kivText* GetHandNumber() const { return m_pHandNumber; }
    kivText* GetPointsHeader() const { return m_pPointsHeader; }

private:
    SkatTable& m_table;
    kivView* m_pBackground = nullptr;
    kivText* m_apNames[SKAT_NUM_PLAYERS] = {};
    kivText* m_apScores[SKAT_NUM_PLAYERS] = {};
    kivText* m_apPoints[SKAT_NUM_PLAYERS] = {};
    kivText* m_pHandNumber = nullptr;
    kivText* m_pPointsHeader = nullptr;
    kivText* m_pPlayerHeader = nullptr;
    kivText* m_pScoreHeader = nullptr;
};
