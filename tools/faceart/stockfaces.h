// The looks of the ready-made faces a human player can wear: one per record of the shell's
// stock tables, each told apart by skin, hair, features and clothes.
#pragma once

#include "tools/faceart/draw.h"

namespace faceart {

// Stock face n (0 to 89); the same n always gives the same face.
Face StockFace(int n);

}  // namespace faceart
