// Build-time tool: draws the Memory Match pictures with Cairo in the project's look: four sets
// of twenty picture faces (bold distinct shapes at easy, patterned shapes at medium, shades of
// one colour at hard, near-alike dot patterns at brain strain; the last two of each set are the
// wild pictures), the card backs in four colours with their half-turned cel, the triplet
// marker, the peek and blackout pictures, the starter banner and its frame, the standings and
// variation dialogs, the developer window and the wheel picture.
//
//   memorymatchart FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/memorymatch/memorymatchpictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

// The face and back cels are drawn at this size, but some drawings also use literal coordinates:
// the dots of BrainStrainFace sit at 20, 40 and 60, and the patterns of MediumFace and the back's
// lattice run from 0 to 80. A change of card size has to go through those as well.
constexpr int kCardW = MEMORY_CARD_WIDTH;
constexpr int kCardH = MEMORY_CARD_HEIGHT;
constexpr double kRadius = 7;

// Everything drawn so far, in the order of the Add calls. The picture functions only append here;
// main writes the whole list at the end, so no sprite reaches the disk before all of them are
// drawn.
std::vector<look::NumberedSprite> g_sprites;

// The number becomes the file name, "<number>.tex". Nothing here checks for repeats: a second
// sprite with the same number would replace the first one's file.
void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

// Uses up the current path, so the next shape starts from an empty one.
void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// Leaves the path in place so that a Stroke can follow along the same outline; without that
// Stroke, the path would run on into the next shape.
void FillKeep(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill_preserve(cr);
}

// The line is centred on the path, so half its width covers the edge of an earlier fill and half
// lies outside it. Clears the path.
void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The new sub-path stops cairo_arc from drawing a line from the current point to the circle's
// start, which lets several circles share one path.
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// The first corner points straight up, because y grows downwards and the angle starts at -90
// degrees. A positive turn, in radians, moves the corners clockwise.
void Polygon(cairo_t* cr, double cx, double cy, double r, int sides, double turn) {
    for (int i = 0; i < sides; ++i) {
        const double a = turn - M_PI / 2 + i * 2 * M_PI / sides;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// ---- Shapes, each a path about (cx, cy) with radius r.

enum ShapeKind {
    // The order matters: EasyFace passes its cel number, 0 to 17, straight in as the kind and
    // takes the colour at the same index. Moving an entry changes which picture a cel shows and
    // which colour it gets.
    kShapeCircle,
    kShapeSquare,
    kShapeTriangle,
    kShapeStar,
    kShapeHeart,
    kShapeDiamond,
    kShapeHexagon,
    kShapeCross,
    kShapeMoon,
    kShapeRing,
    kShapeArrow,
    kShapeBolt,
    kShapeFlower,
    kShapePentagon,
    kShapeDrop,
    kShapeCloud,
    kShapeHouse,
    kShapeTree,
    kShapeCount
};

// Only adds to the current path; the caller fills, strokes or clips with it. An unknown kind adds
// nothing. The radius is nominal, and some shapes reach a little past it, such as the star with
// points at 1.1 r.
void ShapePath(cairo_t* cr, int kind, double cx, double cy, double r) {
    switch (kind) {
        case kShapeCircle:
            Circle(cr, cx, cy, r);
            break;
        case kShapeSquare:
            look::RoundedRect(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, r * 0.15);
            break;
        case kShapeTriangle:
            // A triangle's centre lies nearer its base than its tip. Moved down by 0.15 r, it
            // reaches from 0.95 r above cy to 0.7 r below, instead of 1.1 r above and 0.55 r
            // below.
            Polygon(cr, cx, cy + r * 0.15, r * 1.1, 3, 0);
            break;
        case kShapeStar:
            look::StarPath(cr, cx, cy + r * 0.05, r * 1.1, r * 0.45);
            break;
        case kShapeHeart:
            // Starts at the bottom tip, runs up round the left lobe to the notch 0.4 r above the
            // centre, and comes back down by the mirrored curve on the right.
            cairo_move_to(cr, cx, cy + r);
            cairo_curve_to(cr, cx - r * 1.6, cy - r * 0.1, cx - r * 0.6, cy - r * 1.2, cx, cy - r * 0.4);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.2, cx + r * 1.6, cy - r * 0.1, cx, cy + r);
            cairo_close_path(cr);
            break;
        case kShapeDiamond:
            Polygon(cr, cx, cy, r * 1.1, 4, 0);
            break;
        case kShapeHexagon:
            // A turn of 30 degrees lays the hexagon on a flat side instead of a corner.
            Polygon(cr, cx, cy, r, 6, M_PI / 6);
            break;
        case kShapeCross: {
            // Half the width of an arm; the twelve corners below go clockwise from the top arm's
            // left corner.
            const double w = r * 0.38;
            cairo_move_to(cr, cx - w, cy - r);
            cairo_line_to(cr, cx + w, cy - r);
            cairo_line_to(cr, cx + w, cy - w);
            cairo_line_to(cr, cx + r, cy - w);
            cairo_line_to(cr, cx + r, cy + w);
            cairo_line_to(cr, cx + w, cy + w);
            cairo_line_to(cr, cx + w, cy + r);
            cairo_line_to(cr, cx - w, cy + r);
            cairo_line_to(cr, cx - w, cy + w);
            cairo_line_to(cr, cx - r, cy + w);
            cairo_line_to(cr, cx - r, cy - w);
            cairo_line_to(cr, cx - w, cy - w);
            cairo_close_path(cr);
            break;
        }
        case kShapeMoon:
            cairo_new_sub_path(cr);
            // The outer edge goes round the left side, from lower right to upper right. The second
            // arc runs back the other way along a smaller circle set to the right, which hollows
            // the shape out: at mid-height the crescent spans from -r to -0.33 r.
            cairo_arc(cr, cx, cy, r, M_PI * 0.35, M_PI * 1.65);
            cairo_arc_negative(cr, cx + r * 0.45, cy, r * 0.78, M_PI * 1.5, M_PI * 0.5);
            cairo_close_path(cr);
            break;
        case kShapeRing:
            Circle(cr, cx, cy, r);
            cairo_new_sub_path(cr);
            // The inner circle runs against the outer one, so under the winding rule the two
            // cancel out and the middle stays open. Run the same way, it would be filled.
            cairo_arc_negative(cr, cx, cy, r * 0.5, 2 * M_PI, 0);
            break;
        case kShapeArrow:
            // Points right: the head takes the right half, from cx to cx + r, and the shaft the
            // left.
            cairo_move_to(cr, cx + r, cy);
            cairo_line_to(cr, cx, cy - r);
            cairo_line_to(cr, cx, cy - r * 0.4);
            cairo_line_to(cr, cx - r, cy - r * 0.4);
            cairo_line_to(cr, cx - r, cy + r * 0.4);
            cairo_line_to(cr, cx, cy + r * 0.4);
            cairo_line_to(cr, cx, cy + r);
            cairo_close_path(cr);
            break;
        case kShapeBolt:
            cairo_move_to(cr, cx + r * 0.2, cy - r * 1.1);
            cairo_line_to(cr, cx - r * 0.7, cy + r * 0.15);
            cairo_line_to(cr, cx - r * 0.05, cy + r * 0.15);
            cairo_line_to(cr, cx - r * 0.3, cy + r * 1.1);
            cairo_line_to(cr, cx + r * 0.7, cy - r * 0.2);
            cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
            cairo_close_path(cr);
            break;
        case kShapeFlower:
            // Each petal's centre lies 0.55 r out and its radius is 0.45 r, so the flower reaches
            // exactly r. Neighbouring petals overlap, which needs the winding rule to fill them as
            // one.
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3;
                Circle(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45);
            }
            break;
        case kShapePentagon:
            Polygon(cr, cx, cy + r * 0.05, r, 5, 0);
            break;
        case kShapeDrop:
            cairo_move_to(cr, cx, cy - r * 1.1);
            cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.4, cx + r * 0.85, cy, cx + r * 0.8, cy + r * 0.35);
            // The curve ends at 0.35 r below cy and the arc starts at 0.3 r; Cairo joins them with
            // a short line. The drop's lowest point is 0.3 r + 0.8 r = 1.1 r below cy, as far as
            // its tip is above.
            cairo_arc(cr, cx, cy + r * 0.3, r * 0.8, 0, M_PI);
            cairo_curve_to(cr, cx - r * 0.85, cy, cx - r * 0.4, cy - r * 0.4, cx, cy - r * 1.1);
            cairo_close_path(cr);
            break;
        case kShapeCloud:
            // Overlapping pieces in one path. Both outer puffs and the base end at 0.65 r below
            // cy, which gives the cloud a level underside.
            Circle(cr, cx - r * 0.5, cy + r * 0.15, r * 0.5);
            Circle(cr, cx + r * 0.1, cy - r * 0.2, r * 0.6);
            Circle(cr, cx + r * 0.6, cy + r * 0.2, r * 0.45);
            look::RoundedRect(cr, cx - r, cy + r * 0.1, r * 2, r * 0.55, r * 0.25);
            break;
        case kShapeHouse:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r, cy - r * 0.1);
            cairo_line_to(cr, cx + r * 0.7, cy - r * 0.1);
            cairo_line_to(cr, cx + r * 0.7, cy + r * 0.9);
            cairo_line_to(cr, cx - r * 0.7, cy + r * 0.9);
            cairo_line_to(cr, cx - r * 0.7, cy - r * 0.1);
            cairo_line_to(cr, cx - r, cy - r * 0.1);
            cairo_close_path(cr);
            break;
        case kShapeTree:
            Polygon(cr, cx, cy - r * 0.25, r * 0.9, 3, 0);
            cairo_rectangle(cr, cx - r * 0.18, cy + r * 0.35, r * 0.36, r * 0.65);
            break;
        default:
            break;
    }
}

// The face of every card: cream with a thin border.
void FaceBlank(cairo_t* cr) {
    // The half-pixel inset puts the one-pixel border squarely on the outermost pixels. On whole
    // coordinates it would straddle the picture's edge and lose half its width.
    look::RoundedRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, kRadius);
    FillKeep(cr, {252, 248, 236});
    Stroke(cr, {90, 78, 60}, 1);
}

void OutlinedShape(cairo_t* cr, int kind, double cx, double cy, double r, const Colour& fill) {
    ShapePath(cr, kind, cx, cy, r);
    // Flower and cloud overlap themselves and the ring relies on its reversed inner circle; an
    // even-odd fill would cut holes where the pieces overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillKeep(cr, fill);
    Stroke(cr, look::kInk, 1.6, 0.85);
}

// The wild pictures: a gold sunburst with a question mark, and a rainbow swirl with a star.
void WildFace(cairo_t* cr, int which) {
    // Goes over a blank face. The 4-pixel inset of the blue panel leaves that face's cream margin
    // and border showing.
    const double cx = kCardW / 2.0, cy = kCardH / 2.0;
    look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 5);
    look::VerticalGradient(cr, 4, kCardH - 4, look::kDeepBlueLight, look::kDeepBlue);
    cairo_fill(cr);
    if (which == 0) {
        // Twelve rays 30 degrees apart, each 0.24 radians wide, or about 14 degrees. They form one
        // path, filled once at 0.55; the disc drawn next hides their inner half.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + 34 * std::cos(a - 0.12), cy + 34 * std::sin(a - 0.12));
            cairo_line_to(cr, cx + 34 * std::cos(a + 0.12), cy + 34 * std::sin(a + 0.12));
            cairo_close_path(cr);
        }
        Fill(cr, look::kGold, 0.55);
        Circle(cr, cx, cy, 17);
        FillKeep(cr, look::kGold);
        Stroke(cr, look::kGoldDark, 2);
        // With an outline width of 0 CentredText skips the stroke, so the gold passed as the
        // outline colour is not used.
        look::CentredText(cr, "?", cx, cy + 1, 26, look::kDeepBlue, look::kGold, 0);
    } else {
        const Colour bands[6] = {{220, 60, 60}, {240, 150, 40}, {240, 220, 60},
                                 {70, 180, 90}, {60, 120, 220}, {150, 80, 200}};
        for (int i = 0; i < 6; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy + 10, 30 - i * 4, M_PI, 2 * M_PI);
            Stroke(cr, bands[i], 4);
        }
        look::StarPath(cr, cx, cy + 8, 13, 5.5);
        FillKeep(cr, look::kGold);
        Stroke(cr, look::kGoldDark, 1.2);
        look::CentredText(cr, "WILD", cx, kCardH - 14, 11, look::kTextCream, look::kInk, 2.2);
    }
}

// Easy: bold distinct shapes in bright colours.
Picture EasyFace(int cel) {
    // One colour for each ShapeKind, in the same order: cel 3 is the star in {240, 190, 30}. The
    // index is not checked, so cel must stay within 0 to 17.
    const Colour colours[18] = {
        {220, 50, 50},   {40, 100, 210}, {40, 160, 70},  {240, 190, 30},  {230, 80, 150}, {240, 130, 30},
        {140, 70, 200},  {20, 160, 160}, {90, 90, 100},  {200, 40, 90},   {60, 150, 230}, {250, 210, 40},
        {240, 110, 170}, {110, 180, 40}, {40, 130, 230}, {150, 150, 165}, {190, 80, 40},  {30, 120, 60}};
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        FaceBlank(cr);
        OutlinedShape(cr, cel, kCardW / 2.0, kCardH / 2.0, 25, colours[cel]);
    });
}

// Medium: six shapes, each in three patterns and colours.
Picture MediumFace(int cel) {
    const int shapes[6] = {kShapeCircle, kShapeSquare, kShapeTriangle,
                           kShapeStar,   kShapeHeart,  kShapeHexagon};
    const Colour colours[3] = {{210, 60, 60}, {50, 110, 200}, {60, 160, 80}};
    // The remainder picks the shape and the quotient the pattern: cel 13 is shape 1, the square,
    // with pattern 2, the bars.
    const int shape = shapes[cel % 6];
    const int pattern = cel / 6;
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        FaceBlank(cr);
        const double cx = kCardW / 2.0, cy = kCardH / 2.0;
        // Adding the pattern shifts the colour from one group of six to the next. A shape's three
        // cels lie 6 apart, which alone would give them the same colour; this way the square is
        // blue in cel 1, green in cel 7 and red in cel 13.
        const Colour ink = colours[(cel + pattern) % 3];
        ShapePath(cr, shape, cx, cy, 26);
        FillKeep(cr, look::Mix(ink, {255, 255, 255}, 0.7));
        cairo_save(cr);
        // Confines the pattern to the shape. The clip keeps the path, so it is cleared next;
        // otherwise the shape's own outline would be stroked or filled along with the pattern.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        if (pattern == 0) {
            // Starts left of the card because the lines lean right on their way down; starting at
            // 0 would leave the lower left without stripes.
            for (int x = -40; x < 80; x += 8) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + 80, 80);
            }
            Stroke(cr, ink, 3);
        } else if (pattern == 1) {
            for (int y = 4; y < 80; y += 9)
                for (int x = 4 + (y / 9 % 2) * 4; x < 80; x += 9) Circle(cr, x, y, 2.6);
            Fill(cr, ink);
        } else {
            // Bars 4 high every 8 pixels, so colour and pale ground are equally wide.
            for (int y = 0; y < 80; y += 8) cairo_rectangle(cr, 0, y, 80, 4);
            Fill(cr, ink);
        }
        cairo_restore(cr);
        // Drawn after the restore has lifted the clip, so the outline keeps its outer half and
        // covers the pattern's cut ends. The path has to be built again because restoring does not
        // bring it back.
        ShapePath(cr, shape, cx, cy, 26);
        Stroke(cr, look::kInk, 1.6, 0.85);
    });
}

// Hard: rings and wedges in shades of one blue-green.
Picture HardFace(int cel) {
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        FaceBlank(cr);
        const double cx = kCardW / 2.0, cy = kCardH / 2.0;
        const Colour dark{30, 90, 110};
        const Colour light{150, 205, 210};
        // The cel number is split into three independent choices, 3 ring counts by 3 wedge counts
        // by 2 outlines, which makes 18 different faces. Cel 14 has 1 + 2 = 3 rings, 2 + 1 * 2 = 4
        // wedges and square outlines.
        const int rings = 1 + cel % 3;             // 1 to 3 rings
        const int wedges = 2 + (cel / 3) % 3 * 2;  // 2, 4 or 6 wedges
        const bool squared = cel >= 9;
        for (int i = 0; i < wedges; ++i) {
            // A wedge fills half its share of the circle and leaves the other half open: with 4
            // wedges, each is 45 degrees wide and followed by a gap of 45.
            const double a0 = i * 2 * M_PI / wedges, a1 = a0 + M_PI / wedges;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, 30, a0, a1);
            cairo_close_path(cr);
        }
        Fill(cr, light);
        for (int i = 0; i < rings; ++i) {
            // Radii 27, 19 and 11 from the outside in, each ring 0.3 further towards the light
            // shade than the one around it.
            const double r = 27 - i * 8;
            if (squared)
                look::RoundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, 3);
            else
                Circle(cr, cx, cy, r);
            Stroke(cr, look::Mix(dark, light, i * 0.3), 3);
        }
        Circle(cr, cx, cy, 4);
        Fill(cr, dark);
    });
}

// Brain strain: nine places, five or so dots, one colour; pictures differ by a dot or two.
Picture BrainStrainFace(int cel) {
    // Eighteen distinct nine-bit patterns of four to six dots.
    static const int kPatterns[18] = {0x0AA, 0x155, 0x0BA, 0x117, 0x1D1, 0x08F, 0x1E2, 0x0E3, 0x16A,
                                      0x0CD, 0x19C, 0x073, 0x1A6, 0x0D5, 0x15C, 0x0B3, 0x1C5, 0x11E};
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        FaceBlank(cr);
        look::RoundedRect(cr, 8, 8, kCardW - 16, kCardH - 16, 5);
        Stroke(cr, {120, 90, 160}, 1.2, 0.6);
        for (int i = 0; i < 9; ++i) {
            // Places count along the rows from the top left: bit 5 is column 2 of row 1, centred
            // on (60, 40).
            const double x = 20 + (i % 3) * 20, y = 20 + (i / 3) * 20;
            Circle(cr, x, y, 6.5);
            // The shift binds tighter than the mask, so this tests bit i.
            if (kPatterns[cel] >> i & 1) {
                FillKeep(cr, {110, 70, 160});
                Stroke(cr, {60, 36, 96}, 1);
            } else {
                // An empty place keeps its ring, so a player sees all nine places and not just the
                // dots.
                Stroke(cr, {170, 150, 200}, 1);
            }
        }
    });
}

// Builds one view for each difficulty. Cels 0 to 17 come from that difficulty's drawer and the
// rest are the wild faces, drawn alike in all four views.
void FacePictures() {
    using FaceDrawer = Picture (*)(int);
    // In the order of MEMORY_FACE_VIEWS: the same index picks the drawer and the view its cels go
    // to.
    const FaceDrawer drawers[4] = {EasyFace, MediumFace, HardFace, BrainStrainFace};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        std::vector<PlacedCel> cels;
        for (int cel = 0; cel < MEMORY_FACE_CELS; ++cel) {
            // The drawers' tables and formulas cover 18 pictures, so they must not be called with
            // a higher cel.
            if (cel < 18) {
                cels.push_back({drawers[difficulty](cel), 0, 0});
                continue;
            }
            cels.push_back({look::Draw(kCardW, kCardH,
                                       [&](cairo_t* cr) {
                                           FaceBlank(cr);
                                           // Cel 18 becomes the sunburst and any later cel the
                                           // rainbow.
                                           WildFace(cr, cel - 18);
                                       }),
                            0, 0});
        }
        Add(MEMORY_FACE_VIEWS[difficulty], std::move(cels));
    }
}

// ---- Backs: a lattice in the colour with a gold medallion; cel 1 is the card edge-on.

void BackPictures() {
    // A light and a dark shade for each back, in the order of MEMORY_BACK_VIEWS. The gradient runs
    // from the first to the second.
    const Colour colours[4][2] = {{{44, 72, 150}, {20, 38, 90}},
                                  {{40, 130, 80}, {18, 70, 40}},
                                  {{220, 170, 50}, {150, 104, 20}},
                                  {{120, 70, 170}, {64, 30, 100}}};
    for (int colour = 0; colour < 4; ++colour) {
        const Colour light = colours[colour][0], dark = colours[colour][1];
        Picture back = look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
            look::RoundedRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, kRadius);
            FillKeep(cr, {252, 248, 236});
            Stroke(cr, {70, 60, 50}, 1);
            look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 5);
            look::VerticalGradient(cr, 4, kCardH - 4, light, dark);
            cairo_fill(cr);
            cairo_save(cr);
            // The fill has used up the path, so the panel's outline is laid again to serve as the
            // clip that keeps the lattice off the cream margin.
            look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 5);
            cairo_clip(cr);
            // Both directions go into one path with one stroke, so the faint white is laid down
            // once and the crossings are no brighter than the lines.
            for (int d = -80; d < 160; d += 10) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + 80, 80);
                cairo_move_to(cr, d, 80);
                cairo_line_to(cr, d + 80, 0);
            }
            Stroke(cr, {255, 255, 255}, 1, 0.16);
            cairo_restore(cr);
            Circle(cr, kCardW / 2.0, kCardH / 2.0, 15);
            FillKeep(cr, dark);
            Stroke(cr, look::kGold, 2);
            look::StarPath(cr, kCardW / 2.0, kCardH / 2.0 + 1, 9, 4);
            Fill(cr, look::kGold);
            // Comes last and outside the clip, so the gold edge covers the ends of the lattice
            // lines.
            look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 5);
            Stroke(cr, look::kGold, 1.2, 0.8);
        });
        // Half turned: the card seen nearly edge-on, narrow and shaded.
        Picture edge = look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
            // Centred on a canvas of the full card size. WriteSprite crops the empty sides but
            // moves the origin by the same amount, so the narrow cel stays in the middle of the
            // card's place.
            look::RoundedRect(cr, kCardW / 2.0 - 7, 1, 14, kCardH - 2, 3);
            look::VerticalGradient(cr, 0, kCardH, light, dark);
            cairo_fill_preserve(cr);
            Stroke(cr, look::kGold, 1.2);
        });
        Add(MEMORY_BACK_VIEWS[colour], {{back, 0, 0}, {edge, 0, 0}});
    }
}

// ---- The table's other pictures.

void MarkerPicture() {
    Add(MEMORY_TRIPLET_MARKER_VIEW, {{look::Draw(16, 16,
                                                 [](cairo_t* cr) {
                                                     // The centre is half a pixel low because a
                                                     // five-pointed star reaches further up than down:
                                                     // this one spans from about 1 to 14.6 of the 16
                                                     // rows.
                                                     look::StarPath(cr, 8, 8.5, 7.5, 3.2);
                                                     FillKeep(cr, look::kGold);
                                                     Stroke(cr, look::kGoldDark, 1);
                                                 }),
                                      0, 0}});
}

// A dark-blue panel with a gold edge, the look of every notice over the table.
void Panel(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.94) {
    // The shadow lies 3 to the right and 4 below, so the canvas needs that much room past the
    // panel. For the peek notice, 2 + 184 + 4 is exactly its height of 190.
    look::RoundedRect(cr, x + 3, y + 4, w, h, 14);
    Fill(cr, {0, 0, 0}, 0.35);
    look::RoundedRect(cr, x, y, w, h, 14);
    look::VerticalGradient(cr, y, y + h, look::kDeepBlueLight, look::kDeepBlue, alpha);
    cairo_fill_preserve(cr);
    Stroke(cr, look::kGold, 2.5);
}

// The peek notice: an open eye above the starter's name.
void PeekPicture() {
    Picture picture = look::Draw(320, 190, [](cairo_t* cr) {
        Panel(cr, 2, 2, 314, 184);
        const double cx = 160, cy = 78;
        cairo_move_to(cr, cx - 80, cy);
        // The lids are two mirrored curves. Control points 50 away lift each lid 37.5 from the
        // middle line, enough to leave the iris of radius 24 uncut.
        cairo_curve_to(cr, cx - 40, cy - 50, cx + 40, cy - 50, cx + 80, cy);
        cairo_curve_to(cr, cx + 40, cy + 50, cx - 40, cy + 50, cx - 80, cy);
        cairo_close_path(cr);
        FillKeep(cr, look::kCream);
        Stroke(cr, look::kGold, 3);
        Circle(cr, cx, cy, 24);
        Fill(cr, {60, 130, 190});
        Circle(cr, cx, cy, 11);
        Fill(cr, look::kInk);
        Circle(cr, cx - 8, cy - 8, 5);
        Fill(cr, {255, 255, 255});
        look::CentredText(cr, "Peek!", cx, 150, 30, look::kTextGold, look::kInk, 3);
    });
    // The origin is for the whole canvas; WriteSprite adjusts it for any clear edge it crops off.
    Add(MEMORY_PEEK_VIEW, {{picture, 240, 110}});
}

// The blackout: a lamp over the table goes out while the night closes in, cel by cel; its
// words stay above the starter banner's frame.
void BlackoutPicture() {
    std::vector<PlacedCel> cels;
    for (int cel = 0; cel < MEMORY_BLACKOUT_CELS; ++cel) {
        // Runs from 0 in the first cel to 1 in the last; with five cels the second would be at
        // 0.25. Needs at least two cels, since a single one would divide by zero.
        const double t = cel / double(MEMORY_BLACKOUT_CELS - 1);
        cels.push_back(
            {look::Draw(640, 480,
                        [t](cairo_t* cr) {
                            look::RoundedRect(cr, 0, 0, 640, 480, 24);
                            // The night goes from 0.55 to 0.95 opaque, so even the last cel lets a
                            // little of what lies beneath show through.
                            Fill(cr, {6, 10, 24}, 0.55 + 0.4 * t);
                            const double cx = 320, cy = 120;
                            // The glow shrinks from a radius of 230 to 10 while its strength falls
                            // to 0. The extra 10 keeps the radius above zero in the last cel.
                            look::Glow(cr, cx, cy + 20, 220 * (1 - t) + 10, look::kGold, 0.55 * (1 - t));
                            // The bulb and its cap.
                            Circle(cr, cx, cy, 46);
                            FillKeep(cr, look::Mix({255, 236, 150}, {70, 70, 80}, t));
                            Stroke(cr, look::kInk, 2);
                            // Drawn after the bulb, whose lower edge at cy + 46 disappears behind
                            // a cap that starts at cy + 40.
                            cairo_rectangle(cr, cx - 22, cy + 40, 44, 30);
                            FillKeep(cr, {150, 150, 160});
                            Stroke(cr, look::kInk, 2);
                            for (int i = 0; i < 3; ++i) {
                                cairo_move_to(cr, cx - 22, cy + 48 + i * 8);
                                cairo_line_to(cr, cx + 22, cy + 48 + i * 8);
                            }
                            Stroke(cr, look::kInk, 1.5);
                            look::CentredText(cr, "Blackout!", cx, 240, 44,
                                              look::Mix(look::kTextGold, look::kTextCream, t), look::kInk, 4);
                            look::CentredText(cr, "No peek this round", cx, 284, 24, look::kTextCream,
                                              look::kInk, 3);
                        }),
             0, 0});
    }
    Add(MEMORY_BLACKOUT_VIEW, std::move(cels));
}

// The starter banner: a gold ribbon behind the starter's name (at 305, 378, 186 x 89 on the
// table; the banner's view stands 8 pixels higher); the frame is the panel behind it.
void BannerPictures() {
    Picture ribbon = look::Draw(300, 64, [](cairo_t* cr) {
        // Draws the two swallow-tailed ends as mirror images: side turns each offset outwards, so
        // the tips land on x 0 and x 300, the canvas edges. The band comes after them and covers
        // their inner ends.
        for (int side = -1; side <= 1; side += 2) {
            const double x = side < 0 ? 22 : 278;
            cairo_move_to(cr, x, 14);
            cairo_line_to(cr, x + side * 22, 14);
            cairo_line_to(cr, x + side * 10, 34);
            cairo_line_to(cr, x + side * 22, 54);
            cairo_line_to(cr, x, 54);
            cairo_close_path(cr);
            FillKeep(cr, look::kGoldDark);
            Stroke(cr, look::kInk, 1.2, 0.6);
        }
        look::RoundedRect(cr, 20, 6, 260, 50, 6);
        look::VerticalGradient(cr, 6, 56, look::kWineLight, look::kWine);
        cairo_fill_preserve(cr);
        Stroke(cr, look::kGold, 2.5);
    });
    // Centres the ribbon on the name. Across, 305 + 93 - 150 = 248. Down, 378 + 44 is the name's
    // middle, 32 is half the ribbon's height, and the 8 makes up for the view standing higher,
    // which gives 398.
    Add(MEMORY_BANNER_VIEW, {{ribbon, 248, 8 + 378 + 44 - 32}});
    Picture frame = look::Draw(340, 120, [](cairo_t* cr) { Panel(cr, 2, 2, 334, 114); });
    // Shares the name's centre at (398, 422): 228 + 170 across and 362 + 60 down. No 8 is added
    // here, unlike for the ribbon.
    Add(MEMORY_FRAME_VIEW, {{frame, 228, 362}});
}

// A dialog panel: the menu art's frame.
Picture DialogPanel(int width, int height) {
    return look::Draw(width, height, [&](cairo_t* cr) { menuart::DrawDialogFrame(cr, width, height); });
}

// The variation dialog: its panel, its heading in the title band, two big choices (one figure,
// two figures) and a cancel button.
constexpr int kVariationW = 380;
constexpr int kVariationH = 250;
constexpr int kChoiceW = 150;
constexpr int kChoiceH = 130;
constexpr int kChoiceY = 56;
// Left edges of the two choices. At 150 wide they leave 30 at either side of the 380-wide dialog
// and 20 between them.
constexpr int kChoiceX[2] = {30, 200};

// The centre passed in is not the middle of the drawing: the figure reaches from 33 above cy to 22
// below it and 18 to each side.
void Figure(cairo_t* cr, double cx, double cy, const Colour& colour) {
    Circle(cr, cx, cy - 22, 11);
    FillKeep(cr, colour);
    Stroke(cr, look::kInk, 1.4, 0.8);
    cairo_move_to(cr, cx - 18, cy + 22);
    cairo_curve_to(cr, cx - 18, cy - 8, cx + 18, cy - 8, cx + 18, cy + 22);
    cairo_close_path(cr);
    FillKeep(cr, colour);
    Stroke(cr, look::kInk, 1.4, 0.8);
}

Picture Choice(int players, bool pressed) {
    // Two rows taller than the button, because the pressed one sits a pixel lower and its border
    // would otherwise be cut off at the bottom.
    return look::Draw(kChoiceW, kChoiceH + 2, [&](cairo_t* cr) {
        const double dy = pressed ? 1 : 0;
        look::RoundedRect(cr, 2, 2 + dy, kChoiceW - 4, kChoiceH - 4, 12);
        look::VerticalGradient(cr, 2, kChoiceH, pressed ? look::kWood : look::kWoodLight,
                               pressed ? look::Mix(look::kWood, look::kInk, 0.3) : look::kWood);
        cairo_fill_preserve(cr);
        Stroke(cr, pressed ? look::kGold : look::kGoldDark, 2.5);
        if (players == 1) {
            Figure(cr, kChoiceW / 2.0, 50 + dy, {90, 150, 220});
        } else {
            // Set 24 to each side; with shoulders 18 wide on either side of a figure's middle, 12
            // pixels stay clear between the two.
            Figure(cr, kChoiceW / 2.0 - 24, 50 + dy, {90, 150, 220});
            Figure(cr, kChoiceW / 2.0 + 24, 50 + dy, {220, 110, 90});
        }
        look::CentredText(cr, players == 1 ? "One player" : "Two players", kChoiceW / 2.0, 102 + dy, 16,
                          pressed ? look::kTextGold : look::kTextCream, look::kInk, 2.5);
    });
}

void VariationPictures() {
    Add(MEMORY_VARIATION_DIALOG_VIEW, {{DialogPanel(kVariationW, kVariationH), 0, 0}});
    // A view of its own, as wide as the dialog and with the same origin, so the text lands in the
    // title band when both views are placed at the same point.
    Add(MEMORY_VARIATION_HEADING_VIEW,
        {{look::Draw(kVariationW, 40,
                     [](cairo_t* cr) {
                         look::CentredText(cr, "Memory Match: how many players?", kVariationW / 2.0, 17, 16,
                                           look::kTextCream, look::kInk, 2.5);
                     }),
          0, 0}});
    std::vector<PlacedCel> choices;
    // The cel number comes out as (players - 1) * 2, plus 1 when pressed: cel 3 is two players,
    // pressed. Each cel carries its own place in the dialog.
    for (int players = 1; players <= 2; ++players)
        for (bool pressed : {false, true})
            choices.push_back({Choice(players, pressed), kChoiceX[players - 1], kChoiceY});
    Add(MEMORY_VARIATION_CHOICE_VIEW, std::move(choices));
    std::vector<PlacedCel> cancel;
    // The order of this list is the order of the cels: normal, pressed, disabled, highlighted. All
    // four stand at (266, 206), 18 from the dialog's right edge and 14 from its bottom.
    for (menuart::Look state :
         {menuart::kNormal, menuart::kPressed, menuart::kDisabled, menuart::kHighlighted})
        cancel.push_back(
            {menuart::PushButton(96, 30, state, "Cancel", 8), kVariationW - 96 - 18, kVariationH - 30 - 14});
    Add(MEMORY_VARIATION_CANCEL_VIEW, std::move(cancel));
}

// The developer window and its close button (cels 4 to 6 are used: normal, highlighted,
// pressed).
void DebugPictures() {
    Add(MEMORY_DEBUG_DIALOG_VIEW, {{DialogPanel(300, 190), 0, 0}});
    std::vector<PlacedCel> cels;
    // Cels 0 to 3 are drawn just like the normal cel 4; they take up the numbers so that the three
    // in use keep theirs.
    for (int cel = 0; cel < 7; ++cel) {
        const bool pressed = cel == 6, lit = cel == 5;
        cels.push_back({look::Draw(20, 20,
                                   [&](cairo_t* cr) {
                                       look::RoundedRect(cr, 1, 1 + (pressed ? 1 : 0), 18, 18, 4);
                                       FillKeep(cr, lit ? look::kWineLight : look::kWine);
                                       Stroke(cr, look::kGold, 1.2);
                                       cairo_move_to(cr, 6, 6);
                                       cairo_line_to(cr, 14, 14);
                                       cairo_move_to(cr, 14, 6);
                                       cairo_line_to(cr, 6, 14);
                                       Stroke(cr, look::kCream, 2);
                                   }),
                        0, 0});
    }
    Add(MEMORY_DEBUG_CLOSE_VIEW, std::move(cels));
}

// The main menu's wheel picture: a grid of cards, a matched pair turned up.
bool WriteWheel(const fs::path& folder) {
    return menuart::WriteWheelPicture(
        folder, MEMORY_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            // A card of 30 in a cell of 36, both times the scale. Half the difference is added on
            // each side below, which centres the grid on (cx, cy): at scale 1 it spans from -69 to
            // 69 across and from -51 to 51 down.
            const double size = 30 * scale, gap = 36 * scale;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) {
                    const double x = cx + (c - 2) * gap + (gap - size) / 2,
                                 y = cy + (r - 1.5) * gap + (gap - size) / 2;
                    // The second card of the top row and the last of the bottom row; both get the
                    // same star, which makes them the pair.
                    const bool up = (r == 0 && c == 1) || (r == 2 && c == 3);
                    look::RoundedRect(cr, x, y, size, size, 4 * scale);
                    if (up) {
                        FillKeep(cr, {252, 248, 236});
                        Stroke(cr, look::kGold, 1.5 * scale);
                        OutlinedShape(cr, kShapeStar, x + size / 2, y + size / 2, size * 0.35,
                                      {240, 190, 30});
                    } else {
                        look::VerticalGradient(cr, y, y + size, {44, 72, 150}, {20, 38, 90});
                        cairo_fill_preserve(cr);
                        Stroke(cr, look::kGold, 1.2 * scale, 0.8);
                    }
                }
        },
        "Memory Match");
}

}  // namespace

// Returns 2 for a wrong command line, 1 when the folder or a file fails, and 0 when everything is
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: memorymatchart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Has to come before any writing, as it removes the numbered .tex files in the folder. If it
    // fails, the tool stops without drawing.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "memorymatchart")) return 1;
    // These eight calls only fill g_sprites. Their order decides the order of writing and nothing
    // else, as each one uses its own view numbers.
    FacePictures();
    BackPictures();
    MarkerPicture();
    PeekPicture();
    BlackoutPicture();
    BannerPictures();
    VariationPictures();
    DebugPictures();
    // Passing false for indexed stores the cels in direct colour. Writing stops at the first
    // failure, and then the wheel picture is not written either.
    if (!look::WriteSprites(folder, g_sprites, "memorymatchart", false)) return 1;
    return WriteWheel(folder) ? 0 : 1;
}
