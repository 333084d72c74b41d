// The card tables' felts: a lit baize with a fine nap and a dark rail round the edge.
#pragma once

#include "tools/look/palette.h"
#include "tools/look/picture.h"

// The ordinary table in the project's green, and the replay table in deep blue.
Picture DrawTableFelt(const look::Colour& felt, const look::Colour& light, int width, int height);
