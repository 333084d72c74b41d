// The looks of the computer characters, by their names in the character table.
#pragma once

#include <string>

#include "tools/faceart/draw.h"

namespace faceart {

Face CharacterFace(const char* name);

}  // namespace faceart
