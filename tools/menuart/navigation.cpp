// The main menu's pictures: its table background, the plain button designs (each game's art
// tool draws the game's wheel picture), the arrows, the preview strip with its ornaments, the
// caption ornaments and the back button.
#include <cmath>
#include <string>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace menuart {

namespace {

// A plain design for entries without a picture of their own: a large suit.
WheelScene DesignScene(int design) {
    return [design](cairo_t* cr, double cx, double cy, double scale) {
        const char* suits[4] = {kSpade, kHeart, kClub, kDiamond};
        const char* suit = suits[design % 4];
        Text(cr, suit, cx, cy, 90 * scale, IsRedSuit(suit) ? Colour{178, 24, 36} : look::kCream, false);
    };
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
            const Colour c = IsRedSuit(suits[i]) ? look::kWineLight : look::kCream;
            Text(cr, suits[i], 60 + i * 34, 70, 26, c, false);
            Text(cr, suits[3 - i], 638 + i * 34, 70, 26,
                 IsRedSuit(suits[3 - i]) ? look::kWineLight : look::kCream, false);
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
            const Colour c = IsRedSuit(suits[i]) ? look::kWineLight : look::kInk;
            cairo_push_group(cr);
            Text(cr, suits[i], at[i][0], at[i][1], 54, c, false);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.14);
        }
    });
}

// A soft gold halo the size of the wheel's middle button, with a thin rim.
Picture WheelHalo() {
    constexpr int w = kWheelButtonWidth + 24, h = kWheelButtonHeight + 24;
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

// The rail the lower previews stand on, along the strip's last rows: it starts below them (the
// strip stands at y 510, the lower previews at 505 are 34 high), so it cuts none of them.
std::vector<Cel> Strip() {
    return {{Draw(742, 40, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 30.5, 741, 8.5, 4);
        VerticalGradient(cr, 30, 39, look::kWoodLight, look::kWood);
        cairo_fill_preserve(cr);
        SetColour(cr, look::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 6, 31, 730, 1);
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
    // The plain designs for entries without a picture of their own: one loop each.
    std::vector<std::vector<Cel>> designs;
    for (int design = 0; design < 4; ++design) designs.push_back(WheelButtonCels(DesignScene(design), ""));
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
