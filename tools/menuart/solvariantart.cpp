/*
 * Draws two push buttons and a plaque with cairo and saves each under its sprite number.
 * WriteSolVariantSprites builds every picture before it writes the first one. Each button hands
 * StateCels a function that paints a single look, and both buttons take their symbol from
 * TurnArrows and their ink from InkOf, so a change to either helper shows on both.
 */
#include "tools/menuart/solvariantart.h"

#include <cairo.h>

#include <cmath>

#include "tools/look/palette.h"

namespace menuart {

namespace {

constexpr int kStockResetView = 1030;
constexpr int kReDealView = 1032;
constexpr int kMoneyPlaque = 3101000;

Colour InkOf(Look look) {
    return look == kDisabled ? Mix(look::kCream, look::kWood, 0.55) : look::kCream;
}

// A circle of two arrows: the waste turned back into the stock.
void TurnArrows(cairo_t* cr, double cx, double cy, double r, const Colour& ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2.2);
    for (int half = 0; half < 2; ++half) {
        // Each arc stops 0.35 radians short of its half circle at both ends, leaving gaps of 0.7
        // radians for the arrowheads: the first runs from 0.35 to about 2.79, the second from
        // about 3.49 to 5.93.
        const double start = half * M_PI + 0.35, end = start + M_PI - 0.7;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, start, end);
        cairo_stroke(cr);
        const double hx = cx + r * std::cos(end), hy = cy + r * std::sin(end);
        // (tx, ty) points along the circle in the drawing direction and (nx, ny) outward from its
        // centre. The head reaches 4 ahead of the arc's end and 1 behind it, and is 8 wide at its
        // base.
        const double tx = -std::sin(end), ty = std::cos(end);
        const double nx = std::cos(end), ny = std::sin(end);
        cairo_move_to(cr, hx + 4 * tx, hy + 4 * ty);
        cairo_line_to(cr, hx + 4 * nx - 1 * tx, hy + 4 * ny - 1 * ty);
        cairo_line_to(cr, hx - 4 * nx - 1 * tx, hy - 4 * ny - 1 * ty);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// Where the stock lay: a card-wide button with the turn arrows over its caption.
std::vector<Cel> StockResetButton() {
    return StateCels([](Look look) {
        Picture button = PushButton(77, 46, look, nullptr, 8);
        return look::DrawOver(button, [&](cairo_t* cr) {
            // Pressed, the symbol and the caption move down together by one unit.
            const double lift = look == kPressed ? 1 : 0;
            TurnArrows(cr, 38.5, 17 + lift, 9, InkOf(look));
            Text(cr, "Turn", 38.5, 36 + lift, 11, InkOf(look), true);
        });
    });
}

// Three fanned cards with a curved arrow: the cards shuffled and dealt again.
std::vector<Cel> ReDealButton() {
    return StateCels([](Look look) {
        Picture button = PushButton(88, 22, look, nullptr, 7);
        return look::DrawOver(button, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            cairo_save(cr);
            cairo_translate(cr, 0, lift);
            TurnArrows(cr, 13, 11, 6, InkOf(look));
            cairo_restore(cr);
            Text(cr, "Redeal", 52, 11 + lift, 11, InkOf(look), true);
        });
    });
}

// The money plaque under the balance: a brass-edged wooden tag, clear of the undo button below.
Picture MoneyPlaque() {
    return Draw(104, 18, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 103, 17, 5);
        VerticalGradient(cr, 0, 18, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, 12.5, 2.5, 79, 13, 4);
        SetColour(cr, look::kDeepBlue, 0.55);
        cairo_fill(cr);
        // The pins sit 45.5 either side of the middle at 52, in the margins left beside the dark
        // inset.
        for (double x : {6.5, 97.5}) {
            cairo_arc(cr, x, 9, 1.6, 0, 2 * M_PI);
            SetColour(cr, look::kGold);
            cairo_fill(cr);
        }
    });
}

}  // namespace

bool WriteSolVariantSprites(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = {
        {kStockResetView, StockResetButton()},
        {kReDealView, ReDealButton()},
        {kMoneyPlaque, {{MoneyPlaque(), 0, 0}}},
    };
    // The first failed write ends the run, so later sprites are not attempted.
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
