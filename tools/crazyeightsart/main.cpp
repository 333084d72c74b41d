// Build-time tool: the pictures of the Crazy Eights table. The faces come from a Debian SVG deck
// (kdegames-card-data-kf5), upright and turned for the side seats, with the marked special cards
// of Very Crazy; everything else is drawn with Cairo in the project's look.
//
//   crazyeightsart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightspictures.h"
#include "tools/cardart/svgdeck.h"
#include "tools/cardart/tablefelts.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;
namespace cp = crazy_pictures;

namespace {

// DrawSuitButtons and DrawSuitSign place their pictures by plain numbers that fit this card size,
// such as 76 for a centre 5 pixels right of the 71-wide card, so a new size means changing those
// too.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr const char* kTool = "crazyeightsart";

// The face cels' suits in order: spades, clubs, diamonds, hearts (suit codes 4, 1, 2, 3).
constexpr int kCelSuits[4] = {4, 1, 2, 3};
// Indexed by suit code: 1 clubs, 2 diamonds, 3 hearts, 4 spades. Entry 0 belongs to no suit and
// saves subtracting one.
constexpr const char* kSuitGlyphs[5] = {"", "\u2663", "\u2666", "\u2665", "\u2660"};
constexpr Colour kRed{196, 30, 40};
constexpr Colour kBlack{24, 24, 30};

bool IsRed(int suit) {
    return suit == 2 || suit == 3;
}

// Fixes the tool's name and a last argument of false. The table needs true there, so main calls
// look::WriteSprite itself for it. A false result makes main stop.
bool Write(const fs::path& folder, int number, const std::vector<PlacedCel>& cels) {
    return look::WriteSprite(folder, number, cels, kTool, false);
}

std::vector<PlacedCel> Plain(const std::vector<Picture>& pictures) {
    std::vector<PlacedCel> cels;
    for (const Picture& p : pictures) cels.push_back({p, 0, 0});
    return cels;
}

// ---- Faces

enum class Mark { None, DrawTwo, Skip, DrawFive, Reverse };

// The Very Crazy badge under the card's index: a gold disc that tells what the card does.
Picture MarkFace(const Picture& face, Mark mark) {
    // The badge goes onto a separate picture and the face passed in stays unmarked, because
    // RenderFaces keeps the plain card in its own cel beside the marked one.
    return look::DrawOver(face, [&](cairo_t* cr) {
        // Below the index, in the strip a fanned card keeps in view.
        const double cx = 11, cy = 44, r = 9.5;
        look::Glow(cr, cx, cy + 1, r + 4, look::kInk, 0.35);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 4, cy - 4, 1, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(disc, 0, 1.0, 0.93, 0.62);
        cairo_pattern_add_color_stop_rgb(disc, 1, look::kGold.R(), look::kGold.G(), look::kGold.B());
        cairo_set_source(cr, disc);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(disc);
        look::SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        look::SetColour(cr, look::kInk);
        switch (mark) {
            case Mark::DrawTwo:
                look::CentredText(cr, "+2", cx, cy, 10, look::kInk, look::kInk, 0);
                break;
            case Mark::DrawFive:
                look::CentredText(cr, "+5", cx, cy, 10, look::kWine, look::kWine, 0);
                break;
            case Mark::Skip:
                cairo_set_line_width(cr, 2.2);
                cairo_arc(cr, cx, cy, 5.3, 0, 2 * M_PI);
                cairo_stroke(cr);
                // The bar's ends lie 3.7 out on both axes, about 5.2 from the centre, so it meets
                // the ring of radius 5.3. The ring is stroked first to empty the path, or the two
                // would not be separate figures.
                cairo_move_to(cr, cx - 3.7, cy + 3.7);
                cairo_line_to(cr, cx + 3.7, cy - 3.7);
                cairo_stroke(cr);
                break;
            case Mark::Reverse:
                cairo_set_line_width(cr, 2.0);
                // Two arcs of 0.8 pi leave gaps of 0.2 pi, about 3.3 pixels at this radius, which
                // is room for arrow tips 3 pixels long.
                cairo_arc(cr, cx, cy, 5.3, M_PI * 0.15, M_PI * 0.95);
                cairo_stroke(cr);
                cairo_arc(cr, cx, cy, 5.3, M_PI * 1.15, M_PI * 1.95);
                cairo_stroke(cr);
                // Arrow heads at the ends of the two arcs.
                for (double a : {M_PI * 0.95, M_PI * 1.95}) {
                    // (tx, ty) is the direction in which the angle grows, clockwise on screen
                    // since y points down. The tip lies 3 pixels ahead along it, and the two base
                    // corners lie 2.4 either side along the radius, so the head continues its arc.
                    const double x = cx + 5.3 * std::cos(a), y = cy + 5.3 * std::sin(a);
                    const double tx = -std::sin(a), ty = std::cos(a);
                    cairo_move_to(cr, x + tx * 3.0, y + ty * 3.0);
                    cairo_line_to(cr, x - ty * 2.4, y + tx * 2.4);
                    cairo_line_to(cr, x + ty * 2.4, y - tx * 2.4);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                }
                break;
            case Mark::None:
                break;
        }
    });
}

// The 78 upright cels: suit base + rank - 1, then the marked twos, jacks, queen of spades and
// kings; the cels between stand empty.
bool RenderFaces(SvgDeck& deck, std::vector<Picture>& cels) {
    // A 1 by 1 picture stands in each cel first, so numbers that get no card still exist and the
    // later cels keep their places when Plain turns positions into cels.
    cels.assign(cp::kFaceCels, Picture(1, 1));
    for (int base = 0; base < 4; ++base) {
        const int suit = kCelSuits[base];
        for (int rank = 1; rank <= 13; ++rank) {
            // The queen of spades (base 0, rank 12) is cel 11 and the king of hearts (base 3, rank
            // 13) is cel 51. The reference stays valid because the vector is not resized while it
            // is in use.
            Picture& face = cels[size_t(base * 13 + rank - 1)];
            const std::string id = deck.CardId(suit, rank);
            if (!deck.Render(id, kCardWidth, kCardHeight, face)) {
                std::fprintf(stderr, "%s: %s has no %s\n", kTool, deck.GetPath().c_str(), id.c_str());
                return false;
            }
        }
        // Offsets 1, 10 and 12 are the two, jack and king, rank less one. These lines follow the
        // rank loop because they copy faces it has just rendered, and the marked cels keep the
        // suit order of kCelSuits.
        cels[size_t(cp::kMarkedTwoCel + base)] = MarkFace(cels[size_t(base * 13 + 1)], Mark::DrawTwo);
        cels[size_t(cp::kMarkedJackCel + base)] = MarkFace(cels[size_t(base * 13 + 10)], Mark::Skip);
        cels[size_t(cp::kMarkedKingCel + base)] = MarkFace(cels[size_t(base * 13 + 12)], Mark::Reverse);
    }
    // Cel 11 is the queen of spades because spades stand first in kCelSuits; another suit order
    // would mark another queen.
    cels[size_t(cp::kMarkedQueenOfSpadesCel)] = MarkFace(cels[11], Mark::DrawFive);
    return true;
}

// ---- The back: deep blue with a gold lattice and a large eight.

Picture DrawBack() {
    return look::Draw(kCardWidth, kCardHeight, [](cairo_t* cr) {
        look::RoundedRect(cr, 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 5);
        look::SetColour(cr, look::kCream);
        cairo_fill(cr);
        look::RoundedRect(cr, 4, 4, kCardWidth - 8, kCardHeight - 8, 3);
        look::VerticalGradient(cr, 4, kCardHeight - 4, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        // The clip keeps the lattice, glow and eight inside the blue panel. A clip can be narrowed
        // but not widened, so it is set between save and restore; if it stayed, the gold border
        // stroked afterwards would lose its outer half.
        cairo_save(cr);
        cairo_clip(cr);
        look::SetColour(cr, look::kGold, 0.28);
        cairo_set_line_width(cr, 1);
        // Starting at -96 brings the slanted lines into the lower left corner, and the end does
        // the same on the right. Both directions go into one stroke, so the translucent gold is no
        // denser where lines cross.
        for (int d = -kCardHeight; d < kCardWidth + kCardHeight; d += 9) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + kCardHeight, kCardHeight);
            cairo_move_to(cr, d, kCardHeight);
            cairo_line_to(cr, d + kCardHeight, 0);
        }
        cairo_stroke(cr);
        look::Glow(cr, kCardWidth / 2.0, kCardHeight / 2.0, 28, look::kDeepBlue, 0.9);
        look::CentredText(cr, "8", kCardWidth / 2.0, kCardHeight / 2.0, 40, look::kGold, look::kInk, 2.5);
        cairo_restore(cr);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.2);
        look::RoundedRect(cr, 4, 4, kCardWidth - 8, kCardHeight - 8, 3);
        cairo_stroke(cr);
        look::SetColour(cr, look::kInk, 0.5);
        cairo_set_line_width(cr, 1);
        look::RoundedRect(cr, 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 5);
        cairo_stroke(cr);
    });
}

// ---- Table, panels and signs

// The felt with soft rings where the two piles lie.
Picture DrawTable() {
    const Picture felt = DrawTableFelt(look::kBaize, look::kBaizeLight, 800, 600);
    return look::DrawOver(felt, [](cairo_t* cr) {
        for (int x : {325, 411}) {
            // Each ring stands 6.5 pixels left of x and is 83 wide. The first ends at 401.5 and
            // the second begins at 404.5, so the two stay 3 pixels apart; a wider margin would
            // make them touch.
            look::RoundedRect(cr, x - 6.5, 237.5, kCardWidth + 12, kCardHeight + 12, 8);
            look::SetColour(cr, look::kInk, 0.16);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold, 0.30);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    });
}

Picture DrawStatusPanel() {
    return look::Draw(274, 38, [](cairo_t* cr) {
        look::RoundedRect(cr, 1, 2, 272, 35, 9);
        look::SetColour(cr, look::kInk, 0.45);
        cairo_fill(cr);
        look::RoundedRect(cr, 1, 0.5, 272, 35, 9);
        look::VerticalGradient(cr, 0, 36, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        look::RoundedRect(cr, 4, 3, 266, 12, 6);
        look::SetColour(cr, look::kCream, 0.08);
        cairo_fill(cr);
    });
}

// A round disc with a suit in it; state 0 normal, 1 highlighted, 2 disabled, 3 pressed.
Picture DrawSuitDisc(int suit, int state, double radius) {
    // The 8 leaves 4 pixels on each side of the disc. A radius of 18 gives a size of 44 with the
    // centre at 22, and DrawSuitButtons counts on that.
    const int size = int(radius * 2 + 8);
    return look::Draw(size, size, [&](cairo_t* cr) {
        const double c = size / 2.0, dy = state == 3 ? 1 : 0;
        look::Glow(cr, c, c + 2, radius + 3, look::kInk, state == 2 ? 0.15 : 0.4);
        cairo_arc(cr, c, c + dy, radius, 0, 2 * M_PI);
        const Colour top = state == 1   ? Colour{255, 252, 236}
                           : state == 3 ? Colour{214, 204, 178}
                                        : look::kCream;
        const Colour bottom = state == 3 ? Colour{180, 168, 140} : Colour{222, 208, 170};
        look::VerticalGradient(cr, c - radius, c + radius, top, bottom, state == 2 ? 0.5 : 1);
        cairo_fill_preserve(cr);
        look::SetColour(cr, state == 1 ? look::kGold : look::kGoldDark, state == 2 ? 0.5 : 1);
        cairo_set_line_width(cr, state == 1 ? 2.5 : 1.8);
        cairo_stroke(cr);
        const Colour ink = IsRed(suit) ? kRed : kBlack;
        const Colour shown = state == 2 ? look::Mix(ink, look::kCream, 0.55) : ink;
        look::CentredText(cr, kSuitGlyphs[suit], c, c + dy + 1, radius * 1.35, shown, shown, 0, false);
    });
}

// Button i of spades, clubs, diamonds, hearts sits on one side of the discard pile's top card.
std::vector<PlacedCel> DrawSuitButtons() {
    // This is half the size DrawSuitDisc returns, 18 + 4 = 22, and turns a disc's centre into its
    // corner: the spades disc centred at (35, -6) is placed at (13, -28). The margin there and the
    // 4 here must change together.
    constexpr double kRadius = 18;
    const int half = int(kRadius) + 4;
    // Centres relative to the card's corner: above, left, right, below.
    const int centres[4][2] = {{35, -6}, {-6, 48}, {76, 48}, {35, 102}};
    std::vector<PlacedCel> cels;
    // Cels run suit by suit with the four states inside, so the cel is i * 4 + state; clubs
    // pressed is 1 * 4 + 3 = 7.
    for (int i = 0; i < 4; ++i)
        for (int state : {0, 1, 2, 3})
            cels.push_back(
                {DrawSuitDisc(kCelSuits[i], state, kRadius), centres[i][0] - half, centres[i][1] - half});
    return cels;
}

// The sign of a named suit grows in over the up-card's top right corner, overshoots a little and
// settles at its last cel.
std::vector<PlacedCel> DrawSuitSign(int suit) {
    std::vector<PlacedCel> cels;
    constexpr double kRadius = 20;
    const int size = int(kRadius * 2 + 12);
    for (int i = 0; i < cp::kSuitSignCels; ++i) {
        // Runs from 0 on the first cel to 1 on the last. It needs kSuitSignCels to be at least 2,
        // or the divisor is zero.
        const double t = double(i) / (cp::kSuitSignCels - 1);
        // The scale climbs from 0.2 to 1.2 at t = 0.7, then eases back to 1 at t = 1; the two
        // pieces meet at 1.2, so there is no jump. At its largest the disc has a radius of 24,
        // which fits the 52-pixel picture.
        const double scale = t < 0.7 ? 0.2 + 1.0 * t / 0.7 : 1.2 - 0.2 * (t - 0.7) / 0.3;
        const Picture cel = look::Draw(size, size, [&](cairo_t* cr) {
            const double c = size / 2.0, r = kRadius * scale;
            look::Glow(cr, c, c + 2, r + 5, look::kInk, 0.45);
            cairo_arc(cr, c, c, r, 0, 2 * M_PI);
            look::VerticalGradient(cr, c - r, c + r, Colour{255, 246, 214}, look::kGold);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGoldDark);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            const Colour ink = IsRed(suit) ? kRed : kBlack;
            look::CentredText(cr, kSuitGlyphs[suit], c, c + 1, r * 1.4, ink, ink, 0, false);
        });
        // The picture size is the same for each cel, so a fixed corner of (36, -24) keeps the
        // centre at (62, 2) while the disc grows.
        cels.push_back({cel, 62 - size / 2, 2 - size / 2});
    }
    return cels;
}

// The choose-suit panel: a deep-blue plaque with the four suits in gold-rimmed wells.
Picture DrawChooseSuitPanel() {
    constexpr int kWidth = 176, kHeight = 52;
    return look::Draw(kWidth, kHeight, [](cairo_t* cr) {
        look::RoundedRect(cr, 1, 3, kWidth - 2, kHeight - 4, 10);
        look::SetColour(cr, look::kInk, 0.45);
        cairo_fill(cr);
        look::RoundedRect(cr, 1, 1, kWidth - 2, kHeight - 4, 10);
        look::VerticalGradient(cr, 1, kHeight - 3, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            // Centres at 25, 67, 109 and 151 with a radius of 16 leave 9 pixels free at both ends
            // of the plaque.
            const double cx = 25 + i * 42, cy = (kHeight - 2) / 2.0;
            cairo_arc(cr, cx, cy, 16, 0, 2 * M_PI);
            look::VerticalGradient(cr, cy - 16, cy + 16, look::kCream, Colour{222, 208, 170});
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGoldDark);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            const int suit = kCelSuits[i];
            const Colour ink = IsRed(suit) ? kRed : kBlack;
            look::CentredText(cr, kSuitGlyphs[suit], cx, cy + 1, 21, ink, ink, 0, false);
        }
    });
}

// A round button on the drawn card: a gold disc with an arrow up to the pile (play) or a
// sideways arrow past it (pass). state 0 normal, 1 pressed, 2 disabled, 3 highlighted.
Picture DrawCardButton(bool play, int state) {
    constexpr int kSize = 32;
    return look::Draw(kSize, kSize, [&](cairo_t* cr) {
        // States are numbered differently here than in DrawSuitDisc: 1 is pressed and 3
        // highlighted, where the disc has them the other way round. Pressing lowers the face and
        // its arrow by a pixel while the shadow stays.
        const double c = kSize / 2.0, r = 12.5, dy = state == 1 ? 1 : 0;
        const double alpha = state == 2 ? 0.5 : 1;
        look::Glow(cr, c, c + 2, r + 3, look::kInk, state == 2 ? 0.15 : 0.45);
        cairo_arc(cr, c, c + dy, r, 0, 2 * M_PI);
        const Colour face = play ? look::kBaizeLight : look::kWineLight;
        const Colour top = state == 3   ? look::Mix(face, look::kCream, 0.3)
                           : state == 1 ? look::Mix(face, look::kInk, 0.2)
                                        : face;
        const Colour bottom = look::Mix(top, look::kInk, 0.35);
        look::VerticalGradient(cr, c - r, c + r, top, bottom, alpha);
        cairo_fill_preserve(cr);
        look::SetColour(cr, state == 3 ? look::kGold : look::kGoldDark, alpha);
        cairo_set_line_width(cr, state == 3 ? 2.2 : 1.6);
        cairo_stroke(cr);
        look::SetColour(cr, state == 2 ? look::Mix(look::kCream, look::kInk, 0.4) : look::kCream);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const double y = c + dy;
        if (play) {
            cairo_move_to(cr, c, y + 6);
            cairo_line_to(cr, c, y - 5);
            cairo_stroke(cr);
            cairo_move_to(cr, c - 5, y - 1);
            cairo_line_to(cr, c, y - 6.5);
            cairo_line_to(cr, c + 5, y - 1);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, c - 6, y);
            cairo_line_to(cr, c + 4, y);
            cairo_stroke(cr);
            cairo_move_to(cr, c, y - 5);
            cairo_line_to(cr, c + 5.5, y);
            cairo_line_to(cr, c, y + 5);
            cairo_stroke(cr);
            cairo_move_to(cr, c + 7, y - 6);
            cairo_line_to(cr, c + 7, y + 6);
            cairo_stroke(cr);
        }
    });
}

// Placed at the drawn card's corner + 30: the play button on its left half, the pass button on
// its right half.
std::vector<PlacedCel> DrawCardButtons(bool play) {
    std::vector<PlacedCel> cels;
    // A button is 32 wide, so play covers x from -28 to 4 and pass begins at 5, leaving them side
    // by side without overlap.
    for (int state : {0, 1, 2, 3}) cels.push_back({DrawCardButton(play, state), play ? -28 : 5, -6});
    return cels;
}

// The round panel behind the direction arrow.
constexpr int kDialSize = 84;

Picture DrawDirectionPanel() {
    // The panel and the arrows share one picture size and centre, so they line up when put at the
    // same place. The blue well has a radius of 30, and the arrows reach about 27.5.
    return look::Draw(kDialSize, kDialSize, [](cairo_t* cr) {
        const double c = kDialSize / 2.0;
        look::Glow(cr, c, c + 3, c, look::kInk, 0.45);
        cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
        look::VerticalGradient(cr, 4, kDialSize - 4, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, c, c, c - 12, 0, 2 * M_PI);
        look::SetColour(cr, look::kDeepBlue);
        cairo_fill(cr);
    });
}

// A ring of arrows turning clockwise, or the other way for a reversed game.
Picture DrawDirectionArrow(bool reversed) {
    return look::Draw(kDialSize, kDialSize, [&](cairo_t* cr) {
        const double c = kDialSize / 2.0, r = 21;
        cairo_translate(cr, c, c);
        // Mirroring x turns the clockwise ring into a counter-clockwise one, so both directions
        // share the arithmetic below. It has to follow the move to the centre, or the ring would
        // land left of the picture.
        if (reversed) cairo_scale(cr, -1, 1);
        look::SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 4.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 3; ++k) {
            // The arcs start a third of a turn apart and stop 0.75 radians short of the next
            // start, about 16 pixels at this radius. The head takes 9 of them, which keeps it
            // clear of the next tail.
            const double a0 = k * 2 * M_PI / 3 - M_PI / 2 + 0.25, a1 = a0 + 2 * M_PI / 3 - 0.75;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, r, a0, a1);
            cairo_stroke(cr);
            const double x = r * std::cos(a1), y = r * std::sin(a1);
            // As in MarkFace's reverse badge, this is the clockwise tangent: the tip goes ahead
            // along it and the base lies across the ring's line.
            const double tx = -std::sin(a1), ty = std::cos(a1);
            cairo_move_to(cr, x + tx * 9, y + ty * 9);
            cairo_line_to(cr, x - std::cos(a1) * 6.5, y - std::sin(a1) * 6.5);
            cairo_line_to(cr, x + std::cos(a1) * 6.5, y + std::sin(a1) * 6.5);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    });
}

// The main menu's wheel picture: the four eights fanned.
bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, cp::kWheel,
        [](cairo_t* cr, double cx, double cy, double scale) {
            // The order alternates black and red, so neighbouring eights in the fan differ in
            // colour.
            Fan(cr, cx, cy, 46 * scale, {{"8", kClub}, {"8", kDiamond}, {"8", kSpade}, {"8", kHeart}}, 0.3);
        },
        "Crazy Eights");
}

}  // namespace

// Steps run in order and the first failure ends the tool: exit code 2 for a wrong number of
// arguments, 1 for a folder, deck, card or write that fails, 0 once the whole set is written.
// Sprites written before a failure are not removed here.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crazyeightsart OUTPUT_FOLDER KDE_CARDDECKS_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Has to come before the first write, since emptying the folder later would take this run's
    // own sprites.
    if (!look::EmptyOutputFolder(folder, {"tex"}, kTool)) return 1;
    SvgDeck deck;
    const std::string path = std::string(argv[2]) + "/svg-nicu-white/white.svgz";
    if (!deck.Open(path, SvgDeck::Layout::Elements, 0)) {
        std::fprintf(stderr, "%s: cannot open %s\n", kTool, path.c_str());
        return 1;
    }
    std::vector<Picture> faces;
    if (!RenderFaces(deck, faces)) return 1;
    // Upright, turned a quarter clockwise for the left seat and counter-clockwise for the right.
    const int turns[3] = {0, 1, 3};
    const int numbers[3] = {cp::kFacesUpright, cp::kFacesLeft, cp::kFacesRight};
    for (int v = 0; v < 3; ++v) {
        std::vector<Picture> turned;
        // The turned sets are made from the finished faces, badges included, so cel n is the same
        // card in all three sprites. Three clockwise quarters equal one counter-clockwise.
        for (const Picture& face : faces) turned.push_back(RotateQuarterTurns(face, turns[v]));
        if (!Write(folder, numbers[v], Plain(turned))) return 1;
    }
    // Back cel k is the back turned k quarters counter-clockwise.
    const Picture back = DrawBack();
    std::vector<Picture> backs;
    for (int k = 0; k < 4; ++k) backs.push_back(RotateQuarterTurns(back, -k));
    if (!Write(folder, cp::kCardBack, Plain(backs))) return 1;

    const Picture table = DrawTable();
    if (!look::WriteSprite(folder, cp::kTable, {{table, 0, 0}}, kTool, true)) return 1;
    if (!Write(folder, cp::kStatusPanel, {{DrawStatusPanel(), 0, 0}})) return 1;
    if (!Write(folder, cp::kSuitButtons, DrawSuitButtons())) return 1;
    const int signs[4][2] = {{cp::kSuitSignClubs, 1},
                             {cp::kSuitSignDiamonds, 2},
                             {cp::kSuitSignHearts, 3},
                             {cp::kSuitSignSpades, 4}};
    for (const auto& sign : signs)
        if (!Write(folder, sign[0], DrawSuitSign(sign[1]))) return 1;
    // The player's own design fades the named suit's sign in at once: the grown sign's last cel.
    for (const auto& sign : signs) {
        // Draws the whole growing set again to take its last cel, where the scale is back to 1.
        // The sprite number is the base plus the suit code, so the codes must stay 1 to 4.
        std::vector<PlacedCel> grown = DrawSuitSign(sign[1]);
        if (!Write(folder, cp::kPlainSuitSignBase + sign[1], {grown.back()})) return 1;
    }
    static_assert(cp::kPlainSuitSignBase + 1 == cp::kSuitSignBlank,
                  "the hidden sign's picture is the clubs one");
    if (!Write(folder, cp::kChooseSuitPanel, {{DrawChooseSuitPanel(), 0, 0}})) return 1;
    if (!Write(folder, cp::kMauMauPlayButton, DrawCardButtons(true))) return 1;
    if (!Write(folder, cp::kMauMauPassButton, DrawCardButtons(false))) return 1;
    if (!Write(folder, cp::kDirectionPanel, {{DrawDirectionPanel(), 0, 0}})) return 1;
    if (!Write(folder, cp::kDirectionForward, {{DrawDirectionArrow(false), 0, 0}})) return 1;
    if (!Write(folder, cp::kDirectionReversed, {{DrawDirectionArrow(true), 0, 0}})) return 1;
    if (!WriteWheel(folder)) return 1;
    return 0;
}
