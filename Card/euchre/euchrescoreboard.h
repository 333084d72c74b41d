// The small board beside the declarer: trump, the declaring side and its tricks made and lost.
#pragma once

#include "kivlib/kivdialogbox.h"

class Euchre_Game;
class kivText;
class kivView;

class ScoreBoard : public kivDialogBox {
public:
    explicit ScoreBoard(Euchre_Game& game);
    void Init() override;
    // Moves next to the declarer and shows the hand as it stands.
    void Update();
    kivText* GetMadeText() const { return m_pMadeText; }
    kivText* GetLostText() const { return m_pLostText; }
    kivView* GetTrumpIcon() const { return m_pTrumpIcon; }

private:
    Euchre_Game& m_game;
    kivText* m_pTeamText = nullptr;
    kivView* m_pTrumpIcon = nullptr;
    kivText* m_pMadeText = nullptr;
    kivText* m_pLostText = nullptr;
};
