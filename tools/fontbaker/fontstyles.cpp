/*
 * Holds the fixed tables that tell the baker how to draw each font, and hands them out through
 * three lookups. Sprite fonts are searched by number, because the baker walks the engine's font
 * table and asks for one style at a time. Bitmap fonts and TrueType faces are returned as whole
 * arrays with a count, because the baker works through them from start to end. The returned
 * pointers refer to static tables, so they stay valid for the whole run and callers must not free
 * them.
 */
#include "tools/fontbaker/fontstyles.h"

#include <iterator>

#include "kivlib/kivfont.h"

namespace {

// Bare file names: the baker joins them to the face folder given on its command line. Styles keep
// only the pointer, which is fine for literals because they live as long as the program.
constexpr const char* kSans = "DejaVuSans.ttf";
constexpr const char* kSansBold = "DejaVuSans-Bold.ttf";
constexpr const char* kSerifBold = "DejaVuSerif-Bold.ttf";
constexpr const char* kSansCondensedBold = "DejaVuSansCondensed-Bold.ttf";

// Pairs a font number with its style, since FontStyle itself carries no number. The rows need not
// be contiguous: 30 and 168, for instance, have none.
struct NumberedStyle {
    int font;
    // Filled by position: face, pixels, top colour, bottom colour, outline, shadow, halo. Outline
    // and shadow are both bool, so swapping them still compiles. Font 24 reads as bold serif, 14
    // pixels, gold running to its shade, outlined, with no shadow or halo. Rows with kInk at both
    // ends get a flat fill, because the gradient has nowhere to go.
    FontStyle style;
};

// Sizes leave the letters inside the table's line height; negative spacing in the table pays
// for the outline, shadow or halo beside each letter.
// clang-format off
const NumberedStyle kSpriteFonts[] = {
    { 23, {kSansBold,          13, kCream, kCreamShade, true,  false, 0}},
    { 24, {kSerifBold,         14, kGold,  kGoldShade,  true,  false, 0}},
    { 25, {kSansBold,          13, kGold,  kGoldShade,  true,  false, 0}},
    { 26, {kSans,              11, kCream, kCreamShade, false, false, 0}},
    { 27, {kSans,              11, kGold,  kGoldShade,  false, false, 0}},
    { 28, {kSans,              12, kCream, kCreamShade, false, false, 0}},
    { 29, {kSans,              12, kGold,  kGoldShade,  false, false, 0}},
    { 31, {kSans,              12, kCream, kCreamShade, false, true,  0}},
    { 35, {kSans,              12, kCream, kCreamShade, false, false, 0}},
    { 47, {kSansBold,          12, kCream, kCreamShade, false, false, 0}},
    { 65, {kSans,              12, kRose,  kRoseShade,  false, false, 0}},
    { 66, {kSans,              12, kFaded, kFadedShade, false, false, 0}},
    { 67, {kSansBold,          12, kGold,  kGoldShade,  false, false, 0}},
    { 68, {kSansBold,          12, kFaded, kFadedShade, false, false, 0}},
    { 69, {kSans,              12, kGold,  kGoldShade,  false, true,  0}},
    { 70, {kSansBold,          13, kSky,   kSkyShade,   true,  false, 0}},
    { 71, {kSansBold,          13, kLeaf,  kLeafShade,  true,  false, 0}},
    { 72, {kSansBold,          15, kCream, kCreamShade, false, true,  0}},
    { 73, {kSerifBold,         16, kGold,  kGoldShade,  false, true,  0}},
    { 74, {kSansBold,          15, kFaded, kFadedShade, false, true,  0}},
    { 75, {kSansBold,          15, kGold,  kGoldShade,  false, true,  0}},
    { 76, {kSansBold,          12, kCream, kCreamShade, false, true,  0}},
    { 77, {kSans,              11, kCream, kCreamShade, false, false, 0}},
    { 78, {kSans,              11, kCream, kCreamShade, false, true,  0}},
    {103, {kSans,              11, kFaded, kFadedShade, false, false, 0}},
    {106, {kSansBold,          13, kRose,  kRoseShade,  true,  false, 0}},
    {138, {kSansBold,          12, kCream, kCreamShade, true,  false, 0}},
    {139, {kSansBold,          12, kGold,  kGoldShade,  true,  false, 0}},
    {140, {kSans,              13, kCream, kCreamShade, false, true,  0}},
    {141, {kSans,              13, kGold,  kGoldShade,  false, true,  0}},
    {142, {kSans,              13, kFaded, kFadedShade, false, false, 0}},
    {143, {kSans,              13, kSky,   kSkyShade,   false, true,  0}},
    {144, {kSans,              13, kInk,   kInk,        false, false, 0}},
    {145, {kSansBold,          15, kCream, kCreamShade, false, true,  0}},
    {146, {kSerifBold,         15, kGold,  kGoldShade,  true,  false, 0}},
    {147, {kSansBold,          17, kCream, kCreamShade, false, true,  0}},
    {148, {kSerifBold,         17, kGold,  kGoldShade,  true,  false, 0}},
    {149, {kSerifBold,         21, kGold,  kGoldShade,  false, true,  0}},
    {150, {kSansBold,          17, kGold,  kGoldShade,  false, true,  0}},
    {151, {kSerifBold,         20, kCream, kCreamShade, false, true,  0}},
    {152, {kSerifBold,         26, kCream, kCreamShade, false, true,  0}},
    {153, {kSerifBold,         26, kGold,  kGoldShade,  false, true,  0}},
    {154, {kSerifBold,         20, kSky,   kSkyShade,   false, true,  0}},
    {155, {kSerifBold,         26, kSky,   kSkyShade,   false, true,  0}},
    {156, {kSans,              15, kCream, kCreamShade, false, true,  0}},
    {157, {kSansBold,          15, kCream, kCreamShade, false, true,  0}},
    {158, {kSansBold,          11, kCream, kCreamShade, false, true,  0}},
    {159, {kSansBold,          15, kSky,   kSkyShade,   false, true,  0}},
    {160, {kSansCondensedBold, 13, kCream, kCreamShade, false, true,  0}},
    {161, {kSerifBold,         17, kCream, kCreamShade, true,  false, 0}},
    {162, {kSansBold,          15, kGold,  kGoldShade,  false, true,  0}},
    {163, {kSans,              12, kCream, kCreamShade, false, false, 3}},
    {164, {kSansBold,          12, kGold,  kGoldShade,  false, false, 3}},
    {165, {kSansBold,          12, kCream, kCreamShade, false, false, 3}},
    {166, {kSerifBold,         21, kGold,  kGoldShade,  false, false, 4}},
    {167, {kSansBold,          21, kCream, kCreamShade, false, false, 4}},
    {169, {kSans,              11, kCream, kCreamShade, false, true,  0}},
    {170, {kSansBold,          14, kCream, kCreamShade, true,  false, 0}},
    {171, {kSansBold,          13, kCream, kCreamShade, false, true,  0}},
    {172, {kSansBold,          13, kInk,   kInk,        false, false, 0}},
    {173, {kSans,              13, kInk,   kInk,        false, false, 0}},
    {174, {kSans,              13, kRose,  kRoseShade,  false, true,  0}},
    {175, {kSans,              15, kGold,  kGoldShade,  false, true,  0}},
};

// The "FONT" resources the screens name; every other number without a table record falls
// back to font 2 (so does font 0: an archive member cannot be numbered 0).
const BitmapFontStyle kBitmapFonts[] = {
    {  2, {kSansBold, 12, kCream, kCreamShade, false, true,  0}, 15, 0},
    {  4, {kSans,     11, kCream, kCreamShade, false, true,  0}, 14, 0},
    { 12, {kSans,     13, kCream, kCreamShade, false, true,  0}, 16, 0},
    { 21, {kSansBold, 11, kInk,   kInk,        false, false, 0}, 13, 0},
    {115, {kSansBold, 14, kInk,   kInk,        false, false, 0}, 18, 0},
};

// These are the same four files the styles above draw from. Here they are copied whole under their
// resource number instead of being painted into glyphs, so no size or colour is given.
const TrueTypeFace kTrueTypeFaces[] = {
    {kSansFace, kSans},
    {kSansBoldFace, kSansBold},
    {kSerifBoldFace, kSerifBold},
    {kSansCondensedBoldFace, kSansCondensedBold},
};
// clang-format on

}  // namespace

// Scans from the top and returns the first match, so a second row with the same number would never
// be reached. Row order does not matter otherwise. Font 23 is found at once, while 30 passes every
// row and gives null.
const FontStyle* FindSpriteFontStyle(int font) {
    for (const NumberedStyle& s : kSpriteFonts)
        if (s.font == font) return &s.style;
    // The baker treats null as an error and stops, so a sprite font it has to bake needs a row
    // here. Fonts sharing a resource are baked once, with the style of the lowest number.
    return nullptr;
}

// Overwrites count with the number of rows, so the caller can reuse one variable for several
// tables. Each font's number also determines its sheet: font 115 is stored as 64115, which must
// still fit in 16 bits.
const BitmapFontStyle* BitmapFontStyles(int& count) {
    count = int(std::size(kBitmapFonts));
    return kBitmapFonts;
}

// Has the same contract as BitmapFontStyles: count is output only, and it is the sole bound on the
// returned array.
const TrueTypeFace* TrueTypeFaces(int& count) {
    count = int(std::size(kTrueTypeFaces));
    return kTrueTypeFaces;
}
