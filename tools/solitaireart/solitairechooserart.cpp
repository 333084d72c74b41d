/*
 * Draws the solitaire chooser's pictures: the 800 x 600 background, a button per chooser position,
 * the favourite box and a small picture of each game's opening layout.
 * WriteSolitaireChooserSprites drives it all and stops at the first picture that cannot be
 * written. Buttons go by chooser position (0 to 50) and miniatures by game type (0 to 49), and the
 * two orders differ: Aces and Kings is position 1 but type 35. Button places derive from the box
 * places, while the background's panels repeat that geometry as plain numbers, so moving a column
 * means changing both. Layouts are kept in table coordinates and scaled only when drawn.
 */
#include "tools/solitaireart/solitairechooserart.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "Card/solitaire/solitairepictures.h"
#include "tools/menuart/drawing.h"

namespace menuart {

namespace {

// The buttons' names by chooser position (position 0 is the main menu).
const char* const kNames[51] = {
    "Main Menu",       "Aces and Kings", "Aces Up",       "Alhambra",
    "Baker's Dozen",   "Baroness",       "Batsford",      "Beleaguered Castle",
    "Betsy Ross",      "Bowling",        "Bristol",       "Calculation",
    "Canfield",        "Clock",          "Colorado",      "Cribbage Square",
    "Eagle Wing",      "Eight Off",      "Eliminator",    "Euchre",
    "Flower Garden",   "Fortress",       "Forty Thieves", "Four Free",
    "Four Seasons",    "Gaps",           "Golf",          "Klondike",
    "La Belle Lucie",  "Mount Olympus",  "Nestor",        "Penguin",
    "Poker Square",    "Pyramid",        "Red and Black", "Scorpion",
    "Seahaven Towers", "Shamrocks",      "Slide",         "Spider",
    "Spiderette",      "Strategy",       "Sultan",        "Terrace",
    "Triplets",        "Yukon",          "3 Towers",      "Best 21",
    "Fast 21",         "Pick 2",         "Sum 11",
};

// The favourite box left of each button; the button follows it.
void BoxPosition(int position, int& x, int& y) {
    // Positions 46 to 50 in order, staggered over two rows. The entries do not run left to right:
    // position 49 is at x 692 in the upper row, position 50 at 646 in the lower one.
    static const int arcade[5][2] = {{492, 88}, {545, 118}, {597, 88}, {692, 88}, {646, 118}};
    if (position >= 46) {
        x = arcade[position - 46][0], y = arcade[position - 46][1];
        return;
    }
    // Three columns of fifteen for positions 1 to 45. Position 17 gives 16 / 15 = 1 and 16 % 15 =
    // 1, so its box is at (170, 119). Position 0 has no box and must not come here: its remainder
    // would be -1 and put it above the first row.
    static const int xs[3] = {8, 170, 313};
    x = xs[(position - 1) / 15];
    y = 89 + 30 * ((position - 1) % 15);
}

// Gives a button's rectangle on the table. GameButton uses it both for the size of the picture and
// for its origin, so the two cannot drift apart.
void ButtonPlace(int position, int& x, int& y, int& w, int& h) {
    h = 26;
    // The main menu button has no favourite box and sits below the board panel, which ends at y
    // 544. It has to be handled before BoxPosition is called.
    if (position == 0) {
        x = 8, y = 556, w = 140, h = 30;
        return;
    }
    int bx = 0, by = 0;
    BoxPosition(position, bx, by);
    // The box is 20 pixels square, so 22 leaves a gap of 2 between box and button, and 3 up
    // centres the box against the button's height of 26.
    x = bx + 22, y = by - 3;
    // Each width stops short of the next box. In the first column 8 + 22 + 134 = 164, before the
    // box at 170; the third ends at 313 + 22 + 143 = 478, inside the board panel's edge at 482.
    // The column is recognised by its x, so the values 8 and 170 must match those in BoxPosition.
    if (position >= 46)
        w = 72;
    else
        w = bx == 8 ? 134 : bx == 170 ? 117 : 143;
}

// Text left-aligned in a box, made smaller (down to 11 pixels) until it fits the width.
void FittedText(cairo_t* cr, const char* text, double x, double cy, double width, double size,
                const Colour& ink) {
    // The font has to be selected before measuring, because the extents depend on it.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t e;
    // Measures again after each half-pixel step, so a caption starting at 12.5 tries 12, 11.5 and
    // 11. At 11 the loop ends even if the text is still too wide, which guarantees that it
    // terminates.
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text, &e);
        if (e.x_advance <= width || size <= 11) break;
    }
    // Centres the text in the width; one that is still too wide at 11 pixels overhangs both sides
    // equally. Vertically the inked area is centred on cy: the bearing is negative for ink above
    // the baseline, so with height 11 and bearing -9 the baseline lands at cy + 3.5 and the ink
    // spans cy - 5.5 to cy + 5.5.
    cairo_move_to(cr, x + (width - e.x_advance) / 2, cy - e.height / 2 - e.y_bearing);
    SetColour(cr, ink);
    cairo_show_text(cr, text);
}

// Builds the button's cels, one per look. The plate comes from PushButton without a caption, and
// the name is drawn over it here so that it can shrink to fit.
std::vector<Cel> GameButton(int position) {
    int x = 0, y = 0, w = 0, h = 0;
    ButtonPlace(position, x, y, w, h);
    std::vector<Cel> cels = StateCels([&](Look look) {
        Picture button = PushButton(w, h, look, nullptr, 6);
        return look::DrawOver(button, [&](cairo_t* cr) {
            // Despite its name this moves the caption down a pixel, so that it follows the pressed
            // button.
            const double lift = look == kPressed ? 1 : 0;
            const Colour ink = look == kDisabled      ? Mix(look::kCream, look::kDeepBlue, 0.5)
                               : look == kHighlighted ? look::kGold
                                                      : look::kCream;
            // The text box leaves 4 pixels at the left and 5 at the right, and its middle is a
            // pixel above the button's: 12 for a height of 26.
            FittedText(cr, kNames[position], 4, (h - 2) / 2.0 + lift, w - 9, position == 0 ? 14 : 12.5, ink);
        });
    });
    // Each cel carries the button's place on the table as its origin; the box and miniature cels
    // are made without such a place.
    for (Cel& cel : cels) cel.originX = x, cel.originY = y;
    return cels;
}

// The favourite box: unchecked in its four states, then checked with a gold star.
std::vector<Cel> FavoriteBox() {
    // The cel index is 4 for a checked box plus the state's place in the list below, so checked
    // and pressed is cel 5. The order comes from these two loops, and changing it would renumber
    // the cels.
    std::vector<Cel> cels;
    for (bool checked : {false, true})
        for (Look look : {kNormal, kPressed, kDisabled, kHighlighted})
            cels.push_back({Draw(20, 20, [&](cairo_t* cr) {
                const double lift = look == kPressed ? 1 : 0;
                const double alpha = look == kDisabled ? 0.5 : 1;
                RoundedRect(cr, 1.5, 1.5 + lift, 17, 17, 4);
                VerticalGradient(cr, 1, 19, look::kCream, Mix(look::kCream, look::kWood, 0.25), alpha);
                // Keeps the path so that the border can be stroked along the same outline; a plain
                // fill would clear it and leave nothing to stroke. The star below relies on the
                // same thing.
                cairo_fill_preserve(cr);
                SetColour(cr, look == kHighlighted ? look::kGold : look::kWood, alpha);
                cairo_set_line_width(cr, look == kHighlighted ? 2 : 1.2);
                cairo_stroke(cr);
                if (checked) {
                    look::StarPath(cr, 10, 10.5 + lift, 7.5, 3.2);
                    SetColour(cr, look::kGold, alpha);
                    cairo_fill_preserve(cr);
                    SetColour(cr, look::kGoldDark, alpha);
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                }
            })});
    return cels;
}

// A raised panel with a gold border. The shadow, shifted 2 right and 3 down, has to be drawn first
// so that the body covers all but its edge. The body is slightly transparent, which lets some of
// the felt show through.
void Panel(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x + 2, y + 3, w, h, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    RoundedRect(cr, x + 0.5, y + 0.5, w, h, r);
    VerticalGradient(cr, y, y + h, look::kDeepBlueLight, look::kDeepBlue, 0.92);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Fills a w x h area with felt lit from (cx, cy). It is opaque and covers everything, so it must
// be the first thing drawn. The chooser's background and the miniatures share it.
void Baize(cairo_t* cr, double w, double h, double cx, double cy) {
    // The light is flat within 20 pixels of the centre and fades out to 0.8 of the longer side.
    // For 800 x 600 that radius is 640, while the farthest corner from (400, 260) is about 525
    // away, so the darkest tone is never quite reached.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 20, cx, cy, std::max(w, h) * 0.8);
    cairo_pattern_add_color_stop_rgb(light, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                     look::kBaizeLight.B());
    cairo_pattern_add_color_stop_rgb(light, 1, look::kBaize.R() * 0.7, look::kBaize.G() * 0.7,
                                     look::kBaize.B() * 0.7);
    cairo_set_source(cr, light);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // Cairo's context holds its own reference to the source, so this releases only the local one;
    // without it the pattern would leak.
    cairo_pattern_destroy(light);
}

// Paints from back to front: felt, title band, then panels with their texts. Only what stays the
// same is drawn here; buttons, boxes and miniatures are separate sprites.
Picture ChooserTable() {
    return Draw(800, 600, [](cairo_t* cr) {
        Baize(cr, 800, 600, 400, 260);
        // The title band.
        cairo_rectangle(cr, 0, 0, 800, 56);
        VerticalGradient(cr, 0, 56, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 56, 800, 2);
        SetColour(cr, look::kGold);
        cairo_fill(cr);
        // The dark copy one pixel right and down goes first and serves as the gold title's shadow.
        Text(cr, "Solitaire", 401, 29, 30, look::kInk, true);
        Text(cr, "Solitaire", 400, 28, 30, look::kGold, true);
        Text(cr, "\u2660  \u2665", 120, 28, 22, look::kCream, false);
        Text(cr, "\u2663  \u2666", 680, 28, 22, look::kCream, false);
        // The card games' board and the arcade corner.
        Panel(cr, 2, 64, 480, 480, 10);
        Text(cr, "Choose a game  \u2022  \u2605 marks a favorite", 242, 76, 12, look::kCream, true);
        // Holds the five arcade places: the rightmost button ends at 692 + 22 + 72 = 786, inside
        // the edge at 796.
        Panel(cr, 486, 64, 310, 86, 10);
        Text(cr, "Arcade Games", 641, 76, 12, look::kGold, true);
        // The information panel with the miniature's frame.
        Panel(cr, 488, 160, 306, 396, 10);
        cairo_rectangle(cr, 496, 206, 290, 1);
        SetColour(cr, look::kGold, 0.6);
        cairo_fill(cr);
        // The frame is 7 pixels larger each way than the 240 x 180 miniature, which leaves a
        // margin of 3.5 when the miniature is centred in it.
        RoundedRect(cr, 513.5, 246.5, 247, 187, 4);
        SetColour(cr, look::kInk, 0.7);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// ---- Miniatures of the opening layouts, a third of the table's size (240 x 180).

struct Pile {
    double x, y;    // the table position of the first card
    // Zero draws the outline of an empty place instead of cards.
    int cards;      // dealt
    // With this equal to the card count the whole pile is face down; one less shows just the last
    // card.
    int down;       // of them face down, the first ones
    // In table pixels, like the position. Zero for both puts the cards exactly on top of each
    // other, so only the last one can be seen.
    double dx, dy;  // fan step per card
};

using Layout = std::vector<Pile>;

// One pile per x at the same y, or per y at the same x.
void Row(Layout& l, std::initializer_list<double> xs, double y, int cards, int down, double dx, double dy) {
    for (double x : xs) l.push_back({x, y, cards, down, dx, dy});
}
// The list gives the places of separate piles, not of cards: the fan within each pile may still
// run sideways, as in Beleaguered Castle.
void Column(Layout& l, double x, std::initializer_list<double> ys, int cards, int down, double dx,
            double dy) {
    for (double y : ys) l.push_back({x, y, cards, down, dx, dy});
}
// For n evenly spaced piles: a start of 47 and a step of 90 with n = 8 gives x 47, 137 and so on
// up to 677.
void Step(Layout& l, double x0, double step, int n, double y, int cards, int down, double dx, double dy) {
    for (int i = 0; i < n; ++i) l.push_back({x0 + step * i, y, cards, down, dx, dy});
}

struct Scene {
    Layout piles;
    // A negative x means that the layout has no stock; Miniature tests only x.
    double stockX = -1, stockY = -1;
    // Chooses the blue background in place of the green felt.
    bool arcade = false;
};

// Returns the opening layout of a game type in table coordinates. The order of the piles matters,
// since later ones are drawn over earlier ones. An unknown type gives an empty scene, which still
// draws as a bare table.
Scene SceneOf(int type) {
    Scene s;
    Layout& l = s.piles;
    auto stock = [&](double x, double y) { s.stockX = x, s.stockY = y; };
    switch (type) {
        case 0:  // Aces Up
            Row(l, {227, 317, 407, 497}, 10, 1, 0, 0, 32);
            Row(l, {72}, 80, 0, 0, 0, 0);
            Row(l, {652}, 130, 0, 0, 0, 0);
            stock(72, 380);
            break;
        case 1:  // Baker's Dozen
            Row(l, {73, 153, 234, 313, 394, 473, 554}, 3, 4, 0, 0, 17);
            Row(l, {97, 176, 257, 337, 417, 497}, 293, 4, 0, 0, 17);
            Column(l, 703, {21, 147, 273, 399}, 0, 0, 0, 0);
            break;
        case 2:  // Baroness
            Row(l, {57, 147, 237, 327, 417}, 68, 1, 0, 0, 25);
            Row(l, {707}, 18, 0, 0, 0, 0);
            Row(l, {502, 595}, 68, 0, 0, 0, 0);
            stock(610, 440);
            break;
        case 3:  // Beleaguered Castle
            Column(l, 55, {48, 165, 282, 399}, 6, 0, 17, 0);
            Column(l, 473, {48, 165, 282, 399}, 6, 0, 17, 0);
            Column(l, 362, {48, 165, 282, 399}, 1, 0, 0, 0);
            break;
        case 4:  // Betsy Ross
            Row(l, {264}, 224, 0, 0, 0, 0);
            Column(l, 514, {44, 164, 284, 404}, 1, 0, 0, 0);
            Column(l, 634, {44, 164, 284, 404}, 1, 0, 0, 0);
            stock(150, 224);
            break;
        case 5:  // Bowling
            for (auto [x, y] : std::vector<std::pair<double, double>>{{362, 397},
                                                                      {317, 271},
                                                                      {407, 271},
                                                                      {272, 145},
                                                                      {362, 145},
                                                                      {452, 145},
                                                                      {227, 19},
                                                                      {317, 19},
                                                                      {407, 19},
                                                                      {497, 19}})
                l.push_back({x, y, 1, 0, 0, 0});
            Row(l, {605}, 85, 0, 0, 0, 0);
            Column(l, 78, {120, 323}, 0, 0, 0, 0);
            stock(695, 87);
            break;
        case 6:  // Bristol
            Row(l, {50, 128, 206, 284, 363, 441, 520, 598}, 12, 3, 0, 0, 18);
            Row(l, {272, 362, 452}, 424, 1, 0, 0, 0);
            Column(l, 711, {32, 158, 284, 410}, 0, 0, 0, 0);
            stock(132, 427);
            break;
        case 7:  // Calculation
            Row(l, {137, 227, 317, 406, 496}, 10, 0, 0, 0, 18);
            Row(l, {20}, 190, 1, 0, 0, 0);
            Column(l, 633, {10, 136, 262, 388}, 1, 0, 0, 0);
            stock(20, 320);
            break;
        case 8:  // Canfield
            Row(l, {234, 319, 404, 489}, 124, 1, 0, 0, 18);
            Row(l, {76}, 254, 0, 0, 0, 0);
            Row(l, {77}, 74, 13, 12, 0, 0);
            Row(l, {234}, 4, 1, 0, 0, 0);
            Row(l, {319, 404, 489}, 4, 0, 0, 0, 0);
            stock(78, 400);
            break;
        case 9:  // Clock
            for (int h = 0; h < 12; ++h) {
                const double a = h * M_PI / 6;
                // Hour 0 is at the top and the hours run clockwise on an ellipse: h = 3 gives a =
                // 90 degrees and the point (667, 226). All four cards are face down on one spot,
                // and the thirteenth pile goes in the centre.
                l.push_back({417 + 250 * std::sin(a), 226 - 190 * std::cos(a), 4, 4, 0, 0});
            }
            Row(l, {417}, 226, 4, 4, 0, 0);
            Row(l, {695}, 385, 0, 0, 0, 0);
            break;
        case 10:  // Cribbage Square
            for (double y : {78, 196, 314, 432}) Row(l, {110, 194, 278, 362}, y, 0, 0, 0, 0);
            Row(l, {532}, 140, 1, 0, 0, 0);
            Row(l, {577}, 269, 0, 0, 0, 0);
            stock(622, 141);
            break;
        case 11: {  // Eagle Wing
            const double ys[8] = {123, 138, 148, 163, 163, 148, 138, 123};
            for (int i = 0; i < 8; ++i) l.push_back({63 + 85.0 * i, ys[i], 1, 0, 0, 0});
            Row(l, {233}, 418, 0, 0, 0, 0);
            // Thirteen cards without a fan, twelve of them face down: the picture shows one
            // face-up card.
            Row(l, {360}, 418, 13, 12, 0, 0);
            Row(l, {233}, 18, 1, 0, 0, 0);
            Row(l, {318, 403, 488}, 18, 0, 0, 0, 0);
            stock(110, 418);
            break;
        }
        case 12:  // Eight Off
            Row(l, {20, 105, 190, 275, 360, 445, 530, 615}, 5, 6, 0, 0, 18);
            Row(l, {20, 105, 190, 275}, 425, 1, 0, 0, 0);
            Row(l, {360, 445, 530, 615}, 425, 0, 0, 0, 0);
            Column(l, 711, {21, 147, 273, 399}, 0, 0, 0, 0);
            break;
        case 13:  // Eliminator
            Row(l, {117, 227, 337, 447}, 20, 13, 0, 0, 25);
            Row(l, {460}, 365, 0, 0, 0, 0);
            for (double y : {20, 146, 272, 398}) Row(l, {618, 707}, y, 0, 0, 0, 0);
            break;
        case 14:  // Euchre
            Row(l, {182, 272, 362, 452, 542}, 350, 1, 0, 0, 0);
            Row(l, {187}, 160, 1, 0, 0, 0);
            Row(l, {362}, 50, 0, 0, 0, 0);
            Row(l, {362}, 200, 0, 0, 0, 0);
            stock(90, 160);
            break;
        case 15:  // Flower Garden
            Row(l, {111, 197, 283, 370, 456, 542}, 11, 6, 0, 0, 22);
            Row(l, {110}, 390, 16, 0, 20, 0);
            Column(l, 671, {26, 145, 265, 385}, 0, 0, 0, 0);
            break;
        case 16:  // Fortress
            Column(l, 44, {4, 117}, 6, 0, 20, 0);
            Column(l, 44, {230, 343, 456}, 5, 0, 20, 0);
            Column(l, 460, {4, 117, 230, 343, 456}, 5, 0, 20, 0);
            Column(l, 362, {18, 143, 268, 393}, 0, 0, 0, 0);
            break;
        case 17:  // Four Free
            Row(l, {85, 163, 241, 319}, 115, 7, 0, 0, 18);
            Row(l, {398, 476, 555, 633}, 115, 6, 0, 0, 18);
            Row(l, {85, 163, 241, 319, 398, 476, 555, 633}, 3, 0, 0, 0, 0);
            break;
        case 18:  // Four Seasons
            Row(l, {501}, 80, 1, 0, 0, 0);
            Row(l, {361, 501, 641}, 220, 1, 0, 0, 0);
            Row(l, {501}, 360, 1, 0, 0, 0);
            Row(l, {127}, 171, 0, 0, 0, 0);
            Row(l, {361}, 80, 1, 0, 0, 0);
            Row(l, {641}, 80, 0, 0, 0, 0);
            Row(l, {361, 641}, 360, 0, 0, 0, 0);
            stock(127, 300);
            break;
        case 19:  // Gaps
            // Four rows of thirteen cards. The step of 52 is less than a card's width of 71, so
            // neighbours overlap, and the last card ends at 61 + 12 * 52 + 71 = 756.
            Column(l, 61, {34, 149, 264, 377}, 13, 0, 52, 0);
            break;
        case 20:  // Golf
            Row(l, {110, 194, 278, 362, 446, 530, 614}, 12, 5, 0, 0, 32);
            Row(l, {412}, 456, 0, 0, 0, 0);
            stock(315, 457);
            break;
        case 21:  // Klondike
            // Pile i holds i + 1 cards with i of them face down, so each pile shows exactly one
            // face-up card.
            for (int i = 0; i < 7; ++i) l.push_back({140 + 92.0 * i, 10, i + 1, i, 0, 18});
            Column(l, 20, {22, 147, 272, 397}, 0, 0, 0, 0);
            Row(l, {406}, 456, 0, 0, 0, 0);
            stock(316, 460);
            break;
        case 22:  // La Belle Lucie
            Row(l, {33, 113, 193, 274, 354, 434, 515, 595}, 4, 3, 0, 0, 20);
            Row(l, {33, 113, 193, 274, 354, 434, 515, 595}, 274, 3, 0, 0, 20);
            // Shortens the last pile of the second row. It must stay ahead of the Column call,
            // which would make back() refer to another pile.
            l.back().cards = 1;
            Column(l, 703, {18, 138, 258, 378}, 0, 0, 0, 0);
            break;
        case 23:  // Nestor
            Row(l, {129, 222, 315, 408, 501, 594}, 15, 8, 0, 0, 30);
            Row(l, {172, 264, 356, 448}, 342, 1, 0, 0, 0);
            Row(l, {540}, 342, 0, 0, 0, 0);
            Row(l, {172, 264, 356, 448, 540}, 456, 0, 0, 0, 0);
            Row(l, {28}, 342, 0, 0, 0, 0);
            break;
        case 24:  // Penguin
            Row(l, {127, 206, 285, 364, 443, 522, 601}, 5, 7, 0, 0, 18);
            Row(l, {127, 206, 285, 364, 443, 522, 601}, 461, 0, 0, 0, 0);
            Column(l, 20, {55, 168, 281}, 1, 0, 0, 0);
            Column(l, 20, {394}, 0, 0, 0, 0);
            break;
        case 25:  // Poker Square
            for (double y : {2, 116, 230, 344, 458}) Row(l, {130, 220, 310, 400, 490}, y, 0, 0, 0, 0);
            Row(l, {582}, 45, 1, 0, 0, 0);
            Row(l, {625}, 202, 0, 0, 0, 0);
            stock(670, 45);
            break;
        case 26:  // Pyramid
            // Row r starts 40 further left and 40 lower than the row before and has r + 1 cards,
            // giving 28 in all. Going from top to bottom makes each row overlap the one above it.
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c <= r; ++c)
                    l.push_back({363 - 40.0 * r + 80.0 * c, 26 + 40.0 * r, 1, 0, 0, 0});
            Row(l, {116, 198, 280, 362, 444, 526, 608}, 390, 1, 0, 0, 0);
            Row(l, {627}, 19, 0, 0, 0, 0);
            Row(l, {720}, 155, 0, 0, 0, 0);
            Row(l, {58}, 54, 0, 0, 0, 0);
            stock(547, 21);
            break;
        case 27:  // Scorpion
            Row(l, {122, 202, 282, 362}, 3, 7, 2, 0, 18);
            Row(l, {442, 522, 602}, 3, 7, 0, 0, 18);
            stock(21, 393);
            break;
        case 28:  // Seahaven Towers
            Row(l, {10, 88, 166, 244, 323, 401, 480, 558, 636, 714}, 130, 5, 0, 0, 17);
            Row(l, {323, 401}, 10, 1, 0, 0, 0);
            Row(l, {244, 480}, 10, 0, 0, 0, 0);
            Row(l, {10, 88, 636, 714}, 10, 0, 0, 0, 0);
            break;
        case 29:  // Shamrocks
            // Six fans to a row. Fan 13 holds a single card, which brings the total to 17 * 3 + 1
            // = 52.
            for (int f = 0; f < 18; ++f)
                l.push_back({20 + 112.0 * (f % 6), 20 + 130.0 * (f / 6), f == 13 ? 1 : 3, 0, 15, 0});
            Column(l, 703, {29, 141, 253, 365}, 0, 0, 0, 0);
            break;
        case 30:  // Slide
            for (double y : {6, 118, 230, 341}) Row(l, {38, 117, 197, 277, 357, 437}, y, 1, 0, 0, 0);
            Row(l, {615}, 213, 0, 0, 0, 0);
            stock(618, 339);
            break;
        case 31:  // Spiderette
            Row(l, {113, 196, 279, 362, 445, 528, 611}, 9, 3, 2, 0, 18);
            stock(20, 400);
            break;
        case 32:  // Strategy
            Row(l, {78, 159, 241, 322, 404, 485, 567, 648}, 10, 0, 0, 0, 0);
            Row(l, {365}, 395, 1, 0, 0, 0);
            Row(l, {92, 182, 474, 566}, 393, 0, 0, 0, 0);
            stock(270, 395);
            break;
        case 33:  // Triplets
            for (double y : {43, 174, 305}) Row(l, {16, 146, 271, 406, 536, 666}, y, 3, 0, 20, 0);
            // The last piles of the second and third rows have one card less: 18 * 3 - 2 = 52. The
            // indexes count from the start of the list, so no pile may be added before these rows.
            l[11].cards = 2, l[17].cards = 2;
            Row(l, {362}, 429, 0, 0, 0, 0);
            break;
        case 34:  // Yukon
            // Beyond the first pile, each has i face-down cards and five face-up ones: i = 6 gives
            // 11 cards with 6 down. The seven piles add up to 52.
            for (int i = 0; i < 7; ++i) l.push_back({67 + 82.0 * i, 6, i == 0 ? 1 : i + 5, i, 0, 16});
            Column(l, 703, {38, 151, 264, 377}, 0, 0, 0, 0);
            break;
        case 35:  // Aces and Kings
            Row(l, {403, 501, 599, 697}, 380, 1, 0, 0, 0);
            Row(l, {143}, 380, 0, 0, 0, 0);
            Row(l, {31, 423}, 20, 11, 0, 20, 0);
            Row(l, {1, 99, 197, 295, 403, 501, 599, 697}, 200, 0, 0, 0, 0);
            stock(37, 382);
            break;
        case 36:  // Alhambra
            Step(l, 47, 90, 8, 180, 4, 0, 0, 0);
            Step(l, 47, 90, 8, 55, 1, 0, 0, 0);
            Row(l, {182, 272}, 404, 0, 0, 0, 0);
            stock(92, 406);
            break;
        case 37:  // Batsford
            for (int i = 0; i < 10; ++i) l.push_back({11 + 78.0 * i, 10, i + 1, i, 0, 14});
            Row(l, {5}, 308, 0, 0, 0, 0);
            Row(l, {87}, 308, 0, 0, 0, 0);
            Step(l, 167, 78, 8, 429, 0, 0, 0, 0);
            stock(5, 434);
            break;
        case 38:  // Colorado
            Step(l, 10, 78, 10, 180, 1, 0, 0, 0);
            Step(l, 10, 78, 10, 300, 1, 0, 0, 0);
            Row(l, {407}, 450, 0, 0, 0, 0);
            Row(l, {10, 88, 166, 244, 478, 556, 634, 712}, 50, 0, 0, 0, 0);
            stock(319, 450);
            break;
        case 39:  // Forty Thieves
            Step(l, 11, 78, 10, 120, 4, 0, 0, 17);
            Row(l, {408}, 458, 0, 0, 0, 0);
            Step(l, 89, 78, 8, 5, 0, 0, 0, 0);
            stock(318, 460);
            break;
        case 40:  // Mount Olympus
            Step(l, 42, 80, 9, 240, 1, 0, 0, 0);
            Step(l, 82, 80, 8, 10, 1, 0, 0, 0);
            Step(l, 82, 80, 8, 125, 1, 0, 0, 0);
            stock(15, 460);
            break;
        case 41:  // Red and Black
            Step(l, 64, 85, 8, 120, 1, 0, 0, 0);
            Row(l, {100}, 398, 0, 0, 0, 0);
            Step(l, 64, 85, 8, 5, 0, 0, 0, 0);
            stock(13, 401);
            break;
        case 42:  // Spider
            Row(l, {11, 89, 167, 245}, 9, 6, 5, 0, 12);
            Row(l, {323, 401, 479, 557, 635, 713}, 9, 5, 4, 0, 12);
            stock(10, 460);
            break;
        case 43:  // Sultan
            Column(l, 172, {20, 135, 250, 365}, 1, 0, 0, 0);
            Column(l, 552, {20, 135, 250, 365}, 1, 0, 0, 0);
            Row(l, {57}, 192, 1, 0, 0, 0);
            Column(l, 272, {64, 188, 312}, 1, 0, 0, 0);
            Column(l, 362, {64, 188, 312}, 1, 0, 0, 0);
            Column(l, 452, {64, 188, 312}, 1, 0, 0, 0);
            stock(65, 366);
            break;
        case 44:  // Terrace
            Step(l, 42, 80, 9, 253, 1, 0, 0, 0);
            Row(l, {103}, 20, 0, 0, 0, 0);
            Row(l, {200}, 20, 11, 0, 20, 0);
            Row(l, {42}, 137, 1, 0, 0, 0);
            Row(l, {122, 202, 282, 442, 522, 602, 682}, 137, 0, 0, 0, 0);
            stock(9, 22);
            break;
        case 45:  // 3 Towers
            // Each tower widens by one card per row, with half a card step to the left. For t = 1,
            // r = 3, c = 0 the card is at x 122 + 200 + 60 - 90 = 292 and y 20 + 135 + 60 = 215.
            // Only the bottom row is face up.
            for (int t = 0; t < 3; ++t)
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c <= r; ++c)
                        l.push_back({122 + 200.0 * t + 60 - 30.0 * r + 60.0 * c, 20 + 45.0 * r + 60, 1,
                                     r < 3 ? 1 : 0, 0, 0});
            Row(l, {410}, 450, 1, 0, 0, 0);
            stock(290, 445);
            s.arcade = true;
            break;
        case 46:  // Best 21
        case 47:  // Fast 21
            // The two games share everything but the number of places in the upper row, five here
            // and four for the other.
            if (type == 46)
                Row(l, {342, 422, 502, 582, 662}, 221, 0, 0, 0, 0);
            else
                Row(l, {392, 472, 552, 632}, 221, 0, 0, 0, 0);
            Row(l, {162}, 268, 1, 0, 0, 0);
            Row(l, {242}, 268, 0, 0, 0, 0);
            stock(72, 268);
            s.arcade = true;
            break;
        case 48:  // Pick 2
            // Odd columns hang 20 lower, so c = 1 in the top row is at (124, 60).
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 11; ++c)
                    l.push_back({62 + 62.0 * c, 40 + 80.0 * r + (c % 2) * 20, 1, 0, 0, 0});
            Row(l, {412}, 432, 1, 0, 0, 0);
            stock(312, 432);
            s.arcade = true;
            break;
        case 49:  // Sum 11
            // Odd rows have six cards instead of seven and start 40 further right, half the column
            // step, so they sit between the cards of the row above.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 7 - (r % 2); ++c)
                    l.push_back({152 + 80.0 * c + (r % 2) * 40, 40 + 80.0 * r, 1, 0, 0, 0});
            Row(l, {412}, 433, 1, 0, 0, 0);
            stock(312, 433);
            s.arcade = true;
            break;
        default:
            break;
    }
    return s;
}

// Maps the 800 x 600 table onto 240 x 180 exactly; a card of 71 x 96 becomes 21.3 x 28.8. A change
// here needs the picture size in Miniature changed too.
constexpr double kScale = 0.3;
constexpr double kCardW = 71 * kScale, kCardH = 96 * kScale;

// Expects coordinates already scaled to the miniature, unlike those in Pile. The seed picks only
// the suit and must not be negative, as it ends up as an array index; face-down cards ignore it.
void MiniCard(cairo_t* cr, double x, double y, bool faceUp, int seed) {
    RoundedRect(cr, x + 0.6, y + 0.8, kCardW, kCardH, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x, y, kCardW, kCardH, 2);
    if (faceUp) {
        SetColour(cr, {252, 250, 242});
        cairo_fill_preserve(cr);
        SetColour(cr, {120, 112, 96});
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        static const char* const suits[4] = {"\u2660", "\u2665", "\u2663", "\u2666"};
        // Suits alternate black and red in the array, so an odd index means red ink.
        const int suit = seed % 4;
        Text(cr, suits[suit], x + kCardW / 2, y + kCardH / 2, 11, suit % 2 ? Colour{178, 24, 36} : look::kInk,
             false);
    } else {
        VerticalGradient(cr, y, y + kCardH, look::kWineLight, look::kWine);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        RoundedRect(cr, x + 2.5, y + 2.5, kCardW - 5, kCardH - 5, 1);
        SetColour(cr, look::kGold, 0.6);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

// The outline is drawn half a pixel inside the card's area, so that an empty place looks no larger
// than a card.
void EmptyPlace(cairo_t* cr, double x, double y) {
    RoundedRect(cr, x + 0.5, y + 0.5, kCardW - 1, kCardH - 1, 2);
    SetColour(cr, look::kCream, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

Picture Miniature(int type) {
    const Scene scene = SceneOf(type);
    return Draw(240, 180, [&](cairo_t* cr) {
        if (scene.arcade) {
            cairo_rectangle(cr, 0, 0, 240, 180);
            VerticalGradient(cr, 0, 180, look::kDeepBlueLight, look::kDeepBlue);
            cairo_fill(cr);
        } else {
            Baize(cr, 240, 180, 120, 70);
        }
        // A running number stands in for a shuffle, so every run of the tool draws the same suits.
        // For type 0 the four single cards get seeds 0, 5, 10 and 15, which give spade, heart,
        // club and diamond.
        int seed = type * 7;
        for (const Pile& pile : scene.piles) {
            const double x = pile.x * kScale, y = pile.y * kScale;
            if (pile.cards == 0) EmptyPlace(cr, x, y);
            // Cards go from the bottom of the pile up, each covering part of the one before. An
            // empty pile skips this loop, having drawn its outline above.
            for (int c = 0; c < pile.cards; ++c)
                MiniCard(cr, x + pile.dx * kScale * c, y + pile.dy * kScale * c, c >= pile.down,
                         seed++ * 5 + c);
        }
        if (scene.stockX >= 0) {
            // Two backs a pixel apart suggest a thick stack; the lower one is drawn first, so only
            // its right and bottom edges show.
            MiniCard(cr, scene.stockX * kScale + 1, scene.stockY * kScale + 1, false, 0);
            MiniCard(cr, scene.stockX * kScale, scene.stockY * kScale, false, 0);
        }
        // The frame comes last so that no card can cover it.
        cairo_rectangle(cr, 0.5, 0.5, 239, 179);
        SetColour(cr, look::kGold, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

}  // namespace

// The output folder must be ready before this is called. A false result means that the remaining
// pictures were not attempted.
bool WriteSolitaireChooserSprites(const std::filesystem::path& folder) {
    if (!WriteSprite(folder, SOL_CHOOSER_TABLE_PICTURE, {{ChooserTable(), 0, 0}})) return false;
    // Buttons take consecutive picture numbers in chooser order, so reordering the names changes
    // which number each game's button has.
    for (int position = 0; position <= 50; ++position)
        if (!WriteSprite(folder, SOL_CHOOSER_FIRST_BUTTON + position, GameButton(position))) return false;
    if (!WriteSprite(folder, SOL_FAVORITE_BOX_VIEW, FavoriteBox())) return false;
    // Miniature numbers come from a table indexed by game type, which must have an entry for each
    // of the 50 types drawn here.
    for (int type = 0; type < 50; ++type)
        if (!WriteSprite(folder, kSolPanelPictures[type], {{Miniature(type), 0, 0}})) return false;
    return true;
}

}  // namespace menuart
