// Answers the signed-in player's open Poker box with its own buttons: ante, check or call, one
// chip and OK, the draw's last card and OK. The caller's click routes each press as its test does.
#pragma once

#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"

inline bool IsPokerBoxShown(const kivPlane* dialog) {
    return dialog && dialog->IsShown();
}

// True when one of the player's boxes is open.
inline bool IsPokerBoxOpen(RoomPoker* room) {
    return room && (IsPokerBoxShown(room->GetAnteDialog()) || IsPokerBoxShown(room->GetMakePlayDialog()) ||
                    IsPokerBoxShown(room->GetBetDialog()) || IsPokerBoxShown(room->GetDiscardDialog()));
}

// False when no box of the player's is open.
template <typename Click>
bool AnswerPokerBox(RoomPoker* room, Click&& click) {
    if (!room) return false;
    if (IsPokerBoxShown(room->GetAnteDialog())) {
        click(room->GetAnteDialog()->GetAnteButton());
    } else if (IsPokerBoxShown(room->GetMakePlayDialog())) {
        click(room->GetMakePlayDialog()->GetCallCheckButton());
    } else if (IsPokerBoxShown(room->GetBetDialog())) {
        click(room->GetBetDialog()->GetChipButton(0));
        click(room->GetBetDialog()->GetOKButton());
    } else if (IsPokerBoxShown(room->GetDiscardDialog())) {
        click(room->GetDiscardDialog()->GetCardButton(4));
        click(room->GetDiscardDialog()->GetOKButton());
    } else {
        return false;
    }
    return true;
}
