// Paints one font's glyphs with FreeType into red, green, blue, alpha images, with the effects
// the baked fonts use: a vertical fill gradient, a one-pixel outline, a drop shadow and a soft
// halo.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/look/palette.h"

using Rgb = look::Colour;

struct FontStyle {
    const char* face;  // file name in the DejaVu folder
    int pixels;        // pixels per em
    Rgb top;           // fill at the top of the letters
    Rgb bottom;        // fill at the baseline and below
    bool outline = false;
    bool shadow = false;
    int halo = 0;  // radius of the dark halo
};

struct GlyphImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // red, green, blue, alpha, top row first
};

class GlyphPainter {
public:
    GlyphPainter();
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // False (with a message) when the face cannot be opened.
    bool Open(const std::string& path, const FontStyle& style, int lineHeight);

    // spacing: what the engine adds to every cel width to get the advance. Negative spacing
    // leaves room for the effects beside the letter; the cel is as wide as the letter's own
    // advance less the spacing. A null code point paints the missing-glyph shape; a blank
    // cel for a code point of 0xFFFF.
    GlyphImage Paint(uint32_t codePoint, int spacing);
    int CelHeight() const { return m_celHeight; }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    FontStyle m_style{};
    int m_baseline = 0;
    int m_celHeight = 0;
    int m_inkTop = 0;
    int m_inkBottom = 0;
};
