// The New Game dialog over a finished solitaire deal: a new deal, the same deal again, or back
// to the deal.
#pragma once

#include "kivlib/kivdialogbox.h"

class Solitaire_Game;

class SolNewGameDialog : public kivDialogBox {
public:
    // Keeps the table's buttons as they are until the dialog goes.
    explicit SolNewGameDialog(Solitaire_Game& game);
    ~SolNewGameDialog() override;

    void Init() override;
    // The game takes the choice; the dialog then goes.
    void OnButtonClicked(int32_t id) override;
    bool IsDone() const { return m_bDone; }

private:
    Solitaire_Game& m_game;
    bool m_bDone = false;
};
