// The folder rule of the games: a game sees the card framework and its own folder; a variant
// folder inside a game (the solitaire games under the solitaire framework) sees its game's
// folder too, while the game does not see its variants, nor one variant another, nor one game
// another. The layer check holds the sources to it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/testplatform.h"

namespace {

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

TEST(GameFolders, AVariantSeesItsGameAndTheFrameworkAndNothingElseSeesIt) {
    dravo_test::TempDir tree;
    tree.Write("Card/cardroom.h", "");
    tree.Write("Card/family/family.h", "");
    tree.Write("Card/family/first/first.h", "");
    tree.Write("Card/family/first/first.cpp",
               "#include \"Card/family/first/first.h\"\n#include \"Card/family/family.h\"\n"
               "#include \"Card/cardroom.h\"\n");
    bool passed = false;
    std::string report = CheckLayers(tree, &passed);
    EXPECT_TRUE(passed) << report;

    tree.Write("Card/family/family.cpp", "#include \"Card/family/first/first.h\"\n");
    tree.Write("Card/family/second/second.cpp", "#include \"Card/family/first/first.h\"\n");
    tree.Write("Card/other/other.cpp", "#include \"Card/family/family.h\"\n");
    report = CheckLayers(tree, &passed);
    EXPECT_FALSE(passed);
    EXPECT_NE(report.find("Card/family/family.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("Card/family/second/second.cpp:1:"), std::string::npos) << report;
    EXPECT_NE(report.find("Card/other/other.cpp:1:"), std::string::npos) << report;
    EXPECT_EQ(report.find("Card/family/first/first.cpp"), std::string::npos) << report;
}

}  // namespace
