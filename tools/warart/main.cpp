// Build-time tool: draws the War table's pictures with Cairo in the project's look: the
// battlefield table, both sides' units with an aim and firing cels for each of five aims, their
// wrecks, the marks beside them, the explosions of a hit and of two misses, and the helicopter
// with its turning rotor.
//
//   warart FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Card/war/warpictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace warart {

constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;

// Where a unit's middle lies from its anchor, so that a war's hit lands on it: the game places
// south's units 73 pixels left of and 142 above their hit point, north's 63 and 58.
constexpr int kSouthCentreX = 73, kSouthCentreY = 142;
constexpr int kNorthCentreX = 63, kNorthCentreY = 58;
constexpr int kUnitSize = 84;

// The sides' colours: south olive, north slate.
constexpr Colour kSouthBody{96, 112, 58};
constexpr Colour kSouthDark{58, 70, 34};
constexpr Colour kNorthBody{84, 98, 124};
constexpr Colour kNorthDark{46, 56, 78};
constexpr Colour kFire{250, 196, 84};
constexpr Colour kFireHot{255, 244, 196};
constexpr Colour kEmber{214, 92, 38};
constexpr Colour kSmoke{70, 66, 62};
constexpr Colour kDirt{112, 84, 52};

std::vector<look::NumberedSprite> g_sprites;

void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

void FillKeep(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill_preserve(cr);
}

void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A repeatable pseudo-random stream, so that every build draws the same pictures.
struct Dice {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    }
};

// ---- The table

void TablePicture() {
    Picture table = look::Draw(kTableWidth, kTableHeight, [](cairo_t* cr) {
        cairo_pattern_t* lamp = cairo_pattern_create_radial(400, 280, 60, 400, 300, 520);
        cairo_pattern_add_color_stop_rgb(lamp, 0, look::kBaizeLight.R(), look::kBaizeLight.G(),
                                         look::kBaizeLight.B());
        cairo_pattern_add_color_stop_rgb(lamp, 0.55, look::kBaize.R(), look::kBaize.G(), look::kBaize.B());
        cairo_pattern_add_color_stop_rgb(lamp, 1, look::kBaize.R() * 0.55, look::kBaize.G() * 0.55,
                                         look::kBaize.B() * 0.55);
        cairo_set_source(cr, lamp);
        cairo_paint(cr);
        cairo_pattern_destroy(lamp);
        // The two lanes where the battle's cards are laid, north above south.
        for (const double y : {168.0, 288.0}) {
            look::RoundedRect(cr, 140, y, 280, 108, 12);
            FillKeep(cr, look::kInk, 0.18);
            const double dashes[] = {6, 5};
            cairo_set_dash(cr, dashes, 2, 0);
            Stroke(cr, look::kGold, 1.5, 0.4);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        // The piles' beds.
        for (const double y : {160.0, 300.0}) {
            look::RoundedRect(cr, 30, y, 92, 106, 10);
            FillKeep(cr, look::kWood, 0.35);
            Stroke(cr, look::kGold, 1.2, 0.45);
        }
        // The battlefield: two camps of trodden earth, a hedge of sandbags before each.
        const struct {
            double cy;
            double bags;
        } camps[] = {{118, 182}, {448, 388}};
        for (const auto& camp : camps) {
            Ellipse(cr, 572, camp.cy, 168, 62);
            FillKeep(cr, kDirt, 0.35);
            Stroke(cr, kDirt, 2, 0.35);
            for (int i = 0; i < 13; ++i) {
                const double x = 430 + i * 23;
                Ellipse(cr, x, camp.bags, 11, 6);
                FillKeep(cr, Colour{168, 150, 110}, 0.8);
                Stroke(cr, Colour{96, 82, 58}, 1, 0.8);
            }
        }
        // No-man's-land between them: a few craters.
        Dice dice{0x5EED5u};
        for (int i = 0; i < 9; ++i) {
            const double x = 450 + dice.Next() * 250, y = 222 + dice.Next() * 120, r = 6 + dice.Next() * 9;
            Ellipse(cr, x, y, r * 1.5, r);
            FillKeep(cr, look::kInk, 0.22);
            Stroke(cr, kDirt, 1.5, 0.5);
        }
        // The inlay inside the rail.
        cairo_rectangle(cr, 14.5, 14.5, kTableWidth - 29, kTableHeight - 29);
        Stroke(cr, look::kGold, 1.5, 0.35);
    });
    // The nap and the rail, pixel by pixel.
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < kTableHeight; ++y)
        for (int x = 0; x < kTableWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int((state >> 24) % 7) - 3;
            uint8_t* p = table.At(x, y);
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(int(p[c]) + grain, 0, 255));
            const int edge = std::min(std::min(x, y), std::min(kTableWidth - 1 - x, kTableHeight - 1 - y));
            if (edge < 10) {
                const double shade = 0.6 + 0.04 * edge;
                p[0] = uint8_t(std::clamp(int(look::kWood.r * shade) + grain, 0, 255));
                p[1] = uint8_t(std::clamp(int(look::kWood.g * shade) + grain, 0, 255));
                p[2] = uint8_t(std::clamp(int(look::kWood.b * shade) + grain, 0, 255));
            }
            p[3] = 255;
        }
    Add(WAR_TABLE_PICTURE, {{table, 0, 0}});
}

// ---- Units

// The screen direction of each cel's barrel, in steps of the aim: south's cel 1 looks up, its
// cels 5 and 9 one and two units right, 13 and 17 left; north's look down, 5 and 9 to the
// left, 13 and 17 to the right.
int AimSteps(bool north, int firstCel) {
    const int steps[] = {0, 1, 2, -1, -2};
    const int step = steps[(firstCel - 1) / 4];
    return north ? -step : step;
}

// One unit drawn about the middle of a square of kUnitSize: tracks, hull and a turret whose
// barrel points `steps` units across; flash 1 to 3 is the firing, 0 none.
Picture Unit(bool north, int steps, int flash, bool wreck) {
    return look::Draw(kUnitSize, kUnitSize, [=](cairo_t* cr) {
        const double c = kUnitSize / 2.0;
        const Colour body = wreck ? Colour{58, 54, 50} : north ? kNorthBody : kSouthBody;
        const Colour dark = wreck ? Colour{30, 28, 26} : north ? kNorthDark : kSouthDark;
        // Shadow, tracks and hull.
        Ellipse(cr, c + 2, c + 6, 30, 22);
        Fill(cr, look::kInk, 0.3);
        for (const double side : {-1.0, 1.0}) {
            look::RoundedRect(cr, c + side * 20 - 6, c - 20, 12, 40, 4);
            FillKeep(cr, dark);
            Stroke(cr, look::kInk, 1, 0.6);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, c + side * 20 - 6, c - 17 + i * 7);
                cairo_line_to(cr, c + side * 20 + 6, c - 17 + i * 7);
            }
            Stroke(cr, look::kInk, 1, 0.35);
        }
        look::RoundedRect(cr, c - 15, c - 18, 30, 36, 5);
        look::VerticalGradient(cr, c - 18, c + 18, look::Mix(body, look::kCream, 0.25), body);
        cairo_fill_preserve(cr);
        Stroke(cr, look::kInk, 1.2, 0.7);
        // The barrel: up for south, down for north, swung toward its target.
        const double angle = steps * 0.36;
        const double dx = std::sin(angle) * (north ? -1 : 1), dy = std::cos(angle) * (north ? 1 : -1);
        const double reach = wreck ? 16 : 30;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + dx * reach, c + dy * reach);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, look::kInk, 6.5, 0.85);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + dx * reach, c + dy * reach);
        Stroke(cr, dark, 4);
        Circle(cr, c, c, 10);
        look::VerticalGradient(cr, c - 10, c + 10, look::Mix(body, look::kCream, 0.35), dark);
        cairo_fill_preserve(cr);
        Stroke(cr, look::kInk, 1.2, 0.7);
        // The side's badge on the turret: a gold star.
        if (!wreck) {
            look::StarPath(cr, c, c, 5, 2.2);
            Fill(cr, look::kGold);
        } else {
            // Scorch and smoke of a wreck.
            Dice dice{north ? 77u : 91u};
            for (int i = 0; i < 6; ++i) {
                Circle(cr, c - 12 + dice.Next() * 24, c - 26 + dice.Next() * 18, 5 + dice.Next() * 6);
                Fill(cr, kSmoke, 0.45);
            }
            Circle(cr, c + 4, c - 2, 4);
            Fill(cr, kEmber, 0.8);
        }
        if (flash > 0) {
            const double tipX = c + dx * (reach + 4), tipY = c + dy * (reach + 4);
            const double size = flash == 2 ? 11 : flash == 1 ? 7 : 5;
            look::Glow(cr, tipX, tipY, size * 1.8, kFire, 0.85);
            look::StarPath(cr, tipX, tipY, size, size * 0.45, angle);
            Fill(cr, flash == 3 ? kSmoke : kFireHot, flash == 3 ? 0.6 : 1);
        }
    });
}

void UnitPictures() {
    for (const bool north : {false, true}) {
        const int ox = (north ? kNorthCentreX : kSouthCentreX) - kUnitSize / 2;
        const int oy = (north ? kNorthCentreY : kSouthCentreY) - kUnitSize / 2;
        std::vector<PlacedCel> cels;
        cels.reserve(WAR_UNIT_CELS);
        cels.push_back({Unit(north, 0, 0, false), ox, oy});
        for (int first = 1; first < WAR_UNIT_CELS; first += 4)
            for (int frame = 0; frame < 4; ++frame)
                cels.push_back({Unit(north, AimSteps(north, first), frame, false), ox, oy});
        Add(north ? WAR_UNIT_NORTH : WAR_UNIT_SOUTH, std::move(cels));
        Add(north ? WAR_WRECK_NORTH : WAR_WRECK_SOUTH, {{Unit(north, north ? 1 : -1, 0, true), ox, oy}});
    }
    // The mark beside each unit: a post with a pennant on top and the side's star plate lower
    // down, so that a post standing at the table's top edge still shows its plate.
    Picture mark = look::Draw(26, 70, [](cairo_t* cr) {
        cairo_move_to(cr, 4, 2);
        cairo_line_to(cr, 4, 68);
        Stroke(cr, look::kWoodLight, 2.5);
        cairo_move_to(cr, 5, 4);
        cairo_line_to(cr, 24, 10);
        cairo_line_to(cr, 5, 17);
        cairo_close_path(cr);
        FillKeep(cr, look::kGold);
        Stroke(cr, look::kGoldDark, 1);
        look::RoundedRect(cr, 0, 38, 18, 16, 3);
        FillKeep(cr, look::kDeepBlue);
        Stroke(cr, look::kGoldDark, 1);
        look::StarPath(cr, 9, 46, 5.5, 2.4);
        Fill(cr, look::kGold);
        Ellipse(cr, 4, 67, 4, 2);
        Fill(cr, look::kInk, 0.4);
    });
    Add(WAR_UNIT_MARK, {{mark, 0, 0}});
}

// ---- Explosions

// One cel of an explosion of the given size at stage t (0 to 1): a flash growing into a
// fireball, then smoke that spreads and fades. A miss throws up dirt.
Picture Explosion(double size, double t, bool hit, uint32_t seed) {
    const int side = int(size * 2.4);
    return look::Draw(side, side, [=](cairo_t* cr) {
        const double c = side / 2.0;
        Dice dice{seed};
        const double grow = std::min(1.0, t / 0.45);
        const double fade = t < 0.45 ? 1.0 : 1.0 - (t - 0.45) / 0.55;
        // Smoke and dust, wider as it goes.
        for (int i = 0; i < 9; ++i) {
            const double a = dice.Next() * 2 * M_PI, d = dice.Next() * size * 0.6 * (0.4 + t);
            const double r = size * (0.25 + 0.25 * dice.Next()) * (0.5 + t);
            Circle(cr, c + std::cos(a) * d, c + std::sin(a) * d - t * size * 0.3, r);
            Fill(cr, hit ? kSmoke : kDirt, 0.55 * fade);
        }
        if (!hit) {
            // Clods thrown out.
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + (dice.Next() - 0.5) * 2.2, d = size * (0.3 + 0.9 * t);
                Circle(cr, c + std::cos(a) * d, c + std::sin(a) * d + t * t * size * 0.4,
                       2 + dice.Next() * 2.5);
                Fill(cr, look::Mix(kDirt, look::kInk, 0.3), fade);
            }
        }
        if (t < 0.75) {
            // The fireball: billows about a white-hot core, shrinking as the smoke takes over.
            const double r = size * (hit ? 0.7 : 0.4) * grow * (t < 0.45 ? 1 : 1 - (t - 0.45) / 0.3 * 0.6);
            look::Glow(cr, c, c, r * 1.7, kEmber, 0.6 * fade);
            Dice billows{seed * 7u + 3u};
            for (int i = 0; i < 7; ++i) {
                const double a = billows.Next() * 2 * M_PI, d = r * 0.45 * billows.Next();
                const double br = r * (0.45 + 0.3 * billows.Next());
                const double bx = c + std::cos(a) * d, by = c + std::sin(a) * d;
                cairo_pattern_t* ball = cairo_pattern_create_radial(bx, by, 0, bx, by, br);
                cairo_pattern_add_color_stop_rgba(ball, 0, kFireHot.R(), kFireHot.G(), kFireHot.B(), fade);
                cairo_pattern_add_color_stop_rgba(ball, 0.45, kFire.R(), kFire.G(), kFire.B(), 0.95 * fade);
                cairo_pattern_add_color_stop_rgba(ball, 1, kEmber.R(), kEmber.G(), kEmber.B(), 0.0);
                cairo_set_source(cr, ball);
                Circle(cr, bx, by, br);
                cairo_fill(cr);
                cairo_pattern_destroy(ball);
            }
            // Sparks flying out.
            for (int i = 0; i < 8; ++i) {
                const double a = billows.Next() * 2 * M_PI, d = r * (0.8 + 0.9 * t + 0.4 * billows.Next());
                Circle(cr, c + std::cos(a) * d, c + std::sin(a) * d, 1.6);
                Fill(cr, kFireHot, fade);
            }
        }
    });
}

void ExplosionPictures() {
    const struct {
        int number;
        double size;
        bool hit;
    } kinds[] = {
        {WAR_EXPLOSION_HIT, 58, true}, {WAR_EXPLOSION_MISS1, 30, false}, {WAR_EXPLOSION_MISS2, 26, false}};
    for (const auto& kind : kinds) {
        std::vector<PlacedCel> cels;
        for (int cel = 0; cel < WAR_EXPLOSION_CELS; ++cel) {
            Picture p = Explosion(kind.size, (cel + 0.5) / WAR_EXPLOSION_CELS, kind.hit, 1234u + kind.number);
            // Centred on the point the game gives.
            cels.push_back({p, -p.width / 2, -p.height / 2});
        }
        Add(kind.number, std::move(cels));
    }
}

// ---- Helicopter

// Flying to the left, its rotor blades at one of the cycle's turns.
Picture Helicopter(int turn) {
    return look::Draw(170, 76, [turn](cairo_t* cr) {
        const Colour body{92, 104, 70};
        // Tail boom and tail rotor.
        cairo_move_to(cr, 80, 40);
        cairo_line_to(cr, 152, 34);
        cairo_line_to(cr, 152, 40);
        cairo_line_to(cr, 80, 50);
        cairo_close_path(cr);
        FillKeep(cr, body);
        Stroke(cr, look::kInk, 1.2, 0.7);
        const double tail = (turn % 2) ? 12 : 4;
        Ellipse(cr, 154, 36, tail, 12 - tail / 2);
        Fill(cr, look::kInk, 0.45);
        // Cabin.
        Ellipse(cr, 62, 45, 40, 20);
        look::VerticalGradient(cr, 25, 65, look::Mix(body, look::kCream, 0.3),
                               look::Mix(body, look::kInk, 0.3));
        cairo_fill_preserve(cr);
        Stroke(cr, look::kInk, 1.2, 0.8);
        Ellipse(cr, 40, 40, 16, 10);
        look::VerticalGradient(cr, 30, 50, Colour{200, 226, 240}, Colour{90, 130, 160});
        cairo_fill_preserve(cr);
        Stroke(cr, look::kInk, 1, 0.6);
        look::StarPath(cr, 78, 47, 6, 2.6);
        Fill(cr, look::kGold);
        // Skids.
        cairo_move_to(cr, 30, 70);
        cairo_line_to(cr, 92, 70);
        cairo_move_to(cr, 44, 62);
        cairo_line_to(cr, 44, 70);
        cairo_move_to(cr, 78, 62);
        cairo_line_to(cr, 78, 70);
        Stroke(cr, look::kInk, 2.2, 0.8);
        // Mast and blades, foreshortened as they turn.
        cairo_move_to(cr, 62, 25);
        cairo_line_to(cr, 62, 16);
        Stroke(cr, look::kInk, 3);
        const double spans[] = {76, 44, 10, 44};
        const double span = spans[turn % 4];
        look::RoundedRect(cr, 62 - span, 12, span * 2, 4, 2);
        Fill(cr, look::kInk, 0.75);
        Ellipse(cr, 62, 14, 66, 5);
        Fill(cr, look::kInk, 0.12);
    });
}

void HelicopterPicture() {
    std::vector<PlacedCel> cels;
    // The body rides over the losing side's units.
    for (int turn = 0; turn < WAR_HELICOPTER_CELS; ++turn) cels.push_back({Helicopter(turn), 0, 60});
    Add(WAR_HELICOPTER, std::move(cels));
}

// The main menu's wheel picture: two kings meet in war.
bool WriteWheel(const fs::path& folder) {
    using namespace menuart;
    return WriteWheelPicture(
        folder, WAR_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            Fan(cr, cx, cy, 50 * scale, {{"K", kSpade}, {"K", kHeart}}, 0.5);
            look::Glow(cr, cx, cy - 48 * scale, 26 * scale, kFire, 0.8);
            look::StarPath(cr, cx, cy - 48 * scale, 16 * scale, 7 * scale);
            Fill(cr, kFireHot);
        },
        "War");
}

}  // namespace warart

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: warart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "warart")) return 1;
    warart::TablePicture();
    warart::UnitPictures();
    warart::ExplosionPictures();
    warart::HelicopterPicture();
    if (!look::WriteSprites(folder, warart::g_sprites, "warart", false)) return 1;
    return warart::WriteWheel(folder) ? 0 : 1;
}
