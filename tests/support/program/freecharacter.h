// Picks a character for a seat from an open character menu, by the player's click.
#pragma once

#include <cstdint>

#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "shell/roommenus.h"
#include "shell/shell.h"

// Clicks the first character the menu offers that sits in no seat; the character, or -1 when the
// menu offers none.
template <typename Click>
int ClickFirstFreeCharacter(Shell* shell, kivMenu* menu, Click&& click) {
    for (int i = 0; menu && i < menu->ItemCount(); ++i) {
        kivMenuItem* item = menu->ItemAt(i);
        const int32_t command = item->GetItemId();
        if (command < CMD_FIRST_CHARACTER || command > CMD_LAST_CHARACTER) continue;
        const int character = shell->GetCharacterForCommand(command);
        if (shell->IsAICharacterInUse(character)) continue;
        click(item);
        return character;
    }
    return -1;
}

// The seat menu the room shows now; null when none is.
inline kivMenu* ShownSeatMenu(kivRoom* room) {
    for (int32_t id = MENU_SEAT_FULL; id <= MENU_SEAT_AT_MINIMUM_NO_HUMANS; ++id)
        if (kivMenu* menu = room->GetMenu(id); menu && menu->IsShown()) return menu;
    return nullptr;
}
