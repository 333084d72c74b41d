// The card tutorial panel and the Hearts tutorial's first lesson in the real SDL window on an X
// server, driven with xdotool: the panel opened under the pointer with a topic's box, then the
// lesson's lines spoken by North and its end passed with a click on Next. Screenshots in the
// build folder: cardtutorial_panel_xvfb.tga, heartstutorial_lesson1_xvfb.tga and
// heartstutorial_lesson2_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "Card/cardtutorial.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivplane.h"
#include "shell/player.h"
#include "shell/tutorial.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace heartstutorial_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_HEARTS_TUTORIAL_XVFB_CHILD";
const char* kTitle = "Hearts tutorial probe";
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 84;
// The Next button's middle.
constexpr int kNextX = 758;
constexpr int kNextY = 584;

void MoveTo(int x, int y) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y)});
}

void ClickAt(int x, int y) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y), "click", "1"});
}

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/tutorial.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

TEST(HeartsTutorialXvfb, ThePanelAndTheFirstLessonClickedThrough) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    CardShellWindow run;
    ASSERT_TRUE(run.Start());
    CardShell* shell = run.GetShell();
    SignInTestHuman(*shell, "Sam");
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && GetCardTutorialDialog() != nullptr; }, kTitle));
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});

    // The panel opens under the pointer; a caption opens its topic beside it.
    CardTutorialDialog* panel = GetCardTutorialDialog();
    MoveTo(60, 20);
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return panel->IsExpanded(); }, 5000));
    CardTutorialTitle* caption = panel->GetCaption(1);
    MoveTo(caption->GetX() + 20, caption->GetY() + 6);
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return panel->GetInfoBox()->GetTopic() == 1; }, 5000));
    EXPECT_TRUE(panel->GetInfoBox()->IsShown());
    RunUntilQuiet(*shell, 300);
    Screenshot("cardtutorial_panel_xvfb.tga");
    MoveTo(500, 300);

    // The first lesson: North speaks its three lines, then the lesson waits for Next.
    ASSERT_TRUE(OpenHeartsRoom()->StartTutorial());
    Tutorial* tutorial = OpenHeartsRoom()->GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(panel->IsShown()) << "the panel hides during the lesson";
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return tutorial->IsFlashing(TUTORIAL_NEXT); }, 60000));
    EXPECT_EQ(tutorial->GetCurrentItemId(), 1);
    EXPECT_EQ(tutorial->GetCurrentRow(), 3);
    RunUntilQuiet(*shell, 300);
    Screenshot("heartstutorial_lesson1_xvfb.tga");

    ClickAt(kNextX, kNextY);
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return tutorial->GetCurrentItemId() == 2; }, 5000));
    // The trick-taking lesson's table: seven cards each, face up.
    ASSERT_TRUE(RunUntil(
        *shell, [&] { return OpenHeartsState()->GetPlayerCardPlayed(HEARTS_EAST) != EMPTY_CARD; }, 60000));
    RunUntilQuiet(*shell, 300);
    Screenshot("heartstutorial_lesson2_xvfb.tga");
}

}  // namespace heartstutorial_xvfb_tests
