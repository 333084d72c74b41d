// The software drawing surface, the pixel byte order and the blend modes shared with the
// sprite blitters. Pixels are 32-bit, memory order blue, green, red, alpha (0xAARRGGBB read
// little-endian); colours handed to drawing calls are red, green, blue, alpha (0xAABBGGRR).
#pragma once

#include <algorithm>
#include <cstdint>

#include "kivlib/platform/object.h"
#include "kivlib/platform/rect.h"

class Bitmap;

// Frame statistics: pixels of all flushed rectangles, and pixels blitted by sprites.
// The engine shell reads and resets them once a second.
extern uint32_t g_nPresentedArea;
extern uint32_t g_nDrawnArea;

// Blend modes; the sprite record kinds use the same numbers.
enum : int {
    BLEND_OPAQUE = 2,
    BLEND_ALPHA = 4,
    BLEND_LIGHTEN_DARKEN = 14,
    BLEND_SCREEN = 15,
    BLEND_ADDITIVE = 16,
    BLEND_MULTIPLY = 32,
    BLEND_MULTIPLY_ADD = 64,
};

inline uint32_t SwapRedBlue(uint32_t c) {
    return (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
}
inline uint32_t SwapRedBlueOpaque(uint32_t c) {
    return SwapRedBlue(c) | 0xFF000000u;
}
inline uint32_t MakeOpaquePixel(int red, int green, int blue) {
    return 0xFF000000u | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF);
}
// Writes the low three bytes of a 0x00RRGGBB value as red, green, blue.
inline void StoreRgb24(uint8_t* dest, uint32_t colour) {
    dest[0] = uint8_t(colour >> 16);
    dest[1] = uint8_t(colour >> 8);
    dest[2] = uint8_t(colour);
}

// Per-channel rules; d destination, s source, a opacity, all 0..255. Shifts are arithmetic.
namespace blend {
inline int Alpha(int d, int s, int a) {
    return d - (((d - s) * a) >> 8);
}
inline int LightenDarken(int d, int s, int a) {
    int m = d <= 128 ? d : 255 - d;
    if (a == 255) return d + (((s - 128) * m) >> 7);
    return d + (((s - 128) * ((a * m) >> 8)) >> 7);
}
inline int Screen(int d, int s, int a) {
    int t = a == 255 ? s : (a * s) >> 8;
    return d + ((t * (255 - d)) >> 8);
}
inline int Additive(int d, int s, int a) {
    return std::min(255, a == 255 ? d + s : d + ((s * a) >> 8));
}
inline int Multiply(int d, int s, int a) {
    if (a == 255) return (d * s) >> 8;
    return (d * (255 - (((255 - s) * a) >> 8))) >> 8;
}
inline int MultiplyAdd(int d, int s, int a) {
    if (a == 255) return std::min(255, d + ((s * d) >> 8));
    int t = (s * (255 - (((255 - d) * a) >> 8))) >> 8;
    return std::min(255, d + ((t * a) >> 8));
}

// Applies a channel rule to the three colour bytes of a pixel; the alpha byte stays.
template <int (*F)(int, int, int)>
inline uint32_t Pixel(uint32_t d, uint32_t s, int a) {
    uint32_t b = uint32_t(F(int(d & 0xFF), int(s & 0xFF), a)) & 0xFF;
    uint32_t g = uint32_t(F(int((d >> 8) & 0xFF), int((s >> 8) & 0xFF), a)) & 0xFF;
    uint32_t r = uint32_t(F(int((d >> 16) & 0xFF), int((s >> 16) & 0xFF), a)) & 0xFF;
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}
}  // namespace blend

// Pixel blends (frame-buffer byte order) of the sprite blitters.
inline uint32_t BlendAlpha(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::Alpha>(d, s, a);
}
inline uint32_t BlendLightenDarken(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::LightenDarken>(d, s, a);
}
inline uint32_t BlendScreen(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::Screen>(d, s, a);
}
inline uint32_t BlendAdditive(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::Additive>(d, s, a);
}
inline uint32_t BlendMultiply(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::Multiply>(d, s, a);
}
inline uint32_t BlendMultiplyAdd(uint32_t d, uint32_t s, int a) {
    return blend::Pixel<blend::MultiplyAdd>(d, s, a);
}

class FrameBuffer : public Object {
public:
    FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, bool topDown);
    ~FrameBuffer() override;

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    int32_t GetStride() const { return m_nStride; }
    int32_t GetPitch() const { return m_nPitch; }
    int32_t GetBytesPerPixel() const { return m_nBytesPerPixel; }
    uint8_t* GetRow(int32_t y) const { return m_pRow0 + static_cast<intptr_t>(y) * m_nPitch; }
    uint32_t* GetPixelRow(int32_t y) const { return reinterpret_cast<uint32_t*>(GetRow(y)); }
    uint8_t* GetPixelMemory() const { return m_pPixels; }
    Rect GetBounds() const { return Rect(0, 0, m_nWidth, m_nHeight); }

    // Drawing primitives accept modes 2, 4, 16 and 32 and draw nothing for any other mode;
    // the opacity is the colour's alpha byte.
    void PutPixel(int32_t x, int32_t y, uint32_t colour, int mode);
    void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode);
    void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode);
    // Both corners included.
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int mode);
    void ClearAlphaRect(const Rect& rect);
    // The rectangle's rows one after the other; the rectangle must lie inside the buffer.
    void CopyRectOut(const Rect& rect, void* buffer) const;
    void StretchToBitmap(Bitmap& bitmap, double xScale, double yScale) const;

private:
    void Plot(uint32_t* pixel, uint32_t source, int mode);

    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_nStride;
    int32_t m_nPitch;
    int32_t m_nBytesPerPixel;
    uint8_t* m_pPixels;
    uint8_t* m_pRow0;
};
