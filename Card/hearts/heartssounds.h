// The sounds of the Hearts table.
#pragma once

class kivScript;

enum HeartsSound {
    HEARTS_SOUND_DEAL = 4001,
    HEARTS_SOUND_CARD_CHOSEN = 4002,  // also a card dealt to South
    HEARTS_SOUND_PASS_OK = 4014,
    HEARTS_SOUND_SWEEP = 4016,
    HEARTS_SOUND_PLAY = 4020,
    HEARTS_SOUND_QUEEN_OF_SPADES = 4026,
    HEARTS_SOUND_HEARTS_BROKEN = 3100000,
};

// Plays the sound once; `cue` (may be null) is cued when it ends, at once when nothing plays.
void PlayHeartsSound(int number, kivScript* cue = nullptr);
