/*
 * Asks before a hand whether the human plays it, and starts the hand with the reply. Both buttons
 * end in Answer, which closes the dialog, records the result and passes the choice to the table; a
 * refused Sit Out leaves the dialog open.
 */
#include "Card/poker/pokerantedialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

void AnteButton::Click() {
    owner->Answer(false);
}

void SitOutButton::Click() {
    Shell* shell = GetShell();
    const PokerTable* table = owner->GetRoom().GetTable();
    // The shell's count comes before the table's. At exactly two, sitting out would leave one
    // player, too few for a deal.
    const int seated = shell ? shell->CountOccupiedPlayers() : table ? table->CountOccupiedSeats() : 0;
    if (seated == 2) {
        ShowMessageBox(GetString("SID_POKER_CANNOTSITOUT_MESSAGE"), GetString("SID_POKER_CANNOTSITOUT"),
                       plat::MB_OK);
        return;
    }
    owner->Answer(true);
}

void AnteDialog::Init() {
    AddTitle("SID_POKER_ANTE");
    pAnteButton = static_cast<AnteButton*>(
        AddDialogButton(new AnteButton(this), "SID_POKER_ANTE", pictures::kOkButton, 31, 41, 'a', kEnter));
    pSitOutButton = static_cast<SitOutButton*>(AddDialogButton(new SitOutButton(this), "SID_POKER_SITOUT",
                                                               pictures::kPushButton, 31, 76, 's', kEscape));
}

void AnteDialog::Open() {
    Show();
    pAnteButton->Show();
    pSitOutButton->Show();
}

void AnteDialog::Answer(bool sitOut) {
    RoomPoker& room = GetRoom();
    room.bAnteDialogWanted = false;
    Hide();
    room.GetHooks().anDialogResult[PokerRoomHooks::ANTE_DIALOG] = sitOut ? 2 : 1;
    pAnteButton->SetState(BUTTON_NORMAL);
    pSitOutButton->SetState(BUTTON_NORMAL);
    room.EnableSaveMenu(false);
    // Starting the hand comes last, when the dialog is already hidden, its result stored and its
    // buttons reset.
    if (PokerTable* table = room.GetTable()) table->StartHand(sitOut);
}
