/*
 * Paints small illustrations on felt panels with cairo: one set for the pages of a wizard, one for
 * the sections of a getting-started screen. Both public functions lay the felt first through
 * FeltPanel, then switch on their argument to compose a scene from shared cards, figures, balloons
 * and notes. Later shapes cover earlier ones, so the order of calls decides what is in front. Any
 * number without a case of its own gets the default picture, so neither function rejects its
 * argument.
 */
#include "tools/menuart/wizardart.h"

#include <cairo.h>

#include <cmath>

#include "tools/look/drawing.h"
#include "tools/look/palette.h"

namespace {

using look::Colour;
using look::Mix;
using look::RoundedRect;
using look::SetColour;

constexpr double kPi = 3.14159265358979323846;
constexpr int kPageWidth = 483;
constexpr int kPageHeight = 375;
// The panel: left margin, below the title band, 120 wide.
constexpr double kPanelX = 9, kPanelY = 36, kPanelW = 118, kPanelH = 330;

// A small playing card, face up with a red or black pip, or face down.
void SmallCard(cairo_t* cr, double x, double y, double angle, bool red, bool back) {
    // (x, y) is the point the card turns about, one unit right of and below its face's middle, and
    // a positive angle turns it clockwise. With back set, red has no effect.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -17, -24, 34, 48, 4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, -18, -25, 34, 48, 4);
    SetColour(cr, back ? look::kWine : look::kCream);
    cairo_fill_preserve(cr);
    SetColour(cr, back ? look::kGold : Mix(look::kCream, look::kInk, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (back) {
        // Inset by 4 on every side of the face, and stroked with the width of 1 set for the
        // outline.
        RoundedRect(cr, -14, -21, 26, 40, 3);
        SetColour(cr, look::kGold, 0.7);
        cairo_stroke(cr);
    } else {
        // A heart or a spade in the middle.
        SetColour(cr, red ? look::kWine : look::kInk);
        // Two mirrored curves about x = -1, the middle of the face. For a red pip this outline is
        // still pending at the last fill; for a black one it is filled inside the branch, and the
        // last fill paints the stem.
        cairo_move_to(cr, -1, 8);
        cairo_curve_to(cr, -14, -2, -8, -14, -1, -6);
        cairo_curve_to(cr, 6, -14, 12, -2, -1, 8);
        if (!red) {
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, -1, 0);
            cairo_line_to(cr, -5, 10);
            cairo_line_to(cr, 3, 10);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A figure's head and shoulders.
void Figure(cairo_t* cr, double cx, double cy, const Colour& shirt) {
    // (cx, cy) is the middle of the head. Angles grow clockwise here, so going from pi to 2 pi
    // passes over the top and gives a half disc with a flat base at cy + 58.
    cairo_arc(cr, cx, cy + 58, 36, kPi, 2 * kPi);
    cairo_close_path(cr);
    SetColour(cr, shirt);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 21, 0, 2 * kPi);
    SetColour(cr, {232, 190, 150});
    cairo_fill(cr);
    // Filling an open arc closes it with a straight chord, which makes the fringe. The chord lies
    // about 7.4 above cy, clear of the eyes, and the hair tops out at cy - 26.
    cairo_arc(cr, cx, cy - 4, 22, kPi * 1.05, kPi * 1.95);
    SetColour(cr, look::kWood);
    cairo_fill(cr);
    SetColour(cr, look::kInk);
    cairo_arc(cr, cx - 7, cy + 1, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, cx + 7, cy + 1, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    // This stretch of the circle lies below its centre, so the mouth curves into a smile.
    cairo_arc(cr, cx, cy + 7, 7, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
}

// A speech balloon with three dots.
void Balloon(cairo_t* cr, double x, double y, double w, double h, double tailX) {
    RoundedRect(cr, x, y, w, h, 10);
    // The tail joins the balloon's path and one fill paints both. Its base starts 1 inside the
    // lower edge, so no seam shows between them.
    cairo_move_to(cr, tailX, y + h - 1);
    cairo_line_to(cr, tailX - 6, y + h + 14);
    cairo_line_to(cr, tailX + 10, y + h - 1);
    SetColour(cr, look::kCream);
    cairo_fill(cr);
    SetColour(cr, look::kDeepBlue);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x + w / 2 + (i - 1) * 12, y + h / 2, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// (x, y) is the centre of the note's head; the stem rises 26 above it before scaling, and the
// scale also applies to the flag's line width.
void Note(cairo_t* cr, double x, double y, double scale) {
    SetColour(cr, look::kGold);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Only the head is stretched, into an ellipse 6.5 to each side, so its right edge is level
    // with the stem's at 6.5. The path keeps the stretched shape after the restore.
    cairo_save(cr);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 4.5, -26, 2, 26);
    cairo_fill(cr);
    cairo_move_to(cr, 6.5, -26);
    cairo_curve_to(cr, 14, -20, 16, -14, 11, -8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the path with felt lit around (cx, cy), from the inner radius out to the outer, and rims
// it in gold.
void FeltPanel(cairo_t* cr, double cx, double cy, double inner, double outer) {
    // The caller has to build the path beforehand. The fill preserves it for the rim, and the
    // stroke then clears it, leaving the line width at 1.
    cairo_pattern_t* felt = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgb(felt, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                     look::kBaizeLight.B());
    cairo_pattern_add_color_stop_rgb(felt, 1, look::kBaize.R() * 0.7, look::kBaize.G() * 0.7,
                                     look::kBaize.B() * 0.7);
    cairo_set_source(cr, felt);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(felt);
    SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Panel(cairo_t* cr) {
    // The half-unit offset puts the rim, one unit wide, on whole pixels: its left side covers x 9
    // to 10.
    RoundedRect(cr, kPanelX + 0.5, kPanelY + 0.5, kPanelW, kPanelH, 8);
    FeltPanel(cr, kPanelX + kPanelW / 2, kPanelY + kPanelH * 0.4, 10, kPanelH * 0.7);
}

}  // namespace

Picture DrawWizardPagePicture(int page) {
    return look::Draw(kPageWidth, kPageHeight, [page](cairo_t* cr) {
        Panel(cr);
        // This is 68, and the scenes place their shapes about it, so they follow the panel if it
        // moves sideways.
        const double cx = kPanelX + kPanelW / 2;
        switch (page) {
            case 0:
                // Two characters chatting across the table.
                Balloon(cr, cx - 44, 56, 70, 36, cx - 26);
                Figure(cr, cx - 12, 132, look::kDeepBlueLight);
                // The tail's tip is 14 below the balloon, at y 242, two above the hair of the
                // figure drawn next at 270.
                Balloon(cr, cx - 20, 196, 62, 32, cx + 18);
                Figure(cr, cx + 14, 270, look::kWineLight);
                SmallCard(cr, cx - 30, 336, -0.3, true, false);
                SmallCard(cr, cx + 8, 338, 0.25, false, false);
                break;
            case 1: {
                // A card gliding across the table with its trail, and music notes.
                cairo_set_line_width(cr, 3);
                // The opacity climbs from 0.2 to 0.56, so the lowest of the four streaks is the
                // strongest.
                for (int i = 0; i < 4; ++i) {
                    cairo_move_to(cr, cx - 46, 96 + i * 9);
                    cairo_line_to(cr, cx - 14, 86 + i * 9);
                    SetColour(cr, look::kCream, 0.2 + 0.12 * i);
                    cairo_stroke(cr);
                }
                SmallCard(cr, cx + 10, 96, 0.35, true, false);
                SmallCard(cr, cx - 22, 170, -0.15, false, true);
                SmallCard(cr, cx + 18, 176, 0.2, false, false);
                Note(cr, cx - 26, 286, 1.2);
                Note(cr, cx + 10, 262, 1.0);
                Note(cr, cx + 30, 310, 0.8);
                break;
            }
            default: {
                // A fan of cards under a gold star.
                for (int i = 0; i < 5; ++i)
                    SmallCard(cr, cx - 24 + i * 12, 250 - std::abs(i - 2) * 4, (i - 2) * 0.22, i % 2 == 0,
                              false);
                cairo_save(cr);
                cairo_translate(cr, cx, 130);
                // Ten corners 36 degrees apart alternate between radius 40 and 16, starting with
                // an outer one straight up at -pi / 2, which gives five points.
                for (int i = 0; i < 10; ++i) {
                    const double a = -kPi / 2 + i * kPi / 5;
                    const double r = i % 2 ? 16 : 40;
                    if (i == 0)
                        cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
                    else
                        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
                }
                cairo_close_path(cr);
                SetColour(cr, look::kGold);
                cairo_fill_preserve(cr);
                SetColour(cr, look::kGoldDark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_restore(cr);
                break;
            }
        }
    });
}

Picture DrawGettingStartedPicture(int section) {
    constexpr int kWidth = 92, kHeight = 82;
    return look::Draw(kWidth, kHeight, [section](cairo_t* cr) {
        // A small felt panel inside the section's frame.
        RoundedRect(cr, 6.5, 6.5, kWidth - 12, kHeight - 13, 7);
        // Has to follow the rounded path directly, since it fills and rims whatever path is
        // current.
        FeltPanel(cr, kWidth / 2.0, kHeight * 0.4, 4, kHeight * 0.7);
        RoundedRect(cr, 7, 7, kWidth - 13, kHeight - 14, 6);
        // Set after the rim is drawn and just inside it, so the scene cannot cover the gold line.
        // It stays in force to the end of the drawing.
        cairo_clip(cr);
        switch (section) {
            case 0: {
                // Three players at the table's edge, the middle one in front.
                const Colour shirts[3] = {look::kWineLight, look::kDeepBlueLight, look::kWoodLight};
                // The middle player comes last in these arrays so that it covers the other two. At
                // scale 0.6 its base falls at 40 + 34.8 = 74.8, just above the clip's lower edge
                // at 75.
                const double xs[3] = {24, 68, 46};
                const double ys[3] = {30, 30, 40};
                const double scales[3] = {0.5, 0.5, 0.6};
                for (int i = 0; i < 3; ++i) {
                    cairo_save(cr);
                    cairo_translate(cr, xs[i], ys[i]);
                    cairo_scale(cr, scales[i], scales[i]);
                    Figure(cr, 0, 0, shirts[i]);
                    cairo_restore(cr);
                }
                break;
            }
            case 1: {
                // Three sliders with gold knobs beside a card.
                const double knobs[3] = {0.3, 0.75, 0.5};
                for (int i = 0; i < 3; ++i) {
                    const double y = 22 + i * 17;
                    RoundedRect(cr, 14, y - 2, 44, 4, 2);
                    SetColour(cr, look::kInk, 0.6);
                    cairo_fill(cr);
                    // A knob's value is its fraction of the 44-wide track, so 0.3, 0.75 and 0.5
                    // land at x 27.2, 47 and 36. The outline uses the line width that FeltPanel
                    // left set.
                    cairo_arc(cr, 14 + 44 * knobs[i], y, 5, 0, 2 * kPi);
                    SetColour(cr, look::kGold);
                    cairo_fill_preserve(cr);
                    SetColour(cr, look::kGoldDark);
                    cairo_stroke(cr);
                }
                SmallCard(cr, 72, 42, 0.15, true, false);
                break;
            }
            default: {
                // An open rule book with a card on its page.
                for (int side = -1; side <= 1; side += 2) {
                    // side mirrors the page about the spine at x 46, so the outer edges fall at 12
                    // and 80. The outline takes its width from FeltPanel too.
                    cairo_move_to(cr, 46, 24);
                    cairo_curve_to(cr, 46 + side * 12, 18, 46 + side * 26, 18, 46 + side * 34, 22);
                    cairo_line_to(cr, 46 + side * 34, 62);
                    cairo_curve_to(cr, 46 + side * 26, 58, 46 + side * 12, 58, 46, 64);
                    cairo_close_path(cr);
                    SetColour(cr, look::kCream);
                    cairo_fill_preserve(cr);
                    SetColour(cr, look::kWood);
                    cairo_stroke(cr);
                }
                SetColour(cr, Mix(look::kCream, look::kInk, 0.45));
                // The ruled lines run from x 18 to 40, on the left page only; the card takes the
                // right one.
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, 18, 30 + i * 6);
                    cairo_line_to(cr, 40, 30 + i * 6);
                    cairo_stroke(cr);
                }
                SmallCard(cr, 63, 42, 0.1, false, false);
                break;
            }
        }
    });
}
