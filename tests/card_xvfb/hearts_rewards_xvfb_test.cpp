// Rewards switched on by the settings key in a Hearts game in the real SDL window on an X
// server: the reward tag shows in the lower right corner, rewards earned at the table are
// listed in its box with their Hearts names, the box grows under the pointer, the balance opens
// the rewards dialog, whose checklist and catalogue are shown, and the fold button shuts the tag.
// Screenshots: hearts_rewards_tag_xvfb.tga, hearts_rewards_checklist(_middle)_xvfb.tga,
// hearts_rewards_catalog_xvfb.tga,
// hearts_rewards_box_xvfb.tga, hearts_rewards_dialog_xvfb.tga and hearts_rewards_shut_xvfb.tga in
// the build folder. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "Card/cardshell.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/rewardtagdisplay.h"
#include "shell/room.h"
#include "shell/shelldialogs.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace hearts_rewards_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_HEARTS_REWARDS_XVFB_CHILD";
const char* kTitle = "Hearts rewards probe";
// The 800x600 window sits in the middle of the 1024x768 screen.
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 84;

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/hearts.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

void Pause(Shell& shell, int ms) {
    RunUntil(
        shell, [] { return false; }, ms);
}

void MoveTo(int x, int y) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y)});
}

TEST(HeartsRewardsXvfb, TheTagListsRewardsEarnedAtTheTable) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) {
        for (const char* name : {"tag", "box", "dialog", "shut"})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() /
                                                ("hearts_rewards_" + std::string(name) + "_xvfb.tga")))
                << name;
        return;
    }
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    // The profile and its reward files go to a folder of their own.
    TempDir data;
    ASSERT_EQ(chdir(data.Str().c_str()), 0);
    const std::string ini = data.Write("Zazoruvo.ini", "[Settings]\nEnableRewards=1\n");
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    VApplication app(*platform);
    signal(SIGCHLD, SIG_DFL);
    ASSERT_TRUE(app.Init());
    ASSERT_TRUE(app.InitSettings(ini.c_str()));
    g_bFullScreenSwitch = false;
    AddArchiveDirectory(DRAVO_PROGRAM_DIR);
    AddArchiveName("l8n-en.pod");
    AddArchiveName("Dravo Card Games.pod");
    ASSERT_TRUE(app.ScanArchives());
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });

    ResetGameDataRegistry();
    CardShell* shell = new CardShell(GetCardGames());
    pCardShell = shell;
    shell->InstallGameDescriptors();
    shell->LoadStringSets();
    shell->Init();
    ASSERT_TRUE(shell->AreRewardsEnabled());
    Player* human = shell->GetPlayer(0);
    human->Initialize(0, PLAYER_HUMAN);
    std::strcpy(human->GetGameSettings()->m_szName, "Sam");
    std::strcpy(human->m_szFileName, "user0.log");
    ASSERT_NE(human->rewards, nullptr);
    ASSERT_TRUE(human->rewards->CreateFiles());
    ASSERT_TRUE(shell->GoToGame(0, -1, false));
    g_bWindowHasBeenActive = true;
    ASSERT_TRUE(RunUntil(
        *shell, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, 8000));
    VWindow* window = shell->GetMainPlane()->GetWindow();
    ASSERT_NE(window, nullptr);
    window->SetTitle(kTitle);
    Pause(*shell, 300);
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});

    // Play past Getting Started.
    if (kivDialogBox* start = GetShellDialog(SHELL_DIALOG_GETTING_STARTED)) {
        kivButton* close = start->GetButton(0);
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(RunUntil(
            *shell, [&] { return close->IsVisible() && close->IsEnabled(); }, 20000));
        ClickInCentredWindow(close);
    }
    ASSERT_TRUE(RunUntil(
        *shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED); }, 20000));

    RewardTagDisplay* tag = OpenHeartsRoom()->GetRewardTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->IsVisible());
    // The table's own rewards: a trick led, then a clean hand.
    shell->AwardReward(0, 109);
    Pause(*shell, 150);
    shell->AwardReward(0, 104);
    EXPECT_STREQ(tag->GetTriggerBox()->GetNameText(0)->GetText(),
                 (std::string(shell->GetRewardName(104)) + " ").c_str());
    EXPECT_STREQ(tag->GetTriggerBox()->GetNameText(1)->GetText(),
                 (std::string(shell->GetRewardName(109)) + " ").c_str());
    EXPECT_GT(human->rewards->GetBalance(), 0);
    Pause(*shell, 250);
    Screenshot("hearts_rewards_tag_xvfb.tga");

    // Pointed at, the box lists both.
    MoveTo(690, 586);
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return tag->GetTriggerBox()->GetCel() == 1; }, 3000));
    Pause(*shell, 200);
    Screenshot("hearts_rewards_box_xvfb.tga");

    // A click on the balance opens the rewards dialog; closing it shows the tag again.
    Xdotool({"mousemove", std::to_string(kWindowLeft + 520), std::to_string(kWindowTop + 583), "click", "1"});
    ASSERT_TRUE(RunUntil(
        *shell, [] { return IsShellDialogOpen(SHELL_DIALOG_REWARDS); }, 3000));
    Pause(*shell, 300);
    Screenshot("hearts_rewards_dialog_xvfb.tga");
    auto* dialog = static_cast<RewardsMainDialog*>(GetShellDialog(SHELL_DIALOG_REWARDS));
    // The checklist with every game's tab down the sides, and the catalogue.
    dialog->DoCommand(REWARDS_PAGE_CHECKLIST);
    Pause(*shell, 300);
    Screenshot("hearts_rewards_checklist_xvfb.tga");
    // Every game's tab shows its label whole: its lines inside the tab, clear of the next label;
    // at the first spread and at one in the middle, with tabs down both sides.
    const std::vector<RewardsBookTab*>& tabs = dialog->GetChecklist()->GetTabs();
    ASSERT_GE(tabs.size(), 20u);
    const auto labelsWhole = [&] {
        for (size_t i = 0; i < tabs.size(); i++) {
            auto* label = static_cast<kivText*>(tabs[i]->m_pLabel);
            SCOPED_TRACE(label->GetText());
            EXPECT_TRUE(label->IsVisible());
            EXPECT_LE(label->GetMaxLineWidth(), label->GetWidth() - 4);
            EXPECT_NE(label->GetText()[0], 0);
            if (i + 1 < tabs.size() && tabs[i + 1]->m_pLabel->GetX() == label->GetX()) {
                EXPECT_LE(label->GetY() + label->GetHeight(), tabs[i + 1]->m_pLabel->GetY());
            }
        }
    };
    labelsWhole();
    tabs[tabs.size() / 2]->Click();
    Pause(*shell, 300);
    Screenshot("hearts_rewards_checklist_middle_xvfb.tga");
    labelsWhole();
    dialog->DoCommand(REWARDS_PAGE_CATALOG);
    Pause(*shell, 300);
    Screenshot("hearts_rewards_catalog_xvfb.tga");
    dialog->DoCommand(REWARDS_CLOSE);
    ASSERT_TRUE(RunUntil(
        *shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_REWARDS); }, 3000));
    EXPECT_TRUE(tag->IsVisible());
    EXPECT_TRUE(tag->GetBalancePanel()->IsVisible());

    // The fold button shuts the tag, leaving the button in the corner.
    kivButton* fold = tag->GetOpenButton();
    const Rect& at = fold->GetRect();
    Xdotool({"mousemove", std::to_string(kWindowLeft + (at.left + at.right) / 2),
             std::to_string(kWindowTop + (at.top + at.bottom) / 2), "click", "1"});
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return tag->IsOpening(); }, 3000));
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return !tag->IsOpening(); }, 5000));
    MoveTo(300, 300);
    // The second reward's sparkle plays on the shut tag's button too; the shot waits for it.
    EXPECT_TRUE(RunUntil(
        *shell, [&] { return !tag->IsAnimating() && tag->GetPendingAnimations() == 0; }, 8000));
    Pause(*shell, 300);
    EXPECT_FALSE(tag->GetBalancePanel()->IsVisible());
    EXPECT_EQ(fold->GetView(), 2600002);
    Screenshot("hearts_rewards_shut_xvfb.tga");

    SetPlaneWindowFactory(nullptr);
    shell->Shutdown();
    delete shell;
    ResetGameDataRegistry();
    app.Shutdown();
}

}  // namespace hearts_rewards_xvfb_tests
