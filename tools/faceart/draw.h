// The drawing kit of the faces and figures: one set of shaded features (heads, eyes, brows,
// noses, mouths in every speech shape, hair, beards, glasses, clothes) that both the computer
// characters' figures and the face-maker pieces are drawn with, so they share one style.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/look/drawing.h"
#include "tools/look/palette.h"
#include "tools/look/picture.h"

namespace faceart {

using look::Colour;
using look::Mix;
using look::SetColour;

constexpr double kPi = 3.14159265358979323846;

Colour Shade(const Colour& c, double amount);  // < 0 darker, > 0 lighter
// A radial light from the upper left over the current path, filled.
void FillShaded(cairo_t* cr, const Colour& c, double cx, double cy, double r, double light = 0.28);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A canvas the size of a picture; Take returns it as straight-alpha RGBA.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* Cr() { return m_cr; }
    Picture Take();

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    int m_width, m_height;
};

// Keeps (inside) or clears (outside) a pixel rectangle of a picture.
void KeepRect(Picture& p, int left, int top, int right, int bottom);
void ClearRect(Picture& p, int left, int top, int right, int bottom);
Picture MirrorPicture(const Picture& p);

enum class HeadShape { Round, Oval, Long, Square, Wide, Heart };
enum class HairStyle {
    None,
    Bald,  // a fringe of hair at the sides
    Short,
    Crew,
    Parted,
    Curly,
    Afro,
    Bob,
    Long,
    Ponytail,
    Bun,
    Spiky,
    Quiff,
    Mohawk,
    Pigtails,
    Wavy,
    Clown,
};
enum class BeardStyle { None, Moustache, Handlebar, Goatee, Full, Stubble, Long, Mutton };
enum class GlassesStyle { None, Round, Square, HalfMoon, Shades, Cat, Monocle };
enum class HatStyle {
    None,
    Cowboy,
    Tricorn,
    Turban,
    Beanie,
    Fedora,
    Bowler,
    Hood,
    FurCap,
    Helmet,
    Visor,
    Topknot,
    Headphones,
    Bandana,
    Beret,
    Cap,
};
enum class Species { Human, Pig, Dog, Monkey };
enum class Collar { Round, Vee, Shirt, Tie, Bow, Bolo, Turtle, Scarf, Suspenders, Dress, Jacket };

struct Face {
    Species species = Species::Human;
    HeadShape head = HeadShape::Oval;
    Colour skin{236, 190, 156};
    Colour hair{92, 60, 34};
    HairStyle hairStyle = HairStyle::Short;
    Colour eyes{70, 110, 60};
    double eyeSize = 1.0;
    double eyeGap = 1.0;
    int browStyle = 0;  // 0 natural, 1 thin arched, 2 bushy, 3 straight, 4 angled
    Colour brow{70, 46, 28};
    int noseStyle = 0;  // 0 button, 1 long, 2 hooked, 3 broad, 4 pointed, 5 clown
    Colour lips{192, 96, 90};
    double mouthWidth = 1.0;
    BeardStyle beard = BeardStyle::None;
    Colour beardColour{92, 60, 34};
    GlassesStyle glasses = GlassesStyle::None;
    Colour glassesColour{40, 40, 44};
    HatStyle hat = HatStyle::None;
    Colour hatColour{60, 60, 70};
    Collar collar = Collar::Round;
    Colour clothes{60, 80, 140};
    Colour clothesTrim{230, 220, 200};
    bool lashes = false;
    bool earrings = false;
    bool eyepatch = false;
    bool freckles = false;
    bool wrinkles = false;
    bool blush = false;
    bool glowEyes = false;
    double headScale = 1.0;
    // The lid is painted in skin colour over a closing eye (a face piece leaves it open).
    bool skinLids = true;
};

// Everything that moves: a speech shape (0 to 14), how far the eyes are shut (0 to 1), brows.
struct Expression {
    int mouth = 0;
    double blink = 0;
    int brow = 0;  // 0 level, 1 raised, 2 knit
    // Where the eyes look, in pixels.
    double gazeX = 0, gazeY = 0;
};

enum class Held { None, Open, Fist, Thumb, Mug, Food, Pointer, Glove };
enum class Overlay { None, Sleep, Hearts, Sparkles, Stars, Bolts, Splat, Puffs, Bubble, Notes };

// One frame of an animation: the head moved and turned, a hand with what it holds, an overlay.
struct Pose {
    Expression e;
    double headDx = 0, headDy = 0, tilt = 0;
    double bodyDy = 0;
    Held held = Held::None;
    double handX = 0, handY = 0;
    Colour prop{200, 60, 50};
    Overlay overlay = Overlay::None;
    double phase = 0;  // 0 to 1: how far the overlay has grown
    bool flash = false;
};

double BlinkOfCel(int cel);

// The parts, in the face's frame: (cx, cy) is the head centre, s the scale (1 = the figure's).
struct Frame {
    double cx, cy, s;
};

void DrawTorso(cairo_t* cr, const Frame& f, const Face& face);
void DrawClothes(cairo_t* cr, const Frame& f, const Face& face);
void DrawNeck(cairo_t* cr, const Frame& f, const Face& face);
void DrawHairBack(cairo_t* cr, const Frame& f, const Face& face);
void DrawEars(cairo_t* cr, const Frame& f, const Face& face);
void DrawHead(cairo_t* cr, const Frame& f, const Face& face, double jaw);
void DrawEye(cairo_t* cr, const Frame& f, const Face& face, bool left, double blink, int layer,
             double gazeX = 0, double gazeY = 0);
void DrawBrow(cairo_t* cr, const Frame& f, const Face& face, bool left, int shape);
void DrawNose(cairo_t* cr, const Frame& f, const Face& face);
// layer: -1 all, 0 lips, 1 teeth, 2 inside
void DrawMouth(cairo_t* cr, const Frame& f, const Face& face, int shape, int layer);
void DrawBeard(cairo_t* cr, const Frame& f, const Face& face, int shape);
void DrawHairFront(cairo_t* cr, const Frame& f, const Face& face);
void DrawHat(cairo_t* cr, const Frame& f, const Face& face);
void DrawGlasses(cairo_t* cr, const Frame& f, const Face& face);
void DrawExtras(cairo_t* cr, const Frame& f, const Face& face);

// The whole figure with an expression, or in a pose.
void DrawFigure(cairo_t* cr, const Frame& f, const Face& face, const Expression& e);
void DrawPosedFigure(cairo_t* cr, const Frame& f, const Face& face, const Pose& pose);

}  // namespace faceart
