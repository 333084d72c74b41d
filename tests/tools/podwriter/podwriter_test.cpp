/*
 * Runs the built podwriter program through the shell and judges it by its exit status and by what
 * the engine's PRF reader finds in the result. The output path comes first in the arguments, then
 * folders and single files in any mix. One test packs both kinds and reads the entries back byte
 * for byte; the other expects a non-zero status and no archive for bad input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "kivlib/platform/prf.h"
#include "tests/support/testplatform.h"

namespace podwriter_tests {

// The arguments go to the shell as they are, so callers must quote each path themselves. The
// result is the raw status of std::system, fit only for comparing with 0.
int RunWriter(const std::string& args) {
    std::string command = std::string("\"") + DRAVO_TOOLS_DIR + "/podwriter\" " + args + " 2>/dev/null";
    return std::system(command.c_str());
}

// The marker text keeps a failed lookup apart from an entry of length 0, which gives "". The
// buffer from ReadEntry belongs to the caller and is freed here.
std::string Read(PRF& archive, ResourceTypeCode type, int number) {
    uint8_t* data = nullptr;
    int size = 0;
    if (!archive.ReadEntry(type, number, &data, &size)) return "<missing>";
    std::string text(reinterpret_cast<char*>(data), static_cast<size_t>(size));
    std::free(data);
    return text;
}

class PodWriterTest : public dravo_test::SandboxTest {};

TEST_F(PodWriterTest, WritesFoldersAndFilesThatReadBackExactly) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "SID_KEY_" + std::to_string(i) + " a text that repeats\n";
    std::string noise;
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 4000; ++i) noise += static_cast<char>(random() & 0xFF);
    m_root.Write("in/3504000.txt", text);
    m_root.Write("in/7.ogg", noise);
    m_root.Write("in/.hidden", "skipped");
    std::string single = m_root.Write("other/12.wave", "");
    std::string out = m_root.Str() + "/out dir/Dravo Card Games.pod";
    std::filesystem::create_directories(m_root.Path() / "out dir");
    ASSERT_EQ(RunWriter("\"" + out + "\" \"" + m_root.Str() + "/in\" \"" + single + "\""), 0);

    PRF archive;
    ASSERT_TRUE(archive.Open(out.c_str(), "rb"));
    // 3504000.txt, 7.ogg and 12.wave; the dot file is passed over without failing the run.
    EXPECT_EQ(archive.GetEntryCount(), 3);
    EXPECT_EQ(Read(archive, kResTXT, 3504000), text);
    EXPECT_EQ(Read(archive, kResOGG, 7), noise);
    EXPECT_EQ(Read(archive, MakeResourceType('W', 'A', 'V', 'E'), 12), "");
    // Text is deflated; data that does not shrink is stored and can be streamed.
    int offset = 0;
    int length = 0;
    EXPECT_EQ(archive.OpenEntry(kResTXT, 3504000, &offset, &length), nullptr);
    EXPECT_NE(archive.OpenEntry(kResOGG, 7, &offset, &length), nullptr);
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

TEST_F(PodWriterTest, RefusesBadNamesAndDuplicates) {
    m_root.Write("bad/readme.txt", "x");
    m_root.Write("dup/5.txt", "x");
    // Differs from dup/5.txt in folder and letter case only, yet counts as the same resource.
    std::string other = m_root.Write("more/5.TXT", "y");
    std::string out = m_root.Str() + "/x.pod";
    EXPECT_NE(RunWriter("\"" + out + "\" \"" + m_root.Str() + "/bad\""), 0);
    EXPECT_NE(RunWriter("\"" + out + "\" \"" + m_root.Str() + "/dup\" \"" + other + "\""), 0);
    EXPECT_NE(RunWriter("\"" + out + "\" \"" + m_root.Str() + "/nothing\""), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace podwriter_tests
