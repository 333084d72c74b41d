/*
 * Runs the texencoder tool through the shell on a tiny TGA image built in memory, then parses the
 * written file with SpriteImage, so each argument is checked by what the sprite reader gets back.
 * The test is skipped when the tool has not been built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "kivlib/platform/spriteimage.h"
#include "tests/support/testplatform.h"

namespace texencoder_tests {

// The build-time encoder writes a sprite whose loops, cels, origins and kinds follow its arguments.
TEST(TexEncoderTool, WritesLoopsCelsAndOrigins) {
    std::string tool = std::string(DRAVO_TOOLS_DIR) + "/texencoder";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "texencoder not built";
    dravo_test::TempDir dir;
    // An 18-byte TGA header, zero but for type 2 (uncompressed true colour), width 2, height 1 and
    // 24 bits a pixel.
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 1;
    tga[16] = 24;
    tga += std::string("\x10\x20\x30\x10\x20\x30", 6);
    std::string input = dir.Write("in.tga", tga);
    std::string output = (dir.Path() / "out.tex").string();
    std::string command = "'" + tool + "' '" + output + "' draw:swatch -x 3 -y -4 -l -m 16 '" + input + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string bytes = dir.Read("out.tex");
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(sprite.GetLoopCount(), 2);
    EXPECT_EQ(sprite.GetWidth(0, 0), 32);
    EXPECT_EQ(sprite.GetCelOriginX(0, 0), 3);
    EXPECT_EQ(sprite.GetCelOriginY(0, 0), -4);
    uint32_t colour;
    int kind;
    sprite.GetCelPixel(1, 0, 1, 0, colour, kind);
    EXPECT_EQ(kind, 16);
    EXPECT_EQ(colour, 0xFF102030u);

    // A run without an input image must end in a failure status.
    EXPECT_NE(std::system(("'" + tool + "' '" + output + "' draw:nothing 2>/dev/null").c_str()), 0);
}

}  // namespace texencoder_tests
