// The shell's start-up steps: search folders, archive names in order, the string tables from
// the built language archive, the string look-up and its expansion, and the resource purge.
#include <gtest/gtest.h>
#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/stringlookup.h"
#include "shell/appmain.h"
#include "shell/face.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "tests/Card/testsignin.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/testplatform.h"

namespace shell_startup_tests {

using dravo_test::Headless;

// Reads the names by index until GetArchiveName answers null, so the vector keeps the search order
// and an empty list gives an empty vector. The tests compare whole vectors, which makes a missing,
// extra or misplaced archive fail alike.
std::vector<std::string> ArchiveNames() {
    std::vector<std::string> names;
    for (int i = 0; const char* name = GetArchiveName(i); ++i) names.push_back(name);
    return names;
}

// ---- The whole program, in-process ------------------------------------------------------

class ShellStartupRunTest : public dravo_test::SandboxTest {
protected:
    // The base class comes first because m_root is used at the end. The settings file must be
    // written before a test calls AppMain: its DebugStringToFile line is what sends the log to the
    // file that LogText reads.
    void SetUp() override {
        SandboxTest::SetUp();
        dravo_test::UseTestSignIn();
        ResetDebugLogForTests();
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        Headless().m_clock.SetMilliseconds(0);
        m_root.Write("appdata/" + std::string(GetUserDataFolderName()) + "/Zazoruvo.ini",
                     "[Settings]\nDebugStringToFile=1\n");
    }
    // The sign-in, display, boxes, log, program folder and user folder outlive the test object, so
    // they are put back here, before the base class takes down its sandbox. Otherwise the next
    // test in this process would start with them.
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        ResetDebugLogForTests();
        SetProgramFolder("");
        ResetUserDataFolderForTests();
        SandboxTest::TearDown();
    }
    // Reads the log from the folder whose settings SetUp wrote. Call it after the run, when the
    // lines of start-up and shutdown are there.
    std::string LogText() const {
        return m_root.Read("appdata/" + std::string(GetUserDataFolderName()) + "/DEBUGLOG.TXT");
    }
    // Must come before AppMain, since the archive is looked for during start-up. copy_file without
    // options throws when the target already exists or the source is missing, so call it once per
    // test; an unbuilt archive then fails the test at this point.
    void InstallLanguageArchive() {
        std::filesystem::copy_file(std::filesystem::path(DRAVO_PROGRAM_DIR) / "l8n-en.pod",
                                   std::filesystem::path(ProgramDir()) / "l8n-en.pod");
    }
    // Runs the program; at pump 3 looks up the keys, at pump 5 asks to quit.
    std::vector<std::string> RunAndLookUp(const std::vector<const char*>& keys) {
        std::vector<std::string> texts;
        // The hook holds references to two locals of this function. That works because AppMain
        // returns before they go out of scope, so the display must not be pumped again afterwards
        // with this hook in place. The texts are copied into strings at once, while the shell that
        // owns them still exists.
        Headless().m_display.m_onPump = [&texts, &keys](int n) {
            if (n == 3)
                for (const char* key : keys) texts.push_back(pShell->GetString(std::string(key).c_str()));
            if (n == 5) Headless().m_display.QueueQuitRequest();
            // A backstop: if the quit request of pump 5 does not end the program, the shell is
            // told to quit after 2000 pumps, so a failing run ends instead of hanging the test.
            // pShell may be null at that time, hence the check.
            if (n > 2000 && pShell) pShell->Quit(true);
        };
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function
        // has to return the texts.
        EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
        return texts;
    }
};

TEST_F(ShellStartupRunTest, EnglishTextsFromTheLanguageArchive) {
    InstallLanguageArchive();
    std::vector<std::string> texts = RunAndLookUp({
        "SID_SHELL_CONFIRMQUIT_FORMAT",  // generic table
        "SID_CARD_APPTITLE",             // card shell table
        "SID_CARD_3C",                   // the shell's own list
        "SID_HEARTS_MUSTFOLLOWSUIT",     // a registered game's table
    });
    // Stops here if pump 3 was not reached, because the lines below index all four texts.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Are you sure you want to quit %s?");
    EXPECT_EQ(texts[1], "Dravo Card Games Vol. 2");
    EXPECT_EQ(texts[2], "Three of Clubs");
    EXPECT_EQ(texts[3], "You must follow the suit that was led.");
    // The product texts were copied after the tables loaded: title and quit question are English.
    EXPECT_EQ(Headless().m_display.m_title.rfind("Dravo Card Games Vol. 2", 0), 0u)
        << Headless().m_display.m_title;
    ASSERT_FALSE(Headless().m_boxes.GetShown().empty());
    // The generic table's %s is filled with the product name without "Vol. 2", while the window
    // title checked above begins with the longer text of SID_CARD_APPTITLE. The two come from
    // different places, so both are checked.
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text, "Are you sure you want to quit Dravo Card Games?");
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].caption, "Quit");
    std::string log = LogText();
    // A table that fails to load leaves an assertion in the log. Its absence alone would also hold
    // for an empty log; the next line, which needs the archive's name in the log, shows that the
    // log was really written.
    EXPECT_EQ(log.find("Assert: pApp->poStringManager->LoadStrings"), std::string::npos) << log;
    EXPECT_NE(log.find("l8n-en.pod"), std::string::npos);  // "Found ..." line
}

TEST_F(ShellStartupRunTest, StartUpFillsTheSearchListsInOrder) {
    InstallLanguageArchive();
    std::vector<std::string> names;
    std::vector<std::string> folders;
    // Both lists are copied at pump 3, while the program runs, because the shell's destructor
    // empties them and nothing would be left to read once AppMain has returned.
    Headless().m_display.m_onPump = [&](int n) {
        if (n == 3) {
            names = ArchiveNames();
            for (int i = 0; const char* folder = GetArchiveDirectory(i); ++i) folders.push_back(folder);
        }
        if (n == 5) Headless().m_display.QueueQuitRequest();
        if (n > 2000 && pShell) pShell->Quit(true);
    };
    EXPECT_EQ(AppMain(0, nullptr, Headless(), CreateCardGamesShell), 0);
    // Language archives, the product's list with the main archive, the patches, then three
    // archives per character named after the last word of its display name.
    std::vector<std::string> expected = {"l8n-en.prf", "l8n-en.zip",    "l8n-en.pod",
                                         "clc.prf",    "tutorials.pod", "Dravo Card Games.pod",
                                         "bonus.prf",  "fonts.prf",     "habits.prf"};
    // Nine fixed names and ten patches, then 18 characters with three extensions each (54), then
    // two face ranges of eleven (22) make 95 names. The face ranges run from 1020010 down to
    // 1020000, then from 1000010 down to 1000000.
    for (int patch = 1; patch <= 10; ++patch) expected.push_back("patch" + std::to_string(patch) + ".prf");
    for (const char* name :
         {"Hollis", "Eloise", "Jonah", "Oswald", "Naomi", "Greta", "Zenith", "Vince", "Basso", "Baritone",
          "Tenor", "Growler", "Crooner", "Alto", "Contralto", "Soprano", "Mezzo", "Chirper"})
        for (const char* extension : {".prf", ".zip", ".pod"})
            expected.push_back(std::string(name) + extension);
    // Then the face maker's archives, talking pieces first, each range from its top down.
    for (int base : {1020000, 1000000})
        for (int n = base + 10; n >= base; --n) expected.push_back(std::to_string(n) + ".prf");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(folders, (std::vector<std::string>{".\\resource", ".\\", ".\\characters", GetFaceFolder()}));
}

// The string tables stay loaded for the rest of the process, so this run happens in a fresh one.
TEST_F(ShellStartupRunTest, MissingLanguageArchiveLeavesKeysAsKeys) {
    // In this style gtest starts the test program again for the child and runs just this test
    // there, SetUp included. Tables that an earlier test loaded are therefore not in memory; a
    // plain fork would inherit them and the keys would be found.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The parent sees just the exit code and the error output of the child, so the checks are
    // gathered into one flag that becomes the code, and the texts and log are printed when it is
    // false. Three assertions are expected, one for each place that loads tables: the generic
    // table, the shell's own list and the games' tables. _Exit leaves at once, without running
    // destructors or TearDown.
    EXPECT_EXIT(
        {
            std::vector<std::string> texts =
                RunAndLookUp({"SID_SHELL_CONFIRMQUIT_FORMAT", "SID_CARD_APPTITLE"});
            std::string log = LogText();
            bool ok =
                texts.size() == 2 && texts[0] == "SID_SHELL_CONFIRMQUIT_FORMAT" &&
                texts[1] == "SID_CARD_APPTITLE" &&
                log.find("Assert: pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)") !=
                    std::string::npos &&
                log.find("Assert: pApp->poStringManager->LoadStrings(*piStringResources)") !=
                    std::string::npos &&
                log.find("Assert: pApp->poStringManager->LoadStrings(iStringResource)") !=
                    std::string::npos &&
                log.find("String Resource: \"SID_CARD_APPTITLE\" Not Found!\r\n") != std::string::npos &&
                Headless().m_boxes.GetShown().size() == 1;  // only the quit question
            if (!ok) std::fprintf(stderr, "texts: %zu\nlog:\n%s\n", texts.size(), log.c_str());
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// ---- Start-up steps of the card shell ---------------------------------------------------

class ShellStartupStepsTest : public dravo_test::AppSandboxTest {
protected:
    // The search lists are global to the process, so they are emptied before the shell is made and
    // the tests can count entries from index 0. No start-up step is called here; each test calls
    // those it needs.
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::UseTestSignIn();
        ClearLists();
        m_shell = new CardShell(GetCardGames());
    }
    // delete accepts null, which lets a test destroy the shell itself as long as it sets m_shell
    // to null or to a new shell.
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        delete m_shell;
        ClearLists();
        AppSandboxTest::TearDown();
    }
    static void ClearLists() {
        ClearArchiveDirectories();
        ClearResourceDirectories();
        ClearArchiveNames();
    }
    CardShell* m_shell = nullptr;
};

TEST_F(ShellStartupStepsTest, FoldersAndArchiveNamesInSearchOrder) {
    // The four steps are called one by one in start-up order. Folders and names go to separate
    // lists, but language archives must be added before the product's names, because the order of
    // the calls is the order of the search.
    m_shell->AddResourceFolders();
    m_shell->AddArchiveFolders();
    m_shell->AddLanguageArchives();
    m_shell->AddArchiveNames();
    EXPECT_STREQ(GetResourceDirectory(0), ".\\resource");
    EXPECT_STREQ(GetResourceDirectory(1), ".\\");
    EXPECT_EQ(GetResourceDirectory(2), nullptr);
    EXPECT_STREQ(GetArchiveDirectory(2), ".\\characters");
    // AddArchiveFolders ends after three folders. The fourth seen in a whole run, the face folder,
    // is added by another step, as are the archives of the characters and the face maker, so the
    // names below stop at patch10.prf with 19 entries.
    EXPECT_EQ(GetArchiveDirectory(3), nullptr);
    // The main archive is listed once, and the language archives come before it.
    std::vector<std::string> expected = {"l8n-en.prf",    "l8n-en.zip",           "l8n-en.pod", "clc.prf",
                                         "tutorials.pod", "Dravo Card Games.pod", "bonus.prf",  "fonts.prf",
                                         "habits.prf",    "patch1.prf",           "patch2.prf", "patch3.prf",
                                         "patch4.prf",    "patch5.prf",           "patch6.prf", "patch7.prf",
                                         "patch8.prf",    "patch9.prf",           "patch10.prf"};
    EXPECT_EQ(ArchiveNames(), expected);

    // The shell's destructor empties the lists.
    delete m_shell;
    // TearDown deletes m_shell too; without the null it would delete the same shell twice.
    m_shell = nullptr;
    EXPECT_EQ(GetArchiveName(0), nullptr);
    EXPECT_EQ(GetArchiveDirectory(0), nullptr);
    EXPECT_EQ(GetResourceDirectory(0), nullptr);
}

TEST_F(ShellStartupStepsTest, LanguageCodeNamesTheLanguageArchives) {
    struct Case {
        const char* settings;
        const char* first;
    } cases[] = {
        {"", "l8n-en.prf"},
        {"LanguageCode=fr\n", "l8n-fr.prf"},
        {"LanguageCode=abcdefghijklmnopqrst\n", "l8n-abcdefghijklmno.prf"},  // 15 characters kept
        {"LanguageCode=..\\..\\evil\n", "l8n-en.prf"},                       // never a path
        {"LanguageCode=../x\n", "l8n-en.prf"},
    };
    for (const Case& c : cases) {
        // The code is read from the settings when AddLanguageArchives runs, so the settings are
        // written first. The list is emptied between cases so that index 0 belongs to the present
        // case. A code of 20 letters is cut to its first 15, and a code with path characters falls
        // back to "en".
        WriteSettings(c.settings);
        ClearArchiveNames();
        m_shell->AddLanguageArchives();
        std::vector<std::string> names = ArchiveNames();
        ASSERT_EQ(names.size(), 3u) << c.settings;
        EXPECT_EQ(names[0], c.first) << c.settings;
        EXPECT_EQ(names[2].substr(names[2].size() - 4), ".pod") << c.settings;
    }
}

// A shell whose characters have given names.
class NamedCharacterShell : public CardShell {
public:
    // The three methods must agree: three characters whose ids are 0 to 2, which are also the
    // indexes into the name table. An id outside that range would read past the table.
    int GetNumCharacters() override { return 3; }
    int GetAICharacterId(int n) override { return n; }
    const char* GetCharacterName(int character) override {
        static const char* const names[] = {"Captain Anna Bell", "Solo", "Solo"};
        return names[character];
    }
};

TEST_F(ShellStartupStepsTest, CharacterArchivesTakeTheLastWordOfTheName) {
    // The fixture's shell goes first because its destructor empties the global lists; destroyed
    // later, it would wipe the names that the new shell adds.
    delete m_shell;
    m_shell = new NamedCharacterShell;
    m_shell->AddCharacterArchives();
    // "Captain Anna Bell" gives Bell, and a name of one word is its own last word. Two characters
    // are called Solo, yet the list has six names and not nine: a name already listed is not added
    // again.
    std::vector<std::string> expected = {"Bell.prf", "Bell.zip", "Bell.pod",
                                         "Solo.prf", "Solo.zip", "Solo.pod"};
    EXPECT_EQ(ArchiveNames(), expected);
}

TEST_F(ShellStartupStepsTest, CardShellCharactersAndGameTables) {
    // Eight computer characters, four of them outside a game of more than four seats; then the
    // voices.
    EXPECT_EQ(m_shell->GetNumCharacters(), 18);
    EXPECT_EQ(m_shell->GetNumAICharacters(), 4);
    EXPECT_EQ(m_shell->GetAICharacterId(0), 3);
    EXPECT_EQ(m_shell->GetAICharacterId(7), 18);
    EXPECT_EQ(m_shell->GetAICharacterId(8), 33);
    EXPECT_EQ(m_shell->GetAICharacterId(17), 42);
    EXPECT_EQ(m_shell->GetAICharacterId(18), -1);
    // The one assertion comes from index 18, just past the last character. Counting after that
    // call also shows that the valid indexes 0, 7, 8 and 17 raised none.
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_STREQ(m_shell->GetCharacterName(43), "");
    EXPECT_STREQ(m_shell->GetCharacterName(44), "");
    EXPECT_STREQ(m_shell->GetCharacterName(-1), "");
    int highest = 0;
    for (const CardGameModule* game : GetCardGames()) highest = std::max(highest, game->nGame);
    // The size follows from the highest game number and not from the number of games, so that a
    // game number can serve as an index even when some numbers are unused.
    EXPECT_EQ(m_shell->GetNumRoomInterfaces(), highest + 1);
    int ids[] = {3103000, 3108000, 3114000, 3105000};
    for (int game = 0; game < 4; ++game) EXPECT_EQ(m_shell->GetGameRoomId(game), ids[game]);
    EXPECT_EQ(m_shell->GetGameRoomId(4), -1);
    // A game of -1 means the current room: room number 2 gives the same id as game 2 in the table
    // above, 3114000.
    m_shell->SetCurrentRoomNum(2);
    EXPECT_EQ(m_shell->GetGameRoomId(-1), 3114000);
}

// ---- String look-up and expansion ---------------------------------------------------------

TEST_F(ShellStartupStepsTest, MissingKeyIsItsOwnTextAndOutlivesTheCallersBuffer) {
    const char* text = nullptr;
    {
        std::string key = "SID_NOT_IN_ANY_TABLE";
        text = m_shell->GetString(key.c_str());
        // Overwrites the key in its own buffer, and the closing brace then frees it. If GetString
        // had handed back the caller's pointer, the text would now read as a row of x or as freed
        // memory.
        key.assign(key.size(), 'x');
    }
    EXPECT_STREQ(text, "SID_NOT_IN_ANY_TABLE");
    EXPECT_EQ(CountInLog("String Resource: \"SID_NOT_IN_ANY_TABLE\" Not Found!\r\n"), 1);
    // An empty key is not treated as a missing one: it gives a fixed text instead of itself.
    EXPECT_STREQ(m_shell->GetString(""), "(uninitialized string)");
}

TEST_F(ShellStartupStepsTest, ExpandString) {
    g_sAppName = "Dravo Card Games";
    g_sShortAppName = "Dravo Cards";
    // The expansion ends at 2047 characters. 3000 plain ones are cut to 2047; 2040 letters
    // followed by %P leave room for seven characters of the product name, "Dravo C".
    const std::string longText(3000, 'x');
    const std::string longExpanding = std::string(2040, 'a') + "%P";
    struct Case {
        std::string text;
        std::string expanded;
    } cases[] = {
        {"~", ""},
        {"", ""},
        {"~~", "~~"},
        {"A^B|C", "A B\nC"},
        {"Play %P now", "Play Dravo Card Games now"},
        {"%p", "Dravo Cards"},
        {"%k%r%t", "\xA9\xAE\xAA"},
        {"In %g.", "In ."},  // no room, no game
        {"100%% and %s %d %x^", "100%% and %s %d %x "},
        {"ends in %", "ends in %"},
        {"plain", "plain"},
        {longText, std::string(2047, 'x')},
        {longExpanding, std::string(2040, 'a') + "Dravo C"},
    };
    // The cases fix what is replaced and what is left alone: ^ becomes a space and | a line break,
    // known % codes are filled in, while %%, %s, %d, %x and a % at the end stay as written. A lone
    // ~ gives nothing, but ~~ stays.
    for (const Case& c : cases) EXPECT_EQ(m_shell->ExpandString(c.text.c_str()), c.expanded) << c.text;
    EXPECT_EQ(m_shell->ExpandString(nullptr), "");
    // The two names are globals; they are emptied so that later tests do not find this product's
    // names in their texts.
    g_sAppName.clear();
    g_sShortAppName.clear();
}

TEST_F(ShellStartupStepsTest, ExpandedTextsStayValid) {
    // A looked-up text that needs no expansion is the string manager's own.
    const char* plain = m_shell->GetString("SID_NOT_IN_ANY_TABLE^");
    // Each expanded text needs storage of its own. After ten more expansions the first two must
    // still read as they did, which a single shared buffer would not manage.
    const char* first = m_shell->GetString("SID_ONE^");
    std::vector<const char*> more;
    for (int i = 0; i < 10; ++i)
        more.push_back(m_shell->GetString(("SID_MORE^" + std::to_string(i)).c_str()));
    EXPECT_STREQ(first, "SID_ONE ");
    EXPECT_STREQ(plain, "SID_NOT_IN_ANY_TABLE ");
    EXPECT_STREQ(more[9], "SID_MORE 9");
    // Compares addresses, not letters: asking for the same key again returns the stored text
    // instead of adding another copy.
    EXPECT_EQ(m_shell->GetString("SID_ONE^"), first);
}

TEST_F(ShellStartupStepsTest, KeyNamesCommandsFacesAndCharacters) {
    const char* keys[] = {"SID_SHELL_ALTENTER", "SID_SHELL_BACKSPACE", "SID_SHELL_ENTER", "SID_SHELL_ESC",
                          "SID_SHELL_SPACEBAR"};
    // Goes with the keys above by position: 1 is Alt+Enter, 8 Backspace, 13 Enter, 27 Escape and
    // 32 the space bar. Other codes, such as 65, give an empty text and not null.
    int codes[] = {1, 8, 13, 27, 32};
    // The tables may or may not be loaded in this process: the name is the key's text either way.
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(m_shell->GetKeyName(codes[i]), m_shell->GetString(keys[i]));
    EXPECT_STREQ(m_shell->GetKeyName(65), "");
    EXPECT_STREQ(m_shell->GetKeyName(0), "");

    // A character's command is 100081 plus its index, for the indexes 0 to 32. So 32 gives 100113,
    // 33 and -1 give -1, and the way back turns 100113 into 32 and refuses 100080.
    EXPECT_EQ(m_shell->GetCharacterCommand(0), 100081);
    EXPECT_EQ(m_shell->GetCharacterCommand(32), 100113);
    EXPECT_EQ(m_shell->GetCharacterCommand(33), -1);
    EXPECT_EQ(m_shell->GetCharacterCommand(-1), -1);
    EXPECT_EQ(m_shell->GetCharacterForCommand(100113), 32);
    EXPECT_EQ(m_shell->GetCharacterForCommand(100080), -1);
    // A character's menu item is labelled with that character's name.
    for (int n = 0; n < 33; ++n) {
        const MenuItemDefinition* item = FindBuiltInMenuItem(m_shell->GetCharacterCommand(n));
        ASSERT_NE(item, nullptr) << "character " << n;
        EXPECT_STREQ(m_shell->GetString(item->m_pszLabel), m_shell->GetCharacterName(n)) << "character " << n;
    }

    EXPECT_EQ(m_shell->GetNumFaces(), 90);
    PremadeFace first = m_shell->GetPremadeFace(0);
    EXPECT_EQ(first.nFace, 1012027);
    EXPECT_EQ(m_shell->GetPremadeFace(1).nFace, 1012016);
    PremadeFace extra = m_shell->GetPremadeFace(53);
    EXPECT_EQ(extra.nFace, 1012072);
    EXPECT_EQ(extra.nThird, 1012043);
    EXPECT_EQ(m_shell->GetPremadeFace(90).nFace, 0);
    EXPECT_EQ(m_shell->GetPremadeFace(-1).nFace, 0);
    // Looking up a face by its three numbers must lead back to its own index. That would fail for
    // one of two entries with the same three numbers, so the loop also proves the table free of
    // duplicates.
    for (int n = 0; n < 90; ++n) {
        PremadeFace face = m_shell->GetPremadeFace(n);
        EXPECT_EQ(m_shell->FindPremadeFace(face.nFace, face.nTalkingFace, face.nThird), n);
    }
    // An unknown face gives index 0, the first face, unlike FindCharacter, which answers -1 for an
    // unknown id.
    EXPECT_EQ(m_shell->FindPremadeFace(1, 2, 3), 0);

    // The reverse of GetAICharacterId: index 17 has id 42, so id 42 gives 17.
    EXPECT_EQ(m_shell->FindCharacter(42), 17);
    EXPECT_EQ(m_shell->FindCharacter(2), -1);
    EXPECT_EQ(CountInLog("Assert: false\tshell/shell\t"), 1) << LogText();
}

// ---- Purge --------------------------------------------------------------------------------

TEST_F(ShellStartupStepsTest, PurgeCountsResourceBytesNotBlocks) {
    m_root.Write("user/res/7.TXT", std::string(64, 'a'));
    AddResourceDirectory("res");
    ResourceManager* manager = m_app.m_poResourceManager;
    ASSERT_NE(manager, nullptr);
    manager->PreloadResource(kResTXT, 7, Resource::kModeMemory);
    // At least 64, because other resources may be in memory as well. The same figure is then used
    // as the purge target, which is counted in bytes.
    ASSERT_GE(GetResourceBytesInUse(), 64);
    // Held resources stay; a target at or above the bytes in use frees nothing.
    m_app.PurgeResources(static_cast<int>(GetResourceBytesInUse()));
    EXPECT_NE(manager->FindByNumber(kResTXT, 7), nullptr);
    // A target of 0 asks for everything that can be freed, and the preloaded text goes since
    // nothing holds it.
    m_app.PurgeResources(0);
    EXPECT_EQ(manager->FindByNumber(kResTXT, 7), nullptr);
}

}  // namespace shell_startup_tests
