// Tests that start the program past its sign-in: the first profile on disk, else a player for
// the run in the user's name (Getting Started off), takes slot 0 whenever the sign-in dialog
// would open, and no dialog opens. Install before the shell starts; Remove in the tear-down.
#pragma once

#include <cstdlib>

#include "shell/player.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/support/program/testplayer.h"

namespace dravo_test {

inline kivDialogBox* SignInTestPlayer(const ShellDialogRequest&) {
    Shell* shell = GetShell();
    Player* player = shell && shell->GetPlayerSlotCount() > 0 ? shell->GetPlayer(0) : nullptr;
    if (!player || !shell->HasNoHumans()) return nullptr;
    if (player->Load("user0.log") && player->IsHuman()) return nullptr;
    const char* name = std::getenv("USER");
    SignInTestHuman(*shell, name && *name ? name : "Player");
    return nullptr;
}

inline void UseTestSignIn() {
    ShellDialogHooks hooks;
    hooks.m_pBuild = SignInTestPlayer;
    SetShellDialogHooks(SHELL_DIALOG_LOGIN, hooks);
}

inline void RemoveTestSignIn() {
    SetShellDialogHooks(SHELL_DIALOG_LOGIN, {});
}

}  // namespace dravo_test
