// Build-time tool: draws the Old Maid table's pictures with Cairo in the project's look: the
// table, ten animal cards and the troll card in their four orientations, the card back, the
// highlight frame, the sparkle that carries a pair away, the tutorial switch and the troll
// change (a cloud, then the troll standing where the character was).
//
//   oldmaidart FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/oldmaid/oldmaidpictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

// The paw trails and the centre round in TablePicture are placed with plain numbers that suit 800
// by 600, so changing the size here means moving them by hand. The lamp, the inlay and the rail
// follow these constants.
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
constexpr int kCardW = OLDMAID_CARD_WIDTH;
constexpr int kCardH = OLDMAID_CARD_HEIGHT;
// The figure's frame for the troll change. The cloud's canvas and the mirrored origins are worked
// out from it: with an 18 pixel margin the cloud cels are 144 by 120.
constexpr int kFigureW = 108;
constexpr int kFigureH = 84;
// The highlight adds to or takes from this radius as its rings move out or in, which keeps their
// corners parallel to the card's.
constexpr double kCardRadius = 6;

// Everything to be written, in the order of the Add calls. The drawing functions below fill it and
// main hands it to WriteSprites once, after the last of them.
std::vector<look::NumberedSprite> g_sprites;

// Takes the cels by value: a caller that passes a named vector keeps its own copy, which
// TrollChangePictures relies on when it goes on to mirror its cels.
void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

// Filling uses up the current path, so the next shape starts with an empty one. Use FillKeep when
// the same outline is still to be stroked.
void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// Leaves the path in place for a Stroke or a second fill. A path left behind without one would be
// joined into the next shape drawn.
void FillKeep(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill_preserve(cr);
}

// Uses up the path. The width is measured in the scale in force at this call, so a head drawn at
// 0.36 gets its 1.4 outline about half a pixel wide. Dashes and line caps set earlier still apply.
void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds the path only; the caller fills or strokes it. The scale is undone before returning, and
// since cairo_restore does not touch the path, the ellipse stays while a later outline keeps an
// even width all round. Both radii must be non-zero, because Cairo rejects a scale of zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would draw a straight line from the last point to the
    // start of the circle, which would show when several circles are gathered in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// An outlined shape: filled, then stroked in the ink colour, the way a picture book draws.
void Shape(cairo_t* cr, const Colour& fill, double outline = 1.4) {
    // The fill has to come first: the stroke is centred on the path, so a later fill would cover
    // its inner half.
    FillKeep(cr, fill);
    Stroke(cr, look::kInk, outline, 0.85);
}

// Two shiny eyes looking at the reader.
void Eyes(cairo_t* cr, double cx, double cy, double gap, double r) {
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * gap, cy, r);
        Fill(cr, look::kInk);
        // Both glints move up and to the left, not mirrored, so the light seems to come from one
        // side. Their far edge lies about 0.88 r from the eye's centre, so they stay inside the
        // eye at any size.
        Circle(cr, cx + side * gap - r * 0.35, cy - r * 0.35, r * 0.38);
        Fill(cr, {255, 255, 255});
    }
}

// w is half the width of the mouth. The curve sinks to three quarters of drop, as the two control
// points pull it without being touched: a drop of 2.5 gives a mouth about 1.9 deep.
void Smile(cairo_t* cr, double cx, double cy, double w, double drop) {
    cairo_move_to(cr, cx - w, cy);
    cairo_curve_to(cr, cx - w * 0.5, cy + drop, cx + w * 0.5, cy + drop, cx + w, cy);
    // The round cap stays set in the context after this call, so lines stroked later have round
    // ends too, until a cairo_restore brings back an earlier state.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stroke(cr, look::kInk, 1.4);
}

void Cheeks(cairo_t* cr, double cx, double cy, double gap, double r) {
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * gap, cy, r);
        Fill(cr, {255, 130, 140}, 0.45);
    }
}

void Whiskers(cairo_t* cr, double cx, double cy, double length) {
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i) {
            // The roots are 2.5 apart and the tips 5 apart, so each side's three hairs fan out.
            // All six lines are gathered and stroked once, which keeps the see-through ink even
            // where they come close.
            cairo_move_to(cr, cx + side * 5, cy + i * 2.5);
            cairo_line_to(cr, cx + side * (5 + length), cy + i * 5 - 1);
        }
    Stroke(cr, look::kInk, 0.8, 0.7);
}

// ---- The animals, each a head drawn round the point (cx, cy) about 24 pixels across.

void DrawCat(cairo_t* cr, double cx, double cy) {
    const Colour fur{240, 150, 60};
    // The ears go down before the head so that the head's ellipse hides their lower corners and
    // the ink along their base.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 18, cy - 4);
        cairo_line_to(cr, cx + side * 15, cy - 24);
        cairo_line_to(cr, cx + side * 4, cy - 14);
        cairo_close_path(cr);
        Shape(cr, fur);
        cairo_move_to(cr, cx + side * 14, cy - 8);
        cairo_line_to(cr, cx + side * 13.5, cy - 19);
        cairo_line_to(cr, cx + side * 8, cy - 13);
        cairo_close_path(cr);
        Fill(cr, {255, 170, 180});
    }
    Ellipse(cr, cx, cy, 19, 16);
    Shape(cr, fur);
    // Stripes on the brow.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 5, cy - 15);
        cairo_line_to(cr, cx + i * 4, cy - 9);
    }
    Stroke(cr, {190, 96, 30}, 2);
    Eyes(cr, cx, cy - 2, 7, 3.2);
    cairo_move_to(cr, cx - 2.5, cy + 4);
    cairo_line_to(cr, cx + 2.5, cy + 4);
    cairo_line_to(cr, cx, cy + 6.5);
    cairo_close_path(cr);
    Fill(cr, {240, 100, 120});
    // Two small curves, from cx - 6 to cx and from cx to cx + 6, meet under the nose and make the
    // cat's double lip.
    Smile(cr, cx - 3, cy + 8, 3, 2.5);
    Smile(cr, cx + 3, cy + 8, 3, 2.5);
    Whiskers(cr, cx, cy + 6, 11);
}

void DrawCow(cairo_t* cr, double cx, double cy) {
    const Colour hide{250, 250, 246};
    // Horns and ears.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 9, cy - 14);
        cairo_curve_to(cr, cx + side * 14, cy - 24, cx + side * 20, cy - 22, cx + side * 19, cy - 17);
        cairo_curve_to(cr, cx + side * 16, cy - 18, cx + side * 14, cy - 14, cx + side * 13, cy - 11);
        cairo_close_path(cr);
        Shape(cr, {236, 222, 180});
        Ellipse(cr, cx + side * 22, cy - 6, 8, 4.5);
        Shape(cr, hide);
    }
    Ellipse(cr, cx, cy - 2, 17, 18);
    Shape(cr, hide);
    // Patches.
    cairo_save(cr);
    // The patches are larger than the head leaves room for: the left one reaches 20 pixels out
    // where the head ends at 17. The clip trims them to the head's edge. It has to be lifted again
    // before the muzzle, which hangs one pixel below the head and would lose its rim.
    Ellipse(cr, cx, cy - 2, 17, 18);
    cairo_clip(cr);
    Ellipse(cr, cx - 11, cy - 10, 9, 8);
    Fill(cr, {50, 44, 44});
    Ellipse(cr, cx + 13, cy - 2, 6, 9);
    Fill(cr, {50, 44, 44});
    cairo_restore(cr);
    Eyes(cr, cx, cy - 5, 7, 3);
    Ellipse(cr, cx, cy + 9, 13, 8);
    Shape(cr, {250, 176, 176});
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 5, cy + 9, 2, 2.8);
        Fill(cr, {150, 70, 80});
    }
}

void DrawDog(cairo_t* cr, double cx, double cy) {
    const Colour fur{196, 140, 88};
    const Colour ear{112, 70, 40};
    Ellipse(cr, cx, cy, 17, 17);
    Shape(cr, fur);
    // Unlike the cat's, these ears are drawn after the head, so they hang over its sides.
    // Multiplying the offset and the angle by side makes one ear the mirror of the other.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 17, cy - 2);
        cairo_rotate(cr, side * 0.35);
        Ellipse(cr, 0, 0, 6, 14);
        cairo_restore(cr);
        Shape(cr, ear);
    }
    Ellipse(cr, cx, cy + 7, 10, 8);
    Shape(cr, {240, 214, 180});
    Eyes(cr, cx, cy - 5, 6.5, 3);
    Ellipse(cr, cx, cy + 3, 4, 3);
    Fill(cr, look::kInk);
    Smile(cr, cx, cy + 8, 5, 3);
    // The tongue.
    Ellipse(cr, cx + 2, cy + 13, 3, 3.5);
    Shape(cr, {236, 96, 110}, 1);
}

void DrawDuck(cairo_t* cr, double cx, double cy) {
    const Colour feathers{252, 212, 64};
    Circle(cr, cx, cy - 1, 17);
    Shape(cr, feathers);
    // A tuft on top.
    cairo_move_to(cr, cx - 2, cy - 17);
    cairo_curve_to(cr, cx - 4, cy - 24, cx + 2, cy - 25, cx + 1, cy - 20);
    // The path is left open on purpose of its shape: filling closes it by itself, while the stroke
    // draws no line along the base, so the tuft grows out of the head without a seam.
    cairo_curve_to(cr, cx + 5, cy - 25, cx + 8, cy - 21, cx + 3, cy - 17);
    Shape(cr, feathers, 1.2);
    Eyes(cr, cx, cy - 5, 6.5, 3);
    Ellipse(cr, cx, cy + 7, 11, 4.5);
    Shape(cr, {250, 140, 40});
    cairo_move_to(cr, cx - 9, cy + 7);
    cairo_line_to(cr, cx + 9, cy + 7);
    Stroke(cr, {180, 90, 20}, 1);
    Cheeks(cr, cx, cy + 1, 11, 3);
}

void DrawGoat(cairo_t* cr, double cx, double cy) {
    const Colour coat{226, 214, 196};
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 5, cy - 14);
        cairo_curve_to(cr, cx + side * 6, cy - 26, cx + side * 14, cy - 27, cx + side * 16, cy - 20);
        cairo_curve_to(cr, cx + side * 12, cy - 22, cx + side * 10, cy - 19, cx + side * 9, cy - 13);
        cairo_close_path(cr);
        Shape(cr, {150, 120, 90});
        cairo_save(cr);
        cairo_translate(cr, cx + side * 18, cy - 7);
        cairo_rotate(cr, side * -0.4);
        Ellipse(cr, 0, 0, 9, 4);
        cairo_restore(cr);
        Shape(cr, coat);
    }
    Ellipse(cr, cx, cy, 13, 18);
    Shape(cr, coat);
    // The beard.
    cairo_move_to(cr, cx - 5, cy + 14);
    // Left open like the duck's tuft, so no ink line separates the beard from the chin.
    cairo_curve_to(cr, cx - 3, cy + 24, cx + 3, cy + 24, cx + 5, cy + 14);
    Shape(cr, {200, 186, 166}, 1.1);
    Eyes(cr, cx, cy - 5, 5.5, 2.8);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 3.5, cy + 7, 1.6, 2.2);
        Fill(cr, look::kInk);
    }
    Smile(cr, cx, cy + 11, 4, 2);
}

void DrawHorse(cairo_t* cr, double cx, double cy) {
    const Colour coat{170, 104, 62};
    // Ears, then the mane between them.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 5, cy - 14);
        cairo_line_to(cr, cx + side * 10, cy - 26);
        cairo_line_to(cr, cx + side * 13, cy - 12);
        cairo_close_path(cr);
        Shape(cr, coat);
    }
    Ellipse(cr, cx, cy + 1, 13, 20);
    Shape(cr, coat);
    // The mane is drawn over the head, not behind it, so that its lower curve falls on the brow.
    // The last curve ends at the starting point, which gives it an outline on all sides.
    cairo_move_to(cr, cx - 7, cy - 18);
    cairo_curve_to(cr, cx - 4, cy - 26, cx + 6, cy - 26, cx + 8, cy - 17);
    cairo_curve_to(cr, cx + 3, cy - 10, cx - 3, cy - 10, cx - 7, cy - 18);
    Shape(cr, {70, 40, 24}, 1.1);
    // A white blaze down the nose.
    Ellipse(cr, cx, cy - 3, 3, 9);
    Fill(cr, {250, 246, 236});
    Eyes(cr, cx, cy - 6, 8, 3);
    Ellipse(cr, cx, cy + 13, 10, 8);
    Shape(cr, {214, 156, 116});
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 4.5, cy + 12, 1.8, 2.5);
        Fill(cr, look::kInk);
    }
    Smile(cr, cx, cy + 16, 4, 2);
}

void DrawMouse(cairo_t* cr, double cx, double cy) {
    const Colour fur{170, 170, 184};
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * 15, cy - 12, 10);
        Shape(cr, fur);
        Circle(cr, cx + side * 15, cy - 12, 6.5);
        Fill(cr, {255, 176, 190});
    }
    Ellipse(cr, cx, cy + 1, 15, 14);
    Shape(cr, fur);
    Eyes(cr, cx, cy - 2, 6, 3);
    Circle(cr, cx, cy + 6, 2.8);
    Fill(cr, {240, 100, 130});
    Smile(cr, cx, cy + 9, 3.5, 2.5);
    Whiskers(cr, cx, cy + 6, 12);
    Cheeks(cr, cx, cy + 5, 10, 2.5);
}

void DrawPig(cairo_t* cr, double cx, double cy) {
    const Colour skin{250, 176, 186};
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 8, cy - 13);
        cairo_line_to(cr, cx + side * 18, cy - 22);
        cairo_line_to(cr, cx + side * 18, cy - 8);
        cairo_close_path(cr);
        Shape(cr, skin);
    }
    Ellipse(cr, cx, cy, 18, 16);
    Shape(cr, skin);
    Eyes(cr, cx, cy - 5, 7, 2.8);
    Ellipse(cr, cx, cy + 5, 8, 6);
    Shape(cr, {240, 140, 156});
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 3, cy + 5, 1.6, 2.6);
        Fill(cr, {150, 60, 80});
    }
    Smile(cr, cx, cy + 12, 4, 2);
    Cheeks(cr, cx, cy + 3, 12, 3);
}

void DrawRooster(cairo_t* cr, double cx, double cy) {
    const Colour red{226, 44, 40};
    // The comb.
    for (int i = -1; i <= 1; ++i) {
        // The middle lobe stands 3 pixels higher than its neighbours. The head, drawn next, covers
        // the lower part of all three.
        Circle(cr, cx + i * 6, cy - 16 - (i == 0 ? 3 : 0), 5);
        Shape(cr, red, 1.1);
    }
    Circle(cr, cx, cy, 16);
    Shape(cr, {252, 250, 242});
    Eyes(cr, cx, cy - 5, 6.5, 2.8);
    cairo_move_to(cr, cx - 5, cy + 1);
    cairo_line_to(cr, cx + 5, cy + 1);
    cairo_line_to(cr, cx, cy + 10);
    cairo_close_path(cr);
    Shape(cr, {250, 180, 40}, 1.1);
    // The wattle.
    Ellipse(cr, cx, cy + 13, 3.5, 5);
    Shape(cr, red, 1.1);
    // Tail feathers peeking past the head.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx + 13, cy + 2 - i * 5);
        cairo_curve_to(cr, cx + 20, cy - 2 - i * 7, cx + 24, cy - 4 - i * 5, cx + 25, cy - i * 4);
        // One colour for each feather, picked by i; a fourth feather would need a fourth entry.
        // The curves are stroked and never filled, so they stay thin lines that start on the head
        // and sweep out to the right.
        const Colour tail[] = {{40, 110, 70}, {30, 60, 120}, {140, 40, 30}};
        Stroke(cr, tail[i], 2.4);
    }
}

void DrawSheep(cairo_t* cr, double cx, double cy) {
    const Colour wool{250, 248, 240};
    // A cloud of wool round a dark face.
    for (int i = 0; i < 10; ++i) {
        // Ten outlined tufts, 36 degrees apart on an oval. They overlap, so each one's ink crosses
        // the next.
        const double a = i * 2 * M_PI / 10;
        Circle(cr, cx + 15 * std::cos(a), cy - 2 + 14 * std::sin(a), 7);
        Shape(cr, wool, 1.1);
    }
    // Filled without an outline, this covers the ink lines inside the ring of tufts and leaves
    // only the scalloped outer edge.
    Circle(cr, cx, cy - 2, 15);
    Fill(cr, wool);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 13, cy + 1, 6, 3);
        Shape(cr, {80, 70, 70});
    }
    Ellipse(cr, cx, cy + 3, 9, 11);
    Shape(cr, {80, 70, 70});
    for (int i = -1; i <= 1; ++i) {
        Circle(cr, cx + i * 5, cy - 9, 4.5);
        Fill(cr, wool);
    }
    // The shared Eyes would put ink on a dark face and hardly show, so the sheep has white
    // eyeballs with pupils set half a pixel low.
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * 4, cy + 1, 2.6);
        Fill(cr, {255, 255, 255});
        Circle(cr, cx + side * 4, cy + 1.5, 1.5);
        Fill(cr, look::kInk);
    }
    cairo_move_to(cr, cx - 3, cy + 9);
    cairo_curve_to(cr, cx - 1, cy + 11, cx + 1, cy + 11, cx + 3, cy + 9);
    Stroke(cr, {240, 220, 220}, 1.2);
}

// The troll: green skin, wild purple hair, a big nose and a wide grin; mouth 0 shut, 1 a grin,
// 2 laughing.
void DrawTrollHead(cairo_t* cr, double cx, double cy, double scale, int mouth) {
    // The head is drawn round the origin and placed by the transform, so all numbers below are in
    // unscaled units. Outlines scale along: at 1.45 a 1.4 line becomes about 2 pixels wide.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    const Colour skin{120, 178, 92};
    const Colour hair{150, 70, 180};
    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 14, -4);
        cairo_line_to(cr, side * 28, -12);
        cairo_line_to(cr, side * 16, 6);
        cairo_close_path(cr);
        Shape(cr, skin);
    }
    Ellipse(cr, 0, 0, 16, 18);
    Shape(cr, skin);
    // Hair standing up in tufts.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 5 - 4, -13);
        // The tips spread 7 apart over roots 5 apart, and lose 3 in height for each step from the
        // middle: 28 above the centre for i = 0, 22 for i = -2 and 2.
        cairo_line_to(cr, i * 7, -28 + std::abs(i) * 3);
        cairo_line_to(cr, i * 5 + 4, -13);
        cairo_close_path(cr);
        Shape(cr, hair, 1.1);
    }
    Eyes(cr, 0, -5, 6, 3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 2, -10);
        cairo_line_to(cr, side * 10, -11);
        Stroke(cr, look::kInk, 1.6);
    }
    Ellipse(cr, 0, 3, 5, 6);
    Shape(cr, {96, 150, 70});
    if (mouth == 0) {
        Smile(cr, 0, 11, 7, 2);
    } else {
        cairo_move_to(cr, -9, 9);
        // Only the depth differs between the grin and the laugh. The curve runs from 9 down to
        // 13.5 with control points at 15, and to 17.25 with them at 20. The teeth hang from just
        // under the upper edge, so the same rectangles serve both.
        cairo_curve_to(cr, -5, mouth == 2 ? 20 : 15, 5, mouth == 2 ? 20 : 15, 9, 9);
        cairo_close_path(cr);
        Shape(cr, {90, 30, 40}, 1.2);
        // Two teeth.
        for (int side = -1; side <= 1; side += 2) {
            cairo_rectangle(cr, side * 4 - 1.5, 9.5, 3, 3);
            Fill(cr, {255, 252, 230});
        }
    }
    cairo_restore(cr);
}

using AnimalDrawer = void (*)(cairo_t*, double, double);
// This table, the names and the colours are read with the same index, rank - 1, so rank 1 is the
// cat and rank 10 the sheep. Reorder or extend all three together, along with the loop over ranks
// in CardPictures.
const AnimalDrawer kAnimals[10] = {DrawCat,   DrawCow,   DrawDog, DrawDuck,    DrawGoat,
                                   DrawHorse, DrawMouse, DrawPig, DrawRooster, DrawSheep};
const char* const kAnimalNames[10] = {"Cat",   "Cow",   "Dog", "Duck",    "Goat",
                                      "Horse", "Mouse", "Pig", "Rooster", "Sheep"};
// Each animal's colour: the card's band and the round behind the head.
const Colour kAnimalColours[10] = {
    {236, 120, 60}, {60, 140, 200},  {150, 100, 60},  {240, 190, 40}, {120, 150, 90},
    {170, 80, 60},  {130, 110, 190}, {230, 110, 150}, {210, 60, 50},  {80, 170, 170},
};

// The card's edge: cream with a thin dark border.
void CardBlank(cairo_t* cr) {
    // The half-pixel inset puts the centre of the one-pixel border in the middle of a pixel row,
    // so the line comes out sharp and stays inside the canvas.
    look::RoundedRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, kCardRadius);
    FillKeep(cr, {252, 248, 236});
    Stroke(cr, {70, 60, 50}, 1);
}

void NameBanner(cairo_t* cr, const char* name, const Colour& band) {
    // The band runs from 22 to 5 pixels above the card's lower edge; the text's centre at 13.5 is
    // the middle of that.
    look::RoundedRect(cr, 5, kCardH - 22, kCardW - 10, 17, 4);
    Fill(cr, band);
    look::CentredText(cr, name, kCardW / 2.0, kCardH - 13.5, 11.5, {255, 255, 255},
                      look::Mix(band, look::kInk, 0.5), 2.2);
}

Picture DrawAnimalCard(int rank) {
    // rank must be 1 to 10. It is not checked here, and it indexes three arrays.
    const Colour band = kAnimalColours[rank - 1];
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        CardBlank(cr);
        look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
        Stroke(cr, band, 1.5, 0.8);
        // A soft round of the animal's colour behind the head, and a small head in the corner
        // that a fanned hand still shows.
        look::Glow(cr, kCardW / 2.0 + 3, 40, 28, look::Mix(band, {255, 255, 255}, 0.55), 0.9);
        kAnimals[rank - 1](cr, kCardW / 2.0 + 3, 42);
        // The same drawer runs again at the origin under a smaller scale, so the corner head
        // always matches the large one. The restore is needed before the banner, which is laid out
        // in full card pixels.
        cairo_save(cr);
        cairo_translate(cr, 12.5, 17);
        cairo_scale(cr, 0.36, 0.36);
        kAnimals[rank - 1](cr, 0, 0);
        cairo_restore(cr);
        NameBanner(cr, kAnimalNames[rank - 1], band);
    });
}

Picture DrawTrollCard() {
    const Colour band{110, 60, 150};
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        CardBlank(cr);
        look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
        FillKeep(cr, {236, 226, 246});
        Stroke(cr, band, 1.5);
        // Little stars round the troll.
        for (int i = 0; i < 6; ++i) {
            // Six stars, 60 degrees apart, with 0.3 radians added so that none sits exactly level
            // with the centre. They are drawn before the head, which covers whatever it overlaps.
            const double a = i * M_PI / 3 + 0.3;
            look::StarPath(cr, kCardW / 2.0 + 27 * std::cos(a), 40 + 27 * std::sin(a), 3.5, 1.5, a);
            Fill(cr, look::kGold);
        }
        DrawTrollHead(cr, kCardW / 2.0 + 4, 44, 1.0, 1);
        // No save or translate is needed for the corner head here, because DrawTrollHead takes a
        // place and a scale and restores the context itself.
        DrawTrollHead(cr, 12.5, 18, 0.38, 1);
        NameBanner(cr, "Troll", band);
    });
}

Picture DrawCardBack() {
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        CardBlank(cr);
        look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
        // The gradient becomes the source, so cairo_fill is called directly: Fill would put a
        // plain colour in its place.
        look::VerticalGradient(cr, 4, kCardH - 4, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill(cr);
        // Rows of small gold stars and a paw print in a medallion.
        cairo_save(cr);
        // The rows of stars are spaced without regard to the panel's edge, and the clip cuts off
        // what runs over. It is lifted before the last gold border, whose outer half lies outside
        // the panel and would be lost.
        look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
        cairo_clip(cr);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col) {
                // Odd rows shift by 6, half the column step, which staggers the stars: row 0
                // starts at x = 8, row 1 at x = 14.
                const double x = 8 + col * 12 + (row % 2) * 6, y = 9 + row * 12;
                look::StarPath(cr, x, y, 2.6, 1.1);
                Fill(cr, look::kGold, 0.45);
            }
        cairo_restore(cr);
        Circle(cr, kCardW / 2.0, kCardH / 2.0, 17);
        FillKeep(cr, look::kDeepBlue);
        Stroke(cr, look::kGold, 2);
        Ellipse(cr, kCardW / 2.0, kCardH / 2.0 + 4, 6.5, 5.5);
        Fill(cr, look::kGold);
        for (int i = 0; i < 4; ++i) {
            // The four toes sit at about 207, 249, 291 and 333 degrees. With y pointing down 270
            // is straight up, so they spread evenly to both sides above the pad.
            const double a = M_PI * (1.15 + i * 0.233);
            Circle(cr, kCardW / 2.0 + 10 * std::cos(a), kCardH / 2.0 + 2 + 10 * std::sin(a), 2.8);
            Fill(cr, look::kGold);
        }
        look::RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
        Stroke(cr, look::kGold, 1.2, 0.8);
    });
}

// The four orientations of a card as cels, each lying at the card's position.
std::vector<PlacedCel> Orientations(const Picture& upright) {
    std::vector<PlacedCel> cels;
    // The cel's index is the number of quarter turns, so the order of this loop is part of what
    // the game reads.
    for (int turns = 0; turns < OLDMAID_ORIENTATIONS; ++turns)
        cels.push_back({RotateQuarterTurns(upright, turns), 0, 0});
    return cels;
}

void CardPictures() {
    Add(OLDMAID_BACK_VIEW, Orientations(DrawCardBack()));
    Add(OLDMAID_TROLL_VIEW, Orientations(DrawTrollCard()));
    std::vector<Picture> faces;
    for (int rank = 1; rank <= 10; ++rank) faces.push_back(DrawAnimalCard(rank));
    // The faces are stored the other way round from the back and the troll: each orientation has a
    // view of its own, and the cel is the rank less one. Rank 3 after one quarter turn is cel 2 of
    // OLDMAID_FACE_VIEW + 1. The views that follow OLDMAID_FACE_VIEW must therefore stay free, one
    // for each orientation.
    for (int turns = 0; turns < OLDMAID_ORIENTATIONS; ++turns) {
        std::vector<PlacedCel> cels;
        for (const Picture& face : faces) cels.push_back({RotateQuarterTurns(face, turns), 0, 0});
        Add(OLDMAID_FACE_VIEW + turns, cels);
    }
    // The highlight: a gold frame with a soft glow, just outside the card.
    constexpr int kGlow = 4;
    const Picture frame = look::Draw(kCardW + 2 * kGlow, kCardH + 2 * kGlow, [&](cairo_t* cr) {
        // Three rings from the outside in, at 0.25, 0.5 and 0.75 opacity. Each is 2 wide but only
        // 1 from the next, so they overlap and the glow thickens towards the card. The outermost
        // still ends half a pixel inside the canvas.
        for (int i = 3; i >= 1; --i) {
            look::RoundedRect(cr, kGlow - i + 0.5, kGlow - i + 0.5, kCardW + 2 * i - 1, kCardH + 2 * i - 1,
                              kCardRadius + i);
            Stroke(cr, look::kGold, 2, 0.25 * (4 - i));
        }
        look::RoundedRect(cr, kGlow + 1, kGlow + 1, kCardW - 2, kCardH - 2, kCardRadius - 1);
        Stroke(cr, {255, 226, 120}, 2.4);
    });
    std::vector<PlacedCel> cels;
    // The margin is the same on all four sides, so one origin of -4, -4 suits every orientation
    // and lays the frame round a card drawn at the same position.
    for (int turns = 0; turns < OLDMAID_ORIENTATIONS; ++turns)
        cels.push_back({RotateQuarterTurns(frame, turns), -kGlow, -kGlow});
    Add(OLDMAID_HIGHLIGHT_VIEW, cels);
}

// The sparkle: stars burst from the middle of the card, grow, spin and fade. Go Fish's books
// use it too.
void PairEffectPicture() {
    constexpr int kCels = 16;
    constexpr int kW = 151, kH = 170;
    // The middle of the card as seen inside this larger canvas. The cels keep an origin of 0, 0,
    // so the offset to the card is not in the sprite and whoever places it has to allow for these
    // two constants.
    const double cx = OLDMAID_PAIR_EFFECT_LEFT + kCardW / 2.0, cy = OLDMAID_PAIR_EFFECT_ABOVE + kCardH / 2.0;
    std::vector<PlacedCel> cels;
    for (int cel = 0; cel < kCels; ++cel) {
        // Runs from 1/16 to 1, so the first cel already shows something. The last has a fade of 0
        // and is fully transparent, which lets the sparkle end without a jump.
        const double t = (cel + 1.0) / kCels;
        cels.push_back({look::Draw(kW, kH,
                                   [&](cairo_t* cr) {
                                       // Full strength through cel 8, where t is 0.5625, then a
                                       // straight fall: cel 9 has 0.9375, cel 11 has 0.625.
                                       const double fade = t < 0.6 ? 1.0 : (1 - t) / 0.4;
                                       look::Glow(cr, cx, cy, 30 + 40 * t, {255, 240, 170}, 0.55 * fade);
                                       cairo_arc(cr, cx, cy, 20 + 55 * t, 0, 2 * M_PI);
                                       Stroke(cr, look::kGold, 3 * (1 - t) + 0.5, 0.8 * fade);
                                       for (int i = 0; i < 10; ++i) {
                                           const double a = i * 2 * M_PI / 10 + t * 1.2;
                                           // Odd stars travel only 80 percent as far as even ones
                                           // and are smaller, which makes two rings: at the end
                                           // they are 60 and 72 pixels out.
                                           const double r = 12 + 60 * t * (i % 2 ? 0.8 : 1.0);
                                           const double size =
                                               (i % 2 ? 5 : 8) * (0.6 + 0.6 * std::sin(M_PI * t));
                                           // The sine above makes the stars grow from about 0.7 to
                                           // 1.2 times their base size at half time and shrink
                                           // back again.
                                           look::StarPath(cr, cx + r * std::cos(a), cy + r * std::sin(a),
                                                          size, size * 0.42, a);
                                           const Colour c = i % 3 == 0   ? Colour{255, 255, 255}
                                                            : i % 3 == 1 ? look::kGold
                                                                         : Colour{255, 190, 220};
                                           Fill(cr, c, fade);
                                       }
                                   }),
                        0, 0});
    }
    static_assert(kCels >= OLDMAID_PAIR_EFFECT_MIN_CELS, "the fade must end before the sparkle");
    Add(OLDMAID_PAIR_EFFECT_VIEW, cels);
}

// The tutorial switch: a round badge with a light bulb, lit while tutorial mode is on.
void SwitchPicture() {
    constexpr int kSize = 48;
    auto badge = [](bool on, bool pressed, bool bright) {
        // The canvas is one pixel taller than the badge because the pressed badge moves down by
        // one. Every y below has to include dy, or that part would stay behind when the badge is
        // pressed.
        return look::Draw(kSize, kSize + 1, [=](cairo_t* cr) {
            const double dy = pressed ? 1 : 0;
            const double c = kSize / 2.0;
            Circle(cr, c, c + dy, c - 2);
            look::VerticalGradient(cr, dy, kSize + dy, pressed ? look::kWood : look::kWoodLight,
                                   pressed ? look::Mix(look::kWood, look::kInk, 0.3) : look::kWood);
            cairo_fill_preserve(cr);
            Stroke(cr, on ? look::kGold : look::Mix(look::kWood, look::kInk, 0.4), 2.4);
            if (on) look::Glow(cr, c, c - 4 + dy, bright ? 20 : 15, {255, 236, 140}, bright ? 0.95 : 0.7);
            // The bulb and its screw base.
            Circle(cr, c, c - 4 + dy, 10);
            const Colour glass = on ? Colour{255, 236, 130} : Colour{170, 166, 150};
            // bright takes precedence over the lit and unlit glass colours. The only bright badge
            // made below is also on, so its glow and gold rim match.
            Shape(cr, bright ? Colour{255, 250, 200} : glass, 1.3);
            cairo_rectangle(cr, c - 5, c + 6 + dy, 10, 8);
            Shape(cr, {176, 176, 186}, 1.1);
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, c - 5, c + 9 + i * 3 + dy);
                cairo_line_to(cr, c + 5, c + 9 + i * 3 + dy);
            }
            Stroke(cr, look::kInk, 0.8, 0.6);
            cairo_move_to(cr, c - 3, c - 2 + dy);
            cairo_line_to(cr, c - 1, c - 6 + dy);
            cairo_line_to(cr, c + 1, c - 2 + dy);
            cairo_line_to(cr, c + 3, c - 6 + dy);
            Stroke(cr, on ? Colour{220, 120, 30} : Colour{110, 106, 96}, 1.2);
        });
    };
    // The arguments are on, pressed, bright. Cel 0 is lit, 1 unlit, 2 lit and pressed, 3 lit and
    // brighter; the order is what tells them apart in the sprite.
    Add(OLDMAID_SWITCH_VIEW, {{badge(true, false, false), 0, 0},
                              {badge(false, false, false), 0, 0},
                              {badge(true, true, false), 0, 0},
                              {badge(true, false, true), 0, 0}});
}

// The troll change: cels 0 to 5 a puff of smoke over the figure, swelling and thinning; cels 6
// to 8 the troll in the figure's frame, shut-mouthed, grinning, laughing. The picture faces
// right (a character on the left of the table); the second one is its mirror.
void TrollChangePictures() {
    constexpr int kCloudMargin = 18;
    std::vector<PlacedCel> cels;
    for (int cel = 0; cel < OLDMAID_TROLL_CHANGE_CLOUD_CELS; ++cel) {
        // Goes from 0 for the first cloud to 1 for the last. It needs at least two cloud cels,
        // since one would divide zero by zero.
        const double t = cel / double(OLDMAID_TROLL_CHANGE_CLOUD_CELS - 1);
        const int w = kFigureW + 2 * kCloudMargin, h = kFigureH + 2 * kCloudMargin;
        cels.push_back(
            {look::Draw(w, h,
                        [&](cairo_t* cr) {
                            // The cloud starts at 0.725 of its full size, reaches 1 at t = 0.5 and
                            // is back at 0.725 at the end. The angle runs from 30 to 150 degrees,
                            // so the swelling and the shrinking mirror each other.
                            const double grow = 0.45 + 0.55 * std::sin(M_PI * (0.2 + 0.8 * t) / 1.2);
                            const double alpha = t < 0.8 ? 0.95 : 0.6;
                            // Set afresh for every cel, so each one draws the same run of numbers
                            // and its puffs keep their angles and shades while grow changes. A
                            // seed carried over between cels would make the cloud flicker.
                            uint32_t seed = 12345;
                            auto next = [&seed] {
                                seed = seed * 1664525u + 1013904223u;
                                // Drops the low 8 bits, which are the least random in a generator
                                // of this kind, and gives a value from 0 up to but not including
                                // 1. The unsigned overflow above wraps round by definition.
                                return (seed >> 8) / double(1 << 24);
                            };
                            for (int i = 0; i < 16; ++i) {
                                const double a = next() * 2 * M_PI, d = next();
                                const double x = w / 2.0 + std::cos(a) * d * w * 0.32 * grow;
                                const double y = h / 2.0 + std::sin(a) * d * h * 0.3 * grow;
                                const double r = (14 + next() * 16) * grow;
                                Circle(cr, x, y, r);
                                const Colour puff = look::Mix({250, 246, 255}, {190, 170, 220}, next());
                                FillKeep(cr, puff, alpha);
                                Stroke(cr, {150, 130, 180}, 1, alpha * 0.6);
                            }
                            for (int i = 0; i < 5; ++i) {
                                look::StarPath(cr, w * (0.15 + 0.7 * next()), h * (0.15 + 0.7 * next()),
                                               4 + 3 * t, 1.8, next() * 3);
                                Fill(cr, look::kGold, alpha);
                            }
                        }),
             -kCloudMargin, -kCloudMargin});
    }
    for (int mouth = 0; mouth < 3; ++mouth) {
        cels.push_back({look::Draw(kFigureW, kFigureH,
                                   [&](cairo_t* cr) {
                                       // Shoulders in a patched brown tunic under the head.
                                       cairo_move_to(cr, 22, kFigureH);
                                       // The tunic ends on the frame's lower edge, so the troll
                                       // looks cut off at the chest like a portrait.
                                       cairo_curve_to(cr, 24, 58, 84, 58, 86, kFigureH);
                                       cairo_close_path(cr);
                                       Shape(cr, {120, 84, 50});
                                       cairo_rectangle(cr, 62, 70, 9, 8);
                                       Shape(cr, {170, 130, 70}, 1);
                                       // The head rises a pixel with each cel, from y = 36 to 34,
                                       // which adds a little bounce as the mouth opens.
                                       DrawTrollHead(cr, kFigureW / 2.0, 36 - mouth, 1.45, mouth);
                                   }),
                        0, 0});
    }
    // Add gets a copy here; cels is read again for the mirror, so it must not be moved from.
    Add(OLDMAID_TROLL_CHANGE_VIEW, cels);
    std::vector<PlacedCel> mirrored;
    for (const PlacedCel& cel : cels) {
        Picture flipped(cel.picture.width, cel.picture.height);
        for (int y = 0; y < cel.picture.height; ++y)
            for (int x = 0; x < cel.picture.width; ++x) {
                // All four channel bytes are carried over, so the soft edges of the cloud keep
                // their transparency.
                const uint8_t* p = cel.picture.At(x, y);
                flipped.Set(cel.picture.width - 1 - x, y, p[0], p[1], p[2], p[3]);
            }
        // Mirrored round the figure's middle.
        const int originX = kFigureW - cel.originX - cel.picture.width;
        // What stuck out on the left must stick out as far on the right. A cloud cel gives 108 +
        // 18 - 144 = -18 and a troll cel 108 - 0 - 108 = 0, the same as before because both are
        // centred; the sum also holds for a cel that is not.
        mirrored.push_back({flipped, originX, cel.originY});
    }
    Add(OLDMAID_TROLL_CHANGE_RIGHT_VIEW, mirrored);
}

// The table: the baize under a soft lamp, a wooden rail with a gold inlay, a round in the middle
// where the pairs go, and a few faint paw prints wandering over the cloth.
void TablePicture() {
    Picture table = look::Draw(kTableWidth, kTableHeight, [](cairo_t* cr) {
        // The lamp hangs a little above the middle, at 400, 270. The farthest corners are about
        // 519 pixels away, inside the 560 radius, so the darkest stop is approached but not
        // reached.
        const double cx = kTableWidth / 2.0, cy = kTableHeight * 0.45;
        cairo_pattern_t* lamp = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 560);
        cairo_pattern_add_color_stop_rgb(lamp, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                         look::kBaizeLight.B());
        cairo_pattern_add_color_stop_rgb(lamp, 0.55, look::kBaize.R(), look::kBaize.G(), look::kBaize.B());
        cairo_pattern_add_color_stop_rgb(lamp, 1, look::kBaize.R() * 0.55, look::kBaize.G() * 0.55,
                                         look::kBaize.B() * 0.55);
        // The context keeps its own reference to the pattern, so ours can be dropped right after
        // painting.
        cairo_set_source(cr, lamp);
        cairo_paint(cr);
        cairo_pattern_destroy(lamp);
        // Paw prints in two trails.
        auto paw = [cr](double x, double y, double turn) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, turn);
            Ellipse(cr, 0, 3, 6, 5);
            // Pad and toes are gathered in one path and filled once after the restore. Filled one
            // by one, the half-transparent colour would show darker or lighter where they overlap.
            // The two inner toes sit 2 pixels higher.
            for (int i = 0; i < 4; ++i) Circle(cr, -6 + i * 4, -4 - (i == 1 || i == 2 ? 2 : 0), 2.2);
            cairo_restore(cr);
            Fill(cr, look::kBaizeLight, 0.55);
        };
        // Each trail steps at an even pace, and every second print is pushed 14 pixels aside, like
        // left and right feet. This one climbs to the right and ends at x = 216, clear of the
        // centre round.
        for (int i = 0; i < 7; ++i) paw(60 + i * 26, 330 + (i % 2) * 14 - i * 18, 0.9);
        for (int i = 0; i < 6; ++i) paw(620 + i * 24, 120 + (i % 2) * 14 + i * 10, 2.2);
        // The round where the pairs are laid down.
        look::RoundedRect(cr, 286, 140, 228, 266, 30);
        FillKeep(cr, look::kBaizeLight, 0.35);
        const double dashes[] = {6, 5};
        cairo_set_dash(cr, dashes, 2, 0);
        Stroke(cr, look::kGold, 1.5, 0.4);
        // Dashes stay in force until changed, so without this the inlay below would be dashed as
        // well.
        cairo_set_dash(cr, nullptr, 0, 0);
        // The inlay inside the rail.
        cairo_rectangle(cr, 14.5, 14.5, kTableWidth - 29, kTableHeight - 29);
        Stroke(cr, look::kGold, 1.5, 0.35);
    });
    // The nap and the rail, pixel by pixel.
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < kTableHeight; ++y)
        for (int x = 0; x < kTableWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte modulo 7, less 3, gives -3 to 3: a byte of 200 leaves 4 and becomes +1.
            const int grain = int((state >> 24) % 7) - 3;
            uint8_t* p = table.At(x, y);
            // One grain value for all three channels changes the brightness and hardly the hue.
            // The clamp comes before the cast because a value such as -2 would wrap to 254 and
            // leave a bright speck.
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(int(p[c]) + grain, 0, 255));
            // The distance to the nearest side, 0 on the outermost pixels. Taking the smallest of
            // the four makes the rail turn the corners by itself.
            const int edge = std::min(std::min(x, y), std::min(kTableWidth - 1 - x, kTableHeight - 1 - y));
            if (edge < 10) {
                // The wood brightens from 0.6 at the outer edge to 0.96 at the tenth pixel. It is
                // computed from kWood and not from the cloth below, so the grain is added only
                // once.
                const double shade = 0.6 + 0.04 * edge;
                p[0] = uint8_t(std::clamp(int(look::kWood.r * shade) + grain, 0, 255));
                p[1] = uint8_t(std::clamp(int(look::kWood.g * shade) + grain, 0, 255));
                p[2] = uint8_t(std::clamp(int(look::kWood.b * shade) + grain, 0, 255));
            }
            p[3] = 255;
        }
    Add(OLDMAID_TABLE_VIEW, {{table, 0, 0}});
}

// The main menu's wheel picture: two pairs and the odd queen.
bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    // The wheel picture is written straight to the folder under its own name and does not pass
    // through g_sprites.
    return WriteWheelPicture(
        folder, OLDMAID_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale,
                {{"5", kDiamond}, {"5", kHeart}, {"Q", kSpade}, {"9", kClub}, {"9", kSpade}}, 0.24);
        },
        "Old Maid");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong arguments, 1 a failure with the folder or the writing, 0 that
    // everything was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: oldmaidart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Done before any drawing, so a folder that cannot be used ends the run at once, and before
    // the writes, so it does not touch what this run produces.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "oldmaidart")) return 1;
    // These five only add to g_sprites and do not use each other's results; their order just sets
    // the order of the sprites. All of them must run before WriteSprites.
    TablePicture();
    CardPictures();
    PairEffectPicture();
    SwitchPicture();
    TrollChangePictures();
    if (!look::WriteSprites(folder, g_sprites, "oldmaidart", false)) return 1;
    return WriteWheel(folder) ? 0 : 1;
}
