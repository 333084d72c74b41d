// The nine Spite and Malice reward triggers with their base values and the percent each skill
// level and match target gives, and the priced value of a trigger for a player's options.
#pragma once

#include <span>

#include "Card/spite/spitegamedata.h"

struct SpiteRewardRow {
    int id;
    const char* nameKey;
    const char* descriptionKey;
    int base;
    int skillPercent[3];   // beginner, intermediate, expert
    int targetPercent[3];  // match to 25, 50, 100
};

std::span<const SpiteRewardRow> GetSpiteRewardRows();
// 0 for a trigger not in the table. Match play scales the skill's value by the target's percent.
int PriceSpiteReward(int trigger, const SpiteGameData& options);
