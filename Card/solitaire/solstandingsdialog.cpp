/*
 * Builds the score dialog from the game's current figures and chooses its title from the arcade
 * type, the round and the total. Init creates the texts and copies the numbers into them, so later
 * changes of score do not reach a dialog already built. The OK button leads to Close, which acts
 * once.
 */
#include "Card/solitaire/solstandingsdialog.h"

#include "Card/solitaire/solgame.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kFont = 31;
constexpr int kAlignment = 5;

}  // namespace

SolArcadeStandingsDialog::SolArcadeStandingsDialog(Solitaire_Game& game)
    : kivDialogBox(true, nullptr), m_game(game) {}

const char* SolArcadeStandingsDialog::GetTitleKey(Solitaire_Game& game, bool end) {
    if (!end) return "SID_SOLITAIRE_ROUNDOVER";
    const int type = game.GetType();
    const int round = game.m_nRound;
    const int score = game.m_nTotalScore;
    // Too few points by the cut-off round end the game early.
    if (((type == 48 || type == 49) && round == 2 && score < 80000) ||
        (type == 45 && round == 2 && score < 50000) || (type == 47 && round == 3 && score < 30000) ||
        (type == 46 && round == 3 && score < 120000))
        return "SID_GENERIC_GAMEOVER";
    // Types 46 and 47 last four rounds, the others three. Type 48 with 80000 points after round 2
    // passes the cut-off above, and since 2 < 3 the title is that of a finished round; with 79999
    // it would already be game over.
    const int rounds = type == 46 || type == 47 ? 4 : 3;
    if (round < rounds) return "SID_SOLITAIRE_ROUNDOVER";
    return game.IsWon() ? "SID_SOLITAIRE_WINNER" : "SID_GENERIC_GAMEOVER";
}

void SolArcadeStandingsDialog::Init() {
    // Only ever sets the flag, so an end announced earlier through SetEnd stays in force even if
    // the game is not marked as over.
    if (m_game.m_bGameOver) m_bEnd = true;
    SetPicture(pictures::kSmallDialogFrame, 0);
    // The title centred in the dialog's band, as in every dialog.
    if (!GetText(SOL_STANDINGS_TITLE)) dialoglook::AddTitle(*this, SOL_STANDINGS_TITLE, "", 1);
    SetTextString(SOL_STANDINGS_TITLE, GetString(GetTitleKey(m_game, m_bEnd)));
    AddButton(new SolDialogOkayButton(*this), SOL_STANDINGS_OK, pictures::kOkButton, 87, 132, 1,
              GetString("SID_GENERIC_OK"), 72, 75, 74, -1, 0);
    AddText(nullptr, -1, GetString("SID_SOLITAIRE_TIMEBONUS"), kFont, 70, 30, 25, 44, 1, kAlignment, -1);
    AddText(nullptr, -1, GetString("SID_SOLITAIRE_SCORETHISROUND"), kFont, 70, 30, 95, 44, 1, kAlignment, -1);
    AddText(nullptr, -1, GetString("SID_SOLITAIRE_TOTALSCORE"), kFont, 70, 30, 185, 44, 1, kAlignment, -1);
    AddText(nullptr, SOL_STANDINGS_TIME_BONUS, "", kFont, 150, 15, 30, 89, 1, kAlignment, -1)
        ->SetNumber(m_game.GetTimeBonus());
    AddText(nullptr, SOL_STANDINGS_ROUND_SCORE, "", kFont, 60, 15, 100, 89, 1, kAlignment, -1)
        ->SetNumber(m_game.GetRoundScore());
    AddText(nullptr, SOL_STANDINGS_TOTAL, "", kFont, 60, 15, 185, 89, 1, kAlignment, -1)
        ->SetNumber(m_game.m_nTotalScore);
    AddHorizontalRule(2, 124, 252);
}

void SolArcadeStandingsDialog::ShowWithTexts() {
    Show();
    // The labels were added with id -1 and cannot be looked up, so this covers the four texts that
    // have ids of their own.
    for (int id :
         {SOL_STANDINGS_TITLE, SOL_STANDINGS_TIME_BONUS, SOL_STANDINGS_ROUND_SCORE, SOL_STANDINGS_TOTAL})
        if (kivText* text = GetText(id)) text->Show();
}

void SolArcadeStandingsDialog::Close() {
    // Nothing clears m_bDone again, so a second press has no effect and the animations are stopped
    // at most once for each dialog.
    if (m_bDone) return;
    m_bDone = true;
    Hide();
    if (m_game.m_bGameOver || m_bEnd) m_game.StopAnimations();
}
