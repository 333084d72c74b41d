// The score panel at the top left of the Tarot table: each player's name and running score, the
// taker's mark and the hand number.
#pragma once

#include "Card/tarot/tarotstate.h"
#include "kivlib/kivlib.h"

class TarotTable;
class kivText;
class kivView;

class TarotScoreDisplay : public kivObject {
public:
    explicit TarotScoreDisplay(TarotTable& table) : m_table(table) {}

    void Init();
    void Refresh();
    void Hide();

    kivView* GetPanel() const { return m_pPanel; }
    kivView* GetTakerMark() const { return m_pTakerMark; }
    kivText* GetName(int seat) const { return m_apNames[seat]; }
    kivText* GetScore(int seat) const { return m_apScores[seat]; }
    kivText* GetHandNumber() const { return m_pHandNumber; }

private:
    TarotTable& m_table;
    kivView* m_pPanel = nullptr;
    kivView* m_pTakerMark = nullptr;
    kivText* m_apNames[TAROT_NUM_PLAYERS] = {};
    kivText* m_apScores[TAROT_NUM_PLAYERS] = {};
    kivText* m_pHandNumber = nullptr;
};
