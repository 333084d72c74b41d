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

struct SpriteLoop {
    std::vector<SpriteCel> cels;
};

// Payload bytes of a record of the given kind and count; -1 for a kind no reader knows.
int RecordPayloadSize(int kind, int count);

// Parses sprite data. Every count and length is checked against the data; a row whose records
// do not cover the cel width within the row's length is corrupt. On any fault the result is
// false and loops is empty.
bool ParseSpriteData(const uint8_t* data, size_t size, std::vector<SpriteLoop>& loops);

// Row blitters. dest points at the first destination pixel; x0 is the source left, width the
// number of source pixels, each drawn scale times. The row must cover x0 + width pixels.
using RowBlitter = void (*)(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette,
                            int opacity, int scale);
void BlitRowOpaque(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette, int opacity,
                   int scale);
void BlitRowGeneral(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette, int opacity,
                    int scale);
void BlitRowDiagnostic(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette,
                       int opacity, int scale);

// Makes the opacity table for this opacity current (two cached tables, entry i = opacity x i / 255).
void SelectOpacityTable(int opacity);
const uint8_t* GetOpacityTable();

// The record kind at pixel x of a row (indexed kinds), with its index and alpha.
// Kind 1 with index 0 and alpha 0 for transparent pixels or past the row's end.
int QueryRowPixel(const uint8_t* row, int x, int& index, int& alpha);

// Encodes one row. Pixels are 1 byte each for indexed targets (4, 14, 15, 16, 32, 64) and
// 4 bytes each (first three copied) for direct targets (128, 130, 132, 136). Without an alpha
// row, index 0 is transparent. The records are appended to out.
void EncodeRow(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out);

// Rewrites the kind byte of every record of fromKind into toKind in every "*.tex" file of a folder.
void ReencodeTexFiles(const char* folder, int fromKind, int toKind);
