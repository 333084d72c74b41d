// The sign-in dialog: the first run's New Player with Quit, names trimmed and refused, the lowest
// free profile number, deleting players with "LastLogin" and their own folder only, the rows'
// bounded copies of a profile's fields, each row's face in the face chooser, and OK for the
// start-up and the signed-in player.
#include "shell/logindialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/rewards.h"
#include "shell/shelldialogs.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace logindialog_tests {

using dialogfix::DialogTest;
using dravo_test::Headless;
namespace fs = std::filesystem;

// Each test opens the dialog through the room and then drives it by button number: 0 is OK, 1 is
// Quit or Cancel, 2 opens New Player and 3 deletes the selected player. Message boxes are answered
// from a queue and recorded, so a test can check both the answer's effect and the text shown.
class LoginDialogTest : public DialogTest {
protected:
    // The base set-up has to run first, because the lines after it use the shell and room that it
    // provides.
    void SetUp() override {
        DialogTest::SetUp();
        InstallLoginDialog();
        // The main menu: no game room, so no setup wizard question either.
        m_shell->Enter(m_room, SHELL_ROOM_MAIN_MENU);
    }
    // Runs in the opposite order to SetUp: the dialog is closed and its disposed plane deleted
    // while the shell that lists it still exists.
    void TearDown() override {
        CloseShellDialog(SHELL_DIALOG_LOGIN);
        DeleteDisposed();
        DialogTest::TearDown();
    }
    // Frees planes that are closed but still listed by the shell. Pointers a test holds to a
    // closed dialog must not be used after this. The walk runs from the last index down, so an
    // entry leaving the list cannot shift those still to be visited.
    void DeleteDisposed() {
        kivList& planes = m_shell->GetPlanes();
        for (int i = planes.Size() - 1; i >= 0; --i) {
            auto* plane = static_cast<kivPlane*>(planes.At(i));
            // The main plane is skipped even if it is marked disposed, since this helper does not
            // own it.
            if (plane != m_main && plane->IsDisposed()) delete plane;
        }
    }
    // Returns whatever login dialog the shell then holds, which may be null, so callers assert on
    // it before use.
    LoginDialog* Open(bool startup, bool becomeCurrent = false) {
        m_room->OpenLoginDialog(startup ? 1 : 0, becomeCurrent ? 1 : 0, -1, -1, false);
        return GetLoginDialog();
    }
    // Drains the record of shown boxes: a second call reports just those shown since the first.
    // Two clicks before one call therefore give two entries.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& shown : Headless().m_boxes.GetShown()) texts.push_back(shown.text);
        Headless().m_boxes.Clear();
        return texts;
    }
    // Gives the row texts in display order, so comparisons check sorting as well as content. A
    // dialog without a list gives an empty vector.
    std::vector<std::string> Rows(LoginDialog* dialog) {
        std::vector<std::string> rows;
        LoginListBox* list = dialog->GetProfileList();
        for (int i = 0; list && i < list->GetNumItems(); ++i) rows.push_back(list->GetItemText(i));
        return rows;
    }
    // Types a name into New Player and presses OK.
    void TypeNewPlayer(LoginDialog* dialog, const char* name) {
        NewPlayerDialog* newPlayer = dialog->GetNewPlayerDialog();
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // test carries on with its own checks.
        ASSERT_NE(newPlayer, nullptr);
        newPlayer->GetNameBox()->SetText(name);
        newPlayer->OnButtonClicked(0);
    }
    // A missing key and an empty value both come back as an empty string, so the tests cannot tell
    // a removed entry from a blanked one.
    std::string LastLogin() {
        char buffer[64] = "";
        pApp->GetSettings()->GetString("LastLogin", "", buffer, sizeof(buffer));
        return buffer;
    }
    // True for folders as well as files, which lets the tests ask about "user1" itself. Links are
    // followed, so a link whose target is gone counts as absent.
    bool UserFileExists(const std::string& name) { return fs::exists(m_root.Path() / "user" / name); }
    // Reads the name back from the saved file rather than from a row, so it proves what was
    // written to disk. A file that fails to load gives "(none)", which no test uses as a name.
    std::string ProfileName(int n) {
        Player player;
        player.Initialize(-1, PLAYER_EMPTY);
        if (!player.Load(("user" + std::to_string(n) + ".log").c_str())) return "(none)";
        return player.GetGameSettings()->m_szName;
    }
};

// The accepted form is exactly "user", a number from 0 to 99 without a leading zero, and ".log",
// in lower case. So "user99.log" passes, while "user100.log" is too high and "user07.log" would be
// a second spelling of profile 7. Anything holding a path is refused.
TEST(ProfileFileNames, OnlyUserNumbersUpTo99AreAccepted) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"user0.log", true},         {"user7.log", true},
        {"user99.log", true},        {"user100.log", false},
        {"user07.log", false},       {"user.log", false},
        {"user1.sav", false},        {"user1.log.bak", false},
        {"../user1.log", false},     {"user1/../x.log", false},
        {"User1.log", false},        {"user-1.log", false},
        {"user1\\..\\..\\x", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidProfileFileName(c.name), c.valid) << c.name;
    EXPECT_FALSE(IsValidProfileFileName(nullptr));
}

TEST_F(LoginDialogTest, FirstRunOpensNewPlayerWithQuitAndQuitAsksFirst) {
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsStartup());
    EXPECT_TRUE(dialog->BecomesCurrent());
    EXPECT_EQ(dialog->GetNumProfiles(), 0);
    EXPECT_EQ(std::string(dialog->GetButton(1)->GetLabel()->GetText()), "SID_GENERIC_QUIT");
    NewPlayerDialog* newPlayer = dialog->GetNewPlayerDialog();
    ASSERT_NE(newPlayer, nullptr);
    EXPECT_FALSE(newPlayer->IsHidden());
    EXPECT_EQ(std::string(newPlayer->GetButton(1)->GetLabel()->GetText()), "SID_GENERIC_QUIT");

    // Quit declined: both dialogs stay.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    // The answer is queued before the click because the box is shown and answered while the click
    // is being handled.
    newPlayer->OnButtonClicked(1);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(m_shell->IsShuttingDown());
    // Comparing pointers shows that the same New Player dialog stayed open, not that it was closed
    // and another one made.
    EXPECT_EQ(dialog->GetNewPlayerDialog(), newPlayer);
    EXPECT_EQ(GetLoginDialog(), dialog);

    // Quit confirmed ends the program.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    newPlayer->OnButtonClicked(1);
    EXPECT_TRUE(m_shell->IsShuttingDown());
}

TEST_F(LoginDialogTest, NamesAreTrimmedAndBlankOrCaseDuplicatesRefused) {
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    // Three spaces trim to nothing, so this counts as no name: a message appears, no file is made
    // and New Player stays open for another try.
    TypeNewPlayer(dialog, "   ");
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_MUSTCREATEPLAYER"});
    EXPECT_FALSE(UserFileExists("user0.log"));
    ASSERT_NE(dialog->GetNewPlayerDialog(), nullptr);

    // Outer spaces go and the inner one stays, so the profile is saved as "Ann Lee". As the first
    // player it gets number 0, and its new row becomes the selected one.
    TypeNewPlayer(dialog, "  Ann Lee  ");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(dialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(ProfileName(0), "Ann Lee");
    EXPECT_EQ(Rows(dialog), std::vector<std::string>{"Ann Lee"});
    ASSERT_NE(dialog->GetSelectedItem(), nullptr);
    EXPECT_STREQ(dialog->GetSelectedItem()->m_szFileName, "user0.log");

    dialog->OnButtonClicked(2);
    // The comparison with existing names ignores case, so this clashes with "Ann Lee". The refusal
    // must come before any file is written, hence the check that user1.log does not exist.
    TypeNewPlayer(dialog, "ANN LEE");
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_PLAYEREXISTS"});
    EXPECT_FALSE(UserFileExists("user1.log"));
}

TEST_F(LoginDialogTest, NewPlayerTakesTheLowestFreeNumber) {
    // Numbers 0 and 2 are taken, leaving a gap at 1. Taking the highest number plus one would give
    // 3, and counting the profiles would give 2 and overwrite Amy.
    WriteProfile(0, "Zed", 0, 0);
    WriteProfile(2, "Amy", 0, 0);
    LoginDialog* dialog = Open(false, true);
    ASSERT_NE(dialog, nullptr);
    // Sorted by name, whatever the file order.
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Amy", "Zed"}));
    dialog->OnButtonClicked(2);
    TypeNewPlayer(dialog, "Bob");
    EXPECT_EQ(ProfileName(1), "Bob");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Amy", "Bob", "Zed"}));
    // The selection follows the new player to the middle row, although the list was sorted again
    // around it.
    EXPECT_STREQ(dialog->GetSelectedItem()->m_szFileName, "user1.log");
}

TEST_F(LoginDialogTest, StartupSelectsLastLoginAndOkSignsIn) {
    WriteProfile(0, "Zed", 0, 0);
    WriteProfile(1, "Amy", 0, 0);
    // The stored name differs in case from the profile, and Zed sorts after Amy. Selecting Zed
    // therefore shows that the setting was matched without regard to case, not that the first row
    // was taken by default.
    WriteSettings("LastLogin=zed\n");
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetNewPlayerDialog(), nullptr);
    ASSERT_NE(dialog->GetSelectedItem(), nullptr);
    EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "Zed");
    // Two calls must return the same object, so a pointer from one call still refers to the
    // selected player after the next.
    EXPECT_EQ(dialog->GetSelectedPlayer(), dialog->GetSelectedPlayer());
    ASSERT_NE(dialog->GetSelectedPlayer(), nullptr);
    EXPECT_STREQ(dialog->GetSelectedPlayer()->GetGameSettings()->m_szName, "Zed");

    dialog->OnButtonClicked(0);
    EXPECT_EQ(GetLoginDialog(), nullptr);
    EXPECT_STREQ(m_shell->GetPlayerName(0), "Zed");
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetFileName(), "user0.log");
    // Signing in writes the name back as the profile spells it, so "zed" in the settings becomes
    // "Zed".
    EXPECT_EQ(LastLogin(), "Zed");
}

TEST_F(LoginDialogTest, ChangingPlayerLeavesOutSeatedProfilesButStartupListsAll) {
    WriteProfile(0, "Zed", 0, 0);
    WriteProfile(1, "Amy", 0, 0);
    // Puts Zed in seat 0, which is what takes him out of the list when the dialog is opened to
    // change player.
    ASSERT_TRUE(m_shell->GetPlayer(0)->Load("user0.log"));
    LoginDialog* dialog = Open(false, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog), std::vector<std::string>{"Amy"});
    CloseShellDialog(SHELL_DIALOG_LOGIN);
    // Frees the first dialog before the second is opened. The old pointer is dangling from here
    // until it is assigned again.
    DeleteDisposed();
    dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Amy", "Zed"}));
}

TEST_F(LoginDialogTest, DeletingClearsLastLoginAndOnlyThePlayersOwnFolder) {
    WriteProfile(0, "Amy", 0, 0);
    WriteProfile(1, "Bob", 0, 0);
    // Four files mark the limits of a deletion: a saved game that must go, another kind of file in
    // the same folder, another player's saved game, and a saved game in a folder belonging to no
    // profile.
    m_root.Write("user/user0/heart0.sav", "game");
    m_root.Write("user/user0/notes.txt", "kept");
    m_root.Write("user/user1/heart0.sav", "other");
    m_root.Write("user/elsewhere/heart9.sav", "outside");
    WriteSettings("LastLogin=Amy\n");
    LoginDialog* dialog = Open(false, true);
    ASSERT_NE(dialog, nullptr);
    // Delete acts on the selected row, so the test makes sure that this is Amy before it goes on.
    ASSERT_STREQ(dialog->GetSelectedItem()->GetText(), "Amy");

    // No keeps everything.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    dialog->OnButtonClicked(3);
    EXPECT_TRUE(UserFileExists("user0.log"));

    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(3);
    // One confirmation from the declined click and one from the accepted click, as nothing has
    // emptied the record in between.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"SID_SHELL_CONFIRMDELETEPLAYER", "SID_SHELL_CONFIRMDELETEPLAYER"}));
    EXPECT_FALSE(UserFileExists("user0.log"));
    EXPECT_FALSE(UserFileExists("user0/heart0.sav"));
    // The folder keeps what is not the player's saved games, and so stays.
    EXPECT_TRUE(UserFileExists("user0/notes.txt"));
    EXPECT_TRUE(UserFileExists("user1/heart0.sav"));
    EXPECT_TRUE(UserFileExists("elsewhere/heart9.sav"));
    // The setting named the deleted player, so it is cleared and the next start does not look for
    // someone who is gone.
    EXPECT_EQ(LastLogin(), "");
    EXPECT_EQ(Rows(dialog), std::vector<std::string>{"Bob"});
    EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "Bob");

    // The last row gone: New Player opens.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(3);
    EXPECT_FALSE(UserFileExists("user1.log"));
    // Bob's folder held nothing but heart0.sav, so once that is deleted the folder is empty and
    // goes too. Amy's stayed because of notes.txt.
    EXPECT_FALSE(UserFileExists("user1"));
    EXPECT_NE(dialog->GetNewPlayerDialog(), nullptr);
}

TEST_F(LoginDialogTest, FolderDeletionRefusesForeignFoldersAndLinks) {
    m_root.Write("user/outside/heart0.sav", "outside");
    // Despite its name this file matches the ".sav" ending. It must survive the refused calls and
    // then go when user5 itself is emptied at the end of the test.
    m_root.Write("user/user5/keep.sav", "");
    // The folder name must be a whole profile name, not just begin like one: "user5/../outside"
    // starts with a valid number but leads elsewhere. Leading zeros, numbers above 99, absolute
    // paths and an empty name are refused as well.
    for (const char* folder : {"outside", "..", "user5/../outside", "user05", "user100", "/tmp", ""})
        EXPECT_FALSE(LoginDialog::DeleteFolderFiles(folder, ".sav")) << folder;
    EXPECT_TRUE(UserFileExists("outside/heart0.sav"));
    EXPECT_TRUE(UserFileExists("user5/keep.sav"));

    // A profile folder that is a link, and a link inside a profile folder, are not followed.
    std::error_code error;
    fs::create_directory_symlink((m_root.Path() / "user/outside"), (m_root.Path() / "user/user6"), error);
    ASSERT_FALSE(error);
    // The name is valid, so the call succeeds, but the files behind the link must be untouched.
    EXPECT_TRUE(LoginDialog::DeleteFolderFiles("user6", ".sav"));
    EXPECT_TRUE(UserFileExists("outside/heart0.sav"));
    fs::create_symlink((m_root.Path() / "user/outside/heart0.sav"), (m_root.Path() / "user/user5/linked.sav"),
                       error);
    ASSERT_FALSE(error);
    // Here the folder is real and linked.sav has the matching ending. The link's target must
    // survive while the ordinary keep.sav is deleted.
    EXPECT_TRUE(LoginDialog::DeleteFolderFiles("user5", ".sav"));
    EXPECT_TRUE(UserFileExists("outside/heart0.sav"));
    EXPECT_FALSE(UserFileExists("user5/keep.sav"));
}

TEST_F(LoginDialogTest, RowsCopyProfileFieldsBoundedAndEnded) {
    // A profile whose name and face file fill their fields without an ending zero.
    Player player;
    player.Initialize(-1, PLAYER_HUMAN_CUSTOM_FACE);
    GameSettings* settings = player.GetGameSettings();
    // Fills every byte, the last included, so code that copies the field as an ordinary string
    // would read past its end.
    std::memset(settings->m_szName, 'N', sizeof(settings->m_szName));
    std::memset(settings->m_szFaceFile, 'F', sizeof(settings->m_szFaceFile));
    std::snprintf(player.m_szFileName, sizeof(player.m_szFileName), "user4.log");
    ASSERT_TRUE(player.Save());
    // A face file that exists but whose name is longer than the row holds.
    m_root.Write("user/abcdefghijklmnopqrstuvwxyz.fac", "x");

    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetNumProfiles(), 1);
    LoginListBoxItem* row = dialog->GetProfileList()->GetLoginItem(0);
    // The row keeps one character less than the field's size, because the last place is needed for
    // the ending zero.
    EXPECT_EQ(std::string(row->GetText()), std::string(sizeof(settings->m_szName) - 1, 'N'));
    EXPECT_STREQ(row->m_szFileName, "user4.log");
    // A face file that does not fit the row falls back to stock face 0.
    EXPECT_EQ(row->m_cPlayerType, PLAYER_HUMAN);
    EXPECT_EQ(row->m_szFaceFile[0], 0);
    // The same face file goes in directly this time. It exists on disk, so its 30-character name
    // is what rules it out. The fallback replaces the whole choice: the stock face passed as 3
    // becomes 0 as well.
    dialog->AddProfileItem("X", "user5.log", "abcdefghijklmnopqrstuvwxyz.fac", PLAYER_HUMAN_CUSTOM_FACE, 3);
    LoginListBoxItem* added = dialog->GetProfileList()->GetLoginItem(1);
    EXPECT_EQ(added->m_cPlayerType, PLAYER_HUMAN);
    EXPECT_EQ(added->m_cStockFace, 0);
    // A file name that does not fit is not cut to another.
    dialog->AddProfileItem("Y", "user5.log-and-more", "", PLAYER_HUMAN, 0);
    EXPECT_STREQ(dialog->GetProfileList()->GetLoginItem(2)->m_szFileName, "");
}

TEST_F(LoginDialogTest, FaceInUseCountsOtherRowsOnly) {
    WriteProfile(0, "Amy", 0, 0);
    WriteProfile(1, "Bob", 0, 0);
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    LoginListBox* list = dialog->GetProfileList();
    list->SetSelection(0, true);
    // The chosen face goes to the selected row, here Amy's.
    dialog->OnFaceChosen(PLAYER_HUMAN_CUSTOM_FACE, 0, "face1.fac");
    // Amy's own row does not count against her, or she could not keep the face she already has.
    // Once Bob is selected below, her row is one of the others and the same face is in use.
    EXPECT_FALSE(dialog->IsFaceInUse("face1.fac"));
    list->SetSelection(1, true);
    EXPECT_TRUE(dialog->IsFaceInUse("face1.fac"));
    EXPECT_FALSE(dialog->IsFaceInUse("face2.fac"));
}

TEST_F(LoginDialogTest, CancelOutsideStartupClosesAndNewPlayerCancelKeepsList) {
    WriteProfile(0, "Amy", 0, 0);
    LoginDialog* dialog = Open(false, true);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(2);
    ASSERT_NE(dialog->GetNewPlayerDialog(), nullptr);
    // Button 1 of New Player closes just that dialog here. During start-up with no profiles the
    // same button asks to quit the program.
    dialog->GetNewPlayerDialog()->OnButtonClicked(1);
    EXPECT_EQ(dialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(GetLoginDialog(), dialog);
    dialog->OnButtonClicked(1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_LOGIN));
    // Seat 0 is still empty, so cancelling signed nobody in even though Amy was listed.
    EXPECT_EQ(m_shell->GetPlayer(0)->GetGameSettings()->m_nType, PLAYER_EMPTY);
}

TEST_F(LoginDialogTest, EachRowChoosesItsFaceInTheFaceChooserAndOkSavesIt) {
    SetFaceFolder(UserDir() + "Faces");
    fs::create_directories(GetFaceFolder());
    // Bob's profile names this face file, so it must exist before the dialog opens; otherwise his
    // row could not show it.
    ASSERT_TRUE(WriteFaceFile("0000001.fac", FaceRecord{}));
    // Saves a profile with chosen face fields and returns the result of the save, so that each
    // call can be asserted.
    auto profile = [](int n, const char* name, int type, int stock, const char* face) {
        Player player;
        player.Initialize(-1, type);
        std::snprintf(player.m_settings.m_szName, sizeof player.m_settings.m_szName, "%s", name);
        player.m_settings.m_nStockFace = stock;
        std::snprintf(player.m_settings.m_szFaceFile, sizeof player.m_settings.m_szFaceFile, "%s", face);
        std::snprintf(player.m_szFileName, sizeof player.m_szFileName, "user%d.log", n);
        return player.Save();
    };
    ASSERT_TRUE(profile(0, "Amy", PLAYER_HUMAN, 4, ""));
    ASSERT_TRUE(profile(1, "Bob", PLAYER_HUMAN_CUSTOM_FACE, 0, "0000001.fac"));
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    LoginListBox* list = dialog->GetProfileList();
    ASSERT_EQ(Rows(dialog), (std::vector<std::string>{"Amy", "Bob"}));
    // Amy's row: her stock face in the strip and her name over it.
    EXPECT_FALSE(dialog->IsFaceMakerTabSelected());
    EXPECT_EQ(dialog->GetFaceStrip()->GetSelection(), 4);
    EXPECT_STREQ(dialog->GetText(FACECHOICE_STRIP_TEXT)->GetText(), "Amy");
    dialog->GetFaceStrip()->SelectItem(9);
    // A pick in the strip goes into the selected row at once, while the profile files are checked
    // after OK.
    EXPECT_EQ(list->GetLoginItem(0)->m_cStockFace, 9);
    // Bob's row: his face-maker face, then a stock face instead.
    list->SetSelection(1, true);
    EXPECT_TRUE(dialog->IsFaceMakerTabSelected());
    EXPECT_STREQ(dialog->GetFaceStrip()->GetSelectedFile(), "0000001.fac");
    EXPECT_STREQ(dialog->GetText(FACECHOICE_STRIP_TEXT)->GetText(), "Bob");
    // The stock tab is chosen first, so that item 3 of the strip means stock face 3 and not a
    // face-maker file.
    dialog->GetRadioButtonGroup(FACECHOICE_TAB_GROUP)->SelectId(FACECHOICE_STOCK_TAB);
    dialog->GetFaceStrip()->SelectItem(3);
    EXPECT_EQ(list->GetLoginItem(1)->m_cPlayerType, PLAYER_HUMAN);
    EXPECT_EQ(list->GetLoginItem(1)->m_cStockFace, 3);
    // Amy's choice stayed with her row.
    list->SetSelection(0, true);
    EXPECT_EQ(dialog->GetFaceStrip()->GetSelection(), 9);
    // Amy's row is selected now, yet Bob's change must be saved too: OK writes the changed faces
    // of both rows, not just that of the player signing in.
    dialog->OnButtonClicked(0);
    Player amy, bob;
    amy.Initialize(-1, PLAYER_EMPTY);
    bob.Initialize(-1, PLAYER_EMPTY);
    ASSERT_TRUE(amy.Load("user0.log"));
    ASSERT_TRUE(bob.Load("user1.log"));
    EXPECT_EQ(amy.m_settings.m_nStockFace, 9);
    EXPECT_EQ(bob.m_settings.m_nType, PLAYER_HUMAN);
    EXPECT_EQ(bob.m_settings.m_nStockFace, 3);
    // Changing to a stock face also empties the face file name, so no old custom face is left
    // behind in the profile.
    EXPECT_STREQ(bob.m_settings.m_szFaceFile, "");
}

// Every file below the user folder's Faces folder, by name.
std::map<std::string, std::string> FaceFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Reads the whole file unconverted, so two of these maps are equal exactly when the
        // folders hold the same names with the same bytes.
        files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Faces made here differ in hair alone, so whether one is unlocked depends on the hair number.
// Fields not set stay zero.
FaceRecord FaceWithHair(int hair) {
    FaceRecord face = {};
    face.m_anPiece[TORSO] = FacePieceNumber(TORSO, 0);
    face.m_anPiece[CLOTHING] = FacePieceNumber(CLOTHING, 0);
    face.m_anPiece[HEAD] = FacePieceNumber(HEAD, 1);
    face.m_anPiece[HAIR] = FacePieceNumber(HAIR, hair);
    face.m_nSkinTone = 2;
    return face;
}

// A face-maker face saved for a profile stays the profile's through the start-up sign-in of a
// fresh shell, also when the rewards have not unlocked its pieces (the chooser would leave it
// out): the chooser shows it and neither the profile nor a face file is written.
TEST_F(LoginDialogTest, ASavedFaceSurvivesTheStartupSignInWithRewardsOffAndOn) {
    SetFaceFolder(UserDir() + "Faces");
    fs::create_directories(GetFaceFolder());
    FMResourceManager* catalogue = m_room->GetFaceResourceManager();
    // Registers pieces 0 to 15 in each category, so the head and both hairs used below are in the
    // catalogue. Hair 8 is then held back by the rewards and not by being unknown.
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
        for (int k = 0; k < 16; ++k) catalogue->m_aoPieces[c].AddNumber(FacePieceNumber(c, k));
    // Hair 8 comes with a catalogue item nobody bought; hair 1 is free.
    ASSERT_TRUE(WriteFaceFile("0000000.fac", FaceWithHair(8)));
    ASSERT_TRUE(WriteFaceFile("0000001.fac", FaceWithHair(1)));
    {
        Player ann;
        ann.Initialize(-1, PLAYER_HUMAN_CUSTOM_FACE);
        std::snprintf(ann.m_settings.m_szName, sizeof ann.m_settings.m_szName, "Ann");
        std::snprintf(ann.m_settings.m_szFaceFile, sizeof ann.m_settings.m_szFaceFile, "0000000.fac");
        std::snprintf(ann.m_szFileName, sizeof ann.m_szFileName, "user0.log");
        ASSERT_TRUE(ann.Save());
    }
    // Both snapshots are taken before the first sign-in and compared after each one, so a change
    // made in the first round would show there and again in the second.
    const std::string profile = ReadUserFile("user0.log");
    const auto faces = FaceFiles(GetFaceFolder());
    for (bool rewards : {false, true}) {
        SCOPED_TRACE(rewards ? "rewards on" : "rewards off");
        m_shell->m_bRewards = rewards;
        // The signed-in seat of a fresh start: with rewards, nothing bought.
        m_shell->GetPlayer(0)->Initialize(0, PLAYER_EMPTY);
        LoginDialog* dialog = Open(true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsFaceMakerTabSelected());
        EXPECT_STREQ(dialog->GetFaceStrip()->GetSelectedFile(), "0000000.fac");
        dialog->OnButtonClicked(0);
        EXPECT_EQ(GetLoginDialog(), nullptr);
        // The closed dialog is freed before the next round opens another.
        DeleteDisposed();
        EXPECT_STREQ(m_shell->GetPlayer(0)->GetGameSettings()->m_szFaceFile, "0000000.fac");
        // A byte-for-byte comparison: even the same face saved in a different form would fail it.
        EXPECT_EQ(ReadUserFile("user0.log"), profile);
        EXPECT_EQ(FaceFiles(GetFaceFolder()), faces);
        EXPECT_TRUE(Messages().empty());
    }
}

// Rewards switched on for a profile made without them: signing in makes the reward folder and
// its files, with no message.
TEST_F(LoginDialogTest, RewardsSwitchedOnLaterGetTheirFilesAtSignIn) {
    WriteProfile(0, "Ann", 0, 0);
    // Makes sure the folder is not there beforehand, so the files found later must come from the
    // sign-in.
    ASSERT_FALSE(UserFileExists("user0"));
    m_shell->m_bRewards = true;
    LoginDialog* dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClicked(0);
    EXPECT_TRUE(Messages().empty());
    for (const char* file : {"user0/rchk0.log", "user0/rled0.log", "user0/rspc0.log"})
        EXPECT_TRUE(UserFileExists(file)) << file;
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(m_shell->GetPlayer(0)->rewards, nullptr);
    EXPECT_EQ(m_shell->GetPlayer(0)->rewards->GetBalance(), 0);
}

}  // namespace logindialog_tests
