// Damaged files, odd names and a hostile data folder, each with the file or input that once did
// harm: two profiles of one name, a saved position the rules refuse, a name holding line ends, a
// data folder that takes no writes, a link where the writer's temporary file would go, the
// temporary files a stopped writer left, and the reward files of a new profile and of a ledger
// the checklist does not count.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kivlib/kiveditbox.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/shelldialogs.h"
#include "tests/shell/dialogs/dialogfixture.h"
#include "tests/shell/gamesaverfixture.h"
#include "tests/support/diskfull.h"

namespace faultcases_tests {

using dravo_test::Headless;
namespace fs = std::filesystem;

std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& shown : Headless().m_boxes.GetShown()) texts.push_back(shown.text);
    Headless().m_boxes.Clear();
    return texts;
}

class LoginFaultTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        InstallLoginDialog();
        m_shell->Enter(m_room, SHELL_ROOM_MAIN_MENU);
    }
    void TearDown() override {
        CloseShellDialog(SHELL_DIALOG_LOGIN);
        kivList& planes = m_shell->GetPlanes();
        for (int i = planes.Size() - 1; i >= 0; --i) {
            auto* plane = static_cast<kivPlane*>(planes.At(i));
            if (plane != m_main && plane->IsDisposed()) delete plane;
        }
        DialogTest::TearDown();
    }
    LoginDialog* Open(bool startup) {
        m_room->OpenLoginDialog(startup ? 1 : 0, 1, -1, -1, false);
        return GetLoginDialog();
    }
    void TypeNewPlayer(LoginDialog* dialog, const char* name) {
        ASSERT_NE(dialog->GetNewPlayerDialog(), nullptr);
        dialog->GetNewPlayerDialog()->GetNameBox()->SetText(name);
        dialog->GetNewPlayerDialog()->OnButtonClicked(0);
    }
    bool UserFileExists(const std::string& name) { return fs::exists(m_root.Path() / "user" / name); }
    std::string ProfileName(const char* file) {
        Player player;
        player.Initialize(-1, PLAYER_EMPTY);
        return player.Load(file) ? player.GetGameSettings()->m_szName : "(none)";
    }
};

TEST_F(LoginFaultTest, DeleteRemovesTheSelectedRowsProfileNotAnotherOfTheSameName) {
    // A copied profile: two files, one name, each with its own saved game.
    WriteProfile(0, "Sam", 3, 1);
    WriteProfile(1, "Sam", 9, 9);
    m_root.Write("user/user0/heart0.sav", "first");
    m_root.Write("user/user1/heart0.sav", "second");
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    LoginListBox* list = dialog->GetProfileList();
    ASSERT_EQ(list->GetNumItems(), 2);
    const int32_t second = std::strcmp(list->GetLoginItem(0)->m_szFileName, "user1.log") == 0 ? 0 : 1;
    list->SetSelection(second, true);
    // The row's own player is shown, not the first of that name.
    ASSERT_NE(dialog->GetSelectedPlayer(), nullptr);
    EXPECT_EQ(dialogfix::Get32(dialog->GetSelectedPlayer()->GetGameData(0), 0), 9);

    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(3);
    EXPECT_FALSE(UserFileExists("user1.log"));
    EXPECT_FALSE(UserFileExists("user1/heart0.sav"));
    EXPECT_TRUE(UserFileExists("user0.log"));
    EXPECT_EQ(m_root.Read("user/user0/heart0.sav"), "first");
    ASSERT_EQ(list->GetNumItems(), 1);
    EXPECT_STREQ(list->GetLoginItem(0)->m_szFileName, "user0.log");
}

TEST_F(LoginFaultTest, ANameCannotWriteLinesIntoTheSettings) {
    // A profile whose name was edited on disk to carry settings lines.
    Player player;
    player.Initialize(-1, PLAYER_HUMAN);
    std::snprintf(player.m_settings.m_szName, sizeof player.m_settings.m_szName, "%s",
                  "Eve\r\nDirazodBucks=1\nShowAllHands=1");
    std::snprintf(player.m_szFileName, sizeof player.m_szFileName, "user0.log");
    ASSERT_TRUE(player.Save());
    EXPECT_EQ(ProfileName("user0.log"), "Eve  DirazodBucks=1 ShowAllHands=1");

    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(0);
    EXPECT_STREQ(m_shell->GetPlayerName(0), "Eve  DirazodBucks=1 ShowAllHands=1");
    const std::string settings = m_root.Read("user/Zazoruvo.ini");
    EXPECT_EQ(settings.find("\nDirazodBucks"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("\nShowAllHands"), std::string::npos) << settings;
    EXPECT_EQ(pApp->GetSettings()->GetInt("DirazodBucks", -1), -1);

    // Typed: line ends and other control characters become blanks, and blanks alone are no name.
    TakeMessages();
    dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(2);
    TypeNewPlayer(dialog, "\r\n\t");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"SID_SHELL_MUSTCREATEPLAYER"});
    TypeNewPlayer(dialog, "Bob\nShowAllHands=1");
    EXPECT_EQ(ProfileName("user1.log"), "Bob ShowAllHands=1");
}

TEST_F(LoginFaultTest, AFullDataFolderIsReportedAndKeepsWhatWasSaved) {
    WriteProfile(0, "Amy", 5, 2);
    const std::string amy = m_root.Read("user/user0.log");
    LoginDialog* dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(2);
    const std::string folder = fs::weakly_canonical(m_root.Path() / "user").string();
    {
        DiskFull full;
        TypeNewPlayer(dialog, "Bob");
        // New Player stays open and says why, naming the folder.
        const std::vector<std::string> messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("SID_SHELL_WRITEFAILED_FORMAT"), std::string::npos);
        EXPECT_NE(messages[0].find(folder), std::string::npos) << messages[0];
        EXPECT_NE(dialog->GetNewPlayerDialog(), nullptr);
        // Asked again after a moment, it says so again.
        Headless().m_clock.Advance(1000);
        TypeNewPlayer(dialog, "Bob");
        EXPECT_EQ(TakeMessages().size(), 1u);

        // Signing in writes the profile again: one message for the action, the old file kept.
        Headless().m_clock.Advance(1000);
        dialog->GetNewPlayerDialog()->OnButtonClicked(1);
        dialog->OnButtonClicked(0);
        EXPECT_EQ(TakeMessages().size(), 1u);
    }
    EXPECT_FALSE(UserFileExists("user1.log"));
    EXPECT_EQ(m_root.Read("user/user0.log"), amy);
    for (const auto& entry : fs::directory_iterator(m_root.Path() / "user"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(LoginFaultTest, ANewProfileGetsItsRewardFiles) {
    m_shell->m_bRewards = true;
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    TypeNewPlayer(dialog, "Ann");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(m_root.Read("user/user0/rchk0.log").size(), 2813u);
    EXPECT_EQ(m_root.Read("user/user0/rled0.log"), std::string("REWL", 5));
    EXPECT_EQ(m_root.Read("user/user0/rspc0.log").size(), 2805u);
}

TEST_F(LoginFaultTest, ALedgerLongerThanCounterZeroSurvivesTheSignInDialog) {
    m_shell->m_bRewards = true;
    WriteProfile(0, "Ann", 0, 0);
    // The checklist as the economy lays it out, counter 0 unused; three earned entries.
    std::vector<uint8_t> checklist;
    GrowingByteWriter out(checklist);
    out.Bytes("REWC", 5);
    out.Field(int32_t(30));
    out.Field(int32_t(30));
    for (int i = 0; i < REWARDS_CHECKLIST_SIZE; ++i) out.Field(int32_t(i == 5 ? 3 : 0));
    std::vector<uint8_t> ledger;
    GrowingByteWriter entries(ledger);
    entries.Bytes("REWL", 5);
    for (int n = 0; n < 3; ++n) {
        entries.Field(int32_t(5));
        entries.Pad(4);
        entries.Field(int64_t(1000 + n));
        entries.Field(int32_t(10));
        entries.Pad(4);
    }
    m_root.Write("user/user0/rchk0.log", std::string(checklist.begin(), checklist.end()));
    m_root.Write("user/user0/rled0.log", std::string(ledger.begin(), ledger.end()));

    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(0);
    EXPECT_EQ(m_root.Read("user/user0/rled0.log"), std::string(ledger.begin(), ledger.end()));
    EXPECT_EQ(m_root.Read("user/user0/rchk0.log"), std::string(checklist.begin(), checklist.end()));
    ASSERT_NE(m_shell->GetPlayer(0)->rewards, nullptr);
    EXPECT_EQ(m_shell->GetPlayer(0)->rewards->ReadLedger(1).size(), 3u);
}

TEST_F(LoginFaultTest, RewardLocksKeepFacePiecesUntilTheirItemIsBought) {
    m_shell->m_bRewards = true;
    WriteProfile(0, "Ann", 0, 0);
    Player* ann = m_shell->GetPlayer(0);
    ASSERT_TRUE(ann->Load("user0.log"));
    ASSERT_NE(ann->rewards, nullptr);
    FMResourceManager pieces;
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
        for (int k = 0; k < 16; ++k) pieces.m_aoPieces[c].AddNumber(FacePieceNumber(c, k));

    // Item 10168 carries hair piece 8; items 10172 and 10190 both carry hair piece 13.
    EXPECT_FALSE(pieces.IsPieceAvailable(HAIR, 8, ann, 0));
    EXPECT_TRUE(pieces.IsPieceSold(HAIR, 8));
    EXPECT_FALSE(pieces.IsPieceAvailable(HAIR, 13, ann, 0));
    ann->rewards->m_anChecklist[m_shell->GetRewardChecklistIndex(10168)] = 1;
    EXPECT_TRUE(pieces.IsPieceAvailable(HAIR, 8, ann, 0));
    EXPECT_TRUE(pieces.IsPieceAvailable(0, 0, ann, FacePieceNumber(HAIR, 8)));
    ann->rewards->m_anChecklist[m_shell->GetRewardChecklistIndex(10172)] = 1;
    EXPECT_TRUE(pieces.IsPieceAvailable(HAIR, 13, ann, 0));

    // Every item carries a piece, and every category keeps its first piece free.
    for (int id = kFirstFaceItem; id <= kLastFaceItem; ++id) {
        bool carries = false;
        for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
            for (int k = 0; k < 16; ++k) carries = carries || m_shell->IsItemInSet(id, FacePieceNumber(c, k));
        EXPECT_TRUE(carries) << id;
    }
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        EXPECT_TRUE(pieces.IsPieceAvailable(c, 0, ann, 0)) << c;
        EXPECT_FALSE(pieces.IsPieceSold(c, 0)) << c;
    }

    // Without rewards nothing is locked and nothing is for sale.
    m_shell->m_bRewards = false;
    delete ann->rewards;
    ann->rewards = nullptr;
    EXPECT_TRUE(pieces.IsPieceAvailable(HAIR, 9, ann, 0));
    EXPECT_FALSE(pieces.IsPieceSold(HAIR, 9));
}

class RestoreFaultTest : public saverfix::GameSaverTest {};

TEST_F(RestoreFaultTest, APositionTheRulesRefuseIsRefusedWholeWithAMessage) {
    // Save writes no block the rules refuse: the file is made so on disk.
    SetState(0xFF);
    Table()->m_state[0] = 0;
    ASSERT_TRUE(SaveAs("Refused"));
    std::vector<uint8_t> bytes = saverfix::ReadBytes(SavePath(0));
    bytes[bytes.size() - saverfix::kStateSize] = 0xFF;
    saverfix::WriteBytes(SavePath(0), bytes);
    // The table moves on: another position, another opponent and options.
    SetState(3);
    const std::vector<uint8_t> position = Table()->m_state;
    m_shell->GetPlayer(2)->SetAICharacter(7);
    std::memcpy(m_shell->GetCurrentPlayer()->GetGameData(0), "OPTIONS2", saverfix::kOptionSize);
    const std::vector<uint8_t> profile = m_shell->GetCurrentPlayer()->Serialize();
    m_dialog.m_nHides = 0;

    Table()->m_bOver = true;
    EXPECT_FALSE(RestoreNamed("Refused"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_RESTOREDAMAGED"});
    EXPECT_EQ(Table()->m_state, position);
    EXPECT_EQ(Table()->m_nRestores, 0);
    EXPECT_FALSE(Table()->IsRestored());
    EXPECT_EQ(m_shell->GetPlayer(2)->GetCharacterId(), 7);
    EXPECT_EQ(m_shell->GetCurrentPlayer()->Serialize(), profile);
    EXPECT_TRUE(m_shell->m_game.m_updated.empty());
    EXPECT_EQ(m_dialog.m_nHides, 0);
    EXPECT_TRUE(fs::exists(SavePath(0))) << "a refused save is kept";
}

TEST_F(RestoreFaultTest, SavedNamesLoseTheirControlCharacters) {
    ASSERT_TRUE(SaveAs("Names"));
    std::vector<uint8_t> bytes = saverfix::ReadBytes(SavePath(0));
    // The second seat's name in the file.
    std::memcpy(&bytes[kSaveGameHeaderSize + kSavedPlayerRecordSize + 8], "Al\nX=1", 7);
    saverfix::WriteBytes(SavePath(0), bytes);
    Table()->m_bOver = true;
    ASSERT_TRUE(RestoreNamed("Names"));
    EXPECT_STREQ(m_shell->GetPlayer(1)->GetGameSettings()->m_szName, "Al X=1");
}

TEST_F(RestoreFaultTest, AFullDiskFailsTheSaveWithTheFolderAndKeepsTheOldFile) {
    ASSERT_TRUE(SaveAs("Kept"));
    const std::vector<uint8_t> kept = saverfix::ReadBytes(SavePath(0));
    SetState(50);
    Messages();
    {
        DiskFull full;
        Headless().m_boxes.QueueAnswer(plat::IDYES);
        EXPECT_FALSE(SaveAs("Kept"));
    }
    // One box says it, naming the folder; no second one blames the disk's space alone.
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "SID_SHELL_SAVEDGAMEEXISTS");
    EXPECT_NE(messages[1].find(fs::weakly_canonical(UserDir() + "/user0").string()), std::string::npos)
        << messages[1];
    EXPECT_EQ(saverfix::ReadBytes(SavePath(0)), kept);
}

class AtomicWriteFaultTest : public dravo_test::AppSandboxTest {};

TEST_F(AtomicWriteFaultTest, LinksAtTheTemporaryNameOrTheFileAreNotWrittenThrough) {
    m_root.Write("outside.txt", "outside");
    const fs::path outside = m_root.Path() / "outside.txt";
    const fs::path user = m_root.Path() / "user";
    fs::create_symlink(outside, user / "profile.log.tmp");
    ASSERT_TRUE(WriteFileAtomically("profile.log", "mine", 4));
    EXPECT_EQ(m_root.Read("outside.txt"), "outside");
    EXPECT_EQ(m_root.Read("user/profile.log"), "mine");
    EXPECT_TRUE(fs::is_symlink(user / "profile.log.tmp"));

    // The file itself a link: the link is replaced, its target left alone.
    fs::create_symlink(outside, user / "settings.ini");
    ASSERT_TRUE(WriteFileAtomically("settings.ini", "[Settings]", 10));
    EXPECT_FALSE(fs::is_symlink(user / "settings.ini"));
    EXPECT_EQ(m_root.Read("outside.txt"), "outside");
    EXPECT_EQ(m_root.Read("user/settings.ini"), "[Settings]");
}

TEST_F(AtomicWriteFaultTest, TemporariesAStoppedWriterLeftGoWithTheNextWriteInTheirFolder) {
    // A writer that has ended, as one killed mid-save: a child process, waited for.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    auto temporary = [](const std::string& file, long pid) {
        return file + "." + std::to_string(pid) + ".00000000deadbeef.tmp";
    };
    const std::string dead = std::to_string(gone);
    struct Case {
        std::string name;
        bool old;  // written an hour before this program started
        bool removed;
    };
    const Case cases[] = {
        {temporary("profile.log", gone), false, true},
        {temporary("heart0.sav", getpid()), true, true},     // an earlier process with this id
        {temporary("settings.ini", getppid()), true, true},  // a live id, long after its writer
        {temporary("user0.log", getpid()), false, false},    // this process, writing now
        {temporary("user1.log", getppid()), false, false},   // another process, writing now
        // Not the writer's own pattern exactly: kept, however old.
        {"profile.log.tmp", true, false},
        {"profile.log." + dead + ".00000000DEADBEEF.tmp", true, false},
        {"profile.log." + dead + ".0000000deadbeef.tmp", true, false},
        {"profile.log.0" + dead + ".00000000deadbeef.tmp", true, false},
        {"profile.log.-" + dead + ".00000000deadbeef.tmp", true, false},
        {"profile.log" + dead + ".00000000deadbeef.tmp", true, false},
        {"." + dead + ".00000000deadbeef.tmp", true, false},
        {temporary("profile.log", gone) + ".bak", true, false},
        {temporary("profile.log", gone) + "x", true, false},
    };
    const fs::path user = m_root.Path() / "user";
    for (const Case& c : cases) {
        m_root.Write("user/" + c.name, "half a save");
        if (c.old)
            fs::last_write_time(user / c.name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // A folder or a link of that pattern is not the writer's either.
    m_root.Write("outside.txt", "outside");
    fs::create_directory(user / temporary("folder", gone));
    fs::create_symlink(m_root.Path() / "outside.txt", user / temporary("link", gone));
    m_root.Write("user/user3/" + temporary("heart1.sav", gone), "half a save");

    ASSERT_TRUE(WriteFileAtomically("profile.log", "mine", 4));
    for (const Case& c : cases) EXPECT_NE(fs::exists(user / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(user / temporary("folder", gone)));
    EXPECT_TRUE(fs::is_symlink(user / temporary("link", gone)));
    EXPECT_EQ(m_root.Read("outside.txt"), "outside");
    // Only the folder written to: another is swept when it is written.
    EXPECT_TRUE(fs::exists(user / "user3" / temporary("heart1.sav", gone)));
    ASSERT_TRUE(WriteFileAtomically("user3\\heart0.sav", "game", 4));
    EXPECT_FALSE(fs::exists(user / "user3" / temporary("heart1.sav", gone)));
    EXPECT_EQ(m_root.Read("user/user3/heart0.sav"), "game");
}

}  // namespace faultcases_tests
