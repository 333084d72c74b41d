// The folder rule of the games: a game sees the card framework, the shared trick family and its
// own folder, with the folders inside it; a member of the solitaire family sees its family's
// folder too, while the family does not see its members, nor one member another (but the
// collection sees them all), nor one game another; a game's art tool reads that game's pictures
// header alone, a game of the tests' as well. The layer check holds the sources to it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/testplatform.h"

namespace gamefolders_tests {

// The layer check's report on a source tree, and whether it passed.
std::string CheckLayers(const dravo_test::TempDir& tree, bool* passed) {
    const std::string command =
        std::string("bash '") + DRAVO_SOURCE_DIR + "/scripts/check-layers.sh' '" + tree.Str() + "' 2>&1";
    std::string report;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return report;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) report += buffer;
    *passed = pclose(pipe) == 0;
    return report;
}

TEST(GameFolders, AMemberSeesItsFamilyAndTheFrameworkAndNothingElseSeesIt) {
    dravo_test::TempDir tree;
    tree.Write("Card/cardroom.h", "");
    tree.Write("Card/solitaire/family.h", "");
    tree.Write("Card/solitaire/first/first.h", "");
    tree.Write("Card/solitaire/first/first.cpp",
               "#include \"Card/solitaire/first/first.h\"\n#include \"Card/solitaire/family.h\"\n"
               "#include \"Card/cardroom.h\"\n");
    tree.Write("Card/solitaire/collection/list.cpp", "#include \"Card/solitaire/first/first.h\"\n");
    bool passed = false;
    std::string report = CheckLayers(tree, &passed);
    EXPECT_TRUE(passed) << report;

    tree.Write("Card/solitaire/family.cpp", "#include \"Card/solitaire/first/first.h\"\n");
    tree.Write("Card/solitaire/second/second.cpp", "#include \"Card/solitaire/first/first.h\"\n");
    tree.Write("Card/other/other.cpp", "#include \"Card/solitaire/family.h\"\n");
    report = CheckLayers(tree, &passed);
    EXPECT_FALSE(passed);
    EXPECT_NE(report.find("Card/solitaire/family.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("Card/solitaire/second/second.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("Card/other/other.cpp:1:"), std::string::npos) << report;
    EXPECT_EQ(report.find("Card/solitaire/first/first.cpp"), std::string::npos) << report;
    EXPECT_EQ(report.find("Card/solitaire/collection/"), std::string::npos) << report;
}

TEST(GameFolders, AGamesInnerFoldersAreItsOwnAndTheTrickFamilyServesEveryGame) {
    dravo_test::TempDir tree;
    tree.Write("Card/cardroom.h", "");
    tree.Write("Card/trick/trickreview.h", "#include \"Card/cardroom.h\"\n");
    tree.Write("Card/bridge/bridgeroom.h", "");
    tree.Write("Card/bridge/ai/bridgeai.cpp",
               "#include \"Card/bridge/bridgeroom.h\"\n#include \"Card/trick/trickreview.h\"\n");
    tree.Write("Card/bridge/bridgeroom.cpp", "#include \"Card/bridge/ai/bridgeai.h\"\n");
    bool passed = false;
    std::string report = CheckLayers(tree, &passed);
    EXPECT_TRUE(passed) << report;

    tree.Write("Card/trick/trickreview.cpp", "#include \"Card/bridge/bridgeroom.h\"\n");
    tree.Write("Card/hearts/ai/heartsai.cpp", "#include \"Card/bridge/ai/bridgeai.h\"\n");
    report = CheckLayers(tree, &passed);
    EXPECT_FALSE(passed);
    EXPECT_NE(report.find("Card/trick/trickreview.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("Card/hearts/ai/heartsai.cpp:1:"), std::string::npos) << report;
    EXPECT_EQ(report.find("Card/bridge/ai/bridgeai.cpp:"), std::string::npos) << report;
    EXPECT_EQ(report.find("Card/bridge/bridgeroom.cpp:"), std::string::npos) << report;
}

TEST(GameFolders, AGamesArtToolReadsOnlyThatGamesPicturesHeader) {
    dravo_test::TempDir tree;
    tree.Write("Card/crazy/crazypictures.h", "");
    tree.Write("Card/crazy/crazyroom.h", "");
    tree.Write("Card/fish/fishpictures.h", "");
    tree.Write("tools/crazyart/main.cpp", "#include \"Card/crazy/crazypictures.h\"\n");
    // A game of the tests keeps its pictures header in its folder there.
    tree.Write("tests/Card/dice/dicepictures.h", "");
    tree.Write("tests/Card/dice/diceroom.h", "");
    tree.Write("tools/diceart/main.cpp", "#include \"tests/Card/dice/dicepictures.h\"\n");
    bool passed = false;
    std::string report = CheckLayers(tree, &passed);
    EXPECT_TRUE(passed) << report;

    tree.Write("tools/crazyart/room.cpp", "#include \"Card/crazy/crazyroom.h\"\n");
    tree.Write("tools/crazyart/fish.cpp", "#include \"Card/fish/fishpictures.h\"\n");
    tree.Write("tools/menuart/main.cpp", "#include \"Card/crazy/crazypictures.h\"\n");
    tree.Write("tools/diceart/room.cpp", "#include \"tests/Card/dice/diceroom.h\"\n");
    tree.Write("tools/crazyart/dice.cpp", "#include \"tests/Card/dice/dicepictures.h\"\n");
    report = CheckLayers(tree, &passed);
    EXPECT_FALSE(passed);
    EXPECT_NE(report.find("tools/crazyart/room.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("tools/crazyart/fish.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("tools/menuart/main.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("tools/diceart/room.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("tools/crazyart/dice.cpp:1:"), std::string::npos) << report;
    EXPECT_EQ(report.find("tools/crazyart/main.cpp"), std::string::npos) << report;
    EXPECT_EQ(report.find("tools/diceart/main.cpp"), std::string::npos) << report;
}

}  // namespace gamefolders_tests
