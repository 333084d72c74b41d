/*
 * Puts the bids to a human seat and passes the answer to the game. Init builds the controls, which
 * the other methods use without a null check, so it has to run first. ShowOffers fits the buttons
 * to the standing bid, OnCheckBoxChanged keeps the Chelem box in step with the selected bid, and
 * OnButtonClicked hands seat, bid and Chelem to TarotGame::AnswerBid. The seat is not stored:
 * opening and answering both ask the state for the next bidder.
 */
#include "Card/tarot/tarotbiddialog.h"

#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace tarot_bid_dialog {

constexpr int kPicture = 3100262;
constexpr int kGroup = 0;
constexpr int kOk = 1000;
constexpr int kEnterKey = 13;

struct Offer {
    const char* key;
    int x;
    int y;
};
// Indexed directly by bid number in Init, so the rows must stay in the order of the TAROT_BID
// constants, pass first.
constexpr Offer kOffers[] = {{"SID_TAROT_PASS", 3, 32},
                             {"SID_TAROT_PETITE", 60, 32},
                             {"SID_TAROT_GARDE", 193, 32},
                             {"SID_TAROT_GARDESANS", 60, 52},
                             {"SID_TAROT_GARDECONTRE", 193, 52}};

// The chien's panel of the bidding ends above this (at 264); South's hand starts below the
// dialog (at 392 in two rows).
constexpr int kTopOverChien = 268;

}  // namespace tarot_bid_dialog

TarotBidDialog::TarotBidDialog(TarotTable& table) : kivDialogBox(false, nullptr), m_table(table) {}

void TarotBidDialog::Init() {
    using namespace tarot_bid_dialog;
    SetPicture(kPicture, 0);
    // Below the chien's panel and above South's hand: both stay in sight.
    Center(0, 0);
    MoveTo(GetLeft(), kTopOverChien);
    dialoglook::AddTitle(*this, 0, GetString("SID_TAROT_BIDDING"), 1);
    for (int bid = TAROT_BID_PASS; bid <= TAROT_BID_GARDECONTRE; bid++) {
        const Offer& offer = kOffers[bid];
        // The bid number doubles as the button's id, which is why GetSelectedId can later be read
        // as a bid.
        m_pBids = AddRadioButton(nullptr, nullptr, bid, kGroup, pictures::kRadioButton, offer.x, offer.y, 1,
                                 GetString(offer.key), 31, 69, 66, -1, 20, 0);
    }
    m_pChelem = AddCheckBox(nullptr, TAROT_BUTTON_CHELEM, pictures::kCheckBox, 3, 69, 1,
                            GetString("SID_TAROT_CHELEM"), 31, 69, 66, -1, 20, 0);
    AddHorizontalRule(2, 88, 330);
    m_pOk = AddButton(nullptr, kOk, pictures::kOkButton, 125, 91, 1, GetString("SID_GENERIC_OK"), 72, -1, -1,
                      -1, kEnterKey);
}

void TarotBidDialog::ShowOffers() {
    Show();
    TarotState& state = m_table.GetState();
    if (state.FindNextBidder() == -1) {
        Assert("false", "tarotdisplay", __LINE__);
        Hide();
        return;
    }
    // The dialog is reused, so bids disabled for an earlier bidder have to be opened again first.
    m_pBids->EnableAll();
    const int highest = state.GetHighestBid();
    if (highest >= TAROT_BID_GARDECONTRE) Assert("false", "tarotdisplay", __LINE__);
    // With garde standing, petite and garde are disabled and the two highest stay open; the loop
    // starts at petite, so pass remains available.
    for (int bid = TAROT_BID_PETITE; bid <= highest && bid <= TAROT_BID_GARDECONTRE; bid++)
        if (kivButton* button = GetRadioButton(bid, tarot_bid_dialog::kGroup)) button->Disable();
    m_pBids->SelectId(TAROT_BID_PASS);
    // Called directly so that the Chelem box starts unchecked and disabled, matching the selected
    // pass.
    OnCheckBoxChanged(TAROT_BID_PASS);
    // The demonstration answers at once, with the pass just selected.
    if (m_table.GetHooks().IsDemoRunning()) OnButtonClicked(tarot_bid_dialog::kOk);
}

void TarotBidDialog::OnCheckBoxChanged(int32_t id) {
    if (id >= TAROT_BID_PASS && id <= TAROT_BID_GARDE) {
        m_pChelem->Uncheck();
        m_pChelem->Disable();
    } else if (id == TAROT_BID_GARDESANS || id == TAROT_BID_GARDECONTRE) {
        m_pChelem->Enable();
    }
}

void TarotBidDialog::OnButtonClicked(int32_t id) {
    TarotState& state = m_table.GetState();
    const int seat = state.FindNextBidder();
    if (seat == -1) {
        Assert("false", "tarotdisplay", __LINE__);
        Hide();
        return;
    }
    if (id != tarot_bid_dialog::kOk) return;
    int bid = m_pBids->GetSelectedId();
    if (bid < TAROT_BID_PASS || bid > TAROT_BID_GARDECONTRE) {
        Assert("false", "tarotdisplay", __LINE__);
        bid = TAROT_BID_PASS;
    }
    Hide();
    m_table.GetGame().AnswerBid(seat, bid, m_pChelem->IsChecked());
}
