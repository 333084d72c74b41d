// Build-time tool: draws the pictures of the fourteen win celebrations with Cairo in the
// project's look: banners, a wreath and a trophy for the winner's name, a firework, a stage
// with panels, a medal that flies together, a walking card, letters that write themselves, a
// podium scene, a sunrise, a curtained stage and rising balloons. Each scene's cels are drawn in
// screen coordinates and placed by their origins relative to the anchors the scenes use.
//
//   winart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

using Paint = std::function<void(cairo_t*)>;

// These local colours join the shared look colours. Ruby and kWhite are also used outside the
// confetti, for hearts, panels and the card figure's body and hands, so changing one shifts
// several scenes.
constexpr Colour kRuby{200, 40, 60};
constexpr Colour kSapphire{50, 110, 210};
constexpr Colour kEmerald{40, 170, 100};
constexpr Colour kAmber{240, 150, 40};
constexpr Colour kViolet{150, 80, 200};
constexpr Colour kSky{120, 190, 240};
constexpr Colour kWhite{255, 255, 255};
const Colour kConfetti[] = {look::kGold, kRuby, kSapphire, kEmerald, kAmber, kViolet, look::kCream, kSky};

// A cel drawn in screen coordinates on the part (left, top, width, height) of the screen, for a
// view anchored at (anchorX, anchorY).
PlacedCel Cel(int anchorX, int anchorY, int left, int top, int width, int height, const Paint& paint) {
    // The canvas starts at (0, 0), so moving the drawing by minus left and top lets the paint
    // callbacks keep using screen coordinates. What falls outside the box lands outside the
    // picture.
    Picture p = look::Draw(width, height, [&](cairo_t* cr) {
        cairo_translate(cr, -left, -top);
        paint(cr);
    });
    // The box corner relative to the anchor becomes the cel's origin. YouWin passes anchor (200,
    // 163) and corner (170, 150), which gives (-30, -13). Moving a box leaves the drawing where it
    // was on screen, while moving an anchor shifts it.
    return {p, left - anchorX, top - anchorY};
}

// Quadratic ease-out held to 0..1: it starts fast and slows into the end, so 0.5 gives 0.75. The
// clamp matters because callers run past the end, as Champion does with (c + 1) / 8 for cels up to
// 11.
double Ease(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : 1 - (1 - t) * (1 - t);
}

void Star(cairo_t* cr, double cx, double cy, double r, const Colour& c, double alpha = 1, double turn = 0) {
    look::StarPath(cr, cx, cy, r, r * 0.45, turn);
    look::SetColour(cr, look::Mix(c, look::kInk, 0.5), alpha);
    // The outline scales with the star but stays at least one unit wide. A radius of 14 gives
    // 1.75, and anything under 8 gives 1.
    cairo_set_line_width(cr, std::max(1.0, r / 8));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept so that the fill can go over the inner half of the stroke, leaving the
    // outer half as a rim. With an alpha below 1 the covered half shows through a little.
    cairo_stroke_preserve(cr);
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// A four-pointed twinkle.
void Twinkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    // Callers use a zero alpha as an off switch, for example YouWin in its first three cels, so
    // neither the glow nor the shape may be drawn then.
    if (r <= 0 || alpha <= 0) return;
    look::Glow(cr, cx, cy, r * 1.4, look::kCream, 0.5 * alpha);
    cairo_move_to(cr, cx, cy - r);
    // Both control points of each side sit just 0.12 of the radius from the centre, which pulls
    // the sides inward and leaves four sharp points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
    cairo_fill(cr);
}

// A ribbon banner with its folded tails, the text across it.
void Banner(cairo_t* cr, double cx, double cy, double width, double height, const char* text, double size) {
    const double l = cx - width / 2, r = cx + width / 2, t = cy - height / 2, b = cy + height / 2;
    // The tails come before the body so that the body covers their inner ends. They hang 10 lower
    // and reach 44 beyond each side, with a notch cut 14 back, so a cel box has to be at least
    // width + 88 wide.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? l : r;
        cairo_move_to(cr, x, t + 10);
        cairo_line_to(cr, x + side * 44, t + 10);
        cairo_line_to(cr, x + side * 30, (t + b) / 2 + 10);
        cairo_line_to(cr, x + side * 44, b + 10);
        cairo_line_to(cr, x, b + 10);
        cairo_close_path(cr);
        look::SetColour(cr, look::kWine);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, l, t);
    // The top and bottom edges share the same upward bow, which keeps the band equally high along
    // its length. The control points lie 10 above the corners, so the gradient below starts at t -
    // 10 too.
    cairo_curve_to(cr, cx - width / 4, t - 10, cx + width / 4, t - 10, r, t);
    cairo_line_to(cr, r, b);
    cairo_curve_to(cr, cx + width / 4, b - 10, cx - width / 4, b - 10, l, b);
    cairo_close_path(cr);
    look::VerticalGradient(cr, t - 10, b, look::kWineLight, look::kWine);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    look::CentredText(cr, text, cx, cy - 2, size, look::kCream, look::kInk, 4);
}

// A firework: rays of sparks at the radius, fading with age.
void Burst(cairo_t* cr, double cx, double cy, double radius, double fade, int rays, const Colour& a,
           const Colour& b, unsigned seed) {
    // Reseeding on every call gives ray i the same jitter in each cel, so a burst grows along
    // fixed rays instead of flickering. A caller that spreads one burst over several phases must
    // keep the seed and the ray count.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(0.85, 1.1);
    for (int i = 0; i < rays; ++i) {
        const double angle = 2 * M_PI * i / rays + 0.2;
        const double r = radius * jitter(rng);
        const Colour& c = i % 2 ? a : b;
        // The last term lets the sparks sag as the burst widens: a radius of 30 drops them by 1
        // pixel, a radius of 170 by about 32. The inner end of the streak has no sag, so the
        // streaks tilt downwards.
        const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle) + radius * radius / 900;
        cairo_move_to(cr, cx + r * 0.55 * std::cos(angle), cy + r * 0.55 * std::sin(angle));
        cairo_line_to(cr, x, y);
        look::SetColour(cr, c, 0.45 * fade);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        look::Glow(cr, x, y, 7, c, 0.9 * fade);
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, fade);
        cairo_fill(cr);
    }
}

// Confetti scattered over a box, fallen by the drop, seeded so every cel has the same pieces.
void ConfettiField(cairo_t* cr, double left, double top, double width, double height, int count, double drop,
                   unsigned seed, double alpha = 1) {
    // Every piece takes four random numbers whatever the drop is, so piece i keeps its column,
    // start height, fall speed and first angle from cel to cel. Adding a draw inside the loop
    // would reshuffle all the pieces after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        const double x = left + width * u(rng);
        double y = top + height * u(rng) + drop * (0.7 + 0.6 * u(rng));
        // A piece that leaves the bottom comes back at the top. With top 0 and height 560, a piece
        // that has fallen to 608 is drawn at 48. This relies on the drop not being negative, since
        // fmod keeps the sign.
        y = top + std::fmod(y - top, height);
        const double spin = u(rng) * 6 + drop * 0.05;
        const Colour& c = kConfetti[i % 8];
        cairo_save(cr);
        cairo_translate(cr, x + 8 * std::sin(drop * 0.04 + i), y);
        cairo_rotate(cr, spin);
        // Squashing the height between 0.2 and 1 makes the piece seem to tumble. The 0.2 floor
        // also keeps the scale away from zero, which would give cairo a matrix it cannot invert
        // and put the context into an error state.
        cairo_scale(cr, 1, std::fabs(std::cos(spin * 1.3)) * 0.8 + 0.2);
        cairo_rectangle(cr, -5, -3, 10, 6);
        look::SetColour(cr, c, alpha);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A gold cup on a base, its centre at x, the rim at top; the glint runs across it at t.
void Trophy(cairo_t* cr, double cx, double top, double scale, double glint) {
    // Everything below is in the cup's own units: x from the centre line, y from the rim at 0 to
    // the foot of the base at 199. The drawn height is therefore 199 times the scale, about 249 at
    // 1.25.
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, scale, scale);
    // The gradient runs across the cup in those same units, dark at both edges and bright left of
    // the middle, which makes the flat shape look round. Handles and cup share it, so it is
    // destroyed after the cup is filled.
    cairo_pattern_t* gold = cairo_pattern_create_linear(-70, 0, 70, 0);
    cairo_pattern_add_color_stop_rgb(gold, 0, 0.55, 0.38, 0.1);
    cairo_pattern_add_color_stop_rgb(gold, 0.35, 1, 0.86, 0.45);
    cairo_pattern_add_color_stop_rgb(gold, 0.6, 0.89, 0.7, 0.29);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.5, 0.33, 0.08);
    // Handles.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        // Each handle is the outer half of a circle: the left one runs from 90 to 270 degrees, the
        // right one from -90 to 90. The cup is painted afterwards and covers what reaches inside
        // it.
        cairo_arc(cr, side * 62, 45, 26, side < 0 ? M_PI / 2 : -M_PI / 2, side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        cairo_set_line_width(cr, 10);
        cairo_set_source(cr, gold);
        cairo_stroke(cr);
    }
    // Cup.
    cairo_move_to(cr, -72, 0);
    cairo_line_to(cr, 72, 0);
    cairo_curve_to(cr, 72, 70, 40, 110, 12, 120);
    cairo_line_to(cr, 12, 150);
    cairo_line_to(cr, 40, 165);
    cairo_line_to(cr, -40, 165);
    cairo_line_to(cr, -12, 150);
    cairo_line_to(cr, -12, 120);
    cairo_curve_to(cr, -40, 110, -72, 70, -72, 0);
    cairo_close_path(cr);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // Rim.
    cairo_save(cr);
    // The flattening applies while the path is built and is undone before the fill, turning a
    // circle of radius 72 into an ellipse about 13 high on either side of the rim line.
    cairo_scale(cr, 1, 0.18);
    cairo_arc(cr, 0, 0, 72, 0, 2 * M_PI);
    cairo_restore(cr);
    look::SetColour(cr, look::kGoldDark);
    cairo_fill(cr);
    Star(cr, 0, 55, 22, look::kCream, 0.9);
    // Base.
    look::RoundedRect(cr, -58, 165, 116, 34, 5);
    look::VerticalGradient(cr, 165, 199, look::kWoodLight, look::kWood);
    cairo_fill(cr);
    // A negative glint means no highlight; PodiumTrophy and RisingCup pass -1 until the cup has
    // settled. From 0 to 1 the slanted band moves from x -70 to 70 with a twinkle at its top.
    if (glint >= 0) {
        const double gx = -70 + 140 * glint;
        cairo_move_to(cr, gx - 8, 5);
        cairo_line_to(cr, gx + 6, 5);
        cairo_line_to(cr, gx - 14, 110);
        cairo_line_to(cr, gx - 28, 110);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.45);
        cairo_fill(cr);
        Twinkle(cr, gx + 10, 8, 12, 1);
    }
    cairo_restore(cr);
}

// A dark plaque where the winner's name is written over the picture.
void NamePlate(cairo_t* cr, double left, double top, double width, double height) {
    look::RoundedRect(cr, left, top, width, height, 6);
    look::VerticalGradient(cr, top, top + height, look::Mix(look::kDeepBlue, look::kInk, 0.3),
                           look::kDeepBlue);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Laurel branches round a centre, grown to the share given.
void Laurel(cairo_t* cr, double cx, double cy, double radius, double grown) {
    const int leaves = 11;
    for (int side : {-1, 1}) {
        for (int i = 0; i < leaves; ++i) {
            // Leaf i appears while i is below grown * 11. A share of 0.1 gives 1.1 and so leaves 0
            // and 1 on each side, a share of 1 gives all eleven, and 0 gives none.
            if (i >= grown * leaves) break;
            // With y pointing down, half pi is the bottom of the circle. Both branches start 0.35
            // radians away from it and climb 0.21 per leaf, ending at 2.45, so the wreath stays
            // open at the top.
            const double a = M_PI / 2 + side * (0.35 + i * 0.21);
            const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + side * 1.2);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
            // Restoring before the stroke keeps the leaf's squashed path but draws its outline
            // with an even pen; under the 0.45 scale the line would be thinner along one axis.
            cairo_restore(cr);
            look::SetColour(cr, i % 2 ? look::kGold : look::Mix(look::kGold, look::kGoldDark, 0.5));
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGoldDark);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

// A playing card with a face, arms and legs; legs apart by stride, arms by reach (-1 down,
// 1 up), turned by spin; its feet stand at (x, feet).
void CardFigure(cairo_t* cr, double x, double feet, double stride, double reach, double spin,
                const char* suit, const Colour& suitColour) {
    cairo_save(cr);
    // The origin lies 60 above the feet and the legs end at y 60, so an upright figure stands
    // exactly on the feet line. Spin turns the figure about this origin, which means a leaning
    // figure's feet move off that point.
    cairo_translate(cr, x, feet - 60);
    cairo_rotate(cr, spin);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    look::SetColour(cr, look::kInk);
    cairo_set_line_width(cr, 5);
    // Legs.
    cairo_move_to(cr, -8, 30);
    // A positive stride spreads the legs and a large enough negative one crosses them. At -10 the
    // left foot goes to 2 and the right one to -2, so alternating the sign from cel to cel reads
    // as walking.
    cairo_line_to(cr, -8 - stride, 60);
    cairo_move_to(cr, 8, 30);
    cairo_line_to(cr, 8 + stride, 60);
    // Arms.
    cairo_move_to(cr, -26, -10);
    // Reach sets the height of the hands: 1 puts them at -36, above the shoulders at -10, and -1
    // puts them at 16. The circles for the hands below must use the same expression.
    cairo_line_to(cr, -44, -10 - 26 * reach);
    cairo_move_to(cr, 26, -10);
    cairo_line_to(cr, 44, -10 - 26 * reach);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * 44, -10 - 26 * reach, 6, 0, 2 * M_PI);
        look::SetColour(cr, kWhite);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The card is painted over the limbs to hide their inner ends. The arms start at 26 from the
    // middle, inside the half width of 28, and the legs start at 30, above the bottom edge at 36.
    look::RoundedRect(cr, -28, -44, 56, 80, 7);
    look::SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Face.
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * 9, -24, 3, 0, 2 * M_PI);
        look::SetColour(cr, look::kInk);
        cairo_fill(cr);
    }
    // Angles grow clockwise on screen because y points down, so this arc is the lower part of the
    // circle and makes a smile. It takes the ink colour left set by the eyes.
    cairo_arc(cr, 0, -18, 9, 0.2, M_PI - 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    look::CentredText(cr, suit, 0, 10, 30, suitColour, suitColour, 0);
    cairo_restore(cr);
}

const char* kSpade = "\u2660";
const char* kHeart = "\u2665";
const char* kDiamond = "\u2666";
const char* kClub = "\u2663";

// ---- Variants 0 to 4 ----

std::vector<PlacedCel> YouWin() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 14; ++c) {
        cels.push_back(Cel(200, 163, 170, 150, 460, 230, [c](cairo_t* cr) {
            // The banner grows to 1.1 by cel 5, then settles through 1.05 at cel 6 to 1.0 from cel
            // 7 on. At the peak its tails reach (165 + 44) * 1.1 = 229.9 from the middle, just
            // within the box's 230.
            const double grow = c < 6 ? Ease((c + 1) / 6.0) * 1.1 : 1.1 - 0.1 * std::min(1.0, (c - 5) / 2.0);
            // Moving to the middle of the box before scaling makes the banner grow in place around
            // (400, 265) instead of sliding away from the corner.
            cairo_translate(cr, 400, 265);
            cairo_scale(cr, grow, grow);
            look::Glow(cr, 0, 0, 190, look::kGold, 0.35);
            Banner(cr, 0, 0, 330, 84, "You Win!", 54);
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + c * 0.4;
                // The radius cycles through 6, 12 and 18, with each neighbour a step ahead, and
                // the ring turns by 0.4 per cel. Both are inside the scaled space, so the ring
                // grows with the banner.
                Twinkle(cr, 185 * std::cos(a), 80 * std::sin(a), 6 + 6 * ((c + i) % 3), c >= 3 ? 1 : 0);
            }
        }));
    }
    return cels;
}

std::vector<PlacedCel> Wreath() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 10; ++c) {
        cels.push_back(Cel(224, 100, 224, 100, 352, 220, [c](cairo_t* cr) {
            const double cx = 405, cy = 190;
            look::Glow(cr, cx, cy - 10, 150, look::kGold, 0.3 * Ease((c + 1) / 10.0));
            // The share goes from 0.1 to 1 over the ten cels, so the wreath starts with two leaves
            // on each side and is complete in the last cel.
            Laurel(cr, cx, cy - 20, 86, (c + 1) / 10.0);
            cairo_arc(cr, cx, cy - 20, 54, 0, 2 * M_PI);
            look::VerticalGradient(cr, cy - 74, cy + 34, look::kDeepBlueLight, look::kDeepBlue);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            // The star gains one unit of radius per cel, from 20 to 29. The word is drawn after it
            // so that the growing points cannot cover the letters.
            Star(cr, cx, cy - 34, 20 + c, look::kGold);
            look::CentredText(cr, "WINNER", cx, cy + 2, 17, look::kCream, look::kInk, 2);
            NamePlate(cr, 330, 273, 150, 29);
        }));
    }
    return cels;
}

std::vector<PlacedCel> NameTrophy() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 8; ++c) {
        cels.push_back(Cel(261, 87, 261, 87, 284, 360, [c](cairo_t* cr) {
            look::Glow(cr, 403, 200, 150, look::kGold, 0.35);
            // The glint crosses the cup exactly once in the eight cels. At scale 1.25 the trophy
            // ends near y 369, clear of the name plate at 405.
            Trophy(cr, 403, 120, 1.25, c / 7.0);
            // The twinkle's height repeats after three cels and its on and off state after two, so
            // the combined pattern repeats after six.
            for (int i = 0; i < 3; ++i) Twinkle(cr, 300 + 100 * i, 110 + 40 * ((c + i) % 3), 8, (c + i) % 2);
            NamePlate(cr, 333, 405, 140, 29);
        }));
    }
    return cels;
}

std::vector<PlacedCel> ChampionBackdrop() {
    return {Cel(80, 60, 80, 60, 640, 480, [](cairo_t* cr) {
        look::RoundedRect(cr, 82, 62, 636, 476, 18);
        cairo_pattern_t* sky = cairo_pattern_create_radial(400, 300, 20, 400, 300, 420);
        cairo_pattern_add_color_stop_rgb(sky, 0, look::kDeepBlueLight.R(), look::kDeepBlueLight.G(),
                                         look::kDeepBlueLight.B());
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.03, 0.06, 0.16);
        cairo_set_source(cr, sky);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(sky);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The panel's outline is already drawn at this point. The rays reach 600 from the middle,
        // well past the panel, so they need the rounded clip, and the save lets the restore below
        // remove that clip again.
        cairo_save(cr);
        look::RoundedRect(cr, 82, 62, 636, 476, 18);
        cairo_clip(cr);
        // The 24 wedges are collected in one path and filled once. Filling them one by one would
        // add up the faint alpha where they meet near the middle.
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12;
            cairo_move_to(cr, 400, 300);
            cairo_line_to(cr, 400 + 600 * std::cos(a), 300 + 600 * std::sin(a));
            cairo_line_to(cr, 400 + 600 * std::cos(a + 0.12), 300 + 600 * std::sin(a + 0.12));
            cairo_close_path(cr);
        }
        look::SetColour(cr, look::kCream, 0.06);
        cairo_fill(cr);
        // The constant seed makes repeated builds with the same standard library scatter the same
        // stars, so the output does not change for no reason.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 60; ++i) {
            cairo_arc(cr, 90 + 620 * u(rng), 70 + 460 * u(rng), 0.6 + 1.4 * u(rng), 0, 2 * M_PI);
            look::SetColour(cr, look::kCream, 0.7);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    })};
}

std::vector<PlacedCel> Champion() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 12; ++c) {
        // The anchor is the same as the backdrop's while the box starts 10 further in, giving the
        // origin (10, 10). The words therefore line up when both pictures are placed at one point.
        cels.push_back(Cel(80, 60, 90, 70, 620, 460, [c](cairo_t* cr) {
            // Growth ends at cel 7, where (7 + 1) / 8 is 1. The later cels change the large star's
            // turn and the small stars flying outwards.
            const double t = Ease((c + 1) / 8.0);
            cairo_save(cr);
            cairo_translate(cr, 400, 300);
            cairo_scale(cr, 0.3 + 0.7 * t, 0.3 + 0.7 * t);
            Star(cr, 0, -40, 120, look::kGold, 0.95, c * 0.05);
            look::CentredText(cr, "Champion!", 0, 95, 64, look::kCream, look::kWine, 6);
            cairo_restore(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4 + 0.3;
                // The small stars start at cel 2 with a radius of 112 and gain 26 per cel, up to
                // 346 at cel 11, where their alpha is down to about 0.21. The vertical part is 0.8
                // of that, which makes the ring an ellipse.
                const double r = 60 + 26 * c;
                if (c > 1)
                    Star(cr, 400 + r * std::cos(a), 290 + r * 0.8 * std::sin(a), 14, kConfetti[i],
                         1 - c / 14.0);
            }
        }));
    }
    return cels;
}

std::vector<PlacedCel> ConfettiRain() {
    std::vector<PlacedCel> cels;
    // The drop grows by 36 per cel, and each piece falls at between 0.7 and 1.3 times that, so
    // about 25 to 47 pixels per cel. The seed must stay the same in all 16 cels for the pieces to
    // move rather than jump.
    for (int c = 0; c < 16; ++c)
        cels.push_back(Cel(0, 0, 0, 0, 800, 600,
                           [c](cairo_t* cr) { ConfettiField(cr, 0, 0, 800, 560, 140, c * 36.0, 11); }));
    return cels;
}

std::vector<PlacedCel> VictoryDrop() {
    std::vector<PlacedCel> cels;
    // Heights of the banner's middle, one per cel. At -80 its 96-high body is still above the
    // screen; it falls past its resting place to 290, then bounces in shrinking steps and ends at
    // 264. The table length and the cel count belong together.
    const double ys[12] = {-80, 40, 150, 240, 290, 268, 250, 262, 272, 266, 262, 264};
    for (int c = 0; c < 12; ++c)
        cels.push_back(Cel(0, 0, 150, 0, 500, 400, [&, c](cairo_t* cr) {
            look::Glow(cr, 400, ys[c], 200, look::kGold, c > 3 ? 0.4 : 0.2);
            Banner(cr, 400, ys[c], 360, 96, "Victory!", 62);
        }));
    return cels;
}

// ---- Variant 5: a rocket and its burst, centred on the screen point (400, 180) ----

std::vector<PlacedCel> Rocket() {
    // The tip lies 320 right of and 60 below the anchor, where the burst's centre lies when the
    // rocket stops.
    return {Cel(80, 0, 384, 55, 32, 110, [](cairo_t* cr) {
        cairo_move_to(cr, 400, 60);
        cairo_curve_to(cr, 410, 72, 410, 90, 408, 120);
        cairo_line_to(cr, 392, 120);
        cairo_curve_to(cr, 390, 90, 390, 72, 400, 60);
        cairo_close_path(cr);
        look::VerticalGradient(cr, 60, 120, kRuby, look::kWine);
        cairo_fill(cr);
        cairo_rectangle(cr, 392, 84, 16, 6);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        // The flame hangs from the bottom of the body at 120. The glow comes last and softens the
        // join between the two.
        cairo_move_to(cr, 395, 120);
        cairo_line_to(cr, 400, 158);
        cairo_line_to(cr, 405, 120);
        cairo_close_path(cr);
        look::SetColour(cr, kAmber, 0.9);
        cairo_fill(cr);
        look::Glow(cr, 400, 128, 14, look::kGold, 0.8);
    })};
}

std::vector<PlacedCel> RocketBurst() {
    // Drawn for the anchor (80, 120), where the rocket's tip stops.
    std::vector<PlacedCel> cels;
    // Cels 0 to 19 grow the burst, 20 to 24 let it sink and fade, and 25 to 44 show the words.
    // These limits return in the fractions below, so a phase cannot be lengthened by changing its
    // condition alone.
    for (int c = 0; c < 45; ++c) {
        cels.push_back(Cel(80, 120, 200, 0, 400, 400, [c](cairo_t* cr) {
            const double cx = 400, cy = 180;
            if (c < 20) {
                const double t = Ease((c + 1) / 20.0);
                // The central flash widens from 40 towards 100 while its strength falls to exactly
                // zero in cel 19.
                look::Glow(cr, cx, cy, 40 + 60 * t, look::kCream, 0.6 * (1 - t));
                Burst(cr, cx, cy, 20 + 150 * t, 1.0, 24, look::kGold, kRuby, 3);
                Burst(cr, cx, cy, 10 + 95 * t, 1.0, 16, kSky, look::kCream, 4);
            } else if (c < 25) {
                // The fade runs from 5/6 in cel 20 to 1/6 in cel 24, and cel 25 has no burst at
                // all. Radii, ray counts and seeds carry on from the growing phase (170 to 172,
                // 105 to 108), so the same sparks seem to keep going.
                const double fade = 1 - (c - 19) / 6.0;
                Burst(cr, cx, cy + 4 * (c - 19), 172, fade, 24, look::kGold, kRuby, 3);
                Burst(cr, cx, cy + 3 * (c - 19), 108, fade, 16, kSky, look::kCream, 4);
            }
            if (c >= 25) {
                // The words glitter in; cel 44 is the bright one the scene blinks to.
                const double t = (c - 25) / 19.0;
                const bool bright = c == 44;
                look::Glow(cr, cx, cy, 170, look::kGold, bright ? 0.45 : 0.15 + 0.2 * t);
                look::CentredText(cr, "You Win!", cx, cy, 58,
                                  bright ? look::kGold : look::Mix(look::kCream, look::kGold, t), look::kWine,
                                  5);
                for (int i = 0; i < 12; ++i) {
                    const double a = i * M_PI / 6 + c * 0.3;
                    // Outside the bright cel the radius cycles from 5 to 8 with a different phase
                    // for each twinkle, while the alpha climbs from 0.4 to nearly 1.
                    Twinkle(cr, cx + 150 * std::cos(a), cy + 95 * std::sin(a), bright ? 11 : 5 + (i + c) % 4,
                            bright ? 1 : 0.4 + 0.6 * t);
                }
            }
        }));
    }
    return cels;
}

// ---- Variant 6: the stage and its four panels; the stage opening is (170..630, 130..470) ----

void Curtain(cairo_t* cr, double left, double right, double top, double bottom) {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_pattern_t* folds = cairo_pattern_create_linear(left, 0, right, 0);
    // About one fold per 28 pixels: a width of 460 gives 16, the 90-pixel side curtains give 3.
    // The minimum of 2 keeps the division by the fold count below valid for very narrow curtains.
    const int folds_n = std::max(2, int((right - left) / 28));
    for (int i = 0; i <= folds_n; ++i) {
        const double shade = i % 2 ? 0.55 : 0.85;
        // Light and dark stops alternate across the width, and the gradient between them looks
        // like folded cloth. Each colour part is scaled by the same shade, which keeps the hue.
        cairo_pattern_add_color_stop_rgb(folds, double(i) / folds_n, 0.78 * shade, 0.12 * shade,
                                         0.16 * shade);
    }
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
}

std::vector<PlacedCel> StageFrame() {
    return {Cel(80, 60, 80, 60, 640, 480, [](cairo_t* cr) {
        // The side curtains run the full height and come first, so the valance and the floor can
        // cover their ends. The middle between 170 and 630 is left unpainted for the panels.
        Curtain(cr, 80, 170, 60, 540);
        Curtain(cr, 630, 720, 60, 540);
        cairo_rectangle(cr, 80, 60, 640, 70);
        look::VerticalGradient(cr, 60, 130, look::kWineLight, look::kWine);
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
            // The arc from 0 to pi is the lower half of a disc, so these hang down as scallops.
            // Twelve at a spacing of 53.3 reach from 81 to about 719, the width of the frame.
            cairo_arc(cr, 107 + 53.3 * i, 130, 26, 0, M_PI);
            look::SetColour(cr, look::kWine);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 80, 118, 640, 6);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        cairo_rectangle(cr, 80, 470, 640, 70);
        look::VerticalGradient(cr, 470, 540, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 80, 470, 640, 3);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        look::RoundedRect(cr, 81, 61, 638, 478, 10);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    })};
}

std::vector<PlacedCel> ClosedCurtain() {
    // ClosedCurtain, Panel and Wipe use this same anchor and box, giving the origin (90, 64), so
    // that any of them covers another exactly. A change to one has to be made in all three.
    return {Cel(80, 60, 170, 124, 460, 346, [](cairo_t* cr) {
        Curtain(cr, 170, 630, 124, 470);
        cairo_move_to(cr, 400, 124);
        cairo_line_to(cr, 400, 470);
        look::SetColour(cr, look::kInk, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    })};
}

// The index goes straight into three tables of four entries, so i must be 0 to 3. Suit, word and
// colour at one index belong together.
std::vector<PlacedCel> Panel(int i) {
    const char* suits[4] = {kSpade, kHeart, kDiamond, kClub};
    const char* words[4] = {"Well played", "Great hand", "Brilliant", "Champion!"};
    const Colour colours[4] = {look::kInk, kRuby, kRuby, look::kInk};
    return {Cel(80, 60, 170, 124, 460, 346, [&](cairo_t* cr) {
        cairo_rectangle(cr, 170, 124, 460, 346);
        // The bright inner circle sits 40 higher than the outer one, so the light seems to come
        // from above. The outer radius of 300 still reaches the corners, which are at most about
        // 290 from its middle.
        cairo_pattern_t* light = cairo_pattern_create_radial(400, 260, 10, 400, 300, 300);
        cairo_pattern_add_color_stop_rgb(light, 0, 0.98, 0.95, 0.86);
        cairo_pattern_add_color_stop_rgb(light, 1, 0.55, 0.45, 0.3);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        look::CentredText(cr, suits[i], 400, 255, 170, colours[i], look::kGold, 3);
        look::CentredText(cr, words[i], 400, 410, 44, look::kCream, look::kWine, 6);
    })};
}

std::vector<PlacedCel> Wipe(int i) {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 10; ++c)
        cels.push_back(Cel(80, 60, 170, 124, 460, 346, [i, c](cairo_t* cr) {
            cairo_rectangle(cr, 170, 124, 460, 346);
            cairo_clip(cr);
            const double t = (c + 1) / 10.0;
            look::Glow(cr, 400, 297, 40 + 300 * t, look::kCream, 1 - t * 0.6);
            // The star grows from a radius of 56 to 290 and turns as it fades to half strength.
            // Doubling the index gives the four wipes the confetti colours 0, 2, 4 and 6: gold,
            // sapphire, amber and cream.
            Star(cr, 400, 297, 30 + 260 * t, kConfetti[i * 2 % 8], 1 - t * 0.5, t * 2);
        }));
    return cels;
}

// ---- Variants 7, 8 and 10: a medal in four pieces, assembled at (400, 250) ----

void MedalDisc(cairo_t* cr, int c) {
    const double cx = 400, cy = 290;
    // The glow per cel is 0, 1/3, 2/3, 1, 0.6, 1, 1.2, 1, 1: it builds up, dips, flares and then
    // holds. It sets both the size and the strength of the halo.
    const double glow = c == 0 ? 0 : c <= 3 ? c / 3.0 : c == 4 ? 0.6 : c == 5 ? 1 : c == 6 ? 1.2 : 1;
    if (glow > 0) look::Glow(cr, cx, cy, 110 + 30 * glow, look::kGold, 0.35 * glow);
    cairo_arc(cr, cx, cy, 72, 0, 2 * M_PI);
    // The highlight's centre lies up and to the left of the disc's centre, which makes the flat
    // disc look domed. The outer radius of 80 goes past the rim at 72, so the edge does not quite
    // reach the darkest gold.
    cairo_pattern_t* gold = cairo_pattern_create_radial(cx - 20, cy - 25, 5, cx, cy, 80);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(gold, 1, look::kGoldDark.R(), look::kGoldDark.G(), look::kGoldDark.B());
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    look::SetColour(cr, look::kGoldDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
    look::SetColour(cr, look::kWood, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    look::CentredText(cr, "1", cx, cy - 6, 64, look::kCream, look::kWood, 4);
    look::CentredText(cr, "WINNER", cx, cy + 38, 13, look::kWood, look::kWood, 0);
    if (c == 7 || c == 8)
        for (int i = 0; i < 6; ++i) {
            // Cel 8 turns the ring of six by 30 degrees, into the gaps of cel 7, so switching
            // between the two cels makes the rim sparkle.
            const double a = i * M_PI / 3 + (c == 8 ? M_PI / 6 : 0);
            Twinkle(cr, cx + 95 * std::cos(a), cy + 95 * std::sin(a), 12, 1);
        }
}

std::vector<PlacedCel> MedalFigure() {
    std::vector<PlacedCel> cels;
    // Disc and pieces both use the anchor (0, 0), so their origins hold plain screen positions and
    // they fit together when placed at the same point.
    for (int c = 0; c < 9; ++c)
        cels.push_back(Cel(0, 0, 270, 160, 260, 260, [c](cairo_t* cr) { MedalDisc(cr, c); }));
    return cels;
}

std::vector<PlacedCel> MedalPiece(int which) {
    return {Cel(0, 0, 240, 60, 320, 330, [which](cairo_t* cr) {
        if (which == 0) {
            // The ribbon above the medal.
            for (int side : {-1, 1}) {
                // Each band starts wide apart at y 90 and crosses the middle on its way down to
                // 222, so the two form a V with overlapping feet. The ruby band is drawn second
                // and lies on top.
                cairo_move_to(cr, 400 + side * 10, 222);
                cairo_line_to(cr, 400 + side * 70, 90);
                cairo_line_to(cr, 400 + side * 30, 90);
                cairo_line_to(cr, 400 - side * 30, 222);
                cairo_close_path(cr);
                look::SetColour(cr, side < 0 ? kSapphire : kRuby);
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kInk, 0.5);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            Star(cr, 400, 96, 26, look::kGold);
        } else {
            cairo_save(cr);
            // Piece 2 is piece 1 mirrored about x 400: the move and the negative scale turn x into
            // 800 - x. One set of leaf positions therefore serves both branches.
            if (which == 2) {
                cairo_translate(cr, 800, 0);
                cairo_scale(cr, -1, 1);
            }
            for (int i = 0; i < 7; ++i) {
                // The leaves run from about 112 to 220 degrees, around the left side. The sine is
                // subtracted below because y points down while these angles are meant to grow
                // anticlockwise.
                const double a = M_PI * (0.62 + 0.1 * i);
                const double x = 400 + 100 * std::cos(a), y = 300 - 100 * std::sin(a) + 40;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, -a + 0.4);
                cairo_scale(cr, 1, 0.42);
                cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
                cairo_restore(cr);
                look::SetColour(cr, i % 2 ? kEmerald : look::Mix(kEmerald, look::kInk, 0.3));
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kInk, 0.5);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    })};
}

// ---- Variant 8: the walking card; its anchor runs from 129 down to -430, drawn 600 to the right ----

std::vector<PlacedCel> Walker() {
    std::vector<PlacedCel> cels;
    constexpr double kFeet = 520;
    for (int c = 0; c < 29; ++c) {
        // A relaxed standing pose, which cels 0 and 4 use unchanged. The conditions below override
        // just the parts that differ, and their cel ranges do not overlap.
        double dx = 0, stride = 0, reach = -0.6, spin = 0, lift = 0;
        if (c == 1) spin = -0.12;
        if (c == 2) stride = 12;
        if (c == 3) stride = -12;
        if (c == 5) stride = 8, spin = -0.06;
        if (c == 6) reach = 1;
        if (c == 7) reach = 0.3, spin = 0.2;
        // Fourteen walking cels, with the sign of the stride flipping between odd and even. The
        // figure walks on the spot here, and the forward movement comes from the anchor.
        if (c >= 8 && c <= 21) stride = (c % 2 ? 10 : -10);
        if (c >= 22) {
            // A cartwheel over 137 pixels, leftwards.
            const double t = (c - 22) / 6.0;
            dx = -137 * t;
            spin = -2 * M_PI * t;
            reach = 1;
            stride = 14;
            lift = 40 * std::sin(M_PI * t);
        }
        // The box follows the figure so that the cels stay small. Cutting dx to a whole number
        // does no harm, because Cel takes the same left edge off the drawing and puts it into the
        // origin.
        cels.push_back(Cel(0, 60, 600 + int(dx) - 90, 300, 180, 240, [=](cairo_t* cr) {
            // A soft shadow under the feet, smaller while in the air.
            cairo_save(cr);
            cairo_translate(cr, 600 + dx, kFeet + 2);
            cairo_scale(cr, 1, 0.22);
            // The shadow stays at floor height while the figure rises, and shrinks from 34 to
            // about 21 at the highest point of the cartwheel.
            cairo_arc(cr, 0, 0, 34 - lift / 3, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
            cairo_fill(cr);
            CardFigure(cr, 600 + dx, kFeet - lift, stride, reach, spin, kSpade, look::kInk);
        }));
    }
    return cels;
}

// ---- Variant 9: letters that write themselves, rays, confetti bursts and fireworks ----

std::vector<PlacedCel> WinnerLetters() {
    std::vector<PlacedCel> cels;
    const char* letters[6] = {"W", "I", "N", "N", "E", "R"};
    const double xs[6] = {222, 318, 380, 472, 560, 640};
    for (int c = 0; c < 56; ++c) {
        cels.push_back(Cel(0, 0, 150, 150, 560, 220, [&, c](cairo_t* cr) {
            // Integer division adds a letter every second cel: one in cel 0, two in cel 2 and all
            // six from cel 10. The limit of 6 keeps the index inside both tables.
            const int shown = std::min(6, (c + 2) / 2);
            for (int i = 0; i < shown; ++i) {
                // The newest letter is drawn a quarter larger on even cels and normal on odd ones,
                // so each one pops as it arrives. The last letter pops a second time in cel 12,
                // since it remains the newest.
                const double pop = c < 14 && i == shown - 1 && c % 2 == 0 ? 1.25 : 1.0;
                cairo_save(cr);
                cairo_translate(cr, xs[i] - 30, 250);
                cairo_scale(cr, pop, pop);
                look::CentredText(cr, letters[i], 0, 0, 96, look::kGold, look::kWine, 7);
                cairo_restore(cr);
            }
            if (c >= 14) {
                // The underline's end point moves from x 282 in cel 14 to 650 in cel 18 and then
                // stays there, as the fraction is limited to 1.
                const double t = std::min(1.0, (c - 13) / 5.0);
                cairo_move_to(cr, 190, 318);
                cairo_curve_to(cr, 300, 300, 500, 340, 190 + 460 * t, 312);
                look::SetColour(cr, look::kCream);
                cairo_set_line_width(cr, 6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            if (c >= 19 && c <= 48) {
                // The twinkle travels from x 170 to 690 over 30 cels. The sine of the cel number
                // makes it jump up and down around y 215.
                const double gx = 170 + 520 * (c - 19) / 29.0;
                Twinkle(cr, gx, 215 + 30 * std::sin(c), 16, 1);
            }
            // The strength switches between 0.12 on even cels and 0.24 on odd ones, a pulse for
            // the finished word. It is painted after the letters, so it brightens them as well.
            if (c >= 49) look::Glow(cr, 430, 250, 230, look::kGold, 0.12 * (1 + (c % 2)));
        }));
    }
    return cels;
}

std::vector<PlacedCel> Rays() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 12; ++c)
        cels.push_back(Cel(0, 0, 80, 60, 640, 480, [c](cairo_t* cr) {
            cairo_rectangle(cr, 80, 60, 640, 480);
            cairo_clip(cr);
            for (int i = 0; i < 18; ++i) {
                // The fan turns by 0.03 radians per cel, 0.33 in total, a little less than the
                // 0.35 between neighbouring rays. The final rays thus almost reach the next ones'
                // starting places.
                const double a = i * M_PI / 9 + c * 0.03;
                cairo_move_to(cr, 430, 260);
                cairo_line_to(cr, 430 + 700 * std::cos(a), 260 + 700 * std::sin(a));
                cairo_line_to(cr, 430 + 700 * std::cos(a + 0.09), 260 + 700 * std::sin(a + 0.09));
                cairo_close_path(cr);
            }
            // All rays are filled as one path, so they do not add up at the centre. The alpha
            // climbs from 0.06 to 0.225 over the twelve cels.
            look::SetColour(cr, look::kGold, 0.06 + 0.015 * c);
            cairo_fill(cr);
        }));
    return cels;
}

std::vector<PlacedCel> ConfettiBurst(double cx, unsigned seed) {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 10; ++c)
        cels.push_back(Cel(110, 60, int(cx) - 170, 60, 340, 480, [=](cairo_t* cr) {
            // The same seed in each cel gives piece i the same direction and speed again, and its
            // position depends on t alone. That is what makes the separate cels read as flight
            // paths.
            std::mt19937 rng(seed);
            std::uniform_real_distribution<double> u(0, 1);
            const double t = (c + 1) / 10.0;
            for (int i = 0; i < 50; ++i) {
                // Angles between -pi and 0 point upwards on screen, so everything leaves from the
                // launch point at y 430 into the upper half.
                const double a = -M_PI * u(rng);
                const double speed = 90 + 80 * u(rng);
                const double x = cx + speed * t * std::cos(a);
                // The launch is linear in t and the fall quadratic. A piece going straight up at
                // speed 170 is highest near t 0.85, at about y 314, and has sunk to 318 at t 1.
                // Sideways it can go 170 at most, half the box width.
                const double y = 430 + speed * 1.6 * t * std::sin(a) + 160 * t * t;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, i + 6 * t);
                cairo_rectangle(cr, -4, -2.5, 8, 5);
                look::SetColour(cr, kConfetti[i % 8], 1 - 0.5 * t);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        }));
    return cels;
}

std::vector<PlacedCel> Fireworks(int anchorX, int anchorY, int count) {
    std::vector<PlacedCel> cels;
    const double xs[3] = {220, 600, 410};
    const double ys[3] = {150, 170, 110};
    for (int c = 0; c < count; ++c)
        cels.push_back(Cel(anchorX, anchorY, 80, 60, 640, 330, [=](cairo_t* cr) {
            for (int k = 0; k < 3; ++k) {
                // The three bursts start three cels apart. A negative age means that this one has
                // not gone off yet.
                const int age = c - 3 * k;
                if (age < 0) continue;
                const double t = Ease((age + 1) / 6.0);
                // A burst is at full strength while it grows for six cels, then drops through
                // 0.75, 0.5 and 0.25 to zero at age 9. With 12 cels the third burst ends at age 5,
                // and with 9 cels at age 2, so it is never seen fading.
                const double fade = age < 6 ? 1 : std::max(0.0, 1 - (age - 5) / 4.0);
                Burst(cr, xs[k], ys[k], 20 + 80 * t, fade, 18, kConfetti[k * 2 + 1], look::kCream, 20 + k);
            }
        }));
    return cels;
}

// ---- Variant 10: a podium scene; the stage is drawn from (80, 60) ----

std::vector<PlacedCel> PodiumStage() {
    return {Cel(70, 60, 80, 60, 640, 480, [](cairo_t* cr) {
        cairo_rectangle(cr, 80, 60, 640, 480);
        look::VerticalGradient(cr, 60, 540, look::kDeepBlue, look::kDeepBlueLight);
        cairo_fill(cr);
        cairo_rectangle(cr, 80, 470, 640, 70);
        look::VerticalGradient(cr, 470, 540, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        // Each beam is filled on its own, unlike the ray fans, so that beams crossing each other
        // become slightly brighter there.
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, 150 + 130 * i, 60);
            cairo_line_to(cr, 110 + 150 * i, 470);
            cairo_line_to(cr, 200 + 150 * i, 470);
            cairo_close_path(cr);
            look::SetColour(cr, look::kCream, 0.05);
            cairo_fill(cr);
        }
        look::RoundedRect(cr, 81, 61, 638, 478, 10);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    })};
}

std::vector<PlacedCel> Podium() {
    return {Cel(50, 58, 280, 380, 240, 95, [](cairo_t* cr) {
        // Listed from left to right as places 2, 1 and 3. A smaller value is a higher step, and
        // each block runs down to 472, giving heights of 52, 80 and 36. PodiumWalker has 392
        // written into it as the winner's step, so the two must change together.
        const double tops[3] = {420, 392, 436};
        const double lefts[3] = {282, 362, 438};
        const char* places[3] = {"2", "1", "3"};
        for (int i = 0; i < 3; ++i) {
            look::RoundedRect(cr, lefts[i], tops[i], 80, 472 - tops[i], 4);
            look::VerticalGradient(cr, tops[i], 472, look::kCream, look::Mix(look::kCream, look::kWood, 0.4));
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kWood);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            look::CentredText(cr, places[i], lefts[i] + 40, tops[i] + 22, 22, look::kWine, look::kWine, 0);
        }
    })};
}

std::vector<PlacedCel> PodiumWalker() {
    // The anchor runs from 250 down to about 55: drawn 350 to the right; the podium's top step
    // is at 392.
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 24; ++c) {
        // Cel 0 uses these values as they are: standing on the floor at 470 with the arms lowered.
        // The conditions below go through the approach, the climb, the raised arms, a jump and the
        // way down.
        double feet = 470, stride = 0, reach = -0.6, spin = 0, dx = 0;
        if (c >= 1 && c <= 5) stride = c % 2 ? 11 : -11;
        if (c == 6) feet = 440, stride = 10;
        if (c >= 7 && c <= 8) feet = 392, reach = c == 8 ? -0.2 : -0.6, spin = c == 8 ? 0.15 : 0;
        // The arms rise evenly over five cels, from -0.28 in cel 9 to fully up in cel 13, while
        // the figure stands on the top step.
        if (c >= 9 && c <= 13) feet = 392, reach = -0.6 + 1.6 * (c - 8) / 5.0;
        if (c == 14) feet = 392, reach = 1;
        if (c == 15) feet = 396, reach = 0.6, stride = 12;
        if (c == 16) feet = 372, reach = 1, stride = 6;
        // The descent goes through 420, 436 and 452 before the floor at 470 is reached in cel 20.
        // Meanwhile the figure drifts left by 8 per cel, ending at -48, in addition to the
        // movement of the anchor.
        if (c >= 17) feet = c < 20 ? 420 + 16 * (c - 17) : 470, stride = c % 2 ? 11 : -11, dx = -8 * (c - 17);
        cels.push_back(Cel(0, 60, 270 + int(dx), 240, 260, 250, [=](cairo_t* cr) {
            CardFigure(cr, 400 + dx, feet, stride, reach, spin, kHeart, kRuby);
        }));
    }
    // The anchor's share: the view is placed at x, drawn at x + 350.
    for (PlacedCel& cel : cels) cel.originX -= 50;
    return cels;
}

std::vector<PlacedCel> PodiumTrophy() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 16; ++c)
        cels.push_back(Cel(40, 60, 300, 150, 200, 200, [c](cairo_t* cr) {
            const double t = std::min(1.0, (c + 1) / 10.0);
            // Glow, cup and twinkles are drawn into a group and faded as one picture. Fading each
            // shape separately would let the cup's overlapping parts show through each other.
            cairo_push_group(cr);
            look::Glow(cr, 400, 250, 90, look::kGold, 0.5);
            // The cup sinks from y 163 to 190 while it fades in, and is settled and opaque from
            // cel 9. At scale 0.45 its base ends near 280. The glint crosses in cels 12 to 15.
            Trophy(cr, 400, 190 - 30 * (1 - t), 0.45, c >= 12 ? (c - 12) / 3.0 : -1);
            if (c >= 10)
                for (int i = 0; i < 4; ++i) Twinkle(cr, 340 + 40 * i, 180 + 20 * ((c + i) % 3), 7, 1);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, t);
        }));
    return cels;
}

// ---- Variant 11: a sunrise over the table, and fireworks that pop ----

std::vector<PlacedCel> Sunrise() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 12; ++c)
        cels.push_back(Cel(80, 60, 80, 60, 640, 480, [c](cairo_t* cr) {
            const double t = Ease((c + 1) / 12.0);
            look::RoundedRect(cr, 80, 60, 640, 480, 14);
            cairo_clip(cr);
            cairo_rectangle(cr, 80, 60, 640, 480);
            look::VerticalGradient(cr, 60, 540, look::Mix(look::kDeepBlue, kAmber, 0.25 * t),
                                   look::Mix(kAmber, kRuby, 0.4));
            cairo_fill(cr);
            // The sun's middle rises from about 438 in cel 0 to 270 in the last cel, quickly at
            // first because t is eased. The rays and the glow share this height and climb with it.
            const double sy = 470 - 200 * t;
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8 + t * 0.3;
                cairo_move_to(cr, 400, sy);
                cairo_line_to(cr, 400 + 600 * std::cos(a), sy + 600 * std::sin(a));
                cairo_line_to(cr, 400 + 600 * std::cos(a + 0.1), sy + 600 * std::sin(a + 0.1));
                cairo_close_path(cr);
            }
            look::SetColour(cr, look::kCream, 0.12);
            cairo_fill(cr);
            look::Glow(cr, 400, sy, 170, look::kGold, 0.6);
            cairo_arc(cr, 400, sy, 80, 0, 2 * M_PI);
            look::SetColour(cr, look::Mix(look::kGold, look::kCream, 0.4));
            cairo_fill(cr);
            // The table is painted after the sun and hides whatever is still below 470, which
            // makes the sun seem to come up from behind it.
            cairo_rectangle(cr, 80, 470, 640, 70);
            look::VerticalGradient(cr, 470, 540, look::kBaizeLight, look::kBaize);
            cairo_fill(cr);
            if (c >= 6) look::CentredText(cr, "VICTORY", 400, 140, 70, look::kCream, look::kWine, 6);
        }));
    return cels;
}

// ---- Variant 12: a curtained stage with bulbs, a spotlight and a rising cup ----

std::vector<PlacedCel> StageBack() {
    return {Cel(80, 60, 80, 60, 640, 480, [](cairo_t* cr) {
        cairo_rectangle(cr, 80, 60, 640, 480);
        look::VerticalGradient(cr, 60, 540, look::Mix(look::kDeepBlue, look::kInk, 0.5), look::kDeepBlue);
        cairo_fill(cr);
    })};
}

std::vector<PlacedCel> StageFloor() {
    return {Cel(80, 60, 80, 440, 640, 100, [](cairo_t* cr) {
        // The floor is narrower at the back edge, y 450, than at the front, which gives depth.
        // RisingCup cuts its cup off at the same 450, so moving this edge means moving that clip.
        cairo_move_to(cr, 80, 540);
        cairo_line_to(cr, 160, 450);
        cairo_line_to(cr, 640, 450);
        cairo_line_to(cr, 720, 540);
        cairo_close_path(cr);
        look::VerticalGradient(cr, 450, 540, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 160, 448, 480, 3);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
    })};
}

std::vector<PlacedCel> Sparkles() {
    return {Cel(80, 60, 80, 60, 640, 480, [](cairo_t* cr) {
        // A single still picture, so the seed matters just for getting the same sparkles on every
        // build.
        std::mt19937 rng(31);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 26; ++i) Twinkle(cr, 120 + 560 * u(rng), 100 + 330 * u(rng), 5 + 8 * u(rng), 1);
    })};
}

// Draws both halves in either state: closed they meet at x 400, open they cover 80 to 230 and 570
// to 720. In main, kWinCurtainLeft gets the closed pair and kWinCurtainRight the open pair, not
// one side each.
std::vector<PlacedCel> StageCurtains(bool open) {
    return {Cel(80, 60, 80, 60, 640, 480, [open](cairo_t* cr) {
        const double gap = open ? 170 : 0;
        Curtain(cr, 80, 400 - gap, 60, 470);
        Curtain(cr, 400 + gap, 720, 60, 470);
        cairo_rectangle(cr, 80, 60, 640, 50);
        look::VerticalGradient(cr, 60, 110, look::kWineLight, look::kWine);
        cairo_fill(cr);
        cairo_rectangle(cr, 80, 104, 640, 5);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
    })};
}

std::vector<PlacedCel> Bulbs(bool lit) {
    return {Cel(80, 60, 80, 60, 640, 480, [lit](cairo_t* cr) {
        for (int i = 0; i < 16; ++i) {
            const double x = 100 + 40 * i;
            // Both pictures have half of the bulbs glowing, the even ones in one and the odd ones
            // in the other. Swapping the two makes the lights appear to run along the valance.
            const bool on = lit ? i % 2 == 0 : i % 2 == 1;
            if (on) look::Glow(cr, x, 84, 16, look::kGold, 0.8);
            cairo_arc(cr, x, 84, 6, 0, 2 * M_PI);
            look::SetColour(cr, on ? look::Mix(look::kGold, look::kCream, 0.5) : look::kGoldDark);
            cairo_fill(cr);
        }
    })};
}

std::vector<PlacedCel> RisingCup() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 25; ++c)
        cels.push_back(Cel(80, 60, 260, 120, 280, 340, [c](cairo_t* cr) {
            // The cup rises from y 450 to 190 over cels 0 to 18 and then stands still. The
            // remaining six steps take the glint across and strengthen the glow.
            const double t = Ease(std::min(1.0, c / 18.0));
            if (c >= 18) look::Glow(cr, 400, 290, 140, look::kGold, 0.3 + 0.05 * (c - 18));
            // The clip ends at the stage's back edge and hides the part of the cup still below it,
            // so the cup seems to come up out of the floor. The glow is drawn before the clip and
            // is not cut by it.
            cairo_rectangle(cr, 260, 120, 280, 330);
            cairo_clip(cr);
            Trophy(cr, 400, 450 - 260 * t, 0.9, c >= 18 ? (c - 18) / 6.0 : -1);
        }));
    return cels;
}

std::vector<PlacedCel> Spotlight() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 21; ++c)
        cels.push_back(Cel(80, 60, 80, 60, 640, 480, [c](cairo_t* cr) {
            const double t = std::min(1.0, c / 15.0);
            for (int side : {-1, 1}) {
                const double sx = 400 + side * 300;
                // The foot of each beam moves from 320 beside the middle to 20 beside it by cel
                // 15, while the lamps stay at x 100 and 700. With a half width of 70, the two
                // pools of light then overlap between 350 and 450.
                const double tx = 400 + side * 300 * (1 - t) + side * 20;
                cairo_move_to(cr, sx - 10, 70);
                cairo_line_to(cr, sx + 10, 70);
                cairo_line_to(cr, tx + 70, 460);
                cairo_line_to(cr, tx - 70, 460);
                cairo_close_path(cr);
                // Once the beams have met, the alpha rises by 0.04 per cel, from 0.1 to 0.3 in cel
                // 20.
                look::SetColour(cr, look::kCream, 0.1 + 0.04 * (c > 15 ? c - 15 : 0));
                cairo_fill(cr);
            }
        }));
    return cels;
}

// ---- Variant 13: balloons, sparks and streamers ----

std::vector<PlacedCel> Balloon(int i) {
    std::vector<PlacedCel> cels;
    const Colour colour = kConfetti[(i + 1) % 8];
    for (int c = 0; c < 8; ++c)
        cels.push_back(Cel(0, 0, -40, 0, 80, 140, [=](cairo_t* cr) {
            // Eight steps of 45 degrees make one full swing, so cel 7 leads back into cel 0
            // without a jump. The string, the body and the knot all take their offset from this
            // value.
            const double sway = 6 * std::sin(c * M_PI / 4);
            cairo_move_to(cr, 0, 70);
            cairo_curve_to(cr, sway, 90, -sway, 110, sway * 0.5, 136);
            look::SetColour(cr, look::kCream, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, sway * 0.3, 36);
            cairo_scale(cr, 1, 1.2);
            cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
            cairo_restore(cr);
            // The shading is set up after the restore, in unstretched units, and follows the sway
            // so that the highlight stays in place on the balloon. The body is 28 wide and 33.6
            // high on each side of its middle.
            cairo_pattern_t* shade = cairo_pattern_create_radial(-8 + sway * 0.3, 22, 3, sway * 0.3, 36, 36);
            cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(shade, 0.25, colour.R(), colour.G(), colour.B());
            cairo_pattern_add_color_stop_rgb(shade, 1, colour.R() * 0.5, colour.G() * 0.5, colour.B() * 0.5);
            cairo_set_source(cr, shade);
            cairo_fill(cr);
            cairo_pattern_destroy(shade);
            cairo_move_to(cr, sway * 0.3 - 4, 72);
            cairo_line_to(cr, sway * 0.3 + 4, 72);
            cairo_line_to(cr, sway * 0.3, 66);
            cairo_close_path(cr);
            look::SetColour(cr, colour);
            cairo_fill(cr);
        }));
    return cels;
}

std::vector<PlacedCel> Spark(int j) {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 10; ++c)
        cels.push_back(Cel(0, 0, 280, 40 + 25 * (j % 6), 240, 240, [=](cairo_t* cr) {
            // The radius grows to 105 while the strength falls to 0.2. The box moves down with the
            // burst by 25 * (j % 6), so spark 7 has its middle at 185 and its box top at 65.
            // Sparks j and j + 6 share a height but differ in colour and seed.
            const double t = Ease((c + 1) / 10.0);
            Burst(cr, 400, 160 + 25 * (j % 6), 15 + 90 * t, 1 - 0.8 * t, 14, kConfetti[j % 8], look::kCream,
                  50 + j);
        }));
    return cels;
}

std::vector<PlacedCel> Streamer() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < 4; ++c)
        cels.push_back(Cel(0, 0, 260, 0, 140, 170, [c](cairo_t* cr) {
            for (int k = 0; k < 3; ++k) {
                const double x0 = 300 + 30 * k;
                cairo_move_to(cr, x0, 10);
                // The first point has no sideways offset, so the streamer hangs from a fixed spot
                // while the rest waves. Eight steps of 19 bring it down to y 162, and k shifts the
                // wave so the three do not move alike.
                for (int s = 1; s <= 8; ++s)
                    cairo_line_to(cr, x0 + 12 * std::sin(s * 0.9 + c * 0.8 + k), 10 + 19 * s);
                look::SetColour(cr, kConfetti[(k * 3 + 1) % 8]);
                cairo_set_line_width(cr, 5);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
        }));
    return cels;
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2, while a failure to prepare the folder or write a sprite returns 1, so
    // a build script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: winart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // The folder is prepared before anything is drawn, so a failure here ends the run before any
    // sprite is written.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "winart")) return 1;
    // Pairs a picture number with the function that draws it. Storing the function instead of the
    // finished cels means each sprite is drawn just before it is written, so the cels of all of
    // them are not held at once.
    struct Sprite {
        int number;
        std::function<std::vector<PlacedCel>()> draw;
    };
    std::vector<Sprite> sprites = {
        {pictures::kWinYouWin, YouWin},
        {pictures::kWinWreath, Wreath},
        {pictures::kWinNameTrophy, NameTrophy},
        {pictures::kWinChampionBackdrop, ChampionBackdrop},
        {pictures::kWinChampion, Champion},
        {pictures::kWinConfettiRain, ConfettiRain},
        {pictures::kWinVictoryDrop, VictoryDrop},
        {pictures::kWinRocket, Rocket},
        {pictures::kWinRocketBurst, RocketBurst},
        {pictures::kWinStageFrame, StageFrame},
        {pictures::kWinClosedCurtain, ClosedCurtain},
        {pictures::kWinMedalFigure, MedalFigure},
        {pictures::kWinWalker, Walker},
        {pictures::kWinLetters, WinnerLetters},
        {pictures::kWinRays, Rays},
        {pictures::kWinConfettiLeft, [] { return ConfettiBurst(260, 61); }},
        {pictures::kWinConfettiRight, [] { return ConfettiBurst(560, 62); }},
        {pictures::kWinFireworks, [] { return Fireworks(80, 60, 12); }},
        {pictures::kWinPodiumStage, PodiumStage},
        {pictures::kWinPodium, Podium},
        {pictures::kWinPodiumWalker, PodiumWalker},
        {pictures::kWinPodiumTrophy, PodiumTrophy},
        {pictures::kWinSunrise, Sunrise},
        {pictures::kWinFireworksSmall, [] { return Fireworks(80, 60, 9); }},
        {pictures::kWinStageBack, StageBack},
        {pictures::kWinStageFloor, StageFloor},
        {pictures::kWinSparkles, Sparkles},
        {pictures::kWinCurtainLeft, [] { return StageCurtains(false); }},
        {pictures::kWinCurtainRight, [] { return StageCurtains(true); }},
        {pictures::kWinBulbs, [] { return Bulbs(false); }},
        {pictures::kWinBulbsLit, [] { return Bulbs(true); }},
        {pictures::kWinRisingCup, RisingCup},
        {pictures::kWinSpotlight, Spotlight},
        {pictures::kWinStreamer, Streamer},
    };
    // Panels and wipes take four consecutive numbers each, counted from their first one. The same
    // holds below for three medal pieces and twelve balloons and sparks, so the number ranges must
    // leave that much room.
    for (int i = 0; i < 4; ++i) {
        sprites.push_back({pictures::kWinPanelFirst + i, [i] { return Panel(i); }});
        sprites.push_back({pictures::kWinWipeFirst + i, [i] { return Wipe(i); }});
    }
    for (int i = 0; i < 3; ++i)
        sprites.push_back({pictures::kWinMedalPieceFirst + i, [i] { return MedalPiece(i); }});
    for (int i = 0; i < 12; ++i) {
        // The index is captured by value because the function runs in the writing loop further
        // down, when this loop variable no longer exists.
        sprites.push_back({pictures::kWinBalloonFirst + i, [i] { return Balloon(i); }});
        sprites.push_back({pictures::kWinSparkFirst + i, [i] { return Spark(i); }});
    }
    // The first sprite that cannot be written ends the run with an error. Those written before it
    // are not removed here, so the folder can be left partly filled.
    for (const Sprite& sprite : sprites)
        if (!look::WriteSprite(folder, sprite.number, sprite.draw(), "winart", true)) return 1;
    return 0;
}
