// What a plane's redraw may leave out: its background under views that overwrite it with
// opaque pixels anyway.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kivlib/platform/rect.h"

class kivFeature;
class kivView;

// The parts of area that no cover overlaps, as rectangles that do not overlap one another; a
// part that continues the part above it with the same sides is joined to it.
std::vector<Rect> SubtractRects(const Rect& area, const std::vector<Rect>& covers);

// The longest stretch of rows of a cel of sprite data whose every record is an opaque copy or
// fill (indices, direct colours, runs of either) over the whole width: the rows that drawing
// at opacity 255 and scale 1, without the diagnostic colours, overwrites whatever was there.
// A rectangle of the cel; empty when there is none or the data does not hold the cel.
Rect FindOpaqueRows(const uint8_t* data, size_t size, int loop, int cel);

// Says that the view's drawing is its cel and nothing else, so that the rows its cel fills
// opaquely need nothing drawn beneath them first. A class that draws more or other than its
// cel must not say so.
void SetDrawsOnlyItsCel(kivView& view, bool only);
// For a feature that has said so: a rectangle (plane coordinates) whose every pixel its Draw
// overwrites with an opaque colour, as it is now. False when there is none.
bool GetOpaqueCover(const kivFeature& feature, Rect& cover);
