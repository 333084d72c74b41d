/*
 * Paints table backgrounds with Cairo and returns them as pictures. DrawTableFelt lays the base: a
 * radial light, a gold inlay, then a pixel pass that adds grain and a wooden rail.
 * DrawTableBackground clips to the cloth inside the rail and hands the design to DrawPattern,
 * which switches on the style and calls the small motif painters with positions from a generator
 * seeded by the design's number. DrawRandomTablePreview builds on the same base, and ShrinkPicture
 * averages a finished picture down. Nothing is kept between calls, but the rail's width must agree
 * between the pixel pass and the clip.
 */
#include "tools/cardart/tablefelts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "tools/cardart/svgdeck.h"
#include "tools/look/drawing.h"

// Cairo draws the light and the inlay first, then the loop edits the finished pixels in place. The
// grain has to come second because it is added to the colours Cairo left, and the rail replaces
// cloth and light at the edge.
Picture DrawTableFelt(const look::Colour& felt, const look::Colour& light, int width, int height) {
    Picture out = look::Draw(width, height, [&](cairo_t* cr) {
        // Soft light from above the middle of the table, falling off towards the rail.
        const double cx = width / 2.0, cy = height * 0.42, reach = std::hypot(width, height) * 0.62;
        // At 800 by 600 the centre is (400, 252) and the reach 0.62 * 1000 = 620, while the
        // farthest corner is about 530 away, so the darkest stop is approached there but not met.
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
        // The line is centred 14.5 pixels in and 1.5 wide, so it covers about 13.75 to 15.25,
        // clear of the rail on pixels 0 to 9. The 29 is twice 14.5.
        cairo_rectangle(cr, 14.5, 14.5, width - 29, height - 29);
        cairo_stroke(cr);
    });

    // The nap: a fixed fine grain, a shade lighter or darker per pixel, so broad areas do not band.
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte modulo 7 gives 0 to 6, less 3 gives -3 to 3. It comes from the high
            // bits because the low bits of such a generator repeat after short periods. Red, green
            // and blue get the same step, so the nap changes lightness rather than hue.
            const int grain = int((state >> 24) % 7) - 3;
            uint8_t* p = out.At(x, y);
            // Without the clamp a channel of 1 with a grain of -3 would wrap to 254 when narrowed
            // to a byte.
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(int(p[c]) + grain, 0, 255));
            // The wooden rail, darker at its outer edge.
            const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            if (edge < 10) {
                // Edge is the distance to the nearest side: 0 on the outermost pixel gives a shade
                // of 0.6, 9 on the innermost rail pixel gives 0.96. The wood keeps the pixel's
                // grain.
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

void Source(cairo_t* cr, const look::Colour& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.R(), c.G(), c.B(), alpha);
}

// A leopard's rosette: a broken dark ring round a warmer middle.
void Rosette(cairo_t* cr, double x, double y, double r, double turn, const look::Colour& ring,
             const look::Colour& middle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, 1, 0.8);
    cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
    Source(cr, middle, 0.7);
    cairo_fill(cr);
    cairo_set_line_width(cr, r * 0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Source(cr, ring);
    // The arcs cover 0 to 1.5, 2.1 to 3.6 and 4.2 to 5.7 radians, leaving gaps near 0.6. The round
    // caps take about 0.19 at either end of a gap, so the ring still reads as broken. Stroking
    // inside the loop empties the path, which keeps Cairo from joining one arc to the next.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 0, 0, r, k * 2.1, k * 2.1 + 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A playing card lying on the table, turned, with its corner index and a middle pip.
void LyingCard(cairo_t* cr, double x, double y, double turn, int suit, int rank) {
    // Suits count from 0 here, in the order spades, hearts, diamonds, clubs, unlike the 1 clubs to
    // 4 spades of SvgDeck, and rank 0 is the ace. DrawPattern passes 0 to 3 and 0 to 12.
    static const char* const kSuits[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    static const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    look::RoundedRect(cr, -30, -42, 60, 84, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 3, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    look::RoundedRect(cr, -30, -42, 60, 84, 5);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const bool red = suit == 1 || suit == 2;
    if (red)
        cairo_set_source_rgb(cr, 0.75, 0.1, 0.12);
    else
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, -26, -27);
    cairo_show_text(cr, kRanks[rank % 13]);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, -26, -14);
    cairo_show_text(cr, kSuits[suit % 4]);
    cairo_set_font_size(cr, 34);
    cairo_text_extents_t e;
    cairo_text_extents(cr, kSuits[suit % 4], &e);
    // Text is placed by its baseline origin, not by its box. Taking off half the box and the
    // bearing puts the middle of the pip's ink on the card's centre, which is the origin here.
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_show_text(cr, kSuits[suit % 4]);
    cairo_restore(cr);
}

// A branch and its twigs, each shorter and thinner than the last.
void Branch(cairo_t* cr, double x, double y, double angle, double length, double width, int depth,
            const std::function<double()>& next) {
    const double ex = x + length * std::cos(angle), ey = y + length * std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + length * 0.4 * std::cos(angle + 0.2), y + length * 0.4 * std::sin(angle + 0.2),
                   x + length * 0.7 * std::cos(angle - 0.15), y + length * 0.7 * std::sin(angle - 0.15), ex,
                   ey);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Leaving before the random draws ends the recursion. A start depth of 4 gives five levels,
    // from 31 strokes if the splits have two twigs to 121 if they have three.
    if (depth == 0) return;
    const int twigs = 2 + int(next() * 2);
    for (int t = 0; t < twigs; ++t) {
        // A twig starts 45 to 95 per cent along the straight line between the stem's ends, leans
        // up to 0.8 radians from it and has 45 to 65 per cent of its length. A width of 14 goes
        // 7.7, 4.2, 2.3, 1.3, with a floor of 1.
        const double at = 0.45 + 0.5 * next();
        Branch(cr, x + (ex - x) * at, y + (ey - y) * at, angle + (next() - 0.5) * 1.6,
               length * (0.45 + 0.2 * next()), std::max(1.0, width * 0.55), depth - 1, next);
    }
}

// A fir: a trunk under three tiers of boughs.
void Fir(cairo_t* cr, double x, double base, double height) {
    const double w = height * 0.42;
    cairo_rectangle(cr, x - height * 0.03, base - height * 0.12, height * 0.06, height * 0.12);
    cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        // For a height of 100 with the base at 0 the tiers run from -100 to -34, -78 to -22 and
        // -56 to -10. The last one overlaps the top of the trunk, which starts at -12.
        const double top = base - height + tier * height * 0.22,
                     bottom = base - height * 0.1 - (2 - tier) * height * 0.12;
        const double half = w * (0.5 + 0.25 * tier);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A scallop shell: ribs fanned from the hinge, its rim scalloped.
void Scallop(cairo_t* cr, double x, double y, double size, double turn, const look::Colour& c) {
    constexpr int kRibs = 9;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    const double a0 = -M_PI / 2 - 1.1, step = 2.2 / kRibs;
    cairo_move_to(cr, 0, 0);
    for (int k = 0; k < kRibs; ++k) {
        const double a = a0 + k * step, mid = a + step / 2;
        cairo_line_to(cr, size * std::cos(a), size * std::sin(a));
        // The curve's handles sit at 0.2 and 0.8 of the step and at 1.12 of the size, so the rim
        // swells to about 1.09 of the size between ribs and returns to it at the ribs.
        cairo_curve_to(cr, size * 1.12 * std::cos(a + step * 0.2), size * 1.12 * std::sin(a + step * 0.2),
                       size * 1.12 * std::cos(mid + step * 0.3), size * 1.12 * std::sin(mid + step * 0.3),
                       size * std::cos(a + step), size * std::sin(a + step));
    }
    cairo_close_path(cr);
    cairo_pattern_t* shine = cairo_pattern_create_radial(0, -size * 0.2, 0, 0, -size * 0.2, size);
    cairo_pattern_add_color_stop_rgb(shine, 0, std::min(1.0, c.R() + 0.2), std::min(1.0, c.G() + 0.2),
                                     std::min(1.0, c.B() + 0.2));
    cairo_pattern_add_color_stop_rgb(shine, 1, c.R() * 0.8, c.G() * 0.8, c.B() * 0.8);
    cairo_set_source(cr, shine);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shine);
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.12, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Starts at 1 because the fan's two outer edges belong to the outline already stroked. The
    // eight lines stop just short of the rim.
    for (int k = 1; k < kRibs; ++k) {
        const double a = a0 + k * step;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, size * 0.95 * std::cos(a), size * 0.95 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.12, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The hinge's two ears.
    cairo_rectangle(cr, -size * 0.22, -size * 0.08, size * 0.44, size * 0.16);
    Source(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The design's pattern over the cloth; the light falls from above the middle.
void DrawPattern(cairo_t* cr, const TableDesign& d, int width, int height) {
    const look::Colour& a = d.accent;
    // The sequence follows from the design's number, so a table keeps its arrangement from run to
    // run. Adding or removing a next() call shifts whatever is placed after it in that style.
    uint32_t state = uint32_t(d.number) * 2654435761u;
    // The upper 24 bits over 2 to the 24 give a value from 0 up to but not including 1. Cases
    // below rely on that for their indexes: int(next() * 4) is at most 3.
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
                    // The two thin diamonds run the same way round, so under Cairo's default
                    // winding rule their crossing is filled too, and the single fill keeps the
                    // translucent colour even there.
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
                // Points come every 8 pixels, so the last may stop up to 7 short of the width. The
                // clip set by DrawTableBackground hides the outer 10 pixels and the shortfall with
                // them.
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
            // Odd rows move right by half the spacing of 44. Cairo links a new arc to the current
            // point with a line; closing the circle retraces that line, so it encloses no area and
            // one fill can paint the whole set of dots.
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
            // Rings fade outwards: at a width of 800 the opacity is 0.156 for r = 20 and settles
            // at 0.032 beyond r = 640, where the floor of 0.2 takes over.
            for (double r = 20; r < width; r += 26) {
                cairo_arc(cr, width * 0.5, height * 0.45, r, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.16 * std::max(0.2, 1 - r / width));
                cairo_stroke(cr);
            }
            break;
        case TableStyle::Metal:
            cairo_set_line_width(cr, 1);
            for (int y = 0; y < height; ++y) {
                // The half pixel centres a line of width 1 on a pixel row; on a whole number it
                // would smear over two.
                cairo_move_to(cr, 0, y + 0.5);
                cairo_line_to(cr, width, y + 0.5);
                const double v = next();
                cairo_set_source_rgba(cr, v > 0.5 ? 1 : 0, v > 0.5 ? 1 : 0, v > 0.5 ? 1 : 0,
                                      0.08 * std::abs(v - 0.5));
                cairo_stroke(cr);
            }
            break;
        case TableStyle::Sunburst:
            // The circle has 36 sectors of ten degrees and the step of 2 fills alternate ones.
            // Their common point is the centre of the light in DrawTableFelt, so move the two
            // together.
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
        case TableStyle::Leopard: {
            const look::Colour ring{44, 28, 16};
            for (int y = 0, row = 0; y < height + 60; y += 58, ++row)
                for (int x = (row & 1) * 34; x < width + 60; x += 68)
                    Rosette(cr, x + (next() - 0.5) * 26, y + (next() - 0.5) * 22, 11 + next() * 6,
                            next() * M_PI, ring, a);
            for (int i = 0; i < 160; ++i) {
                cairo_arc(cr, next() * width, next() * height, 2 + next() * 3, 0, 2 * M_PI);
                Source(cr, ring, 0.85);
                cairo_fill(cr);
            }
            break;
        }
        case TableStyle::Deck:
            for (int i = 0; i < 26; ++i)
                LyingCard(cr, 40 + next() * (width - 80), 50 + next() * (height - 100), (next() - 0.5) * 1.4,
                          int(next() * 4), int(next() * 13));
            break;
        case TableStyle::Jazz: {
            // Coloured cut-outs, a keyboard, notes and a record.
            const look::Colour paper[4] = {a, {230, 90, 60}, {60, 140, 200}, {240, 200, 80}};
            for (int i = 0; i < 14; ++i) {
                cairo_save(cr);
                cairo_translate(cr, next() * width, next() * height);
                cairo_rotate(cr, (next() - 0.5) * 1.2);
                cairo_rectangle(cr, -70, -40, 80 + next() * 120, 40 + next() * 80);
                Source(cr, paper[i % 4], 0.45);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            cairo_save(cr);
            cairo_translate(cr, width * 0.1, height * 0.68);
            cairo_rotate(cr, -0.12);
            for (int k = 0; k < 22; ++k) {
                cairo_rectangle(cr, k * 22, 0, 21, 90);
                cairo_set_source_rgb(cr, 0.96, 0.95, 0.9);
                cairo_fill(cr);
                // Keys 2 and 6 of each seven have no black key after them, like E and B on a piano
                // when key 0 is C.
                if (k % 7 != 2 && k % 7 != 6) {
                    cairo_rectangle(cr, k * 22 + 14, 0, 14, 56);
                    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
                    cairo_fill(cr);
                }
            }
            cairo_restore(cr);
            cairo_arc(cr, width * 0.74, height * 0.3, 90, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
            cairo_fill(cr);
            for (int g = 0; g < 6; ++g) {
                cairo_arc(cr, width * 0.74, height * 0.3, 40 + g * 8, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            cairo_arc(cr, width * 0.74, height * 0.3, 26, 0, 2 * M_PI);
            Source(cr, paper[1]);
            cairo_fill(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            for (int i = 0; i < 18; ++i) {
                cairo_set_font_size(cr, 30 + next() * 40);
                cairo_move_to(cr, next() * width, 40 + next() * height);
                cairo_set_source_rgba(cr, 0.98, 0.95, 0.85, 0.75);
                cairo_show_text(cr, i % 2 ? "\u266B" : "\u266A");
            }
            break;
        }
        case TableStyle::Branches:
            cairo_set_source_rgba(cr, a.R(), a.G(), a.B(), 0.55);
            for (int b = 0; b < 5; ++b) {
                const bool left = b % 2 == 0;
                // Even branches enter from the left heading right, odd ones from the right heading
                // left. Branch receives a std::function holding a copy of next, but the lambda
                // refers to state by reference, so one sequence runs on through the recursion.
                Branch(cr, left ? 0 : width, height * (0.1 + 0.2 * b),
                       (left ? 0 : M_PI) + (next() - 0.5) * 0.6, width * (0.35 + 0.15 * next()), 14, 4, next);
            }
            break;
        case TableStyle::Northwest: {
            // Far mountains with snow, then rows of firs growing nearer and darker.
            cairo_move_to(cr, 0, height * 0.55);
            // Folding the sine with fabs gives sharp crests where it crosses zero, at 0.3 of the
            // height, and round valleys down to 0.48.
            for (int x = 0; x <= width; x += 40)
                cairo_line_to(cr, x, height * (0.3 + 0.18 * std::fabs(std::sin(x / 170.0 + 0.7))));
            cairo_line_to(cr, width, height);
            cairo_line_to(cr, 0, height);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.55, 0.62, 0.7, 0.55);
            cairo_fill(cr);
            for (int x = 0; x <= width; x += 40) {
                const double peak = height * (0.3 + 0.18 * std::fabs(std::sin(x / 170.0 + 0.7)));
                cairo_arc(cr, x, peak + 4, 10, 0, 2 * M_PI);
            }
            cairo_set_source_rgba(cr, 0.95, 0.97, 1, 0.5);
            cairo_fill(cr);
            // Rows go from back to front so nearer trees cover farther ones: shades 0.7, 0.5, 0.3,
            // feet at 0.68, 0.82, 0.96 of the height, tree heights starting at 90, 150 and 210.
            for (int row = 0; row < 3; ++row) {
                const double shade = 0.7 - row * 0.2;
                cairo_set_source_rgba(cr, a.R() * shade, a.G() * shade, a.B() * shade, 0.9);
                for (double x = -20 + row * 17; x < width + 40; x += 36 + row * 14)
                    Fir(cr, x + next() * 10, height * (0.68 + row * 0.14), 90 + row * 60 + next() * 40);
            }
            break;
        }
        case TableStyle::Streetwise: {
            // A brick wall with a kerb, a street sign and sprayed stripes.
            for (int y = 0, row = 0; y < height; y += 26, ++row)
                for (int x = (row & 1) ? -30 : 0; x < width; x += 60) {
                    cairo_rectangle(cr, x + 2, y + 2, 56, 22);
                    // Brightness varies from 0.85 to just under 1.15. Cairo clamps components
                    // above 1, so a bright accent needs no check here.
                    const double v = 0.85 + 0.3 * next();
                    cairo_set_source_rgba(cr, a.R() * v, a.G() * v, a.B() * v, 0.9);
                    cairo_fill(cr);
                }
            cairo_rectangle(cr, 0, height * 0.86, width, height * 0.14);
            cairo_set_source_rgba(cr, 0.3, 0.3, 0.32, 0.9);
            cairo_fill(cr);
            cairo_set_line_width(cr, 18);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const look::Colour spray[3] = {{60, 200, 230}, {250, 210, 40}, {240, 80, 160}};
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, width * 0.08, height * (0.5 + 0.08 * i));
                cairo_curve_to(cr, width * 0.25, height * (0.3 + 0.08 * i), width * 0.4,
                               height * (0.7 + 0.05 * i), width * 0.55, height * (0.45 + 0.08 * i));
                Source(cr, spray[i], 0.8);
                cairo_stroke(cr);
            }
            // The post ends at 0.86 of the height, the kerb's upper edge, and comes before the
            // sign so the board covers it.
            cairo_rectangle(cr, width * 0.72, height * 0.2, 8, height * 0.66);
            cairo_set_source_rgb(cr, 0.35, 0.36, 0.38);
            cairo_fill(cr);
            look::RoundedRect(cr, width * 0.62, height * 0.18, 190, 44, 5);
            cairo_set_source_rgb(cr, 0.1, 0.45, 0.25);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 24);
            cairo_move_to(cr, width * 0.62 + 16, height * 0.18 + 31);
            cairo_show_text(cr, "MAIN ST");
            break;
        }
        case TableStyle::Shell: {
            const look::Colour shells[3] = {a, {240, 180, 150}, {250, 225, 190}};
            for (int i = 0; i < 22; ++i)
                Scallop(cr, 40 + next() * (width - 80), 60 + next() * (height - 100), 26 + next() * 30,
                        (next() - 0.5) * 1.6, shells[i % 3]);
            break;
        }
        case TableStyle::Lines:
            cairo_set_line_width(cr, 2);
            // The lines lean right by the full height, so they start at -height to reach the upper
            // left corner.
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
        // The 10 matches the edge < 10 test in DrawTableFelt; a smaller value would let patterns
        // run onto the rail. The motif painters may overshoot the picture because this clip trims
        // them. The gold inlay lies inside it, so patterns go over the inlay.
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
            // Centres 0.2 of the width apart with swatches 0.32 wide make neighbours overlap, the
            // later one on top, tilted by -0.25, 0 and 0.25 radians.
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
        // A dark copy goes 3 pixels down and right, then the gold one over it. Using a path rather
        // than shown text lets the glyph be both filled and outlined.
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

// A target pixel is the mean of a block of source pixels. Shrinking 10 rows to 4 gives blocks 0-1,
// 2-4, 5-6 and 7-9, so no row is skipped or counted twice. The source needs at least one pixel
// each way.
Picture ShrinkPicture(const Picture& in, int width, int height) {
    Picture out(width, height);
    for (int y = 0; y < height; ++y) {
        // The max keeps a block at least one pixel thick when the target is larger than the
        // source, so n is not zero. Going from 2 rows to 4 reads rows 0, 0, 1, 1.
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
