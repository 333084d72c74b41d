/*
 * Checks how a Player's profile is saved, loaded, repaired and copied, and what is left on disk
 * when a write fails or is killed. A profile is a 4-byte length and the settings record, then a
 * product block and one block per game number, each behind its own length. Tests typically take
 * the bytes from SaveSample, alter them at the offsets below, write them back and call Load, then
 * compare both the player and the file. The registered games decide which blocks exist, so the
 * fixture resets that shared registry around each test.
 */
#include "shell/player.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "app/cardgames.h"
#include "kivlib/kivshell.h"
#include "shell/gameregistry.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace player_tests {

using dravo_test::AppSandboxTest;

// NewPlayerDefaults reads saved bytes at these offsets, so a field that shifts stops the build
// here instead of showing up as a puzzling wrong value.
static_assert(offsetof(GameSettings, m_nStockFace) == 84);
static_assert(offsetof(GameSettings, m_anGamePlayers) == 93);
static_assert(offsetof(GameSettings, m_nRewardsPage) == 608);
static_assert(offsetof(GameSettings, m_bRewardWarnings) == 628);
static_assert(offsetof(GameSettings, m_nMusicVolume) == 632);
static_assert(offsetof(GameSettings, m_abShowGettingStarted) == 640);
static_assert(offsetof(GameSettings, m_nCardBack) == 900);
static_assert(offsetof(GameSettings, m_nCardFront) == 904);
static_assert(offsetof(GameSettings, m_nBackground) == 908);
static_assert(offsetof(GameSettings, m_bBackgroundNoise) == 912);

// Where things lie in a profile written with the shipped games' blocks.
constexpr size_t kRecord = 4;
// Each offset is the previous one plus a 4-byte length or the block's size. The 924-byte record
// ends at 4 + 924 = 928, the product block takes one byte, and the game blocks take 32, 24, 12 and
// 12 bytes, which ends the file at 1017 + 12 = 1029. A change to any block's size moves every
// offset after it.
constexpr size_t kProductLength = 928;
constexpr size_t kHeartsLength = 933;
constexpr size_t kHearts = 937;
constexpr size_t kCrazyLength = 969;
constexpr size_t kGoFishLength = 997;
constexpr size_t kGoFish = 1001;
constexpr size_t kOldMaidLength = 1013;
constexpr size_t kProfileSize = 1029;

using dravo_test::Int32At;
using dravo_test::SetInt32At;

// Game blocks are raw bytes, so callers give the byte offset of the integer, not its index.
int32_t BlockInt32(Player& player, int game, int offset) {
    return Int32At(player.GetGameData(game), static_cast<size_t>(offset));
}

std::string AsString(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Gives each test a sandboxed user folder and a registry holding exactly games 0 to 3. Tests that
// register more games, or start the registry afresh, rely on TearDown to undo it.
class ProfileTest : public AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        // The four games whose blocks the offsets above describe, as at the card shell's start.
        for (const CardGameModule* game :
             {&kHeartsModule, &kCrazyEightsModule, &kGoFishModule, &kOldMaidModule})
            RegisterCardGameData(*game);
    }
    void TearDown() override {
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }

    // A human profile with a name, a few changed options and Hearts statistics, saved to disk.
    std::string SaveSample(const char* file = "user0.log", const char* name = "Ann") {
        Player p;
        p.Initialize(0, PLAYER_HUMAN);
        strcpy(p.m_szFileName, file);
        strcpy(p.GetGameSettings()->m_szName, name);
        p.GetGameSettings()->m_nStockFace = 7;
        p.GetGameSettings()->m_nPace = 1;
        // A negative value, so that the round trip also shows the sign surviving.
        p.GetGameSettings()->m_nCardFront = -2;
        p.GetGameSettings()->m_abPad605[1] = 0x5A;  // padding is kept as read
        p.GetGameData(0)[16] = 9;                   // Hearts games played
        p.GetGameData(2)[0] = 3;                    // Go Fish skill
        p.GetProductSettings()[0] = 0x11;
        EXPECT_TRUE(p.Save());
        return ReadFile(file);
    }
    std::string ReadFile(const std::string& name) const { return m_root.Read("user/" + name); }
    void WriteFile(const std::string& name, const std::string& bytes) { m_root.Write("user/" + name, bytes); }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(m_root.Path() / "user" / name);
    }
};

TEST_F(ProfileTest, NewPlayerDefaults) {
    Player p;
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_EQ(p.m_nSeat, -1);
    EXPECT_EQ(p.m_nCharacterId, -1);
    EXPECT_FALSE(p.HasGameData());

    p.Initialize(2, PLAYER_HUMAN);
    strcpy(p.m_szFileName, "user0.log");
    std::string file = AsString(p.Serialize());
    ASSERT_EQ(file.size(), kProfileSize);
    struct Field {
        size_t offset;
        int width;
        int32_t value;
    };
    // Offsets count from the start of the record, so kRecord is added when reading. Offset 93
    // begins the per-game player counts: 96 is game 3, with 4 players, and 97 is game 4, which has
    // no row and stays 0. Offsets 904 and 905 are the low and high bytes of the card front,
    // together 1.
    const Field fields[] = {
        {0, 4, PLAYER_HUMAN}, {84, 4, 0},        {88, 1, 1},  {89, 1, 1},   {90, 1, 1},  {91, 1, 3},
        {92, 1, 5},           {93, 1, 4},        {96, 1, 4},  {97, 1, 0},   {349, 1, 0}, {608, 4, 20000},
        {612, 4, 1},          {616, 4, 1},       {620, 4, 0}, {624, 4, 0},  {628, 1, 1}, {629, 1, 1},
        {632, 4, 5},          {636, 4, 2405010}, {640, 1, 1}, {643, 1, 1},  {644, 1, 0}, {896, 1, 1},
        {900, 4, 3150654},    {904, 1, 1},       {905, 1, 0}, {908, 4, -1}, {912, 1, 0},
    };
    for (const Field& f : fields) {
        size_t at = kRecord + f.offset;
        // Single bytes go through uint8_t, since a plain char above 127 could turn negative.
        int32_t got = f.width == 4 ? Int32At(file, at) : static_cast<uint8_t>(file[at]);
        EXPECT_EQ(got, f.value) << "offset " << f.offset;
    }
    EXPECT_EQ(p.m_nSeat, 2);
    EXPECT_EQ(Int32At(file, kProductLength), 1);
    EXPECT_EQ(file[kProductLength + 4], 0);

    // Each game's option defaults and zeroed statistics.
    const uint8_t hearts[32] = {1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
    // Bytes not listed in the array are zero. Read as little-endian integers, the block holds 2 at
    // offset 12 and 100 at offset 24, the starting value of the lowest winning score.
    EXPECT_EQ(memcmp(p.GetGameData(0), hearts, 32), 0);
    EXPECT_EQ(BlockInt32(p, 1, 12), 2);
    EXPECT_EQ(BlockInt32(p, 2, 0), 1);
    EXPECT_EQ(BlockInt32(p, 3, 0), 1);
    EXPECT_EQ(Int32At(file, kCrazyLength), 24);
    EXPECT_EQ(Int32At(file, kOldMaidLength), 12);
}

// Loading, serializing and saving again must all give the same bytes, so a profile that needs no
// repair does not drift from one session to the next.
TEST_F(ProfileTest, RoundTripIsByteExact) {
    std::string saved = SaveSample();
    ASSERT_EQ(saved.size(), kProfileSize);
    EXPECT_EQ(Int32At(saved, 0), 924);
    EXPECT_EQ(Int32At(saved, kHeartsLength), 32);

    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_STREQ(q.GetFileName(), "user0.log");
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "Ann");
    EXPECT_EQ(q.GetStockFace(), 7);
    EXPECT_EQ(q.GetCardFront(), -2);
    EXPECT_EQ(q.GetGameData(0)[16], 9);
    EXPECT_EQ(AsString(q.Serialize()), saved);
    ASSERT_TRUE(q.Save());
    EXPECT_EQ(ReadFile("user0.log"), saved);
    EXPECT_EQ(CountInLog("Assert"), 0);
}

// Bytes 916 to 923 are the last eight of the 924-byte record. Whatever a file holds there is
// dropped, so the result equals the profile saved before they were altered.
TEST_F(ProfileTest, ReservedTailIsIgnoredAndWrittenAsZero) {
    std::string saved = SaveSample();
    std::string dirty = saved;
    dirty[kRecord + 916] = 'x';
    dirty[kRecord + 923] = 'y';
    WriteFile("user0.log", dirty);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(AsString(q.Serialize()), saved);
}

TEST_F(ProfileTest, BlockOfTheWrongLengthIsResetAndRewritten) {
    std::string saved = SaveSample();
    std::string shortBlock = saved.substr(0, kGoFishLength);
    std::string len8(4, '\0');
    SetInt32At(len8, 0, 8);
    // The Go Fish block now says 8 bytes and holds 8 instead of 12. The stored length still tells
    // the reader where the Old Maid block begins, so only Go Fish is lost.
    shortBlock += len8 + saved.substr(kGoFish, 8) + saved.substr(kOldMaidLength);
    WriteFile("user0.log", shortBlock);

    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    // The 8 bytes present began with the saved skill of 3; getting 1 shows that a block of the
    // wrong size is replaced whole, not partly kept.
    EXPECT_EQ(BlockInt32(q, 2, 0), 1);  // Go Fish skill back to its default
    EXPECT_EQ(BlockInt32(q, 2, 4), 0);
    EXPECT_EQ(q.GetGameData(0)[16], 9);  // the other games are untouched
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "Ann");

    // The file is read straight after Load, without a Save, so the repair must have been written
    // by Load itself.
    std::string rewritten = ReadFile("user0.log");
    ASSERT_EQ(rewritten.size(), kProfileSize);
    EXPECT_EQ(Int32At(rewritten, kGoFishLength), 12);
    EXPECT_EQ(Int32At(rewritten, kGoFish), 1);
    EXPECT_EQ(rewritten.substr(0, kGoFishLength), saved.substr(0, kGoFishLength));
    EXPECT_EQ(rewritten.substr(kOldMaidLength), saved.substr(kOldMaidLength));
}

// A damaged settings record is treated differently from a damaged game block: Load still returns
// true, but the player comes back empty with default settings, and the file stays as it was.
TEST_F(ProfileTest, SettingsRecordOfTheWrongLengthGivesAnEmptyPlayerWithoutRewrite) {
    std::string saved = SaveSample();
    std::string odd = saved;
    SetInt32At(odd, 0, 900);
    // Removing the last 24 bytes makes the record really 900 long, so its length matches its
    // content and the blocks after it can still be found.
    odd.erase(kRecord + 900, 24);
    WriteFile("user0.log", odd);

    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "");
    EXPECT_EQ(q.GetGameSettings()->m_nCardBack, 3150654);
    EXPECT_EQ(q.GetGameData(0)[16], 9);  // blocks are still read
    EXPECT_EQ(q.GetProductSettings()[0], 0x11);
    EXPECT_EQ(ReadFile("user0.log"), odd);
    EXPECT_EQ(CountAsserts("i == sizeof(GameSettings)"), 1);
}

TEST_F(ProfileTest, ProductBlockOfTheWrongLengthIsSkipped) {
    std::string saved = SaveSample();
    // The length 7 is passed because the text contains zero bytes, which would otherwise end it:
    // four bytes of length, value 3, and three of data.
    std::string odd =
        saved.substr(0, kProductLength) + std::string("\x03\0\0\0abc", 7) + saved.substr(kHeartsLength);
    WriteFile("user0.log", odd);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(q.GetProductSettings()[0], 0);
    EXPECT_EQ(q.GetGameData(2)[0], 3);
    EXPECT_EQ(ReadFile("user0.log"), odd);
    EXPECT_EQ(CountAsserts("i == shell->GetSizeOfProductSpecificSettings()"), 1);
}

TEST_F(ProfileTest, ShortFileIsKeptAndThePlayerStartsFromDefaults) {
    // Neither file holds a whole 4-byte length: one is empty, the other has the first three bytes
    // of 924. Load then returns false but still clears the player, unlike the missing file in the
    // next test, which changes nothing.
    for (std::string bytes : {std::string(), std::string("\x9c\x03\0", 3)}) {
        WriteFile("user0.log", bytes);
        Player q;
        q.Initialize(1, PLAYER_HUMAN);
        strcpy(q.GetGameSettings()->m_szName, "Old");
        EXPECT_FALSE(q.Load("user0.log"));
        EXPECT_TRUE(Exists("user0.log"));
        EXPECT_EQ(ReadFile("user0.log"), bytes);
        EXPECT_TRUE(q.IsEmpty());
        EXPECT_STREQ(q.GetGameSettings()->m_szName, "");
        EXPECT_EQ(BlockInt32(q, 0, 12), 2);
    }
    EXPECT_EQ(CountInLog("starting from defaults"), 2);
}

TEST_F(ProfileTest, MissingFileLeavesThePlayerUnchanged) {
    Player q;
    q.Initialize(1, PLAYER_HUMAN);
    strcpy(q.GetGameSettings()->m_szName, "Old");
    EXPECT_FALSE(q.Load("user7.log"));
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "Old");
    EXPECT_STREQ(q.m_szFileName, "");
    // A name that would not fit is refused rather than cut to another file's name.
    WriteFile("averyveryverylongname.log", SaveSample());
    // The file does exist under this name, so the refusal cannot come from a missing file.
    EXPECT_FALSE(q.Load("averyveryverylongname.log"));
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "Old");
}

TEST_F(ProfileTest, DamagedProfilesNeverCrashAndNeverLoseTheFile) {
    const std::string saved = SaveSample();
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        bool rewritten;  // repaired in place, keeping the record
    };
    // The flag is true where the settings record is whole and a later part is cut or has a bad
    // length: Load keeps the record, fills in the blocks and rewrites the file. It is false where
    // the record itself is unusable, and also where the file loads without needing a rewrite, as
    // with an unterminated name or extra bytes at the end.
    const Case cases[] = {
        {"length only", [](std::string s) { return s.substr(0, 4); }, false},
        {"cut in the record", [](std::string s) { return s.substr(0, 500); }, false},
        {"huge record length",
         [](std::string s) {
             SetInt32At(s, 0, 0x7fffffff);
             return s;
         },
         false},
        {"negative record length",
         [](std::string s) {
             SetInt32At(s, 0, -5);
             return s;
         },
         false},
        {"cut after the record", [](std::string s) { return s.substr(0, kProductLength); }, true},
        {"cut in the product length", [](std::string s) { return s.substr(0, kProductLength + 2); }, true},
        {"cut in a block", [](std::string s) { return s.substr(0, kCrazyLength + 10); }, true},
        {"huge block length",
         [](std::string s) {
             SetInt32At(s, kCrazyLength, 0x7fffffff);
             return s;
         },
         true},
        {"negative block length",
         [](std::string s) {
             SetInt32At(s, kCrazyLength, -1);
             return s;
         },
         true},
        {"last block missing", [](std::string s) { return s.substr(0, kOldMaidLength); }, true},
        {"name without terminator",
         [](std::string s) {
             // Fills all 52 bytes of the name, so no zero is left to end it; the loaded name must
             // still be shorter than 52.
             for (int i = 0; i < 52; i++) s[kRecord + 4 + i] = 'N';
             return s;
         },
         false},
        {"extra trailing blocks", [](std::string s) { return s + std::string("\x04\0\0\0abcd", 8); }, false},
    };
    for (const Case& c : cases) {
        const std::string damaged = c.damage(saved);
        WriteFile("user0.log", damaged);
        Player q;
        EXPECT_TRUE(q.Load("user0.log")) << c.what;
        EXPECT_TRUE(q.HasGameData()) << c.what;
        EXPECT_LT(strlen(q.GetGameSettings()->m_szName), 52u) << c.what;
        std::string after = ReadFile("user0.log");
        if (c.rewritten) {
            EXPECT_EQ(after.size(), kProfileSize) << c.what;
            EXPECT_STREQ(q.GetGameSettings()->m_szName, "Ann") << c.what;
            EXPECT_EQ(after.substr(0, kProductLength), saved.substr(0, kProductLength)) << c.what;
        } else {
            EXPECT_EQ(after, damaged) << c.what;
        }
        // Old Maid's first integer is 1 both by default and in the sample, so this holds whether
        // the block was read or filled in.
        EXPECT_EQ(BlockInt32(q, 3, 0), 1) << c.what;
    }
}

TEST_F(ProfileTest, GameRegisteredLaterGetsItsBlockAndNothingElseChanges) {
    // Saved before game 5 is registered, so this profile ends after the Old Maid block and Load
    // has to add the rest.
    std::string saved = SaveSample();
    GameDataEntry later;
    later.nGame = 5;
    later.nDataSize = 8;
    later.nMinPlayers = 2;
    later.pfnInitGameData = [](uint8_t* b) {
        if (!b) return false;
        b[0] = 42;
        return true;
    };
    RegisterGameData(later);
    // The count is the highest game number plus one, not the number of rows: five games are
    // registered, but the gap at 4 counts too. That gap is why an empty block appears in the file.
    EXPECT_EQ(GetNumberOfGames(), 6);

    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(q.GetGameData(5)[0], 42);
    std::string rewritten = ReadFile("user0.log");
    std::string added("\0\0\0\0\x08\0\0\0\x2a\0\0\0\0\0\0\0", 16);  // empty block 4, then block 5
    EXPECT_EQ(rewritten, saved + added);
    Player again;  // the empty block reads back and nothing needs repair
    ASSERT_TRUE(again.Load("user0.log"));
    EXPECT_EQ(ReadFile("user0.log"), rewritten);
    EXPECT_EQ(AsString(again.Serialize()), rewritten);

    Player fresh;
    fresh.Initialize(0, PLAYER_HUMAN);
    // A new player's count for a game comes from the row's minimum, here 2; a number without a row
    // gets 0.
    EXPECT_EQ(fresh.GetGamePlayerCount(5), 2);
    EXPECT_EQ(fresh.GetGamePlayerCount(4), 0);
}

TEST_F(ProfileTest, ProfileFromBeforeGoFishRegisteredItsOwnBlockLoadsUnchanged) {
    // The row the shell kept for Go Fish before the game registered itself.
    ResetGameDataRegistry();
    // Old Maid is left out here, so the sample ends with the Go Fish block, both when it is saved
    // and when it is loaded.
    RegisterCardGameData(kHeartsModule);
    RegisterCardGameData(kCrazyEightsModule);
    GameDataEntry shellRow;
    shellRow.nGame = 2;
    shellRow.nDataSize = 12;
    shellRow.pfnInitGameData = [](uint8_t* b) {
        if (!b) return false;
        b[0] = 1;
        return true;
    };
    RegisterGameData(shellRow);
    std::string saved = SaveSample();
    SetInt32At(saved, kGoFish + 4, 17);  // games played
    SetInt32At(saved, kGoFish + 8, 5);   // games won
    WriteFile("user0.log", saved);

    // Registers game 2 again, now from its own module. Both rows give 12 bytes, so the old block
    // is accepted as it is and the file is not rewritten.
    RegisterCardGameData(kGoFishModule);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_EQ(BlockInt32(q, 2, 0), 3);
    EXPECT_EQ(BlockInt32(q, 2, 4), 17);
    EXPECT_EQ(BlockInt32(q, 2, 8), 5);
    EXPECT_EQ(ReadFile("user0.log"), saved);
    EXPECT_EQ(AsString(q.Serialize()), saved);
}

TEST_F(ProfileTest, GameDataOfTheCurrentGameAndStatisticsReset) {
    Player p;
    p.Initialize(0, PLAYER_HUMAN);
    kivShell shell;
    shell.SetCurrentRoomNum(0);
    // Game -1 means the current game, which follows from the shell's room number, here 0 for
    // Hearts.
    EXPECT_EQ(p.GetGameData(-1), p.GetGameData(0));
    p.GetGameData(0)[16] = 5;  // games played
    p.GetGameData(0)[24] = 7;  // lowest winning score
    p.GetGameData(0)[0] = 0;   // an option
    p.InitGameStatistics(-1);
    EXPECT_EQ(BlockInt32(p, 0, 16), 0);
    // The lowest winning score goes back to 100 rather than 0, as a lower score is the better
    // record and 0 could not be beaten.
    EXPECT_EQ(BlockInt32(p, 0, 24), 100);
    EXPECT_EQ(p.GetGameData(0)[0], 0);  // options are kept
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_EQ(p.GetGameData(4), nullptr);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(ProfileTest, SaveNeedsAFileName) {
    Player p;
    p.Initialize(0, PLAYER_HUMAN);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(CountAsserts("false"), 1);
}

// A computer seat is copied from memory and ends up without game data, while a human is loaded
// again from the profile file, so changes not yet saved do not reach the copy.
TEST_F(ProfileTest, AssignCopiesComputerSeatsAndReloadsHumans) {
    Player computer;
    computer.Initialize(3, PLAYER_COMPUTER);
    computer.m_nCharacterId = 12;
    strcpy(computer.GetGameSettings()->m_szName, "Robo");
    Player copy;
    copy.Initialize(0, PLAYER_HUMAN);
    copy.Assign(computer);
    EXPECT_EQ(copy.m_nSeat, 3);
    EXPECT_EQ(copy.m_nCharacterId, 12);
    EXPECT_EQ(memcmp(copy.GetGameSettings(), computer.GetGameSettings(), sizeof(GameSettings)), 0);
    EXPECT_FALSE(copy.HasGameData());

    SaveSample();
    Player human;
    ASSERT_TRUE(human.Load("user0.log"));
    strcpy(human.GetGameSettings()->m_szName, "Changed in memory");
    copy.Assign(human);
    EXPECT_STREQ(copy.GetGameSettings()->m_szName, "Ann");  // from disk
    EXPECT_STREQ(copy.m_szFileName, "user0.log");
    EXPECT_EQ(copy.GetGameData(0)[16], 9);
}

// When the reload fails, the copy takes its settings from the source in memory but gets an empty
// file name. If the target kept its earlier name, user1.log, the next Save would write Ann's
// settings over Bob's profile.
TEST_F(ProfileTest, CopyOfAPlayerWhoseProfileFailsToLoadWritesNoFile) {
    std::string bob = SaveSample("user1.log", "Bob");
    SaveSample("user0.log", "Ann");
    Player ann;
    ASSERT_TRUE(ann.Load("user0.log"));
    Player target;
    ASSERT_TRUE(target.Load("user1.log"));

    // The missing file comes first and the short one second, since the second pass creates the
    // file again.
    for (bool shortFile : {false, true}) {
        if (shortFile) {
            WriteFile("user0.log", "ab");
        } else {
            std::filesystem::remove(m_root.Path() / "user" / "user0.log");
        }
        target.Assign(ann);
        EXPECT_STREQ(target.GetGameSettings()->m_szName, "Ann");
        EXPECT_STREQ(target.m_szFileName, "");
        EXPECT_FALSE(target.Save());
        EXPECT_EQ(ReadFile("user1.log"), bob);
        if (shortFile) {
            EXPECT_EQ(ReadFile("user0.log"), "ab");
        } else {
            EXPECT_FALSE(Exists("user0.log"));
        }
    }
}

// Runs body in a child process and returns its exit status (or -1 when it did not exit).
int RunInChild(const std::function<int()>& body) {
    pid_t pid = fork();
    // The child leaves through _exit, so it does not run the test program's exit handlers or flush
    // its copied output buffers a second time.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProfileTest, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    std::string saved = SaveSample();
    Player p;
    ASSERT_TRUE(p.Load("user0.log"));
    strcpy(p.GetGameSettings()->m_szName, "Newer");
    // Files may not grow past 100 bytes: the temporary file's write fails part way.
    int status = RunInChild([&p] {
        // By default SIGXFSZ would kill the child at the limit. Ignored, it lets the write return
        // an error that Save can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        // The hard limit is lowered too and cannot be raised again without privilege, which is why
        // this runs in a child process.
        setrlimit(RLIMIT_FSIZE, &limit);
        return p.Save() ? 1 : 0;
    });
    // The child returns 0 only when Save reported failure; a child killed by a signal would give
    // -1.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile("user0.log"), saved);
    Player q;
    ASSERT_TRUE(q.Load("user0.log"));
    EXPECT_STREQ(q.GetGameSettings()->m_szName, "Ann");
}

// Kills a process that saves without pause and checks that the file is one complete version or the
// other, never a mixture or a cut one.
TEST_F(ProfileTest, WriterKilledPartWayLeavesAWholeProfile) {
    std::string first = SaveSample();
    Player p;
    ASSERT_TRUE(p.Load("user0.log"));
    strcpy(p.GetGameSettings()->m_szName, "Second");
    std::string second = AsString(p.Serialize());

    for (int round = 0; round < 20; round++) {
        pid_t pid = fork();
        if (pid == 0) {
            Player writer;
            writer.Load("user0.log");
            for (int i = 0;; i++) {
                char* name = writer.GetGameSettings()->m_szName;
                // Clears what the longer name leaves behind: "Ann" written over "Second" would
                // keep "nd" after its terminator, and the saved bytes would then match neither
                // expected profile.
                memset(name, 0, sizeof(GameSettings::m_szName));
                strcpy(name, i % 2 ? "Ann" : "Second");
                writer.Save();
            }
        }
        // The delay grows from 200 to 3050 microseconds over the 20 rounds, so the kill lands at
        // different points of loading and saving.
        usleep(200 + 150 * round);
        kill(pid, SIGKILL);
        // Waits until the child is gone, so that nothing can still write the file while it is read
        // and the next round starts with no other writer.
        waitpid(pid, nullptr, 0);
        std::string now = ReadFile("user0.log");
        EXPECT_TRUE(now == first || now == second) << "round " << round << ", " << now.size() << " bytes";
    }
}

}  // namespace player_tests
