// Build-time tool: the pictures of Pinochle drawn with Cairo in the project's look: the main
// menu's wheel picture, the marker over a picked card (cel 0 upright, cel 1 on its side), the
// meld box's tiles and the variation dialog's heading and choices.
//
//   pinochleart OUTPUT_FOLDER
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/pinochle/pinochlepictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"
#include "tools/menuart/wheel.h"

namespace pinochleart {

// The shell's card, upright.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// A gold frame around a card of the given size, its origin at the card's top left.
look::PlacedCel MarkerCel(int width, int height) {
    constexpr int kMargin = 3;
    Picture picture = look::Draw(width + 2 * kMargin, height + 2 * kMargin, [&](cairo_t* cr) {
        look::RoundedRect(cr, 1.5, 1.5, width + 2 * kMargin - 3, height + 2 * kMargin - 3, 6);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        look::SetColour(cr, look::kGold, 0.18);
        cairo_fill(cr);
    });
    return {std::move(picture), -kMargin, -kMargin};
}

// A meld tile: a kind under its suit or rank, or the count of copies, each over the same place.
look::PlacedCel TileCel(int cel) {
    using namespace pinochle_pictures;
    constexpr int w = kMeldTileWidth;
    constexpr int h = kMeldTileHeight;
    static const char* const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    static const char* const kRanks[] = {"A", "K", "Q", "J"};
    static const char* const kKinds[] = {"RUN", "MARR.", "AROUND", "PIN.", "DIX"};
    Picture picture = look::Draw(w, h, [cel](cairo_t* cr) {
        if (cel >= 8 && cel <= 12) {
            look::RoundedRect(cr, 1, 1, w - 2, h - 2, 4);
            look::SetColour(cr, look::kCream);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGoldDark);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            look::CentredText(cr, kKinds[cel - 8], w / 2.0, 7, 7, look::kTextInk, look::kInk, 0);
        } else if (cel < 4) {
            const bool red = cel == 1 || cel == 2;
            look::CentredText(cr, kSuits[cel], w / 2.0, 17, 13, red ? look::kWine : look::kInk, look::kInk,
                              0);
        } else if (cel < 8) {
            look::CentredText(cr, kRanks[cel - 4], w / 2.0, 17, 12, look::kDeepBlue, look::kInk, 0);
        } else {
            static const char* const kCopies[] = {"x2", "x3", "x4"};
            look::CentredText(cr, kCopies[cel - 13], w - 8, 18, 8, look::kWine, look::kInk, 0);
        }
    });
    return {std::move(picture), 0, 0};
}

// The variation dialog's heading and its two choices, each a panel with a fan of cards.
constexpr int kChoiceW = 150;
constexpr int kChoiceH = 130;
constexpr int kChoiceY = 56;
constexpr int kChoiceX[2] = {30, 200};

Picture Choice(int players, bool pressed) {
    return look::Draw(kChoiceW, kChoiceH + 2, [&](cairo_t* cr) {
        const double dy = pressed ? 1 : 0;
        look::RoundedRect(cr, 2, 2 + dy, kChoiceW - 4, kChoiceH - 4, 12);
        look::VerticalGradient(cr, 2, kChoiceH, pressed ? look::kWood : look::kWoodLight,
                               pressed ? look::Mix(look::kWood, look::kInk, 0.3) : look::kWood);
        cairo_fill_preserve(cr);
        look::SetColour(cr, pressed ? look::kGold : look::kGoldDark);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        using namespace menuart;
        if (players == 2)
            Fan(cr, kChoiceW / 2.0, 52 + dy, 26, {{"J", kDiamond}, {"Q", kSpade}}, 0.35);
        else
            Fan(cr, kChoiceW / 2.0, 52 + dy, 26, {{"A", kHeart}, {"K", kHeart}, {"Q", kHeart}, {"J", kHeart}},
                0.3);
        look::CentredText(cr, players == 2 ? "Two players" : "Four players", kChoiceW / 2.0, 100 + dy, 16,
                          pressed ? look::kTextGold : look::kTextCream, look::kInk, 2.5);
        look::CentredText(cr, players == 2 ? "two-handed" : "partners or alone", kChoiceW / 2.0, 118 + dy, 11,
                          look::kTextCreamShade, look::kInk, 2, false);
    });
}

bool WriteVariationPictures(const std::filesystem::path& folder) {
    using namespace pinochle_pictures;
    bool ok = look::WriteSprite(folder, kVariationHeading,
                                {{look::Draw(kVariationWidth, 40,
                                             [](cairo_t* cr) {
                                                 look::CentredText(cr, "Pinochle: how many players?",
                                                                   kVariationWidth / 2.0, 17, 16,
                                                                   look::kTextCream, look::kInk, 2.5);
                                             }),
                                  0, 0}},
                                "pinochleart", false);
    std::vector<look::PlacedCel> choices;
    for (int players : {2, 4})
        for (bool pressed : {false, true})
            choices.push_back({Choice(players, pressed), kChoiceX[players == 2 ? 0 : 1], kChoiceY});
    return ok && look::WriteSprite(folder, kVariationChoice, choices, "pinochleart", false);
}

}  // namespace pinochleart

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pinochleart OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "pinochleart")) return 1;
    using namespace menuart;
    // The wheel: the double pack, two squared packs side by side, the pinochle on top of them.
    bool ok = WriteWheelPicture(
        folder, pinochle_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const FanCard tops[] = {{"J", kDiamond}, {"Q", kSpade}};
            for (int pack = 0; pack < 2; pack++) {
                const double x = cx + (pack == 0 ? -52 : 52) * scale, angle = pack == 0 ? -0.1 : 0.1;
                // The pack's thickness: its lower cards' edges, then the top card.
                for (int edge = 7; edge > 0; edge--)
                    CardBack(cr, x + edge * 1.6 * scale, cy + edge * 1.6 * scale, 48 * scale, angle);
                CardAt(cr, x, cy, 48 * scale, angle, tops[pack]);
            }
            Token(cr, cx, cy + 40 * scale, 15 * scale, "x2");
        },
        "Pinochle");
    using pinochleart::kCardHeight;
    using pinochleart::kCardWidth;
    ok = ok && look::WriteSprite(folder, pinochle_pictures::kSelectionMarker,
                                 {pinochleart::MarkerCel(kCardWidth, kCardHeight),
                                  pinochleart::MarkerCel(kCardHeight, kCardWidth)},
                                 "pinochleart", false);
    std::vector<look::PlacedCel> tiles;
    for (int cel = 0; cel < 16; ++cel) tiles.push_back(pinochleart::TileCel(cel));
    ok = ok && look::WriteSprite(folder, pinochle_pictures::kMeldTiles, tiles, "pinochleart", false);
    ok = ok && pinochleart::WriteVariationPictures(folder);
    return ok ? 0 : 1;
}
