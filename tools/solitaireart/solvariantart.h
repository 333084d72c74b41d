// The solitaire variants' own pictures of the menu-art tool: the stock reset and redeal
// buttons, the money plaque, the bowling score sheet and bowler marker, and the slide row buttons.
#pragma once

#include <filesystem>

#include "tools/menuart/drawing.h"

namespace menuart {

bool WriteSolVariantSprites(const std::filesystem::path& folder);

}  // namespace menuart
