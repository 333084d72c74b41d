// A program killed while it saves leaves one whole version of every file: a child process saves
// a profile, a saved game, the settings, a face and the reward files in turn, and is killed at
// points spread over its saves; after each kill every file reads back whole, and the next saves
// leave no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "shell/face.h"
#include "shell/gameregistry.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace killwhilesaving_tests {

namespace fs = std::filesystem;

// One game with one trigger worth a little.
class OneTriggerGame : public dravo_test::StubGame {
public:
    OneTriggerGame() : StubGame("Trigger Game") {}
    // Only trigger 1 pays. SaveUntilKilled passes it to AddTransaction, and the ledger check
    // expects it as the item of every entry.
    int GetRewardValue(int trigger) override { return trigger == 1 ? 300 : 0; }
    int GetRewardTriggerCount() override { return 1; }
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override {
        if (trigger != 1) return false;
        *out = RewardTrigger();
        out->m_nId = 1;
        std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "SID_GENERIC_EMPTY");
        out->m_nBaseValue = 300;
        return true;
    }
};

class SavingShell : public dravo_test::StubShell<OneTriggerGame> {
public:
    bool AreRewardsEnabled() override { return true; }
};

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(path, bytes, size_t(1) << 24);
    return bytes;
}

class KillWhileSavingTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        GameDataEntry entry;
        entry.nGame = 0;
        entry.nDataSize = 4;
        RegisterGameData(entry);
        m_shell = new SavingShell;
        m_oldFaceFolder = GetFaceFolder();
        SetFaceFolder(UserDir() + "Faces");
        fs::create_directories(GetFaceFolder());

        m_player.Initialize(0, PLAYER_HUMAN);
        std::snprintf(m_player.m_settings.m_szName, sizeof m_player.m_settings.m_szName, "Ann");
        std::snprintf(m_player.m_szFileName, sizeof m_player.m_szFileName, "user3.log");
        // Builds the two versions the child alternates between. The saved games differ throughout,
        // with state bytes of 0x40 or 0x41 and thumbnail bytes stepping by 3 or by 4, so a mixture
        // of both matches neither.
        for (int v = 0; v < 2; ++v) {
            m_player.m_settings.m_nPace = static_cast<int8_t>(3 + 4 * v);
            m_profiles[v] = m_player.Serialize();
            SavedGameFile game;
            game.header.whichGame = 0;
            std::snprintf(game.header.name, sizeof game.header.name, "Game %d", v);
            for (size_t i = 0; i < kThumbnailBytes; ++i) game.header.thumbnail[i] = uint8_t(i * (v + 3));
            game.players.assign(4, SavedPlayerRecord{});
            game.playerBlock.assign(4, uint8_t(v));
            game.stateBlock.assign(300, uint8_t(0x40 + v));
            m_games[v] = EncodeSavedGame(game);
            m_faces[v] = FaceRecord{};
            for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
                m_faces[v].m_anPiece[c] = 1021000 + 1000 * c + 10 * v;
            m_faces[v].m_nSkinTone = int8_t(v);
        }
        // Each file must exist before the first fork, since the child may die after a single save.
        // The loop above left the pace at 7, so the profile starts as version 1 and the others as
        // version 0; the checks accept either.
        ASSERT_TRUE(m_player.Save());
        fs::create_directories(UserDir() + "user3");
        ASSERT_TRUE(WriteFileAtomically(kSavedGame, m_games[0].data(), m_games[0].size()));
        ASSERT_TRUE(WriteFaceFile("0000001.fac", m_faces[0]));
        pApp->GetSettings()->SetString("FaultCheck", kSettingValues[0]);
        ASSERT_NE(m_player.rewards, nullptr);
        ASSERT_TRUE(m_player.rewards->CreateFiles());
        ASSERT_TRUE(m_player.rewards->Load(&m_player));
    }
    void TearDown() override {
        SetFaceFolder(m_oldFaceFolder);
        delete m_shell;
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }

    // Saves every file in turn, alternating two versions, and tells the parent after each.
    [[noreturn]] void SaveUntilKilled(int signal) {
        const char tick = 1;
        for (int round = 0; round < 100000; ++round) {
            const int v = round % 2;
            // The same formula as in SetUp, 3 or 7, so that the saved bytes equal m_profiles[v],
            // which ExpectEveryFileWhole compares byte for byte.
            m_player.m_settings.m_nPace = static_cast<int8_t>(3 + 4 * v);
            m_player.Save();
            (void)!write(signal, &tick, 1);
            WriteFileAtomically(kSavedGame, m_games[v].data(), m_games[v].size());
            (void)!write(signal, &tick, 1);
            pApp->GetSettings()->SetString("FaultCheck", kSettingValues[v]);
            (void)!write(signal, &tick, 1);
            WriteFaceFile("0000001.fac", m_faces[v]);
            (void)!write(signal, &tick, 1);
            // The rewards do not alternate between two versions: each round adds one more entry
            // for trigger 1, which is why they are checked by counting.
            m_player.rewards->AddTransaction(1, 1, false);
            (void)!write(signal, &tick, 1);
        }
        // _exit ends the child without returning into the test body it shares with the parent, and
        // without running the exit handlers there.
        _exit(0);
    }

    void ExpectEveryFileWhole() {
        const std::vector<uint8_t> profile = ReadBytes("user3.log");
        EXPECT_TRUE(profile == m_profiles[0] || profile == m_profiles[1]) << profile.size() << " bytes";
        const std::vector<uint8_t> game = ReadBytes(kSavedGame);
        EXPECT_TRUE(game == m_games[0] || game == m_games[1]) << game.size() << " bytes";

        // A new IniFile is used because the child's writes never reach the settings object in the
        // parent's memory.
        IniFile settings("Zazoruvo.ini", "Settings");
        char value[64] = "";
        settings.GetString("FaultCheck", "", value, sizeof value);
        EXPECT_TRUE(std::strcmp(value, kSettingValues[0]) == 0 || std::strcmp(value, kSettingValues[1]) == 0)
            << value;
        // The child never sets this key, so the 1 shows that the rest of the settings outlived the
        // rewriting.
        EXPECT_EQ(settings.GetInt("DebugStringToFile", 0), 1);

        FaceRecord face{};
        ASSERT_EQ(ReadFaceFile("0000001.fac", face), FaceFileStatus::Ok);
        EXPECT_TRUE(std::memcmp(&face, &m_faces[0], sizeof face) == 0 ||
                    std::memcmp(&face, &m_faces[1], sizeof face) == 0);

        // The checklist counts every ledger entry: the load takes back the one a kill between the
        // two writes left uncounted.
        Player owner;
        // A fresh owner and Rewards take their state from the files; the fixture's player still
        // holds what it had before the fork.
        owner.Initialize(0, PLAYER_HUMAN);
        std::snprintf(owner.m_szFileName, sizeof owner.m_szFileName, "user3.log");
        Rewards rewards(&owner);
        // Load has to come before the count checks because it settles a ledger entry that was not
        // yet counted; until then the two files may differ by one.
        ASSERT_TRUE(rewards.Load(&owner));
        EXPECT_EQ(ReadBytes("user3/rchk3.log").size(), 2813u);
        EXPECT_EQ((ReadBytes("user3/rled3.log").size() - kLedgerTagSize) % kLedgerEntrySize, 0u);
        const std::vector<RewardsLedgerEntry> ledger = rewards.ReadLedger(1000000);
        const size_t earned = size_t(rewards.GetChecklistCount(1));
        EXPECT_EQ(ledger.size(), earned);
        for (const RewardsLedgerEntry& entry : ledger) EXPECT_EQ(entry.m_nItem, 1);
        // A kill in the first round can come before any transaction, and then there is no
        // ledger[0]. Otherwise all entries are for the same trigger, so three of them must give
        // three times the first amount.
        if (!ledger.empty()) {
            EXPECT_EQ(rewards.GetBalance(), int64_t(earned) * ledger[0].m_nAmount);
        }
    }

    static constexpr const char* kSavedGame = "user3\\heart0.sav";
    // The lengths differ, 5 and 24 characters, so a short value written in place over the long one
    // would leave a tail that matches neither.
    static constexpr const char* kSettingValues[2] = {"first", "the second, longer value"};
    SavingShell* m_shell = nullptr;
    std::string m_oldFaceFolder;
    Player m_player;
    std::vector<uint8_t> m_profiles[2];
    std::vector<uint8_t> m_games[2];
    FaceRecord m_faces[2] = {};
};

TEST_F(KillWhileSavingTest, EveryFileIsOneWholeVersionAfterAKill) {
    std::mt19937 draw(20261214);
    for (int round = 0; round < 24; ++round) {
        int ticks[2];
        ASSERT_EQ(pipe(ticks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ticks[0]);
            SaveUntilKilled(ticks[1]);
        }
        // With the parent's write end closed, a child that ends early makes read return 0 and the
        // assertion fail; left open, the read would block.
        close(ticks[1]);
        // Waits for a drawn number of saves, then kills the child in the middle of the next ones.
        const int saves = 1 + int(draw() % 23);
        char tick;
        // The child makes five saves a round, so 7 ticks mean that the saved game of its second
        // round is done. It does not wait for the parent, so it may be further on when the kill
        // lands.
        for (int n = 0; n < saves; ++n) ASSERT_EQ(read(ticks[0], &tick, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting also makes sure the child is gone, so it cannot write while the files are being
        // read.
        waitpid(child, &status, 0);
        close(ticks[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
        ExpectEveryFileWhole();
        // A failed ASSERT in ExpectEveryFileWhole leaves only that helper, so the test has to stop
        // itself here.
        if (HasFailure()) return;
        // The next writer starts from the files, as the program would.
        ASSERT_TRUE(m_player.rewards->Load(&m_player));
    }
    // Saving again, as after a restart, clears what the kills left half-written beside the files.
    ASSERT_TRUE(m_player.Save());
    ASSERT_TRUE(WriteFileAtomically(kSavedGame, m_games[0].data(), m_games[0].size()));
    ASSERT_TRUE(WriteFaceFile("0000001.fac", m_faces[0]));
    // The iterator does not descend into subfolders, so user3 and the face folder are listed
    // separately.
    for (const std::string& folder : {UserDir(), UserDir() + "user3", GetFaceFolder()})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace killwhilesaving_tests
