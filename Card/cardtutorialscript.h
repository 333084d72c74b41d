// What the scripted lessons of the trick games share: the scripted plays, the lookups in a
// lesson table, hands written as text and the fixed cast of computer players.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

class Room;

// A scripted play: the card the seat plays at the step.
struct CardTutorialPlay {
    int32_t step;
    int32_t seat;
    int32_t rank;
    int32_t suit;
};

// The n-th card of a hand written as text ("JH AS 8S"); no card past its end.
CardCode TutorialCardOf(const char* text, int n);
// The lesson of the first row with the step, in a table of rows {lesson, step, action,
// argument, scratch} ended by a row of zeros; 0 for a step the table does not hold.
int FindTutorialLesson(const int32_t (*rows)[5], int step);
// The first play of the step, in plays ended by a zero step; null when none.
const CardTutorialPlay* FindTutorialPlay(const CardTutorialPlay* plays, int step);
// Puts the computer character into the seat unless it already sits there, and tells the room.
void SeatTutorialCharacter(Room& room, int seat, int character);
