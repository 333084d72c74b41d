// The rewards catalogue's face-maker items: each a face wearing what the item's name says,
// drawn with the faces' own kit and shrunk to the catalogue's 64 x 64 picture.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/faceart/draw.h"

namespace faceart {

// Writes the 35 pictures into the folder and adds them to `sheet`; false when one fails.
bool WriteCatalogueFaces(const std::filesystem::path& folder, std::vector<Picture>& sheet);

}  // namespace faceart
