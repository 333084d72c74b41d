/*
 * Lets the dealer pick the next poker variation from a column of buttons. A click only marks a
 * choice through Choose, and OK runs Apply, which turns the index into a variation code and offers
 * it to the table. Choices are indices into two parallel arrays, so codes and names must be
 * reordered together.
 */
#include "Card/poker/pokerdealerschoicedialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace pokerdealerschoice_detail {

// Index 5 is code 15, 5 Card Stud. Index 12 has no fixed name, and Init fetches its text instead.
constexpr int kCodes[PokerDealersChoiceDialog::kChoices] = {7,  8,  9,  20, 21, 15, 10, 11,
                                                            17, 19, 18, 16, 12, 13, 14};

// The games as the seats' captions name them; the table's own draw game by its text.
constexpr const char* kNames[PokerDealersChoiceDialog::kChoices] = {
    "Texas Hold'em", "Omaha Hold'em",       "Omaha Hi-Lo",      "Cincinnati", "Criss Cross", "5 Card Stud",
    "7 Card Stud",   "7 Card Stud Hi-Lo",   "High Chicago",     "The Bitch",  "Murder",      "Baseball",
    nullptr,         "5 Card Draw Lowball", "5 Card Draw Jacks"};

}  // namespace pokerdealerschoice_detail

// An index, not a code. Being static, it outlives the dialog and is shared by its instances.
int16_t PokerDealersChoiceDialog::shLastDealersChoice = 0;

void PokerDealersChoiceButton::Click() {
    owner->Choose(shIndex);
}

void PokerDealersChoiceOKButton::Click() {
    owner->Apply();
}

int PokerDealersChoiceDialog::GetVariationCode(int index) {
    return index >= 0 && index < kChoices ? pokerdealerschoice_detail::kCodes[index] : -1;
}

void PokerDealersChoiceDialog::Init() {
    AddTitle("SID_POKER_DEALERSCHOICE");
    // Rows are 16 apart: the first is at 34 and the fifteenth at 258, just above the OK button at
    // 280.
    for (int i = 0; i < kChoices; ++i) {
        const char* name = pokerdealerschoice_detail::kNames[i];
        pChoiceButtons[i] = static_cast<PokerDealersChoiceButton*>(
            AddChoiceButton(new PokerDealersChoiceButton(this, int16_t(i)), POKER_CHOICE_BUTTON, 13,
                            34 + 16 * i, 150, name ? name : GetString("SID_POKER_5CARDDRAW"), 0, 0));
    }
    pOKButton = static_cast<PokerDealersChoiceOKButton*>(AddDialogButton(
        new PokerDealersChoiceOKButton(this), "SID_GENERIC_OK", pictures::kOkButton, 48, 280, 'o', kEnter));
    pOKButton->Show();
}

// Clicking the remembered button runs Choose, so the marked button and shChoice agree from the
// start. An index out of range falls back to the first game.
void PokerDealersChoiceDialog::Open() {
    pChoiceButtons[shLastDealersChoice >= 0 && shLastDealersChoice < kChoices ? shLastDealersChoice : 0]
        ->Click();
    Show();
}

// All buttons are made plain first, so at most one stays marked.
void PokerDealersChoiceDialog::Choose(int16_t index) {
    shChoice = index;
    for (PokerDealersChoiceButton* button : pChoiceButtons) ShowPlain(button);
    if (index >= 0 && index < kChoices) ShowChosen(pChoiceButtons[index]);
}

void PokerDealersChoiceDialog::Apply() {
    Hide();
    const int code = GetVariationCode(shChoice);
    if (code < 0) {
        KIV_ASSERT(0);
        return;
    }
    // Remembered before the table is asked, so a game the table turns down is still preselected
    // next time.
    shLastDealersChoice = shChoice;
    // The table deals only draw poker; a game it does not know is reported and changes nothing.
    PokerTable* table = GetRoom().GetTable();
    // The order matters: the variation is applied before the game type is read, and a deal starts
    // only if the table accepted it and the type is then 0.
    if (table && table->ApplyVariation(code) && table->GetGameType() == 0) table->StartDeal();
}
