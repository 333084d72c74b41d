// The run-length cel format: sprite data layout, parsing, row blitters, pixel query and
// the row encoder.
//
// Sprite data: "tex ", "1001", 768 palette bytes (red, green, blue), loop count (int16), then
// per loop a cel count (uint16) and per cel width (int16), height (uint16), two unused 16-bit
// values, origin x, origin y (int16) and height rows, each a 16-bit byte length and its records.
// Record: kind byte, 16-bit pixel count, payload. All integers little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// Record kinds.
enum : uint8_t {
    REC_TRANSPARENT = 1,
    REC_INDEXED = 2,
    REC_INDEXED_ALPHA = 4,
    REC_INDEX_RUN = 8,
    REC_LIGHTEN_DARKEN = 14,
    REC_SCREEN = 15,
    REC_ADDITIVE = 16,
    REC_MULTIPLY = 32,
    REC_MULTIPLY_ADD = 64,
    REC_DIRECT = 130,
    REC_DIRECT_ALPHA = 132,
    REC_DIRECT_RUN = 136,
};

// Target kind of the encoder for direct colours (130, 132 and 136 count as this too).
constexpr int TEX_KIND_DIRECT = 128;

constexpr size_t kSpriteHeaderSize = 8;
constexpr size_t kSpritePaletteSize = 768;
constexpr size_t kSpriteLoopsOffset = kSpriteHeaderSize + kSpritePaletteSize;

struct SpriteCel {
    int16_t width = 0;
    uint16_t height = 0;
    int16_t unused1 = 0;
    int16_t unused2 = 0;
    int16_t originX = 0;
    int16_t originY = 0;
    std::vector<const uint8_t*> rows;  // first record of each row, inside the sprite data
};

// Rows ready to draw: each record as a kind and a count, and its colours as frame-buffer
// pixels, one per pixel for the kinds that give one per pixel, one for a run, none for
// transparent pixels. Indices go through the palette; kinds 4 and 132 keep their alpha in the
// alpha byte, every other colour has alpha 255. Drawing reads these, so the palette is looked
// up once rather than at every draw, opaque runs are plain copies, and the walk along a row
// needs no record sizes.
struct DrawSpan {
    uint8_t kind = 0;
    uint16_t count = 0;  // 0 ends the row
};

struct DrawRows {
    std::vector<DrawSpan> spans;
    std::vector<uint32_t> colours;
    std::vector<uint32_t> firstSpan;    // of each row
    std::vector<uint32_t> firstColour;  // of each row
};

struct SpriteLoop {
    std::vector<SpriteCel> cels;
};

// Payload bytes of a record of the given kind and count; -1 for a kind no reader knows.
int RecordPayloadSize(int kind, int count);

// Parses sprite data. Every count and length is checked against the data; a row whose records
// do not cover the cel width within the row's length is corrupt. On any fault the result is
// false and loops is empty.
bool ParseSpriteData(const uint8_t* data, size_t size, std::vector<SpriteLoop>& loops);

// Appends a row of a cel of that width to rows.
void ResolveRow(const uint8_t* row, int width, const uint32_t* palette, DrawRows& rows);
// Adds the spans and colours ResolveRow would append for the row, so that rows can be sized first.
void CountResolvedRow(const uint8_t* row, int width, size_t& spans, size_t& colours);

enum class BlitMode {
    Opaque,      // opacity 255 and scale 1: opaque runs are copies, stored alpha used as it is
    General,     // any opacity and scale; per-pixel alpha through the current opacity table
    Diagnostic,  // as General, with the blended kinds in fixed colours ("ShowColoredAlpha")
};

// The vector units the blitters draw with; each gives exactly the same pixels.
enum class VectorUnit {
    Sse2,  // four pixels a step (pixel by pixel without SSE2)
    Avx2,  // eight pixels a step
};
// The widest unit the processor has; the blitters use it unless told otherwise.
VectorUnit GetWidestVectorUnit();
// For tests and benchmarks: false, and nothing changed, for a unit the processor lacks.
bool SetVectorUnit(VectorUnit unit);
VectorUnit GetVectorUnit();

// Draws rowCount rows of rows from firstRow on, each scale times, into destination rows from
// dest on, pitch pixels apart (negative for a bottom-up frame buffer). x0 is the source left,
// width the number of source pixels, each drawn scale times; every row must cover x0 + width.
void BlitRows(BlitMode mode, uint32_t* dest, ptrdiff_t pitch, const DrawRows& rows, int firstRow,
              int rowCount, int x0, int width, int opacity, int scale);

// Makes the opacity table for this opacity current (two cached tables, entry i = opacity x i / 255).
void SelectOpacityTable(int opacity);
const uint8_t* GetOpacityTable();

// The record kind at pixel x of a row (indexed kinds), with its index and alpha.
// Kind 1 with index 0 and alpha 0 for transparent pixels or past the row's end.
int QueryRowPixel(const uint8_t* row, int x, int& index, int& alpha, uint32_t* direct = nullptr);

// Encodes one row. Pixels are 1 byte each for indexed targets (4, 14, 15, 16, 32, 64) and
// 4 bytes each (first three copied) for direct targets (128, 130, 132, 136). Without an alpha
// row, index 0 is transparent. The records are appended to out.
void EncodeRow(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out);

// Rewrites the kind byte of every record of fromKind into toKind in every "*.tex" file of a folder.
void ReencodeTexFiles(const char* folder, int fromKind, int toKind);

// Expands one row of records over width pixels into 32-bit frame-buffer pixels: indices through
// the palette (256 frame-buffer pixels) with alpha 255 or the record's alpha, direct colours as
// they are stored; transparent pixels leave out as it was.
void DecodeRowPixels(const uint8_t* row, int width, const uint32_t* palette, uint32_t* out);

// Arrays of bytes, 16-bit and 32-bit values (little-endian) read from and written to a file;
// false when the file gives or takes fewer than count values.
bool ReadByteArray(FILE* file, uint8_t* values, size_t count);
bool WriteByteArray(FILE* file, const uint8_t* values, size_t count);
bool ReadInt16Array(FILE* file, int16_t* values, size_t count);
bool WriteInt16Array(FILE* file, const int16_t* values, size_t count);
bool ReadInt32Array(FILE* file, int32_t* values, size_t count);
bool WriteInt32Array(FILE* file, const int32_t* values, size_t count);

// The palette index nearest each of 32 x 32 x 32 colour cells, at (red << 10 | green << 5 | blue)
// for the cell's corner (8 x red, 8 x green, 8 x blue): by squared distance among the entries
// (palette of red, green, blue bytes) whose three channels all lie within 100 of the corner's;
// 0 when none does.
constexpr size_t kNearestPaletteCells = 32 * 32 * 32;
void BuildNearestPaletteTable(const uint8_t* palette, uint8_t* table);
