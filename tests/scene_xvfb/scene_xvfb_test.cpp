// The small scene in the real SDL window on an X server: the test runs itself again below
// xvfb-run, steps the scene frame by frame, then reads the window back with xwd (the
// screenshot, also written as scene_xvfb.tga in the build folder) and compares it with the
// frame buffer. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/scenefixture.h"
#include "tests/support/realwindow.h"
#include "tests/support/xvfb.h"

namespace scene_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SCENE_XVFB_CHILD";
const char* kTitle = "Scene probe";

class SceneXvfb : public scenefix::SceneTest {};

TEST_F(SceneXvfb, SmallSceneShowsInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    MoveApplicationTo(*platform);
    PrepareRealWindow(kTitle);
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });

    scenefix::SmallScene scene = BuildSmallScene();
    SetPlaneWindowFactory(nullptr);
    VWindow* window = scene.plane->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    window->FlushDirtyRects();
    for (int t = 101; t <= 116; ++t) {
        Tick(t);
        scene.plane->Doit();
        window->FlushDirtyRects();
        PumpFor(platform->GetDisplay(), 20);
    }
    PumpFor(platform->GetDisplay(), 300);

    FrameBuffer* fb = window->GetFrameBuffer();
    XwdImage image;
    ExpectWindowShowsFrameBuffer(kTitle, BuildFolderFile("scene_xvfb.tga"), *fb, 64, 48, image);
    // The frame buffer holds the golden frame of the headless run.
    EXPECT_EQ(fb->GetPixelRow(21)[31] & 0xFFFFFF, scene.prop->GetSprite()->GetPaletteEntry(90) & 0xFFFFFF);

    // The planes and their window, and the application, go before the platform.
    DeleteAllPlanes(*m_shell);
    MoveApplicationTo(dravo_test::Headless());
}

}  // namespace scene_xvfb_tests
