// Build-time tool: the pictures of Hearts that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture.
//
//   heartsart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Card/hearts/heartspictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: heartsart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "heartsart")) return 1;
    using namespace menuart;
    // The wheel: a fan of hearts with the queen of spades among them.
    const bool ok = WriteWheelPicture(
        folder, hearts_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale,
                {{"A", kHeart}, {"Q", kSpade}, {"K", kHeart}, {"10", kHeart}, {"J", kHeart}}, 0.24);
        },
        "Hearts");
    return ok ? 0 : 1;
}
