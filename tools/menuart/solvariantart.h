// The solitaire variants' own pictures of the menu-art tool: the stock reset and redeal
// buttons and the money plaque.
#pragma once

#include <filesystem>

#include "tools/menuart/drawing.h"

namespace menuart {

bool WriteSolVariantSprites(const std::filesystem::path& folder);

}  // namespace menuart
