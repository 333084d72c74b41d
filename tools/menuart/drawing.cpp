/*
 * Draws the shapes the menu pictures share and turns finished cels into numbered sprite files.
 * PushButton paints one state of a button, StateCels runs such a painter for the four states in
 * engine order, and WriteSprite hands the cels to WriteLoops as a single loop. WriteLoops gathers
 * colours, builds the palette, adds the cels and writes the bytes. It remembers the paths it was
 * given until the program ends, so a picture number can be used once per folder.
 */
#include "tools/menuart/drawing.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "shell/look/dialogmetrics.h"

namespace menuart {

namespace {
constexpr int kIndexedWithAlpha = 4;
}  // namespace

Colour ButtonInk(Look look) {
    return look == kDisabled ? Mix(look::kCream, look::kWood, 0.55) : look::kCream;
}

void TurnArrows(cairo_t* cr, double cx, double cy, double r, const Colour& ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2.2);
    for (int half = 0; half < 2; ++half) {
        // Each arc stops 0.35 radians short of its half circle at both ends, which leaves room for
        // the heads: half 0 runs from 0.35 to about 2.79, half 1 from about 3.49 to 5.93.
        const double start = half * M_PI + 0.35, end = start + M_PI - 0.7;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, start, end);
        cairo_stroke(cr);
        const double hx = cx + r * std::cos(end), hy = cy + r * std::sin(end);
        // (tx, ty) is the direction the arc travels at its end, and (nx, ny) points outward from
        // the centre. The tip lies 4 pixels ahead and the base 1 pixel behind, 4 to each side, so
        // a head is 5 long and 8 wide whatever r is.
        const double tx = -std::sin(end), ty = std::cos(end);
        const double nx = std::cos(end), ny = std::sin(end);
        cairo_move_to(cr, hx + 4 * tx, hy + 4 * ty);
        cairo_line_to(cr, hx + 4 * nx - 1 * tx, hy + 4 * ny - 1 * ty);
        cairo_line_to(cr, hx - 4 * nx - 1 * tx, hy - 4 * ny - 1 * ty);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, const Colour& colour, bool bold) {
    look::CentredText(cr, text, cx, cy, size, colour, colour, 0, bold);
}

// A dialog: deep-blue panel with a wooden title band, a gold rule under it and an even margin.
void WoodPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The shadow reaches 1 pixel right of the given box and 2 below it, and the caller must leave
    // that room: ScorePanel passes width - 2 and height - 2.
    RoundedRect(cr, x + 1, y + 2, w, h, radius);
    SetColour(cr, look::kInk, 0.4);
    cairo_fill(cr);
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    VerticalGradient(cr, y, y + h, look::kWoodLight, look::kWood);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void DrawDialogFrame(cairo_t* cr, int width, int height) {
    RoundedRect(cr, 0.5, 0.5, width - 1, height - 1, 8);
    VerticalGradient(cr, 0, height, look::kDeepBlueLight, look::kDeepBlue);
    cairo_fill_preserve(cr);
    SetColour(cr, look::kGold);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    // The title band is a plain rectangle, so it is clipped to the rounded frame to keep its
    // corners inside. The restore below drops the clip again.
    RoundedRect(cr, 1, 1, width - 2, height - 2, 8);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, width, dialoglook::kTitleBandHeight);
    VerticalGradient(cr, 0, dialoglook::kTitleBandHeight, look::kWoodLight, look::kWood);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 1, dialoglook::kTitleBandHeight, width - 2, 1);
    SetColour(cr, look::kGold, 0.8);
    cairo_fill(cr);
}

// A rounded push button: light top edge, darker border; pressed sits a pixel lower and darker,
// the rollover is lighter, the disabled one faded.
Picture PushButton(int width, int height, Look look, const char* caption, double radius) {
    return Draw(width, height, [&](cairo_t* cr) {
        const double lift = look == kPressed ? 1 : 0;
        Colour top =
            look == kHighlighted ? Mix(look::kDeepBlueLight, look::kCream, 0.18) : look::kDeepBlueLight;
        Colour bottom = look == kHighlighted ? look::kDeepBlueLight : look::kDeepBlue;
        if (look == kPressed) {
            top = Mix(look::kDeepBlue, look::kInk, 0.2);
            bottom = Mix(look::kDeepBlueLight, look::kInk, 0.3);
        }
        const double alpha = look == kDisabled ? 0.55 : 1;
        // Soft shadow.
        RoundedRect(cr, 1.5, 2.5, width - 3, height - 3, radius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * alpha);
        cairo_fill(cr);
        // The body is 3 shorter than the picture so that the pressed one can move down inside it:
        // at height 28 it spans 0.5 to 25.5, pressed 1.5 to 26.5, while the shadow stays at 2.5 to
        // 27.5.
        RoundedRect(cr, 0.5, 0.5 + lift, width - 2, height - 3, radius);
        VerticalGradient(cr, lift, height - 2 + lift, top, bottom, alpha);
        cairo_fill_preserve(cr);
        SetColour(cr, look == kHighlighted ? look::kGold : Mix(look::kDeepBlue, look::kInk, 0.5), alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Light top edge.
        cairo_move_to(cr, radius + 1, 1.5 + lift);
        cairo_line_to(cr, width - radius - 2, 1.5 + lift);
        SetColour(cr, look::kCream, look == kPressed ? 0.15 : 0.45 * alpha);
        cairo_stroke(cr);
        // A null caption leaves the face blank, as SymbolButton needs it. The text is centred on
        // the body, not the picture: the body spans 0.5 to width - 1.5, and its middle is (width -
        // 1) / 2.
        if (caption)
            Text(cr, caption, (width - 1) / 2.0, (height - 2) / 2.0 + lift, 13,
                 look == kDisabled      ? Mix(look::kCream, look::kDeepBlue, 0.5)
                 : look == kHighlighted ? look::kGold
                                        : look::kCream,
                 true);
    });
}

std::vector<Cel> StateCels(const std::function<Picture(Look)>& draw) {
    std::vector<Cel> cels;
    for (Look look : {kNormal, kPressed, kDisabled, kHighlighted}) cels.push_back({draw(look)});
    return cels;
}

bool WriteSprite(const std::filesystem::path& folder, int number, const std::vector<Cel>& cels) {
    return WriteLoops(folder, number, {cels});
}

bool WriteLoops(const std::filesystem::path& folder, int number, const std::vector<std::vector<Cel>>& loops,
                bool direct) {
    // Indexed cels with alpha: the engine measures a button's label area on them. Pictures with
    // many shades keep their own colours.
    TEX tex;
    // The shared palette needs the colours of all loops before it is built, hence a first pass
    // over the cels and a second one that adds them.
    if (!direct) {
        for (const std::vector<Cel>& cels : loops)
            for (const Cel& cel : cels)
                tex.AddColors(cel.picture.pixels.data(), cel.picture.width, cel.picture.height);
        tex.BuildPalette();
    }
    for (size_t loop = 0; loop < loops.size(); ++loop) {
        if (loop > 0) tex.NewLoop();
        for (const Cel& cel : loops[loop]) {
            tex.AddCel(cel.picture.pixels.data(), cel.picture.width, cel.picture.height,
                       direct ? TEX_KIND_DIRECT : kIndexedWithAlpha, false);
            tex.SetOrigin(cel.originX, cel.originY);
        }
    }
    const std::string path = (folder / (std::to_string(number) + ".tex")).string();
    // A second drawing of the same picture would silently replace the first.
    static std::set<std::string> written;
    // insert reports false for a path already seen. The path is noted before the write, so a
    // number whose write failed counts as used too.
    if (!written.insert(path).second) {
        std::fprintf(stderr, "menuart: %s is drawn twice\n", path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = tex.ToBytes();
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "menuart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace menuart
