/*
 * Turns one character at a time into an image, using measurements shared by the whole font. Open
 * loads the face and measures printable ASCII to fix one cel height and baseline, so it must
 * succeed before Paint is called. Paint renders the letter into a coverage layer, derives the
 * effects from it, and stacks halo, shadow, outline and fill from back to front on a float canvas.
 * Rounding to bytes happens once at the end, so the stacked layers do not add up rounding errors.
 */
#include "tools/fontbaker/glyphpainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr Rgb kOutline = {28, 20, 14};
constexpr Rgb kShadow = {0, 0, 0};
constexpr float kShadowAlpha = 0.6f;
constexpr float kHaloAlpha = 0.85f;

// A coverage map, 0..1 per pixel.
struct Layer {
    int width = 0;
    int height = 0;
    std::vector<float> value;

    Layer(int w, int h) : width(w), height(h), value(size_t(w) * size_t(h), 0.0f) {}
    // Reads outside the layer give 0, which lets the filters and the shadow look past the edges.
    // Ref has no such check and needs coordinates inside.
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f
                                                           : value[size_t(y) * size_t(width) + size_t(x)];
    }
    float& Ref(int x, int y) { return value[size_t(y) * size_t(width) + size_t(x)]; }
};

// Grows the shape by one pixel: a lone pixel of 1.0 gives 1.0 to its four sides and 0.7 to its
// corners. Writing to a separate layer keeps the growth from feeding on itself.
Layer Dilate(const Layer& in) {
    Layer out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float v = in.At(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Diagonal neighbours count less, for a rounder edge.
                    float weight = dx && dy ? 0.7f : 1.0f;
                    v = std::max(v, in.At(x + dx, y + dy) * weight);
                }
            out.Ref(x, y) = v;
        }
    return out;
}

// Box blur in two passes, across and then down, which needs far fewer reads than a full square.
// With radius 1, a lone 1.0 spreads as 1/9 over 3 by 3 pixels.
Layer Blur(const Layer& in, int radius) {
    Layer across(in.width, in.height), out(in.width, in.height);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d) sum += in.At(x + d, y);
            across.Ref(x, y) = sum * scale;
        }
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d) sum += across.At(x, y + d);
            out.Ref(x, y) = sum * scale;
        }
    return out;
}

// Porter-Duff "over" of a colour with coverage onto premultiplied-free pixels.
void Over(float* pixel, Rgb colour, float alpha) {
    // Also prevents a division by zero: no coverage over an empty pixel would make the total 0.
    if (alpha <= 0) return;
    // Alpha 0.5 over a pixel of 0.6 leaves 0.3 of the old one showing, for a total of 0.8.
    const float under = pixel[3] * (1 - alpha);
    const float total = alpha + under;
    const float c[3] = {float(colour.r), float(colour.g), float(colour.b)};
    for (int i = 0; i < 3; ++i) pixel[i] = (c[i] * alpha + pixel[i] * under) / total;
    pixel[3] = total;
}

}  // namespace

GlyphPainter::GlyphPainter() {
    FT_Init_FreeType(&m_library);
}

GlyphPainter::~GlyphPainter() {
    // The face goes first, because releasing the library also releases the faces it still owns.
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
}

bool GlyphPainter::Open(const std::string& path, const FontStyle& style, int lineHeight) {
    if (m_face) FT_Done_Face(m_face);
    // Cleared so that a failed open does not leave the destructor a face that is already released.
    m_face = nullptr;
    if (!m_library || FT_New_Face(m_library, path.c_str(), 0, &m_face) != 0) {
        std::fprintf(stderr, "fontbaker: cannot open %s\n", path.c_str());
        m_face = nullptr;
        return false;
    }
    m_style = style;
    FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(style.pixels));
    // The ink of the letters and digits sets the baseline; accents above it may be cut.
    m_inkTop = 0;
    m_inkBottom = 0;
    for (uint32_t c = 32; c < 127; ++c) {
        // Uses the same load flags as Paint, so the measured heights match what is painted.
        // Characters that fail to load are skipped.
        if (FT_Load_Char(m_face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
        m_inkTop = std::max(m_inkTop, m_face->glyph->bitmap_top);
        // Rows minus top is the depth below the baseline: 10 rows with a top of 7 reach 3 below.
        m_inkBottom = std::max(m_inkBottom, int(m_face->glyph->bitmap.rows) - m_face->glyph->bitmap_top);
    }
    const int rim = std::max({style.outline ? 1 : 0, style.halo});
    // The shadow falls down and to the right, so it needs room below but none above.
    const int below = std::max(rim, style.shadow ? 1 : 0);
    const int content = rim + m_inkTop + m_inkBottom + below;
    m_celHeight = std::max(lineHeight, content);
    // With an outline, ink 10 above and 3 below, content is 15. A line height of 18 leaves 3
    // spare, so the baseline is 1 + 1 + 10 = 12 and the tallest letter starts at row 2.
    m_baseline = (m_celHeight - content) / 2 + rim + m_inkTop;
    return true;
}

GlyphImage GlyphPainter::Paint(uint32_t codePoint, int spacing) {
    GlyphImage out;
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;
    const bool loaded = codePoint == 0
                            ? FT_Load_Glyph(m_face, 0, flags) == 0
                            : FT_Load_Char(m_face, codePoint == 0xFFFF ? ' ' : codePoint, flags) == 0;
    const FT_GlyphSlot slot = m_face->glyph;
    // Advances come in 64ths of a pixel; adding 32 rounds to nearest, so 500 becomes 8.
    const int advance = loaded ? int((slot->advance.x + 32) >> 6) : 0;
    const bool blank = !loaded || codePoint == 0xFFFF;
    const int left = blank ? 0 : slot->bitmap_left;
    const int inkWidth = blank ? 0 : int(slot->bitmap.width);

    // Room for the effects comes from negative spacing, split to both sides.
    const int room = std::max(-spacing, 0);
    int origin = room / 2;
    // A letter reaching left of its origin (j, y) moves right rather than lose its tail.
    origin += std::max(0, -(origin + left));
    // With spacing -3, advance 8 and left 1, origin is 1 and width is 11, and 11 - 3 gives the
    // advance back. With left -3, origin moves to 3 and the width grows by the same 2.
    int width = std::max(advance - spacing + (origin - room / 2), origin + left + inkWidth);
    width = std::max(width, 1);
    out.width = width;
    out.height = m_celHeight;
    out.pixels.assign(size_t(width) * size_t(m_celHeight) * 4, 0);
    if (blank) return out;

    Layer ink(width, m_celHeight);
    const FT_Bitmap& bitmap = slot->bitmap;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = m_baseline - slot->bitmap_top + row;
        if (y < 0 || y >= m_celHeight) continue;
        // Pitch is the signed byte distance between rows and may differ from the width.
        const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        for (int column = 0; column < inkWidth; ++column) {
            const int x = origin + left + column;
            if (x >= 0 && x < width) ink.Ref(x, y) = float(source[column]) / 255.0f;
        }
    }

    std::vector<float> canvas(size_t(width) * size_t(m_celHeight) * 4, 0.0f);
    auto pixel = [&](int x, int y) { return &canvas[(size_t(y) * size_t(width) + size_t(x)) * 4]; };
    if (m_style.halo > 0) {
        // Two dilations thicken the letter before blurring, so thin strokes keep a dense halo.
        // Halo 3 blurs with radius 2.
        const Layer halo = Blur(Dilate(Dilate(ink)), std::max(m_style.halo - 1, 1));
        for (int y = 0; y < m_celHeight; ++y)
            for (int x = 0; x < width; ++x)
                Over(pixel(x, y), kShadow, std::min(1.0f, halo.At(x, y) * 1.6f) * kHaloAlpha);
    }
    // The shadow is cast from the outlined shape, so the rim does not hide it.
    const Layer body = m_style.outline ? Dilate(ink) : ink;
    if (m_style.shadow) {
        for (int y = 0; y < m_celHeight; ++y)
            for (int x = 0; x < width; ++x) Over(pixel(x, y), kShadow, body.At(x - 1, y - 1) * kShadowAlpha);
    }
    if (m_style.outline) {
        // Paints the whole grown letter, not just a ring; the fill then covers the inside, and its
        // soft edges blend into the outline colour.
        for (int y = 0; y < m_celHeight; ++y)
            for (int x = 0; x < width; ++x) Over(pixel(x, y), kOutline, body.At(x, y));
    }
    // With baseline 12 and ink top 10, row 2 has the top colour, row 7 is halfway, and row 12
    // onward has the bottom colour.
    const int capTop = m_baseline - m_inkTop;
    for (int y = 0; y < m_celHeight; ++y) {
        // The gradient runs from the tallest letter's top to the baseline.
        const float t = std::clamp(float(y - capTop) / float(std::max(m_inkTop, 1)), 0.0f, 1.0f);
        const Rgb fill = {uint8_t(std::lround(m_style.top.r + (m_style.bottom.r - m_style.top.r) * t)),
                          uint8_t(std::lround(m_style.top.g + (m_style.bottom.g - m_style.top.g) * t)),
                          uint8_t(std::lround(m_style.top.b + (m_style.bottom.b - m_style.top.b) * t))};
        for (int x = 0; x < width; ++x) Over(pixel(x, y), fill, ink.At(x, y));
    }

    for (size_t i = 0; i < canvas.size(); i += 4) {
        const uint8_t alpha = uint8_t(std::lround(std::clamp(canvas[i + 3], 0.0f, 1.0f) * 255.0f));
        // Fully transparent pixels keep the zeros they were assigned, whatever colour the canvas
        // holds.
        if (alpha == 0) continue;
        for (int c = 0; c < 3; ++c)
            out.pixels[i + size_t(c)] = uint8_t(std::lround(std::clamp(canvas[i + size_t(c)], 0.0f, 255.0f)));
        out.pixels[i + 3] = alpha;
    }
    return out;
}
