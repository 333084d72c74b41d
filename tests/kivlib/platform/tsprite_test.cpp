/*
 * Writes small TGA images into a sandbox folder, builds sprites over them and checks which images
 * become loops and cels. One sprite is found by number and another by file name. The tests also
 * cover the settings file beside the debug images and an image type that yields no loops.
 */
#include "kivlib/platform/tsprite.h"

#include <gtest/gtest.h>

#include "kivlib/platform/files.h"
#include "tests/support/testplatform.h"

namespace tsprite_tests {

// An uncompressed 32-bit TGA, top row first, every pixel the given colour.
std::string Tga(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    // Width and height go only into the low byte of their header fields, so each must stay below
    // 256.
    std::string out(18, '\0');
    out[2] = 2;
    out[12] = char(w);
    out[14] = char(h);
    out[16] = 32;
    out[17] = 0x20;
    // TGA keeps blue first, so the colour arguments are written in reverse, with full alpha last.
    for (int i = 0; i < w * h; ++i) out += std::string{char(b), char(g), char(r), char(255)};
    return out;
}

class SpriteSources : public dravo_test::SandboxTest {};

TEST_F(SpriteSources, NumberedSpriteConvertsDebugImagesWithSettings) {
    m_root.Write("user/debug/1234.tga", Tga(3, 2, 200, 0, 0));
    m_root.Write("user/debug/1234-l0c1.tga", Tga(4, 1, 0, 200, 0));
    m_root.Write("user/debug/1234-l1c0.tga", Tga(2, 2, 0, 0, 200));
    m_root.Write("user/debug/1234-l3c0.tga", Tga(2, 2, 9, 9, 9));  // after a gap: not reached
    // Keys name loop and cel: l0c1-x=7 moves the second cel of loop 0, and l1c0-mode=16 comes back
    // as that cel's kind.
    m_root.Write("user/debug/TEX.ini", "[exists]\nexists=1\n[1234]\nl0c1-x=7\nl0c1-y=-2\nl1c0-mode=16\n");
    TSprite sprite(kResTEX, 1234, "junk", 4, nullptr);
    ASSERT_EQ(sprite.GetLoopCount(), 2);
    EXPECT_EQ(sprite.GetCelCount(0), 2);
    EXPECT_EQ(sprite.GetWidth(0, 0), 3);
    EXPECT_EQ(sprite.GetCelOriginX(0, 1), 7);
    EXPECT_EQ(sprite.GetCelOriginY(0, 1), -2);
    uint32_t colour;
    int kind;
    sprite.GetCelPixel(0, 1, 0, 0, colour, kind);
    EXPECT_EQ(colour, 0xFF00C800u);
    sprite.GetCelPixel(1, 0, 0, 0, colour, kind);
    EXPECT_EQ(kind, 16);
}

TEST_F(SpriteSources, NamedSpriteDropsItsOwnSuffix) {
    m_root.Write("user/art/cards-l0c0.tga", Tga(2, 2, 1, 2, 3));
    m_root.Write("user/art/cards-l0c1.tga", Tga(2, 2, 1, 2, 3));
    TSprite sprite(kResTEX, "art\\cards-l3c2.tga", nullptr);
    std::string path;
    FILE* file = sprite.FindSourceImage(path, 0, 1);
    ASSERT_NE(file, nullptr);
    // FindSourceImage hands back an open stream, which the caller has to close.
    CloseStream(file);
    EXPECT_EQ(path, "art\\cards-l0c1.tga");
    EXPECT_EQ(sprite.GetCelCount(0), 2);
}

TEST_F(SpriteSources, UnsupportedImageLeavesNoLoops) {
    std::string bad = Tga(2, 2, 1, 2, 3);
    bad[2] = 10;  // run-length TGA
    m_root.Write("user/debug/77.tga", bad);
    TSprite sprite(kResTEX, 77, "junk", 4, nullptr);
    EXPECT_EQ(sprite.GetLoopCount(), 0);
}

}  // namespace tsprite_tests
