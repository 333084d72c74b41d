// Build-time tool: draws the Go Fish table in the project's look with Cairo: the pond with its
// banks, the card backs and highlights, the speech balloons, the bottles that say "Go Fish",
// seventeen kinds of fish with their swimming and turning cels, the crab, bubbles, a starfish
// and the sparkle of a finished book; and the table's four turned card-face sets, rasterised
// from Debian's standard SVG deck. One sprite per picture number.
//
//   gofishart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/gofish/gofishpictures.h"
#include "tools/cardart/svgdeck.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

// DrawTable writes many of its curves and gradients with literal 800, 600, 820 and 400, so
// changing these two constants alone would resize the picture without moving the shore, the pond
// or the light.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr Colour kWater{34, 110, 150};
constexpr Colour kWaterDeep{16, 62, 104};
constexpr Colour kWaterLight{90, 170, 196};
constexpr Colour kSand{214, 190, 140};
constexpr Colour kSandDark{176, 146, 98};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGlass{120, 190, 150};

// Puts the tool's name into each sprite write, and hands the result back so that main can stop at
// the first failure. Only the table picture asks for indexed.
bool Write(const fs::path& folder, int number, const std::vector<PlacedCel>& cels, bool indexed = false) {
    return look::WriteSprite(folder, number, cels, "gofishart", indexed);
}

// Only adds the outline to the path; the caller fills or strokes it. The scale is undone before
// returning, so a later stroke has an even pen width instead of one stretched by rx and ry.
// Neither radius may be zero, because cairo rejects a scale of zero. Callers start with an empty
// path, as cairo_arc would otherwise join the old point to the arc with a line.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// ---- The table

Picture DrawTable() {
    // Painted from back to front: grass, shore, pond, ripples, stones, plants. The order matters
    // because the pond must cover the grass and part of the sand, and the stones must cover the
    // pond's edge.
    return look::Draw(kWidth, kHeight, [](cairo_t* cr) {
        // Grass banks in the baize greens under a soft light.
        cairo_pattern_t* grass = cairo_pattern_create_radial(400, 300, 60, 400, 300, 620);
        // The outer circle reaches past the corners, which lie 500 from the centre. A corner
        // therefore sits at (500 - 60) / (620 - 60), about 0.79 of the way to the dark colour, and
        // never gets the full shade.
        cairo_pattern_add_color_stop_rgb(grass, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                         look::kBaizeLight.B());
        cairo_pattern_add_color_stop_rgb(grass, 1, look::kBaize.R() * 0.6, look::kBaize.G() * 0.6,
                                         look::kBaize.B() * 0.6);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        cairo_set_source(cr, grass);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so giving up this one here is
        // correct and keeps it from leaking.
        cairo_pattern_destroy(grass);
        // Tufts of grass.
        for (int i = 0; i < 420; ++i) {
            // Scatters by multiplying and wrapping instead of using random numbers, so each run
            // draws the same picture. Tuft 6 has x = 825 wrapped to 25 and y = 427.8 + 78 = 505.8;
            // the i % 7 term breaks up the visible rows.
            const double x = std::fmod(i * 137.5, kWidth), y = std::fmod(i * 71.3 + (i % 7) * 13, kHeight);
            cairo_move_to(cr, x, y);
            // The tip leans from 2 pixels right to 2 left and rises 5 to 8 pixels, both taken from
            // the index.
            cairo_line_to(cr, x + 2 - (i % 5), y - 5 - (i % 4));
            look::SetColour(cr, (i % 3) ? look::kBaizeLight : look::Mix(look::kBaize, look::kInk, 0.3), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The sandy shore along the bottom, where the crab walks.
        cairo_move_to(cr, 0, 470);
        // With its ends at 470 and both control points at 440, the curve peaks at 447.5 in the
        // middle, which is why the gradient below starts near 450.
        cairo_curve_to(cr, 200, 440, 600, 440, 800, 470);
        cairo_line_to(cr, 800, 600);
        cairo_line_to(cr, 0, 600);
        cairo_close_path(cr);
        look::VerticalGradient(cr, 450, 600, kSand, kSandDark);
        cairo_fill(cr);
        for (int i = 0; i < 260; ++i) {
            // Grains lie from 480 down to just above 598. The shore's edge is never lower than
            // 470, so they all land on sand.
            const double x = std::fmod(i * 97.1, kWidth), y = 480 + std::fmod(i * 31.7, 118);
            cairo_arc(cr, x, y, 0.8 + (i % 3) * 0.4, 0, 2 * M_PI);
            look::SetColour(cr, look::Mix(kSandDark, look::kInk, 0.2), 0.5);
            cairo_fill(cr);
        }
        // The pond: a wide lake through the middle of the table, its rim of stones.
        auto pond = [&](double grow) {
            // Builds the outline only. A larger grow lifts the top edge and lowers the bottom edge
            // by that many pixels, while the sides stay at -20 and 820, outside the picture, so no
            // bank shows at left or right.
            cairo_new_path(cr);
            cairo_move_to(cr, -20, 150 - grow);
            cairo_curve_to(cr, 150, 105 - grow, 300, 132 - grow, 420, 128 - grow);
            cairo_curve_to(cr, 560, 124 - grow, 680, 100 - grow, 820, 140 - grow);
            cairo_line_to(cr, 820, 410 + grow);
            cairo_curve_to(cr, 650, 440 + grow, 520, 420 + grow, 400, 428 + grow);
            cairo_curve_to(cr, 260, 436 + grow, 120, 448 + grow, -20, 410 + grow);
            cairo_close_path(cr);
        };
        // The rim is what remains visible of a shape 10 pixels larger, filled first and then
        // covered by the water. Swapping the two calls would hide the water.
        pond(10);
        look::SetColour(cr, look::Mix(kSandDark, look::kInk, 0.25));
        cairo_fill(cr);
        pond(0);
        cairo_pattern_t* water = cairo_pattern_create_radial(400, 270, 30, 400, 270, 460);
        cairo_pattern_add_color_stop_rgb(water, 0, kWaterLight.R(), kWaterLight.G(), kWaterLight.B());
        cairo_pattern_add_color_stop_rgb(water, 0.55, kWater.R(), kWater.G(), kWater.B());
        cairo_pattern_add_color_stop_rgb(water, 1, kWaterDeep.R(), kWaterDeep.G(), kWaterDeep.B());
        cairo_set_source(cr, water);
        // The path is kept so that the faint white stroke below follows the same shoreline.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(water);
        cairo_set_line_width(cr, 3);
        look::SetColour(cr, kWhite, 0.25);
        cairo_stroke(cr);
        // Ripples and light on the water.
        for (int i = 0; i < 40; ++i) {
            // The centres stay within x 40 to 760 and y 160 to 400, inside the water.
            const double x = 40 + std::fmod(i * 173.3, 720), y = 160 + std::fmod(i * 59.7, 240);
            Ellipse(cr, x, y, 16 + (i % 4) * 6, 3 + (i % 2));
            look::SetColour(cr, kWhite, 0.10 + (i % 3) * 0.04);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // Stones on the rim.
        for (int i = 0; i < 34; ++i) {
            const double t = i / 33.0;
            const double x = -10 + t * 820;
            // These sines only approximate the edge drawn by pond: the top row swings 17.5 either
            // side of 134, the bottom row 14 either side of 418. If pond's control points change,
            // these numbers must be adjusted by hand to keep the stones on the rim.
            const double top = 150 - 35 * std::sin(t * M_PI * 2.1) * 0.5 - 16;
            const double bottom = 418 + 14 * std::sin(t * M_PI * 1.7);
            for (double y : {top, bottom}) {
                Ellipse(cr, x + (i % 3) * 4, y + (i % 2) * 5, 9 + (i % 4) * 2, 6 + (i % 3));
                look::VerticalGradient(cr, y - 8, y + 8, look::Mix(kSand, kWhite, 0.2),
                                       look::Mix(kSandDark, look::kInk, 0.3));
                cairo_fill(cr);
            }
        }
        // Lily pads and a few reeds.
        const double pads[][3] = {{70, 380, 16}, {736, 190, 14}, {610, 392, 12}, {44, 210, 12}};
        // Each row is a centre x, a centre y and a radius.
        for (const auto& p : pads) {
            cairo_move_to(cr, p[0], p[1]);
            // The arc stops short of a full circle and starts from the centre point, which leaves
            // a notch of 0.45 radians, about 26 degrees, open toward the right.
            cairo_arc(cr, p[0], p[1], p[2], 0.35, 2 * M_PI - 0.1);
            cairo_close_path(cr);
            look::SetColour(cr, {60, 140, 70});
            cairo_fill_preserve(cr);
            look::SetColour(cr, {30, 90, 40});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 12; ++i) {
            // Six reeds stand at the left edge, x 8 to 33, and six at the right, x 760 to 785.
            // Their tips bend to alternate sides.
            const double x = (i < 6 ? 8 : 760) + (i % 6) * 5, y = 120 + (i % 6) * 3;
            cairo_move_to(cr, x, y + 40);
            cairo_curve_to(cr, x + 2, y + 20, x - 2, y + 10, x + 3 * ((i % 2) ? 1 : -1), y - 20);
            look::SetColour(cr, {70, 120, 50});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    });
}

// ---- Cards

Picture DrawBack(int width, int height) {
    // Serves both the full and the compact card, so the corners, the wave spacing and the fish
    // follow the given size. The margins and line widths stay fixed in pixels.
    return look::Draw(width, height, [&](cairo_t* cr) {
        const double r = width / 10.0;
        look::RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, r);
        look::SetColour(cr, look::kCream);
        cairo_fill(cr);
        // The half-pixel inset centres the gold line of width 1 on a pixel row, so it comes out
        // sharp, and leaves a cream border outside it.
        look::RoundedRect(cr, 3.5, 3.5, width - 7, height - 7, r * 0.7);
        look::VerticalGradient(cr, 0, height, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Waves and a fish in gold.
        cairo_save(cr);
        // The wave rows run from edge to edge and may pass the right side, so they are clipped to
        // the blue panel. The restore after the loop must come before the fish, or the clip would
        // stay in force.
        look::RoundedRect(cr, 4, 4, width - 8, height - 8, r * 0.7);
        cairo_clip(cr);
        for (double y = 10; y < height; y += height / 8.0) {
            cairo_move_to(cr, 0, y);
            for (double x = 0; x <= width; x += width / 6.0)
                cairo_rel_curve_to(cr, width / 24.0, -3, width / 12.0, 3, width / 6.0, 0);
            look::SetColour(cr, look::kDeepBlueLight, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The fish is laid out in units of a card 71 wide, where s is 1. It faces left, with its
        // tail on the right, so the back looks different after a half turn.
        const double cx = width / 2.0, cy = height / 2.0, s = width / 71.0;
        Ellipse(cr, cx - 3 * s, cy, 16 * s, 9 * s);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 10 * s, cy);
        cairo_line_to(cr, cx + 22 * s, cy - 9 * s);
        cairo_line_to(cr, cx + 22 * s, cy + 9 * s);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, cx - 12 * s, cy - 2 * s, 1.8 * s, 0, 2 * M_PI);
        look::SetColour(cr, look::kDeepBlue);
        cairo_fill(cr);
    });
}

// The frame's line is 3 wide and inset by 1.5, so its outer side meets the picture's edge without
// being cut off. The inner fill is mostly transparent, so a card underneath still shows.
Picture DrawHighlight(int width, int height) {
    return look::Draw(width, height, [&](cairo_t* cr) {
        look::RoundedRect(cr, 1.5, 1.5, width - 3, height - 3, width / 10.0);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        look::RoundedRect(cr, 4, 4, width - 8, height - 8, width / 12.0);
        look::SetColour(cr, look::kGold, 0.18);
        cairo_fill(cr);
    });
}

// Quarter turns of a card by its rotation: 1 lies on its left side, 3 on its right.
int TurnsOf(int rotation) {
    static const int turns[4] = {0, -1, 2, 1};
    // The mask keeps the index within 0 to 3 for larger numbers too: rotation 5 becomes 1 and
    // gives -1.
    return turns[rotation & 3];
}

std::vector<PlacedCel> RotatedCels(const Picture& upright) {
    std::vector<PlacedCel> cels;
    // The cel number is the rotation. Cels 1 and 3 have width and height exchanged, so code that
    // places them cannot assume one size.
    for (int r = 0; r < 4; ++r) cels.push_back({RotateQuarterTurns(upright, TurnsOf(r)), 0, 0});
    return cels;
}

// Unlike the backs, which hold their rotations as cels of one sprite, the faces fill four sprites
// of 52 cels, one sprite per rotation. Within each, the cel is the suit's place in the list below
// times 13, plus rank minus 1: the seven of hearts is 3 * 13 + 6 = 45.
bool WriteFaces(const fs::path& folder, const std::string& kdeFolder) {
    SvgDeck deck;
    if (!deck.Open(kdeFolder + "/svg-standard/standard.svgz", SvgDeck::Layout::Elements, 0.5)) return false;
    // Spades, clubs, diamonds, hearts; each from the ace.
    const int suits[4] = {4, 1, 2, 3};
    std::vector<Picture> faces;
    for (int suit : suits)
        for (int rank = 1; rank <= 13; ++rank) {
            Picture face;
            // All 52 faces are rendered before the first sprite is written, so a missing card ends
            // the step without leaving some of the rotations behind.
            if (!deck.Render(deck.CardId(suit, rank), GOFISH_CARD_WIDTH, GOFISH_CARD_HEIGHT, face)) {
                std::fprintf(stderr, "gofishart: %s lacks a card\n", deck.GetPath().c_str());
                return false;
            }
            faces.push_back(face);
        }
    // Each card is rendered once from the deck and the turned sets are made from that picture.
    for (int r = 0; r < 4; ++r) {
        std::vector<PlacedCel> cels;
        for (const Picture& face : faces) cels.push_back({RotateQuarterTurns(face, TurnsOf(r)), 0, 0});
        if (!Write(folder, GOFISH_FACE_VIEW + r, cels)) return false;
    }
    return true;
}

// ---- Balloons

// The balloon's body around the text box of the cel, its tail toward the speaker.
std::vector<PlacedCel> DrawBalloons() {
    // The top left corner of the text box in each cel. The two lists and the tails below are read
    // by the same index, so a new balloon needs an entry in all three.
    const int textX[GOFISH_BALLOON_CELS] = {54, 42, 55, 67, 76, 67, 54};
    const int textY[GOFISH_BALLOON_CELS] = {55, 49, 43, 42, 48, 55, 42};
    // Where each tail points, relative to the text box's middle.
    const double tail[GOFISH_BALLOON_CELS][2] = {{-60, 70}, {0, 80},  {70, 70}, {-70, 70},
                                                 {-100, 0}, {100, 0}, {0, -78}};
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_BALLOON_CELS; ++c) {
        Picture p = look::Draw(300, 260, [&](cairo_t* cr) {
            // The body extends the 124 by 73 text box by 12 pixels at the sides and 10 above and
            // below. Cel 0 gets x 42.5, y 45.5, width 148 and height 93.
            const double x = textX[c] + 0.5 - 12, y = textY[c] + 0.5 - 10, w = 124 + 24, h = 73 + 20;
            const double mx = textX[c] + 62, my = textY[c] + 36;
            const double tx = mx + tail[c][0], ty = my + tail[c][1];
            // The tail's root is its tip clamped to the inside of the body, clear of the round
            // corners. In cel 0 the tip is (56, 161), the ranges are 66.5 to 166.5 and 63.5 to
            // 120.5, and the root becomes (66.5, 120.5).
            const double bx = std::clamp(tx, x + 24, x + w - 24), by = std::clamp(ty, y + 18, y + h - 18);
            // Chooses which way the root is spread. Cel 0 has 70 against 60 * 0.8 = 48 and gets a
            // root spread sideways; cel 4 has 0 against 80, so its root is spread up and down.
            const bool vertical = std::abs(tail[c][1]) >= std::abs(tail[c][0]) * 0.8;
            cairo_new_path(cr);
            look::RoundedRect(cr, x, y, w, h, 16);
            if (vertical) {
                cairo_move_to(cr, bx - 12, by);
                cairo_line_to(cr, tx, ty);
                cairo_line_to(cr, bx + 12, by);
            } else {
                cairo_move_to(cr, bx, by - 10);
                cairo_line_to(cr, tx, ty);
                cairo_line_to(cr, bx, by + 10);
            }
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            look::VerticalGradient(cr, y, y + h, look::kDeepBlueLight, look::kDeepBlue, 0.96);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
        cels.push_back({p, 0, 0});
    }
    return cels;
}

// ---- Bottles

// A bottle at rest floats low; cel 0 stands it up with its "Go Fish!" flag out.
std::vector<PlacedCel> DrawBottle(int seat) {
    const int ax = GOFISH_BOTTLE_AT[seat][0], ay = GOFISH_BOTTLE_AT[seat][1];
    // Seats 1 and 3 get glass tinted with gold, seats 0 and 2 the plain green.
    const Colour glass = seat % 2 ? look::Mix(kGlass, look::kGold, 0.3) : kGlass;
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_BOTTLE_CELS; ++c) {
        const int bob = std::min(c, GOFISH_BOTTLE_BOB_CELS);  // 0 up high, then down to rest
        // Falls from 1 in cel 0 to 0 at cel GOFISH_BOTTLE_BOB_CELS and stays there for the cels
        // after it, because bob is capped. It drives the height, the tilt and the flag together.
        const double up = 1.0 - bob / double(GOFISH_BOTTLE_BOB_CELS);
        const bool blink = c == GOFISH_BOTTLE_CELS - 1;
        Picture p = look::Draw(96, 110, [&](cairo_t* cr) {
            // At full height the foot is at 70 and the bottle leans by -0.15; at rest the foot is
            // at 96 and the tilt alternates between 0.08 and -0.08, which rocks the bottle.
            const double cx = 30, base = 96 - up * 26, tilt = (c % 2 ? 0.08 : -0.08) * (1 - up) - 0.15 * up;
            // The last cel alone glows. The glow is drawn first so that it lies behind the glass.
            if (blink) look::Glow(cr, cx, base - 18, 30, look::kGold, 0.55);
            // Water line.
            Ellipse(cr, cx, 98, 24, 4);
            // Drawn before the translate and rotate, so the water line stays level and in place
            // while the bottle moves.
            look::SetColour(cr, kWhite, 0.35);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_save(cr);
            // Moves the origin to the bottle's foot, so the tilt turns about that point and upward
            // is negative y. Everything up to the restore, the flag included, tilts with the
            // bottle.
            cairo_translate(cr, cx, base);
            cairo_rotate(cr, tilt);
            look::RoundedRect(cr, -10, -34, 20, 34, 7);
            look::SetColour(cr, glass, 0.9);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::Mix(glass, look::kInk, 0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_rectangle(cr, -4, -44, 8, 11);
            look::SetColour(cr, glass, 0.9);
            cairo_fill(cr);
            cairo_rectangle(cr, -5, -48, 10, 5);
            look::SetColour(cr, look::kWoodLight);
            cairo_fill(cr);
            // The rolled message inside, and a shine.
            look::RoundedRect(cr, -5, -28, 10, 20, 3);
            look::SetColour(cr, look::kCream, 0.9);
            cairo_fill(cr);
            cairo_move_to(cr, -6, -30);
            cairo_line_to(cr, -6, -6);
            look::SetColour(cr, kWhite, 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // The flag unfurls as the bottle rises.
            if (up > 0.3) {
                const double w = 54 * up;
                cairo_move_to(cr, 0, -48);
                cairo_line_to(cr, 0, -70);
                look::SetColour(cr, look::kWood);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                cairo_rectangle(cr, 0, -72, w, 16);
                look::SetColour(cr, look::kWine);
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kGold);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                // The words wait until the flag is wider than 54 * 0.7 = 37.8, so they are not
                // squeezed onto a half-open one.
                if (up > 0.7) look::CentredText(cr, "Go Fish!", w / 2, -64, 9, look::kCream, look::kInk, 0);
            }
            cairo_restore(cr);
        });
        // These cels carry their position on the table. The picture starts 40 above the seat's
        // point, which leaves room for the raised bottle and its flag.
        cels.push_back({p, ax, ay - 40});
    }
    return cels;
}

// ---- Fish

struct FishLook {
    Colour body, fin;
    // The full axes of the body; DrawFish halves them. The tail and the top fin reach beyond them.
    double length, height;
    // One less than the number of stripes drawn, so a fish has one to three.
    int stripes;
};

// The kind must be a valid index of GOFISH_FISH_KIND_TABLE; the remainder taken below protects
// only the colour list.
FishLook FishLookOf(int kind) {
    static const Colour bodies[] = {
        {240, 140, 40}, {230, 80, 60},   {250, 210, 70},  {90, 190, 220}, {170, 110, 220}, {250, 120, 160},
        {120, 170, 90}, {200, 200, 210}, {110, 130, 160}, {240, 170, 90}, {90, 120, 200},  {180, 90, 60},
        {150, 160, 80}, {250, 240, 110}, {120, 230, 200}, {250, 150, 90}, {230, 100, 130}};
    const Colour body = bodies[kind % 17];
    // In the code a higher speed value gives a larger body: 9 and up is 64 by 30, 5 to 8 is 52 by
    // 26, and anything lower is 40 by 18.
    const int speed = GOFISH_FISH_KIND_TABLE[kind].speed;
    // Slow fish are big, fast ones small and slim.
    const double length = speed >= 9 ? 64 : speed >= 5 ? 52 : 40;
    const double height = speed >= 9 ? 30 : speed >= 5 ? 26 : 18;
    return {body, look::Mix(body, look::kInk, 0.35), length, height, kind % 3};
}

// One cel: facing +1 right, -1 left, 0 head-on (mid-turn); `phase` wags the tail.
Picture DrawFish(int kind, double facing, int phase) {
    const FishLook f = FishLookOf(kind);
    const int w = 80, h = 44;
    return look::Draw(w, h, [&](cairo_t* cr) {
        const double cx = w / 2.0, cy = h / 2.0;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Head-on the fish narrows; facing left mirrors it.
        const double squash = std::max(0.25, std::abs(facing));
        // The lower bound of 0.25 keeps a head-on fish visible and the scale away from zero, which
        // cairo would reject. A facing of -0.5 gives a scale of -0.5, mirrored and half as wide; 0
        // counts as facing right.
        cairo_scale(cr, (facing < 0 ? -1 : 1) * squash, 1);
        const double L = f.length / 2, H = f.height / 2;
        // Phases 0 to 3 give 0, 1, 0 and -1 times half of H, so with H = 15 the tail shifts by 0,
        // 7.5, 0 and -7.5. The wag repeats after four phases.
        const double wag = std::sin(phase * M_PI / 2) * H * 0.5;
        // Tail.
        cairo_move_to(cr, -L + 6, 0);
        cairo_line_to(cr, -L - 12, -H * 0.9 + wag);
        cairo_line_to(cr, -L - 8, wag * 0.5);
        cairo_line_to(cr, -L - 12, H * 0.9 + wag);
        cairo_close_path(cr);
        look::SetColour(cr, f.fin);
        cairo_fill(cr);
        // Body.
        Ellipse(cr, 0, 0, L, H);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, -H, 0, H);
        cairo_pattern_add_color_stop_rgb(shade, 0, look::Mix(f.body, kWhite, 0.3).R(),
                                         look::Mix(f.body, kWhite, 0.3).G(),
                                         look::Mix(f.body, kWhite, 0.3).B());
        cairo_pattern_add_color_stop_rgb(shade, 1, f.fin.R(), f.fin.G(), f.fin.B());
        cairo_set_source(cr, shade);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(shade);
        look::SetColour(cr, look::Mix(f.fin, look::kInk, 0.4));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Stripes or spots.
        cairo_save(cr);
        // The stroke above used up the outline, so it is built again as a clip. The stripes run
        // the full height and are trimmed to the body's shape.
        Ellipse(cr, 0, 0, L, H);
        cairo_clip(cr);
        for (int s = 0; s < f.stripes + 1; ++s) {
            // For a fish with L = 32 the stripes fall at -12.8, -1.6 and 9.6, as many of them as
            // the kind has.
            const double x = -L * 0.4 + s * L * 0.35;
            cairo_move_to(cr, x, -H);
            cairo_curve_to(cr, x + 4, -H / 2, x - 4, H / 2, x, H);
            look::SetColour(cr, kWhite, 0.35);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // The clip has to end here, because the top fin rises above the body.
        cairo_restore(cr);
        // Top fin, eye and mouth.
        cairo_move_to(cr, -L * 0.3, -H + 1);
        cairo_curve_to(cr, -L * 0.1, -H - 8, L * 0.2, -H - 6, L * 0.3, -H + 2);
        look::SetColour(cr, f.fin);
        cairo_fill(cr);
        cairo_arc(cr, L * 0.55, -H * 0.25, 3.2, 0, 2 * M_PI);
        look::SetColour(cr, kWhite);
        cairo_fill(cr);
        cairo_arc(cr, L * 0.6, -H * 0.25, 1.6, 0, 2 * M_PI);
        look::SetColour(cr, look::kInk);
        cairo_fill(cr);
        // The mouth takes the pupil's ink colour, and the line width of 1 that the restore brought
        // back after the stripes.
        cairo_move_to(cr, L - 2, H * 0.2);
        cairo_line_to(cr, L - 6, H * 0.25);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

std::vector<PlacedCel> DrawFishKind(int kind) {
    const GoFishFishKind& k = GOFISH_FISH_KIND_TABLE[kind];
    // toLeft0 is taken as the highest cel number, so the ranges below must stay under it. A number
    // that no loop covers would keep a default cel.
    std::vector<PlacedCel> cels(size_t(k.toLeft0) + 1);
    // The phase counts from the start of the range, so swimming begins with a straight tail
    // wherever left0 lies.
    for (int c = k.left0; c <= k.left1; ++c) cels[size_t(c)] = {DrawFish(kind, -1, c - k.left0), 0, 0};
    // The turn to the right: three-quarter left, head-on, then the first right cel.
    const int turn = k.toRight1 - k.toRight0;
    // Takes the middle of each step between -1 and 1: a turn of two cels gives -0.5 and 0.5, one
    // of three gives about -0.67, 0 and 0.67. The cel toRight1 is left to the next loop. An empty
    // range never reaches the division.
    for (int c = k.toRight0; c < k.toRight1; ++c)
        cels[size_t(c)] = {DrawFish(kind, -1 + 2.0 * (c - k.toRight0 + 0.5) / turn, 0), 0, 0};
    for (int c = k.right0; c <= k.right1; ++c) cels[size_t(c)] = {DrawFish(kind, 1, c - k.right0), 0, 0};
    // The turn back to the left has just this one cel, seen head-on.
    cels[size_t(k.toLeft0)] = {DrawFish(kind, 0, 0), 0, 0};
    return cels;
}

// ---- Crab

// The crab's body with its legs at a step, claws at the angle (0 down, 1 raised to point).
void CrabBody(cairo_t* cr, double cx, double cy, int step, double raise, double wave) {
    // Shared by the walking and the pointing crab. Only the parity of step matters; raise and wave
    // affect the right claw alone.
    const Colour shell{214, 70, 50}, dark{150, 40, 30};
    look::SetColour(cr, dark);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1})
        for (int l = 0; l < 3; ++l) {
            // Neighbouring legs get opposite lifts, and the next step swaps them: at step 0 the
            // middle leg has its knee up and the outer two down, at step 1 the reverse.
            const double lift = ((l + step) % 2) ? -3 : 2;
            cairo_move_to(cr, cx + side * (8 + l * 5), cy + 4);
            cairo_line_to(cr, cx + side * (16 + l * 6), cy + 8 + lift);
            cairo_line_to(cr, cx + side * (20 + l * 6), cy + 16);
            cairo_stroke(cr);
        }
    // Arms and claws: the right one rises to point at the pond.
    for (int side : {-1, 1}) {
        const double r = side > 0 ? raise : 0;
        // With raise 0 the right claw is at 22 across and 6 above the centre; with raise 1 it is
        // at 14 across and 46 above.
        const double ex = cx + side * (22 - 8 * r), ey = cy - 6 - 40 * r + (side > 0 ? wave : 0);
        cairo_move_to(cr, cx + side * 10, cy - 4);
        cairo_line_to(cr, ex, ey);
        look::SetColour(cr, dark);
        cairo_stroke(cr);
        Ellipse(cr, ex, ey - 4, 6, 7);
        look::SetColour(cr, shell);
        cairo_fill(cr);
        cairo_move_to(cr, ex, ey - 4);
        cairo_line_to(cr, ex + side * 3, ey - 11);
        look::SetColour(cr, look::kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Puts back the arm's width after the thin claw line, for the other arm and for the eye
        // stalks below.
        cairo_set_line_width(cr, 2.5);
    }
    // The shell comes after the legs and arms so that it hides where they join.
    Ellipse(cr, cx, cy, 17, 11);
    look::VerticalGradient(cr, cy - 11, cy + 11, look::Mix(shell, kWhite, 0.25), dark);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 5, cy - 9);
        cairo_line_to(cr, cx + side * 6, cy - 16);
        look::SetColour(cr, dark);
        cairo_stroke(cr);
        cairo_arc(cr, cx + side * 6, cy - 18, 3, 0, 2 * M_PI);
        look::SetColour(cr, kWhite);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 6, cy - 18, 1.4, 0, 2 * M_PI);
        look::SetColour(cr, look::kInk);
        cairo_fill(cr);
    }
}

std::vector<PlacedCel> DrawCrabWalking() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_CRAB_WALK_CELS; ++c)
        cels.push_back({look::Draw(70, 44, [&](cairo_t* cr) { CrabBody(cr, 35, 24, c, 0, 0); }), 0, 0});
    return cels;
}

std::vector<PlacedCel> DrawCrabPointing() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_CRAB_POINT_CELS; ++c) {
        // Rises evenly from 0 and reaches 1 at GOFISH_CRAB_POINT_LOOP_CEL, which must not be zero.
        // Later cels hold the claw up.
        const double raise = std::min(1.0, c / double(GOFISH_CRAB_POINT_LOOP_CEL));
        // From the loop cel on, the claw moves by 0, 4, 0 and -4 pixels in turn. Starting at 0
        // lets the waving follow the rise without a jump.
        const double wave =
            c >= GOFISH_CRAB_POINT_LOOP_CEL ? std::sin((c - GOFISH_CRAB_POINT_LOOP_CEL) * M_PI / 2) * 4 : 0;
        // The picture is taller by GOFISH_CRAB_RISE and the body sits lower by the same amount, so
        // its distance from the bottom edge matches the walking cels.
        cels.push_back(
            {look::Draw(70, 44 + GOFISH_CRAB_RISE,
                        [&](cairo_t* cr) { CrabBody(cr, 35, 24 + GOFISH_CRAB_RISE, c % 2, raise, wave); }),
             0, 0});
    }
    return cels;
}

// ---- Bubbles, starfish, the book's sparkle

std::vector<PlacedCel> DrawBubbles(int variant) {
    // The variant, 0 or 1 in main, shifts the sideways sway and makes the bubbles one pixel larger
    // in radius.
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_BUBBLE_CELS; ++c)
        cels.push_back({look::Draw(40, 70,
                                   [&](cairo_t* cr) {
                                       for (int b = 0; b < 3; ++b) {
                                           // Bubbles rise 9 pixels per cel and follow each other
                                           // 14 apart: cel 0 has them at 62, 48 and 34.
                                           const double y = 62 - c * 9 - b * 14,
                                                        x = 20 + std::sin(c + b * 2 + variant) * 5;
                                           const double r = 2.5 + b + variant;
                                           // A bubble that has reached the top is left out: in cel
                                           // 4 the third would be at 62 - 36 - 28 = -2.
                                           if (y < 4) continue;
                                           cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                                           look::SetColour(cr, kWaterLight, 0.35);
                                           cairo_fill_preserve(cr);
                                           look::SetColour(cr, kWhite, 0.8);
                                           cairo_set_line_width(cr, 1);
                                           cairo_stroke(cr);
                                       }
                                   }),
                        0, 0});
    return cels;
}

std::vector<PlacedCel> DrawStarfish() {
    std::vector<PlacedCel> cels;
    for (int c = 0; c < GOFISH_STARFISH_CELS; ++c)
        cels.push_back({look::Draw(40, 40,
                                   [&](cairo_t* cr) {
                                       // The last argument takes the values 0, 0.217, 0.217, 0,
                                       // -0.217 and -0.217, then repeats, so the sway closes
                                       // smoothly after six cels.
                                       look::StarPath(cr, 20, 20, 17, 7, std::sin(c * M_PI / 3) * 0.25);
                                       look::SetColour(cr, {236, 120, 80});
                                       cairo_fill_preserve(cr);
                                       look::SetColour(cr, {160, 60, 40});
                                       cairo_set_line_width(cr, 1);
                                       cairo_stroke(cr);
                                   }),
                        0, 0});
    return cels;
}

// A small fish of the wheel picture, facing left.
void WheelFish(cairo_t* cr, double cx, double cy, double size, const Colour& colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The shape is drawn in units of which size spans 40. With the tail it reaches from -20 to 24,
    // so the fish comes out a tenth longer than size.
    cairo_scale(cr, size / 40.0, size / 40.0);
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -10, -14, 10, -14, 14, 0);
    cairo_curve_to(cr, 10, 14, -10, 14, -20, 0);
    cairo_close_path(cr);
    // Body and tail are two closed shapes filled together. They overlap a little and run the same
    // way round, so the default fill rule leaves no gap between them.
    cairo_move_to(cr, 12, 0);
    cairo_line_to(cr, 24, -10);
    cairo_line_to(cr, 24, 10);
    cairo_close_path(cr);
    look::SetColour(cr, colour);
    cairo_fill(cr);
    cairo_arc(cr, -12, -3, 2.2, 0, 2 * M_PI);
    look::SetColour(cr, look::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The main menu's wheel picture: three sevens and two fish.
bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, GOFISH_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const double card = 46 * scale;
            // Every offset and size is multiplied by scale, so the group keeps its layout at
            // whatever scale the callback is given. The fan sits left of the centre to make room
            // for the fish.
            Fan(cr, cx - 36 * scale, cy + 4 * scale, card * 0.9, {{"7", kClub}, {"7", kHeart}, {"7", kSpade}},
                0.28);
            WheelFish(cr, cx + 52 * scale, cy - 18 * scale, 44 * scale, look::kGold);
            WheelFish(cr, cx + 70 * scale, cy + 22 * scale, 30 * scale, {236, 128, 60});
        },
        "Go Fish");
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a step fails and 0 when all sprites are written. Sprites
// from before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gofishart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // The folder has to be prepared before the first write; if that is refused, nothing is drawn.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "gofishart")) return 1;
    bool ok = Write(folder, GOFISH_TABLE_PICTURE, {{DrawTable(), 0, 0}}, true);
    // Testing ok first means that after a failure the later pictures are neither drawn nor
    // written.
    ok = ok && Write(folder, GOFISH_BACK_VIEW, RotatedCels(DrawBack(GOFISH_CARD_WIDTH, GOFISH_CARD_HEIGHT)));
    ok = ok && Write(folder, GOFISH_COMPACT_BACK_VIEW,
                     RotatedCels(DrawBack(GOFISH_COMPACT_WIDTH, GOFISH_COMPACT_HEIGHT)));
    for (auto [number, w, h] :
         {std::tuple{GOFISH_HIGHLIGHT_VIEW, GOFISH_CARD_WIDTH, GOFISH_CARD_HEIGHT},
          std::tuple{GOFISH_COMPACT_HIGHLIGHT_VIEW, GOFISH_COMPACT_WIDTH, GOFISH_COMPACT_HEIGHT}}) {
        const Picture upright = DrawHighlight(w, h);
        // Two cels are enough, because the frame looks the same after a half turn; the card backs
        // need all four.
        ok = ok && Write(folder, number, {{upright, 0, 0}, {RotateQuarterTurns(upright, 1), 0, 0}});
    }
    ok = ok && WriteFaces(folder, argv[2]);
    ok = ok && Write(folder, GOFISH_BALLOON_VIEW, DrawBalloons());
    // The loop condition must test ok, because the body overwrites it: without the test, a later
    // seat's success would hide an earlier failure. The fish loop below relies on the same check.
    for (int seat = 0; seat < 4 && ok; ++seat)
        ok = Write(folder, GOFISH_BOTTLE_VIEW + seat, DrawBottle(seat));
    for (int kind = 0; kind < GOFISH_FISH_KINDS && ok; ++kind)
        ok = Write(folder, GOFISH_FISH_VIEW + kind, DrawFishKind(kind));
    ok = ok && Write(folder, GOFISH_CRAB_VIEW, DrawCrabWalking());
    ok = ok && Write(folder, GOFISH_CRAB_POINTING_VIEW, DrawCrabPointing());
    // The two variants take neighbouring picture numbers, so GOFISH_BUBBLE_VIEW + 1 has to stay
    // free for the second.
    ok = ok && Write(folder, GOFISH_BUBBLE_VIEW, DrawBubbles(0));
    ok = ok && Write(folder, GOFISH_BUBBLE_VIEW + 1, DrawBubbles(1));
    ok = ok && Write(folder, GOFISH_STARFISH_VIEW, DrawStarfish());
    ok = ok && WriteWheel(folder);
    return ok ? 0 : 1;
}
