/*
 * Checks how a window gathers dirty rectangles, merges them, has them redrawn and presents them,
 * and how a frame buffer is saved as a numbered screenshot. A recording window keeps what was
 * presented and a global list keeps what was redrawn, so the two steps of a flush can be told
 * apart. The last test covers the pooled rectangle nodes and their geometry.
 */
#include "kivlib/platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "tests/support/testplatform.h"

namespace window_tests {

class RecordingWindow : public VWindow {
public:
    void PresentRect(const Rect& rect) override { presented.push_back(rect); }
    std::vector<Rect> presented;
};

// Global because the redraw callback receives nothing but the window and the rectangle. SetUp
// empties it for each test.
std::vector<Rect> g_redrawn;
void RecordRedraw(VWindow& window, const Rect& rect) {
    g_redrawn.push_back(rect);
    // Rect's right and bottom lie outside the area, while FillRect takes the last column and row
    // to fill, hence the minus ones.
    window.GetFrameBuffer()->FillRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1, 0xFF00FF00,
                                      BLEND_OPAQUE);
}

class DirtyRects : public testing::Test {
protected:
    void SetUp() override {
        window.Create(800, 600);
        // A hidden window queues nothing, so without Show the tests below would find an empty
        // queue.
        window.Show();
        g_redrawn.clear();
        SetWindowRedrawFunction(RecordRedraw);
    }
    // The hook is shared by all windows, so it is taken out before other tests run.
    void TearDown() override { SetWindowRedrawFunction(nullptr); }
    // Copies the queue in its own order, which the merging cases compare as well as the contents.
    std::vector<Rect> Queue() const {
        std::vector<Rect> out;
        for (int i = 0; i < window.GetDirtyRectCount(); ++i) out.push_back(window.GetDirtyRect(i));
        return out;
    }
    RecordingWindow window;
};

TEST_F(DirtyRects, EmptyOrHiddenQueuesNothing) {
    window.AddDirtyRect(Rect(5, 5, 5, 10));
    EXPECT_EQ(window.GetDirtyRectCount(), 0);
    RecordingWindow hidden;
    hidden.Create(100, 100);
    hidden.AddDirtyRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(hidden.GetDirtyRectCount(), 0);
}

// A shared edge is enough to merge, a gap of 10 is not. In the bridge case 5 to 35 overlaps both 0
// to 10 and 30 to 40, so three rectangles become one from 0 to 40.
TEST_F(DirtyRects, MergingRules) {
    struct Case {
        const char* name;
        std::vector<Rect> added;
        std::vector<Rect> queued;
    } cases[] = {
        {"touching 10x10 merge", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"10 apart stay separate", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
        {"a bridge leaves one node",
         {{0, 0, 10, 10}, {30, 0, 40, 10}, {100, 100, 110, 110}, {5, 0, 35, 10}},
         {{0, 0, 40, 10}, {100, 100, 110, 110}}},
        {"merge keeps the first position",
         {{200, 200, 210, 210}, {0, 0, 10, 10}, {210, 200, 220, 210}},
         {{200, 200, 220, 210}, {0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        window.ClearDirtyRects();
        for (const Rect& r : c.added) window.AddDirtyRect(r);
        EXPECT_EQ(Queue(), c.queued) << c.name;
    }
}

TEST_F(DirtyRects, ThirtyOneCollapseToTheWholeWindow) {
    // Rectangles 5 wide alternate between two rows, leaving gaps of 35 within a row, so none merge
    // and the count really reaches 30.
    for (int i = 0; i < 30; ++i)
        window.AddDirtyRect(Rect(i * 20, (i % 2) * 300, i * 20 + 5, (i % 2) * 300 + 5));
    EXPECT_EQ(window.GetDirtyRectCount(), 30);
    window.AddDirtyRect(Rect(700, 500, 705, 505));
    EXPECT_EQ(Queue(), std::vector<Rect>{Rect(0, 0, 800, 600)});
}

TEST_F(DirtyRects, FlushRedrawsCountsAndPresents) {
    uint32_t before = g_nPresentedArea;
    window.AddDirtyRect(Rect(0, 0, 10, 10));
    window.AddDirtyRect(Rect(50, 50, 60, 70));
    window.FlushDirtyRects();
    EXPECT_EQ(window.GetDirtyRectCount(), 0);
    EXPECT_EQ(g_redrawn.size(), 2u);
    EXPECT_EQ(window.presented, (std::vector<Rect>{{0, 0, 10, 10}, {50, 50, 60, 70}}));
    // 10 x 10 plus 10 x 20 is 300. The counter is global and runs on, so the difference is
    // compared.
    EXPECT_EQ(g_nPresentedArea - before, 300u);
    EXPECT_EQ(window.GetFrameBuffer()->GetPixelRow(55)[55], 0xFF00FF00u);

    // With presenting off, a flush still calls the redraw function, so the frame buffer stays
    // current while nothing new is presented.
    window.DisablePresent();
    window.AddDirtyRect(Rect(0, 0, 4, 4));
    window.FlushDirtyRects();
    EXPECT_EQ(g_redrawn.size(), 3u);
    EXPECT_EQ(window.presented.size(), 2u);

    window.EnablePresent();
    window.UpdateAll();
    EXPECT_EQ(window.presented.back(), Rect(0, 0, 800, 600));
}

TEST_F(DirtyRects, ClearDropsWithoutRedrawing) {
    window.AddDirtyRect(Rect(0, 0, 10, 10));
    window.ClearDirtyRects();
    window.FlushDirtyRects();
    EXPECT_TRUE(g_redrawn.empty());
    EXPECT_TRUE(window.presented.empty());
}

TEST_F(DirtyRects, OutlinesWhenAsked) {
    g_bShowDirtyRects = true;
    window.AddDirtyRect(Rect(0, 0, 20, 20));
    window.FlushDirtyRects();
    g_bShowDirtyRects = false;
    const FrameBuffer& fb = *window.GetFrameBuffer();
    EXPECT_EQ(fb.GetPixelRow(0)[20], 0xFFFF0000u);  // grown by one on the right, top row
    // One row further in the fill is untouched, so the outline is a single pixel thick there.
    EXPECT_EQ(fb.GetPixelRow(1)[5], 0xFF00FF00u);
}

class Screenshots : public dravo_test::SandboxTest {};

// Without a folder name the image goes to screenshots. The second save into shots takes number 001
// instead of replacing 000. Two rows of three 4-byte pixels make the 24 bytes after the header.
TEST_F(Screenshots, HeaderRowsAndNumbering) {
    FrameBuffer fb(3, 2, 4, false);
    fb.GetPixelRow(0)[0] = 0x11223344;
    fb.GetPixelRow(1)[2] = 0x55667788;
    ASSERT_TRUE(SaveFrameBufferScreenshot(fb, nullptr));
    ASSERT_TRUE(SaveFrameBufferScreenshot(fb, "shots"));
    ASSERT_TRUE(SaveFrameBufferScreenshot(fb, "shots"));
    std::string first = m_root.Read("user/screenshots/screenshot000.tga");
    const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 32, 0x20};
    ASSERT_EQ(first.size(), 18u + 24u);
    EXPECT_EQ(first.substr(0, 18), std::string(reinterpret_cast<const char*>(header), 18));
    EXPECT_EQ(first.substr(18, 4), std::string("\x44\x33\x22\x11", 4));  // top row first, bytes as stored
    // Skips the header, the 12 bytes of row 0 and two pixels of 4 bytes to reach the last pixel of
    // row 1.
    EXPECT_EQ(first.substr(18 + 12 + 8, 4), std::string("\x88\x77\x66\x55", 4));
    EXPECT_EQ(m_root.Read("user/shots/screenshot001.tga"), first);
}

TEST(WindowNodes, PoolHandsOutDistinctNodes) {
    std::vector<VWindowRECT*> nodes;
    // All 70 nodes are held at once and checked after the last is made, so a node handed out twice
    // would show a wrong left edge.
    for (int i = 0; i < 70; ++i) nodes.push_back(new VWindowRECT(Rect(i, 0, i + 1, 1)));
    for (int i = 0; i < 70; ++i) EXPECT_EQ(nodes[size_t(i)]->left, i);
    VWindowRECT* last = nodes.back();
    delete last;
    nodes.pop_back();
    VWindowRECT* again = new VWindowRECT(Rect());
    EXPECT_EQ(again, last);  // the freed node is reused first
    nodes.push_back(again);
    for (VWindowRECT* n : nodes) delete n;

    VWindowRECT a(Rect(0, 0, 10, 10)), b(Rect(5, 5, 8, 8)), c(Rect(10, 0, 20, 10));
    EXPECT_TRUE(a.Contains(b));
    EXPECT_TRUE(b.LiesWithin(a));
    EXPECT_TRUE(a.Intersects(b));
    // Sharing the edge at x = 10 is no intersection here, although the dirty queue does merge such
    // neighbours.
    EXPECT_FALSE(a.Intersects(c));
    EXPECT_TRUE(a.ContainsPoint(9, 9));
    EXPECT_FALSE(a.ContainsPoint(10, 9));
}

}  // namespace window_tests
