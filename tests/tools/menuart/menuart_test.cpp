// The menu-art tool draws every picture of the menus, dialogs and dialog controls, and the
// solitaire art tool the solitaire table's: each sprite decodes with the cels the controls use,
// and the controls' state cels differ from each other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "kivlib/platform/spriteimage.h"
#include "shell/look/dialogmetrics.h"
#include "tests/support/testplatform.h"

namespace menuart_tests {

bool SameCel(const SpriteImage& sprite, int a, int b) {
    if (sprite.GetWidth(0, a) != sprite.GetWidth(0, b) || sprite.GetHeight(0, a) != sprite.GetHeight(0, b))
        return false;
    for (int y = 0; y < sprite.GetHeight(0, a); ++y)
        for (int x = 0; x < sprite.GetWidth(0, a); ++x) {
            uint32_t ca = 0, cb = 0;
            int ka = 0, kb = 0;
            sprite.GetCelPixel(0, a, x, y, ca, ka);
            sprite.GetCelPixel(0, b, x, y, cb, kb);
            if (ca != cb) return false;
        }
    return true;
}

struct Case {
    int number;
    int cels;
    int width, height;  // of cel 0; 0 when any
};

// Runs the tool into a fresh folder and checks each picture it drew.
void CheckToolPictures(const char* name, std::initializer_list<Case> cases) {
    const std::string tool = std::string(DRAVO_TOOLS_DIR) + "/" + name;
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << name << " not built";
    dravo_test::TempDir dir;
    ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 '" + tool + "' '" + dir.Str() + "'").c_str()), 0);
    for (const Case& c : cases) {
        const std::string bytes = dir.Read(std::to_string(c.number) + ".tex");
        SpriteImage sprite;
        ASSERT_TRUE(sprite.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << c.number;
        ASSERT_EQ(sprite.GetLoopCount(), 1) << c.number;
        EXPECT_EQ(sprite.GetCelCount(0), c.cels) << c.number;
        EXPECT_EQ(sprite.GetWidth(0, 0), c.width) << c.number;
        EXPECT_EQ(sprite.GetHeight(0, 0), c.height) << c.number;
        // The foundation's rank cels, ace to king, each show their own rank.
        if (c.number == 3100065) {
            for (int a = 7; a < c.cels; ++a)
                for (int b = a + 1; b < c.cels; ++b)
                    EXPECT_FALSE(SameCel(sprite, a, b)) << "foundation outline cels " << a << " and " << b;
        }
        // Every state looks different: normal, pressed, disabled, highlighted (and checked).
        if (c.cels != 4 && c.cels != 8) continue;
        for (int a = 0; a < c.cels; ++a)
            for (int b = a + 1; b < c.cels; ++b)
                EXPECT_FALSE(SameCel(sprite, a, b)) << c.number << " cels " << a << " and " << b;
    }
}

constexpr int kButton = dialoglook::kButtonHeight;
constexpr int kRuler = dialoglook::kSliderTicksBottom;

TEST(MenuArtTool, DrawsEveryMenuDialogAndControlPicture) {
    // clang-format off
    CheckToolPictures("menuart", {
        {3300000, 4, 54, 45}, {3300005, 7, 140, 20}, {3300009, 3, 8, 10}, {3300229, 4, 84, kButton},
        {3300222, 4, 80, kButton}, {3100224, 1, 400, 200}, {3100243, 1, 258, 168},
        {3300201, 8, 16, 16}, {3300202, 8, 16, 16}, {3300203, 4, 16, 16}, {3300206, 4, 16, 16},
        {3300207, 1, 16, 20}, {3300209, 4, 140, 22}, {3300211, 1, 214, kRuler}, {3300216, 1, 232, 130},
        {3300233, 1, 268, 46}, {3300256, 1, 232, 96}, {3300270, 1, 72, 34},
        {3300223, 4, 124, kButton}, {3300259, 4, 30, 24}, {3300260, 4, 30, 24},
        // Small dialog frames several games share: a choice, a trump suit, an auction or meld.
        {3100264, 1, 180, 172}, {3100265, 1, 168, 276}, {3100269, 1, 303, 146},
        // Wide enough for the standings' "Review Tricks" with room on both sides.
        {3300239, 4, 160, kButton},
        // The solitaire piles' outlines around a card, every cel a kind of place (the
        // foundation's also every rank it may start from), and the playable card's highlight.
        {3100064, 7, 81, 106}, {3100065, 20, 81, 106}, {3100066, 7, 81, 106}, {3100067, 7, 81, 106},
        {3100070, 7, 81, 106}, {3101004, 2, 71, 96},
    });
    // clang-format on
}

TEST(SolitaireArtTool, DrawsTheTablesButtonsPanelsAndArcadeTables) {
    // clang-format off
    CheckToolPictures("solitaireart", {
        // The solitaire table's buttons above the menu bar, the arcade digits (0-9, blank,
        // minus) and rounds, the result panel without and with its title strip.
        {1023, 4, 88, 22}, {1021, 4, 88, 22}, {1022, 4, 88, 22}, {1012, 12, 14, 20}, {1013, 4, 38, 22},
        {3101002, 1, 560, 470}, {3101003, 1, 560, 470},
        // The arcade games' tables and the three tower badges (each in the strip below its place).
        {3101081, 1, 800, 600}, {3101082, 1, 800, 600}, {3101083, 1, 800, 600}, {3101084, 1, 800, 600},
        {3101085, 1, 800, 600}, {1011, 3, 168, 82},
    });
    // clang-format on
}

// The two Cribbage tables' wheel pictures show scenes of their own: in each loop (the button's
// normal cel and both previews) most of the scene's pixels differ.
TEST(CribbageArtTool, TheTwoCribbageTablesHaveWheelPicturesOfTheirOwn) {
    const std::string tool = std::string(DRAVO_TOOLS_DIR) + "/cribbageart";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "cribbageart not built";
    dravo_test::TempDir dir;
    ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 '" + tool + "' '" + dir.Str() + "'").c_str()), 0);
    SpriteImage pictures[2];
    std::string bytes[2] = {dir.Read("3100912.tex"), dir.Read("3100935.tex")};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(pictures[i].Parse(reinterpret_cast<const uint8_t*>(bytes[i].data()), bytes[i].size()))
            << i;
    ASSERT_EQ(pictures[0].GetLoopCount(), pictures[1].GetLoopCount());
    for (int loop = 0; loop < pictures[0].GetLoopCount(); ++loop) {
        const int w = pictures[0].GetWidth(loop, 0), h = pictures[0].GetHeight(loop, 0);
        ASSERT_EQ(pictures[1].GetWidth(loop, 0), w) << loop;
        ASSERT_EQ(pictures[1].GetHeight(loop, 0), h) << loop;
        // The middle third across and down, where the scene lies.
        int differing = 0, compared = 0;
        for (int y = h / 3; y < 2 * h / 3; ++y)
            for (int x = w / 3; x < 2 * w / 3; ++x) {
                uint32_t a = 0, b = 0;
                int ka = 0, kb = 0;
                pictures[0].GetCelPixel(loop, 0, x, y, a, ka);
                pictures[1].GetCelPixel(loop, 0, x, y, b, kb);
                ++compared;
                if (a != b) ++differing;
            }
        ASSERT_GT(compared, 0) << loop;
        EXPECT_GT(differing * 2, compared) << "loop " << loop << ": " << differing << " of " << compared;
    }
}

}  // namespace menuart_tests
