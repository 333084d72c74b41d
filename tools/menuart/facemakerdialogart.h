// The face maker's and the face choosers' pictures: the face maker's backdrop, its buttons, piece
// cells, page and category buttons, the side selector and skin swatches; the voice button and
// list; the face frame and the way to the face maker.
#pragma once

#include <filesystem>

namespace menuart {

bool WriteFaceMakerSprites(const std::filesystem::path& folder);

}  // namespace menuart
