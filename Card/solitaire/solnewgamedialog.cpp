#include "Card/solitaire/solnewgamedialog.h"

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairepictures.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kTitleText = 1003;
constexpr int kSpareText = 1004;
constexpr char kEnterKey = 13;
constexpr char kEscapeKey = 27;

}  // namespace

SolNewGameDialog::SolNewGameDialog(Solitaire_Game& game) : kivDialogBox(true, nullptr), m_game(game) {
    m_game.SaveButtonState();
}

SolNewGameDialog::~SolNewGameDialog() {
    m_game.RestoreButtonState();
}

void SolNewGameDialog::Init() {
    SetPicture(SOL_NEW_GAME_DIALOG_PICTURE, 0);
    AddText(nullptr, kTitleText, GetString("SID_GENERIC_NEWGAME"), 73, 159, 25, 3, 3, 1, 18, -1);
    AddText(nullptr, kSpareText, "", 31, 200, 30, 25, 44, 1, 5, -1);
    AddButton(nullptr, SOL_NEW_DEAL, pictures::kStandingsButton, 27, 43, 1,
              GetString("SID_SOLITAIRE_NEWDEAL"), 72, 75, 74, -1, kEnterKey);
    AddButton(nullptr, SOL_SAME_DEAL, pictures::kMiddleButton, 27, 83, 1, GetString("SID_SOLITAIRE_SAMEDEAL"),
              72, 75, 74, -1, 0);
    AddButton(nullptr, SOL_NEW_GAME_CANCEL, pictures::kMiddleButton, 27, 123, 1,
              GetString("SID_GENERIC_CANCEL"), 72, 75, 74, -1, kEscapeKey);
    Center(0, 0);
}

void SolNewGameDialog::OnButtonClicked(int32_t id) {
    if (m_bDone || id < SOL_NEW_DEAL || id > SOL_NEW_GAME_CANCEL) return;
    m_bDone = true;
    Hide();
    m_game.OnNewGameChoice(id);
}
