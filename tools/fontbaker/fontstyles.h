// How each baked font of the font table looks: face, size, colours and effects.
#pragma once

#include "glyphpainter.h"

// The look's text colours: cream on dark panels, the gold accent, a faded grey for disabled
// text and dark ink for paper.
constexpr Rgb kCream = {248, 240, 214};
constexpr Rgb kCreamShade = {226, 212, 176};
constexpr Rgb kGold = {250, 218, 120};
constexpr Rgb kGoldShade = {222, 166, 58};
constexpr Rgb kFaded = {168, 164, 150};
constexpr Rgb kFadedShade = {140, 136, 124};
constexpr Rgb kInk = {44, 36, 28};
constexpr Rgb kSky = {196, 226, 246};
constexpr Rgb kSkyShade = {128, 190, 232};
constexpr Rgb kRose = {250, 170, 140};
constexpr Rgb kRoseShade = {226, 110, 80};
constexpr Rgb kLeaf = {190, 240, 160};
constexpr Rgb kLeafShade = {120, 200, 100};

// The style of a sprite font (by font number); null when the number has none.
const FontStyle* FindSpriteFontStyle(int font);

// A bitmap-sheet font: its "FONT" number, its look and the metrics its header carries.
struct BitmapFontStyle {
    int font;
    FontStyle style;
    int lineHeight;
    int spacing;
};
const BitmapFontStyle* BitmapFontStyles(int& count);

// The TrueType faces of the table: "TTF " resource number and file.
struct TrueTypeFace {
    int resource;
    const char* file;
};
const TrueTypeFace* TrueTypeFaces(int& count);

// "TEX " number of the glyph sheet of bitmap font n (the header holds it in 16 bits).
constexpr int SheetSprite(int font) {
    return 64000 + font;
}
