// An asset tool empties its output folder before drawing, so a picture that moved to another
// tool does not linger: it removes only its own kind of files directly in that folder, never a
// link, a sub-folder's file or anything else, and leaves a folder that is itself a link alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/testplatform.h"

namespace outputfolder_tests {

namespace fs = std::filesystem;

int RunTool(const std::string& name, const fs::path& folder) {
    const std::string tool = std::string(DRAVO_TOOLS_DIR) + "/" + name;
    return std::system(
        ("ASAN_OPTIONS=detect_leaks=0 '" + tool + "' '" + folder.string() + "' 2>/dev/null").c_str());
}

TEST(AssetToolOutput, OnlyTheToolsOwnFilesAreRemoved) {
    if (!fs::exists(std::string(DRAVO_TOOLS_DIR) + "/plaqueart")) GTEST_SKIP() << "plaqueart not built";
    dravo_test::TempDir dir;
    const fs::path out = dir.Path() / "out";
    dir.Write("out/9999901.tex", "stale picture");
    dir.Write("out/9999902.tex.tmp", "interrupted write");
    dir.Write("out/9999907.tex.4242.00000000deadbeef.tmp", "interrupted write");
    dir.Write("out/notes.txt", "kept");
    dir.Write("out/9999903.ogg", "another kind");
    dir.Write("out/x9999904.tex", "not a picture number");
    dir.Write("out/sub/9999905.tex", "in a sub-folder");
    dir.Write("elsewhere/9999906.tex", "outside");
    fs::create_symlink(dir.Path() / "elsewhere/9999906.tex", out / "9999906.tex");

    ASSERT_EQ(RunTool("plaqueart", out), 0);
    EXPECT_FALSE(fs::exists(out / "9999901.tex"));
    EXPECT_FALSE(fs::exists(out / "9999902.tex.tmp"));
    EXPECT_FALSE(fs::exists(out / "9999907.tex.4242.00000000deadbeef.tmp"));
    for (const char* kept : {"notes.txt", "9999903.ogg", "x9999904.tex", "sub/9999905.tex"})
        EXPECT_TRUE(fs::exists(out / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(out / "9999906.tex"));
    EXPECT_EQ(dir.Read("elsewhere/9999906.tex"), "outside");
    EXPECT_TRUE(fs::exists(out / "2300620.tex")) << "the tool's own pictures are written again";

    // A folder given as a link is not emptied.
    dir.Write("real/9999901.tex", "stale picture");
    fs::create_symlink(dir.Path() / "real", dir.Path() / "linked");
    ASSERT_EQ(RunTool("plaqueart", dir.Path() / "linked"), 0);
    EXPECT_EQ(dir.Read("real/9999901.tex"), "stale picture");
}

}  // namespace outputfolder_tests
