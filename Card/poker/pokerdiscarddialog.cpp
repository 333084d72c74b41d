/*
 * Lets the player mark cards for discarding and keeps the room's flags, the labels and the marks
 * over the cards in agreement. Open fills the card buttons from the hand and applies a
 * preselection, Toggle changes one card at a time, and both go through Mark. Close stores the
 * result and cues the round script, which then reads the flags from the room.
 */
#include "Card/poker/pokerdiscarddialog.h"

#include "Card/poker/pokercard.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerplayer.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"

void DiscardButton::Click() {
    owner->Toggle(shIndex);
}

void DiscardOKButton::Click() {
    owner->Close();
}

// Index and position run in opposite directions: button 0 stands at x 419 with key '5', button 4
// at x 19 with key '1'. The keys therefore count from left to right.
void DiscardDialog::Init() {
    AddTitle("SID_POKER_SELECTCARDS");
    pOKButton = static_cast<DiscardOKButton*>(AddDialogButton(new DiscardOKButton(this), "SID_GENERIC_OK",
                                                              pictures::kOkButton, 217, 230, 'o', kEnter));
    for (int i = 0; i < kCards; ++i) {
        const int x = 19 + 100 * (4 - i);
        auto* button = new DiscardButton(this, static_cast<int16_t>(i));
        AddButton(button, -1, GetCardPictureChoices().cardBack, x, 69, 1, "", -1, -1, -1, -1,
                  static_cast<char>('1' + (4 - i)));
        button->Enable();
        button->Hide();
        pCardButtons[i] = button;
        pCardLabels[i] =
            AddValueText(GetString("SID_POKER_HOLD"), 55, 25, x, 114, ALIGN_HCENTER | ALIGN_VCENTER);
        pCardLabels[i]->Hide();
        pDiscardMarks[i] =
            AddView(nullptr, -1, POKER_DISCARD_MARK, x, 69, button->GetPriority() + 1, 0, 255, false);
        pDiscardMarks[i]->Hide();
    }
}

// Leaves nMarkedCount alone; the callers adjust it, as only they know whether the flag really
// changes.
void DiscardDialog::Mark(int index, bool discard) {
    GetRoom().GetHooks().abDiscardMarks[index] = discard ? 1 : 0;
    pCardLabels[index]->SetText(GetString(discard ? "SID_POKER_DISCARD" : "SID_POKER_HOLD"));
    discard ? pDiscardMarks[index]->Show() : pDiscardMarks[index]->Hide();
}

// The count starts again from 0 and each flag is rewritten, so no mark survives from an earlier
// opening. Preselected cards beyond the limit are held: four flags with a limit of 3 mark only the
// first three.
void DiscardDialog::Open(const PokerPlayer& player, int nDiscardLimitIn, const uint8_t* preselection) {
    KIV_ASSERT(nDiscardLimitIn >= 1);
    KIV_ASSERT(nDiscardLimitIn <= 5);
    nDiscardLimit = nDiscardLimitIn;
    nMarkedCount = 0;
    for (int i = 0; i < kCards; ++i) {
        const auto* card = player.hand ? static_cast<const PokerCard*>(player.hand->At(4 - i)) : nullptr;
        // With no card or no sprite the button keeps the picture it had.
        if (card && card->actor) {
            pCardButtons[i]->SetView(card->actor->GetView());
            const int cel = card->actor->GetCel();
            pCardButtons[i]->SetStateCels(cel, cel, cel, cel);
            pCardButtons[i]->SetState(BUTTON_NORMAL);
        }
        // Flag i marks card 4 - i, as the buttons are numbered.
        const bool discard = preselection && preselection[i] && nMarkedCount < nDiscardLimit;
        Mark(i, discard);
        if (discard) ++nMarkedCount;
    }
    Show();
    pOKButton->Show();
    for (int i = 0; i < kCards; ++i) {
        pCardButtons[i]->Show();
        pCardLabels[i]->Show();
        // The mark goes over the card, whatever priority the card's view left it.
        pDiscardMarks[i]->SetPriority(pCardButtons[i]->GetPriority() + 1);
    }
}

void DiscardDialog::HideControls() {
    pOKButton->Hide();
    for (int i = 0; i < kCards; ++i) {
        pCardButtons[i]->Hide();
        pCardLabels[i]->Hide();
        pDiscardMarks[i]->Hide();
    }
}

// Taking a mark back works even at the limit; setting one needs room below it. A press refused at
// the limit changes no mark, yet still stores index + 1 as the dialog result.
void DiscardDialog::Toggle(int index) {
    uint8_t* marks = GetRoom().GetHooks().abDiscardMarks;
    if (marks[index]) {
        --nMarkedCount;
        Mark(index, false);
    } else if (nMarkedCount < nDiscardLimit) {
        ++nMarkedCount;
        Mark(index, true);
    }
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::DISCARD_DIALOG] = static_cast<int16_t>(index + 1);
}

void DiscardDialog::Close() {
    HideControls();
    Hide();
    RoomPoker& room = GetRoom();
    // The result must be stored before the script is cued, as the script may go on at once.
    // Without a round script the dialog is already closed and only the cue is left out.
    room.GetHooks().anDialogResult[PokerRoomHooks::DISCARD_DIALOG] = PokerRoomHooks::RESULT_OK;
    pOKButton->SetState(BUTTON_NORMAL);
    PokerScript* script = room.GetHooks().GetRoundScript();
    if (!script) {
        Assert("roomPoker->script->script", "..\\Card\\PKRDLG", __LINE__);
        return;
    }
    script->Cue();
}
