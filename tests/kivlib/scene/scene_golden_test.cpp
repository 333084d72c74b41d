// A small scene run frame by frame with a fake clock: a plane with a background picture, a
// view, a prop cycling its cels and an actor moving to a point. Frames at chosen ticks are
// compared with golden images under tests/kivlib/golden/ (written only when
// DRAVO_UPDATE_GOLDEN=1).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/platform/framebuffer.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace {

using spritefix::Cel;
using spritefix::Rec;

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

// A 64 x 48 background: 8-pixel stripes of palette 40 and 60, with a frame of palette 200.
spritefix::Bytes Background() {
    Cel cel{64, 0, 0, {}};
    for (int y = 0; y < 48; ++y) {
        if (y == 0 || y == 47) {
            cel.rows.push_back(Rec(8, 64, {200}));
            continue;
        }
        spritefix::Bytes row = Rec(8, 1, {200});
        for (int x = 1; x < 63; x += 31) row = spritefix::Cat({row, Rec(8, 31, {(y / 8) % 2 ? 40 : 60})});
        cel.rows.push_back(spritefix::Cat({row, Rec(8, 1, {200})}));
    }
    return spritefix::MakeSprite({{cel}});
}

// A diamond-ish marker: transparent corners around a solid core, one cel per colour.
spritefix::Bytes Marker(std::initializer_list<int> colours) {
    std::vector<Cel> cels;
    for (int c : colours) {
        Cel cel{6, 0, 0, {}};
        cel.rows.push_back(spritefix::Cat({Rec(1, 2), Rec(8, 2, {c}), Rec(1, 2)}));
        for (int y = 0; y < 4; ++y) cel.rows.push_back(Rec(8, 6, {c}));
        cel.rows.push_back(spritefix::Cat({Rec(1, 2), Rec(8, 2, {c}), Rec(1, 2)}));
        cels.push_back(cel);
    }
    return spritefix::MakeSprite({cels});
}

class SceneGolden : public scenefix::SceneTest {};

TEST_F(SceneGolden, SmallSceneFrames) {
    AddSprite(900, Background());
    AddSprite(901, Marker({120}));
    AddSprite(902, Marker({10, 90, 170}));
    AddSprite(903, Marker({250}));

    Tick(100);
    auto* plane = new kivPlane(false, nullptr, 64, 48);
    m_shell->SetMainPlane(plane);
    plane->SetPicture(900, 0);
    plane->Show();
    NewView<kivView>(plane, 901, 4, 4, 1);
    auto* prop = NewView<kivProp>(plane, 902, 29, 20, 2);
    prop->SetCycle(new kivCycleForward());
    auto* actor = NewView<kivActor>(plane, 903, 4, 38, 3);
    actor->SetMotion(new kivMotionTo(nullptr, 54, 4, false));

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
