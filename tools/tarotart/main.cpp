// Build-time tool: the pictures of Tarot that the game names itself. The 78-card deck takes its
// pips, valets, dames and rois from Debian's standard SVG deck; the cavaliers, the 21 trumps and
// the excuse are drawn here with Cairo on the same card, each trump with a large number. Each
// face set is written for the four seats (upright, then turned a quarter at a time) as the card
// tool does; the back has one cel a seat. Also the shading of a card that may not be played, the
// plaque tags, the poignee, score and small panels, the chien's panel of the bidding, and the
// wheel picture.
//
//   tarotart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER
#include <cairo.h>
#include <algorithm>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/tarot/tarotpictures.h"
#include "tools/cardart/svgdeck.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;

namespace {

using namespace menuart;
using look::PlacedCel;

constexpr int kCardW = 71;
constexpr int kCardH = 96;
constexpr int kSeats = 4;
// The suits in cel order: spades, hearts, diamonds, clubs (the deck's suit numbers 4 to 1).
constexpr int kSuitOrder[4] = {4, 3, 2, 1};
const char* const kSuitGlyph[5] = {"", kClub, kDiamond, kHeart, kSpade};
constexpr Colour kRed{190, 30, 40};
constexpr Colour kPaper{252, 250, 244};
constexpr Colour kTrumpPaper{250, 242, 218};

void CardOutline(cairo_t* cr, const Colour& paper) {
    RoundedRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, 5);
    SetColour(cr, paper);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kInk, 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Text at a corner and turned half round at the opposite one.
void CornerText(cairo_t* cr, const char* text, double size, const Colour& ink) {
    look::CentredText(cr, text, 9, 10, size, ink, ink, 0);
    cairo_save(cr);
    cairo_translate(cr, kCardW, kCardH);
    cairo_rotate(cr, M_PI);
    look::CentredText(cr, text, 9, 10, size, ink, ink, 0);
    cairo_restore(cr);
}

// The cavalier: a knight over its suit, with "C" and the suit at the corners.
Picture Cavalier(int suit) {
    const Colour ink = suit == 2 || suit == 3 ? kRed : look::kInk;
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        CardOutline(cr, kPaper);
        RoundedRect(cr, 12, 20, kCardW - 24, kCardH - 40, 3);
        VerticalGradient(cr, 20, kCardH - 20, look::Mix(kPaper, look::kGold, 0.35),
                         look::Mix(kPaper, ink, 0.12));
        cairo_fill_preserve(cr);
        SetColour(cr, ink, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        look::CentredText(cr, "\u265e", kCardW / 2.0, kCardH / 2.0 - 7, 34, ink, ink, 0, false);
        look::CentredText(cr, kSuitGlyph[suit], kCardW / 2.0, kCardH / 2.0 + 18, 14, ink, ink, 0, false);
        CornerText(cr, "C", 11, ink);
        cairo_save(cr);
        look::CentredText(cr, kSuitGlyph[suit], 9, 22, 9, ink, ink, 0, false);
        cairo_translate(cr, kCardW, kCardH);
        cairo_rotate(cr, M_PI);
        look::CentredText(cr, kSuitGlyph[suit], 9, 22, 9, ink, ink, 0, false);
        cairo_restore(cr);
    });
}

// A trump: a cream card with a gold frame, its number large in the middle and at the corners.
Picture Trump(int number) {
    const std::string text = std::to_string(number);
    return look::Draw(kCardW, kCardH, [&](cairo_t* cr) {
        CardOutline(cr, kTrumpPaper);
        RoundedRect(cr, 5, 5, kCardW - 10, kCardH - 10, 3);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, 14, 24, kCardW - 28, kCardH - 48, 4);
        SetColour(cr, look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const bool bout = number == 1 || number == 21;
        look::CentredText(cr, text.c_str(), kCardW / 2.0, kCardH / 2.0, number < 10 ? 30 : 24,
                          bout ? look::kGold : look::kCream, look::kInk, 0);
        look::CentredText(cr, text.c_str(), 14, 14, 11, look::kInk, look::kInk, 0);
        cairo_save(cr);
        cairo_translate(cr, kCardW, kCardH);
        cairo_rotate(cr, M_PI);
        look::CentredText(cr, text.c_str(), 14, 14, 11, look::kInk, look::kInk, 0);
        cairo_restore(cr);
    });
}

// The excuse: a star on a wine ground.
Picture Excuse() {
    return look::Draw(kCardW, kCardH, [](cairo_t* cr) {
        CardOutline(cr, kTrumpPaper);
        RoundedRect(cr, 8, 8, kCardW - 16, kCardH - 16, 4);
        VerticalGradient(cr, 8, kCardH - 8, look::kWineLight, look::kWine);
        cairo_fill(cr);
        look::StarPath(cr, kCardW / 2.0, kCardH / 2.0, 22, 9);
        SetColour(cr, look::kGold);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kInk, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        look::CentredText(cr, "\u2605", 14, 15, 10, look::kGold, look::kGold, 0, false);
        cairo_save(cr);
        cairo_translate(cr, kCardW, kCardH);
        cairo_rotate(cr, M_PI);
        look::CentredText(cr, "\u2605", 14, 15, 10, look::kGold, look::kGold, 0, false);
        cairo_restore(cr);
    });
}

// The 78 upright faces in cel order.
bool DrawFaces(const std::string& kdeFolder, std::vector<Picture>& faces) {
    SvgDeck deck;
    if (!deck.Open(kdeFolder + "/svg-standard/standard.svgz", SvgDeck::Layout::Elements, 0.5)) return false;
    for (int suit : kSuitOrder) {
        for (int rank = 1; rank <= 14; rank++) {
            if (rank == 12) {
                faces.push_back(Cavalier(suit));
                continue;
            }
            // Valet, dame and roi are the deck's jack, queen and king.
            const int deckRank = rank <= 11 ? rank : rank - 1;
            Picture face;
            if (!deck.Render(deck.CardId(suit, deckRank), kCardW, kCardH, face)) {
                std::fprintf(stderr, "tarotart: the deck has no %s\n", deck.CardId(suit, deckRank).c_str());
                return false;
            }
            faces.push_back(std::move(face));
        }
    }
    for (int number = 1; number <= 21; number++) faces.push_back(Trump(number));
    faces.push_back(Excuse());
    return faces.size() == size_t(tarot_pictures::kFaceCels);
}

bool WriteFaces(const fs::path& folder, const std::vector<Picture>& faces) {
    for (int variant = 0; variant < kSeats; variant++) {
        std::vector<PlacedCel> cels;
        for (const Picture& face : faces) cels.push_back({RotateQuarterTurns(face, variant), 0, 0});
        if (!look::WriteSprite(folder, tarot_pictures::kFaces + variant, cels, "tarotart", false))
            return false;
    }
    return true;
}

// The back: a deep-blue lattice with a gold star; cel k turned k quarters counter-clockwise.
std::vector<PlacedCel> Back() {
    const Picture upright = look::Draw(kCardW, kCardH, [](cairo_t* cr) {
        CardOutline(cr, kPaper);
        RoundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 3);
        SetColour(cr, look::kDeepBlue);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        SetColour(cr, look::kDeepBlueLight);
        cairo_set_line_width(cr, 1);
        for (int d = -kCardH; d < kCardW + kCardH; d += 8) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + kCardH, kCardH);
            cairo_move_to(cr, d, kCardH);
            cairo_line_to(cr, d + kCardH, 0);
        }
        cairo_stroke(cr);
        cairo_reset_clip(cr);
        look::StarPath(cr, kCardW / 2.0, kCardH / 2.0, 16, 7);
        SetColour(cr, look::kGold);
        cairo_fill(cr);
    });
    std::vector<PlacedCel> cels;
    for (int cel = 0; cel < kSeats; cel++) cels.push_back({RotateQuarterTurns(upright, -cel), 0, 0});
    return cels;
}

// The shading laid over a card that may not be played: upright and on its side.
std::vector<PlacedCel> Shading() {
    auto shade = [](int w, int h) {
        return look::Draw(w, h, [w, h](cairo_t* cr) {
            RoundedRect(cr, 0, 0, w, h, 5);
            SetColour(cr, look::kInk, 0.45);
            cairo_fill(cr);
        });
    };
    return {{shade(kCardW, kCardH), 0, 0}, {shade(kCardH, kCardW), 0, 0}};
}

// A plaque tag: a gold chip with a letter.
std::vector<PlacedCel> Tag(const char* letter, const Colour& chip) {
    constexpr int kSize = 18;
    Picture tag = look::Draw(kSize, kSize, [&](cairo_t* cr) {
        const double c = kSize / 2.0;
        cairo_arc(cr, c, c + 0.5, c - 0.5, 0, 2 * M_PI);
        SetColour(cr, look::kInk, 0.5);
        cairo_fill(cr);
        cairo_arc(cr, c, c, c - 1.5, 0, 2 * M_PI);
        VerticalGradient(cr, 1, kSize - 1, chip, look::Mix(chip, look::kInk, 0.35));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        look::CentredText(cr, letter, c, c + 0.5, 10, look::kCream, look::kInk, 1.5);
    });
    return {{tag, 0, 0}};
}

std::vector<PlacedCel> Panel(int w, int h) {
    return {{look::Draw(w, h, [w, h](cairo_t* cr) { WoodPanel(cr, 1, 1, w - 2, h - 2, 8); }), 0, 0}};
}

// The taker's mark beside a line of the score panel.
std::vector<PlacedCel> TakerMark() {
    return {{look::Draw(5, 16,
                        [](cairo_t* cr) {
                            cairo_move_to(cr, 0, 3);
                            cairo_line_to(cr, 5, 8);
                            cairo_line_to(cr, 0, 13);
                            cairo_close_path(cr);
                            SetColour(cr, look::kGold);
                            cairo_fill(cr);
                        }),
             0, 0}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarotart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "tarotart")) return 1;
    std::vector<Picture> faces;
    if (!DrawFaces(argv[2], faces) || !WriteFaces(folder, faces)) return 1;
    const std::vector<look::NumberedSprite> sprites = {
        {tarot_pictures::kBack, Back()},
        {tarot_pictures::kShading, Shading()},
        {tarot_pictures::kChelemTag, Tag("C", look::kGold)},
        {tarot_pictures::kMisereTag, Tag("M", look::kWineLight)},
        {tarot_pictures::kPoigneeTag, Tag("P", look::kDeepBlueLight)},
        {tarot_pictures::kPoigneePanel, Panel(390, 200)},
        {tarot_pictures::kScorePanel, Panel(148, 100)},
        {tarot_pictures::kTakerMark, TakerMark()},
        {tarot_pictures::kSmallPanel, Panel(173, 56)},
        {tarot_pictures::kChienBiddingPanel,
         {{look::Draw(tarot_pictures::kChienBiddingPanelWidth, tarot_pictures::kChienBiddingPanelHeight,
                      [](cairo_t* cr) {
                          DrawDialogFrame(cr, tarot_pictures::kChienBiddingPanelWidth,
                                          tarot_pictures::kChienBiddingPanelHeight);
                      }),
           0, 0}}},
    };
    if (!look::WriteSprites(folder, sprites, "tarotart", false)) return 1;
    // The wheel: the tall cards of the game, the 1 and the 21 of trumps either side of the
    // excuse with its star.
    const bool ok = WriteWheelPicture(
        folder, tarot_pictures::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            struct Tall {
                const char* numeral;
                bool excuse;
                double dx, angle;
            };
            const Tall cards[] = {{"1", false, -62, -0.16}, {"21", false, 62, 0.16}, {"\u2605", true, 0, 0}};
            const double w = 50 * scale, h = 96 * scale;
            for (const Tall& card : cards) {
                cairo_save(cr);
                cairo_translate(cr, cx + card.dx * scale, cy + 4 * scale);
                cairo_rotate(cr, card.angle);
                cairo_translate(cr, -w / 2, -h / 2);
                look::RoundedRect(cr, 1, 2, w, h, w * 0.1);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
                cairo_fill(cr);
                look::RoundedRect(cr, 0, 0, w, h, w * 0.1);
                look::SetColour(cr, {252, 250, 242});
                cairo_fill(cr);
                // A gold frame round a tinted field, the numeral or the star large in it.
                look::RoundedRect(cr, w * 0.1, w * 0.1, w * 0.8, h - w * 0.2, w * 0.06);
                look::SetColour(cr, card.excuse ? look::Colour{214, 226, 244} : look::Colour{246, 226, 190});
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kGoldDark);
                cairo_set_line_width(cr, std::max(1.0, 2 * scale));
                cairo_stroke(cr);
                look::CentredText(cr, card.numeral, w / 2, h / 2, (card.excuse ? 34 : 24) * scale,
                                  card.excuse ? look::Colour{40, 64, 140} : look::kInk, look::kInk, 0);
                cairo_restore(cr);
            }
        },
        "Tarot");
    return ok ? 0 : 1;
}
