/*
 * Lets the player mark three of seven cards to pass. Card clicks go to Toggle, which keeps the
 * flags, the count, the labels and the marks in step; OK goes to Confirm, which hides the dialog
 * and fills the room's result slot only if the count is right. Init must come before Open.
 */
#include "Card/poker/trashpassdialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

void TrashPassButton::Click() {
    owner->Toggle(shIndex);
}

void TrashPassOKButton::Click() {
    owner->Confirm();
}

void TrashPassDialog::Init() {
    AddTitle("SID_POKER_TRASH_PASS");
    for (int i = 0; i < kCards; ++i) {
        const int x = 14 + 61 * i;
        pCardButtons[i] = new TrashPassButton(this, int16_t(i));
        AddButton(pCardButtons[i], -1, POKER_TRASH_CARD, x, 33, 1, nullptr, -1, -1, -1, -1, char('1' + i));
        pCardButtons[i]->Enable();
        pCardLabels[i] =
            AddValueText(GetString("SID_POKER_HOLD"), 55, 25, x, 118, ALIGN_HCENTER | ALIGN_VCENTER);
        pCardMarks[i] =
            AddView(nullptr, -1, POKER_TRASH_MARK, x, 33, pCardButtons[i]->GetPriority() + 1, 0, 255, false);
        pCardMarks[i]->Hide();
    }
    pOKButton = static_cast<TrashPassOKButton*>(AddDialogButton(new TrashPassOKButton(this), "SID_GENERIC_OK",
                                                                pictures::kOkButton, 178, 151, 'o', kEnter));
    pOKButton->Show();
}

void TrashPassDialog::Open(const int16_t* preselect) {
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TRASH_PASS_DIALOG] = 0;
    shPassCount = 0;
    for (int i = 0; i < kCards; ++i) {
        bPass[i] = false;
        pCardLabels[i]->SetText(GetString("SID_POKER_HOLD"));
        pCardMarks[i]->Hide();
        pCardMarks[i]->SetPriority(pCardButtons[i]->GetPriority() + 1);
    }
    Show();
    if (!preselect) return;
    // Entries outside 0 to 6 are skipped. Each click toggles, so the indexes should differ: {2, 2,
    // 5} would leave only card 5 marked.
    for (int n = 0; n < 3; ++n)
        if (preselect[n] >= 0 && preselect[n] < kCards) pCardButtons[preselect[n]]->Click();
}

void TrashPassDialog::Toggle(int index) {
    if (index < 0 || index >= kCards) return;
    bPass[index] = !bPass[index];
    // The count has no upper limit here, so a fourth card can be marked; Confirm then refuses
    // until one is taken back.
    shPassCount = int16_t(shPassCount + (bPass[index] ? 1 : -1));
    pCardLabels[index]->SetText(GetString(bPass[index] ? "SID_POKER_PASS" : "SID_POKER_HOLD"));
    if (bPass[index])
        pCardMarks[index]->Show();
    else
        pCardMarks[index]->Hide();
}

bool TrashPassDialog::CheckPassCount() {
    if (shPassCount == 3) return true;
    ShowMessageBox(GetString("SID_POKER_TRASH_PASS_COUNT"), GetString("SID_POKER_TRASH_PASS"), plat::MB_OK);
    return false;
}

void TrashPassDialog::Confirm() {
    // On a wrong count the dialog stays open with its marks, and the result slot keeps the 0 from
    // Open.
    if (!CheckPassCount()) return;
    Hide();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TRASH_PASS_DIALOG] = PokerRoomHooks::RESULT_OK;
}
