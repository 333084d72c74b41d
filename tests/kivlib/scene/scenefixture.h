// A headless scene for the plane, feature, view and animation tests: a shell whose game time
// the test sets, a resource manager holding hand-made sprites, and planes to put things in.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"
#include "tests/kivlib/platform/spritefixture.h"
#include "tests/support/testplatform.h"

namespace scenefix {

class TestShell : public kivShell {
public:
    TestShell() : kivShell(200, 150) {}
    void SetGameTime(int32_t t) { m_nGameTime = t; }
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    void ClearQuit() { m_bQuit = false; }
};

// A sprite of one colour per loop: loop l has cels[l] cels of w x h, palette index 1 + l.
inline spritefix::Bytes SolidSprite(const std::vector<int>& cels, int w, int h, int originX = 0,
                                    int originY = 0) {
    std::vector<std::vector<spritefix::Cel>> loops;
    for (size_t l = 0; l < cels.size(); ++l) {
        std::vector<spritefix::Cel> loop;
        for (int c = 0; c < cels[l]; ++c) {
            spritefix::Cel cel{w, originX, originY, {}};
            for (int y = 0; y < h; ++y) cel.rows.push_back(spritefix::Rec(8, w, {int(1 + l)}));
            loop.push_back(cel);
        }
        loops.push_back(loop);
    }
    return spritefix::MakeSprite(loops);
}

// A 64 x 48 background: 8-pixel stripes of palette 40 and 60, with a frame of palette 200.
inline spritefix::Bytes Background() {
    spritefix::Cel cel{64, 0, 0, {}};
    for (int y = 0; y < 48; ++y) {
        if (y == 0 || y == 47) {
            cel.rows.push_back(spritefix::Rec(8, 64, {200}));
            continue;
        }
        spritefix::Bytes row = spritefix::Rec(8, 1, {200});
        for (int x = 1; x < 63; x += 31)
            row = spritefix::Cat({row, spritefix::Rec(8, 31, {(y / 8) % 2 ? 40 : 60})});
        cel.rows.push_back(spritefix::Cat({row, spritefix::Rec(8, 1, {200})}));
    }
    return spritefix::MakeSprite({{cel}});
}

// A diamond-ish marker: transparent corners around a solid core, one cel per colour.
inline spritefix::Bytes Marker(std::initializer_list<int> colours) {
    std::vector<spritefix::Cel> cels;
    for (int c : colours) {
        spritefix::Cel cel{6, 0, 0, {}};
        cel.rows.push_back(
            spritefix::Cat({spritefix::Rec(1, 2), spritefix::Rec(8, 2, {c}), spritefix::Rec(1, 2)}));
        for (int y = 0; y < 4; ++y) cel.rows.push_back(spritefix::Rec(8, 6, {c}));
        cel.rows.push_back(
            spritefix::Cat({spritefix::Rec(1, 2), spritefix::Rec(8, 2, {c}), spritefix::Rec(1, 2)}));
        cels.push_back(cel);
    }
    return spritefix::MakeSprite({cels});
}

// The small scene: a plane with a background picture, a view, a prop cycling its cels and an
// actor moving to a point.
struct SmallScene {
    kivPlane* plane = nullptr;
    kivProp* prop = nullptr;
    kivActor* actor = nullptr;
};

inline kivEvent Event(int type, int x, int y, int mods = 0) {
    kivEvent e;
    e.m_nType = type;
    e.m_nX = x;
    e.m_nY = y;
    e.m_nModifiers = mods;
    return e;
}

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        m_app = new VApplication(dravo_test::Headless());
        m_resources = new ResourceManager("scene");
        m_app->m_poResourceManager = m_resources;
        m_shell = new TestShell();
    }
    void TearDown() override {
        // Planes leave the shell's list as they go; the newest first.
        kivList& planes = m_shell->GetPlanes();
        while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
        delete m_shell;
        delete m_app;
    }
    // Runs the scene on another platform: a new application object on it, same resources.
    void MoveApplicationTo(plat::Platform& platform) {
        m_app->m_poResourceManager = nullptr;
        delete m_app;
        m_app = new VApplication(platform);
        m_app->m_poResourceManager = m_resources;
    }
    void AddSprite(int number, const spritefix::Bytes& data) {
        m_resources->AddResource(new TSprite(kResTEX, number, data.data(), int(data.size()), m_resources));
    }
    // A shown top-level plane with a plain background, made the shell's main plane.
    kivPlane* MainPlane(int w = 200, int h = 150) {
        auto* plane = new kivPlane(false, nullptr, w, h);
        plane->SetBackgroundColor(0, 0, 0);
        plane->Show();
        m_shell->SetMainPlane(plane);
        return plane;
    }
    template <class T>
    T* NewView(kivPlane* plane, int view, int x, int y, int priority = 0) {
        auto* v = new T();
        v->SetPlane(plane);
        v->InitView(view, x, y, priority, -1);
        v->Show();
        return v;
    }
    void Tick(int32_t t) { m_shell->SetGameTime(t); }
    // Builds the small scene on a new top-level plane at game time 100.
    SmallScene BuildSmallScene() {
        AddSprite(900, Background());
        AddSprite(901, Marker({120}));
        AddSprite(902, Marker({10, 90, 170}));
        AddSprite(903, Marker({250}));
        Tick(100);
        SmallScene scene;
        scene.plane = new kivPlane(false, nullptr, 64, 48);
        m_shell->SetMainPlane(scene.plane);
        scene.plane->SetPicture(900, 0);
        scene.plane->Show();
        NewView<kivView>(scene.plane, 901, 4, 4, 1);
        scene.prop = NewView<kivProp>(scene.plane, 902, 29, 20, 2);
        scene.prop->SetCycle(new kivCycleForward());
        scene.actor = NewView<kivActor>(scene.plane, 903, 4, 38, 3);
        scene.actor->SetMotion(new kivMotionTo(nullptr, 54, 4, false));
        return scene;
    }

    TestShell* m_shell = nullptr;
    VApplication* m_app = nullptr;
    ResourceManager* m_resources = nullptr;
};

}  // namespace scenefix
