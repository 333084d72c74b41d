// Cairo drawing helpers of the asset tools that draw scenes and overlays, and the writer of
// their sprites: direct-colour cels cropped to what they cover, each placed by its origin.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace look {

// A cel and where its top-left corner lies relative to the view's anchor.
struct PlacedCel {
    Picture picture;
    int originX = 0;
    int originY = 0;
};

inline Colour Mix(const Colour& a, const Colour& b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

inline void SetColour(cairo_t* cr, const Colour& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.R(), c.G(), c.B(), alpha);
}

inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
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

// A soft round glow of the colour, fading out at the radius.
inline void Glow(cairo_t* cr, double cx, double cy, double radius, const Colour& c, double alpha) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, c.R(), c.G(), c.B(), alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 1, c.R(), c.G(), c.B(), 0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// A five-pointed star path.
inline void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double turn = 0) {
    for (int i = 0; i < 10; ++i) {
        const double a = turn - M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A closed path through the points.
inline void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Text centred on a point, filled with the colour over a dark outline.
inline void CentredText(cairo_t* cr, const char* text, double cx, double cy, double size, const Colour& fill,
                        const Colour& outline, double outlineWidth, bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, text);
    if (outlineWidth > 0) {
        SetColour(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
}

// Runs a drawing on a surface that starts as the picture (transparent when null) and returns
// the result.
inline Picture DrawOn(int width, int height, const Picture* start,
                      const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (start) {
        // Cairo keeps premultiplied colours.
        for (int y = 0; y < height && y < start->height; ++y)
            for (int x = 0; x < width && x < start->width; ++x) {
                const uint8_t* p = start->At(x, y);
                auto pre = [&](uint8_t c) { return uint32_t((c * p[3] + 127) / 255); };
                reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride))[x] =
                    uint32_t(p[3]) << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
            }
        cairo_surface_mark_dirty(surface);
    }
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Picture out;
    CopySurfaceToPicture(data, stride, width, height, out);
    cairo_surface_destroy(surface);
    return out;
}

// Runs a drawing on a transparent surface of the size and returns the picture.
inline Picture Draw(int width, int height, const std::function<void(cairo_t*)>& draw) {
    return DrawOn(width, height, nullptr, draw);
}

// Runs a drawing over a copy of the picture.
inline Picture DrawOver(const Picture& base, const std::function<void(cairo_t*)>& draw) {
    return DrawOn(base.width, base.height, &base, draw);
}

// Writes "<number>.tex": each cel cropped to its covered pixels, its origin moved to match. A
// cel that covers nothing keeps one clear pixel. Indexed cels share one palette of 256 colours
// and take a quarter of the room of direct-colour ones.
inline bool WriteSprite(const std::filesystem::path& folder, int number, const std::vector<PlacedCel>& cels,
                        const char* tool, bool indexed) {
    constexpr int kIndexedWithAlpha = 4;
    TEX tex;
    if (indexed) {
        for (const PlacedCel& cel : cels)
            tex.AddColors(cel.picture.pixels.data(), cel.picture.width, cel.picture.height);
        tex.BuildPalette();
    }
    for (const PlacedCel& cel : cels) {
        const Picture& p = cel.picture;
        int left = p.width, top = p.height, right = 0, bottom = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y)[3]) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        if (right <= left) left = top = 0, right = bottom = 1;
        Picture crop(right - left, bottom - top);
        for (int y = top; y < bottom && y < p.height; ++y)
            for (int x = left; x < right && x < p.width; ++x) {
                const uint8_t* s = p.At(x, y);
                crop.Set(x - left, y - top, s[0], s[1], s[2], s[3]);
            }
        tex.AddCel(crop.pixels.data(), crop.width, crop.height, indexed ? kIndexedWithAlpha : TEX_KIND_DIRECT,
                   false);
        tex.SetOrigin(cel.originX + left, cel.originY + top);
    }
    const std::vector<uint8_t> bytes = tex.ToBytes();
    const std::string path = (folder / (std::to_string(number) + ".tex")).string();
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
        return false;
    }
    return true;
}

// A sprite's number and its cels, as a tool lists what it writes.
struct NumberedSprite {
    int number;
    std::vector<PlacedCel> cels;
};

// WriteSprite for each of the list; false at the first that fails.
inline bool WriteSprites(const std::filesystem::path& folder, const std::vector<NumberedSprite>& sprites,
                         const char* tool, bool indexed) {
    for (const NumberedSprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels, tool, indexed)) return false;
    return true;
}

}  // namespace look
