/*
 * A modal dialog in which the high bidder names trump with one of four suit buttons. Init builds
 * the controls once, and ShowDialog enables them and sets the prompt. A click is checked against
 * the double pack's marriage rule, and only an accepted suit is passed on to the game.
 */
#include "Card/pinochle/pintrumpdialog.h"

#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace pinochle_trump_dialog {

// Clubs, diamonds, hearts, spades.
constexpr int kPlaces[4][2] = {{28, 47}, {88, 119}, {28, 119}, {88, 47}};
// Indexed by suit - 1, like kPlaces, so both tables must stay in suit order.
constexpr char kKeys[4] = {'c', 'd', 'h', 's'};

}  // namespace pinochle_trump_dialog

PinTrumpDialog::PinTrumpDialog(PinochleGame& game, std::function<void()> answered)
    : kivDialogBox(true, nullptr), m_game(game), m_answered(std::move(answered)) {}

void PinTrumpDialog::Init() {
    using namespace pinochle_trump_dialog;
    SetDragBarHeight(25);
    dialoglook::AddTitle(*this, 0, GetString("SID_PINOCHLE_CHOOSETRUMP"), 1);
    AddGroupBox(nullptr, 0, GetString("SID_PINOCHLE_SUITS"), 31, 154, 154, 8, 38, 3, 35, 60, 71, 35, 60, 71,
                false);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The suit number doubles as the button's id. OnButtonClicked and GetSuitButton depend on
        // that: hearts, suit 3, takes place {28, 119} and key h.
        kivButton* button =
            AddButton(nullptr, suit, pinochle_pictures::kSuitButton + suit - CLUBS, kPlaces[suit - 1][0],
                      kPlaces[suit - 1][1], 3, nullptr, -1, -1, -1, -1, kKeys[suit - 1]);
        if (button) button->SetStateCels(0, 0, 0, 0);
    }
    m_pPrompt = AddText(nullptr, -1, GetString("SID_PINOCHLE_SELECTTRUMP"), 31, 150, 60, 9, 198, 3,
                        ALIGN_HCENTER | ALIGN_TOP, -1);
}

void PinTrumpDialog::ShowDialog(const char* prompt) {
    Show();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        kivButton* button = GetSuitButton(suit);
        if (!button) continue;
        button->SetEnabled(true);
        button->Show();
    }
    // The prompt is a string's key, not its text; null or empty falls back to the general request.
    m_pPrompt->SetText(GetString(prompt && *prompt ? prompt : "SID_PINOCHLE_SELECTTRUMP"));
    m_pPrompt->Show();
}

void PinTrumpDialog::OnButtonClicked(int32_t id) {
    // Ids outside the four suits belong to other controls and are ignored here.
    if (id < CLUBS || id > SPADES) return;
    m_game.trumpSuit = static_cast<int16_t>(id);
    const PinochlePlayer* bidder = m_game.GetPlayer(m_game.highBidder);
    // A missing bidder counts as having no marriage, so in the double pack the suit is refused.
    if (m_game.GetGameType() == PGT_DOUBLEPACK &&
        !(bidder && bidder->hand->FindCard(KING, id) && bidder->hand->FindCard(QUEEN, id))) {
        m_game.GetHooks().ShowMessageBox(GetString("SID_PINOCHLE_MARRIAGEREQUIRED2"),
                                         GetString("SID_PINOCHLE_INVALIDSUIT"), plat::MB_OK);
        // Returning before the callback leaves the dialog open for another choice.
        return;
    }
    // The answer disposes of the dialog.
    if (m_answered) m_answered();
    if (PinochlePlayer* player = m_game.GetPlayer(m_game.highBidder))
        player->trumpChoice = static_cast<int16_t>(id);
    m_game.SendMove(GMPI_CHOOSETRUMP, id);
}
