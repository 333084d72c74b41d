// Build-time tool: the pictures of Pitch that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture, the score panel and the bid dialog's smudge
// button. The suit views, the bid dialog, its number buttons and the standings frame are drawn
// once for the games that share them.
//
//   pitchart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Card/pitch/pitchpictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

std::vector<Cel> SmudgeButton() {
    return StateCels([](Look look) { return PushButton(64, 40, look, nullptr, 5); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pitchart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "pitchart")) return 1;
    // The wheel: a fan of the four point cards of a trump suit.
    bool ok = WriteWheelPicture(
        folder, pitch_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale, {{"2", kHeart}, {"J", kHeart}, {"A", kHeart}, {"10", kClub}}, 0.3);
        },
        "Pitch");
    ok = ok && WriteSprite(folder, pitch_pictures::kSmudgeButton, SmudgeButton());
    return ok ? 0 : 1;
}
