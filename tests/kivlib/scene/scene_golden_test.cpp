// A small scene run frame by frame with a fake clock: a plane with a background picture, a
// view, a prop cycling its cels and an actor moving to a point. Frames at chosen ticks are
// compared with golden images under tests/kivlib/golden/ (written only when
// DRAVO_UPDATE_GOLDEN=1).
#include <string>

#include "kivlib/platform/framebuffer.h"
#include "tests/kivlib/scene/scenefixture.h"
#include "tests/support/golden.h"

namespace scene_golden_tests {

void CheckGolden(const FrameBuffer& fb, const std::string& name) {
    golden::Check(fb, name, "tests/kivlib/golden");
}

class SceneGolden : public scenefix::SceneTest {};

TEST_F(SceneGolden, SmallSceneFrames) {
    scenefix::SmallScene scene = BuildSmallScene();
    kivPlane* plane = scene.plane;
    kivProp* prop = scene.prop;
    kivActor* actor = scene.actor;

    VWindow* window = plane->GetWindow();
    FrameBuffer* fb = window->GetFrameBuffer();
    window->FlushDirtyRects();
    CheckGolden(*fb, "scene_t100");
    const int frames[] = {104, 108, 116};
    for (int t = 101; t <= 116; ++t) {
        Tick(t);
        plane->Doit();
        window->FlushDirtyRects();
        for (int f : frames)
            if (t == f) CheckGolden(*fb, "scene_t" + std::to_string(t));
    }
    EXPECT_EQ(prop->GetCel(), 1);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(actor->GetX(), 54);

    // A full redraw of the last frame gives the same picture as the dirty-rectangle updates.
    std::vector<uint8_t> updated = golden::ToTga(*fb);
    fb->FillRect(0, 0, 63, 47, 0xFF00FF00u, BLEND_OPAQUE);
    plane->Redraw();
    window->FlushDirtyRects();
    EXPECT_TRUE(golden::ToTga(*fb) == updated);
}

}  // namespace scene_golden_tests
