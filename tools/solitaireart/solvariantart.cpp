#include "tools/solitaireart/solvariantart.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "tools/look/palette.h"

namespace menuart {

namespace {

constexpr int kReDealView = 1032;
constexpr int kMoneyPlaque = 3101000;
// The suits' pictures by picture number: clubs, diamonds, hearts, spades.
constexpr int kFirstSuitPicture = 3100000;
constexpr int kTrumpCaption = 3100004;
constexpr int kBlankCard = 27760;
constexpr int kSuitWidth = 56;
constexpr int kSuitHeight = 62;
constexpr int kCaptionWidth = 576;
constexpr int kCaptionHeight = 24;
constexpr int kClockFace = 3101086;
constexpr int kBowlingScoreSheet = 2478;
constexpr int kSlideRowButton = 2520;
constexpr int kBowlerMarker = 2526;

// The score sheet's measures: the name box, nine frames of two throw boxes and the tenth of
// three, the throws' row over the scores' row.
constexpr int kSheetWidth = 329;
constexpr int kSheetHeight = 50;
constexpr int kFirstFrameX = 58;
constexpr int kFrameWidth = 25;
constexpr int kTenthFrameX = 283;
constexpr int kThrowRowY = 15;
constexpr int kScoreRowY = 31;

// Three fanned cards with a curved arrow: the cards shuffled and dealt again.
std::vector<Cel> ReDealButton() {
    return StateCels([](Look look) {
        Picture button = PushButton(88, 22, look, nullptr, 7);
        return look::DrawOver(button, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            cairo_save(cr);
            cairo_translate(cr, 0, lift);
            TurnArrows(cr, 13, 11, 6, ButtonInk(look));
            cairo_restore(cr);
            Text(cr, "Redeal", 52, 11 + lift, 11, ButtonInk(look), true);
        });
    });
}

// The money plaque under the balance: a brass-edged wooden tag, clear of the undo button below.
Picture MoneyPlaque() {
    return Draw(104, 18, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 103, 17, 5);
        VerticalGradient(cr, 0, 18, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, 12.5, 2.5, 79, 13, 4);
        SetColour(cr, look::kDeepBlue, 0.55);
        cairo_fill(cr);
        for (double x : {6.5, 97.5}) {
            cairo_arc(cr, x, 9, 1.6, 0, 2 * M_PI);
            SetColour(cr, look::kGold);
            cairo_fill(cr);
        }
    });
}

// A bowler's score sheet on cream card: the name box at the left, then ten frames, each with
// its throw boxes above the running score.
Picture BowlingScoreSheet() {
    return Draw(kSheetWidth, kSheetHeight, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, kSheetWidth - 1, kSheetHeight - 1, 4);
        VerticalGradient(cr, 0, kSheetHeight, look::kCream, Mix(look::kCream, look::kTextCreamShade, 0.6));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kWood);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The name box.
        RoundedRect(cr, 5.5, 4.5, 49, 41, 3);
        SetColour(cr, look::kDeepBlue, 0.12);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kDeepBlue, 0.5);
        cairo_stroke(cr);
        SetColour(cr, look::kInk, 0.55);
        cairo_set_line_width(cr, 1.0);
        for (int f = 0; f < 10; ++f) {
            const double left = kFirstFrameX + kFrameWidth * f + 0.5;
            const double right = f < 9 ? left + kFrameWidth : kSheetWidth - 3.5;
            cairo_rectangle(cr, left, kThrowRowY - 11.5, right - left, kSheetHeight - kThrowRowY + 6);
            cairo_stroke(cr);
            // The throw boxes along the frame's top right.
            const int boxes = f < 9 ? 1 : 2;
            for (int b = 0; b < boxes; ++b) {
                const double x = f < 9 ? left + 12 : left + 6 + 13 * b;
                cairo_move_to(cr, x, kThrowRowY - 11.5);
                cairo_line_to(cr, x, kScoreRowY - 1.5);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, f < 9 ? left + 12 : left + 6, kScoreRowY - 1.5);
            cairo_line_to(cr, right, kScoreRowY - 1.5);
            cairo_stroke(cr);
        }
        Text(cr, "10", kTenthFrameX + 23, kSheetHeight - 3.5, 6, look::kInk, false);
    });
}

// The current bowler's mark: a gold frame round the score sheet.
Picture BowlerMarker() {
    return Draw(kSheetWidth, kSheetHeight, [](cairo_t* cr) {
        RoundedRect(cr, 1.5, 1.5, kSheetWidth - 3, kSheetHeight - 3, 4);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
        // A small ball by the name box.
        cairo_arc(cr, 5.5, kSheetHeight / 2.0, 4, 0, 2 * M_PI);
        SetColour(cr, look::kWine);
        cairo_fill(cr);
    });
}

// A row button of Slide, the height of a card: an arrow into the row, left end (cel 0) or
// right end (cel 1).
Picture SlideRowButton(bool right) {
    return Draw(22, 100, [right](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 21, 99, 6);
        VerticalGradient(cr, 0, 100, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        const double tip = right ? 4.5 : 17.5, back = right ? 17.5 : 4.5;
        cairo_move_to(cr, back, 36);
        cairo_line_to(cr, tip, 50);
        cairo_line_to(cr, back, 64);
        cairo_close_path(cr);
        SetColour(cr, look::kCream);
        cairo_fill(cr);
    });
}

// A suit on a cream card-like tile: the trump icon and the pick-trump buttons (the disabled cel
// greyed, the pressed one a pixel lower).
std::vector<Cel> SuitTile(const char* glyph, bool red) {
    return StateCels([&](Look look) {
        return Draw(kSuitWidth, kSuitHeight, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            RoundedRect(cr, 1.5, 1.5 + lift, kSuitWidth - 3, kSuitHeight - 4, 6);
            const Colour paper = look == kDisabled      ? Mix(look::kCream, look::kDeepBlue, 0.45)
                                 : look == kHighlighted ? look::kCream
                                                        : Mix(look::kCream, look::kTextCreamShade, 0.35);
            SetColour(cr, paper);
            cairo_fill_preserve(cr);
            SetColour(cr, look == kHighlighted ? look::kGold : look::kGoldDark);
            cairo_set_line_width(cr, look == kHighlighted ? 2.5 : 1.5);
            cairo_stroke(cr);
            Colour ink = red ? look::kWineLight : look::kInk;
            if (look == kDisabled) ink = Mix(ink, paper, 0.6);
            Text(cr, glyph, kSuitWidth / 2.0, kSuitHeight / 2.0 + lift, 38, ink, false);
        });
    });
}

// "Trump" on a wooden tag at the strip's right end, beside the trump icon.
Picture TrumpCaption() {
    return Draw(kCaptionWidth, kCaptionHeight, [](cairo_t* cr) {
        const double width = 74, left = kCaptionWidth - width - 2;
        RoundedRect(cr, left + 0.5, 2.5, width, kCaptionHeight - 5, 5);
        VerticalGradient(cr, 0, kCaptionHeight, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Text(cr, "Trump", left + width / 2, kCaptionHeight / 2.0, 13, look::kTextGold, true);
    });
}

// The place of a card taken out of play: a faint outline on the table.
Picture BlankCard() {
    return Draw(71, 96, [](cairo_t* cr) {
        RoundedRect(cr, 1.5, 1.5, 68, 93, 6);
        SetColour(cr, look::kInk, 0.18);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
}

// The dial behind Clock's hour piles: a wooden ring with gold rims round a darker baize face,
// the hours marked just inside the ring of piles and a tick under each pile.
Picture ClockFace() {
    constexpr double kCentreX = 265, kCentreY = 264, kRing = 258;
    return Draw(530, 530, [&](cairo_t* cr) {
        cairo_arc(cr, kCentreX, kCentreY, kRing, 0, 2 * M_PI);
        cairo_pattern_t* wood =
            cairo_pattern_create_radial(kCentreX, kCentreY, kRing - 16, kCentreX, kCentreY, kRing);
        cairo_pattern_add_color_stop_rgb(wood, 0, look::kWood.R(), look::kWood.G(), look::kWood.B());
        cairo_pattern_add_color_stop_rgb(wood, 0.5, look::kWoodLight.R(), look::kWoodLight.G(),
                                         look::kWoodLight.B());
        cairo_pattern_add_color_stop_rgb(wood, 1, look::kWood.R(), look::kWood.G(), look::kWood.B());
        cairo_set_source(cr, wood);
        cairo_fill(cr);
        cairo_pattern_destroy(wood);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 2);
        cairo_arc(cr, kCentreX, kCentreY, kRing - 1, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, kCentreX, kCentreY, kRing - 15, 0, 2 * M_PI);
        cairo_stroke(cr);
        // The face inside the ring.
        cairo_arc(cr, kCentreX, kCentreY, kRing - 16, 0, 2 * M_PI);
        cairo_pattern_t* face =
            cairo_pattern_create_radial(kCentreX, kCentreY, 20, kCentreX, kCentreY, kRing - 16);
        const Colour light = Mix(look::kBaize, look::kBaizeLight, 0.5),
                     dark = Mix(look::kBaize, look::kInk, 0.45);
        cairo_pattern_add_color_stop_rgb(face, 0, light.R(), light.G(), light.B());
        cairo_pattern_add_color_stop_rgb(face, 1, dark.R(), dark.G(), dark.B());
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        char label[4];
        for (int hour = 1; hour <= 12; ++hour) {
            const double angle = hour * M_PI / 6 - M_PI / 2;
            const double c = std::cos(angle), s = std::sin(angle);
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, kCentreX + (kRing - 13) * c, kCentreY + (kRing - 13) * s);
            cairo_line_to(cr, kCentreX + (kRing - 3) * c, kCentreY + (kRing - 3) * s);
            cairo_stroke(cr);
            std::snprintf(label, sizeof(label), "%d", hour);
            look::CentredText(cr, label, kCentreX + 140 * c, kCentreY + 140 * s, 20, look::kTextGold,
                              look::kInk, 3);
        }
        // Minute dots between the hours.
        SetColour(cr, look::kGoldDark);
        for (int minute = 0; minute < 60; ++minute) {
            if (minute % 5 == 0) continue;
            const double angle = minute * M_PI / 30;
            cairo_arc(cr, kCentreX + (kRing - 8) * std::cos(angle), kCentreY + (kRing - 8) * std::sin(angle),
                      1.4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    });
}

}  // namespace

bool WriteSolVariantSprites(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = {
        {kReDealView, ReDealButton()},
        {kMoneyPlaque, {{MoneyPlaque(), 0, 0}}},
        {kFirstSuitPicture, SuitTile("\u2663", false)},
        {kFirstSuitPicture + 1, SuitTile("\u2666", true)},
        {kFirstSuitPicture + 2, SuitTile("\u2665", true)},
        {kFirstSuitPicture + 3, SuitTile("\u2660", false)},
        {kTrumpCaption, {{TrumpCaption(), 0, 0}}},
        {kBlankCard, {{BlankCard(), 0, 0}}},
        {kClockFace, {{ClockFace(), 0, 0}}},
        {kBowlingScoreSheet, {{BowlingScoreSheet(), 0, 0}}},
        {kBowlerMarker, {{BowlerMarker(), 0, 0}}},
        {kSlideRowButton, {{SlideRowButton(false), 0, 0}, {SlideRowButton(true), 0, 0}}},
    };
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
