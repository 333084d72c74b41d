#include "kivlib/platform/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kivlib/platform/framebuffer.h"

Bitmap::Bitmap(int32_t width, int32_t height) {
    if (width > 0 && height > 0) {
        m_nWidth = width;
        m_nHeight = height;
        m_nStride = width * 4;
        m_pData = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(m_nStride) * height, 1));
    } else {
        m_nBytesPerPixel = 0;
    }
}

Bitmap::~Bitmap() {
    std::free(m_pData);
}

uint8_t Bitmap::GetByte(int32_t x, int32_t y) const {
    size_t offset = static_cast<size_t>(x) + static_cast<size_t>(y) * m_nStride;
    if (!m_pData || x < 0 || y < 0 || offset >= static_cast<size_t>(m_nStride) * m_nHeight) return 0;
    return m_pData[offset];
}

uint32_t Bitmap::GetPixel(int32_t x, int32_t y) const {
    if (!m_pData || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
    uint32_t v;
    std::memcpy(&v, m_pData + static_cast<size_t>(y) * m_nStride + x * 4, 4);
    return v;
}

void Bitmap::CopyRowsTo(FrameBuffer& frameBuffer, int destX, int destY, int sourceX, int sourceY, int width,
                        int rows, int frameBufferPitch, int bitmapStride) const {
    destX = uint16_t(destX);
    destY = uint16_t(destY);
    sourceX = uint16_t(sourceX);
    sourceY = uint16_t(sourceY);
    width = uint16_t(width);
    rows = uint16_t(rows);
    if (!m_pData) return;
    // Cut to both images so a caller's sizes can never reach outside either block.
    width = std::min({width, m_nWidth - sourceX, frameBuffer.GetWidth() - destX});
    rows = std::min({rows, m_nHeight - sourceY, frameBuffer.GetHeight() - destY});
    if (width <= 0 || rows <= 0 || frameBuffer.GetBytesPerPixel() != 4) return;
    for (int r = 0; r < rows; ++r) {
        std::memcpy(frameBuffer.GetRow(destY + r) + destX * 4,
                    m_pData + static_cast<size_t>(sourceY + r) * m_nStride + sourceX * 4,
                    static_cast<size_t>(width) * 4);
    }
}

void Bitmap::Draw(FrameBuffer& frameBuffer, const Rect& dest, const Rect& source) const {
    if (!m_pData) return;
    Rect d = dest, s = source;
    if (!ClipBlitRects(d, frameBuffer.GetBounds(), s, Rect(0, 0, m_nWidth, m_nHeight))) return;
    CopyRowsTo(frameBuffer, d.left, d.top, s.left, s.top, std::min(d.Width(), s.Width()),
               std::min(d.Height(), s.Height()), frameBuffer.GetPitch(), m_nStride);
}

void Bitmap::FillRect(const Rect& rect, uint32_t colour) {
    Rect r;
    if (!m_pData || !IntersectRects(r, rect, Rect(0, 0, m_nWidth, m_nHeight))) return;
    uint32_t pixel = SwapRedBlue(colour);
    for (int32_t y = r.top; y < r.bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(m_pData + static_cast<size_t>(y) * m_nStride);
        std::fill(row + r.left, row + r.right, pixel);
    }
}

void Bitmap::Resize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        std::free(m_pData);
        m_pData = nullptr;
        m_nWidth = m_nHeight = m_nStride = 0;
        return;
    }
    auto* data = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * 4 * height, 1));
    if (m_pData) {
        double xRatio = double(m_nWidth) / width, yRatio = double(m_nHeight) / height;
        for (int32_t y = 0; y < height; ++y) {
            int32_t sy = std::min(static_cast<int32_t>(y * yRatio), m_nHeight - 1);
            auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * width * 4);
            for (int32_t x = 0; x < width; ++x) {
                dst[x] = GetPixel(std::min(static_cast<int32_t>(x * xRatio), m_nWidth - 1), sy);
            }
        }
    }
    std::free(m_pData);
    m_pData = data;
    m_nWidth = width;
    m_nHeight = height;
    m_nStride = width * 4;
    m_nBytesPerPixel = 4;
}

void Bitmap::ScaleInto(Bitmap& other, double xScale, double yScale) const {
    if (!m_pData || !other.m_pData || xScale <= 0 || yScale <= 0) return;
    int32_t w = std::min(other.m_nWidth, static_cast<int32_t>(other.m_nWidth * xScale));
    int32_t h = std::min(other.m_nHeight, static_cast<int32_t>(other.m_nHeight * yScale));
    for (int32_t y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(other.m_pData + static_cast<size_t>(y) * other.m_nStride);
        for (int32_t x = 0; x < w; ++x) {
            dst[x] = GetPixel(static_cast<int32_t>(x / xScale), static_cast<int32_t>(y / yScale));
        }
    }
}
