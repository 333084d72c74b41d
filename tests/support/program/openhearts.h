// The open Hearts room's table and its parts, found through the shell's current room: each is
// null while no Hearts room is open.
#pragma once

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"

inline HeartsRoom* OpenHeartsRoom() {
    HeartsTable* table = FindOpenHeartsTable();
    return table ? &table->GetRoom() : nullptr;
}
inline HeartsState* OpenHeartsState() {
    HeartsTable* table = FindOpenHeartsTable();
    return table ? &table->GetState() : nullptr;
}
inline HeartsDisplay* OpenHeartsDisplay() {
    HeartsTable* table = FindOpenHeartsTable();
    return table ? &table->GetDisplay() : nullptr;
}
