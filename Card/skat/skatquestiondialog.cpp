/*
 * Lays out the shared yes-or-no box and answers its buttons for the two Skat questions. The base
 * class builds the box from two text keys; each derived class writes the answer into the
 * SkatState, hides the box and gives control back to the game. The pick-up question does so by
 * cueing the turn flow, the grand question by calling ProcessRamschGrandBid.
 */
#include "Card/skat/skatquestiondialog.h"

#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

// Only the key pointers are kept and Init reads them later, so they have to outlive the dialog, as
// the string literals of the derived classes do.
SkatQuestionDialog::SkatQuestionDialog(SkatDialogHost& host, const char* titleKey, const char* textKey)
    : kivDialogBox(false, nullptr), m_host(host), m_szTitleKey(titleKey), m_szTextKey(textKey) {}

void SkatQuestionDialog::Init() {
    using namespace dialoglook;
    SetPicture(skat_pictures::kQuestionDialogFrame, 0);
    Center(0, 0);
    AddTitle(*this, 0, GetString(m_szTitleKey), 1);
    AddText(nullptr, 7, GetString(m_szTextKey), kRowFont, 136, 54, 5, 25, 4, ALIGN_HCENTER | ALIGN_VCENTER,
            -1);
    AddHorizontalRule(3, 82, 140);
    AddPushButton(*this, kYesButton, pictures::kMessageBoxButton, 2, 88, GetString("SID_GENERIC_YES"),
                  kKeyEnter, 3);
    AddPushButton(*this, kNoButton, pictures::kMessageBoxButton, 74, 88, GetString("SID_GENERIC_NO"),
                  kKeyEscape, 3);
}

void SkatPickupSkatDialog::OnButtonClicked(int32_t id) {
    SkatState& state = m_host.GetSkatState();
    SkatHooks& hooks = m_host.GetSkatHooks();
    // Seat and Ramsch stage are read before the answer is stored, because the answer moves the
    // game on and the event below must still name the seat that answered.
    const int seat = state.GetCurrentPlayer();
    const bool schieberamsch = state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT;
    if (id == kYesButton) {
        if (schieberamsch) {
            state.SetLookedAtSkat(seat, true);
            CardCode first = EMPTY_CARD, second = EMPTY_CARD;
            state.GetSkat(&first, &second);
            // SkatPlayerDisplay raises the cards noted here in the seat's hand during the
            // exchange.
            state.SetPassedSkat(first, second);
        } else {
            state.SetHandGame(false);
        }
        state.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        Hide();
        hooks.CueAdvance(0);
        return;
    }
    if (id != kNoButton) {
        Assert("false", "skatpickupskatdialog", __LINE__);
        return;
    }
    if (schieberamsch) {
        state.SetLookedAtSkat(seat, false);
        m_host.GetSkatGame().FinishSchieberamschExchange();
    } else {
        state.SetHandGame(true);
        state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
    }
    Hide();
    // A seat that speaks says "hand" first; the flow goes on after the line.
    if (state.IsSpeakingSeat(seat)) state.SetLastEvent(SKAT_LE_HAND, seat, false, false);
    hooks.CueAdvance(0);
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
