/*
 * Keeps a 32-bit image in one zero-filled block and copies, fills and scales it, cutting
 * coordinates to the image so that no access leaves the block. Draw clips its rectangles and
 * passes them to CopyRowsTo, which cuts once more for direct callers. Pixels move as whole 4-byte
 * units, so their channel order is kept. The free functions at the end work on the caller's
 * buffers or values and share no state with the class.
 */
#include "kivlib/platform/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/textcodec.h"

Bitmap::Bitmap(int32_t width, int32_t height) {
    if (width > 0 && height > 0) {
        m_nWidth = width;
        m_nHeight = height;
        // Rows follow each other without padding, 4 bytes to a pixel. The block comes from calloc,
        // so it must be released with free, and new pixels start as 0.
        m_nStride = width * 4;
        m_pData = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(m_nStride) * height, 1));
    } else {
        m_nBytesPerPixel = 0;
    }
}

Bitmap::~Bitmap() {
    std::free(m_pData);
}

// Here x counts bytes, not pixels, and only the end of the whole block limits it. In a bitmap 10
// pixels wide (stride 40), x = 45 in row 0 reads byte 5 of row 1.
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
    // The 16-bit cut turns a negative coordinate into a large one: sourceX -1 becomes 65535, which
    // leaves a negative width for a 160-pixel bitmap, so nothing is copied.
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
    // Rows are copied as raw bytes without conversion, so the frame buffer must also have 4 bytes
    // per pixel.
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
    // Nothing is stretched: if the rectangles differ in size, the smaller width and height count.
    CopyRowsTo(frameBuffer, d.left, d.top, s.left, s.top, std::min(d.Width(), s.Width()),
               std::min(d.Height(), s.Height()), frameBuffer.GetPitch(), m_nStride);
}

void Bitmap::FillRect(const Rect& rect, uint32_t colour) {
    Rect r;
    if (!m_pData || !IntersectRects(r, rect, Rect(0, 0, m_nWidth, m_nHeight))) return;
    // The colour comes with red in its first byte, while the pixels are stored with blue first.
    uint32_t pixel = SwapRedBlue(colour);
    for (int32_t y = r.top; y < r.bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(m_pData + static_cast<size_t>(y) * m_nStride);
        std::fill(row + r.left, row + r.right, pixel);
    }
}

// Scales by picking the nearest lower source pixel, without blending. A size of zero or less
// empties the bitmap, and resizing an empty one gives pixels of 0.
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
            // Going from 100 rows to 40 makes the ratio 2.5, so row 39 reads old row 97. The
            // minimum keeps rounding from reaching past the last row.
            int32_t sy = std::min(static_cast<int32_t>(y * yRatio), m_nHeight - 1);
            auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * width * 4);
            for (int32_t x = 0; x < width; ++x) {
                dst[x] = GetPixel(std::min(static_cast<int32_t>(x * xRatio), m_nWidth - 1), sy);
            }
        }
    }
    // The old block and sizes have to last until here, because GetPixel reads them in the loop
    // above.
    std::free(m_pData);
    m_pData = data;
    m_nWidth = width;
    m_nHeight = height;
    m_nStride = width * 4;
    // An empty bitmap was constructed with 0 here, so the value must be set again.
    m_nBytesPerPixel = 4;
}

void Bitmap::ScaleInto(Bitmap& other, double xScale, double yScale) const {
    if (!m_pData || !other.m_pData || xScale <= 0 || yScale <= 0) return;
    // The scale applies to the target's size and never goes beyond it: a 160-pixel target at 0.25
    // gets 40 columns, the last of which reads source column 156. Target pixels outside that area
    // stay as they were, and positions past the source come out as 0.
    int32_t w = std::min(other.m_nWidth, static_cast<int32_t>(other.m_nWidth * xScale));
    int32_t h = std::min(other.m_nHeight, static_cast<int32_t>(other.m_nHeight * yScale));
    for (int32_t y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(other.m_pData + static_cast<size_t>(y) * other.m_nStride);
        for (int32_t x = 0; x < w; ++x) {
            dst[x] = GetPixel(static_cast<int32_t>(x / xScale), static_cast<int32_t>(y / yScale));
        }
    }
}

bool DecodeBmpRle8(const uint8_t* data, size_t size, uint8_t* dest, int32_t width, int32_t height,
                   int32_t stride, bool rowsUpward) {
    if (!data || !dest || width <= 0 || height <= 0) return false;
    int32_t x = 0, y = 0;
    const auto put = [&](uint8_t value) {
        if (x < width && y < height) {
            const int32_t row = rowsUpward ? height - 1 - y : y;
            dest[static_cast<size_t>(row) * static_cast<size_t>(stride) + static_cast<size_t>(x)] = value;
        }
        // The position advances even when the pixel is dropped, so a run of 12 in a 10-pixel row
        // writes 10 and does not spill into the next row.
        ++x;
    };
    size_t at = 0;
    while (at + 2 <= size) {
        const uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(value);
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // delta
                // A delta only moves the position; the pixels it skips keep what dest already
                // held.
                if (at + 2 > size) return false;
                x += data[at];
                y += data[at + 1];
                at += 2;
                break;
            default: {  // absolute run, padded to an even length
                // Rounds up to even: 5 values take 6 bytes and 4 take 4. The pad byte is stepped
                // over but not drawn.
                const size_t padded = (static_cast<size_t>(value) + 1) & ~size_t(1);
                if (at + padded > size) return false;
                for (int i = 0; i < value; ++i) put(data[at + static_cast<size_t>(i)]);
                at += padded;
                break;
            }
        }
    }
    // The data ran out before an end-of-bitmap code; pixels decoded so far remain in dest.
    return false;
}

void ExpandRgb24(const uint8_t* source, int32_t width, int32_t height, int32_t sourceStride, uint8_t* dest,
                 int32_t destStride) {
    if (!source || !dest) return;
    for (int32_t y = 0; y < height; ++y) {
        // Signed arithmetic keeps the row offset right for a negative stride too.
        const uint8_t* from = source + static_cast<ptrdiff_t>(y) * sourceStride;
        uint8_t* to = dest + static_cast<ptrdiff_t>(height - 1 - y) * destStride;
        for (int32_t x = 0; x < width; ++x) {
            std::memcpy(to + 4 * x, from + 3 * x, 3);
            to[4 * x + 3] = 255;
        }
    }
}

int ToMacRoman(int character) {
    // The code points of Mac OS Roman 128 to 255.
    static constexpr uint16_t kMacRoman[128] = {
        0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
        0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
        0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
        0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
        0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
        0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
        0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
        0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
        0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
        0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
        0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
    };
    if (character < 128 || character > 255) return character;
    const uint32_t code = Cp1252ToUnicode(static_cast<uint32_t>(character));
    // Unicode links the two character sets, and the table position gives the new code: 233 (é) is
    // U+00E9, found at index 14, so the result is 142. A letter such as 208 (Ð) is not in the
    // table and comes back unchanged.
    for (int i = 0; i < 128; ++i)
        if (kMacRoman[i] == code) return 128 + i;
    return character;
}
