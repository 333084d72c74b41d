/*
 * Draws small pictures of desk ornaments and toys with cairo, picked by number. DrawTableObject
 * looks the number up in the table held by Drawings and runs the function stored there, which
 * builds its picture from the small shape helpers above the table and from Base and Ball below it.
 * Ellipse and Heart leave a path for the caller to fill, stroke or clip, while Paint, Line and Dot
 * put down colour and clear the path. The cairo context is the shared state: source, line width
 * and cap carry over from one step to the next, and later shapes cover earlier ones, so statement
 * order decides what lies in front. Coordinates are fixed numbers in a square of about 64 units
 * with y growing downwards.
 */
#include "tools/rewardart/tableobjects.h"

#include <cmath>
#include <functional>
#include <map>

namespace rewardart {

using look::Colour;

namespace {

// Channels run from 0 to 255 here, while Ball passes R(), G() and B() straight to cairo, which
// works from 0 to 1. The drawings share these colours, so changing one alters several pictures at
// once.
const Colour kWhite{244, 244, 240}, kRed{200, 40, 44}, kGreen{60, 150, 60}, kLeaf{40, 120, 50},
    kBlue{50, 100, 190}, kYellow{240, 200, 50}, kOrange{230, 130, 40}, kBrown{120, 76, 40},
    kGrey{150, 150, 156}, kPink{236, 140, 170}, kPurple{120, 70, 160}, kSky{150, 200, 240},
    kBlack{36, 36, 40};

// Adds an ellipse to the current path without painting it. The path keeps its shape after the
// restore, so a later stroke has an even width instead of one stretched by rx and ry. An arc is
// joined by a straight line to an existing current point, so the path should be empty beforehand
// unless that join is acceptable.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Fills the path lighter at the top, outlined a shade darker.
void Paint(cairo_t* cr, const Colour& c, double alpha = 1) {
    // The gradient is fitted to the bounding box of the path, so the same call suits a shape of
    // any size. These extents have to be read before the fill and stroke, while the path still
    // exists.
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    look::VerticalGradient(cr, y0, y1, look::Mix(c, look::kCream, 0.3), c, alpha);
    // The path must survive the fill because the outline below strokes the same one. That stroke
    // is centred on the edge, so half a unit of it falls outside the shape, and it clears the path
    // for the next helper.
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::Mix(c, look::kInk, 0.55), alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Strokes one straight segment in a flat colour. Round caps carry it half the width past both
// ends, which the gingerbread man uses for hands and feet. The cap style and width stay set on the
// context, so a later plain cairo_stroke in the same drawing inherits the cap and must set its own
// width.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    look::SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& c) {
    look::RoundedRect(cr, x, y, w, h, r);
    Paint(cr, c);
}

// Fills a flat disc with no outline or shading. It appends to the current path, so an unfinished
// path left by the caller would be filled along with it.
void Dot(cairo_t* cr, double x, double y, double r, const Colour& c) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    look::SetColour(cr, c);
    cairo_fill(cr);
}

// Leaves a heart path for the caller to paint, with its lower tip at y + s and the notch between
// the lobes at y - 0.4s. For the valentine, Heart(32, 36, 18) puts the tip at y 54 and the notch
// at 28.8.
void Heart(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y + s);
    cairo_curve_to(cr, x - 1.6 * s, y - 0.1 * s, x - 0.7 * s, y - 1.2 * s, x, y - 0.4 * s);
    cairo_curve_to(cr, x + 0.7 * s, y - 1.2 * s, x + 1.6 * s, y - 0.1 * s, x, y + s);
    cairo_close_path(cr);
}

// A pot on the floor with a rim.
void Pot(cairo_t* cr, const Colour& c, double top = 42) {
    // The pot tapers from 24 units wide at the top to 18 at y 58. The rim is painted afterwards
    // and starts 3 units above top with a height of 5, so it hides the upper edge; with the
    // default of 42 it spans y 39 to 44. Stems must be drawn before the pot for their feet to
    // disappear into it.
    look::PolygonPath(cr, {{20, top}, {44, top}, {41, 58}, {23, 58}});
    Paint(cr, c);
    Box(cr, 18, top - 3, 28, 5, 2, c);
}

// Paints an ellipse turned by angle radians about its own centre. The rotation is undone before
// Paint, so the leaf keeps its tilt but its light side still faces the top of the picture.
void Leafy(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Colour& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    Paint(cr, c);
}

// Places six petals at 60 degree steps on a circle of radius r. Their own radius of 0.7r exceeds
// half the distance r between neighbours, so they overlap into a closed ring, and the middle goes
// on last to cover the inner ends. The whole flower reaches 1.7r from its centre.
void Flower(cairo_t* cr, double x, double y, double r, const Colour& petal, const Colour& middle) {
    for (int p = 0; p < 6; ++p)
        Dot(cr, x + r * std::cos(p * M_PI / 3), y + r * std::sin(p * M_PI / 3), r * 0.7, petal);
    Dot(cr, x, y, r * 0.6, middle);
}

using Drawing = std::function<void(cairo_t*)>;

// Returns the table from object number to drawing function. It is built on the first call and then
// kept for the life of the program, so the returned reference stays valid. Keys have to be unique:
// if two entries share a number, the map keeps one and drops the other without an error. The
// numbers have gaps, so a lookup must cope with a missing key.
const std::map<int, Drawing>& Drawings() {
    static const std::map<int, Drawing> drawings = {
        {7,
         [](cairo_t* cr) {  // pencil cup
             const Colour leads[3] = {kYellow, kRed, kBlue};
             for (int k = 0; k < 3; ++k) {
                 // The pencils fan out because their tops are 9 units apart and their feet 6: the
                 // first runs from (26, 34) to (22, 12), the third from (38, 34) to (40, 18). The
                 // feet lie below the cup's top edge at y 30, so the cup must be drawn after them.
                 Line(cr, 26 + k * 6, 34, 22 + k * 9, 12 + k * 3, 4, leads[k]);
                 Line(cr, 22 + k * 9, 12 + k * 3, 21.5 + k * 9.2, 9 + k * 3, 1.5, look::kInk);
             }
             Box(cr, 20, 30, 24, 28, 3, kBlue);
         }},
        {11,
         [](cairo_t* cr) {  // coffee mug
             // The handle is the right half of a circle centred on the mug's right edge, x 44.
             // Drawing it before the body lets the body cover the ends of the stroke.
             cairo_arc(cr, 44, 42, 7, -M_PI / 2, M_PI / 2);
             look::SetColour(cr, kWhite);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             Box(cr, 18, 30, 26, 28, 4, kWhite);
             Ellipse(cr, 31, 31, 12, 2.5);
             look::SetColour(cr, kBrown);
             cairo_fill(cr);
             for (int k = 0; k < 2; ++k) {
                 cairo_move_to(cr, 27 + k * 7, 26);
                 cairo_curve_to(cr, 24 + k * 7, 20, 31 + k * 7, 18, 27 + k * 7, 10);
                 look::SetColour(cr, look::kCream, 0.6);
                 cairo_set_line_width(cr, 1.5);
                 cairo_stroke(cr);
             }
             Heart(cr, 31, 44, 4);
             look::SetColour(cr, kRed);
             cairo_fill(cr);
         }},
        {12,
         [](cairo_t* cr) {  // paperweight: a glass dome with a flower inside
             // The flower is painted before the dome, whose 0.45 alpha tints it and makes it look
             // enclosed in glass.
             Flower(cr, 32, 46, 5, kPink, kYellow);
             // With y pointing down, going from pi to 2 pi passes over the top. Closing the path
             // then draws the flat underside from (50, 58) back to (14, 58).
             cairo_arc(cr, 32, 58, 18, M_PI, 2 * M_PI);
             cairo_close_path(cr);
             Paint(cr, kSky, 0.45);
             Dot(cr, 25, 46, 2.5, look::kCream);
         }},
        {16,
         [](cairo_t* cr) {  // trophy cup
             // Using side as -1 and 1 mirrors a shape about the centre line x 32, here giving
             // handle rings at x 17 and 47. The cup is painted later and hides the inner part of
             // both rings.
             for (int side : {-1, 1}) {
                 cairo_arc(cr, 32 + side * 15, 22, 6, 0, 2 * M_PI);
                 look::SetColour(cr, look::kGoldDark);
                 cairo_set_line_width(cr, 2.5);
                 cairo_stroke(cr);
             }
             cairo_move_to(cr, 18, 12);
             cairo_line_to(cr, 46, 12);
             cairo_curve_to(cr, 46, 30, 40, 36, 32, 36);
             cairo_curve_to(cr, 24, 36, 18, 30, 18, 12);
             Paint(cr, look::kGold);
             Box(cr, 29, 36, 6, 12, 1, look::kGold);
             Box(cr, 21, 48, 22, 10, 2, look::kWood);
         }},
        {20,
         [](cairo_t* cr) {  // potted cactus
             Box(cr, 27, 14, 10, 32, 5, kGreen);
             Box(cr, 17, 24, 7, 14, 3.5, kGreen);
             Box(cr, 40, 20, 7, 14, 3.5, kGreen);
             // These two short bars bridge the gaps between the trunk, which spans x 27 to 37, and
             // the arms on either side. The pot comes last so that it covers the foot of the
             // trunk.
             Line(cr, 22, 36, 27, 36, 4, kGreen);
             Line(cr, 38, 32, 42, 32, 4, kGreen);
             Flower(cr, 32, 14, 2.5, kPink, kYellow);
             Pot(cr, look::kWineLight);
         }},
        {21,
         [](cairo_t* cr) {  // bonsai tree
             cairo_move_to(cr, 30, 48);
             cairo_curve_to(cr, 26, 38, 38, 34, 32, 22);
             look::SetColour(cr, kBrown);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             Leafy(cr, 22, 24, 11, 6, -0.2, kLeaf);
             Leafy(cr, 40, 18, 12, 6, 0.2, kLeaf);
             Leafy(cr, 34, 32, 9, 5, 0, kGreen);
             Box(cr, 12, 48, 40, 10, 2, kBlue);
         }},
        {22,
         [](cairo_t* cr) {  // stack of books
             const Colour covers[4] = {kRed, kBlue, kGreen, kOrange};
             for (int k = 0; k < 4; ++k) {
                 // The comparison counts as 0 or 1, so the books sit unevenly: x is 14, 18, 14 and
                 // 16 from the bottom up. A step of 10 for books 9 high leaves a thin gap between
                 // them. The cream strip of page edges is placed from x, so it follows its book.
                 const double x = 14 + (k % 2) * 4 - (k == 3) * 2, y = 48 - k * 10;
                 Box(cr, x, y, 34, 9, 1.5, covers[k]);
                 cairo_rectangle(cr, x + 30, y + 1.5, 3, 6);
                 look::SetColour(cr, look::kCream);
                 cairo_fill(cr);
             }
         }},
        {23,
         [](cairo_t* cr) {  // rubber duck
             // Base goes first because it is the patch of darker colour on the ground, and the
             // body has to overlap it.
             Base(cr, kYellow);
             Ellipse(cr, 32, 46, 18, 11);
             Paint(cr, kYellow);
             rewardart::Ball(cr, 36, 28, 10, kYellow);
             look::PolygonPath(cr, {{44, 28}, {54, 30}, {44, 33}});
             Paint(cr, kOrange);
             Dot(cr, 38, 25, 1.8, look::kInk);
         }},
        {24,
         [](cairo_t* cr) {  // toy rocket
             for (int side : {-1, 1}) {
                 // For side 1 the fin runs from x 39 out to 47, and for side -1 from 25 out to 17.
                 // The fins are drawn ahead of the hull so that its outline stays unbroken where
                 // they meet.
                 look::PolygonPath(cr, {{32 + side * 7, 38}, {32 + side * 15, 54}, {32 + side * 7, 50}});
                 Paint(cr, kRed);
             }
             cairo_move_to(cr, 32, 4);
             cairo_curve_to(cr, 44, 16, 40, 40, 39, 52);
             cairo_line_to(cr, 25, 52);
             cairo_curve_to(cr, 24, 40, 20, 16, 32, 4);
             Paint(cr, kWhite);
             Dot(cr, 32, 26, 4, kSky);
             look::PolygonPath(cr, {{27, 52}, {37, 52}, {32, 60}});
             Paint(cr, kOrange);
         }},
        {25,
         [](cairo_t* cr) {  // piggy bank
             Base(cr, kPink);
             // The legs start at y 46, inside the body, which reaches down to y 51. Painting the
             // body afterwards hides their tops.
             for (int leg = 0; leg < 2; ++leg) Box(cr, 20 + leg * 18, 46, 6, 10, 2, kPink);
             Ellipse(cr, 32, 38, 18, 13);
             Paint(cr, kPink);
             look::PolygonPath(cr, {{38, 27}, {44, 19}, {45, 29}});
             Paint(cr, kPink);
             Ellipse(cr, 50, 39, 4, 5);
             Paint(cr, kPink);
             Dot(cr, 42, 33, 1.6, look::kInk);
             cairo_rectangle(cr, 27, 25, 9, 2);
             look::SetColour(cr, look::kInk);
             cairo_fill(cr);
         }},
        {26,
         [](cairo_t* cr) {  // snow globe
             Box(cr, 18, 46, 28, 12, 3, look::kWood);
             look::PolygonPath(cr, {{32, 26}, {40, 42}, {24, 42}});
             Paint(cr, kLeaf);
             // The remainder is taken after the multiplication, which scatters the flakes without
             // random numbers, so the picture is the same on every run. Heights go 14, 21, 28, 35,
             // then 28 % 26 = 2 gives 16, while x climbs from 20 to 44 in steps of 3.
             for (int k = 0; k < 9; ++k) Dot(cr, 20 + k * 3 % 25, 14 + k * 7 % 26, 1.1, kWhite);
             // The glass is laid over the tree and snow at low alpha. Painted earlier, it would
             // not tint them.
             cairo_arc(cr, 32, 30, 17, 0, 2 * M_PI);
             Paint(cr, kSky, 0.35);
         }},
        {27,
         [](cairo_t* cr) {  // tea pot
             cairo_move_to(cr, 46, 40);
             cairo_curve_to(cr, 56, 36, 56, 26, 60, 22);
             look::SetColour(cr, kWhite);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             // The stroke for the spout leaves the white source in place, so the handle sets a new
             // width but no colour. Going from pi/2 to 3 pi/2 passes through the left side, and
             // the arc's ends meet the body's left edge at x 16.
             cairo_arc(cr, 16, 40, 7, M_PI / 2, 3 * M_PI / 2);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
             Ellipse(cr, 32, 42, 16, 14);
             Paint(cr, kWhite);
             Ellipse(cr, 32, 29, 8, 3);
             Paint(cr, kBlue);
             Dot(cr, 32, 25, 2.5, kBlue);
             Flower(cr, 30, 44, 3, kBlue, kYellow);
         }},
        {48,
         [](cairo_t* cr) {  // teddy bear
             Base(cr, kBrown);
             Ellipse(cr, 32, 44, 13, 13);
             Paint(cr, kBrown);
             for (int side : {-1, 1}) {
                 // The ears must come before the head, which overlaps their inner edges. The feet
                 // in the same loop are painted over the body, as they should appear in front of
                 // it.
                 Dot(cr, 32 + side * 10, 12, 5, look::Mix(kBrown, look::kInk, 0.2));
                 Ellipse(cr, 32 + side * 10, 54, 6, 4);
                 Paint(cr, kBrown);
             }
             rewardart::Ball(cr, 32, 22, 12, kBrown);
             Ellipse(cr, 32, 26, 5, 4);
             Paint(cr, look::Mix(kBrown, look::kCream, 0.5));
             Dot(cr, 32, 24.5, 1.6, look::kInk);
             Dot(cr, 28, 19, 1.5, look::kInk);
             Dot(cr, 36, 19, 1.5, look::kInk);
             look::PolygonPath(cr, {{26, 33}, {38, 33}, {32, 37}});
             Paint(cr, kRed);
         }},
        {49,
         [](cairo_t* cr) {  // toy car
             Base(cr, kRed);
             look::PolygonPath(cr, {{20, 34}, {26, 24}, {40, 24}, {46, 34}});
             Paint(cr, kSky);
             // The car body starts at y 33, one unit above the bottom of the cabin, so painting it
             // second hides the cabin's lower outline. The wheels follow so that they sit in front
             // of the body.
             Box(cr, 8, 33, 48, 14, 5, kRed);
             for (int x : {18, 46}) {
                 Dot(cr, x, 48, 6, look::kInk);
                 Dot(cr, x, 48, 2.5, kGrey);
             }
         }},
        {50,
         [](cairo_t* cr) {  // candle trio
             for (int k = 0; k < 3; ++k) {
                 // The comparisons act as 0 or 1 and give heights of 22, 32 and 18. The top of a
                 // candle is at 58 - h, so the three share the floor at y 58 while their flames
                 // move with h. For the first, the top is at 36 and the flame is centred at 29.
                 // The glow is drawn first to stay behind the flame.
                 const double x = 18 + k * 14, h = 22 + (k == 1) * 10 - (k == 2) * 4;
                 look::Glow(cr, x + 3, 56 - h - 6, 8, look::kGold, 0.6);
                 Ellipse(cr, x + 3, 56 - h - 5, 2.5, 4.5);
                 Paint(cr, kOrange);
                 Box(cr, x - 2, 58 - h, 10, h, 2, look::kCream);
             }
         }},
        {51,
         [](cairo_t* cr) {  // golden coin
             Ellipse(cr, 32, 54, 16, 4);
             look::SetColour(cr, look::kGoldDark);
             cairo_fill(cr);
             cairo_arc(cr, 32, 32, 20, 0, 2 * M_PI);
             Paint(cr, look::kGold);
             // The inner ring is stroked instead of painted, so the gold gradient below shows
             // through it unchanged.
             cairo_arc(cr, 32, 32, 15, 0, 2 * M_PI);
             look::SetColour(cr, look::kGoldDark);
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
             look::StarPath(cr, 32, 32, 9, 4);
             look::SetColour(cr, look::kGoldDark);
             cairo_fill(cr);
         }},
        {55,
         [](cairo_t* cr) {  // pine cone
             Base(cr, kBrown);
             for (int row = 0; row < 6; ++row)
                 for (int k = -2; k <= 2; ++k) {
                     // Makes the cone widest in the middle: w is 8.5 for the first and last rows,
                     // 11.5 for the next ones in and 14.5 for the two central rows. Scales are w /
                     // 3 apart, so the outermost sit 5.7 units from the centre in the top row and
                     // 9.7 in the middle. Rows are 7 apart but scales are 9 tall, so a lower row
                     // overlaps the one above.
                     const double w = 16 - std::abs(row - 2.5) * 3;
                     if (std::abs(k) * 4 > w) continue;
                     Ellipse(cr, 32 + k * w / 3, 14 + row * 7, 4, 4.5);
                     Paint(cr, kBrown);
                 }
         }},
        {56,
         [](cairo_t* cr) {  // seashell
             // The outline begins at the hinge at the bottom and fans through nine rim points,
             // from (8, 46) over the top at about (32, 20.8) to (56, 46), before closing back at
             // the hinge.
             cairo_move_to(cr, 32, 56);
             for (int k = 0; k <= 8; ++k) {
                 const double a = M_PI + k * M_PI / 8;
                 cairo_line_to(cr, 32 + 24 * std::cos(a), 46 + 28 * std::sin(a) * 0.9);
             }
             cairo_close_path(cr);
             Paint(cr, look::Mix(kPink, look::kCream, 0.5));
             for (int k = 1; k < 8; ++k) {
                 const double a = M_PI + k * M_PI / 8;
                 // The ribs use the angles of the rim points but slightly smaller radii, so they
                 // stop inside the edge: the middle rib ends at y 23.5, against 20.8 for the rim.
                 // The two outermost angles are left out.
                 Line(cr, 32, 56, 32 + 22 * std::cos(a), 46 + 25 * std::sin(a) * 0.9, 1, kPink);
             }
         }},
        {57,
         [](cairo_t* cr) {  // toy sailboat
             Line(cr, 32, 12, 32, 46, 2, kBrown);
             // The sails begin at x 34 and 30, leaving a gap of 4 units in which the 2 unit wide
             // mast stays visible.
             look::PolygonPath(cr, {{34, 12}, {50, 42}, {34, 42}});
             Paint(cr, kWhite);
             look::PolygonPath(cr, {{30, 18}, {30, 42}, {16, 42}});
             Paint(cr, kRed);
             look::PolygonPath(cr, {{10, 46}, {54, 46}, {46, 56}, {18, 56}});
             Paint(cr, kBlue);
         }},
        {58,
         [](cairo_t* cr) {  // robot kit: a little robot with its spanner
             Base(cr, kGrey);
             Line(cr, 32, 6, 32, 12, 1.5, look::kInk);
             Dot(cr, 32, 6, 2.5, kRed);
             Box(cr, 22, 12, 20, 16, 3, kGrey);
             Dot(cr, 28, 20, 2.5, kSky);
             Dot(cr, 36, 20, 2.5, kSky);
             Box(cr, 20, 30, 24, 18, 3, kBlue);
             Box(cr, 22, 48, 7, 9, 1, kGrey);
             Box(cr, 35, 48, 7, 9, 1, kGrey);
             Line(cr, 46, 50, 56, 40, 3, kGrey);
             Dot(cr, 56, 40, 3.5, kGrey);
         }},
        {59,
         [](cairo_t* cr) {  // pocket watch
             // The chain is stroked first so that the case covers the part that passes behind it.
             cairo_move_to(cr, 32, 12);
             cairo_curve_to(cr, 50, 2, 58, 30, 52, 56);
             look::SetColour(cr, look::kGold);
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
             Box(cr, 29, 8, 6, 6, 2, look::kGold);
             cairo_arc(cr, 32, 34, 20, 0, 2 * M_PI);
             Paint(cr, look::kGold);
             cairo_arc(cr, 32, 34, 16, 0, 2 * M_PI);
             Paint(cr, look::kCream);
             for (int h = 0; h < 12; ++h)
                 Dot(cr, 32 + 13 * std::cos(h * M_PI / 6), 34 + 13 * std::sin(h * M_PI / 6), 0.9, look::kInk);
             // The two hands differ in length so they can be told apart: this one is 10 units long
             // and points straight up, the next about 7.6. Both stay inside the ring of hour marks
             // at radius 13.
             Line(cr, 32, 34, 32, 24, 1.5, look::kInk);
             Line(cr, 32, 34, 39, 37, 1.5, look::kInk);
         }},
        {60,
         [](cairo_t* cr) {  // compass
             cairo_arc(cr, 32, 34, 21, 0, 2 * M_PI);
             Paint(cr, look::kGoldDark);
             cairo_arc(cr, 32, 34, 17, 0, 2 * M_PI);
             Paint(cr, look::kCream);
             // The two halves of the needle share the edge from (28, 34) to (36, 34). The pivot is
             // drawn last and sits on the middle of that seam.
             look::PolygonPath(cr, {{32, 19}, {36, 34}, {28, 34}});
             Paint(cr, kRed);
             look::PolygonPath(cr, {{32, 49}, {36, 34}, {28, 34}});
             Paint(cr, kGrey);
             Dot(cr, 32, 34, 2, look::kInk);
         }},
        {61,
         [](cairo_t* cr) {  // kaleidoscope: a patterned tube and its view
             cairo_save(cr);
             cairo_translate(cr, 32, 40);
             // The tube is drawn level about a moved origin, and the turn of -0.35 radians, about
             // 20 degrees, lifts its right end. Paint runs while the rotation is active here, so
             // the shading runs across the tube and tilts with it, unlike in Leafy.
             cairo_rotate(cr, -0.35);
             Box(cr, -24, -7, 44, 14, 3, kPurple);
             for (int k = 0; k < 4; ++k) Dot(cr, -16 + k * 10, 0, 2.5, k % 2 ? kYellow : kSky);
             Ellipse(cr, 21, 0, 3, 7);
             Paint(cr, look::kGold);
             cairo_restore(cr);
             // Six triangles meet at (46, 14) and share corners with their neighbours, since
             // corner p + 1 of one is corner p of the next. Two alternating colours work because
             // six is even; an odd count would put equal colours side by side where the ring
             // closes.
             for (int p = 0; p < 6; ++p) {
                 look::PolygonPath(
                     cr, {{46, 14},
                          {46 + 9 * std::cos(p * M_PI / 3), 14 + 9 * std::sin(p * M_PI / 3)},
                          {46 + 9 * std::cos((p + 1) * M_PI / 3), 14 + 9 * std::sin((p + 1) * M_PI / 3)}});
                 Paint(cr, p % 2 ? kPink : kSky);
             }
         }},
        {62,
         [](cairo_t* cr) {  // yo-yo
             Line(cr, 32, 4, 32, 22, 1, look::kInk);
             Dot(cr, 32, 4, 2, kRed);
             cairo_arc(cr, 32, 38, 18, 0, 2 * M_PI);
             Paint(cr, kRed);
             cairo_arc(cr, 32, 38, 10, 0, 2 * M_PI);
             Paint(cr, look::Mix(kRed, look::kCream, 0.4));
             Dot(cr, 32, 38, 2.5, look::kInk);
         }},
        {63,
         [](cairo_t* cr) {  // marble jar
             const Colour marbles[5] = {kRed, kBlue, kGreen, kYellow, kPurple};
             for (int k = 0; k < 9; ++k)
                 rewardart::Ball(cr, 22 + (k % 4) * 7 + (k / 4) * 3, 52 - (k / 4) * 7, 4, marbles[k % 5]);
             look::RoundedRect(cr, 14, 14, 36, 44, 8);
             Paint(cr, look::Mix(kSky, look::kCream, 0.5), 0.4);
             Box(cr, 18, 8, 28, 7, 2, look::kGoldDark);
         }},
        {64,
         [](cairo_t* cr) {  // dice pair
             for (int d = 0; d < 2; ++d) {
                 const double x = 8 + d * 26, y = 30 - d * 4;
                 Box(cr, x, y, 22, 22, 4, kWhite);
                 const int pips = d ? 5 : 3;
                 // Positions are fractions of the die's side, and a die uses the first pips rows,
                 // so their order matters. The first three form the diagonal of a three, and two
                 // more corners complete a five.
                 const double at[6][2] = {{0.25, 0.25}, {0.75, 0.75}, {0.5, 0.5}, {0.75, 0.25}, {0.25, 0.75}};
                 for (int p = 0; p < pips; ++p)
                     Dot(cr, x + 22 * at[p][0], y + 22 * at[p][1], 2, d ? kRed : look::kInk);
             }
         }},
        {65,
         [](cairo_t* cr) {  // chip stack
             const Colour chips[3] = {kRed, kBlue, kBlack};
             for (int s = 0; s < 3; ++s)
                 for (int h = 0; h < 6 - s; ++h) {
                     const double x = 16 + s * 15, y = 54 - h * 5 - (s == 1) * 2;
                     Ellipse(cr, x, y, 9, 3.5);
                     Paint(cr, chips[s]);
                     Ellipse(cr, x, y, 5, 2);
                     look::SetColour(cr, look::kCream, 0.7);
                     cairo_set_line_width(cr, 0.8);
                     cairo_stroke(cr);
                 }
         }},
        {66,
         [](cairo_t* cr) {  // card shoe
             look::PolygonPath(cr, {{8, 56}, {56, 56}, {56, 22}, {22, 22}, {8, 44}});
             Paint(cr, look::kWood);
             for (int k = 0; k < 6; ++k) {
                 cairo_rectangle(cr, 26 + k * 5, 25, 3, 29);
                 look::SetColour(cr, k % 2 ? look::kWine : look::kCream);
                 cairo_fill(cr);
             }
             look::PolygonPath(cr, {{8, 44}, {22, 26}, {24, 30}, {12, 46}});
             Paint(cr, look::kCream);
         }},
        {67,
         [](cairo_t* cr) {  // poker visor
             Ellipse(cr, 32, 36, 22, 8);
             look::SetColour(cr, kWhite);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
             cairo_move_to(cr, 10, 38);
             cairo_curve_to(cr, 16, 56, 48, 56, 54, 38);
             cairo_curve_to(cr, 44, 44, 20, 44, 10, 38);
             Paint(cr, kGreen, 0.85);
             look::SetColour(cr, look::kCream);
             // The font is chosen by family name, so the width of the lettering depends on which
             // font the machine supplies. The move below sets the left end of the baseline, not a
             // corner of the text.
             cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
             cairo_set_font_size(cr, 8);
             cairo_move_to(cr, 21, 49);
             // Showing text leaves the current point after the last letter. A shape added below
             // that begins with an arc would need cairo_new_path first, or a line would join it to
             // the text.
             cairo_show_text(cr, "POKER");
         }},
        {68,
         [](cairo_t* cr) {  // lucky cat with its paw raised
             Base(cr, kWhite);
             Box(cr, 18, 32, 28, 26, 10, kWhite);
             for (int side : {-1, 1}) {
                 look::PolygonPath(cr, {{32 + side * 12, 18}, {32 + side * 13, 4}, {32 + side * 4, 12}});
                 Paint(cr, kWhite);
             }
             // The head covers the inner corners of the ears, so it follows them. The raised paw
             // comes after the head in order to stand in front of its right side.
             rewardart::Ball(cr, 32, 20, 13, kWhite);
             Box(cr, 40, 8, 8, 16, 4, kWhite);
             Dot(cr, 27, 19, 1.6, look::kInk);
             Dot(cr, 37, 19, 1.6, look::kInk);
             Dot(cr, 32, 24, 1.3, kPink);
             Line(cr, 19, 33, 45, 33, 2.5, kRed);
             cairo_arc(cr, 32, 40, 4, 0, 2 * M_PI);
             Paint(cr, look::kGold);
         }},
        {69,
         [](cairo_t* cr) {  // paper crane
             // Both wings are painted first because the body triangle shares their corner at (32,
             // 34) and has to lie on top. The second wing is tinted slightly blue to set it apart
             // from the white parts.
             look::PolygonPath(cr, {{32, 34}, {6, 14}, {28, 42}});
             Paint(cr, kWhite);
             look::PolygonPath(cr, {{32, 34}, {56, 12}, {36, 42}});
             Paint(cr, look::Mix(kWhite, kSky, 0.3));
             look::PolygonPath(cr, {{18, 46}, {46, 46}, {32, 34}});
             Paint(cr, kWhite);
             look::PolygonPath(cr, {{18, 46}, {10, 30}, {12, 28}, {22, 44}});
             Paint(cr, kWhite);
             look::PolygonPath(cr, {{46, 46}, {56, 34}, {54, 40}});
             Paint(cr, kWhite);
         }},
        {70,
         [](cairo_t* cr) {  // wooden duck
             Base(cr, look::kWood);
             Ellipse(cr, 30, 44, 18, 10);
             Paint(cr, look::kWoodLight);
             rewardart::Ball(cr, 42, 28, 8, look::kWoodLight);
             look::PolygonPath(cr, {{48, 27}, {56, 30}, {48, 32}});
             Paint(cr, look::kGold);
             Dot(cr, 44, 26, 1.4, look::kInk);
             Leafy(cr, 26, 42, 9, 4, -0.2, look::kWood);
         }},
        {71,
         [](cairo_t* cr) {  // ship in a bottle
             // The glass is painted first here and the ship goes on top, so the ship keeps its
             // full colours. The sail is slightly transparent and lets the mast behind it show
             // faintly.
             Ellipse(cr, 28, 40, 22, 14);
             Paint(cr, look::Mix(kGreen, kSky, 0.6), 0.45);
             Box(cr, 48, 35, 12, 10, 2, look::Mix(kGreen, kSky, 0.6));
             Box(cr, 58, 36, 4, 8, 1, kBrown);
             look::PolygonPath(cr, {{14, 46}, {40, 46}, {36, 50}, {18, 50}});
             Paint(cr, kBrown);
             Line(cr, 27, 30, 27, 46, 1, kBrown);
             look::PolygonPath(cr, {{20, 32}, {34, 32}, {34, 44}, {20, 44}});
             Paint(cr, kWhite, 0.9);
         }},
        {72,
         [](cairo_t* cr) {  // hourglass
             Box(cr, 16, 6, 32, 5, 2, look::kWood);
             Box(cr, 16, 53, 32, 5, 2, look::kWood);
             // The six corners pinch the glass to a neck 4 units wide at y 32. It comes before the
             // sand, which therefore is not dulled by the tint.
             look::PolygonPath(cr, {{20, 11}, {44, 11}, {34, 32}, {44, 53}, {20, 53}, {30, 32}});
             Paint(cr, kSky, 0.4);
             look::PolygonPath(cr, {{25, 20}, {39, 20}, {32, 31}});
             Paint(cr, look::kGold);
             look::PolygonPath(cr, {{32, 42}, {42, 53}, {22, 53}});
             Paint(cr, look::kGold);
             Line(cr, 18, 11, 18, 53, 2, look::kWood);
             Line(cr, 46, 11, 46, 53, 2, look::kWood);
         }},
        {73,
         [](cairo_t* cr) {  // telescope on its tripod
             for (int leg : {-1, 0, 1}) Line(cr, 32, 36, 32 + leg * 12, 58, 2, look::kWood);
             cairo_save(cr);
             // Moves the origin to the mount and turns by -0.5 radians, about 29 degrees, so the
             // wider right end points up. In these local coordinates the two tube sections overlap
             // from x 6 to 8, leaving no gap at the joint.
             cairo_translate(cr, 32, 30);
             cairo_rotate(cr, -0.5);
             Box(cr, -22, -5, 30, 10, 2, look::kGold);
             Box(cr, 6, -7, 18, 14, 2, look::kGoldDark);
             cairo_restore(cr);
         }},
        {74,
         [](cairo_t* cr) {  // desk bell
             Box(cr, 12, 50, 40, 7, 2, look::kWood);
             cairo_move_to(cr, 14, 50);
             cairo_curve_to(cr, 14, 26, 50, 26, 50, 50);
             cairo_close_path(cr);
             Paint(cr, look::kGold);
             Box(cr, 30, 20, 4, 10, 1, look::kGoldDark);
             Ellipse(cr, 32, 20, 5, 2);
             Paint(cr, look::kGoldDark);
         }},
        {75,
         [](cairo_t* cr) {  // mini piano
             Box(cr, 10, 18, 44, 28, 3, kBlack);
             cairo_rectangle(cr, 13, 34, 38, 10);
             look::SetColour(cr, kWhite);
             cairo_fill(cr);
             for (int k = 0; k < 7; ++k) {
                 Line(cr, 13 + k * 5.4, 34, 13 + k * 5.4, 44, 0.6, look::kInk);
                 // Leaves out the black key after the third and seventh white keys, which gives
                 // the usual groups of two and three. A black key is 3 wide and straddles the line
                 // between two white ones: for k = 0 it covers x 16.5 to 19.5, around the line at
                 // 18.4.
                 if (k % 7 != 2 && k % 7 != 6) {
                     cairo_rectangle(cr, 16.5 + k * 5.4, 34, 3, 6);
                     look::SetColour(cr, look::kInk);
                     cairo_fill(cr);
                 }
             }
             for (int x : {13, 47}) Box(cr, x, 46, 4, 12, 1, kBlack);
         }},
        {76,
         [](cairo_t* cr) {  // toy drum with sticks
             Box(cr, 14, 30, 36, 24, 3, kRed);
             for (int k = 0; k < 5; ++k) Line(cr, 14 + k * 9, 31, 18 + k * 9, 53, 1, look::kGold);
             // The skin has to follow the shell and cords, because it covers the shell's top edge
             // at y 30. The sticks come last and rest in front of it.
             Ellipse(cr, 32, 30, 18, 5);
             Paint(cr, kWhite);
             Line(cr, 20, 10, 30, 28, 2, look::kWoodLight);
             Line(cr, 46, 12, 36, 28, 2, look::kWoodLight);
         }},
        {77,
         [](cairo_t* cr) {  // trumpet
             cairo_move_to(cr, 40, 26);
             cairo_line_to(cr, 56, 14);
             cairo_line_to(cr, 58, 40);
             cairo_close_path(cr);
             Paint(cr, look::kGold);
             Box(cr, 8, 24, 36, 5, 2, look::kGold);
             Box(cr, 14, 30, 22, 8, 4, look::kGold);
             for (int k = 0; k < 3; ++k) Box(cr, 19 + k * 6, 16, 3, 9, 1, look::kGoldDark);
             Box(cr, 4, 23, 5, 7, 1, look::kGoldDark);
         }},
        {78,
         [](cairo_t* cr) {  // violin
             Line(cr, 32, 4, 32, 24, 4, look::kInk);
             // The outline ends at its starting point, so it needs no closing call. The left half
             // mirrors the right about x 32: a control point at x 48 has its partner at 64 - 48 =
             // 16. Moving one side means moving the other by the same rule.
             cairo_move_to(cr, 32, 20);
             cairo_curve_to(cr, 48, 20, 44, 32, 42, 34);
             cairo_curve_to(cr, 52, 40, 48, 58, 32, 58);
             cairo_curve_to(cr, 16, 58, 12, 40, 22, 34);
             cairo_curve_to(cr, 20, 32, 16, 20, 32, 20);
             Paint(cr, kOrange);
             for (int side : {-1, 1}) Line(cr, 32 + side * 5, 38, 32 + side * 5, 44, 1.2, look::kInk);
             Line(cr, 32, 22, 32, 52, 0.6, look::kCream);
             Box(cr, 28, 52, 8, 3, 1, look::kInk);
         }},
        {79,
         [](cairo_t* cr) {  // guitar
             Box(cr, 29, 2, 6, 28, 2, look::kWood);
             // The remainder alternates the tuning pegs between x 27 and 37 on the two sides of
             // the neck while y steps down by 4.
             for (int k = 0; k < 3; ++k) Dot(cr, 27 + (k % 2) * 10, 5 + k * 4, 1.3, kGrey);
             cairo_arc(cr, 32, 34, 11, 0, 2 * M_PI);
             Paint(cr, kOrange);
             cairo_arc(cr, 32, 48, 14, 0, 2 * M_PI);
             Paint(cr, kOrange);
             Dot(cr, 32, 38, 4.5, look::kInk);
             Box(cr, 26, 50, 12, 3, 1, look::kWood);
         }},
        {80,
         [](cairo_t* cr) {  // football
             Base(cr, kBlack);
             cairo_arc(cr, 32, 36, 20, 0, 2 * M_PI);
             Paint(cr, kWhite);
             for (int k = 0; k < 5; ++k) {
                 // Subtracting a quarter turn puts the first patch at the top, at (32, 22), and
                 // the others follow at 72 degree steps, 14 units from the centre of a ball of
                 // radius 20.
                 const double a = k * 2 * M_PI / 5 - M_PI / 2;
                 look::StarPath(cr, 32 + 14 * std::cos(a), 36 + 14 * std::sin(a), 4, 4, a);
                 look::SetColour(cr, kBlack);
                 cairo_fill(cr);
             }
             look::StarPath(cr, 32, 36, 6, 5, -M_PI / 2);
             look::SetColour(cr, kBlack);
             cairo_fill(cr);
         }},
        {81,
         [](cairo_t* cr) {  // basketball
             Base(cr, kOrange);
             rewardart::Ball(cr, 32, 36, 20, kOrange);
             cairo_new_path(cr);
             // The outline and seams are collected in one path and stroked once with the same pen.
             // The moves between them start separate pieces, without which lines would connect the
             // seams. The side seams start at (18, 22) and (46, 22), about 19.8 from the centre,
             // so they just meet the edge of radius 20.
             cairo_arc(cr, 32, 36, 20, 0, 2 * M_PI);
             cairo_move_to(cr, 12, 36);
             cairo_line_to(cr, 52, 36);
             cairo_move_to(cr, 32, 16);
             cairo_line_to(cr, 32, 56);
             cairo_move_to(cr, 18, 22);
             cairo_curve_to(cr, 26, 30, 26, 42, 18, 50);
             cairo_move_to(cr, 46, 22);
             cairo_curve_to(cr, 38, 30, 38, 42, 46, 50);
             look::SetColour(cr, look::kInk);
             cairo_set_line_width(cr, 1.2);
             cairo_stroke(cr);
         }},
        {82,
         [](cairo_t* cr) {  // tennis racket and ball
             Line(cr, 32, 58, 32, 36, 4, look::kWood);
             Ellipse(cr, 32, 20, 14, 17);
             look::SetColour(cr, kRed);
             cairo_set_line_width(cr, 3);
             // Keeps the ellipse after the frame is drawn, because the same path becomes the clip
             // for the strings.
             cairo_stroke_preserve(cr);
             // The state is saved before clipping because a clip can only shrink, and the restore
             // is what lifts it again. Without that, the ball drawn afterwards would be cut off.
             // Saving does not affect the path, so the ellipse is still there for cairo_clip.
             cairo_save(cr);
             cairo_clip(cr);
             for (int k = -3; k <= 3; ++k) {
                 Line(cr, 32 + k * 4, 2, 32 + k * 4, 38, 0.6, look::kCream);
                 Line(cr, 16, 20 + k * 4, 48, 20 + k * 4, 0.6, look::kCream);
             }
             cairo_restore(cr);
             rewardart::Ball(cr, 50, 50, 6, {200, 230, 60});
         }},
        {83,
         [](cairo_t* cr) {  // bowling pin
             cairo_move_to(cr, 32, 4);
             cairo_curve_to(cr, 40, 4, 40, 16, 36, 22);
             cairo_curve_to(cr, 46, 34, 44, 50, 38, 58);
             cairo_line_to(cr, 26, 58);
             cairo_curve_to(cr, 20, 50, 18, 34, 28, 22);
             cairo_curve_to(cr, 24, 16, 24, 4, 32, 4);
             Paint(cr, kWhite);
             for (int k = 0; k < 2; ++k) {
                 cairo_rectangle(cr, 27, 18 + k * 4, 10, 2);
                 look::SetColour(cr, kRed);
                 cairo_fill(cr);
             }
         }},
        {84,
         [](cairo_t* cr) {  // golf ball on its tee
             look::PolygonPath(cr, {{26, 44}, {38, 44}, {33, 58}, {31, 58}});
             Paint(cr, kRed);
             rewardart::Ball(cr, 32, 32, 13, kWhite);
             for (int k = 0; k < 12; ++k)
                 Dot(cr, 24 + (k % 4) * 5 + (k / 4) % 2 * 2, 26 + (k / 4) * 5, 0.9, kGrey);
         }},
        {85,
         [](cairo_t* cr) {  // baseball glove with its ball
             cairo_move_to(cr, 14, 56);
             cairo_curve_to(cr, 6, 40, 8, 18, 14, 14);
             for (int f = 0; f < 4; ++f) {
                 // Each curve continues from the end of the previous one, so the four fingertips
                 // form one unbroken edge, coming down to y 14 at x 24, 32, 40 and 48. The curve
                 // after the loop relies on starting from that last point.
                 cairo_curve_to(cr, 18 + f * 8, 6, 22 + f * 8, 6, 24 + f * 8, 14);
             }
             cairo_curve_to(cr, 54, 24, 54, 40, 48, 56);
             cairo_close_path(cr);
             Paint(cr, kBrown);
             rewardart::Ball(cr, 34, 36, 10, kWhite);
             cairo_arc(cr, 26, 36, 8, -0.8, 0.8);
             look::SetColour(cr, kRed);
             cairo_set_line_width(cr, 1);
             cairo_stroke(cr);
         }},
        {86,
         [](cairo_t* cr) {  // hockey puck and stick
             Line(cr, 10, 8, 34, 50, 4, look::kWoodLight);
             Line(cr, 34, 50, 50, 52, 5, look::kWoodLight);
             // Two equal ellipses 4 units apart give the puck its thickness. The lower one is
             // painted first so that the upper one reads as the top face.
             Ellipse(cr, 22, 52, 12, 4);
             Paint(cr, kBlack);
             Ellipse(cr, 22, 48, 12, 4);
             Paint(cr, kBlack);
         }},
        {87,
         [](cairo_t* cr) {  // cupcake
             look::PolygonPath(cr, {{18, 36}, {46, 36}, {42, 58}, {22, 58}});
             Paint(cr, kPink);
             for (int k = 0; k < 5; ++k) Line(cr, 22 + k * 5, 38, 24 + k * 4, 56, 1, look::kCream);
             // The three swirls, at y 32, 26 and 20 with half widths 15, 11 and 7, are gathered
             // into one path, so the single Paint below shades them with one gradient instead of
             // restarting it on each layer. They run in the same direction, so their overlaps stay
             // filled under cairo's default rule.
             for (int k = 0; k < 3; ++k) Ellipse(cr, 32, 32 - k * 6, 15 - k * 4, 5);
             Paint(cr, look::kCream);
             Dot(cr, 32, 14, 4, kRed);
         }},
        {88,
         [](cairo_t* cr) {  // donut
             Ellipse(cr, 32, 40, 22, 14);
             Paint(cr, look::Mix(kOrange, kBrown, 0.4));
             cairo_move_to(cr, 12, 38);
             cairo_curve_to(cr, 12, 22, 52, 22, 52, 38);
             cairo_curve_to(cr, 48, 44, 16, 44, 12, 38);
             Paint(cr, kPink);
             // The hole is a dark ellipse painted over the icing, not an opening, so whatever lies
             // behind the donut does not show through.
             Ellipse(cr, 32, 36, 7, 4);
             look::SetColour(cr, look::kInk, 0.8);
             cairo_fill(cr);
             const Colour sprinkles[3] = {kYellow, kBlue, kWhite};
             for (int k = 0; k < 9; ++k)
                 Line(cr, 18 + k * 3.5, 30 + (k % 3) * 3, 20 + k * 3.5, 31 + (k % 3) * 3, 1.4,
                      sprinkles[k % 3]);
         }},
        {89,
         [](cairo_t* cr) {  // apple
             Base(cr, kRed);
             rewardart::Ball(cr, 26, 38, 15, kRed);
             rewardart::Ball(cr, 38, 38, 15, kRed);
             Line(cr, 32, 24, 34, 14, 2, kBrown);
             Leafy(cr, 40, 16, 6, 3, -0.5, kGreen);
         }},
        {90,
         [](cairo_t* cr) {  // pear
             Base(cr, kGreen);
             rewardart::Ball(cr, 32, 44, 14, {180, 200, 70});
             rewardart::Ball(cr, 32, 28, 9, {180, 200, 70});
             Line(cr, 32, 19, 34, 10, 2, kBrown);
         }},
        {91,
         [](cairo_t* cr) {  // lemon
             Base(cr, kYellow);
             Ellipse(cr, 32, 40, 21, 14);
             Paint(cr, kYellow);
             look::PolygonPath(cr, {{10, 40}, {4, 38}, {10, 36}});
             Paint(cr, kYellow);
             // This tip is the left one given a half turn about the fruit's centre (32, 40), so
             // (4, 38) becomes (60, 42). That makes the lemon look slightly tilted.
             look::PolygonPath(cr, {{54, 40}, {60, 42}, {54, 44}});
             Paint(cr, kYellow);
             Leafy(cr, 38, 24, 7, 3, -0.4, kGreen);
         }},
        {92,
         [](cairo_t* cr) {  // cherries
             // Both stems go into one path and meet at (36, 10), with the second move keeping them
             // separate at the bottom. The fruit is drawn afterwards to hide the lower ends.
             cairo_move_to(cr, 22, 44);
             cairo_curve_to(cr, 24, 24, 30, 14, 36, 10);
             cairo_move_to(cr, 42, 46);
             cairo_curve_to(cr, 40, 28, 38, 16, 36, 10);
             look::SetColour(cr, kLeaf);
             cairo_set_line_width(cr, 1.8);
             cairo_stroke(cr);
             Leafy(cr, 42, 10, 7, 3, 0.3, kGreen);
             rewardart::Ball(cr, 22, 48, 9, kRed);
             rewardart::Ball(cr, 42, 50, 9, kRed);
         }},
        {93,
         [](cairo_t* cr) {  // ice cream cone
             look::PolygonPath(cr, {{20, 30}, {44, 30}, {32, 60}});
             Paint(cr, {220, 170, 100});
             for (int k = 0; k < 4; ++k) Line(cr, 22 + k * 6, 31, 28 + k * 3, 46, 0.8, kBrown);
             // The scoops are stacked from the bottom up: this one hides the cone's top edge at y
             // 30, and the next overlaps this one.
             rewardart::Ball(cr, 32, 26, 12, kPink);
             rewardart::Ball(cr, 32, 14, 9, look::kCream);
             Dot(cr, 32, 5, 3, kRed);
         }},
        {94,
         [](cairo_t* cr) {  // pizza slice
             look::PolygonPath(cr, {{10, 14}, {54, 14}, {32, 58}});
             Paint(cr, kYellow);
             Box(cr, 8, 10, 48, 7, 3, {200, 140, 70});
             // The first element fixes the type of the list as a pair of doubles, and the braced
             // ones after it convert to that, including the last with its whole numbers.
             for (const auto& [x, y] : {std::pair{22.0, 24.0}, {40.0, 26.0}, {32.0, 38.0}, {30, 24}})
                 Dot(cr, x, y, 3.5, kRed);
             Dot(cr, 36, 46, 1.5, kLeaf);
         }},
        {95,
         [](cairo_t* cr) {  // pumpkin
             Base(cr, kOrange);
             for (int k = -1; k <= 1; ++k) {
                 // The ribs are centred at x 21, 32 and 43 with half widths 10, 12 and 10. They
                 // are painted from left to right, so the outline of a later rib forms the groove
                 // against the one before.
                 Ellipse(cr, 32 + k * 11, 40, 12 - std::abs(k) * 2, 16);
                 Paint(cr, kOrange);
             }
             Box(cr, 30, 18, 5, 8, 1.5, kLeaf);
             Leafy(cr, 40, 20, 6, 3, 0.4, kGreen);
         }},
        {96,
         [](cairo_t* cr) {  // snowman
             Base(cr, kWhite);
             rewardart::Ball(cr, 32, 46, 13, kWhite);
             rewardart::Ball(cr, 32, 26, 9, kWhite);
             Box(cr, 24, 7, 16, 10, 1, kBlack);
             Box(cr, 21, 16, 22, 3, 1, kBlack);
             Dot(cr, 29, 25, 1.3, look::kInk);
             Dot(cr, 35, 25, 1.3, look::kInk);
             look::PolygonPath(cr, {{32, 28}, {40, 29.5}, {32, 30.5}});
             Paint(cr, kOrange);
             // The scarf lies across the place where the two balls overlap, between the body's top
             // at y 33 and the head's bottom at 35, so it hides the join.
             Line(cr, 24, 34, 40, 34, 3, kRed);
             for (int k = 0; k < 3; ++k) Dot(cr, 32, 40 + k * 5, 1.5, look::kInk);
         }},
        {97,
         [](cairo_t* cr) {  // gingerbread man
             const Colour dough{190, 120, 60};
             rewardart::Ball(cr, 32, 16, 9, dough);
             Box(cr, 22, 24, 20, 22, 6, dough);
             // Arms and legs are thick lines whose round caps supply the hands and feet. Their
             // inner ends lie inside the body box, so no gap appears where they join it.
             Line(cr, 24, 30, 12, 36, 7, dough);
             Line(cr, 40, 30, 52, 36, 7, dough);
             Line(cr, 27, 44, 20, 56, 7, dough);
             Line(cr, 37, 44, 44, 56, 7, dough);
             Dot(cr, 29, 14, 1.3, look::kInk);
             Dot(cr, 35, 14, 1.3, look::kInk);
             // Angles between 0 and pi lie below the centre because y grows downwards, so this arc
             // is a smile. Trimming 0.3 radians from both ends keeps it short of a half circle.
             cairo_arc(cr, 32, 17, 4, 0.3, M_PI - 0.3);
             look::SetColour(cr, kWhite);
             cairo_set_line_width(cr, 1.2);
             cairo_stroke(cr);
             for (int k = 0; k < 2; ++k) Dot(cr, 32, 31 + k * 6, 1.8, kRed);
         }},
        {98,
         [](cairo_t* cr) {  // easter egg
             Base(cr, kPurple);
             Ellipse(cr, 32, 36, 15, 20);
             Paint(cr, look::Mix(kPurple, look::kCream, 0.4));
             cairo_save(cr);
             // The egg has to be traced again because Paint consumed the first path. The clip lets
             // the zigzag and the band run past the shell in the code and still end at its edge,
             // and the restore removes it.
             Ellipse(cr, 32, 36, 15, 20);
             cairo_clip(cr);
             cairo_move_to(cr, 16, 32);
             for (int k = 0; k < 8; ++k) cairo_line_to(cr, 18 + k * 4, k % 2 ? 28 : 34);
             look::SetColour(cr, kYellow);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
             cairo_rectangle(cr, 16, 42, 32, 4);
             look::SetColour(cr, kGreen);
             cairo_fill(cr);
             cairo_restore(cr);
         }},
        {99,
         [](cairo_t* cr) {  // shamrock
             Line(cr, 32, 36, 36, 58, 2.5, kLeaf);
             for (int k = 0; k < 3; ++k) {
                 // The step of 2.1 radians is about 120 degrees, so the leaves spread evenly
                 // around (32, 30), with the middle one straight above at (32, 20). Only their
                 // positions turn; the hearts themselves stay upright.
                 const double a = -M_PI / 2 + (k - 1) * 2.1;
                 Heart(cr, 32 + 10 * std::cos(a), 30 + 10 * std::sin(a), 9);
                 Paint(cr, kGreen);
             }
         }},
        {100,
         [](cairo_t* cr) {  // valentine heart
             Base(cr, kRed);
             Heart(cr, 32, 36, 18);
             Paint(cr, kRed);
             Heart(cr, 26, 28, 4);
             look::SetColour(cr, look::kCream, 0.5);
             cairo_fill(cr);
         }},
        {101,
         [](cairo_t* cr) {  // party hat
             look::PolygonPath(cr, {{32, 8}, {48, 56}, {16, 56}});
             Paint(cr, kBlue);
             for (int k = 0; k < 3; ++k) Dot(cr, 28 + k * 5, 26 + k * 10, 2.5, kYellow);
             Flower(cr, 32, 8, 3, kPink, kYellow);
             Box(cr, 14, 53, 36, 5, 2, kYellow);
         }},
        {102,
         [](cairo_t* cr) {  // gift box
             Box(cr, 14, 28, 36, 30, 2, kRed);
             Box(cr, 12, 22, 40, 9, 2, kRed);
             // The ribbon runs from the top of the lid at y 22 to the foot of the box at y 58, so
             // it must follow both boxes. The bow loops are centred 7 units to either side with a
             // half width of 7 and meet at x 32.
             cairo_rectangle(cr, 29, 22, 6, 36);
             look::SetColour(cr, look::kGold);
             cairo_fill(cr);
             for (int side : {-1, 1}) {
                 Ellipse(cr, 32 + side * 7, 17, 7, 4);
                 Paint(cr, look::kGold);
             }
         }},
        {103,
         [](cairo_t* cr) {  // balloon bunch
             const Colour balloons[3] = {kRed, kBlue, kYellow};
             const double at[3][2] = {{22, 18}, {42, 16}, {32, 28}};
             // The strings have their own loop so that they lie behind all three balloons. A
             // string starts 10 units below the balloon's centre, just inside its half height of
             // 11, which hides the upper end, and they gather at (32, 58).
             for (int k = 0; k < 3; ++k) Line(cr, at[k][0], at[k][1] + 10, 32, 58, 0.8, look::kInk);
             for (int k = 0; k < 3; ++k) {
                 Ellipse(cr, at[k][0], at[k][1], 9, 11);
                 Paint(cr, balloons[k]);
             }
         }},
        {104,
         [](cairo_t* cr) {  // fireworks jar
             for (int k = 0; k < 8; ++k) {
                 const double a = k * M_PI / 4;
                 // Eight rays at 45 degree steps run from radius 5 to 12 around (32, 16). The
                 // lowest reaches y 28, so the jar and lid are drawn later to cover its end, as if
                 // the burst came out of the jar.
                 Line(cr, 32 + 5 * std::cos(a), 16 + 5 * std::sin(a), 32 + 12 * std::cos(a),
                      16 + 12 * std::sin(a), 1.5, k % 2 ? kYellow : kPink);
             }
             Box(cr, 18, 26, 28, 32, 6, look::Mix(kSky, look::kCream, 0.4));
             // The stars sit in two rows of three: the remainder gives the column and the quotient
             // the row, so k = 4 lands at (32, 47).
             for (int k = 0; k < 6; ++k) look::StarPath(cr, 23 + (k % 3) * 9, 36 + (k / 3) * 11, 3, 1.2);
             look::SetColour(cr, look::kGold);
             cairo_fill(cr);
             Box(cr, 20, 22, 24, 5, 2, look::kWoodLight);
         }},
        {105,
         [](cairo_t* cr) {  // crystal ball
             Box(cr, 20, 48, 24, 10, 3, look::kGoldDark);
             rewardart::Ball(cr, 32, 30, 18, kPurple);
             look::Glow(cr, 32, 30, 10, kPink, 0.6);
             // For a ball of radius 18 at (32, 30), Ball centres its highlight at (26, 24), and
             // this spot is placed exactly there. Move the two together.
             Dot(cr, 26, 24, 3, look::kCream);
         }},
        {106,
         [](cairo_t* cr) {  // wizard hat
             look::PolygonPath(cr, {{30, 4}, {44, 48}, {20, 48}});
             Paint(cr, kPurple);
             Ellipse(cr, 32, 50, 22, 6);
             Paint(cr, kPurple);
             for (int k = 0; k < 3; ++k) {
                 look::StarPath(cr, 28 + k * 4, 20 + k * 8, 3, 1.3);
                 look::SetColour(cr, look::kGold);
                 cairo_fill(cr);
             }
         }},
        {107,
         [](cairo_t* cr) {  // dragon figurine
             Base(cr, kGreen);
             // The wings are one polygon whose lower corners at y 30 lie near the top of the body.
             // It comes first so that the body is painted over the part they share.
             look::PolygonPath(cr, {{26, 30}, {12, 10}, {30, 20}, {40, 8}, {38, 30}});
             Paint(cr, look::Mix(kGreen, look::kCream, 0.3));
             Ellipse(cr, 30, 44, 14, 11);
             Paint(cr, kGreen);
             cairo_move_to(cr, 42, 46);
             cairo_curve_to(cr, 54, 50, 58, 40, 56, 32);
             look::SetColour(cr, kGreen);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
             rewardart::Ball(cr, 18, 30, 8, kGreen);
             look::PolygonPath(cr, {{12, 32}, {4, 34}, {12, 36}});
             Paint(cr, kOrange);
             Dot(cr, 17, 27, 1.4, look::kInk);
         }},
        {108,
         [](cairo_t* cr) {  // unicorn figurine
             Base(cr, kWhite);
             Ellipse(cr, 34, 40, 14, 9);
             Paint(cr, kWhite);
             for (int leg = 0; leg < 4; ++leg) Box(cr, 23 + leg * 6, 46, 4, 12, 1, kWhite);
             look::PolygonPath(cr, {{22, 36}, {16, 18}, {24, 14}, {28, 32}});
             Paint(cr, kWhite);
             Ellipse(cr, 16, 20, 6, 4);
             Paint(cr, kWhite);
             // The horn and the head are placed by hand to fit the top of the neck polygon above,
             // so moving the neck means moving them too, along with the mane.
             look::PolygonPath(cr, {{18, 14}, {14, 2}, {21, 13}});
             Paint(cr, look::kGold);
             Line(cr, 24, 14, 28, 30, 3, kPink);
             Line(cr, 48, 38, 54, 50, 3, kPurple);
         }},
        {109,
         [](cairo_t* cr) {  // knight helmet
             cairo_move_to(cr, 16, 56);
             cairo_line_to(cr, 16, 26);
             cairo_curve_to(cr, 16, 8, 48, 8, 48, 26);
             cairo_line_to(cr, 48, 56);
             cairo_close_path(cr);
             Paint(cr, kGrey);
             cairo_rectangle(cr, 20, 30, 24, 3);
             look::SetColour(cr, look::kInk);
             cairo_fill(cr);
             for (int k = 0; k < 4; ++k) Dot(cr, 24 + k * 5, 42, 1, look::kInk);
             Line(cr, 32, 10, 32, 2, 3, kRed);
         }},
        {110,
         [](cairo_t* cr) {  // castle tower
             Box(cr, 20, 20, 24, 38, 1, kGrey);
             // Three battlements 8 wide at steps of 10 leave gaps of 2 and span x 18 to 46,
             // overhanging the tower by 2 on both sides. They reach down to y 21, one unit into
             // the tower, so no gap shows beneath them.
             for (int k = 0; k < 3; ++k) Box(cr, 18 + k * 10, 12, 8, 9, 1, kGrey);
             Box(cr, 28, 44, 8, 14, 4, look::kWood);
             Box(cr, 29, 28, 6, 8, 3, look::kInk);
             Line(cr, 32, 12, 32, 2, 1, look::kInk);
             look::PolygonPath(cr, {{32, 2}, {42, 5}, {32, 8}});
             Paint(cr, kRed);
         }},
        {111,
         [](cairo_t* cr) {  // pirate hat
             cairo_move_to(cr, 6, 44);
             cairo_curve_to(cr, 14, 14, 50, 14, 58, 44);
             cairo_curve_to(cr, 44, 38, 20, 38, 6, 44);
             Paint(cr, kBlack);
             Ellipse(cr, 32, 28, 5, 4.5);
             look::SetColour(cr, look::kCream);
             cairo_fill(cr);
             Line(cr, 27, 36, 37, 40, 1.5, look::kCream);
             Line(cr, 37, 36, 27, 40, 1.5, look::kCream);
             // The trim is an open curve that follows the hat's upper edge a little inside it. It
             // is stroked without closing, as closing would add a line across the brim.
             cairo_move_to(cr, 8, 42);
             cairo_curve_to(cr, 16, 18, 48, 18, 56, 42);
             look::SetColour(cr, look::kGold);
             cairo_set_line_width(cr, 1.2);
             cairo_stroke(cr);
         }},
        {112,
         [](cairo_t* cr) {  // treasure chest
             Box(cr, 12, 34, 40, 24, 2, look::kWoodLight);
             cairo_move_to(cr, 12, 34);
             cairo_curve_to(cr, 12, 18, 52, 18, 52, 34);
             cairo_close_path(cr);
             Paint(cr, look::kWoodLight);
             // The straps cross both the lid and the box, so they come after the two; otherwise
             // the lid or the box would cut them in half.
             for (int x : {18, 44}) {
                 cairo_rectangle(cr, x, 22, 3, 36);
                 look::SetColour(cr, look::kGold);
                 cairo_fill(cr);
             }
             Box(cr, 28, 32, 8, 9, 1, look::kGold);
             for (int k = 0; k < 4; ++k) Dot(cr, 22 + k * 6, 20 - (k % 2) * 2, 2.5, look::kGold);
         }},
        {113,
         [](cairo_t* cr) {  // anchor
             Line(cr, 32, 12, 32, 54, 4, kGrey);
             Line(cr, 22, 20, 42, 20, 4, kGrey);
             cairo_arc(cr, 32, 8, 4.5, 0, 2 * M_PI);
             look::SetColour(cr, kGrey);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
             // This is the lower quarter of the circle, from 45 to 135 degrees. It reuses the grey
             // and the width of 3 set for the ring above, so changing the ring's pen changes the
             // arc as well. Its ends, near (32 ± 12.7, 48.7), are where the flukes attach.
             cairo_arc(cr, 32, 36, 18, 0.25 * M_PI, 0.75 * M_PI);
             cairo_stroke(cr);
             for (int side : {-1, 1}) {
                 look::PolygonPath(cr, {{32 + side * 13, 48}, {32 + side * 20, 40}, {32 + side * 20, 50}});
                 Paint(cr, kGrey);
             }
         }},
        {114,
         [](cairo_t* cr) {  // cactus duo
             Box(cr, 16, 18, 10, 30, 5, kGreen);
             Box(cr, 34, 26, 12, 22, 6, kLeaf);
             Box(cr, 44, 30, 6, 10, 3, kLeaf);
             Flower(cr, 21, 18, 2.5, kYellow, kOrange);
             Box(cr, 10, 46, 44, 12, 3, look::kWineLight);
         }},
        {115,
         [](cairo_t* cr) {  // fern
             for (int k = -3; k <= 3; ++k) {
                 const double a = -M_PI / 2 + k * 0.38;
                 cairo_save(cr);
                 cairo_translate(cr, 32, 44);
                 // Adding the quarter turn back leaves a rotation of 0.38k, so the middle frond
                 // stands upright and the outer ones lean about 65 degrees to either side. The
                 // leaflets are then laid out along a straight vertical axis, from 8 to 33 units
                 // above the pivot.
                 cairo_rotate(cr, a + M_PI / 2);
                 for (int l = 0; l < 6; ++l) {
                     Ellipse(cr, -3, -8 - l * 5, 3, 1.6);
                     Ellipse(cr, 3, -8 - l * 5, 3, 1.6);
                 }
                 look::SetColour(cr, kGreen);
                 cairo_fill(cr);
                 cairo_restore(cr);
             }
             // The rim covers y 43 to 48 and therefore the pivot at y 44 from which the fronds
             // spread. Passing 46 instead of the default makes this pot shorter than the one for
             // the potted cactus.
             Pot(cr, look::kWoodLight, 46);
         }},
        {116,
         [](cairo_t* cr) {  // tulip vase
             for (int k = -1; k <= 1; ++k) {
                 Line(cr, 32 + k * 3, 40, 32 + k * 10, 16, 1.8, kLeaf);
                 // Traces a tulip head centred on the stem's top at 32 + 10k: up the left side,
                 // through three points with the middle one highest at y 6, then a rounded
                 // underside back to the start. The middle flower, k = 0, is the yellow one.
                 cairo_move_to(cr, 32 + k * 10 - 5, 16);
                 cairo_line_to(cr, 32 + k * 10 - 5, 8);
                 cairo_line_to(cr, 32 + k * 10 - 2, 11);
                 cairo_line_to(cr, 32 + k * 10, 6);
                 cairo_line_to(cr, 32 + k * 10 + 2, 11);
                 cairo_line_to(cr, 32 + k * 10 + 5, 8);
                 cairo_line_to(cr, 32 + k * 10 + 5, 16);
                 cairo_curve_to(cr, 32 + k * 10 + 4, 20, 32 + k * 10 - 4, 20, 32 + k * 10 - 5, 16);
                 Paint(cr, k ? kRed : kYellow);
             }
             // The vase is painted after the flowers because the stems end at y 40, below its
             // opening at y 34, and have to vanish into it.
             cairo_move_to(cr, 26, 34);
             cairo_curve_to(cr, 14, 44, 20, 58, 32, 58);
             cairo_curve_to(cr, 44, 58, 50, 44, 38, 34);
             cairo_close_path(cr);
             Paint(cr, kBlue);
         }},
        {117,
         [](cairo_t* cr) {  // rose vase
             Line(cr, 32, 38, 32, 16, 1.8, kLeaf);
             Leafy(cr, 27, 26, 5, 2.5, 0.5, kGreen);
             for (int k = 0; k < 3; ++k) {
                 // The petals are three open rings of radius 8, 5.5 and 3. An arc of 5 radians
                 // leaves a gap of about 74 degrees, and starting at k radians turns that gap from
                 // ring to ring, which reads as a spiral. The pen is 3 wide for a spacing of 2.5,
                 // so neighbouring rings touch.
                 cairo_arc(cr, 32, 14, 8 - k * 2.5, k, k + 5);
                 look::SetColour(cr, look::Mix(kRed, look::kInk, 0.15 * k));
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
             }
             Dot(cr, 32, 14, 2, kRed);
             Box(cr, 24, 36, 16, 22, 6, look::Mix(kSky, look::kCream, 0.3));
         }},
        {118,
         [](cairo_t* cr) {  // chess knight
             Box(cr, 16, 50, 32, 8, 2, kBlack);
             // The outline starts and ends on the plinth's top at y 50, so closing it draws the
             // straight lower edge. The plinth has to be painted before the figure.
             cairo_move_to(cr, 20, 50);
             cairo_curve_to(cr, 20, 36, 30, 34, 24, 26);
             cairo_line_to(cr, 14, 28);
             cairo_line_to(cr, 12, 22);
             cairo_curve_to(cr, 20, 10, 28, 6, 34, 8);
             cairo_line_to(cr, 36, 4);
             cairo_line_to(cr, 40, 10);
             cairo_curve_to(cr, 50, 18, 48, 38, 46, 50);
             cairo_close_path(cr);
             Paint(cr, kBlack);
             Dot(cr, 28, 16, 1.6, look::kCream);
         }},
        {119,
         [](cairo_t* cr) {  // lucky horseshoe
             // The arc covers 1.3 pi, about 234 degrees, over the top and leaves the opening at
             // the bottom.
             cairo_arc(cr, 32, 30, 16, M_PI * 0.85, M_PI * 2.15);
             look::SetColour(cr, kGrey);
             cairo_set_line_width(cr, 8);
             cairo_stroke(cr);
             for (int k = 0; k < 6; ++k) {
                 // The nail holes run from 0.95 pi to 2.05 pi in steps of 0.22 pi, staying 0.1 pi
                 // clear of both ends of the shoe. A change to the arc's angles or radius above
                 // has to be repeated here.
                 const double a = M_PI * (0.95 + k * 0.22);
                 Dot(cr, 32 + 16 * std::cos(a), 30 + 16 * std::sin(a), 1.3, look::kInk);
             }
             look::StarPath(cr, 32, 40, 6, 2.5);
             look::SetColour(cr, look::kGold);
             cairo_fill(cr);
         }},
    };
    return drawings;
}

}  // namespace

// Paints a flat, darkened ellipse of the object's colour on the ground, spanning x 14 to 50 and y
// 52.6 to 63.4. Its place is fixed, so it suits objects that stand near x 32, and it must be
// called before the object that should cover it.
void Base(cairo_t* cr, const Colour& c) {
    Ellipse(cr, 32, 58, 18, 5.4);
    look::SetColour(cr, look::Mix(c, look::kInk, 0.4));
    cairo_fill(cr);
}

// Paints a shaded sphere without an outline and clears the path. The gradient runs from a small
// light circle, a third of the radius up and to the left, to the full edge at 70 percent
// brightness. The light circle reaches about 0.67r from the centre, so it stays inside the ball
// and the shading covers the whole disc.
void Ball(cairo_t* cr, double x, double y, double r, const Colour& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r / 3, y - r / 3, r / 5, x, y, r);
    const Colour light = look::Mix(c, look::kCream, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, light.R(), light.G(), light.B());
    cairo_pattern_add_color_stop_rgb(p, 1, c.R() * 0.7, c.G() * 0.7, c.B() * 0.7);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this releases
    // the one obtained at creation. Leaving it out would leak a pattern for each ball drawn.
    cairo_pattern_destroy(p);
}

// Draws the object with this number at the context's current origin and scale, or returns false
// and leaves the context untouched if there is no such entry. The context is not saved here:
// source, line width and cap may differ afterwards, so a caller that depends on them should wrap
// the call in cairo_save and cairo_restore. Position and size are set by transforming the context
// beforehand.
bool DrawTableObject(cairo_t* cr, int index) {
    const auto& drawings = Drawings();
    const auto found = drawings.find(index);
    if (found == drawings.end()) return false;
    found->second(cr);
    return true;
}

}  // namespace rewardart
