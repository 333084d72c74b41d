/*
 * Asks the grand question in the frame borrowed from SkatPickupSkatDialog and records the answer
 * as a bid of 18 or as a pass. The answer has to be stored before ProcessRamschGrandBid, which
 * gets no argument that would carry it.
 */
#include "Card/skat/skatramschbidgranddialog.h"

#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatpickupskatdialog.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

SkatRamschBidGrandDialog::SkatRamschBidGrandDialog(SkatDialogHost& host)
    : kivDialogBox(false, nullptr), m_host(host) {}

void SkatRamschBidGrandDialog::Init() {
    SkatPickupSkatDialog::AddQuestionFrame(*this, "SID_SKAT_BIDGRANDGAMETITLE", "SID_SKAT_BIDGRANDGAME");
}

void SkatRamschBidGrandDialog::OnButtonClicked(int32_t id) {
    SkatState& state = m_host.GetSkatState();
    if (id == kYesButton)
        state.SetBid(18);
    else if (id == kNoButton)
        state.SetPassed(true, -1);
    else
        Assert("false", "skatramschbidgranddialog", __LINE__);
    Hide();
    m_host.GetSkatGame().ProcessRamschGrandBid();
}
