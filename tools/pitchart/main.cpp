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

constexpr int kPanelWidth = 156;
constexpr int kPanelHeight = 76;

// Four rows, one a player: the name on the left, the score on the right.
std::vector<Cel> ScorePanel() {
    return {{Draw(kPanelWidth, kPanelHeight,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 1, 2, kPanelWidth - 1, kPanelHeight - 2, 9);
                      SetColour(cr, look::kInk, 0.4);
                      cairo_fill(cr);
                      RoundedRect(cr, 0.5, 0.5, kPanelWidth - 2, kPanelHeight - 2, 9);
                      VerticalGradient(cr, 0, kPanelHeight, look::kWoodLight, look::kWood);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGold);
                      cairo_set_line_width(cr, 1.3);
                      cairo_stroke(cr);
                      for (int row = 0; row < 4; row++) {
                          RoundedRect(cr, 5, 5 + 16 * row, kPanelWidth - 12, 15, 4);
                          SetColour(cr, look::kInk, row % 2 ? 0.18 : 0.3);
                          cairo_fill(cr);
                      }
                      cairo_move_to(cr, 113.5, 7);
                      cairo_line_to(cr, 113.5, kPanelHeight - 7);
                      SetColour(cr, look::kGold, 0.6);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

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
    ok = ok && WriteSprite(folder, pitch_pictures::kScorePanel, ScorePanel());
    ok = ok && WriteSprite(folder, pitch_pictures::kSmudgeButton, SmudgeButton());
    return ok ? 0 : 1;
}
