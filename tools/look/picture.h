// A picture drawn or rasterised by an asset tool: red, green, blue, alpha bytes, top row first.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Holds straight-alpha pixels in one row-major block of four bytes each and moves them between
// Cairo and the tools. CopySurfaceToPicture fills a picture from a finished surface; Composite and
// RotateQuarterTurns then work on such pictures directly. Set clips to the picture while At does
// not, so code calling At must keep x and y in range itself.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    // Zero-filled, so a new picture is fully transparent; CopySurfaceToPicture relies on that when
    // it skips clear pixels.
    Picture(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
    // The size_t cast keeps the offset from overflowing int. In a picture 10 wide, (3, 2) starts
    // at byte (20 + 3) * 4 = 92.
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = At(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
    void Fill(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Set(x, y, r, g, b, a);
    }
};

// Draws b over a (straight alpha), b placed at (ox, oy).
inline void Composite(Picture& a, const Picture& b, int ox, int oy) {
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= a.width || ty >= a.height) continue;
            const uint8_t* s = b.At(x, y);
            uint8_t* d = a.At(tx, ty);
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            // Source-over: b at alpha 128 with value 200 on an opaque 100 gives alpha 1 and a
            // value of about 150.
            const double oa = sa + da * (1 - sa);
            // Both pixels are clear, and the division below would be by zero.
            if (oa <= 0) continue;
            for (int k = 0; k < 3; ++k) d[k] = uint8_t(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
            d[3] = uint8_t(std::lround(oa * 255));
        }
    }
}

// Cairo's premultiplied ARGB32 surface rows as straight red, green, blue, alpha.
inline void CopySurfaceToPicture(const unsigned char* data, int stride, int width, int height, Picture& out) {
    out = Picture(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            if (a == 0) continue;
            // Undoes the premultiplying with rounding: alpha 128 and a stored 64 give (64 * 255 +
            // 64) / 128 = 128. The cap at 255 covers a stored value above its alpha.
            auto straight = [a](unsigned c) { return uint8_t(c >= a ? 255 : (c * 255 + a / 2) / a); };
            out.Set(x, y, straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                    uint8_t(a));
        }
    }
}

// The picture turned by quarter turns clockwise (negative: counter-clockwise); exact, pixel for pixel.
inline Picture RotateQuarterTurns(const Picture& in, int quarterTurns) {
    // The second modulo brings negative turns into 0 to 3: -1 becomes 3.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0) return in;
    Picture out = turns == 2 ? Picture(in.width, in.height) : Picture(in.height, in.width);
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            int tx, ty;
            if (turns == 1) {
                tx = in.height - 1 - y;
                ty = x;
            } else if (turns == 2) {
                tx = in.width - 1 - x;
                ty = in.height - 1 - y;
            } else {
                tx = y;
                ty = in.width - 1 - x;
            }
            const uint8_t* s = in.At(x, y);
            uint8_t* d = out.At(tx, ty);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = s[3];
        }
    }
    return out;
}
