// The main menu's pictures: its table background, the wheel's game pictures (loop 0 the button's
// state cels, loop 1 the centre preview, loop 2 the side preview), the plain button designs,
// the arrows, the preview strip with its ornaments, the caption ornaments and the back button.
#include <cmath>
#include <string>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/menuart/drawing.h"

namespace menuart {

namespace {

// The wheel's middle button; its neighbours show the disabled cel, smaller and set back.
constexpr int kButtonWidth = 346;
constexpr int kButtonHeight = 220;
constexpr int kSideWidth = 268;
constexpr int kSideHeight = 170;
constexpr int kPreviewWidth = 60;
constexpr int kPreviewHeight = 34;

// The suits as DejaVu draws them.
const char* const kSpade = "\u2660";
const char* const kHeart = "\u2665";
const char* const kDiamond = "\u2666";
const char* const kClub = "\u2663";

bool IsRed(const char* suit) {
    return suit == kHeart || suit == kDiamond;
}

// One playing card, its top-left corner at the origin of the current transformation.
void Card(cairo_t* cr, double w, double h, const char* rank, const char* suit) {
    RoundedRect(cr, 1, 2, w, h, w * 0.09);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 0, 0, w, h, w * 0.09);
    SetColour(cr, {252, 250, 242});
    cairo_fill_preserve(cr);
    SetColour(cr, {120, 112, 96});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Colour ink = IsRed(suit) ? Colour{178, 24, 36} : look::kInk;
    Text(cr, rank, w * 0.2, h * 0.13, w * 0.24, ink, true);
    Text(cr, suit, w * 0.2, h * 0.3, w * 0.2, ink, false);
    Text(cr, suit, w * 0.55, h * 0.58, w * 0.55, ink, false);
}

struct FanCard {
    const char* rank;
    const char* suit;
};

// A fan of cards about a point below their middle.
void Fan(cairo_t* cr, double cx, double cy, double cardWidth, const std::vector<FanCard>& cards,
         double spread) {
    const double h = cardWidth * 1.4;
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        const double angle = n > 1 ? (i - (n - 1) / 2.0) * spread : 0;
        cairo_save(cr);
        cairo_translate(cr, cx, cy + h * 0.55);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -cardWidth / 2, -h * 1.05);
        Card(cr, cardWidth, h, cards[i].rank, cards[i].suit);
        cairo_restore(cr);
    }
}

// A small fish, facing left.
void Fish(cairo_t* cr, double cx, double cy, double size, const Colour& colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 40.0, size / 40.0);
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -10, -14, 10, -14, 14, 0);
    cairo_curve_to(cr, 10, 14, -10, 14, -20, 0);
    cairo_close_path(cr);
    cairo_move_to(cr, 12, 0);
    cairo_line_to(cr, 24, -10);
    cairo_line_to(cr, 24, 10);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_arc(cr, -12, -3, 2.2, 0, 2 * M_PI);
    SetColour(cr, look::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

// What each game's picture shows in its oval of baize.
enum class Scene { Hearts, CrazyEights, GoFish, OldMaid, Solitaire, Design };

void SceneArt(cairo_t* cr, Scene scene, double cx, double cy, double scale, int design) {
    const double card = 46 * scale;
    switch (scene) {
        case Scene::Hearts:
            Fan(cr, cx, cy, card,
                {{"A", kHeart}, {"Q", kSpade}, {"K", kHeart}, {"10", kHeart}, {"J", kHeart}}, 0.24);
            break;
        case Scene::CrazyEights:
            Fan(cr, cx, cy, card, {{"8", kClub}, {"8", kDiamond}, {"8", kSpade}, {"8", kHeart}}, 0.3);
            break;
        case Scene::GoFish:
            Fan(cr, cx - 36 * scale, cy + 4 * scale, card * 0.9, {{"7", kClub}, {"7", kHeart}, {"7", kSpade}},
                0.28);
            Fish(cr, cx + 52 * scale, cy - 18 * scale, 44 * scale, look::kGold);
            Fish(cr, cx + 70 * scale, cy + 22 * scale, 30 * scale, {236, 128, 60});
            break;
        case Scene::OldMaid:
            Fan(cr, cx, cy, card,
                {{"5", kDiamond}, {"5", kHeart}, {"Q", kSpade}, {"9", kClub}, {"9", kSpade}}, 0.24);
            break;
        case Scene::Solitaire:
            // A column laid out down the table, an ace on its foundation beside it.
            for (int i = 0; i < 4; ++i) {
                static const char* const ranks[4] = {"K", "Q", "J", "10"};
                cairo_save(cr);
                cairo_translate(cr, cx - 60 * scale, cy - 50 * scale + i * 16 * scale);
                Card(cr, card * 0.85, card * 0.85 * 1.4, ranks[i], i % 2 ? kHeart : kSpade);
                cairo_restore(cr);
            }
            cairo_save(cr);
            cairo_translate(cr, cx + 25 * scale, cy - 40 * scale);
            Card(cr, card * 0.85, card * 0.85 * 1.4, "A", kDiamond);
            cairo_restore(cr);
            break;
        case Scene::Design: {
            const char* suits[4] = {kSpade, kHeart, kClub, kDiamond};
            const char* suit = suits[design % 4];
            Text(cr, suit, cx, cy, 90 * scale, IsRed(suit) ? Colour{178, 24, 36} : look::kCream, false);
            break;
        }
    }
}

// A framed panel of deep blue with an oval of lit baize, the scene and the title in a wooden
// band. Sizes are those of the middle button; scale shrinks everything for the other cels.
Picture Panel(Scene scene, const char* title, int design, Look look, double scale) {
    const int width = static_cast<int>(std::lround(kButtonWidth * scale));
    const int height = static_cast<int>(std::lround(kButtonHeight * scale));
    return Draw(width, height, [&](cairo_t* cr) {
        const double lift = look == kPressed ? 1.5 : 0;
        const double r = 16 * scale;
        // Shadow, frame and gold rim.
        RoundedRect(cr, 3, 5, width - 6, height - 6, r);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        RoundedRect(cr, 1.5, 1.5 + lift, width - 5, height - 6, r);
        VerticalGradient(cr, 0, height, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look == kHighlighted ? look::kGold : look::kGoldDark);
        cairo_set_line_width(cr, look == kHighlighted ? 3 : 2);
        cairo_stroke(cr);
        // The baize oval, lit from above.
        const double inset = 12 * scale;
        const double bandHeight = 42 * scale;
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
        cairo_pattern_destroy(light);
        SetColour(cr, Mix(look::kWood, look::kInk, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_save(cr);
        RoundedRect(cr, ix, iy, iw, ih, r * 0.7);
        cairo_clip(cr);
        SceneArt(cr, scene, ix + iw / 2, iy + ih / 2 + 4 * scale, scale, design);
        cairo_restore(cr);
        // The title on the band below.
        const double titleSize = 24 * scale;
        Text(cr, title, width / 2.0 + 1, height - 6 - bandHeight / 2 - inset / 2 + lift + 1, titleSize,
             look::kInk, true);
        Text(cr, title, width / 2.0, height - 6 - bandHeight / 2 - inset / 2 + lift, titleSize,
             look == kHighlighted ? look::kGold : look::kCream, true);
        // Pressed sits darker; a neighbour on the wheel is set back in shadow.
        if (look == kPressed || look == kDisabled) {
            RoundedRect(cr, 1.5, 1.5 + lift, width - 5, height - 6, r);
            cairo_set_source_rgba(cr, 0, 0, 0, look == kPressed ? 0.15 : 0.4);
            cairo_fill(cr);
        }
    });
}

// The button cels: normal, pressed, disabled (smaller, centred on the same point once the
// wheel sets it 25 pixels lower), highlighted.
std::vector<Cel> ButtonCels(Scene scene, const char* title, int design) {
    std::vector<Cel> cels;
    const double side = double(kSideWidth) / kButtonWidth;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted})
        cels.push_back({Panel(scene, title, design, look, look == kDisabled ? side : 1.0)});
    return cels;
}

// A small framed picture of the scene for the preview strip.
Cel Preview(Scene scene, int design, int width, int height) {
    Picture picture = Draw(width, height, [&](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 4);
        VerticalGradient(cr, 0, height, look::kBaizeLight, look::kBaize);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_save(cr);
        RoundedRect(cr, 1, 1, width - 2, height - 2, 4);
        cairo_clip(cr);
        SceneArt(cr, scene, width / 2.0, height / 2.0 + 3, height / 70.0, design);
        cairo_restore(cr);
    });
    return {picture};
}

std::vector<std::vector<Cel>> GamePicture(Scene scene, const char* title, int design) {
    return {ButtonCels(scene, title, design),
            {Preview(scene, design, kPreviewWidth + 12, kPreviewHeight)},
            {Preview(scene, design, kPreviewWidth, kPreviewHeight)}};
}

// How one of the menu's wooden frames round a lit baize is drawn: the baize from top to bottom,
// lit from (400, lightY) to the radius, speckled from speckleTop to speckleBottom, and the
// frame's grain lines, whose wave, curve order and shade step differ from frame to frame.
struct FramedBaize {
    double top, bottom;
    double lightY, lightRadius;
    int speckleTop, speckleBottom;
    double grainWave;
    bool grainCrossed;
    int grainShadeStep;
};

// Draws the frame and baize over the whole 800 x 600 picture.
void DrawFramedBaize(cairo_t* cr, const FramedBaize& f) {
    constexpr int w = 800, h = 600;
    cairo_rectangle(cr, 0, 0, w, h);
    VerticalGradient(cr, 0, h, look::kWoodLight, look::kWood);
    cairo_fill(cr);
    // Wood grain.
    for (int i = 0; i < 60; ++i) {
        const double y = i * 10.0 + 3 * std::sin(i * f.grainWave);
        const double rise = f.grainCrossed ? std::cos(i) : std::sin(i);
        const double fall = f.grainCrossed ? std::sin(i) : std::cos(i);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 260, y + 4 * rise, 540, y - 4 * fall, w, y + 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06 + 0.04 * ((i * f.grainShadeStep) % 3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    const double x0 = 18, x1 = w - 18;
    RoundedRect(cr, x0 - 4, f.top - 4, x1 - x0 + 8, f.bottom - f.top + 8, 26);
    SetColour(cr, look::kGoldDark);
    cairo_fill(cr);
    RoundedRect(cr, x0, f.top, x1 - x0, f.bottom - f.top, 22);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(400, f.lightY, 20, 400, f.lightY + 30, f.lightRadius);
    const Colour centre = Mix(look::kBaizeLight, look::kCream, 0.08);
    const Colour edge = Mix(look::kBaize, look::kInk, 0.45);
    cairo_pattern_add_color_stop_rgb(light, 0, centre.R(), centre.G(), centre.B());
    cairo_pattern_add_color_stop_rgb(light, 0.55, look::kBaize.R(), look::kBaize.G(), look::kBaize.B());
    cairo_pattern_add_color_stop_rgb(light, 1, edge.R(), edge.G(), edge.B());
    cairo_set_source(cr, light);
    cairo_fill(cr);
    // Felt texture: a fine, even speckle.
    for (int y = f.speckleTop; y < f.speckleBottom; y += 3)
        for (int x = 24 + (y % 2); x < w - 24; x += 3) {
            const unsigned hash = static_cast<unsigned>(x * 73856093u ^ y * 19349663u);
            if (hash % 5 != 0) continue;
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
            cairo_fill(cr);
        }
}

// The room: lit baize inside a dark wooden frame, the product's name carved at the top.
Picture Background() {
    constexpr int w = 800, h = 600;
    return Draw(w, h, [&](cairo_t* cr) {
        // The baize, lit from above the wheel.
        DrawFramedBaize(cr, {140, 555, 300, 470, 150, 550, 1.7, false, 7});
        // The name plate at the top.
        RoundedRect(cr, 190, 22, 420, 96, 18);
        VerticalGradient(cr, 22, 118, Mix(look::kDeepBlueLight, look::kDeepBlue, 0.3), look::kDeepBlue);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        RoundedRect(cr, 197, 29, 406, 82, 13);
        SetColour(cr, look::kGold, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        Text(cr, "Dravo Card Games", 401, 63, 34, look::kInk, true);
        Text(cr, "Dravo Card Games", 400, 62, 34, look::kGold, true);
        Text(cr, "Volume 2", 400, 96, 17, look::kCream, false);
        // Suit pips either side of the plate.
        const char* suits[4] = {kSpade, kHeart, kClub, kDiamond};
        for (int i = 0; i < 4; ++i) {
            const Colour c = IsRed(suits[i]) ? look::kWineLight : look::kCream;
            Text(cr, suits[i], 60 + i * 34, 70, 26, c, false);
            Text(cr, suits[3 - i], 638 + i * 34, 70, 26,
                 IsRed(suits[3 - i]) ? look::kWineLight : look::kCream, false);
        }
    });
}

// The shell's own background, shown while rooms change: the menu's wooden frame round a plain
// lit baize, the four suits faint in its middle.
Picture RoomBackground() {
    constexpr int w = 800, h = 600;
    return Draw(w, h, [&](cairo_t* cr) {
        DrawFramedBaize(cr, {18, h - 52, 250, 500, 24, h - 56, 1.3, true, 5});
        const char* suits[4] = {kSpade, kHeart, kClub, kDiamond};
        const double at[4][2] = {{400, 220}, {470, 290}, {400, 360}, {330, 290}};
        for (int i = 0; i < 4; ++i) {
            const Colour c = IsRed(suits[i]) ? look::kWineLight : look::kInk;
            cairo_push_group(cr);
            Text(cr, suits[i], at[i][0], at[i][1], 54, c, false);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.14);
        }
    });
}

// A soft gold halo the size of the wheel's middle button, with a thin rim.
Picture WheelHalo() {
    constexpr int w = kButtonWidth + 24, h = kButtonHeight + 24;
    return Draw(w, h, [&](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            RoundedRect(cr, i, i, w - 2 * i, h - 2 * i, 22 - i);
            SetColour(cr, look::kGold, 0.03 + 0.02 * i);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        RoundedRect(cr, 10.5, 10.5, w - 21, h - 21, 12);
        SetColour(cr, look::kGold, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

// The About box's emblem, over the box's left side below its title: a small fan of cards on a
// gold-rimmed baize medallion. The rest of the picture is clear.
Picture AboutEmblem() {
    return Draw(258, 168, [&](cairo_t* cr) {
        const double cx = 52, cy = 82, r = 38;
        cairo_arc(cr, cx + 1, cy + 2, r + 2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r + 2, 0, 2 * M_PI);
        SetColour(cr, look::kGold);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy - 8, 4, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(light, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                         look::kBaizeLight.B());
        cairo_pattern_add_color_stop_rgb(light, 1, look::kBaize.R(), look::kBaize.G(), look::kBaize.B());
        cairo_set_source(cr, light);
        cairo_fill(cr);
        Fan(cr, cx, cy - 4, 24, {{"A", kSpade}, {"K", kHeart}, {"Q", kDiamond}}, 0.32);
    });
}

// The wheel's arrows: a gold disc with a chevron, in the button's four state cels.
std::vector<Cel> Arrow(bool right) {
    return StateCels([right](Look look) {
        return Draw(80, 100, [&](cairo_t* cr) {
            const double lift = look == kPressed ? 1 : 0;
            const double cx = 40, cy = 50 + lift, r = 27;
            cairo_arc(cr, cx + 1, cy + 3, r, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
            cairo_fill(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            const Colour top = look == kHighlighted ? Mix(look::kGold, look::kCream, 0.35) : look::kGold;
            const Colour bottom = look == kPressed ? Mix(look::kGoldDark, look::kInk, 0.3) : look::kGoldDark;
            VerticalGradient(cr, cy - r, cy + r, top, bottom, look == kDisabled ? 0.5 : 1);
            cairo_fill_preserve(cr);
            SetColour(cr, Mix(look::kGoldDark, look::kInk, 0.5));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            const double d = right ? 1 : -1;
            cairo_move_to(cr, cx - 7 * d, cy - 13);
            cairo_line_to(cr, cx + 8 * d, cy);
            cairo_line_to(cr, cx - 7 * d, cy + 13);
            SetColour(cr, look::kDeepBlue);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        });
    });
}

// The rail the lower previews stand on, along the strip's last rows.
std::vector<Cel> Strip() {
    return {{Draw(742, 40, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 28.5, 741, 10, 5);
        VerticalGradient(cr, 28, 39, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 6, 29, 730, 1);
        SetColour(cr, look::kGold, 0.7);
        cairo_fill(cr);
    })}};
}

// A small gold diamond under a preview; top puts it in the cel's first rows, else its last.
std::vector<Cel> Jewel(int cellHeight, bool top) {
    return {{Draw(32, cellHeight, [&](cairo_t* cr) {
        const double cy = top ? 5 : cellHeight - 5;
        cairo_move_to(cr, 16, cy - 4);
        cairo_line_to(cr, 24, cy);
        cairo_line_to(cr, 16, cy + 4);
        cairo_line_to(cr, 8, cy);
        cairo_close_path(cr);
        SetColour(cr, look::kGold);
        cairo_fill(cr);
    })}};
}

// Gold flourishes either side of the caption, thinning away from the text.
std::vector<Cel> CaptionOrnament(bool left) {
    return {{Draw(160, 40, [left](cairo_t* cr) {
        auto x = [left](double v) { return left ? v : 160 - v; };
        cairo_move_to(cr, x(8), 20);
        cairo_curve_to(cr, x(60), 20, x(110), 16, x(150), 20);
        cairo_curve_to(cr, x(110), 24, x(60), 20, x(8), 20);
        SetColour(cr, look::kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, x(150), 14);
        cairo_line_to(cr, x(156), 20);
        cairo_line_to(cr, x(150), 26);
        cairo_line_to(cr, x(144), 20);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, x(8), 20, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    })}};
}

}  // namespace

bool WriteNavigationSprites(const std::filesystem::path& folder) {
    struct Game {
        int view;
        Scene scene;
        const char* title;
    };
    // The wheel's pictures of the registered games, by their command's picture.
    const Game games[] = {
        {pictures::kWheelHearts, Scene::Hearts, "Hearts"},
        {pictures::kWheelCrazyEights, Scene::CrazyEights, "Crazy Eights"},
        {pictures::kWheelGoFish, Scene::GoFish, "Go Fish"},
        {pictures::kWheelOldMaid, Scene::OldMaid, "Old Maid"},
        {pictures::kWheelSolitaire, Scene::Solitaire, "Solitaire"},
    };
    for (const Game& game : games)
        if (!WriteLoops(folder, game.view, GamePicture(game.scene, game.title, 0), true)) return false;
    // The plain designs for entries without a picture of their own: one loop each.
    std::vector<std::vector<Cel>> designs;
    for (int design = 0; design < 4; ++design) designs.push_back(ButtonCels(Scene::Design, "", design));
    if (!WriteLoops(folder, pictures::kMainMenuDesigns, designs, true)) return false;
    if (!WriteLoops(folder, pictures::kMainMenuBackground, {{{Background()}}}, true)) return false;
    // The shell's background between rooms, the halo the menu loads with its pictures and the
    // About box's emblem.
    if (!WriteLoops(folder, pictures::kShellBackground, {{{RoomBackground()}}}, true)) return false;
    if (!WriteLoops(folder, pictures::kMainMenuHalo, {{{WheelHalo()}}}, true)) return false;
    if (!WriteLoops(folder, pictures::kAboutEmblem, {{{AboutEmblem()}}}, true)) return false;
    const std::vector<Sprite> sprites = {
        {pictures::kMainMenuArrowLeft, Arrow(false)},
        {pictures::kMainMenuArrowRight, Arrow(true)},
        {pictures::kMainMenuStrip, Strip()},
        {pictures::kMainMenuJewelLarge, Jewel(36, false)},
        {pictures::kMainMenuJewelSmall, Jewel(12, true)},
        {pictures::kMainMenuCaptionLeft, CaptionOrnament(true)},
        {pictures::kMainMenuCaptionRight, CaptionOrnament(false)},
        // The sub-screen's back button.
        {pictures::kMainMenuBackButton,
         StateCels([](Look look) { return PushButton(128, 28, look, "Back", 7); })},
    };
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
