// A parsed sprite: palette and loops of run-length cels over a block of sprite data it does
// not own, with the clipped, scaled and blended cel draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "kivlib/platform/rect.h"
#include "kivlib/platform/texture.h"

class FrameBuffer;

// Process-wide "ShowColoredAlpha" (set from the settings by the application).
extern bool g_bShowColoredAlpha;

class SpriteImage {
public:
    // Parses the data (kept by pointer). Data that is not sprite data, or is damaged, leaves
    // no loops: counts and sizes read 0 and nothing draws. True when the data parsed.
    bool Parse(const uint8_t* data, size_t size);
    void Clear();

    int GetLoopCount() const { return static_cast<int>(m_loops.size()); }
    int GetCelCount(int loop) const;
    int GetWidth(int loop, int cel) const;
    int GetHeight(int loop, int cel) const;
    int GetCelOriginX(int loop, int cel) const;
    int GetCelOriginY(int loop, int cel) const;
    // A frame-buffer pixel (alpha 255).
    uint32_t GetPaletteEntry(int index) const { return m_palette[index & 0xFF]; }
    const uint8_t* GetSpriteData() const { return m_pData; }

    // Draws the source rectangle of a cel into the destination rectangle, cut to the frame
    // buffer; each source pixel covers scale by scale destination pixels.
    void Draw(int loop, int cel, FrameBuffer& frameBuffer, const Rect& dest, const Rect& source, int opacity,
              int scale, bool diagnosticColours) const;
    // Colour in red, green, blue, alpha byte order; kind of the record holding the pixel.
    void GetCelPixel(int loop, int cel, int x, int y, uint32_t& colour, int& kind) const;
    bool IsPixelOpaque(int loop, int cel, int x, int y, int threshold) const;

private:
    const SpriteCel* FindCel(int loop, int cel) const;
    // The rows of an existing cel ready to draw, made on its first draw.
    const DrawRows& GetDrawRows(int loop, int cel) const;
    int QueryPixel(int loop, int cel, int x, int y, int& index, int& alpha, uint32_t* direct = nullptr) const;

    std::vector<SpriteLoop> m_loops;
    std::vector<size_t> m_firstCel;  // of each loop, counting the cels of all loops
    mutable std::vector<DrawRows> m_drawRows;
    const uint8_t* m_pData = nullptr;
    uint32_t m_palette[256] = {};
    uint32_t m_sparePalette[256] = {};
};

// Decodes an uncompressed true-colour TGA (type 2, 24 or 32 bits) into red, green, blue, alpha
// pixels, top row first. False for any other or damaged image.
bool DecodeTga(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& pixels);
// Reads a whole open TGA file and decodes it.
bool ReadTgaFile(FILE* file, int& width, int& height, std::vector<uint8_t>& pixels);
