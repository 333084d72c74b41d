// A plain top-down 32-bit image (saved-game thumbnails): the frame buffer is scaled into it
// and it is copied back into a frame buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kivlib/platform/object.h"
#include "kivlib/platform/rect.h"

class FrameBuffer;

class Bitmap : public Object {
public:
    // With a zero width or height the bitmap is empty: no data, all sizes 0.
    Bitmap(int32_t width, int32_t height);
    ~Bitmap() override;

    virtual uint8_t GetByte(int32_t x, int32_t y) const;
    virtual int QueryZero1() const { return 0; }
    virtual int QueryZero2() const { return 0; }
    // Copies rows of width pixels into the frame buffer; coordinates and sizes are 16-bit unsigned.
    virtual void CopyRowsTo(FrameBuffer& frameBuffer, int destX, int destY, int sourceX, int sourceY,
                            int width, int rows, int frameBufferPitch, int bitmapStride) const;

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    int32_t GetStride() const { return m_nStride; }
    int32_t GetBytesPerPixel() const { return m_nBytesPerPixel; }
    uint8_t* GetData() const { return m_pData; }
    uint32_t GetPixel(int32_t x, int32_t y) const;

    void Draw(FrameBuffer& frameBuffer, const Rect& dest, const Rect& source) const;
    // Colour in red, green, blue, alpha byte order.
    void FillRect(const Rect& rect, uint32_t colour);
    void Resize(int32_t width, int32_t height);
    void ScaleInto(Bitmap& other, double xScale, double yScale) const;

private:
    uint8_t m_palette[256 * 4] = {};
    uint8_t* m_pData = nullptr;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nStride = 0;
    int32_t m_nBytesPerPixel = 4;
};

// BMP 8-bit run-length data into rows of width bytes, stride bytes apart: runs, absolute runs
// (padded to an even length), end of line, end of bitmap and delta. Row 0 of the image goes to
// the buffer's first row and rows advance downward, or with rowsUpward to its last row and
// rows advance upward. Nothing is written outside width x height; false for data that ends
// before its end-of-bitmap mark.
bool DecodeBmpRle8(const uint8_t* data, size_t size, uint8_t* dest, int32_t width, int32_t height,
                   int32_t stride, bool rowsUpward);
// Rows of 3-byte pixels (sourceStride bytes apart) into 4-byte pixels with alpha 255, the rows
// written bottom-up: source row 0 becomes the last row of dest.
void ExpandRgb24(const uint8_t* source, int32_t width, int32_t height, int32_t sourceStride, uint8_t* dest,
                 int32_t destStride);

// A Windows-1252 character of the upper half that Mac OS Roman has becomes its Mac OS Roman code;
// any other character is returned as it is.
int ToMacRoman(int character);
