// The shell with its planes: the main plane, props ticking through the room's step, disposed
// planes going at the end of the step, and a room change emptying the main plane.
#include <gtest/gtest.h>

#include "kivlib/kivcycle.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"
#include "tests/kivlib/scene/scenefixture.h"
#include "tests/support/apptestfixture.h"

namespace kivshell_scene_tests {

using dravo_test::Headless;

// Builds a whole shell on the sandboxed application, with sprite 400 as the one resource for
// views. The tests drive it through Frame(), or call the shell directly where no step is needed.
class ShellSceneTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = false;
        m_app.m_poResourceManager = new ResourceManager("scene");
        spritefix::Bytes data = scenefix::SolidSprite({3}, 8, 8);
        m_app.m_poResourceManager->AddResource(
            new TSprite(kResTEX, 400, data.data(), int(data.size()), m_app.m_poResourceManager));
        SetTick(1000);
        m_shell = new kivShell(120, 90);
        m_shell->Init();
        // The plain window never activates; frames run steps once it has been active.
        g_bWindowHasBeenActive = true;
    }
    void TearDown() override {
        // The shell goes first, while the application and the display it was built on still stand.
        delete m_shell;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // A tick is 1/60 second. The + 2 rounds the milliseconds up: tick 1001 needs 16683.3 and gets
    // 16684, since 16683 would still fall short of that tick.
    static void SetTick(int64_t t) {
        Headless().m_clock.SetMilliseconds(static_cast<uint64_t>((t * 50 + 2) / 3));
    }
    void Frame(int64_t tick) {
        SetTick(tick);
        m_shell->Doit();
    }
    kivShell* m_shell = nullptr;
};

TEST_F(ShellSceneTest, RoomStepTicksPropsAndFlushesTheWindow) {
    kivPlane* main = m_shell->GetMainPlane();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(pApp->m_poWindow, main->GetWindow());
    auto* room = new kivRoom();
    room->Init();
    room->SetBackgroundColor(0, 0, 255);
    EXPECT_TRUE(main->IsShown());
    auto* prop = new kivProp();
    prop->InitView(400, 10, 10, 0, -1);
    prop->Show();
    prop->SetCycle(new kivCycleForward());
    // Nine steps on successive ticks move the cycler on to cel 2.
    Frame(1001);
    for (int64_t t = 1002; t <= 1009; ++t) Frame(t);
    EXPECT_EQ(prop->GetCel(), 2);
    FrameBuffer* fb = main->GetWindow()->GetFrameBuffer();
    // (50, 50) lies clear of the small sprite and shows the room's colour; (12, 12) lies on the
    // sprite.
    EXPECT_EQ(fb->GetPixelRow(50)[50], MakeOpaquePixel(0, 0, 255));
    EXPECT_EQ(fb->GetPixelRow(12)[12], prop->GetSprite()->GetPaletteEntry(1));
    // The shell's step flushes the window itself; no area is left waiting.
    EXPECT_EQ(main->GetWindow()->GetDirtyRectCount(), 0);

    auto* dialog = new kivPlane(false, main, 20, 20);
    dialog->SetBackgroundColor(1, 1, 1);
    dialog->Show();
    // Disposing only marks the plane. It stays in the list, and its pointer stays good, until the
    // next step ends.
    m_shell->DisposePlane(dialog);
    EXPECT_TRUE(m_shell->GetPlanes().Contains(dialog));
    Frame(1010);
    EXPECT_FALSE(m_shell->GetPlanes().Contains(dialog));
}

TEST_F(ShellSceneTest, RoomChangeEmptiesTheMainPlaneAndDropsUnplacedFeatures) {
    kivPlane* main = m_shell->GetMainPlane();
    new kivRoom();
    auto* placed = new kivView();
    placed->InitView(400, 0, 0, 0, -1);
    // Never given a plane, so it is reachable only through the list of unplaced features, which
    // the room change has to clear too.
    new kivView();
    auto* dialog = new kivPlane(true, main, 20, 20);
    dialog->Show();
    EXPECT_EQ(m_shell->GetModalPlane(), dialog);
    // Works at once, without a frame. The dialog goes as well: only the main plane remains, and
    // the modal plane is reset so that it does not point to the deleted dialog.
    m_shell->ChangeRoom(5);
    EXPECT_EQ(main->GetCast().Size(), 0);
    EXPECT_EQ(GetUnplacedFeatures().Size(), 0);
    EXPECT_EQ(m_shell->GetPlanes().Size(), 1);
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
}

}  // namespace kivshell_scene_tests
