// Build-time tool: the pictures of the Bridge table, drawn with Cairo in the project's look: the
// dialogs' pictures, the seats' compass tags and the main menu's wheel picture.
//
//   bridgeart OUTPUT_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/bridge/bridgepictures.h"
#include "tools/bridgeart/bridgeart.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

namespace {

constexpr int kTagSize = 18;

// The Bridge seats' compass tags: a deep-blue chip with a gold rim and the seat's letter, one cel
// each for North, South, East and West.
std::vector<look::PlacedCel> CompassTags() {
    std::vector<look::PlacedCel> cels;
    for (const char* letter : {"N", "S", "E", "W"}) {
        Picture tag = look::Draw(kTagSize, kTagSize, [letter](cairo_t* cr) {
            const double c = kTagSize / 2.0;
            cairo_arc(cr, c, c + 0.5, c - 0.5, 0, 2 * M_PI);
            look::SetColour(cr, look::kInk, 0.5);
            cairo_fill(cr);
            cairo_arc(cr, c, c, c - 1.5, 0, 2 * M_PI);
            look::VerticalGradient(cr, 1, kTagSize - 1, look::kDeepBlueLight, look::kDeepBlue);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            look::CentredText(cr, letter, c, c, 11, look::kCream, look::kInk, 0, true);
        });
        cels.push_back({tag, 0, 0});
    }
    return cels;
}

// The main menu's wheel picture: four hands round a table, the dummy laid open at the top.
bool WriteWheel(const std::filesystem::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, BRIDGE_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const double card = 46 * scale;
            Fan(cr, cx - 70 * scale, cy + 2 * scale, card * 0.72,
                {{"A", kSpade}, {"K", kSpade}, {"Q", kSpade}}, 0.2);
            Fan(cr, cx + 70 * scale, cy + 2 * scale, card * 0.72,
                {{"A", kHeart}, {"K", kHeart}, {"J", kHeart}}, 0.2);
            Fan(cr, cx, cy + 20 * scale, card * 0.8,
                {{"A", kDiamond}, {"K", kClub}, {"Q", kHeart}, {"J", kSpade}}, 0.22);
            Text(cr, "1NT", cx, cy - 46 * scale, 22 * scale, look::kGold, true);
        },
        "Bridge");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bridgeart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "bridgeart")) return 1;
    if (!menuart::WriteBridgeSprites(folder)) return 1;
    if (!look::WriteSprite(folder, BRIDGE_COMPASS_TAG_VIEW, CompassTags(), "bridgeart", false)) return 1;
    return WriteWheel(folder) ? 0 : 1;
}
