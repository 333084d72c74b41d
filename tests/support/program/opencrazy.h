// The open Crazy Eights room's table and its parts, found through the shell's current room: each
// is null while no Crazy Eights room is open.
#pragma once

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"

inline CrazyRoom* OpenCrazyRoom() {
    CrazyTable* table = FindOpenCrazyTable();
    return table ? &table->GetRoom() : nullptr;
}
inline CrazyState* OpenCrazyState() {
    CrazyTable* table = FindOpenCrazyTable();
    return table ? &table->GetState() : nullptr;
}
inline CrazyDisplay* OpenCrazyDisplay() {
    CrazyTable* table = FindOpenCrazyTable();
    return table ? &table->GetDisplay() : nullptr;
}
inline CrazyAI* OpenCrazyAI() {
    CrazyTable* table = FindOpenCrazyTable();
    return table ? &table->GetAI() : nullptr;
}
