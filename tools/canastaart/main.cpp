// Build-time tool: the pictures of Canasta that the game names itself, drawn with Cairo in the
// project's look: the main menu's wheel picture, both teams' meld racks with their meld views,
// rank captions and digits, the Undo, Ask partner and End hand buttons, the frozen-pile marker
// and the bases under the piles.
//
//   canastaart OUTPUT_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Card/canasta/canastapictures.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

constexpr int kMeldWidth = 40;
constexpr int kMeldHeight = 44;
constexpr int kDigitWidth = 9;
constexpr int kDigitHeight = 13;

// The kinds of meld view.
enum MeldLook { kEmpty, kShort, kLong, kThrees };

// A meld view: a slot on the rack, a small card stack for a meld, a gold-edged canasta; a wild
// card shows as a gold corner. Pressed sits darker, highlighted glows.
Picture MeldView(MeldLook kind, bool wild, const char* label, const Colour& labelColour, Look state) {
    return Draw(kMeldWidth, kMeldHeight, [=](cairo_t* cr) {
        const double w = kMeldWidth;
        const double h = kMeldHeight;
        if (state == kHighlighted) {
            RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
            SetColour(cr, look::kGold, 0.9);
            cairo_fill(cr);
        }
        RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 5);
        if (kind == kEmpty) {
            SetColour(cr, look::kBaize, 0.55);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kCream, 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        } else {
            Colour face = kind == kLong ? (wild ? look::kDeepBlueLight : look::kWineLight) : look::kCream;
            if (state == kPressed) face = Mix(face, look::kInk, 0.25);
            if (kind != kLong) {
                // The stack's edge behind the top card.
                RoundedRect(cr, 5.5, 1.5, w - 7, h - 7, 4);
                SetColour(cr, Mix(face, look::kInk, 0.2));
                cairo_fill(cr);
                RoundedRect(cr, 2.5, 3.5, w - 7, h - 6, 4);
            }
            SetColour(cr, face);
            cairo_fill_preserve(cr);
            SetColour(cr, kind == kLong ? look::kGold : look::kGoldDark);
            cairo_set_line_width(cr, kind == kLong ? 2 : 1);
            cairo_stroke(cr);
            if (wild) {
                cairo_move_to(cr, w - 14, 3);
                cairo_line_to(cr, w - 3, 3);
                cairo_line_to(cr, w - 3, 14);
                cairo_close_path(cr);
                SetColour(cr, look::kGold);
                cairo_fill(cr);
            }
        }
        if (label) Text(cr, label, w / 2, 11, 10, labelColour, true);
    });
}

std::vector<Cel> MeldCels(MeldLook kind, bool wild, const char* label = nullptr,
                          const Colour& labelColour = look::kInk) {
    return StateCels([=](Look state) { return MeldView(kind, wild, label, labelColour, state); });
}

// The rank captions of rows 4 to 14, one cel each, written at the top of the view.
std::vector<Cel> RankCaptions() {
    static const char* const kRanks[] = {"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::vector<Cel> cels;
    for (const char* rank : kRanks)
        cels.push_back(
            {Draw(kMeldWidth, 18, [rank](cairo_t* cr) { Text(cr, rank, 14, 11, 11, look::kInk, true); }), 0,
             0});
    return cels;
}

// The digits 0 to 9 on a small cream chip.
std::vector<Cel> Digits() {
    std::vector<Cel> cels;
    for (int d = 0; d < 10; d++) {
        const std::string text = std::to_string(d);
        cels.push_back({Draw(kDigitWidth, kDigitHeight,
                             [text](cairo_t* cr) {
                                 RoundedRect(cr, 0.5, 0.5, kDigitWidth - 1, kDigitHeight - 1, 2);
                                 SetColour(cr, look::kCream, 0.95);
                                 cairo_fill(cr);
                                 Text(cr, text.c_str(), kDigitWidth / 2.0, kDigitHeight / 2.0 + 0.5, 10,
                                      look::kInk, true);
                             }),
                        0, 0});
    }
    return cels;
}

// A rack: the wooden board the team's meld views lie on.
std::vector<Cel> Rack(int width, int height) {
    return {
        {Draw(width, height, [=](cairo_t* cr) { WoodPanel(cr, 0.5, 0.5, width - 1, height - 1, 8); }), 0, 0}};
}

// The frozen-pile marker: an ice-blue badge with a six-armed star; the same in every state.
std::vector<Cel> FrozenMarker() {
    constexpr int kSize = 28;
    const Picture badge = Draw(kSize, kSize, [](cairo_t* cr) {
        const double c = kSize / 2.0;
        cairo_arc(cr, c, c, c - 1, 0, 2 * M_PI);
        SetColour(cr, look::kTextSky);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kDeepBlue);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        for (int arm = 0; arm < 6; arm++) {
            const double a = arm * M_PI / 3;
            cairo_move_to(cr, c, c);
            cairo_line_to(cr, c + 9 * std::cos(a), c + 9 * std::sin(a));
        }
        cairo_stroke(cr);
    });
    return {{badge, 0, 0}, {badge, 0, 0}, {badge, 0, 0}, {badge, 0, 0}};
}

// The base under a pile: a darker inset of the felt.
std::vector<Cel> PileBase() {
    constexpr int kWidth = 82;
    constexpr int kHeight = 108;
    return {{Draw(kWidth, kHeight,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 7);
                      SetColour(cr, look::kInk, 0.28);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGoldDark, 0.8);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

std::vector<Cel> WordButton(const char* word, int width, int height) {
    return StateCels([=](Look look) { return PushButton(width, height, look, word, 6); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: canastaart OUTPUT_FOLDER\n");
        return 2;
    }
    namespace p = canasta_pictures;
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "canastaart")) return 1;
    // The wheel: a canasta, a meld of seven sevens squared up on the table.
    bool ok = WriteWheelPicture(
        folder, p::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Row(cr, cx - 126 * scale, cy - 34 * scale, 40 * scale,
                {{"7", kHeart},
                 {"7", kClub},
                 {"7", kDiamond},
                 {"7", kSpade},
                 {"7", kHeart},
                 {"7", kDiamond},
                 {"7", kClub}},
                34 * scale, 3 * scale);
        },
        "Canasta");
    ok = ok && WriteSprite(folder, p::kMeldEmpty, MeldCels(kEmpty, false));
    ok = ok && WriteSprite(folder, p::kMeldShort, MeldCels(kShort, false));
    ok = ok && WriteSprite(folder, p::kMeldShort + 1, MeldCels(kShort, true));
    ok = ok && WriteSprite(folder, p::kRedThreesEmpty, MeldCels(kEmpty, false, "3", look::kWineLight));
    ok = ok && WriteSprite(folder, p::kRedThrees, MeldCels(kShort, false, "3", look::kWine));
    ok = ok && WriteSprite(folder, p::kBlackThreesEmpty, MeldCels(kEmpty, false, "3", look::kInk));
    ok = ok && WriteSprite(folder, p::kBlackThrees, MeldCels(kShort, false, "3", look::kInk));
    ok = ok && WriteSprite(folder, p::kMeldLong, MeldCels(kLong, false));
    ok = ok && WriteSprite(folder, p::kMeldLong + 1, MeldCels(kLong, true));
    ok = ok && WriteSprite(folder, p::kRankCaption, RankCaptions());
    ok = ok && WriteSprite(folder, p::kDigits, Digits());
    ok = ok && WriteSprite(folder, p::kFrozenMarker, FrozenMarker());
    ok = ok && WriteSprite(folder, p::kUndoButton, WordButton("Undo", 90, 24));
    ok = ok && WriteSprite(folder, p::kAskButton, WordButton("Ask partner", 96, 24));
    ok = ok && WriteSprite(folder, p::kEndHandButton, WordButton("End hand", 92, 26));
    ok = ok && WriteSprite(folder, p::kRackOurs, Rack(324, 98));
    ok = ok && WriteSprite(folder, p::kRackTheirs, Rack(100, 324));
    ok = ok && WriteSprite(folder, p::kPileBase, PileBase());
    return ok ? 0 : 1;
}
