/*
 * Draws the face maker's pieces with the shared drawing kit and stores them in a form the program
 * can load. One builder per category returns numbered pieces, each a set of views made of cels,
 * all painted in the same face box so that they line up when stacked. WriteFacePieces runs the
 * builders, writes the views to an archive, lists the piece numbers in two catalogue files and
 * saves four default faces with their voices. It then composes those defaults, and some
 * pseudo-random faces, from the same pictures in memory. The numbering ties these outputs
 * together: a face record holds piece numbers, and view v of a piece is stored under its number
 * plus v.
 */
#include "tools/faceart/facemakerart.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "tools/faceart/draw.h"

namespace fs = std::filesystem;

namespace faceart {

namespace {

// The head centre sits halfway across the box and 36 pixels down. The pieces share this frame, so
// ComposeFace can lay them over each other at offset zero and they meet correctly; moving it moves
// the artwork but not the literal anchors passed to Paint.
const Frame kFaceFrame{FACE_BOX_WIDTH / 2.0, 36, 1.0};
// The skin tones of cels 0 to 3 of a torso or head.
const Colour kSkins[FACE_SKIN_TONES] = {{242, 204, 176}, {214, 162, 122}, {160, 110, 76}, {106, 70, 48}};

// A view's cels, each the whole face box before trimming.
using View = std::vector<Picture>;
// The number belongs to view 0, and view v is written as number + v. A head has four views and so
// takes number to number + 3, which means neighbouring pieces need numbers at least four apart.
struct Piece {
    int32_t number = 0;
    std::vector<View> views;
};

using Painter = std::function<void(cairo_t*)>;

// A picture of the face box; an empty one keeps one faint pixel at the anchor, so its cel
// still sits where the piece is.
Picture Paint(const Painter& paint, int anchorX, int anchorY) {
    Canvas canvas(FACE_BOX_WIDTH, FACE_BOX_HEIGHT);
    paint(canvas.Cr());
    Picture p = canvas.Take();
    bool empty = true;
    // The pixels are four bytes each with alpha last, so the scan starts at byte 3 and steps by 4,
    // stopping at the first pixel that is not fully transparent.
    for (size_t i = 3; i < p.pixels.size() && empty; i += 4) empty = p.pixels[i] == 0;
    if (empty) p.Set(anchorX, anchorY, 128, 128, 128, 8);
    return p;
}

int32_t PieceNumber(int category, int index) {
    return FacePieceNumber(category, index);
}

// Stretches about the vertical centre line: x becomes cx + factor * (x - cx), so the centre stays
// put. Cairo applies the last call to the coordinates first, which is why the shift to the origin
// comes last. It must be called before drawing.
void HorizontalScale(cairo_t* cr, double factor) {
    cairo_translate(cr, kFaceFrame.cx, 0);
    cairo_scale(cr, factor, 1);
    cairo_translate(cr, -kFaceFrame.cx, 0);
}

// Shared by Torsos and Clothes, so a garment is stretched exactly as the body it is meant for. A
// change here alters both.
const double kTorsoWidths[4] = {0.86, 0.80, 1.04, 0.96};

// Each torso is one view: a cel for each skin tone, then the shadow. FacePicture finds the body by
// tone and the shadow as cel 4, so the order of the pushes matters.
std::vector<Piece> Torsos() {
    std::vector<Piece> pieces;
    for (int k = 0; k < 4; ++k) {
        Piece piece{PieceNumber(TORSO, k), {}};
        View view;
        for (int tone = 0; tone < FACE_SKIN_TONES; ++tone) {
            view.push_back(Paint(
                [&](cairo_t* cr) {
                    Face f;
                    f.skin = kSkins[tone];
                    HorizontalScale(cr, kTorsoWidths[k]);
                    DrawTorso(cr, kFaceFrame, f);
                    DrawNeck(cr, kFaceFrame, f);
                },
                50, 70));
        }
        // Cel 4, behind everything: a soft shadow of the shoulders.
        view.push_back(Paint(
            [&](cairo_t* cr) {
                // The shadow is 4% wider than its torso and so shows past the shoulders. For torso
                // 0 the factor is 0.86 * 1.04 = 0.894, which makes the half width of 40 about
                // 35.8.
                HorizontalScale(cr, kTorsoWidths[k] * 1.04);
                Ellipse(cr, kFaceFrame.cx + 1, 82, 40, 16);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.14);
                cairo_fill(cr);
            },
            50, 78));
        piece.views.push_back(view);
        pieces.push_back(piece);
    }
    return pieces;
}

// The row number in kClothes is the piece index, and it also decides which torso width the garment
// is drawn for. Moving a row therefore changes both its number and its fit.
struct ClothingLook {
    Collar collar;
    Colour clothes, trim;
};

// clang-format off
const ClothingLook kClothes[12] = {
    {Collar::Shirt,      {60, 90, 160},  {230, 220, 200}},
    {Collar::Dress,      {170, 40, 80},  {240, 220, 200}},
    {Collar::Tie,        {70, 70, 80},   {150, 30, 40}},
    {Collar::Vee,        {40, 130, 120}, {230, 220, 200}},
    {Collar::Round,      {200, 130, 40}, {230, 220, 200}},
    {Collar::Scarf,      {90, 60, 130},  {230, 200, 90}},
    {Collar::Jacket,     {30, 40, 80},   {240, 238, 230}},
    {Collar::Turtle,     {40, 40, 46},   {40, 40, 46}},
    {Collar::Suspenders, {230, 226, 214},{170, 40, 30}},
    {Collar::Bow,        {120, 30, 40},  {230, 190, 70}},
    {Collar::Bolo,       {110, 140, 170},{230, 220, 200}},
    {Collar::Round,      {60, 120, 60},  {230, 220, 200}},
};
// clang-format on

std::vector<Piece> Clothes() {
    // Garments come as one view with one cel, since they do not depend on skin tone. Their torso
    // follows from the index: 0 and 1 give torsos 0 and 1, while 6 gives (6 / 6) % 2 = 1 and so 6
    // % 2 + 2 = 2, and 9 gives 3. WriteFacePieces repeats this rule when it makes up faces, so the
    // two must agree.
    std::vector<Piece> pieces;
    for (int k = 0; k < 12; ++k) {
        // Groups of six alternate between torsos 0 and 1, then 2 and 3.
        const int torso = (k / 6) % 2 ? (k % 2) + 2 : (k % 2);
        Piece piece{PieceNumber(CLOTHING, k), {}};
        piece.views.push_back({Paint(
            [&](cairo_t* cr) {
                Face f;
                f.collar = kClothes[k].collar;
                f.clothes = kClothes[k].clothes;
                f.clothesTrim = kClothes[k].trim;
                HorizontalScale(cr, kTorsoWidths[torso]);
                DrawClothes(cr, kFaceFrame, f);
            },
            50, 75)});
        pieces.push_back(piece);
    }
    return pieces;
}

// The last two entries repeat Oval and Round. Heads tells them apart by index, so reordering this
// table also means adjusting the tests on k there.
const HeadShape kHeads[8] = {HeadShape::Oval,  HeadShape::Round, HeadShape::Long, HeadShape::Square,
                             HeadShape::Heart, HeadShape::Wide,  HeadShape::Oval, HeadShape::Round};

// Builds four views per head, one for each jaw position, and within each view the skin tones
// followed by a shadow as cel 4. The ears are painted before the head so that the head covers
// their inner edges.
std::vector<Piece> Heads() {
    std::vector<Piece> pieces;
    for (int k = 0; k < 8; ++k) {
        Piece piece{PieceNumber(HEAD, k), {}};
        // Views p to p + 3: the jaw lowered for the open mouth shapes.
        for (int jaw = 0; jaw < 4; ++jaw) {
            View view;
            for (int tone = 0; tone < FACE_SKIN_TONES; ++tone) {
                view.push_back(Paint(
                    [&](cairo_t* cr) {
                        Face f;
                        f.head = kHeads[k];
                        f.skin = kSkins[tone];
                        // Heads 6 and 7 are slightly smaller variants of earlier shapes, one with
                        // wrinkles and the other with blush.
                        f.headScale = k >= 6 ? 0.94 : 1.0;
                        f.wrinkles = k == 6;
                        f.blush = k == 7;
                        DrawEars(cr, kFaceFrame, f);
                        // The jaw argument goes 0, 1.1, 2.2, 3.3 over the four views. View 0 is
                        // the closed jaw that FacePicture uses for a face at rest.
                        DrawHead(cr, kFaceFrame, f, jaw * 1.1);
                    },
                    50, 36));
            }
            // The shadow under the chin stays at the same place in all four views, since its
            // position does not use the jaw.
            view.push_back(Paint(
                [&](cairo_t* cr) {
                    Ellipse(cr, kFaceFrame.cx, kFaceFrame.cy + 22, 11, 5);
                    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
                    cairo_fill(cr);
                },
                50, 58));
            piece.views.push_back(view);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

struct EyeLook {
    Colour iris;
    double size;
    bool lashes;
};
// Both eye categories read this table, so index k gives a matching left and right eye. The made-up
// faces depend on that when they copy the left eye's index to the right.
const EyeLook kEyes[8] = {{{70, 110, 170}, 1.0, false}, {{90, 60, 30}, 1.0, false},
                          {{60, 130, 80}, 1.0, true},   {{70, 110, 170}, 1.1, true},
                          {{60, 40, 24}, 0.9, false},   {{120, 120, 130}, 1.0, false},
                          {{90, 60, 30}, 1.12, true},   {{80, 150, 150}, 0.95, true}};

// Serves both sides: the category picks the piece numbers, the eye to draw and the anchor, which
// is 8 pixels either side of x = 50.
std::vector<Piece> Eyes(int category) {
    const bool left = category == LEYE;
    std::vector<Piece> pieces;
    for (int k = 0; k < 8; ++k) {
        Piece piece{PieceNumber(category, k), {}};
        Face f;
        f.eyes = kEyes[k].iris;
        f.eyeSize = kEyes[k].size;
        f.lashes = kEyes[k].lashes;
        // The cels of an eye count the steps of a blink, leaving no room for a cel per skin tone,
        // so one middling skin colour serves for all faces. With skinLids off, no skin-coloured
        // lid is painted that would clash with another tone.
        f.skin = {190, 140, 110};
        f.skinLids = false;
        const int ax = left ? 42 : 58;
        // p: the lid line, p + 1: the iris, p + 2: the white; cels 0 to 4 close the eye.
        for (int layer = 0; layer < 3; ++layer) {
            View view;
            for (int cel = 0; cel < 5; ++cel) {
                // Cel 0 is fully open. Cels 1 to 4 take their closure from BlinkOfCel at 15, 16,
                // 17 and 19; 18 is passed over.
                const double blink = cel == 0 ? 0
                                              : BlinkOfCel(cel == 1   ? 15
                                                           : cel == 2 ? 16
                                                           : cel == 3 ? 17
                                                                      : 19);
                view.push_back(
                    Paint([&](cairo_t* cr) { DrawEye(cr, kFaceFrame, f, left, blink, layer); }, ax, 34));
            }
            piece.views.push_back(view);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Row k of kHair becomes hair piece k. A style may appear twice in different colours, as Long does
// in rows 1 and 15.
struct HairLook {
    HairStyle style;
    Colour colour;
};
// clang-format off
const HairLook kHair[16] = {
    {HairStyle::Short,    {70, 44, 28}},   {HairStyle::Long,     {226, 190, 108}},
    {HairStyle::Parted,   {34, 30, 32}},   {HairStyle::Bob,      {150, 60, 30}},
    {HairStyle::Curly,    {118, 64, 32}},  {HairStyle::Ponytail, {34, 30, 32}},
    {HairStyle::Bald,     {170, 168, 164}},{HairStyle::Afro,     {34, 30, 32}},
    {HairStyle::Quiff,    {118, 64, 32}},  {HairStyle::Wavy,     {196, 70, 36}},
    {HairStyle::Spiky,    {226, 190, 108}},{HairStyle::Bun,      {200, 198, 206}},
    {HairStyle::Crew,     {70, 44, 28}},   {HairStyle::Pigtails, {150, 60, 30}},
    {HairStyle::Mohawk,   {60, 110, 200}}, {HairStyle::Long,     {34, 30, 32}},
};
// clang-format on

std::vector<Piece> Hair() {
    // Only style and colour are set, so the hair is shaped for the default Oval head whichever
    // head it is later worn with. Front and back are two cels of one view, which is why
    // FacePicture treats the second hair picture specially.
    std::vector<Piece> pieces;
    for (int k = 0; k < 16; ++k) {
        Piece piece{PieceNumber(HAIR, k), {}};
        Face f;
        f.hairStyle = kHair[k].style;
        f.hair = kHair[k].colour;
        // Cel 0 over the face, cel 1 behind the head.
        piece.views.push_back({Paint([&](cairo_t* cr) { DrawHairFront(cr, kFaceFrame, f); }, 50, 14),
                               Paint([&](cairo_t* cr) { DrawHairBack(cr, kFaceFrame, f); }, 50, 14)});
        pieces.push_back(piece);
    }
    return pieces;
}

// Noses are drawn in shadow and light only, so they suit every skin tone.
std::vector<Piece> Noses() {
    std::vector<Piece> pieces;
    const double cx = kFaceFrame.cx, cy = kFaceFrame.cy;
    for (int k = 0; k < 6; ++k) {
        Piece piece{PieceNumber(NOSE, k), {}};
        // The six noses are three widths in two lengths: k % 3 gives 2.2, 3.0 or 3.8 and k / 3
        // gives 7 or 9. Nose 4, for example, has w = 3.0 and len = 9.
        const double w = 2.2 + (k % 3) * 0.8, len = 7 + (k / 3) * 2;
        // Only builds the path of the bridge, leaving colour and stroke to the caller. The start
        // rises with len while the end stays near cy + 7.5, so a longer nose grows upward.
        auto shape = [&](cairo_t* cr) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 0.8, cy + 7.5 - len);
            // The widest nose of each length, 2 and 5, gets a curve that bulges further out and
            // ends lower, closer to the centre line.
            if (k == 2 || k == 5) {
                cairo_curve_to(cr, cx + 3, cy + 2, cx + w + 1.5, cy + 6, cx + 1, cy + 8);
            } else {
                cairo_curve_to(cr, cx + 0.5, cy + 3, cx + w, cy + 5, cx + w * 0.6, cy + 7.5);
            }
        };
        piece.views.push_back({Paint(
            [&](cairo_t* cr) {
                shape(cr);
                cairo_set_source_rgba(cr, 0.25, 0.12, 0.06, 0.55);
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
            },
            50, 40)});
        // The nostrils are a view of their own. They spread and grow with the width: for w = 3.0
        // they lie 2.25 either side of the centre with a half width of 1.26.
        piece.views.push_back({Paint(
            [&](cairo_t* cr) {
                for (int side : {-1, 1}) {
                    Ellipse(cr, cx + side * (w * 0.75), cy + 7.3, 0.9 + w * 0.12, 0.6);
                    cairo_set_source_rgba(cr, 0.2, 0.08, 0.05, 0.6);
                    cairo_fill(cr);
                }
            },
            50, 43)});
        // The third view holds a faint white highlight and a brown shade over the tip. Both are
        // mostly transparent, so the skin beneath shows through.
        piece.views.push_back({Paint(
            [&](cairo_t* cr) {
                Ellipse(cr, cx - 0.4, cy + 5.2, w * 0.6, 1.2);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
                cairo_fill(cr);
                Ellipse(cr, cx, cy + 6.8, w + 1.2, 2.4);
                cairo_set_source_rgba(cr, 0.3, 0.12, 0.06, 0.14);
                cairo_fill(cr);
            },
            50, 42)});
        pieces.push_back(piece);
    }
    return pieces;
}

struct MouthLook {
    Colour lips;
    double width;
};
const MouthLook kMouthLooks[8] = {{{192, 96, 90}, 1.0},   {{200, 60, 80}, 0.95},  {{150, 80, 70}, 1.1},
                                  {{210, 90, 110}, 0.9},  {{130, 70, 60}, 1.05},  {{180, 40, 50}, 1.0},
                                  {{170, 110, 100}, 1.2}, {{200, 110, 120}, 0.85}};

// Each mouth has a view for lips, teeth and inside, in the order of DrawMouth's layers. The cel
// index is the speech shape itself, 0 to 14, so no shape may be left out even where a layer has
// nothing to show; Paint supplies a faint pixel there.
std::vector<Piece> Mouths() {
    std::vector<Piece> pieces;
    for (int k = 0; k < 8; ++k) {
        Piece piece{PieceNumber(MOUTH, k), {}};
        Face f;
        f.lips = kMouthLooks[k].lips;
        f.mouthWidth = kMouthLooks[k].width;
        for (int layer = 0; layer < 3; ++layer) {
            View view;
            for (int shape = 0; shape < 15; ++shape)
                view.push_back(
                    Paint([&](cairo_t* cr) { DrawMouth(cr, kFaceFrame, f, shape, layer); }, 50, 49));
            piece.views.push_back(view);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Gives each brow three views with a cel for level, raised and knit: the brow, its soft shadow and
// a view with nothing drawn in it.
std::vector<Piece> Brows(int category) {
    const bool left = category == LBROW;
    const Colour colours[6] = {{70, 46, 28},    {34, 30, 32}, {150, 80, 40},
                               {120, 110, 100}, {60, 40, 30}, {190, 150, 90}};
    std::vector<Piece> pieces;
    for (int k = 0; k < 6; ++k) {
        Piece piece{PieceNumber(category, k), {}};
        Face f;
        // There are five styles for six pieces, so piece 5 has style 0 again in another colour.
        f.browStyle = k % 5;
        f.brow = colours[k];
        const int ax = left ? 42 : 58;
        View brow, shadow, spare;
        for (int shape = 0; shape < 3; ++shape) {
            brow.push_back(Paint([&](cairo_t* cr) { DrawBrow(cr, kFaceFrame, f, left, shape); }, ax, 27));
            shadow.push_back(Paint(
                [&](cairo_t* cr) {
                    Face soft = f;
                    soft.brow = {40, 20, 10};
                    // The dark brow is drawn into a group and then laid down once at 18% opacity,
                    // so overlapping strokes do not add up to darker patches. The group also saves
                    // and restores the state, which confines the 0.8 pixel shift to the shadow.
                    cairo_push_group(cr);
                    cairo_translate(cr, 0, 0.8);
                    DrawBrow(cr, kFaceFrame, soft, left, shape);
                    cairo_pop_group_to_source(cr);
                    cairo_paint_with_alpha(cr, 0.18);
                },
                ax, 28));
            // Nothing is drawn, so each cel is just Paint's faint anchor pixel. This keeps the
            // third view present, with the same number of cels as the others.
            spare.push_back(Paint([](cairo_t*) {}, ax, 27));
        }
        piece.views = {brow, shadow, spare};
        pieces.push_back(piece);
    }
    return pieces;
}

// Beards have a cel for each of the 15 speech shapes, with the same indexes as Mouths, so a beard
// can follow the mouth it surrounds.
std::vector<Piece> FacialHair() {
    const BeardStyle styles[7] = {BeardStyle::Moustache, BeardStyle::Handlebar, BeardStyle::Goatee,
                                  BeardStyle::Full,      BeardStyle::Stubble,   BeardStyle::Mutton,
                                  BeardStyle::Long};
    const Colour colours[7] = {{70, 44, 28}, {34, 30, 32},    {118, 64, 32},  {150, 60, 30},
                               {60, 50, 40}, {200, 198, 206}, {230, 230, 226}};
    std::vector<Piece> pieces;
    for (int k = 0; k < 7; ++k) {
        Piece piece{PieceNumber(FACIALHAIR, k), {}};
        Face f;
        f.beard = styles[k];
        f.beardColour = colours[k];
        View view;
        for (int shape = 0; shape < 15; ++shape)
            view.push_back(Paint([&](cairo_t* cr) { DrawBeard(cr, kFaceFrame, f, shape); }, 50, 50));
        piece.views.push_back(view);
        pieces.push_back(piece);
    }
    return pieces;
}

// Glasses neither move nor depend on the skin, so one cel in one view is enough. The style and
// colour arrays are read in parallel and must keep the same order.
std::vector<Piece> Glasses() {
    const GlassesStyle styles[6] = {GlassesStyle::Round,  GlassesStyle::Square, GlassesStyle::HalfMoon,
                                    GlassesStyle::Shades, GlassesStyle::Cat,    GlassesStyle::Monocle};
    const Colour colours[6] = {{60, 50, 40}, {30, 30, 34},  {226, 180, 74},
                               {20, 20, 24}, {140, 20, 50}, {226, 180, 74}};
    std::vector<Piece> pieces;
    for (int k = 0; k < 6; ++k) {
        Piece piece{PieceNumber(GLASSES, k), {}};
        Face f;
        f.glasses = styles[k];
        f.glassesColour = colours[k];
        piece.views.push_back({Paint([&](cairo_t* cr) { DrawGlasses(cr, kFaceFrame, f); }, 50, 34)});
        pieces.push_back(piece);
    }
    return pieces;
}

// Packs one view into one texture, keeping the order of the cels, because their index carries the
// meaning: tone, blink step or speech shape.
std::vector<uint8_t> SpriteBytes(const View& view) {
    TEX tex;
    for (const Picture& cel : view)
        tex.AddCel(cel.pixels.data(), cel.width, cel.height, TEX_KIND_DIRECT, true);
    return tex.ToBytes();
}

// The picture a face shows for picture index i of category c, as the face draws it at rest.
const Picture* FacePicture(const std::map<int32_t, const Piece*>& byNumber, const FaceRecord& face, int c,
                           int i) {
    // Normally picture i is cel 0 of view i. Torsos and heads instead choose picture 0 by skin
    // tone and take picture 1 from the shadow cel of view 0, and the back hair is cel 1 of view 0.
    // The result points into the piece, so it is valid only as long as the piece is.
    const int32_t number = face.m_anPiece[c];
    auto found = byNumber.find(number);
    // Number 0 means that the face has nothing in this category, such as no glasses. An unknown
    // number is treated the same way, and the caller skips the layer.
    if (number == 0 || found == byNumber.end()) return nullptr;
    const Piece& piece = *found->second;
    int view = i, cel = 0;
    if (i == 1 && (c == TORSO || c == HEAD)) view = 0, cel = 4;
    if (i == 1 && c == HAIR) view = 0, cel = 1;
    if (i == 0 && (c == TORSO || c == HEAD)) cel = face.m_nSkinTone;
    // The casts to size_t turn a negative skin tone into a huge index, so this one test rejects
    // values below zero as well as those past the end.
    if (size_t(view) >= piece.views.size() || size_t(cel) >= piece.views[size_t(view)].size()) return nullptr;
    return &piece.views[size_t(view)][size_t(cel)];
}

// Gathers the pictures that the face has across all categories, sorts them from back to front and
// paints them in that order.
Picture ComposeFace(const std::map<int32_t, const Piece*>& byNumber, const FaceRecord& face) {
    struct Layer {
        int priority;
        const Picture* picture;
        int c;
    };
    std::vector<Layer> layers;
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
        for (int i = 0; i < GetFaceCategoryPictures(c); ++i)
            if (const Picture* p = FacePicture(byNumber, face, c, i))
                layers.push_back({GetFaceFeaturePriorityOffset(GetFaceCategoryFirstPicture(c) + i), p, c});
    // Lower priorities are painted first and so end up behind. The sort is stable, so equal
    // priorities keep the order of category and picture instead of varying between runs.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.priority < b.priority; });
    // The extra 8 pixels leave a margin of 4 on each side for pieces moved sideways; the 4 added
    // to each x offset below centres the box between them.
    Picture out(FACE_BOX_WIDTH + 8, FACE_BOX_HEIGHT);
    for (const Layer& layer : layers)
        Composite(out, *layer.picture, 4 + face.m_anOffsetX[layer.c], face.m_anOffsetY[layer.c]);
    return out;
}

// Takes zero-based piece indexes in category order, with a negative one for no piece. The list
// must not be longer than the number of categories; a shorter one leaves the rest at 0, also no
// piece, because the record starts zeroed.
FaceRecord MakeFace(std::initializer_list<int> indexes, int tone) {
    FaceRecord face = {};
    int c = 0;
    for (int index : indexes) {
        face.m_anPiece[c] = index < 0 ? 0 : PieceNumber(c, index);
        ++c;
    }
    face.m_nSkinTone = static_cast<int8_t>(tone);
    return face;
}

}  // namespace

// Returns false at the first failure it detects, with whatever was written earlier left in place.
// Composed pictures are appended to faces, which is not cleared first: four defaults, then
// fourteen made-up ones.
bool WriteFacePieces(const fs::path& mainFolder, const fs::path& programFolder, std::vector<Picture>& faces) {
    // The order must match the category constants, because the index into this array is also used
    // to look up category names and to fill the face records.
    std::vector<Piece> categories[FACE_CATEGORY_COUNT] = {
        Torsos(), Clothes(), Heads(),      Eyes(LEYE),   Eyes(REYE),   Hair(),
        Noses(),  Mouths(),  Brows(LBROW), Brows(RBROW), FacialHair(), Glasses()};
    // The face archive, written beside and renamed into place.
    std::error_code error;
    fs::create_directories(programFolder, error);
    const fs::path archive = programFolder / (std::to_string(FACE_ARCHIVE_BASE) + ".prf");
    const fs::path temporary = programFolder / (std::to_string(FACE_ARCHIVE_BASE) + ".prf.tmp");
    // Clears a leftover from an interrupted run. A file that does not exist is not an error here.
    fs::remove(temporary, error);
    {
        PRF prf;
        if (!prf.Create(temporary.c_str())) {
            std::fprintf(stderr, "faceart: cannot create %s\n", temporary.c_str());
            return false;
        }
        for (const auto& pieces : categories) {
            for (const Piece& piece : pieces) {
                // Each view is a separate archive entry with a consecutive number: the four views
                // of a head numbered n become n to n + 3. On a failure the function leaves before
                // the rename, so an existing archive keeps its content.
                for (size_t v = 0; v < piece.views.size(); ++v) {
                    const std::vector<uint8_t> bytes = SpriteBytes(piece.views[v]);
                    const std::string name = std::to_string(piece.number + int(v)) + ".tex";
                    if (!prf.AddFromMemory(bytes.data(), int(bytes.size()), kResTEX, piece.number + int(v),
                                           name.c_str())) {
                        std::fprintf(stderr, "faceart: cannot add piece %d\n", piece.number);
                        return false;
                    }
                }
            }
        }
        prf.Close();
    }
    // This comes after the block that closes the archive, so the final name is not given to a file
    // still being written.
    fs::rename(temporary, archive, error);
    if (error) {
        std::fprintf(stderr, "faceart: cannot write %s\n", archive.c_str());
        return false;
    }

    // The catalogue: one section per category, keys 1 upward.
    std::string ini = "; The face maker's pieces by category, in the order the editor shows them.\r\n";
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        ini += std::string("[") + GetFaceCategoryName(c) + "]\r\n";
        for (size_t k = 0; k < categories[c].size(); ++k)
            ini += std::to_string(k + 1) + "=" + std::to_string(categories[c][k].number) + "\r\n";
    }
    // Both files receive exactly the same text.
    for (int number : {FACE_CATALOGUE_INI, FACE_EXPORT_INI}) {
        const fs::path path = mainFolder / (std::to_string(number) + ".ini");
        if (!WriteFileAtomically(path.c_str(), ini.data(), ini.size())) return false;
    }

    // Default faces, each with its voice.
    std::map<int32_t, const Piece*> byNumber;
    // The map holds pointers into the vectors of categories, so those must not be resized or
    // reordered from here on.
    for (const auto& pieces : categories)
        for (const Piece& piece : pieces) byNumber[piece.number] = &piece;
    // clang-format off
    const FaceRecord defaults[4] = {
        //          torso clothes head leye reye hair nose mouth lbrow rbrow beard glasses
        MakeFace({0,  0,  0, 0, 0, 0,  0, 0, 0, 0, -1, -1}, 1),
        MakeFace({1,  1,  4, 2, 2, 1,  1, 1, 1, 1, -1, -1}, 0),
        MakeFace({2,  6,  3, 1, 1, 12, 3, 4, 2, 2,  0, -1}, 2),
        MakeFace({3,  9,  1, 6, 6, 7,  4, 3, 1, 1, -1,  4}, 3),
    };
    // Voice k belongs to default face k and is saved beside it as a file of four bytes.
    const int voices[4] = {33, 38, 34, 39};
    // clang-format on
    const fs::path faceFolder = programFolder / DEFAULT_FACE_FOLDER;
    fs::create_directories(faceFolder, error);
    for (int k = 0; k < 4; ++k) {
        char name[16];
        // Seven digits with leading zeros, so the first face becomes 0000000.fac with its voice in
        // 0000000.voc.
        std::snprintf(name, sizeof name, "%07d", k);
        const std::vector<uint8_t> record = EncodeFaceRecord(defaults[k]);
        uint8_t voice[4];
        // Fixes the byte order as little-endian, so the file is the same whatever machine writes
        // it.
        StoreLE<int32_t>(voice, voices[k]);
        if (!WriteFileAtomically((faceFolder / (std::string(name) + ".fac")).c_str(), record.data(),
                                 record.size()) ||
            !WriteFileAtomically((faceFolder / (std::string(name) + ".voc")).c_str(), voice, sizeof voice))
            return false;
        faces.push_back(ComposeFace(byNumber, defaults[k]));
    }
    // A few more made-up faces for the sheet, from a fixed sequence.
    uint32_t state = 12345;
    // A linear congruential generator that wraps at 32 bits. The lowest 8 bits are dropped because
    // they repeat after short cycles. n must be above zero, and adding or removing a call changes
    // all the faces that follow.
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(n));
    };
    for (int k = 0; k < 14; ++k) {
        FaceRecord face = {};
        for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
            const int n = int(categories[c].size());
            int index = next(n);
            // The extra draw happens only for beards and glasses, and about two in three faces go
            // without each of them.
            if ((c == FACIALHAIR || c == GLASSES) && next(3) != 0) index = -1;
            face.m_anPiece[c] = index < 0 ? 0 : categories[c][size_t(index)].number;
        }
        // Carries the left eye's index over to the right: its distance from the first left eye is
        // added to the number of the first right eye. The brows are matched in the same way,
        // replacing the independent draws made above.
        face.m_anPiece[REYE] = face.m_anPiece[LEYE] - PieceNumber(LEYE, 0) + PieceNumber(REYE, 0);
        face.m_anPiece[RBROW] = face.m_anPiece[LBROW] - PieceNumber(LBROW, 0) + PieceNumber(RBROW, 0);
        // Turns the clothing number back into its index, counting ten numbers per piece. The torso
        // drawn at random is then replaced by the one the garment was shaped for, so clothing 7
        // gets torso 7 % 2 + 2 = 3.
        const int clothing = (face.m_anPiece[CLOTHING] - PieceNumber(CLOTHING, 0)) / 10;
        face.m_anPiece[TORSO] = PieceNumber(TORSO, (clothing / 6) % 2 ? (clothing % 2) + 2 : (clothing % 2));
        face.m_nSkinTone = static_cast<int8_t>(next(FACE_SKIN_TONES));
        faces.push_back(ComposeFace(byNumber, face));
    }
    return true;
}

}  // namespace faceart
