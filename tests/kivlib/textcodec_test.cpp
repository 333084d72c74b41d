/*
 * Converts text between Windows-1252 and UTF-8 in both directions and compares the bytes, then
 * checks that input which cannot be converted gives a question mark.
 */
#include "kivlib/platform/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, RoundTripsWindows1252) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},  // été
        {"\x80", "\xE2\x82\xAC"},            // euro sign
        {"\x9F", "\xC5\xB8"},                // Y with diaeresis
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(TextCodec, UnmappableAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // a CJK character
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // cut short
    // The literal is split because a hex escape would otherwise take the b as a further digit.
    EXPECT_EQ(Utf8ToCp1252("\xFF"
                           "b"),
              "?b");
}
