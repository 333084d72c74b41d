/*
 * Draws points, lines and rectangles in software into pixel memory that the object owns, and
 * copies or scales the result out. Shapes break down into single pixels that end in Plot, which
 * picks the blend; red and blue are swapped before that, as the buffer keeps them the other way
 * round. Rows are reached through a signed pitch, so the same code serves top-down and bottom-up
 * storage. Drawing needs four bytes per pixel and has no effect otherwise.
 */
#include "kivlib/platform/framebuffer.h"

#include <cstdlib>
#include <cstring>

#include "kivlib/platform/bitmap.h"

uint32_t g_nPresentedArea = 0;
uint32_t g_nDrawnArea = 0;

FrameBuffer::FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, bool topDown)
    : m_nWidth(std::max(width, 0)), m_nHeight(std::max(height, 0)), m_nBytesPerPixel(bytesPerPixel) {
    // Rows are padded to a multiple of four bytes: 3 pixels of 3 bytes take 9, rounded up to 12.
    m_nStride = (m_nWidth * m_nBytesPerPixel + 3) & ~3;
    m_nPitch = topDown ? m_nStride : -m_nStride;
    size_t size = static_cast<size_t>(m_nHeight) * static_cast<size_t>(m_nStride);
    // Zero-filled, and at least one byte even for an empty buffer.
    m_pPixels = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
    // Bottom-up storage keeps row 0 in the last stride of the block and walks back with the
    // negative pitch. With no rows, subtracting a stride would point before the block, so the
    // start is used.
    m_pRow0 = topDown || m_nHeight == 0 ? m_pPixels : m_pPixels + size - m_nStride;
}

FrameBuffer::~FrameBuffer() {
    std::free(m_pPixels);
}

// The caller has already checked the bounds and swapped the source into buffer byte order.
void FrameBuffer::Plot(uint32_t* pixel, uint32_t source, int mode) {
    int a = int(source >> 24);
    switch (mode) {
        case BLEND_OPAQUE:
            *pixel = source;
            break;
        case BLEND_ALPHA:
            // Full opacity is a plain copy because the shifted blend falls short: 200 blended
            // towards 0 at 255 gives 200 - (51000 >> 8) = 1. The copy also replaces the alpha
            // byte, which the blend keeps.
            if (a == 255) {
                *pixel = source;
            } else if (a != 0) {
                *pixel = BlendAlpha(*pixel, source, a);
            }
            break;
        case BLEND_ADDITIVE:
            *pixel = BlendAdditive(*pixel, source, a);
            break;
        case BLEND_MULTIPLY:
            *pixel = BlendMultiply(*pixel, source, a);
            break;
        default:
            break;
    }
}

static bool IsPrimitiveMode(int mode) {
    return mode == BLEND_OPAQUE || mode == BLEND_ALPHA || mode == BLEND_ADDITIVE || mode == BLEND_MULTIPLY;
}

void FrameBuffer::PutPixel(int32_t x, int32_t y, uint32_t colour, int mode) {
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight || m_nBytesPerPixel != 4) return;
    Plot(GetPixelRow(y) + x, SwapRedBlue(colour), mode);
}

void FrameBuffer::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode) {
    if (y < 0 || y >= m_nHeight || m_nWidth == 0 || m_nBytesPerPixel != 4 || !IsPrimitiveMode(mode)) return;
    x1 = std::clamp(x1, 0, m_nWidth - 1);
    x2 = std::clamp(x2, 0, m_nWidth - 1);
    if (x1 > x2) std::swap(x1, x2);
    uint32_t source = SwapRedBlue(colour);
    uint32_t* row = GetPixelRow(y);
    for (int32_t x = x1; x <= x2; ++x) Plot(row + x, source, mode);
}

void FrameBuffer::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode) {
    if (x < 0 || x >= m_nWidth || m_nHeight == 0 || m_nBytesPerPixel != 4 || !IsPrimitiveMode(mode)) return;
    y1 = std::clamp(y1, 0, m_nHeight - 1);
    y2 = std::clamp(y2, 0, m_nHeight - 1);
    if (y1 > y2) std::swap(y1, y2);
    uint32_t source = SwapRedBlue(colour);
    for (int32_t y = y1; y <= y2; ++y) Plot(GetPixelRow(y) + x, source, mode);
}

void FrameBuffer::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode) {
    if (x1 == x2 && y1 == y2) return PutPixel(x1, y1, colour, mode);
    if (x1 == x2) return DrawVLine(x1, y1, y2, colour, mode);
    if (y1 == y2) return DrawHLine(x1, x2, y1, colour, mode);
    int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int32_t sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    bool xLong = dx >= dy;
    int32_t longExtent = xLong ? dx : dy, shortExtent = xLong ? dy : dx;
    // The accumulator collects the short extent at each step and moves the short axis when it
    // reaches the long one. From (0,0) to (4,2) the points are (0,0), (1,0), (2,1), (3,1), (4,2),
    // so the end point is met exactly.
    int32_t x = x1, y = y1, acc = 0;
    // Each point goes through PutPixel, so a line leaving the buffer is cut, never written outside.
    for (int32_t i = 0; i <= longExtent; ++i) {
        PutPixel(x, y, colour, mode);
        acc += shortExtent;
        bool stepShort = acc >= longExtent;
        if (stepShort) acc -= longExtent;
        if (xLong) {
            x += sx;
            if (stepShort) y += sy;
        } else {
            y += sy;
            if (stepShort) x += sx;
        }
    }
}

void FrameBuffer::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
                           int mode) {
    // Only top and bottom need ordering here, as DrawHLine orders left and right itself.
    if (top > bottom) std::swap(top, bottom);
    top = std::max(top, 0);
    bottom = std::min(bottom, m_nHeight - 1);
    for (int32_t y = top; y <= bottom; ++y) DrawHLine(left, right, y, colour, mode);
}

void FrameBuffer::ClearAlphaRect(const Rect& rect) {
    Rect r;
    if (m_nBytesPerPixel != 4 || !IntersectRects(r, rect, GetBounds())) return;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint8_t* p = GetRow(y) + r.left * 4;
        for (int32_t x = r.left; x < r.right; ++x, p += 4) p[3] = 0;
    }
}

// Rows are packed without the stride padding, row 0 first for either storage order, so the
// caller's buffer needs width * height * bytes per pixel.
void FrameBuffer::CopyRectOut(const Rect& rect, void* buffer) const {
    Rect r;
    if (!IntersectRects(r, rect, GetBounds())) return;
    size_t rowBytes = static_cast<size_t>(r.Width()) * m_nBytesPerPixel;
    auto* out = static_cast<uint8_t*>(buffer);
    for (int32_t y = r.top; y < r.bottom; ++y, out += rowBytes) {
        std::memcpy(out, GetRow(y) + r.left * m_nBytesPerPixel, rowBytes);
    }
}

namespace {
// Nearest-pixel walk from 0..sourceLast onto 0..destLast (both ends included).
template <typename Visit>
void WalkScaled(int32_t sourceLast, int32_t destLast, Visit visit) {
    int32_t s = 0;
    // A single target pixel takes source 0 here; in the loop below, err would drop by 2 * 0 and
    // never turn negative.
    if (destLast <= 0) {
        if (destLast == 0) visit(0, 0);
        return;
    }
    // Integer error stepping, without division. Source 0..1 onto target 0..3 visits sources 0, 0,
    // 1, 1; source 0..3 onto target 0..1 visits 0 and 3, skipping those between.
    int32_t err = 2 * sourceLast - destLast;
    for (int32_t d = 0; d <= destLast; ++d) {
        visit(d, std::min(s, sourceLast));
        while (err >= 0) {
            ++s;
            err -= 2 * destLast;
        }
        err += 2 * sourceLast;
    }
}
}  // namespace

void FrameBuffer::StretchToBitmap(Bitmap& bitmap, double xScale, double yScale) const {
    if (!bitmap.GetData() || m_nWidth == 0 || m_nHeight == 0 || m_nBytesPerPixel != 4) return;
    // Index of the last column to fill, not a count: a width of 100 at scale 0.5 gives 49.
    int32_t lastX = static_cast<int32_t>(bitmap.GetWidth() * xScale - 1);
    int32_t lastY = static_cast<int32_t>(bitmap.GetHeight() * yScale - 1);
    // Never beyond the bitmap, whatever the scale.
    lastX = std::min(lastX, bitmap.GetWidth() - 1);
    lastY = std::min(lastY, bitmap.GetHeight() - 1);
    // The outer walk pairs target rows with source rows, the inner one columns; pixels are copied
    // unblended, alpha included.
    WalkScaled(m_nHeight - 1, lastY, [&](int32_t dy, int32_t sy) {
        const uint32_t* src = GetPixelRow(sy);
        auto* dst =
            reinterpret_cast<uint32_t*>(bitmap.GetData() + static_cast<size_t>(dy) * bitmap.GetStride());
        WalkScaled(m_nWidth - 1, lastX, [&](int32_t dx, int32_t sx) { dst[dx] = src[sx]; });
    });
}
