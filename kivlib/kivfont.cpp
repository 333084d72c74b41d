/*
 * Expands a short list of font runs into the engine's table of 176 records at compile time, and
 * converts font headers, glyph boxes and TrueType settings to and from raw bytes. One template
 * lists the fields of a record and serves both reader and writer, so the two directions cannot
 * drift apart in field order. Parsing checks sizes before it allocates and hands over only a
 * complete result. A glyph sprite's font, size and colour are packed into a single integer.
 */
#include "kivlib/kivfont.h"

#include <array>

#include "kivlib/platform/bytefields.h"

namespace {

// A run of font numbers sharing one record. kOwn: resource kSpriteFontBase + n; kSelf: extra width n;
// kFrom80: extra width n - 80.
constexpr int32_t kOwn = -1;
// Both markers lie above the widths written out in the runs, 10 at most, and above the highest
// font number, 175, so neither can be taken for a real width.
constexpr int kSelf = 1000;
constexpr int kFrom80 = 1001;

// Both ends are inclusive. The runs below ascend and do not overlap; a number between them, such
// as 30, keeps the all-zero record, which stands for a "FONT" resource.
struct FontRun {
    int first;
    int last;
    int32_t resource;
    int extraWidth;
    int extraHeight;
    int spacing;
    int lineHeight;
};

// clang-format off
constexpr FontRun kFontRuns[] = {
    { 23,  23, kOwn,                   0,       0,  -3,  17},
    { 24,  24, kOwn,                   0,       0,  -4,  17},
    { 25,  25, kOwn,                   0,       0,  -3,  17},
    { 26,  27, kOwn,                   0,       0,   1,  12},
    { 28,  29, kOwn,                   1,       1,   1,  14},
    { 31,  31, kOwn,                   0,       0,   0,  14},
    { 35,  35, kOwn,                   1,       1,   1,  14},
    { 47,  47, kOwn,                   1,       1,   0,  14},
    { 65,  65, kOwn,                   1,       1,   1,  14},
    { 66,  66, kOwn,                   0,       0,   0,  14},
    { 67,  68, kOwn,                   1,       1,   0,  14},
    { 69,  69, kOwn,                   0,       0,   0,  14},
    { 70,  71, kOwn,                   0,       0,  -3,  17},
    { 72,  75, kOwn,                   0,       0,   0,  20},
    { 76,  76, kOwn,                   0,       0,   0,  14},
    { 77,  77, kOwn,                   0,       0,   0,  12},
    { 78,  78, kOwn,                   0,       0,  -1,  12},
    { 79,  79, kSansFace,              10,      0,   0,  -1},
    { 80,  80, kSansFace,              0,       0,   0,  -1},
    { 81,  81, kSansBoldFace,          1,       0,   0,  -1},
    { 82,  83, kSansBoldFace,          kFrom80, 0,   0,  -1},
    { 84,  86, kSansBoldFace,          kFrom80, 0,   2,  -1},
    { 87,  89, kSansBoldFace,          kFrom80, 0,   0,  -1},
    { 90,  91, kSerifBoldFace,         kSelf,   0,   0,  -1},
    { 92,  97, kSansCondensedBoldFace, kSelf,   0,   0,  -1},
    { 98,  99, kSansFace,              kSelf,   0,   0,  -1},
    {103, 103, kOwn,                   0,       0,   1,  12},
    {106, 106, kOwn,                   0,       0,  -3,  17},
    {138, 139, kOwn,                   0,       0,  -3,  15},
    {140, 144, kOwn,                   0,       0,   0,  15},
    {145, 145, kOwn,                   0,       0,  -1,  19},
    {146, 146, kOwn,                   0,       0,  -3,  19},
    {147, 147, kOwn,                   0,       0,  -2,  21},
    {148, 148, kOwn,                   0,       0,  -4,  21},
    {149, 149, kOwn,                   0,       0,   0,  26},
    {150, 150, kOwn,                   0,       0,  -2,  21},
    {151, 151, kOwn,                   0,       0,   0,  26},
    {152, 153, kOwn,                   0,       0,   0,  32},
    {154, 154, kOwn,                   0,       0,   0,  26},
    {155, 155, kOwn,                   0,       0,   0,  32},
    {156, 156, kOwn,                   0,       0,   0,  19},
    {157, 157, kOwn,                   0,       0,  -2,  19},
    {158, 158, kOwn,                   0,       0,  -2,  13},
    {159, 159, kOwn,                   0,       0,  -2,  19},
    {160, 160, kOwn,                   0,       0,  -2,  15},
    {161, 161, kOwn,                   0,       0,  -3,  21},
    {162, 162, kOwn,                   0,       0,  -1,  19},
    {163, 163, kOwn,                   0,       0, -12,  15},
    {164, 165, kOwn,                   0,       0, -11,  15},
    {166, 166, kOwn,                   0,       0, -13,  26},
    {167, 167, kOwn,                   0,       0, -10,  26},
    {168, 168, 0,                      0,       0,   0,  14},
    {169, 169, kOwn,                   0,       0,  -1,  12},
    {170, 170, kOwn,                   0,       0,  -3,   0},
    {171, 174, kOwn,                   0,       0,   0,  15},
    {175, 175, kOwn,                   0,       0,   0,  19},
};
// clang-format on

constexpr std::array<kivFontInfo, kFontTableSize> BuildFontTable() {
    std::array<kivFontInfo, kFontTableSize> table{};
    for (const FontRun& run : kFontRuns) {
        for (int n = run.first; n <= run.last; ++n) {
            // Font 84 has kFrom80 and gets 84 - 80 = 4, font 92 has kSelf and gets 92, and font 79
            // takes its literal 10. In these TrueType runs the result is the FTFontInfo id.
            int extraWidth = run.extraWidth == kSelf     ? n
                             : run.extraWidth == kFrom80 ? n - 80
                                                         : run.extraWidth;
            // With kOwn, font 23 gets resource 2100000 + 23 = 2100023. An index past 175 would
            // stop the build, because the table is evaluated as a constant.
            table[size_t(n)] =
                kivFontInfo{run.resource == kOwn ? kSpriteFontBase + n : run.resource, int16_t(extraWidth),
                            int16_t(run.extraHeight), int16_t(run.spacing), int16_t(run.lineHeight)};
        }
    }
    return table;
}

// Six fields of two bytes make up the 12 of kFontHeaderSize, so a field added here needs that
// constant changed too. The count travels separately because FontResource keeps it only as the
// size of its vector.
template <class IO, class Font>
bool FontHeaderFields(IO& io, Font& font, uint16_t& count) {
    io.Field(font.nSheet);
    io.Field(font.nExtraWidth);
    io.Field(font.nExtraHeight);
    io.Field(font.nSpacing);
    io.Field(font.nLineHeight);
    io.Field(count);
    return io.Ok();
}

template <class IO, class Box>
void GlyphBoxFields(IO& io, Box& box) {
    io.Field(box.top);
    io.Field(box.left);
    io.Field(box.bottom);
    io.Field(box.right);
}

template <class IO, class Info>
void FTFontInfoFields(IO& io, Info& info) {
    io.Field(info.iFTInfoID);
    io.Field(info.iPointSize);
    io.Field(info.nRed);
    io.Field(info.nGreen);
    io.Field(info.nBlue);
    io.Field(info.bAntiAlias);
    io.Field(info.bKerning);
}

}  // namespace

constexpr std::array<kivFontInfo, kFontTableSize> kivFontTable = BuildFontTable();

kivFontInfo GetFontInfo(int font) {
    if (font < 0 || font >= kFontTableSize) return kivFontInfo{};
    return kivFontTable[size_t(font)];
}

// Font 80 at 12 points in 0x7F7F7F gives 80 << 24, 12 << 18 and 127 / 4 = 31 for each channel,
// together 0x5031F7DF. Colours that differ only within a step of 4 share a key, and fonts from 128
// to 175 give a negative one.
int32_t MakeFontKey(int font, int pointSize, uint32_t colour) {
    uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    uint32_t key = (uint32_t(font) & 0xFF) << 24 | (uint32_t(pointSize) & 63) << 18 | (red / 4) << 12 |
                   (green / 4) << 6 | blue / 4;
    return int32_t(key);
}

bool ParseFontResource(const uint8_t* data, size_t size, FontResource& out) {
    if (!data) return false;
    ByteReader reader(data, size);
    FontResource font;
    uint16_t count = 0;
    // The header must have been read in full before the next line subtracts its size, or the
    // unsigned difference would wrap.
    if (!FontHeaderFields(reader, font, count) || count > kMaxGlyphBoxes) return false;
    // Refuses a count the data cannot hold before memory is reserved: 30 bytes leave 18 after the
    // header, room for 2 boxes, so a count of 3 fails. Surplus bytes are accepted.
    if ((size - kFontHeaderSize) / kGlyphBoxSize < count) return false;
    font.boxes.resize(count);
    for (GlyphBox& box : font.boxes) GlyphBoxFields(reader, box);
    if (!reader.Ok()) return false;
    // Until here only the local copy was filled, so a failed parse leaves the caller's object as
    // it was.
    out = std::move(font);
    return true;
}

std::vector<uint8_t> WriteFontResource(const FontResource& font) {
    uint16_t count = uint16_t(font.boxes.size());
    std::vector<uint8_t> out(kFontHeaderSize + kGlyphBoxSize * count);
    ByteWriter writer(out.data(), out.size());
    FontHeaderFields(writer, font, count);
    for (const GlyphBox& box : font.boxes) GlyphBoxFields(writer, box);
    return out;
}

// The array size in the parameter is not enforced by the language; the caller must provide 16
// writable bytes.
void WriteFTFontInfo(const FTFontInfo& info, uint8_t out[kFTFontInfoSize]) {
    ByteWriter writer(out, kFTFontInfoSize);
    FTFontInfoFields(writer, info);
}

FTFontInfo ReadFTFontInfo(const uint8_t in[kFTFontInfoSize]) {
    FTFontInfo info{};
    ByteReader reader(in, kFTFontInfoSize);
    FTFontInfoFields(reader, info);
    return info;
}
