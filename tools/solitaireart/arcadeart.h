// The timed arcade solitaires' pictures of the menu-art tool: each game's table, drawn over the
// arcade felt with plates where the clock, the score and the game's counters show, and the tower
// badges of the three-towers game.
#pragma once

#include <filesystem>

#include "tools/menuart/drawing.h"

namespace menuart {

bool WriteArcadeSprites(const std::filesystem::path& folder);

}  // namespace menuart
