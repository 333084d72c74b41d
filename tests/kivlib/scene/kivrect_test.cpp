// Rectangle features: fill and border colours, partial redraws, the diagonal of line mode and
// the four-edged frame.
#include "kivlib/kivrect.h"

#include <functional>
#include <set>
#include <utility>

#include "kivlib/kivtext.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivrect_tests {

// Panel() gives the plane these same three bytes. The two must change together, or Marked() would
// report the whole plane. The top byte is zero because At() masks it off.
constexpr uint32_t kBack = 0x00203040;  // frame-buffer pixel 0xRRGGBB of the plane's colour

// A test builds a plane with Panel(), puts a shape on it with Add(), draws with Render() and reads
// pixels back with At() or Marked(). The plane deletes what is in its cast, so tests keep plain
// pointers and need not delete the shapes.
class RectTest : public scenefix::SceneTest {
protected:
    kivPlane* Panel() {
        kivPlane* plane = MainPlane(40, 30);
        plane->SetBackgroundColor(0x20, 0x30, 0x40);
        return plane;
    }
    // T needs SetPlane, InitAtSized and Show, which kivRect, FourSidedRect and kivText have. The
    // size comes before the place in the arguments: Add(plane, 6, 4, 2, 3) is 6 wide and 4 high at
    // (2, 3).
    template <class T>
    T* Add(kivPlane* plane, int w, int h, int x, int y) {
        auto* r = new T();
        r->SetPlane(plane);
        r->InitAtSized(w, h, x, y, 5, -1);
        r->Show();
        return r;
    }
    // Redraw alone is not enough: the flush brings the queued areas up to date before the pixels
    // are read. The result refers to the window's own buffer and is no copy, so read a pixel
    // before drawing the next change.
    FrameBuffer& Render(kivPlane* plane) {
        plane->Redraw();
        plane->GetWindow()->FlushDirtyRects();
        return *plane->GetWindow()->GetFrameBuffer();
    }
    // Drops the high byte, so a pixel 0xFF203040 compares equal to kBack.
    static uint32_t At(const FrameBuffer& fb, int x, int y) { return fb.GetPixelRow(y)[x] & 0xFFFFFF; }
    // The pixels that differ from the plane's colour.
    static std::set<std::pair<int, int>> Marked(const FrameBuffer& fb) {
        // Holds (x, y) pairs. Something painted in exactly the plane's colour is not found, so
        // shapes under test need another colour.
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < fb.GetHeight(); ++y)
            for (int x = 0; x < fb.GetWidth(); ++x)
                if (At(fb, x, y) != kBack) out.insert({x, y});
        return out;
    }
};

TEST_F(RectTest, BlackTurnsTheFillOffButDrawsABlackBorder) {
    kivPlane* plane = Panel();
    auto* rect = Add<kivRect>(plane, 6, 4, 2, 3);
    uint32_t colour = 0;
    // A colour value holds red in its low byte, a frame-buffer pixel in its high one: 200, 10, 10
    // is stored as 0x0A0AC8 and drawn as 0xC80A0A.
    rect->SetFillColor(200, 10, 10);
    EXPECT_TRUE(rect->GetFillColor(colour));
    EXPECT_EQ(colour, 0x0A0AC8u);
    EXPECT_EQ(At(Render(plane), 4, 4), 0xC80A0Au);
    // As a fill, the value 0 means no fill: the getter returns false and the plane shows through.
    // For the border below, black is a colour like any other, and only RemoveBorder() takes it
    // away.
    rect->SetFillColorValue(0);
    EXPECT_FALSE(rect->GetFillColor(colour));
    EXPECT_EQ(At(Render(plane), 4, 4), kBack);
    rect->SetFillColor(0, 200, 0);
    EXPECT_EQ(At(Render(plane), 4, 4), 0x00C800u);

    EXPECT_FALSE(rect->GetBorderColor(colour));
    rect->SetBorderColor(0, 0, 0);
    EXPECT_TRUE(rect->GetBorderColor(colour));
    FrameBuffer& fb = Render(plane);
    // The rectangle covers columns 2 to 7 and rows 3 to 6, so (2, 3) and (7, 6) are opposite
    // corners of the border, while (4, 4) lies inside it and keeps the fill.
    EXPECT_EQ(At(fb, 2, 3), 0u);
    EXPECT_EQ(At(fb, 7, 6), 0u);
    EXPECT_EQ(At(fb, 4, 4), 0x00C800u);
    rect->RemoveBorder();
    EXPECT_FALSE(rect->GetBorderColor(colour));
}

TEST_F(RectTest, AStripRedrawFillsTheStripAndOnlyTheSideBordersInIt) {
    kivPlane* plane = Panel();
    auto* rect = Add<kivRect>(plane, 10, 10, 5, 5);
    rect->SetFillColorValue(0x0000FF);
    rect->SetBorderColorValue(0x00FF00);
    FrameBuffer& fb = Render(plane);
    // Wipes the 40 x 30 plane back to its colour, so that Marked() finds only what the next Draw()
    // paints. The corner (39, 29) is included, and the colour has red in the low byte, unlike
    // kBack.
    fb.FillRect(0, 0, 39, 29, 0xFF403020u, BLEND_OPAQUE);
    // The strip's bottom is exclusive: rows 8 to 10. The rectangle's top row 5 and bottom row 14
    // lie outside it, so the border shows only in columns 5 and 14.
    rect->Draw(Rect(0, 8, 40, 11));
    std::set<std::pair<int, int>> expected;
    for (int y = 8; y < 11; ++y)
        for (int x = 5; x < 15; ++x) expected.insert({x, y});
    EXPECT_EQ(Marked(fb), expected);
    EXPECT_EQ(At(fb, 5, 9), 0x00FF00u);
    EXPECT_EQ(At(fb, 14, 9), 0x00FF00u);
    EXPECT_EQ(At(fb, 8, 9), 0xFF0000u);
}

// Setting a rectangle or a text what it already has queues nothing to draw; a change queues
// its area.
TEST_F(RectTest, SettingWhatItAlreadyHasDrawsNothing) {
    kivPlane* plane = Panel();
    auto* rect = Add<kivRect>(plane, 6, 4, 2, 3);
    rect->SetFillColorValue(0x0000FF);
    auto* text = Add<kivText>(plane, 20, 10, 10, 12);
    // Settles the text's box at 20 x 10 first, so that the same calls in the cases below are true
    // repeats.
    text->SetWidth(20);
    text->SetHeight(10);
    const int32_t alignment = text->GetAlignment();
    Render(plane);
    VWindow* window = plane->GetWindow();
    // The cases share one rectangle and one text, and their changes add up. The repeats must come
    // first: once the place is (3, 3), setting (2, 3) would be a change.
    const struct {
        const char* what;
        std::function<void()> set;
        bool draws;
    } cases[] = {
        {"the rectangle's place", [&] { rect->SetPosition(2, 3); }, false},
        {"the rectangle's size", [&] { rect->SetSize(6, 4); }, false},
        {"the text's place", [&] { text->SetPosition(10, 12); }, false},
        {"the text's width", [&] { text->SetWidth(20); }, false},
        {"the text's height", [&] { text->SetHeight(10); }, false},
        {"the text's alignment", [&] { text->SetAlignment(alignment); }, false},
        {"a new place", [&] { rect->SetPosition(3, 3); }, true},
        {"a new size", [&] { rect->SetSize(7, 4); }, true},
        {"a new text place", [&] { text->SetPosition(11, 12); }, true},
        {"a new width", [&] { text->SetWidth(21); }, true},
        {"a new height", [&] { text->SetHeight(11); }, true},
        {"a new alignment", [&] { text->SetAlignment(ALIGN_RIGHT | ALIGN_TOP); }, true},
    };
    for (const auto& c : cases) {
        // Without this, an area queued by an earlier case would count for the next one.
        window->ClearDirtyRects();
        c.set();
        EXPECT_EQ(window->GetDirtyRectCount() > 0, c.draws) << c.what;
    }
    EXPECT_EQ(text->GetBoxWidth(), 21);
    EXPECT_EQ(text->GetWidth(), 21);
    // Place (3, 3) and size 7 x 4 give the exclusive right and bottom edges 10 and 7.
    EXPECT_EQ(rect->GetRect(), Rect(3, 3, 10, 7));
}

TEST_F(RectTest, LinesAndThinBorders) {
    struct Case {
        const char* name;
        int w, h;
        bool line, reversed;
        std::set<std::pair<int, int>> pixels;  // relative to the rect's corner (10, 10)
    };
    // A line includes both ends, so width 10 gives 11 pixels, 0 to 10. A border of width 6 gives
    // six, 0 to 5.
    std::set<std::pair<int, int>> run;
    for (int x = 0; x <= 10; ++x) run.insert({x, 0});
    std::set<std::pair<int, int>> thin;
    for (int x = 0; x < 6; ++x) thin.insert({x, 0});
    // The diagonal takes one pixel per step of the longer side and rounds halves up. For 4 x 2, x
    // = 1 gives y = 0.5, drawn at 1, and x = 3 gives 1.5, drawn at 2. For 1 x 3 the steps run down
    // y instead.
    const Case cases[] = {
        {"one-row border", 6, 1, false, false, thin},
        {"flat line", 10, 0, true, false, run},
        {"diagonal", 4, 2, true, false, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {"reversed", 4, 2, true, true, {{4, 0}, {3, 1}, {2, 1}, {1, 2}, {0, 2}}},
        {"steep", 1, 3, true, false, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        kivPlane* plane = Panel();
        auto* rect = Add<kivRect>(plane, c.w, c.h, 10, 10);
        rect->SetLineMode(c.line);
        rect->SetLineReversed(c.reversed);
        rect->SetBorderColorValue(0xFFFFFF);
        std::set<std::pair<int, int>> expected;
        for (auto [x, y] : c.pixels) expected.insert({x + 10, y + 10});
        EXPECT_EQ(Marked(Render(plane)), expected) << c.name;
    }
}

TEST_F(RectTest, FourSidedFrameLeavesItsOuterCornerEmpty) {
    kivPlane* plane = Panel();
    auto* frame = Add<FourSidedRect>(plane, 6, 4, 2, 2);
    // Without colours the edges show nothing.
    EXPECT_TRUE(Marked(Render(plane)).empty());
    // The order is left, top, right, bottom. The box spans 2 to 7 across and 2 to 5 down; the
    // right edge is drawn at x = 8 and the bottom one at y = 6, both just past the box.
    frame->SetColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FFFF);
    EXPECT_EQ(frame->GetEdge(1)->GetPriority(), 7);
    FrameBuffer& fb = Render(plane);
    EXPECT_EQ(At(fb, 2, 4), 0xFF0000u);  // left edge, red
    EXPECT_EQ(At(fb, 4, 2), 0x00FF00u);  // top edge
    EXPECT_EQ(At(fb, 8, 4), 0x0000FFu);  // right edge, just outside
    EXPECT_EQ(At(fb, 4, 6), 0xFFFF00u);  // bottom edge, high byte dropped
    EXPECT_EQ(At(fb, 8, 6), kBack);      // corner (right, bottom)
    // The left and top edges share their corner pixel.
    EXPECT_EQ(Marked(fb).size(), size_t(4 + 6 + 4 + 6 - 1));

    // The edges are features of their own and have to follow the frame's moves and its Hide().
    frame->SetPosition(20, 10);
    FrameBuffer& moved = Render(plane);
    EXPECT_EQ(At(moved, 20, 12), 0xFF0000u);
    EXPECT_EQ(At(moved, 2, 4), kBack);
    frame->Hide();
    EXPECT_TRUE(Marked(Render(plane)).empty());
}

TEST_F(RectTest, APlaneMayDeleteTheEdgesBeforeTheirFrame) {
    // The plane deletes its cast highest priority first: the edges go before their owner.
    kivPlane* plane = Panel();
    Add<FourSidedRect>(plane, 6, 4, 2, 2)->SetColors(1, 2, 3, 4);
    // The frame goes after its edges here, so it must not delete them a second time.
    delete plane;
    kivPlane* other = Panel();
    auto* frame = Add<FourSidedRect>(other, 6, 4, 2, 2);
    // The other order: a frame deleted first takes its edges with it, which leaves the cast empty.
    delete frame;
    EXPECT_EQ(other->GetCast().Size(), 0);
}

}  // namespace kivrect_tests
