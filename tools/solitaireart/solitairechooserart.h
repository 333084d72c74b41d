// The solitaire chooser's pictures: its table, the game buttons with their names, the favourite
// box, a miniature of every game's opening layout, and the main menu's picture of the game.
#pragma once

#include <filesystem>

namespace menuart {

bool WriteSolitaireChooserSprites(const std::filesystem::path& folder);

}  // namespace menuart
