// Drawing helpers of the menu-art tool: Cairo surfaces turned into pictures, rounded shapes,
// gradients, centred text, push buttons with their state cels, and writing a sprite.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace menuart {

using look::Colour;

struct Cel {
    Picture picture;
    int originX = 0;
    int originY = 0;
};

// Cels of the button states, in the engine's order: normal, pressed, disabled, highlighted.
enum Look { kNormal, kPressed, kDisabled, kHighlighted };

Colour Mix(const Colour& a, const Colour& b, double t);
void SetColour(cairo_t* cr, const Colour& c, double alpha = 1);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                      double alpha = 1);
// Runs a drawing on a transparent surface of the size and returns the picture.
Picture Draw(int width, int height, const std::function<void(cairo_t*)>& draw);
void Text(cairo_t* cr, const char* text, double cx, double cy, double size, const Colour& colour, bool bold);
// A rounded push button: light top edge, darker border; pressed sits a pixel lower and darker,
// the rollover is lighter, the disabled one faded.
Picture PushButton(int width, int height, Look look, const char* caption, double radius);
std::vector<Cel> StateCels(const std::function<Picture(Look)>& draw);
// One sprite (".tex") per picture number, each list of cels its loop 0.
bool WriteSprite(const std::filesystem::path& folder, int number, const std::vector<Cel>& cels);
// Several loops of cels.
// Several loops of cels; direct keeps every pixel's own colour instead of a shared palette.
bool WriteLoops(const std::filesystem::path& folder, int number, const std::vector<std::vector<Cel>>& loops,
                bool direct = false);

struct Sprite {
    int number;
    std::vector<Cel> cels;
};
// The main menu's pictures: background, wheel pictures of the games, arrows, strip and ornaments.
bool WriteNavigationSprites(const std::filesystem::path& folder);

}  // namespace menuart
