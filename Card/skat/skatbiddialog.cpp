/*
 * Lets a human seat bid in the auction and choose how the hand is sorted. Init builds the controls
 * once, Open sets them from the shared SkatState each time the seat is asked, and OnButtonClicked
 * writes the answer back into that state. A sort choice leaves the dialog up, while a bid or a
 * pass closes it and hands control to the game's ProcessBid. Init has to run before Open, which
 * uses the controls it creates.
 */
#include "Card/skat/skatbiddialog.h"

#include <string>

#include "Card/skat/skatbidspinbox.h"
#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace skat_bid_dialog {

// The contract choices, buttons 1 to 6, two to a row.
struct ContractChoice {
    const char* key;
    int contract;
};
// The order is part of the interface: a button's id is its index here plus 1, and both lookups
// below rely on that.
constexpr ContractChoice kChoices[6] = {
    {"SID_GENERIC_DIAMONDS_CAP", SKATCT_DIAMONDS}, {"SID_GENERIC_SPADES_CAP", SKATCT_SPADES},
    {"SID_GENERIC_HEARTS_CAP", SKATCT_HEARTS},     {"SID_GENERIC_CLUBS_CAP", SKATCT_CLUBS},
    {"SID_SKAT_GRAND_CAP", SKATCT_GRAND},          {"SID_SKAT_NULL_CAP", SKATCT_NULL},
};

}  // namespace skat_bid_dialog

// Fills two columns row by row, 25 apart. With top 62, i = 3 gives button 4 (clubs) at x2 and 62 +
// 25 * 1 = 87.
void SkatBidDialog::AddContractChoices(kivPlane& dialog, int32_t group, int32_t x, int32_t x2, int32_t top) {
    for (int i = 0; i < 6; i++)
        dialog.AddRadioButton(nullptr, nullptr, i + 1, group, pictures::kRadioButton, i % 2 == 0 ? x : x2,
                              top + 25 * (i / 2), 3, GetString(skat_bid_dialog::kChoices[i].key),
                              dialoglook::kRowFont, dialoglook::kRowSelectedFont,
                              dialoglook::kRowDisabledFont, -1, 20, 0);
}

// An id outside 1 to 6 gives SKATCT_NONE, so the table is never read out of bounds.
int SkatBidDialog::ContractOfChoice(int32_t id) {
    return id >= 1 && id <= 6 ? skat_bid_dialog::kChoices[id - 1].contract : SKATCT_NONE;
}

// The inverse of ContractOfChoice; a contract without a button, such as SKATCT_NONE, gives -1.
int32_t SkatBidDialog::ChoiceOfContract(int contract) {
    for (int i = 0; i < 6; i++)
        if (skat_bid_dialog::kChoices[i].contract == contract) return i + 1;
    return -1;
}

SkatBidDialog::SkatBidDialog(SkatDialogHost& host) : kivDialogBox(false, nullptr), m_host(host) {}

void SkatBidDialog::Init() {
    using namespace dialoglook;
    SetPicture(pictures::kBetDialogFrame, 0);
    Center(0, -20);
    AddTitle(*this, 0, GetString("SID_SKAT_BID"), 1);
    AddGroupFrame(*this, GetString("SID_SKAT_SORTORDER"), 5, 40, 175, 100);
    AddContractChoices(*this, kContractGroup, 12, 100, 62);
    m_pYourBid = AddText(nullptr, kYourBidText, GetString("SID_SKAT_YOURBID_COLON"), kRowFont, 70, 25, 188,
                         55, 4, ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pSpinBox = new SkatBidSpinBox(m_host.GetSkatState());
    AddSpinBox(m_pSpinBox, -1, skat_pictures::kBidSpinField, 258, 55, 1, pictures::kArrowDown, 44, 20,
               pictures::kArrowUp, 44, 4, "", kRowFont, kRowDisabledFont, 33, 16, 7, 10, 0, 0, 0,
               ALIGN_HCENTER | ALIGN_VCENTER);
    m_pStanding =
        AddText(nullptr, kStandingText, "", kRowFont, 145, 44, 188, 100, 4, ALIGN_LEFT | ALIGN_TOP, -1);
    AddHorizontalRule(3, 148, 332);
    AddPushButton(*this, kBidButton, pictures::kOkButton, 77, 155, "", kKeyEnter, 3);
    AddPushButton(*this, kPassButton, pictures::kPushButton, 177, 155, GetString("SID_GENERIC_PASS"),
                  kKeyEscape, 3);
    GetContractGroup()->UncheckAll();
}

kivRadioButtonGroup* SkatBidDialog::GetContractGroup() {
    return GetRadioButtonGroup(kContractGroup);
}

void SkatBidDialog::Open() {
    const SkatState& state = m_host.GetSkatState();
    Show();
    const int stage = state.GetGameStage();
    // True when the seat puts forward a value itself, false when it answers another's bid. It
    // picks the button's label and limits the highest-bid check to a seat that must name more.
    const bool names = stage == SKAT_GS_NO_BIDS_YET || state.IsCurrentPlayerBidder();
    kivButton* bid = GetButton(kBidButton);
    bid->SetLabelText(GetString(names ? "SID_SKAT_BID" : "SID_SKAT_ACCEPTBID"));
    // Over the highest bid there is nothing left to name: only a pass.
    bid->SetEnabled(!(names && stage != SKAT_GS_NO_BIDS_YET && state.GetBid() >= SkatState::GetHighestBid()));
    bid->Show();
    m_pSpinBox->Update();
    m_pSpinBox->Show();
    // Asked after Update and Show, because the spin box may still be hidden then; its label must
    // not stand alone.
    if (m_pSpinBox->IsHidden())
        m_pYourBid->Hide();
    else
        m_pYourBid->Show();
    if (state.GetBid() > 0)
        m_pStanding->SetText(FormatText(GetString("SID_SKAT_OPPONENTBID_FORMAT"), {state.GetBid()}).c_str());
    else
        m_pStanding->SetText(
            GetString(stage == SKAT_GS_NO_BIDS_YET ? "SID_SKAT_BID18" : "SID_SKAT_NOBIDYET"));
    // The group keeps its mark between openings, so it is cleared when the state holds no sort
    // order.
    if (state.GetSortOrder() == SKATCT_NONE) GetContractGroup()->UncheckAll();
}

void SkatBidDialog::Close() {
    Hide();
    if (m_pSpinBox) m_pSpinBox->Hide();
}

void SkatBidDialog::OnButtonClicked(int32_t id) {
    SkatState& state = m_host.GetSkatState();
    if (id >= 1 && id <= 6) {
        // Sorting is no answer to the bid: the table is redrawn and the early return keeps the
        // dialog open.
        state.SetSortOrder(ContractOfChoice(id));
        m_host.GetSkatHooks().RefreshTable(false);
        return;
    }
    if (id == kBidButton) {
        // The opening bid goes through RaiseBid and ignores the spin box. Later a bidder's value
        // is taken from the box, and a listener merely accepts the bid that stands.
        if (state.GetGameStage() == SKAT_GS_NO_BIDS_YET)
            state.RaiseBid();
        else if (state.IsCurrentPlayerBidder())
            state.SetBid(m_pSpinBox->GetValue());
        else
            state.SetCurrentPlayerHasBid(true);
    } else if (id == kPassButton) {
        state.SetPassed(true, -1);
    } else {
        Assert("false", "skatbiddialog", __LINE__);
        return;
    }
    // The turn goes on: the dialog opens again for the seat's next turn.
    Close();
    // Must follow Close: if the flow comes straight back to Open, a later Close would hide the
    // dialog just shown.
    m_host.GetSkatGame().ProcessBid();
}
