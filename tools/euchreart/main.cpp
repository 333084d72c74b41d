// Build-time tool: draws the Euchre table's own picture with Cairo in the project's look: the
// standings dialog's frame, with the title band and room for the totals and two buttons.
//
//   euchreart FOLDER
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/euchre/euchrepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"

namespace euchreart {

// The standings: 335 wide for the rule at x 3 to 332, tall enough for the buttons at y 155.
constexpr int kStandingsWidth = 335;
constexpr int kStandingsHeight = 188;

}  // namespace euchreart

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: euchreart FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "euchreart")) return 1;
    using namespace euchreart;
    const std::vector<look::NumberedSprite> sprites = {
        {euchre_pictures::kStandings,
         {{look::Draw(
             kStandingsWidth, kStandingsHeight,
             [](cairo_t* cr) { menuart::DrawDialogFrame(cr, kStandingsWidth, kStandingsHeight); })}}},
    };
    return look::WriteSprites(folder, sprites, "euchreart", false) ? 0 : 1;
}
