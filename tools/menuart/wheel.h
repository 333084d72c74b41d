// The main menu's wheel pictures, shared by the menu-art tool (the plain designs) and each
// game's art tool (the game's own picture): a framed panel of lit baize with the game's scene
// and its title, in the button's state cels and the preview strip's two sizes.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/menuart/drawing.h"

namespace menuart {

// The wheel's middle button; its neighbours show the disabled cel, smaller and set back.
constexpr int kWheelButtonWidth = 346;
constexpr int kWheelButtonHeight = 220;

// The suits as DejaVu draws them.
inline const char* const kSpade = "\u2660";
inline const char* const kHeart = "\u2665";
inline const char* const kDiamond = "\u2666";
inline const char* const kClub = "\u2663";

bool IsRedSuit(const char* suit);

// One playing card, its top-left corner at the origin of the current transformation.
void PlayingCard(cairo_t* cr, double w, double h, const char* rank, const char* suit);

struct FanCard {
    const char* rank;
    const char* suit;
};

// A fan of cards about a point below their middle.
void Fan(cairo_t* cr, double cx, double cy, double cardWidth, const std::vector<FanCard>& cards,
         double spread);

// One card of the given width centred on (cx, cy), turned by angle (radians).
void CardAt(cairo_t* cr, double cx, double cy, double cardWidth, double angle, const FanCard& card);
// Cards laid flat in a straight row from left to right, each step further along and dy lower.
void Row(cairo_t* cr, double x, double y, double cardWidth, const std::vector<FanCard>& cards, double step,
         double dy = 0);
// A face-down card of the given width centred on (cx, cy), turned by angle.
void CardBack(cairo_t* cr, double cx, double cy, double cardWidth, double angle);
// A round gold token with a word or number on it.
void Token(cairo_t* cr, double cx, double cy, double radius, const char* text);
// A small gold label on a dark band, centred on (cx, cy).
void Label(cairo_t* cr, double cx, double cy, double size, const char* text);

// What a game's picture shows in its oval of baize, centred on (cx, cy); scale is 1 on the
// middle button.
using WheelScene = std::function<void(cairo_t* cr, double cx, double cy, double scale)>;

// The button cels: normal, pressed, disabled (smaller, centred on the same point once the
// wheel sets it 25 pixels lower), highlighted.
std::vector<Cel> WheelButtonCels(const WheelScene& scene, const char* title);
// The game's wheel picture: loop 0 the button's cels, loop 1 the centre preview, loop 2 the
// side preview.
bool WriteWheelPicture(const std::filesystem::path& folder, int number, const WheelScene& scene,
                       const char* title);

}  // namespace menuart
