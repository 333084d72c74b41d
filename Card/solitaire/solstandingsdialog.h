// The arcade standings after a round or the whole arcade game: the time bonus, the round's
// score and the total. Its OK goes back to the table, dealing anew after the last round.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class Solitaire_Game;

constexpr int SOL_STANDINGS_TITLE = 1001001;
constexpr int SOL_STANDINGS_OK = 1001010;
// The numbers under their labels.
constexpr int SOL_STANDINGS_TIME_BONUS = 1001011;
constexpr int SOL_STANDINGS_ROUND_SCORE = 1001012;
constexpr int SOL_STANDINGS_TOTAL = 1001013;

class SolArcadeStandingsDialog : public kivDialogBox {
public:
    explicit SolArcadeStandingsDialog(Solitaire_Game& game);

    void Init() override;
    // Shows the dialog with its texts.
    void ShowWithTexts();
    // The OK button's press: a new deal after the whole game; the dialog then goes.
    void Close();

    // Set for the end of the whole arcade game, clear for the end of a round.
    void SetEnd(bool end) { m_bEnd = end; }
    bool IsEnd() const { return m_bEnd; }
    bool IsDone() const { return m_bDone; }
    // The title's key for the game as it stands.
    static const char* GetTitleKey(Solitaire_Game& game, bool end);

private:
    Solitaire_Game& m_game;
    bool m_bEnd = false;
    bool m_bDone = false;
};

class SolDialogOkayButton : public kivButton {
public:
    explicit SolDialogOkayButton(SolArcadeStandingsDialog& dialog) : m_dialog(dialog) {}
    void Click() override { m_dialog.Close(); }

private:
    SolArcadeStandingsDialog& m_dialog;
};
