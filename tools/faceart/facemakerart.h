// The face maker's pieces: the face archive, the piece catalogue and the default faces.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/look/picture.h"

namespace faceart {

// Writes the catalogue into mainFolder, "1020000.prf" and the "FaceCreator" default faces into
// programFolder; faces gets a few made-up faces for the contact sheet.
bool WriteFacePieces(const std::filesystem::path& mainFolder, const std::filesystem::path& programFolder,
                     std::vector<Picture>& faces);

}  // namespace faceart
