// A small scene run frame by frame with a fake clock: a plane with a background picture, a
// view, a prop cycling its cels and an actor moving to a point. Frames at chosen ticks are
// compared with golden images under tests/kivlib/golden/ (written only when
// DRAVO_UPDATE_GOLDEN=1).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace {

std::vector<uint8_t> ToTga(const FrameBuffer& fb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;
    out[12] = uint8_t(fb.GetWidth());
    out[13] = uint8_t(fb.GetWidth() >> 8);
    out[14] = uint8_t(fb.GetHeight());
    out[15] = uint8_t(fb.GetHeight() >> 8);
    out[16] = 32;
    out[17] = 0x20;
    for (int y = 0; y < fb.GetHeight(); ++y) {
        const uint8_t* row = fb.GetRow(y);
        out.insert(out.end(), row, row + fb.GetWidth() * 4);
    }
    return out;
}

void CheckGolden(const FrameBuffer& fb, const std::string& name) {
    std::string path = std::string(DRAVO_SOURCE_DIR) + "/tests/kivlib/golden/" + name + ".tga";
    std::vector<uint8_t> actual = ToTga(fb);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const char* update = std::getenv("DRAVO_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(actual.data()), std::streamsize(actual.size()));
            return;
        }
        ADD_FAILURE() << "missing golden image " << path << " (set DRAVO_UPDATE_GOLDEN=1 to write it)";
        return;
    }
    std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(expected.size(), actual.size()) << name;
    for (size_t i = 18; i < actual.size(); ++i) {
        if (expected[i] != actual[i]) {
            size_t pixel = (i - 18) / 4;
            ADD_FAILURE() << name << ": first difference at x " << pixel % size_t(fb.GetWidth()) << ", y "
                          << pixel / size_t(fb.GetWidth());
            return;
        }
    }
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
    std::vector<uint8_t> updated = ToTga(*fb);
    fb->FillRect(0, 0, 63, 47, 0xFF00FF00u, BLEND_OPAQUE);
    plane->Redraw();
    window->FlushDirtyRects();
    EXPECT_TRUE(ToTga(*fb) == updated);
}

}  // namespace
