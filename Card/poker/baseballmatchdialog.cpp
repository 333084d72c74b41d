/*
 * Asks a two-button question and leaves the answer in the room's result slot. Init must come
 * first, since Open places the frame it creates. Open sets the slot to 0, so an unanswered
 * question differs from answers 1 and 2; a click then passes the button's own number to Answer,
 * which hides the dialog and stores it.
 */
#include "Card/poker/baseballmatchdialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"

void BaseballMatchButton::Click() {
    owner->Answer(shChoice);
}

// The fold button stands a row of the table's button height below the match button.
void BaseballMatchDialog::Init() {
    AddTitle("SID_POKER_BASEBALL");
    pMatchButton = static_cast<BaseballMatchButton*>(AddDialogButton(
        new BaseballMatchButton(this, 1), "SID_POKER_MATCH", POKER_MATCH_BUTTON, 6, 29, 'm', 0));
    pFoldButton = static_cast<BaseballMatchButton*>(AddDialogButton(
        new BaseballMatchButton(this, 2), "SID_POKER_FOLD", POKER_FOLD_BUTTON, 6, 63, 'f', 0));
    pMatchButton->Show();
    pFoldButton->Show();
    pHintFrame = AddView(nullptr, -1, POKER_HINT_FRAME, 0, 0, 2, 0, 255, false);
    pHintFrame->Hide();
}

void BaseballMatchDialog::Open(int16_t shDefault) {
    KIV_ASSERT(shDefault >= 0);
    KIV_ASSERT(shDefault <= 2);
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::BASEBALL_MATCH_DIALOG] = 0;
    if (shDefault == 1 || shDefault == 2) {
        kivButton* button = shDefault == 1 ? pMatchButton : pFoldButton;
        // The frame starts 2 units left of and above the suggested button: a button at 6, 63 puts
        // it at 4, 61.
        pHintFrame->SetPosition(button->GetX() - 2, button->GetY() - 2);
        pHintFrame->Show();
    } else {
        pHintFrame->Hide();
    }
    Show();
}

void BaseballMatchDialog::Answer(int16_t choice) {
    Hide();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::BASEBALL_MATCH_DIALOG] = choice;
}
