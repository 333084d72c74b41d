// Build-time tool: draws the pictures of the menus, dialogs, dialog controls and table controls
// (menu bar, menu rows, arrows, check marks, push buttons, dialog frames, check boxes and radio
// buttons, scroll arrows and thumbs, list backgrounds, the drop-list button, the slider, the
// entry fields, the card tables' panels, markers and plates) with Cairo in the project's look,
// one sprite (".tex") per picture number, into a folder for the main archive.
//
//   menuart FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/look/dialogmetrics.h"
#include "shell/look/picturenumbers.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"
#include "tools/menuart/controlart.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/facemakerdialogart.h"
#include "tools/menuart/wizardart.h"

namespace fs = std::filesystem;
using look::Colour;

using namespace menuart;

namespace {
// Table buttons more than one game shows: solitaire's Turn (also Rummy 500's take-back of a turn)
// and Gin's Pass (also Rummy 500's).
constexpr int kTurnButton = 1030;
constexpr int kPassButton = 27197;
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
                Text(cr, caption, kBarButton / 2.0, kBarHeight / 2.0, 13,
                     look == kDisabled ? Mix(look::kCream, look::kWood, 0.5) : look::kCream, true);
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
            Text(cr, caption, kBarButton / 2.0, kBarHeight / 2.0 + lift, 13, look::kGold, true);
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
        cairo_rectangle(cr, width - 2, 0, 1, height);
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
            if (top) return;
            // The rows' side lines run on round the bottom, wholly inside the picture.
            for (double inset : {0.5, 1.5}) {
                cairo_move_to(cr, inset, 0);
                cairo_arc_negative(cr, r, height - r, r - inset, M_PI, M_PI / 2);
                cairo_arc_negative(cr, width - r, height - r, r - inset, M_PI / 2, 0);
                cairo_line_to(cr, width - inset, 0);
                SetColour(cr, inset < 1 ? edge : look::kDeepBlueLight);
                cairo_stroke(cr);
            }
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

std::vector<Cel> DialogFrame(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) { DrawDialogFrame(cr, width, height); })}};
}

// A score panel on the felt: the plain wooden board the names and scores are written on.
std::vector<Cel> ScorePanel(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) { WoodPanel(cr, 0, 0, width - 2, height - 2, 9); })}};
}

// The settings dialog: the frame with a page panel under the tabs.
constexpr int kPageTop = 62;
std::vector<Cel> TabbedDialogFrame(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        DrawDialogFrame(cr, width, height);
        RoundedRect(cr, 8.5, kPageTop + 0.5, width - 17, 314, 5);
        SetColour(cr, Mix(look::kDeepBlueLight, look::kCream, 0.06));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    })}};
}

// A dialog frame with three dashed card places below its title band: the pass panel.
std::vector<Cel> PassPanel(int width, int height) {
    std::vector<Cel> frame = DialogFrame(width, height);
    Picture slots = Draw(width, height, [&](cairo_t* cr) {
        const double dashes[] = {4, 3};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, 1);
        for (int j = 0; j < 3; ++j) {
            RoundedRect(cr, 21 + 76 * j + 0.5, 39.5, 70, 95, 5);
            SetColour(cr, look::kDeepBlue, 0.6);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold, 0.55);
            cairo_stroke(cr);
        }
    });
    // The slots lie over the frame.
    Picture& out = frame[0].picture;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = slots.At(x, y);
            if (s[3] == 0) continue;
            uint8_t* d = out.At(x, y);
            const double a = s[3] / 255.0;
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(std::lround(d[c] * (1 - a) + s[c] * a));
        }
    return frame;
}

// A heart on a dark round plate: cel 0 whole and pale (hearts not broken), cel 1 red and cracked.
void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    cairo_move_to(cr, cx, cy + size * 0.42);
    cairo_curve_to(cr, cx - size * 0.9, cy - size * 0.12, cx - size * 0.42, cy - size * 0.78, cx,
                   cy - size * 0.3);
    cairo_curve_to(cr, cx + size * 0.42, cy - size * 0.78, cx + size * 0.9, cy - size * 0.12, cx,
                   cy + size * 0.42);
    cairo_close_path(cr);
}

std::vector<Cel> HeartsBrokenIndicator() {
    std::vector<Cel> cels;
    for (bool broken : {false, true}) {
        cels.push_back({Draw(56, 50, [&](cairo_t* cr) {
            RoundedRect(cr, 1.5, 1.5, 53, 47, 10);
            VerticalGradient(cr, 0, 50, look::kWoodLight, look::kWood);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            HeartPath(cr, 28, 27, 34);
            if (broken) {
                VerticalGradient(cr, 10, 42, look::kWineLight, look::kWine);
                cairo_fill_preserve(cr);
                SetColour(cr, look::kCream, 0.9);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                // The crack.
                cairo_move_to(cr, 28, 17);
                cairo_line_to(cr, 24.5, 24);
                cairo_line_to(cr, 31, 29);
                cairo_line_to(cr, 26.5, 36);
                cairo_line_to(cr, 28, 41);
                SetColour(cr, look::kInk);
                cairo_set_line_width(cr, 2.2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                cairo_stroke(cr);
            } else {
                SetColour(cr, look::kCream, 0.18);
                cairo_fill_preserve(cr);
                SetColour(cr, look::kCream, 0.85);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        })});
    }
    return cels;
}

// A tab of the settings dialog: cel 0 chosen (joined to the page), cel 1 not chosen.
std::vector<Cel> Tab(int width, int height) {
    std::vector<Cel> cels;
    for (bool chosen : {true, false}) {
        cels.push_back({Draw(width, height, [&](cairo_t* cr) {
            const double r = 6;
            const double bottom = height + (chosen ? 1.0 : -0.5);
            const double top = chosen ? 0.5 : 3.5;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0.5, bottom);
            cairo_arc(cr, 0.5 + r, top + r, r, M_PI, 3 * M_PI / 2);
            cairo_arc(cr, width - 0.5 - r, top + r, r, 3 * M_PI / 2, 2 * M_PI);
            cairo_line_to(cr, width - 0.5, bottom);
            const Colour page = Mix(look::kDeepBlueLight, look::kCream, 0.06);
            VerticalGradient(cr, top, height,
                             chosen ? look::kDeepBlueLight : Mix(look::kDeepBlue, look::kInk, 0.3),
                             chosen ? page : look::kDeepBlue);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold, chosen ? 0.9 : 0.45);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        })});
    }
    return cels;
}

// A seat's name plate: dark wood with a gold rim.
std::vector<Cel> SeatPlate(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 1.5, 2.5, width - 3, height - 3, 8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        RoundedRect(cr, 0.5, 0.5, width - 2, height - 3, 8);
        VerticalGradient(cr, 0, height, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 10, 24, width - 22, 1);
        SetColour(cr, look::kGold, 0.45);
        cairo_fill(cr);
    })}};
}

// The whole-hand trick review: the frame with a baize table left of the trick column.
std::vector<Cel> ReviewFrame(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        DrawDialogFrame(cr, width, height);
        RoundedRect(cr, 8.5, 34.5, 562, height - 44, 8);
        VerticalGradient(cr, 34, height - 10, look::kBaizeLight, look::kBaize);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    })}};
}

// The panel the review's trick number, arrows and result lie on.
std::vector<Cel> TrickArea(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 6);
        VerticalGradient(cr, 0, height, Mix(look::kDeepBlue, look::kInk, 0.35), look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 8, 24, width - 16, 1);
        SetColour(cr, look::kGold, 0.4);
        cairo_fill(cr);
    })}};
}

// A small plate with room for one line of text: a seat's name or a card's points.
std::vector<Cel> SmallPlate(int width, int height, const Colour& top, const Colour& bottom) {
    return {{Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, height / 2.0 - 1);
        VerticalGradient(cr, 0, height, top, bottom, 0.92);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.85);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    })}};
}

// Leader and winner of a reviewed trick: a blue chip with an arrow, a gold chip with a star.
std::vector<Cel> TrickMarker(bool winner) {
    return {{Draw(18, 20, [&](cairo_t* cr) {
        cairo_arc(cr, 9, 10.5, 8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        cairo_arc(cr, 9, 9.5, 8, 0, 2 * M_PI);
        if (winner)
            VerticalGradient(cr, 1, 18, look::kGold, look::kGoldDark);
        else
            VerticalGradient(cr, 1, 18, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        if (winner) {
            for (int i = 0; i < 10; ++i) {
                const double angle = -M_PI / 2 + i * M_PI / 5;
                const double r = i % 2 ? 2.4 : 5.6;
                const double x = 9 + r * std::cos(angle), y = 9.8 + r * std::sin(angle);
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            SetColour(cr, look::kInk);
        } else {
            cairo_move_to(cr, 6, 5);
            cairo_line_to(cr, 13.5, 9.5);
            cairo_line_to(cr, 6, 14);
            cairo_close_path(cr);
            SetColour(cr, look::kCream);
        }
        cairo_fill(cr);
    })}};
}

// The shade over a reviewed hand's card: cel 0 upright, cel 1 on its side.
std::vector<Cel> CardShade() {
    std::vector<Cel> cels;
    for (bool upright : {true, false}) {
        const int w = upright ? 71 : 96, h = upright ? 96 : 71;
        cels.push_back({Draw(w, h, [&](cairo_t* cr) {
            RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
            cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, 0.45);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        })});
    }
    return cels;
}

// A solitaire pile's empty place, 81 x 106 around the card: a soft shade with a cream rim; the
// cels mark what the place takes (1 a pin spot, 2 an ace, 3 a king, 4 the turn-back arrow,
// 5 plain, 6 a star for a reserve cell; with `ranks`, 7 to 19 the ranks ace to king).
std::vector<Cel> PileOutline(const Colour& rim, bool ranks = false) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::vector<Cel> cels;
    for (int cel = 0; cel <= (ranks ? 19 : 6); ++cel) {
        cels.push_back({Draw(81, 106, [&](cairo_t* cr) {
            RoundedRect(cr, 5.5, 5.5, 70, 95, 5);
            cairo_set_source_rgba(cr, 0, 0.08, 0.02, 0.28);
            cairo_fill_preserve(cr);
            SetColour(cr, rim, 0.75);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            SetColour(cr, rim, 0.55);
            switch (cel) {
                case 1:
                    cairo_arc(cr, 40.5, 53, 14, 0, 2 * M_PI);
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                    break;
                case 2:
                    Text(cr, "A", 40.5, 53, 34, rim, true);
                    break;
                case 3:
                    Text(cr, "K", 40.5, 53, 34, rim, true);
                    break;
                case 4:
                    cairo_set_line_width(cr, 4);
                    cairo_arc(cr, 40.5, 53, 15, -0.3, 1.5 * M_PI);
                    cairo_stroke(cr);
                    cairo_move_to(cr, 54, 42);
                    cairo_line_to(cr, 60, 56);
                    cairo_line_to(cr, 46, 54);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                    break;
                case 6:
                    for (int i = 0; i < 10; ++i) {
                        const double r = i % 2 ? 7 : 16, a = -M_PI / 2 + i * M_PI / 5;
                        cairo_line_to(cr, 40.5 + r * std::cos(a), 53 + r * std::sin(a));
                    }
                    cairo_close_path(cr);
                    cairo_fill(cr);
                    break;
                default:
                    if (cel >= 7) Text(cr, kRanks[cel - 7], 40.5, 53, 34, rim, true);
                    break;
            }
        })});
    }
    return cels;
}

// The playable card's highlight: a warm gold rim over the card (cel 1), cel 0 a faint one.
std::vector<Cel> PlayableHighlight() {
    std::vector<Cel> cels;
    for (double strength : {0.45, 1.0}) {
        cels.push_back({Draw(71, 96, [&](cairo_t* cr) {
            RoundedRect(cr, 1.5, 1.5, 68, 93, 4);
            SetColour(cr, look::kGold, 0.16 * strength);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold, strength);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        })});
    }
    return cels;
}

// The winner's laurel: a gold ring around the winning total, open in the middle.
std::vector<Cel> WinnerBadge() {
    return {{Draw(52, 34, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 26, 17);
        cairo_scale(cr, 24, 15);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        for (int side : {-1, 1}) {
            for (int i = 0; i < 4; ++i) {
                const double angle = M_PI / 2 + side * (0.5 + i * 0.45);
                const double x = 26 + 24 * std::cos(angle), y = 17 + 15 * std::sin(angle);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, angle + side * 0.8);
                cairo_scale(cr, 4.2, 1.8);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                SetColour(cr, look::kGoldDark);
                cairo_fill(cr);
            }
        }
    })}};
}

// The replay's stamp on its standings.
std::vector<Cel> ReplayBadge() {
    return {{Draw(96, 22, [&](cairo_t* cr) {
        RoundedRect(cr, 1.5, 1.5, 93, 19, 4);
        VerticalGradient(cr, 0, 22, look::kWineLight, look::kWine);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kCream, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Text(cr, "REPLAY", 48, 11.5, 12, look::kCream, true);
    })}};
}
// A card-wide button with the turn arrows over its caption.
std::vector<Cel> TurnButton() {
    return StateCels([](Look look) {
        Picture button = PushButton(77, 46, look, nullptr, 8);
        return look::DrawOver(button, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            TurnArrows(cr, 38.5, 17 + lift, 9, ButtonInk(look));
            Text(cr, "Turn", 38.5, 36 + lift, 11, ButtonInk(look), true);
        });
    });
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menuart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "menuart")) return 1;
    std::vector<Sprite> sprites = {
        {pictures::kMenuFile, MenuBarButton("File")},
        {pictures::kMenuGames, MenuBarButton("Games")},
        {pictures::kMenuView, MenuBarButton("View")},
        {pictures::kMenuGame, MenuBarButton("Game")},
        {pictures::kMenuHelp, MenuBarButton("Help")},
        // Menu rows, narrowest first.
        {pictures::kMenuRows140, MenuRows(140)},
        {pictures::kMenuRows180, MenuRows(180)},
        {pictures::kMenuRows230, MenuRows(230)},
        {pictures::kMenuRows300, MenuRows(300)},
        // The rows of the main menu's drop-down entry buttons.
        {pictures::kMainMenuRows, MenuRows(200)},
        {pictures::kMenuSubmenuArrow, Marks(true)},
        {pictures::kMenuCheckMark, Marks(false)},
        {pictures::kMenuBarStrip, MenuBarStrip()},
        {pictures::kMenuBarEnd, MenuBarEnd()},
        // Push buttons of the dialogs, all one height: the wide confirming one and the smaller one.
        {pictures::kOkButton, StateCels([](Look look) {
             return PushButton(dialoglook::kOkButtonWidth, dialoglook::kButtonHeight, look, nullptr, 7);
         })},
        {pictures::kPushButton, StateCels([](Look look) {
             return PushButton(dialoglook::kButtonWidth, dialoglook::kButtonHeight, look, nullptr, 7);
         })},
        // The middle one: the way to the face maker from a seat's face, and the games' own.
        {pictures::kMiddleButton,
         StateCels([](Look look) { return PushButton(124, dialoglook::kButtonHeight, look, nullptr, 7); })},
        // The message box's buttons, also a seat's Clear, Face and biography buttons on the players
        // page: 70 wide, Clear at x + 105 and the biography at x + 176 side by side.
        {pictures::kMessageBoxButton,
         StateCels([](Look look) { return PushButton(70, dialoglook::kButtonHeight, look, nullptr, 7); })},
        // The message box's frame, and the small one of the about box and the game choice.
        {pictures::kMessageBoxFrame, DialogFrame(400, 200)},
        {pictures::kSmallDialogFrame, DialogFrame(258, 168)},
        // The card tables: the pass panel, the standings, the review and end-replay buttons, the seats'
        // plates and the hearts-broken indicator.
        {pictures::kPassPanel, PassPanel(268, 206)},
        {pictures::kFaceDialogFrame, DialogFrame(334, 262)},
        {pictures::kTallDialogFrame, DialogFrame(334, 432)},
        {pictures::kBetDialogFrame, DialogFrame(340, 192)},
        {pictures::kSheetDialogFrame, DialogFrame(525, 272)},
        // Small frames several games' dialogs share: a choice (a new game, a bid), a trump suit's
        // choice, an auction or a meld.
        {3100264, DialogFrame(180, 172)},
        {3100265, DialogFrame(168, 276)},
        {3100269, DialogFrame(303, 146)},
        {pictures::kScorePanel, ScorePanel(156, 96)},
        {pictures::kLastTrickButton, StateCels([](Look look) {
             return PushButton(140, dialoglook::kButtonHeight, look, "Last Trick", 7);
         })},
        {pictures::kEndReplayButton, StateCels([](Look look) {
             return PushButton(140, dialoglook::kButtonHeight, look, "End Replay", 7);
         })},
        {pictures::kSeatPlate, SeatPlate(132, 46)},
        {pictures::kHeartsBrokenIndicator, HeartsBrokenIndicator()},
        // The statistics and settings dialogs, and the settings dialog's two tabs.
        {pictures::kDialogFrame, DialogFrame(520, 430)},
        {pictures::kTabbedDialogFrame, TabbedDialogFrame(520, 430)},
        {pictures::kSettingsTabChosen, Tab(108, 26)},
        {pictures::kSettingsTab, Tab(108, 26)},
        // The wide dialog: saving and restoring games, the last trick.
        {pictures::kWideDialogFrame, DialogFrame(560, 390)},
        // The biography's OK.
        {pictures::kBiographyOkButton, StateCels([](Look look) {
             return PushButton(dialoglook::kOkButtonWidth, dialoglook::kButtonHeight, look, nullptr, 7);
         })},
        // The standings' buttons and badges, and the trick review; the wide button is also the
        // sign-in dialog's way to the face maker.
        {pictures::kStandingsButton,
         StateCels([](Look look) { return PushButton(96, dialoglook::kButtonHeight, look, nullptr, 7); })},
        {pictures::kWideButton,
         StateCels([](Look look) { return PushButton(160, dialoglook::kButtonHeight, look, nullptr, 7); })},
        // The space maker's preset, forward and back buttons.
        {pictures::kPresetButton,
         StateCels([](Look look) { return PushButton(140, dialoglook::kButtonHeight, look, nullptr, 7); })},
        {pictures::kWinnerBadge, WinnerBadge()},
        // The table buttons more than one game shows: Turn, where a pile is turned back or a turn
        // undone, and Pass.
        {kTurnButton, TurnButton()},
        {kPassButton, StateCels([](Look look) { return PushButton(84, 30, look, "Pass", 7); })},
        {pictures::kReplayBadge, ReplayBadge()},
        {pictures::kReviewFrame, ReviewFrame(762, 584)},
        {pictures::kReviewTrickArea, TrickArea(168, 172)},
        {pictures::kReviewLeaderMarker, TrickMarker(false)},
        {pictures::kReviewWinnerMarker, TrickMarker(true)},
        {pictures::kReviewCardShade, CardShade()},
        // The solitaire table's pile outlines and playable-card highlight.
        {pictures::kSolFlipOutline, PileOutline(look::kCream)},
        {pictures::kSolFoundationOutline, PileOutline(look::kGold, true)},
        {pictures::kSolWasteOutline, PileOutline(look::kCream)},
        {pictures::kSolReserveOutline, PileOutline(look::kTextSky)},
        {pictures::kSolTableauOutline, PileOutline(look::kCream)},
        {pictures::kSolPlayableHighlight, PlayableHighlight()},
        {pictures::kReviewNamePlate, SmallPlate(66, 20, look::kWoodLight, look::kWood)},
        {pictures::kReviewPointsPlate, SmallPlate(64, 20, look::kDeepBlueLight, look::kDeepBlue)},
        // The environment dialog shares the statistics frame; the setup wizard, the cards
        // dialog (also Getting Started's) and the wizard's three page pictures.
        {pictures::kWizardDialogFrame, DialogFrame(500, 420)},
        {pictures::kCardsDialogFrame, DialogFrame(440, 388)},
        {pictures::kWizardPageFirst, {{DrawWizardPagePicture(0)}}},
        {pictures::kWizardPageFirst + 1, {{DrawWizardPagePicture(1)}}},
        {pictures::kWizardPageFirst + 2, {{DrawWizardPagePicture(2)}}},
        // Getting Started's sections: players, game settings, rules.
        {pictures::kGettingStartedPlayers, {{DrawGettingStartedPicture(0)}}},
        {pictures::kGettingStartedSettings, {{DrawGettingStartedPicture(1)}}},
        {pictures::kGettingStartedRules, {{DrawGettingStartedPicture(2)}}},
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
        {pictures::kCheckBox,          "checkbox",      8},
        {pictures::kRadioButton,       "radiobutton",   8},
        {pictures::kArrowUp,           "arrowup",       4},
        {pictures::kArrowDown,         "arrowdown",     4},
        {pictures::kArrowLeft,         "arrowleft",     4},
        {pictures::kArrowRight,        "arrowright",    4},
        {pictures::kThumbVertical,     "thumbv",        1},
        {pictures::kThumbHorizontal,   "thumbh",        1},
        {pictures::kDropListButton,    "droplist",      4},
        {pictures::kSliderRuler,       "ruler",         1},
        {pictures::kSliderThumb,       "sliderthumb",   1},
        {pictures::kListOfSix,         "list6",         1},
        {pictures::kListSelection,     "selection",     1},
        {pictures::kStripBackground,   "strip",         1},
        {pictures::kSaveNameField,     "namefield",     1},
        {pictures::kPlayerNameField,   "playername",    1},
        {pictures::kListOfTwelve,      "list12",        1},
        {pictures::kSaveList,          "savelist",      1},
        {pictures::kListSelectionWide, "selectionwide", 1},
        {pictures::kThumbnailFrame,    "thumbframe",    1},
        {pictures::kListOfFour,        "list4",         1},
        {pictures::kSpinField,         "spinfield",     1},
        {pictures::kPagePrevious,      "pageprevious",  4},
        {pictures::kPageNext,          "pagenext",      4},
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
    return WriteNavigationSprites(folder) && WriteFaceMakerSprites(folder) ? 0 : 1;
}
