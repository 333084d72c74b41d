// Build-time tool: the pictures of Spades that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture, the spades-broken indicator, the score panel,
// the bid panel with its number buttons and the standings frame.
//
//   spadesart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Card/spades/spadespictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

// Only builds the outline and leaves it as the current path, so the caller must fill or stroke it.
// The size is the full height, half above cy and half below. An earlier path that was not painted
// yet would be painted along with it.
void SpadePath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.45, cx + s * 1.0, cy - s * 0.1, cx + s * 0.85,
                   cy + s * 0.35);
    cairo_curve_to(cr, cx + s * 0.7, cy + s * 0.75, cx + s * 0.2, cy + s * 0.7, cx + s * 0.08, cy + s * 0.45);
    cairo_line_to(cr, cx + s * 0.3, cy + s);
    cairo_line_to(cr, cx - s * 0.3, cy + s);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.45);
    // From here the left half retraces the right half's curves in reverse with x mirrored, back up
    // to the tip.
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 0.7, cy + s * 0.75, cx - s * 0.85, cy + s * 0.35);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.1, cx - s * 0.35, cy - s * 0.45, cx, cy - s);
    cairo_close_path(cr);
}

std::vector<Cel> BrokenIndicator() {
    std::vector<Cel> cels;
    // The order fixes the cel numbers: cel 0 is the unbroken spade, cel 1 the broken one.
    for (bool broken : {false, true}) {
        cels.push_back({Draw(56, 50,
                             [&](cairo_t* cr) {
                                 WoodPanel(cr, 0.5, 0.5, 54, 48, 10);
                                 // The path stays current into whichever branch follows, and the
                                 // stroke there uses it up.
                                 SpadePath(cr, 28, 25, 32);
                                 if (broken) {
                                     // The spade is 32 high about y 25, so the gradient from 9 to
                                     // 41 spans it from tip to foot.
                                     VerticalGradient(cr, 9, 41, Colour{70, 70, 84}, look::kInk);
                                     cairo_fill_preserve(cr);
                                     SetColour(cr, look::kGold, 0.95);
                                     cairo_set_line_width(cr, 1.4);
                                     cairo_stroke(cr);
                                     // The crack.
                                     cairo_move_to(cr, 28, 10);
                                     // The crack zigzags from y 10, one below the tip, down to 31,
                                     // and so stops well above the foot. It is a fresh path, as
                                     // the gold stroke has cleared the spade.
                                     cairo_line_to(cr, 24.5, 18);
                                     cairo_line_to(cr, 31, 23);
                                     cairo_line_to(cr, 26.5, 31);
                                     SetColour(cr, look::kCream);
                                     cairo_set_line_width(cr, 2);
                                     cairo_stroke(cr);
                                 } else {
                                     // Unbroken, the spade is just a faint tint with a thin
                                     // outline, so the wood shows through.
                                     SetColour(cr, look::kCream, 0.18);
                                     cairo_fill_preserve(cr);
                                     SetColour(cr, look::kCream, 0.85);
                                     cairo_set_line_width(cr, 1.2);
                                     cairo_stroke(cr);
                                 }
                             }),
                        0, 0});
    }
    return cels;
}

// The two partnerships' rows: names on the left, score on the right.
std::vector<Cel> ScorePanel() {
    return {{Draw(150, 84,
                  [](cairo_t* cr) {
                      WoodPanel(cr, 0, 0, 148, 82, 9);
                      // The rows cover 3 to 39 and 43 to 79, which leaves a gap of 4 centred on
                      // the panel's middle at 41.
                      for (double y : {3.0, 43.0}) {
                          RoundedRect(cr, 5, y, 138, 36, 6);
                          SetColour(cr, look::kInk, 0.28);
                          cairo_fill(cr);
                      }
                      cairo_move_to(cr, 99.5, 6);
                      // At x 99.5 a line one unit wide fills exactly one pixel column and stays
                      // sharp. It is drawn after the rows, so it crosses both of them.
                      cairo_line_to(cr, 99.5, 76);
                      SetColour(cr, look::kGold, 0.6);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

std::vector<Cel> BidPanel() {
    // The size appears twice, for the picture and for the frame inside it, and the two must be
    // changed together.
    return {{Draw(340, 122, [](cairo_t* cr) { DrawDialogFrame(cr, 340, 122); }), 0, 0}};
}

std::vector<Cel> NumberButton() {
    // StateCels calls the function for the looks it needs, so the number and order of the cels are
    // decided there.
    return StateCels([](Look look) { return PushButton(24, 40, look, nullptr, 5); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spadesart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "spadesart")) return 1;
    // The wheel: the spade itself, great and dark between the ace and the deuce of spades.
    bool ok = WriteWheelPicture(
        folder, spades_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            // The two cards stand 92 * scale either side of the centre and tilt by opposite
            // angles. They are drawn before the great spade, so it covers them wherever they meet.
            CardAt(cr, cx - 92 * scale, cy + 6 * scale, 42 * scale, -0.2, {"A", kSpade});
            CardAt(cr, cx + 92 * scale, cy + 6 * scale, 42 * scale, 0.2, {"2", kSpade});
            look::CentredText(cr, kSpade, cx, cy + 4 * scale, 120 * scale, look::kInk, look::kGold,
                              3 * scale);
        },
        "Spades");
    // Each step runs only if those before it succeeded, so after a failure the remaining pictures
    // are neither drawn nor written and the exit code is 1.
    ok = ok && WriteSprite(folder, spades_pictures::kBrokenIndicator, BrokenIndicator());
    ok = ok && WriteSprite(folder, spades_pictures::kScorePanel, ScorePanel());
    ok = ok && WriteSprite(folder, spades_pictures::kBidPanel, BidPanel());
    ok = ok && WriteSprite(folder, spades_pictures::kBidNumberButton, NumberButton());
    return ok ? 0 : 1;
}
