// The War table's picture and sound numbers, shared by the game and the tool that draws them.
#pragma once

#include "shell/look/soundnumbers.h"

// The game's picture on the main menu's wheel.
constexpr int WAR_WHEEL_PICTURE = 3100933;
// The battlefield table.
constexpr int WAR_TABLE_PICTURE = 4056;
// Explosions, 12 cels each: the hit of a war, and two misses that fall short.
constexpr int WAR_EXPLOSION_HIT = 2387;
constexpr int WAR_EXPLOSION_MISS1 = 2388;
constexpr int WAR_EXPLOSION_MISS2 = 2389;
constexpr int WAR_EXPLOSION_CELS = 12;
// The explosion cel at which a war's target is destroyed.
constexpr int WAR_EXPLOSION_HIT_CEL = 6;
// The helicopter, its rotor turning through the cels.
constexpr int WAR_HELICOPTER = 2390;
constexpr int WAR_HELICOPTER_CELS = 4;
// Units: live south and north, each aim a first cel and three firing cels after it; wrecks;
// the marks under the units.
constexpr int WAR_UNIT_SOUTH = 2391;
constexpr int WAR_UNIT_NORTH = 2394;
constexpr int WAR_UNIT_CELS = 21;
constexpr int WAR_WRECK_SOUTH = 2399;
constexpr int WAR_WRECK_NORTH = 2402;
constexpr int WAR_UNIT_MARK = 2395;

// Sounds, as the sound tool names them.
constexpr int WAR_SOUND_CARD = sounds::kCardDealt;
constexpr int WAR_SOUND_WAR = sounds::kTaDum;
constexpr int WAR_SOUND_HUMAN_WON = sounds::kBattleWon;
constexpr int WAR_SOUND_REPLACE = sounds::kUnitDestroyedAndReplaced;
constexpr int WAR_SOUND_TWO_LOST = sounds::kTwoUnitsDestroyed;
constexpr int WAR_SOUND_COMPUTER_WON = sounds::kBattleLost;
constexpr int WAR_SOUND_LOST_MANY = sounds::kManyUnitsDestroyed;
constexpr int WAR_SOUND_LOST_ONE = sounds::kUnitDestroyed;
constexpr int WAR_SOUND_ARRIVE = sounds::kUnitArrives;
constexpr int WAR_SOUND_FIRE = sounds::kShot;
constexpr int WAR_SOUND_EXPLOSION = sounds::kExplosion;
