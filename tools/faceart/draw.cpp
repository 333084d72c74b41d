/*
 * Paints a cartoon head and shoulders with cairo from a Face description, layer by layer from back
 * to front. DrawFigure wraps an expression in a default Pose and hands it to DrawPosedFigure,
 * which fixes the painting order and moves the head, while the part painters measure from the
 * Frame's centre in units of its scale. They share the context's current path and source: Ellipse
 * and the outline helpers add to the path, and FillShaded or a stroke uses it up, so a shape that
 * is filled and then outlined is built twice. A Canvas owns the surface being painted, and Take
 * copies the result into a Picture, which the rectangle and mirror helpers then edit as raw
 * four-byte pixels.
 */
#include "tools/faceart/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace faceart {

// The sign picks the target: -0.32 mixes 0.32 of black into the colour, 0.45 mixes in 0.45 of
// white. The sign is turned round for black, so Mix gets a positive share in both cases.
Colour Shade(const Colour& c, double amount) {
    return amount < 0 ? Mix(c, {0, 0, 0}, -amount) : Mix(c, {255, 255, 255}, amount);
}

// Fills the current path as if lit from the upper left, then drops the path. With r = 10 the
// bright inner circle has radius 1 and sits 3.5 left of and 4 above the centre, inside an outer
// circle of radius 11.5. The gradient goes from the light tone through the plain colour at 0.55 to
// a dark edge, and beyond the outer circle cairo keeps the dark tone. A caller that also wants an
// outline must build the path again.
void FillShaded(cairo_t* cr, const Colour& c, double cx, double cy, double r, double light) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.15);
    const Colour hi = Shade(c, light), lo = Shade(c, -0.32);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.R(), hi.G(), hi.B());
    cairo_pattern_add_color_stop_rgb(p, 0.55, c.R(), c.G(), c.B());
    cairo_pattern_add_color_stop_rgb(p, 1, lo.R(), lo.G(), lo.B());
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go at once. The gradient
    // stays the current source until another is set, which is why flat fills call SetColour first.
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
}

// Adds an ellipse to the path without painting it, so several can be gathered and filled as one
// shape. The path keeps its stretched form after the restore, while the pen goes back to normal,
// so a later stroke has an even width round the ellipse.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero cannot be inverted and would put the context into an error state, after
    // which cairo draws nothing more. The floor of 0.01 keeps a vanishing radius harmless.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    // Without a new sub-path, cairo would join the previous point to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Canvas

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    // A new ARGB32 surface starts fully transparent, so whatever is not painted stays clear in the
    // picture.
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_cr = cairo_create(m_surface);
    // Round ends and joins are set once here and the painters below rely on them: hair strands,
    // mouth lines, fingers and sleeves get soft ends without asking for them.
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    // The context holds a reference to the surface, so the pixels are freed only once both have
    // been released.
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

// Copies the drawing out and leaves the canvas as it is, so more can be painted and taken later on
// top of the same content.
Picture Canvas::Take() {
    // Cairo may still have drawing pending; the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(m_surface);
    Picture out;
    // The stride is passed along because cairo may pad its rows, so a row can be longer than four
    // bytes times the width.
    CopySurfaceToPicture(cairo_image_surface_get_data(m_surface), cairo_image_surface_get_stride(m_surface),
                         m_width, m_height, out);
    return out;
}

// Zeroes the pixels outside the rectangle. Right and bottom are exclusive: left 2 and right 5 keep
// columns 2, 3 and 4. The bounds are only compared, so they may lie beyond the picture, and an
// empty rectangle clears the whole of it.
void KeepRect(Picture& p, int left, int top, int right, int bottom) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (x < left || x >= right || y < top || y >= bottom) std::memset(p.At(x, y), 0, 4);
}

// The counterpart of KeepRect, with the same exclusive right and bottom. The limits are cut to the
// picture first, since they drive the loops and At must not be asked for a pixel outside; a
// rectangle that is empty or lies wholly outside changes nothing.
void ClearRect(Picture& p, int left, int top, int right, int bottom) {
    for (int y = std::max(0, top); y < std::min(bottom, p.height); ++y)
        for (int x = std::max(0, left); x < std::min(right, p.width); ++x) std::memset(p.At(x, y), 0, 4);
}

// Copies whole pixels, so the channel order does not matter. In a picture 4 wide, column 0 goes to
// column 3 and column 1 to column 2; the source is left alone.
Picture MirrorPicture(const Picture& p) {
    Picture out(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) std::memcpy(out.At(p.width - 1 - x, y), p.At(x, y), 4);
    return out;
}

// Gives the lid position that DrawEye takes as its blink: 0 is open and 1 is shut. The lid falls
// over cels 15 to 17, holds at 0.8 for 18, and is shut at 19 and 20. Other numbers, negative ones
// included, mean open eyes.
double BlinkOfCel(int cel) {
    switch (cel) {
        case 15:
            return 0.3;
        case 16:
            return 0.55;
        case 17:
        case 18:
            return 0.8;
        case 19:
        case 20:
            return 1.0;
        default:
            return 0;
    }
}

namespace {

// One row of kMouths, picked by the mouth number in an Expression. DrawMouth turns open and width
// into sizes, and DrawBeard reads open so that the beard moves with the lips. The table holds 15
// rows and both users clamp the number to 0 to 14, so a change in its length must be matched in
// both places.
struct MouthShapeInfo {
    double open;   // how far the lips part, 0 to 1
    double width;  // relative width
    // Used as a switch, not a blend: above 0.5 the mouth becomes an ellipse, otherwise it keeps
    // pointed corners. At 0.6 the "aw" and "r" rows are already ellipses.
    double round;  // 0 spread, 1 fully rounded
    // Pressed matters only for a closed mouth, since DrawMouth reads it in that branch alone. The
    // other four matter only for an open one.
    bool upperTeeth, lowerTeeth, tongue, pressed, lipUnderTeeth;
};

// clang-format off
const MouthShapeInfo kMouths[15] = {
    {0.00, 1.00, 0.0, false, false, false, false, false},  // rest
    {0.30, 1.18, 0.0, true,  true,  false, false, false},  // ee
    {0.00, 0.92, 0.0, false, false, false, true,  false},  // m b p
    {0.22, 1.00, 0.0, true,  false, false, false, true},   // f v
    {0.32, 1.00, 0.1, true,  false, true,  false, false},  // th
    {0.55, 1.12, 0.1, true,  false, true,  false, false},  // eh
    {0.95, 1.02, 0.2, true,  false, true,  false, false},  // aa
    {0.20, 1.12, 0.0, true,  true,  false, false, false},  // s z t d n
    {0.72, 0.82, 0.6, true,  false, true,  false, false},  // aw
    {0.34, 0.55, 1.0, false, false, false, false, false},  // oo w
    {0.38, 0.78, 0.7, true,  true,  false, false, false},  // sh ch
    {0.48, 1.00, 0.1, true,  false, true,  false, false},  // l
    {0.30, 0.80, 0.6, true,  false, false, false, false},  // r
    {0.62, 0.68, 0.9, false, false, true,  false, false},  // oh
    {0.45, 0.96, 0.2, true,  false, true,  false, false},  // uh
};
// clang-format on

double HeadRx(const Face& face) {
    // Half the head's width in figure units, before the frame's scale and headScale are applied.
    // Hair, ears, hats and beards measure from it too, so they follow the head when a width
    // changes here.
    switch (face.head) {
        case HeadShape::Round:
            return 19.5;
        case HeadShape::Long:
            return 16.5;
        case HeadShape::Square:
            return 19;
        case HeadShape::Wide:
            return 21.5;
        case HeadShape::Heart:
            return 18.5;
        default:
            return 18;
    }
}

// Half the head's height in the same units. Square and Heart take the default of 22.5, so they
// differ from an ordinary head in width and jaw, not in height.
double HeadRy(const Face& face) {
    switch (face.head) {
        case HeadShape::Round:
            return 21;
        case HeadShape::Long:
            return 24.5;
        case HeadShape::Wide:
            return 20.5;
        default:
            return 22.5;
    }
}

// Adds the head's outline to the path for the caller to fill, stroke or clip. The jaw argument is
// in figure units and lowers the chin alone; the crown stays put, so hair and hats need no
// adjustment when the chin drops.
void HeadPath(cairo_t* cr, const Frame& f, const Face& face, double jaw) {
    const double s = f.s * face.headScale, rx = HeadRx(face) * s, ry = HeadRy(face) * s;
    const double cx = f.cx, cy = f.cy, chin = cy + ry + jaw * s;
    if (face.species == Species::Pig || face.species == Species::Monkey) {
        // Half the jaw's drop goes into the centre and half into the radius, so the two cancel at
        // the top. With a drop of 2 the centre falls by 1 and the radius grows by 1: the crown
        // does not move and the bottom falls by 2.
        Ellipse(cr, cx, cy + jaw * s * 0.5, rx * 1.08, ry * 0.98 + jaw * s * 0.5);
        return;
    }
    // jawW sets how broad the curve is near the chin, and cheek how far down the side the head
    // keeps its width. Both place control points, which pull the curve towards them without lying
    // on it. Heart has the smallest of both and so the most pointed chin.
    double jawW = rx * 0.62, cheek = 0.55;
    if (face.head == HeadShape::Square) jawW = rx * 0.86, cheek = 0.7;
    if (face.head == HeadShape::Heart) jawW = rx * 0.4, cheek = 0.45;
    if (face.head == HeadShape::Wide) jawW = rx * 0.78;
    // This comes last on purpose: it replaces the jaw width chosen for the head shape, while the
    // cheek value of that shape stays.
    if (face.species == Species::Dog) jawW = rx * 0.7;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - ry);
    // Four curves run clockwise from the crown: right temple, right jaw, left jaw, left temple.
    // The left pair mirrors the right, so an edit to one side needs the same edit on the other.
    cairo_curve_to(cr, cx + rx * 0.62, cy - ry, cx + rx, cy - ry * 0.55, cx + rx, cy - ry * 0.05);
    cairo_curve_to(cr, cx + rx, cy + ry * cheek, cx + jawW, chin - ry * 0.12, cx, chin);
    cairo_curve_to(cr, cx - jawW, chin - ry * 0.12, cx - rx, cy + ry * cheek, cx - rx, cy - ry * 0.05);
    cairo_curve_to(cr, cx - rx, cy - ry * 0.55, cx - rx * 0.62, cy - ry, cx, cy - ry);
    cairo_close_path(cr);
}

void FillHair(cairo_t* cr, const Face& face, double cx, double cy, double r) {
    FillShaded(cr, face.hair, cx, cy, r, 0.3);
}

// A few light strands over hair, for shine.
void HairShine(cairo_t* cr, double cx, double cy, double r, const Colour& hair) {
    // One translucent arc, placed at the upper left to agree with the light in FillShaded. Cairo's
    // angles grow clockwise from the right, so 1.18 to 1.42 pi covers about 212 to 256 degrees,
    // between the left side and the top.
    SetColour(cr, Shade(hair, 0.45), 0.45);
    // The floor keeps the strand visible on small figures, where 6% of the radius would be too
    // thin to show.
    cairo_set_line_width(cr, std::max(0.8, r * 0.06));
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.1, cy + r * 0.25, r * 0.85, kPi * 1.18, kPi * 1.42);
    cairo_stroke(cr);
}

}  // namespace

// Uses the frame's scale without headScale, so a larger or smaller head leaves the body alone.
// DrawClothes starts from the same top, 27 units below the centre, and reaches 41 units sideways
// against 40 here, which keeps skin from showing along the edge of the clothes.
void DrawTorso(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s, cx = f.cx, top = f.cy + 27 * s;
    // Shoulders: skin shows only at the collar; the clothes cover the rest.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40 * s, top + 30 * s);
    cairo_curve_to(cr, cx - 40 * s, top + 6 * s, cx - 30 * s, top, cx - 14 * s, top - 1 * s);
    cairo_line_to(cr, cx + 14 * s, top - 1 * s);
    cairo_curve_to(cr, cx + 30 * s, top, cx + 40 * s, top + 6 * s, cx + 40 * s, top + 30 * s);
    cairo_close_path(cr);
    FillShaded(cr, face.skin, cx, top + 10 * s, 40 * s, 0.15);
}

// The neck runs from 10 to 30 units below the centre, so it starts behind the head and ends behind
// the collar. That overlap hides both ends and leaves no gap when the head tilts, for the neck
// itself does not turn. It must be painted after the torso and before the clothes and head.
void DrawNeck(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s, cx = f.cx, cy = f.cy;
    // Animals get a thicker neck: 20 units across against 15 for a human.
    const double w = face.species == Species::Human ? 7.5 : 10;
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w * s, cy + 10 * s, 2 * w * s, 20 * s);
    SetColour(cr, Shade(face.skin, -0.12));
    cairo_fill(cr);
    // The chin's shadow on the neck.
    Ellipse(cr, cx, cy + 19 * s, w * s, 4 * s);
    SetColour(cr, Shade(face.skin, -0.3), 0.5);
    cairo_fill(cr);
}

// Works in two steps: the garment is cut with a neckline that suits the collar and filled, then
// the collar's own details are painted over it. A new collar may need a branch in both steps.
void DrawClothes(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s, cx = f.cx, top = f.cy + 27 * s;
    const Colour& c = face.clothes;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 41 * s, top + 31 * s);
    cairo_curve_to(cr, cx - 41 * s, top + 6 * s, cx - 30 * s, top + 0.5 * s, cx - 12 * s, top);
    // The outline has reached the left of the neck at -12 and must cross to +12. These collars dip
    // to a point 13 units down, leaving a V in which the skin and then the shirt and tie can show.
    if (face.collar == Collar::Vee || face.collar == Collar::Tie || face.collar == Collar::Jacket ||
        face.collar == Collar::Bolo) {
        cairo_line_to(cr, cx, top + 13 * s);
    } else if (face.collar == Collar::Turtle) {
        // The turtle neck climbs 6 units instead of dipping, so the cloth covers the lower part of
        // the neck painted before it.
        cairo_line_to(cr, cx - 9 * s, top - 6 * s);
        cairo_line_to(cr, cx + 9 * s, top - 6 * s);
    } else if (face.collar == Collar::Dress) {
        cairo_curve_to(cr, cx - 10 * s, top + 9 * s, cx + 10 * s, top + 9 * s, cx + 12 * s, top);
    } else {
        cairo_curve_to(cr, cx - 8 * s, top + 4 * s, cx + 8 * s, top + 4 * s, cx + 12 * s, top);
    }
    // Brings the V and the turtle neck back to the right of the neck. The two curved necklines
    // already end at this point, so for them the line has no length.
    cairo_line_to(cr, cx + 12 * s, top);
    cairo_curve_to(cr, cx + 30 * s, top + 0.5 * s, cx + 41 * s, top + 6 * s, cx + 41 * s, top + 31 * s);
    cairo_close_path(cr);
    FillShaded(cr, c, cx - 6 * s, top + 8 * s, 42 * s, 0.22);

    // The default pen for collar details. The cases that want another width set their own; the
    // shirt points and the turtle's ribs use this one.
    cairo_set_line_width(cr, 1.1 * s);
    switch (face.collar) {
        case Collar::Shirt:
        case Collar::Tie:
        case Collar::Bow:
        case Collar::Bolo:
        case Collar::Jacket: {
            // White shirt collar points.
            const Colour shirt = face.collar == Collar::Jacket ? face.clothesTrim : Colour{238, 236, 228};
            // Two mirrored triangles, with side giving the direction. Their inner tips stop 1 unit
            // from the middle, so a gap of 2 units is left there for the tie, bow or cord to
            // cover.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + side * 9 * s, top - 2 * s);
                cairo_line_to(cr, cx + side * 1 * s, top + 7 * s);
                cairo_line_to(cr, cx + side * 11 * s, top + 6 * s);
                cairo_close_path(cr);
                SetColour(cr, shirt);
                cairo_fill_preserve(cr);
                SetColour(cr, Shade(shirt, -0.35));
                cairo_stroke(cr);
            }
            // The tie widens from 4.4 to 6.4 units and ends in a point 28 units down. It is
            // painted after the collar points, so its top lies over the gap between them.
            if (face.collar == Collar::Tie || face.collar == Collar::Jacket) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 2.2 * s, top + 6 * s);
                cairo_line_to(cr, cx + 2.2 * s, top + 6 * s);
                cairo_line_to(cr, cx + 3.2 * s, top + 24 * s);
                cairo_line_to(cr, cx, top + 28 * s);
                cairo_line_to(cr, cx - 3.2 * s, top + 24 * s);
                cairo_close_path(cr);
                // Under a jacket clothesTrim already colours the shirt, so the tie takes a fixed
                // wine red to stand out from it.
                FillShaded(cr, face.collar == Collar::Jacket ? look::kWine : face.clothesTrim, cx,
                           top + 12 * s, 10 * s);
            }
            // Two triangles meet at one point in the middle and are filled together, so a single
            // highlight runs across the whole bow.
            if (face.collar == Collar::Bow) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx, top + 5 * s);
                cairo_line_to(cr, cx - 7 * s, top + 1.5 * s);
                cairo_line_to(cr, cx - 7 * s, top + 8.5 * s);
                cairo_close_path(cr);
                cairo_move_to(cr, cx, top + 5 * s);
                cairo_line_to(cr, cx + 7 * s, top + 1.5 * s);
                cairo_line_to(cr, cx + 7 * s, top + 8.5 * s);
                cairo_close_path(cr);
                FillShaded(cr, face.clothesTrim, cx, top + 5 * s, 8 * s);
            }
            // The two cords slope inward and the stone is painted over them. The stone's ellipse
            // is added twice because FillShaded drops the path before the gold rim can be stroked.
            if (face.collar == Collar::Bolo) {
                SetColour(cr, {50, 36, 24});
                cairo_set_line_width(cr, 0.9 * s);
                cairo_move_to(cr, cx - 5 * s, top + 2 * s);
                cairo_line_to(cr, cx - 1.5 * s, top + 22 * s);
                cairo_move_to(cr, cx + 5 * s, top + 2 * s);
                cairo_line_to(cr, cx + 1.5 * s, top + 22 * s);
                cairo_stroke(cr);
                Ellipse(cr, cx, top + 9 * s, 3.2 * s, 3.8 * s);
                FillShaded(cr, {60, 170, 170}, cx, top + 9 * s, 4 * s, 0.4);
                Ellipse(cr, cx, top + 9 * s, 3.2 * s, 3.8 * s);
                SetColour(cr, look::kGold);
                cairo_stroke(cr);
            }
            // The lapels go on last, so they cover the outer parts of the shirt points. Their
            // lower tips are 4 units from the middle at a depth of 22, where the tie is about 3.1
            // units to each side, so the tie stays uncovered.
            if (face.collar == Collar::Jacket) {
                // Lapels of the jacket over the shirt.
                for (int side : {-1, 1}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx + side * 12 * s, top);
                    cairo_line_to(cr, cx + side * 4 * s, top + 22 * s);
                    cairo_line_to(cr, cx + side * 16 * s, top + 8 * s);
                    cairo_close_path(cr);
                    SetColour(cr, Shade(face.clothes, -0.2));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case Collar::Turtle:
            // Three ribs at 4 and 1.8 units above the shoulder line and 0.4 below it, spread over
            // the 6 units that the neck part rises.
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 9 * s, top - 4 * s + i * 2.2 * s);
                cairo_line_to(cr, cx + 9 * s, top - 4 * s + i * 2.2 * s);
                SetColour(cr, Shade(c, -0.3), 0.6);
                cairo_stroke(cr);
            }
            break;
        // The wrap is painted first and the hanging end over it, to the right of the middle, so
        // the end seems to come out from under the fold in front.
        case Collar::Scarf:
            cairo_new_path(cr);
            Ellipse(cr, cx, top + 1 * s, 15 * s, 5 * s);
            FillShaded(cr, face.clothesTrim, cx, top, 15 * s);
            cairo_new_path(cr);
            cairo_rectangle(cr, cx + 4 * s, top + 2 * s, 6 * s, 18 * s);
            FillShaded(cr, face.clothesTrim, cx + 7 * s, top + 8 * s, 10 * s);
            break;
        case Collar::Suspenders:
            SetColour(cr, face.clothesTrim);
            cairo_set_line_width(cr, 3 * s);
            cairo_new_path(cr);
            // The straps lean inward, from 20 units out at the shoulder to 16 at the bottom. Both
            // lines go into one path and share one stroke.
            cairo_move_to(cr, cx - 20 * s, top + 2 * s);
            cairo_line_to(cr, cx - 16 * s, top + 30 * s);
            cairo_move_to(cr, cx + 20 * s, top + 2 * s);
            cairo_line_to(cr, cx + 16 * s, top + 30 * s);
            cairo_stroke(cr);
            break;
        case Collar::Dress:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 12 * s, top);
            // The same curve as the dress neckline cut above, so that the trim follows the cloth's
            // edge. Changing one means changing the other.
            cairo_curve_to(cr, cx - 10 * s, top + 9 * s, cx + 10 * s, top + 9 * s, cx + 12 * s, top);
            SetColour(cr, face.clothesTrim);
            cairo_set_line_width(cr, 1.4 * s);
            cairo_stroke(cr);
            break;
        default:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 12 * s, top);
            // The same curve as the round neckline cut above, stroked in a darker tone of the
            // cloth as a seam; the two must be kept in step.
            cairo_curve_to(cr, cx - 8 * s, top + 4 * s, cx + 8 * s, top + 4 * s, cx + 12 * s, top);
            SetColour(cr, Shade(c, -0.35));
            cairo_set_line_width(cr, 1.4 * s);
            cairo_stroke(cr);
            break;
    }
}

// Paints the hair that belongs behind the head and body, so it must run before DrawTorso. Styles
// without a case have nothing at the back and come wholly from DrawHairFront. Sizes follow
// headScale and the head's width, so the hair keeps its fit on other head shapes.
void DrawHairBack(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, rx = HeadRx(face) * s;
    cairo_new_path(cr);
    switch (face.hairStyle) {
        case HairStyle::Long:
        case HairStyle::Wavy:
            // Reaches 40 units below the centre, well past the shoulder line at 27. The torso and
            // clothes painted later cover that part, so the hair seems to fall behind the
            // shoulders.
            cairo_move_to(cr, cx - rx - 2 * s, cy - 6 * s);
            cairo_curve_to(cr, cx - rx - 6 * s, cy + 20 * s, cx - rx - 4 * s, cy + 34 * s, cx - rx + 2 * s,
                           cy + 40 * s);
            cairo_line_to(cr, cx + rx - 2 * s, cy + 40 * s);
            cairo_curve_to(cr, cx + rx + 4 * s, cy + 34 * s, cx + rx + 6 * s, cy + 20 * s, cx + rx + 2 * s,
                           cy - 6 * s);
            cairo_curve_to(cr, cx + rx, cy - 30 * s, cx - rx, cy - 30 * s, cx - rx - 2 * s, cy - 6 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, cy + 4 * s, 34 * s);
            break;
        case HairStyle::Bob:
            // Ends 17 units below the centre, above the shoulders, so the straight lower edge
            // stays in view on both sides of the neck.
            cairo_move_to(cr, cx - rx - 4 * s, cy - 4 * s);
            cairo_curve_to(cr, cx - rx - 5 * s, cy + 10 * s, cx - rx - 3 * s, cy + 16 * s, cx - rx + 3 * s,
                           cy + 17 * s);
            cairo_line_to(cr, cx + rx - 3 * s, cy + 17 * s);
            cairo_curve_to(cr, cx + rx + 3 * s, cy + 16 * s, cx + rx + 5 * s, cy + 10 * s, cx + rx + 4 * s,
                           cy - 4 * s);
            cairo_curve_to(cr, cx + rx, cy - 32 * s, cx - rx, cy - 32 * s, cx - rx - 4 * s, cy - 4 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, cy - 2 * s, 28 * s);
            break;
        case HairStyle::Afro:
            // A halo 10 units wider than the head on each side. The head covers its middle, and
            // DrawHairFront adds the part above the forehead.
            Ellipse(cr, cx, cy - 8 * s, rx + 10 * s, 27 * s);
            FillHair(cr, face, cx, cy - 8 * s, 30 * s);
            break;
        case HairStyle::Ponytail:
            // The tail hangs on the right side only. DrawHairFront puts the hair tie near its
            // upper end, so the two positions belong together.
            Ellipse(cr, cx + rx + 2 * s, cy + 6 * s, 5 * s, 14 * s);
            FillHair(cr, face, cx + rx, cy + 6 * s, 14 * s);
            break;
        case HairStyle::Pigtails:
            // Filled one side at a time, so that each bunch gets its own highlight; one fill for
            // both would put the light between them, on the head.
            for (int side : {-1, 1}) {
                Ellipse(cr, cx + side * (rx + 5 * s), cy + 8 * s, 5 * s, 11 * s);
                FillHair(cr, face, cx + side * (rx + 5 * s), cy + 8 * s, 11 * s);
            }
            break;
        case HairStyle::Curly:
            // Nine circles run round the head from about 171 to 368 degrees, from just below the
            // left side over the top to just below the right. They are gathered into one path and
            // all turn the same way, so cairo's winding rule fills the overlaps and the curls
            // become one mass with one highlight.
            for (int i = 0; i < 9; ++i) {
                const double a = kPi * (0.95 + i * 0.137);
                Ellipse(cr, cx + std::cos(a) * (rx + 2 * s), cy - 4 * s + std::sin(a) * 22 * s, 6 * s, 6 * s);
            }
            FillHair(cr, face, cx, cy - 8 * s, 30 * s);
            break;
        default:
            break;
    }
}

// Must run before DrawHead, which covers the inner edge of the ears and makes them look attached.
// The animal cases return early, so the human ears and the earrings below are for the remaining
// species.
void DrawEars(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, rx = HeadRx(face) * s;
    switch (face.species) {
        case Species::Pig:
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + side * 8 * s, cy - 18 * s);
                cairo_line_to(cr, cx + side * 24 * s, cy - 28 * s);
                cairo_line_to(cr, cx + side * 20 * s, cy - 8 * s);
                cairo_close_path(cr);
                FillShaded(cr, Shade(face.skin, -0.06), cx + side * 18 * s, cy - 18 * s, 10 * s);
            }
            return;
        case Species::Dog:
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + side * 11 * s, cy - 20 * s);
                cairo_curve_to(cr, cx + side * 30 * s, cy - 22 * s, cx + side * 30 * s, cy + 10 * s,
                               cx + side * 22 * s, cy + 14 * s);
                cairo_curve_to(cr, cx + side * 16 * s, cy + 10 * s, cx + side * 16 * s, cy - 8 * s,
                               cx + side * 11 * s, cy - 20 * s);
                cairo_close_path(cr);
                // A dog's ears take the hair colour, not the skin, which sets them off from the
                // head.
                FillShaded(cr, face.hair, cx + side * 22 * s, cy - 4 * s, 16 * s);
            }
            return;
        case Species::Monkey:
            for (int side : {-1, 1}) {
                // A larger ellipse in the hair colour with a smaller one in skin on top leaves a
                // ring of fur 3 units wide.
                Ellipse(cr, cx + side * (rx + 5 * s), cy - 1 * s, 7 * s, 8 * s);
                FillShaded(cr, face.hair, cx + side * (rx + 5 * s), cy - 1 * s, 8 * s);
                Ellipse(cr, cx + side * (rx + 5 * s), cy - 1 * s, 4 * s, 5 * s);
                FillShaded(cr, face.skin, cx + side * (rx + 5 * s), cy - 1 * s, 5 * s);
            }
            return;
        default:
            break;
    }
    for (int side : {-1, 1}) {
        // The ear's centre lies half a unit inside the head's edge and it is 4 units wide to each
        // side, so 3.5 units stick out once the head is painted.
        Ellipse(cr, cx + side * (rx - 0.5 * s), cy + 1 * s, 4 * s, 6 * s);
        FillShaded(cr, Shade(face.skin, -0.05), cx + side * rx, cy + 1 * s, 6 * s);
        Ellipse(cr, cx + side * (rx + 0.5 * s), cy + 1.5 * s, 1.8 * s, 3.5 * s);
        SetColour(cr, Shade(face.skin, -0.3), 0.6);
        cairo_fill(cr);
        if (face.earrings) {
            // The ear ends 7 units below the centre and the stud is centred at 8, so it hangs on
            // the lobe and overlaps it slightly.
            Ellipse(cr, cx + side * (rx + 0.5 * s), cy + 8 * s, 1.8 * s, 1.8 * s);
            FillShaded(cr, look::kGold, cx + side * rx, cy + 8 * s, 2 * s, 0.5);
        }
    }
}

// Paints the bare head: skin, outline and skin marks. It must come after the ears and before the
// eyes, nose and mouth, which are painted on top. The jaw value goes straight to HeadPath.
void DrawHead(cairo_t* cr, const Frame& f, const Face& face, double jaw) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy;
    HeadPath(cr, f, face, jaw);
    FillShaded(cr, face.skin, cx, cy, HeadRy(face) * s, 0.22);
    // FillShaded dropped the path, so it is built again with the same jaw; a different value would
    // pull the outline away from the fill.
    HeadPath(cr, f, face, jaw);
    SetColour(cr, Shade(face.skin, -0.45), 0.7);
    // The pen follows the frame's scale and not headScale, so a big head does not get a heavier
    // outline than a small one.
    cairo_set_line_width(cr, 0.9 * f.s);
    cairo_stroke(cr);
    if (face.species == Species::Monkey) {
        // The bare face inside the fur.
        Ellipse(cr, cx - 6 * s, cy - 2 * s, 8 * s, 8 * s);
        // Round both eyes and the muzzle, three overlapping ellipses are filled as one patch, so
        // no seams show between them.
        Ellipse(cr, cx + 6 * s, cy - 2 * s, 8 * s, 8 * s);
        Ellipse(cr, cx, cy + 9 * s, 12 * s, 10 * s);
        FillShaded(cr, {228, 192, 150}, cx, cy + 2 * s, 16 * s);
    }
    if (face.species == Species::Dog) {
        Ellipse(cr, cx, cy + 10 * s, 12 * s, 9 * s);
        FillShaded(cr, Shade(face.skin, 0.35), cx, cy + 10 * s, 12 * s);
    }
    // Pigs have pink cheeks whatever the face says.
    if (face.blush || face.species == Species::Pig) {
        for (int side : {-1, 1}) {
            cairo_pattern_t* p = cairo_pattern_create_radial(cx + side * 11 * s, cy + 7 * s, 0,
                                                             cx + side * 11 * s, cy + 7 * s, 5 * s);
            // The tint fades from 0.45 to nothing exactly at the ellipse's edge, so the cheek has
            // no visible rim.
            cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.4, 0.4, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.4, 0.4, 0);
            cairo_set_source(cr, p);
            Ellipse(cr, cx + side * 11 * s, cy + 7 * s, 5 * s, 5 * s);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
    if (face.freckles) {
        SetColour(cr, Shade(face.skin, -0.35), 0.7);
        // Offsets from the face's centre in figure units, four dots on each cheek; the second four
        // mirror the first.
        const double dots[][2] = {{-12, 5}, {-9, 7}, {-11, 9}, {-7, 5}, {12, 5}, {9, 7}, {11, 9}, {7, 5}};
        for (auto& d : dots) {
            Ellipse(cr, cx + d[0] * s, cy + d[1] * s, 0.6 * s, 0.6 * s);
            cairo_fill(cr);
        }
    }
    if (face.wrinkles) {
        SetColour(cr, Shade(face.skin, -0.4), 0.55);
        cairo_set_line_width(cr, 0.7 * f.s);
        // A fold from beside the nose down past the corner of the mouth on each side, then one
        // straight line across the forehead.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * 5 * s, cy + 6 * s);
            cairo_curve_to(cr, cx + side * 8 * s, cy + 9 * s, cx + side * 9 * s, cy + 12 * s,
                           cx + side * 9 * s, cy + 15 * s);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 6 * s, cy - 15 * s);
        cairo_line_to(cr, cx + 6 * s, cy - 15 * s);
        cairo_stroke(cr);
    }
}

// Paints one eye, either in separate layers or at once. Layer 2 is the white, 1 the iris and
// pupil, and 0 the lid and lashes; a negative layer paints all three in that order. Left means the
// left side of the picture. A blink of 0 is open and 1 is shut, and the gaze is an offset in
// figure units.
void DrawEye(cairo_t* cr, const Frame& f, const Face& face, bool left, double blink, int layer, double gazeX,
             double gazeY) {
    const double s = f.s * face.headScale;
    const double ex = f.cx + (left ? -1 : 1) * 8 * s * face.eyeGap, ey = f.cy - 2 * s;
    const double rx = 3.8 * s * face.eyeSize, ry = 2.9 * s * face.eyeSize;
    // The patch covers the eye on the right of the picture. It belongs to layer 0 alone, so the
    // layers for the white and the iris come out empty for this eye.
    if (!left && face.eyepatch) {
        if (layer == 0 || layer < 0) {
            Ellipse(cr, ex, ey, rx + 1.2 * s, ry + 1.5 * s);
            FillShaded(cr, {24, 22, 26}, ex, ey, rx + 2 * s);
            SetColour(cr, {24, 22, 26});
            cairo_set_line_width(cr, 1 * s);
            cairo_new_path(cr);
            cairo_move_to(cr, ex - rx - 2 * s, ey - 8 * s);
            cairo_line_to(cr, ex + rx + 3 * s, ey + 5 * s);
            cairo_stroke(cr);
        }
        return;
    }
    // The open part of the eye lies below the lid's edge.
    const double lidEdge = ey - ry + blink * 2 * ry;
    // Only what lies below the lid's edge is painted. With blink at 0.55 the edge is a tenth of ry
    // below the eye's centre, so a little less than half remains; at 1 the edge reaches the bottom
    // and nothing does. The save and restore keep this clip from cutting later drawing.
    if (layer == 2 || layer < 0) {
        cairo_save(cr);
        cairo_rectangle(cr, ex - rx - 2 * s, lidEdge, 2 * rx + 4 * s, 2 * ry + 4 * s);
        cairo_clip(cr);
        Ellipse(cr, ex, ey, rx, ry);
        SetColour(cr, face.glowEyes ? Colour{250, 250, 190} : Colour{250, 248, 244});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (layer == 1 || layer < 0) {
        cairo_save(cr);
        cairo_rectangle(cr, ex - rx - 2 * s, lidEdge, 2 * rx + 4 * s, 2 * ry + 4 * s);
        cairo_clip(cr);
        Ellipse(cr, ex, ey, rx, ry);
        // A second clip narrows the first: the iris shows only where it is both under the lid's
        // edge and inside the eye. A wide gaze therefore slides it out of sight at the rim and not
        // over the cheek.
        cairo_clip(cr);
        const double ir = 2.2 * s * face.eyeSize;
        // The irises sit 0.4 units towards the nose when looking straight ahead. The gaze is then
        // added with the same sign for both eyes, so they turn together.
        const double px = ex + (left ? 0.4 : -0.4) * s + gazeX * s, py = ey + 0.2 * s + gazeY * s;
        Ellipse(cr, px, py, ir, ir);
        FillShaded(cr, face.glowEyes ? Colour{250, 210, 60} : face.eyes, px, py, ir, 0.4);
        Ellipse(cr, px, py, ir * 0.5, ir * 0.5);
        SetColour(cr, face.glowEyes ? Colour{255, 250, 220} : Colour{16, 14, 18});
        cairo_fill(cr);
        // The white glint is placed from the eye and not from the iris, so it stays still while
        // the gaze moves, as a reflection of a fixed light does.
        Ellipse(cr, ex - 0.6 * s, ey - 0.8 * s, 0.7 * s, 0.7 * s);
        SetColour(cr, {255, 255, 255}, 0.95);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (layer == 0 || layer < 0) {
        // The upper lid comes down over the eye; at 1 only the lash line shows.
        if (blink > 0 && face.skinLids) {
            cairo_save(cr);
            Ellipse(cr, ex, ey, rx + 0.6 * s, ry + 0.6 * s);
            cairo_clip(cr);
            const double edge = ey - ry + blink * 2 * ry;
            cairo_new_path(cr);
            cairo_rectangle(cr, ex - rx - 2 * s, ey - ry - 2 * s, 2 * rx + 4 * s, edge - (ey - ry - 2 * s));
            SetColour(cr, Shade(face.skin, -0.08));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        const double edge = ey - ry + blink * 2 * ry;
        cairo_new_path(cr);
        cairo_set_line_width(cr, (face.lashes ? 1.3 : 0.9) * s);
        SetColour(cr, {36, 26, 24});
        // A shut eye gets its own line, bowed downward and below the middle, in place of the lid's
        // edge, which would lie at the very bottom. The limit of 0.99 stands in for an exact test
        // against 1.
        if (blink >= 0.99) {
            cairo_move_to(cr, ex - rx, ey + ry * 0.6);
            cairo_curve_to(cr, ex - rx * 0.4, ey + ry * 1.1, ex + rx * 0.4, ey + ry * 1.1, ex + rx,
                           ey + ry * 0.6);
        } else {
            // The lid's corners fall more slowly than its middle and stop at the eye's centre
            // line. Open, they are 0.4 of ry above it; from a blink of about 0.29 on, the min
            // holds them there. At 0.8 the middle is drawn towards 0.6 of ry below the centre, so
            // the line sags as a closing lid does.
            const double lift = (1 - blink) * ry;
            cairo_move_to(cr, ex - rx, std::min(ey, edge + lift * 0.6));
            cairo_curve_to(cr, ex - rx * 0.5, edge - 0.2 * s, ex + rx * 0.5, edge - 0.2 * s, ex + rx,
                           std::min(ey, edge + lift * 0.6));
        }
        cairo_stroke(cr);
        if (face.lashes) {
            cairo_set_line_width(cr, 0.8 * s);
            const double side = left ? -1 : 1;
            // One flick at the outer corner, starting near the end of the lid line. On a shut eye
            // it starts 0.6 of ry below the centre and rises to 0.2 below; on an open one it goes
            // from 0.5 to 1.8 units above.
            cairo_move_to(cr, ex + side * rx, ey - (blink >= 0.99 ? -ry * 0.6 : 0.5 * s));
            cairo_line_to(cr, ex + side * (rx + 1.8 * s), ey - (blink >= 0.99 ? -ry * 0.2 : 1.8 * s));
            cairo_stroke(cr);
        }
        // A soft crease above the eye.
        cairo_new_path(cr);
        // The crease does not depend on the blink: it marks the socket, which stays still while
        // the lid moves.
        cairo_arc(cr, ex, ey + 1 * s, rx + 1.2 * s, kPi * 1.2, kPi * 1.8);
        SetColour(cr, Shade(face.skin, -0.3), 0.35);
        cairo_set_line_width(cr, 0.6 * s);
        cairo_stroke(cr);
    }
}

// Shape is the mood and browStyle the person's own brow; both are turned into offsets for one
// curve. Since y grows downward, a negative offset raises that end. Shapes other than 1 and 2
// leave the brow at rest.
void DrawBrow(cairo_t* cr, const Frame& f, const Face& face, bool left, int shape) {
    const double s = f.s * face.headScale, side = left ? -1 : 1;
    const double bx = f.cx + side * 8 * s * face.eyeGap, by = f.cy - 8.5 * s - (shape == 1 ? 1.6 * s : 0);
    double inner = 0, outer = 0;
    // Shape 1 lifts the inner end, on top of the whole brow's rise of 1.6 above. Shape 2 drops the
    // inner end by 1.6 and lifts the outer by 0.6, which slants the brows down to the nose in a
    // frown.
    if (shape == 1) inner = -0.8, outer = 0.2;
    if (shape == 2) inner = 1.6, outer = -0.6;
    double thick = 1.5, arch = 1.2;
    if (face.browStyle == 1) thick = 0.9, arch = 2.0;
    if (face.browStyle == 2) thick = 2.6, arch = 0.8;
    if (face.browStyle == 3) thick = 1.6, arch = 0.1;
    // This style adds to the mood instead of replacing it. With shape 2 the outer offset becomes
    // -0.6 - 1.2 = -1.8, so that end lies 0.8 above the brow's base line while the inner end is
    // 1.6 below it.
    if (face.browStyle == 4) thick = 1.4, arch = 0.5, outer -= 1.2;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - side * 4.5 * s, by + inner * s);
    cairo_curve_to(cr, bx - side * 1.5 * s, by - arch * s, bx + side * 2 * s, by - arch * s + outer * 0.5 * s,
                   bx + side * 5 * s, by + 1 * s + outer * s);
    SetColour(cr, face.brow);
    cairo_set_line_width(cr, thick * s);
    cairo_stroke(cr);
}

// The species decides first: an animal's nose is finished in its case and noseStyle is not looked
// at. For the others the style either leaves an open line in the path for the shared stroke
// further down, or fills a shape and leaves the path empty.
void DrawNose(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy;
    const Colour line = Shade(face.skin, -0.4);
    cairo_set_line_width(cr, 0.9 * s);
    switch (face.species) {
        case Species::Pig:
            // The snout is added once for the fill and once for the outline, then the two nostrils
            // go on top.
            Ellipse(cr, cx, cy + 6 * s, 8 * s, 5.5 * s);
            FillShaded(cr, Shade(face.skin, 0.05), cx, cy + 6 * s, 8 * s, 0.35);
            Ellipse(cr, cx, cy + 6 * s, 8 * s, 5.5 * s);
            SetColour(cr, line);
            cairo_stroke(cr);
            for (int side : {-1, 1}) {
                Ellipse(cr, cx + side * 3 * s, cy + 6 * s, 1.3 * s, 2.2 * s);
                SetColour(cr, Shade(face.skin, -0.55));
                cairo_fill(cr);
            }
            return;
        case Species::Dog:
            Ellipse(cr, cx, cy + 5 * s, 5 * s, 3.5 * s);
            FillShaded(cr, {30, 26, 28}, cx, cy + 5 * s, 5 * s, 0.5);
            return;
        case Species::Monkey:
            for (int side : {-1, 1}) {
                Ellipse(cr, cx + side * 1.8 * s, cy + 6 * s, 1 * s, 1.4 * s);
                SetColour(cr, {90, 60, 40});
                cairo_fill(cr);
            }
            return;
        default:
            break;
    }
    switch (face.noseStyle) {
        case 5:  // a clown's red ball
            Ellipse(cr, cx, cy + 5 * s, 4.2 * s, 4.2 * s);
            FillShaded(cr, {214, 30, 36}, cx, cy + 5 * s, 4.5 * s, 0.5);
            // The red ball returns at once, so it gets neither the profile line nor the nostrils
            // below.
            return;
        case 1:
            // An open line for the side of the nose, kept in the path on purpose; painting it here
            // would leave the shared stroke with nothing to draw.
            cairo_move_to(cr, cx - 0.5 * s, cy - 1 * s);
            cairo_curve_to(cr, cx + 1 * s, cy + 4 * s, cx + 3 * s, cy + 8 * s, cx + 1 * s, cy + 9 * s);
            break;
        case 2:
            cairo_move_to(cr, cx - 1 * s, cy - 2 * s);
            cairo_curve_to(cr, cx + 4 * s, cy + 2 * s, cx + 5 * s, cy + 8 * s, cx + 1 * s, cy + 8 * s);
            break;
        case 3:
            Ellipse(cr, cx, cy + 6 * s, 4.8 * s, 3 * s);
            FillShaded(cr, face.skin, cx, cy + 5 * s, 5 * s, 0.3);
            // These shaded noses have no line of their own, so the path must be empty when the
            // shared stroke comes.
            cairo_new_path(cr);
            break;
        case 4:
            cairo_move_to(cr, cx, cy - 2 * s);
            cairo_line_to(cr, cx + 3 * s, cy + 7 * s);
            cairo_line_to(cr, cx, cy + 7.5 * s);
            break;
        default:
            Ellipse(cr, cx, cy + 5.5 * s, 2.6 * s, 2.2 * s);
            FillShaded(cr, face.skin, cx, cy + 5 * s, 3 * s, 0.4);
            cairo_new_path(cr);
            break;
    }
    SetColour(cr, line, 0.8);
    cairo_stroke(cr);
    // The nostrils are common to the human styles except the red ball. They sit at one height, so
    // a new style should end near 7 to 9 units below the centre.
    for (int side : {-1, 1}) {
        Ellipse(cr, cx + side * 1.8 * s, cy + 7.3 * s, 0.9 * s, 0.6 * s);
        SetColour(cr, Shade(face.skin, -0.5), 0.8);
        cairo_fill(cr);
    }
}

// Paints one mouth shape in layers like DrawEye: 2 is the dark inside with the tongue, 1 the
// teeth, 0 the lips, and a negative layer gives all of them. A number outside the table is
// clamped, so a negative one becomes the mouth at rest.
void DrawMouth(cairo_t* cr, const Frame& f, const Face& face, int shape, int layer) {
    const MouthShapeInfo& m = kMouths[std::clamp(shape, 0, 14)];
    const double s = f.s * face.headScale, cx = f.cx;
    const double my = f.cy + (face.species == Species::Pig   ? 14
                              : face.species == Species::Dog ? 13.5
                                                             : 12.5) *
                                 s;
    // Half the mouth's width: for "ee" and a mouthWidth of 1 that is 5.2 x 1.18, about 6.1 units.
    // The opening works alike: "aa" gives 0.95 x 4.2, about 4 units.
    const double hw = 5.2 * s * face.mouthWidth * m.width;
    const double open = m.open * 4.2 * s;
    const Colour lip = face.lips, dark = {70, 18, 24};
    // Builds the opening afresh on each call, because the fill, the clips and the stroke below use
    // up the path. The layers share this one outline, so teeth, tongue and lips always fit each
    // other.
    auto outline = [&]() {
        cairo_new_path(cr);
        if (m.round > 0.5) {
            // The floor keeps a small round mouth from closing to a slit. For "oo" the opening is
            // 0.34 x 4.2 = 1.43 units, of which 0.75 is 1.07, so 1.1 is used.
            Ellipse(cr, cx, my + open * 0.35, hw, std::max(open * 0.75, 1.1 * s));
            return;
        }
        cairo_move_to(cr, cx - hw, my);
        // The upper lip hardly changes; the lower lip's control points carry the opening, as a jaw
        // does. The extra 0.6 keeps some depth when the opening is small.
        cairo_curve_to(cr, cx - hw * 0.5, my - 1.2 * s, cx + hw * 0.5, my - 1.2 * s, cx + hw, my);
        cairo_curve_to(cr, cx + hw * 0.6, my + open * 1.2 + 0.6 * s, cx - hw * 0.6, my + open * 1.2 + 0.6 * s,
                       cx - hw, my);
        cairo_close_path(cr);
    };
    // A closed mouth is one drawing and counts as lips, so the layers for the inside and the teeth
    // stay empty. In the table this applies to rest and to "m b p".
    if (m.open <= 0.01) {
        if (layer > 0) return;
        // Closed: a gentle smile line with the lower lip's light under it.
        const double press = m.pressed ? 0.8 * s : 0;
        cairo_new_path(cr);
        // The corners are above the middle, which makes the smile. Pressing takes 0.8 from the 1.2
        // units by which the control points sag, so the line is nearly flat, and it is stroked
        // thicker.
        cairo_move_to(cr, cx - hw, my - 0.6 * s);
        cairo_curve_to(cr, cx - hw * 0.4, my + 1.2 * s - press, cx + hw * 0.4, my + 1.2 * s - press, cx + hw,
                       my - 0.6 * s);
        SetColour(cr, Shade(lip, -0.45));
        cairo_set_line_width(cr, (m.pressed ? 1.5 : 1.1) * s);
        cairo_stroke(cr);
        Ellipse(cr, cx, my + 2.4 * s, hw * 0.55, 1.2 * s);
        SetColour(cr, lip, m.pressed ? 0.85 : 0.6);
        cairo_fill(cr);
        return;
    }
    if (layer == 2 || layer < 0) {
        outline();
        SetColour(cr, dark);
        cairo_fill(cr);
        if (m.tongue) {
            cairo_save(cr);
            outline();
            // The tongue is clipped to the opening, as its ellipse reaches below the lower lip.
            // The restore drops the clip before the other layers are painted.
            cairo_clip(cr);
            Ellipse(cr, cx, my + open * 1.1, hw * 0.6, open * 0.55 + 0.8 * s);
            FillShaded(cr, {214, 98, 110}, cx, my + open, hw * 0.6, 0.3);
            cairo_restore(cr);
        }
    }
    if (layer == 1 || layer < 0) {
        cairo_save(cr);
        outline();
        // The teeth are plain rectangles as wide as the mouth; this clip gives them the curve of
        // the lips.
        cairo_clip(cr);
        SetColour(cr, {248, 246, 238});
        if (m.upperTeeth) {
            // Starts above the lip line so the clip decides the upper edge. The visible depth is
            // 0.45 of the opening, at most 1.5 units: "aa" would give 1.8 and is held to 1.5, so a
            // wide mouth does not show longer teeth.
            cairo_rectangle(cr, cx - hw, my - 2 * s, 2 * hw, 2 * s + std::min(open * 0.45, 1.5 * s));
            cairo_fill(cr);
        }
        if (m.lowerTeeth) {
            // Measured from the lower lip, so this row drops with the jaw. In the three shapes
            // that have it the rows meet: for "ee" the upper teeth end at 0.57 units and these
            // begin at 0.21, so no dark gap is left.
            cairo_rectangle(cr, cx - hw, my + open * 1.2 - 1.3 * s, 2 * hw, 2 * s);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    if (layer == 0 || layer < 0) {
        outline();
        SetColour(cr, lip);
        cairo_set_line_width(cr, 1.3 * s);
        cairo_stroke(cr);
        // For "f v" the lower lip is stroked again at 0.8 of the opening, over the lower edge of
        // the upper teeth, so the teeth seem to rest on it.
        if (m.lipUnderTeeth) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - hw * 0.8, my + open * 0.8);
            cairo_line_to(cr, cx + hw * 0.8, my + open * 0.8);
            SetColour(cr, lip);
            cairo_set_line_width(cr, 1.4 * s);
            cairo_stroke(cr);
        }
        // Light on the lower lip.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - hw * 0.3, my + open * 1.2 + 1.1 * s);
        cairo_line_to(cr, cx + hw * 0.3, my + open * 1.2 + 1.1 * s);
        SetColour(cr, Shade(lip, 0.4), 0.6);
        cairo_set_line_width(cr, 0.6 * s);
        cairo_stroke(cr);
    }
}

// Takes the mouth number as well, so that the chin hair sinks with the lower lip; it should get
// the same number as DrawMouth. It is painted after the mouth and shaped to leave the lips in
// view.
void DrawBeard(cairo_t* cr, const Frame& f, const Face& face, int shape) {
    if (face.beard == BeardStyle::None) return;
    const MouthShapeInfo& m = kMouths[std::clamp(shape, 0, 14)];
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, my = cy + 12.5 * s;
    const double open = m.open * 4.2 * s, rx = HeadRx(face) * s, ry = HeadRy(face) * s;
    const Colour& c = face.beardColour;
    // Fills a moustache symmetrical about the middle. Width is how far it reaches to each side,
    // with the tip 1 unit beyond, and droop is the tip's height against the mouth line: 0.5 hangs
    // just below it, and -3.5 curls up for the handlebar.
    auto moustache = [&](double droop, double width) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, my - 3.6 * s);
        cairo_curve_to(cr, cx + 4 * s, my - 4.6 * s, cx + width * s, my - 2.6 * s, cx + (width + 1) * s,
                       my + droop * s);
        cairo_curve_to(cr, cx + width * 0.6 * s, my - 1 * s, cx + 3 * s, my - 1.4 * s, cx, my - 1.6 * s);
        cairo_curve_to(cr, cx - 3 * s, my - 1.4 * s, cx - width * 0.6 * s, my - 1 * s, cx - (width + 1) * s,
                       my + droop * s);
        cairo_curve_to(cr, cx - width * s, my - 2.6 * s, cx - 4 * s, my - 4.6 * s, cx, my - 3.6 * s);
        cairo_close_path(cr);
        FillShaded(cr, c, cx, my - 3 * s, width * s, 0.3);
    };
    switch (face.beard) {
        case BeardStyle::Moustache:
            moustache(0.5, 7);
            break;
        case BeardStyle::Handlebar:
            moustache(-3.5, 10);
            break;
        case BeardStyle::Stubble: {
            cairo_save(cr);
            // The shadow is clipped to the head so it cannot spill past the jaw. HeadPath
            // multiplies the jaw by the scale, and open is already scaled, hence the division by
            // s.
            HeadPath(cr, f, face, open * 0.4 / s);
            cairo_clip(cr);
            Ellipse(cr, cx, my + 4 * s, rx * 0.8, 9 * s);
            SetColour(cr, c, 0.2);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case BeardStyle::Goatee:
            moustache(1, 6);
            cairo_new_path(cr);
            // The upper edge follows the lower lip and the lower edge moves with it, so the patch
            // slides down as the mouth opens: about 4 units or more for "aa".
            cairo_move_to(cr, cx - 4 * s, my + open * 1.2 + 2 * s);
            cairo_curve_to(cr, cx - 4 * s, my + open + 9 * s, cx + 4 * s, my + open + 9 * s, cx + 4 * s,
                           my + open * 1.2 + 2 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, my + open + 5 * s, 6 * s, 0.3);
            break;
        case BeardStyle::Full:
        case BeardStyle::Long:
        case BeardStyle::Mutton: {
            // How far the beard hangs below the chin. On a head of half height 22.5 a full beard
            // ends 30.5 units below the centre with the mouth closed, and about 34.5 with "aa",
            // because the opening is added to the lower edge.
            const double length = face.beard == BeardStyle::Long ? 20 : 8;
            cairo_new_path(cr);
            // The outer edge runs from the left temple under the chin to the right temple. The
            // inner edge then comes back the other way, and the space between the two is the
            // beard.
            cairo_move_to(cr, cx - rx, cy + 1 * s);
            cairo_curve_to(cr, cx - rx, cy + ry + length * s * 0.5, cx - rx * 0.4,
                           cy + ry + length * s + open, cx, cy + ry + length * s + open);
            cairo_curve_to(cr, cx + rx * 0.4, cy + ry + length * s + open, cx + rx,
                           cy + ry + length * s * 0.5, cx + rx, cy + 1 * s);
            cairo_line_to(cr, cx + rx - 4 * s, cy + 1 * s);
            if (face.beard == BeardStyle::Mutton) {
                // The inner edge stays wide of the mouth and passes 6 units or less below the
                // lower lip, which leaves a bare patch round the mouth between the whiskers.
                cairo_curve_to(cr, cx + rx - 4 * s, cy + 10 * s, cx + 8 * s, my + 2 * s, cx + 8 * s,
                               my + open + 6 * s);
                cairo_curve_to(cr, cx + 3 * s, my + open + 3 * s, cx - 3 * s, my + open + 3 * s, cx - 8 * s,
                               my + open + 6 * s);
                cairo_curve_to(cr, cx - 8 * s, my + 2 * s, cx - rx + 4 * s, cy + 10 * s, cx - rx + 4 * s,
                               cy + 1 * s);
            } else {
                // Round the mouth, so it shows through.
                cairo_curve_to(cr, cx + rx - 4 * s, cy + 10 * s, cx + 9 * s, my - 2 * s, cx + 7 * s,
                               my + 1 * s);
                cairo_curve_to(cr, cx + 6 * s, my + open * 1.2 + 3 * s, cx - 6 * s, my + open * 1.2 + 3 * s,
                               cx - 7 * s, my + 1 * s);
                cairo_curve_to(cr, cx - 9 * s, my - 2 * s, cx - rx + 4 * s, cy + 10 * s, cx - rx + 4 * s,
                               cy + 1 * s);
            }
            cairo_close_path(cr);
            FillShaded(cr, c, cx, cy + ry * 0.7, ry, 0.25);
            // Joins the two sides above the lip, over the beard's own fill. Mutton chops go
            // without, or the bare patch would be lost.
            if (face.beard != BeardStyle::Mutton) moustache(1.5, 8);
            // A few strands.
            SetColour(cr, Shade(c, -0.3), 0.5);
            cairo_set_line_width(cr, 0.6 * s);
            // Five strands, 4 units apart at the top and 4.5 at the bottom, so they fan out a
            // little. They stop at 0.7 of the hanging length and stay inside the beard.
            for (int i = -2; i <= 2; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + i * 4 * s, my + open + 5 * s);
                cairo_line_to(cr, cx + i * 4.5 * s, cy + ry + length * s * 0.7 + open);
                cairo_stroke(cr);
            }
            break;
        }
        default:
            break;
    }
}

// Paints the hair that lies over the forehead, so it runs after the head and brows and before the
// hat. Many styles are one closed shape: a curve over the skull from temple to temple, then a
// second curve back along the hairline. Each case returns by itself.
void DrawHairFront(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, rx = HeadRx(face) * s, ry = HeadRy(face) * s;
    const double top = cy - ry;
    cairo_new_path(cr);
    switch (face.hairStyle) {
        case HairStyle::None:
            return;
        case HairStyle::Bald:
            // Only a patch over each ear. The shine on the dome is painted after them, straight on
            // the skin.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + side * (rx + 0.5 * s), cy - 8 * s);
                cairo_curve_to(cr, cx + side * (rx + 3 * s), cy - 2 * s, cx + side * (rx + 2 * s), cy + 3 * s,
                               cx + side * (rx - 1 * s), cy + 4 * s);
                cairo_curve_to(cr, cx + side * (rx - 3 * s), cy - 2 * s, cx + side * (rx - 3 * s), cy - 6 * s,
                               cx + side * (rx + 0.5 * s), cy - 8 * s);
                cairo_close_path(cr);
                FillHair(cr, face, cx + side * rx, cy - 2 * s, 7 * s);
            }
            // The shine on the dome.
            Ellipse(cr, cx - 5 * s, top + 6 * s, 5 * s, 2.5 * s);
            SetColour(cr, {255, 255, 255}, 0.3);
            cairo_fill(cr);
            return;
        case HairStyle::Crew:
            cairo_move_to(cr, cx - rx, cy - 6 * s);
            cairo_curve_to(cr, cx - rx - 1 * s, top - 4 * s, cx + rx + 1 * s, top - 4 * s, cx + rx,
                           cy - 6 * s);
            cairo_curve_to(cr, cx + rx - 3 * s, cy - 14 * s, cx - rx + 3 * s, cy - 14 * s, cx - rx,
                           cy - 6 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top + 4 * s, 20 * s);
            return;
        case HairStyle::Spiky:
            cairo_move_to(cr, cx - rx - 1 * s, cy - 4 * s);
            // Nine spikes from one side of the head to the other. The base is a parabola: 4 units
            // below the crown in the middle and 14 at the sides, so the row follows the skull. The
            // middle tip is then 4 units above the crown, and the outermost are 6 below it.
            for (int i = 0; i <= 8; ++i) {
                const double t = i / 8.0, x = cx - rx + t * 2 * rx;
                const double baseY = top + 4 * s + std::pow(2 * t - 1, 2) * 10 * s;
                // The valley lies half a step to the left of its tip, as the tips are a quarter of
                // rx apart, so each spike gets a steady slope on both sides.
                cairo_line_to(cr, x - rx / 8, baseY);
                cairo_line_to(cr, x, baseY - 8 * s);
            }
            cairo_line_to(cr, cx + rx + 1 * s, cy - 4 * s);
            cairo_curve_to(cr, cx + rx - 4 * s, cy - 13 * s, cx - rx + 4 * s, cy - 13 * s, cx - rx - 1 * s,
                           cy - 4 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top, 24 * s);
            return;
        case HairStyle::Mohawk:
            // A strip 8 units wide at its base, leaving the rest of the head bare.
            cairo_move_to(cr, cx - 4 * s, cy - 12 * s);
            cairo_curve_to(cr, cx - 7 * s, top - 10 * s, cx + 7 * s, top - 10 * s, cx + 4 * s, cy - 12 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top - 2 * s, 14 * s);
            return;
        case HairStyle::Afro:
            // Starts outside the head so that it overlaps the halo from DrawHairBack and closes
            // the ring across the forehead.
            cairo_move_to(cr, cx - rx - 3 * s, cy - 2 * s);
            cairo_curve_to(cr, cx - rx - 6 * s, top - 14 * s, cx + rx + 6 * s, top - 14 * s, cx + rx + 3 * s,
                           cy - 2 * s);
            cairo_curve_to(cr, cx + rx - 4 * s, cy - 14 * s, cx - rx + 4 * s, cy - 14 * s, cx - rx - 3 * s,
                           cy - 2 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top - 2 * s, 26 * s);
            return;
        case HairStyle::Curly:
            // Seven curls from about 198 to 338 degrees, set just inside the head's edge. The
            // circles from DrawHairBack lie outside it, and together they hide the line of the
            // skull. One fill makes them a single mass.
            for (int i = 0; i < 7; ++i) {
                const double a = kPi * (1.1 + i * 0.13);
                Ellipse(cr, cx + std::cos(a) * rx * 0.85, cy - 6 * s + std::sin(a) * ry * 0.82, 5 * s, 5 * s);
            }
            FillHair(cr, face, cx, top, 22 * s);
            return;
        case HairStyle::Clown:
            for (int side : {-1, 1}) {
                // A tuft on each side, centred outside the head and filled separately for its own
                // highlight; the top stays bald.
                Ellipse(cr, cx + side * (rx + 4 * s), cy - 8 * s, 9 * s, 10 * s);
                FillHair(cr, face, cx + side * (rx + 4 * s), cy - 8 * s, 10 * s);
            }
            return;
        case HairStyle::Quiff:
            cairo_move_to(cr, cx - rx, cy - 5 * s);
            // Deliberately uneven: the curve climbs past the middle to its height on the right, 8
            // units out and 7 above the crown, then falls steeply to the temple.
            cairo_curve_to(cr, cx - rx - 1 * s, top - 3 * s, cx - 6 * s, top - 10 * s, cx + 8 * s,
                           top - 7 * s);
            cairo_curve_to(cr, cx + rx + 2 * s, top - 4 * s, cx + rx + 1 * s, cy - 10 * s, cx + rx,
                           cy - 5 * s);
            cairo_curve_to(cr, cx + rx - 3 * s, cy - 13 * s, cx - rx + 3 * s, cy - 13 * s, cx - rx,
                           cy - 5 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top - 2 * s, 24 * s);
            HairShine(cr, cx, top + 4 * s, 16 * s, face.hair);
            return;
        case HairStyle::Parted:
            cairo_move_to(cr, cx - rx - 0.5 * s, cy - 2 * s);
            cairo_curve_to(cr, cx - rx - 2 * s, top - 4 * s, cx + rx + 2 * s, top - 4 * s, cx + rx + 0.5 * s,
                           cy - 2 * s);
            // The hairline comes back in two curves that meet 5 units left of the middle, just
            // under the crown. That corner is the parting.
            cairo_curve_to(cr, cx + rx - 2 * s, cy - 10 * s, cx + 4 * s, cy - 13 * s, cx - 5 * s,
                           top + 3 * s);
            cairo_curve_to(cr, cx - 8 * s, cy - 10 * s, cx - rx + 2 * s, cy - 12 * s, cx - rx - 0.5 * s,
                           cy - 2 * s);
            cairo_close_path(cr);
            FillHair(cr, face, cx, top + 2 * s, 24 * s);
            HairShine(cr, cx + 3 * s, top + 6 * s, 14 * s, face.hair);
            return;
        default: {
            // Short, long, bob, wavy, ponytail, bun, pigtails: a cap of hair with a fringe.
            const bool fringe = face.hairStyle == HairStyle::Bob || face.hairStyle == HairStyle::Pigtails;
            cairo_move_to(cr, cx - rx - 1 * s, cy + (fringe ? -2 : 0) * s);
            cairo_curve_to(cr, cx - rx - 3 * s, top - 5 * s, cx + rx + 3 * s, top - 5 * s, cx + rx + 1 * s,
                           cy + (fringe ? -2 : 0) * s);
            // A fringe is one even curve across the forehead. Without it the hairline is swept:
            // two curves meet slightly left of the middle, 14 units above the centre, and leave
            // more forehead free.
            if (fringe) {
                cairo_curve_to(cr, cx + rx - 2 * s, cy - 10 * s, cx - rx + 2 * s, cy - 10 * s,
                               cx - rx - 1 * s, cy - 2 * s);
            } else {
                cairo_curve_to(cr, cx + rx - 2 * s, cy - 10 * s, cx + 6 * s, cy - 14 * s, cx - 2 * s,
                               cy - 14 * s);
                cairo_curve_to(cr, cx - 8 * s, cy - 11 * s, cx - rx + 1 * s, cy - 9 * s, cx - rx - 1 * s, cy);
            }
            cairo_close_path(cr);
            FillHair(cr, face, cx, top + 2 * s, 24 * s);
            HairShine(cr, cx, top + 6 * s, 15 * s, face.hair);
            if (face.hairStyle == HairStyle::Bun) {
                // The bun overlaps the crown and goes on after the cap, so its own shading sets it
                // apart from the hair below.
                Ellipse(cr, cx, top - 4 * s, 7 * s, 6 * s);
                FillHair(cr, face, cx, top - 4 * s, 7 * s);
            }
            if (face.hairStyle == HairStyle::Ponytail || face.hairStyle == HairStyle::Pigtails) {
                for (int side : {-1, 1}) {
                    // The ponytail hangs on the right, so the left tie is skipped; the pigtails
                    // get both. The sides must agree with DrawHairBack.
                    if (face.hairStyle == HairStyle::Ponytail && side < 0) continue;
                    Ellipse(cr, cx + side * (rx + 1 * s), cy - 6 * s, 2 * s, 2 * s);
                    SetColour(cr, look::kWineLight);
                    cairo_fill(cr);
                }
            }
            return;
        }
    }
}

// Hats are measured from the crown of the head and go on after the hair, which they cover. Sizes
// follow the head's width, so a wide head gets a wide hat. Most shapes start by painting what lies
// behind, such as a brim, then the part on top, then bands and badges.
void DrawHat(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, rx = HeadRx(face) * s, ry = HeadRy(face) * s;
    const double top = cy - ry;
    const Colour& c = face.hatColour;
    cairo_new_path(cr);
    switch (face.hat) {
        case HatStyle::None:
            return;
        case HatStyle::Cowboy:
            // The brim comes first so that the crown stands in front of it, and the band last to
            // cover the join. The crown's two curves meet in the middle below their highest parts,
            // which gives the crease.
            Ellipse(cr, cx, top + 7 * s, rx + 13 * s, 4.5 * s);
            FillShaded(cr, c, cx, top + 7 * s, rx + 13 * s);
            cairo_move_to(cr, cx - rx + 2 * s, top + 7 * s);
            cairo_curve_to(cr, cx - rx, top - 14 * s, cx - 3 * s, top - 10 * s, cx, top - 8 * s);
            cairo_curve_to(cr, cx + 3 * s, top - 10 * s, cx + rx, top - 14 * s, cx + rx - 2 * s, top + 7 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top - 4 * s, 20 * s);
            cairo_rectangle(cr, cx - rx + 2 * s, top + 2 * s, 2 * rx - 4 * s, 3 * s);
            SetColour(cr, Shade(c, -0.45));
            cairo_fill(cr);
            return;
        case HatStyle::Tricorn:
            cairo_move_to(cr, cx - rx - 10 * s, top + 6 * s);
            cairo_curve_to(cr, cx - rx, top - 14 * s, cx + rx, top - 14 * s, cx + rx + 10 * s, top + 6 * s);
            cairo_curve_to(cr, cx + 8 * s, top + 1 * s, cx - 8 * s, top + 1 * s, cx - rx - 10 * s,
                           top + 6 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top - 3 * s, 26 * s);
            // A skull badge.
            Ellipse(cr, cx, top - 3 * s, 2.6 * s, 2.4 * s);
            SetColour(cr, look::kCream);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - rx - 9 * s, top + 5 * s);
            // The gold braid repeats the hat's upper edge 1 unit further in, so it follows the
            // brim and stays on the felt.
            cairo_curve_to(cr, cx - rx, top - 13 * s, cx + rx, top - 13 * s, cx + rx + 9 * s, top + 5 * s);
            SetColour(cr, look::kGold);
            cairo_set_line_width(cr, 1 * s);
            cairo_stroke(cr);
            return;
        case HatStyle::Turban:
            Ellipse(cr, cx, top + 1 * s, rx + 4 * s, 12 * s);
            FillShaded(cr, c, cx, top, rx + 4 * s, 0.3);
            SetColour(cr, Shade(c, -0.3), 0.7);
            cairo_set_line_width(cr, 0.9 * s);
            // Three arcs of one size, shifted by 5 units each, stand for the folds of the cloth.
            // The jewel is painted over them afterwards.
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_arc(cr, cx + (i - 1) * 5 * s, top + 12 * s, 16 * s, kPi * 1.25, kPi * 1.7);
                cairo_stroke(cr);
            }
            Ellipse(cr, cx, top + 3 * s, 2.8 * s, 3.5 * s);
            FillShaded(cr, {60, 200, 120}, cx, top + 3 * s, 3.5 * s, 0.5);
            Ellipse(cr, cx, top + 3 * s, 2.8 * s, 3.5 * s);
            SetColour(cr, look::kGold);
            cairo_stroke(cr);
            return;
        case HatStyle::Beanie:
        case HatStyle::FurCap:
            cairo_move_to(cr, cx - rx - 1.5 * s, cy - 8 * s);
            cairo_curve_to(cr, cx - rx - 2 * s, top - 10 * s, cx + rx + 2 * s, top - 10 * s,
                           cx + rx + 1.5 * s, cy - 8 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top, 24 * s);
            cairo_rectangle(cr, cx - rx - 2 * s, cy - 12 * s, 2 * rx + 4 * s, 5 * s);
            // The two caps share a shape and differ in the cuff: lighter than the cap for fur, a
            // little darker for wool. Only the beanie gets a bobble, in the trim colour.
            FillShaded(cr, face.hat == HatStyle::FurCap ? Shade(c, 0.25) : Shade(c, -0.15), cx, cy - 10 * s,
                       20 * s);
            if (face.hat == HatStyle::Beanie) {
                Ellipse(cr, cx, top - 6 * s, 3.5 * s, 3.5 * s);
                FillShaded(cr, face.clothesTrim, cx, top - 6 * s, 4 * s);
            }
            return;
        case HatStyle::Fedora:
        case HatStyle::Bowler:
            Ellipse(cr, cx, top + 6 * s, rx + 7 * s, 3.5 * s);
            FillShaded(cr, c, cx, top + 6 * s, rx + 7 * s);
            if (face.hat == HatStyle::Bowler) {
                Ellipse(cr, cx, top + 2 * s, rx - 1 * s, 11 * s);
                // The rectangle fills the lower part of the dome down to the brim. It runs the
                // same way round as the ellipse, so the overlap is filled and the two become one
                // crown.
                cairo_rectangle(cr, cx - rx + 1 * s, top + 2 * s, 2 * rx - 2 * s, 4 * s);
            } else {
                cairo_move_to(cr, cx - rx + 1 * s, top + 6 * s);
                cairo_line_to(cr, cx - rx + 3 * s, top - 9 * s);
                cairo_curve_to(cr, cx - 4 * s, top - 11 * s, cx - 2 * s, top - 7 * s, cx, top - 7 * s);
                cairo_curve_to(cr, cx + 2 * s, top - 7 * s, cx + 4 * s, top - 11 * s, cx + rx - 3 * s,
                               top - 9 * s);
                cairo_line_to(cr, cx + rx - 1 * s, top + 6 * s);
                cairo_close_path(cr);
            }
            FillShaded(cr, c, cx, top - 3 * s, 20 * s);
            // The band goes over whichever crown was built, which is why both keep nearly the same
            // width at this height.
            cairo_rectangle(cr, cx - rx + 1.5 * s, top + 1 * s, 2 * rx - 3 * s, 3 * s);
            SetColour(cr, face.clothesTrim);
            cairo_fill(cr);
            return;
        // DrawExtras paints the hood before the back hair, so there is nothing to add on top here.
        case HatStyle::Hood:
            // The hood frames the face; the head is drawn over its inside.
            return;
        case HatStyle::Helmet:
            cairo_move_to(cr, cx - rx - 4 * s, cy - 4 * s);
            cairo_curve_to(cr, cx - rx - 4 * s, top - 12 * s, cx + rx + 4 * s, top - 12 * s, cx + rx + 4 * s,
                           cy - 4 * s);
            cairo_line_to(cr, cx + rx + 9 * s, cy - 2 * s);
            cairo_line_to(cr, cx - rx - 9 * s, cy - 2 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top, 26 * s, 0.35);
            // A gold badge in the middle of the front, painted over the dome and its brim line.
            Ellipse(cr, cx, top + 2 * s, 4.5 * s, 5 * s);
            FillShaded(cr, look::kGold, cx, top + 2 * s, 5 * s, 0.5);
            return;
        case HatStyle::Visor:
            cairo_move_to(cr, cx - rx - 1 * s, cy - 10 * s);
            cairo_curve_to(cr, cx - 6 * s, cy - 16 * s, cx + 6 * s, cy - 16 * s, cx + rx + 1 * s,
                           cy - 10 * s);
            cairo_curve_to(cr, cx + 8 * s, cy - 5 * s, cx - 8 * s, cy - 5 * s, cx - rx - 1 * s, cy - 10 * s);
            cairo_close_path(cr);
            // The shade is a quarter transparent, so the forehead shows through. The solid band is
            // painted afterwards, and the hair above it stays in view.
            SetColour(cr, c, 0.75);
            cairo_fill(cr);
            cairo_rectangle(cr, cx - rx - 1 * s, cy - 14 * s, 2 * rx + 2 * s, 2.2 * s);
            SetColour(cr, Shade(c, -0.3));
            cairo_fill(cr);
            return;
        case HatStyle::Topknot:
            cairo_move_to(cr, cx - 5 * s, top + 3 * s);
            // The tail of hair sweeps up to a point 18 units above the crown, leaning right. The
            // gold ring is painted over its foot and hides where it meets the head.
            cairo_curve_to(cr, cx - 8 * s, top - 8 * s, cx + 2 * s, top - 12 * s, cx + 6 * s, top - 18 * s);
            cairo_curve_to(cr, cx + 4 * s, top - 8 * s, cx + 7 * s, top - 3 * s, cx + 5 * s, top + 3 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top - 5 * s, 12 * s);
            cairo_rectangle(cr, cx - 5 * s, top + 1 * s, 10 * s, 3 * s);
            SetColour(cr, look::kGold);
            cairo_fill(cr);
            return;
        case HatStyle::Headphones:
            cairo_new_path(cr);
            // The band passes over the head from about 189 to 351 degrees. The cups come
            // afterwards and cover its two ends.
            cairo_arc(cr, cx, cy - 2 * s, rx + 3 * s, kPi * 1.05, kPi * 1.95);
            SetColour(cr, c);
            cairo_set_line_width(cr, 2.6 * s);
            cairo_stroke(cr);
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                Ellipse(cr, cx + side * (rx + 1.5 * s), cy + 1 * s, 4.2 * s, 6.5 * s);
                FillShaded(cr, c, cx + side * (rx + 1.5 * s), cy + 1 * s, 7 * s, 0.35);
            }
            return;
        case HatStyle::Bandana:
            cairo_move_to(cr, cx - rx - 1 * s, cy - 8 * s);
            cairo_curve_to(cr, cx - rx - 2 * s, top - 6 * s, cx + rx + 2 * s, top - 6 * s, cx + rx + 1 * s,
                           cy - 8 * s);
            cairo_curve_to(cr, cx + 6 * s, cy - 13 * s, cx - 6 * s, cy - 13 * s, cx - rx - 1 * s, cy - 8 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top + 2 * s, 22 * s);
            SetColour(cr, look::kCream, 0.8);
            // Five dots 6 units apart. The outer ones sit lower, by 1.5 units a step, so the row
            // bends with the cloth: 5 units below the crown in the middle, 8 at the ends.
            for (int i = -2; i <= 2; ++i) {
                Ellipse(cr, cx + i * 6 * s, top + 5 * s + std::abs(i) * 1.5 * s, 0.9 * s, 0.9 * s);
                cairo_fill(cr);
            }
            return;
        case HatStyle::Beret:
            Ellipse(cr, cx - 3 * s, top + 2 * s, rx + 3 * s, 7 * s);
            FillShaded(cr, c, cx - 3 * s, top + 1 * s, rx + 3 * s);
            return;
        case HatStyle::Cap:
            cairo_move_to(cr, cx - rx - 1 * s, cy - 8 * s);
            cairo_curve_to(cr, cx - rx - 1 * s, top - 8 * s, cx + rx + 1 * s, top - 8 * s, cx + rx + 1 * s,
                           cy - 8 * s);
            cairo_close_path(cr);
            FillShaded(cr, c, cx, top, 22 * s);
            // The peak is shifted 4 units to the right, so the cap looks slightly turned. It is
            // painted last, over the lower edge of the dome.
            Ellipse(cr, cx + 4 * s, cy - 8 * s, rx + 2 * s, 3 * s);
            FillShaded(cr, Shade(c, -0.15), cx + 4 * s, cy - 8 * s, rx);
            return;
    }
}

// Spacing follows the face's eyeGap, so the lenses stay in front of the eyes that DrawEye places
// with the same sum. The lens size does not follow eyeSize.
void DrawGlasses(cairo_t* cr, const Frame& f, const Face& face) {
    const double s = f.s * face.headScale, cx = f.cx, ey = f.cy - 2 * s, gap = 8 * s * face.eyeGap;
    const Colour& c = face.glassesColour;
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1 * s);
    // Adds the outline of one lens at the given x and paints nothing, so that two lenses can be
    // gathered and then filled and stroked together. Shades and other styles without a case use
    // the rectangle.
    auto lens = [&](double x) {
        switch (face.glasses) {
            case GlassesStyle::Round:
            case GlassesStyle::Monocle:
                Ellipse(cr, x, ey, 5 * s, 5 * s);
                break;
            case GlassesStyle::HalfMoon:
                cairo_new_sub_path(cr);
                // Starts half a unit below the eye's centre, so the upper half of the eye stays
                // free above the glass.
                cairo_move_to(cr, x - 5 * s, ey + 0.5 * s);
                cairo_line_to(cr, x + 5 * s, ey + 0.5 * s);
                cairo_curve_to(cr, x + 5 * s, ey + 5 * s, x - 5 * s, ey + 5 * s, x - 5 * s, ey + 0.5 * s);
                cairo_close_path(cr);
                break;
            case GlassesStyle::Cat:
                cairo_new_sub_path(cr);
                cairo_move_to(cr, x - 5.5 * s, ey - 3.5 * s);
                cairo_line_to(cr, x + 5.5 * s, ey - 4.5 * s);
                cairo_curve_to(cr, x + 5.5 * s, ey + 4 * s, x - 4 * s, ey + 5 * s, x - 5.5 * s, ey - 3.5 * s);
                cairo_close_path(cr);
                break;
            default:
                cairo_new_sub_path(cr);
                cairo_rectangle(cr, x - 5.3 * s, ey - 3.8 * s, 10.6 * s, 7.6 * s);
                break;
        }
    };
    if (face.glasses == GlassesStyle::None) return;
    if (face.glasses == GlassesStyle::Monocle) {
        // The monocle sits on the right of the picture, the same eye that an eyepatch covers. The
        // path is kept after the glass is filled so that the gold rim can be stroked from it, and
        // the chain follows as a separate line.
        lens(cx + gap);
        SetColour(cr, {220, 235, 245}, 0.25);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + gap + 4 * s, ey + 3 * s);
        cairo_curve_to(cr, cx + gap + 6 * s, ey + 12 * s, cx + gap + 2 * s, ey + 20 * s, cx + gap + 8 * s,
                       ey + 30 * s);
        SetColour(cr, look::kGold, 0.8);
        cairo_set_line_width(cr, 0.6 * s);
        cairo_stroke(cr);
        return;
    }
    lens(cx - gap);
    lens(cx + gap);
    if (face.glasses == GlassesStyle::Shades) {
        // Only y matters for this gradient, so both x values are 0. It is nearly opaque and hides
        // the eyes, which have already been painted beneath.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, ey - 4 * s, 0, ey + 4 * s);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.25, 0.32, 0.96);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.05, 0.08, 0.96);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
    } else {
        SetColour(cr, {220, 235, 245}, 0.22);
        // Keeps both lenses in the path, because the frame is stroked from the same outline just
        // below.
        cairo_fill_preserve(cr);
    }
    SetColour(cr, c);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - gap + 4 * s, ey - 1 * s);
    cairo_curve_to(cr, cx - 2 * s, ey - 3 * s, cx + 2 * s, ey - 3 * s, cx + gap - 4 * s, ey - 1 * s);
    cairo_stroke(cr);
    // A glint on each lens.
    SetColour(cr, {255, 255, 255}, 0.6);
    cairo_set_line_width(cr, 0.8 * s);
    // The glint slants the same way on both lenses and is not mirrored, as both reflect one light.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * gap - 3 * s, ey - 1 * s);
        cairo_line_to(cr, cx + side * gap - 1 * s, ey - 3 * s);
        cairo_stroke(cr);
    }
}

// Paints the hood, the one hat that lies behind everything else. It must come first among the
// head's parts, so that hair, ears and face cover its inside and only the rim remains.
void DrawExtras(cairo_t* cr, const Frame& f, const Face& face) {
    if (face.hat != HatStyle::Hood) return;
    const double s = f.s * face.headScale, cx = f.cx, cy = f.cy, rx = HeadRx(face) * s;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx - 8 * s, cy + 30 * s);
    cairo_curve_to(cr, cx - rx - 10 * s, cy - 10 * s, cx - rx, cy - 32 * s, cx, cy - 32 * s);
    cairo_curve_to(cr, cx + rx, cy - 32 * s, cx + rx + 10 * s, cy - 10 * s, cx + rx + 8 * s, cy + 30 * s);
    cairo_close_path(cr);
    FillShaded(cr, face.hatColour, cx, cy - 6 * s, 34 * s, 0.25);
}

namespace {

// Leaves the heart's path for the caller to fill. The point is r below the given y and the notch
// half of r above it; the lobes come from control points well outside the sides.
void Heart(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + r);
    cairo_curve_to(cr, x - 2 * r, y - 0.2 * r, x - 0.9 * r, y - 1.6 * r, x, y - 0.5 * r);
    cairo_curve_to(cr, x + 0.9 * r, y - 1.6 * r, x + 2 * r, y - 0.2 * r, x, y + r);
    cairo_close_path(cr);
}

// Leaves a five-pointed star in the path. Ten corners are 36 degrees apart, starting straight up,
// with even ones on the full radius and odd ones on 0.45 of it.
void Star(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        else
            cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

// Paints the arm, the thing held and the hand. With nothing held there is no arm at all. The
// hand's place is given in figure units from the frame's centre, and its sign picks the sleeve's
// side; 0 counts as right. The hand does not follow the head's tilt or shift.
void DrawHeld(cairo_t* cr, const Frame& f, const Face& face, const Pose& pose) {
    if (pose.held == Held::None) return;
    const double s = f.s, hx = f.cx + pose.handX * s, hy = f.cy + pose.handY * s;
    const double side = pose.handX < 0 ? -1 : 1;
    // The sleeve comes up from the bottom of the figure.
    const double sx = f.cx + side * 30 * s, sy = f.cy + 52 * s;
    cairo_new_path(cr);
    // The sleeve is the same curve stroked twice: 9 units wide in a darker tone, then 3 units wide
    // in a light one, which makes the arm look round. The two curves must stay equal.
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx, sy - 14 * s, hx + side * 4 * s, hy + 14 * s, hx, hy + 5 * s);
    SetColour(cr, Shade(face.clothes, -0.1));
    cairo_set_line_width(cr, 9 * s);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx, sy - 14 * s, hx + side * 4 * s, hy + 14 * s, hx, hy + 5 * s);
    SetColour(cr, Shade(face.clothes, 0.15), 0.5);
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    const Colour skin = face.species == Species::Human ? face.skin : Shade(face.skin, 0.1);
    switch (pose.held) {
        case Held::Glove:
            // The glove hides the whole hand, so this case returns before the skin is painted.
            Ellipse(cr, hx, hy, 8 * s, 7 * s);
            FillShaded(cr, {200, 30, 30}, hx, hy, 9 * s, 0.45);
            Ellipse(cr, hx - side * 5 * s, hy + 2 * s, 3.5 * s, 4.5 * s);
            FillShaded(cr, {200, 30, 30}, hx - side * 5 * s, hy, 5 * s, 0.4);
            return;
        case Held::Mug:
            cairo_new_path(cr);
            // Props are painted before the hand, so the fingers close over their lower part.
            cairo_rectangle(cr, hx - 5 * s, hy - 8 * s, 10 * s, 11 * s);
            FillShaded(cr, pose.prop, hx, hy - 3 * s, 8 * s, 0.35);
            cairo_new_path(cr);
            cairo_arc(cr, hx + side * 6 * s, hy - 3 * s, 3 * s, -kPi / 2, kPi / 2);
            SetColour(cr, Shade(pose.prop, -0.2));
            cairo_set_line_width(cr, 1.4 * s);
            cairo_stroke(cr);
            break;
        case Held::Food:
            Ellipse(cr, hx, hy - 6 * s, 5 * s, 4.6 * s);
            FillShaded(cr, pose.prop, hx, hy - 6 * s, 5 * s, 0.45);
            cairo_new_path(cr);
            cairo_move_to(cr, hx, hy - 10 * s);
            cairo_line_to(cr, hx + 1.5 * s, hy - 13 * s);
            SetColour(cr, {70, 120, 40});
            cairo_set_line_width(cr, 1.2 * s);
            cairo_stroke(cr);
            break;
        default:
            break;
    }
    // Reached with any prop but the glove. A gesture such as Thumb or Open paints nothing in the
    // switch and starts from this plain round hand.
    Ellipse(cr, hx, hy, 5.5 * s, 5 * s);
    FillShaded(cr, skin, hx, hy, 6 * s, 0.3);
    Ellipse(cr, hx, hy, 5.5 * s, 5 * s);
    SetColour(cr, Shade(skin, -0.4), 0.6);
    cairo_set_line_width(cr, 0.7 * s);
    cairo_stroke(cr);
    if (pose.held == Held::Thumb || pose.held == Held::Fist) {
        // Curled fingers across the front of the fist.
        SetColour(cr, Shade(skin, -0.45), 0.7);
        cairo_set_line_width(cr, 0.6 * s);
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 3.5 * s, hy + i * 1.7 * s);
            cairo_line_to(cr, hx + 1.5 * s, hy + i * 1.7 * s);
            cairo_stroke(cr);
        }
    }
    if (pose.held == Held::Thumb || pose.held == Held::Pointer) {
        // The thumb rises from the top of the fist on its inner side; a pointer from the middle.
        const double bx = pose.held == Held::Thumb ? hx - side * 2.5 * s : hx;
        const double len = pose.held == Held::Thumb ? 6 : 8;
        // Two passes make a finger with an outline. A thumb is stroked 4.2 units wide in the dark
        // tone, then 3 units wide in skin, which leaves an edge of 0.6 on each side.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx, hy - 3 * s);
            cairo_line_to(cr, bx - side * 0.8 * s, hy - len * s);
            SetColour(cr, pass ? skin : Shade(skin, -0.4), pass ? 1 : 0.7);
            cairo_set_line_width(cr, (pose.held == Held::Thumb ? 4.2 : 3.4) * s - pass * 1.2 * s);
            cairo_stroke(cr);
        }
    }
    if (pose.held == Held::Open) {
        SetColour(cr, Shade(skin, -0.4), 0.6);
        cairo_set_line_width(cr, 0.6 * s);
        // Three short lines from the upper edge of the hand part it into four fingers.
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx + i * 1.8 * s, hy - 4.5 * s);
            cairo_line_to(cr, hx + i * 1.8 * s, hy - 1.5 * s);
            cairo_stroke(cr);
        }
    }
}

// Paints an effect over the finished figure, with the phase driving its movement; at 0 or less
// nothing appears. It runs outside the head's transform, so it adds the head's shift itself and
// takes no part in the tilt or the body's movement.
void DrawOverlay(cairo_t* cr, const Frame& f, const Pose& pose) {
    const double s = f.s, cx = f.cx + pose.headDx * s, cy = f.cy + pose.headDy * s, t = pose.phase;
    if (t <= 0) return;
    switch (pose.overlay) {
        case Overlay::Sleep: {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            for (int i = 0; i < 3; ++i) {
                // The letters appear one after another: the second from a phase of 1/3 and the
                // third from 2/3. At 0.5 there are two.
                if (t < i / 3.0) break;
                cairo_set_font_size(cr, (6 + i * 2) * s);
                cairo_move_to(cr, cx + (18 + i * 6) * s, cy - (14 + i * 7) * s);
                // The letter is taken as a path, not shown directly, so that it can be filled and
                // then outlined. Its size grows from 6 to 8 to 10 units as the letters drift up
                // and to the right.
                cairo_text_path(cr, "z");
                SetColour(cr, look::kCream);
                cairo_fill_preserve(cr);
                SetColour(cr, look::kDeepBlue);
                cairo_set_line_width(cr, 0.6 * s);
                cairo_stroke(cr);
            }
            return;
        }
        case Overlay::Hearts:
            for (int i = 0; i < 3; ++i) {
                // The hearts climb 12 units as the phase goes from 0 to 1. Each is 5 units further
                // right, 6 higher and a little larger than the one before.
                Heart(cr, cx + (16 + i * 5) * s, cy - (4 + t * 12 + i * 6) * s, (2.5 + i * 0.6) * s);
                FillShaded(cr, {220, 40, 80}, cx + 18 * s, cy - 10 * s, 6 * s, 0.5);
            }
            return;
        case Overlay::Sparkles:
            for (int i = 0; i < 5; ++i) {
                // Five stars 72 degrees apart circle the head, turning by 2 radians over a phase
                // of 1 while they double in size, from 1.5 to 3 units.
                const double a = i * 2 * kPi / 5 + t * 2;
                Star(cr, cx + std::cos(a) * 24 * s, cy - 6 * s + std::sin(a) * 20 * s, (1.5 + t * 1.5) * s);
                SetColour(cr, look::kGold);
                cairo_fill(cr);
            }
            return;
        case Overlay::Stars:
            for (int i = 0; i < 4; ++i) {
                // The path is 16 units wide but only 4 high, so the four stars seem to circle
                // above the head, seen from the side.
                const double a = i * kPi / 2 + t * 3;
                Star(cr, cx + std::cos(a) * 16 * s, cy - 24 * s + std::sin(a) * 4 * s, 2.8 * s);
                FillShaded(cr, {250, 220, 60}, cx, cy - 24 * s, 6 * s, 0.4);
            }
            return;
        case Overlay::Bolts:
            SetColour(cr, {255, 236, 80});
            cairo_set_line_width(cr, 1.6 * s);
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3 + t;
                double x = cx + std::cos(a) * 20 * s, y = cy + std::sin(a) * 22 * s;
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                for (int k = 0; k < 3; ++k) {
                    // Every step goes 3 units outward and 2 to one side, and the side changes each
                    // time, which gives the zigzag. The sideways part has a fixed direction
                    // whatever the bolt's angle.
                    x += std::cos(a) * 3 * s + (k % 2 ? 2 : -2) * s;
                    y += std::sin(a) * 3 * s + (k % 2 ? -2 : 2) * s;
                    cairo_line_to(cr, x, y);
                }
                cairo_stroke(cr);
            }
            return;
        case Overlay::Splat: {
            // Cream over the face, dripping as it slides.
            cairo_new_path(cr);
            for (int i = 0; i < 12; ++i) {
                // Corners alternate between 17 and 13 units from the middle for a ragged edge. The
                // whole patch sinks 3 units over a phase of 1.
                const double a = i * kPi / 6, r = (i % 2 ? 13 : 17) * s;
                const double x = cx + std::cos(a) * r, y = cy + 2 * s + std::sin(a) * r * 0.9 + t * 3 * s;
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            FillShaded(cr, {250, 246, 236}, cx, cy, 18 * s, 0.2);
            for (int i = -1; i <= 1; ++i) {
                // The three drips sink 6 units while the cream sinks 3, and stretch from 2 to 5
                // units, so they seem to run ahead of it.
                Ellipse(cr, cx + i * 7 * s, cy + (18 + t * 6) * s, 2 * s, (2 + t * 3) * s);
                SetColour(cr, {250, 246, 236});
                cairo_fill(cr);
            }
            Ellipse(cr, cx + 4 * s, cy - 8 * s, 3 * s, 2 * s);
            SetColour(cr, {200, 40, 50});
            cairo_fill(cr);
            return;
        }
        case Overlay::Puffs:
            for (int i = 0; i < 3; ++i) {
                // Over a phase of 1 the puffs rise 8 units, grow from 2 to 5 and fade from 0.8 to
                // 0.4.
                Ellipse(cr, cx + (i - 1) * 7 * s, cy + (4 - t * 8 - i * 2) * s, (2 + t * 3) * s,
                        (2 + t * 3) * s);
                SetColour(cr, {236, 236, 240}, 0.8 - t * 0.4);
                cairo_fill(cr);
            }
            return;
        case Overlay::Bubble:
            // Grows from 2 to 10 units about a point close to the mouth. The shading radius is 1
            // unit larger, which keeps the darkest tone off the edge.
            Ellipse(cr, cx, cy + 13 * s, (2 + t * 8) * s, (2 + t * 8) * s);
            FillShaded(cr, {244, 130, 190}, cx, cy + 12 * s, (3 + t * 8) * s, 0.45);
            return;
        case Overlay::Notes: {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 9 * s);
            for (int i = 0; i < 2; ++i) {
                // The second note is 8 units further right and 6 higher than the first, and both
                // rise 10 units over a phase of 1.
                cairo_move_to(cr, cx + (16 + i * 8) * s, cy - (6 + t * 10 + i * 6) * s);
                cairo_text_path(cr, "\xe2\x99\xaa");
                SetColour(cr, look::kGold);
                cairo_fill(cr);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace

// Paints the whole figure, and the order of the calls is what puts one part in front of another.
// The head is done in two passes with the body between them, so that hood and back hair fall
// behind the shoulders and the face lies over the collar. The saved states are nested, and each
// restore must stay paired with its save.
void DrawPosedFigure(cairo_t* cr, const Frame& f, const Face& face, const Pose& pose) {
    const Expression& e = pose.e;
    // For a flash the figure goes to a separate group, which is painted back as one picture before
    // it is tinted.
    if (pose.flash) cairo_push_group(cr);
    // The head turns about the neck.
    auto headTransform = [&]() {
        // Cairo applies the last transform to the points first. So the pivot, 20 units below the
        // centre, is moved to the origin, the head is turned there, moved back, and finally
        // shifted by the pose.
        cairo_translate(cr, pose.headDx * f.s, pose.headDy * f.s);
        cairo_translate(cr, f.cx, f.cy + 20 * f.s);
        cairo_rotate(cr, pose.tilt);
        cairo_translate(cr, -f.cx, -(f.cy + 20 * f.s));
    };
    cairo_save(cr);
    // Moves the body, head and held item together. The overlay is painted after the restore and
    // does not take part.
    cairo_translate(cr, 0, pose.bodyDy * f.s);
    cairo_save(cr);
    headTransform();
    DrawExtras(cr, f, face);
    DrawHairBack(cr, f, face);
    cairo_restore(cr);
    DrawTorso(cr, f, face);
    DrawNeck(cr, f, face);
    DrawClothes(cr, f, face);
    cairo_save(cr);
    // The same transform as in the first pass, so the face and front hair line up with the hood
    // and back hair already painted.
    headTransform();
    DrawEars(cr, f, face);
    DrawHead(cr, f, face, 0);
    for (bool left : {true, false}) {
        // White, iris, then lid: each layer covers part of the one before, so the order matters.
        DrawEye(cr, f, face, left, e.blink, 2, e.gazeX, e.gazeY);
        DrawEye(cr, f, face, left, e.blink, 1, e.gazeX, e.gazeY);
        DrawEye(cr, f, face, left, e.blink, 0, e.gazeX, e.gazeY);
    }
    DrawNose(cr, f, face);
    DrawMouth(cr, f, face, e.mouth, -1);
    // Gets the same mouth number as DrawMouth, which keeps the beard's opening round the lips.
    DrawBeard(cr, f, face, e.mouth);
    for (bool left : {true, false}) DrawBrow(cr, f, face, left, e.brow);
    // Hair falls over the brows, the hat covers the hair, and the glasses go in front of them all.
    DrawHairFront(cr, f, face);
    DrawHat(cr, f, face);
    DrawGlasses(cr, f, face);
    cairo_restore(cr);
    // Painted after the head and outside its transform, so a raised hand passes in front of the
    // face and keeps its place when the head tilts.
    DrawHeld(cr, f, face, pose);
    cairo_restore(cr);
    if (pose.flash) {
        // A shock: the figure shown bright and cold for the frame.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        // Atop colours only where the target already has paint, so on a clear canvas the tint
        // keeps to the figure's shape and the background stays transparent. The operator is put
        // back afterwards, because no saved state covers it and the overlay needs normal painting.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0.7, 0.85, 1.0, 0.45);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    DrawOverlay(cr, f, pose);
}

// The still figure: the expression is the only thing set, and the rest of the pose keeps its
// defaults.
void DrawFigure(cairo_t* cr, const Frame& f, const Face& face, const Expression& e) {
    Pose pose;
    pose.e = e;
    DrawPosedFigure(cr, f, face, pose);
}

}  // namespace faceart
