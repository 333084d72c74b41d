// The solitaire table's pictures of the menu-art tool.
#pragma once

#include <filesystem>

#include "tools/menuart/drawing.h"

namespace menuart {

bool WriteSolitaireSprites(const std::filesystem::path& folder);

}  // namespace menuart
