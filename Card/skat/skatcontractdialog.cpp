/*
 * Lets the declarer pick a contract and its announcements, and writes each choice straight into
 * the rules state. The state's sort order doubles as the contract chosen so far: a contract click
 * sets it, and OK copies it into the real contract. Init builds the buttons and then brings them
 * in line with the Ramsch stage or the sort order, partly by running the click handler itself. OK
 * and resign only hide the dialog; they do not dispose of it.
 */
#include "Card/skat/skatcontractdialog.h"

#include "Card/skat/skatbiddialog.h"
#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace skat_contract_dialog {

// The announcement buttons 7 to 10.
constexpr const char* kAnnouncementKeys[4] = {"SID_SKAT_NONE_CAP", "SID_SKAT_SCHNEIDER", "SID_SKAT_SCHWARZ",
                                              "SID_SKAT_OPEN"};
constexpr int kGrandChoice = 5;

}  // namespace skat_contract_dialog

SkatContractDialog::SkatContractDialog(SkatDialogHost& host) : kivDialogBox(false, nullptr), m_host(host) {}

kivRadioButtonGroup* SkatContractDialog::GetContractGroup() {
    return GetRadioButtonGroup(kContractGroup);
}

kivRadioButtonGroup* SkatContractDialog::GetAnnouncementGroup() {
    return GetRadioButtonGroup(kAnnouncementGroup);
}

void SkatContractDialog::Init() {
    using namespace dialoglook;
    using namespace skat_contract_dialog;
    SetPicture(skat_pictures::kContractDialogFrame, 0);
    Center(0, -20);
    AddTitle(*this, 0, GetString("SID_SKAT_CHOOSECONTRACT"), 1);
    AddGroupFrame(*this, GetString("SID_SKAT_CONTRACT"), 5, 40, 175, 125);
    SkatBidDialog::AddContractChoices(*this, kContractGroup, 12, 102, 68);
    AddGroupFrame(*this, GetString("SID_SKAT_ANNOUNCEMENTS"), 185, 40, 170, 125);
    // The rows lie 24 apart, so button 9 stands at 64 + 24 * 2 = 112, and the same difference
    // picks its text from the table.
    for (int32_t id = kNoneButton; id <= kOpenButton; id++)
        AddRadioButton(nullptr, nullptr, id, kAnnouncementGroup, pictures::kRadioButton, 192,
                       64 + 24 * (id - kNoneButton), 3, GetString(kAnnouncementKeys[id - kNoneButton]),
                       kRowFont, kRowSelectedFont, kRowDisabledFont, -1, 20, 0);
    AddHorizontalRule(3, 169, 353);
    AddPushButton(*this, kOkButton, pictures::kOkButton, 88, 177, GetString("SID_GENERIC_OK"), kKeyEnter, 3);
    AddPushButton(*this, kResignButton, pictures::kPushButton, 188, 177, GetString("SID_SKAT_RESIGN"), 0, 3);

    SkatState& state = m_host.GetSkatState();
    kivRadioButtonGroup* contracts = GetContractGroup();
    kivRadioButtonGroup* announcements = GetAnnouncementGroup();
    if (state.GetRamschStage() == RAMSCH_GS_DECLARE_GRAND) {
        // The grand bid in Schieberamsch: a grand it is.
        contracts->DisableAll();
        contracts->EnableId(kGrandChoice);
        contracts->SelectId(kGrandChoice);
        GetButton(kResignButton)->Disable();
        announcements->SelectIndex(0);
        // OK takes the contract from the sort order, and contract clicks are ignored at this
        // stage, so the grand has to be entered here.
        state.SetSortOrder(SKATCT_GRAND);
    } else if (const int32_t choice = SkatBidDialog::ChoiceOfContract(state.GetSortOrder()); choice > 0) {
        contracts->SelectId(choice);
        // Running the click enables OK and sets the announcement buttons to suit the contract;
        // selecting the button is not relied on for that.
        OnButtonClicked(choice);
        OnButtonClicked(kNoneButton);
    } else {
        announcements->DisableAll();
        // With no contract to preselect, OK stays disabled until a contract click enables it.
        GetButton(kOkButton)->Disable();
    }
    // This comes after all three cases, so whichever one applied, resigning is off when the state
    // does not allow it.
    if (!state.CanResignNow()) GetButton(kResignButton)->Disable();
}

void SkatContractDialog::OnButtonClicked(int32_t id) {
    SkatState& state = m_host.GetSkatState();
    SkatHooks& hooks = m_host.GetSkatHooks();
    if (id >= 1 && id <= 6) {
        if (state.GetRamschStage() == RAMSCH_GS_DECLARE_GRAND) return;
        const int contract = SkatBidDialog::ContractOfChoice(id);
        state.SetSortOrder(contract);
        // Announcements made for the previous contract must not carry over to the new one, so both
        // the state and the buttons are cleared before the new choice is set up.
        state.SetAnnouncements(SKATA_NONE);
        kivRadioButtonGroup* announcements = GetAnnouncementGroup();
        announcements->UncheckAll();
        GetButton(kOkButton)->Enable();
        // Null leaves only none and open to choose from. The other contracts offer all four, but
        // only in a hand game or when the state always allows announcements.
        if (contract == SKATCT_NULL) {
            announcements->EnableAll();
            announcements->DisableId(kSchneiderButton);
            announcements->DisableId(kSchwarzButton);
            announcements->SelectId(kNoneButton);
        } else if (state.IsHandGame() || state.GetAlwaysAnnouncements()) {
            announcements->EnableAll();
            announcements->SelectId(kNoneButton);
        } else {
            announcements->DisableAll();
        }
        hooks.RefreshTable(false);
        return;
    }
    switch (id) {
        case kNoneButton:
            state.SetAnnouncements(SKATA_NONE);
            return;
        case kSchneiderButton:
            state.SetAnnouncements(SKATA_SCHNEIDER);
            return;
        case kSchwarzButton:
            state.SetAnnouncements(SKATA_SCHWARZ);
            return;
        case kOpenButton:
            // The same button stands for two announcements. The sort order tells them apart, which
            // works because a contract click sets it before any announcement.
            state.SetAnnouncements(state.GetSortOrder() == SKATCT_NULL ? SKATA_NULL_OPEN : SKATA_OPEN);
            return;
        case kOkButton: {
            if (state.GetSortOrder() == SKATCT_NONE) {
                Assert("skatState->GetSortOrder() != SKATCT_NONE", "skatcontractdialog", __LINE__);
                return;
            }
            state.SetContract(state.GetSortOrder());
            Hide();
            // For a speaking seat only the animation is started here, without a call of
            // DeclareContract. Any other seat declares at once and cues the room itself.
            if (state.IsSpeakingSeat(state.GetCurrentPlayer())) {
                hooks.StartAnimation(SKAT_ANIM_DECLARE_CONTRACT);
            } else {
                m_host.GetSkatGame().DeclareContract();
                hooks.CueAdvance(0);
            }
            return;
        }
        case kResignButton:
            // When the concession is not accepted the dialog stays open and the contract is left
            // alone. Otherwise OK has not set a contract, so the state picks the cheapest.
            if (m_host.GetSkatGame().Concede(false)) {
                state.ChooseCheapestContract();
                Hide();
            }
            return;
        default:
            Assert("false", "skatcontractdialog", __LINE__);
            return;
    }
}
