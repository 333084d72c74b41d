/*
 * Looks up scripted lesson data by step or by position in a hand, and seats a given computer
 * character. The table searches return the first match, so of two rows with one step the earlier
 * wins.
 */
#include "Card/cardtutorialscript.h"

#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

CardCode TutorialCardOf(const char* text, int n) {
    int rank = 0, suit = 0;
    ParseCardText(text, n, &rank, &suit);
    return rank ? MakeCard(rank, suit) : EMPTY_CARD;
}

int FindTutorialLesson(const int32_t (*rows)[5], int step) {
    // Lesson 0 ends the scan, so a real row needs a nonzero lesson; column 1 holds the step.
    for (const int32_t(*row)[5] = rows; (*row)[0] != 0; row++)
        if ((*row)[1] == step) return (*row)[0];
    return 0;
}

const CardTutorialPlay* FindTutorialPlay(const CardTutorialPlay* plays, int step) {
    for (const CardTutorialPlay* play = plays; play->step; play++)
        if (play->step == step) return play;
    return nullptr;
}

void SeatTutorialCharacter(Room& room, int seat, int character) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(seat) : nullptr;
    if (!player) return;
    if (player->GetGameSettings()->m_nType == PLAYER_COMPUTER && player->GetCharacterId() == character)
        return;
    room.SeatComputerCharacter(seat, character);
}
