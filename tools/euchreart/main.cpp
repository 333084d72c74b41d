// Build-time tool: draws the Euchre table's own picture with Cairo in the project's look: the
// main menu's wheel picture. The second-round bidding dialog's and the standings' frames are
// dialog frames other games share.
//
//   euchreart FOLDER
#include <cstdio>
#include <filesystem>

#include "Card/euchre/euchrepictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: euchreart FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "euchreart")) return 1;
    // The wheel: the two bowers, crossed.
    const bool wheel = menuart::WriteWheelPicture(
        folder, euchre_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            menuart::CardAt(cr, cx - 20 * scale, cy, 54 * scale, -0.42, {"J", menuart::kHeart});
            menuart::CardAt(cr, cx + 20 * scale, cy, 54 * scale, 0.42, {"J", menuart::kDiamond});
        },
        "Euchre");
    return wheel ? 0 : 1;
}
