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
    // Beside the three number buttons, inside the bid box's rim.
    return StateCels([](Look look) { return PushButton(57, 40, look, nullptr, 5); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pitchart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "pitchart")) return 1;
    // The wheel: high, low and jack, the three cards a hand is played for, each named.
    bool ok = WriteWheelPicture(
        folder, pitch_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const FanCard cards[] = {{"A", kHeart}, {"2", kHeart}, {"J", kHeart}};
            const char* const names[] = {"HIGH", "LOW", "JACK"};
            for (int i = 0; i < 3; i++) {
                const double x = cx + (i - 1) * 78 * scale;
                CardAt(cr, x, cy + 12 * scale, 44 * scale, (i - 1) * 0.08, cards[i]);
                Label(cr, x, cy - 46 * scale, 12 * scale, names[i]);
            }
        },
        "Pitch");
    ok = ok && WriteSprite(folder, pitch_pictures::kSmudgeButton, SmudgeButton());
    return ok ? 0 : 1;
}
