// The speech tool on small scripts: what it writes, what it refuses, and its cache.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/character/characterlines.h"
#include "tests/support/testplatform.h"

namespace speechsynth_tests {

namespace fs = std::filesystem;

// Scripts, log, output and cache are all named relative to the current directory. The cache folder
// outlives a single Build, which the repeated build below depends on.
class SpeechSynthTest : public dravo_test::SandboxTest {
protected:
    // Runs the tool on the given scripts; its exit status, its output in m_output.
    int Build(const std::vector<std::string>& scripts) {
        std::string command = std::string(DRAVO_TOOLS_DIR) + "/speechsynth build out cache";
        for (size_t i = 0; i < scripts.size(); ++i) {
            std::string name = "script" + std::to_string(i) + ".txt";
            // The unnamed stream closes at the end of this statement, so the script is fully on
            // disk before the tool starts. A later Build overwrites the same names.
            std::ofstream(name) << scripts[i];
            command += " " + name;
        }
        // Both output streams land in one log, so a message is found whichever one the tool used.
        command += " > log.txt 2>&1";
        int status = std::system(command.c_str());
        std::ifstream log("log.txt");
        m_output.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
        // A tool ended by a signal gives -1, so a crash cannot pass for the refusal status 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Holds the latest run only; each Build replaces it.
    std::string m_output;
};

// Three lines in two situations: a bracketed name opens a situation, and each row after it is one
// spoken line.
const char* const kHollis =
    "speaker HOLLIS archive Hollis voice en-us+m3\n"
    "[HEARTS_I_BREAK_HEARTS]\nHearts are broken.\nThere goes a heart.\n"
    "[GENERIC_I_WON_GAME]\nI win!\n";

TEST_F(SpeechSynthTest, WritesNumberedLinesCountsAndCueLists) {
    ASSERT_EQ(Build({kHollis, "speaker - archive main voice en\n[#4054]\nPairs, please.\n"}), 0) << m_output;
    // Lines of a situation are numbered upwards from its base: the two Hearts lines get 3407900
    // and 3407901. [#4054] gives the number itself and needs no character, hence the speaker "-".
    for (const char* file :
         {"out/Hollis/3407900.ogg", "out/Hollis/3407900.cds", "out/Hollis/3407901.ogg",
          "out/Hollis/3407901.cds", "out/Hollis/3109100.ogg", "out/main/4054.ogg", "out/main/4054.cds"})
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(fs::file_size("out/Hollis/3407900.clc"), 4u);
    std::ifstream count("out/Hollis/3407900.clc", std::ios::binary);
    // Reads just the first of the four bytes, the lowest of the count: two lines give 2.
    EXPECT_EQ(count.get(), 2);
    EXPECT_FALSE(fs::exists("out/main/4054.clc")) << "a numbered line has no count";
    // Two Hearts lines, one for the won game and one numbered line: 2 + 1 + 1 = 4.
    EXPECT_NE(m_output.find("4 lines to speak"), std::string::npos) << m_output;

    // The same texts again: nothing is spoken, and the files are the same.
    auto before = fs::file_size("out/Hollis/3407901.ogg");
    // Only the output goes; the cache stays, so the files written next must come from it.
    fs::remove_all("out");
    ASSERT_EQ(Build({kHollis}), 0) << m_output;
    EXPECT_NE(m_output.find("0 lines to speak"), std::string::npos) << m_output;
    EXPECT_EQ(fs::file_size("out/Hollis/3407901.ogg"), before);
}

TEST_F(SpeechSynthTest, RefusesMalformedScripts) {
    std::string tooMany = "speaker HOLLIS archive Hollis voice en\n[GENERIC_I_WON_GAME]\n";
    for (int i = 0; i < 100; ++i) tooMany += "Line " + std::to_string(i) + ".\n";
    const struct {
        const char* what;
        std::string script;
        const char* message;
    } cases[] = {
        {"unknown character", "speaker NOBODY_ATALL archive X voice en\n", "unknown character"},
        {"no archive", "speaker HOLLIS voice en\n", "needs an archive"},
        {"unknown setting", "speaker HOLLIS archive H voice en loud 5\n", "unknown setting"},
        {"unknown situation", "speaker HOLLIS archive H voice en\n[NOT_A_SITUATION]\nHi.\n",
         "unknown situation"},
        {"situation twice",
         "speaker HOLLIS archive H voice en\n[GENERIC_I_WON_GAME]\nA.\n[GENERIC_I_WON_GAME]\nB.\n",
         "given twice"},
        {"line before a situation", "speaker HOLLIS archive H voice en\nHello.\n", "before any situation"},
        {"two texts for one number", "speaker - archive main voice en\n[#4054]\nA.\nB.\n", "one text"},
        {"more than 99 lines", tooMany, "more than 99"},
        {"no speaker", "[GENERIC_I_WON_GAME]\nHi.\n", "no speaker"},
        {"situation lines without a character",
         "speaker - archive main voice en\n[GENERIC_I_WON_GAME]\nHi.\n", "need a character"},
        {"unknown voice", "speaker HOLLIS archive H voice xx-nowhere\n[GENERIC_I_WON_GAME]\nHi.\n",
         "could not speak"},
    };
    // The message is checked as well as the status, so a script refused for some other reason does
    // not count as a pass.
    for (const auto& c : cases) {
        EXPECT_EQ(Build({c.script}), 1) << c.what;
        EXPECT_NE(m_output.find(c.message), std::string::npos) << c.what << ": " << m_output;
    }
    // The same resource made twice in one archive.
    EXPECT_EQ(Build({kHollis, kHollis}), 1);
    // Either script builds alone; together they claim the same numbers in the archive Hollis.
    EXPECT_NE(m_output.find("made twice"), std::string::npos) << m_output;
}

}  // namespace speechsynth_tests
