// Build-time tool: the pictures of Four Tricks, the trick game of the tests, drawn with Cairo in
// the project's look: the main menu's wheel picture.
//
//   fourtricksart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "tests/Card/fourtricks/fourtrickspictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fourtricksart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "fourtricksart")) return 1;
    using namespace menuart;
    // The wheel: the four aces of the game's sixteen cards.
    const bool ok = WriteWheelPicture(
        folder, fourtricks_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale, {{"A", kClub}, {"A", kDiamond}, {"A", kHeart}, {"A", kSpade}}, 0.3);
        },
        "Four Tricks");
    return ok ? 0 : 1;
}
