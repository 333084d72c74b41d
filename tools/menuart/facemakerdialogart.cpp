/*
 * Paints the face maker's pictures, with the voice controls and the face frame, and writes them as
 * numbered sprites. WriteFaceMakerSprites is the entry point: it collects the cels from the
 * functions here in memory, then passes them to WriteSprite one sprite at a time. Many cels carry
 * their place on the backdrop, so the backdrop's panels and the buttons lying on them have to move
 * together. A cel's index tells its state: the four looks in order, with a second set of four for
 * checked radio buttons and chosen swatches.
 */
#include "tools/menuart/facemakerdialogart.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/look/facemakerlayout.h"
#include "shell/look/picturenumbers.h"
#include "tools/menuart/drawing.h"

namespace menuart {

namespace {

// The backdrop's size; the buttons' cels carry their places on it.
constexpr int kWidth = 780;
// The lowest panel ends at 396 + 134 = 530, which leaves a margin of 10 above the bottom edge.
constexpr int kHeight = 540;
// The piece cells: 100 x 84 face boxes in a 102 x 86 frame.
constexpr int kCellWidth = 102;
// The frame adds one pixel on each side of the face box, so a point in the box lies one further
// right and down in a cell picture.
constexpr int kCellHeight = 86;
// The skin tones of the face pieces' torso and head cels 0 to 3.
const Colour kSkins[4] = {{242, 204, 176}, {214, 162, 122}, {160, 110, 76}, {106, 70, 48}};

// The fill is slightly see-through, so the dialog's own gradient tints it; the panels must
// therefore be drawn after DrawDialogFrame. A null heading leaves the panel bare.
void Panel(cairo_t* cr, double x, double y, double w, double h, const char* heading) {
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
    SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.35), 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (heading) Text(cr, heading, x + w / 2, y + 11, 12, look::kGold, true);
}

// x is where the text starts and cy the middle of the line, not its baseline. The baseline comes
// from the font's ascent and descent rather than from the letters drawn, so labels with and
// without descenders line up. With an ascent of 11 and a descent of 3 it lies 4 below cy, and the
// line spans cy - 7 to cy + 7.
void LeftText(cairo_t* cr, const char* text, double x, double cy, double size, const Colour& colour,
              bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_move_to(cr, x, cy + (font.ascent - font.descent) / 2);
    SetColour(cr, colour);
    cairo_show_text(cr, text);
}

std::vector<Cel> Backdrop() {
    Picture picture = Draw(kWidth, kHeight, [](cairo_t* cr) {
        DrawDialogFrame(cr, kWidth, kHeight);
        Text(cr, "Face Maker", kWidth / 2.0, 13, 15, look::kGold, true);
        // The piece grid's tray and the page row under it.
        Panel(cr, 76, 26, 640, 184, nullptr);
        // The tray above ends at 26 + 184 = 210 and this row at 214 + 48 = 262. It holds the page
        // arrows at 217 and the category title at 238.
        Panel(cr, 76, 214, 640, 48, nullptr);
        // Features, preview, position and commands.
        Panel(cr, 12, 268, 292, facemakerlayout::kGroupsBottom - 268, "Features");
        // Its height is worked out from kGroupsBottom, as for Features, so both panels end on the
        // same line when that constant changes.
        Panel(cr, 310, 268, 180, facemakerlayout::kGroupsBottom - 268, "Preview");
        Panel(cr, facemakerlayout::kCommandsLeft, 268, 272, 122, "Position");
        Panel(cr, facemakerlayout::kCommandsLeft, 396, 272, 134, nullptr);
        // 460 is the middle of the swatch row: SkinSwatch places its cels at y 446 and they are 28
        // high.
        LeftText(cr, "Skin", 24, 460, 12, look::kCream, true);
        // The 13 is half the 26-pixel height of the voice list and the speaker button.
        LeftText(cr, "Voice", facemakerlayout::kVoiceLabelX, facemakerlayout::kVoiceY + 13, 12, look::kCream,
                 true);
        // A soft light behind the preview figure.
        cairo_pattern_t* light = cairo_pattern_create_radial(400, 416, 4, 400, 416, 76);
        // Both stops have the same colour and only the alpha falls, from 0.32 to 0 at radius 76.
        // The circle filled below has that same radius, so the light has no visible edge. Its
        // centre, x 400, is the middle of the Preview panel: 310 + 180 / 2.
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.95, 0.82, 0.32);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.95, 0.82, 0);
        cairo_set_source(cr, light);
        cairo_arc(cr, 400, 416, 76, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this one has to be given up here
        // or the pattern would leak.
        cairo_pattern_destroy(light);
        RoundedRect(cr, 335.5, 352.5, 129, 108, 8);
        SetColour(cr, look::kGold, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    return {{picture, 0, 0}};
}

// A push button with its caption, placed on the backdrop.
std::vector<Cel> Placed(int x, int y, int w, int h, const char* caption) {
    std::vector<Cel> cels = StateCels([&](Look look) { return PushButton(w, h, look, caption, 6); });
    // The four states share one place, so a button stays put when its state changes; the pressed
    // shift is drawn inside the picture.
    for (Cel& cel : cels) cel.originX = x, cel.originY = y;
    return cels;
}

// A small button with a drawn symbol.
std::vector<Cel> SymbolButton(int x, int y, int w, int h,
                              const std::function<void(cairo_t*, const Colour&)>& symbol) {
    // The symbol is drawn on a transparent picture of the button's size and laid over a button
    // without caption. The callback works in the button's own coordinates and gets its colour
    // ready-made, so it needs to know nothing of the states.
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
        Picture button = PushButton(w, h, look, nullptr, 5);
        Picture mark = Draw(w, h, [&](cairo_t* cr) {
            // Matches the one-pixel drop of PushButton's pressed body, so the symbol moves with
            // it.
            if (look == kPressed) cairo_translate(cr, 0, 1);
            const Colour colour = look == kDisabled      ? Mix(look::kCream, look::kDeepBlue, 0.55)
                                  : look == kHighlighted ? look::kGold
                                                         : look::kCream;
            symbol(cr, colour);
        });
        Composite(button, mark, 0, 0);
        cels.push_back({button, x, y});
    }
    return cels;
}

// Angle 0 points up, and since y grows downwards a positive angle turns clockwise: M_PI / 2 points
// right, M_PI down, -M_PI / 2 left. The point (cx, cy) is the pivot, not the middle of the shape:
// at size 5 the tip is 5 away from it and the base 2.75, with a base 9 wide.
void Arrow(cairo_t* cr, double cx, double cy, double size, double angle, const Colour& colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -size);
    cairo_line_to(cr, size * 0.9, size * 0.55);
    cairo_line_to(cr, -size * 0.9, size * 0.55);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Radio buttons: unchecked normal, pressed, disabled, highlighted, then the same checked.
// A checked button is gold; one whose label the engine writes keeps its blue under a gold rim.
std::vector<Cel> RadioCels(int x, int y, int w, int h, const char* caption, double fontSize,
                           bool goldFill = true) {
    // A cel's index is 4 for checked plus the look, so checked and disabled is cel 4 + 2 = 6. The
    // outer loop must stay the checked one to keep this order.
    std::vector<Cel> cels;
    for (bool checked : {false, true}) {
        for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
            cels.push_back({Draw(w, h,
                                 [&](cairo_t* cr) {
                                     const double alpha = look == kDisabled ? 0.5 : 1;
                                     const double lift = look == kPressed ? 1 : 0;
                                     // The body is 2 shorter than the picture to leave room for
                                     // the pressed shift: at height 28 it spans 0.5 to 26.5,
                                     // pressed 1.5 to 27.5.
                                     RoundedRect(cr, 0.5, 0.5 + lift, w - 1, h - 2, 5);
                                     if (checked && goldFill)
                                         VerticalGradient(cr, 0, h, look::kGold, look::kGoldDark, alpha);
                                     else if (checked)
                                         VerticalGradient(cr, 0, h,
                                                          Mix(look::kDeepBlueLight, look::kCream, 0.25),
                                                          look::kDeepBlueLight, alpha);
                                     else
                                         VerticalGradient(cr, 0, h,
                                                          look == kHighlighted
                                                              ? Mix(look::kDeepBlueLight, look::kCream, 0.2)
                                                              : look::kDeepBlueLight,
                                                          look::kDeepBlue, alpha);
                                     cairo_fill_preserve(cr);
                                     // The condition groups as (highlighted or checked), so a
                                     // checked button has a gold rim in each look.
                                     SetColour(cr, look == kHighlighted || checked ? look::kGold : look::kInk,
                                               0.9 * alpha);
                                     cairo_set_line_width(cr, checked && !goldFill ? 2 : 1);
                                     cairo_stroke(cr);
                                     // h / 2 - 0.5 is the middle of the body, which ends higher
                                     // than the picture. A checked caption is ink in all four
                                     // looks, because checked is tested first.
                                     if (caption)
                                         Text(cr, caption, w / 2.0, h / 2.0 - 0.5 + lift, fontSize,
                                              checked                ? look::kInk
                                              : look == kDisabled    ? Mix(look::kCream, look::kDeepBlue, 0.5)
                                              : look == kHighlighted ? look::kGold
                                                                     : look::kCream,
                                              true);
                                 }),
                            x, y});
        }
    }
    return cels;
}

// A piece cell's button: the face box on a light card; checked (cel 1) has a gold rim.
std::vector<Cel> PieceCell(bool locked) {
    // Unlike RadioCels this gives four cels only: the pressed look doubles as the checked cell,
    // hence its gold rim. A locked cell takes a much smaller share of cream and so stays darker.
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
        cels.push_back({Draw(kCellWidth, kCellHeight, [&](cairo_t* cr) {
            RoundedRect(cr, 0.5, 0.5, kCellWidth - 1, kCellHeight - 1, 6);
            const Colour top = Mix(look::kDeepBlueLight, look::kCream, locked ? 0.05 : 0.28);
            const Colour bottom = Mix(look::kDeepBlue, look::kCream, locked ? 0.02 : 0.12);
            VerticalGradient(cr, 0, kCellHeight, look == kHighlighted ? Mix(top, look::kCream, 0.15) : top,
                             bottom, look == kDisabled ? 0.6 : 1);
            cairo_fill_preserve(cr);
            SetColour(cr,
                      look == kPressed       ? look::kGold
                      : look == kHighlighted ? look::kCream
                                             : look::kInk,
                      look == kPressed ? 1 : 0.6);
            cairo_set_line_width(cr, look == kPressed ? 2.5 : 1);
            cairo_stroke(cr);
            if (locked) {
                // A padlock in the corner.
                RoundedRect(cr, kCellWidth - 20, kCellHeight - 18, 14, 11, 2);
                SetColour(cr, look::kGold);
                cairo_fill(cr);
                // The shackle is the upper half circle, since angles from M_PI to 2 * M_PI pass
                // over the top when y grows downwards. Its centre, x 89 and y 68, is the middle of
                // the lock body's top edge, which runs from 82 to 96.
                cairo_arc(cr, kCellWidth - 13, kCellHeight - 18, 4.5, M_PI, 2 * M_PI);
                SetColour(cr, look::kGold);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        })});
    }
    return cels;
}

void HeadSilhouette(cairo_t* cr, const Colour& colour, double alpha) {
    // Where the pieces' heads sit in the face box, one pixel in from the frame.
    cairo_save(cr);
    // A unit circle scaled to an ellipse 36 wide and 45 high, reaching from 33 to 69 across and
    // from 14.5 to 59.5 down.
    cairo_translate(cr, 51, 37);
    cairo_scale(cr, 18, 22.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

// The cell frames: a head of the current skin tone to show pieces on; the checked frame (cels 4
// to 7) has a gold rim, the highlighted one (8 to 11) a light rim.
std::vector<Cel> CellFrames() {
    // A cel's index is state * 4 + tone: the checked frame of tone 2 is cel 6. The 4 has to match
    // the number of entries in kSkins.
    std::vector<Cel> cels;
    for (int state = 0; state < 3; ++state)
        for (int tone = 0; tone < 4; ++tone)
            cels.push_back({Draw(kCellWidth, kCellHeight, [&](cairo_t* cr) {
                HeadSilhouette(cr, kSkins[tone], 0.55);
                // Leaves only the drawing function; the cel is still added, with the head and no
                // rim.
                if (state == 0) return;
                RoundedRect(cr, 1.5, 1.5, kCellWidth - 3, kCellHeight - 3, 6);
                SetColour(cr, state == 1 ? look::kGold : look::kCream, 0.95);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            })});
    return cels;
}

// The outline body of a clothing cell: a faint edge in front, a plain mannequin behind.
std::vector<Cel> BodyOutline() {
    Picture front = Draw(100, 84, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 50, 36);
        cairo_scale(cr, 18, 22.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The scale has to be undone before the stroke, because the pen is scaled too: a width of
        // 0.8 would become 14.4 across and 18 down.
        cairo_restore(cr);
        SetColour(cr, look::kInk, 0.25);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    });
    Picture behind = Draw(100, 84, [](cairo_t* cr) {
        const Colour grey{196, 190, 180};
        // The neck goes first, from y 50 to 68, so that the head, which ends at 59.5, covers its
        // upper part.
        cairo_rectangle(cr, 43, 50, 14, 18);
        SetColour(cr, Mix(grey, look::kInk, 0.12));
        cairo_fill(cr);
        HeadSilhouette(cr, grey, 1);
    });
    // The order matters: cel 0 is the part in front, cel 1 the part behind.
    return {{front, 0, 0}, {behind, 0, 0}};
}

std::vector<Cel> CategoryTitles() {
    // The cel index picks the title. There are ten titles for nine category buttons, and they
    // stand in another order, so an index here is not an offset from kFaceMakerCategoryFirst.
    const char* titles[10] = {"Choose a head",  "Choose a body",  "Choose the eyes",     "Choose the brows",
                              "Choose a nose",  "Choose a mouth", "Choose a hair style", "Choose the clothes",
                              "Choose glasses", "Choose a beard"};
    std::vector<Cel> cels;
    for (const char* title : titles)
        cels.push_back(
            {Draw(220, 22, [&](cairo_t* cr) { LeftText(cr, title, 2, 11, 14, look::kGold, true); }), 92,
             238});
    return cels;
}

std::vector<Cel> SideBackdrop() {
    // The strip frames the three side buttons: they are 26 high at y 402, which leaves 4 pixels
    // above and below within 398 to 432. The last one ends at x 284, 10 short of the strip's end
    // at 294.
    return {{Draw(272, 34,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, 271, 33, 5);
                      SetColour(cr, look::kDeepBlueLight, 0.6);
                      cairo_fill(cr);
                      LeftText(cr, "Side", 10, 17, 12, look::kCream, true);
                  }),
             22, 398}};
}

std::vector<Cel> SkinSwatch(int tone) {
    // tone must be 0 to 3, as it indexes kSkins. Swatches are 44 wide and 54 apart, so 10 pixels
    // lie between them; tone 3 starts at 70 + 162 = 232 and ends at 276.
    const int x = 70 + tone * 54, y = 446;
    std::vector<Cel> cels;
    for (bool chosen : {false, true}) {
        for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
            cels.push_back({Draw(44, 28,
                                 [&](cairo_t* cr) {
                                     const double lift = look == kPressed ? 1 : 0;
                                     // The inset of 2.5 leaves room for the 3-wide rim of a chosen
                                     // swatch: it starts at 1 and, pressed, ends at 27 in a
                                     // picture 28 high.
                                     RoundedRect(cr, 2.5, 2.5 + lift, 39, 22, 6);
                                     SetColour(cr, kSkins[tone], look == kDisabled ? 0.5 : 1);
                                     cairo_fill_preserve(cr);
                                     // Chosen is tested before highlighted, so the pointer does
                                     // not change the gold rim of the current tone.
                                     SetColour(cr,
                                               chosen                 ? look::kGold
                                               : look == kHighlighted ? look::kCream
                                                                      : look::kInk,
                                               chosen ? 1 : 0.7);
                                     cairo_set_line_width(cr, chosen ? 3 : 1.2);
                                     cairo_stroke(cr);
                                 }),
                            x, y});
        }
    }
    return cels;
}

// 130 wide: "Female Voice 1" ends clear of the arrow, and beside the speaker button the list
// still ends left of the human settings dialog's directions (at 182).
std::vector<Cel> VoiceList() {
    // The arrow's box is placed from the right edge and follows this width: at 130 it runs from
    // 106.5 to 126.5, and the arrow's centre, 116.5, is its middle.
    constexpr int kListWidth = 130;
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) {
        Picture list = Draw(kListWidth, 26, [&](cairo_t* cr) {
            const double alpha = look == kDisabled ? 0.5 : 1;
            RoundedRect(cr, 0.5, 0.5, kListWidth - 1, 25, 5);
            SetColour(cr, Mix(look::kDeepBlue, look::kInk, 0.4), alpha);
            cairo_fill_preserve(cr);
            SetColour(cr, look == kHighlighted ? look::kGold : look::kCream, 0.6 * alpha);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            RoundedRect(cr, kListWidth - 23.5, 3.5, 20, 19, 4);
            VerticalGradient(cr, 3, 22, look::kDeepBlueLight, look::kDeepBlue, alpha);
            cairo_fill(cr);
            // Only the arrow moves when the list is pressed; the field and the arrow's box stay,
            // so a label over them need not move.
            Arrow(cr, kListWidth - 13.5, 13.5 + (look == kPressed ? 1 : 0), 5, M_PI, look::kCream);
        });
        cels.push_back({list});
    }
    return cels;
}

// Has the signature SymbolButton expects and is passed to it as it stands. The coordinates are
// fixed for its 30 x 26 button, with y 13 as the middle line.
void Speaker(cairo_t* cr, const Colour& colour) {
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 12, 10);
    cairo_line_to(cr, 17, 6);
    cairo_line_to(cr, 17, 20);
    cairo_line_to(cr, 12, 16);
    cairo_line_to(cr, 8, 16);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.4);
    for (double r : {4.0, 7.0}) {
        // The waves are quarter circles opening to the right, 45 degrees to each side of the
        // middle line. Each is stroked on its own, which clears the path; otherwise a straight
        // line would join the two.
        cairo_arc(cr, 17, 13, r, -M_PI / 4, M_PI / 4);
        cairo_stroke(cr);
    }
}

std::vector<Cel> FaceFrame() {
    // The place -2, -2 puts the frame outside what it surrounds: 104 x 88 leaves 2 pixels on each
    // side of a 100 x 84 face box.
    return {{Draw(104, 88,
                  [](cairo_t* cr) {
                      RoundedRect(cr, 0.5, 0.5, 103, 87, 6);
                      SetColour(cr, Mix(look::kDeepBlue, look::kCream, 0.18));
                      cairo_fill_preserve(cr);
                      SetColour(cr, look::kGold, 0.8);
                      cairo_set_line_width(cr, 1);
                      cairo_stroke(cr);
                  }),
             -2, -2}};
}

}  // namespace

bool WriteFaceMakerSprites(const std::filesystem::path& folder) {
    // All pictures are drawn before the first file is written. Numbers must be unique, since
    // WriteLoops refuses a second drawing. The four move buttons form a cross with gaps of 2: up
    // ends at y 320, left and right take 322 to 352, down starts at 354. Their numbers follow the
    // order up, down, left, right.
    std::vector<Sprite> sprites = {
        {pictures::kFaceMakerBackdrop, Backdrop()},
        // Commands.
        {pictures::kFaceMakerRandom, Placed(508, 406, 124, 28, "Random Face")},
        {pictures::kFaceMakerNew, Placed(640, 406, 124, 28, "New Face")},
        {pictures::kFaceMakerLoad, Placed(508, 442, 124, 28, "Load...")},
        {pictures::kFaceMakerSave, Placed(640, 442, 124, 28, "Save")},
        {pictures::kFaceMakerHelp, Placed(508, 478, 124, 28, "Help")},
        {pictures::kFaceMakerClose, Placed(640, 478, 124, 28, "Close")},
        {pictures::kFaceMakerResetPosition, Placed(636, 298, 124, 28, "Reset Position")},
        {pictures::kFaceMakerRemovePiece, Placed(636, 334, 124, 28, "Remove Piece")},
        // Pages.
        {pictures::kFaceMakerPreviousPage,
         SymbolButton(80, 217, 22, 19,
                      [](cairo_t* cr, const Colour& c) { Arrow(cr, 10.5, 8.5, 5, -M_PI / 2, c); })},
        {pictures::kFaceMakerNextPage,
         SymbolButton(692, 217, 22, 19,
                      [](cairo_t* cr, const Colour& c) { Arrow(cr, 10.5, 8.5, 5, M_PI / 2, c); })},
        {pictures::kFaceMakerPageButton, RadioCels(0, 0, 26, 17, nullptr, 10, false)},
        {pictures::kFaceMakerCategoryTitle, CategoryTitles()},
        // Moving pieces: up, down, left, right.
        {pictures::kFaceMakerMoveFirst,
         SymbolButton(556, 290, 32, 30, [](cairo_t* cr, const Colour& c) { Arrow(cr, 15.5, 14, 7, 0, c); })},
        {pictures::kFaceMakerMoveFirst + 1,
         SymbolButton(556, 354, 32, 30,
                      [](cairo_t* cr, const Colour& c) { Arrow(cr, 15.5, 14, 7, M_PI, c); })},
        {pictures::kFaceMakerMoveFirst + 2,
         SymbolButton(522, 322, 32, 30,
                      [](cairo_t* cr, const Colour& c) { Arrow(cr, 15.5, 14, 7, -M_PI / 2, c); })},
        {pictures::kFaceMakerMoveFirst + 3,
         SymbolButton(590, 322, 32, 30,
                      [](cairo_t* cr, const Colour& c) { Arrow(cr, 15.5, 14, 7, M_PI / 2, c); })},
        // Skin tones.
        {pictures::kFaceMakerSkinFirst, SkinSwatch(0)},
        {pictures::kFaceMakerSkinFirst + 1, SkinSwatch(1)},
        {pictures::kFaceMakerSkinFirst + 2, SkinSwatch(2)},
        {pictures::kFaceMakerSkinFirst + 3, SkinSwatch(3)},
        // Cells.
        {pictures::kFaceMakerPieceCell, PieceCell(false)},
        {pictures::kFaceMakerLockedPiece, PieceCell(true)},
        {pictures::kFaceMakerCellFrame, CellFrames()},
        {pictures::kFaceMakerBodyOutline, BodyOutline()},
        // Sides of the eyes and brows.
        {pictures::kFaceMakerSideBackdrop, SideBackdrop()},
        {pictures::kFaceMakerSideFirst, RadioCels(70, 402, 64, 26, "Left", 12)},
        {pictures::kFaceMakerSideFirst + 1, RadioCels(142, 402, 64, 26, "Right", 12)},
        {pictures::kFaceMakerSideFirst + 2, RadioCels(214, 402, 70, 26, "Both", 12)},
        // Voices.
        {pictures::kVoiceHearButton, SymbolButton(0, 0, 30, 26, Speaker)},
        {pictures::kVoiceListButton, VoiceList()},
        // A face's frame. The sign-in dialog's way to the face maker is the standings' wide button.
        {pictures::kFaceFrame, FaceFrame()},
    };
    // The position in this list is both the offset of the picture number and the place in the
    // grid, so reordering the names changes which number shows which caption.
    const char* categories[9] = {"Clothes", "Head",  "Eyes",  "Hair",   "Nose",
                                 "Mouth",   "Brows", "Beard", "Glasses"};
    // Three columns 92 apart and three rows 34 apart, filled row by row. For n = 5, "Mouth", the
    // column is 2 and the row 1, which gives x 22 + 184 = 206 and y 290 + 34 = 324.
    for (int n = 0; n < 9; ++n)
        sprites.push_back({pictures::kFaceMakerCategoryFirst + n,
                           RadioCels(22 + (n % 3) * 92, 290 + (n / 3) * 34, 86, 28, categories[n], 12)});
    // Stops at the first sprite that cannot be written; those written before it stay in the
    // folder, and the tool's main then returns 1.
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
