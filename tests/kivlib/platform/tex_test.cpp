/*
 * Runs small generated images through the TEX converter and checks the sprite that comes out.
 * Colours are gathered first, the palette is built from them, cels are added, and the result is
 * serialised and parsed again by SpriteImage, so the checks rest on the written bytes rather than
 * on the converter's own state. Loops are filled either by AddCel or by AddFrame calls closed with
 * BuildLoop. The two quantiser tests call the colour-reduction helpers directly, without an image.
 */
#include "kivlib/platform/tex.h"

#include <gtest/gtest.h>

#include <set>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/quantize.h"
#include "kivlib/platform/spriteimage.h"

namespace tex_tests {

using Pixels = std::vector<uint8_t>;

// Red-first pixels of four bytes with alpha last. The buffer starts as zeros, so a pixel that is
// not set is transparent black. Set does no range check, so x and y must lie inside the image.
struct Image {
    int width, height;
    Pixels px;
    Image(int w, int h) : width(w), height(h), px(size_t(w) * h * 4, 0) {}
    void Set(int x, int y, int r, int g, int b, int a = 255) {
        uint8_t* p = &px[(size_t(y) * width + x) * 4];
        p[0] = uint8_t(r);
        p[1] = uint8_t(g);
        p[2] = uint8_t(b);
        p[3] = uint8_t(a);
    }
};

// Hands the serialised bytes back through the caller's vector, which lets a test compare their
// length and lets them outlive the sprite. A failed parse is recorded without stopping the test.
SpriteImage Parsed(const TEX& tex, std::vector<uint8_t>& bytes) {
    bytes = tex.ToBytes();
    SpriteImage sprite;
    EXPECT_TRUE(sprite.Parse(bytes.data(), bytes.size()));
    return sprite;
}

// Reads from loop 0 and drops the record kind. The colour has alpha in the top byte, then blue,
// green and red in the lowest.
uint32_t CelColour(const SpriteImage& s, int cel, int x, int y) {
    uint32_t c;
    int kind;
    s.GetCelPixel(0, cel, x, y, c, kind);
    return c;
}

TEST(Quantiser, ErrorSplitAndLimit) {
    // The shares are 7/16, 3/16 and 5/16 cut towards zero, and then whatever remains: 255 gives
    // 111, 47 and 79, leaving 18. The remainder makes the shares add up to the error, so nothing
    // is lost to rounding.
    struct Split {
        int e, a, b, c, d;
    } splits[] = {{255, 111, 47, 79, 18}, {-10, -4, -1, -3, -2}, {0, 0, 0, 0, 0}, {16, 7, 3, 5, 1}};
    for (const Split& s : splits) {
        int a, b, c, d;
        SplitError(s.e, a, b, c, d);
        EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({s.a, s.b, s.c, s.d})) << s.e;
    }
    // Errors up to 16 pass unchanged, those from 16 to 48 grow at half the rate, and larger ones
    // stop at 32: 47 becomes 16 + 31 / 2 = 31. Negative errors mirror this.
    struct Limit {
        int e, out;
    } limits[] = {{15, 15}, {-15, -15}, {16, 16}, {47, 31}, {-47, -31}, {48, 32}, {-300, -32}};
    for (const Limit& l : limits) EXPECT_EQ(LimitError(l.e), l.out) << l.e;
}

TEST(Quantiser, InverseMapFindsNearestWithLowestIndexOnTies) {
    uint8_t palette[768] = {};
    palette[3 * 1 + 0] = 250;  // entry 1 red
    palette[3 * 2 + 2] = 250;  // entry 2 blue
    palette[3 * 3 + 0] = 250;  // entry 3 the same red: 1 wins
    std::vector<int32_t> map;
    EXPECT_EQ(InverseMapLookup(map, palette, 255, 0, 0), 1);
    EXPECT_EQ(InverseMapLookup(map, palette, 0, 10, 240), 2);
    EXPECT_EQ(InverseMapLookup(map, palette, 5, 5, 5), 0);
}

TEST(TexConverter, FewColoursMapExactlyInOrderOfAppearance) {
    Image img(20, 10);
    // Red tells the columns apart and green the rows, so the 200 pixels have 200 different
    // colours; clearing (0, 0) leaves 199, few enough to be kept without merging.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) img.Set(x, y, x * 10, y * 20, 7);
    img.Set(0, 0, 1, 2, 3, 0);  // transparent: not a colour
    TEX tex;
    tex.AddColors(img.px.data(), 20, 10);
    tex.BuildPalette();
    ASSERT_EQ(tex.GetPaletteCount(), 199);
    EXPECT_EQ(tex.GetPalette()[0], 10);  // first opaque pixel (1, 0)
    tex.AddCel(img.px.data(), 20, 10, 4, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (x == 0 && y == 0) continue;
            EXPECT_EQ(CelColour(s, 0, x, y),
                      0xFF000000u | (7u << 16) | (uint32_t(y * 20) << 8) | uint32_t(x * 10));
        }
    }
    uint32_t c;
    int kind;
    s.GetCelPixel(0, 0, 0, 0, c, kind);
    EXPECT_EQ(kind, 1);
}

TEST(TexConverter, ManyColoursAreMedianCutAndDiffused) {
    Image img(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            img.Set(x, y, x * 8, y * 16, (x + y) * 4);  // distinct: exactly 512 colours
    img.Set(5, 5, 255, 255, 255, 0);
    TEX tex;
    tex.AddColors(img.px.data(), 32, 16);
    tex.BuildPalette();
    EXPECT_EQ(tex.GetPaletteCount(), 256);
    tex.AddCel(img.px.data(), 32, 16, 4, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    // Diffusion keeps the average colour of a region close to the source's.
    long sum[3] = {0, 0, 0}, want[3] = {0, 0, 0};
    std::set<uint32_t> used;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x == 5 && y == 5) continue;
            uint32_t c = CelColour(s, 0, x, y);
            used.insert(c);
            for (int ch = 0; ch < 3; ++ch) {
                sum[ch] += (c >> (8 * ch)) & 0xFF;
                want[ch] += img.px[(size_t(y) * 32 + x) * 4 + ch];
            }
        }
    }
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(double(sum[ch]) / 511, double(want[ch]) / 511, 3.0) << ch;
    // The averages alone could be met by a handful of colours, so the variety of colours used is
    // checked too.
    EXPECT_GT(used.size(), 64u);
    uint32_t c;
    int kind;
    s.GetCelPixel(0, 0, 5, 5, c, kind);
    EXPECT_EQ(kind, 1);  // alpha 0 always gets index 0 and stays transparent
}

TEST(TexConverter, ExactlyTwoHundredFiftySixColoursAreCut) {
    Image img(16, 16);
    // Red equals i, which makes the 256 colours distinct. The count is read before BuildPalette
    // here and already reports them.
    for (int i = 0; i < 256; ++i) img.Set(i % 16, i / 16, i, 255 - i, (i * 7) % 256);
    TEX tex;
    tex.AddColors(img.px.data(), 16, 16);
    EXPECT_EQ(tex.GetPaletteCount(), 256);
    tex.BuildPalette();
    tex.AddCel(img.px.data(), 16, 16, 4, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    EXPECT_EQ(s.GetWidth(0, 0), 16);
}

TEST(TexConverter, TrimmingAndTransparentFrames) {
    Image img(12, 10);
    // The opaque block is 4 by 4 with its corner at (5, 3); those numbers come back below as the
    // trimmed size and origin.
    for (int y = 3; y < 7; ++y)
        for (int x = 5; x < 9; ++x) img.Set(x, y, 200, 10, 10);
    TEX tex;
    tex.AddColors(img.px.data(), 12, 10);
    tex.BuildPalette();
    tex.AddCel(img.px.data(), 12, 10, 4, true);
    Image empty(8, 8);
    // A frame with nothing opaque still takes its place in the loop, as a cel of size 0 by 0, so
    // the numbering of later cels does not shift.
    tex.AddCel(empty.px.data(), 8, 8, 4, true);
    tex.NewLoop();
    tex.AddFrame(img.px.data(), 12, 10, 4, true, true);
    tex.AddFrame(empty.px.data(), 8, 8, 4, true, true);
    // With the last flag false the cel's origin is 0 in place of the trimmed offset 5.
    tex.AddFrame(img.px.data(), 12, 10, 4, true, false);
    tex.BuildLoop(4);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    ASSERT_EQ(s.GetLoopCount(), 2);
    EXPECT_EQ(s.GetWidth(0, 0), 4);
    EXPECT_EQ(s.GetHeight(0, 0), 4);
    EXPECT_EQ(s.GetCelOriginX(0, 0), 5);
    EXPECT_EQ(s.GetCelOriginY(0, 0), 3);
    EXPECT_EQ(s.GetWidth(0, 1), 0);
    EXPECT_EQ(s.GetHeight(0, 1), 0);
    ASSERT_EQ(s.GetCelCount(1), 3);
    EXPECT_EQ(s.GetCelOriginX(1, 0), 5);
    EXPECT_EQ(s.GetHeight(1, 1), 0);
    EXPECT_EQ(s.GetCelOriginX(1, 2), 0);
    EXPECT_EQ(bytes.size(), size_t(tex.GetSize()));
}

TEST(TexConverter, SheetsSplitAtSeparatorRows) {
    // h is 55: separators fall on rows 16, 33 and 50, leaving rows 0-15, 17-32, 34-49 and 51-54 as
    // four cels.
    const int w = 6, h = 17 * 3 - 1 + 5;  // three 16-row frames, then a short 4-row block after a separator
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (y % 17 == 16) {
                int v = x % 2 == 0 ? 255 : 0;
                img.Set(x, y, v, v, v);
            } else {
                img.Set(x, y, 100, y / 17 * 50, 20);
            }
        }
    }
    TEX tex;
    tex.AddColors(img.px.data(), w, h);
    tex.BuildPalette();
    tex.AddCel(img.px.data(), w, h, 4, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    ASSERT_EQ(s.GetCelCount(0), 4);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(s.GetHeight(0, c), 16);
    EXPECT_EQ(s.GetHeight(0, 3), 4);
    EXPECT_EQ(CelColour(s, 2, 0, 0), 0xFF146464u);
}

TEST(TexConverter, LooseSeparatorsForFrames) {
    Image img(4, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 4; ++x) img.Set(x, y, 90, 90, 90);
    // The separator alternates 240 and 20 rather than full white and black, and it comes after
    // just two rows. Rows 0-1 and 3-6 become cels of heights 2 and 4.
    for (int x = 0; x < 4; ++x) img.Set(x, 2, x % 2 ? 20 : 240, x % 2 ? 20 : 240, x % 2 ? 20 : 240);
    TEX tex;
    tex.AddFrame(img.px.data(), 4, 7, 4, false, false);
    tex.BuildLoop(4);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    ASSERT_EQ(s.GetCelCount(0), 2);
    EXPECT_EQ(s.GetHeight(0, 0), 2);
    EXPECT_EQ(s.GetHeight(0, 1), 4);
    EXPECT_EQ(s.GetCelOriginY(0, 1), 0);
}

TEST(TexConverter, ColourKeysAndKinds) {
    Image img(12, 1);
    // Twelve pixels leave ten blacks after the coloured pixel 1, just enough for a run record
    // (kind 8), while the single black before it stays in an index record (kind 2).
    for (int x = 0; x < 12; ++x) img.Set(x, 0, 0, 0, 0, 0);
    img.Set(1, 0, 200, 100, 50, 0);  // no alpha anywhere: every pixel counts as opaque for kind 4
    // The colours are gathered from this copy with full alpha, while the cel is added from img,
    // whose alpha is 0 throughout.
    Image opaque = img;
    for (int x = 0; x < 12; ++x) opaque.px[size_t(x) * 4 + 3] = 255;
    TEX kind4;
    kind4.AddColors(opaque.px.data(), 12, 1);
    kind4.AddCel(img.px.data(), 12, 1, 4, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(kind4, bytes);
    uint32_t c;
    int kind;
    s.GetCelPixel(0, 0, 0, 0, c, kind);
    EXPECT_EQ(kind, 2);
    s.GetCelPixel(0, 0, 1, 0, c, kind);
    EXPECT_EQ(c, 0xFF3264C8u);
    s.GetCelPixel(0, 0, 11, 0, c, kind);
    EXPECT_EQ(kind, 8);

    TEX additive;  // key 0: black is transparent, the rest additive
    additive.AddColors(img.px.data(), 12, 1);
    additive.AddCel(img.px.data(), 12, 1, 16, false);
    s = Parsed(additive, bytes);
    s.GetCelPixel(0, 0, 0, 0, c, kind);
    EXPECT_EQ(kind, 1);
    s.GetCelPixel(0, 0, 1, 0, c, kind);
    EXPECT_EQ(kind, 16);
}

TEST(TexConverter, DirectColoursKeepTheirChannels) {
    Image img(3, 1);
    // The third pixel stays at zero, so it is transparent and must leave the frame untouched.
    img.Set(0, 0, 250, 20, 10);
    img.Set(1, 0, 10, 20, 250, 128);
    TEX tex;
    tex.AddColors(img.px.data(), 3, 1);
    tex.BuildPalette();
    tex.AddCel(img.px.data(), 3, 1, 128, false);
    std::vector<uint8_t> bytes;
    SpriteImage s = Parsed(tex, bytes);
    FrameBuffer fb(3, 1, 4, false);
    s.Draw(0, 0, fb, Rect(0, 0, 3, 1), Rect(0, 0, 3, 1), 255, 1, false);
    EXPECT_EQ(fb.GetPixelRow(0)[0], MakeOpaquePixel(250, 20, 10));
    EXPECT_EQ(fb.GetPixelRow(0)[1] & 0xFFFFFF, 0x050A7Du);  // half of (10, 20, 250) over black
    EXPECT_EQ(fb.GetPixelRow(0)[2], 0u);
}

}  // namespace tex_tests
