#include "tools/cardart/tablefelts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/cardart/svgdeck.h"

Picture DrawTableFelt(const look::Colour& felt, const look::Colour& light, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Soft light from above the middle of the table, falling off towards the rail.
    const double cx = width / 2.0, cy = height * 0.42, reach = std::hypot(width, height) * 0.62;
    cairo_pattern_t* lamp = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    cairo_pattern_add_color_stop_rgb(lamp, 0, light.R(), light.G(), light.B());
    cairo_pattern_add_color_stop_rgb(lamp, 0.55, felt.R(), felt.G(), felt.B());
    cairo_pattern_add_color_stop_rgb(lamp, 1, felt.R() * 0.55, felt.G() * 0.55, felt.B() * 0.55);
    cairo_set_source(cr, lamp);
    cairo_paint(cr);
    cairo_pattern_destroy(lamp);
    // A thin gold inlay inside the rail.
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, look::kGold.R(), look::kGold.G(), look::kGold.B(), 0.35);
    cairo_rectangle(cr, 14.5, 14.5, width - 29, height - 29);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Picture out;
    CopySurfaceToPicture(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                         width, height, out);
    cairo_surface_destroy(surface);

    // The nap: a fixed fine grain, a shade lighter or darker per pixel, so broad areas do not band.
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int((state >> 24) % 7) - 3;
            uint8_t* p = out.At(x, y);
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(int(p[c]) + grain, 0, 255));
            // The wooden rail, darker at its outer edge.
            const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            if (edge < 10) {
                const double shade = 0.6 + 0.04 * edge;
                p[0] = uint8_t(look::kWood.r * shade + grain);
                p[1] = uint8_t(look::kWood.g * shade + grain);
                p[2] = uint8_t(look::kWood.b * shade + grain);
            }
            p[3] = 255;
        }
    }
    return out;
}
