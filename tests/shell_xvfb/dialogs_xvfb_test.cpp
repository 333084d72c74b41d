// The settings dialog with an options page made by the page builders, the statistics dialog
// with three profiles, the sign-in dialog listing them, the settings dialog's Players tab with
// three computer characters and one's biography, in the real 800x600 SDL window on an X server,
// drawn with the pictures, fonts and English texts of the program folder's archives. The
// screenshots are written as settings_xvfb.tga, statistics_xvfb.tga, signin_list_xvfb.tga,
// settings_players_xvfb.tga and biography_xvfb.tga in the build folder and compared with the
// frame buffer. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "shell/logindialog.h"
#include "tests/shell/dialogs/dialogfixture.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace dialogs_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SHELL_DIALOGS_XVFB_CHILD";
const char* kTitle = "Settings and statistics";

// Reads the window back, saves the screenshot beside the tools and compares it with the frame
// buffer.
void Capture(VWindow* window, const std::string& name) {
    SCOPED_TRACE(name);
    window->FlushDirtyRects();
    PumpFor(GetAppPlatform()->GetDisplay(), 300);
    window->FlushDirtyRects();
    PumpFor(GetAppPlatform()->GetDisplay(), 200);
    PresentFrame(*window);
    XwdImage image;
    ExpectWindowShowsFrameBuffer(
        kTitle, (std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / (name + "_xvfb.tga")).string(),
        *window->GetFrameBuffer(), 800, 600, image);
}

TEST(ShellDialogsXvfb, SettingsPageAndStatisticsInTheRealWindow) {
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "built without the resource archives";
#endif
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;

    TempDir home;
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(home.Path());
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    signal(SIGCHLD, SIG_DFL);
    auto* app = new VApplication(*platform);
    app->Init();
    g_bFullScreenSwitch = false;
    g_sAppTitle = kTitle;
    AddArchiveDirectory(DRAVO_PROGRAM_DIR);
    AddArchiveName("l8n-en.pod");
    AddArchiveName("Dravo Card Games.pod");
    ASSERT_TRUE(app->ScanArchives());
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = dialogfix::kBlockSize;
    entry.pfnInitGameData = dialogfix::InitBlock;
    entry.pfnInitStatistics = dialogfix::InitBlock;
    RegisterGameData(entry);
    entry.nGame = 1;
    RegisterGameData(entry);
    auto* shell = new dialogfix::DialogShell;
    shell->m_nGames = 2;
    shell->LoadStringSets();
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
    auto* main = new kivPlane(false, nullptr, 800, 600);
    SetPlaneWindowFactory(nullptr);
    main->SetBackgroundColor(30, 98, 58);
    main->Show();
    shell->SetMainPlane(main);
    auto* room = new dialogfix::SettingsRoom;
    shell->Enter(room, 0);
    shell->MakeSlots();
    struct Cleanup {
        dialogfix::DialogShell* shell;
        dialogfix::SettingsRoom* room;
        VApplication* app;
        std::filesystem::path cwd;
        ~Cleanup() {
            shell->Enter(nullptr, -1);
            delete room;
            kivList& planes = shell->GetPlanes();
            while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
            shell->SetMainPlane(nullptr);
            delete shell;
            ResetGameDataRegistry();
            ClearArchiveDirectories();
            ClearArchiveNames();
            delete app;
            std::filesystem::current_path(cwd);
        }
    } cleanup{shell, room, app, oldCwd};

    // An options page as a game builds it: radio groups (one in two columns), a group box with
    // check boxes, a three-button row and the help frame.
    static const char* kLead[] = {"Two of Clubs", "Left of dealer"};
    static const char* kPassing[] = {"Alternates", "Always left", "Never"};
    static const char* kLevels[] = {"Beginner", "Intermediate", "Expert"};
    static const char* kSpeed[] = {"Slow", "Normal", "Fast"};
    room->m_build = [](SettingsDialog* d) {
        d->AddRadioGroup(4, "Leading card", 12, 78, 243, 2, kLead, 136);
        d->AddRadioGroup(2, "Passing", 12, 134, 243, 3, kPassing, -1);
        d->AddGroupBox(10, "Game options", 266, 78, 243, 63);
        d->AddCheckBox(11, "Finish the hand early", 272, 92);
        d->AddCheckBox(15, "Jack of Diamonds bonus", 272, 112);
        d->AddRadioGroup(3, "Skill level", 266, 155, 243, 3, kLevels, 396);
        d->AddRadioRow(5, "Speed", 12, 244, 243, 3, kSpeed, 96, 176);
        auto* help = new kivText;
        d->AddHelpBox(100, 266, 244, 243, 6, help);
        d->SetRadioSelection(4, 0);
        d->SetRadioSelection(2, 1);
        d->SetRadioSelection(3, 1);
        d->SetRadioSelection(5, 1);
        d->CheckCheckBox(11);
        help->SetText("Choose who leads the first trick of each hand.");
    };
    room->OpenSettingsDialog(3, false);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    Capture(main->GetWindow(), "settings");
    room->CloseSettingsDialog();
    shell->Doit();

    // Three profiles; the signed-in one is shown.
    struct Profile {
        int n;
        const char* name;
        int played, won;
    } profiles[] = {{0, "Nadia", 24, 9}, {1, "Oskar", 12, 2}, {2, "Beatrix", 3, 3}};
    for (const Profile& p : profiles) {
        Player player;
        player.Initialize(-1, PLAYER_HUMAN);
        std::snprintf(player.m_settings.m_szName, sizeof(player.m_settings.m_szName), "%s", p.name);
        std::snprintf(player.m_szFileName, sizeof(player.m_szFileName), "user%d.log", p.n);
        dialogfix::Put32(player.GetGameData(0), 0, p.played);
        dialogfix::Put32(player.GetGameData(0), 4, p.won);
        ASSERT_TRUE(player.Save());
    }
    ASSERT_TRUE(shell->GetPlayer(0)->Load("user0.log"));
    room->OpenStatisticsDialog();
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    EXPECT_STREQ(statistics->GetText(2)->GetText(), "24");
    Capture(main->GetWindow(), "statistics");
    room->CloseStatisticsDialog();
    shell->Doit();

    // The sign-in at start-up lists the three profiles, the last one signed in selected.
    InstallLoginDialog();
    app->InitSettings("Zazoruvo.ini");
    ASSERT_NE(app->GetSettings(), nullptr);
    app->GetSettings()->SetString("LastLogin", "Oskar");
    room->OpenLoginDialog(1, 0, -1, -1, false);
    LoginDialog* login = GetLoginDialog();
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(login->GetNumProfiles(), 3);
    EXPECT_STREQ(login->GetSelectedItem()->GetText(), "Oskar");
    Capture(main->GetWindow(), "signin_list");
    room->CloseLoginDialog();
    shell->Doit();

    // The Players tab: Nadia and three computer characters, then one character's biography.
    shell->m_nAICharacters = 29;
    const int characters[] = {3, 1, 13};
    for (int seat = 1; seat < 4; ++seat) {
        Player* player = shell->GetPlayer(seat);
        player->Initialize(seat, PLAYER_COMPUTER);
        player->SetAICharacter(characters[seat - 1]);
    }
    room->OpenSettingsDialog(4, false);
    SettingsDialog* settings = GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    EXPECT_STREQ(settings->GetText(1)->GetText(), shell->GetPlayerName(1));
    Capture(main->GetWindow(), "settings_players");
    // The seat's biography button clicked through the X server (the window in the middle of the
    // screen): the biography opens.
    kivButton* biography = settings->GetButton(SETTINGS_SEAT_BIOGRAPHY + 1);
    ASSERT_NE(biography, nullptr);
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return biography->IsVisible() && biography->IsEnabled(); }, 10000));
    const int x = (1024 - 800) / 2 + settings->GetLeft() + biography->GetX() + biography->GetCelOffsetX() +
                  biography->GetWidth() / 2;
    const int y = (768 - 600) / 2 + settings->GetTop() + biography->GetY() + biography->GetCelOffsetY() +
                  biography->GetHeight() / 2;
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return settings->GetBiographyDialog() != nullptr; }, 20000));
    Capture(main->GetWindow(), "biography");
    settings->CloseBiography();
    room->CloseSettingsDialog();
    shell->Doit();
}

}  // namespace dialogs_xvfb_tests
