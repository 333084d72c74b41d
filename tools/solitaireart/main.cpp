// Build-time tool: the pictures of the solitaire family, drawn with Cairo in the project's look:
// the table's controls and panels, the variants' and the arcade games' pictures, the chooser's
// and the main menu's wheel picture.
//
//   solitaireart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/solitaire/solitairepictures.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/tex.h"
#include "tools/cardart/tablefelts.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"
#include "tools/solitaireart/arcadeart.h"
#include "tools/solitaireart/solitaireart.h"
#include "tools/solitaireart/solitairechooserart.h"
#include "tools/solitaireart/solvariantart.h"

namespace {

// The arcade games' own table, a deep wine felt, in one cel of indexed colours.
bool WriteArcadeTable(const std::filesystem::path& folder) {
    constexpr int kIndexedKind = 4;
    const Picture felt = DrawTableFelt(look::kWine, look::kWineLight, 800, 600);
    TEX tex;
    tex.AddColors(felt.pixels.data(), felt.width, felt.height);
    tex.BuildPalette();
    tex.AddCel(felt.pixels.data(), felt.width, felt.height, kIndexedKind, false);
    const std::vector<uint8_t> bytes = tex.ToBytes();
    const std::string path = (folder / (std::to_string(SOL_ARCADE_TABLE_PICTURE) + ".tex")).string();
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "solitaireart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The main menu's wheel picture: a column laid out down the table, an ace on its foundation.
bool WriteWheel(const std::filesystem::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, SOL_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const double card = 46 * scale;
            for (int i = 0; i < 4; ++i) {
                static const char* const ranks[4] = {"K", "Q", "J", "10"};
                cairo_save(cr);
                cairo_translate(cr, cx - 60 * scale, cy - 50 * scale + i * 16 * scale);
                PlayingCard(cr, card * 0.85, card * 0.85 * 1.4, ranks[i], i % 2 ? kHeart : kSpade);
                cairo_restore(cr);
            }
            cairo_save(cr);
            cairo_translate(cr, cx + 25 * scale, cy - 40 * scale);
            PlayingCard(cr, card * 0.85, card * 0.85 * 1.4, "A", kDiamond);
            cairo_restore(cr);
        },
        "Solitaire");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: solitaireart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "solitaireart")) return 1;
    using namespace menuart;
    const bool ok = WriteSolitaireSprites(folder) && WriteSolVariantSprites(folder) &&
                    WriteArcadeSprites(folder) && WriteSolitaireChooserSprites(folder) &&
                    WriteArcadeTable(folder) && WriteWheel(folder);
    return ok ? 0 : 1;
}
