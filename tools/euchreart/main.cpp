// Build-time tool: draws the Euchre table's own picture with Cairo in the project's look: the
// main menu's wheel picture and the second-round bidding dialog's frame. The standings frame is
// a dialog frame other games share.
//
//   euchreart FOLDER
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/euchre/euchrepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: euchreart FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "euchreart")) return 1;
    // The wheel: the two bowers in front of the nine to the ace of hearts.
    const bool wheel = menuart::WriteWheelPicture(
        folder, euchre_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            menuart::Fan(cr, cx, cy, 46 * scale,
                         {{"9", menuart::kHeart},
                          {"A", menuart::kHeart},
                          {"J", menuart::kHeart},
                          {"J", menuart::kDiamond},
                          {"K", menuart::kHeart}},
                         0.24);
        },
        "Euchre");
    // The second-round bidding dialog: the suits' frame, the rule and the pass button below.
    constexpr int kPickTrumpWidth = 168;
    constexpr int kPickTrumpHeight = 276;
    const std::vector<look::NumberedSprite> sprites = {
        {euchre_pictures::kPickTrump,
         {{look::Draw(
             kPickTrumpWidth, kPickTrumpHeight,
             [](cairo_t* cr) { menuart::DrawDialogFrame(cr, kPickTrumpWidth, kPickTrumpHeight); })}}},
    };
    return wheel && look::WriteSprites(folder, sprites, "euchreart", false) ? 0 : 1;
}
