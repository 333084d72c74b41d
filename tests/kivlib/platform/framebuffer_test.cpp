/*
 * Tests of the pixel code: channel blending first, then drawing and copying in frame buffers and
 * bitmaps, the rectangle arithmetic, and the run-length, 24-bit and character conversions. Colours
 * given to the drawing calls hold red in the low byte, while stored pixels hold it in bits 16 to
 * 23, so 0xFF0000FF is read back as 0xFFFF0000. Each test builds its own buffers and counts on new
 * ones being zero.
 */
#include "kivlib/platform/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kivlib/platform/bitmap.h"

namespace framebuffer_tests {

struct BlendCase {
    const char* name;
    int mode;
    int d, s, a;
    int expected;
};

// Per-channel results of every blend mode on chosen values.
TEST(BlendModes, ChannelTable) {
    // The results pin how fractions are cut. 255 * 255 / 256 is a little over 254, so white times
    // white gives 254 and not 255. With alpha 0 the value 200 still drops to 199, which is 200 *
    // 255 / 256 without its fraction. Another divisor or another rounding would change these rows.
    const BlendCase cases[] = {
        {"alpha half over black", BLEND_ALPHA, 0, 255, 128, 128},
        {"alpha zero keeps", BLEND_ALPHA, 77, 200, 0, 77},
        {"alpha darkens", BLEND_ALPHA, 200, 0, 128, 100},
        {"full alpha from white to black leaves 1", BLEND_ALPHA, 255, 0, 255, 1},
        {"lighten mid-grey neutral", BLEND_LIGHTEN_DARKEN, 100, 128, 255, 100},
        {"lighten white", BLEND_LIGHTEN_DARKEN, 100, 255, 255, 199},
        {"darken black", BLEND_LIGHTEN_DARKEN, 200, 0, 255, 145},
        {"lighten half", BLEND_LIGHTEN_DARKEN, 100, 255, 128, 149},
        {"screen full", BLEND_SCREEN, 100, 200, 255, 221},
        {"screen half", BLEND_SCREEN, 100, 200, 128, 160},
        {"additive clamps", BLEND_ADDITIVE, 200, 100, 255, 255},
        {"additive half", BLEND_ADDITIVE, 10, 100, 128, 60},
        {"multiply white 255 to 254", BLEND_MULTIPLY, 255, 255, 255, 254},
        {"multiply half", BLEND_MULTIPLY, 200, 128, 255, 100},
        {"multiply alpha 0 still darkens", BLEND_MULTIPLY, 200, 0, 0, 199},
        {"multiply partial", BLEND_MULTIPLY, 200, 0, 128, 100},
        {"multiply-add full", BLEND_MULTIPLY_ADD, 100, 128, 255, 150},
        {"multiply-add clamps", BLEND_MULTIPLY_ADD, 250, 255, 255, 255},
        {"multiply-add half", BLEND_MULTIPLY_ADD, 100, 128, 128, 144},
    };
    for (const BlendCase& c : cases) {
        int got = 0;
        switch (c.mode) {
            case BLEND_ALPHA:
                got = blend::Alpha(c.d, c.s, c.a);
                break;
            case BLEND_LIGHTEN_DARKEN:
                got = blend::LightenDarken(c.d, c.s, c.a);
                break;
            case BLEND_SCREEN:
                got = blend::Screen(c.d, c.s, c.a);
                break;
            case BLEND_ADDITIVE:
                got = blend::Additive(c.d, c.s, c.a);
                break;
            case BLEND_MULTIPLY:
                got = blend::Multiply(c.d, c.s, c.a);
                break;
            case BLEND_MULTIPLY_ADD:
                got = blend::MultiplyAdd(c.d, c.s, c.a);
                break;
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(BlendModes, PixelBlendKeepsDestinationAlpha) {
    // White multiplied in lowers each colour channel by one: 0x10, 0x20 and 0x30 become 0x0F, 0x1F
    // and 0x2F. The top byte stays 0x40 although the source has 0xFF there.
    uint32_t d = 0x40102030, s = 0xFFFFFFFF;
    EXPECT_EQ(BlendAdditive(d, s, 255) >> 24, 0x40u);
    EXPECT_EQ(BlendMultiply(d, s, 255), 0x400F1F2Fu);
}

TEST(PixelConversion, SwapsAndMakes) {
    EXPECT_EQ(SwapRedBlue(0x80112233u), 0x80332211u);
    EXPECT_EQ(SwapRedBlueOpaque(0x00112233u), 0xFF332211u);
    EXPECT_EQ(MakeOpaquePixel(1, 2, 3), 0xFF010203u);
    uint8_t rgb[3];
    StoreRgb24(rgb, 0x00AABBCC);
    EXPECT_EQ(rgb[0], 0xAA);
    EXPECT_EQ(rgb[2], 0xCC);
}

TEST(FrameBuffer, StrideAndOrientation) {
    FrameBuffer wide(3, 2, 4, true);
    EXPECT_EQ(wide.GetStride(), 12);
    FrameBuffer narrow(3, 2, 1, true);
    EXPECT_EQ(narrow.GetStride(), 4);
    // With the last argument false the rows lie bottom-up in memory and the pitch is negative. Row
    // 0 starts 4 * 16 = 64 bytes in, and row 4 at the very start.
    FrameBuffer up(4, 5, 4, false);
    EXPECT_EQ(up.GetPitch(), -16);
    EXPECT_EQ(up.GetRow(0), up.GetPixelMemory() + 4 * 16);
    EXPECT_EQ(up.GetRow(4), up.GetPixelMemory());
}

TEST(FrameBuffer, PutPixelModes) {
    FrameBuffer fb(4, 4, 4, false);
    fb.PutPixel(0, 0, 0x00FFFFFF, BLEND_ALPHA);  // alpha 0: unchanged
    EXPECT_EQ(fb.GetPixelRow(0)[0], 0u);
    fb.PutPixel(0, 0, 0x80FFFFFF, BLEND_ALPHA);
    EXPECT_EQ(fb.GetPixelRow(0)[0], 0x00808080u);
    fb.PutPixel(1, 0, 0xFF0000FF, BLEND_ALPHA);  // 255 acts as opaque: red, alpha included
    EXPECT_EQ(fb.GetPixelRow(0)[1], 0xFFFF0000u);
    // The pixel is made white first, because multiplying into a zero pixel would leave it zero and
    // prove nothing.
    fb.PutPixel(2, 0, 0xFFFFFFFF, BLEND_OPAQUE);
    fb.PutPixel(2, 0, 0xFFFFFFFF, BLEND_MULTIPLY);
    EXPECT_EQ(fb.GetPixelRow(0)[2], 0xFFFEFEFEu);
    fb.PutPixel(3, 0, 0xFFFFFFFF, BLEND_SCREEN);  // not a primitive mode
    EXPECT_EQ(fb.GetPixelRow(0)[3], 0u);
    fb.PutPixel(-1, 0, 0xFFFFFFFF, BLEND_OPAQUE);
    fb.PutPixel(4, 0, 0xFFFFFFFF, BLEND_OPAQUE);
    fb.PutPixel(0, 4, 0xFFFFFFFF, BLEND_OPAQUE);
}

// Counts pixels that are not zero, which equals the pixels drawn only if the buffer began at zero
// and the colour is not zero.
int CountSet(const FrameBuffer& fb) {
    int n = 0;
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x) n += fb.GetPixelRow(y)[x] != 0;
    return n;
}

TEST(FrameBuffer, LinesAndFills) {
    FrameBuffer fb(20, 20, 4, true);
    fb.FillRect(0, 0, 9, 9, 0xFFFFFFFF, BLEND_OPAQUE);
    EXPECT_EQ(CountSet(fb), 100);

    FrameBuffer lines(10, 10, 4, true);
    lines.DrawHLine(-20, -5, 3, 0xFFFFFFFF, BLEND_OPAQUE);  // wholly left: the edge pixel
    EXPECT_EQ(lines.GetPixelRow(3)[0], 0xFFFFFFFFu);
    EXPECT_EQ(CountSet(lines), 1);
    // The ends come in reverse order and lie outside on both sides, yet the whole column of ten is
    // drawn. The edge pixel at (0, 3) is not in column 9, so the count becomes 11.
    lines.DrawVLine(9, 100, -100, 0xFFFFFFFF, BLEND_OPAQUE);
    EXPECT_EQ(CountSet(lines), 11);
    lines.DrawHLine(0, 9, 10, 0xFFFFFFFF, BLEND_OPAQUE);  // row outside
    EXPECT_EQ(CountSet(lines), 11);

    FrameBuffer diag(10, 10, 4, true);
    diag.DrawLine(0, 0, 9, 4, 0xFFFFFFFF, BLEND_OPAQUE);
    EXPECT_EQ(CountSet(diag), 10);
    EXPECT_NE(diag.GetPixelRow(0)[0], 0u);
    EXPECT_NE(diag.GetPixelRow(4)[9], 0u);
    diag.DrawLine(-5, -5, 30, 12, 0xFFFFFFFF, BLEND_OPAQUE);  // cut at the edges, never outside
}

TEST(FrameBuffer, ClearAlphaAndCopyOut) {
    FrameBuffer fb(4, 3, 4, false);
    fb.FillRect(0, 0, 3, 2, 0xFF010203, BLEND_OPAQUE);
    // A Rect excludes its right and bottom edges, unlike the corners given to FillRect above. (1,
    // 1, 3, 2) covers x 1 and 2 in row 1, so the pixel at x 3 keeps its alpha.
    fb.ClearAlphaRect(Rect(1, 1, 3, 2));
    EXPECT_EQ(fb.GetPixelRow(1)[1], 0x00030201u);
    EXPECT_EQ(fb.GetPixelRow(1)[3], 0xFF030201u);
    uint32_t out[4] = {};
    // Rows are packed at the width of the rectangle, here 2 pixels, so out[2] is the pixel at x 1,
    // y 2. Its row was not cleared and still has alpha 0xFF.
    fb.CopyRectOut(Rect(1, 1, 3, 3), out);
    EXPECT_EQ(out[0], 0x00030201u);
    EXPECT_EQ(out[2], 0xFF030201u);
}

TEST(FrameBuffer, StretchToBitmapHalves) {
    FrameBuffer fb(8, 8, 4, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) fb.GetPixelRow(y)[x] = uint32_t(y * 8 + x);
    Bitmap thumb(4, 4);
    // Scale 1.0 fills the whole bitmap from the whole buffer, corner to corner. A plain step of
    // two would take (6, 6) for the last pixel, which holds 54; the expected 63 is (7, 7).
    fb.StretchToBitmap(thumb, 1.0, 1.0);
    EXPECT_EQ(thumb.GetPixel(0, 0), 0u);
    EXPECT_EQ(thumb.GetPixel(3, 3), 63u);
    EXPECT_EQ(thumb.GetPixel(3, 0), 7u);
    Bitmap big(4, 4);
    fb.StretchToBitmap(big, 3.0, 3.0);  // larger than the bitmap: cut to it
}

TEST(Rects, UnionAndIntersect) {
    Rect out;
    UnionRect(out, Rect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(out, Rect(1, 2, 3, 4));
    UnionRect(out, Rect(0, 0, 10, 10), Rect(10, 0, 20, 10));
    EXPECT_EQ(out, Rect(0, 0, 20, 10));
    // The two share only the line x = 10, which the left one excludes. The result is reset to an
    // empty Rect and does not keep the union from before.
    EXPECT_FALSE(IntersectRects(out, Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)));
    EXPECT_EQ(out, Rect());
    EXPECT_TRUE(IntersectRects(out, Rect(0, 0, 10, 10), Rect(5, -5, 20, 5)));
    EXPECT_EQ(out, Rect(5, 0, 10, 5));
}

TEST(Rects, ClipBlit) {
    // What is cut from one rectangle is cut from the other too, so both stay the same size. In the
    // second row the destination loses 10 columns and 5 rows past 100, and the source shrinks from
    // 20 by 10 to 10 by 5. When nothing is left, both come back empty.
    struct Case {
        Rect dest, source;
        bool ok;
        Rect expDest, expSource;
    } cases[] = {
        {{-5, 0, 15, 10}, {0, 0, 20, 10}, true, {0, 0, 15, 10}, {5, 0, 20, 10}},
        {{90, 95, 110, 105}, {0, 0, 20, 10}, true, {90, 95, 100, 100}, {0, 0, 10, 5}},
        {{0, 0, 20, 10}, {-3, 0, 17, 10}, true, {3, 0, 20, 10}, {0, 0, 17, 10}},
        {{100, 0, 120, 10}, {0, 0, 20, 10}, false, {}, {}},
        {{0, 0, 20, 10}, {30, 0, 50, 10}, false, {}, {}},
    };
    for (const Case& c : cases) {
        Rect d = c.dest, s = c.source;
        EXPECT_EQ(ClipBlitRects(d, Rect(0, 0, 100, 100), s, Rect(0, 0, 20, 10)), c.ok);
        EXPECT_EQ(d, c.expDest);
        EXPECT_EQ(s, c.expSource);
    }
}

TEST(Rects, Subtract) {
    Rect out[4];
    EXPECT_EQ(SubtractRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), out), 0);
    EXPECT_EQ(SubtractRect(Rect(0, 0, 10, 10), Rect(20, 20, 30, 30), out), 0);
    // The pieces come in the order above, left, right, below. The side pieces have only the height
    // of the hole, so no two overlap: 30 + 8 + 16 + 30 = 84, which is 100 less the 4 by 4 hole.
    ASSERT_EQ(SubtractRect(Rect(0, 0, 10, 10), Rect(2, 3, 6, 7), out), 4);
    EXPECT_EQ(out[0], Rect(0, 0, 10, 3));
    EXPECT_EQ(out[1], Rect(0, 3, 2, 7));
    EXPECT_EQ(out[2], Rect(6, 3, 10, 7));
    EXPECT_EQ(out[3], Rect(0, 7, 10, 10));
    ASSERT_EQ(SubtractRect(Rect(0, 0, 10, 10), Rect(5, -5, 20, 20), out), 1);
    EXPECT_EQ(out[0], Rect(0, 0, 5, 10));
}

TEST(Bitmap, EmptyAndDraw) {
    Bitmap empty(0, 5);
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetHeight(), 0);
    FrameBuffer fb(8, 8, 4, false);
    empty.Draw(fb, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8));
    EXPECT_EQ(CountSet(fb), 0);

    Bitmap bmp(4, 4);
    bmp.FillRect(Rect(-2, -2, 2, 2), 0xFF0000FF);
    EXPECT_EQ(bmp.GetPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(bmp.GetPixel(2, 2), 0u);
    bmp.Draw(fb, Rect(6, 6, 10, 10), Rect(0, 0, 4, 4));  // cut at the corner
    EXPECT_EQ(fb.GetPixelRow(6)[6], 0xFFFF0000u);
    EXPECT_EQ(CountSet(fb), 4);

    // Resize stretches the picture instead of padding it: the 2 by 2 block becomes 4 by 4, so (3,
    // 3) is set and (4, 4) is not. ScaleInto at one half brings it back.
    bmp.Resize(8, 8);
    EXPECT_EQ(bmp.GetStride(), 32);
    EXPECT_EQ(bmp.GetPixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(bmp.GetPixel(4, 4), 0u);
    Bitmap small(4, 4);
    bmp.ScaleInto(small, 0.5, 0.5);
    EXPECT_EQ(small.GetPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(small.GetPixel(2, 2), 0u);
}

// BMP run-length data: runs, an absolute run with its pad byte, end of line, delta and end of
// bitmap, decoded with rows going down and going up.
TEST(BmpRle8, RunsAbsoluteRunsDeltasAndBothRowOrders) {
    const std::vector<uint8_t> data = {
        3, 7,              // 7 7 7
        0, 3, 1, 2, 3, 0,  // absolute 1 2 3, padded
        0, 0,              // end of line
        0, 2, 2, 1,        // delta: 2 right, 1 down
        2, 9,              // 9 9 at (2, 2)
        0, 1,              // end of bitmap
        5, 5,              // never read
    };
    for (bool upward : {false, true}) {
        // The three rows take 24 of the 96 bytes. The other 72 are there to show a write past the
        // last row.
        std::vector<uint8_t> out(4 * 3 * 8, 0);  // 3 rows, 8 wide, stride 8 ... with a spare
        ASSERT_TRUE(DecodeBmpRle8(data.data(), data.size(), out.data(), 6, 3, 8, upward));
        const auto row = [&](int image) {
            const int at = upward ? 2 - image : image;
            return std::vector<uint8_t>(out.begin() + at * 8, out.begin() + at * 8 + 8);
        };
        EXPECT_EQ(row(0), (std::vector<uint8_t>{7, 7, 7, 1, 2, 3, 0, 0})) << upward;
        EXPECT_EQ(row(1), (std::vector<uint8_t>(8, 0))) << upward;
        EXPECT_EQ(row(2), (std::vector<uint8_t>{0, 0, 9, 9, 0, 0, 0, 0})) << upward;
        EXPECT_EQ(std::count(out.begin() + 24, out.end(), 0), 72) << "nothing past the rows";
    }
    // A run past the row's width, data cut short, and data without its end mark.
    std::vector<uint8_t> out(2 * 2, 0);
    // A run of nine in a row two wide is cut at the row's end and does not go on in the next row.
    // The call still succeeds.
    const std::vector<uint8_t> wide = {9, 4, 0, 1};
    EXPECT_TRUE(DecodeBmpRle8(wide.data(), wide.size(), out.data(), 2, 2, 2, false));
    EXPECT_EQ(out, (std::vector<uint8_t>{4, 4, 0, 0}));
    const std::vector<uint8_t> cut = {0, 5, 1, 2};
    EXPECT_FALSE(DecodeBmpRle8(cut.data(), cut.size(), out.data(), 2, 2, 2, false));
    const std::vector<uint8_t> endless = {1, 3};
    EXPECT_FALSE(DecodeBmpRle8(endless.data(), endless.size(), out.data(), 2, 2, 2, false));
}

TEST(ExpandRgb24, ThreeBytePixelsGainAlphaAndTheRowsTurnOver) {
    const uint8_t source[2 * 8] = {1, 2, 3, 4,  5,  6,  0xAA, 0xAA,  // row 0, padded to 8
                                   7, 8, 9, 10, 11, 12, 0xAA, 0xAA};
    uint8_t dest[2 * 8] = {};
    ExpandRgb24(source, 2, 2, 8, dest, 8);
    const uint8_t expected[2 * 8] = {7, 8, 9, 255, 10, 11, 12, 255, 1, 2, 3, 255, 4, 5, 6, 255};
    EXPECT_EQ(std::memcmp(dest, expected, sizeof dest), 0);
}

TEST(MacRoman, TheUpperHalfMapsWhereMacRomanHasTheCharacter) {
    // A code with no counterpart comes back unchanged, and so does 300, which is outside the range
    // of a byte.
    const struct {
        int from, to;
    } cases[] = {
        {0xE9, 0x8E},  // é
        {0x80, 0xDB},  // the euro sign
        {0x85, 0xC9},  // ellipsis
        {0xDF, 0xA7},  // sharp s
        {0x99, 0xAA},  // trade mark
        {0xA0, 0xCA},  // no-break space
        {0xFF, 0xD8},  // y with diaeresis
        {0xA4, 0xA4},  // the currency sign: none
        {0xB3, 0xB3},  // superscript three: none
        {0x81, 0x81},  // undefined in Windows-1252
        {'A', 'A'},   {300, 300},
    };
    for (const auto& c : cases) EXPECT_EQ(ToMacRoman(c.from), c.to) << c.from;
}

}  // namespace framebuffer_tests
