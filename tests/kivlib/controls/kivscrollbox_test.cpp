// Scroll boxes and list boxes: thumb maths, paging, selection, disabled items, the wheel and
// the rows matched to items by their text.
#include <gtest/gtest.h>

#include <string>

#include "kivlib/kivlistbox.h"
#include "kivlib/kivscrollbox.h"
#include "tests/kivlib/controls/controlsfixture.h"

namespace kivscrollbox_tests {

using namespace controlsfix;
using dravo_test::Headless;

// A scroll box over a number of items the test sets, counting the rows it draws.
class CountedScrollBox : public kivScrollBox {
public:
    int32_t GetNumItems() override { return m_count; }
    int32_t GetNumVisibleItems() override { return m_rows; }
    // Draws nothing and only counts, so a test can tell whether a call refreshed the rows.
    void DrawRow(int32_t item, int32_t row) override { ++m_drawn; }
    int32_t m_count = 0;
    int32_t m_rows = 0;
    int m_drawn = 0;
};

// Vertical boxes at (20, 20): back arrow at the top of the right strip, forward arrow at its
// bottom, the thumb travelling 38 pixels from y 30, the trough 10 x 40 at (108, 30).
constexpr int kX = 20;
constexpr int kY = 20;
// The thumb is placed at offset (89, 10) from the box, which puts it at (109, 30) when the first
// item is on top.
constexpr int kThumbX = kX + 89;
constexpr int kTravelTop = kY + 10;

class ScrollBoxTest : public ControlsTest {
protected:
    CountedScrollBox* NewBox(int count, int rows) {
        auto* box = new CountedScrollBox;
        // Both counts are set before the box is added, because the tests expect the arrows and the
        // thumb to be right without a further call.
        box->m_count = count;
        box->m_rows = rows;
        // The thumb's offsets 10 and 48 are the ends of its travel, which gives the 38 pixels used
        // in the expected values.
        m_plane->AddScrollBox(box, 5, kBackgroundView, kX, kY, 10, 0, kArrowView, 88, 50, kArrowView, 88, 0,
                              kThumbView, 89, 10, 48, 88, 10, 10, 40);
        return box;
    }
    // Same frame and thumb as NewBox, with four rows of 14 pixels starting 2 pixels below the top.
    // Passing 0 as background makes a list without one.
    kivListBox* NewList(int id = 6, int background = kBackgroundView) {
        return m_plane->AddListBox(nullptr, id, background, kX, kY, 10, 0, kArrowView, 88, 50, kArrowView, 88,
                                   0, kThumbView, 89, 10, 48, 88, 10, 10, 40, 0, 2, 80, 14, 4, kFont, kFont,
                                   kFont, 40, 60, 120, kHighlightView);
    }
    // Drags the thumb from its place to travel start + offset and lets it go.
    void DragThumbTo(kivScrollBox* box, int offset, bool release) {
        // Grabs the thumb one pixel below its top. The move goes to offset + 1 for the same
        // reason, so the thumb's top lands exactly on offset.
        const int grabY = box->GetThumb()->GetY() + 1;
        Send(Mouse(EVENT_MOUSE_DOWN, kThumbX + 2, grabY));
        Send(Mouse(EVENT_MOUSE_MOVE, kThumbX + 2, kTravelTop + offset + 1, 0));
        if (release) Send(Mouse(EVENT_MOUSE_UP, kThumbX + 2, kTravelTop + offset + 1));
    }
};

TEST_F(ScrollBoxTest, DraggingTheThumbPicksTheNearestItemAndReleasingSnapsIt) {
    // 100 items, 4 rows, 38 pixels of travel: item = offset x 96 / 38, halves going up.
    struct Case {
        // At offset 2 the item is 2 x 96 / 38 = 5.05, so 5. On release the thumb goes to 5 x 38 /
        // 96 = 1.98, cut to 1. Offset 37 gives item 93 and snaps to 36 in the same way.
        int offset, first, snapped;
    };
    const Case cases[] = {{0, 0, 0},    {1, 3, 1},    {2, 5, 1},   {19, 48, 19},
                          {20, 51, 20}, {37, 93, 36}, {38, 96, 38}};
    for (const Case& c : cases) {
        CountedScrollBox* box = NewBox(100, 4);
        DragThumbTo(box, c.offset, false);
        EXPECT_EQ(box->GetFirstVisibleItem(), c.first) << "offset " << c.offset;
        EXPECT_EQ(box->GetThumb()->GetY(), kTravelTop + c.offset) << "follows the pointer freely";
        Send(Mouse(EVENT_MOUSE_UP, kThumbX + 2, kTravelTop + c.offset + 1));
        EXPECT_EQ(box->GetThumb()->GetY() - kTravelTop, c.snapped) << "offset " << c.offset;
        // Each case puts its box at the same place, so the old one has to go before the next is
        // added.
        m_plane->DeleteContents();
    }
}

// A page is the number of rows less one, which keeps one row in view across the jump, but it is at
// least 1: five rows page by 4, two rows by 1 and a single row by 1 as well.
TEST_F(ScrollBoxTest, ATroughClickPagesByOneRowLessThanShown) {
    for (auto [rows, page] : {std::pair{1, 1}, {2, 1}, {5, 4}}) {
        CountedScrollBox* box = NewBox(100, rows);
        // With the first item on top the thumb stands at the start of its travel, so a press 30
        // pixels down is past it and pages forward.
        Click(kThumbX + 2, kTravelTop + 30);
        EXPECT_EQ(box->GetFirstVisibleItem(), page) << rows << " rows";
        m_plane->DeleteContents();
    }
    // Back when the press lies before the thumb.
    CountedScrollBox* box = NewBox(100, 5);
    // Item 50 of the 95 possible steps puts the thumb 50 x 38 / 95 = 20 pixels down. The press at
    // 1 is then before it, and a page of 4 leads back to 46.
    box->Scroll(false, 50);
    Click(kThumbX + 2, kTravelTop + 1);
    EXPECT_EQ(box->GetFirstVisibleItem(), 46);
}

// Four items in four rows leave 0 as the only possible first item. Scroll reports false, and even
// a direct Click on the switched-off forward arrow moves nothing.
TEST_F(ScrollBoxTest, WithNoMoreItemsThanRowsTheArrowsAreOffAndScrollNothing) {
    CountedScrollBox* box = NewBox(4, 4);
    EXPECT_FALSE(box->GetForwardArrow()->IsEnabled());
    EXPECT_FALSE(box->GetBackArrow()->IsEnabled());
    EXPECT_TRUE(box->GetThumb()->IsHidden());
    EXPECT_FALSE(box->Scroll(false, 1));
    box->GetForwardArrow()->Click();
    EXPECT_EQ(box->GetFirstVisibleItem(), 0);
}

TEST_F(ScrollBoxTest, TheArrowsScrollOneItemAndStopAtTheEnds) {
    // Six items in four rows allow first items 0 to 2, so two steps forward reach the end.
    CountedScrollBox* box = NewBox(6, 4);
    EXPECT_TRUE(box->GetForwardArrow()->IsEnabled());
    EXPECT_EQ(box->GetForwardArrow()->GetRepeatWait(0), 20);
    EXPECT_EQ(box->GetForwardArrow()->GetRepeatWait(1), 10);
    // The forward arrow stands at offset (88, 50), so this point is two pixels inside it. The back
    // arrow at (88, 0) is hit the same way further down.
    Click(kX + 90, kY + 52);
    EXPECT_EQ(box->GetFirstVisibleItem(), 1);
    box->Scroll(false, 1);
    EXPECT_EQ(box->GetFirstVisibleItem(), 2);
    // The last possible first item puts the thumb at the full 38 pixels of its travel.
    EXPECT_EQ(box->GetThumb()->GetY(), kTravelTop + 38);
    // At the end a forward scroll changes nothing and draws nothing.
    const int drawn = box->m_drawn;
    EXPECT_FALSE(box->Scroll(false, 1));
    EXPECT_EQ(box->m_drawn, drawn);
    Click(kX + 90, kY + 2);
    EXPECT_EQ(box->GetFirstVisibleItem(), 1);
}

TEST_F(ScrollBoxTest, SelectionScrollsIntoViewAndTellsThePlane) {
    // With ten items and four rows the first visible item can be at most 6.
    CountedScrollBox* box = NewBox(10, 4);
    m_plane->Take();
    // Below the rows it becomes the first row, unless fewer than a page of items follow it.
    box->SetSelection(5, true);
    EXPECT_EQ(box->GetFirstVisibleItem(), 5);
    EXPECT_EQ(m_plane->Take(), std::vector<std::string>{"scroll 5"});
    // Rows 5 to 8 are in view, so item 8 needs no scrolling.
    box->SetSelection(8, true);
    EXPECT_EQ(box->GetFirstVisibleItem(), 5) << "already visible";
    // Item 9 is just below the rows and would become the first, but only 6 leaves four items to
    // fill them.
    box->SetSelection(9, true);
    EXPECT_EQ(box->GetFirstVisibleItem(), 6);
    // An item above the rows becomes the first row, with no limit to apply here.
    box->SetSelection(1, true);
    EXPECT_EQ(box->GetFirstVisibleItem(), 1);
    box->SetSelection(1, true);
    m_plane->Take();
    // Negative: only stored; no refresh, no notification.
    const int drawn = box->m_drawn;
    box->SetSelection(-1, true);
    EXPECT_EQ(box->GetSelection(), -1);
    EXPECT_EQ(box->m_drawn, drawn);
    EXPECT_TRUE(m_plane->Take().empty());
}

// Four rows hold four items without scrolling. The fifth item brings the thumb and switches the
// forward arrow on.
TEST_F(ScrollBoxTest, ListRowsShowTheItemsAndTheThumbComesWithTheFifth) {
    kivListBox* list = NewList();
    for (const char* text : {"Anna", "Bert", "Cleo", "Dora"}) list->AddItem(nullptr, text, -1, 0);
    EXPECT_TRUE(list->GetThumb()->IsHidden());
    EXPECT_FALSE(list->GetForwardArrow()->IsEnabled());
    list->AddItem(nullptr, "Emil", -1, 0);
    EXPECT_FALSE(list->GetThumb()->IsHidden());
    EXPECT_TRUE(list->GetForwardArrow()->IsEnabled());
    EXPECT_STREQ(list->GetRow(0)->GetText(), "Anna");
    // The rows keep their places and the texts move through them: after one step row 0 still
    // starts at kY + 2, and row 3 shows the fifth item.
    list->Scroll(false, 1);
    EXPECT_STREQ(list->GetRow(3)->GetText(), "Emil");
    EXPECT_EQ(list->GetRow(0)->GetY(), kY + 2);
    EXPECT_EQ(list->GetRow(2)->GetY(), kY + 2 + 28);
}

// A click on a row looks for the first item with the row's text. Items 0 and 1 have equal texts,
// so the second can't be reached by a click. The third argument of AddItem becomes part of the
// text, which sets items 2 and 3 apart from the rest.
TEST_F(ScrollBoxTest, RowsAreMatchedToItemsByTheirWholeText) {
    kivListBox* list = NewList();
    list->AddItem(nullptr, "Same", -1, 0);
    list->AddItem(nullptr, "Same", -1, 0);
    list->AddItem(nullptr, "Same", 1, 0);
    list->AddItem(nullptr, "Same", 2, 0);
    const int rowX = kX + 20;
    // Row 1 begins 2 + 14 pixels below the box's top, and the extra 5 places the click inside it.
    Click(rowX, kY + 2 + 14 + 5);
    EXPECT_EQ(list->GetSelection(), 0) << "the second row's text is the first item's";
    Click(rowX, kY + 2 + 28 + 5);
    EXPECT_EQ(list->GetSelection(), 2);
    Click(rowX, kY + 2 + 42 + 5);
    EXPECT_EQ(list->GetSelection(), 3);
    EXPECT_TRUE(list->IsItemSelected(3));
    EXPECT_FALSE(list->IsItemSelected(2));
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the 2 would be read as part of the escape.
    EXPECT_EQ(list->FindItem("Same\x1b"
                             "2"),
              3);
    // Nothing has scrolled, so row 3 shows item 3, and only the selected item's row may show its
    // highlight.
    EXPECT_FALSE(list->GetRow(3)->GetHighlight()->IsHidden());
    EXPECT_TRUE(list->GetRow(2)->GetHighlight()->IsHidden());
}

TEST_F(ScrollBoxTest, RemovingTheSelectedItemSelectsTheOneBefore) {
    kivListBox* list = NewList();
    for (int i = 0; i < 8; ++i) list->AddItem(nullptr, ("Item " + std::to_string(i)).c_str(), -1, 0);
    list->SetSelection(0, true);
    // Removing item 0 while it is selected moves the selection to the index before it, -1, which
    // means none.
    list->RemoveItem(0, nullptr);
    EXPECT_EQ(list->GetSelection(), -1);
    // Seven items are left, so selecting the last one scrolls to 7 - 4 = 3, the furthest possible
    // first item.
    list->SetSelection(6, true);
    ASSERT_EQ(list->GetFirstVisibleItem(), 3);
    list->Scroll(false, 10);
    list->SetSelection(3, true);
    // Taken away at the very end of the list: six items allow a first item of at most 2, so the
    // list must also scroll back for the new selection to be visible.
    list->RemoveItem(3, nullptr);
    EXPECT_EQ(list->GetSelection(), 2);
    EXPECT_TRUE(list->IsItemSelected(2));
    EXPECT_TRUE(list->IsItemVisible(2));
    // A text no item has removes nothing; removing an earlier item keeps the index.
    list->RemoveItem(-1, "Nobody");
    EXPECT_EQ(list->GetNumItems(), 6);
    // With index -1 the text picks the item. The selection keeps index 2, so it now stands on the
    // item that followed the one selected before.
    list->RemoveItem(-1, "Item 1");
    EXPECT_EQ(list->GetSelection(), 2);
    list->RemoveAllItems();
    EXPECT_EQ(list->GetNumItems(), 0);
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
    EXPECT_TRUE(list->GetThumb()->IsHidden());
}

TEST_F(ScrollBoxTest, DisabledItemsCannotBeSelected) {
    kivListBox* list = NewList();
    for (const char* text : {"Anna", "Bert", "Cleo"}) list->AddItem(nullptr, text, -1, 0);
    list->SetDisabledItemMessage("Not this one.", "Profiles");
    // Item 1 is disabled before anything is selected, and the selection is then put on item 0, so
    // that the refused attempt has a selection to preserve.
    list->GetItem(1)->SetEnabled(false);
    list->SetSelection(0, true);
    m_plane->Take();
    auto& boxes = Headless().m_boxes;
    // Emptied first, so the single message box counted below must come from the refused selection.
    boxes.Clear();
    // Selecting a disabled item shows the list's message and leaves everything else alone: index,
    // flag and plane stay as they were.
    list->SetSelection(1, true);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].text, "Not this one.");
    EXPECT_EQ(boxes.GetShown()[0].caption, "Profiles");
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_TRUE(list->IsItemSelected(0));
    EXPECT_TRUE(m_plane->Take().empty());
    // An unknown text clears every flag and stores no selection, telling nobody.
    list->SelectItemByText("Nobody", true);
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_FALSE(list->IsItemSelected(0));
    EXPECT_TRUE(m_plane->Take().empty());
    // Outside the items: selected false, enabled true.
    EXPECT_FALSE(list->IsItemSelected(7));
    EXPECT_TRUE(list->IsItemEnabled(-3));
    EXPECT_STREQ(list->GetItemText(9), "");
}

TEST_F(ScrollBoxTest, TheWheelScrollsOnlyAnEnabledListWithABackground) {
    kivListBox* list = NewList();
    // Lies at the same place as list, so the pointer position used for the wheel is over both of
    // them.
    kivListBox* bare = NewList(7, 0);
    // Nine items over four rows give both lists room to scroll, so a position that stays at 0
    // means the wheel was not taken.
    for (int i = 0; i < 9; ++i) {
        list->AddItem(nullptr, std::to_string(i).c_str(), -1, 0);
        bare->AddItem(nullptr, std::to_string(i).c_str(), -1, 0);
    }
    kivEvent wheel = Mouse(EVENT_WHEEL, kX + 20, kY + 20, 0);
    // A negative wheel value moves one item forward, a positive one moves back.
    wheel.m_nWheel = -1;
    EXPECT_TRUE(Send(wheel).m_bClaimed);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    wheel.m_nWheel = 1;
    Send(wheel);
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
    // Without a background the box is never hit; bare has scrolled nowhere either way.
    EXPECT_EQ(bare->GetFirstVisibleItem(), 0);
    // With list gone only bare lies under the pointer, and the wheel event has to come back
    // unclaimed.
    m_plane->DeleteListBox(list, -1);
    wheel.m_nWheel = -1;
    EXPECT_FALSE(Send(wheel).m_bClaimed);
    EXPECT_EQ(bare->GetFirstVisibleItem(), 0);
    kivListBox* off = NewList(8);
    for (int i = 0; i < 9; ++i) off->AddItem(nullptr, std::to_string(i).c_str(), -1, 0);
    // This list has a background and enough items, so the switched-off scrolling alone explains
    // why the wheel is not claimed.
    off->DisableScrolling();
    EXPECT_FALSE(Send(wheel).m_bClaimed);
    EXPECT_EQ(off->GetFirstVisibleItem(), 0);
}

class DoubleClickList : public kivListBox {
public:
    // Records the row's text together with the selection at the time of the call, which shows
    // whether the row was selected before the hook ran.
    void OnRowDoubleClick(kivListBoxText* row) override {
        m_calls.push_back(std::string(row->GetText()) + "@" + std::to_string(GetSelection()));
    }
    std::vector<std::string> m_calls;
};

TEST_F(ScrollBoxTest, ADoubleClickSelectsThenCallsTheHookOnce) {
    auto* list = new DoubleClickList;
    // The test passes its own list object so that the override is used. NewList passes nullptr and
    // takes the list the plane returns.
    m_plane->AddListBox(list, 6, kBackgroundView, kX, kY, 10, 0, kArrowView, 88, 50, kArrowView, 88, 0,
                        kThumbView, 89, 10, 48, 88, 10, 10, 40, 0, 2, 80, 14, 4, kFont, kFont, kFont, 40, 60,
                        120, 0);
    list->AddItem(nullptr, "Anna", -1, 0);
    list->AddItem(nullptr, "Bert", -1, 0);
    // A plain click selects the row first, as happens before a real double click. It must not call
    // the hook, or m_calls would hold two entries.
    Click(kX + 20, kY + 2 + 14 + 5);
    m_plane->Take();
    Click(kX + 20, kY + 2 + 14 + 5, MOD_DOUBLE_CLICK);
    EXPECT_EQ(list->m_calls, std::vector<std::string>{"Bert@1"});
    EXPECT_TRUE(m_plane->Take().empty()) << "selecting again is no change";
}

TEST_F(ScrollBoxTest, SortingIgnoresCaseAndKeepsEqualTextsInOrder) {
    kivListBox* list = NewList();
    // The last argument is kept as the item's user data and numbers the items in the order they
    // were added, so the sorted order can be read as digits.
    list->AddItem(nullptr, "cleo", -1, 1);
    list->AddItem(nullptr, "Anna", -1, 2);
    list->AddItem(nullptr, "CLEO", -1, 3);
    list->AddItem(nullptr, "bert", -1, 4);
    // Selects "CLEO" at index 2. Sorting moves it to index 3 together with its flag, while the
    // stored index stays 2 and so refers to "cleo" afterwards.
    list->SetSelection(2, false);
    list->SortItems();
    std::string order;
    for (int i = 0; i < 4; ++i) order += std::to_string(list->GetItem(i)->GetUserData());
    // Anna (2), bert (4), then cleo (1) before CLEO (3): these two compare as equal and keep the
    // order in which they were added.
    EXPECT_EQ(order, "2413");
    EXPECT_TRUE(list->IsItemSelected(3)) << "the flag moves with its item";
    EXPECT_EQ(list->GetSelection(), 2) << "the index stays";
    // The second argument makes the search ignore case. Without it "anna" does not match "Anna".
    EXPECT_TRUE(list->HasItem("anna", true));
    EXPECT_FALSE(list->HasItem("anna", false));
}

}  // namespace kivscrollbox_tests
