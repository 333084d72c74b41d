// Views: cel and loop clamping, cel offsets and scale, alpha and pixel hit tests, and the
// measures of a cel that plane backgrounds use.
#include "kivlib/kivview.h"

#include "kivlib/kivcycle.h"
#include "kivlib/platform/framebuffer.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivview_tests {

using scenefix::Event;
using spritefix::Cel;
using spritefix::Rec;

// Shared setup for the view tests: a black plane that is the shell's main plane, and sprite 100
// ready to show on it.
class ViewTest : public scenefix::SceneTest {
protected:
    // The base SetUp has to run first, because it creates the shell and the resource manager that
    // MainPlane and AddSprite use.
    void SetUp() override {
        SceneTest::SetUp();
        m_plane = MainPlane();
        // Loop 0 has five cels and loop 1 has two, so the last cels are 4 and 1. The clamping test
        // counts on these numbers.
        AddSprite(100, scenefix::SolidSprite({5, 2}, 10, 10));
    }
    kivPlane* m_plane = nullptr;
};

TEST_F(ViewTest, CelsAndLoopsAreClampedOnceInAPlane) {
    kivView* view = NewView<kivView>(m_plane, 100, 0, 0);
    view->SetCel(99);
    EXPECT_EQ(view->GetCel(), 4);
    view->SetCel(-3);
    EXPECT_EQ(view->GetCel(), 0);
    // Cel 4 is valid in loop 0 but not in loop 1, so the change of loop alone has to pull it back
    // to 1.
    view->SetCel(4);
    view->SetLoop(1);
    EXPECT_EQ(view->GetCel(), 1);
    EXPECT_EQ(view->GetLastCel(), 1);
    view->SetLoop(7);
    EXPECT_EQ(view->GetLoop(), 1);

    // Without a plane and a sprite there is no cel count to clamp against, so 99 is kept until
    // InitView brings it down to 4.
    auto* early = new kivView();
    early->SetCel(99);
    EXPECT_EQ(early->GetCel(), 99);
    early->SetPlane(m_plane);
    early->InitView(100, 0, 0, 0, -1);
    EXPECT_EQ(early->GetCel(), 4);
}

TEST_F(ViewTest, CelOffsetPlacesTheRectangleAndScalesWithTheView) {
    // The offset is added to the position: 100 - 10 = 90 and 100 - 5 = 95, then 6 x 4 pixels reach
    // 96 and 99. At scale 2 the offset doubles too, giving 80 and 90, while GetX keeps the
    // unshifted 100.
    AddSprite(101, scenefix::SolidSprite({1}, 6, 4, -10, -5));
    kivView* view = NewView<kivView>(m_plane, 101, 100, 100);
    EXPECT_EQ(view->GetRect(), Rect(90, 95, 96, 99));
    EXPECT_EQ(view->GetX(), 100);
    view->SetScale(2);
    EXPECT_EQ(view->GetRect().left, 80);
    EXPECT_EQ(view->GetRect().top, 90);
}

TEST_F(ViewTest, AlphaZeroDrawsNothingButStillHits) {
    kivView* view = NewView<kivView>(m_plane, 100, 5, 5);
    view->SetAlpha(0);
    InvalidateWindowArea(*m_plane->GetWindow(), Rect(0, 0, 50, 50));
    // Pixel (8, 8) lies inside the view, which covers 5 to 15 both ways, so black here is the
    // plane's background showing through.
    EXPECT_EQ(m_plane->GetWindow()->GetFrameBuffer()->GetPixelRow(8)[8], MakeOpaquePixel(0, 0, 0));
    kivEvent e = Event(EVENT_MOUSE_DOWN, 8, 8, MOD_LEFT_BUTTON);
    EXPECT_TRUE(view->IsHit(e));
}

TEST_F(ViewTest, PixelHitTestMissesTransparentPixels) {
    // Left half transparent, right half opaque.
    std::vector<spritefix::Bytes> rows(4, spritefix::Cat({Rec(1, 2), Rec(8, 2, {3})}));
    AddSprite(102, spritefix::MakeSprite({{Cel{4, 0, 0, rows}}}));
    kivView* view = NewView<kivView>(m_plane, 102, 0, 0);
    // Until pixel testing is switched on, the rectangle alone decides, and the clear pixel at (0,
    // 0) counts as a hit.
    EXPECT_TRUE(view->ContainsPoint(0, 0));
    view->SetPixelHitTest(true);
    EXPECT_FALSE(view->ContainsPoint(0, 0));
    EXPECT_TRUE(view->ContainsPoint(3, 1));
}

TEST_F(ViewTest, MissingSpriteLeavesAViewWithoutPicture) {
    // Number 4242 was never added. The view still keeps its position, but its rectangle has no
    // width or height.
    kivView* view = NewView<kivView>(m_plane, 4242, 7, 8);
    EXPECT_EQ(view->GetSprite(), nullptr);
    EXPECT_EQ(view->GetCelOffsetX(), 0);
    EXPECT_EQ(view->GetRect(), Rect(7, 8, 7, 8));
}

TEST_F(ViewTest, SettingNoCycleDeletesTheRunningOneAndKeepsTheCel) {
    auto* prop = NewView<kivProp>(m_plane, 100, 0, 0);
    prop->SetCycle(new kivCycleForward());
    for (int t = 1; t <= 9; ++t) {
        Tick(t);
        prop->Doit();
    }
    int32_t cel = prop->GetCel();
    // The cel must have left 0 by now, or the last check would also pass if SetCycle(nullptr)
    // reset it.
    EXPECT_GT(cel, 0);
    prop->SetCycle(nullptr);
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(prop->GetCel(), cel);
}

// A 10 x 10 cel whose opaque pixels are the given rows and columns (inclusive).
spritefix::Bytes Block(int left, int top, int right, int bottom) {
    Cel cel{10, 0, 0, {}};
    for (int y = 0; y < 10; ++y) {
        if (y < top || y > bottom) {
            cel.rows.push_back(Rec(1, 10));
            continue;
        }
        spritefix::Bytes row;
        // Clear runs are written only where they have a length. For columns 2 to 7 a row is 2
        // clear, 6 solid and 2 clear pixels, 10 in total.
        if (left > 0) row = Rec(1, left);
        row = spritefix::Cat({row, Rec(8, right - left + 1, {7})});
        if (right < 9) row = spritefix::Cat({row, Rec(1, 9 - right)});
        cel.rows.push_back(row);
    }
    return spritefix::MakeSprite({{cel}});
}

// Trimmed rectangles turn the inclusive pixels into exclusive edges: columns 2 to 7 become 2 to 8.
// The opaque one is also a column narrower on the right, and on the left as well unless the pixels
// start at column 0, so 2 to 8 becomes 3 to 7.
TEST_F(ViewTest, TrimmedAndOpaqueRectsOfACel) {
    struct Case {
        Rect opaquePixels;  // inclusive
        Rect trimmed;
        Rect opaque;
    } cases[] = {
        {Rect(2, 3, 7, 8), Rect(2, 3, 8, 9), Rect(3, 3, 7, 9)},
        {Rect(0, 0, 9, 9), Rect(0, 0, 10, 10), Rect(0, 0, 9, 10)},
        {Rect(1, 1, 8, 8), Rect(1, 1, 9, 9), Rect(2, 1, 8, 9)},
    };
    int number = 110;
    for (const Case& c : cases) {
        AddSprite(number, Block(c.opaquePixels.left, c.opaquePixels.top, c.opaquePixels.right,
                                c.opaquePixels.bottom));
        // The increment comes after the sprite was added under the same number, so each case gets
        // a sprite of its own, from 110 on.
        kivView* view = NewView<kivView>(m_plane, number++, 0, 0);
        Rect r;
        view->GetTrimmedRect(r);
        EXPECT_EQ(r, c.trimmed);
        view->GetOpaqueRect(r);
        EXPECT_EQ(r, c.opaque);
    }
}

}  // namespace kivview_tests
