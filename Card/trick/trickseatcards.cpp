/*
 * Looks up a seat's figure through the shell on each call and places or hides it; without a shell
 * or a figure the request does nothing.
 */
#include "Card/trick/trickseatcards.h"

#include "shell/character/character.h"
#include "shell/shell.h"

Character* GetTrickSeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void PlaceTrickSeatCharacter(int seat, TrickPoint at, int priority) {
    if (Character* character = GetTrickSeatCharacter(seat)) {
        character->SetPriority(priority);
        character->SetPosition(at.x, at.y);
    }
}

void HideTrickSeatCharacter(int seat) {
    if (Character* character = GetTrickSeatCharacter(seat)) character->Hide(true);
}
