// The running score panel: the two partnerships' names and game scores.
#pragma once

#include "kivlib/kivlib.h"

class Euchre_Game;
class kivText;
class kivView;

class EuchreScoreDisplay : public kivObject {
public:
    // The panel and its texts on the main plane, which owns them.
    void Setup();
    void Update(const Euchre_Game& game);
    kivText* GetScoreText(int team) const { return team == 0 ? m_pTeam1Score : m_pTeam2Score; }

private:
    kivView* m_pBackground = nullptr;
    kivText* m_pTeam1Names = nullptr;
    kivText* m_pTeam1Score = nullptr;
    kivText* m_pTeam2Names = nullptr;
    kivText* m_pTeam2Score = nullptr;
};
