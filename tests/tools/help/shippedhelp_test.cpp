// The help file the card shell names ships beside the program, and its own links lead somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace shippedhelp_tests {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a key in an English string table, "" when it is not there.
std::string StringTableText(const std::string& table, const std::string& key) {
    std::ifstream in(std::string(DRAVO_SOURCE_DIR) + "/assets/strings/en/" + table);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

TEST(ShippedHelp, TheCardShellsHelpFileIsBesideTheProgramWithItsSections) {
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the resources are not built";
#endif
    const std::string name = StringTableText("3504001.txt", "SID_CARD_HELPFILE");
    ASSERT_FALSE(name.empty());
    const std::string path = std::string(DRAVO_PROGRAM_DIR) + "/" + name;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const std::string html = ReadFile(path);
    for (const char* section :
         {"id=\"start\"", "id=\"hearts\"", "id=\"3111001\"", "id=\"controls\"", "id=\"files\""})
        EXPECT_NE(html.find(section), std::string::npos) << section;
    // Every link inside the page has its target; none leaves it.
    int links = 0;
    for (size_t at = html.find("href=\""); at != std::string::npos;
         at = html.find("href=\"", at + 1), ++links) {
        const size_t from = at + 6;
        const std::string target = html.substr(from, html.find('"', from) - from);
        ASSERT_EQ(target.rfind('#', 0), 0u) << target;
        EXPECT_NE(html.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
    }
    EXPECT_GT(links, 0);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

}  // namespace shippedhelp_tests
