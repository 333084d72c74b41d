// The solitaire table's own pictures: the undo and new-game buttons, the arcade score digits and
// round view and the result panel. The New Game dialog's frame is a dialog frame other games share.
#include "tools/solitaireart/solitaireart.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "Card/solitaire/solitairepictures.h"
#include "tools/look/palette.h"

namespace menuart {

namespace {

// The table's corner buttons, 88 x 22 above the menu bar: a symbol left of the caption.
std::vector<Cel> TableButton(const char* caption,
                             const std::function<void(cairo_t*, const Colour&)>& symbol) {
    return StateCels([&](Look look) {
        Picture button = PushButton(88, 22, look, nullptr, 7);
        return look::DrawOver(button, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            const Colour ink = look == kDisabled ? Mix(look::kCream, look::kWood, 0.55) : look::kCream;
            cairo_save(cr);
            cairo_translate(cr, 0, lift);
            symbol(cr, ink);
            cairo_restore(cr);
            Text(cr, caption, 52, 11 + lift, 11, ink, true);
        });
    });
}

void UndoArrow(cairo_t* cr, const Colour& ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 12, 11, 5, -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 7, 6);
    cairo_line_to(cr, 12, 2);
    cairo_line_to(cr, 12, 10);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void FannedCards(cairo_t* cr, const Colour& ink) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 11, 15);
        cairo_rotate(cr, (i - 1) * 0.3);
        RoundedRect(cr, -3.5, -10.5, 7, 10, 1.5);
        SetColour(cr, look::kCream);
        cairo_fill_preserve(cr);
        SetColour(cr, i == 1 ? look::kGold : ink, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Seven-segment style digits on a dark plate, 14 x 20: cels 0..9, 10 blank, 11 the minus.
std::vector<Cel> ArcadeDigits() {
    // Segments a..g of each digit.
    static const char* const kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                              "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    std::vector<Cel> cels;
    for (int cel = 0; cel < 12; ++cel) {
        cels.push_back({Draw(14, 20, [&](cairo_t* cr) {
            RoundedRect(cr, 0.5, 0.5, 13, 19, 2);
            SetColour(cr, look::kDeepBlue, 0.9);
            cairo_fill(cr);
            const std::string on = cel < 10 ? kSegments[cel] : cel == 11 ? "g" : "";
            auto segment = [&](char name, double x0, double y0, double x1, double y1) {
                const bool lit = on.find(name) != std::string::npos;
                SetColour(cr, lit ? look::kGold : look::kDeepBlueLight, lit ? 1 : 0.35);
                cairo_set_line_width(cr, 2.2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                cairo_stroke(cr);
            };
            segment('a', 4, 3, 10, 3);
            segment('b', 11, 4, 11, 9);
            segment('c', 11, 11, 11, 16);
            segment('d', 4, 17, 10, 17);
            segment('e', 3, 11, 3, 16);
            segment('f', 3, 4, 3, 9);
            segment('g', 4, 10, 10, 10);
        })});
    }
    return cels;
}

// The round's number on a small plate beside the table's "ROUND" caption, clear of the End
// Round button to its right: 1 to 3, and a star for the bonus round.
std::vector<Cel> RoundView() {
    std::vector<Cel> cels;
    for (int cel = 0; cel < 4; ++cel) {
        cels.push_back({Draw(38, 22, [&](cairo_t* cr) {
            RoundedRect(cr, 0.5, 0.5, 37, 21, 6);
            VerticalGradient(cr, 0, 22, look::kWoodLight, look::kWood);
            cairo_fill_preserve(cr);
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (cel == 3) {
                look::StarPath(cr, 19, 11.5, 8, 3.4);
                SetColour(cr, look::kGold);
                cairo_fill(cr);
                return;
            }
            const std::string text = std::to_string(cel + 1);
            Text(cr, text.c_str(), 19, 11, 15, look::kCream, true);
        })});
    }
    return cels;
}

// The result panel: a band across the bottom of the table under the score and time lines; the
// titled one carries a tab for the title above it. Placed at (81, 59).
Picture ResultPanel(bool titled) {
    return Draw(560, 470, [&](cairo_t* cr) {
        const double top = 392, left = 150;
        RoundedRect(cr, left + 0.5, top + 0.5, 340, 72, 8);
        VerticalGradient(cr, top, top + 72, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, left + 8, top + 2, 324, 1);
        SetColour(cr, look::kCream, 0.3);
        cairo_fill(cr);
        // The title's strip at the band's top, under the title line.
        if (titled) {
            RoundedRect(cr, 256.5, top + 4.5, 127, 21, 5);
            VerticalGradient(cr, top + 4, top + 26, look::kWoodLight, look::kWood);
            cairo_fill(cr);
        }
    });
}

// The search viewer's mark of a stack's place: a card-sized dashed outline with a dot in its
// corner.
Picture SearchMarker() {
    return Draw(71, 96, [](cairo_t* cr) {
        RoundedRect(cr, 1.5, 1.5, 68, 93, 6);
        SetColour(cr, look::kCream, 0.7);
        cairo_set_line_width(cr, 1.5);
        const double dash[] = {5, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_arc(cr, 9, 9, 3, 0, 2 * M_PI);
        SetColour(cr, look::kGold);
        cairo_fill(cr);
    });
}

}  // namespace

bool WriteSolitaireSprites(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = {
        {SOL_UNDO_BUTTON_VIEW, TableButton("Undo", UndoArrow)},
        {SOL_NEW_GAME_BUTTON_VIEW, TableButton("New Game", FannedCards)},
        {SOL_ARCADE_NEW_GAME_BUTTON_VIEW, TableButton("End Round", FannedCards)},
        {SOL_ARCADE_DIGITS_VIEW, ArcadeDigits()},
        {SOL_ROUND_VIEW, RoundView()},
        {SOL_RESULT_PANEL_VIEW, {{ResultPanel(false), 0, 0}}},
        {SOL_RESULT_PANEL_VIEW + 1, {{ResultPanel(true), 0, 0}}},
        {SOL_SEARCH_MARKER_VIEW, {{SearchMarker(), 0, 0}}},
    };
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
