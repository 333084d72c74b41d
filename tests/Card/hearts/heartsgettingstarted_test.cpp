// Getting Started in Hearts for a fresh player: it opens on entering the room with the game's
// own column, its check box is stored in the profile by Play, and each of its buttons and hot
// keys does its part.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "shell/appmain.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "tests/Card/hearts/heartsroomfixture.h"
#include "tests/support/program/openhearts.h"

namespace heartsgettingstarted_tests {

using dravo_test::Headless;
using plat::WindowMessage;

class HeartsGettingStartedTest : public hearts_test::HeartsRoomTest {
protected:
    void TearDown() override {
        g_sHelpFilePath.clear();
        HeartsRoomTest::TearDown();
    }
    // A new player with a profile, as the sign-in makes one: every game's dialog on.
    Player* SignInFresh() {
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        std::strcpy(human->GetGameSettings()->m_szName, "Fay");
        std::strcpy(human->m_szFileName, "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        EXPECT_TRUE(human->Save());
        return human;
    }
    void EnterHearts() {
        ASSERT_TRUE(m_shell->GoToGame(0, -1, false));
        ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }));
        Step(3);
    }
    void LeaveToMenu() {
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() == nullptr; }));
        Step(3);
    }
    static GettingStartedDialog* Dialog() {
        return dynamic_cast<GettingStartedDialog*>(GetShellDialog(SHELL_DIALOG_GETTING_STARTED));
    }
    static bool IsUp() { return Dialog() != nullptr && Dialog()->IsShown(); }
    void ClickFeature(kivPlane* plane, kivFeature* feature) {
        ASSERT_NE(feature, nullptr);
        LeftClick(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
                  plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
        Step(2);
    }
    void Type(char key) {
        WindowMessage message;
        message.kind = WindowMessage::Char;
        message.key = static_cast<unsigned char>(key);
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step(2);
    }
    static bool StoredFlag() {
        Player saved;
        EXPECT_TRUE(saved.Load("user0.log"));
        return saved.GetGameFlag(0) != 0;
    }
};

TEST_F(HeartsGettingStartedTest, AFreshPlayerSeesItAndPlayStoresTheClearedBox) {
    Player* human = SignInFresh();
    EnterHearts();
    ASSERT_TRUE(IsUp()) << "a fresh player is greeted";
    GettingStartedDialog* dialog = Dialog();
    kivCheckBox* always = dialog->GetCheckBox(6);
    ASSERT_NE(always, nullptr);
    EXPECT_TRUE(always->IsChecked());
    // The game's column: its heading and three paragraphs, each below the one before.
    for (int n = 0; n < 3; ++n) {
        ASSERT_NE(dialog->GetText(n), nullptr) << n;
        EXPECT_NE(std::string(dialog->GetText(n)->GetText()), "") << n;
    }
    EXPECT_EQ(dialog->GetParagraphTop(0), 63);
    EXPECT_GT(dialog->GetParagraphTop(2), dialog->GetParagraphTop(1));
    // Hearts has a tutorial and the games open it as after one: Tutorial and Leave are there.
    EXPECT_TRUE(dialog->GetButton(2)->IsVisible());
    ASSERT_NE(dialog->GetButton(1), nullptr);
    EXPECT_TRUE(dialog->GetButton(3)->IsEnabled());
    EXPECT_TRUE(dialog->GetButton(4)->IsEnabled());

    ClickFeature(dialog, always);
    EXPECT_FALSE(always->IsChecked());
    ClickFeature(dialog, dialog->GetButton(0));
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    EXPECT_EQ(human->GetGameFlag(0), 0);
    EXPECT_FALSE(StoredFlag()) << "the profile keeps the choice";
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 0) << "Play stays at the table";
    EXPECT_TRUE(RunUntil([this] { return SouthMustPass(); })) << "the hand is dealt and the pass begins";

    // The next visit does not open it; the Help menu's command still does, and Enter plays.
    LeaveToMenu();
    EnterHearts();
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    OpenHeartsRoom()->DoMenuCommand(CMD_GETTING_STARTED, MENU_HELP_GAME);
    ASSERT_TRUE(IsUp());
    EXPECT_FALSE(Dialog()->GetCheckBox(6)->IsChecked());
    Type('\r');
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    EXPECT_FALSE(StoredFlag());
}

TEST_F(HeartsGettingStartedTest, LeaveAndEscapeGoBackToTheMenuKeepingTheBox) {
    SignInFresh();
    EnterHearts();
    ASSERT_TRUE(IsUp());
    ClickFeature(Dialog(), Dialog()->GetButton(1));
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() == nullptr; }));
    Step(3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), m_shell->GetFirstRoom());
    EXPECT_TRUE(StoredFlag());

    EnterHearts();
    ASSERT_TRUE(IsUp()) << "still wanted";
    Type(27);
    ASSERT_TRUE(RunUntil([] { return OpenHeartsRoom() == nullptr; }));
    EXPECT_TRUE(StoredFlag());
}

TEST_F(HeartsGettingStartedTest, PlayersSettingsRulesAndTutorialButtons) {
    SignInFresh();
    EnterHearts();
    ASSERT_TRUE(IsUp());

    // Players and Settings hide the dialog behind their settings page; closing brings it back.
    for (int button : {3, 4}) {
        ClickFeature(Dialog(), Dialog()->GetButton(button));
        SettingsDialog* settings = GetSettingsDialog();
        ASSERT_NE(settings, nullptr) << button;
        EXPECT_TRUE(settings->IsShown());
        kivTab* page = button == 3 ? settings->GetPlayersTab() : settings->GetSettingsTab();
        EXPECT_TRUE(page->IsChecked()) << button;
        EXPECT_FALSE(Dialog()->IsShown()) << button;
        OpenHeartsRoom()->CloseSettingsDialog();
        Step(2);
        EXPECT_TRUE(IsUp()) << button;
    }

    // Rules opens the product's help file and leaves the dialog up.
    dravo_test::TempDir help;
    g_sHelpFilePath = help.Write("help.html", "<html></html>");
    Headless().m_process.m_urls.clear();
    ClickFeature(Dialog(), Dialog()->GetButton(5));
    ASSERT_EQ(Headless().m_process.m_urls.size(), 1u);
    EXPECT_NE(Headless().m_process.m_urls[0].find("help.html"), std::string::npos);
    EXPECT_TRUE(IsUp());

    // Tutorial starts the first lesson, closes the dialog and stores the box.
    ClickFeature(Dialog(), Dialog()->GetCheckBox(6));
    ClickFeature(Dialog(), Dialog()->GetButton(2));
    EXPECT_TRUE(OpenHeartsRoom()->IsTutorialRunning());
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
    EXPECT_FALSE(StoredFlag());
}

}  // namespace heartsgettingstarted_tests
