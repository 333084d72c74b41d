#include "Card/cardtablesound.h"

#include "kivlib/kivscript.h"
#include "shell/shell.h"

void PlayCardTableSound(int number, kivScript* cue) {
    Shell* shell = GetShell();
    if (!shell) {
        if (cue) cue->SetTimer(0);
        return;
    }
    // A game sound is heard once: the shell's flag asks for a loop.
    shell->PlayGameSound(number, cue, false, 5, false, 1.0f, 0.5f, nullptr);
}
