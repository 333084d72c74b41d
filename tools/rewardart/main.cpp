// Build-time tool: draws the rewards' pictures with Cairo in the project's look: the rewards
// dialog with its navigation bar and home buttons, the catalogue book with its cells, tabs and
// headers, the checklist and ledger pages, the space maker's panel, and every catalogue item's
// picture: decorations with their animation cels, the cuckoo clock and its overlay, name
// plaques, card-table items, face-maker pieces and background thumbnails.
//
//   rewardart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/rewardart/tableobjects.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;
using rewardart::Ball;
using rewardart::Base;

namespace {

constexpr int W = 800;
constexpr int H = 600;
constexpr int kBarTop = 560;

std::vector<look::NumberedSprite> g_sprites;

void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

PlacedCel At(int x, int y, int w, int h, const std::function<void(cairo_t*)>& draw) {
    return {look::Draw(w, h, draw), x, y};
}

Colour Hue(double h, double s = 0.6, double v = 0.85) {
    const double c = v * s, hp = std::fmod(h, 1.0) * 6, x = c * (1 - std::fabs(std::fmod(hp, 2) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = v - c;
    return {uint8_t((r + m) * 255), uint8_t((g + m) * 255), uint8_t((b + m) * 255)};
}

void Text(cairo_t* cr, const char* text, double x, double y, double size, const Colour& c, bool bold = true,
          bool centred = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    look::SetColour(cr, c);
    cairo_show_text(cr, text);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& top,
           const Colour& bottom) {
    look::RoundedRect(cr, x, y, w, h, r);
    look::VerticalGradient(cr, y, y + h, top, bottom);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGold, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The four state cels of a button: normal, pressed (a pixel lower, darker), disabled (faded),
// highlighted (lighter); with lit true the gold-rimmed cels of the current choice.
std::vector<PlacedCel> ButtonCels(int x, int y, int w, int h, const char* label, bool withLit,
                                  const std::function<void(cairo_t*, int, int)>& icon = nullptr) {
    std::vector<PlacedCel> cels;
    for (int lit = 0; lit < (withLit ? 2 : 1); ++lit)
        for (int state = 0; state < 4; ++state) {
            cels.push_back(At(x, y + (state == 1 ? 1 : 0), w, h, [&](cairo_t* cr) {
                Colour top = lit ? look::kGold : look::kDeepBlueLight,
                       bottom = lit ? look::kGoldDark : look::kDeepBlue;
                if (state == 1)
                    top = look::Mix(top, look::kInk, 0.3), bottom = look::Mix(bottom, look::kInk, 0.3);
                if (state == 3) top = look::Mix(top, look::kCream, 0.25);
                look::RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
                look::VerticalGradient(cr, 0, h, top, bottom, state == 2 ? 0.45 : 1);
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kInk, 0.8);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_move_to(cr, 7, 2.5);
                cairo_line_to(cr, w - 7, 2.5);
                look::SetColour(cr, look::kCream, 0.35);
                cairo_stroke(cr);
                if (icon) icon(cr, w, h);
                if (label)
                    Text(cr, label, w / 2.0, h / 2.0 + 5, 13, lit ? look::kInk : look::kCream, true, true);
            }));
        }
    return cels;
}

void Arrow(cairo_t* cr, double cx, double cy, double size, int direction, const Colour& c) {
    const double d = direction > 0 ? 1 : -1;
    cairo_move_to(cr, cx + d * size, cy);
    cairo_line_to(cr, cx - d * size * 0.6, cy - size * 0.8);
    cairo_line_to(cr, cx - d * size * 0.6, cy + size * 0.8);
    cairo_close_path(cr);
    look::SetColour(cr, c);
    cairo_fill(cr);
}

// The reward tag in the lower right corner: its wooden body with the fold button at the left
// end, the balance well, the recent-rewards box (one row, or four while pointed at), the
// sparkle over the button, and the body sliding in and out as it opens and closes. It keeps to
// the screen's last 22 rows, below the tables' buttons and the human seat's plaque buttons.
constexpr int kTagX = 448;
constexpr int kTagY = 578;
constexpr int kTagW = W - kTagX;
constexpr int kTagH = H - kTagY;

void TagBody(cairo_t* cr) {
    look::RoundedRect(cr, 0, 0, kTagW + 12, kTagH + 12, 10);
    look::VerticalGradient(cr, 0, kTagH, look::kWoodLight, look::kWood);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGold, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 2.5);
    cairo_line_to(cr, kTagW, 2.5);
    look::SetColour(cr, look::kCream, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void BalanceWell(cairo_t* cr, double x, double y) {
    look::RoundedRect(cr, x, y, 104, 18, 5);
    look::SetColour(cr, look::kInk, 0.6);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGoldDark, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, x + 11, y + 9, 6, 0, 2 * M_PI);
    look::VerticalGradient(cr, y + 3, y + 15, look::kGold, look::kGoldDark);
    cairo_fill(cr);
    look::StarPath(cr, x + 11, y + 9, 3.5, 1.5);
    look::SetColour(cr, look::kWood);
    cairo_fill(cr);
}

void RowWell(cairo_t* cr, double x, double y, double w, double h) {
    look::RoundedRect(cr, x, y, w, h, 5);
    look::SetColour(cr, look::kInk, 0.55);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGoldDark, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void FoldArrow(cairo_t* cr, double cx, double cy, int direction, const Colour& c) {
    const double d = direction;
    cairo_move_to(cr, cx - 3 * d, cy - 6);
    cairo_line_to(cr, cx + 3 * d, cy);
    cairo_line_to(cr, cx - 3 * d, cy + 6);
    look::SetColour(cr, c);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The fold button's four state cels, pointing the way the tag will go.
std::vector<PlacedCel> FoldButton(int x, int y, int w, int h, int direction) {
    std::vector<PlacedCel> cels;
    for (int state = 0; state < 4; ++state)
        cels.push_back(At(x, y + (state == 1 ? 1 : 0), w, h, [=](cairo_t* cr) {
            Colour top = look::kGold, bottom = look::kGoldDark;
            if (state == 1)
                top = look::Mix(top, look::kInk, 0.3), bottom = look::Mix(bottom, look::kInk, 0.3);
            if (state == 3) top = look::Mix(top, look::kCream, 0.35);
            look::RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
            look::VerticalGradient(cr, 0, h, top, bottom, state == 2 ? 0.45 : 1);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kInk, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            FoldArrow(cr, w / 2.0, h / 2.0, direction, look::kWood);
        }));
    return cels;
}

// The whole open tag drawn at (0, 0) of the body, for the sliding cels.
void WholeTag(cairo_t* cr) {
    TagBody(cr);
    BalanceWell(cr, 470 - kTagX, 581 - kTagY);
    RowWell(cr, 603 - kTagX, 581 - kTagY, 192, 18);
    cairo_save(cr);
    cairo_translate(cr, 451 - kTagX, 580 - kTagY);
    look::RoundedRect(cr, 1, 1, 16, 18, 5);
    look::VerticalGradient(cr, 0, 20, look::kGold, look::kGoldDark);
    cairo_fill(cr);
    FoldArrow(cr, 9, 10, 1, look::kWood);
    cairo_restore(cr);
}

// A burst of light: cel 0 a faint glint at rest, then rays that grow and fade.
std::vector<PlacedCel> Sparkle(int cx, int cy) {
    constexpr int kSize = 44;
    constexpr int kCels = 11;
    std::vector<PlacedCel> cels;
    for (int c = 0; c < kCels; ++c)
        cels.push_back(At(cx - kSize / 2, cy - kSize / 2, kSize, kSize, [c](cairo_t* cr) {
            const double m = kSize / 2.0;
            if (c == 0) {
                look::StarPath(cr, m + 5, m - 7, 3, 0.8);
                look::SetColour(cr, look::kCream, 0.7);
                cairo_fill(cr);
                return;
            }
            const double t = c / double(kCels - 1);
            const double size = 6 + 14 * std::sin(t * M_PI * 0.9);
            const double fade = c < 7 ? 1.0 : 1.0 - (c - 6) / 5.0;
            look::Glow(cr, m, m, size * 1.1, look::kGold, 0.7 * fade);
            look::StarPath(cr, m, m, size, size * 0.18, t * 0.8);
            look::SetColour(cr, look::kCream, fade);
            cairo_fill(cr);
            for (int k = 0; k < 4; ++k) {
                const double a = k * M_PI / 2 + 0.4 + t;
                const double r = 4 + 16 * t;
                look::StarPath(cr, m + r * std::cos(a), m + r * std::sin(a), 3, 0.9);
                look::SetColour(cr, look::kGold, fade);
                cairo_fill(cr);
            }
        }));
    return cels;
}

void TagPictures() {
    Add(pictures::kRewardTag, {At(kTagX, kTagY, kTagW, kTagH, TagBody)});
    Add(pictures::kRewardTagOpenButton, FoldButton(451, 580, 18, 20, 1));
    Add(pictures::kRewardTagShutButton, FoldButton(777, 579, 22, 21, -1));
    Add(pictures::kRewardTagOpenSparkle, Sparkle(460, 590));
    Add(pictures::kRewardTagShutSparkle, Sparkle(788, 589));
    Add(pictures::kRewardTagBalance, {At(470, 581, 104, 18, [](cairo_t* cr) { BalanceWell(cr, 0, 0); })});
    Add(pictures::kRewardTagTrigger,
        {At(603, 581, 192, 18, [](cairo_t* cr) { RowWell(cr, 0.5, 0.5, 191, 17); }),
         At(603, 546, 192, 53, [](cairo_t* cr) {
             look::RoundedRect(cr, 0.5, 0.5, 191, 52, 6);
             look::VerticalGradient(cr, 0, 53, look::kDeepBlueLight, look::kDeepBlue);
             cairo_fill_preserve(cr);
             look::SetColour(cr, look::kGold, 0.8);
             cairo_set_line_width(cr, 1.2);
             cairo_stroke(cr);
             for (int r = 1; r < 4; ++r) {
                 cairo_rectangle(cr, 6, 50 - 11 * r - 0.5, 180, 1);
                 look::SetColour(cr, look::kCream, 0.12);
                 cairo_fill(cr);
             }
         })});
    Add(pictures::kRewardTagBalanceHover, {At(467, 579, 110, 21, [](cairo_t* cr) {
            look::RoundedRect(cr, 1.5, 1.5, 107, 18, 6);
            look::SetColour(cr, look::kGold, 0.95);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            look::RoundedRect(cr, 3, 3, 104, 15, 5);
            look::SetColour(cr, look::kCream, 0.12);
            cairo_fill(cr);
        })});
    // Eight steps of the body sliding in from the right edge, and the same steps back.
    constexpr int kSteps = 8;
    std::vector<PlacedCel> opening, closing;
    for (int i = 0; i < kSteps; ++i) {
        const int shown = kTagW * (i + 1) / kSteps;
        opening.push_back(At(W - shown, kTagY, shown, kTagH, [](cairo_t* cr) { WholeTag(cr); }));
        const int left = kTagW * (kSteps - i) / kSteps;
        closing.push_back(At(W - left, kTagY, left, kTagH, [](cairo_t* cr) { WholeTag(cr); }));
    }
    Add(pictures::kRewardTagOpening, opening);
    Add(pictures::kRewardTagClosing, closing);
}

// The dialog behind every page: deep blue with a title band and the bar along the bottom.
void DialogPictures() {
    Add(pictures::kRewardsDialog, {At(0, 0, W, H, [](cairo_t* cr) {
            cairo_rectangle(cr, 0, 0, W, H);
            look::VerticalGradient(cr, 0, H, look::kDeepBlueLight, look::kDeepBlue);
            cairo_fill(cr);
            look::Glow(cr, 400, 260, 380, look::kDeepBlueLight, 0.5);
            cairo_rectangle(cr, 0, kBarTop, W, H - kBarTop);
            look::VerticalGradient(cr, kBarTop, H, look::kWoodLight, look::kWood);
            cairo_fill(cr);
            cairo_rectangle(cr, 0, kBarTop, W, 2);
            look::SetColour(cr, look::kGold, 0.8);
            cairo_fill(cr);
            Text(cr, "Rewards", 400, 74, 40, look::kGold, true, true);
            Text(cr, "Spend what you earn at the tables", 400, 104, 16, look::kCream, false, true);
            // The balance's well in the bar.
            look::RoundedRect(cr, 395, 571, 108, 22, 5);
            look::SetColour(cr, look::kInk, 0.55);
            cairo_fill(cr);
        })});
    const char* labels[6] = {"Catalog", "Checklist", "Ledger", "Top Earners", "Help", "Close"};
    const int xs[6] = {12, 112, 212, 300, 612, 706};
    const int ids[6] = {20001, 20003, 20002, 20004, 20005, 20006};
    for (int i = 0; i < 6; ++i)
        Add(ids[i] + pictures::kRewardsBarButtonBase, ButtonCels(xs[i], 568, 90, 26, labels[i], i < 4));
    // The home page's three pictures, lit while the bar points at them.
    const char* titles[3] = {"Catalog", "Ledger", "Checklist"};
    // Each caption in two short lines that fit the panel at a readable size.
    const char* lines[3][2] = {{"Buy backgrounds, music", "and decorations"},
                               {"Every reward", "and purchase"},
                               {"The rewards", "of every game"}};
    const int homeX[3] = {40, 540, 290};
    for (int k = 0; k < 3; ++k) {
        std::vector<PlacedCel> cels;
        for (int state = 0; state < 4; ++state)
            cels.push_back(At(homeX[k], 150 + (state == 2 ? 1 : 0), 220, 300, [&](cairo_t* cr) {
                const bool bright = state == 1 || state == 3;
                Panel(cr, 2, 2, 216, 296, 14, bright ? look::kWoodLight : look::kWood,
                      look::Mix(look::kWood, look::kInk, 0.4));
                look::RoundedRect(cr, 24, 24, 172, 180, 8);
                look::SetColour(cr, look::kCream, 0.92);
                cairo_fill(cr);
                look::SetColour(cr, look::kDeepBlue);
                cairo_set_line_width(cr, 3);
                if (k == 0) {  // an open book
                    cairo_move_to(cr, 110, 60);
                    cairo_curve_to(cr, 80, 48, 50, 52, 40, 60);
                    cairo_line_to(cr, 40, 170);
                    cairo_curve_to(cr, 60, 160, 90, 160, 110, 172);
                    cairo_curve_to(cr, 130, 160, 160, 160, 180, 170);
                    cairo_line_to(cr, 180, 60);
                    cairo_curve_to(cr, 170, 52, 140, 48, 110, 60);
                    cairo_line_to(cr, 110, 172);
                    cairo_stroke(cr);
                } else if (k == 1) {  // ledger lines and coins
                    for (int l = 0; l < 6; ++l) {
                        cairo_move_to(cr, 44, 60 + 20 * l);
                        cairo_line_to(cr, 176, 60 + 20 * l);
                    }
                    cairo_stroke(cr);
                    cairo_arc(cr, 150, 160, 22, 0, 2 * M_PI);
                    look::SetColour(cr, look::kGold);
                    cairo_fill(cr);
                } else {  // check marks
                    for (int l = 0; l < 4; ++l) {
                        cairo_rectangle(cr, 46, 52 + 34 * l, 20, 20);
                        cairo_stroke(cr);
                        cairo_move_to(cr, 80, 64 + 34 * l);
                        cairo_line_to(cr, 170, 64 + 34 * l);
                        cairo_stroke(cr);
                        if (l != 2) {
                            cairo_move_to(cr, 48, 62 + 34 * l);
                            cairo_line_to(cr, 55, 70 + 34 * l);
                            cairo_line_to(cr, 70, 48 + 34 * l);
                            look::SetColour(cr, look::kWine);
                            cairo_stroke(cr);
                            look::SetColour(cr, look::kDeepBlue);
                        }
                    }
                }
                Text(cr, titles[k], 110, 236, 22, bright ? look::kGold : look::kCream, true, true);
                for (int l = 0; l < 2; ++l)
                    Text(cr, lines[k][l], 110, 262 + 16 * l, 13, look::kCream, false, true);
            }));
        Add(pictures::kRewardsHomeFirst + k, cels);
    }
}

constexpr int kBadgeSize = 22;

// A pair of quavers joined by a beam, about 40 units high at scale 1.
void Note(cairo_t* cr, double cx, double cy, double scale, const Colour& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_arc(cr, -9, 10, 5.5, 0, 2 * M_PI);
    cairo_arc(cr, 9, 7, 5.5, 0, 2 * M_PI);
    look::SetColour(cr, c);
    cairo_fill(cr);
    cairo_rectangle(cr, -5, -14, 2.5, 24);
    cairo_rectangle(cr, 13, -17, 2.5, 24);
    cairo_fill(cr);
    cairo_move_to(cr, -5, -14);
    cairo_line_to(cr, 15.5, -17);
    cairo_line_to(cr, 15.5, -12);
    cairo_line_to(cr, -5, -9);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

const char* kKindNames[6] = {"Backgrounds", "Table Items", "Music", "Decorations", "Face Maker", "Specials"};

// The open book of the catalogue and the checklist: two deep-blue pages on a wooden board.
void Book(cairo_t* cr, const Colour& tint) {
    Panel(cr, 26, 6, 748, 548, 16, look::kWoodLight, look::kWood);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 402 : 38;
        cairo_rectangle(cr, x, 16, 360, 528);
        look::VerticalGradient(cr, 16, 544, look::Mix(look::kDeepBlue, tint, 0.12),
                               look::Mix(look::kDeepBlue, look::kInk, 0.35));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 0.5, 16.5, 359, 527);
        look::SetColour(cr, look::kCream, 0.12);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_pattern_t* fold = cairo_pattern_create_linear(380, 0, 420, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0.5, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 380, 16, 40, 528);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);
}

void CataloguePictures() {
    Add(pictures::kRewardsCatalogPage, {At(0, 0, W, kBarTop, [](cairo_t* cr) { Book(cr, look::kGold); })});
    // Page frames per kind: a thin coloured border on each page.
    for (int kind = 1; kind <= 6; ++kind) {
        std::vector<PlacedCel> cels;
        for (int side = 0; side < 2; ++side)
            cels.push_back(At(side ? 402 : 38, 16, 360, 528, [&](cairo_t* cr) {
                cairo_rectangle(cr, 6, 6, 348, 516);
                look::SetColour(cr, Hue(kind / 6.5), 0.8);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }));
        Add(pictures::kRewardsCatalogFrames + kind, cels);
    }
    // Empty cells: a faint dashed box at each slot.
    std::vector<PlacedCel> empty;
    for (int s = 0; s < 8; ++s) {
        const int c = s / 4, r = s % 4;
        empty.push_back(At(c ? 420 : 56, 130 * r + 24, 324, 118, [](cairo_t* cr) {
            const double dash[] = {6, 4};
            cairo_set_dash(cr, dash, 2, 0);
            look::RoundedRect(cr, 2, 2, 320, 114, 8);
            look::SetColour(cr, look::kCream, 0.18);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }));
    }
    Add(pictures::kRewardsCatalogFrames, empty);
    // Bought overlays, a cell's worth at row 0 of each page.
    for (int side = 0; side < 2; ++side)
        Add(pictures::kRewardsCatalogBought + side, {At(side ? 420 : 56, 24, 324, 118, [side](cairo_t* cr) {
                look::RoundedRect(cr, 2, 2, 320, 114, 8);
                look::SetColour(cr, look::kBaize, 0.12);
                cairo_fill(cr);
                cairo_save(cr);
                // Over the foot of the picture, which lies towards the fold.
                cairo_translate(cr, side ? 64 : 260, 66);
                cairo_rotate(cr, -0.2);
                look::RoundedRect(cr, -40, -12, 80, 22, 4);
                look::SetColour(cr, look::kBaize, 0.85);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                Text(cr, "OWNED", 0, 5, 13, look::kBaize, true, true);
                cairo_restore(cr);
            })});
    // Kind badges for the cell's top corner, beside the name (music: one hue per slot).
    for (int kind = 1; kind <= 6; ++kind) {
        std::vector<PlacedCel> cels;
        const int count = kind == 3 ? 8 : 1;
        for (int s = 0; s < count; ++s)
            cels.push_back(At(0, 0, kBadgeSize, kBadgeSize, [&](cairo_t* cr) {
                const double m = kBadgeSize / 2.0;
                cairo_arc(cr, m, m, m - 1.5, 0, 2 * M_PI);
                look::SetColour(cr, Hue(kind / 6.5 + s * 0.08));
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kInk, 0.6);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                if (kind == 3) {
                    Note(cr, m - 1, m + 1, 0.55, look::kInk);
                } else {
                    Text(cr, std::string(1, kKindNames[kind - 1][0]).c_str(), m, m + 4.5, 12, look::kCream,
                         true, true);
                }
            }));
        Add(pictures::kRewardsCatalogKindBadges + kind, cels);
    }
    Add(pictures::kRewardsCatalogBuyButton, ButtonCels(0, 0, 64, 24, "Buy", false));
    for (int i = 0; i < 2; ++i)
        Add(pictures::kRewardsCatalogTurnButtons + i,
            // Below the last row's counts, inside the page numbers in the corners.
            ButtonCels(i ? 714 : 54, 527, 32, 22, nullptr, false, [i](cairo_t* cr, int w, int h) {
                Arrow(cr, w / 2.0, h / 2.0, 7, i ? 1 : -1, look::kCream);
            }));
    // Section headers across the top of a page, and the link that opens where items are used.
    for (int kind = 1; kind <= 7; ++kind) {
        const int number =
            kind == 7 ? pictures::kRewardsCatalogUsedHeader : pictures::kRewardsCatalogHeaders + kind;
        const char* title = kind == 7 ? "Card Table Items" : kKindNames[kind - 1];
        // A band at the page's top edge, clear of the first row's title.
        Add(number, {At(60, 14, 300, 20, [&](cairo_t* cr) {
                look::RoundedRect(cr, 1, 1, 298, 18, 5);
                look::SetColour(cr, kind == 7 ? look::kWine : Hue((kind == 7 ? 2 : kind) / 6.5, 0.55, 0.55));
                cairo_fill(cr);
                Text(cr, title, 12, 15, 13, look::kCream);
            })});
    }
    for (int kind = 1; kind <= 5; ++kind)
        Add(pictures::kRewardsCatalogGoToButtons + kind, ButtonCels(282, 14, 74, 20, "Go to", false));
    // Tabs down the sides, with their labels turned on end.
    for (int j = 0; j < 6; ++j)
        for (int side = 0; side < 2; ++side) {
            const int x = side ? 772 : 2;
            Add(pictures::kRewardsCatalogTabs + 2 * j + side, {At(x, 0, 26, 86, [&](cairo_t* cr) {
                    look::RoundedRect(cr, side ? -8 : 1, 1, 33, 84, 7);
                    look::VerticalGradient(cr, 0, 86, Hue(j / 6.5 + 1 / 6.5, 0.55, 0.8),
                                           Hue(j / 6.5 + 1 / 6.5, 0.6, 0.55));
                    cairo_fill_preserve(cr);
                    look::SetColour(cr, look::kInk, 0.6);
                    cairo_stroke(cr);
                })});
            Add(pictures::kRewardsCatalogTabLabels + 2 * j + side, {At(x, 0, 26, 86, [&](cairo_t* cr) {
                    cairo_save(cr);
                    cairo_translate(cr, 17, 80);
                    cairo_rotate(cr, -M_PI / 2);
                    Text(cr, kKindNames[j], 0, 0, 10, look::kCream);
                    cairo_restore(cr);
                })});
        }
    Add(pictures::kRewardsCatalogNoPicture, {At(0, 0, 1, 1, [](cairo_t*) {})});
}

void ChecklistPictures() {
    Add(pictures::kRewardsChecklistPage, {At(0, 0, W, kBarTop, [](cairo_t* cr) { Book(cr, look::kBaize); })});
    for (int side = 0; side < 2; ++side)
        // Wide enough for a game's name in two short lines, clear of the pages' check marks.
        Add(pictures::kRewardsChecklistTabs + side, {At(side ? 746 : 0, 4, 54, 60, [&](cairo_t* cr) {
                look::RoundedRect(cr, side ? -8 : 1, 1, 61, 58, 7);
                look::VerticalGradient(cr, 0, 60, look::kBaizeLight, look::kBaize);
                cairo_fill_preserve(cr);
                look::SetColour(cr, look::kInk, 0.6);
                cairo_stroke(cr);
            })});
    for (int i = 0; i < 2; ++i)
        Add(pictures::kRewardsChecklistTurnButtons + i,
            // Below the last row's counts, inside the page numbers in the corners.
            ButtonCels(i ? 714 : 54, 527, 32, 22, nullptr, false, [i](cairo_t* cr, int w, int h) {
                Arrow(cr, w / 2.0, h / 2.0, 7, i ? 1 : -1, look::kCream);
            }));
    std::vector<PlacedCel> marks, frames;
    for (int earned = 0; earned < 2; ++earned) {
        marks.push_back(At(0, 0, 64, 18, [&](cairo_t* cr) {
            cairo_rectangle(cr, 2, 2, 14, 14);
            look::SetColour(cr, look::kCream, 0.8);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            if (earned) {
                cairo_move_to(cr, 4, 9);
                cairo_line_to(cr, 8, 14);
                cairo_line_to(cr, 17, 1);
                look::SetColour(cr, look::kGold);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
        }));
        frames.push_back(At(10, 12, 56, 32, [&](cairo_t* cr) {
            look::RoundedRect(cr, 1, 1, 54, 30, 4);
            look::SetColour(cr, earned ? look::kGold : look::kWood, earned ? 0.35 : 0.15);
            cairo_fill(cr);
        }));
    }
    Add(pictures::kRewardsChecklistCheckMark, marks);
    Add(pictures::kRewardsChecklistCounterFrame, frames);
}

void LedgerPictures() {
    Add(pictures::kRewardsLedgerPage, {At(0, 0, W, kBarTop, [](cairo_t* cr) {
            Panel(cr, 70, 10, 660, 540, 14, look::kWoodLight, look::kWood);
            cairo_rectangle(cr, 90, 30, 620, 500);
            look::VerticalGradient(cr, 30, 530, look::kDeepBlue, look::Mix(look::kDeepBlue, look::kInk, 0.4));
            cairo_fill(cr);
            for (int r = 0; r < 20; ++r) {
                cairo_rectangle(cr, 96, 116 + 20 * r, 608, 20);
                look::SetColour(cr, look::kCream, r % 2 ? 0.03 : 0.08);
                cairo_fill(cr);
            }
            cairo_move_to(cr, 232, 92);
            cairo_line_to(cr, 232, 516);
            cairo_move_to(cr, 565, 92);
            cairo_line_to(cr, 565, 516);
            look::SetColour(cr, look::kGold, 0.4);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            Text(cr, "Ledger", 110, 62, 24, look::kGold);
            look::RoundedRect(cr, 585, 44, 110, 22, 4);
            look::SetColour(cr, look::kInk, 0.5);
            cairo_fill(cr);
        })});
    const char* columns[3] = {"Date", "Description", "Amount"};
    const int xs[3] = {100, 236, 569}, ws[3] = {128, 325, 126};
    for (int i = 0; i < 3; ++i)
        Add(pictures::kRewardsLedgerSortButtons + i, ButtonCels(xs[i], 90, ws[i], 22, columns[i], false));
    const int px[4] = {190, 240, 540, 490};
    for (int i = 0; i < 4; ++i)
        Add(pictures::kRewardsLedgerPageButtons + i,
            ButtonCels(px[i], 520, 44, 26, nullptr, false, [i](cairo_t* cr, int w, int h) {
                const int d = i >= 2 ? 1 : -1;
                Arrow(cr, w / 2.0 + (i % 2 ? 0 : -5), h / 2.0, 7, d, look::kCream);
                if (i % 2 == 0) Arrow(cr, w / 2.0 + 6, h / 2.0, 7, d, look::kCream);
            }));
}

// Decorations: each a small object standing on the table, drawn in a 64 x 64 box around its
// anchor; frames of its animation are cels.
using Drawer = std::function<void(cairo_t*, int cel)>;

void Decoration(int number, int cels, const Drawer& draw) {
    std::vector<PlacedCel> out;
    for (int c = 0; c < cels; ++c) out.push_back(At(0, 0, 64, 64, [&](cairo_t* cr) { draw(cr, c); }));
    Add(number, out);
}

// A bobblehead on its spring: 0 a dog, 1 a cat, 2 a robot, 3 an astronaut; the head tilts by cel.
void Bobblehead(cairo_t* cr, int cel, int kind) {
    const Colour bodies[4] = {{170, 120, 70}, {230, 150, 60}, {150, 156, 168}, {236, 236, 240}};
    const Colour c = bodies[kind];
    Base(cr, c);
    look::RoundedRect(cr, 24, 38, 16, 18, 5);
    look::SetColour(cr, look::Mix(c, look::kInk, 0.2));
    cairo_fill(cr);
    const double tilt = std::sin(cel * M_PI / 4) * 0.35;
    cairo_save(cr);
    cairo_translate(cr, 32, 36);
    cairo_rotate(cr, tilt);
    if (kind == 0) {  // floppy ears
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * 12, -14);
            cairo_scale(cr, 4, 9);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            look::SetColour(cr, look::Mix(c, look::kInk, 0.35));
            cairo_fill(cr);
        }
    } else if (kind == 1) {  // pointed ears
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * 5, -24);
            cairo_line_to(cr, side * 12, -32);
            cairo_line_to(cr, side * 13, -19);
            cairo_close_path(cr);
            look::SetColour(cr, c);
            cairo_fill(cr);
        }
    } else if (kind == 2) {  // aerial
        cairo_rectangle(cr, -1, -34, 2, 8);
        look::SetColour(cr, look::kInk);
        cairo_fill(cr);
        Ball(cr, 0, -34, 3, look::kWineLight);
    }
    if (kind == 2) {
        look::RoundedRect(cr, -12, -27, 24, 22, 4);
        look::VerticalGradient(cr, -27, -5, look::Mix(c, look::kCream, 0.4), c);
        cairo_fill(cr);
    } else {
        Ball(cr, 0, -14, 13, c);
    }
    if (kind == 3) {  // the helmet's visor
        look::RoundedRect(cr, -9, -20, 18, 12, 5);
        look::SetColour(cr, look::kDeepBlue);
        cairo_fill(cr);
        cairo_arc(cr, -4, -17, 2, 0, 2 * M_PI);
        look::SetColour(cr, look::kCream, 0.7);
        cairo_fill(cr);
    } else {
        for (int side : {-1, 1}) {
            cairo_arc(cr, side * 5, -17, kind == 2 ? 3 : 2, 0, 2 * M_PI);
            look::SetColour(cr, kind == 2 ? Colour{120, 220, 250} : look::kInk);
            cairo_fill(cr);
        }
        if (kind == 0) {
            cairo_arc(cr, 0, -10, 3, 0, 2 * M_PI);
            look::SetColour(cr, look::kInk);
            cairo_fill(cr);
        } else if (kind == 1) {
            for (int side : {-1, 1}) {
                cairo_move_to(cr, side * 3, -10);
                cairo_line_to(cr, side * 13, -12);
                cairo_move_to(cr, side * 3, -9);
                cairo_line_to(cr, side * 13, -7);
            }
            look::SetColour(cr, look::kInk, 0.7);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        } else if (kind == 2) {
            cairo_rectangle(cr, -6, -11, 12, 2);
            look::SetColour(cr, look::kInk);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void Lamp(cairo_t* cr, double glow, const Colour& shade) {
    Base(cr, look::kWood);
    cairo_rectangle(cr, 30, 28, 4, 28);
    look::SetColour(cr, look::kGoldDark);
    cairo_fill(cr);
    if (glow > 0) look::Glow(cr, 32, 24, 30, look::kGold, 0.5 * glow);
    cairo_move_to(cr, 18, 30);
    cairo_line_to(cr, 46, 30);
    cairo_line_to(cr, 40, 10);
    cairo_line_to(cr, 24, 10);
    cairo_close_path(cr);
    look::SetColour(cr, look::Mix(shade, look::kCream, 0.35 * glow));
    cairo_fill(cr);
}

void LavaLamp(cairo_t* cr, int cel, const Colour& c) {
    Base(cr, look::kInk);
    cairo_move_to(cr, 24, 54);
    cairo_line_to(cr, 40, 54);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 20, 20);
    cairo_close_path(cr);
    const bool lit = cel > 0;
    look::SetColour(cr, look::Mix(c, look::kInk, lit ? 0.2 : 0.65), 0.9);
    cairo_fill(cr);
    if (lit) {
        const double t = cel / 44.0 * 2 * M_PI;
        Ball(cr, 32 + 3 * std::sin(t), 40 - 14 * std::fabs(std::sin(t)), 5, look::Mix(c, look::kCream, 0.4));
        Ball(cr, 31 - 2 * std::cos(t), 30 + 10 * std::fabs(std::cos(t * 0.7)), 4,
             look::Mix(c, look::kCream, 0.3));
        look::Glow(cr, 32, 36, 26, c, 0.35);
    }
    cairo_rectangle(cr, 22, 12, 20, 8);
    look::SetColour(cr, look::kInk);
    cairo_fill(cr);
}

// A string of six bulbs. Mode -1: one colour; 0: a rainbow; 1: one colour twinkling by cel; 2:
// party colours changing by cel. Cel 0 is off.
void StringLights(cairo_t* cr, int cel, const Colour& c, int mode) {
    cairo_move_to(cr, 2, 20);
    cairo_curve_to(cr, 20, 34, 44, 34, 62, 20);
    look::SetColour(cr, look::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int b = 0; b < 6; ++b) {
        const double x = 6 + b * 10.4, y = 20 + 9 * std::sin((b + 0.5) / 6.0 * M_PI);
        const bool on = mode >= 1 ? ((b + cel) % 3 != 0 && cel > 0) : cel > 0;
        const Colour bulb = mode == 0 ? Hue(b / 6.0, 0.8, 1) : mode == 2 ? Hue(b / 6.0 + cel * 0.1) : c;
        if (on) look::Glow(cr, x, y + 4, 7, bulb, 0.6);
        Ball(cr, x, y + 4, 3.5, on ? bulb : look::Mix(bulb, look::kInk, 0.3));
    }
}

void Plant(cairo_t* cr, int stage, int stages, const Colour& flower) {
    cairo_move_to(cr, 22, 44);
    cairo_line_to(cr, 42, 44);
    cairo_line_to(cr, 38, 58);
    cairo_line_to(cr, 26, 58);
    cairo_close_path(cr);
    look::SetColour(cr, look::kWine);
    cairo_fill(cr);
    const double height = 6 + 34.0 * stage / (stages - 1);
    cairo_move_to(cr, 32, 44);
    cairo_line_to(cr, 32, 44 - height);
    look::SetColour(cr, look::kBaize);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int l = 0; l < stage + 1; ++l) {
        cairo_save(cr);
        cairo_translate(cr, 32, 42 - l * height / (stage + 1));
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, l % 2 ? 7 : -7, 0, 7, 0, 2 * M_PI);
        cairo_restore(cr);
        look::SetColour(cr, look::kBaizeLight);
        cairo_fill(cr);
    }
    if (stage == stages - 1) {
        look::StarPath(cr, 32, 44 - height, 9, 4);
        look::SetColour(cr, flower);
        cairo_fill(cr);
    }
}

// The cuckoo clock: its house, and the overlay's cels (door 1 to 4, bird 5 to 7, minute hand
// 8 to 67, hour hand 68 to 127, the half-hour dials 128 to 175).
void CuckooClock() {
    auto house = [](cairo_t* cr) {
        cairo_move_to(cr, 32, 2);
        cairo_line_to(cr, 60, 22);
        cairo_line_to(cr, 4, 22);
        cairo_close_path(cr);
        look::SetColour(cr, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 10, 20, 44, 40);
        look::VerticalGradient(cr, 20, 60, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_arc(cr, 32, 42, 13, 0, 2 * M_PI);
        look::SetColour(cr, look::kCream);
        cairo_fill(cr);
    };
    Add(pictures::kCuckooClockPicture, {At(0, 0, 64, 64, house)});
    std::vector<PlacedCel> overlay;
    overlay.push_back(At(0, 0, 64, 64, house));
    for (int door = 1; door <= 4; ++door)
        overlay.push_back(At(0, 0, 64, 64, [door](cairo_t* cr) {
            const double open = (door - 1) / 3.0;
            cairo_rectangle(cr, 26, 24, 12 * (1 - open) + 1, 10);
            look::SetColour(cr, look::kWoodLight);
            cairo_fill(cr);
        }));
    for (int bird = 5; bird <= 7; ++bird)
        overlay.push_back(At(0, 0, 64, 64, [bird](cairo_t* cr) {
            const double out = (bird - 4) * 4;
            Ball(cr, 32, 22 - out / 2, 5, look::kGold);
            cairo_move_to(cr, 36, 22 - out / 2);
            cairo_line_to(cr, 42, 22 - out / 2 + 1);
            cairo_line_to(cr, 36, 24 - out / 2);
            look::SetColour(cr, look::kWine);
            cairo_fill(cr);
        }));
    auto hand = [](double fraction, double length, double width) {
        return At(0, 0, 64, 64, [=](cairo_t* cr) {
            const double a = fraction * 2 * M_PI - M_PI / 2;
            cairo_move_to(cr, 32, 42);
            cairo_line_to(cr, 32 + length * std::cos(a), 42 + length * std::sin(a));
            look::SetColour(cr, look::kInk);
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        });
    };
    for (int m = 0; m < 60; ++m) overlay.push_back(hand(m / 60.0, 11, 1.2));
    for (int h = 0; h < 60; ++h) overlay.push_back(hand(h / 60.0, 7, 2));
    for (int d = 0; d < 48; ++d)
        overlay.push_back(At(0, 0, 64, 64, [d](cairo_t* cr) {
            // Pendulum weights that sink through the day.
            const double drop = (d % 24) / 24.0 * 8;
            cairo_rectangle(cr, d < 24 ? 16 : 44, 60 + drop, 4, 4);
            look::SetColour(cr, look::kGoldDark);
            cairo_fill(cr);
        }));
    Add(pictures::kCuckooClockOverlay, overlay);
}

// The decorations drawn still by the table objects (the animated ones are drawn here).
bool DrawnStill(int index) {
    return index == 7 || index == 11 || index == 12 || index == 16 || (index >= 20 && index <= 27) ||
           (index >= 48 && index <= 51) || index >= 55;
}

// A glass version of a drawing: its shape in pale clear glass with a little of its own colour,
// and a glow behind when lit.
void Glass(cairo_t* cr, bool lit, const std::function<void(cairo_t*)>& draw) {
    if (lit) look::Glow(cr, 32, 32, 26, look::kCream, 0.55);
    cairo_push_group(cr);
    draw(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, 64, 64);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.95, 0.98, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(glass, 0.5, 0.7, 0.82, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.9, 0.95, 1, 0.8);
    cairo_set_source(cr, glass);
    cairo_mask(cr, shape);
    cairo_set_source(cr, shape);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_pattern_destroy(glass);
    cairo_pattern_destroy(shape);
}

// The clear glass specials: swan, desk fan, spinner, dolphin, prism, apple, heart, star, bell,
// rose, cube and candle.
void ClearDecorations() {
    const int cels[12] = {2, 8, 6, 4, 1, 1, 1, 2, 1, 1, 1, 1};
    const int objects[12] = {-1, -1, -1, -1, -1, 89, 100, -1, 74, 117, -1, -1};
    for (int i = 0; i < 12; ++i)
        Decoration(pictures::kClearDecorationPictures + i, cels[i], [i, objects](cairo_t* cr, int c) {
            const bool lit = (i == 0 || i == 7) ? c > 0 : i == 3 ? c > 0 : false;
            Glass(cr, lit, [&](cairo_t* g) {
                if (objects[i] >= 0) {
                    rewardart::DrawTableObject(g, objects[i]);
                    return;
                }
                cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
                switch (i) {
                    case 0:  // swan: a body and a curved neck
                        cairo_save(g);
                        cairo_translate(g, 30, 46);
                        cairo_scale(g, 20, 10);
                        cairo_arc(g, 0, 0, 1, 0, 2 * M_PI);
                        cairo_restore(g);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        cairo_move_to(g, 40, 44);
                        cairo_curve_to(g, 50, 30, 34, 24, 40, 12);
                        look::SetColour(g, look::kCream);
                        cairo_set_line_width(g, 5);
                        cairo_stroke(g);
                        cairo_move_to(g, 42, 10);
                        cairo_line_to(g, 50, 14);
                        cairo_set_line_width(g, 3);
                        look::SetColour(g, look::kGold);
                        cairo_stroke(g);
                        break;
                    case 1:  // desk fan: its blades turn a step a cel
                        cairo_rectangle(g, 30, 34, 4, 22);
                        cairo_rectangle(g, 22, 54, 20, 4);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        for (int b = 0; b < 3; ++b) {
                            const double a = c * M_PI / 12 + b * 2 * M_PI / 3;
                            cairo_move_to(g, 32, 26);
                            cairo_arc(g, 32, 26, 15, a, a + 0.8);
                            cairo_close_path(g);
                        }
                        cairo_fill(g);
                        cairo_arc(g, 32, 26, 16, 0, 2 * M_PI);
                        cairo_set_line_width(g, 1.5);
                        cairo_stroke(g);
                        break;
                    case 2:  // spinner: a top turning on its point
                        cairo_move_to(g, 32, 58);
                        cairo_line_to(g, 12, 32);
                        cairo_curve_to(g, 20, 22, 44, 22, 52, 32);
                        cairo_close_path(g);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        cairo_rectangle(g, 30, 10, 4, 16);
                        cairo_fill(g);
                        for (int k = 0; k < 3; ++k) {
                            const double x = 16 + std::fmod(c * 3 + k * 12, 32);
                            cairo_move_to(g, x, 32);
                            cairo_line_to(g, 32, 56);
                        }
                        look::SetColour(g, look::kDeepBlueLight);
                        cairo_set_line_width(g, 1.5);
                        cairo_stroke(g);
                        break;
                    case 3:  // dolphin leaping over a wave
                        cairo_move_to(g, 8, 40);
                        cairo_curve_to(g, 18, 14, 46, 10, 54, 28);
                        cairo_line_to(g, 60, 30);
                        cairo_line_to(g, 52, 34);
                        cairo_curve_to(g, 42, 24, 24, 28, 14, 44);
                        cairo_line_to(g, 4, 46);
                        cairo_line_to(g, 8, 40);
                        cairo_close_path(g);
                        look::SetColour(g, look::kDeepBlueLight);
                        cairo_fill(g);
                        cairo_move_to(g, 30, 18);
                        cairo_line_to(g, 26, 8);
                        cairo_line_to(g, 38, 16);
                        cairo_close_path(g);
                        cairo_fill(g);
                        cairo_move_to(g, 6, 56);
                        cairo_curve_to(g, 20, 48, 44, 62, 58, 52);
                        cairo_set_line_width(g, 4);
                        cairo_stroke(g);
                        break;
                    case 4:  // prism splitting a beam into colours
                        cairo_move_to(g, 32, 10);
                        cairo_line_to(g, 54, 54);
                        cairo_line_to(g, 10, 54);
                        cairo_close_path(g);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        for (int k = 0; k < 5; ++k) {
                            cairo_move_to(g, 40, 34);
                            cairo_line_to(g, 62, 36 + k * 4);
                            look::SetColour(g, Hue(k / 6.0, 0.8, 1));
                            cairo_set_line_width(g, 1.8);
                            cairo_stroke(g);
                        }
                        break;
                    case 7:  // star
                        look::StarPath(g, 32, 32, 26, 11);
                        look::SetColour(g, look::kGold);
                        cairo_fill(g);
                        break;
                    case 10:  // cube
                        cairo_move_to(g, 32, 12);
                        cairo_line_to(g, 52, 22);
                        cairo_line_to(g, 52, 46);
                        cairo_line_to(g, 32, 56);
                        cairo_line_to(g, 12, 46);
                        cairo_line_to(g, 12, 22);
                        cairo_close_path(g);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        cairo_move_to(g, 12, 22);
                        cairo_line_to(g, 32, 32);
                        cairo_line_to(g, 52, 22);
                        cairo_move_to(g, 32, 32);
                        cairo_line_to(g, 32, 56);
                        look::SetColour(g, look::kDeepBlueLight);
                        cairo_set_line_width(g, 1.5);
                        cairo_stroke(g);
                        break;
                    default:  // candle in its glass holder
                        look::RoundedRect(g, 16, 30, 32, 28, 6);
                        look::SetColour(g, look::kCream);
                        cairo_fill(g);
                        look::RoundedRect(g, 26, 20, 12, 30, 2);
                        look::SetColour(g, look::kWineLight);
                        cairo_fill(g);
                        cairo_move_to(g, 32, 8);
                        cairo_curve_to(g, 37, 14, 35, 19, 32, 19);
                        cairo_curve_to(g, 29, 19, 27, 14, 32, 8);
                        look::SetColour(g, look::kGold);
                        cairo_fill(g);
                        break;
                }
            });
        });
}

void DecorationPictures() {
    // Still decorations: one cel each, drawn as their names say.
    for (int i = 0; i < 120; ++i)
        if (DrawnStill(i))
            Decoration(pictures::kDecorationPictures + i, 1,
                       [i](cairo_t* cr, int) { rewardart::DrawTableObject(cr, i); });
    for (int i = 0; i < 4; ++i)
        Decoration(pictures::kDecorationPictures + i, 8, [i](cairo_t* cr, int c) { Bobblehead(cr, c, i); });
    auto fan = [](int blades, const Colour& c) {
        return [=](cairo_t* cr, int cel) {
            Base(cr, c);
            cairo_rectangle(cr, 30, 34, 4, 22);
            look::SetColour(cr, look::kInk, 0.7);
            cairo_fill(cr);
            cairo_arc(cr, 32, 26, 16, 0, 2 * M_PI);
            look::SetColour(cr, c, 0.4);
            cairo_fill(cr);
            for (int b = 0; b < 3; ++b) {
                const double a = (cel * 2 * M_PI / blades) / 3 + b * 2 * M_PI / 3;
                cairo_move_to(cr, 32, 26);
                cairo_arc(cr, 32, 26, 14, a, a + 0.8);
                cairo_close_path(cr);
            }
            look::SetColour(cr, c);
            cairo_fill(cr);
        };
    };
    Decoration(2600804, 6, fan(6, look::kDeepBlueLight));
    // The juggling clown: three balls round its hands, a step a cel.
    Decoration(2600805, 36, [](cairo_t* cr, int c) {
        Base(cr, look::kWine);
        look::RoundedRect(cr, 22, 32, 20, 24, 6);
        look::VerticalGradient(cr, 32, 56, look::kGold, look::kGoldDark);
        cairo_fill(cr);
        for (int b = 0; b < 3; ++b) {
            cairo_arc(cr, 32, 42 + b * 5, 1.6, 0, 2 * M_PI);
            look::SetColour(cr, look::kWine);
            cairo_fill(cr);
        }
        Ball(cr, 32, 24, 9, look::kCream);
        for (int side : {-1, 1}) Ball(cr, 32 + side * 9, 19, 5, look::kWineLight);
        cairo_arc(cr, 32, 25, 2.5, 0, 2 * M_PI);
        look::SetColour(cr, look::kWineLight);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_arc(cr, 32 + side * 3.5, 21, 1.3, 0, 2 * M_PI);
            look::SetColour(cr, look::kInk);
            cairo_fill(cr);
        }
        cairo_move_to(cr, 27, 11);
        cairo_line_to(cr, 37, 11);
        cairo_line_to(cr, 32, 1);
        cairo_close_path(cr);
        look::SetColour(cr, look::kDeepBlueLight);
        cairo_fill(cr);
        const Colour balls[3] = {look::kWineLight, look::kDeepBlueLight, look::kBaizeLight};
        for (int b = 0; b < 3; ++b) {
            const double a = (c / 36.0 + b / 3.0) * 2 * M_PI;
            Ball(cr, 32 + 22 * std::cos(a), 22 - 16 * std::fabs(std::sin(a)), 4, balls[b]);
        }
    });
    Decoration(2600806, 19, [](cairo_t* cr, int c) {
        for (int t = 0; t < 5; ++t) {
            const double swing = c ? std::sin(c * 0.9 + t) * 3 : 0;
            cairo_rectangle(cr, 14 + t * 8 + swing, 14, 3, 26 + t % 3 * 5);
            look::SetColour(cr, look::Mix(look::kCream, look::kDeepBlueLight, 0.3));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 10, 8, 44, 4);
        look::SetColour(cr, look::kWood);
        cairo_fill(cr);
    });
    // The page-a-day calendar: a page a press.
    Decoration(2600808, 7, [](cairo_t* cr, int c) {
        look::RoundedRect(cr, 14, 14, 36, 40, 4);
        look::SetColour(cr, look::kCream);
        cairo_fill(cr);
        cairo_rectangle(cr, 14, 14, 36, 10);
        look::SetColour(cr, look::kWine);
        cairo_fill(cr);
        char day[12];
        std::snprintf(day, sizeof day, "%d", 12 + c);
        Text(cr, day, 32, 46, 16, look::kInk, true, true);
    });
    // The mood flower: its petals take another colour at each press.
    Decoration(2600809, 7, [](cairo_t* cr, int c) {
        cairo_move_to(cr, 32, 44);
        cairo_line_to(cr, 32, 22);
        look::SetColour(cr, look::kBaize);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int p = 0; p < 8; ++p) {
            const double a = p * M_PI / 4;
            Ball(cr, 32 + 9 * std::cos(a), 18 + 9 * std::sin(a), 5, Hue(c / 7.0 + 0.9));
        }
        Ball(cr, 32, 18, 5, look::kGold);
        Plant(cr, 0, 2, look::kGold);
    });
    Decoration(2600810, 4, [](cairo_t* cr, int c) { Lamp(cr, c / 3.0, look::kDeepBlueLight); });
    // The night owl: its eyes blink and look about.
    Decoration(2600814, 100, [](cairo_t* cr, int c) {
        cairo_move_to(cr, 14, 58);
        cairo_line_to(cr, 50, 58);
        look::SetColour(cr, look::kWood);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 32, 38);
        cairo_scale(cr, 15, 19);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        look::VerticalGradient(cr, 19, 57, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 32 + side * 6, 22);
            cairo_line_to(cr, 32 + side * 14, 12);
            cairo_line_to(cr, 32 + side * 14, 26);
            cairo_close_path(cr);
            look::SetColour(cr, look::kWood);
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 32, 46);
        cairo_scale(cr, 8, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        look::SetColour(cr, look::kCream, 0.5);
        cairo_fill(cr);
        const bool blink = (c >= 36 && c < 40) || (c >= 63 && c < 66);
        const double look_ = c > 80 ? std::sin(c) * 2 : 0;
        for (int e = 0; e < 2; ++e) {
            cairo_arc(cr, 26 + 12 * e, 30, 6, 0, 2 * M_PI);
            look::SetColour(cr, look::kGold);
            cairo_fill(cr);
            if (!blink) {
                cairo_arc(cr, 26 + 12 * e + look_, 30, 3, 0, 2 * M_PI);
                look::SetColour(cr, look::kInk);
                cairo_fill(cr);
            }
        }
        cairo_move_to(cr, 30, 35);
        cairo_line_to(cr, 34, 35);
        cairo_line_to(cr, 32, 40);
        cairo_close_path(cr);
        look::SetColour(cr, look::kGoldDark);
        cairo_fill(cr);
    });
    Decoration(2600815, 548, [](cairo_t* cr, int c) {
        look::RoundedRect(cr, 6, 18, 52, 40, 4);
        look::SetColour(cr, look::kDeepBlueLight, 0.6);
        cairo_fill(cr);
        const double x = 10 + std::fmod(c * 0.7, 40), y = 30 + 8 * std::sin(c * 0.05);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 4, y - 4, x + 8, y - 4, x + 10, y);
        cairo_curve_to(cr, x + 8, y + 4, x + 4, y + 4, x, y);
        cairo_line_to(cr, x - 4, y - 3);
        cairo_line_to(cr, x - 4, y + 3);
        cairo_close_path(cr);
        look::SetColour(cr, look::kGold);
        cairo_fill(cr);
        cairo_rectangle(cr, 6, 52, 52, 6);
        look::SetColour(cr, look::kGoldDark, 0.7);
        cairo_fill(cr);
    });
    Decoration(2600817, 12, [](cairo_t* cr, int c) {
        Base(cr, look::kWood);
        Ball(cr, 32, 30, 18, look::kDeepBlueLight);
        cairo_save(cr);
        cairo_arc(cr, 32, 30, 18, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_rectangle(cr, 14 + (c * 3) % 36 - 6, 20, 10, 14);
        look::SetColour(cr, look::kBaizeLight);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    Decoration(2600818, 12, [](cairo_t* cr, int c) {
        look::RoundedRect(cr, 12, 30, 40, 24, 4);
        look::SetColour(cr, look::kWoodLight);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 32, 30);
        cairo_rotate(cr, -0.5 - 0.1 * (c % 3));
        cairo_rectangle(cr, -20, -4, 40, 4);
        look::SetColour(cr, look::kWood);
        cairo_fill(cr);
        cairo_restore(cr);
        if (c % 4 < 2) Text(cr, "\xe2\x99\xaa", 46 + c % 3, 20, 12, look::kGold, true, true);
    });
    Decoration(2600819, 4, [](cairo_t* cr, int c) {
        look::RoundedRect(cr, 24, 8, 16, 46, 4);
        look::SetColour(cr, look::kInk);
        cairo_fill(cr);
        const Colour lights[3] = {look::kWineLight, look::kGold, look::kBaizeLight};
        for (int l = 0; l < 3; ++l)
            Ball(cr, 32, 16 + 14 * l, 5, c == l + 1 ? lights[l] : look::Mix(lights[l], look::kInk, 0.7));
    });
    // String lights: warm white, red, green, blue, gold, rainbow; then twinkling and party.
    const Colour strings[6] = {{255, 236, 196}, {230, 40, 40}, {60, 200, 80},
                               {60, 120, 240},  look::kGold,   {}};
    for (int i = 0; i < 8; ++i)
        Decoration(2600828 + i, i < 6 ? 2 : 11, [i, strings](cairo_t* cr, int c) {
            StringLights(cr, c, strings[i < 6 ? i : 0], i == 5 ? 0 : i == 6 ? 1 : i == 7 ? 2 : -1);
        });
    // Table lamps: red, green, blue, amber, violet.
    const Colour shades[5] = {{200, 50, 50}, {60, 160, 80}, {60, 100, 200}, {230, 150, 40}, {140, 80, 190}};
    for (int i = 0; i < 5; ++i)
        Decoration(2600836 + i, 2, [i, shades](cairo_t* cr, int c) { Lamp(cr, c, shades[i]); });
    Decoration(2600841, 23, [](cairo_t* cr, int c) {
        cairo_move_to(cr, 24, 58);
        cairo_line_to(cr, 40, 58);
        cairo_line_to(cr, 36, 16);
        cairo_line_to(cr, 28, 16);
        cairo_close_path(cr);
        look::SetColour(cr, look::kCream);
        cairo_fill(cr);
        if (c > 0) {
            const double a = c / 15.0 * 2 * M_PI;
            cairo_move_to(cr, 32, 12);
            cairo_line_to(cr, 32 + 30 * std::cos(a), 12 + 8 * std::sin(a) - 4);
            cairo_line_to(cr, 32 + 30 * std::cos(a), 12 + 8 * std::sin(a) + 4);
            cairo_close_path(cr);
            look::SetColour(cr, look::kGold, c > 15 ? 0.8 - (c - 15) * 0.1 : 0.8);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 26, 6, 12, 10);
        look::SetColour(cr, look::kWine);
        cairo_fill(cr);
    });
    // The campfire lantern: a flame that flickers while lit and dies down.
    Decoration(2600842, 20, [](cairo_t* cr, int c) {
        Base(cr, look::kInk);
        cairo_arc(cr, 32, 16, 8, M_PI, 2 * M_PI);
        look::SetColour(cr, look::kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        look::RoundedRect(cr, 22, 16, 20, 6, 2);
        look::SetColour(cr, look::kWine);
        cairo_fill(cr);
        look::RoundedRect(cr, 20, 52, 24, 6, 2);
        cairo_fill(cr);
        if (c > 0) {
            const double size = c > 15 ? 6 - (c - 15) : 6 + std::sin(c) * 2;
            look::Glow(cr, 32, 38, size * 3, look::kGold, 0.7);
            cairo_move_to(cr, 32, 44 - 2.2 * std::max(1.0, size));
            cairo_curve_to(cr, 38, 40, 36, 48, 32, 48);
            cairo_curve_to(cr, 28, 48, 26, 40, 32, 44 - 2.2 * std::max(1.0, size));
            look::SetColour(cr, look::kGold);
            cairo_fill(cr);
        }
        look::RoundedRect(cr, 22, 22, 20, 30, 3);
        look::SetColour(cr, look::kCream, 0.25);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    // Lava lamps: orange, blue, green, pink, purple.
    const Colour lavas[5] = {{250, 130, 30}, {60, 130, 250}, {70, 210, 90}, {250, 110, 170}, {160, 80, 230}};
    for (int i = 0; i < 5; ++i)
        Decoration(2600843 + i, 89, [i, lavas](cairo_t* cr, int c) { LavaLamp(cr, c, lavas[i]); });
    // The growing plants: the seedling, the sunflower pot and the magic bean.
    Decoration(2600852, 5, [](cairo_t* cr, int c) { Plant(cr, c, 5, look::kWineLight); });
    Decoration(2600853, 4, [](cairo_t* cr, int c) { Plant(cr, c, 4, look::kGold); });
    Decoration(2600854, 6, [](cairo_t* cr, int c) { Plant(cr, c, 6, look::kBaizeLight); });
    CuckooClock();
    ClearDecorations();
}

// The name plaques for sale, the size of the room's plaque: a name inset at the top and the
// numbers below, each with a highlighted flash. The large one (2600716) has a crest 40 pixels
// above and 31 to each side, and an animation of glints over it (2600717).
constexpr int kPlaqueW = 116;
constexpr int kPlaqueH = 58;
constexpr int kLargePlaque = pictures::kLargePlaquePicture;
constexpr int kCrestX = 31;
constexpr int kCrestY = 40;
constexpr int kLargeW = kPlaqueW + 2 * kCrestX;
constexpr int kLargeH = kPlaqueH + kCrestY + 10;

// Each plaque's material by the catalogue's order: its colour and its pattern (0 stripes, 1
// dots, 2 grain or veins, 3 corner stars).
struct PlaqueLook {
    Colour colour;
    int style;
};
const PlaqueLook kPlaqueLooks[20] = {
    {{150, 104, 60}, 2},   // oak
    {{96, 62, 40}, 2},     // walnut
    {{196, 150, 96}, 2},   // maple
    {{150, 60, 44}, 2},    // cherry
    {{34, 30, 32}, 0},     // ebony
    {{190, 150, 60}, 0},   // brass
    {{170, 174, 184}, 0},  // silver
    {{226, 180, 74}, 3},   // gold
    {{220, 216, 210}, 2},  // marble
    {{70, 150, 110}, 2},   // jade
    {{170, 30, 50}, 1},    // ruby
    {{40, 70, 170}, 1},    // sapphire
    {{30, 140, 80}, 1},    // emerald
    {{130, 70, 170}, 1},   // amethyst
    {{230, 224, 216}, 1},  // pearl
    {{240, 60, 200}, 0},   // neon
    {{46, 66, 56}, 2},     // chalkboard
    {{120, 70, 40}, 1},    // leather
    {{236, 224, 190}, 2},  // ivory scroll
    {{24, 34, 80}, 3},     // starry
};

void PlaqueFace(cairo_t* cr, double x, double y, const Colour& c, int style, bool lit) {
    const double w = kPlaqueW, h = kPlaqueH;
    look::RoundedRect(cr, x, y, w, h, 8);
    look::SetColour(cr, look::kInk, 0.55);
    cairo_fill(cr);
    look::RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 7);
    const Colour top = look::Mix(c, look::kCream, lit ? 0.5 : 0.25);
    look::VerticalGradient(cr, y, y + h, top, look::Mix(c, look::kInk, lit ? 0.1 : 0.3));
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kGold, lit ? 1.0 : 0.8);
    cairo_set_line_width(cr, lit ? 2.5 : 1.4);
    cairo_stroke(cr);
    cairo_save(cr);
    look::RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 6);
    cairo_clip(cr);
    switch (style % 4) {
        case 0:  // stripes
            for (double d = -h; d < w; d += 9) {
                cairo_move_to(cr, x + d, y + h);
                cairo_line_to(cr, x + d + h, y);
            }
            look::SetColour(cr, look::kCream, 0.09);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 1:  // dots
            for (double dy = 6; dy < h; dy += 8)
                for (double dx = 6 + (int(dy) / 8 % 2) * 4; dx < w; dx += 8) {
                    cairo_arc(cr, x + dx, y + dy, 1.3, 0, 2 * M_PI);
                    look::SetColour(cr, look::kCream, 0.14);
                    cairo_fill(cr);
                }
            break;
        case 2:  // marbled veins
            for (int v = 0; v < 4; ++v) {
                cairo_move_to(cr, x, y + 10 + v * 13);
                cairo_curve_to(cr, x + w * 0.3, y + v * 13, x + w * 0.6, y + 22 + v * 11, x + w,
                               y + 8 + v * 12);
            }
            look::SetColour(cr, look::kCream, 0.16);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        default:  // corner stars
            look::StarPath(cr, x + 10, y + h - 10, 5, 2);
            look::StarPath(cr, x + w - 10, y + h - 10, 5, 2);
            look::SetColour(cr, look::kGold, 0.8);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
    // The inset where the name sits, and the rule under it.
    look::RoundedRect(cr, x + 6.5, y + 5.5, w - 13, 17, 4);
    cairo_set_source_rgba(cr, 0, 0, 0, lit ? 0.22 : 0.32);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 14, y + 23, w - 28, 1);
    look::SetColour(cr, look::kGold, 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, x + 9, y + 2.5);
    cairo_line_to(cr, x + w - 9, y + 2.5);
    look::SetColour(cr, look::kCream, lit ? 0.55 : 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void LargePlaque(cairo_t* cr) {
    const double cx = kCrestX + kPlaqueW / 2.0;
    // Wings either side and the crest above, in gold.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 40, kCrestY + 30);
        cairo_curve_to(cr, cx + side * 80, kCrestY + 10, cx + side * 88, kCrestY + 40, cx + side * 86,
                       kCrestY + 66);
        cairo_curve_to(cr, cx + side * 76, kCrestY + 52, cx + side * 66, kCrestY + 60, cx + side * 58,
                       kCrestY + 54);
        cairo_close_path(cr);
    }
    look::VerticalGradient(cr, kCrestY, kCrestY + 66, look::kGold, look::kGoldDark);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 30, kCrestY + 4);
    cairo_line_to(cr, cx - 34, 12);
    cairo_line_to(cr, cx - 16, 24);
    cairo_line_to(cr, cx, 4);
    cairo_line_to(cr, cx + 16, 24);
    cairo_line_to(cr, cx + 34, 12);
    cairo_line_to(cr, cx + 30, kCrestY + 4);
    cairo_close_path(cr);
    look::VerticalGradient(cr, 4, kCrestY + 4, look::Mix(look::kGold, look::kCream, 0.3), look::kGoldDark);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kInk, 0.6);
    cairo_stroke(cr);
    for (int j = -1; j <= 1; ++j) {
        cairo_arc(cr, cx + j * 17, j == 0 ? 8 : 26, 3.5, 0, 2 * M_PI);
        look::SetColour(cr, j == 0 ? look::kWineLight : look::kDeepBlueLight);
        cairo_fill(cr);
    }
    PlaqueFace(cr, kCrestX, kCrestY, kPlaqueLooks[16].colour, kPlaqueLooks[16].style, true);
    // A second rim of gold around the name plate.
    look::RoundedRect(cr, kCrestX - 2, kCrestY - 2, kPlaqueW + 4, kPlaqueH + 4, 10);
    look::SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void PlaquePictures() {
    for (int k = 0; k < 20; ++k) {
        const int number = pictures::kPlaquePictures + 2 * k;
        if (number == kLargePlaque) continue;
        // The picture of slot 16 belongs to the marble plaque, whose own slot the large one takes.
        const int item = k == 16 ? 8 : k;
        for (int lit = 0; lit < 2; ++lit)
            Add(number + lit, {At(0, 0, kPlaqueW, kPlaqueH, [&](cairo_t* cr) {
                    PlaqueFace(cr, 0, 0, kPlaqueLooks[item].colour, kPlaqueLooks[item].style, lit != 0);
                })});
    }
    Add(kLargePlaque, {{look::Draw(kLargeW, kLargeH, LargePlaque), 0, 0}});
    // The catalogue's picture of it, at half the size.
    Add(pictures::kRewardsCatalogLargePlaque, {At(0, 0, kLargeW / 2, kLargeH / 2, [](cairo_t* cr) {
            cairo_scale(cr, 0.5, 0.5);
            LargePlaque(cr);
        })});
    // Glints that run round the crest and the plate while the seat plays.
    std::vector<PlacedCel> glints;
    constexpr int kGlintCels = 12;
    for (int g = 0; g < kGlintCels; ++g)
        glints.push_back(At(0, 0, kLargeW, kLargeH, [g](cairo_t* cr) {
            const double cx = kCrestX + kPlaqueW / 2.0;
            const double points[6][2] = {{cx, 4},       {cx + 34, 12}, {cx + 86, kCrestY + 64},
                                         {cx + 58, 96}, {cx - 58, 96}, {cx - 86, kCrestY + 64}};
            for (int n = 0; n < 2; ++n) {
                const int at = (g / 2 + n * 3) % 6;
                const double grow = (g % 2 ? 1.0 : 0.6);
                look::Glow(cr, points[at][0], points[at][1], 10 * grow, look::kCream, 0.6);
                look::StarPath(cr, points[at][0], points[at][1], 7 * grow, 1.6, g * 0.2);
                look::SetColour(cr, look::kCream);
                cairo_fill(cr);
            }
        }));
    Add(kLargePlaque + 1, glints);
}

// A playing card's back at the origin, turned by angle, its edge in the colour given.
void CardAt(cairo_t* cr, double x, double y, double angle, const Colour& edge, double edgeWidth) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    look::RoundedRect(cr, -15, -21, 30, 42, 3);
    look::SetColour(cr, look::kCream);
    cairo_fill_preserve(cr);
    look::SetColour(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
    look::RoundedRect(cr, -11, -17, 22, 34, 2);
    look::SetColour(cr, look::kWine, 0.85);
    cairo_fill(cr);
    look::StarPath(cr, 0, 0, 6, 2.5);
    look::SetColour(cr, look::kCream, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The card-table items, 96 x 64 from the origin: what each name says.
void ItemPictures() {
    std::vector<std::function<void(cairo_t*)>> items = {
        [](cairo_t* cr) {  // gold card edges: a fan of cards rimmed in gold
            for (int k = -2; k <= 2; ++k)
                CardAt(cr, 48 + k * 11, 36 + std::abs(k) * 2, k * 0.22, look::kGold, 3);
        },
        [](cairo_t* cr) {  // felt table rail: a corner of the table with its padded rail
            cairo_rectangle(cr, 4, 4, 88, 56);
            look::SetColour(cr, look::kBaize);
            cairo_fill(cr);
            cairo_move_to(cr, 4, 60);
            cairo_line_to(cr, 4, 30);
            cairo_curve_to(cr, 4, 14, 14, 4, 30, 4);
            cairo_line_to(cr, 92, 4);
            look::SetColour(cr, look::kWine);
            cairo_set_line_width(cr, 12);
            cairo_stroke_preserve(cr);
            look::SetColour(cr, look::kWineLight, 0.6);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            for (int k = 0; k < 6; ++k) {
                cairo_arc(cr, 22 + k * 13, 4, 1.2, 0, 2 * M_PI);
                look::SetColour(cr, look::kGold);
                cairo_fill(cr);
            }
            CardAt(cr, 60, 38, 0.2, look::kInk, 1);
        },
        [](cairo_t* cr) {  // marble chips tray: a white marbled tray with stacks of chips
            look::RoundedRect(cr, 4, 22, 88, 36, 6);
            look::VerticalGradient(cr, 22, 58, look::kCream, look::Mix(look::kCream, look::kInk, 0.25));
            cairo_fill(cr);
            for (int v = 0; v < 3; ++v) {
                cairo_move_to(cr, 6, 30 + v * 9);
                cairo_curve_to(cr, 30, 20 + v * 9, 60, 44 + v * 5, 90, 28 + v * 10);
            }
            look::SetColour(cr, look::kInk, 0.18);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            const Colour chips[4] = {look::kWineLight, look::kDeepBlueLight, look::kBaizeLight, look::kInk};
            for (int k = 0; k < 4; ++k)
                for (int h = 0; h < 5 - k % 2; ++h) {
                    cairo_save(cr);
                    cairo_translate(cr, 18 + k * 20, 46 - h * 4);
                    cairo_scale(cr, 1, 0.4);
                    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
                    cairo_restore(cr);
                    look::SetColour(cr, chips[k]);
                    cairo_fill_preserve(cr);
                    look::SetColour(cr, look::kCream, 0.8);
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                }
        },
        [](cairo_t* cr) {  // crystal card shoe: a clear slanted box of cards
            cairo_move_to(cr, 10, 58);
            cairo_line_to(cr, 86, 58);
            cairo_line_to(cr, 86, 14);
            cairo_line_to(cr, 30, 14);
            cairo_line_to(cr, 10, 40);
            cairo_close_path(cr);
            look::SetColour(cr, look::Mix(look::kCream, look::kDeepBlueLight, 0.4), 0.45);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kCream, 0.9);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            for (int k = 0; k < 8; ++k) {
                cairo_rectangle(cr, 34 + k * 6, 18, 4, 36);
                look::SetColour(cr, k % 2 ? look::kWine : look::kCream, 0.8);
                cairo_fill(cr);
            }
            cairo_move_to(cr, 14, 44);
            cairo_line_to(cr, 30, 22);
            look::SetColour(cr, look::kCream, 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            CardAt(cr, 22, 46, -0.5, look::kInk, 1);
        },
    };
    for (size_t i = 0; i < items.size(); ++i)
        Add(pictures::kRewardItemPictures + int(i), {At(0, 0, 96, 64, items[i])});
}

// The music tracks' pictures, 64 x 64 from the origin: a record whose label shows the mood.
void MusicPictures() {
    for (int t = 0; t < 4; ++t)
        Add(pictures::kRewardsCatalogMusicPictures + t, {At(0, 0, 64, 64, [t](cairo_t* cr) {
                cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
                look::SetColour(cr, look::kInk);
                cairo_fill(cr);
                for (int g = 0; g < 4; ++g) {
                    cairo_arc(cr, 32, 32, 26 - g * 3.5, 0, 2 * M_PI);
                    look::SetColour(cr, look::kCream, 0.12);
                    cairo_set_line_width(cr, 0.8);
                    cairo_stroke(cr);
                }
                const Colour labels[4] = {look::kDeepBlueLight, look::kBaizeLight, look::kWineLight,
                                          look::kGold};
                cairo_arc(cr, 32, 32, 12, 0, 2 * M_PI);
                look::SetColour(cr, labels[t]);
                cairo_fill(cr);
                cairo_save(cr);
                cairo_arc(cr, 32, 32, 12, 0, 2 * M_PI);
                cairo_clip(cr);
                look::SetColour(cr, look::kCream, 0.85);
                cairo_set_line_width(cr, 1.4);
                if (t == 0) {  // new age: calm waves
                    for (int w = 0; w < 3; ++w) {
                        cairo_move_to(cr, 20, 27 + w * 5);
                        cairo_curve_to(cr, 26, 23 + w * 5, 30, 31 + w * 5, 44, 27 + w * 5);
                    }
                    cairo_stroke(cr);
                } else if (t == 1) {  // digital dream: a stepped signal
                    cairo_move_to(cr, 20, 34);
                    for (int k = 0; k < 6; ++k) {
                        cairo_line_to(cr, 22 + k * 4, k % 2 ? 28 : 36);
                        cairo_line_to(cr, 24 + k * 4, k % 2 ? 28 : 36);
                    }
                    cairo_stroke(cr);
                } else if (t == 2) {  // groovy mood: a swirl
                    for (double a = 0; a < 4 * M_PI; a += 0.2)
                        cairo_line_to(cr, 32 + a * 0.8 * std::cos(a), 32 + a * 0.8 * std::sin(a));
                    cairo_stroke(cr);
                } else {  // jazz man: a note
                    Note(cr, 32, 31, 0.42, look::kInk);
                }
                cairo_restore(cr);
                cairo_arc(cr, 32, 32, 1.5, 0, 2 * M_PI);
                look::SetColour(cr, look::kInk);
                cairo_fill(cr);
                cairo_arc(cr, 26, 20, 14, 3.6, 4.4);
                look::SetColour(cr, look::kCream, 0.35);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            })});
}

void SpacemakerPictures() {
    Add(pictures::kSpaceMakerDialog, {At(0, 0, 600, 432, [](cairo_t* cr) {
            Panel(cr, 1, 1, 598, 430, 10, look::kDeepBlueLight, look::kDeepBlue);
            cairo_rectangle(cr, 2, 2, 596, 30);
            look::VerticalGradient(cr, 2, 32, look::kWoodLight, look::kWood);
            cairo_fill(cr);
        })});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rewardart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "rewardart")) return 1;
    TagPictures();
    DialogPictures();
    CataloguePictures();
    ChecklistPictures();
    LedgerPictures();
    DecorationPictures();
    PlaquePictures();
    ItemPictures();
    MusicPictures();
    SpacemakerPictures();
    return look::WriteSprites(folder, g_sprites, "rewardart", false) ? 0 : 1;
}
