// The option dialogs' builders for the shell's dialog slots: environment, setup wizard,
// backgrounds and cards.
#pragma once

void InstallOptionDialogs();
