/*
 * Lets the human build up a bet by moving money between the amount and the bankroll left. The
 * button handlers shift both counters by the same step in opposite directions, so their sum stays
 * at the bankroll given to Open. Init creates the buttons and texts and must run before Open,
 * which loads the limits and shows everything. Presses are noted in the room's bet result slot,
 * and OK and Cancel then hand control on through the round script.
 */
#include "Card/poker/pokerbetdialog.h"

#include <cstdio>
#include <string>

#include "Card/poker/pokercharacter.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertabledisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace poker_bet_detail {

// Both key arrays run parallel to kChipValues: index 2 pairs '3' and '#' with the 25 chip. On a US
// keyboard the second key is the first with Shift. '0' belongs to Clear.
constexpr char kAddKeys[BetDialog::kChips] = {'1', '2', '3', '4', '5', '6', '7', '8'};
constexpr char kTakeKeys[BetDialog::kChips] = {'!', '@', '#', '$', '%', '^', '&', '*'};
constexpr int kLeftCentred = ALIGN_LEFT | ALIGN_VCENTER;
// Three columns under the row of chips: the amount, the bankroll and the pot, each over its
// button.
constexpr int kColumnX[3] = {8, 96, 184};
constexpr int kColumnWidth = 86;
constexpr int kLabelY = 64;
constexpr int kValueY = 79;
constexpr int kButtonY = 100;

}  // namespace poker_bet_detail

void ChipButton::OnRightDown(kivEvent&) {
    RightClick();
}

// Applies no limit of its own, so a negative lValue moves money the other way, which Clear relies
// on. The chips override this with a limited step.
void ChipButton::Click() {
    owner->AddToAmount(lValue);
    owner->UpdateAmountText();
    owner->SubtractFromRemaining(lValue);
    owner->UpdateBankrollText();
    owner->ShowAmountTexts();
    owner->SetResult(lValue);
}

void ChipButton::RightClick() {
    owner->SubtractFromAmount(lValue);
    owner->UpdateAmountText();
    owner->AddToRemaining(lValue);
    owner->UpdateBankrollText();
    owner->ShowAmountTexts();
    owner->SetResult(lValue);
}

// An amount of zero or under the minimum is ignored and the dialog stays open: with a minimum of
// 10, OK at 5 does nothing.
void BetOKButton::Click() {
    const int amount = owner->GetAmount();
    if (amount <= 0 || amount < owner->GetMinimum()) return;
    owner->ShowAmountTexts();
    owner->Hide();
    // Stored before the line is spoken, because SayLine may cue the script at once and the result
    // has to be in place by then.
    owner->SetResult(PokerRoomHooks::RESULT_OK);
    PokerTableRoomHooks& hooks = owner->GetRoom().GetHooks();
    PokerTable* table = owner->GetRoom().GetTable();
    if (PokerScript* script = hooks.GetRoundScript(); script && table) {
        table->GetCharacter(table->GetCurrentPlayer())
            .SayLine(script, owner->IsRaise() ? PokerCharacter::POKER_I_RAISE : PokerCharacter::POKER_I_OPEN,
                     1.0);
    } else {
        Assert("false", "..\\Card\\PKRDLG", __LINE__);
    }
}

// Leaves both counters as they are, since the next Open sets them anew. The result is stored
// before the cue so that the resumed script can find it.
void BetCancelButton::Click() {
    owner->ShowAmountTexts();
    owner->Hide();
    owner->SetResult(PokerRoomHooks::RESULT_CANCEL);
    PokerScript* script = owner->GetRoom().GetHooks().GetRoundScript();
    if (KIV_ASSERT(script != nullptr)) script->Cue();
}

// Borrows the chip click with a negative value: at amount 30 and remaining 70, lValue becomes -30,
// giving 0 and 100. The value is reset afterwards so that the button carries no old amount.
void BetClearButton::Click() {
    lValue = -owner->GetAmount();
    ChipButton::Click();
    lValue = 0;
}

BetDollarButton::BetDollarButton(int value, BetDialog* dialog) : ChipButton(value, dialog) {
    SetStateCels(0, 1, 1, 0);
    SetAutoRepeat(60, 6);
}

// The step is fitted to the limits first and to the bankroll last, so the money left has the final
// word. With minimum 10 and maximum 50, a 5 chip at amount 0 adds 10, and a 25 chip at 40 adds 10.
// A maximum of 0 or less means no upper limit.
void BetDollarButton::Click() {
    int step = lValue;
    const int amount = owner->GetAmount();
    if (owner->GetMaximum() > 0 && amount + step > owner->GetMaximum())
        step = owner->GetMaximum() - amount;
    else if (amount + step < owner->GetMinimum())
        step = owner->GetMinimum() - amount;
    if (step > owner->GetRemaining()) step = owner->GetRemaining();
    owner->AddToAmount(step);
    owner->UpdateAmountText();
    owner->SubtractFromRemaining(step);
    owner->UpdateBankrollText();
    owner->ShowAmountTexts();
    // Notes the chip's face value, not the step that was actually moved.
    owner->SetResult(lValue);
}

// The step is capped at the amount, so a large chip cannot take back more than was bet. With
// minimum 10, a 25 chip takes 40 down to 15, but takes 30 down to 0 because 5 would be under the
// minimum.
void BetDollarButton::RightClick() {
    int step = lValue;
    const int amount = owner->GetAmount();
    if (step > amount) step = amount;
    // Below the minimum the whole amount goes back.
    if (amount - step < owner->GetMinimum()) step = amount;
    owner->SubtractFromAmount(step);
    owner->UpdateAmountText();
    owner->AddToRemaining(step);
    owner->UpdateBankrollText();
    owner->ShowAmountTexts();
    owner->SetResult(lValue);
}

void BetDialog::Init() {
    using namespace poker_bet_detail;
    AddTitle("SID_POKER_BETTING");
    pOKButton = static_cast<BetOKButton*>(AddDialogButton(
        new BetOKButton(this), "SID_GENERIC_OK", pictures::kOkButton, kColumnX[0], kButtonY, kEnter, ' '));
    pCancelButton = static_cast<BetCancelButton*>(AddDialogButton(new BetCancelButton(this),
                                                                  "SID_GENERIC_CANCEL", pictures::kPushButton,
                                                                  kColumnX[1], kButtonY, kEscape, 0));
    pClearButton = static_cast<BetClearButton*>(AddDialogButton(
        new BetClearButton(this), "SID_POKER_CLEAR", pictures::kPushButton, kColumnX[2], kButtonY, '0', 0));
    for (kivButton* button : {static_cast<kivButton*>(pOKButton), static_cast<kivButton*>(pCancelButton),
                              static_cast<kivButton*>(pClearButton)})
        button->SetStateCels(0, 1, 2, 3);
    // Chips are created hidden, and Open shows them. The picture number and both keys follow from
    // the index, so the order of kChipValues must match the chip pictures.
    for (int i = 0; i < kChips; ++i) {
        auto* chip = new BetDollarButton(kChipValues[i], this);
        AddButton(chip, -1, POKER_CHIP_BUTTON + i, 0, 0, 1, "", -1, -1, -1, -1, kAddKeys[i]);
        chip->SetThirdHotKey(kTakeKeys[i]);
        chip->SetStateCels(0, 1, 2, 3);
        chip->Enable();
        chip->Hide();
        pChipButtons[i] = chip;
    }
    pAmountValue = AddValueText("$0", kColumnWidth, 16, kColumnX[0], kValueY, kLeftCentred);
    pBankrollValue = AddValueText("$0", kColumnWidth, 16, kColumnX[1], kValueY, kLeftCentred);
    pAmountLabel = AddValueText("", kColumnWidth, 15, kColumnX[0], kLabelY, kLeftCentred);
    pBankrollLabel = AddValueText(GetString("SID_POKER_BANKROLL_COLON"), kColumnWidth, 15, kColumnX[1],
                                  kLabelY, kLeftCentred);
    pPotLine =
        AddValueText(GetString("SID_POKER_POT_COLON"), kColumnWidth, 15, kColumnX[2], kLabelY, kLeftCentred);
    AddRulePair(3, kButtonY - 4, POKER_CHIP_DIALOG_WIDTH - 7);
    lAmount = 0;
}

// Choose the mode before Open, which does not touch it. The flag also decides which line OK makes
// the character say. Before Init only the flag is stored, as there is no label yet.
void BetDialog::SetBetMode() {
    bRaise = false;
    if (pAmountLabel) pAmountLabel->SetText(GetString("SID_POKER_BETAMOUNT_COLON"));
}

void BetDialog::SetRaiseMode() {
    bRaise = true;
    if (pAmountLabel) pAmountLabel->SetText(GetString("SID_POKER_RAISEAMOUNT_COLON"));
}

// An initial amount over the bankroll is cut to it: bankroll 80 and initial 100 give amount 80 and
// 0 left. The initial amount is not fitted to the minimum or maximum here.
void BetDialog::Open(int bankroll, int minimum, int maximum, int initial) {
    if (initial > bankroll) initial = bankroll;
    lMinimum = minimum;
    lMaximum = maximum;
    lRemaining = bankroll - initial;
    lAmount = initial;
    // Clears the press left in the slot by an earlier use of the dialog.
    SetResult(0);
    UpdateAmountText();
    UpdateBankrollText();
    Show();
    for (kivButton* button : {static_cast<kivButton*>(pOKButton), static_cast<kivButton*>(pCancelButton),
                              static_cast<kivButton*>(pClearButton)})
        button->Show();
    for (BetDollarButton* chip : pChipButtons) chip->Show();
    for (kivText* text : {pAmountValue, pBankrollValue, pAmountLabel, pBankrollLabel}) text->Show();
    const PokerTable* table = GetRoom().GetTable();
    const std::string pot =
        FormatText(GetString("SID_POKER_POT_FORMAT"), {table ? table->GetDisplay().GetPotText() : "$0"});
    pPotLine->SetText(pot.c_str());
    pPotLine->Show();
}

void BetDialog::UpdateAmountText() {
    char money[32];
    FormatPokerDialogMoney(lAmount, money, sizeof money);
    // Zero gets no mark, since a maximum of 0 stands for no limit and would otherwise match. When
    // both limits equal the amount, the maximum's mark wins.
    if (lAmount > 0 && (lAmount == lMaximum || lAmount == lMinimum)) {
        const char* mark = GetString(lAmount == lMaximum ? "SID_POKER_MAX" : "SID_POKER_MIN");
        char marked[96];
        std::snprintf(marked, sizeof marked, "%s (%s)", money, mark);
        pAmountValue->SetText(marked);
    } else {
        pAmountValue->SetText(money);
    }
}

void BetDialog::UpdateBankrollText() {
    char money[32];
    FormatPokerDialogMoney(lRemaining, money, sizeof money);
    pBankrollValue->SetText(lRemaining > 0 ? money : "$0");
}

void BetDialog::ShowAmountTexts() {
    pAmountValue->Show();
    pBankrollValue->Show();
}

void BetDialog::SetResult(int value) {
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::BET_DIALOG] = static_cast<int16_t>(value);
}
