/*
 * Offers three choices about a solitaire deal and hands the chosen id to the game. The dialog's
 * lifetime brackets the table's button state, saved by the constructor and restored by the
 * destructor. Init builds the picture, texts and buttons, and the first accepted click hides the
 * dialog and reports its id.
 */
#include "Card/solitaire/solnewgamedialog.h"

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairepictures.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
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
    // The title centred in the dialog's own band, as in every dialog.
    dialoglook::AddTitle(*this, kTitleText, GetString("SID_GENERIC_NEWGAME"), 1);
    AddText(nullptr, kSpareText, "", 31, 200, 30, 25, 44, 1, 5, -1);
    // Three buttons of one width, centred under each other.
    struct Choice {
        int id;
        const char* label;
        int y;
        char key;
    };
    const Choice choices[] = {
        {SOL_NEW_DEAL, "SID_SOLITAIRE_NEWDEAL", 43, kEnterKey},
        {SOL_SAME_DEAL, "SID_SOLITAIRE_SAMEDEAL", 83, 0},
        {SOL_NEW_GAME_CANCEL, "SID_GENERIC_CANCEL", 123, kEscapeKey},
    };
    for (const Choice& choice : choices) {
        kivButton* button = AddButton(nullptr, choice.id, pictures::kMiddleButton, 0, choice.y, 1,
                                      GetString(choice.label), 72, 75, 74, -1, choice.key);
        // The width is known only once the button exists, so it is added at x 0 and then moved: a
        // dialog 300 wide and a button 100 wide give x 100.
        if (button) button->SetPosition((GetWidth() - button->GetWidth()) / 2, choice.y);
    }
    Center(0, 0);
}

void SolNewGameDialog::OnButtonClicked(int32_t id) {
    // The range test needs SOL_SAME_DEAL to lie between the other two ids.
    if (m_bDone || id < SOL_NEW_DEAL || id > SOL_NEW_GAME_CANCEL) return;
    // Set before the game is called, so a click arriving during OnNewGameChoice is ignored.
    m_bDone = true;
    Hide();
    m_game.OnNewGameChoice(id);
}
