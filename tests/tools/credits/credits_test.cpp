// The credits, in the program and in the README, name every package of fonts, card decks and
// voices that the set-up scripts install, so a packaged asset added to the scripts cannot go
// uncredited.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace credits_tests {

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(DRAVO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The packages of DRAVO_PACKAGES="..." that bring fonts, card decks or voices.
std::vector<std::string> PackagedAssets(const std::string& script) {
    const std::string start = "DRAVO_PACKAGES=\"";
    const size_t from = script.find(start);
    if (from == std::string::npos) return {};
    const size_t end = script.find('"', from + start.size());
    std::istringstream words(script.substr(from + start.size(), end - from - start.size()));
    std::vector<std::string> assets;
    for (std::string word; words >> word;) {
        if (word == "\\") continue;
        if (!word.empty() && word.back() == '\\') word.pop_back();
        const bool font = word.rfind("fonts-", 0) == 0;
        const bool cards = word.find("card") != std::string::npos && word.find("-data") != std::string::npos;
        const bool voices = word == "espeak-ng";
        if (font || cards || voices) assets.push_back(word);
    }
    return assets;
}

TEST(Credits, NameTheContributorsAndEveryPackagedAsset) {
    const std::vector<std::string> assets = PackagedAssets(ReadSource("scripts_common.sh"));
    ASSERT_GE(assets.size(), 4u) << "the scripts install fonts, two card-deck packages and a voice";
    const std::string program = ReadSource("tools/creditsart/main.cpp");
    const std::string readme = ReadSource("README.md");
    EXPECT_NE(program.find("contributors"), std::string::npos);
    for (const std::string& package : assets) {
        EXPECT_NE(program.find(package), std::string::npos) << package << " is not in the credits room";
        EXPECT_NE(readme.find(package), std::string::npos) << package << " is not in the README's credits";
    }
    // Each kind with its licence.
    for (const char* licence : {"Bitstream Vera", "GPL-2+", "GPL-3+"})
        EXPECT_NE(program.find(licence), std::string::npos) << licence;
}

// The demonstration and the credits room have no entry in the program: the README does not send a
// player looking for them.
TEST(Credits, TheReadmeNamesNoScreenAPlayerCannotReach) {
    std::string readme = ReadSource("README.md");
    for (char& c : readme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* unreachable : {"demonstration", "credits room", "credits screen"})
        EXPECT_EQ(readme.find(unreachable), std::string::npos) << unreachable;
}

}  // namespace credits_tests
