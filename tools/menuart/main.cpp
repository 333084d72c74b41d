// Build-time tool: draws the pictures of the menus, dialogs and dialog controls (menu bar, menu
// rows, arrows, check marks, push buttons, dialog frames, check boxes and radio buttons, scroll
// arrows and thumbs, list backgrounds, the drop-list button, the slider, the entry fields) with
// Cairo in the project's look, one sprite (".tex") per picture number, into a folder for the
// main archive.
//
//   menuart FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/tex.h"
#include "tools/look/cairodraw.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"
#include "tools/menuart/controlart.h"

namespace fs = std::filesystem;
using look::Colour;
using look::Draw;
using look::Mix;
using look::RoundedRect;
using look::SetColour;
using look::VerticalGradient;

namespace {

struct Cel {
    Picture picture;
    int originX = 0;
    int originY = 0;
};

constexpr int kIndexedWithAlpha = 4;

// Cels of the button states, in the engine's order: normal, pressed, disabled, highlighted.
enum Look { kNormal, kPressed, kDisabled, kHighlighted };

// A rounded push button: light top edge, darker border; pressed sits a pixel lower and darker,
// the rollover is lighter, the disabled one faded.
Picture PushButton(int width, int height, Look look, const char* caption, double radius) {
    return Draw(width, height, [&](cairo_t* cr) {
        const double lift = look == kPressed ? 1 : 0;
        Colour top =
            look == kHighlighted ? Mix(look::kDeepBlueLight, look::kCream, 0.18) : look::kDeepBlueLight;
        Colour bottom = look == kHighlighted ? look::kDeepBlueLight : look::kDeepBlue;
        if (look == kPressed) {
            top = Mix(look::kDeepBlue, look::kInk, 0.2);
            bottom = Mix(look::kDeepBlueLight, look::kInk, 0.3);
        }
        const double alpha = look == kDisabled ? 0.55 : 1;
        // Soft shadow.
        RoundedRect(cr, 1.5, 2.5, width - 3, height - 3, radius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * alpha);
        cairo_fill(cr);
        RoundedRect(cr, 0.5, 0.5 + lift, width - 2, height - 3, radius);
        VerticalGradient(cr, lift, height - 2 + lift, top, bottom, alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, look == kHighlighted ? look::kGold : Mix(look::kDeepBlue, look::kInk, 0.5), alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Light top edge.
        cairo_move_to(cr, radius + 1, 1.5 + lift);
        cairo_line_to(cr, width - radius - 2, 1.5 + lift);
        SetColour(cr, look::kCream, look == kPressed ? 0.15 : 0.45 * alpha);
        cairo_stroke(cr);
        if (caption)
            look::CentredText(cr, caption, (width - 1) / 2.0, (height - 2) / 2.0 + lift, 13,
                              look == kDisabled      ? Mix(look::kCream, look::kDeepBlue, 0.5)
                              : look == kHighlighted ? look::kGold
                                                     : look::kCream,
                              true);
    });
}

std::vector<Cel> StateCels(const std::function<Picture(Look)>& draw) {
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) cels.push_back({draw(look)});
    return cels;
}

// The bar sits on the window's bottom 45 rows; its buttons are 54 wide.
constexpr int kBarHeight = 45;
constexpr int kBarButton = 54;
constexpr int kBarTop = 600 - kBarHeight;
// The end pieces are placed as for a bar of six buttons.
constexpr int kEndPieceButtons = 6;

std::vector<Cel> MenuBarButton(const char* caption) {
    return StateCels([caption](Look look) {
        return Draw(kBarButton, kBarHeight, [&](cairo_t* cr) {
            if (look == kNormal || look == kDisabled) {
                look::CentredText(cr, caption, kBarButton / 2.0, kBarHeight / 2.0, 13,
                                  look == kDisabled ? Mix(look::kCream, look::kWood, 0.5) : look::kCream,
                                  true);
                return;
            }
            const double lift = look == kPressed ? 1 : 0;
            RoundedRect(cr, 3.5, 7.5 + lift, kBarButton - 7, kBarHeight - 15, 6);
            VerticalGradient(cr, 7, kBarHeight - 8, look == kPressed ? look::kGoldDark : look::kWoodLight,
                             look == kPressed ? look::kWood : look::kWood);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            look::CentredText(cr, caption, kBarButton / 2.0, kBarHeight / 2.0 + lift, 13, look::kGold, true);
        });
    });
}

// The wooden strip behind the buttons, and its rounded right end.
std::vector<Cel> MenuBarStrip() {
    const int width = kEndPieceButtons * kBarButton;
    Picture strip = Draw(width, kBarHeight, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, width, kBarHeight);
        VerticalGradient(cr, 0, kBarHeight, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, width, 1);
        SetColour(cr, look::kGold, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 1, width, 1);
        SetColour(cr, look::kCream, 0.25);
        cairo_fill(cr);
    });
    return {{strip, 0, kBarTop}};
}

std::vector<Cel> MenuBarEnd() {
    const int width = 18;
    Picture end = Draw(width, kBarHeight, [&](cairo_t* cr) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 2, 0);
        cairo_curve_to(cr, 14, 4, width, 20, width, kBarHeight);
        cairo_line_to(cr, 0, kBarHeight);
        cairo_close_path(cr);
        VerticalGradient(cr, 0, kBarHeight, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 0.5);
        cairo_line_to(cr, 2, 0.5);
        cairo_curve_to(cr, 14, 4.5, width - 0.5, 20, width - 0.5, kBarHeight);
        SetColour(cr, look::kGold, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    return {{end, kEndPieceButtons * kBarButton, kBarTop}};
}

// Menu rows: cels 0 to 3 the states, 4 the top cap, 5 the bottom cap, 6 the separator.
constexpr int kRowHeight = 20;
std::vector<Cel> MenuRows(int width) {
    const Colour panel = look::kDeepBlue;
    const Colour edge = Mix(look::kDeepBlue, look::kInk, 0.6);
    auto sides = [&](cairo_t* cr, int height) {
        cairo_rectangle(cr, 0, 0, width, height);
        SetColour(cr, panel);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, 1, height);
        cairo_rectangle(cr, width - 1, 0, 1, height);
        SetColour(cr, edge);
        cairo_fill(cr);
        cairo_rectangle(cr, 1, 0, 1, height);
        SetColour(cr, look::kDeepBlueLight);
        cairo_fill(cr);
    };
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
        cels.push_back({Draw(width, kRowHeight, [&](cairo_t* cr) {
            sides(cr, kRowHeight);
            if (look == kPressed || look == kHighlighted) {
                RoundedRect(cr, 3, 1, width - 6, kRowHeight - 2, 4);
                VerticalGradient(
                    cr, 1, kRowHeight - 1, look == kPressed ? look::kGoldDark : look::kDeepBlueLight,
                    look == kPressed ? look::kGoldDark : Mix(look::kDeepBlueLight, look::kDeepBlue, 0.5));
                cairo_fill_preserve(cr);
                SetColour(cr, look::kGold);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        })});
    }
    auto cap = [&](bool top) {
        const int height = top ? 6 : 8;
        return Draw(width, height, [&](cairo_t* cr) {
            const double r = 5;
            cairo_new_sub_path(cr);
            if (top) {
                cairo_move_to(cr, 0, height);
                cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
                cairo_arc(cr, width - r, r, r, 3 * M_PI / 2, 2 * M_PI);
                cairo_line_to(cr, width, height);
            } else {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, width, 0);
                cairo_arc(cr, width - r, height - r, r, 0, M_PI / 2);
                cairo_arc(cr, r, height - r, r, M_PI / 2, M_PI);
            }
            cairo_close_path(cr);
            SetColour(cr, panel);
            cairo_fill_preserve(cr);
            SetColour(cr, top ? look::kGold : edge);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
    };
    cels.push_back({cap(true)});
    cels.push_back({cap(false)});
    cels.push_back({Draw(width, 8, [&](cairo_t* cr) {
        sides(cr, 8);
        cairo_rectangle(cr, 8, 3, width - 16, 1);
        SetColour(cr, look::kInk, 0.8);
        cairo_fill(cr);
        cairo_rectangle(cr, 8, 4, width - 16, 1);
        SetColour(cr, look::kDeepBlueLight);
        cairo_fill(cr);
    })});
    return cels;
}

// Sub-menu arrow and check mark: cel 0 normal, 1 highlighted, 2 disabled.
std::vector<Cel> Marks(bool arrow) {
    std::vector<Cel> cels;
    for (const Colour& colour : {look::kCream, look::kGold, Mix(look::kCream, look::kDeepBlue, 0.55)}) {
        cels.push_back({Draw(8, 10, [&](cairo_t* cr) {
            if (arrow) {
                cairo_move_to(cr, 2, 1.5);
                cairo_line_to(cr, 7, 5);
                cairo_line_to(cr, 2, 8.5);
                cairo_close_path(cr);
                SetColour(cr, colour);
                cairo_fill(cr);
            } else {
                cairo_move_to(cr, 0.5, 5);
                cairo_line_to(cr, 3, 8);
                cairo_line_to(cr, 7.5, 1);
                SetColour(cr, colour);
                cairo_set_line_width(cr, 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            }
        })});
    }
    return cels;
}

// A dialog: deep-blue panel with a wooden title band, a gold rule under it and an even margin.
std::vector<Cel> DialogFrame(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 8);
        VerticalGradient(cr, 0, height, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_save(cr);
        RoundedRect(cr, 1, 1, width - 2, height - 2, 8);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, width, 26);
        VerticalGradient(cr, 0, 26, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, 1, 26, width - 2, 1);
        SetColour(cr, look::kGold, 0.8);
        cairo_fill(cr);
    })}};
}

bool WriteSprite(const fs::path& folder, int number, const std::vector<Cel>& cels) {
    // Indexed cels with alpha: the engine measures a button's label area on them.
    TEX tex;
    for (const Cel& cel : cels)
        tex.AddColors(cel.picture.pixels.data(), cel.picture.width, cel.picture.height);
    tex.BuildPalette();
    for (const Cel& cel : cels) {
        tex.AddCel(cel.picture.pixels.data(), cel.picture.width, cel.picture.height, kIndexedWithAlpha,
                   false);
        tex.SetOrigin(cel.originX, cel.originY);
    }
    const std::vector<uint8_t> bytes = tex.ToBytes();
    const std::string path = (folder / (std::to_string(number) + ".tex")).string();
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "menuart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menuart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder, error);
    struct Sprite {
        int number;
        std::vector<Cel> cels;
    };
    std::vector<Sprite> sprites = {
        {3300000, MenuBarButton("File")},
        {3300001, MenuBarButton("Games")},
        {3300002, MenuBarButton("View")},
        {3300003, MenuBarButton("Game")},
        {3300004, MenuBarButton("Help")},
        // Menu rows, narrowest first.
        {3300005, MenuRows(140)},
        {3300006, MenuRows(180)},
        {3300007, MenuRows(230)},
        {3300008, MenuRows(300)},
        {3300009, Marks(true)},
        {3300010, Marks(false)},
        {3300011, MenuBarStrip()},
        {3300012, MenuBarEnd()},
        // Push buttons of the dialogs: the wide confirming one and the smaller one.
        {3300229, StateCels([](Look look) { return PushButton(96, 30, look, nullptr, 7); })},
        {3300222, StateCels([](Look look) { return PushButton(80, 26, look, nullptr, 6); })},
        // The message box's frame, and the small one of the about box and the game choice.
        {3100224, DialogFrame(400, 200)},
        {3100243, DialogFrame(258, 168)},
    };
    // The dialog controls: picture, drawing and number of cels (buttons' four states; check
    // boxes and radio buttons four unchecked, then four checked).
    struct Control {
        int number;
        const char* drawing;
        int cels;
    };
    // clang-format off
    const Control controls[] = {
        {3300201, "checkbox", 8},    {3300202, "radiobutton", 8}, {3300203, "arrowup", 4},
        {3300204, "arrowdown", 4},   {3300205, "arrowleft", 4},   {3300206, "arrowright", 4},
        {3300207, "thumbv", 1},      {3300208, "thumbh", 1},      {3300209, "droplist", 4},
        {3300211, "ruler", 1},       {3300212, "sliderthumb", 1}, {3300216, "list6", 1},
        {3300217, "selection", 1},   {3300218, "strip", 1},       {3300233, "namefield", 1},
        {3300235, "list12", 1},      {3300238, "selection", 1},   {3300256, "list4", 1},
        {3300270, "spinfield", 1},
    };
    // clang-format on
    for (const Control& control : controls) {
        Sprite sprite{control.number, {}};
        for (int cel = 0; cel < control.cels; ++cel) {
            Cel drawn;
            if (!DrawControlPicture(std::string(control.drawing) + "." + std::to_string(cel),
                                    drawn.picture)) {
                std::fprintf(stderr, "menuart: no control picture %s\n", control.drawing);
                return 1;
            }
            sprite.cels.push_back(drawn);
        }
        sprites.push_back(sprite);
    }
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return 1;
    return 0;
}
