// Build-time tool: draws the tutorial layer's pictures with Cairo in the project's look: the
// lesson table, the topic bar along the bottom, the Next, Back, Stop and Quit buttons with their
// flashing highlights, the pointing hand and arrows, the card tutorial panel with its close
// button, and the demonstration's table and title cards. One sprite per picture number.
//
//   tutorialart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// The bar's top row and the control buttons' row.
constexpr int kBarTop = 568;
constexpr int kButtonTop = 572;
constexpr int kButtonSize = 24;
// Left edges of Next, Back, Stop and Quit (the views' order).
constexpr int kButtonX[4] = {746, 692, 719, 773};
// Where a pointer's tip lies in its picture.
constexpr int kTipX = 50;
constexpr int kTipY = 42;

enum Look { kNormal, kPressed, kDisabled, kHighlighted };

// The lesson table: the baize under a soft light, edged by a wooden rail with a gold line.
std::vector<PlacedCel> LessonTable() {
    Picture table = look::Draw(kScreenWidth, kScreenHeight, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
        look::SetColour(cr, look::Mix(look::kBaize, look::kInk, 0.35));
        cairo_fill(cr);
        cairo_pattern_t* light = cairo_pattern_create_radial(400, 270, 40, 400, 270, 520);
        cairo_pattern_add_color_stop_rgb(light, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                         look::kBaizeLight.B());
        cairo_pattern_add_color_stop_rgb(light, 1, look::kBaize.R() * 0.55, look::kBaize.G() * 0.55,
                                         look::kBaize.B() * 0.55);
        look::RoundedRect(cr, 14, 14, kScreenWidth - 28, kBarTop - 24, 26);
        cairo_set_source(cr, light);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(light);
        look::SetColour(cr, look::kGold, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A fine weave in the felt.
        for (int y = 20; y < kBarTop - 12; y += 3) {
            cairo_move_to(cr, 20, y + 0.5);
            cairo_line_to(cr, kScreenWidth - 20, y + 0.5);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The rail's inner edge.
        look::RoundedRect(cr, 8, 8, kScreenWidth - 16, kBarTop - 12, 30);
        look::SetColour(cr, look::kWood, 0.9);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    return {{table, 0, 0}};
}

// The strip along the bottom: dark wood with a gold top rule, a sunken track for the topics and
// the progress, and wells for the four buttons.
std::vector<PlacedCel> TopicBar() {
    const int height = kScreenHeight - kBarTop;
    Picture bar = look::Draw(kScreenWidth, height, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, kScreenWidth, height);
        look::VerticalGradient(cr, 0, height, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, kScreenWidth, 1);
        look::SetColour(cr, look::kGold, 0.8);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 1, kScreenWidth, 1);
        look::SetColour(cr, look::kCream, 0.25);
        cairo_fill(cr);
        // The track: topic buttons lie on rows 575 to 596, the progress on 576 to 595.
        look::RoundedRect(cr, 2.5, 574 - kBarTop + 0.5, 686, 24, 4);
        look::SetColour(cr, look::Mix(look::kDeepBlue, look::kInk, 0.45));
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 6, 599 - kBarTop - 0.5);
        cairo_line_to(cr, 684, 599 - kBarTop - 0.5);
        look::SetColour(cr, look::kWoodLight, 0.9);
        cairo_stroke(cr);
        for (int x : kButtonX) {
            look::RoundedRect(cr, x - 1.5, kButtonTop - kBarTop - 1.5, kButtonSize + 3, kButtonSize + 3, 6);
            look::SetColour(cr, look::kInk, 0.55);
            cairo_fill(cr);
        }
    });
    return {{bar, 0, kBarTop}};
}

// The button's sign: 0 next (a play arrow), 1 back, 2 stop, 3 quit.
void Sign(cairo_t* cr, int which, double cx, double cy, const Colour& colour) {
    look::SetColour(cr, colour);
    switch (which) {
        case 0:
            cairo_move_to(cr, cx - 4, cy - 6.5);
            cairo_line_to(cr, cx + 6, cy);
            cairo_line_to(cr, cx - 4, cy + 6.5);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:
            cairo_move_to(cr, cx + 4, cy - 6.5);
            cairo_line_to(cr, cx - 6, cy);
            cairo_line_to(cr, cx + 4, cy + 6.5);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2:
            look::RoundedRect(cr, cx - 5.5, cy - 5.5, 11, 11, 1.5);
            cairo_fill(cr);
            break;
        default:
            cairo_move_to(cr, cx - 5, cy - 5);
            cairo_line_to(cr, cx + 5, cy + 5);
            cairo_move_to(cr, cx + 5, cy - 5);
            cairo_line_to(cr, cx - 5, cy + 5);
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
    }
}

// A round-cornered square button in the deep blue of the panels, in its four states.
std::vector<PlacedCel> ControlButton(int which) {
    std::vector<PlacedCel> cels;
    for (Look l : {kNormal, kPressed, kDisabled, kHighlighted}) {
        const int lift = l == kPressed ? 1 : 0;
        Picture p = look::Draw(kButtonSize, kButtonSize + 1, [&](cairo_t* cr) {
            const double alpha = l == kDisabled ? 0.55 : 1;
            Colour top =
                l == kHighlighted ? look::Mix(look::kDeepBlueLight, look::kCream, 0.2) : look::kDeepBlueLight;
            Colour bottom = l == kPressed ? look::Mix(look::kDeepBlue, look::kInk, 0.4) : look::kDeepBlue;
            if (which == 3) {
                top = l == kHighlighted ? look::Mix(look::kWineLight, look::kCream, 0.2) : look::kWineLight;
                bottom = l == kPressed ? look::Mix(look::kWine, look::kInk, 0.4) : look::kWine;
            }
            look::RoundedRect(cr, 0.5, 0.5 + lift, kButtonSize - 1, kButtonSize - 1, 5);
            look::VerticalGradient(cr, lift, kButtonSize + lift, top, bottom, alpha);
            cairo_fill_preserve(cr);
            look::SetColour(cr, l == kHighlighted ? look::kGold : look::Mix(look::kDeepBlue, look::kInk, 0.5),
                            alpha);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_move_to(cr, 5, 1.5 + lift);
            cairo_line_to(cr, kButtonSize - 5, 1.5 + lift);
            look::SetColour(cr, look::kCream, l == kPressed ? 0.15 : 0.5 * alpha);
            cairo_stroke(cr);
            const Colour sign = l == kDisabled      ? look::Mix(look::kCream, look::kDeepBlue, 0.5)
                                : l == kHighlighted ? look::kGold
                                                    : look::kCream;
            Sign(cr, which, kButtonSize / 2.0, kButtonSize / 2.0 + lift, sign);
        });
        cels.push_back({p, kButtonX[which], kButtonTop});
    }
    return cels;
}

// The flashing highlight: a gold ring round the button, bright then faint.
std::vector<PlacedCel> Flash(int which) {
    std::vector<PlacedCel> cels;
    for (double strength : {1.0, 0.35}) {
        const int size = kButtonSize + 8;
        Picture p = look::Draw(size, size, [&](cairo_t* cr) {
            look::RoundedRect(cr, 1.5, 1.5, size - 3, size - 3, 8);
            look::SetColour(cr, look::kGold, 0.45 * strength);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            look::RoundedRect(cr, 2.5, 2.5, size - 5, size - 5, 7);
            look::SetColour(cr, look::Mix(look::kGold, look::kCream, 0.5), strength);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
        cels.push_back({p, kButtonX[which] - 4, kButtonTop - 4});
    }
    return cels;
}

// A glove-white pointing hand whose fingertip is the tip; it reaches up and to the left.
void Hand(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kTipX, kTipY);
    cairo_rotate(cr, -0.6);
    // Finger.
    look::RoundedRect(cr, -5, 0, 10, 30, 5);
    // Palm and folded fingers.
    look::RoundedRect(cr, -9, 22, 26, 30, 9);
    // Thumb.
    look::RoundedRect(cr, -16, 28, 12, 9, 4.5);
    // Cuff.
    cairo_rectangle(cr, -9, 50, 26, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    look::SetColour(cr, look::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    look::SetColour(cr, look::kCream);
    cairo_fill(cr);
    cairo_rectangle(cr, -9, 50, 26, 8);
    look::SetColour(cr, look::kGold);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, -1 + 7 * i, 30);
        cairo_line_to(cr, -1 + 7 * i, 38);
    }
    look::SetColour(cr, look::Mix(look::kCream, look::kInk, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A gold arrow; its point is the tip, its shaft runs the other way along the angle.
void Arrow(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_translate(cr, kTipX, kTipY);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 16, -13);
    cairo_line_to(cr, 16, -6);
    cairo_line_to(cr, 38, -6);
    cairo_line_to(cr, 38, 6);
    cairo_line_to(cr, 16, 6);
    cairo_line_to(cr, 16, 13);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    look::SetColour(cr, look::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, -13, 0, 13);
    cairo_pattern_add_color_stop_rgb(shine, 0, 1, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(shine, 1, look::kGoldDark.R(), look::kGoldDark.G(), look::kGoldDark.B());
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

// Six cels: the pointer bobs toward its tip and back.
std::vector<PlacedCel> Pointer(int kind) {
    std::vector<PlacedCel> cels;
    const int offsets[6] = {8, 5, 2, 0, 2, 5};
    const double angle = kind == 2 ? M_PI / 2 : 0;
    for (int offset : offsets) {
        Picture p = look::Draw(110, 100, [&](cairo_t* cr) {
            if (kind == 1) {
                // Away from the tip along the hand's reach.
                cairo_translate(cr, offset * 0.55, offset * 0.85);
                Hand(cr);
            } else {
                cairo_translate(cr, kind == 3 ? offset : 0, kind == 2 ? -offset : 0);
                Arrow(cr, angle == 0 ? 0 : -angle);
            }
        });
        cels.push_back({p, 0, 0});
    }
    return cels;
}

// The card tutorial panel: cel 0 the collapsed title strip; cel k the panel open on k + 1
// captions, which start at row 65, 15 rows apart.
constexpr int kPanelWidth = 150;
constexpr int kPanelStrip = 34;

Picture Panel(int height, bool open) {
    return look::Draw(kPanelWidth, height, [&](cairo_t* cr) {
        look::RoundedRect(cr, 0.5, 0.5, kPanelWidth - 1, height - 1, 7);
        look::VerticalGradient(cr, 0, height, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The title band with its gold rule.
        look::RoundedRect(cr, 2, 2, kPanelWidth - 4, kPanelStrip - 6, 5);
        look::VerticalGradient(cr, 2, kPanelStrip - 4, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 6, kPanelStrip - 3, kPanelWidth - 12, 1);
        look::SetColour(cr, look::kGold, 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, 7, 2.5);
        cairo_line_to(cr, kPanelWidth - 7, 2.5);
        look::SetColour(cr, look::kCream, 0.35);
        cairo_stroke(cr);
        if (!open) return;
        // A sunken well under the captions.
        look::RoundedRect(cr, 6.5, 60.5, kPanelWidth - 13, height - 67, 4);
        look::SetColour(cr, look::Mix(look::kDeepBlue, look::kInk, 0.45));
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kInk);
        cairo_stroke(cr);
        for (int y = 65 + 15; y < height - 10; y += 15) {
            cairo_move_to(cr, 12, y - 0.5);
            cairo_line_to(cr, kPanelWidth - 12, y - 0.5);
        }
        look::SetColour(cr, look::kDeepBlueLight, 0.6);
        cairo_stroke(cr);
    });
}

std::vector<PlacedCel> TutorialPanel() {
    std::vector<PlacedCel> cels = {{Panel(kPanelStrip, false), 0, 0}};
    for (int k = 1; k < 8; ++k) cels.push_back({Panel(65 + 15 * (k + 1) + 9, true), 0, 0});
    return cels;
}

// The panel's close button: a small wine-red square with a cream cross, in its four states.
std::vector<PlacedCel> CloseButton() {
    std::vector<PlacedCel> cels;
    constexpr int size = 20;
    for (Look l : {kNormal, kPressed, kDisabled, kHighlighted}) {
        const int lift = l == kPressed ? 1 : 0;
        Picture p = look::Draw(size, size + 1, [&](cairo_t* cr) {
            const double alpha = l == kDisabled ? 0.55 : 1;
            const Colour top =
                l == kHighlighted ? look::Mix(look::kWineLight, look::kCream, 0.2) : look::kWineLight;
            const Colour bottom = l == kPressed ? look::Mix(look::kWine, look::kInk, 0.4) : look::kWine;
            look::RoundedRect(cr, 0.5, 0.5 + lift, size - 1, size - 1, 4);
            look::VerticalGradient(cr, lift, size + lift, top, bottom, alpha);
            cairo_fill_preserve(cr);
            look::SetColour(cr, l == kHighlighted ? look::kGold : look::kInk, alpha);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            const double c = size / 2.0;
            cairo_move_to(cr, c - 4.5, c - 4.5 + lift);
            cairo_line_to(cr, c + 4.5, c + 4.5 + lift);
            cairo_move_to(cr, c + 4.5, c - 4.5 + lift);
            cairo_line_to(cr, c - 4.5, c + 4.5 + lift);
            look::SetColour(cr, l == kHighlighted ? look::kGold : look::kCream, alpha);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        });
        cels.push_back({p, 0, 0});
    }
    return cels;
}

// The demonstration's table: dark felt under a soft light.
void DemoFelt(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    cairo_pattern_t* light = cairo_pattern_create_radial(400, 280, 60, 400, 300, 560);
    cairo_pattern_add_color_stop_rgb(light, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                     look::kBaizeLight.B());
    cairo_pattern_add_color_stop_rgb(light, 1, look::kBaize.R() * 0.35, look::kBaize.G() * 0.35,
                                     look::kBaize.B() * 0.35);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

// A face-up card outline with a big suit letter, tilted, as the title cards' decoration.
void FannedCard(cairo_t* cr, double x, double y, double angle, const char* sign, bool red) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    look::RoundedRect(cr, -36, -50, 72, 100, 7);
    look::SetColour(cr, look::kCream);
    cairo_fill_preserve(cr);
    look::SetColour(cr, look::kInk, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    look::CentredText(cr, sign, 0, 0, 34, red ? look::kWine : look::kInk, look::kCream, 0);
    cairo_restore(cr);
}

// The title cards shown between the demonstration's games: cel 0 the title, then one per game.
std::vector<PlacedCel> DemoPictures() {
    struct Card {
        const char* title;
        const char* line;
    };
    const Card cards[] = {
        {"Dravo Card Games", "Sit back and watch. Press any key to play."},
        {"Hearts", "Take as few points as you can."},
        {"Solitaire", "Three patience games, one after the other."},
        {"Gin Rummy", "Meld your cards and knock."},
        {"Cribbage", "Fifteen two, fifteen four..."},
        {"Spades", "Bid your tricks and make them."},
        {"Go Fish", "Ask for the cards you need."},
        {"Bridge", "Bid, declare and take your tricks."},
        {"Tarot", "The trumps of the old French game."},
    };
    const char* signs[4] = {"A", "K", "Q", "J"};
    std::vector<PlacedCel> cels;
    for (const Card& card : cards) {
        Picture p = look::Draw(kScreenWidth, kScreenHeight, [&](cairo_t* cr) {
            DemoFelt(cr);
            for (int i = 0; i < 4; ++i)
                FannedCard(cr, 340 + 40 * i, 200, -0.45 + 0.3 * i, signs[i], i % 2 == 1);
            look::RoundedRect(cr, 120, 320, 560, 150, 14);
            look::SetColour(cr, look::kDeepBlue, 0.9);
            cairo_fill_preserve(cr);
            look::SetColour(cr, look::kGold, 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            look::CentredText(cr, card.title, 400, 375, 44, look::kGold, look::kInk, 3);
            look::CentredText(cr, card.line, 400, 435, 20, look::kCream, look::kInk, 0, false);
        });
        cels.push_back({p, 0, 0});
    }
    return cels;
}

std::vector<PlacedCel> DemoTable() {
    return {{look::Draw(kScreenWidth, kScreenHeight, DemoFelt), 0, 0}};
}

// Full-screen pictures keep to one palette of 256 colours.
bool IsFullScreen(int number) {
    return number == pictures::kTutorialTable || number == pictures::kDemoTable ||
           number == pictures::kDemoStepPictures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tutorialart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "tutorialart")) return 1;
    std::vector<look::NumberedSprite> sprites = {
        {pictures::kTutorialTable, LessonTable()},
        {pictures::kTutorialTopicBar, TopicBar()},
        {pictures::kTutorialPointer, Pointer(1)},
        {3400021, Pointer(2)},
        {3400022, Pointer(3)},
        {1227, TutorialPanel()},
        {1092, CloseButton()},
        {pictures::kDemoTable, DemoTable()},
        {pictures::kDemoStepPictures, DemoPictures()},
    };
    for (int i = 0; i < 4; ++i) {
        sprites.push_back({pictures::kTutorialControlButtonFirst + i, ControlButton(i)});
        sprites.push_back({pictures::kTutorialFlashFirst + i, Flash(i)});
    }
    for (const look::NumberedSprite& sprite : sprites)
        if (!look::WriteSprite(folder, sprite.number, sprite.cels, "tutorialart",
                               IsFullScreen(sprite.number)))
            return 1;
    return 0;
}
