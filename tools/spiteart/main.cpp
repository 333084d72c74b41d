// Build-time tool: draws the Spite and Malice table's own pictures with Cairo in the project's
// look: the small button above each of the human's hold piles that fans the pile out while it is
// held, the gold crown over a King on a center pile, and the game's wheel picture.
//
//   spiteart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/spite/spitepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace spiteart {

constexpr int kCardW = 71;
constexpr int kCardH = 96;

std::vector<look::NumberedSprite> g_sprites;

// Three little cards fanned out, the button's sign.
void FanGlyph(cairo_t* cr, double cx, double cy, const Colour& ink, double alpha) {
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + 5.0 * i, cy + 2);
        cairo_rotate(cr, 0.32 * i);
        look::RoundedRect(cr, -3.5, -8, 7, 10, 1.5);
        look::SetColour(cr, look::kCream, alpha);
        cairo_fill_preserve(cr);
        look::SetColour(cr, ink, alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void ExpandButton() {
    std::vector<PlacedCel> cels = menuart::StateCels([](menuart::Look state) {
        const Picture base =
            menuart::PushButton(SPITE_EXPAND_BUTTON_WIDTH, SPITE_EXPAND_BUTTON_HEIGHT, state, "", 5);
        return look::DrawOver(base, [&](cairo_t* cr) {
            const double dy = state == menuart::kPressed ? 1 : 0;
            const double alpha = state == menuart::kDisabled ? 0.45 : 1;
            FanGlyph(cr, SPITE_EXPAND_BUTTON_WIDTH / 2.0, SPITE_EXPAND_BUTTON_HEIGHT / 2.0 + dy,
                     look::kGoldDark, alpha);
        });
    });
    g_sprites.push_back({SPITE_EXPAND_BUTTON, std::move(cels)});
}

// A crown in a gold disc at the card's top right: the card below stands for a King.
void KingOverlay() {
    const Picture picture = look::Draw(kCardW, kCardH, [](cairo_t* cr) {
        const double cx = kCardW - 14, cy = 15, r = 11;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
        look::SetColour(cr, look::kGoldDark);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        // The crown: a band and three points.
        cairo_move_to(cr, cx - 7, cy + 5);
        cairo_line_to(cr, cx - 7, cy - 4);
        cairo_line_to(cr, cx - 3.5, cy);
        cairo_line_to(cr, cx, cy - 6);
        cairo_line_to(cr, cx + 3.5, cy);
        cairo_line_to(cr, cx + 7, cy - 4);
        cairo_line_to(cr, cx + 7, cy + 5);
        cairo_close_path(cr);
        look::SetColour(cr, look::kCream);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kWood);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A gold rim round the whole card marks it as a stand-in.
        look::RoundedRect(cr, 1, 1, kCardW - 2, kCardH - 2, 5);
        look::SetColour(cr, look::kGold, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    g_sprites.push_back({SPITE_KING_OVERLAY, {{picture, 0, 0}}});
}

// The main menu's wheel picture: a center pile built from the Ace with a King standing in.
bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, SPITE_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 46 * scale, {{"A", kHeart}, {"2", kSpade}, {"3", kDiamond}, {"K", kClub}}, 0.55);
        },
        "Spite and Malice");
}

}  // namespace spiteart

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spiteart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "spiteart")) return 1;
    spiteart::ExpandButton();
    spiteart::KingOverlay();
    if (!look::WriteSprites(folder, spiteart::g_sprites, "spiteart", false)) return 1;
    return spiteart::WriteWheel(folder) ? 0 : 1;
}
