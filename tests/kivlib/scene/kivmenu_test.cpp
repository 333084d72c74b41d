// The room's menu bar and drop-down menus, driven headless through the input routines with a
// fake room that defines two bar menus, a separator, a shortcut and a sub-menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivinput.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/window.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivmenu_tests {

using scenefix::SolidSprite;

constexpr int kBarView = 500;    // 40 x 20, four state cels
constexpr int kNarrowRow = 501;  // 20 wide: too narrow for any row
constexpr int kRowView = 502;    // 80 x 10, cels 0 to 6
constexpr int kMarkView = 503;   // 6 x 6: arrow and check mark
constexpr int kLeftEnd = 504;
constexpr int kBarY = 280;

class MenuShell : public kivShell {
public:
    MenuShell() : kivShell(400, 300) {}
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    void SetGameTime(int32_t t) { m_nGameTime = t; }
    int32_t GetMenuItemView(int32_t kind, int32_t index) override {
        static const int32_t views[] = {kNarrowRow, kRowView, 0};
        // The drop lists' menus have rows of their own.
        if (kind == MENU_STYLE_LIST) return index == 0 ? kRowView : 0;
        return kind == 0 && index < 3 ? views[index] : 0;
    }
    int32_t GetMenuArrowView() override { return kMarkView; }
    int32_t GetMenuCheckView() override { return kMarkView; }
    const char* GetKeyName(int key) override { return key == 27 ? "Esc" : ""; }
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override {
        m_prepared.push_back(menuId);
        return true;
    }
    std::vector<int32_t> m_prepared;
};

class FakeMenuRoom : public kivRoom {
public:
    bool HasMenuBar() override { return true; }
    bool GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) override {
        static const kivMenuBarItem items[] = {{10, kBarView, 50}, {20, kBarView, 50}, {-1, 0, 0}};
        x = 0;
        y = kBarY;
        table = items;
        return true;
    }
    void GetMenuBarViews(int32_t& left, int32_t& right) override {
        left = kLeftEnd;
        right = 0;
    }
    bool GetMenuButtonDef(int32_t menuId, kivMenuButtonDef& def) override {
        if (menuId != 40 && menuId != 50) return false;
        def.m_nMenuId = menuId;
        def.m_nView = kBarView;
        return true;
    }
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override {
        std::vector<int32_t> items;
        if (menuId == 10) items = {101, MENU_ITEM_SEPARATOR, 102, 103};
        if (menuId == 20) items = {201, 202};
        if (menuId == 30) items = {301, 302};
        if (menuId == 40 || menuId == 50) items = {101};
        if (items.empty()) return false;
        def.m_nId = menuId;
        for (size_t i = 0; i < items.size(); ++i) def.m_aItems[i] = items[i];
        return true;
    }
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override {
        if (itemId == 999) return false;
        def.m_nId = itemId;
        def.m_pszLabel = "SID_ITEM";
        def.m_nSubmenu = itemId == 103 ? 30 : -1;
        def.m_cKey = itemId == 102 ? 'Q' : itemId == 202 ? 27 : 0;
        return true;
    }
    void DoMenuCommand(int32_t command, int32_t menu) override { m_commands.emplace_back(command, menu); }
    bool IsMenuItemAllowed(int32_t itemId, bool enabled) override { return itemId != 202 && enabled; }
    std::vector<std::pair<int32_t, int32_t>> m_commands;
};

// Notes each event it is given, as "name:x,y" in its own coordinates.
class RecordingPlane : public kivPlane {
public:
    RecordingPlane(kivPlane* parent, std::string name, std::vector<std::string>* log)
        : kivPlane(false, parent, 100, 100), m_name(std::move(name)), m_log(log) {}
    void HandleEvent(kivEvent& event) override {
        m_log->push_back(m_name + ":" + std::to_string(event.m_nX) + "," + std::to_string(event.m_nY));
        kivPlane::HandleEvent(event);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

// A modal dialog that notes what its controls tell it.
class ListDialog : public kivDialogBox {
public:
    ListDialog() : kivDialogBox(true, nullptr) {}
    void OnButtonClicked(int32_t id) override { m_notes.push_back("click " + std::to_string(id)); }
    void OnDropListSelected(int32_t item, int32_t id) override {
        m_notes.push_back("drop" + std::to_string(item) + " " + std::to_string(id));
    }
    std::vector<std::string> Take() {
        std::vector<std::string> notes;
        notes.swap(m_notes);
        return notes;
    }
    std::vector<std::string> m_notes;
};

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        m_app = new VApplication(dravo_test::Headless());
        m_resources = new ResourceManager("menus");
        m_app->m_poResourceManager = m_resources;
        m_shell = new MenuShell();
        m_shell->SetDoubleClickDetection(false);
        m_shell->SetGameTime(m_time);
        AddSprite(kBarView, SolidSprite({4}, 40, 20));
        AddSprite(kNarrowRow, SolidSprite({7}, 20, 10));
        AddSprite(kRowView, SolidSprite({7}, 80, 10));
        AddSprite(kMarkView, SolidSprite({3}, 6, 6));
        AddSprite(kLeftEnd, SolidSprite({1}, 10, 20));
        m_main = new kivPlane(false, nullptr, 400, 300);
        m_shell->SetMainPlane(m_main);
        m_room = new FakeMenuRoom();
        m_room->Init();
        ResetInputState();
    }
    void TearDown() override {
        delete m_room;
        kivList& planes = m_shell->GetPlanes();
        while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
        delete m_shell;
        delete m_app;
        ResetInputState();
    }
    void AddSprite(int number, const spritefix::Bytes& data) {
        m_resources->AddResource(new TSprite(kResTEX, number, data.data(), int(data.size()), m_resources));
    }
    void Move(int x, int y) { PostMouseMoveEvent(x, y); }
    void Click(int x, int y) {
        Move(x, y);
        PostMouseButtonEvent(m_main->GetWindow(), x, y, false, true);
        PostMouseButtonEvent(m_main->GetWindow(), x, y, false, false);
    }
    // Steps the room (and the modal menu) through the given number of ticks.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            m_time++;
            m_shell->SetGameTime(m_time);
            if (kivPlane* modal = m_shell->GetModalPlane())
                modal->Doit();
            else
                m_room->Doit();
        }
    }
    kivMenu* Menu(int id) { return m_room->GetMenu(id); }
    bool Shown(int id) { return m_room->IsMenuShown(id); }

    VApplication* m_app = nullptr;
    ResourceManager* m_resources = nullptr;
    MenuShell* m_shell = nullptr;
    kivPlane* m_main = nullptr;
    FakeMenuRoom* m_room = nullptr;
    int32_t m_time = 100;
};

TEST_F(MenuTest, BarBuildsButtonsAndHiddenMenus) {
    ASSERT_TRUE(m_room->CreateMenuBar());
    ASSERT_EQ(m_room->GetMenuButtons().Size(), 2);
    EXPECT_EQ(m_room->GetMenuButton(10)->GetX(), 0);
    EXPECT_EQ(m_room->GetMenuButton(20)->GetX(), 50);
    EXPECT_EQ(m_room->GetMenuButton(20)->GetY(), kBarY);
    EXPECT_EQ(m_main->GetButton(20), m_room->GetMenuButton(20));
    // Both bar menus and the sub-menu of item 103 exist, hidden, prepared once each.
    ASSERT_NE(Menu(10), nullptr);
    ASSERT_NE(Menu(20), nullptr);
    ASSERT_NE(Menu(30), nullptr);
    EXPECT_FALSE(Shown(10));
    EXPECT_EQ(m_shell->m_prepared, (std::vector<int32_t>{30, 10, 20}));
    // The left end piece starts at (2 - 6) * 50 and moves 54 right for each bar menu made.
    kivView* left = m_main->GetView(kLeftEnd);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetX(), -200);

    // Rows: the narrow candidate is too small for a row with check and arrow marks.
    kivMenu* menu = Menu(10);
    EXPECT_EQ(menu->GetChosenView(), kRowView);
    EXPECT_EQ(menu->ItemCount(), 4);
    EXPECT_EQ(menu->GetMenuHeight(), 60);
    EXPECT_EQ(menu->ItemAt(1)->GetCel(), MENU_CEL_SEPARATOR);
    EXPECT_EQ(menu->GetTopCap()->GetCel(), MENU_CEL_TOP_CAP);
    EXPECT_EQ(menu->GetItem(102)->GetShortcutText(), "Q");
    EXPECT_EQ(Menu(20)->GetItem(202)->GetShortcutText(), "Esc");
    EXPECT_NE(menu->GetItem(103)->GetArrow(), nullptr);
}

TEST_F(MenuTest, BarButtonOpensAndClosesItsMenu) {
    m_room->CreateMenuBar();
    Click(5, kBarY + 5);
    ASSERT_TRUE(Shown(10));
    // Opened upwards from the button: the rows end at the bar.
    kivMenu* menu = Menu(10);
    EXPECT_EQ(menu->GetLeft(), 0);
    EXPECT_EQ(menu->GetTop() + 20 + menu->GetMenuHeight(), kBarY);
    EXPECT_EQ(m_shell->GetModalPlane(), menu);
    Click(5, kBarY + 5);
    EXPECT_FALSE(Shown(10));
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);

    // Another bar button closes the open menu and opens its own.
    Click(5, kBarY + 5);
    Click(55, kBarY + 5);
    EXPECT_FALSE(Shown(10));
    ASSERT_TRUE(Shown(20));
    // The room disallows 202: it is disabled as it shows.
    EXPECT_FALSE(Menu(20)->GetItem(202)->IsEnabled());
    EXPECT_TRUE(Menu(20)->GetItem(201)->IsEnabled());

    // The pointer rests on the open menu's title, which is outlined.
    Move(56, kBarY + 6);
    EXPECT_EQ(m_room->GetMenuButton(20)->GetState(), BUTTON_HIGHLIGHTED);

    // A press on the table closes it, and its title is no longer outlined; nothing was chosen.
    Click(300, 50);
    EXPECT_FALSE(Shown(20));
    EXPECT_EQ(m_room->GetMenuButton(20)->GetState(), BUTTON_NORMAL);
    EXPECT_EQ(m_room->GetMenuButton(10)->GetState(), BUTTON_NORMAL);
    EXPECT_TRUE(m_room->m_commands.empty());
}

TEST_F(MenuTest, EscClosesTheOpenMenuAndChoosesNothing) {
    m_room->CreateMenuBar();
    // Item 202 has Esc for its shortcut: with the menu open, Esc still only closes it.
    Click(55, kBarY + 5);
    ASSERT_TRUE(Shown(20));
    PostKeyEvent(m_main->GetWindow(), 27, false, false);
    EXPECT_FALSE(Shown(20));
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
    EXPECT_TRUE(m_room->m_commands.empty());
    // A sub-menu closes first, its parent with the next Esc.
    Click(5, kBarY + 5);
    kivMenu* menu = Menu(10);
    Click(40, menu->GetTop() + 65);  // item 103 opens its sub-menu at once
    ASSERT_TRUE(Shown(30));
    PostKeyEvent(m_main->GetWindow(), 27, false, false);
    EXPECT_FALSE(Shown(30));
    EXPECT_TRUE(Shown(10));
    PostKeyEvent(m_main->GetWindow(), 27, false, false);
    EXPECT_FALSE(Shown(10));
    EXPECT_TRUE(m_room->m_commands.empty());
}

TEST_F(MenuTest, ItemsHighlightTakeClicksAndHide) {
    m_room->CreateMenuBar();
    Click(5, kBarY + 5);
    kivMenu* menu = Menu(10);
    const int top = menu->GetTop();
    // Row 101 at window y top + 30 .. top + 40; the separator below it; 102; 103.
    Move(40, top + 35);
    EXPECT_EQ(menu->GetItem(101)->GetState(), BUTTON_HIGHLIGHTED);
    Move(40, top + 55);
    EXPECT_EQ(menu->GetItem(101)->GetState(), BUTTON_NORMAL);
    EXPECT_EQ(menu->GetItem(102)->GetState(), BUTTON_HIGHLIGHTED);

    // The separator takes a click and does nothing; the menu stays.
    Click(40, top + 45);
    EXPECT_TRUE(Shown(10));
    EXPECT_EQ(menu->ItemAt(1)->GetCel(), MENU_CEL_SEPARATOR);
    EXPECT_TRUE(m_room->m_commands.empty());

    EXPECT_EQ(m_room->GetMenuButton(10)->GetState(), BUTTON_HIGHLIGHTED) << "the open menu's title";

    Click(40, top + 55);
    EXPECT_FALSE(Shown(10));
    ASSERT_EQ(m_room->m_commands.size(), 1u);
    EXPECT_EQ(m_room->m_commands[0], std::make_pair(102, 10));
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
    EXPECT_EQ(m_room->GetMenuButton(10)->GetState(), BUTTON_NORMAL) << "chosen, the title clears";
}

TEST_F(MenuTest, SubmenuOpensAfterRestingOrAtOnceOnClick) {
    m_room->CreateMenuBar();
    Click(5, kBarY + 5);
    kivMenu* menu = Menu(10);
    const int top = menu->GetTop();
    Move(40, top + 65);
    Ticks(20);
    EXPECT_FALSE(Shown(30));
    Ticks(15);
    ASSERT_TRUE(Shown(30));
    kivMenu* sub = Menu(30);
    EXPECT_EQ(sub->GetParentMenu(), menu);
    EXPECT_EQ(sub->GetLeft(), 80 - 5);
    EXPECT_EQ(m_shell->GetModalPlane(), sub);
    EXPECT_EQ(menu->GetItem(103)->GetState(), BUTTON_HIGHLIGHTED);

    // Choosing in the sub-menu closes every menu and names the sub-menu.
    const int subTop = sub->GetTop();
    Click(sub->GetLeft() + 40, subTop + 45);
    EXPECT_FALSE(Shown(30));
    EXPECT_FALSE(Shown(10));
    ASSERT_EQ(m_room->m_commands.size(), 1u);
    EXPECT_EQ(m_room->m_commands[0], std::make_pair(302, 30));

    // A click on the item opens it at once; moving onto an item without one closes it.
    Click(5, kBarY + 5);
    Click(40, top + 65);
    EXPECT_TRUE(Shown(30));
    Move(40, top + 35);
    EXPECT_FALSE(Shown(30));
    EXPECT_TRUE(Shown(10));
}

TEST_F(MenuTest, ItemsAddedRemovedCheckedAndDisabled) {
    m_room->CreateMenuBar();
    kivMenu* menu = Menu(20);
    kivMenuItemDef def;
    def.m_nId = 205;
    def.m_pszLabel = "SID_ITEM";
    // Next to an item the menu does not hold: refused, no trace.
    EXPECT_FALSE(menu->AddItem(&def, -1, 777, false));
    EXPECT_EQ(menu->ItemCount(), 2);
    EXPECT_TRUE(menu->AddItem(&def, -1, -202, false));
    EXPECT_EQ(menu->ItemAt(1)->GetItemId(), 205);
    EXPECT_EQ(menu->GetMenuHeight(), 50);
    def.m_nId = 201;
    EXPECT_TRUE(menu->AddItem(&def, -1, -2, false));
    // Removing the second 201 leaves the first.
    EXPECT_TRUE(menu->RemoveItem(201, 2));
    EXPECT_EQ(menu->ItemAt(0)->GetItemId(), 201);
    EXPECT_EQ(menu->ItemCount(), 3);
    EXPECT_FALSE(menu->RemoveItem(999, 0));
    EXPECT_FALSE(menu->AddItemById(999, -1, -2, false));

    m_room->CheckMenuItem(201);
    EXPECT_TRUE(m_room->GetMenuItem(201, 0)->IsChecked());
    m_room->UncheckMenu(20);
    EXPECT_FALSE(m_room->GetMenuItem(201, 0)->IsChecked());
    m_room->DisableMenuItem(101);
    // Item 101 sits in menus 10, and nowhere else yet.
    EXPECT_FALSE(m_room->IsMenuItemEnabled(101));
    EXPECT_EQ(m_room->GetMenuItem(101, 1), nullptr);
    m_room->SetMenuItemEnabled(101, true);
    EXPECT_TRUE(m_room->IsMenuItemEnabled(101));
    m_room->ReplaceMenuItem(206, 205);
    EXPECT_NE(menu->GetItem(206), nullptr);
    EXPECT_EQ(menu->GetItem(205), nullptr);
}

TEST_F(MenuTest, MenuButtonsInsertedAndRemoved) {
    m_room->CreateMenuBar();
    EXPECT_FALSE(m_room->InsertMenuButton(40, 50, 77));  // no button 77
    EXPECT_FALSE(m_room->InsertMenuButton(60, 50, -2));  // the room does not define 60
    EXPECT_EQ(m_room->GetMenuButtons().Size(), 2);
    // After the last: gap pixels right of it.
    ASSERT_TRUE(m_room->InsertMenuButton(40, 50, -2));
    EXPECT_EQ(m_room->GetMenuButton(40)->GetX(), 100);
    EXPECT_NE(Menu(40), nullptr);
    // Before button 20: takes its place; 20 and 40 shift along.
    ASSERT_TRUE(m_room->InsertMenuButton(50, 50, -20));
    EXPECT_EQ(m_room->GetMenuButton(50)->GetX(), 50);
    EXPECT_EQ(m_room->GetMenuButton(20)->GetX(), 100);
    EXPECT_EQ(m_room->GetMenuButton(40)->GetX(), 150);
    // Removing 20 moves the ones after it back by one step; removing the last moves nothing.
    ASSERT_TRUE(m_room->RemoveMenuButton(20));
    EXPECT_EQ(m_room->GetMenuButton(40)->GetX(), 100);
    ASSERT_TRUE(m_room->RemoveMenuButton(40));
    EXPECT_EQ(m_room->GetMenuButton(50)->GetX(), 50);
    EXPECT_EQ(m_main->GetButton(40), nullptr);
    EXPECT_FALSE(m_room->RemoveMenuButton(40));

    m_room->HideMenuBar();
    EXPECT_TRUE(m_room->GetMenuButton(10)->IsHidden());
    EXPECT_TRUE(m_main->GetView(kLeftEnd)->IsHidden());
    m_room->ShowMenuBar();
    EXPECT_FALSE(m_room->GetMenuButton(10)->IsHidden());
}

TEST_F(MenuTest, ButtonLabelsFollowTheStateAndTheButton) {
    auto* plain = m_main->AddButton(nullptr, 7, 0, 10, 20, 5, nullptr, -1, -1, -1, -1, 0);
    EXPECT_EQ(plain->GetLabel(), nullptr);
    EXPECT_STREQ(plain->GetText(), "");
    // Without a sprite the label covers the button's rectangle and one pixel more.
    auto* labelled = m_main->AddButton(nullptr, 8, 0, 10, 20, 5, "OK", 0, 3, 4, -1, 'o');
    ASSERT_NE(labelled->GetLabel(), nullptr);
    EXPECT_STREQ(labelled->GetText(), "OK");
    EXPECT_EQ(labelled->GetLabel()->GetWidth(), 1);
    EXPECT_EQ(labelled->GetLabel()->GetPriority(), 6);
    auto* sized = m_main->AddButton(nullptr, 9, kBarView, 100, 50, 5, "Go", 0, 3, 4, -1, 0);
    EXPECT_EQ(sized->GetLabel()->GetWidth(), 41);
    EXPECT_EQ(sized->GetLabel()->GetHeight(), 21);
    EXPECT_EQ(sized->GetLabel()->GetX(), 100);
    // Fonts: pressed 3, disabled 4, highlighted takes the pressed one.
    sized->SetState(BUTTON_PRESSED);
    EXPECT_EQ(sized->GetLabel()->GetFontNumber(), 3);
    sized->Disable();
    EXPECT_EQ(sized->GetLabel()->GetFontNumber(), 4);
    sized->Enable();
    EXPECT_EQ(sized->GetLabel()->GetFontNumber(), 0);
    sized->SetState(BUTTON_HIGHLIGHTED);
    EXPECT_EQ(sized->GetLabel()->GetFontNumber(), 3);
    sized->SetPosition(150, 60);
    EXPECT_EQ(sized->GetLabel()->GetX(), 150);
    sized->Hide();
    EXPECT_TRUE(sized->GetLabel()->IsHidden());
    m_main->DeleteButton(nullptr, 9);
    EXPECT_EQ(m_main->GetButton(9), nullptr);
}

TEST_F(MenuTest, WindowTitleAndStringCopy) {
    g_sAppTitle = "Cards";
    m_shell->SetWindowTitle(" - Hearts");
    EXPECT_STREQ(m_main->GetWindow()->GetTitle(), "Cards - Hearts");
    m_shell->SetWindowTitle(nullptr);
    EXPECT_STREQ(m_main->GetWindow()->GetTitle(), "Cards");
    m_shell->SetWindowTitle(std::string(400, 'x').c_str());
    EXPECT_EQ(std::string(m_main->GetWindow()->GetTitle()).size(), 259u);
    g_sAppTitle.clear();

    char buffer[5];
    EXPECT_EQ(m_shell->GetStringCopy("SID_LONGER", buffer, 5), 4);
    EXPECT_STREQ(buffer, "SID_");
}

TEST_F(MenuTest, MenuKeptInsideTheMainPlane) {
    m_room->CreateMenuBar();
    kivMenu* menu = m_room->ShowMenu(20, 390, 10, 0, nullptr, MENU_STYLE_DROPDOWN);
    EXPECT_EQ(menu->GetLeft() + menu->GetWidth(), 400);
    m_room->CloseAllMenus();
    menu = m_room->ShowMenu(20, 10, 290, 0, nullptr, MENU_STYLE_DROPDOWN);
    EXPECT_LE(menu->GetTop() + menu->GetHeight(), 300);
}

TEST_F(MenuTest, LeavingTheRoomDeletesMenusAndDialogsButNotTheMainPlane) {
    m_room->CreateMenuBar();
    Click(5, kBarY + 5);
    new kivPlane(true, m_main, 50, 50);
    EXPECT_GT(m_shell->GetPlanes().Size(), 4);
    delete m_room;
    m_room = nullptr;
    EXPECT_EQ(m_shell->GetPlanes().Size(), 1);
    EXPECT_EQ(m_shell->GetPlanes().At(0), m_main);
    EXPECT_EQ(m_main->GetControlList(kivPlane::kButtons).Size(), 0);
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
}

TEST_F(MenuTest, RoomRoutesToTheModalPlaneAloneOrToEveryShownPlaneFromTheTop) {
    std::vector<std::string> log;
    auto* a = new RecordingPlane(m_main, "a", &log);
    a->MoveTo(10, 20);
    a->Show();
    auto* b = new RecordingPlane(m_main, "b", &log);
    b->MoveTo(200, 100);
    b->Show();
    new RecordingPlane(m_main, "hidden", &log);
    auto send = [&](int32_t type, int32_t x, int32_t y) {
        kivEvent event;
        event.m_nType = type;
        event.m_pPlane = m_main;
        event.m_nX = x;
        event.m_nY = y;
        m_room->HandleEvent(event);
    };
    // A move goes to every shown plane of the window, top first, in each plane's coordinates.
    send(EVENT_MOUSE_MOVE, 50, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"b:-150,-40", "a:40,40"}));
    // A claimed event goes nowhere.
    log.clear();
    kivEvent claimed;
    claimed.m_bClaimed = true;
    claimed.m_pPlane = m_main;
    m_room->HandleEvent(claimed);
    EXPECT_TRUE(log.empty());
    // With a modal plane up, a press elsewhere reaches only that plane.
    m_shell->SetModalPlane(a);
    send(EVENT_MOUSE_DOWN, 300, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"a:290,130"}));
    m_shell->SetModalPlane(nullptr);
    // A capture plane is asked first; unclaimed, the press goes to the plane under the point.
    log.clear();
    m_shell->SetCapturePlane(b);
    send(EVENT_MOUSE_DOWN, 15, 25);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "b:-185,-75");
    EXPECT_EQ(log[1], "a:5,5");
    m_shell->SetCapturePlane(nullptr);
}

TEST_F(MenuTest, AnchorsPlaceTheMenuAroundThePoint) {
    m_room->CreateMenuBar();
    kivMenu* menu = Menu(20);
    const int w = menu->GetMenuWidth();
    const int h = menu->GetMenuHeight();
    struct Case {
        int anchor, left, top;
    } cases[] = {{0, 100, 100},         {1, 100, 100 - h},
                 {2, 100, 100},         {5, 100 + w / 2, 100 - h},
                 {6, 100 + w / 2, 100}, {7, 100 - w / 2, 100 - h / 2}};
    for (const Case& c : cases) {
        menu->Place(100, 100, c.anchor);
        EXPECT_EQ(menu->GetLeft(), c.left) << c.anchor;
        EXPECT_EQ(menu->GetTop() + 20, c.top) << c.anchor;
    }
    // Past the bottom: moved up to end at the main plane's bottom.
    menu->Place(100, 290, 0);
    EXPECT_EQ(menu->GetTop() + 20 + h, 300);
}

// Two lists of a modal dialog share one list menu: each click of a list and of a row goes
// through the window's input, and the choice reaches the list that opened the menu, after
// which the dialog is the modal plane again.
TEST_F(MenuTest, ListsSharingAMenuOnADialogGetTheirOwnChoiceThroughTheWindow) {
    auto* dialog = new ListDialog;
    dialog->SetSize(200, 150);
    dialog->MoveTo(50, 40);
    kivDropListButton* first =
        dialog->AddDropListButton(nullptr, 7, kBarView, 10, 20, 2, 30, false, "", -1, -1, -1, -1);
    kivDropListButton* second =
        dialog->AddDropListButton(nullptr, 8, kBarView, 10, 60, 2, 30, false, "", -1, -1, -1, -1);
    dialog->Show();
    ASSERT_EQ(m_shell->GetModalPlane(), dialog);
    kivMenu* list = Menu(30);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetStyle(), MENU_STYLE_LIST);

    struct Case {
        kivDropListButton* button;
        int32_t item;
        std::vector<std::string> notes;
    } cases[] = {
        {second, 302, {"click 8", "drop302 8"}},
        {first, 301, {"click 7", "drop301 7"}},
        {second, 301, {"click 8", "drop301 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->GetId());
        Click(dialog->GetLeft() + c.button->GetX() + 5, dialog->GetTop() + c.button->GetY() + 5);
        ASSERT_TRUE(Shown(30));
        EXPECT_EQ(m_shell->GetModalPlane(), list);
        // The list opens on its field: its rows start at the button's top-left corner.
        EXPECT_EQ(list->GetLeft(), dialog->GetLeft() + c.button->GetX());
        EXPECT_EQ(list->GetTop() + 20, dialog->GetTop() + c.button->GetY());
        kivMenuItem* row = list->GetItem(c.item);
        ASSERT_NE(row, nullptr);
        Click(list->GetLeft() + row->GetX() + 5, list->GetTop() + row->GetY() + 5);
        EXPECT_FALSE(Shown(30));
        EXPECT_EQ(m_shell->GetModalPlane(), dialog);
        EXPECT_EQ(dialog->Take(), c.notes);
        EXPECT_EQ(c.button->GetSelectedItem(), c.item);
    }
    EXPECT_EQ(first->GetSelectedItem(), 301) << "the other list keeps its own choice";
    dialog->Hide();
    delete dialog;
}

TEST_F(MenuTest, RowsWiderThanEveryCandidateTakeTheLastOne) {
    m_room->CreateMenuBar();
    kivMenu* menu = Menu(20);
    kivMenuItemDef def;
    def.m_nId = 210;
    def.m_pszLabel = "SID_A_LABEL_FAR_TOO_LONG_FOR_ANY_OF_THE_ROWS_THIS_MENU_HAS";
    ASSERT_TRUE(menu->AddItem(&def, -1, -2, false));
    EXPECT_EQ(menu->GetChosenView(), kRowView);
}

}  // namespace kivmenu_tests
