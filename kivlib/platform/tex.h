// Turns true-colour images with alpha (red, green, blue, alpha bytes, top row first) into
// sprite data: palette choice, mapping to indices, trimming, sheet splitting and row encoding.
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/platform/object.h"

class TEX : public Object {
public:
    TEX();
    ~TEX() override;

    void NewLoop();
    // Counts the colours of opaque and partial pixels; the first 256 distinct ones are kept.
    void AddColors(const uint8_t* pixels, int width, int height);
    // Median cut when 256 or more colours were seen; the exact colours otherwise.
    void BuildPalette();
    // kind: 4 indexed, 128 (130, 132, 136) direct colours, 14, 15, 16, 32, 64 blend records.
    void AddCel(const uint8_t* pixels, int width, int height, int kind, bool trim);
    void SetOrigin(int x, int y);
    void AddFrame(const uint8_t* pixels, int width, int height, int kind, bool trim, bool keepOffsets);
    void BuildLoop(int kind);

    int GetSize() const;
    void Write(uint8_t* dest) const;
    std::vector<uint8_t> ToBytes() const;

    int GetPaletteCount() const { return m_nPaletteCount; }
    const uint8_t* GetPalette() const { return m_palette; }

private:
    struct Cel {
        int32_t width = 0;
        int32_t height = 0;
        int32_t originX = 0;
        int32_t originY = 0;
        std::vector<std::vector<uint8_t>> rows;
    };
    struct Loop {
        std::vector<Cel> cels;
    };
    struct Frame {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> pixels;
    };
    // An image being worked on: a copy of the caller's pixels.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;
    };

    static void PrepareAlpha(Image& image, int kind, bool keepAlpha);
    static void Trim(Image& image, int& originX, int& originY);
    Cel EncodeCel(const Image& image, int kind);

    uint8_t m_palette[768];
    uint16_t m_nPaletteCount = 256;
    std::vector<Loop> m_loops;
    std::vector<Frame> m_frames;
    std::vector<int32_t> m_histogram;
    bool m_bInverseMap = false;
};
