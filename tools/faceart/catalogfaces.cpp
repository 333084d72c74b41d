/*
 * Draws a small picture of a face for each item in a table and writes them all as numbered
 * sprites. WriteCatalogueFaces builds the same plain face for every entry, lets the item's dress
 * function change it, draws the figure and then runs the item's over function on top. An entry's
 * place in the table decides its picture number and whether it is drawn in the lower frame, so
 * entries can't be moved freely. The finished pictures also go to the caller's sheet.
 */
#include "tools/faceart/catalogfaces.h"

#include <cmath>
#include <functional>

#include "shell/look/picturenumbers.h"

namespace faceart {

namespace {

constexpr int kSize = 64;
// Equal to the number of entries Items() returns. The drawing loop stops at the smaller of the
// two, so an added entry appears only when this is raised as well.
constexpr int kItems = 35;
// The head's middle and scale in the picture; the hats above it stay inside.
const Frame kFrame{32, 34, 0.82};
// The clothes' items show the collar: the head higher in the picture.
const Frame kLowFrame{32, 22, 0.82};
// Positions in Items(), counted from 0: bow, pearl necklace, scarf and tie. They must follow if
// entries are put in or taken out before them.
constexpr int kFirstClothesItem = 16, kLastClothesItem = 19;
// An oval head at that scale.
constexpr double kRx = 18 * 0.82, kRy = 22.5 * 0.82;
constexpr double kTop = 34 - kRy;

// Fills the current path and outlines it in a shade of the same colour. The stroke clears the
// path, so the next shape starts afresh.
void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    SetColour(cr, c, alpha);
    cairo_fill_preserve(cr);
    SetColour(cr, Shade(c, -0.45), alpha);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void Star(cairo_t* cr, double x, double y, double r, const Colour& c) {
    look::StarPath(cr, x, y, r, r * 0.45);
    Fill(cr, c);
}

// What each item adds to the plain face, and what it draws over the finished face.
struct Item {
    // Called for every item without a check, and calling an empty std::function throws. Items that
    // change nothing on the face therefore use none, not nullptr.
    std::function<void(Face&)> dress;
    // May be null, which means nothing is drawn over the figure.
    std::function<void(cairo_t*)> over;
};

const Colour kGold = look::kGold, kSilver{200, 204, 212}, kRed{180, 40, 50};

// The lambdas capture by value because they are called after this function has returned and its
// locals are gone.
std::vector<Item> Items() {
    const double cx = kFrame.cx;
    auto hat = [](HatStyle style, Colour colour) {
        return [style, colour](Face& f) {
            f.hat = style;
            f.hatColour = colour;
        };
    };
    auto none = [](Face&) {};
    return {
        {none,
         [=](cairo_t* cr) {  // top hat
             cairo_rectangle(cr, cx - 10, kTop - 13, 20, 16);
             Fill(cr, {30, 30, 34});
             cairo_rectangle(cr, cx - 10, kTop - 2, 20, 3);
             SetColour(cr, kRed);
             cairo_fill(cr);
             // The brim comes last and covers the lower edges of the hat's body and of the red
             // band.
             cairo_rectangle(cr, cx - 19, kTop + 1, 38, 3);
             Fill(cr, {30, 30, 34});
         }},
        {hat(HatStyle::Cowboy, {150, 100, 50}), nullptr},
        {none,
         [=](cairo_t* cr) {  // crown
             look::PolygonPath(cr, {{cx - 14, kTop + 4},
                                    {cx - 15, kTop - 10},
                                    {cx - 7, kTop - 3},
                                    {cx, kTop - 13},
                                    {cx + 7, kTop - 3},
                                    {cx + 15, kTop - 10},
                                    {cx + 14, kTop + 4}});
             Fill(cr, kGold);
             for (int k = -1; k <= 1; ++k) {
                 cairo_arc(cr, cx + k * 8, kTop, 1.6, 0, 2 * kPi);
                 // k is 0 only for the middle jewel, which is red; the two outer ones are blue.
                 SetColour(cr, k ? look::kDeepBlueLight : kRed);
                 cairo_fill(cr);
             }
         }},
        {hat(HatStyle::Beret, {150, 40, 46}), nullptr},
        {hat(HatStyle::Cap, {40, 80, 160}), nullptr},
        {hat(HatStyle::Bandana, {180, 40, 50}), nullptr},
        {none,
         [=](cairo_t* cr) {  // wizard cap
             look::PolygonPath(cr, {{cx - 18, kTop + 5}, {cx + 4, kTop - 14}, {cx + 18, kTop + 5}});
             Fill(cr, {70, 50, 140});
             Star(cr, cx - 1, kTop - 3, 3, kGold);
             Star(cr, cx + 7, kTop + 1, 2.5, kGold);
         }},
        {none,
         [=](cairo_t* cr) {  // tiara
             look::PolygonPath(cr, {{cx - 12, kTop + 5},
                                    {cx - 6, kTop - 1},
                                    {cx, kTop - 6},
                                    {cx + 6, kTop - 1},
                                    {cx + 12, kTop + 5},
                                    {cx, kTop + 1}});
             Fill(cr, kSilver);
             cairo_arc(cr, cx, kTop - 1.5, 1.8, 0, 2 * kPi);
             SetColour(cr, look::kDeepBlueLight);
             cairo_fill(cr);
         }},
        {[](Face& f) { f.glasses = GlassesStyle::Round; }, nullptr},
        {[](Face& f) { f.glasses = GlassesStyle::Shades; }, nullptr},
        {[](Face& f) {
             f.glasses = GlassesStyle::Monocle;
             f.glassesColour = look::kGold;
         },
         nullptr},
        {[](Face& f) { f.eyepatch = true; }, nullptr},
        {[](Face& f) { f.beard = BeardStyle::Moustache; }, nullptr},
        {[](Face& f) { f.beard = BeardStyle::Goatee; }, nullptr},
        {[](Face& f) { f.beard = BeardStyle::Full; }, nullptr},
        {[](Face& f) { f.beard = BeardStyle::Mutton; }, nullptr},
        {[](Face& f) { f.collar = Collar::Bow; }, nullptr},
        {[](Face& f) { f.collar = Collar::Vee; },
         [=](cairo_t* cr) {  // pearl necklace, drawn on the lower frame
             // Eleven pearls along a shallow arc, with the angle from -0.85 to 0.85. The middle
             // one hangs lowest, at y 49, and the ends are at about 47.3. The height comes from
             // kLowFrame because this entry is one of the clothes items.
             for (int k = -5; k <= 5; ++k) {
                 const double a = k * 0.17;
                 cairo_arc(cr, cx + 12 * std::sin(a), kLowFrame.cy + 22 + 5 * std::cos(a), 1.4, 0, 2 * kPi);
                 SetColour(cr, look::kCream);
                 cairo_fill(cr);
             }
         }},
        {[](Face& f) { f.collar = Collar::Scarf; }, nullptr},
        {[](Face& f) { f.collar = Collar::Tie; }, nullptr},
        {[](Face& f) {
             f.hairStyle = HairStyle::Curly;
             f.hair = {200, 170, 90};
         },
         nullptr},
        {[](Face& f) {
             f.hairStyle = HairStyle::Mohawk;
             f.hair = {60, 110, 200};
         },
         nullptr},
        {[](Face& f) { f.hairStyle = HairStyle::Ponytail; }, nullptr},
        {[](Face& f) { f.hairStyle = HairStyle::Pigtails; }, nullptr},
        {[](Face& f) { f.noseStyle = 5; }, nullptr},
        {[](Face& f) { f.freckles = true; }, nullptr},
        {[](Face& f) { f.blush = true; }, nullptr},
        {none,
         [=](cairo_t* cr) {  // star earrings
             // The offset of kRx + 1 = 15.76 puts the stars just outside the head's edge on both
             // sides.
             for (int side : {-1, 1}) Star(cr, cx + side * (kRx + 1), kFrame.cy + 9, 3.2, kGold);
         }},
        {none,
         [=](cairo_t* cr) {  // hoop earrings
             for (int side : {-1, 1}) {
                 cairo_arc(cr, cx + side * (kRx + 1), kFrame.cy + 10, 3.5, 0, 2 * kPi);
                 SetColour(cr, kGold);
                 cairo_set_line_width(cr, 1.4);
                 cairo_stroke(cr);
             }
         }},
        {none,
         [=](cairo_t* cr) {  // headband
             // Cairo's angles grow clockwise on the screen, so 1.12 to 1.88 pi passes over the
             // top. The radius is 15.26, less than the head's height, so the band crosses the
             // forehead at y 18.74, below the top of the head at 15.55.
             cairo_arc(cr, cx, kFrame.cy, kRx + 0.5, kPi * 1.12, kPi * 1.88);
             SetColour(cr, kRed);
             cairo_set_line_width(cr, 3.5);
             cairo_stroke(cr);
         }},
        {none,
         [=](cairo_t* cr) {  // flower crown
             const Colour petals[3] = {{230, 120, 160}, {250, 220, 90}, {240, 240, 250}};
             for (int k = -3; k <= 3; ++k) {
                 // Seven flowers spread evenly around 1.5 pi, the top of the head, 0.3 radians
                 // apart.
                 const double a = kPi * 1.5 + k * 0.3;
                 const double x = cx + (kRx + 1) * std::cos(a), y = kFrame.cy - 2 + (kRy - 1) * std::sin(a);
                 for (int p = 0; p < 5; ++p) {
                     // 1.26 is close to a fifth of a full turn, so the five petals stand evenly
                     // around the flower's middle.
                     cairo_arc(cr, x + 2.2 * std::cos(p * 1.26), y + 2.2 * std::sin(p * 1.26), 1.8, 0,
                               2 * kPi);
                     // Adding 3 keeps the index from going negative: k from -3 to 3 picks colours
                     // 0, 1, 2, 0, 1, 2, 0.
                     SetColour(cr, petals[(k + 3) % 3]);
                     cairo_fill(cr);
                 }
                 cairo_arc(cr, x, y, 1.2, 0, 2 * kPi);
                 SetColour(cr, {230, 170, 40});
                 cairo_fill(cr);
             }
         }},
        {none,
         [=](cairo_t* cr) {  // viking helmet
             // The horns are drawn before the dome so that it covers the lower part of their
             // roots.
             for (int side : {-1, 1}) {
                 cairo_move_to(cr, cx + side * 12, kTop + 2);
                 cairo_curve_to(cr, cx + side * 24, kTop, cx + side * 26, kTop - 8, cx + side * 24,
                                kTop - 14);
                 cairo_curve_to(cr, cx + side * 22, kTop - 6, cx + side * 18, kTop - 4, cx + side * 12,
                                kTop - 5);
                 cairo_close_path(cr);
                 Fill(cr, look::kCream);
             }
             cairo_arc(cr, cx, kTop + 8, kRx + 1, kPi, 2 * kPi);
             cairo_close_path(cr);
             Fill(cr, kSilver);
             // The band hides the dome's flat lower edge at kTop + 8, since it reaches from kTop +
             // 6 to kTop + 9.
             cairo_rectangle(cr, cx - kRx - 1, kTop + 6, 2 * kRx + 2, 3);
             Fill(cr, {150, 110, 60});
         }},
        {none,
         [=](cairo_t* cr) {  // chef hat
             cairo_rectangle(cr, cx - 11, kTop - 4, 22, 8);
             Fill(cr, look::kCream);
             // The three puffs form one path and are painted by a single Fill after the loop. The
             // middle one sits 2 higher.
             for (int k = -1; k <= 1; ++k) cairo_arc(cr, cx + k * 7, kTop - 7 - (k ? 0 : 2), 6.5, 0, 2 * kPi);
             Fill(cr, look::kCream);
         }},
        {none,
         [=](cairo_t* cr) {  // halo
             cairo_save(cr);
             cairo_translate(cr, cx, kTop - 6);
             cairo_scale(cr, 1, 0.3);
             cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
             cairo_restore(cr);
             SetColour(cr, kGold);
             cairo_set_line_width(cr, 2.5);
             cairo_stroke(cr);
         }},
        {none,
         [=](cairo_t* cr) {  // devil horns
             for (int side : {-1, 1}) {
                 look::PolygonPath(
                     cr,
                     {{cx + side * 6, kTop + 3}, {cx + side * 15, kTop - 10}, {cx + side * 13, kTop + 5}});
                 Fill(cr, kRed);
             }
         }},
    };
}

}  // namespace

// Appends to sheet without clearing it, so what the caller already put there stays. The pictures
// are added even if writing the sprites then fails; only the result of the writing is returned.
bool WriteCatalogueFaces(const std::filesystem::path& folder, std::vector<Picture>& sheet) {
    const std::vector<Item> items = Items();
    std::vector<look::NumberedSprite> sprites;
    for (int i = 0; i < kItems && i < int(items.size()); ++i) {
        // A new face for each item, so nothing one item changes carries over to the next.
        Face face;
        face.hair = {92, 60, 34};
        face.clothes = {60, 80, 140};
        face.clothesTrim = {236, 228, 208};
        face.collar = Collar::Shirt;
        // Runs after the defaults so that it can replace them: the scarf overrides the shirt
        // collar, the curly hair its brown colour.
        items[size_t(i)].dress(face);
        const Picture picture = look::Draw(kSize, kSize, [&](cairo_t* cr) {
            const bool clothes = i >= kFirstClothesItem && i <= kLastClothesItem;
            DrawFigure(cr, clothes ? kLowFrame : kFrame, face, Expression());
            // Has to follow DrawFigure, or the figure would be painted over the hat or jewellery.
            if (items[size_t(i)].over) items[size_t(i)].over(cr);
        });
        sheet.push_back(picture);
        // The number is the base plus the item's index, so the crown, entry 2, becomes
        // kFacePiecePictures + 2. Each sprite has a single cel at 0, 0.
        sprites.push_back({pictures::kFacePiecePictures + i, {{picture, 0, 0}}});
    }
    return look::WriteSprites(folder, sprites, "faceart", false);
}

}  // namespace faceart
