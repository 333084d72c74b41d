// The builders of the shell's dialog slots: environment, setup wizard, backgrounds, cards,
// face maker, rewards and space maker.
#pragma once

void InstallOptionDialogs();
