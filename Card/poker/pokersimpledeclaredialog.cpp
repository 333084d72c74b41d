/*
 * Lets the player declare high (1) or low (2) and confirm with OK. Init makes the buttons and must
 * run before Open, which preselects one. A choice button's click goes through Declare, which
 * stores the choice, while OK goes through Close, which posts the result in the room's hooks.
 */
#include "Card/poker/pokersimpledeclaredialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

void PokerSimpleDeclareButton::Click() {
    owner->Declare(shChoice);
}

void PokerSimpleDeclareOKButton::Click() {
    owner->Close();
}

void PokerSimpleDeclareHiLoDialog::Init() {
    AddTitle("SID_POKER_DECLARE");
    pHighButton = static_cast<PokerSimpleDeclareButton*>(
        AddChoiceButton(new PokerSimpleDeclareButton(this, 1), POKER_CHOICE_BUTTON, 11, 31, 110,
                        GetString("SID_POKER_DECLARE_HIGH"), 0, 0));
    pLowButton = static_cast<PokerSimpleDeclareButton*>(
        AddChoiceButton(new PokerSimpleDeclareButton(this, 2), POKER_CHOICE_BUTTON, 11, 51, 110,
                        GetString("SID_POKER_DECLARE_LOW"), 0, 0));
    pOKButton = static_cast<PokerSimpleDeclareOKButton*>(AddDialogButton(
        new PokerSimpleDeclareOKButton(this), "SID_GENERIC_OK", pictures::kOkButton, 28, 78, 'o', kEnter));
    pOKButton->Show();
}

// Clicking the default button sends it through Declare, so shDeclare and the highlighting agree
// before the dialog shows. With 2 low is clicked, otherwise high.
void PokerSimpleDeclareHiLoDialog::Open(int16_t shDefault) {
    KIV_ASSERT(shDefault >= 1);
    KIV_ASSERT(shDefault <= 2);
    (shDefault == 2 ? pLowButton : pHighButton)->Click();
    // Clearing the result before showing keeps an OK from an earlier opening from passing for this
    // one's answer.
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::SIMPLE_DECLARE_DIALOG] = 0;
    Show();
}

void PokerSimpleDeclareHiLoDialog::Declare(int16_t choice) {
    // Another value trips the assertion and returns, leaving the previous choice and highlighting
    // as they were.
    if (choice != 1 && choice != 2) {
        KIV_ASSERT(0);
        return;
    }
    shDeclare = choice;
    ShowChosen(choice == 1 ? pHighButton : pLowButton);
    ShowPlain(choice == 1 ? pLowButton : pHighButton);
}

void PokerSimpleDeclareHiLoDialog::Close() {
    Hide();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::SIMPLE_DECLARE_DIALOG] = PokerRoomHooks::RESULT_OK;
}
