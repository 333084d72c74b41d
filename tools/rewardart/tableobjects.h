// The table decorations that stand still: each drawn as its name says in the 64 x 64 box of a
// decoration, resting on the box's floor (y 58), with the shading helpers the animated ones share.
#pragma once

#include <cairo.h>

#include "tools/look/drawing.h"

namespace rewardart {

// The soft shadow a decoration stands on.
void Base(cairo_t* cr, const look::Colour& c);
// A lit sphere.
void Ball(cairo_t* cr, double x, double y, double r, const look::Colour& c);
// The still decoration of that index among the decorations (0 to 119); false when the index
// has no still drawing here.
bool DrawTableObject(cairo_t* cr, int index);

}  // namespace rewardart
