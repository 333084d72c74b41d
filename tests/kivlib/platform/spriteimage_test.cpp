/*
 * Draws small hand-built sprites into frame buffers and compares the result with golden pictures
 * or single pixels, then checks the TGA decoder. The sprite bytes come from the builders in the
 * sprite fixture, are parsed once and are then drawn with varied rectangles, opacity and scale.
 * The drawing fixture prepares a patterned background first, because blending depends on what is
 * already in the buffer. Several draws share one buffer before a golden check, so changing one
 * call or its position changes the whole picture.
 */
#include "kivlib/platform/spriteimage.h"

#include <gtest/gtest.h>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/platform.h"
#include "tests/kivlib/platform/spritefixture.h"
#include "tests/support/golden.h"

namespace spriteimage_tests {

using namespace spritefix;

// A 27 by 8 cel whose every row holds each record kind; indices change with the row.
Bytes AllKindsSprite() {
    // The record counts in a row must add up to the cel width: 2 + 3 + 3 + 3 and then eight
    // records of 2 make 27. Adding a record means changing the width passed to Cel below and the
    // rectangles that spell out 27.
    std::vector<Bytes> rows;
    for (int y = 0; y < 8; ++y) {
        // The last row has i = 112, so the largest sum, i + 100 = 212, still fits a palette index.
        int i = 16 * y;
        rows.push_back(Cat({
            Rec(1, 2),
            Rec(2, 3, {i, i + 40, i + 80}),
            Rec(8, 3, {i + 5}),
            Rec(4, 3, {i + 100, 60, i + 100, 128, i + 100, 255}),
            Rec(14, 2, {i, 255 - i}),
            Rec(15, 2, {i, i + 9}),
            Rec(16, 2, {i + 3, i + 7}),
            Rec(32, 2, {i + 1, 200}),
            Rec(64, 2, {i + 2, 250}),
            Rec(130, 2, {10, 200, 30, 90, 20, 250}),
            Rec(132, 2, {255, 0, 0, 100, 0, 255, 0, 200}),
            Rec(136, 2, {40, 80, 160}),
        }));
    }
    return MakeSprite({{Cel{27, 0, 0, rows}}});
}

// A background that shows every blend: a colour gradient with a mid-grey band.
void FillBackground(FrameBuffer& fb) {
    for (int y = 0; y < fb.GetHeight(); ++y) {
        for (int x = 0; x < fb.GetWidth(); ++x) {
            // Bands of 8 rows alternate: rows 0 to 7 get 0, rows 8 to 15 get 128.
            int grey = (y / 8) % 2 ? 128 : 0;
            fb.GetPixelRow(y)[x] = MakeOpaquePixel(x * 4 + grey / 2, y * 4, 255 - x * 2 - grey / 4);
        }
    }
}

class SpriteDraw : public testing::Test {
protected:
    void SetUp() override {
        data = AllKindsSprite();
        // A failed parse is fatal here, so the test body does not run with an unusable sprite.
        ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
        FillBackground(fb);
    }
    void Draw(int x, int y, int opacity = 255, int scale = 1) {
        // The destination keeps the unscaled cel size even when scale is 2; the enlargement comes
        // from the scale argument alone.
        Rect cel(0, 0, sprite.GetWidth(0, 0), sprite.GetHeight(0, 0));
        sprite.Draw(0, 0, fb, Rect(x, y, x + cel.right, y + cel.bottom), cel, opacity, scale, false);
    }
    // Declared before the sprite, so the bytes are destroyed after the object that parsed them.
    Bytes data;
    SpriteImage sprite;
    FrameBuffer fb{64, 64, 4, false};
};

TEST_F(SpriteDraw, EachRecordKind) {
    Draw(2, 2);
    Draw(2, 12, 128);
    Draw(2, 22, 255, 2);
    // Called directly because the helper passes false as the last argument.
    sprite.Draw(0, 0, fb, Rect(2, 42, 29, 50), Rect(0, 0, 27, 8), 255, 1, true);
    golden::Check(fb, "sprite_kinds");
}

TEST_F(SpriteDraw, ClippedAtEveryEdge) {
    // The first four draws cross one corner each. At (-10, -3) the 27 by 8 cel keeps 17 columns
    // and 5 rows; at (45, 58) it keeps 19 columns and 6 rows. The last two cross the left and
    // right edges at scale 2.
    Draw(-10, -3);
    Draw(50, -4);
    Draw(-7, 60);
    Draw(45, 58);
    Draw(-20, 30, 200, 2);
    Draw(40, 28, 255, 2);
    golden::Check(fb, "sprite_clipped");
}

TEST_F(SpriteDraw, SourceRectangleFromInsideRecords) {
    // Source columns 4 to 13 start on the last pixel of the kind 2 record (columns 2 to 4) and end
    // on the first pixel of the kind 15 record (13 and 14), so a record is cut at both ends.
    sprite.Draw(0, 0, fb, Rect(10, 10, 20, 14), Rect(4, 2, 14, 6), 255, 1, false);
    sprite.Draw(0, 0, fb, Rect(10, 30, 20, 34), Rect(4, 2, 14, 6), 100, 3, false);
    golden::Check(fb, "sprite_source_rect");
}

// A 10 by 10 cel drawn with scale 2 where only 5 destination columns remain: 3 source
// columns would pass the edge, so 2 are drawn (4 pixels) and the last column is left alone.
TEST(SpriteScale, TwiceAtTheRightBorder) {
    std::vector<Bytes> rows(10, Rec(8, 10, {1}));
    Bytes data = MakeSprite({{Cel{10, 0, 0, rows}}});
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    for (int width : {800, 64}) {
        FrameBuffer fb(width, 30, 4, false);
        int x = width - 5;
        // The counter keeps running across draws, so the area is taken as a difference.
        uint32_t before = g_nDrawnArea;
        sprite.Draw(0, 0, fb, Rect(x, 0, x + 10, 10), Rect(0, 0, 10, 10), 255, 2, false);
        for (int k = 0; k < 4; ++k) EXPECT_NE(fb.GetPixelRow(0)[x + k] & 0xFFFFFF, 0u) << width << " " << k;
        EXPECT_EQ(fb.GetPixelRow(0)[width - 1], 0u);
        // Ten source rows at scale 2 fill rows 0 to 19; row 20 must stay empty.
        EXPECT_NE(fb.GetPixelRow(19)[x], 0u);
        EXPECT_EQ(fb.GetPixelRow(20)[x], 0u);
        // The area is counted in source pixels: 2 columns * 10 rows = 20, although 4 * 20 = 80
        // buffer pixels were written.
        EXPECT_EQ(g_nDrawnArea - before, 20u);
        if (width == 64) golden::Check(fb, "sprite_scale2_right");
    }
}

TEST(SpriteScale, OpaqueCopiesExactlyAndScaledBlendsAtFullOpacity) {
    Bytes data = MakeSprite({{Cel{2, 0, 0, {Rec(2, 2, {200, 7})}}}});
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    FrameBuffer fb(8, 2, 4, false);
    sprite.Draw(0, 0, fb, Rect(0, 0, 2, 1), Rect(0, 0, 2, 1), 255, 1, false);
    EXPECT_EQ(fb.GetPixelRow(0)[0], sprite.GetPaletteEntry(200));
    sprite.Draw(0, 0, fb, Rect(2, 0, 4, 1), Rect(0, 0, 2, 1), 255, 2, false);
    // At scale 2 even full opacity goes through the blend, here over an empty pixel, so the
    // expected value is computed with BlendAlpha and not taken straight from the palette.
    EXPECT_EQ(fb.GetPixelRow(0)[2], BlendAlpha(0, sprite.GetPaletteEntry(200), 255));
    // The first source pixel becomes a 2 by 2 block over columns 2 and 3 and rows 0 and 1.
    EXPECT_EQ(fb.GetPixelRow(1)[3], fb.GetPixelRow(0)[3]);
}

TEST(SpriteDrawBounds, NeverOutsideTheCelOrTheBuffer) {
    std::vector<Bytes> rows(4, Rec(2, 4, {1, 2, 3, 4}));
    Bytes data = MakeSprite({{Cel{4, 0, 0, rows}}});
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    FrameBuffer fb(6, 6, 4, false);
    // Rectangles of different sizes, out-of-range loops and cels, huge scales: all stay inside.
    sprite.Draw(0, 0, fb, Rect(0, 0, 6, 6), Rect(0, 0, 4, 4), 255, 1, false);
    sprite.Draw(0, 0, fb, Rect(2, 2, 4, 4), Rect(0, 0, 40, 40), 255, 1, false);
    sprite.Draw(0, 0, fb, Rect(3, 3, 7, 7), Rect(-2, -2, 2, 2), 128, 5, false);
    // The sprite has one loop with one cel, so loop 3 here and cel 9 in the next call do not exist
    // and must draw nothing.
    sprite.Draw(3, 0, fb, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), 255, 1, false);
    sprite.Draw(0, 9, fb, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), 255, 1, false);
    sprite.Draw(0, 0, fb, Rect(5, 5, 9, 9), Rect(0, 0, 4, 4), 255, 1000, false);
    EXPECT_EQ(fb.GetPixelRow(0)[0], sprite.GetPaletteEntry(1));
    // A 6 wide destination does not stretch the 4 wide cel: column 4 stays untouched.
    EXPECT_EQ(fb.GetPixelRow(0)[4], 0u);
}

TEST(Tga, DecodesBothRowOrdersAndRejectsOthers) {
    // 2 by 2, 24 bits, bottom row first: bottom-left blue, top-left red.
    Bytes tga(18, 0);
    // Type 2 is uncompressed true colour. Width and height are 16-bit values with the low byte
    // first, so setting bytes 12 and 14 is enough for a size of 2.
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 2;
    tga[16] = 24;
    // TGA stores blue, green, red, so 255, 0, 0 is a blue pixel. The decoder returns red, green,
    // blue and alpha, with alpha filled in as 255.
    Bytes pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    tga.insert(tga.end(), pixels.begin(), pixels.end());
    int w, h;
    std::vector<uint8_t> out;
    ASSERT_TRUE(DecodeTga(tga.data(), tga.size(), w, h, out));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{255, 0, 0, 255}));  // top-left: stored red
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), (Bytes{0, 0, 255, 255}));

    // Bit 0x20 of the descriptor says that the top row comes first, so the same pixel bytes now
    // put blue at the top left.
    tga[17] = 0x20;
    ASSERT_TRUE(DecodeTga(tga.data(), tga.size(), w, h, out));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0, 0, 255, 255}));

    // One missing byte in the last pixel is enough for a refusal.
    Bytes shortData(tga.begin(), tga.end() - 1);
    EXPECT_FALSE(DecodeTga(shortData.data(), shortData.size(), w, h, out));
    Bytes rle = tga;
    // Type 10 is the run-length encoded variant of type 2.
    rle[2] = 10;
    EXPECT_FALSE(DecodeTga(rle.data(), rle.size(), w, h, out));
    Bytes bits16 = tga;
    bits16[16] = 16;
    EXPECT_FALSE(DecodeTga(bits16.data(), bits16.size(), w, h, out));
}

}  // namespace spriteimage_tests
