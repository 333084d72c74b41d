// Build-time tool: draws the credits room's pictures into a folder for the main archive.
//
//   creditsart OUTPUT_FOLDER DEJAVU_FOLDER
//
// 3101100 is the room's background, a deep-blue panel in a wooden frame; 3101101 the tall
// credits picture that scrolls over it: cream text on a clear ground, gold headings.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "shell/look/picturenumbers.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace {

// Both pictures share this width, but only the background has this height: DrawCredits works out
// its own from the list of lines.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kBackground = pictures::kCreditsBackground;
constexpr int kCredits = pictures::kCreditsPage;

// A line's style is the key StyleOf uses to pick its font, size, row height and colour. Gap takes
// up height without drawing anything.
enum class Style { Title, Heading, Name, Line, Small, Gap };

struct CreditLine {
    Style style;
    // UTF-8, as cairo_show_text requires, with non-ASCII characters written as byte escapes. A \x
    // escape takes in every hex digit that follows it, so a literal is split where a digit comes
    // straight after one, as in the year ranges.
    const char* text;
};

// clang-format off
const CreditLine kLines[] = {
    {Style::Title,   "Dravo Card Games Vol. 2"},
    {Style::Line,    "Hearts \xc2\xb7 Crazy Eights \xc2\xb7 Go Fish \xc2\xb7 Old Maid"},
    {Style::Gap,     ""},
    {Style::Heading, "Made by"},
    {Style::Name,    "The Dravo Card Games project's contributors"},
    {Style::Line,    "Design, programming, rules and computer players,"},
    {Style::Line,    "pictures, music, sounds and the characters' lines"},
    {Style::Gap,     ""},
    {Style::Heading, "Fonts"},
    {Style::Name,    "DejaVu fonts"},
    {Style::Line,    "Stepan Roh and the DejaVu authors"},
    {Style::Small,   "Copyright \xc2\xa9 2003 Bitstream, Inc.; DejaVu changes are in the public domain"},
    {Style::Small,   "Bitstream Vera licence (Debian fonts-dejavu-core, fonts-dejavu-extra)"},
    {Style::Gap,     ""},
    {Style::Heading, "Playing cards"},
    {Style::Name,    "KDE card decks (kdegames-card-data-kf5)"},
    {Style::Line,    "Standard: John Fitzgibbon and the KDE card-deck authors"},
    {Style::Line,    "Nicu White, Paris, Ancient Egyptians, Oxygen, Oxygen Air"},
    {Style::Line,    "(Eugene Trounev), Oxygen White, Dondorf, Jolly Royal"},
    {Style::Line,    "Penguins: DJ Delorie, Markus F.X.J. Oberhumer, Matthew Woehlke;"},
    {Style::Line,    "Tux by Larry Ewing, Simon Budig and Anja Gerwinski"},
    {Style::Small,   "\xc2\xa9 1996\xe2\x80\x93" "2013 The K Desktop Environment project; GPL-2+, Penguins GPL-3+"},
    {Style::Gap,     ""},
    {Style::Name,    "AisleRiot card themes (gnome-cards-data)"},
    {Style::Line,    "Jonathan Blandford, Anders Carlsson, Neil Roberts,"},
    {Style::Line,    "Christian Persch and the AisleRiot authors"},
    {Style::Small,   "\xc2\xa9 1998\xe2\x80\x93" "2011; GPL-3+"},
    {Style::Gap,     ""},
    {Style::Heading, "Voices"},
    {Style::Name,    "eSpeak NG speech synthesiser (espeak-ng)"},
    {Style::Line,    "Jonathan Duddington, Reece H. Dunn and the eSpeak NG contributors"},
    {Style::Small,   "GPL-3+"},
    {Style::Gap,     ""},
    {Style::Heading, "Built with"},
    {Style::Line,    "SDL2 (zlib licence) \xc2\xb7 OpenAL Soft (LGPL-2+) \xc2\xb7 Ogg Vorbis (BSD)"},
    {Style::Line,    "FreeType (FreeType licence) \xc2\xb7 zlib \xc2\xb7 Cairo and librsvg (LGPL)"},
    {Style::Gap,     ""},
    {Style::Gap,     ""},
    {Style::Heading, "Thank you for playing!"},
};
// clang-format on

struct Faces {
    // Every handle starts null so that the destructor can tell what Open managed to create, even
    // when it stopped half way. The object owns all of them, so pass it by reference: a copy would
    // release the same handles again.
    FT_Library library = nullptr;
    FT_Face serifBold = nullptr;
    FT_Face sans = nullptr;
    FT_Face sansBold = nullptr;
    cairo_font_face_t* heading = nullptr;
    cairo_font_face_t* body = nullptr;
    cairo_font_face_t* bodyBold = nullptr;

    // Stops at the first failure and returns false without cleaning up; whatever was already
    // opened stays in the members for the destructor to release.
    bool Open(const std::string& folder) {
        if (FT_Init_FreeType(&library)) return false;
        auto load = [&](const char* file, FT_Face& face) {
            // Index 0 selects the first face in the font file, and FreeType reports success as 0.
            return FT_New_Face(library, (folder + "/" + file).c_str(), 0, &face) == 0;
        };
        if (!load("DejaVuSerif-Bold.ttf", serifBold) || !load("DejaVuSans.ttf", sans) ||
            !load("DejaVuSans-Bold.ttf", sansBold))
            return false;
        // The Cairo face refers to the FreeType face without taking it over, so both are kept as
        // members and released separately.
        heading = cairo_ft_font_face_create_for_ft_face(serifBold, 0);
        body = cairo_ft_font_face_create_for_ft_face(sans, 0);
        bodyBold = cairo_ft_font_face_create_for_ft_face(sansBold, 0);
        return true;
    }
    // Release runs opposite to creation. The Cairo faces go first because they point at the
    // FreeType faces, and the library goes last because FT_Done_FreeType also discards faces still
    // open, which would leave the FT_Done_Face calls with dead handles.
    ~Faces() {
        for (cairo_font_face_t* face : {heading, body, bodyBold})
            if (face) cairo_font_face_destroy(face);
        for (FT_Face face : {serifBold, sans, sansBold})
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

using look::SetColour;

// Cairo's premultiplied pixels as straight RGBA.
Picture FromSurface(cairo_surface_t* surface) {
    // Cairo may hold back drawing, so the surface has to be flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);
    Picture out;
    // The stride is passed apart from the width because a Cairo row can be longer than its visible
    // pixels. The surface stays the caller's to destroy.
    CopySurfaceToPicture(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                         cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                         out);
    return out;
}

// The background is written with a palette: a plane finds its opaque area by the pixel query,
// which knows palette pixels only. The credits keep their direct colours.
bool WriteSprite(const std::string& folder, int number, const Picture& picture, bool indexed) {
    TEX tex;
    // The palette is made from this picture's own pixels, and before AddCel, which stores the cel
    // as indexed.
    if (indexed) {
        tex.AddColors(picture.pixels.data(), picture.width, picture.height);
        tex.BuildPalette();
    }
    tex.AddCel(picture.pixels.data(), picture.width, picture.height,
               indexed ? REC_INDEXED_ALPHA : TEX_KIND_DIRECT, false);
    const std::vector<uint8_t> bytes = tex.ToBytes();
    // The picture number is the whole file name, so 3101100 becomes 3101100.tex.
    const std::string path = folder + "/" + std::to_string(number) + ".tex";
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "creditsart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Paints from back to front: wood over the whole canvas, grain, the panel that hides the grain in
// the middle, then the gold line and the top edge. Changing the order would let the grain show on
// the panel.
Picture DrawBackground() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // Wooden frame with a little grain.
    SetColour(cr, look::kWood);
    cairo_paint(cr);
    // One-pixel dark lines on every third row. Two sines of different period vary their strength
    // without random numbers, so each run draws the same grain. At y = 0 the alpha is 0.08 + 0.04
    // * sin(1.3), about 0.12; the sum can dip to about -0.01, which Cairo clamps to 0.
    for (int y = 0; y < kHeight; y += 3) {
        const double shade = 0.05 * std::sin(y * 0.37) + 0.04 * std::sin(y * 0.11 + 1.3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.08 + shade);
        cairo_rectangle(cr, 0, y, kWidth, 1);
        cairo_fill(cr);
    }
    // The deep-blue panel, lit from the middle.
    const double inset = 18;
    // The light runs from radius 40 to 520 (800 * 0.65). The panel's corners lie about 475 from
    // the centre, so they come close to the darkest stop without reaching it.
    cairo_pattern_t* light = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 40, kWidth / 2.0,
                                                         kHeight / 2.0, kWidth * 0.65);
    cairo_pattern_add_color_stop_rgb(light, 0, look::kDeepBlueLight.R(), look::kDeepBlueLight.G(),
                                     look::kDeepBlueLight.B());
    cairo_pattern_add_color_stop_rgb(light, 1, look::kDeepBlue.R() * 0.6, look::kDeepBlue.G() * 0.6,
                                     look::kDeepBlue.B() * 0.6);
    cairo_rectangle(cr, inset, inset, kWidth - 2 * inset, kHeight - 2 * inset);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // Gold line round the panel, a light top edge on the frame.
    cairo_set_line_width(cr, 2);
    SetColour(cr, look::kGold);
    // A 2-pixel stroke is centred on its path, so with the path at 23 the line covers pixels 22
    // and 23, leaving 4 pixels of blue outside it.
    cairo_rectangle(cr, inset + 5, inset + 5, kWidth - 2 * inset - 10, kHeight - 2 * inset - 10);
    cairo_stroke(cr);
    SetColour(cr, look::kWoodLight, 0.9);
    cairo_rectangle(cr, 0, 0, kWidth, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The pixels must be copied out before the surface is destroyed, since the surface owns that
    // memory.
    Picture picture = FromSurface(surface);
    cairo_surface_destroy(surface);
    return picture;
}

struct Measure {
    // Borrowed from Faces, which must outlive the Measure.
    cairo_font_face_t* face;
    double size;
    double advance;  // line height
    look::Colour colour;
};

// DrawCredits asks here both when it adds up the height and when it places the text, so the two
// passes agree on every row.
Measure StyleOf(const Faces& faces, Style style) {
    switch (style) {
        case Style::Title:
            return {faces.heading, 40, 64, look::kGold};
        case Style::Heading:
            return {faces.heading, 26, 44, look::kGold};
        case Style::Name:
            return {faces.bodyBold, 19, 30, look::kCream};
        case Style::Line:
            return {faces.body, 17, 26, look::kCream};
        case Style::Small:
            return {faces.body, 14, 22, look::Colour{214, 206, 184}};
        // Only the row height of 30 matters for a gap, as DrawCredits skips it before using the
        // font or colour.
        case Style::Gap:
        default:
            return {faces.body, 17, 30, look::kCream};
    }
}

Picture DrawCredits(const Faces& faces) {
    // A first pass adds up the row heights so the surface can be made tall enough before drawing.
    // The present list gives 1192, which with 20 above and 20 below makes a picture 1232 high;
    // lines can be added without touching any size.
    double height = 20;
    for (const CreditLine& line : kLines) height += StyleOf(faces, line.style).advance;
    const int h = int(std::ceil(height)) + 20;
    // A new ARGB32 surface starts fully transparent, which is what leaves the ground clear.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, h);
    cairo_t* cr = cairo_create(surface);
    double y = 20;
    for (const CreditLine& line : kLines) {
        const Measure m = StyleOf(faces, line.style);
        // Moves y to the bottom of this row before drawing. The title's row ends at 20 + 64 = 84,
        // and its baseline lies 0.3 of the row higher, at 64.8, rounded to 65. Gaps are skipped
        // only after this step, so they still push later lines down.
        y += m.advance;
        if (line.style == Style::Gap) continue;
        cairo_set_font_face(cr, m.face);
        cairo_set_font_size(cr, m.size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.text, &extents);
        // Centres by the advance width. Nothing wraps or shrinks, so a line wider than 800 would
        // start left of the picture and be cut at both ends.
        const double x = std::round((kWidth - extents.x_advance) / 2);
        const double base = std::round(y - m.advance * 0.3);
        // A soft shadow keeps the text readable over the lit middle of the panel.
        cairo_move_to(cr, x + 1.5, base + 1.5);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_show_text(cr, line.text);
        // cairo_show_text leaves the current point at the end of the text, so the coloured copy
        // needs its own move back to the start.
        cairo_move_to(cr, x, base);
        SetColour(cr, m.colour);
        cairo_show_text(cr, line.text);
        if (line.style == Style::Heading) {
            // A short gold rule under each heading.
            const double rule = 120;
            SetColour(cr, look::kGoldDark);
            // For a heading of size 26 the rule starts 13 below the baseline and spills about 2
            // pixels into the next row. Under the last heading it falls in the bottom margin.
            cairo_rectangle(cr, std::round((kWidth - rule) / 2), std::round(base + m.size * 0.5), rule, 2);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    Picture picture = FromSurface(surface);
    cairo_surface_destroy(surface);
    return picture;
}

}  // namespace

// Returns 2 for wrong usage, 1 when a step fails and 0 once both pictures are written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: creditsart OUTPUT_FOLDER DEJAVU_FOLDER\n");
        return 2;
    }
    if (!look::EmptyOutputFolder(argv[1], {"tex"}, "creditsart")) return 1;
    // Opened before anything is drawn, so a wrong font folder stops the tool before it writes a
    // picture. The object lives to the end of main, past DrawCredits, which borrows its faces.
    Faces faces;
    if (!faces.Open(argv[2])) {
        std::fprintf(stderr, "creditsart: cannot open the DejaVu faces in %s\n", argv[2]);
        return 1;
    }
    if (!WriteSprite(argv[1], kBackground, DrawBackground(), true)) return 1;
    if (!WriteSprite(argv[1], kCredits, DrawCredits(faces), false)) return 1;
    return 0;
}
