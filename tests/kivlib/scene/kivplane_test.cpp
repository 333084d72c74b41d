// Planes: the title-bar drag, modal chains, hiding, backgrounds and the occluding redraw.
#include "kivlib/kivplane.h"

#include <string>

#include "kivlib/platform/framebuffer.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivplane_tests {

using scenefix::Event;

// Remembers every background fill as "name:left,top,right,bottom" (plane coordinates, inclusive).
class SpyPlane : public kivPlane {
public:
    SpyPlane(char name, kivPlane* parent, int w, int h, std::string* log)
        : kivPlane(false, parent, w, h), m_name(name), m_log(log) {}
    void FillBackground(int32_t l, int32_t t, int32_t r, int32_t b) override {
        *m_log += std::string(1, m_name) + ":" + std::to_string(l) + "," + std::to_string(t) + "," +
                  std::to_string(r) + "," + std::to_string(b) + " ";
        kivPlane::FillBackground(l, t, r, b);
    }
    char m_name;
    std::string* m_log;
};

class PlaneTest : public scenefix::SceneTest {};

TEST_F(PlaneTest, DragStripStartsDragsOnlyInChildPlanesAndStopsAtEdges) {
    kivPlane* main = MainPlane(200, 150);
    AddSprite(500, scenefix::SolidSprite({1}, 60, 40));
    auto* dialog = new kivPlane(false, main, 60, 40);
    dialog->SetPicture(500, 0);
    dialog->MoveTo(50, 50);
    dialog->Show();

    struct Case {
        kivPlane* plane;
        int x, y;
        bool drags;
    } cases[] = {{dialog, 10, 28, true},
                 {dialog, 10, 29, false},
                 {dialog, 56, 5, true},
                 {dialog, 57, 5, false},
                 {main, 10, 5, false}};
    for (const Case& c : cases) {
        kivEvent down = Event(EVENT_MOUSE_DOWN, c.x, c.y, MOD_LEFT_BUTTON);
        c.plane->HandleEvent(down);
        EXPECT_EQ(down.m_bClaimed, c.drags) << c.plane << " " << c.x << "," << c.y;
        kivEvent up = Event(EVENT_MOUSE_UP, c.x, c.y, MOD_LEFT_BUTTON);
        c.plane->HandleEvent(up);
    }

    // Drag right and down past the main plane's edges, then left and up past 0.
    kivEvent down = Event(EVENT_MOUSE_DOWN, 10, 10, MOD_LEFT_BUTTON);
    dialog->HandleEvent(down);
    kivEvent far = Event(EVENT_MOUSE_MOVE, 10 + 500, 10 + 500);
    dialog->HandleEvent(far);
    EXPECT_EQ(dialog->GetLeft(), 200 - 60);
    EXPECT_EQ(dialog->GetTop(), 150 - 40);
    kivEvent back = Event(EVENT_MOUSE_MOVE, 10 - 900, 10 - 900);
    dialog->HandleEvent(back);
    EXPECT_EQ(dialog->GetLeft(), 0);
    EXPECT_EQ(dialog->GetTop(), 0);
    kivEvent up = Event(EVENT_MOUSE_UP, 0, 0, MOD_LEFT_BUTTON);
    dialog->HandleEvent(up);
    EXPECT_TRUE(up.m_bClaimed);
}

TEST_F(PlaneTest, ModalChainSurvivesHidingOutOfOrder) {
    kivPlane* main = MainPlane();
    auto* first = new kivPlane(true, main, 20, 20);
    first->SetBackgroundColor(1, 1, 1);
    first->Show();
    auto* a = new kivPlane(true, main, 20, 20);
    auto* b = new kivPlane(true, main, 20, 20);
    a->Show();
    b->Show();
    EXPECT_EQ(m_shell->GetModalPlane(), b);
    a->Hide();
    EXPECT_EQ(m_shell->GetModalPlane(), b);
    b->Hide();
    EXPECT_EQ(m_shell->GetModalPlane(), first);
    first->Hide();
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
}

TEST_F(PlaneTest, HiddenPlaneRecordsMovesButDispatchesNothing) {
    kivPlane* main = MainPlane();
    auto* f = new kivFeature();
    f->SetPlane(main);
    f->InitAtSized(10, 10, 0, 0, 0, -1);
    f->Show();
    main->Hide();
    main->Hide();
    EXPECT_EQ(main->GetMouseX(), -1);
    kivEvent move = Event(EVENT_MOUSE_MOVE, 3, 4);
    main->HandleEvent(move);
    EXPECT_EQ(main->GetMouseX(), 3);
    EXPECT_EQ(main->GetMouseY(), 4);
    kivEvent down = Event(EVENT_MOUSE_DOWN, 3, 4, MOD_LEFT_BUTTON);
    main->HandleEvent(down);
    EXPECT_FALSE(f->IsPressed());
}

TEST_F(PlaneTest, BackgroundPictureOffsetPlacesThePlane) {
    kivPlane* main = MainPlane(800, 600);
    AddSprite(600, scenefix::SolidSprite({1}, 500, 400, 150, 80));
    AddSprite(601, scenefix::SolidSprite({1}, 30, 20));
    auto* placed = new kivPlane(false, main, 10, 10);
    placed->SetPicture(600, 0);
    EXPECT_EQ(placed->GetRect(), Rect(150, 80, 650, 480));
    auto* kept = new kivPlane(false, main, 10, 10);
    kept->MoveTo(7, 9);
    kept->SetPicture(601, 0);
    EXPECT_EQ(kept->GetRect(), Rect(7, 9, 37, 29));
    EXPECT_EQ(kept->GetOpaqueRect(), Rect(0, 0, 29, 20));
    EXPECT_EQ(kept->GetTrimmedRect(), Rect(0, 0, 30, 20));
    EXPECT_FALSE(kept->HasFeature(reinterpret_cast<kivFeature*>(kept->GetBackground())));

    VWindow* window = main->GetWindow();
    window->ClearDirtyRects();
    kept->SetPicture(601, 0);
    EXPECT_EQ(window->GetDirtyRectCount(), 0);
    kept->SetPicture(0, 0);
    EXPECT_EQ(kept->GetBackground(), nullptr);
}

TEST_F(PlaneTest, OpaquePlaneStopsTheRedrawAndHandsDownOnlyTheBands) {
    std::string log;
    auto* main = new SpyPlane('m', nullptr, 100, 80, &log);
    main->SetBackgroundColor(10, 20, 30);
    main->Show();
    m_shell->SetMainPlane(main);
    auto* dialog = new SpyPlane('d', main, 40, 30, &log);
    dialog->SetBackgroundColor(200, 0, 0);
    dialog->MoveTo(20, 20);
    dialog->Show();

    VWindow& window = *main->GetWindow();
    InvalidateWindowArea(window, Rect(25, 25, 35, 35));
    EXPECT_EQ(log, "d:5,5,14,14 ");
    log.clear();

    // Overlapping the dialog's left edge: the band outside goes to the main plane first.
    InvalidateWindowArea(window, Rect(10, 25, 30, 35));
    EXPECT_EQ(log, "m:10,25,19,34 d:0,5,9,14 ");
    log.clear();

    // Covering the whole dialog: four bands, then the dialog.
    InvalidateWindowArea(window, Rect(10, 10, 70, 60));
    EXPECT_EQ(log, "m:10,10,69,19 m:10,20,19,49 m:60,20,69,49 m:10,50,69,59 d:0,0,39,29 ");
    log.clear();

    // Outside the dialog only the main plane draws.
    InvalidateWindowArea(window, Rect(0, 0, 5, 5));
    EXPECT_EQ(log, "m:0,0,4,4 ");

    FrameBuffer* fb = window.GetFrameBuffer();
    EXPECT_EQ(fb->GetPixelRow(30)[30], MakeOpaquePixel(200, 0, 0));
    EXPECT_EQ(fb->GetPixelRow(15)[15], MakeOpaquePixel(10, 20, 30));
}

TEST_F(PlaneTest, EqualPrioritiesDrawLaterAddedUnderneath) {
    kivPlane* main = MainPlane(40, 30);
    AddSprite(700, scenefix::SolidSprite({1, 1}, 10, 10));
    kivView* first = NewView<kivView>(main, 700, 5, 5);
    kivView* second = NewView<kivView>(main, 700, 8, 8);
    second->SetLoop(1);
    InvalidateWindowArea(*main->GetWindow(), Rect(0, 0, 40, 30));
    FrameBuffer* fb = main->GetWindow()->GetFrameBuffer();
    TSprite* sprite = first->GetSprite();
    // Palette index 1 is loop 0's colour, index 2 loop 1's.
    EXPECT_EQ(fb->GetPixelRow(10)[10], sprite->GetPaletteEntry(1));
    EXPECT_EQ(fb->GetPixelRow(16)[16], sprite->GetPaletteEntry(2));
}

TEST_F(PlaneTest, PrintPlaneDrawsIntoItsOwnWhiteCanvas) {
    kivPlane* main = MainPlane(40, 30);
    AddSprite(800, scenefix::SolidSprite({1}, 4, 4));
    auto* page = new kivPrintPlane(20, 10);
    EXPECT_TRUE(page->IsShown());
    ASSERT_NE(page->GetWindow(), main->GetWindow());
    kivView* view = NewView<kivView>(page, 800, 2, 2);
    page->GetWindow()->FlushDirtyRects();
    main->GetWindow()->ClearDirtyRects();
    FrameBuffer* canvas = page->GetWindow()->GetFrameBuffer();
    EXPECT_EQ(canvas->GetPixelRow(0)[0], MakeOpaquePixel(255, 255, 255));
    EXPECT_EQ(canvas->GetPixelRow(3)[3], view->GetSprite()->GetPaletteEntry(1));
    EXPECT_EQ(main->GetWindow()->GetDirtyRectCount(), 0);
}

}  // namespace kivplane_tests
