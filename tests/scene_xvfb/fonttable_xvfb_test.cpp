// A sample of every font number of the font table in the real 800x600 SDL window on an X
// server, drawn with the fonts baked into the program folder's main archive. The test runs
// itself again below xvfb-run, reads the window back with xwd (the screenshot, written as
// fonttable_xvfb.tga in the build folder) and compares it with the frame buffer. Skips where
// xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/bytes.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_FONTTABLE_XVFB_CHILD";
const char* kTitle = "Font table";

class FontTableXvfb : public textfix::TextTest {};

TEST_F(FontTableXvfb, EveryFontNumberDrawsInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    MoveApplicationTo(*platform);
    signal(SIGCHLD, SIG_DFL);
    g_bFullScreenSwitch = false;
    g_sAppTitle = kTitle;
    UseBuiltFonts();
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
    auto* plane = new kivPlane(false, nullptr, 800, 600);
    SetPlaneWindowFactory(nullptr);
    plane->SetBackgroundColor(30, 92, 52);
    plane->Show();
    m_shell->SetMainPlane(plane);
    textfix::AddFontSamples(plane);
    VWindow* window = plane->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    window->FlushDirtyRects();
    PumpFor(platform->GetDisplay(), 300);

    // The samples themselves are checked headless (TextGolden); here the window shows them.
    FrameBuffer* fb = window->GetFrameBuffer();
    dravo_test::TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/fonts.xwd", image));
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "fonttable_xvfb.tga").string(),
             image.width, image.height, image.rgb);
    ASSERT_GE(image.width, 800);
    ASSERT_GE(image.height, 600);
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t expected = fb->GetPixelRow(y)[x] & 0xFFFFFF;
            if (image.rgb[size_t(y) * size_t(image.width) + size_t(x)] != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);

    // The planes and their window, and the application, go before the platform.
    kivList& planes = m_shell->GetPlanes();
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
    MoveApplicationTo(dravo_test::Headless());
}

}  // namespace
