// Build-time tool: draws the poker table's own pictures with Cairo in the project's look: the
// bet, call and discard dialog frames, the eight chip buttons placed in the bet dialog, the pot
// panel and its chip stacks, the seats' caption panels, the winner and split markers, the card
// tags, the hint frame, the discard mark, the standings frame with its button, and the wheel
// picture.
//
//   pokerart FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Card/poker/pokerpictures.h"
#include "shell/look/dialogmetrics.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace {

using namespace menuart;

// The chips by value: 1, 5, 25, 100, 500, 1000, 5000, 25000.
const Colour kChipColours[POKER_CHIP_BUTTONS] = {{236, 232, 220}, {190, 40, 44},  {40, 140, 70},
                                                 {30, 30, 36},    {128, 60, 160}, {230, 186, 60},
                                                 {60, 110, 200},  {226, 120, 40}};
const char* const kChipLabels[POKER_CHIP_BUTTONS] = {"1", "5", "25", "100", "500", "1K", "5K", "25K"};
constexpr int kChipSize = 40;
// The bet dialog's chips: eight in a row across the narrow box.
constexpr int kChipButtonSize = 31;

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// A casino chip seen from above: the body, the edge spots and the value in the middle.
void DrawChip(cairo_t* cr, double cx, double cy, double r, const Colour& body, const char* label,
              double shade) {
    Circle(cr, cx + 1, cy + 2, r);
    SetColour(cr, look::kInk, 0.45);
    cairo_fill(cr);
    Circle(cr, cx, cy, r);
    SetColour(cr, Mix(body, look::kInk, shade));
    cairo_fill_preserve(cr);
    SetColour(cr, look::kInk, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -r * 0.08, -r * 0.16, r * 0.16, r * 0.32);
        cairo_restore(cr);
    }
    SetColour(cr, look::kCream, 0.9);
    cairo_fill(cr);
    Circle(cr, cx, cy, r * 0.6);
    SetColour(cr, look::kCream);
    cairo_fill_preserve(cr);
    SetColour(cr, Mix(body, look::kInk, 0.3));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (label)
        Text(cr, label, cx, cy + 0.5, r * (std::char_traits<char>::length(label) > 2 ? 0.42 : 0.55),
             look::kInk, true);
}

// Chip button i's state cels.
std::vector<Cel> ChipButton(int i) {
    return StateCels([&](Look look) {
        return Draw(kChipButtonSize + 4, kChipButtonSize + 4, [&](cairo_t* cr) {
            const double dy = look == kPressed ? 1 : 0;
            const double shade = look == kPressed ? 0.2 : look == kDisabled ? 0.45 : 0;
            DrawChip(cr, kChipButtonSize / 2.0 + 1, kChipButtonSize / 2.0 + 1 + dy, kChipButtonSize / 2.0 - 1,
                     kChipColours[i], kChipLabels[i], shade);
            if (look == kHighlighted) {
                Circle(cr, kChipButtonSize / 2.0 + 1, kChipButtonSize / 2.0 + 1, kChipButtonSize / 2.0);
                SetColour(cr, look::kGold);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        });
    });
}

// Chip button i in the bet dialog, one row of eight under the title; each cel sits where the chip
// stands in the dialog.
std::vector<Cel> PlacedChipButton(int i) {
    std::vector<Cel> cels = ChipButton(i);
    for (Cel& cel : cels) {
        cel.originX = 4 + 33 * i;
        cel.originY = 29;
    }
    return cels;
}

std::vector<Cel> Frame(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) { DrawDialogFrame(cr, width, height); }), 0, 0}};
}

// The pot's panel: under the pot's amount and the hand count.
std::vector<Cel> PotPanel() {
    return {{Draw(240, 44, [](cairo_t* cr) { WoodPanel(cr, 0, 0, 238, 42, 10); }), 0, -4}};
}

// A short stack of chips of the colour, a chip picture of the pot.
std::vector<Cel> Stack(int i) {
    const int height = 3 + i / 2;
    return {{Draw(26, 16 + 3 * height,
                  [&](cairo_t* cr) {
                      for (int k = height - 1; k >= 0; --k) {
                          cairo_save(cr);
                          cairo_translate(cr, 13, 10 + 3 * k);
                          cairo_scale(cr, 1, 0.55);
                          Circle(cr, 0, 0, 11);
                          cairo_restore(cr);
                          SetColour(cr, Mix(kChipColours[i], look::kInk, k == 0 ? 0 : 0.25));
                          cairo_fill_preserve(cr);
                          SetColour(cr, look::kInk, 0.6);
                          cairo_set_line_width(cr, 0.8);
                          cairo_stroke(cr);
                      }
                      cairo_save(cr);
                      cairo_translate(cr, 13, 10);
                      cairo_scale(cr, 1, 0.55);
                      Circle(cr, 0, 0, 6);
                      cairo_restore(cr);
                      SetColour(cr, look::kCream, 0.85);
                      cairo_fill(cr);
                  }),
             0, 0}};
}

// The caption panel beside a seat: two lines of the seat's last action.
std::vector<Cel> CaptionPanel() {
    return {{Draw(98, 44,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 1, 2, 96, 41, 7);
                      SetColour(cr, look::kInk, 0.35);
                      cairo_fill(cr);
                      RoundedRect(cr, 0.5, 0.5, 95, 40, 7);
                      VerticalGradient(cr, 0, 40, look::kDeepBlueLight, look::kDeepBlue, 0.92);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGold, 0.8);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

// A gold medal with a star: the winner of a pot.
std::vector<Cel> WinnerMarker() {
    return {{Draw(24, 24,
                  [](cairo_t* cr) {
                      look::Glow(cr, 12, 12, 12, look::kGold, 0.6);
                      Circle(cr, 12, 12, 8);
                      SetColour(cr, look::kGold);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGoldDark);
                      cairo_set_line_width(cr, 1.2);
                      cairo_stroke(cr);
                      look::StarPath(cr, 12, 12, 6, 2.6);
                      SetColour(cr, look::kCream);
                      cairo_fill(cr);
                  }),
             -2, -2}};
}

// A coin cut in two: a share of a split pot; the half coin marks the high-low split.
std::vector<Cel> SplitMarker(bool half) {
    return {{Draw(20, 20,
                  [&](cairo_t* cr) {
                      if (half) {
                          cairo_move_to(cr, 10, 2);
                          cairo_arc(cr, 10, 10, 8, -M_PI / 2, M_PI / 2);
                          cairo_close_path(cr);
                      } else {
                          Circle(cr, 10, 10, 8);
                      }
                      SetColour(cr, look::kTextSky);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kDeepBlue);
                      cairo_set_line_width(cr, 1.2);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

// An arrow that points up at a card, in three tints: the kinds of the tags.
std::vector<Cel> CardTag() {
    std::vector<Cel> cels;
    for (const Colour& c : {look::kGold, look::kTextSky, look::kTextRose})
        cels.push_back({Draw(16, 14,
                             [&](cairo_t* cr) {
                                 cairo_move_to(cr, 8, 1);
                                 cairo_line_to(cr, 15, 13);
                                 cairo_line_to(cr, 1, 13);
                                 cairo_close_path(cr);
                                 SetColour(cr, c);
                                 cairo_fill_preserve(cr);
                                 SetColour(cr, look::kInk, 0.8);
                                 cairo_set_line_width(cr, 1);
                                 cairo_stroke(cr);
                             }),
                        0, 0});
    return cels;
}

// The hole-card tag: a small dark tab with an eye-like dot, its rim in the tints of the tags.
std::vector<Cel> HoleTag() {
    std::vector<Cel> cels;
    for (const Colour& rim : {look::kGold, look::kTextSky, look::kTextRose})
        cels.push_back({Draw(18, 12,
                             [&](cairo_t* cr) {
                                 RoundedRect(cr, 0.5, 0.5, 17, 11, 3);
                                 SetColour(cr, look::kWine);
                                 cairo_fill_preserve(cr);
                                 SetColour(cr, rim);
                                 cairo_set_line_width(cr, 1);
                                 cairo_stroke(cr);
                                 Circle(cr, 9, 6, 2.2);
                                 SetColour(cr, look::kCream);
                                 cairo_fill(cr);
                             }),
                        0, 0});
    return cels;
}

// The gold frame around the suggested button, two pixels outside it.
std::vector<Cel> HintFrame() {
    const int w = 80 + 4;
    const int h = dialoglook::kButtonHeight + 4;
    return {{Draw(w, h,
                  [&](cairo_t* cr) {
                      RoundedRect(cr, 1, 1, w - 2, h - 2, 7);
                      SetColour(cr, look::kGold);
                      cairo_set_line_width(cr, 2);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

// Laid over a card chosen for the discard: a dark veil and a red cross.
std::vector<Cel> DiscardMark() {
    return {{Draw(71, 96,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, 70, 95, 5);
                      SetColour(cr, look::kInk, 0.45);
                      cairo_fill(cr);
                      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                      cairo_move_to(cr, 16, 26);
                      cairo_line_to(cr, 55, 70);
                      cairo_move_to(cr, 55, 26);
                      cairo_line_to(cr, 16, 70);
                      SetColour(cr, look::kWineLight);
                      cairo_set_line_width(cr, 7);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

// The widow's split: a thin gold bar between two cards.
std::vector<Cel> WidowSplit() {
    return {{Draw(6, 100,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 1, 0.5, 4, 99, 2);
                      SetColour(cr, look::kGold);
                      cairo_fill(cr);
                  }),
             0, 0}};
}

std::vector<Cel> StandingsButton() {
    return StateCels([](Look look) { return PushButton(84, dialoglook::kButtonHeight, look, nullptr, 6); });
}

// A choice of a group: a ring, filled with a gold dot once chosen; cels plain, plain pressed,
// chosen, chosen pressed.
std::vector<Cel> ChoiceButton() {
    std::vector<Cel> cels;
    for (int cel = 0; cel < 4; ++cel) {
        const bool chosen = cel >= 2, pressed = cel % 2 == 1;
        cels.push_back({Draw(16, 16,
                             [&](cairo_t* cr) {
                                 Circle(cr, 8, 8, 6.5);
                                 SetColour(cr, pressed ? look::kDeepBlue : look::kCream);
                                 cairo_fill_preserve(cr);
                                 SetColour(cr, look::kGoldDark);
                                 cairo_set_line_width(cr, 1.5);
                                 cairo_stroke(cr);
                                 if (chosen) {
                                     Circle(cr, 8, 8, 3.5);
                                     SetColour(cr, pressed ? look::kGoldDark : look::kWine);
                                     cairo_fill(cr);
                                 }
                             }),
                        0, 0});
    }
    return cels;
}

// A small arrow button pointing left or right.
std::vector<Cel> ArrowButton(bool right) {
    return StateCels([&](Look look) {
        return look::DrawOver(PushButton(22, 18, look, nullptr, 4), [&](cairo_t* cr) {
            const double dy = look == kPressed ? 1 : 0;
            cairo_move_to(cr, right ? 8 : 14, 5 + dy);
            cairo_line_to(cr, right ? 15 : 7, 9 + dy);
            cairo_line_to(cr, right ? 8 : 14, 13 + dy);
            cairo_close_path(cr);
            SetColour(cr, look == kDisabled ? look::kTextFaded : look::kInk);
            cairo_fill(cr);
        });
    });
}

// A split of the hand: three small cards for the high hand, a gold bar, two for the low one;
// cel 0 faded (the split is not possible), cel 1 plain.
std::vector<Cel> SplitButton(bool second) {
    std::vector<Cel> cels;
    for (int cel = 0; cel < 2; ++cel) {
        cels.push_back({Draw(70, 26,
                             [&](cairo_t* cr) {
                                 const int high = second ? 2 : 3;
                                 double x = 2;
                                 for (int i = 0; i < 5; ++i) {
                                     if (i == high) {
                                         RoundedRect(cr, x + 1, 2, 3, 22, 1.5);
                                         SetColour(cr, look::kGold, cel ? 1 : 0.4);
                                         cairo_fill(cr);
                                         x += 8;
                                     }
                                     RoundedRect(cr, x, 3, 11, 18, 2);
                                     SetColour(cr, look::kCream, cel ? 1 : 0.35);
                                     cairo_fill_preserve(cr);
                                     SetColour(cr, look::kInk, cel ? 0.8 : 0.3);
                                     cairo_set_line_width(cr, 0.8);
                                     cairo_stroke(cr);
                                     x += 11;
                                 }
                             }),
                        0, 0});
    }
    return cels;
}

std::vector<Cel> DialogPushButton(int width) {
    return StateCels(
        [=](Look look) { return PushButton(width, dialoglook::kButtonHeight, look, nullptr, 6); });
}

// One of the seven cards of the trash dialogs, face down.
std::vector<Cel> TrashCard() {
    return StateCels([](Look look) {
        return Draw(55, 80, [&](cairo_t* cr) {
            const double dy = look == kPressed ? 1 : 0;
            RoundedRect(cr, 0.5, 0.5 + dy, 54, 78, 5);
            SetColour(cr, look::kCream);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kInk, 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            RoundedRect(cr, 5, 5 + dy, 45, 69, 3);
            SetColour(cr, look == kDisabled ? look::kTextFaded : look::kWine);
            cairo_fill(cr);
            cairo_set_line_width(cr, 1);
            for (int k = -60; k < 80; k += 8) {
                cairo_move_to(cr, 5 + k, 5 + dy);
                cairo_line_to(cr, 5 + k + 69, 74 + dy);
            }
            SetColour(cr, look::kGold, look == kHighlighted ? 0.8 : 0.45);
            cairo_save(cr);
            RoundedRect(cr, 5, 5 + dy, 45, 69, 3);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (int k = -60; k < 80; k += 8) {
                cairo_move_to(cr, 5 + k, 5 + dy);
                cairo_line_to(cr, 5 + k + 69, 74 + dy);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        });
    });
}

// Over a card passed or discarded: a dark veil and a red cross.
std::vector<Cel> TrashMark() {
    return {{Draw(55, 80,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, 54, 78, 5);
                      SetColour(cr, look::kInk, 0.45);
                      cairo_fill(cr);
                      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                      cairo_move_to(cr, 12, 22);
                      cairo_line_to(cr, 43, 58);
                      cairo_move_to(cr, 43, 22);
                      cairo_line_to(cr, 12, 58);
                      SetColour(cr, look::kWineLight);
                      cairo_set_line_width(cr, 6);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

// The place a kept card is shown in: a gold disc with its number over the card.
std::vector<Cel> OrderMark(int place) {
    return {{Draw(55, 80,
                  [&](cairo_t* cr) {
                      Circle(cr, 27.5, 40, 14);
                      SetColour(cr, look::kGold);
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kInk, 0.8);
                      cairo_set_line_width(cr, 1.5);
                      cairo_stroke(cr);
                      const char text[2] = {static_cast<char>('1' + place), 0};
                      Text(cr, text, 27.5, 40.5, 17, look::kInk, true);
                  }),
             0, 0}};
}

// The gold ring around a suggested choice.
std::vector<Cel> ChoiceFrame() {
    return {{Draw(20, 20,
                  [](cairo_t* cr) {
                      Circle(cr, 10, 10, 9);
                      SetColour(cr, look::kGold);
                      cairo_set_line_width(cr, 2);
                      cairo_stroke(cr);
                  }),
             0, 0}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pokerart FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "pokerart")) return 1;
    // The wheel: a fan of a royal flush in hearts over a pile of chips.
    bool ok = WriteWheelPicture(
        folder, POKER_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy - 6 * scale, 42 * scale,
                {{"10", kHeart}, {"J", kHeart}, {"Q", kHeart}, {"K", kHeart}, {"A", kHeart}}, 0.2);
            DrawChip(cr, cx - 30 * scale, cy + 40 * scale, 14 * scale, kChipColours[1], nullptr, 0);
            DrawChip(cr, cx + 30 * scale, cy + 42 * scale, 14 * scale, kChipColours[4], nullptr, 0);
            DrawChip(cr, cx, cy + 48 * scale, 14 * scale, kChipColours[5], nullptr, 0);
        },
        "Poker");
    ok = ok && WriteSprite(folder, POKER_STANDINGS_DIALOG, Frame(250, 334));
    ok = ok && WriteSprite(folder, POKER_STANDINGS_BUTTON, StandingsButton());
    for (int i = 0; i < POKER_CHIP_BUTTONS && ok; ++i)
        ok = WriteSprite(folder, POKER_CHIP_BUTTON + i, PlacedChipButton(i));
    ok = ok && WriteSprite(folder, POKER_POT_PANEL, PotPanel());
    for (int i = 0; i < POKER_POT_STACKS && ok; ++i) ok = WriteSprite(folder, POKER_POT_STACK + i, Stack(i));
    ok = ok && WriteSprite(folder, POKER_CAPTION_LEFT, CaptionPanel());
    ok = ok && WriteSprite(folder, POKER_CAPTION_RIGHT, CaptionPanel());
    ok = ok && WriteSprite(folder, POKER_WINNER_MARKER, WinnerMarker());
    ok = ok && WriteSprite(folder, POKER_SPLIT_MARKER, SplitMarker(false));
    ok = ok && WriteSprite(folder, POKER_SPLIT_HALF_MARKER, SplitMarker(true));
    ok = ok && WriteSprite(folder, POKER_WIDOW_SPLIT_MARKER, WidowSplit());
    ok = ok && WriteSprite(folder, POKER_CARD_TAG, CardTag());
    ok = ok && WriteSprite(folder, POKER_HOLE_TAG, HoleTag());
    ok = ok && WriteSprite(folder, POKER_HINT_FRAME, HintFrame());
    ok = ok && WriteSprite(folder, POKER_DISCARD_MARK, DiscardMark());
    // The variation dialogs.
    ok = ok && WriteSprite(folder, POKER_TOURNAMENT_DIALOG, Frame(360, 324));
    ok = ok && WriteSprite(folder, POKER_MAKEPLAY_DIALOG, Frame(POKER_MAKEPLAY_WIDTH, POKER_MAKEPLAY_HEIGHT));
    ok = ok &&
         WriteSprite(folder, POKER_CHIP_DIALOG, Frame(POKER_CHIP_DIALOG_WIDTH, POKER_CHIP_DIALOG_HEIGHT));
    ok = ok && WriteSprite(folder, POKER_DEALERS_CHOICE_DIALOG, Frame(180, 318));
    ok = ok && WriteSprite(folder, POKER_DECLARE_DIALOG, Frame(190, 234));
    ok = ok && WriteSprite(folder, POKER_SIMPLE_DECLARE_DIALOG, Frame(140, 116));
    ok = ok && WriteSprite(folder, POKER_BASEBALL_DIALOG, Frame(110, 102));
    ok = ok && WriteSprite(folder, POKER_TRASH_PASS_DIALOG, Frame(442, 190));
    ok = ok && WriteSprite(folder, POKER_TRASH_DISCARD_DIALOG, Frame(442, 190));
    ok = ok && WriteSprite(folder, POKER_TRASH_ORDER_DIALOG, Frame(442, 190));
    ok = ok && WriteSprite(folder, POKER_CHOICE_BUTTON, ChoiceButton());
    ok = ok && WriteSprite(folder, POKER_RIGHT_ARROW, ArrowButton(true));
    ok = ok && WriteSprite(folder, POKER_LEFT_ARROW, ArrowButton(false));
    ok = ok && WriteSprite(folder, POKER_FIRST_SPLIT, SplitButton(false));
    ok = ok && WriteSprite(folder, POKER_SECOND_SPLIT, SplitButton(true));
    ok = ok && WriteSprite(folder, POKER_MATCH_BUTTON, DialogPushButton(80));
    ok = ok && WriteSprite(folder, POKER_FOLD_BUTTON, DialogPushButton(80));
    ok = ok && WriteSprite(folder, POKER_CLEAR_BUTTON, DialogPushButton(76));
    ok = ok && WriteSprite(folder, POKER_NEXT_BUTTON, DialogPushButton(76));
    ok = ok && WriteSprite(folder, POKER_BACK_BUTTON, DialogPushButton(76));
    ok = ok && WriteSprite(folder, POKER_DONE_BUTTON, DialogPushButton(76));
    ok = ok && WriteSprite(folder, POKER_TRASH_CARD, TrashCard());
    ok = ok && WriteSprite(folder, POKER_TRASH_MARK, TrashMark());
    for (int place = 0; place < 5 && ok; ++place)
        ok = WriteSprite(folder, POKER_ORDER_MARK + place, OrderMark(place));
    ok = ok && WriteSprite(folder, POKER_CHOICE_FRAME, ChoiceFrame());
    return ok ? 0 : 1;
}
