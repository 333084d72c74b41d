// A sample of every font number of the font table in the real 800x600 SDL window on an X
// server, drawn with the fonts baked into the program folder's main archive. The test runs
// itself again below xvfb-run, reads the window back with xwd (the screenshot, written as
// fonttable_xvfb.tga in the build folder) and compares it with the frame buffer. Skips where
// xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <memory>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/realwindow.h"
#include "tests/support/xvfb.h"

namespace fonttable_xvfb_tests {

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
    PrepareRealWindow(kTitle);
    UseBuiltFonts();
    kivPlane* plane = NewRealWindowPlane(800, 600, 30, 92, 52);
    m_shell->SetMainPlane(plane);
    textfix::AddFontSamples(plane);
    VWindow* window = plane->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    window->FlushDirtyRects();
    PumpFor(platform->GetDisplay(), 300);

    // The samples themselves are checked headless (TextGolden); here the window shows them.
    XwdImage image;
    ExpectWindowShowsFrameBuffer(kTitle, BuildFolderFile("fonttable_xvfb.tga"), *window->GetFrameBuffer(),
                                 800, 600, image);

    // The planes and their window, and the application, go before the platform.
    DeleteAllPlanes(*m_shell);
    MoveApplicationTo(dravo_test::Headless());
}

}  // namespace fonttable_xvfb_tests
