// The open Go Fish room's table and its parts, found through the shell's current room: each is
// null while no Go Fish room is open.
#pragma once

#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"

inline GoFishRoom* OpenGoFishRoom() {
    GoFishTable* table = FindOpenGoFishTable();
    return table ? &table->GetRoom() : nullptr;
}
inline GoFishState* OpenGoFishState() {
    GoFishTable* table = FindOpenGoFishTable();
    return table ? &table->GetState() : nullptr;
}
inline GoFishGame* OpenGoFishGame() {
    GoFishTable* table = FindOpenGoFishTable();
    return table ? &table->GetGame() : nullptr;
}
inline GoFishDisplay* OpenGoFishDisplay() {
    GoFishTable* table = FindOpenGoFishTable();
    return table ? &table->GetDisplay() : nullptr;
}
