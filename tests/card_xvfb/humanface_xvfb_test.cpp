// A human seat's stock face in the real SDL window on an X server: at the Hearts table, on the
// settings dialog's Players tab, in the human settings dialog that changes it, and in the
// sign-in list. Screenshots are written to the build folder as humanface_table_xvfb.tga,
// humanface_players_xvfb.tga, humanface_settings_xvfb.tga and humanface_signin_xvfb.tga. Face
// and OK are clicked through the X server. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Card/cardshell.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/character/character.h"
#include "shell/characterfigures.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/gameregistry.h"
#include "shell/humansettingsdialog.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace humanface_xvfb_tests {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_HUMANFACE_XVFB_CHILD";
const char* kTitle = "Human face probe";

void Settle(Shell& shell, int ms = 300) {
    dravo_test::RunUntilQuiet(shell, ms);
}

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/humanface.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((fs::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width, image.height, image.rgb);
}

// A figure showing a drawn stock face: the portrait part carries a stock picture of its size.
void ExpectStockFace(Character* figure, int32_t picture) {
    ASSERT_NE(figure, nullptr);
    CharacterPart* portrait = figure->GetPortraitPart();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetView(), picture);
    EXPECT_TRUE(portrait->IsVisible());
    EXPECT_GT(portrait->GetWidth(), FIGURE_WIDTH / 2);
    EXPECT_GT(portrait->GetHeight(), FIGURE_HEIGHT / 2);
}

bool SaveProfile(int n, const char* name, int stockFace) {
    Player player;
    player.Initialize(-1, PLAYER_HUMAN);
    std::snprintf(player.m_settings.m_szName, sizeof player.m_settings.m_szName, "%s", name);
    player.m_settings.m_nStockFace = stockFace;
    std::snprintf(player.m_szFileName, sizeof player.m_szFileName, "user%d.log", n);
    return player.Save();
}

TEST(HumanFaceXvfb, AStockFaceAtTheTableInTheSettingsAndInTheSignInList) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    TempDir home;
    const fs::path oldCwd = fs::current_path();
    fs::current_path(home.Path());
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    VApplication app(*platform);
    signal(SIGCHLD, SIG_DFL);
    ASSERT_TRUE(app.Init());
    g_bFullScreenSwitch = false;
    AddArchiveDirectory(DRAVO_PROGRAM_DIR);
    AddArchiveName("l8n-en.pod");
    AddArchiveName("Dravo Card Games.pod");
    SetFaceFolder((home.Path() / "Faces").string());
    fs::create_directories(home.Path() / "Faces");
    AddFaceArchives(FACE_ARCHIVE_BASE);
    ASSERT_TRUE(app.ScanArchives());
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });

    ResetGameDataRegistry();
    CardShell* shell = new CardShell(GetCardGames());
    pCardShell = shell;
    shell->InstallGameDescriptors();
    shell->LoadStringSets();
    shell->Init();
    ASSERT_TRUE(SaveProfile(0, "Sam", 3));
    ASSERT_TRUE(SaveProfile(1, "Tess", 11));
    ASSERT_TRUE(SaveProfile(2, "Ugo", 24));
    Player* human = shell->GetPlayer(0);
    human->Initialize(0, PLAYER_EMPTY);
    ASSERT_TRUE(human->Load("user0.log"));
    human->m_nSeat = 0;
    ASSERT_TRUE(shell->GoToGame(0, -1, false));
    g_bWindowHasBeenActive = true;
    ASSERT_TRUE(dravo_test::RunUntil(
        *shell, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, 8000));
    shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);
    Settle(*shell, 600);

    // The signed-in human wears stock face 3 at the table.
    ExpectStockFace(human->m_pCharacter, shell->GetPremadeFaceNumber(3, true));
    Screenshot("humanface_table_xvfb.tga");

    // The Players tab shows the same face; Face opens the human settings dialog on it.
    OpenHeartsRoom()->OpenSettingsDialog(4, false);
    SettingsDialog* settings = GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    Settle(*shell);
    ExpectStockFace(settings->GetSeatCopy(0)->m_pCharacter, shell->GetPremadeFaceNumber(3, true));
    Screenshot("humanface_players_xvfb.tga");
    kivButton* faceButton = settings->GetButton(SETTINGS_SEAT_FACE + 0);
    ASSERT_NE(faceButton, nullptr);
    ASSERT_TRUE(dravo_test::RunUntil(
        *shell, [&] { return faceButton->IsVisible() && faceButton->IsEnabled(); }, 20000));
    ClickInCentredWindow(faceButton);
    ASSERT_TRUE(dravo_test::RunUntil(
        *shell, [&] { return settings->GetHumanSettingsDialog() != nullptr; }, 20000));
    HumanSettingsDialog* face = settings->GetHumanSettingsDialog();
    EXPECT_EQ(face->GetFaceStrip()->GetSelection(), 3);
    face->GetFaceStrip()->SelectItem(8);
    Settle(*shell);
    ExpectStockFace(face->GetFaceStrip()->GetPreviewPlayer()->m_pCharacter,
                    shell->GetPremadeFaceNumber(8, true));
    Screenshot("humanface_settings_xvfb.tga");
    // Its OK button, id 0.
    ClickInCentredWindow(face->GetButton(0));
    ASSERT_TRUE(dravo_test::RunUntil(
        *shell, [&] { return settings->GetHumanSettingsDialog() == nullptr; }, 20000));
    Settle(*shell);
    EXPECT_EQ(settings->GetSeatCopy(0)->GetStockFace(), 8);
    ExpectStockFace(settings->GetSeatCopy(0)->m_pCharacter, shell->GetPremadeFaceNumber(8, true));
    OpenHeartsRoom()->CloseSettingsDialog();
    Settle(*shell);

    // The sign-in list shows each profile's face in the face chooser.
    OpenHeartsRoom()->OpenLoginDialog(1, 0, -1, -1, false);
    LoginDialog* login = GetLoginDialog();
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(login->GetNumProfiles(), 3);
    login->GetProfileList()->SetSelection(1, true);
    Settle(*shell);
    EXPECT_STREQ(login->GetSelectedItem()->GetText(), "Tess");
    ExpectStockFace(login->GetFaceStrip()->GetPreviewPlayer()->m_pCharacter,
                    shell->GetPremadeFaceNumber(11, true));
    Screenshot("humanface_signin_xvfb.tga");
    // The face chooser's Delete, disabled for a stock face, keeps its label on it.
    kivButton* deleteFace = login->GetButton(FACECHOICE_DELETE);
    ASSERT_NE(deleteFace, nullptr);
    EXPECT_FALSE(deleteFace->IsEnabled());
    EXPECT_GT(deleteFace->GetLabel()->GetWidth(), deleteFace->GetWidth() / 2);
    EXPECT_GE(deleteFace->GetLabel()->GetX(), deleteFace->GetX());
    OpenHeartsRoom()->CloseLoginDialog();
    Settle(*shell);

    SetPlaneWindowFactory(nullptr);
    shell->Shutdown();
    delete shell;
    ResetGameDataRegistry();
    app.Shutdown();
    fs::current_path(oldCwd);
}

}  // namespace humanface_xvfb_tests
