// The face maker in the real SDL window on an X server over a Hearts table, with the built face
// pieces: it opens on a new face, makes a random face and saves it, the signed-in player's seat
// then wears the new face at the table, and the load dialog lists it. Screenshots are written
// to the build folder as facemaker_new_xvfb.tga, facemaker_random_xvfb.tga,
// facemaker_eyes_xvfb.tga, facemaker_load_xvfb.tga, facechoice_xvfb.tga and
// facemaker_table_xvfb.tga. Its buttons are clicked through the X server.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivplane.h"
#include "shell/character/character.h"
#include "shell/face.h"
#include "shell/facechoicedialog.h"
#include "shell/facecreatordialog.h"
#include "shell/facemakerresource.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace facemaker_xvfb_tests {

using namespace dravo_test;
namespace fs = std::filesystem;

const char* kChildMarker = "DRAVO_FACEMAKER_XVFB_CHILD";
const char* kTitle = "Face maker probe";

void Settle(Shell& shell, int ms = 300) {
    RunUntilQuiet(shell, ms);
}

// A face chooser with every control, as the sign-in and player dialogs place theirs.
class ProbeChooser : public FaceChoiceDialog {
public:
    ProbeChooser() {
        SetPicture(3100242, 0);
        Center(0, 0);
    }
    int32_t GetFaceMakerButtonX() override { return 20; }
    int32_t GetFaceMakerButtonY() override { return 104; }
    int32_t GetDeleteButtonX() override { return 20; }
    int32_t GetDeleteButtonY() override { return 140; }
    int32_t GetTabsX() override { return 22; }
    int32_t GetTabsY() override { return 42; }
    int32_t GetTabSpacing() override { return 26; }
    int32_t GetFaceStripX() override { return 164; }
    int32_t GetFaceStripY() override { return 36; }
    int32_t GetVoiceX() override { return 14; }
    int32_t GetVoiceY() override { return 214; }
};

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/facemaker.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((fs::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width, image.height, image.rgb);
}

TEST(FaceMakerXvfb, ARandomFaceMadeSavedAndWornAtTheTable) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    TempDir faces;
    CardShellWindow run;
    CardShellWindowOptions options;
    options.beforeScan = [&faces] {
        SetFaceFolder(faces.Str());
        AddFaceArchives(FACE_ARCHIVE_BASE);
    };
    ASSERT_TRUE(run.Start(options));
    CardShell* shell = run.GetShell();
    Player* human = SignInTestHuman(*shell, "Sam");
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle));
    Settle(*shell);

    FMResourceManager* resources = OpenHeartsRoom()->GetFaceResourceManager();
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->HasResources());
    FaceCreatorDialog* dialog = OpenFaceCreatorDialog(resources, nullptr);
    ASSERT_NE(dialog, nullptr);
    Settle(*shell);
    Screenshot("facemaker_new_xvfb.tga");
    EXPECT_TRUE(dialog->GetFace()->IsAnyFeatureVisible());

    const auto before = EncodeFaceRecord(dialog->GetFace()->GetFace());
    ASSERT_TRUE(run.ClickWhenReady(dialog->GetButton(FACECREAT_RANDOM)));
    ASSERT_TRUE(run.RunUntil([&] { return EncodeFaceRecord(dialog->GetFace()->GetFace()) != before; }));
    dialog->GetRadioButtonGroup(FACECREAT_CATEGORY_GROUP)->SelectId(FACECREAT_CATEGORY_BASE + int{HAIR});
    Settle(*shell);
    Screenshot("facemaker_random_xvfb.tga");
    const FaceRecord made = dialog->GetFace()->GetFace();
    EXPECT_NE(made.m_anPiece[HAIR], 0);
    EXPECT_NE(made.m_anPiece[MOUTH], 0);
    dialog->GetRadioButtonGroup(FACECREAT_CATEGORY_GROUP)->SelectId(FACECREAT_CATEGORY_BASE + int{LEYE});
    Settle(*shell);
    Screenshot("facemaker_eyes_xvfb.tga");

    // Saved without a chooser open: the signed-in player wears it.
    ASSERT_TRUE(dialog->SaveFace(false));
    EXPECT_STREQ(dialog->m_szFile, "0000000.fac");
    EXPECT_EQ(human->GetGameSettings()->m_nType, PLAYER_HUMAN_CUSTOM_FACE);
    EXPECT_STREQ(human->GetFaceFile(), "0000000.fac");

    ASSERT_TRUE(run.ClickWhenReady(dialog->GetButton(FACECREAT_LOAD)));
    ASSERT_TRUE(run.RunUntil([&] { return dialog->GetLoadFaceDialog() != nullptr; }));
    Settle(*shell);
    Screenshot("facemaker_load_xvfb.tga");
    EXPECT_STREQ(dialog->GetLoadFaceDialog()->GetFaceStrip()->GetSelectedFile(), "0000000.fac");
    ASSERT_TRUE(run.ClickWhenReady(dialog->GetLoadFaceDialog()->GetButton(1)));
    ASSERT_TRUE(run.RunUntil([&] { return dialog->GetLoadFaceDialog() == nullptr; }));
    ASSERT_TRUE(run.ClickWhenReady(dialog->GetButton(FACECREAT_CLOSE)));
    EXPECT_TRUE(run.RunUntil([] { return GetFaceCreatorDialog() == nullptr; }));
    Settle(*shell);

    // A chooser lists the saved face beside the stock faces.
    {
        ProbeChooser chooser;
        chooser.Init();
        chooser.SelectFace(FACE_KIND_CUSTOM, 0, "0000000.fac", true);
        chooser.Open();
        Settle(*shell);
        EXPECT_TRUE(chooser.IsCustomFaceShown());
        Screenshot("facechoice_xvfb.tga");
        chooser.Hide();
    }
    Settle(*shell);

    // The seat's figure is built again and shows the new face at the table.
    human->CreateCharacter(-1, nullptr, true, false, false);
    ASSERT_NE(human->m_pCharacter, nullptr);
    Settle(*shell, 600);
    FaceCreatorFace* worn = human->m_pCharacter->GetFace();
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->IsAnyFeatureVisible());
    EXPECT_EQ(EncodeFaceRecord(worn->GetFace()), EncodeFaceRecord(made));
    Screenshot("facemaker_table_xvfb.tga");
}

}  // namespace facemaker_xvfb_tests
