// Planes: the title-bar drag, modal chains, hiding, backgrounds and the occluding redraw.
#include "kivlib/kivplane.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kivlib/kivcover.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/spriteimage.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivplane_tests {

using scenefix::Event;

// Remembers every background fill as "name:left,top,right,bottom" (plane coordinates, inclusive).
class SpyPlane : public kivPlane {
public:
    // The log is borrowed, not copied: the string must stay alive for as long as the plane may
    // still be redrawn.
    SpyPlane(char name, kivPlane* parent, int w, int h, std::string* log)
        : kivPlane(false, parent, w, h), m_name(name), m_log(log) {}
    // Notes the fill first, then lets the base class paint, so a test can check both the order of
    // the fills and the resulting pixels. Each entry ends in a space, which the expected strings
    // must include.
    void FillBackground(int32_t l, int32_t t, int32_t r, int32_t b) override {
        *m_log += std::string(1, m_name) + ":" + std::to_string(l) + "," + std::to_string(t) + "," +
                  std::to_string(r) + "," + std::to_string(b) + " ";
        kivPlane::FillBackground(l, t, r, b);
    }
    char m_name;
    // Several planes may share one string; that is what makes the order of fills between planes
    // visible.
    std::string* m_log;
};

class PlaneTest : public scenefix::SceneTest {};

// Tries presses on both sides of the strip's limits, then one long drag against the main plane's
// edges. Event points are relative to the plane that receives them.
TEST_F(PlaneTest, DragStripStartsDragsOnlyInChildPlanesAndStopsAtEdges) {
    kivPlane* main = MainPlane(200, 150);
    AddSprite(500, scenefix::SolidSprite({1}, 60, 40));
    auto* dialog = new kivPlane(false, main, 60, 40);
    dialog->SetPicture(500, 0);
    dialog->MoveTo(50, 50);
    dialog->Show();

    // The dialog is 60 by 40. A press starts a drag down to y = 28 but not at 29, and across to x
    // = 56 but not at 57. The main plane has no parent, so a press near its top is left unclaimed.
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
        // The release ends a drag that the press may have begun, so that the next case does not
        // start with one still running.
        kivEvent up = Event(EVENT_MOUSE_UP, c.x, c.y, MOD_LEFT_BUTTON);
        c.plane->HandleEvent(up);
    }

    // Drag right and down past the main plane's edges, then left and up past 0.
    kivEvent down = Event(EVENT_MOUSE_DOWN, 10, 10, MOD_LEFT_BUTTON);
    dialog->HandleEvent(down);
    // The jump is far longer than the room available, so only the clamp decides the result: left
    // stops at 200 - 60 = 140 and top at 150 - 40 = 110, keeping the whole dialog inside.
    kivEvent far = Event(EVENT_MOUSE_MOVE, 10 + 500, 10 + 500);
    dialog->HandleEvent(far);
    EXPECT_EQ(dialog->GetLeft(), 200 - 60);
    EXPECT_EQ(dialog->GetTop(), 150 - 40);
    kivEvent back = Event(EVENT_MOUSE_MOVE, 10 - 900, 10 - 900);
    dialog->HandleEvent(back);
    EXPECT_EQ(dialog->GetLeft(), 0);
    EXPECT_EQ(dialog->GetTop(), 0);
    // The release is claimed because the drag is still active after both clamped moves; reaching
    // an edge does not end it.
    kivEvent up = Event(EVENT_MOUSE_UP, 0, 0, MOD_LEFT_BUTTON);
    dialog->HandleEvent(up);
    EXPECT_TRUE(up.m_bClaimed);
}

// Three modal planes are shown in turn, then the middle one is hidden first. Hiding a must leave b
// modal, and hiding b must then skip a, which is already hidden, and return to first. Simply
// restoring the plane that was modal before b would bring back a.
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

// A hidden plane still has to keep its mouse position up to date, while its features get no press.
TEST_F(PlaneTest, HiddenPlaneRecordsMovesButDispatchesNothing) {
    kivPlane* main = MainPlane();
    auto* f = new kivFeature();
    f->SetPlane(main);
    f->InitAtSized(10, 10, 0, 0, 0, -1);
    f->Show();
    main->Hide();
    // The second call checks that hiding a plane that is already hidden does no harm.
    main->Hide();
    // No move has been recorded yet, so the position reads -1; the move event below replaces it
    // although the plane is hidden.
    EXPECT_EQ(main->GetMouseX(), -1);
    kivEvent move = Event(EVENT_MOUSE_MOVE, 3, 4);
    main->HandleEvent(move);
    EXPECT_EQ(main->GetMouseX(), 3);
    EXPECT_EQ(main->GetMouseY(), 4);
    kivEvent down = Event(EVENT_MOUSE_DOWN, 3, 4, MOD_LEFT_BUTTON);
    main->HandleEvent(down);
    EXPECT_FALSE(f->IsPressed());
}

// A picture with an offset moves the plane as well as sizing it: 150 + 500 = 650 and 80 + 400 =
// 480 give the right and bottom sides. A picture without one changes only the size, so the plane
// moved to 7, 9 stays there and ends at 37, 29.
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
    // Both of these rects are in the plane's own coordinates, so its position 7, 9 does not show
    // in them. The opaque one is a column narrower than the trimmed one, 29 against 30.
    EXPECT_EQ(kept->GetOpaqueRect(), Rect(0, 0, 29, 20));
    EXPECT_EQ(kept->GetTrimmedRect(), Rect(0, 0, 30, 20));
    // The background is kept apart from the plane's features. The cast only supplies its address
    // for the lookup.
    EXPECT_FALSE(kept->HasFeature(reinterpret_cast<kivFeature*>(kept->GetBackground())));

    VWindow* window = main->GetWindow();
    // Emptied here so that the count below reflects the repeated SetPicture alone: setting the
    // same picture again must not ask for a redraw.
    window->ClearDirtyRects();
    kept->SetPicture(601, 0);
    EXPECT_EQ(window->GetDirtyRectCount(), 0);
    kept->SetPicture(0, 0);
    EXPECT_EQ(kept->GetBackground(), nullptr);
}

// Window areas are half-open while the logged fills are inclusive and relative to each plane, so
// every expected string converts between the two. The log is cleared after each step to keep the
// steps apart.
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
    // The area lies wholly in the dialog, which spans 20 to 60 across and 20 to 50 down, so the
    // main plane logs nothing. Less the dialog's origin, 25 to 35 becomes 5 to 14 inclusive.
    InvalidateWindowArea(window, Rect(25, 25, 35, 35));
    EXPECT_EQ(log, "d:5,5,14,14 ");
    log.clear();

    // Overlapping the dialog's left edge: the band outside goes to the main plane first.
    InvalidateWindowArea(window, Rect(10, 25, 30, 35));
    // The dialog starts at x = 20, which splits the area's 10 to 30: the main plane fills 10 to
    // 19, and the dialog its own columns 0 to 9.
    EXPECT_EQ(log, "m:10,25,19,34 d:0,5,9,14 ");
    log.clear();

    // Covering the whole dialog: four bands, then the dialog.
    InvalidateWindowArea(window, Rect(10, 10, 70, 60));
    // The top and bottom bands run the full width, 10 to 69; the left and right ones span only the
    // dialog's rows, 20 to 49. A changed way of splitting would alter this string even if the
    // pixels stayed right.
    EXPECT_EQ(log, "m:10,10,69,19 m:10,20,19,49 m:60,20,69,49 m:10,50,69,59 d:0,0,39,29 ");
    log.clear();

    // Outside the dialog only the main plane draws.
    InvalidateWindowArea(window, Rect(0, 0, 5, 5));
    EXPECT_EQ(log, "m:0,0,4,4 ");

    FrameBuffer* fb = window.GetFrameBuffer();
    // Rows come first, then columns. Point 30, 30 is inside the dialog and 15, 15 in the band
    // above it, so each must show its own plane's colour.
    EXPECT_EQ(fb->GetPixelRow(30)[30], MakeOpaquePixel(200, 0, 0));
    EXPECT_EQ(fb->GetPixelRow(15)[15], MakeOpaquePixel(10, 20, 30));
}

// The views cover 5 to 14 and 8 to 17 in both directions. At 10, 10 they overlap and the first
// view's colour must win; 16, 16 belongs to the second alone, which proves that it was drawn at
// all.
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

// Checks the result point by point instead of against fixed lists, so the cases do not depend on
// how the area is cut up. The scan from -1 to 31 includes a margin round the areas, which stay
// within 0 to 30.
TEST(PlaneCovers, SubtractRects) {
    struct Case {
        const char* what;
        Rect area;
        std::vector<Rect> covers;
    };
    const Case cases[] = {
        {"none", Rect(2, 3, 20, 18), {}},
        {"outside", Rect(2, 3, 20, 18), {Rect(20, 0, 25, 30), Rect(0, 18, 30, 25)}},
        {"all", Rect(2, 3, 20, 18), {Rect(0, 0, 25, 25)}},
        {"empty area", Rect(5, 5, 5, 9), {Rect(0, 0, 3, 3)}},
        {"a fan of cards", Rect(0, 0, 30, 30), {Rect(2, 4, 9, 12), Rect(6, 4, 13, 12), Rect(10, 4, 17, 12)}},
        {"rows of cards",
         Rect(0, 0, 30, 30),
         {Rect(2, 2, 9, 10), Rect(6, 2, 13, 10), Rect(2, 14, 9, 22), Rect(6, 14, 13, 22),
          Rect(20, 5, 35, 18)}},
        {"crossing", Rect(1, 1, 29, 29), {Rect(0, 10, 30, 14), Rect(10, 0, 14, 30), Rect(12, 12, 20, 20)}},
        {"edge to edge", Rect(0, 0, 30, 30), {Rect(0, 0, 10, 10), Rect(10, 10, 20, 20), Rect(20, 0, 30, 10)}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> parts = SubtractRects(c.area, c.covers);
        // Every point of the area lies in exactly one part when no cover holds it, else in none.
        for (int y = -1; y <= 31; ++y) {
            for (int x = -1; x <= 31; ++x) {
                auto inside = [&](const Rect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                };
                // Counting, where a plain yes or no would do for gaps, also catches parts that
                // overlap: such a point would give 2.
                int inParts = 0;
                for (const Rect& p : parts) inParts += inside(p);
                bool covered = false;
                for (const Rect& r : c.covers) covered = covered || inside(r);
                ASSERT_EQ(inParts, inside(c.area) && !covered ? 1 : 0) << c.what << " at " << x << "," << y;
            }
        }
        // An empty part holds no point, so the scan above cannot notice one.
        for (const Rect& p : parts) EXPECT_FALSE(p.IsEmpty()) << c.what;
    }
    // Parts with the same sides in neighbouring bands are one.
    EXPECT_EQ(
        SubtractRects(Rect(0, 0, 10, 10), {Rect(2, 2, 4, 5), Rect(2, 5, 4, 8)}),
        (std::vector<Rect>{Rect(0, 0, 10, 2), Rect(0, 2, 2, 8), Rect(4, 2, 10, 8), Rect(0, 8, 10, 10)}));
}

// The rows a cel overwrites whatever lies beneath: the longest stretch of them, which drawn
// over two backgrounds gives the same pixels.
TEST(PlaneCovers, OpaqueRowsOfACel) {
    using spritefix::Cat;
    using spritefix::Rec;
    // Rows 1 to 3, row 5 and rows 7 to 8 overwrite every pixel; rows 0, 4 and 6 let something of
    // the background through and break the stretches.
    const std::vector<spritefix::Bytes> rows = {
        Cat({Rec(1, 2), Rec(8, 4, {5})}),                        // transparent at the start
        Rec(8, 6, {5}),                                          // one run
        Rec(2, 6, {1, 2, 3, 4, 5, 6}),                           // indices
        Cat({Rec(8, 3, {9}), Rec(2, 3, {1, 2, 3})}),             // a run and indices
        Cat({Rec(2, 5, {1, 2, 3, 4, 5}), Rec(4, 1, {7, 200})}),  // ends half covered
        Rec(130, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}),
        Rec(14, 6, {1, 2, 3, 4, 5, 6}),  // lightened and darkened
        Rec(136, 6, {1, 2, 3}),
        Rec(8, 6, {4}),
    };
    const spritefix::Bytes data = spritefix::MakeSprite(
        {{spritefix::Cel{4, 0, 0, {Rec(8, 4, {1})}}},
         {spritefix::Cel{6, 0, 0, {rows[0], rows[4], rows[6]}}, spritefix::Cel{6, 0, 0, rows}}});
    // The arguments after the size are loop and cel. The longest stretch is rows 1 to 3, three
    // against one and two, and the bottom side is exclusive, hence 4.
    EXPECT_EQ(FindOpaqueRows(data.data(), data.size(), 1, 1), Rect(0, 1, 6, 4));
    EXPECT_EQ(FindOpaqueRows(data.data(), data.size(), 0, 0), Rect(0, 0, 4, 1));
    // This cel is built from rows 0, 4 and 6 only, so no row qualifies and the result is empty.
    EXPECT_TRUE(FindOpaqueRows(data.data(), data.size(), 1, 0).IsEmpty());
    const std::pair<int, int> missing[] = {{1, 2}, {2, 0}, {-1, 0}};
    for (auto [loop, cel] : missing)
        EXPECT_TRUE(FindOpaqueRows(data.data(), data.size(), loop, cel).IsEmpty()) << loop << "," << cel;
    // Cut short anywhere before the cel's last row: nothing, and no read past the end.
    for (size_t size = 0; size < data.size(); ++size) {
        // The copy holds exactly the shortened data, so a read past its end leaves the buffer,
        // where a memory checker can see it, instead of finding the remaining bytes.
        const std::vector<uint8_t> cut(data.begin(), data.begin() + std::ptrdiff_t(size));
        EXPECT_TRUE(FindOpaqueRows(cut.data(), cut.size(), 1, 1).IsEmpty()) << size;
    }

    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    // Draws the same cel over two backgrounds that differ in every channel. A row that comes out
    // equal in both took nothing from beneath, which confirms the expected rows independently of
    // FindOpaqueRows.
    FrameBuffer under(6, 9, 4, false), over(6, 9, 4, false);
    under.FillRect(0, 0, 5, 8, MakeOpaquePixel(10, 200, 30), BLEND_OPAQUE);
    over.FillRect(0, 0, 5, 8, MakeOpaquePixel(250, 20, 90), BLEND_OPAQUE);
    for (FrameBuffer* fb : {&under, &over})
        sprite.Draw(1, 1, *fb, Rect(0, 0, 6, 9), Rect(0, 0, 6, 9), 255, 1, false);
    for (int y = 0; y < 9; ++y) {
        const bool same = std::equal(under.GetPixelRow(y), under.GetPixelRow(y) + 6, over.GetPixelRow(y));
        // Rows 5, 7 and 8 are overwritten too, outside the longest stretch.
        EXPECT_EQ(same, y != 0 && y != 4 && y != 6) << "row " << y;
    }
}

// Under the rows that views drawing only their cel fill opaquely, the background picture is not
// drawn first, and the picture is the same as with the background drawn everywhere.
TEST_F(PlaneTest, BackgroundIsLeftOutUnderOpaqueRowsOfViews) {
    AddSprite(900, scenefix::Background());
    AddSprite(901, scenefix::Marker({120, 170}));
    auto* plane = new kivPlane(false, nullptr, 64, 48);
    m_shell->SetMainPlane(plane);
    plane->SetPicture(900, 0);
    plane->Show();
    // Overlapping, at the edge, faded and hidden: the first three cover 54 pixels.
    const std::vector<kivView*> views = {
        NewView<kivView>(plane, 901, 4, 4, 1),   NewView<kivView>(plane, 901, 7, 6, 2),
        NewView<kivView>(plane, 901, 61, 20, 3), NewView<kivView>(plane, 901, 30, 30, 4),
        NewView<kivView>(plane, 901, 40, 10, 5),
    };
    views[1]->SetCel(1);
    // A faded view mixes with what lies beneath and a hidden one paints nothing, so the background
    // must still be drawn under both; neither adds to the 54 pixels.
    views[3]->SetAlpha(128);
    views[4]->Hide();
    VWindow& window = *plane->GetWindow();
    FrameBuffer& fb = *window.GetFrameBuffer();
    // Drawing still pending from the setup is done now, so that it cannot enter the measured
    // areas.
    window.FlushDirtyRects();
    const uint32_t drawnBefore = g_nDrawnArea;
    auto redraw = [&](bool onlyTheirCels, uint32_t& drawn) {
        for (kivView* view : views) view->SetDrawsOnlyItsCel(onlyTheirCels);
        // Green marks whatever the redraw fails to paint: background left out where no view fills
        // the gap would stay green and differ from the full picture. The counter is read after
        // this fill, so the fill itself is not measured.
        fb.FillRect(0, 0, 63, 47, 0xFF00FF00u, BLEND_OPAQUE);
        const uint32_t start = g_nDrawnArea;
        InvalidateWindowArea(window, Rect(0, 0, 64, 48));
        drawn = g_nDrawnArea - start;
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 48; ++y) pixels.insert(pixels.end(), fb.GetPixelRow(y), fb.GetPixelRow(y) + 64);
        return pixels;
    };
    uint32_t everywhere = 0, leftOut = 0;
    // The first pass draws the background everywhere and serves as the reference. The second must
    // give equal pixels, and the difference between the two counters is the background saved.
    const std::vector<uint32_t> whole = redraw(false, everywhere);
    EXPECT_TRUE(redraw(true, leftOut) == whole);
    EXPECT_EQ(everywhere - leftOut, 54u);
    // The counter is global, so its earlier value is put back for whatever reads it next.
    g_nDrawnArea = drawnBefore;
}

TEST_F(PlaneTest, PrintPlaneDrawsIntoItsOwnWhiteCanvas) {
    kivPlane* main = MainPlane(40, 30);
    AddSprite(800, scenefix::SolidSprite({1}, 4, 4));
    auto* page = new kivPrintPlane(20, 10);
    EXPECT_TRUE(page->IsShown());
    ASSERT_NE(page->GetWindow(), main->GetWindow());
    // The 4 by 4 view at 2, 2 covers 2 to 5, so 3, 3 shows its colour while 0, 0 keeps the white
    // of the page.
    kivView* view = NewView<kivView>(page, 800, 2, 2);
    page->GetWindow()->FlushDirtyRects();
    main->GetWindow()->ClearDirtyRects();
    FrameBuffer* canvas = page->GetWindow()->GetFrameBuffer();
    EXPECT_EQ(canvas->GetPixelRow(0)[0], MakeOpaquePixel(255, 255, 255));
    EXPECT_EQ(canvas->GetPixelRow(3)[3], view->GetSprite()->GetPaletteEntry(1));
    EXPECT_EQ(main->GetWindow()->GetDirtyRectCount(), 0);
}

}  // namespace kivplane_tests
