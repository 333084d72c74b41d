// Build-time tool: the pictures of Gin Rummy that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture, the Knock button, the score panel with
// its Oklahoma box, and the standings sheet.
//
//   ginart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Card/gin/ginpictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 30;
constexpr int kBoxWidth = 142;
constexpr int kBoxHeight = 31;

// The table button with its word.
std::vector<Cel> WordButton(const char* word) {
    return StateCels([word](Look look) { return PushButton(kButtonWidth, kButtonHeight, look, word, 7); });
}

// The Oklahoma box: the up card on its first line, the knock limit under it.
std::vector<Cel> OklahomaBox() {
    return {{Draw(kBoxWidth, kBoxHeight,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, kBoxWidth - 1, kBoxHeight - 1, 5);
                      SetColour(cr, look::kCream, 0.92);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGoldDark);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ginart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "ginart")) return 1;
    // The wheel: a knock, the discard laid face down with a rap on the table.
    bool ok = WriteWheelPicture(
        folder, gin_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            CardBack(cr, cx, cy + 8 * scale, 46 * scale, 1.35);
            // The rap: arcs either side of the card.
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 3 * scale);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int side = -1; side <= 1; side += 2)
                for (int ring = 1; ring <= 3; ring++) {
                    const double r = (34 + ring * 12) * scale;
                    const double mid = side < 0 ? M_PI : 0;
                    cairo_arc(cr, cx, cy + 8 * scale, r, mid - 0.35, mid + 0.35);
                    cairo_new_sub_path(cr);
                }
            cairo_stroke(cr);
            Label(cr, cx, cy - 44 * scale, 15 * scale, "KNOCK!");
        },
        "Gin Rummy");
    ok = ok && WriteSprite(folder, gin_pictures::kKnockButton, WordButton("Knock"));
    ok = ok && WriteSprite(folder, gin_pictures::kOklahomaBox, OklahomaBox());
    return ok ? 0 : 1;
}
