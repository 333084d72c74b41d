// Font numbers: the engine font table, the "FONT" resource of bitmap-sheet fonts and the glyph
// sprites ("FNTS") built for TrueType fonts. The font state itself lives in each kivText.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kivlib/kivlib.h"
#include "kivlib/platform/tsprite.h"

enum kivFontKind : int32_t {
    FONTKIND_NONE = 0,
    FONTKIND_BITMAP = 1,
    FONTKIND_SPRITE = 2,
    FONTKIND_TRUETYPE = 3,
};

struct kivFontInfo {
    // "TEX " sprite of a sprite font, "TTF " resource of a TrueType font; 0: the font number
    // names a "FONT" resource.
    int32_t nResource;
    // Added to every glyph box width; a TrueType font keeps its FTFontInfo id here.
    int16_t nExtraWidth;
    int16_t nExtraHeight;
    // Added to every advance.
    int16_t nSpacing;
    // Pixels from one line to the next; negative marks a TrueType font.
    int16_t nLineHeight;
};

constexpr int kFontTableSize = 176;
// A sprite font's "TEX " number is its font number past this base, unless the table names another.
constexpr int32_t kSpriteFontBase = 2100000;
// The "TTF " faces of the table's TrueType fonts.
constexpr int32_t kSansFace = 2100080;
constexpr int32_t kSansBoldFace = 2100081;
constexpr int32_t kSerifBoldFace = 2100090;
constexpr int32_t kSansCondensedBoldFace = 2100092;
constexpr int kDefaultFont = 31;
constexpr int kFallbackFont = 2;
// (127, 127, 127) as 0x00BBGGRR: no colour given.
constexpr uint32_t kDefaultFontColor = 0x7F7F7F;
constexpr int kMaxGlyphBoxes = 256;

extern const std::array<kivFontInfo, kFontTableSize> kivFontTable;

// Record n of the font table; the all-zero record for a number outside it.
kivFontInfo GetFontInfo(int font);
inline bool IsTrueTypeRecord(const kivFontInfo& info) {
    return info.nResource != 0 && info.nLineHeight < 0;
}
inline bool IsSpriteFontRecord(const kivFontInfo& info) {
    return info.nResource != 0 && info.nLineHeight >= 0;
}

// The cache number of a glyph sprite: the font number in 8 bits, the point size in 6 and each
// colour channel (0x00BBGGRR) in 6, the divisions truncating.
int32_t MakeFontKey(int font, int pointSize, uint32_t colour);

// A glyph box in the sheet, all four edges inclusive.
struct GlyphBox {
    uint16_t top = 0;
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t right = 0;
};

// The "FONT" resource: the sheet sprite's number and the metrics, then the glyph boxes.
struct FontResource {
    uint16_t nSheet = 0;
    int16_t nExtraWidth = 0;
    int16_t nExtraHeight = 0;
    int16_t nSpacing = 0;
    int16_t nLineHeight = 0;
    std::vector<GlyphBox> boxes;
};

constexpr size_t kFontHeaderSize = 12;
constexpr size_t kGlyphBoxSize = 8;

// False for data shorter than its header or its boxes, or with more than 256 boxes.
bool ParseFontResource(const uint8_t* data, size_t size, FontResource& out);
std::vector<uint8_t> WriteFontResource(const FontResource& font);

// The 16 bytes of an FTFontInfo as a glyph sprite carries them.
constexpr size_t kFTFontInfoSize = 16;
void WriteFTFontInfo(const FTFontInfo& info, uint8_t out[kFTFontInfoSize]);
FTFontInfo ReadFTFontInfo(const uint8_t in[kFTFontInfoSize]);

// Attachment slots of a glyph sprite.
enum { kFontSpriteBearings = 0, kFontSpriteLineHeight = 1, kFontSpriteInfo = 2 };

// The glyph sprite of a TrueType font at one size and colour: loop 0 holds cel c for
// character code c.
class FontSprite : public TSprite {
public:
    FontSprite(ResourceTypeCode type, int number, const void* data, int size, ResourceManager* manager)
        : TSprite(type, number, data, size, manager) {}
};
