// Every string key the sources use has an English text, and the built l8n-en.pod holds the
// same tables as assets/strings/en.
//
// Keys are found in all .cpp and .h files outside the build folders and the tests. A key
// written with a trailing underscore (for example "SID_CARD_"), or handed to GetIndexedString,
// is a base that the code completes at run time; it is accepted when some text's key begins
// with it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kivlib/platform/StringManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "tests/support/testplatform.h"

namespace fs = std::filesystem;

namespace string_keys_tests {

// Parses a table's source text with StringManager's own LoadStringsFromText, so the tests read the
// .txt files by the same rules as the base class, and opens the parsed m_pairs to them.
class TableText : public StringManager {
public:
    bool Load(const std::string& text) {
        return LoadStringsFromText(text.c_str(), static_cast<int>(text.size()));
    }
    // Keeps a key that is given twice in one table as two entries. The repeated-key check depends
    // on this; Pairs() would hide the second one.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const StringPair& p : m_pairs) keys.push_back(p.key);
        return keys;
    }
    // A key given twice keeps its last value here, because the later assignment overwrites the
    // earlier one.
    std::map<std::string, std::string> Pairs() const {
        std::map<std::string, std::string> pairs;
        for (const StringPair& p : m_pairs) pairs[p.key] = p.value;
        return pairs;
    }
};

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each "SID_" followed by capitals, digits and underscores.
std::vector<std::string> KeysIn(const std::string& line) {
    std::vector<std::string> keys;
    // The search resumes at the end of the last match, which is at least four characters on, so
    // the loop always advances and one line can give several keys. Comments are searched like
    // code, and "SID_OKbutton" would give "SID_OK".
    for (size_t at = line.find("SID_"); at != std::string::npos; at = line.find("SID_", at)) {
        size_t end = at + 4;
        // The casts matter: isupper and isdigit are undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        while (end < line.size() && (std::isupper(static_cast<unsigned char>(line[end])) ||
                                     std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '_'))
            end++;
        // A bare "SID_" with nothing after it is no key and is dropped.
        if (end > at + 4) keys.push_back(line.substr(at, end - at));
        at = end;
    }
    return keys;
}

fs::path TableFolder() {
    return fs::path(DRAVO_SOURCE_DIR) / "assets" / "strings" / "en";
}

// Table number -> its source text.
std::map<int, std::string> TableSources() {
    std::map<int, std::string> tables;
    for (const auto& entry : fs::directory_iterator(TableFolder()))
        if (entry.path().extension() == ".txt")
            tables[std::atoi(entry.path().stem().string().c_str())] = ReadAll(entry.path());
    return tables;
}

TEST(StringKeys, EveryKeyInTheSourcesHasAnEnglishText) {
    // An ordered map, because the prefix lookup below relies on sorted keys.
    std::map<std::string, int> textKeys;  // key -> table
    std::vector<std::string> repeated;
    for (const auto& [number, text] : TableSources()) {
        TableText table;
        ASSERT_TRUE(table.Load(text)) << number;
        for (const std::string& key : table.Keys()) {
            // Catches repeats within one table as well as across tables. The message names the
            // table where the repeat was met, not the first one.
            if (textKeys.count(key)) repeated.push_back(key + " in " + std::to_string(number));
            textKeys[key] = number;
        }
    }
    EXPECT_TRUE(repeated.empty()) << "keys with more than one text: " << testing::PrintToString(repeated);

    std::vector<std::string> missing;
    fs::path root = DRAVO_SOURCE_DIR;
    // The iterator is kept by hand because skipping a folder needs disable_recursion_pending() and
    // the root check needs depth().
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // Folders starting with "build" or a dot are skipped at all depths, but "tests" only
            // directly under the root, so a deeper folder of that name is still searched.
            bool skip = name.rfind("build", 0) == 0 || name[0] == '.' || (it.depth() == 0 && name == "tests");
            if (skip) it.disable_recursion_pending();
            continue;
        }
        std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::istringstream lines(ReadAll(it->path()));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            for (const std::string& key : KeysIn(line)) {
                bool found = textKeys.count(key) > 0;
                // A base: with a trailing underscore, or the first argument of GetIndexedString.
                const bool base =
                    key.back() == '_' || line.find("GetIndexedString(\"" + key + "\"") != std::string::npos;
                if (!found && base) {
                    // Keys sharing a prefix sort together, beginning at lower_bound, so one look
                    // is enough. For "SID_CARD_" with a text "SID_CARD_2", lower_bound lands on
                    // that key or an earlier one with the same prefix. If it lands on "SID_CLUBS",
                    // no text begins with the base.
                    auto next = textKeys.lower_bound(key);
                    found = next != textKeys.end() && next->first.rfind(key, 0) == 0;
                }
                // Misses are collected and reported together, so one run shows them all with file
                // and line.
                if (!found)
                    missing.push_back(fs::relative(it->path(), root).string() + ":" + std::to_string(n) +
                                      " " + key);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "keys without an English text in assets/strings/en:\n"
                                 << testing::PrintToString(missing);
}

// The trick tables where a plain click plays a card say so; none sends the player to the right button.
TEST(StringKeys, TablesWhereAClickPlaysSaySo) {
    std::map<std::string, std::string> texts;
    for (const auto& [number, text] : TableSources()) {
        TableText table;
        ASSERT_TRUE(table.Load(text)) << number;
        for (const auto& [key, value] : table.Pairs()) texts[key] = value;
    }
    for (const char* key :
         {"SID_SPADES_GETTINGSTARTED3", "SID_SPADES_GETTINGSTARTED3_WIN", "SID_SPADES_TUTORIAL_HOWTOPLAY",
          "SID_EUCHRE_GETTINGSTARTED1", "SID_EUCHRE_GETTINGSTARTED1_WIN", "SID_EUCHRE_TUTORIAL_HOWTOPLAY",
          "SID_PINOCHLE_TUTORIAL_HOWTOPLAY"}) {
        // Checked before texts[key], which would otherwise insert an empty text for a missing key.
        ASSERT_TRUE(texts.count(key)) << key;
        const std::string& text = texts[key];
        // The search is case-sensitive and "right-click" would satisfy it too, which is why the
        // next two checks are needed.
        EXPECT_NE(text.find("click"), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find("right-click"), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find("right mouse"), std::string::npos) << key << ": " << text;
    }
}

class BuiltTables : public dravo_test::SandboxTest {
protected:
    void TearDown() override {
        // The archive lists are filled through free functions and outlive the test's manager, so
        // they are emptied before the next test can see them.
        ClearArchiveDirectories();
        ClearArchiveNames();
        dravo_test::SandboxTest::TearDown();
    }
};

TEST_F(BuiltTables, TheProgramFolderArchiveHoldsEveryTable) {
    AddArchiveDirectory(DRAVO_PROGRAM_DIR);
    AddArchiveName("l8n-en.pod");
    ResourceManager manager;
    // Stops here when the archive didn't open, since the lookups below would then all fail for the
    // same reason.
    ASSERT_EQ(manager.GetArchives()->GetCount(), 1) << "l8n-en.pod missing from " << DRAVO_PROGRAM_DIR;
    for (const auto& [number, text] : TableSources()) {
        // A fresh manager for each table, so a key stored under the wrong number isn't found
        // through a table loaded earlier.
        StringManager strings(&manager);
        EXPECT_TRUE(strings.LoadStrings(number)) << number;
        TableText source;
        source.Load(text);
        for (const auto& [key, value] : source.Pairs())
            EXPECT_STREQ(strings.FindString(key.c_str()), value.c_str());
    }
}

}  // namespace string_keys_tests
