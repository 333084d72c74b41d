// The crash report's text building: numbers, buffer hand-over, dates and the program name.
#include "kivlib/platform/crashreport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace crashwriter_tests {

// Checks the report's text building without any crash. A CrashWriter gathers text and passes it to
// a callback, here one that keeps the text and counts the hand-overs in a shared pair. The writer
// may still hold text, so it must be flushed before the pair is read; Written does this for a
// single fill step.
void AppendTo(void* context, const char* data, size_t size) {
    auto* sink = static_cast<std::pair<std::string, int>*>(context);
    sink->first.append(data, size);
    ++sink->second;
}

std::string Written(const std::function<void(plat::CrashWriter&)>& fill) {
    std::pair<std::string, int> sink;
    plat::CrashWriter out(AppendTo, &sink);
    fill(out);
    out.Flush();
    return sink.first;
}

TEST(CrashWriterTest, FormatsNumbers) {
    EXPECT_EQ(Written([](auto& out) { out.Dec(0); }), "0");
    EXPECT_EQ(Written([](auto& out) { out.Dec(-42); }), "-42");
    // The lowest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(Written([](auto& out) { out.Dec(INT64_MIN); }), "-9223372036854775808");
    EXPECT_EQ(Written([](auto& out) { out.Hex(0xAB, 4); }), "00ab");
    // The width is a minimum: 0x12345 keeps its five digits at width 2.
    EXPECT_EQ(Written([](auto& out) { out.Hex(0x12345, 2); }), "12345");
    EXPECT_EQ(Written([](auto& out) { out.Hex(UINT64_MAX, 0); }), "ffffffffffffffff");
    EXPECT_EQ(Written([](auto& out) { out.Address(0x10); }), "0x0000000000000010");
}

TEST(CrashWriterTest, LongTextReachesTheSinkWholeAndInOrder) {
    std::string expected;
    for (int i = 0; i < 700; ++i) expected += std::to_string(i) + ",";
    std::pair<std::string, int> sink;
    plat::CrashWriter out(AppendTo, &sink);
    out.Text(expected.c_str());
    out.Flush();
    out.Flush();  // nothing left: no empty hand-over
    EXPECT_EQ(sink.first, expected);
    // Full pieces hold 1000 bytes. The text has 1990 digits and 700 commas, 2690 bytes, so three
    // hand-overs.
    EXPECT_EQ(sink.second, static_cast<int>((expected.size() + 999) / 1000));
}

TEST(CrashWriterTest, DosDateTime) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // DOS times count in steps of two seconds, so 13:05:07 becomes 13:05:06, and one second before
    // 1970 becomes 23:59:58.
    const Case cases[] = {
        {0, "1/1/1970 00:00:00"},
        {1709211907, "2/29/2024 13:05:06"},  // leap day; odd seconds round down
        {978307199, "12/31/2000 23:59:58"},
        {-1, "12/31/1969 23:59:58"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written([&](auto& out) { plat::WriteDosDateTime(out, c.seconds); }), c.text) << c.seconds;
}

TEST(CrashWriterTest, ProgramNameFromPath) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/opt/dravo/dravo-cards", "dravo-cards"},
        {"/opt/dravo.d/game", "game"},  // a dot in a folder name
                                        // is not an extension
        {"/opt/my.game.bin", "my.game"},
        {"dravo-cards", "dravo-cards"},
        {"", "Unknown"},
    };
    for (const Case& c : cases) {
        char name[64];
        plat::ProgramNameFromPath(c.path, name, sizeof name);
        EXPECT_STREQ(name, c.name) << c.path;
    }
    // Four bytes leave room for three characters and the closing null.
    char small[4];
    plat::ProgramNameFromPath("/opt/dravo-cards", small, sizeof small);
    EXPECT_STREQ(small, "dra");
}

}  // namespace crashwriter_tests
