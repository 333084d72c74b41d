/*
 * Runs a two-step choice over seven cards. In the first step presses toggle discards until two are
 * marked; Next then switches to ordering, where presses number the five kept cards from 0 to 4,
 * and a second Next reports OK in the room's result slot and hides the dialog. bDiscarding tells
 * PressCard, Clear and Next which step they serve. Back returns to the first step with the
 * discards kept. Init must come before Open, which resets everything and can replay defaults
 * through the same clicks.
 */
#include "Card/poker/trashdiscarddialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

void TrashDiscardButton::Click() {
    owner->PressCard(shIndex);
}

void TrashDiscardClearButton::Click() {
    owner->Clear();
}

void TrashDiscardNextButton::Click() {
    owner->Next();
}

void TrashDiscardBackButton::Click() {
    owner->Back();
}

void TrashDiscardDialog::Init() {
    pTitle = AddTitle("SID_POKER_TRASH_DISCARD");
    for (int i = 0; i < kCards; ++i) {
        const int x = 14 + 61 * i;
        pCardButtons[i] = new TrashDiscardButton(this, int16_t(i));
        AddButton(pCardButtons[i], -1, POKER_TRASH_CARD, x, 33, 1, nullptr, -1, -1, -1, -1, char('1' + i));
        pCardButtons[i]->Enable();
        pCardLabels[i] =
            AddValueText(GetString("SID_POKER_HOLD"), 55, 25, x, 118, ALIGN_HCENTER | ALIGN_VCENTER);
        pCardMarks[i] =
            AddView(nullptr, -1, POKER_TRASH_MARK, x, 33, pCardButtons[i]->GetPriority() + 1, 0, 255, false);
        pCardMarks[i]->Hide();
    }
    pClearButton = static_cast<TrashDiscardClearButton*>(AddDialogButton(
        new TrashDiscardClearButton(this), "SID_POKER_CLEAR", POKER_CLEAR_BUTTON, 299, 151, 'c', 0));
    pNextButton = static_cast<TrashDiscardNextButton*>(AddDialogButton(
        new TrashDiscardNextButton(this), "SID_POKER_TRASH_NEXT", POKER_NEXT_BUTTON, 201, 151, 'n', 'd'));
    pBackButton = static_cast<TrashDiscardBackButton*>(AddDialogButton(
        new TrashDiscardBackButton(this), "SID_POKER_TRASH_BACK", POKER_BACK_BUTTON, 122, 151, 'b', 0));
    // The casts give the list one element type; three different pointer classes would not deduce
    // to one.
    for (kivButton* button : {static_cast<kivButton*>(pClearButton), static_cast<kivButton*>(pNextButton),
                              static_cast<kivButton*>(pBackButton)}) {
        ShowPlain(button);
        button->Show();
    }
}

// The ordering step's last press says Done on a button of its own look.
void TrashDiscardDialog::SetNextLook(bool done) {
    pTitle->SetText(GetString(done ? "SID_POKER_TRASH_ORDER" : "SID_POKER_TRASH_DISCARD"));
    pNextButton->SetView(done ? POKER_DONE_BUTTON : POKER_NEXT_BUTTON);
    pNextButton->SetLabelText(GetString(done ? "SID_POKER_TRASH_DONE" : "SID_POKER_TRASH_NEXT"));
}

void TrashDiscardDialog::Open(const bool* discardDefault, const int16_t* shOrderDefault) {
    // The dialog may have closed in the ordering step, which leaves the other picture and the Done
    // look behind.
    SetPicture(POKER_TRASH_DISCARD_DIALOG, 0);
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TRASH_DISCARD_DIALOG] = 0;
    SetNextLook(false);
    shDiscardCount = 0;
    shCurrentOrder = 0;
    bDiscarding = true;
    for (int i = 0; i < kCards; ++i) {
        bDiscardCard[i] = false;
        shOrder[i] = -1;
        pCardLabels[i]->SetText(GetString("SID_POKER_HOLD"));
        pCardMarks[i]->Hide();
        pCardMarks[i]->SetPriority(pCardButtons[i]->GetPriority() + 1);
    }
    pNextButton->Disable();
    pBackButton->Disable();
    Show();
    if (!discardDefault) return;
    KIV_ASSERT(shOrderDefault != nullptr);
    // Discards given without an order leave the dialog open with nothing marked.
    if (!shOrderDefault) return;
    // The defaults must mark exactly two cards, since the click on Next below asserts a count of
    // 2.
    for (int i = 0; i < kCards; ++i)
        if (discardDefault[i]) pCardButtons[i]->Click();
    pNextButton->Click();
    // PressCard hands out places in the order of the presses, so the search goes by place, not by
    // card. For the order {-1, 2, 0, -1, 1, 3, 4} it presses cards 2, 4, 1, 5 and 6. The player
    // still has to press Done.
    for (int place = 0; place < kKept; ++place)
        for (int i = 0; i < kCards; ++i)
            if (shOrderDefault[i] == place) pCardButtons[i]->Click();
}

void TrashDiscardDialog::PressCard(int index) {
    if (index < 0 || index >= kCards) return;
    if (bDiscarding) {
        bDiscardCard[index] = !bDiscardCard[index];
        shDiscardCount = int16_t(shDiscardCount + (bDiscardCard[index] ? 1 : -1));
        pCardLabels[index]->SetText(GetString(bDiscardCard[index] ? "SID_POKER_DISCARD" : "SID_POKER_HOLD"));
        if (bDiscardCard[index]) {
            // After a Back the view may still be an order mark, so it is set again before showing.
            pCardMarks[index]->SetView(POKER_TRASH_MARK);
            pCardMarks[index]->Show();
        } else {
            pCardMarks[index]->Hide();
        }
        // Exactly two: a third discard disables Next, and taking one back enables it again.
        pNextButton->SetEnabled(shDiscardCount == 2);
        return;
    }
    // Ordering: a discarded card or one already placed ignores the press.
    if (shCurrentOrder < kKept && !bDiscardCard[index] && shOrder[index] == -1) {
        // The five order marks must have consecutive picture ids, from place 0 to place 4.
        pCardMarks[index]->SetView(POKER_ORDER_MARK + shCurrentOrder);
        pCardMarks[index]->Show();
        shOrder[index] = shCurrentOrder;
        ++shCurrentOrder;
    }
    pNextButton->SetEnabled(shCurrentOrder == kKept);
}

void TrashDiscardDialog::Clear() {
    if (bDiscarding) {
        for (int i = 0; i < kCards; ++i) {
            pCardLabels[i]->SetText(GetString("SID_POKER_HOLD"));
            pCardMarks[i]->Hide();
            bDiscardCard[i] = false;
        }
        shDiscardCount = 0;
    } else {
        for (int i = 0; i < kCards; ++i) {
            // The discards belong to the finished first step, so their marks stay.
            if (bDiscardCard[i]) continue;
            pCardMarks[i]->Hide();
            shOrder[i] = -1;
        }
        shCurrentOrder = 0;
    }
    pNextButton->Disable();
}

void TrashDiscardDialog::Next() {
    if (bDiscarding) {
        KIV_ASSERT(shDiscardCount == 2);
        for (int i = 0; i < kCards; ++i)
            if (!bDiscardCard[i]) shOrder[i] = -1;
        SetPicture(POKER_TRASH_ORDER_DIALOG, 0);
        // Back does not reset this count. After three placements, Back and Next, numbering would
        // go on at 3 and only two more cards could be placed.
        shCurrentOrder = 0;
        bDiscarding = false;
        pBackButton->Enable();
        SetNextLook(true);
        pNextButton->Disable();
        return;
    }
    KIV_ASSERT(shCurrentOrder == kKept);
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TRASH_DISCARD_DIALOG] = PokerRoomHooks::RESULT_OK;
    Hide();
}

void TrashDiscardDialog::Back() {
    KIV_ASSERT(!bDiscarding);
    for (int i = 0; i < kCards; ++i) {
        if (bDiscardCard[i]) continue;
        pCardMarks[i]->Hide();
        shOrder[i] = -1;
    }
    bDiscarding = true;
    SetPicture(POKER_TRASH_DISCARD_DIALOG, 0);
    // The ordering step is entered with two discards and never changes them, so Next is valid at
    // once.
    pNextButton->Enable();
    SetNextLook(false);
    pBackButton->Disable();
}
