/*
 * Lets the player pick a casino tournament by level and game, then starts it at the room's table.
 * Open reads the bankroll, enables the levels it covers, preselects one by clicking its button and
 * takes the game from the table. The buttons only forward to the dialog: a level to ChooseLevel,
 * an arrow to StepVariation, Start and Cancel to Close. Close writes the answer to the result slot
 * that Open set to 0. Init must have built the buttons before Open uses them.
 */
#include "Card/poker/pokertournamentdialog.h"

#include <cstdio>

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertable.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace pokertournamentdialog_detail {

struct Level {
    int level, entry, rounds, stakes, width;
};

// Entries must rise from row to row, because Open searches downward for the first one the bankroll
// covers. The level values skip 4, so a level is looked up with FindLevel and is not an index.
constexpr Level kLevels[PokerTournamentDialog::kLevels] = {
    {1, 1000, 16, 3, 253},   {2, 5000, 16, 5, 267},    {3, 25000, 16, 7, 290},
    {5, 100000, 16, 9, 306}, {6, 500000, 32, 10, 320},
};

const Level* FindLevel(int level) {
    for (const Level& row : kLevels)
        if (row.level == level) return &row;
    return nullptr;
}

// The tournament games 1..10 by name; the sixth is the table's own game.
const char* VariationName(int n) {
    // The null sixth entry is never read: n == 6 is answered from the string table before n - 1 is
    // used as an index.
    static const char* const kNames[10] = {
        "Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7 Card Stud", "7 Card Stud Hi-Lo",
        nullptr,         "Cincinnati",    "Criss Cross",         "Murder",      "Dealer's Choice"};
    if (n < 1 || n > 10) return "";
    return n == 6 ? GetString("SID_POKER_5CARDDRAW") : kNames[n - 1];
}

// The tournament game of the table's variation code; 0 for another code.
int VariationOfCode(int code) {
    // Codes 0 to 5 and 7 to 12 lead to the same six games, so 2 and 9 both give 3. Code 6 has no
    // case and gives 0.
    switch (code) {
        case 0:
        case 7:
            return 1;
        case 1:
        case 8:
            return 2;
        case 2:
        case 9:
            return 3;
        case 3:
        case 10:
            return 4;
        case 4:
        case 11:
            return 5;
        case 5:
        case 12:
            return 6;
        case 20:
            return 7;
        case 21:
            return 8;
        case 18:
            return 9;
        case 23:
            return 10;
        default:
            return 0;
    }
}

}  // namespace pokertournamentdialog_detail

// Shared by all instances of the dialog. StartTournament updates them, so Cancel leaves them as
// they were.
int PokerTournamentDialog::nLastTournamentLevel = 1;
int PokerTournamentDialog::nLastTournamentVariation = 1;

void PokerTournButton::Click() {
    owner->ChooseLevel(nLevel);
}

void PokerLeftButton::Click() {
    owner->StepVariation(-1);
}

void PokerRightButton::Click() {
    owner->StepVariation(1);
}

void PokerTournamentStartButton::Click() {
    owner->Close(bStart);
}

void PokerTournamentDialog::Init() {
    AddTitle("SID_POKER_TOURNAMENT");
    pVariationText = AddValueText("", 266, 18, 37, 35, ALIGN_HCENTER | ALIGN_VCENTER);
    pLeftButton = static_cast<PokerLeftButton*>(
        AddButton(new PokerLeftButton(this), -1, POKER_LEFT_ARROW, 261, 56, 1, nullptr, -1, -1, -1, -1, 37));
    pRightButton = static_cast<PokerRightButton*>(AddButton(new PokerRightButton(this), -1, POKER_RIGHT_ARROW,
                                                            285, 56, 1, nullptr, -1, -1, -1, -1, 39));
    pLeftButton->Enable();
    pRightButton->Enable();
    AddValueText(GetString("SID_POKER_TOURNAMENT_CHOOSE"), 320, 18, 20, 86, ALIGN_LEFT | ALIGN_VCENTER);
    char label[96];
    char money[24];
    for (int i = 0; i < kLevels; ++i) {
        const auto& row = pokertournamentdialog_detail::kLevels[i];
        FormatPokerDialogMoney(row.entry, money, sizeof money);
        // The looked-up format has to take a string and then an int, in that order. snprintf cuts
        // a label longer than 95 characters.
        std::snprintf(label, sizeof label, GetString("SID_POKER_TOURNAMENT_LEVEL_FORMAT"), money, row.rounds);
        pLevelButtons[i] = static_cast<PokerTournButton*>(
            AddChoiceButton(new PokerTournButton(this, row.level), POKER_CHOICE_BUTTON, 20, 110 + 35 * i,
                            row.width, label, static_cast<char>('1' + i), 0));
    }
    pStartButton = static_cast<PokerTournamentStartButton*>(
        AddDialogButton(new PokerTournamentStartButton(this, true), "SID_POKER_TOURNAMENT_START",
                        pictures::kOkButton, 80, 285, 's', kEnter));
    pCancelButton = static_cast<PokerTournamentStartButton*>(
        AddDialogButton(new PokerTournamentStartButton(this, false), "SID_GENERIC_CANCEL",
                        pictures::kPushButton, 190, 285, 0, kEscape));
    pStartButton->Show();
    pCancelButton->Show();
}

void PokerTournamentDialog::Open() {
    PokerTable* table = GetRoom().GetTable();
    lEntryBankroll = 0;
    // The first of the eight seats with a type 2 player supplies the bankroll. With no table or no
    // such seat it stays 0, which disables the level buttons.
    for (int seat = 0; table && seat < 8; ++seat) {
        if (table->GetPlayer(seat)->GetPlayerType() == 2) {
            lEntryBankroll = table->GetPlayer(seat)->GetBankroll();
            break;
        }
    }
    // The last level, or the highest below it the bankroll reaches.
    int level = 0;
    // Going down from the top row, this turns true at the last level played, so nothing higher is
    // preselected. With last level 5 and a bankroll of 30000, the entry of 100000 is too much but
    // 25000 fits, so level becomes 3.
    bool below = false;
    for (int i = kLevels - 1; i >= 0; --i) {
        const auto& row = pokertournamentdialog_detail::kLevels[i];
        if (row.level == nLastTournamentLevel) below = true;
        if (below && lEntryBankroll >= row.entry) {
            level = row.level;
            break;
        }
    }
    // A remembered level that matches no row falls back to level 1, if its entry is covered.
    if (!below && lEntryBankroll >= pokertournamentdialog_detail::kLevels[0].entry) level = 1;
    // Cleared first, so that when no level is affordable none stays chosen from an earlier opening
    // and StartTournament finds no row.
    nLevel = 0;
    for (int i = 0; i < kLevels; ++i) {
        ShowPlain(pLevelButtons[i]);
        pLevelButtons[i]->SetEnabled(lEntryBankroll >= pokertournamentdialog_detail::kLevels[i].entry);
    }
    for (PokerTournButton* button : pLevelButtons)
        if (button->nLevel == level) button->Click();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TOURNAMENT_DIALOG] = 0;
    const int variation = table ? pokertournamentdialog_detail::VariationOfCode(table->GetVariation()) : 0;
    // The table's current game wins; the remembered one serves only when there is no table or its
    // code maps to 0.
    nChosenVariation = variation ? variation : nLastTournamentVariation;
    UpdateVariationText();
    Show();
}

void PokerTournamentDialog::ChooseLevel(int level) {
    for (PokerTournButton* button : pLevelButtons) {
        if (button->nLevel == level)
            ShowChosen(button);
        else
            ShowPlain(button);
    }
    nLevel = level;
}

void PokerTournamentDialog::StepVariation(int step) {
    nChosenVariation += step;
    // Wraps both ways: 0 becomes 10 and 11 becomes 1.
    if (nChosenVariation < 1) nChosenVariation = 10;
    if (nChosenVariation > 10) nChosenVariation = 1;
    UpdateVariationText();
}

void PokerTournamentDialog::UpdateVariationText() {
    pVariationText->SetText(pokertournamentdialog_detail::VariationName(nChosenVariation));
}

void PokerTournamentDialog::StartTournament() {
    const auto* row = pokertournamentdialog_detail::FindLevel(nLevel);
    PokerTable* table = GetRoom().GetTable();
    if (!row || !table) return;
    nRounds = row->rounds;
    nLastTournamentLevel = nLevel;
    nLastTournamentVariation = nChosenVariation;
    const int gameNumber = table->GetGameNumber();
    const int empty = gameNumber == 1 || gameNumber == 7 || table->GetVariation() == 23 ? 1 : 0;
    table->StartCasinoTournament(nRounds, row->entry, empty);
    table->SetLimitMultiplier(1);
    table->SetStakes(row->stakes);
}

void PokerTournamentDialog::Close(bool start) {
    Hide();
    // Runs before the slot is written, so code that waits for the answer sees it only after the
    // table has been set up.
    if (start) StartTournament();
    GetRoom().GetHooks().anDialogResult[PokerRoomHooks::TOURNAMENT_DIALOG] =
        start ? PokerRoomHooks::RESULT_OK : PokerRoomHooks::RESULT_CANCEL;
}
