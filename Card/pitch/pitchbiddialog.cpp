/*
 * Offers the current player the bids 2 to 4, the smudge and Pass, and passes each click on to the
 * table's display, which acts on it. Init builds the buttons and must run before ShowOffers, which
 * uses them unchecked. ShowOffers works out afresh from the game state which of them are enabled,
 * so it has to be called again for each new bidder.
 */
#include "Card/pitch/pitchbiddialog.h"

#include <algorithm>
#include <string>

#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchpictures.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace pitch_bid_dialog {

constexpr int kRowLeft = 6;

}  // namespace pitch_bid_dialog

PitchBidDialog::PitchBidDialog(PitchTable& table) : kivDialogBox(false, nullptr), m_table(table) {}

void PitchBidDialog::Init() {
    SetPicture(pitch_pictures::kBidDialog, 0);
    Center(0, 0);
    dialoglook::AddTitle(*this, -1, GetString("SID_PITCH_BID"), 1);
    // The row of buttons keeps clear of the frame's rim on both sides.
    for (int bid = 2; bid <= 4; bid++) {
        // The bid is also the button's id and, less 2, its index. The lefts are 6, 31 and 56; the
        // smudge button follows at 6 + 75 + 2 = 83.
        const std::string label = std::to_string(bid);
        kivButton* button =
            AddButton(nullptr, bid, pitch_pictures::kBidNumberButton,
                      (bid - 2) * 25 + pitch_bid_dialog::kRowLeft, 33, 10, label.c_str(), 31, 69, 66, -1, 0);
        button->SetLabelMargins(-1, 0);
        m_apBids[bid - 2] = button;
    }
    m_pPass = AddButton(nullptr, PITCH_BUTTON_PASS, pictures::kBiographyOkButton, 41, 87, 10,
                        GetString("SID_GENERIC_PASS"), 72, 75, 74, -1, 0);
    m_pSmudge = AddButton(nullptr, PITCH_BUTTON_SMUDGE, pitch_pictures::kSmudgeButton,
                          pitch_bid_dialog::kRowLeft + 3 * 25 + 2, 33, 10, GetString("SID_PITCH_SMUDGE"), 31,
                          69, 66, -1, 0);
    AddHorizontalRule(3, 81, 139);
}

void PitchBidDialog::ShowOffers() {
    Show();
    const PitchState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    // Without a current player there is nobody to offer bids to, so the dialog just shown is
    // hidden again.
    if (seat < 0) {
        Assert("false", "pitchdisplay", __LINE__);
        HideOffers();
        return;
    }
    // All number buttons start disabled, which wipes out the offers made to the previous bidder.
    for (kivButton* button : m_apBids) {
        button->Show();
        button->SetEnabled(false);
    }
    m_pPass->Show();
    m_pSmudge->Show();
    const bool dealer = seat == state.GetDealer();
    // The dealer who may not pass finds Pass disabled.
    m_pPass->SetEnabled(!(dealer && state.GetDealerMustBid()));
    m_pSmudge->SetEnabled(true);
    int standing = state.GetHighestBid();
    // A dealer who may match may equal the standing bid.
    if (dealer && state.GetDealerMayMatch()) standing--;
    // With 3 standing, only 4 is enabled, but a dealer who may match gets 3 and 4. The floor of 2
    // keeps the index from going negative when the standing bid is low, and with 4 standing the
    // loop enables nothing.
    for (int bid = std::max(standing + 1, 2); bid <= 4; bid++) m_apBids[bid - 2]->SetEnabled(true);
    if (standing >= PITCH_BID_SMUDGE) m_pSmudge->SetEnabled(false);
}

void PitchBidDialog::HideOffers() {
    Hide();
    for (kivButton* button : m_apBids) button->Hide();
    // These two may still be null if Init has not run.
    if (m_pPass) m_pPass->Hide();
    if (m_pSmudge) m_pSmudge->Hide();
}

void PitchBidDialog::OnButtonClicked(int32_t id) {
    m_table.GetDisplay().OnButtonClicked(id);
}
