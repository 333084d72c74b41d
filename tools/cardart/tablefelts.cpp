#include "tools/cardart/tablefelts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/cardart/svgdeck.h"
#include "tools/look/drawing.h"

Picture DrawTableFelt(const look::Colour& felt, const look::Colour& light, int width, int height) {
    Picture out = look::Draw(width, height, [&](cairo_t* cr) {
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
    });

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

namespace {

// The design's pattern over the cloth; the light falls from above the middle.
void DrawPattern(cairo_t* cr, const TableDesign& d, int width, int height) {
    const look::Colour& a = d.accent;
    uint32_t state = uint32_t(d.number) * 2654435761u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    switch (d.style) {
        case TableStyle::Felt:
            break;
        case TableStyle::Starry:
        case TableStyle::Dust:
            for (int i = 0; i < (d.style == TableStyle::Dust ? 900 : 260); ++i) {
                const double x = next() * width, y = next() * height,
                             r = 0.6 + next() * (d.style == TableStyle::Dust ? 1.2 : 2.2);
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.25 + 0.5 * next());
                if (d.style == TableStyle::Starry && r > 2.2) {
                    // A four-pointed twinkle.
                    cairo_move_to(cr, x - 3 * r, y);
                    cairo_line_to(cr, x, y - 0.6 * r);
                    cairo_line_to(cr, x + 3 * r, y);
                    cairo_line_to(cr, x, y + 0.6 * r);
                    cairo_close_path(cr);
                    cairo_move_to(cr, x, y - 3 * r);
                    cairo_line_to(cr, x + 0.6 * r, y);
                    cairo_line_to(cr, x, y + 3 * r);
                    cairo_line_to(cr, x - 0.6 * r, y);
                    cairo_close_path(cr);
                } else {
                    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                }
                cairo_fill(cr);
            }
            break;
        case TableStyle::Stripes:
            for (int y = 0; y < height; y += 48) {
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.22);
                cairo_rectangle(cr, 0, y, width, 24);
                cairo_fill(cr);
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.4);
                cairo_rectangle(cr, 0, y + 30, width, 3);
                cairo_fill(cr);
            }
            break;
        case TableStyle::Wavy:
            cairo_set_line_width(cr, 9);
            for (int row = -1; row < height / 36 + 2; ++row) {
                cairo_move_to(cr, 0, row * 36);
                for (int x = 0; x <= width; x += 8)
                    cairo_line_to(cr, x, row * 36 + 7 * std::sin(x / 37.0 + row * 0.9));
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.2 + 0.1 * (row & 1));
                cairo_stroke(cr);
            }
            break;
        case TableStyle::Checkered:
            for (int y = 0; y < height; y += 50)
                for (int x = ((y / 50) & 1) * 50; x < width; x += 100) cairo_rectangle(cr, x, y, 50, 50);
            cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.28);
            cairo_fill(cr);
            break;
        case TableStyle::Dots:
            for (int y = 20, row = 0; y < height; y += 44, ++row)
                for (int x = 20 + (row & 1) * 22; x < width; x += 44)
                    cairo_arc(cr, x, y, 9, 0, 2 * M_PI), cairo_close_path(cr);
            cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.45);
            cairo_fill(cr);
            break;
        case TableStyle::Sky: {
            cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
            cairo_pattern_add_color_stop_rgba(sky, 0, a.R(), a.G(), a.B(), 0.0);
            cairo_pattern_add_color_stop_rgba(sky, 1, a.R(), a.G(), a.B(), 0.55);
            cairo_set_source(cr, sky);
            cairo_paint(cr);
            cairo_pattern_destroy(sky);
            cairo_set_line_width(cr, 2);
            for (int i = 0; i < 14; ++i) {
                const double y = height * (0.35 + 0.05 * i);
                cairo_move_to(cr, 0, y);
                for (int x = 0; x <= width; x += 10) cairo_line_to(cr, x, y + 4 * std::sin(x / 53.0 + i));
                cairo_set_source_rgba(cr, 1, 1, 1, 0.06 + 0.01 * i);
                cairo_stroke(cr);
            }
            break;
        }
        case TableStyle::Ripples:
            cairo_set_line_width(cr, 6);
            for (double r = 20; r < width; r += 26) {
                cairo_arc(cr, width * 0.5, height * 0.45, r, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.16 * std::max(0.2, 1 - r / width));
                cairo_stroke(cr);
            }
            break;
        case TableStyle::Metal:
            cairo_set_line_width(cr, 1);
            for (int y = 0; y < height; ++y) {
                cairo_move_to(cr, 0, y + 0.5);
                cairo_line_to(cr, width, y + 0.5);
                const double v = next();
                cairo_set_source_rgba(cr, v > 0.5 ? 1 : 0, v > 0.5 ? 1 : 0, v > 0.5 ? 1 : 0,
                                      0.08 * std::abs(v - 0.5));
                cairo_stroke(cr);
            }
            break;
        case TableStyle::Sunburst:
            for (int ray = 0; ray < 36; ray += 2) {
                const double a0 = ray * M_PI / 18, a1 = (ray + 1) * M_PI / 18, far = width * 1.2;
                cairo_move_to(cr, width / 2.0, height * 0.42);
                cairo_line_to(cr, width / 2.0 + far * std::cos(a0), height * 0.42 + far * std::sin(a0));
                cairo_line_to(cr, width / 2.0 + far * std::cos(a1), height * 0.42 + far * std::sin(a1));
                cairo_close_path(cr);
            }
            cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.16);
            cairo_fill(cr);
            break;
        case TableStyle::Lines:
            cairo_set_line_width(cr, 2);
            for (int x = -height; x < width; x += 34) {
                cairo_move_to(cr, x, height);
                cairo_line_to(cr, x + height, 0);
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.12 + 0.18 * next());
                cairo_stroke(cr);
            }
            break;
    }
}

}  // namespace

Picture DrawTableBackground(const TableDesign& design, int width, int height) {
    Picture cloth = DrawTableFelt(design.base, design.light, width, height);
    if (design.style == TableStyle::Felt) return cloth;
    // The pattern goes between the cloth and the rail: drawn over a copy, then the rail kept.
    return look::DrawOver(cloth, [&](cairo_t* cr) {
        cairo_rectangle(cr, 10, 10, width - 20, height - 20);
        cairo_clip(cr);
        DrawPattern(cr, design, width, height);
    });
}

Picture DrawRandomTablePreview(int width, int height) {
    Picture cloth = DrawTableFelt(look::kBaize, look::kBaizeLight, width, height);
    return look::DrawOver(cloth, [&](cairo_t* cr) {
        // Three tilted swatches of other tables fanned under a question mark.
        const look::Colour swatches[] = {{26, 70, 124}, look::kWine, {72, 36, 94}};
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, width * (0.3 + 0.2 * i), height * 0.55);
            cairo_rotate(cr, (i - 1) * 0.25);
            cairo_rectangle(cr, -width * 0.16, -height * 0.2, width * 0.32, height * 0.4);
            cairo_set_source_rgb(cr, swatches[i].R(), swatches[i].G(), swatches[i].B());
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, look::kCream.R(), look::kCream.G(), look::kCream.B(), 0.8);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, height * 0.55);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, "?", &extents);
        const double x = (width - extents.width) / 2 - extents.x_bearing;
        const double y = (height - extents.height) / 2 - extents.y_bearing;
        cairo_move_to(cr, x + 3, y + 3);
        cairo_text_path(cr, "?");
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, "?");
        cairo_set_source_rgb(cr, look::kGold.R(), look::kGold.G(), look::kGold.B());
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, look::kGoldDark.R(), look::kGoldDark.G(), look::kGoldDark.B());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

Picture ShrinkPicture(const Picture& in, int width, int height) {
    Picture out(width, height);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * in.height / height, y1 = std::max(y0 + 1, (y + 1) * in.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * in.width / width, x1 = std::max(x0 + 1, (x + 1) * in.width / width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += in.At(sx, sy)[c];
            const unsigned n = unsigned((y1 - y0) * (x1 - x0));
            out.Set(x, y, uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), uint8_t(sum[3] / n));
        }
    }
    return out;
}
