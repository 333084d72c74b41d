// What the Spite and Malice settings page shows and stores, apart from its controls: the item
// selected in each group for a player's options, the options those items store, whether the
// targets can be chosen and whether a change needs a new game.
#pragma once

#include "Card/spite/spitegamedata.h"

struct SpiteSettingsChoice {
    int skillItem = 1;    // beginner, intermediate, expert
    int centersItem = 1;  // three, four
    int scoringItem = 0;  // single games, match play
    int targetItem = 0;   // 25, 50, 100; -1 none
};

SpiteSettingsChoice ReadSpiteSettingsChoice(const SpiteGameData& stored);
// The options of the choice over `stored`; the statistics stay.
SpiteGameData ApplySpiteSettingsChoice(const SpiteSettingsChoice& choice, const SpiteGameData& stored);
// The targets are for match play only.
inline bool AreSpiteTargetsEnabled(const SpiteSettingsChoice& choice) {
    return choice.scoringItem != 0;
}
// Only the center piles, the scoring mode and, in match play, the target need a new game, and
// only while one is in progress; the skill level never does.
bool SpiteSettingsNeedRestart(const SpiteSettingsChoice& choice, const SpiteGameData& stored,
                              bool gameInProgress);
