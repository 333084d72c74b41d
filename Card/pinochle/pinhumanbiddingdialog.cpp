/*
 * Asks the current player for a bid and hands the answer to the game. Init creates the controls
 * and must run first, because ShowDialog uses the text and spin box pointers unchecked. Each
 * showing then fills them from the game's high bid and the player's own bid. A click reads the
 * spin box and tests the value; a refused bid returns early with the dialog still up, while an
 * accepted bid or a pass hides it and goes to SendBid.
 */
#include "Card/pinochle/pinhumanbiddingdialog.h"

#include <cstdio>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_bidding_dialog {

constexpr int32_t kSpinBoxId = 1;
constexpr int kMostBid = 2000;

// King and queen must share a suit, so each suit is tried in turn. The player's hand must exist,
// as it is not tested for null.
bool HoldsMarriage(const PinochlePlayer& player) {
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (player.hand->FindCard(KING, suit) && player.hand->FindCard(QUEEN, suit)) return true;
    return false;
}

}  // namespace pinochle_bidding_dialog

PinHumanBiddingDialog::PinHumanBiddingDialog(PinochleGame& game, std::function<void()> answered)
    : kivDialogBox(false, nullptr), m_game(game), m_answered(std::move(answered)) {}

void PinHumanBiddingDialog::Init() {
    using namespace pinochle_bidding_dialog;
    SetDragBarHeight(25);
    dialoglook::AddTitle(*this, 0, GetString("SID_PINOCHLE_BID"), 1);
    AddText(nullptr, -1, GetString("SID_PINOCHLE_YOURBID_COLON"), 31, 60, 15, 23, 59, 3,
            ALIGN_LEFT | ALIGN_TOP, -1);
    m_pHighBidText = AddText(nullptr, -1, "", 31, 150, 15, 4, 103, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    AddButton(nullptr, kBidButton, pictures::kMessageBoxButton, 17, 139, 3, GetString("SID_PINOCHLE_BID"), 72,
              75, 74, -1, 0);
    AddButton(nullptr, kPassButton, pictures::kMessageBoxButton, 87, 139, 3, GetString("SID_GENERIC_PASS"),
              72, 75, 74, -1, 0);
    m_pSpinBox = AddSpinBox(nullptr, kSpinBoxId, pictures::kSpinField, 87, 50, 1, pictures::kArrowDown, 44,
                            20, pictures::kArrowUp, 44, 4, "", 31, 66, 33, 16, 7, 10, 100, kMostBid, 10,
                            ALIGN_HCENTER | ALIGN_VCENTER);
    AddRect(nullptr, 0, 162, 1, 3, 133, 1, 35, 60, 71, 0, 0, 0);
    AddRect(nullptr, 0, 162, 1, 4, 134, 1, 35, 60, 71, 0, 0, 0);
}

void PinHumanBiddingDialog::ShowDialog() {
    PinochlePlayer* player = m_game.GetPlayer(m_game.currentPlayer);
    if (!player) return;
    const PinochlePlayer* partner = player->GetPartner();
    char line[120] = "";
    // A high bidder of -1 means nobody has bid yet, and the line stays empty.
    if (m_game.highBidder != -1) {
        const bool partners = partner && m_game.highBidder == m_game.IndexOf(partner);
        std::snprintf(
            line, sizeof line,
            GetString(partners ? "SID_PINOCHLE_PARTNERSBID_FORMAT" : "SID_PINOCHLE_OPPONENTSSBID_FORMAT"),
            m_game.highBid);
    }
    m_pHighBidText->SetText(line);
    Show();
    for (kivButton* button : {GetBidButton(), GetPassButton()}) {
        button->SetEnabled(true);
        button->Show();
    }
    m_pHighBidText->Show();
    // The floor of 500 or 100 holds only for the opening bid. Once there is a high bidder the
    // range starts at player->bid, so that field has to be set before the dialog is shown.
    const int lowest = m_game.GetGameType() == PGT_DOUBLEPACK ? 500 : 100;
    m_pSpinBox->SetRange(m_game.highBidder != -1 ? player->bid : lowest, pinochle_bidding_dialog::kMostBid);
    m_pSpinBox->SetValue(player->bid);
    m_pSpinBox->Show();
    player->isBidding = false;
    player->hasPassed = false;
}

void PinHumanBiddingDialog::OnButtonClicked(int32_t id) {
    if (id != kBidButton && id != kPassButton) return;
    PinochlePlayer* player = m_game.GetPlayer(m_game.currentPlayer);
    if (!player) return;
    PinochleHooks& hooks = m_game.GetHooks();
    if (id == kBidButton) {
        player->bid = static_cast<int16_t>(m_pSpinBox->GetValue());
        // The spin box range does not rule out a bid at or below the high bid, so it is tested
        // here. Equality is refused too: against a high bid of 250, 250 fails and 260 passes.
        if (m_game.highBid >= player->bid) {
            hooks.ShowMessageBox(GetString("SID_PINOCHLE_MUSTBIDHIGHER"),
                                 GetString("SID_PINOCHLE_INVALIDBID"), plat::MB_OK);
            return;
        }
        if (m_game.GetGameType() == PGT_DOUBLEPACK && !pinochle_bidding_dialog::HoldsMarriage(*player)) {
            hooks.ShowMessageBox(GetString("SID_PINOCHLE_MUSTHAVEMARRIAGETOBID"),
                                 GetString("SID_PINOCHLE_INVALIDBID"), plat::MB_OK);
            return;
        }
    } else {
        // A pass takes over the high bid as the player's own figure, but SendBid below gets 0,
        // which is how the game tells a pass from a bid.
        player->bid = m_game.highBid;
    }
    Hide();
    if (m_answered) m_answered();
    m_game.SendBid(id == kBidButton ? player->bid : 0);
}
