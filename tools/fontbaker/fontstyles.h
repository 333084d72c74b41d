// How each baked font of the font table looks: face, size, colours and effects.
#pragma once

#include "tools/fontbaker/glyphpainter.h"
#include "tools/look/palette.h"

// The look's text colours: cream on dark panels, the gold accent, a faded grey for disabled
// text and dark ink for paper.
constexpr Rgb kCream = look::kTextCream;
constexpr Rgb kCreamShade = look::kTextCreamShade;
constexpr Rgb kGold = look::kTextGold;
constexpr Rgb kGoldShade = look::kTextGoldShade;
constexpr Rgb kFaded = look::kTextFaded;
constexpr Rgb kFadedShade = look::kTextFadedShade;
constexpr Rgb kInk = look::kTextInk;
constexpr Rgb kSky = look::kTextSky;
constexpr Rgb kSkyShade = look::kTextSkyShade;
constexpr Rgb kRose = look::kTextRose;
constexpr Rgb kRoseShade = look::kTextRoseShade;
constexpr Rgb kLeaf = look::kTextLeaf;
constexpr Rgb kLeafShade = look::kTextLeafShade;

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
