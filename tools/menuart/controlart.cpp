#include "controlart.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "shell/look/dialogmetrics.h"
#include "tools/look/drawing.h"
#include "tools/look/palette.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using look::Colour;
using look::Draw;
using look::Mix;
using look::RoundedRect;
using look::SetColour;

// Button states in cel order.
enum State { kNormal, kPressed, kDisabled, kHighlighted };

// A raised face with a light top edge and a darker border: pressed sits a pixel lower and
// darker, highlighted is lighter with the gold edge, disabled is faded.
void Face(cairo_t* cr, double x, double y, double w, double h, double r, State state, const Colour& base) {
    const double drop = state == kPressed ? 1 : 0;
    Colour top = Mix(base, look::kCream, 0.35);
    Colour bottom = Mix(base, look::kInk, 0.25);
    if (state == kPressed) {
        top = Mix(base, look::kInk, 0.15);
        bottom = Mix(base, look::kInk, 0.4);
    } else if (state == kHighlighted) {
        top = Mix(base, look::kCream, 0.55);
        bottom = Mix(base, look::kCream, 0.1);
    }
    const double alpha = state == kDisabled ? 0.45 : 1;
    SetColour(cr, look::kInk, 0.35 * alpha);
    RoundedRect(cr, x + 1, y + 1 + drop, w - 1, h - 1, r);
    cairo_fill(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.R(), top.G(), top.B(), alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.R(), bottom.G(), bottom.B(), alpha);
    RoundedRect(cr, x + 0.5, y + 0.5 + drop, w - 2, h - 2, r);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    const Colour edge = state == kHighlighted ? look::kGold : Mix(base, look::kInk, 0.55);
    SetColour(cr, edge, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The light top edge.
    SetColour(cr, look::kCream, 0.5 * alpha);
    cairo_move_to(cr, x + r, y + 1.5 + drop);
    cairo_line_to(cr, x + w - r - 1, y + 1.5 + drop);
    cairo_stroke(cr);
}

// A triangle pointing along (dx, dy), centred in the cel.
void Arrow(cairo_t* cr, double cx, double cy, double size, int dx, int dy, State state) {
    SetColour(cr, state == kDisabled ? Mix(look::kCream, look::kDeepBlue, 0.5) : look::kCream);
    const double px = -dy, py = dx;
    cairo_move_to(cr, cx + dx * size * 0.6, cy + dy * size * 0.6);
    cairo_line_to(cr, cx - dx * size * 0.4 + px * size * 0.6, cy - dy * size * 0.4 + py * size * 0.6);
    cairo_line_to(cr, cx - dx * size * 0.4 - px * size * 0.6, cy - dy * size * 0.4 - py * size * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

Picture ArrowButton(int dx, int dy, State state) {
    return Draw(16, 16, [&](cairo_t* cr) {
        Face(cr, 0, 0, 16, 16, 3, state, look::kDeepBlueLight);
        Arrow(cr, 7.5, 7.5 + (state == kPressed ? 1 : 0), 4.5, dx, dy, state);
    });
}

// The page buttons of the players page and the legend: a rounded key with a bold arrow.
Picture PageButton(int dx, State state) {
    return Draw(30, 24, [&](cairo_t* cr) {
        Face(cr, 0, 0, 30, 24, 5, state, look::kDeepBlueLight);
        Arrow(cr, 14.5 + dx * 0.5, 11.5 + (state == kPressed ? 1 : 0), 8, dx, 0, state);
    });
}

// Check box and radio button: eight cels, four states unchecked then four checked.
Picture CheckBox(int cel, bool round) {
    const State state = State(cel % 4);
    const bool checked = cel >= 4;
    return Draw(16, 16, [&](cairo_t* cr) {
        const double alpha = state == kDisabled ? 0.5 : 1;
        const double drop = state == kPressed ? 1 : 0;
        const Colour paper = state == kPressed ? Mix(look::kCream, look::kInk, 0.15) : look::kCream;
        SetColour(cr, look::kInk, 0.35 * alpha);
        if (round)
            cairo_arc(cr, 8.5, 8.5 + drop, 6.5, 0, 2 * kPi);
        else
            RoundedRect(cr, 2, 2 + drop, 13, 13, 2.5);
        cairo_fill(cr);
        if (round)
            cairo_arc(cr, 7.5, 7.5 + drop, 6.5, 0, 2 * kPi);
        else
            RoundedRect(cr, 1.5, 1.5 + drop, 12, 12, 2.5);
        SetColour(cr, paper, alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, state == kHighlighted ? look::kGoldDark : Mix(look::kDeepBlue, look::kInk, 0.3), alpha);
        cairo_set_line_width(cr, state == kHighlighted ? 1.6 : 1.2);
        cairo_stroke(cr);
        if (!checked) return;
        SetColour(cr, state == kDisabled ? Mix(look::kDeepBlue, look::kCream, 0.5) : look::kDeepBlue);
        if (round) {
            // The chosen one carries the gold accent.
            cairo_arc(cr, 7.5, 7.5 + drop, 4, 0, 2 * kPi);
            SetColour(cr, state == kDisabled ? Mix(look::kGoldDark, look::kCream, 0.5) : look::kGoldDark);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kWood, state == kDisabled ? 0.4 : 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            return;
        }
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, 4.2, 7.8 + drop);
        cairo_line_to(cr, 6.6, 10.4 + drop);
        cairo_line_to(cr, 11, 4.6 + drop);
        cairo_stroke(cr);
    });
}

Picture Thumb(int width, int height) {
    return Draw(width, height, [&](cairo_t* cr) {
        Face(cr, 0, 0, width, height, 3, kNormal, look::kGold);
        // Grip lines across the middle.
        SetColour(cr, look::kGoldDark, 0.9);
        cairo_set_line_width(cr, 1);
        const bool tall = height > width;
        for (int i = -1; i <= 1; ++i) {
            if (tall) {
                cairo_move_to(cr, 4, height / 2.0 + i * 3 - 0.5);
                cairo_line_to(cr, width - 5, height / 2.0 + i * 3 - 0.5);
            } else {
                cairo_move_to(cr, width / 2.0 + i * 3 - 0.5, 4);
                cairo_line_to(cr, width / 2.0 + i * 3 - 0.5, height - 5);
            }
        }
        cairo_stroke(cr);
    });
}

// A deep-blue panel with a sunken paper well for the rows and a trough down its right edge.
Picture ListBackground(int width, int height, double wellTop, double wellBottom, double troughTop,
                       double troughBottom) {
    return Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 5);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
        const Colour top = look::kDeepBlueLight;
        const Colour bottom = look::kDeepBlue;
        cairo_pattern_add_color_stop_rgb(gradient, 0, top.R(), top.G(), top.B());
        cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.R(), bottom.G(), bottom.B());
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gradient);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The well behind the rows.
        SetColour(cr, look::kListWell);
        cairo_rectangle(cr, 4, wellTop - 2, width - 27, wellBottom - wellTop + 4);
        cairo_fill(cr);
        SetColour(cr, look::kCream, 0.35);
        cairo_rectangle(cr, 4.5, wellTop - 1.5, width - 28, wellBottom - wellTop + 3);
        cairo_stroke(cr);
        // The trough.
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.55));
        RoundedRect(cr, width - 21, troughTop, 14, troughBottom - troughTop, 3);
        cairo_fill(cr);
    });
}

// Opaque, so the selected row's gold text keeps its contrast whatever lies below.
Picture SelectionBar(int width, int height) {
    return Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 3);
        SetColour(cr, look::kListSelection);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// 140 wide: a seat's list at x + 105 stays left of the players page's middle rule (x 260) and
// inside the dialog's right edge for the right-hand seats.
Picture DropListButton(State state) {
    constexpr int kWidth = 140;
    return Draw(kWidth, 22, [&](cairo_t* cr) {
        Face(cr, 0, 0, kWidth, 22, 4, state, look::kDeepBlueLight);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.3), state == kDisabled ? 0.45 : 1);
        cairo_rectangle(cr, kWidth - 22, 4 + (state == kPressed ? 1 : 0), 1, 13);
        cairo_fill(cr);
        Arrow(cr, kWidth - 11.5, 10.5 + (state == kPressed ? 1 : 0), 4, 0, 1, state);
    });
}

// The slider's ruler: a groove the thumb rides on and ticks for 0..10 every 20 pixels below it,
// clear of the caption above the slider.
Picture Ruler() {
    return Draw(214, dialoglook::kSliderTicksBottom, [](cairo_t* cr) {
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.4));
        RoundedRect(cr, 3, 28, 206, 6, 3);
        cairo_fill(cr);
        SetColour(cr, look::kCream, 0.4);
        cairo_rectangle(cr, 6, 33, 200, 1);
        cairo_fill(cr);
        for (int i = 0; i <= 10; ++i) {
            const double x = 5 + i * 20 + 0.5;
            SetColour(cr, look::kCream, i % 5 == 0 ? 0.95 : 0.7);
            const int top = dialoglook::kSliderTicksTop;
            cairo_rectangle(cr, x - 0.5, top, 1, i % 5 == 0 ? dialoglook::kSliderTicksBottom - top : 4);
            cairo_fill(cr);
        }
    });
}

// The name field: a dark well for cream text on a deep-blue panel below the field's caption;
// text at (9, wellTop + 5).
Picture NameField(int width, int height, int wellTop) {
    return Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 5);
        SetColour(cr, look::kDeepBlue);
        cairo_fill(cr);
        RoundedRect(cr, 4.5, wellTop + 0.5, width - 9, 22, 3);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.45));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// The saved game's frame: a band for its name above a sunken well for the 213 x 160 thumbnail
// at (7, 24).
Picture ThumbnailFrame() {
    return Draw(226, 192, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 225, 191, 6);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.3));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.6));
        cairo_rectangle(cr, 5, 22, 217, 164);
        cairo_fill(cr);
        SetColour(cr, look::kCream, 0.35);
        cairo_rectangle(cr, 5.5, 22.5, 216, 163);
        cairo_stroke(cr);
    });
}

// The spin box's field: a dark well for the value with the two arrows to its right.
Picture SpinField() {
    return Draw(72, 34, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 71, 33, 5);
        SetColour(cr, look::kDeepBlueLight);
        cairo_fill(cr);
        RoundedRect(cr, 3.5, 5.5, 45, 23, 3);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.45));
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// The face strip: a panel with a trough along its bottom edge.
Picture StripBackground() {
    return Draw(158, 132, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 157, 131, 5);
        SetColour(cr, look::kDeepBlue);
        cairo_fill(cr);
        SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.55));
        RoundedRect(cr, 20, 112, 116, 16, 3);
        cairo_fill(cr);
    });
}

using Drawer = std::function<Picture(int cel)>;

const std::map<std::string, Drawer>& Drawers() {
    static const std::map<std::string, Drawer> drawers = {
        {"checkbox", [](int cel) { return CheckBox(cel, false); }},
        {"radiobutton", [](int cel) { return CheckBox(cel, true); }},
        {"arrowup", [](int cel) { return ArrowButton(0, -1, State(cel)); }},
        {"arrowdown", [](int cel) { return ArrowButton(0, 1, State(cel)); }},
        {"arrowleft", [](int cel) { return ArrowButton(-1, 0, State(cel)); }},
        {"arrowright", [](int cel) { return ArrowButton(1, 0, State(cel)); }},
        {"pageprevious", [](int cel) { return PageButton(-1, State(cel)); }},
        {"pagenext", [](int cel) { return PageButton(1, State(cel)); }},
        {"thumbv", [](int) { return Thumb(16, 20); }},
        {"thumbh", [](int) { return Thumb(20, 16); }},
        {"droplist", [](int cel) { return DropListButton(State(cel)); }},
        {"ruler", [](int) { return Ruler(); }},
        {"sliderthumb", [](int) { return Thumb(14, 22); }},
        // Six rows from y 24; arrows at 22 and 108.
        {"list6", [](int) { return ListBackground(232, 130, 24, 120, 22, 124); }},
        // Four rows from y 24 below a caption; arrows at 5 and 76.
        {"list4", [](int) { return ListBackground(232, 96, 24, 88, 5, 92); }},
        // Twelve rows from y 24; arrows at 22 and 206.
        {"list12", [](int) { return ListBackground(232, 226, 24, 216, 22, 222); }},
        // The saved games: seven rows from y 28 below a caption; arrows at 26 and 126.
        {"savelist", [](int) { return ListBackground(306, 146, 28, 140, 26, 142); }},
        {"thumbframe", [](int) { return ThumbnailFrame(); }},
        {"selectionwide", [](int) { return SelectionBar(274, 16); }},
        {"selection", [](int) { return SelectionBar(200, 16); }},
        // The saved game's name, 250 wide; the new player's name, 200 wide.
        {"namefield", [](int) { return NameField(268, 46, 19); }},
        {"playername", [](int) { return NameField(218, 50, 22); }},
        {"strip", [](int) { return StripBackground(); }},
        {"spinfield", [](int) { return SpinField(); }},
    };
    return drawers;
}

}  // namespace

bool DrawControlPicture(const std::string& name, Picture& out) {
    const size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    const int cel = dot == std::string::npos ? 0 : std::atoi(name.c_str() + dot + 1);
    auto it = Drawers().find(base);
    if (it == Drawers().end() || cel < 0 || cel > 7) return false;
    out = it->second(cel);
    return true;
}
