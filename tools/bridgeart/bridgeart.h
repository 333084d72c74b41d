// The Bridge table's dialog pictures: the bidding box, the bid buttons, the suit symbols, the
// auction grids and the play summary.
#pragma once

#include <filesystem>

namespace menuart {

bool WriteBridgeSprites(const std::filesystem::path& folder);

}  // namespace menuart
