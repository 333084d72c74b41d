// The human the card program's tests sign in: a player who has already seen every game's
// Getting Started dialog, so entering a game opens nothing by itself. The tests of that
// dialog sign in a fresh player instead.
#pragma once

#include <cstdio>
#include <cstring>

#include "shell/player.h"
#include "shell/shell.h"

namespace dravo_test {

inline void TurnOffGettingStarted(Player* player) {
    std::memset(player->m_settings.m_abShowGettingStarted, 0,
                sizeof(player->m_settings.m_abShowGettingStarted));
}

// A human at seat 0 of the shell with that name (and, with a file, that profile name).
inline Player* SignInTestHuman(Shell& shell, const char* name, const char* file = nullptr) {
    Player* human = shell.GetPlayer(0);
    human->Initialize(0, PLAYER_HUMAN);
    std::snprintf(human->m_settings.m_szName, sizeof(human->m_settings.m_szName), "%s", name);
    if (file) std::snprintf(human->m_szFileName, sizeof(human->m_szFileName), "%s", file);
    TurnOffGettingStarted(human);
    return human;
}

}  // namespace dravo_test
