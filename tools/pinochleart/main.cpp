// Build-time tool: the pictures of Pinochle drawn with Cairo in the project's look: the main
// menu's wheel picture and the marker over a picked card (cel 0 upright, cel 1 on its side).
//
//   pinochleart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Card/pinochle/pinochlepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"
#include "tools/menuart/wheel.h"

namespace pinochleart {

// The shell's card, upright.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// A gold frame around a card of the given size, its origin at the card's top left.
look::PlacedCel MarkerCel(int width, int height) {
    constexpr int kMargin = 3;
    Picture picture = look::Draw(width + 2 * kMargin, height + 2 * kMargin, [&](cairo_t* cr) {
        look::RoundedRect(cr, 1.5, 1.5, width + 2 * kMargin - 3, height + 2 * kMargin - 3, 6);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        look::SetColour(cr, look::kGold, 0.18);
        cairo_fill(cr);
    });
    return {std::move(picture), -kMargin, -kMargin};
}

}  // namespace pinochleart

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pinochleart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "pinochleart")) return 1;
    using namespace menuart;
    // The wheel: a pinochle, the jack of diamonds and the queen of spades, between two aces.
    bool ok = WriteWheelPicture(
        folder, pinochle_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale, {{"A", kHeart}, {"J", kDiamond}, {"Q", kSpade}, {"A", kClub}}, 0.3);
        },
        "Pinochle");
    using pinochleart::kCardHeight;
    using pinochleart::kCardWidth;
    ok = ok && look::WriteSprite(folder, pinochle_pictures::kSelectionMarker,
                                 {pinochleart::MarkerCel(kCardWidth, kCardHeight),
                                  pinochleart::MarkerCel(kCardHeight, kCardWidth)},
                                 "pinochleart", false);
    return ok ? 0 : 1;
}
