/*
 * Draws playing-card backs and a plain card edge as vector art with Cairo. DrawBack paints the
 * white card and its outline, clips to an inset area, moves the origin to that area's corner and
 * hands one design function the inner size and the palette. The design functions cover that area
 * first and layer their motifs on top, so the order of their steps decides what hides what.
 * Designs with scattered motifs draw their numbers from a Scatter with its own fixed seed, so
 * adding or removing one draw shifts all later ones in that design.
 */
#include "tools/cardart/drawnbacks.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "tools/cardart/svgdeck.h"
#include "tools/look/drawing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Shared by DrawBack and DrawCardEdge, so that backs and edges have the same silhouette.
constexpr double kCornerRadius = 4.5;
// The design sits this far inside the card's edge.
constexpr double kMargin = 4;

// A small fixed sequence, so every build draws the same pictures.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : m_state(seed) {}
    // Steps the state, letting the unsigned arithmetic wrap at 32 bits, and returns a value from 0
    // up to but not including 1. The low 8 bits are dropped because they vary least in such a
    // sequence; the other 24 are divided by 2^24. Seed 7 first gives a state of 1025555898, then
    // 4006077 after the shift, which is about 0.239.
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    // Takes exactly one step of the sequence; low can be returned, while high is the open end of
    // the range.
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    uint32_t m_state;
};

using look::RoundedRect;
using look::SetColour;

// A spade in a box of size 2 centred on the origin.
void SpadePath(cairo_t* cr) {
    // Only builds the path; the caller places, scales and fills it. Cairo's y axis points down, so
    // this is the tip at the top. The curves run down the right side and back up the left with
    // mirrored x values, so a change to one side needs the same change on the other.
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, 0.35, -0.55, 1.0, -0.25, 0.9, 0.25);
    cairo_curve_to(cr, 0.8, 0.65, 0.3, 0.7, 0.08, 0.4);
    cairo_curve_to(cr, 0.12, 0.75, 0.25, 0.95, 0.4, 1.0);
    cairo_line_to(cr, -0.4, 1.0);
    cairo_curve_to(cr, -0.25, 0.95, -0.12, 0.75, -0.08, 0.4);
    cairo_curve_to(cr, -0.3, 0.7, -0.8, 0.65, -0.9, 0.25);
    cairo_curve_to(cr, -1.0, -0.25, -0.35, -0.55, 0, -1);
    cairo_close_path(cr);
}

void Argyle(cairo_t* cr, double w, double h, const BackColours& c) {
    SetColour(cr, c.ground);
    cairo_paint(cr);
    const double dw = w / 3, dh = h / 3.2;
    // Both loops start at -1 and run past the far edges, so that the cut diamonds along the border
    // are drawn too; the clip trims them.
    for (int row = -1; row < 8; ++row) {
        for (int col = -1; col < 5; ++col) {
            // Rows lie half a diamond apart and odd ones shift by half a width, which makes the
            // diamonds interlock. Row -1 counts as odd as well, since -1 % 2 is -1 and not zero.
            const double cx = col * dw + (row % 2 ? dw / 2 : 0), cy = row * dh / 2;
            cairo_move_to(cr, cx, cy - dh / 2);
            cairo_line_to(cr, cx + dw / 2, cy);
            cairo_line_to(cr, cx, cy + dh / 2);
            cairo_line_to(cr, cx - dw / 2, cy);
            cairo_close_path(cr);
            // Colours change every two rows: 0 and 1 take the first, 2 and 3 the second. Adding 8
            // keeps the remainder positive, so row -1 becomes 7 % 4 = 3 and takes the second
            // colour, continuing the pattern.
            SetColour(cr, (row + 8) % 4 < 2 ? c.first : c.second);
            cairo_fill(cr);
        }
    }
    // The thin over-check through the diamonds' corners.
    const double dashes[] = {2.0, 1.5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, look::kCream, 0.9);
    // Starting far to the left lets the falling lines that enter through the left edge reach the
    // lower part of the card.
    for (int k = -6; k < 8; ++k) {
        const double x = k * dw + dw / 4;
        cairo_move_to(cr, x, 0);
        // The slope dh / dw equals that of the diamonds' sides, so the lines run parallel to them.
        // Across 2w, which is six diamond widths, a line falls six diamond heights, or 1.875h, and
        // so leaves the card at the bottom.
        cairo_rel_line_to(cr, w * 2, w * 2 * dh / dw);
        cairo_move_to(cr, x + dw / 2, 0);
        cairo_rel_line_to(cr, -w * 2, w * 2 * dh / dw);
    }
    cairo_stroke(cr);
    // Back to solid lines, as the dash pattern would otherwise stay set in the context.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Leaves(cairo_t* cr, double w, double h, const BackColours& c) {
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, w, h);
    // The ground runs from 20 percent lighter at the top left to 20 percent darker at the bottom
    // right. Cairo clamps colour stops to 1, so a bright ground cannot overflow here.
    cairo_pattern_add_color_stop_rgb(ground, 0, c.ground.R() * 1.2, c.ground.G() * 1.2, c.ground.B() * 1.2);
    cairo_pattern_add_color_stop_rgb(ground, 1, c.ground.R() * 0.8, c.ground.G() * 0.8, c.ground.B() * 0.8);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this only gives up the one from the
    // create call.
    cairo_pattern_destroy(ground);
    const look::Colour colours[] = {c.first, c.second, look::kGold, {184, 70, 36}};
    Scatter scatter(7);
    // Later leaves lie over earlier ones. Centres may fall up to 4 units outside the area, so that
    // some leaves are cut by the border instead of all staying clear of it.
    for (int i = 0; i < 26; ++i) {
        cairo_save(cr);
        cairo_translate(cr, scatter.Between(-4, w + 4), scatter.Between(-4, h + 4));
        cairo_rotate(cr, scatter.Between(0, 2 * kPi));
        // The width is the distance of the curves' control points, not the leaf's breadth. Such a
        // curve reaches three quarters of the way, so a leaf of length 12 has a width of 5.04 and
        // extends about 3.8 to each side.
        const double length = scatter.Between(9, 15), width = length * 0.42;
        cairo_move_to(cr, -length / 2, 0);
        cairo_curve_to(cr, -length / 4, -width, length / 4, -width, length / 2, 0);
        cairo_curve_to(cr, length / 4, width, -length / 4, width, -length / 2, 0);
        SetColour(cr, colours[i % 4]);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        SetColour(cr, look::kWood, 0.8);
        cairo_stroke(cr);
        // The midrib reuses the outline's colour and line width. It sticks out 2 units at one end
        // as a stalk and stops 1 unit short of the other tip.
        cairo_move_to(cr, -length / 2 - 2, 0);
        cairo_line_to(cr, length / 2 - 1, 0);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void Camouflage(cairo_t* cr, double w, double h, const BackColours& c) {
    SetColour(cr, c.ground);
    cairo_paint(cr);
    const look::Colour colours[] = {c.first, c.second, {42, 40, 30}};
    Scatter scatter(11);
    for (int i = 0; i < 36; ++i) {
        SetColour(cr, colours[i % 3]);
        const double x = scatter.Between(-6, w + 6), y = scatter.Between(-6, h + 6);
        // Four discs around one point merge into a single irregular blot, because they are filled
        // together as one path.
        for (int k = 0; k < 4; ++k) {
            // Without a new sub-path Cairo would join the end of the previous disc to the start of
            // this one with a straight line, and the fill would include the extra area.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + scatter.Between(-5, 5), y + scatter.Between(-5, 5), scatter.Between(2.5, 5.5),
                      0, 2 * kPi);
        }
        cairo_fill(cr);
    }
}

// Draws ten petals 36 degrees apart and then the centre over their inner ends. The size is not the
// diameter: petals run from 0.05 to 0.85 of it, so size 14 reaches 11.9 from the middle.
void Daisy(cairo_t* cr, double x, double y, double size, const look::Colour& centre) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int p = 0; p < 10; ++p) {
        cairo_save(cr);
        cairo_rotate(cr, p * kPi / 5);
        cairo_translate(cr, size * 0.45, 0);
        cairo_scale(cr, size * 0.4, size * 0.14);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The path survives the restore, while the stretched scale does not. Stroking after it
        // keeps the petal's outline equally thin all round.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, size * 0.22, 0, 2 * kPi);
    SetColour(cr, centre);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGoldDark);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Daisies(cairo_t* cr, double w, double h, const BackColours& c) {
    cairo_pattern_t* ground = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, h * 0.7);
    cairo_pattern_add_color_stop_rgb(ground, 0, c.first.R(), c.first.G(), c.first.B());
    cairo_pattern_add_color_stop_rgb(ground, 1, c.ground.R(), c.ground.G(), c.ground.B());
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    Scatter scatter(5);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Even rows shift by half a step, which staggers the flowers: without the jitter they
            // stand at 0.2w, 0.6w and w, those of odd rows at 0, 0.4w and 0.8w.
            const double x = (col + (row % 2 ? 0.0 : 0.5)) * w / 2.5 + scatter.Between(-2, 2);
            const double y = row * h / 4.3 + scatter.Between(-2, 2) + 4;
            Daisy(cr, x, y, scatter.Between(12, 16), look::kGold);
        }
    }
}

void Dravo(cairo_t* cr, double w, double h, const BackColours& c) {
    cairo_pattern_t* ground = cairo_pattern_create_radial(w / 2, h * 0.45, 3, w / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgb(ground, 0, c.first.R(), c.first.G(), c.first.B());
    cairo_pattern_add_color_stop_rgb(ground, 1, c.ground.R(), c.ground.G(), c.ground.B());
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    // A fine lattice, then the gold frame and the spade medallion.
    cairo_set_line_width(cr, 0.6);
    SetColour(cr, c.second, 0.55);
    // Each step sends one 45-degree line down to the right and one down to the left. Starting at
    // -h and ending past w + h covers the lines that enter through the sides.
    for (double k = -h; k < w + h; k += 6) {
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + h, h);
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k - h, h);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, look::kGold);
    RoundedRect(cr, 3.5, 3.5, w - 7, h - 7, 2.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    SetColour(cr, look::kGoldDark);
    RoundedRect(cr, 6, 6, w - 12, h - 12, 1.5);
    cairo_stroke(cr);
    const double r = w * 0.27;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    SetColour(cr, c.ground);
    // The filled disc hides the lattice beneath the spade, and the kept path then serves for the
    // gold rim.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    SetColour(cr, look::kGold);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 - 0.5);
    // SpadePath spans -1 to 1, so this scale makes the spade reach 0.62 of the medallion's radius
    // in height.
    cairo_scale(cr, r * 0.62, r * 0.62);
    SpadePath(cr);
    cairo_restore(cr);
    // Made after the restore, so its coordinates are in card units and span the whole medallion.
    // The spade's path is still current and is filled with it below.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, h / 2 - r, 0, h / 2 + r);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.86, 0.5);
    cairo_pattern_add_color_stop_rgb(gold, 1, look::kGoldDark.R(), look::kGoldDark.G(), look::kGoldDark.B());
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // Small gold diamonds above and below the medallion.
    for (int side = -1; side <= 1; side += 2) {
        // The centre lies 9 units beyond the medallion's radius and the diamond is 4 units tall
        // each way, which leaves 5 units between its point and the circle. Both diamonds are
        // collected in one path and filled together.
        const double cy = h / 2 + side * (r + 9);
        cairo_move_to(cr, w / 2, cy - 4);
        cairo_line_to(cr, w / 2 + 3, cy);
        cairo_line_to(cr, w / 2, cy + 4);
        cairo_line_to(cr, w / 2 - 3, cy);
        cairo_close_path(cr);
    }
    SetColour(cr, look::kGold);
    cairo_fill(cr);
}

void Planets(cairo_t* cr, double w, double h, const BackColours& c) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, c.ground.R(), c.ground.G(), c.ground.B());
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.02, 0.08);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Scatter scatter(3);
    for (int i = 0; i < 55; ++i) {
        cairo_arc(cr, scatter.Between(0, w), scatter.Between(0, h), scatter.Between(0.3, 0.8), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 0.95, scatter.Between(0.4, 1));
        cairo_fill(cr);
    }
    const double px = w * 0.42, py = h * 0.36, pr = w * 0.24;
    // Draws part of a tilted ellipse around the large planet. The scale is undone before the
    // stroke, since otherwise the line would be thick at the sides and thin at the front.
    auto ring = [&](double from, double to) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, pr * 1.75, pr * 0.45);
        cairo_arc(cr, 0, 0, 1, from, to);
        cairo_restore(cr);
        cairo_set_line_width(cr, 2.2);
        SetColour(cr, look::kGold, 0.9);
        cairo_stroke(cr);
    };
    // The far half goes first, so that the planet covers it. With y pointing down, angles from pi
    // to 2 pi form the upper half; the lower half follows after the body and passes in front.
    ring(kPi, 2 * kPi);
    // The inner circle sits up and to the left of the planet's centre, which makes the light
    // appear to come from there.
    cairo_pattern_t* body = cairo_pattern_create_radial(px - pr / 3, py - pr / 3, 1, px, py, pr);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.82, 0.55);
    cairo_pattern_add_color_stop_rgb(body, 1, c.first.R(), c.first.G(), c.first.B());
    cairo_set_source(cr, body);
    cairo_arc(cr, px, py, pr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    ring(0, kPi);
    const double qx = w * 0.7, qy = h * 0.74, qr = w * 0.12;
    cairo_pattern_t* small = cairo_pattern_create_radial(qx - qr / 3, qy - qr / 3, 1, qx, qy, qr);
    cairo_pattern_add_color_stop_rgb(small, 0, 0.7, 0.9, 1.0);
    cairo_pattern_add_color_stop_rgb(small, 1, c.second.R(), c.second.G(), c.second.B());
    cairo_set_source(cr, small);
    cairo_arc(cr, qx, qy, qr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(small);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.8);
    cairo_arc(cr, w * 0.25, h * 0.78, 2.6, 0, 2 * kPi);
    cairo_fill(cr);
}

// The outline is a polygon with four points per tooth, two on the outer radius and two at 0.78 of
// it. Ten teeth give 40 points, 9 degrees apart.
void Gear(cairo_t* cr, double x, double y, double r, int teeth, const look::Colour& colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double radius = (i % 4 < 2) ? r : r * 0.78;
        if (i == 0)
            cairo_move_to(cr, radius * std::cos(a), radius * std::sin(a));
        else
            cairo_line_to(cr, radius * std::cos(a), radius * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hub runs against the direction of the outline. Under Cairo's default winding rule the
    // two cancel out, so the hub stays an open hole showing what lies behind; an ordinary arc
    // would be filled in.
    cairo_arc_negative(cr, 0, 0, r * 0.28, 2 * kPi, 0);
    cairo_pattern_t* metal = cairo_pattern_create_linear(-r, -r, r, r);
    // The light end is capped at 1 for each channel, so a channel of 0.9 gives 1 and not 1.215.
    cairo_pattern_add_color_stop_rgb(metal, 0, std::fmin(1, colour.R() * 1.35),
                                     std::fmin(1, colour.G() * 1.35), std::fmin(1, colour.B() * 1.35));
    cairo_pattern_add_color_stop_rgb(metal, 1, colour.R() * 0.6, colour.G() * 0.6, colour.B() * 0.6);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Sprockets(cairo_t* cr, double w, double h, const BackColours& c) {
    SetColour(cr, c.ground);
    cairo_paint(cr);
    // Each gear is drawn over the ones before it, so this order decides which is in front where
    // they overlap.
    Gear(cr, w * 0.38, h * 0.3, w * 0.3, 10, c.first);
    Gear(cr, w * 0.72, h * 0.56, w * 0.2, 7, c.second);
    Gear(cr, w * 0.36, h * 0.76, w * 0.24, 8, look::kGold);
}

void TestCard(cairo_t* cr, double w, double h, const BackColours& c) {
    const double bars[7][3] = {{0.8, 0.8, 0.8}, {0.8, 0.8, 0}, {0, 0.8, 0.8}, {0, 0.8, 0},
                               {0.8, 0, 0.8},   {0.8, 0, 0},   {0, 0, 0.8}};
    const double lower[7][3] = {{0, 0, 0.8},   {0.1, 0.1, 0.1}, {0.8, 0, 0.8},  {0.1, 0.1, 0.1},
                                {0, 0.8, 0.8}, {0.1, 0.1, 0.1}, {0.8, 0.8, 0.8}};
    // The bars are drawn half a unit wider than their pitch, and the next one paints over the
    // excess. This avoids faint seams where a boundary falls within a pixel.
    const double bw = w / 7;
    for (int i = 0; i < 7; ++i) {
        cairo_rectangle(cr, i * bw, 0, bw + 0.5, h * 0.68);
        cairo_set_source_rgb(cr, bars[i][0], bars[i][1], bars[i][2]);
        cairo_fill(cr);
        cairo_rectangle(cr, i * bw, h * 0.68, bw + 0.5, h * 0.1);
        cairo_set_source_rgb(cr, lower[i][0], lower[i][1], lower[i][2]);
        cairo_fill(cr);
    }
    SetColour(cr, c.ground);
    // The three bands add up to the full height: 0.68, 0.1 and 0.22.
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // Each block is half as wide as the pitch, so blocks and gaps are equal. With w = 64 the
        // blocks are 7 wide and start at 4, 18, 32 and 46.
        cairo_rectangle(cr, 4 + i * (w - 8) / 4, h * 0.82, (w - 8) / 8, h * 0.14);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_fill(cr);
    }
    cairo_arc(cr, w / 2, h * 0.38, w * 0.3, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h * 0.38, w * 0.1, 0, 2 * kPi);
    SetColour(cr, look::kInk);
    cairo_fill(cr);
}

}  // namespace

Picture DrawBack(BackDesign design, const BackColours& colours, int width, int height) {
    return look::Draw(width, height, [&](cairo_t* cr) {
        // The outline is centred half a pixel inside the picture, so its 1-wide stroke fills the
        // border pixels exactly.
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, kCornerRadius);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.38, 0.38, 0.4);
        cairo_stroke(cr);

        cairo_save(cr);
        // The clip must be set before the translation, because this rectangle is still given in
        // card coordinates. Afterwards a design sees its own area starting at (0, 0) and may draw
        // past it freely; a 71 by 96 card leaves it 63 by 88.
        RoundedRect(cr, kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin, 2);
        cairo_clip(cr);
        cairo_translate(cr, kMargin, kMargin);
        const double w = width - 2 * kMargin, h = height - 2 * kMargin;
        // There is no default case: a new design without a case here leaves the inside plain
        // white.
        switch (design) {
            case BackDesign::Argyle:
                Argyle(cr, w, h, colours);
                break;
            case BackDesign::Leaves:
                Leaves(cr, w, h, colours);
                break;
            case BackDesign::Camouflage:
                Camouflage(cr, w, h, colours);
                break;
            case BackDesign::Daisies:
                Daisies(cr, w, h, colours);
                break;
            case BackDesign::Dravo:
                Dravo(cr, w, h, colours);
                break;
            case BackDesign::Planets:
                Planets(cr, w, h, colours);
                break;
            case BackDesign::Sprockets:
                Sprockets(cr, w, h, colours);
                break;
            case BackDesign::TestCard:
                TestCard(cr, w, h, colours);
                break;
        }
        cairo_restore(cr);
    });
}

// Uses the same shape and outline width as DrawBack, with an off-white face and a darker line, but
// has no inner design.
Picture DrawCardEdge(int width, int height) {
    return look::Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, kCornerRadius);
        cairo_set_source_rgb(cr, 0.86, 0.86, 0.84);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
        cairo_stroke(cr);
    });
}
