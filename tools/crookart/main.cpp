// Build-time tool: draws the Crook pictures with Cairo in the project's look: the variation
// dialog's heading and its two big choices (Quick Play, a single hand; Tournament, a trophy),
// whose panel and cancel button the Memory Match art draws, and the wheel picture.
//
//   crookart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/crook/crookpictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

// Filled through Add by VariationPictures and written out by main in one go. The wheel picture
// doesn't pass through here; WriteWheel writes its own.
std::vector<look::NumberedSprite> g_sprites;

void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

// Strokes the current path and uses it up, since cairo_stroke clears the path. A shape that is
// also filled must be filled first with cairo_fill_preserve, or there would be nothing left to
// outline.
void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A small upright card with its value in the corner and in the middle.
void SmallCard(cairo_t* cr, double x, double y, double w, double h, const char* value, bool red) {
    look::RoundedRect(cr, x, y, w, h, w * 0.12);
    look::SetColour(cr, {252, 248, 236});
    cairo_fill_preserve(cr);
    // The outline is 3% of the card's width but never thinner than 1 unit: a card 34 wide gets
    // 1.02, while one 20 wide would get 1 instead of 0.6.
    Stroke(cr, look::kInk, std::max(1.0, w * 0.03), 0.7);
    const Colour ink = red ? Colour{190, 30, 40} : look::kInk;
    look::CentredText(cr, value, x + w / 2, y + h / 2, h * 0.42, ink, ink, 0.1);
    look::CentredText(cr, value, x + w * 0.2, y + h * 0.15, h * 0.16, ink, ink, 0.1);
}

// At s = 1 the cup and foot run from 24 above cy to 24 below it, and the cup's rim is 36 wide. The
// handles reach further, 28.5 to each side: 20 to the ring's middle, 7 of radius and half of the 3
// wide line.
void Trophy(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 18 * s, cy - 24 * s);
    cairo_line_to(cr, cx + 18 * s, cy - 24 * s);
    cairo_curve_to(cr, cx + 18 * s, cy + 2 * s, cx + 8 * s, cy + 8 * s, cx + 4 * s, cy + 10 * s);
    cairo_line_to(cr, cx + 4 * s, cy + 18 * s);
    cairo_line_to(cr, cx + 12 * s, cy + 24 * s);
    cairo_line_to(cr, cx - 12 * s, cy + 24 * s);
    cairo_line_to(cr, cx - 4 * s, cy + 18 * s);
    cairo_line_to(cr, cx - 4 * s, cy + 10 * s);
    cairo_curve_to(cr, cx - 8 * s, cy + 8 * s, cx - 18 * s, cy + 2 * s, cx - 18 * s, cy - 24 * s);
    cairo_close_path(cr);
    look::VerticalGradient(cr, cy - 24 * s, cy + 24 * s, look::kTextGold, look::kGoldDark);
    cairo_fill_preserve(cr);
    Stroke(cr, look::kInk, 1.4, 0.8);
    // The rings come after the cup, so their inner halves lie over its edge.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 20 * s, cy - 14 * s, 7 * s, 0, 2 * M_PI);
        Stroke(cr, look::kGold, 3 * s);
    }
}

// The variation dialog: heading, and the choices placed on the shared 380 x 250 panel.
constexpr int kChoiceW = 150;
constexpr int kChoiceH = 130;
constexpr int kChoiceY = 56;
// Indexed by variation - 1. Two choices of 150 leave a gap of 20 between them and margins of 30 at
// both sides of the 380 wide panel: 30 + 150 + 20 + 150 + 30.
constexpr int kChoiceX[2] = {30, 200};

// Draws one choice button. Pressed, the box, picture and texts move down by 1 and the colours
// change. The two extra rows make room for that: the pressed box ends at 129 and its outline at
// 130.25, which would be cut off at a height of 130.
Picture Choice(int variation, bool pressed) {
    return look::Draw(kChoiceW, kChoiceH + 2, [&](cairo_t* cr) {
        const double dy = pressed ? 1 : 0;
        look::RoundedRect(cr, 2, 2 + dy, kChoiceW - 4, kChoiceH - 4, 12);
        look::VerticalGradient(cr, 2, kChoiceH, pressed ? look::kWood : look::kWoodLight,
                               pressed ? look::Mix(look::kWood, look::kInk, 0.3) : look::kWood);
        cairo_fill_preserve(cr);
        Stroke(cr, pressed ? look::kGold : look::kGoldDark, 2.5);
        if (variation == 1) {
            // A single hand of four cards.
            const char* values[4] = {"2", "5", "7", "9"};
            // The cards step by 20 but are 34 wide, so each covers part of the one before. They
            // span 28 to 122, centred in 150. The offset |i - 1.5| * 3 gives 4.5, 1.5, 1.5, 4.5,
            // which lifts the middle two into a slight arch.
            for (int i = 0; i < 4; ++i)
                SmallCard(cr, 28 + i * 20, 24 + dy + std::abs(i - 1.5) * 3, 34, 48, values[i], i % 2 == 1);
        } else {
            Trophy(cr, kChoiceW / 2.0, 50 + dy, 1.0);
        }
        look::CentredText(cr, variation == 1 ? "Quick Play" : "Tournament", kChoiceW / 2.0, 92 + dy, 16,
                          pressed ? look::kTextGold : look::kTextCream, look::kInk, 2.5);
        look::CentredText(cr, variation == 1 ? "one hand" : "to 100 points", kChoiceW / 2.0, 112 + dy, 12,
                          look::kTextCreamShade, look::kInk, 2, false);
    });
}

void VariationPictures() {
    Add(CROOK_VARIATION_HEADING_VIEW, {{look::Draw(CROOK_VARIATION_WIDTH, 40,
                                                   [](cairo_t* cr) {
                                                       look::CentredText(cr, "Crook: which game?",
                                                                         CROOK_VARIATION_WIDTH / 2.0, 17, 16,
                                                                         look::kTextCream, look::kInk, 2.5);
                                                   }),
                                        0, 0}});
    std::vector<PlacedCel> choices;
    // The cel order is fixed by these loops: Quick Play up, Quick Play pressed, Tournament up,
    // Tournament pressed. A cel's index is therefore (variation - 1) * 2, plus 1 when pressed.
    for (int variation = 1; variation <= 2; ++variation)
        for (bool pressed : {false, true})
            choices.push_back({Choice(variation, pressed), kChoiceX[variation - 1], kChoiceY});
    Add(CROOK_VARIATION_CHOICE_VIEW, std::move(choices));
}

// The main menu's wheel picture: a 2 and a 3 on the table taken by the 5 from the hand.
bool WriteWheel(const fs::path& folder) {
    return menuart::WriteWheelPicture(
        folder, CROOK_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            // Every size and offset below derives from w, h or scale, so the picture keeps its
            // proportions at any scale.
            const double w = 34 * scale, h = 48 * scale;
            // The row steps by 1.1 w, from -1.6 w to 1.6 w, so it is centred on cx with gaps of
            // 0.1 w. It ends 0.1 h below cy, just above the 5.
            SmallCard(cr, cx - 1.6 * w, cy - h * 0.9, w, h, "2", true);
            SmallCard(cr, cx - 0.5 * w, cy - h * 0.9, w, h, "3", false);
            SmallCard(cr, cx + 0.6 * w, cy - h * 0.9, w, h, "9", false);
            look::CentredText(cr, "+", cx - 0.55 * w, cy + 0.35 * h, 20 * scale, look::kTextGold, look::kInk,
                              2);
            SmallCard(cr, cx - 0.35 * w, cy + 0.15 * h, w, h, "5", true);
            // The curve starts under the middle of the 2 and stops 0.1 w short of the 5's left
            // edge.
            cairo_move_to(cr, cx - 1.1 * w, cy + 0.2 * h);
            cairo_curve_to(cr, cx - 1.1 * w, cy + 0.6 * h, cx - 0.8 * w, cy + 0.7 * h, cx - 0.45 * w,
                           cy + 0.7 * h);
            Stroke(cr, look::kGold, 2.5 * scale);
        },
        "Crook");
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted. A wrong call returns 2, a failure while preparing or
    // writing returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: crookart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "crookart")) return 1;
    VariationPictures();
    // VariationPictures must have run by now, because it is what fills g_sprites.
    if (!look::WriteSprites(folder, g_sprites, "crookart", false)) return 1;
    return WriteWheel(folder) ? 0 : 1;
}
