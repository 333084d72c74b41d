#include "tools/cardart/cardindex.h"

#include <cairo.h>

#include <algorithm>

#include "tools/look/drawing.h"

namespace cardindex {

const char* const kRankText[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const kSuitText[] = {"", "\xe2\x99\xa3", "\xe2\x99\xa6", "\xe2\x99\xa5", "\xe2\x99\xa0"};

constexpr double kTop = 2;  // the glyphs' top row
constexpr double kLeft = 2;
// The suit under the rank starts below the rows a card laid 17 or 18 pixels lower shows through
// its rounded corner.
constexpr double kUnderTop = 22;

// The deck's own ink colour inside the box: its darkest pixel for black suits, its most
// saturated one for red suits.
look::Colour InkColour(const Picture& face, const CardIndexBox& box, bool red) {
    look::Colour best{0, 0, 0};
    int bestScore = -1;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint8_t* p = face.At(x, y);
            if (p[3] < 250) continue;
            const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            const int score = red ? (p[0] - std::max(p[1], p[2])) : 255 - hi;
            if (red && hi - lo < 90) continue;
            if (score > bestScore) bestScore = score, best = {p[0], p[1], p[2]};
        }
    return best;
}

// A glyph scaled so its ink is `height` pixels tall, its ink's top-left corner at (x, y);
// answers the ink's right edge.
double DrawGlyph(cairo_t* cr, const char* text, const char* family, bool bold, double x, double y,
                 double height, double squeeze) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    const double scale = height / e.height;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale * squeeze, scale);
    cairo_move_to(cr, -e.x_bearing, -e.y_bearing);
    cairo_text_path(cr, text);
    cairo_restore(cr);
    cairo_fill(cr);
    return x + e.width * scale * squeeze;
}

void DrawIndex(Picture& face, int suit, int rank, const CardIndexBox& box) {
    const double rankHeight = box.rankHeight, suitHeight = box.rankHeight - 1;
    const uint8_t* paper = face.At(box.left, face.height / 2);
    const look::Colour ink = InkColour(face, box, suit == 2 || suit == 3);
    const uint8_t r = paper[0], g = paper[1], b = paper[2];
    // The rounded corner's outline stays.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (x + y >= 7) face.Set(x, y, r, g, b);
    face = look::DrawOver(face, [&](cairo_t* cr) {
        look::SetColour(cr, ink);
        // "10" keeps the width of one wide figure.
        const double squeeze = rank == 10 ? 0.72 : 1.0;
        const double rankRight =
            DrawGlyph(cr, kRankText[rank], "DejaVu Sans Condensed", true, kLeft, kTop, rankHeight, squeeze);
        cairo_text_extents_t e;
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 100);
        cairo_text_extents(cr, kSuitText[suit], &e);
        const double suitWidth = e.width * suitHeight / e.height;
        // Beside the rank, with the paper cleared under it over a picture's frame.
        const double besideX = rankRight + 1;
        look::SetColour(cr, look::Colour{r, g, b});
        cairo_rectangle(cr, besideX - 1, kTop - 1, suitWidth + 2, suitHeight + 2);
        cairo_fill(cr);
        look::SetColour(cr, ink);
        DrawGlyph(cr, kSuitText[suit], "DejaVu Sans", false, besideX, kTop + (rankHeight - suitHeight) / 2,
                  suitHeight, 1.0);
        // Under the rank, centred on it.
        const double underX = std::max(1.0, (kLeft + rankRight - suitWidth) / 2);
        DrawGlyph(cr, kSuitText[suit], "DejaVu Sans", false, underX, kUnderTop, suitHeight, 1.0);
    });
}

}  // namespace cardindex

void FitCardIndex(Picture& face, int suit, int rank, const CardIndexBox& box) {
    cardindex::DrawIndex(face, suit, rank, box);
    Picture turned = RotateQuarterTurns(face, 2);
    cardindex::DrawIndex(turned, suit, rank, box);
    face = RotateQuarterTurns(turned, 2);
}
