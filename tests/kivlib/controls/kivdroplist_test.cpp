// Drop lists: the list menu opens and closes with a click that still tells the plane, the
// chosen item shows on the label, choosing it again only closes the list, and an index past
// the last item chooses the first.
#include <gtest/gtest.h>

#include "kivlib/kivdroplist.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "tests/kivlib/controls/controlsfixture.h"

namespace kivdroplist_tests {

using namespace controlsfix;
using Notes = std::vector<std::string>;

// The only menu id ListRoom answers for. NewDropList passes it for each list, so two lists made in
// one test share one menu.
constexpr int kListMenu = 30;

// Defines the menu in code: menu 30 holds items 301, 302 and 303 at indices 0 to 2, and a request
// for another menu id is refused with false.
class ListRoom : public kivRoom {
public:
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override {
        if (menuId != kListMenu) return false;
        def.m_nId = menuId;
        def.m_aItems[0] = 301;
        def.m_aItems[1] = 302;
        def.m_aItems[2] = 303;
        return true;
    }
    // Every item gets the same label, so the tests tell items apart by id and not by text.
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override {
        def.m_nId = itemId;
        def.m_pszLabel = "Row";
        return true;
    }
};

class DropListTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        m_room = new ListRoom;
    }
    // The lists go while the room that holds their menu is still alive, and both go before the
    // base TearDown, since m_plane is still needed here.
    void TearDown() override {
        m_plane->DeleteAllControls();
        delete m_room;
        ControlsTest::TearDown();
    }
    // The defaults put a list with id 9 at (50, 50). A test that clicks through the plane aims at
    // (52, y + 2), two pixels inside the button.
    kivDropListButton* NewDropList(bool showSelection, int32_t id = 9, int32_t y = 50) {
        return m_plane->AddDropListButton(nullptr, id, kArrowView, 50, y, 2, kListMenu, showSelection, "",
                                          kFont, -1, -1, -1);
    }
    ListRoom* m_room = nullptr;
};

// Click works as a toggle: the first call shows the menu and the second hides it, and each one
// leaves its own note with the plane.
TEST_F(DropListTest, AClickOpensOrClosesTheListAndTellsThePlane) {
    kivDropListButton* list = NewDropList(true);
    ASSERT_NE(m_room->GetMenu(kListMenu), nullptr);
    EXPECT_EQ(m_room->GetMenu(kListMenu)->GetOwnerButton(), list);
    // Take hands over the notes gathered so far and empties them, so the later comparison sees
    // only the two clicks.
    m_plane->Take();
    list->Click();
    EXPECT_TRUE(m_room->IsMenuShown(kListMenu));
    list->Click();
    EXPECT_FALSE(m_room->IsMenuShown(kListMenu));
    EXPECT_EQ(m_plane->Take(), (Notes{"click 9", "click 9"}));
}

TEST_F(DropListTest, ChoosingTheChosenItemAgainOnlyClosesAShownSelection) {
    kivDropListButton* shows = NewDropList(true);
    m_plane->Take();
    shows->OnMenuItemChosen(302, 1);
    EXPECT_EQ(shows->GetSelectedIndex(), 1);
    EXPECT_EQ(m_plane->Take(), Notes{"drop302 9"});
    shows->Click();
    // Item 302 is already chosen, so this call closes the menu opened by the click and adds no
    // "drop302 9" note, though its second argument is 1 as before.
    shows->OnMenuItemChosen(302, 1);
    EXPECT_FALSE(m_room->IsMenuShown(kListMenu));
    EXPECT_EQ(m_plane->Take(), Notes{"click 9"});
    m_plane->DeleteDropListButton(shows, -1);

    kivDropListButton* hidden = NewDropList(false);
    hidden->OnMenuItemChosen(302, 1);
    // A list that does not show its selection reports the same item again, which is why "drop302
    // 9" is expected twice.
    hidden->OnMenuItemChosen(302, 1);
    // With 0 as the second argument the choice is stored without a note: three choices give two
    // notes, yet 303 ends up selected.
    hidden->OnMenuItemChosen(303, 0);
    EXPECT_EQ(m_plane->Take(), (Notes{"drop302 9", "drop302 9"}));
    EXPECT_EQ(hidden->GetSelectedItem(), 303);
}

// The menu belongs to the first list made until a click on another list hands it over. The choice
// is then reported under the id of the current owner.
TEST_F(DropListTest, ListsSharingAMenuReportTheChoiceAsTheOneThatOpenedIt) {
    kivDropListButton* first = NewDropList(false, 9, 50);
    kivDropListButton* second = NewDropList(false, 10, 80);
    kivMenu* menu = m_room->GetMenu(kListMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetOwnerButton(), first);
    m_plane->Take();
    struct Case {
        kivDropListButton* list;
        int32_t y, item;
        Notes notes;
    } cases[] = {
        {second, 80, 302, {"click 10", "drop302 10"}},
        {first, 50, 303, {"click 9", "drop303 9"}},
        {second, 80, 301, {"click 10", "drop301 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->GetId());
        // Pressed and let go through the plane, as a click arrives.
        Click(52, c.y + 2);
        ASSERT_TRUE(m_room->IsMenuShown(kListMenu));
        EXPECT_EQ(menu->GetOwnerButton(), c.list);
        menu->GetItem(c.item)->Click();
        EXPECT_FALSE(m_room->IsMenuShown(kListMenu));
        EXPECT_EQ(m_plane->Take(), c.notes);
        EXPECT_EQ(c.list->GetSelectedItem(), c.item);
    }
    // The last case set the second list to 301, while the first still holds 303 from the case
    // before.
    EXPECT_EQ(first->GetSelectedItem(), 303) << "the other list keeps its own choice";
    // After a list that opened it has gone, the other still opens the list and gets its choice.
    m_plane->DeleteDropListButton(second, -1);
    Click(52, 52);
    // Looked up again instead of reusing menu, so the test does not rely on the old menu object
    // outliving the deleted list.
    kivMenu* again = m_room->GetMenu(kListMenu);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->IsShown());
    again->GetItem(302)->Click();
    EXPECT_EQ(m_plane->Take(), (Notes{"click 9", "drop302 9"}));
}

// With three items, index 7 falls back to index 0, item 301. GetItemIdAt does not fall back this
// way: index 5 gives -1.
TEST_F(DropListTest, AnIndexPastTheLastItemChoosesTheFirst) {
    kivDropListButton* list = NewDropList(true);
    list->SelectIndex(2, false);
    EXPECT_EQ(list->GetSelectedItem(), 303);
    list->SelectIndex(7, true);
    EXPECT_EQ(list->GetSelectedItem(), 301);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetItemIdAt(1), 302);
    EXPECT_EQ(list->GetItemIdAt(5), -1);
}

}  // namespace kivdroplist_tests
