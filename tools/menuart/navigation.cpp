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
enum class Scene { Hearts, CrazyEights, GoFish, OldMaid, Design };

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

// The room: lit baize inside a dark wooden frame, the product's name carved at the top.
Picture Background() {
    constexpr int w = 800, h = 600;
    return Draw(w, h, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, w, h);
        VerticalGradient(cr, 0, h, look::kWoodLight, look::kWood);
        cairo_fill(cr);
        // Wood grain.
        for (int i = 0; i < 60; ++i) {
            const double y = i * 10.0 + 3 * std::sin(i * 1.7);
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, 260, y + 4 * std::sin(i), 540, y - 4 * std::cos(i), w, y + 2);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.06 + 0.04 * ((i * 7) % 3));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // The baize, lit from above the wheel.
        const double x0 = 18, y0 = 140, x1 = w - 18, y1 = 555;
        RoundedRect(cr, x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, 26);
        SetColour(cr, look::kGoldDark);
        cairo_fill(cr);
        RoundedRect(cr, x0, y0, x1 - x0, y1 - y0, 22);
        cairo_pattern_t* light = cairo_pattern_create_radial(400, 300, 20, 400, 330, 470);
        const Colour centre = Mix(look::kBaizeLight, look::kCream, 0.08);
        const Colour edge = Mix(look::kBaize, look::kInk, 0.45);
        cairo_pattern_add_color_stop_rgb(light, 0, centre.R(), centre.G(), centre.B());
        cairo_pattern_add_color_stop_rgb(light, 0.55, look::kBaize.R(), look::kBaize.G(), look::kBaize.B());
        cairo_pattern_add_color_stop_rgb(light, 1, edge.R(), edge.G(), edge.B());
        cairo_set_source(cr, light);
        cairo_fill(cr);
        // Felt texture: a fine, even speckle.
        for (int y = 150; y < 550; y += 3)
            for (int x = 24 + (y % 2); x < w - 24; x += 3) {
                const unsigned hash = static_cast<unsigned>(x * 73856093u ^ y * 19349663u);
                if (hash % 5 != 0) continue;
                cairo_rectangle(cr, x, y, 1, 1);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
                cairo_fill(cr);
            }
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
        {3100916, Scene::Hearts, "Hearts"},
        {3100911, Scene::CrazyEights, "Crazy Eights"},
        {3100915, Scene::GoFish, "Go Fish"},
        {3100919, Scene::OldMaid, "Old Maid"},
    };
    for (const Game& game : games)
        if (!WriteLoops(folder, game.view, GamePicture(game.scene, game.title, 0), true)) return false;
    // The plain designs for entries without a picture of their own: one loop each.
    std::vector<std::vector<Cel>> designs;
    for (int design = 0; design < 4; ++design) designs.push_back(ButtonCels(Scene::Design, "", design));
    if (!WriteLoops(folder, pictures::kMainMenuDesigns, designs, true)) return false;
    if (!WriteLoops(folder, pictures::kMainMenuBackground, {{{Background()}}}, true)) return false;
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
