// The Four Tricks pictures named with the game, shared by its row and the tool that draws them.
#pragma once

#include <cstdint>

namespace fourtricks_pictures {

// The game's picture on the main menu's wheel.
constexpr int32_t kWheel = 3199916;

}  // namespace fourtricks_pictures
