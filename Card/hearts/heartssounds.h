// The sounds of the Hearts table.
#pragma once

#include "Card/cardtablesound.h"
#include "shell/look/soundnumbers.h"

enum HeartsSound {
    HEARTS_SOUND_DEAL = sounds::kShuffleBeforeDeal,
    HEARTS_SOUND_CARD_CHOSEN = sounds::kCardDealt,  // also a card dealt to South
    HEARTS_SOUND_PASS_OK = sounds::kMoveMade,
    HEARTS_SOUND_SWEEP = sounds::kTrickSwept,
    HEARTS_SOUND_PLAY = sounds::kCardPlayed,
    HEARTS_SOUND_QUEEN_OF_SPADES = sounds::kQueenOfSpades,
    HEARTS_SOUND_HEARTS_BROKEN = sounds::kHeartsBroken,
};
