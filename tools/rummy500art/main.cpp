// Build-time tool: the pictures of Rummy 500 that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture and the button that takes back the last card
// laid on a meld.
//
//   rummy500art OUTPUT_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Card/rummy500/rummy500pictures.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 36;

Colour InkOf(Look look) {
    return look == kDisabled ? Mix(look::kCream, look::kWood, 0.55) : look::kCream;
}

// A hooked arrow turning back to the left: the card goes back to the hand.
void BackArrow(cairo_t* cr, double x, double y, const Colour& ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2.2);
    cairo_new_path(cr);
    cairo_arc(cr, x + 6, y, 6, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, x - 2, y + 6);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 6, y - 6);
    cairo_line_to(cr, x + 1, y - 11);
    cairo_line_to(cr, x + 1, y - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The take-back-a-card button: the arrow beside the word.
std::vector<Cel> UndoCardButton() {
    return StateCels([](Look look) {
        Picture button = PushButton(kButtonWidth, kButtonHeight, look, nullptr, 7);
        return look::DrawOver(button, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            BackArrow(cr, 15, 19 + lift, InkOf(look));
            Text(cr, "Card", 46, 18 + lift, 12, InkOf(look), true);
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rummy500art OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "rummy500art")) return 1;
    // The wheel: melds spread on the table, a run above a set, and the 500 to reach.
    bool ok = WriteWheelPicture(
        folder, rummy_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Row(cr, cx - 130 * scale, cy - 58 * scale, 38 * scale,
                {{"5", kDiamond}, {"6", kDiamond}, {"7", kDiamond}, {"8", kDiamond}}, 26 * scale);
            Row(cr, cx - 70 * scale, cy + 2 * scale, 38 * scale, {{"A", kHeart}, {"A", kClub}, {"A", kSpade}},
                26 * scale);
            Token(cr, cx + 92 * scale, cy, 30 * scale, "500");
        },
        "Rummy 500");
    ok = ok && WriteSprite(folder, rummy_pictures::kUndoCardButton, UndoCardButton());
    return ok ? 0 : 1;
}
