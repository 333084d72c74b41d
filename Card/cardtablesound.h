// A game sound at a card table, heard once.
#pragma once

class kivScript;

// `cue` (may be null) is cued when the sound ends, at once when nothing plays it.
void PlayCardTableSound(int number, kivScript* cue = nullptr);
