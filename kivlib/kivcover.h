// What a plane's redraw may leave out: its background under views that overwrite it with
// opaque pixels anyway.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kivlib/platform/rect.h"

// The parts of area that no cover overlaps, as rectangles that do not overlap one another; a
// part that continues the part above it with the same sides is joined to it.
std::vector<Rect> SubtractRects(const Rect& area, const std::vector<Rect>& covers);

// The longest stretch of rows of a cel of sprite data whose every record is an opaque copy or
// fill (indices, direct colours, runs of either) over the whole width: the rows that drawing
// at opacity 255 and scale 1, without the diagnostic colours, overwrites whatever was there.
// A rectangle of the cel; empty when there is none or the data does not hold the cel.
Rect FindOpaqueRows(const uint8_t* data, size_t size, int loop, int cel);
