// Drawing helpers of the menu-art tool over the shared ones: centred text, push buttons with
// their state cels, and writing a sprite of several loops.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/look/drawing.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace menuart {

using look::Colour;
using look::Draw;
using look::Mix;
using look::RoundedRect;
using look::SetColour;
using look::VerticalGradient;

using Cel = look::PlacedCel;

// Cels of the button states, in the engine's order: normal, pressed, disabled, highlighted.
enum Look { kNormal, kPressed, kDisabled, kHighlighted };

// A dialog's frame: deep-blue panel with a wooden title band, a gold rule under it.
void DrawDialogFrame(cairo_t* cr, int width, int height);
// A wooden panel with a gold edge, the table's look for what lies on the felt.
void WoodPanel(cairo_t* cr, double x, double y, double w, double h, double radius);
void Text(cairo_t* cr, const char* text, double cx, double cy, double size, const Colour& colour, bool bold);
// A rounded push button: light top edge, darker border; pressed sits a pixel lower and darker,
// the rollover is lighter, the disabled one faded.
Picture PushButton(int width, int height, Look look, const char* caption, double radius);
std::vector<Cel> StateCels(const std::function<Picture(Look)>& draw);
// The ink of a table button's drawing and caption: cream, faded when disabled.
Colour ButtonInk(Look look);
// A circle of two arrows, each half of it ending in a head: the cards turned back or dealt again.
void TurnArrows(cairo_t* cr, double cx, double cy, double r, const Colour& ink);
// One sprite (".tex") per picture number, each list of cels its loop 0.
bool WriteSprite(const std::filesystem::path& folder, int number, const std::vector<Cel>& cels);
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
