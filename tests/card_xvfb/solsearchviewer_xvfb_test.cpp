// The search viewer in the real SDL window on an X server, over a card table: the Four Seasons
// viewer opened with its launcher and stepped with a click on Next. The screenshot goes to the
// build folder as solsearchviewer_next_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Card/solitaire/solsearchviewer.h"
#include "kivlib/kivbutton.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace solsearchviewer_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SOLSEARCHVIEWER_XVFB_CHILD";
const char* kTitle = "Search viewer probe";

TEST(SolSearchViewerXvfb, TheFourSeasonsViewerSteppedWithNext) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    CardShellWindow run;
    ASSERT_TRUE(run.Start(CardShellWindowOptions()));
    Player* human = SignInTestHuman(*run.GetShell(), "Sam");
    human->GetGameSettings()->m_nPace = 0;
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle, 20000));
    // The launcher's last button is All; Next lies 100 pixels to its left, made the same.
    kivButton* all = OpenFourSeasonsViewerWithDeal();
    ASSERT_NE(all, nullptr);
    FourSeasonsSearchState& model = *FourSeasonsDisplay::s_pViewed;
    ASSERT_EQ(model.state.numMoves, 0);
    RunUntilQuiet(*run.GetShell(), 300);
    const int left = (1024 - 800) / 2, top = (768 - 600) / 2;
    Xdotool({"mousemove",
             std::to_string(left + all->GetX() - 100 + all->GetCelOffsetX() + all->GetWidth() / 2),
             std::to_string(top + all->GetY() + all->GetCelOffsetY() + all->GetHeight() / 2), "click", "1"});
    ASSERT_TRUE(run.RunUntil([&] { return model.state.numMoves == 1; }));
    RunUntilQuiet(*run.GetShell(), 300);
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/viewer.xwd", image));
    EXPECT_EQ(image.width, 800);
    WriteTga(
        (std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "solsearchviewer_next_xvfb.tga").string(),
        image.width, image.height, image.rgb);
    CloseFourSeasonsViewer();
    RunUntilQuiet(*run.GetShell(), 300);
}

}  // namespace solsearchviewer_xvfb_tests
