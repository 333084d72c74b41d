// Build-time tool: the pictures of Skat that the game names itself: the mark over a card that
// wins the trick, the contract icons (suits, Null and Grand), the plaque tags of the seats, the
// announcements and the multiplier, the score and key panels with their frames and the Ramsch
// picture, the Kontra, Re and Schenken buttons, the bid spin box's field, and the wheel picture.
//
//   skatart OUTPUT_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/skat/skatpictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;

namespace {

using namespace menuart;
using look::PlacedCel;
using namespace skat_pictures;

constexpr Colour kRed{190, 30, 40};

// A downward arrow in gold: the card under it wins the trick.
std::vector<PlacedCel> WinningMarker() {
    return {{look::Draw(20, 22,
                        [](cairo_t* cr) {
                            cairo_move_to(cr, 6, 1);
                            cairo_line_to(cr, 14, 1);
                            cairo_line_to(cr, 14, 10);
                            cairo_line_to(cr, 19, 10);
                            cairo_line_to(cr, 10, 21);
                            cairo_line_to(cr, 1, 10);
                            cairo_line_to(cr, 6, 10);
                            cairo_close_path(cr);
                            VerticalGradient(cr, 1, 21, look::kTextGold, look::kGoldDark);
                            cairo_fill_preserve(cr);
                            SetColour(cr, look::kInk, 0.8);
                            cairo_set_line_width(cr, 1);
                            cairo_stroke(cr);
                        }),
             0, 0}};
}

// A small icon: a suit sign, or a letter on a chip for Null and Grand.
Picture Icon(const char* glyph, const Colour& ink, bool chip) {
    return look::Draw(kIconSize, kIconSize, [&](cairo_t* cr) {
        const double c = kIconSize / 2.0;
        if (chip) {
            cairo_arc(cr, c, c, c - 0.5, 0, 2 * M_PI);
            SetColour(cr, look::kCream);
            cairo_fill_preserve(cr);
            SetColour(cr, ink);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            look::CentredText(cr, glyph, c, c + 0.5, 8, ink, ink, 0, false);
        } else {
            look::CentredText(cr, glyph, c, c, 12, ink, look::kCream, 1, false);
        }
    });
}

// A plaque tag: a chip with a word or a letter.
std::vector<PlacedCel> Tag(const char* text, const Colour& chip) {
    const int w = std::strlen(text) > 2 ? 30 : 18;
    constexpr int kHeight = 18;
    Picture tag = look::Draw(w, kHeight, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 1, w - 1, kHeight - 1.5, 8);
        SetColour(cr, look::kInk, 0.5);
        cairo_fill(cr);
        RoundedRect(cr, 1, 0.5, w - 2, kHeight - 2, 7.5);
        VerticalGradient(cr, 1, kHeight - 1, chip, look::Mix(chip, look::kInk, 0.35));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        look::CentredText(cr, text, w / 2.0, kHeight / 2.0, 10, look::kCream, look::kInk, 1.5);
    });
    return {{tag, 0, 0}};
}

// The score panel: cel 0 with the points column ruled off, cel 1 without.
std::vector<PlacedCel> ScorePanel() {
    auto draw = [](bool points) {
        return look::Draw(kScorePanelWidth, kScorePanelHeight, [points](cairo_t* cr) {
            WoodPanel(cr, 1, 1, kScorePanelWidth - 2, kScorePanelHeight - 2, 8);
            SetColour(cr, look::kGold, 0.6);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, 8, 17.5);
            cairo_line_to(cr, kScorePanelWidth - 8, 17.5);
            cairo_move_to(cr, 8, 78.5);
            cairo_line_to(cr, kScorePanelWidth - 8, 78.5);
            if (points) {
                cairo_move_to(cr, 134.5, 6);
                cairo_line_to(cr, 134.5, 76);
            }
            cairo_stroke(cr);
        });
    };
    return {{draw(true), 0, 0}, {draw(false), 0, 0}};
}

// A frame inside the key panel: a darker well with a gold edge at (x, y) from the view's anchor;
// the clear rest of the canvas is cropped away.
std::vector<PlacedCel> Frame(int x, int y, int w, int h) {
    return {{look::Draw(x + w, y + h,
                        [=](cairo_t* cr) {
                            RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 5);
                            SetColour(cr, look::kInk, 0.25);
                            cairo_fill_preserve(cr);
                            SetColour(cr, look::kGold, 0.55);
                            cairo_set_line_width(cr, 1);
                            cairo_stroke(cr);
                        }),
             0, 0}};
}

// The key panel: a wooden band right of the score panel across the top.
// The bid spin box's field: a dark well for the value, the two arrows to its right.
std::vector<PlacedCel> BidSpinField() {
    return {{look::Draw(kBidSpinFieldWidth, kBidSpinFieldHeight,
                        [](cairo_t* cr) {
                            RoundedRect(cr, 0.5, 0.5, kBidSpinFieldWidth - 1, kBidSpinFieldHeight - 1, 5);
                            SetColour(cr, look::kDeepBlueLight);
                            cairo_fill(cr);
                            RoundedRect(cr, 3.5, 6.5, 38, 27, 3);
                            SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.45));
                            cairo_fill_preserve(cr);
                            SetColour(cr, look::kGoldDark);
                            cairo_set_line_width(cr, 1);
                            cairo_stroke(cr);
                        }),
             0, 0}};
}

std::vector<PlacedCel> KeyPanel() {
    return {{look::Draw(kKeyPanelWidth, kKeyPanelHeight,
                        [](cairo_t* cr) {
                            WoodPanel(cr, kScorePanelWidth + 2, 1, kKeyPanelWidth - kScorePanelWidth - 3,
                                      kKeyPanelHeight - 2, 8);
                        }),
             0, 0}};
}

// The two-slot tray the skat is laid into.
std::vector<PlacedCel> Tray() {
    constexpr int kW = 268, kH = 200;
    return {{look::Draw(kW, kH,
                        [](cairo_t* cr) {
                            DrawDialogFrame(cr, kW, kH);
                            for (int slot = 0; slot < 2; slot++) {
                                RoundedRect(cr, (slot == 0 ? 59 : 135) - 3.5, 39 - 3.5, 78, 103, 6);
                                SetColour(cr, look::kInk, 0.35);
                                cairo_fill_preserve(cr);
                                SetColour(cr, look::kGold, 0.5);
                                cairo_set_line_width(cr, 1);
                                cairo_stroke(cr);
                            }
                        }),
             0, 0}};
}

// The Ramsch picture: the word on a wine band, faded in and out over the key panel.
std::vector<PlacedCel> RamschPicture() {
    return {{look::Draw(175 + 360, 62,
                        [](cairo_t* cr) {
                            cairo_translate(cr, 175, 0);
                            RoundedRect(cr, 2, 4, 356, 54, 10);
                            VerticalGradient(cr, 4, 58, look::kWineLight, look::kWine);
                            cairo_fill_preserve(cr);
                            SetColour(cr, look::kGold);
                            cairo_set_line_width(cr, 2);
                            cairo_stroke(cr);
                            look::CentredText(cr, "RAMSCH", 180, 31, 30, look::kTextGold, look::kInk, 2);
                        }),
             0, 0}};
}

std::vector<PlacedCel> Button(const char* caption) {
    return StateCels(
        [caption](Look look) { return PushButton(kButtonWidth, kButtonHeight, look, caption, 6); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skatart OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "skatart")) return 1;
    const Colour ink = look::kInk;
    const std::vector<look::NumberedSprite> sprites = {
        {kWinningMarker, WinningMarker()},
        {kContractIconBase, {{Icon("-", ink, true), 0, 0}}},
        {kContractIconBase + 1, {{Icon("0", ink, true), 0, 0}}},
        {kContractIconBase + 2, {{Icon(kClub, ink, false), 0, 0}}},
        {kContractIconBase + 3, {{Icon(kSpade, ink, false), 0, 0}}},
        {kContractIconBase + 4, {{Icon(kHeart, kRed, false), 0, 0}}},
        {kContractIconBase + 5, {{Icon(kDiamond, kRed, false), 0, 0}}},
        {kForehandTag, Tag("F", look::kDeepBlueLight)},
        {kThirdSeatTag, Tag("R", look::kBaizeLight)},
        {kDealerTag, Tag("D", look::kGoldDark)},
        {kNullIcon, {{Icon("0", ink, true), 0, 0}}},
        {kFirstTag + 4, Tag("M", look::kDeepBlueLight)},
        {kFirstTag + 5, Tag("H", look::kWineLight)},
        {kFirstTag + 6, Tag("S", look::kWineLight)},
        {kFirstTag + 7, Tag("O", look::kWineLight)},
        {kGrandIcon, {{Icon("G", ink, true), 0, 0}}},
        {kSchneiderTag, Tag("Sn", look::kWineLight)},
        {kSchwarzTag, Tag("Sw", look::kInk)},
        {kOpenTag, Tag("Op", look::kDeepBlueLight)},
        {kMultiplier2Tag, Tag("x2", look::kWine)},
        {kMultiplier4Tag, Tag("x4", look::kWine)},
        {kMultiplier8Tag, Tag("x8", look::kWine)},
        {kScorePanel, ScorePanel()},
        {kKeyPanel, KeyPanel()},
        {kKeyFrameValues, Frame(538, 2, 100, 96)},
        {kKeyFrameTrumps, Frame(175, 62, 370, 36)},
        {kKeyFrameContract, Frame(175, 2, 370, 60)},
        {kSkatTray, Tray()},
        {kRamschPicture, RamschPicture()},
        {kKontraButton, Button("Kontra")},
        {kReButton, Button("Re")},
        {kSchenkenButton, Button("Schenken")},
        {kBidSpinField, BidSpinField()},
    };
    if (!look::WriteSprites(folder, sprites, "skatart", false)) return 1;
    // The wheel: the four jacks, the trumps of every suit game, laid square two by two.
    const bool ok = WriteWheelPicture(
        folder, kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            const FanCard jacks[] = {{"J", kClub}, {"J", kSpade}, {"J", kHeart}, {"J", kDiamond}};
            for (int i = 0; i < 4; i++)
                CardAt(cr, cx + (i % 2 == 0 ? -24 : 24) * scale, cy + (i < 2 ? -30 : 30) * scale, 40 * scale,
                       0, jacks[i]);
        },
        "Skat");
    return ok ? 0 : 1;
}
