/*
 * Checks reading an INI text that is loaded as a numbered resource. A test writes the file into
 * the resource folder, constructs a ResourceIniFile, selects a section and then reads keys from
 * it. The section stays selected until the next SelectSection call, so the order of calls decides
 * which values come back.
 */
#include "kivlib/platform/resourceinifile.h"

#include <gtest/gtest.h>

#include <string>

#include "kivlib/platform/resman.h"
#include "tests/kivlib/platform/resfixture.h"

namespace resourceinifile_tests {

class ResourceIniFileTest : public restest::ResTest {
protected:
    void SetUp() override {
        restest::ResTest::SetUp();
        AddResourceDirectory("res");
    }
};

TEST_F(ResourceIniFileTest, ReadsSectionsOfTheResource) {
    WriteUser("res/5.INI",
              "[Face]\r\n; a comment\r\n  eyes = 3\r\nmouth=wide ; open\r\n\r\n[ Face ]\r\neyes=9\r\n"
              "[Other]\r\neyes=4\r\n[face]\r\neyes=7\r\n");
    ResourceManager manager;
    ResourceIniFile ini(5, &manager, true);
    EXPECT_TRUE(ini.IsLoaded());
    // Section and key names match whatever the letter case. "FACE" stops at the first [Face], so
    // the 7 under the later [face] is not reached.
    ini.SelectSection("FACE");
    EXPECT_EQ(ini.GetInt("Eyes", -1), 3);  // the first section of that name counts
    char buffer[32];
    ini.GetString("mouth", "", buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "wide ; open");
    // The size includes the terminator: 3 leaves room for the two characters "wi".
    ini.GetString("mouth", "", buffer, 3);
    EXPECT_STREQ(buffer, "wi");
    EXPECT_EQ(ini.GetInt("nose", 12), 12);
    // Spaces inside the brackets are part of the name, so [ Face ] is a section of its own.
    ini.SelectSection(" Face ");
    EXPECT_EQ(ini.GetInt("eyes", -1), 9);
    ini.SelectSection("Other");
    EXPECT_EQ(ini.GetInt("eyes", -1), 4);
    ini.SelectSection("Missing");
    // An unknown section yields the default, not the 4 from the section selected before.
    EXPECT_EQ(ini.GetInt("eyes", -1), -1);
    // Back to a section already found: same answers.
    ini.SelectSection("Face");
    EXPECT_EQ(ini.GetInt("eyes", -1), 3);

    NewLog();
    // Writing is not supported: the call logs an assertion and the value stays 3.
    ini.SetString("eyes", "1");
    EXPECT_EQ(NewLog(), "Assert: false\tkivlib/platform/resourceinifile\t58\n");
    EXPECT_EQ(ini.GetInt("eyes", -1), 3);
}

TEST_F(ResourceIniFileTest, MissingResourceReadsAsDefaults) {
    ResourceManager manager;
    NewLog();
    ResourceIniFile ini(6, &manager, true);
    EXPECT_NE(NewLog().find("Assert: m_poResource\tkivlib/platform/resourceinifile\t14\n"),
              std::string::npos);
    EXPECT_FALSE(ini.IsLoaded());
    ini.SelectSection("Face");
    EXPECT_EQ(ini.GetInt("eyes", 2), 2);
    // The last argument says whether the resource is required; with false its absence raises no
    // assertion.
    ResourceIniFile optional(6, &manager, false);
    EXPECT_EQ(NewLog().find("Assert"), std::string::npos);
}

}  // namespace resourceinifile_tests
