#include "tools/solitaireart/arcadeart.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "Card/solitaire/solitairepictures.h"
#include "tools/look/palette.h"

namespace menuart {

namespace {

constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
constexpr int kDigitWidth = 14;
constexpr int kDigitHeight = 20;
// The score digits' units at 676, five more leftwards, the minus one further; all at y 132.
constexpr int kScoreLeft = 592;
constexpr int kScoreRight = 690;
constexpr int kReadoutY = 132;
constexpr int kClockLeft = 201;
constexpr int kClockRight = 248;
constexpr int kClockY = 489;
// The round view's place, with its caption to the left.
constexpr int kRoundX = 80;
constexpr int kRoundY = 100;
// The tower badges lie in a strip under the read-outs, clear of the round view and button.
constexpr int kBadgeWidth = 168;
constexpr int kBadgeHeight = 24;
constexpr int kBadgeDrop = 58;
constexpr int kBadgeXs[3] = {80, 260, 440};
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// A dark well with a gold rim, where digits show.
void Plate(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5);
    VerticalGradient(cr, y, y + h, Mix(look::kDeepBlue, look::kInk, 0.45), look::kDeepBlue);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 4);
    SetColour(cr, look::kInk, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Caption(cairo_t* cr, const char* text, double cx, double cy, double size = 10) {
    look::CentredText(cr, text, cx, cy, size, look::kTextGold, look::kInk, 2.5);
}

// A two-digit read-out's plate (its units at unitsX, tens 14 to the left) with its caption above.
void Readout(cairo_t* cr, int unitsX, int y, const char* caption) {
    const int left = unitsX - kDigitWidth - 5, right = unitsX + kDigitWidth + 5;
    Plate(cr, left, y - 5, right - left, kDigitHeight + 10);
    Caption(cr, caption, (left + right) / 2.0, y - 13);
}

// A column's lane: a darker band from its count read-out down the table.
void Lane(cairo_t* cr, int x, int top, int bottom) {
    RoundedRect(cr, x - 3.5, top + 0.5, kCardWidth + 7, bottom - top, 9);
    SetColour(cr, look::kInk, 0.22);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold, 0.28);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A faint card-sized mark with a caption over it, where a pile lies.
void PilePlace(cairo_t* cr, int x, int y, const char* caption) {
    RoundedRect(cr, x - 2.5, y - 2.5, kCardWidth + 5, kCardHeight + 5, 7);
    SetColour(cr, look::kInk, 0.18);
    cairo_fill(cr);
    Caption(cr, caption, x + kCardWidth / 2.0, y - 20);
}

// What every arcade table shows: the round caption, the score's and the clock's plates and the
// game's name with a line of its aim.
void CommonParts(cairo_t* cr, const char* title, const char* aim) {
    look::CentredText(cr, "ROUND", kRoundX - 30, kRoundY + 11, 11, look::kTextGold, look::kInk, 2.5);
    Plate(cr, kScoreLeft - 6, kReadoutY - 5, kScoreRight + kDigitWidth + 6 - (kScoreLeft - 6),
          kDigitHeight + 10);
    Caption(cr, "SCORE", (kScoreLeft + kScoreRight + kDigitWidth) / 2.0, kReadoutY - 13);
    Plate(cr, kClockLeft - 6, kClockY - 5, kClockRight + kDigitWidth + 6 - (kClockLeft - 6),
          kDigitHeight + 10);
    // The point before the clock's last digit.
    cairo_arc(cr, 231.5, kClockY + 17, 1.6, 0, 2 * M_PI);
    SetColour(cr, look::kGold);
    cairo_fill(cr);
    Caption(cr, "TIME", (kClockLeft + kClockRight + kDigitWidth) / 2.0, kClockY - 13);
    look::CentredText(cr, title, 680, 482, 26, look::kTextGold, look::kInk, 4);
    look::CentredText(cr, aim, 680, 507, 10, look::kTextCream, look::kInk, 2.5, false);
}

Picture ArcadeTable(const std::function<void(cairo_t*)>& parts) {
    return Draw(kTableWidth, kTableHeight, parts);
}

Picture ThreeTowersTable() {
    return ArcadeTable([](cairo_t* cr) {
        // The badges' empty places, one a tower.
        for (int x : kBadgeXs) {
            RoundedRect(cr, x + 0.5, kRoundY + kBadgeDrop + 0.5, kBadgeWidth - 1, kBadgeHeight - 1, 8);
            SetColour(cr, look::kInk, 0.25);
            cairo_fill_preserve(cr);
            const double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            SetColour(cr, look::kGold, 0.4);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        Readout(cr, 515, kReadoutY, "RUN");
        PilePlace(cr, 410, 450, "WASTE");
        CommonParts(cr, "3 Towers", "One up or one down onto the waste");
    });
}

Picture TwentyOneTable(const int* columns, int count, int discards) {
    return ArcadeTable([=](cairo_t* cr) {
        for (int c = 0; c < count; ++c) {
            Lane(cr, columns[c], 194, 476);
            Plate(cr, columns[c] + 15, 197, 40, 26);
        }
        PilePlace(cr, 72, 268, "STOCK");
        PilePlace(cr, 162, 268, "CARD");
        PilePlace(cr, 242, 268, discards == 1 ? "DISCARD" : "DISCARDS");
        const std::string left = discards == 1 ? "one a round" : "three a round";
        look::CentredText(cr, left.c_str(), 242 + kCardWidth / 2.0,
                          268 + kCardHeight + (discards == 1 ? 14 : 48), 9, look::kTextCream, look::kInk, 2,
                          false);
    });
}

Picture BestTwentyOneTable() {
    static const int kColumns[] = {342, 422, 502, 582, 662};
    Picture table = TwentyOneTable(kColumns, 5, 1);
    return look::DrawOver(
        table, [](cairo_t* cr) { CommonParts(cr, "Best 21", "Five hands to 21; a bust ends the round"); });
}

Picture FastTwentyOneTable() {
    static const int kColumns[] = {392, 472, 552, 632};
    Picture table = TwentyOneTable(kColumns, 4, 3);
    return look::DrawOver(table, [](cairo_t* cr) {
        Readout(cr, 432, kReadoutY, "21s");
        Readout(cr, 545, kReadoutY, "5 CARDS");
        CommonParts(cr, "Fast 21", "Make 21, or five cards under it");
    });
}

Picture PickTwoTable() {
    return ArcadeTable([](cairo_t* cr) {
        Readout(cr, 432, kReadoutY, "SEQUENCES");
        Readout(cr, 545, kReadoutY, "PAIRS");
        PilePlace(cr, 412, 432, "CARD");
        CommonParts(cr, "Pick 2", "Pairs and sequences of two free cards");
    });
}

Picture SumElevenTable() {
    return ArcadeTable([](cairo_t* cr) {
        Readout(cr, 545, kReadoutY, "ELEVENS");
        PilePlace(cr, 412, 433, "CARD");
        // Each row's points for a card taken from it.
        Caption(cr, "ROW", 736, 176, 9);
        for (int row = 0; row < 6; ++row) {
            const double y = 185 + 30 * row;
            RoundedRect(cr, 712.5, y + 4.5, 48, 20, 6);
            SetColour(cr, look::kInk, 0.3);
            cairo_fill(cr);
            const std::string points = std::to_string(600 - 100 * row);
            look::CentredText(cr, points.c_str(), 736, y + 14.5, 11, look::kTextCream, look::kInk, 2);
        }
        CommonParts(cr, "Sum 11", "Free cards that add up to eleven");
    });
}

// A cleared tower's ribbon: which tower it was and its bonus, in the strip under the read-outs.
Picture TowerBadge(int cleared) {
    static const char* const kTexts[] = {"1st tower  +5,000", "2nd tower  +10,000", "3rd tower  +15,000"};
    return Draw(kBadgeWidth, kBadgeDrop + kBadgeHeight, [cleared](cairo_t* cr) {
        const double top = kBadgeDrop;
        RoundedRect(cr, 0.5, top + 0.5, kBadgeWidth - 1, kBadgeHeight - 1, 8);
        VerticalGradient(cr, top, top + kBadgeHeight, look::kGold, look::kGoldDark);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kWood);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A star for each tower cleared so far.
        for (int s = 0; s <= cleared; ++s) {
            look::StarPath(cr, 13 + 11 * s, top + kBadgeHeight / 2.0, 5.5, 2.4);
            SetColour(cr, look::kWine);
            cairo_fill(cr);
        }
        look::CentredText(cr, kTexts[cleared], 104, top + kBadgeHeight / 2.0, 11, look::kWood, look::kCream,
                          0);
    });
}

}  // namespace

bool WriteArcadeSprites(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = {
        {SOL_ARCADE_FIRST_TABLE_VIEW, {{ThreeTowersTable(), 0, 0}}},
        {SOL_ARCADE_FIRST_TABLE_VIEW + 1, {{BestTwentyOneTable(), 0, 0}}},
        {SOL_ARCADE_FIRST_TABLE_VIEW + 2, {{FastTwentyOneTable(), 0, 0}}},
        {SOL_ARCADE_FIRST_TABLE_VIEW + 3, {{PickTwoTable(), 0, 0}}},
        {SOL_ARCADE_FIRST_TABLE_VIEW + 4, {{SumElevenTable(), 0, 0}}},
        {SOL_TOWER_BADGE_VIEW, {{TowerBadge(0), 0, 0}, {TowerBadge(1), 0, 0}, {TowerBadge(2), 0, 0}}},
    };
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
