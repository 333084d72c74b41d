// Build-time tool: draws the Cribbage pictures with Cairo in the project's look: the five boards
// (wood, walnut, felt, cherry and slate) with 121 holes a track on the game's hole geometry and
// their overlays, the ten peg colours with their lifted cels and plaque tags, the points
// bubbles, the count box, the Go button, the three hand score frames and the wheel picture.
//
//   cribbageart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/cribbage/cribbagepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace cribbageart {

// Collects every sprite in memory. Boards, Pegs, Table and ClassicTable append to it, and main
// writes the whole list in one call afterwards.
std::vector<look::NumberedSprite> g_sprites;

void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

// Paints the current path and clears it. A shape that also needs an outline is filled with
// cairo_fill_preserve instead and then passed to Stroke.
void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// Clears the path as well, and leaves its colour and line width set on the context for whatever is
// drawn next.
void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Only adds to the path; a Fill or Stroke must follow. Without the new sub-path, Cairo would join
// the arc to the current point with a straight line.
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// ---- The hole geometry, relative to the board's anchor (the game places pegs on it).

struct Point {
    int x;
    int y;
};

// Distance in pixels from the first hole of a straight to the one k places on: 10 a hole plus 6
// more after each group of five. So Run(4) is 40, Run(5) is 56 and Run(35) is 392.
int Run(int k) {
    return 10 * k + 6 * (k / 5);
}

// Maps a track (0 inner, 1 outer) and a hole from 0 to 120 to its place. The path climbs the left
// straight, rounds the top, comes down the right, rounds the bottom and climbs the middle. Neither
// argument is checked, and track indexes the bend tables directly. Coordinates can be negative, as
// at the top of the outer bend.
Point Hole(int track, int hole) {
    static const Point kTop[2][9] = {
        {{24, 38}, {31, 25}, {42, 16}, {56, 11}, {70, 11}, {84, 16}, {95, 25}, {102, 38}, {105, 52}},
        {{9, 32}, {19, 15}, {34, 2}, {53, -5}, {73, -5}, {92, 2}, {107, 15}, {117, 32}, {121, 52}}};
    static const Point kBottom[2][4] = {{{100, 472}, {88, 477}, {76, 472}, {71, 460}},
                                        {{111, 484}, {88, 493}, {65, 484}, {55, 460}}};
    const int left = track ? 5 : 21, right = track ? 121 : 105, middle = track ? 55 : 71;
    // Hole 0 lies at y 444 and hole 35 at 444 - 392 = 52, level with the end of the top bend, hole
    // 44. The right straight then runs from 68 down to 460, where the bottom bend also ends.
    if (hole <= 35) return {left, 444 - Run(hole)};
    if (hole <= 44) return kTop[track][hole - 36];
    if (hole <= 80) return {right, 68 + Run(hole - 45)};
    if (hole <= 84) return kBottom[track][hole - 81];
    if (hole <= 119) return {middle, 444 - Run(hole - 85)};
    // Hole 120 is the game hole, shared by both tracks. DrawBoard repeats this position as plain
    // numbers, so the two must change together.
    return {63, 31};
}

// The canvas of a board: the anchor lies at (kLeft, kTop) of it.
constexpr int kLeft = 8;
// The margin above the anchor makes room for the outer bend, which rises to y -5 and so lands at
// 13 on the canvas. Inside Hole the same name means a local table of bend positions.
constexpr int kTop = 18;
constexpr int kWidth = 142;
constexpr int kHeight = 572;

// The gradient runs from light to dark, and light also draws the rim of each hole. The grain
// colour outlines the board even when grained is false; the flag only controls the lines across
// the surface.
struct BoardLook {
    Colour light;
    Colour dark;
    Colour grain;
    Colour inlay;
    bool grained;
};

// A row's index is added to the first board and overlay numbers, so reordering the rows changes
// which picture gets which look. Row 0 also serves the classic table and the first wheel picture,
// and row 1 the classic wheel picture.
const BoardLook kBoards[CRIBBAGE_BOARD_STYLES] = {
    {{214, 170, 112}, {176, 128, 76}, {150, 104, 58}, {96, 60, 30}, true},  // maple
    {{120, 80, 50}, {82, 52, 32}, {64, 38, 22}, {226, 180, 74}, true},      // walnut
    {{48, 120, 76}, {26, 88, 52}, {20, 70, 40}, {226, 180, 74}, false},     // felt
    {{160, 66, 50}, {118, 40, 32}, {92, 28, 22}, {240, 220, 180}, true},    // cherry
    {{96, 104, 112}, {62, 68, 76}, {50, 54, 60}, {214, 220, 228}, false},   // slate
};

// Only builds the path, for DrawBoard and DrawOverlay alike, so that their edges coincide.
void BoardShape(cairo_t* cr) {
    // Round at the top bend, square at the bottom, with the games row below.
    const double x = kLeft - 8, y = kTop - 16, w = 142, h = 570;
    // With the present margins x is 0 and y is 2, so the path runs from 0.5 to 141.5 across and
    // from 2.5 to 571.5 down.
    look::RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 22);
}

Picture DrawBoard(const BoardLook& b) {
    return look::Draw(kWidth, kHeight, [&](cairo_t* cr) {
        BoardShape(cr);
        look::VerticalGradient(cr, 0, kHeight, b.light, b.dark);
        // Keeps the path so the next line can outline the same shape.
        cairo_fill_preserve(cr);
        Stroke(cr, b.grain, 2);
        if (b.grained) {
            // All 24 curves go into one path and are stroked once, so the faint colour doesn't
            // build up where they come close.
            for (int i = 0; i < 24; i++) {
                const double x = 6 + i * 5.7;
                cairo_move_to(cr, x, 4);
                cairo_curve_to(cr, x + 3, kHeight * 0.3, x - 3, kHeight * 0.6, x + 1, kHeight - 6);
            }
            Stroke(cr, b.grain, 0.7, 0.35);
        }
        // The track grooves and the holes, the game hole and the games row.
        for (int track = 0; track < 2; track++) {
            // Stops short of hole 120, which both tracks share; it is drawn once after the loop,
            // larger and with a ring.
            for (int hole = 0; hole < 120; hole++) {
                const Point p = Hole(track, hole);
                Circle(cr, kLeft + p.x, kTop + p.y, 2.2);
                Fill(cr, look::kInk, 0.9);
                // A light ring shifted 0.6 down and right over the dark disc gives the hole a lit
                // lower edge.
                Circle(cr, kLeft + p.x + 0.6, kTop + p.y + 0.6, 2.2);
                Stroke(cr, b.light, 0.6, 0.6);
            }
            // Three more holes continue the left straight below hole 0, at y 469, 481 and 493, in
            // the same columns of 21 and 5.
            for (int g = 0; g < 3; g++) {
                Circle(cr, kLeft + (track ? 5 : 21), kTop + 469 + 12 * g, 2.4);
                Fill(cr, look::kInk, 0.8);
            }
            // Seven holes for each track, from x 6 to x 120 in steps of 19, with the outer track's
            // row 16 pixels above the inner one's.
            for (int g = 0; g < 7; g++) {
                Circle(cr, kLeft + 6 + 19 * g, kTop + (track ? 518 : 534), 2.4);
                Fill(cr, look::kInk, 0.8);
            }
        }
        Circle(cr, kLeft + 63, kTop + 31, 3.5);
        Fill(cr, look::kInk);
        Circle(cr, kLeft + 63, kTop + 31, 6.5);
        Stroke(cr, b.inlay, 1.5);
        // Every fifth hole is marked on the inlay.
        for (int hole = 4; hole < 120; hole += 5) {
            const Point inner = Hole(0, hole);
            const Point outer = Hole(1, hole);
            cairo_move_to(cr, kLeft + (inner.x + outer.x) / 2.0 - 2, kTop + (inner.y + outer.y) / 2.0);
            cairo_line_to(cr, kLeft + (inner.x + outer.x) / 2.0 + 2, kTop + (inner.y + outer.y) / 2.0);
            Stroke(cr, b.inlay, 1, 0.7);
        }
    });
}

// The overlay: a varnish sheen along the board's edge, drawn over the pegs.
Picture DrawOverlay(const BoardLook& b) {
    return look::Draw(kWidth, kHeight, [&](cairo_t* cr) {
        // Only the edge is stroked and the middle is left unpainted, so pegs under the overlay
        // stay visible.
        BoardShape(cr);
        cairo_set_line_width(cr, 3);
        look::SetColour(cr, b.dark, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, kLeft + 42, kTop + 500);
        cairo_line_to(cr, kLeft + 84, kTop + 500);
        Stroke(cr, b.inlay, 1.2, 0.8);
    });
}

// The negative offsets put canvas point (8, 18), the anchor, at the sprite's origin, so positions
// from Hole apply to the sprite unchanged. Board and overlay need the same offsets to line up.
void Boards() {
    for (int s = 0; s < CRIBBAGE_BOARD_STYLES; s++) {
        Add(CRIBBAGE_BOARD_FIRST + s, {{DrawBoard(kBoards[s]), -kLeft, -kTop}});
        Add(CRIBBAGE_OVERLAY_FIRST + s, {{DrawOverlay(kBoards[s]), -kLeft, -kTop}});
    }
}

// ---- Pegs and tags: 3102010 on, in the game's colour order.

const Colour kPegColours[CRIBBAGE_PEG_COLOURS] = {
    {200, 40, 44},    // red
    {44, 92, 210},    // blue
    {70, 72, 78},     // graphite
    {236, 236, 232},  // white
    {196, 48, 170},   // magenta
    {48, 160, 72},    // green
    {226, 180, 74},   // gold
    {120, 72, 38},    // brown
    {238, 226, 196},  // ivory
    {236, 128, 36},   // orange
};

// Each step of lift moves the peg one pixel up and left, its shadow one pixel down and right, and
// adds 0.6 to the radius. At lift 2 the peg is centred on (8, 8) with radius 4.8. A lift of 3
// still fits the 20-pixel canvas; at 4 the outline would be cut off.
Picture DrawPeg(const Colour& c, int lift) {
    constexpr int kSize = 20;
    return look::Draw(kSize, kSize, [&](cairo_t* cr) {
        const double cx = kSize / 2.0, cy = kSize / 2.0;
        // The shadow falls further as the peg rises.
        Circle(cr, cx + 1 + lift, cy + 1 + lift, 3.6);
        Fill(cr, look::kInk, 0.45);
        const double r = 3.6 + 0.6 * lift;
        Circle(cr, cx - lift, cy - lift, r);
        look::SetColour(cr, c);
        cairo_fill_preserve(cr);
        Stroke(cr, look::Mix(c, look::kInk, 0.55), 1);
        Circle(cr, cx - lift - r * 0.35, cy - lift - r * 0.35, r * 0.35);
        Fill(cr, look::Mix(c, look::kCream, 0.7), 0.8);
    });
}

void Pegs() {
    for (int n = 0; n < CRIBBAGE_PEG_COLOURS; n++) {
        std::vector<PlacedCel> cels;
        // The cel index is the lift, so cel 0 is the peg at rest. The offset of -10, half the
        // canvas, centres the sprite on the hole it is placed at, and must follow kSize in
        // DrawPeg.
        for (int lift = 0; lift < CRIBBAGE_PEG_CELS; lift++)
            cels.push_back({DrawPeg(kPegColours[n], lift), -10, -10});
        Add(CRIBBAGE_PEG_FIRST + n, std::move(cels));
        Picture tag = look::Draw(18, 18, [&](cairo_t* cr) {
            look::RoundedRect(cr, 0.5, 0.5, 17, 17, 4);
            look::SetColour(cr, look::kDeepBlue);
            cairo_fill_preserve(cr);
            Stroke(cr, look::kGold, 1);
            Circle(cr, 9, 9, 5);
            look::SetColour(cr, kPegColours[n]);
            cairo_fill_preserve(cr);
            Stroke(cr, look::kInk, 1);
        });
        // Unlike a peg, a tag is placed by its top left corner.
        Add(CRIBBAGE_TAG_FIRST + n, {{tag, 0, 0}});
    }
}

// ---- Bubbles, count box, Go button, the crib tray and the hand score frames.

Picture Tray();

// The inset of 1.5 keeps the whole 2-pixel gold line, which reaches 1 pixel outside the path,
// within the canvas.
Picture Panel(int w, int h) {
    return look::Draw(w, h, [&](cairo_t* cr) {
        look::RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 8);
        look::VerticalGradient(cr, 0, h, look::kDeepBlueLight, look::kDeepBlue, 0.92);
        cairo_fill_preserve(cr);
        Stroke(cr, look::kGold, 2);
    });
}

void Table() {
    // One bubble for each number of text lines, 18 pixels a line plus 16 of padding: 34, 52 and 70
    // high. The picture number counts from 0 while lines counts from 1.
    for (int lines = 1; lines <= 3; lines++)
        Add(CRIBBAGE_BUBBLE + lines - 1, {{Panel(180, 18 * lines + 16), 0, 0}});
    Add(CRIBBAGE_COUNT_BOX, {{Panel(107, 33), 0, 0}});
    Add(CRIBBAGE_GO_BUTTON,
        menuart::StateCels([](menuart::Look look) { return menuart::PushButton(64, 30, look, "Go", 7); }));
    Add(CRIBBAGE_TRAY, {{Tray(), 0, 0}});
    for (int size = 0; size < 3; size++) {
        // Gives frames 172, 272 and 372 high.
        const int h = 100 * size + 172;
        Add(CRIBBAGE_HAND_SCORE_FRAME + size,
            {{look::Draw(168, h, [&](cairo_t* cr) { menuart::DrawDialogFrame(cr, 168, h); }), 0, 0}});
    }
}

// The crib tray: a dialog frame with two card slots where the chosen cards lie.
Picture Tray() {
    constexpr int kW = 268, kH = 206;
    return look::Draw(kW, kH, [&](cairo_t* cr) {
        menuart::DrawDialogFrame(cr, kW, kH);
        // The dash pattern stays on the context for every later stroke, so it is set only after
        // the dialog frame is drawn.
        const double dashes[] = {4, 3};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, 1);
        for (int j = 0; j < 2; ++j) {
            // The slots start at x 40.5 and 150.5. The half pixels let the 1-pixel outline fall on
            // whole pixels instead of blurring over two.
            look::RoundedRect(cr, 40 + 110 * j + 0.5, 39.5, 70, 95, 5);
            look::SetColour(cr, look::kDeepBlue, 0.6);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold, 0.55);
            cairo_stroke(cr);
        }
    });
}

// ---- The classic table: its board on the holes the game places pegs in, its two peg colours
// (three cels, lifted at the last) and their markers and plaque tags.

const Colour kClassicColours[2] = {{44, 92, 210}, {200, 40, 44}};  // blue, red

// Takes its positions from the tables in crib_classic_pictures rather than from Hole, so the drawn
// holes follow any change to those tables. Otherwise the board is built in the same layers as
// DrawBoard, always with the grain.
void ClassicTable() {
    using namespace crib_classic_pictures;
    using ClassicHole = CribClassicHole;
    const auto holeAt = [](int track, int h) { return kHoleTable[track][h]; };
    const auto startAt = [](int track, int peg) { return ClassicHole{kTrackX[track], kStartY[peg]}; };
    // Games count from 1 here, hence the g - 1. The game picks the column and the track the row,
    // while startAt takes its column from the track.
    const auto gameAt = [](int track, int g) { return ClassicHole{kGameX[g - 1], kGameY[track]}; };
    constexpr int kW = 130, kH = 420;
    const BoardLook& b = kBoards[0];
    Picture board = look::Draw(kW, kH, [&](cairo_t* cr) {
        look::RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, 20);
        look::VerticalGradient(cr, 0, kH, b.light, b.dark);
        cairo_fill_preserve(cr);
        Stroke(cr, b.grain, 2);
        for (int i = 0; i < 22; i++) {
            const double x = 6 + i * 5.6;
            cairo_move_to(cr, x, 4);
            cairo_curve_to(cr, x + 3, kH * 0.3, x - 3, kH * 0.6, x + 1, kH - 6);
        }
        Stroke(cr, b.grain, 0.7, 0.35);
        // The tables' positions include the board's own place, so kBoardX and kBoardY are taken
        // off to get positions within this picture.
        const auto hole = [&](ClassicHole p, double r) {
            Circle(cr, p.x - kBoardX, p.y - kBoardY, r);
            Fill(cr, look::kInk, 0.9);
            Circle(cr, p.x - kBoardX + 0.6, p.y - kBoardY + 0.6, r);
            Stroke(cr, b.light, 0.6, 0.6);
        };
        for (int track = 0; track < 2; track++) {
            // The last hole is left out for both tracks and drawn once below from track 0's entry,
            // with the inlay ring.
            for (int h = 0; h < kHoles - 1; h++) hole(holeAt(track, h), 2.2);
            for (int peg = 0; peg < 3; peg++) hole(startAt(track, peg), 2.4);
            for (int g = 1; g <= 7; g++) hole(gameAt(track, g), 2.4);
        }
        const ClassicHole game = holeAt(0, kHoles - 1);
        Circle(cr, game.x - kBoardX, game.y - kBoardY, 3.5);
        Fill(cr, look::kInk);
        Circle(cr, game.x - kBoardX, game.y - kBoardY, 6.5);
        Stroke(cr, b.inlay, 1.5);
        for (int h = 4; h < kHoles - 1; h += 5) {
            const ClassicHole inner = holeAt(0, h);
            const ClassicHole outer = holeAt(1, h);
            const double x = (inner.x + outer.x) / 2.0 - kBoardX;
            const double y = (inner.y + outer.y) / 2.0 - kBoardY;
            cairo_move_to(cr, x - 2, y);
            cairo_line_to(cr, x + 2, y);
            Stroke(cr, b.inlay, 1, 0.7);
        }
    });
    // No offset is needed, because the board's place was already subtracted from each hole.
    Add(kBoardView, {{board, 0, 0}});
    for (int colour = 0; colour < 2; colour++) {
        std::vector<PlacedCel> cels;
        for (int lift = 0; lift < 3; lift++)
            cels.push_back({DrawPeg(kClassicColours[colour], lift), -10, -10});
        // The picture numbers come from a table, one for each colour, rather than from a first
        // number plus an index as in Pegs.
        Add(kPegView[colour], std::move(cels));
        Picture tag = look::Draw(18, 18, [&](cairo_t* cr) {
            look::RoundedRect(cr, 0.5, 0.5, 17, 17, 4);
            look::SetColour(cr, look::kDeepBlue);
            cairo_fill_preserve(cr);
            Stroke(cr, look::kGold, 1);
            Circle(cr, 9, 9, 5);
            look::SetColour(cr, kClassicColours[colour]);
            cairo_fill_preserve(cr);
            Stroke(cr, look::kInk, 1);
        });
        Add(kMarkerView[colour], {{tag, 0, 0}});
    }
}

// A hand fanned beside a strip of board with two pegs.
void WheelScene(cairo_t* cr, double cx, double cy, double scale, int board, const Colour (&pegs)[2]) {
    using namespace menuart;
    // Every distance is multiplied by scale and measured from (cx, cy), so the scene can be drawn
    // at any size. A new element must do the same.
    Fan(cr, cx - 30 * scale, cy, 44 * scale, {{"5", kHeart}, {"5", kClub}, {"J", kSpade}}, 0.4);
    const double x = cx + 42 * scale, y = cy - 56 * scale;
    look::RoundedRect(cr, x, y, 34 * scale, 100 * scale, 8 * scale);
    look::VerticalGradient(cr, y, y + 100 * scale, kBoards[board].light, kBoards[board].dark);
    cairo_fill(cr);
    for (int i = 0; i < 8; i++)
        for (int t = 0; t < 2; t++) {
            // Two columns at 10 and 24, with eight rows from 10 to 87 in steps of 11.
            Circle(cr, x + (10 + 14 * t) * scale, y + (10 + 11 * i) * scale, 2 * scale);
            Fill(cr, look::kInk);
        }
    // The pegs sit on drawn holes: y 32 is row 2 of the left column (10 + 11 * 2) and y 65 is row
    // 5 of the right one. Changing the spacing above means changing these too.
    Circle(cr, x + 10 * scale, y + 32 * scale, 4 * scale);
    Fill(cr, pegs[0]);
    Circle(cr, x + 24 * scale, y + 65 * scale, 4 * scale);
    Fill(cr, pegs[1]);
}

// The classic table's picture: the crib face down beside the starter, a Jack (his heels), over
// a long walnut board laid across with its two tracks and the blue and red pegs.
void ClassicWheelScene(cairo_t* cr, double cx, double cy, double scale) {
    using namespace menuart;
    // Each back is drawn over the one before it, 9 units further right and turned a little more.
    for (int i = 0; i < 4; i++)
        CardBack(cr, cx - (46 - 9 * i) * scale, cy - 20 * scale, 40 * scale, 0.05 * i);
    CardAt(cr, cx + 40 * scale, cy - 22 * scale, 40 * scale, 0.12, {"J", kDiamond});
    const BoardLook& b = kBoards[1];
    // Half of the 148 width is 74, which centres the board on cx.
    const double x = cx - 74 * scale, y = cy + 22 * scale, w = 148 * scale, h = 30 * scale;
    look::RoundedRect(cr, x, y, w, h, 7 * scale);
    look::VerticalGradient(cr, y, y + h, b.light, b.dark);
    cairo_fill(cr);
    for (int t = 0; t < 2; t++)
        for (int i = 0; i < 12; i++) {
            Circle(cr, x + (12 + 11.3 * i) * scale, y + (10 + 10 * t) * scale, 1.8 * scale);
            Fill(cr, look::kInk);
        }
    // Column 3 of the first row, then column 7 of the second, using the same spacing as the loop
    // so that the pegs cover holes.
    Circle(cr, x + (12 + 11.3 * 3) * scale, y + 10 * scale, 3.6 * scale);
    Fill(cr, kClassicColours[0]);
    Circle(cr, x + (12 + 11.3 * 7) * scale, y + 20 * scale, 3.6 * scale);
    Fill(cr, kClassicColours[1]);
}

bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    // The lambda below captures this array by reference, so it must last until WriteWheelPicture
    // returns. WheelScene accepts only an array of exactly two colours.
    const Colour pegs[2] = {kPegColours[0], kPegColours[1]};
    // The second picture is attempted only if the first was written, and one failure makes the
    // whole result false.
    return WriteWheelPicture(
               folder, CRIBBAGE_WHEEL_PICTURE,
               [&](cairo_t* cr, double cx, double cy, double scale) {
                   WheelScene(cr, cx, cy, scale, 0, pegs);
               },
               "Cribbage") &&
           WriteWheelPicture(folder, CRIBBAGE_CLASSIC_WHEEL_PICTURE, ClassicWheelScene, "Classic Cribbage");
}

}  // namespace cribbageart

// Returns 2 for wrong usage, 1 when preparing the folder or writing fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cribbageart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "cribbageart")) return 1;
    // These four calls only fill g_sprites; nothing reaches the folder until WriteSprites, so a
    // new group of pictures has to be added before it. The wheel pictures don't pass through the
    // list and are written last.
    cribbageart::Boards();
    cribbageart::Pegs();
    cribbageart::Table();
    cribbageart::ClassicTable();
    if (!look::WriteSprites(folder, cribbageart::g_sprites, "cribbageart", false)) return 1;
    return cribbageart::WriteWheel(folder) ? 0 : 1;
}
