/*
 * Draws cards, tokens and labels with cairo, and builds framed menu pictures around a scene
 * supplied by the caller. WriteWheelPicture runs that scene six times, for four button cels in
 * WheelPanel and two previews in WheelPreview, each time with its own centre and scale, so a scene
 * has to place and size everything from those arguments. Fan, CardAt and Row end in PlayingCard,
 * which draws from the origin; the coordinates are moved and turned first and restored afterwards.
 * The helpers build on the context's current path, so callers should leave no unfinished path
 * behind.
 */
#include "tools/menuart/wheel.h"

#include <algorithm>
#include <cmath>

namespace menuart {

namespace {

// The side buttons' width, and the preview strip's pictures.
constexpr int kWheelSideWidth = 268;
constexpr int kWheelPreviewWidth = 60;
constexpr int kWheelPreviewHeight = 34;

}  // namespace

// Compares addresses, not text, so a suit has to be passed as the kHeart or kDiamond constant
// itself. Being inline in the header, each constant is one object throughout the program.
bool IsRedSuit(const char* suit) {
    return suit == kHeart || suit == kDiamond;
}

// One playing card, its top-left corner at the origin of the current transformation.
void PlayingCard(cairo_t* cr, double w, double h, const char* rank, const char* suit) {
    // The shadow lies one unit right and two down, so the drawing reaches slightly past w by h.
    // Its offset and the outline's width stay fixed, while the corners, rank and pips are
    // fractions of the card's size.
    RoundedRect(cr, 1, 2, w, h, w * 0.09);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 0, 0, w, h, w * 0.09);
    SetColour(cr, {252, 250, 242});
    cairo_fill_preserve(cr);
    SetColour(cr, {120, 112, 96});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Colour ink = IsRedSuit(suit) ? Colour{178, 24, 36} : look::kInk;
    Text(cr, rank, w * 0.2, h * 0.13, w * 0.24, ink, true);
    Text(cr, suit, w * 0.2, h * 0.3, w * 0.2, ink, false);
    Text(cr, suit, w * 0.55, h * 0.58, w * 0.55, ink, false);
}

// A fan of cards about a point below their middle.
void Fan(cairo_t* cr, double cx, double cy, double cardWidth, const std::vector<FanCard>& cards,
         double spread) {
    const double h = cardWidth * 1.4;
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        // Angles are spread evenly about upright: three cards get -spread, 0 and +spread, four get
        // -1.5, -0.5, 0.5 and 1.5 times spread. Later cards cover earlier ones.
        const double angle = n > 1 ? (i - (n - 1) / 2.0) * spread : 0;
        cairo_save(cr);
        // The pivot is 0.55 h below cy and the card's top edge 1.05 h above the pivot, so an
        // unturned card is centred on cy and the pivot lies 0.05 h under its bottom edge.
        cairo_translate(cr, cx, cy + h * 0.55);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -cardWidth / 2, -h * 1.05);
        PlayingCard(cr, cardWidth, h, cards[i].rank, cards[i].suit);
        cairo_restore(cr);
    }
}

void CardAt(cairo_t* cr, double cx, double cy, double cardWidth, double angle, const FanCard& card) {
    const double h = cardWidth * 1.4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Applied to the card first, although it is called last: the card's middle goes to the origin,
    // so the turn is about the middle and not the corner.
    cairo_translate(cr, -cardWidth / 2, -h / 2);
    PlayingCard(cr, cardWidth, h, card.rank, card.suit);
    cairo_restore(cr);
}

void Row(cairo_t* cr, double x, double y, double cardWidth, const std::vector<FanCard>& cards, double step,
         double dy) {
    // x and y are the first card's top-left corner, while CardAt wants centres. With x 10,
    // cardWidth 50 and step 20 the centres fall at 35, 55 and 75; a step below cardWidth makes the
    // cards overlap.
    const double h = cardWidth * 1.4;
    for (size_t i = 0; i < cards.size(); ++i)
        CardAt(cr, x + cardWidth / 2 + step * double(i), y + h / 2 + dy * double(i), cardWidth, 0, cards[i]);
}

void CardBack(cairo_t* cr, double cx, double cy, double cardWidth, double angle) {
    const double w = cardWidth, h = cardWidth * 1.4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    RoundedRect(cr, 1, 2, w, h, w * 0.09);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 0, 0, w, h, w * 0.09);
    SetColour(cr, {252, 250, 242});
    cairo_fill(cr);
    // Taking twice w * 0.08 off both the width and the height leaves a cream border equally wide
    // on all four sides.
    RoundedRect(cr, w * 0.08, w * 0.08, w * 0.84, h - w * 0.16, w * 0.06);
    SetColour(cr, {40, 64, 140});
    cairo_fill(cr);
    // A lattice over the blue.
    cairo_save(cr);
    RoundedRect(cr, w * 0.08, w * 0.08, w * 0.84, h - w * 0.16, w * 0.06);
    cairo_clip(cr);
    SetColour(cr, {92, 120, 196});
    cairo_set_line_width(cr, std::max(1.0, w * 0.025));
    // Each pass adds two crossing 45-degree lines. Starting at -h and running on to w + h covers
    // the corners too, and the clip cuts off what falls outside the blue. A card 100 wide is 140
    // high, so d runs from -140 in steps of 16.
    for (double d = -h; d < w + h; d += w * 0.16) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d + h, 0);
        cairo_line_to(cr, d, h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void Token(cairo_t* cr, double cx, double cy, double radius, const char* text) {
    // An arc is joined by a line to any current point, so this relies on an empty path; each fill
    // or stroke below clears it for the next circle.
    cairo_arc(cr, cx + 1, cy + 2, radius, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    SetColour(cr, look::kGold);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGoldDark);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.12));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, radius * 0.78, 0, 2 * M_PI);
    cairo_set_line_width(cr, std::max(0.5, radius * 0.05));
    cairo_stroke(cr);
    Text(cr, text, cx, cy, radius * 0.8, look::kInk, true);
}

void Label(cairo_t* cr, double cx, double cy, double size, const char* text) {
    cairo_text_extents_t extents;
    // cairo_text_extents measures with the context's current font and size, so both are set first.
    // The band is the text's advance plus 0.4 size on each side: size 10 and an advance of 30 give
    // 38 by 14.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text, &extents);
    const double w = extents.x_advance + size * 0.8, h = size * 1.4;
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3);
    SetColour(cr, Mix(look::kWood, look::kInk, 0.4));
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold);
    cairo_set_line_width(cr, std::max(0.5, size * 0.08));
    cairo_stroke(cr);
    Text(cr, text, cx, cy, size, look::kGold, true);
}

namespace {

// A framed panel of deep blue with an oval of lit baize, the scene and the title in a wooden
// band. Sizes are those of the middle button; scale shrinks everything for the other cels.
Picture WheelPanel(const WheelScene& scene, const char* title, Look look, double scale) {
    // Rounding guards against a product landing just under a whole number: the side cel's 346 *
    // (268 / 346) has to give 268, and its height of about 170.4 becomes 170.
    const int width = static_cast<int>(std::lround(kWheelButtonWidth * scale));
    const int height = static_cast<int>(std::lround(kWheelButtonHeight * scale));
    return Draw(width, height, [&](cairo_t* cr) {
        const double lift = look == kPressed ? 1.5 : 0;
        const double r = 16 * scale;
        // Shadow, frame and gold rim.
        RoundedRect(cr, 3, 5, width - 6, height - 6, r);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        // Only the panel takes the lift, not the shadow, so a pressed button sinks towards its
        // shadow.
        RoundedRect(cr, 1.5, 1.5 + lift, width - 5, height - 6, r);
        VerticalGradient(cr, 0, height, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look == kHighlighted ? look::kGold : look::kGoldDark);
        cairo_set_line_width(cr, look == kHighlighted ? 3 : 2);
        cairo_stroke(cr);
        // The baize oval, lit from above.
        const double inset = 12 * scale;
        const double bandHeight = 42 * scale;
        // At scale 1 and unpressed, the felt starts at (13.5, 13.5) and measures 317 by 148, which
        // leaves the space below it for the title centred at y 187. The scene follows the lift
        // through iy.
        const double ix = 1.5 + inset, iy = 1.5 + inset + lift;
        const double iw = width - 5 - 2 * inset, ih = height - 6 - 2 * inset - bandHeight;
        RoundedRect(cr, ix, iy, iw, ih, r * 0.7);
        cairo_pattern_t* light =
            cairo_pattern_create_radial(ix + iw / 2, iy + ih * 0.3, 4, ix + iw / 2, iy + ih * 0.5, iw * 0.65);
        const Colour centre = look::kBaizeLight;
        const Colour edge = Mix(look::kBaize, look::kInk, 0.35);
        cairo_pattern_add_color_stop_rgb(light, 0, centre.R(), centre.G(), centre.B());
        cairo_pattern_add_color_stop_rgb(light, 1, edge.R(), edge.G(), edge.B());
        cairo_set_source(cr, light);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the source pattern, so this one can be dropped
        // before the stroke.
        cairo_pattern_destroy(light);
        SetColour(cr, Mix(look::kWood, look::kInk, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The clip keeps the scene on the felt, and the restore has to come before the title,
        // which lies outside it. It also undoes any font, line width or transformation the scene
        // set.
        cairo_save(cr);
        RoundedRect(cr, ix, iy, iw, ih, r * 0.7);
        cairo_clip(cr);
        scene(cr, ix + iw / 2, iy + ih / 2 + 4 * scale, scale);
        cairo_restore(cr);
        // The title on the band below; a neighbour on the wheel, half hidden behind the middle
        // button, shows none, so no cut word peeks out.
        const double titleSize = 24 * scale;
        if (look != kDisabled) {
            Text(cr, title, width / 2.0 + 1, height - 6 - bandHeight / 2 - inset / 2 + lift + 1, titleSize,
                 look::kInk, true);
            Text(cr, title, width / 2.0, height - 6 - bandHeight / 2 - inset / 2 + lift, titleSize,
                 look == kHighlighted ? look::kGold : look::kCream, true);
        }
        // Pressed sits darker; a neighbour on the wheel is set back in shadow.
        if (look == kPressed || look == kDisabled) {
            RoundedRect(cr, 1.5, 1.5 + lift, width - 5, height - 6, r);
            cairo_set_source_rgba(cr, 0, 0, 0, look == kPressed ? 0.15 : 0.4);
            cairo_fill(cr);
        }
    });
}

}  // namespace

std::vector<Cel> WheelButtonCels(const WheelScene& scene, const char* title) {
    std::vector<Cel> cels;
    // The cast avoids an integer division that would give 0. The ratio is about 0.775, so the
    // disabled cel is 268 by 170, and 25 pixels down centres it within the full height of 220.
    const double side = double(kWheelSideWidth) / kWheelButtonWidth;
    // The order fixes each look's cel position in loop 0, so it has to match what the header
    // promises.
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted})
        cels.push_back({WheelPanel(scene, title, look, look == kDisabled ? side : 1.0)});
    return cels;
}

namespace {

// A small framed picture of the scene for the preview strip.
Cel WheelPreview(const WheelScene& scene, int width, int height) {
    Picture picture = Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 4);
        VerticalGradient(cr, 0, height, look::kBaizeLight, look::kBaize);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_save(cr);
        // The gold line covers the outermost pixel and the clip starts just inside it, so the
        // scene cannot paint over the frame.
        RoundedRect(cr, 1, 1, width - 2, height - 2, 4);
        cairo_clip(cr);
        // At a height of 34 the scene is centred at y 20 and drawn at about 0.49 of its full size.
        scene(cr, width / 2.0, height / 2.0 + 3, height / 70.0);
        cairo_restore(cr);
    });
    return {picture};
}

}  // namespace

bool WriteWheelPicture(const std::filesystem::path& folder, int number, const WheelScene& scene,
                       const char* title) {
    const std::vector<std::vector<Cel>> loops = {
        WheelButtonCels(scene, title),
        {WheelPreview(scene, kWheelPreviewWidth + 12, kWheelPreviewHeight)},
        {WheelPreview(scene, kWheelPreviewWidth, kWheelPreviewHeight)}};
    return WriteLoops(folder, number, loops, true);
}

}  // namespace menuart
