/*
 * Runs the human's betting choice. Init creates the controls once, and Open needs them in place,
 * since it fills, arranges and shows them for each turn. A click passes the button's number to
 * Answer, which hides the dialog and stores the number in the room's hooks. After that a raise
 * cues the round's script directly, while the other answers hand the script to the character's
 * spoken line.
 */
#include "Card/poker/pokermakeplaydialog.h"

#include "Card/poker/pokercharacter.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertabledisplay.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace poker_makeplay_detail {

constexpr int kLeftCentred = ALIGN_LEFT | ALIGN_VCENTER;
constexpr int kLeftTop = ALIGN_LEFT | ALIGN_TOP;
// Three buttons across the narrow box; both layouts as short as the box, so that it stands
// under the pot panel.
constexpr int kButtonX[3] = {5, 93, 181};
constexpr int kButtonY = 84;
// The pot's label and amount in the right column.
constexpr int kPotX = 145;
constexpr int kPotValueX = 175;
// Right of the box's middle, clear of both middle rows' cards.
constexpr int kShiftRight = 18;

}  // namespace poker_makeplay_detail

void MakePlayButton::Click() {
    owner->Answer(nAnswer);
}

void MakePlayDialog::Init() {
    using namespace poker_makeplay_detail;
    AddTitle("SID_POKER_BETTING");
    // The numbers 1, 2 and 3 given to the buttons are the ones Answer tests and stores. The
    // downcast relies on AddDialogButton returning the button it was given.
    pCallCheckButton =
        static_cast<MakePlayButton*>(AddDialogButton(new MakePlayButton(this, 1), "SID_POKER_CHECK",
                                                     pictures::kPushButton, kButtonX[0], kButtonY, 'c', ' '));
    pRaiseOpenButton =
        static_cast<MakePlayButton*>(AddDialogButton(new MakePlayButton(this, 2), "SID_POKER_OPEN_ELIPSIS",
                                                     pictures::kPushButton, kButtonX[1], kButtonY, 'r', 'o'));
    pFoldButton = static_cast<MakePlayButton*>(AddDialogButton(
        new MakePlayButton(this, 3), "SID_POKER_FOLD", pictures::kPushButton, kButtonX[2], kButtonY, 'f', 0));
    // Replaces the cels set in the MakePlayButton constructor, so that the third and fourth states
    // get pictures of their own.
    for (MakePlayButton* button : {pCallCheckButton, pRaiseOpenButton, pFoldButton})
        button->SetStateCels(0, 1, 2, 3);
    pBankrollValue = AddValueText("", 80, 15, 52, 96, kLeftCentred);
    pToCallValue = AddValueText("", 80, 15, 52, 54, kLeftCentred);
    pBankrollLabel = AddValueText(GetString("SID_POKER_BANKROLL_COLON"), 60, 15, 13, 78, kLeftTop);
    pToCallLabel = AddValueText(GetString("SID_POKER_AMOUNTTOCALL_COLON"), 120, 15, 13, 36, kLeftTop);
    pPotLabel = AddValueText(GetString("SID_POKER_POT_COLON"), 90, 15, kPotX, 34, kLeftCentred);
    pPotValue = AddValueText("", 80, 15, kPotValueX, 54, kLeftCentred);
    for (kivText* text : {pBankrollValue, pToCallValue, pBankrollLabel, pToCallLabel, pPotLabel, pPotValue})
        text->Hide();
    pHintFrame = AddView(nullptr, -1, POKER_HINT_FRAME, 0, 0, 1, 0, 255, false);
    pHintFrame->Hide();
    // The rules lie 6 above the buttons, at 78, and are 254 wide, starting at 3.
    AddRulePair(3, kButtonY - 6, POKER_MAKEPLAY_WIDTH - 12, &pRule1, &pRule2);
}

void MakePlayDialog::Open(int bankroll, int chipsToCall, bool raisePossible, bool checkOrBetPossible,
                          int raiseCapacity, bool raiseLabel, bool noRaiseOnCheck, int hint) {
    using namespace poker_makeplay_detail;
    RoomPoker& room = GetRoom();
    const PokerTable* table = room.GetTable();
    // Without a table a chip counts as 1 and the minimum raise as 0, so the dialog can still open.
    const int chipValue = table ? table->GetChipValue() : 1;
    int toCall = chipsToCall * chipValue;
    const int minimumRaise = (table ? table->GetMinimumBet() : 0) * chipValue;
    // A player can call with no more than he has: 3 chips of 25 ask for 75, but a bankroll of 40
    // makes it 40. The text, the layout and the raise test below all use this capped amount.
    if (bankroll < toCall) toCall = bankroll;
    // Clears the last turn's answer; 0 stands until Answer writes 1, 2 or 3.
    room.GetHooks().anDialogResult[PokerRoomHooks::MAKEPLAY_DIALOG] = 0;
    pRaiseOpenButton->SetLabelText(GetString("SID_POKER_RAISE_ELIPSIS"));
    pFoldButton->Enable();
    pPotValue->SetText(table ? table->GetDisplay().GetPotText() : "");

    bCheckLayout = toCall <= 0;
    SetPicture(POKER_MAKEPLAY_DIALOG, 0);
    room.PlaceAboveHumanCards(*this, kShiftRight);
    pCallCheckButton->SetLabelText(GetString(bCheckLayout ? "SID_POKER_CHECK" : "SID_POKER_CALL"));
    if (bCheckLayout) {
        pBankrollLabel->SetPosition(13, 34);
        pBankrollValue->SetPosition(53, 54);
        pPotLabel->SetPosition(kPotX, 34);
        pPotValue->SetPosition(kPotValueX, 54);
    } else {
        // The amount to call over the bankroll's line, both above the rule.
        pToCallLabel->SetPosition(13, 30);
        pToCallValue->SetPosition(52, 46);
        pBankrollLabel->SetPosition(13, 62);
        pBankrollValue->SetPosition(75, 62);
        pPotLabel->SetPosition(kPotX, 30);
        pPotValue->SetPosition(kPotValueX, 46);
    }
    for (kivRect* rule : {pRule1, pRule2}) rule->Show();

    char money[32];
    FormatPokerDialogMoney(toCall, money, sizeof money);
    pToCallValue->SetText(money);
    FormatPokerDialogMoney(bankroll, money, sizeof money);
    pBankrollValue->SetText(money);
    pRaiseOpenButton->SetLabelText(
        GetString(toCall == 0 && !raiseLabel ? "SID_POKER_OPEN_ELIPSIS" : "SID_POKER_RAISE_ELIPSIS"));

    bool raiseEnabled;
    // The first case that fits decides. A capacity of -1 needs enough money left after the call:
    // 100 less a call of 75 leaves 25, which does not cover a minimum raise of 50. When checking
    // or betting is possible, only noRaiseOnCheck counts. Otherwise the capacity must be non-zero
    // and raisePossible set, and -1 passes as non-zero.
    if (raiseCapacity == -1 && bankroll - toCall < minimumRaise)
        raiseEnabled = false;
    else if (checkOrBetPossible)
        raiseEnabled = !noRaiseOnCheck;
    else
        raiseEnabled = raiseCapacity != 0 && raisePossible;
    pRaiseOpenButton->SetEnabled(raiseEnabled);

    // Moves the hint so that the frame does not surround a disabled button.
    if (hint == kHintRaise && !raiseEnabled) hint = kHintCallCheck;
    MakePlayButton* hinted = hint == kHintCallCheck ? pCallCheckButton
                             : hint == kHintRaise   ? pRaiseOpenButton
                             : hint == kHintFold    ? pFoldButton
                                                    : nullptr;
    if (hinted) {
        pHintFrame->SetPosition(hinted->GetX() - 2, hinted->GetY() - 2);
        pHintFrame->Show();
    } else {
        pHintFrame->Hide();
    }

    Show();
    for (MakePlayButton* button : {pCallCheckButton, pRaiseOpenButton, pFoldButton}) button->Show();
    pBankrollValue->Show();
    pBankrollLabel->Show();
    // More than display: Answer reads the visibility of the amount to tell a call from a check.
    for (kivText* text : {pToCallLabel, pToCallValue}) toCall > 0 ? text->Show() : text->Hide();
    pPotLabel->Show();
    pPotValue->Show();
}

void MakePlayDialog::HideControls() {
    for (MakePlayButton* button : {pCallCheckButton, pRaiseOpenButton, pFoldButton}) button->Hide();
    pBankrollValue->Hide();
    for (kivRect* rule : {pRule1, pRule2}) rule->Hide();
    pPotLabel->Hide();
    pPotValue->Hide();
    pHintFrame->Hide();
}

void MakePlayDialog::Answer(int answer) {
    // Has to be read before anything is hidden, as hiding could change what IsVisible reports.
    const bool call = pToCallValue->IsVisible();
    HideControls();
    Hide();
    RoomPoker& room = GetRoom();
    // Stored before the script is cued or the line spoken, so that the round finds the answer when
    // it goes on.
    room.GetHooks().anDialogResult[PokerRoomHooks::MAKEPLAY_DIALOG] = static_cast<int16_t>(answer);
    for (MakePlayButton* button : {pCallCheckButton, pRaiseOpenButton, pFoldButton})
        button->SetState(BUTTON_NORMAL);
    PokerScript* script = room.GetHooks().GetRoundScript();
    PokerTable* table = room.GetTable();
    if (answer == 2) {
        // A raise has no spoken line here, so the script is cued at once.
        if (KIV_ASSERT(script != nullptr)) script->Cue();
        return;
    }
    if (!script || !table) {
        Assert("false", "..\\Card\\PKRDLG", __LINE__);
        return;
    }
    // Fold is tested first, because the amount to call may be visible then too.
    const int situation = answer == 3 ? PokerCharacter::POKER_I_FOLD
                          : call      ? PokerCharacter::POKER_I_CALL
                                      : PokerCharacter::POKER_I_CHECK;
    table->GetCharacter(table->GetCurrentPlayer()).SayLine(script, situation, 1.0);
}
