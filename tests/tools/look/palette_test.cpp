// The look's text stays readable: each text colour keeps a contrast of 4.5 to 1 on the panels
// it is written on, the selected row's gold on the list's selection bar included.
#include <gtest/gtest.h>

#include "tools/look/palette.h"

namespace palette_tests {

TEST(LookPaletteTest, ContrastRatioMatchesKnownPairs) {
    EXPECT_NEAR(look::ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(look::ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(look::ContrastRatio(look::kGold, look::kGold), 1.0, 1e-9);
    // Mid grey on white: the usual 3.95 to 1.
    EXPECT_NEAR(look::ContrastRatio({128, 128, 128}, {255, 255, 255}), 3.95, 0.01);
}

TEST(LookPaletteTest, TextKeepsFourAndAHalfToOneOnItsPanels) {
    struct Pair {
        const char* what;
        look::Colour text;
        look::Colour panel;
    };
    // Both ends of each text's fill count: the letters shade from one to the other.
    const Pair pairs[] = {
        {"selected row", look::kTextGold, look::kListSelection},
        {"selected row, shaded", look::kTextGoldShade, look::kListSelection},
        {"row", look::kTextCream, look::kListWell},
        {"row, shaded", look::kTextCreamShade, look::kListWell},
        {"disabled row", look::kTextFaded, look::kListWell},
        {"disabled row, shaded", look::kTextFadedShade, look::kListWell},
        {"dialog text", look::kTextCream, look::kDeepBlueLight},
        {"dialog text, shaded", look::kTextCreamShade, look::kDeepBlueLight},
        {"dialog title", look::kTextGold, look::kWood},
        {"dialog title, shaded", look::kTextGoldShade, look::kWood},
    };
    for (const Pair& pair : pairs) EXPECT_GE(look::ContrastRatio(pair.text, pair.panel), 4.5) << pair.what;
}

}  // namespace palette_tests
