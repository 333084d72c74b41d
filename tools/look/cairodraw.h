// The drawing helpers every Cairo picture of the asset tools uses: colour mixing, rounded
// rectangles, vertical gradients, centred text and the surface turned into a picture.
#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>

#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace look {

inline Colour Mix(const Colour& a, const Colour& b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

inline void SetColour(cairo_t* cr, const Colour& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.R(), c.G(), c.B(), alpha);
}

inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kPi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

inline void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                             double alpha = 1) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.R(), top.G(), top.B(), alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.R(), bottom.G(), bottom.B(), alpha);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// Text in DejaVu Sans centred on (cx, cy).
inline void CentredText(cairo_t* cr, const char* text, double cx, double cy, double size,
                        const Colour& colour, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    SetColour(cr, colour);
    cairo_show_text(cr, text);
}

// Runs a drawing on a transparent surface of the size and returns the picture.
inline Picture Draw(int width, int height, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Picture out;
    CopySurfaceToPicture(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                         width, height, out);
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace look
