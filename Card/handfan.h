// How far a hand of cards fans downwards: wider with the "ShowAllHands" debug switch, which shows
// computer players' cards, except in the room of the game played alone (from its row), which has
// no computer hands to show. -1: no such room. The card shell sets it.
#pragma once

void SetSoloGameRoom(int room);
