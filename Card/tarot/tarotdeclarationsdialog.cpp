/*
 * Asks a human seat for its poignee and misere and passes the answer to the game. Init builds the
 * boxes once; ShowOffers then clears them and enables those the declaring seat's hand allows. Box
 * clicks change nothing in the rules state: OnButtonClicked reads all boxes together when OK is
 * pressed and calls TarotGame::AnswerDeclarations. Both methods ask the rules state anew for the
 * seat to declare, and close the dialog if there is none.
 */
#include "Card/tarot/tarotdeclarationsdialog.h"

#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotpoigneecheckbox.h"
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

namespace tarot_declarations_dialog {

constexpr int kPicture = 3100269;
// The poignee boxes use their level, 1 to 3, as id, so misere takes 0 and OK a number well clear
// of both.
constexpr int kMisere = 0;
constexpr int kOk = 1000;
const char* const kPoigneeKeys[3] = {"SID_TAROT_SINGLEPOIGNEE", "SID_TAROT_DOUBLEPOIGNEE",
                                     "SID_TAROT_TRIPLEPOIGNEE"};
// The trumps and excuse a level needs.
constexpr int kNeeded[3] = {10, 13, 15};

}  // namespace tarot_declarations_dialog

TarotDeclarationsDialog::TarotDeclarationsDialog(TarotTable& table)
    : kivDialogBox(false, nullptr), m_table(table) {}

void TarotDeclarationsDialog::Init() {
    using namespace tarot_declarations_dialog;
    SetPicture(kPicture, 0);
    Center(0, 45);
    dialoglook::AddTitle(*this, 0, GetString("SID_TAROT_DECLARATIONS"), 1);
    for (int level = 1; level <= 3; level++) {
        m_apPoignee[level - 1] = new TarotPoigneeCheckBox;
        AddCheckBox(m_apPoignee[level - 1], level, pictures::kCheckBox, 4, 31 + 21 * (level - 1), 1,
                    GetString(kPoigneeKeys[level - 1]), 31, 69, 66, -1, 20, 0);
    }
    m_pMisere = AddCheckBox(nullptr, kMisere, pictures::kCheckBox, 4, 95, 1,
                            GetString("SID_TAROT_MISERE_EXPLANATION"), 31, 69, 66, -1, 20, 0);
    AddHorizontalRule(3, 116, 297);
    m_pOk = AddButton(nullptr, kOk, pictures::kOkButton, 111, 120, 1, GetString("SID_GENERIC_OK"), 72, -1, -1,
                      -1, 0);
}

void TarotDeclarationsDialog::ShowOffers() {
    using namespace tarot_declarations_dialog;
    Show();
    TarotState& state = m_table.GetState();
    const int seat = state.GetNextDeclarer();
    if (seat == -1) {
        Assert("false", "tarotdisplay", __LINE__);
        Hide();
        return;
    }
    // A demo presses OK at the end of this method, so with every box cleared here it declares
    // nothing.
    for (TarotPoigneeCheckBox* box : m_apPoignee) box->Uncheck();
    m_pMisere->Uncheck();
    const CardCode* hand = state.GetHand(seat);
    // The excuse counts as a trump here: 12 trumps and the excuse make 13, which enables the
    // single and double boxes but not the triple.
    const int trumps = CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_TRUMPS) +
                       CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_EXCUSE);
    for (int level = 0; level < 3; level++) m_apPoignee[level]->SetEnabled(trumps >= kNeeded[level]);
    m_pMisere->SetVisible(state.GetAllowMisere());
    m_pMisere->SetEnabled(state.CanDeclareMisere(seat));
    if (m_table.GetHooks().IsDemoRunning()) OnButtonClicked(kOk);
}

void TarotDeclarationsDialog::OnButtonClicked(int32_t id) {
    TarotState& state = m_table.GetState();
    const int seat = state.GetNextDeclarer();
    if (seat == -1) {
        Assert("false", "tarotdisplay", __LINE__);
        Hide();
        return;
    }
    // A click on a box only cues the room; its tick is read later, on OK.
    if (id != tarot_declarations_dialog::kOk) {
        m_table.GetRoom().CueRoomScript(0);
        return;
    }
    int level = 0;
    // Searched from the top, so the highest ticked level wins: with 1 and 3 ticked, level is 3.
    for (int n = 3; n >= 1 && level == 0; n--)
        if (m_apPoignee[n - 1]->IsChecked()) level = n;
    Hide();
    m_table.GetGame().AnswerDeclarations(seat, level, m_pMisere->IsChecked() && m_pMisere->IsVisible());
}
