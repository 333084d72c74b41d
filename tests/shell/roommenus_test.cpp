// The application's menus: the built-in tables, where definitions are looked up first, the
// order in which a command is offered, and the seat pop-up menu by occupied seats.
#include "shell/roommenus.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace roommenus_tests {

// Collects a definition's ids up to the -1 that ends the list, so tables can be compared as
// vectors. A -2 entry is kept. A null definition gives an empty vector, the same result as a menu
// with no entries, and the limit of 100 bounds the scan if the end marker is absent.
std::vector<int32_t> Items(const MenuDefinition* def) {
    std::vector<int32_t> items;
    for (int i = 0; def && i < 100 && def->m_aItems[i] != -1; ++i) items.push_back(def->m_aItems[i]);
    return items;
}

TEST(RoomMenuTables, BuiltInMenusAndItems) {
    struct Case {
        int32_t menu;
        std::vector<int32_t> items;
    } cases[] = {
        {100000, {100007, 100004, 100006, -2, 100002}},
        {100001, {100010, 100008, 100009, -2, 100004, 100006, -2, 100002}},
        {100029, {100034, -2}},
        {100030, {100032, -2, 100034, -2}},
        {100034, {}},
        {100036, {100038, -2, 100039}},
        {100037, {100038, -2, 100039, -2, 100046, 100047}},
        {100060, {100058, 100066, -2, 100067}},
        {100059, {100062, 100063, 100064, -2, 100061, 100058}},
        {5000, {100079, -2, 100080, -2}},
        {5001, {100079, -2}},
        {5002, {100079, -2, 100080}},
        {5003, {100080, -2}},
        {5004, {100080}},
        {5005, {}},
        {5006, {}},
    };
    for (const Case& c : cases) {
        // Fatal, because Items turns null into an empty list: without this check the empty rows,
        // such as 100034 or 5005, would pass even if the menu did not exist.
        ASSERT_NE(FindBuiltInMenu(c.menu), nullptr) << c.menu;
        EXPECT_EQ(Items(FindBuiltInMenu(c.menu)), c.items) << c.menu;
    }
    // These two menus are checked by length only; the end marker is not counted, but a -2 entry
    // would be.
    EXPECT_EQ(Items(FindBuiltInMenu(100014)).size(), 14u);
    EXPECT_EQ(Items(FindBuiltInMenu(5007)).size(), 10u);
    EXPECT_EQ(FindBuiltInMenu(4242), nullptr);

    // Every listed item is defined, the tutorials item opens its sub-menu, and the two
    // screen-mode items carry the flag.
    for (const Case& c : cases)
        for (int32_t item : c.items) EXPECT_NE(FindBuiltInMenuItem(item), nullptr) << item;
    // 100034 is an item id and a menu id at once: menus 100029 and 100030 list the item, and the
    // menu of the same number is the empty one in the table above.
    EXPECT_EQ(FindBuiltInMenuItem(100034)->m_nSubmenu, 100034);
    EXPECT_EQ(FindBuiltInMenuItem(100039)->m_nFlag, 1);
    EXPECT_EQ(FindBuiltInMenuItem(100040)->m_nFlag, 1);
    // 100041 takes the place of the screen-mode items when the window is full screen and cannot
    // switch, and it carries no flag.
    EXPECT_EQ(FindBuiltInMenuItem(100041)->m_nFlag, 0);
    EXPECT_STREQ(FindBuiltInMenuItem(100087)->m_pszLabel, "SID_SHELL_EDNA");
    EXPECT_EQ(FindBuiltInMenuItem(-1), nullptr);
}

TEST(RoomMenuTables, SeatMenuBySeatCounts) {
    struct Case {
        int32_t occupied;
        PlayerCountLimits limits;
        int32_t menu;
    } cases[] = {
        // Four of four: no Clear entry.
        {4, {4, 4, 4, 1, 4, 0, 3}, 5003}, {3, {4, 2, 4, 1, 4, 0, 3}, 5000}, {2, {4, 2, 4, 1, 4, 0, 0}, 5004},
        {3, {4, 2, 4, 1, 4, 0, 0}, 5002}, {2, {4, 2, 4, 1, 1, 0, 3}, 5005}, {3, {4, 2, 4, 1, 1, 0, 3}, 5001},
    };
    // With {4, 2, 4, 1, 4, 0, 0}, three occupied seats give 5002, which includes the Clear entry
    // 100079, and two give 5004, which lacks it, since two is already the second limit. A fifth
    // value of 1 instead of 4 removes 100080.
    for (const Case& c : cases) EXPECT_EQ(SeatMenuFor(c.occupied, c.limits), c.menu) << c.occupied;
}

// A game that claims command 100038 and defines menu 100036 and item 100038 its own way.
class MenuGame : public dravo_test::StubGame {
public:
    MenuGame() : StubGame("Menu Game") { m_limits = {4, 4, 4, 1, 1, 0, 3}; }
    // Each id list ends with -1, and the table ends with a row whose menu id is -1. The array is
    // static because the caller receives a pointer that must outlive the call.
    MenuDefinition* GetMenuDefinitions() override {
        static MenuDefinition defs[] = {{100036, {100038, -1}}, {-1, {-1}}};
        return defs;
    }
    MenuItemDefinition* GetMenuItemDefinitions() override {
        static MenuItemDefinition items[] = {{100038, "SID_GAME_ENV", -1, 0}, {-1, nullptr, -1, 0}};
        return items;
    }
    // Records the command before answering, so m_offered also holds the commands the game
    // declines. Returning true ends the search for a handler.
    bool HandleMenuCommand(int command, int menu) override {
        m_offered.push_back(command);
        return command == 100038;
    }
    // The first two numbers come back from GetMenuButtonDef as the menu id and the view. Null for
    // any other id means that the game has no such button.
    const int* GetMenuButtonDefinition(int menuId) override {
        static const int button[] = {3103002, 3300003, 54};
        return menuId == 3103002 ? button : nullptr;
    }
    std::vector<int> m_offered;
};

class MenuShell : public Shell {
public:
    MenuShell() : Shell(800, 600) {}
    int GetNumberOfGames() override { return 1; }
    // Index 0 is the single game, held by value, so the pointer is valid for as long as the shell
    // lives.
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    // Logs first, then claims only 100067; anything else goes on to the room.
    bool DoMenuCommand(int command, int menu) override {
        m_offered.push_back(command);
        return command == 100067;
    }
    // The shell keeps a bare pointer here, so tests set it back to null before they delete the
    // plane.
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    MenuGame m_game;
    std::vector<int> m_offered;
};

// A window whose screen mode the test sets.
class ModeWindow : public VWindow {
public:
    bool IsFullScreen() override { return m_bFull; }
    bool CanSwitchScreenMode() override { return m_bCanSwitch; }
    bool m_bFull = false;
    bool m_bCanSwitch = true;
};

// Replaces the room's own actions with log entries: a dialog logs its command id, a new game logs
// 0 or 1, and a win animation logs its variant negated, so that it cannot be mistaken for the
// others.
class RecordingRoom : public Room {
public:
    void OpenEnvironmentDialog() override { m_opened.push_back(100038); }
    void OpenAboutDialog() override { m_opened.push_back(100067); }
    void OpenStatisticsDialog() override { m_opened.push_back(100004); }
    void NewGame(bool keepSettings) override { m_opened.push_back(keepSettings ? 1 : 0); }
    void PlayWinAnimation(kivScript* caller, int how, int variant) override { m_opened.push_back(-variant); }
    std::vector<int> m_opened;
};

class RoomMenuTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // Made after the base set-up and deleted before the base tear-down, so the shell lives
        // entirely inside the sandbox.
        m_shell = new MenuShell;
    }
    void TearDown() override {
        delete m_shell;
        AppSandboxTest::TearDown();
    }
    MenuShell* m_shell = nullptr;
};

TEST_F(RoomMenuTest, GamesAreAskedFirstThenTheShellThenTheRoom) {
    RecordingRoom room;
    room.DoMenuCommand(100038, 100036);
    room.DoMenuCommand(100067, 100060);
    room.DoMenuCommand(100004, 100000);
    // The game is asked first and so sees all three commands, including the one it claims and the
    // two it passes on.
    EXPECT_EQ(m_shell->m_game.m_offered, (std::vector<int>{100038, 100067, 100004}));
    // The game took 100038 before the shell saw it; the shell took 100067.
    EXPECT_EQ(m_shell->m_offered, (std::vector<int>{100067, 100004}));
    // Only 100004 was claimed by neither the game nor the shell, so it alone reached the room's
    // own handler.
    EXPECT_EQ(room.m_opened, (std::vector<int>{100004}));

    // New in a room without a game asks nothing.
    room.DoMenuCommand(100010, 100001);
    // The 0 is NewGame called with keepSettings false.
    EXPECT_EQ(room.m_opened.back(), 0);
    // A win-animation pick plays its variant.
    room.DoMenuCommand(100017, 100014);
    EXPECT_EQ(room.m_opened.back(), -2);

    // Definitions: the game's first, then the built-in tables.
    kivMenuDef menu;
    // The game's definition replaces the built-in menu as a whole and is not merged with it: one
    // entry is left where the built-in 100036 has three.
    ASSERT_TRUE(room.GetMenuItemIds(100036, menu));
    EXPECT_EQ(menu.m_aItems[0], 100038);
    EXPECT_EQ(menu.m_aItems[1], -1);
    // The game does not define 100037, so the built-in list is used: six entries at 0 to 5, then
    // the end marker at 6.
    ASSERT_TRUE(room.GetMenuItemIds(100037, menu));
    EXPECT_EQ(menu.m_aItems[5], 100047);
    EXPECT_EQ(menu.m_aItems[6], -1);
    // The game's own bar button.
    kivMenuButtonDef button;
    ASSERT_TRUE(room.GetMenuButtonDef(3103002, button));
    EXPECT_EQ(button.m_nMenuId, 3103002);
    EXPECT_EQ(button.m_nView, 3300003);
    // Neither the game nor the built-in tables supply this button, so the lookup reports failure.
    EXPECT_FALSE(room.GetMenuButtonDef(3108002, button));
    kivMenuItemDef item;
    ASSERT_TRUE(room.GetMenuItemDef(100038, item));
    EXPECT_STREQ(item.m_pszLabel, "SID_GAME_ENV");
    ASSERT_TRUE(room.GetMenuItemDef(100039, item));
    EXPECT_STREQ(item.m_pszLabel, "SID_SHELL_MENU_FULLSCREEN");
}

TEST_F(RoomMenuTest, ViewMenuOffersTheOtherScreenMode) {
    auto* main = new kivPlane(false, nullptr, 800, 600);
    m_shell->SetMainPlane(main);
    // Kept so that the application's own window can be put back; ModeWindow is a local and must
    // not stay reachable after the test.
    VWindow* own = pApp->m_poWindow;
    ModeWindow window;
    pApp->m_poWindow = &window;
    {
        // The inner scope destroys the room and its menu before the main plane is deleted below.
        Room room;
        kivMenu* view = room.CreateMenu(MENU_VIEW_GAME, MENU_STYLE_DROPDOWN, true);
        ASSERT_NE(view, nullptr);
        struct Case {
            bool full, canSwitch;
            int32_t shown;
        } cases[] = {
            {true, true, 100040}, {false, true, 100039}, {true, false, 100041}, {false, false, 100039}};
        // One menu is updated over and over, so each case also tests the change from the previous
        // mode. Windowed mode shows 100039 whether or not switching is possible.
        for (const Case& c : cases) {
            window.m_bFull = c.full;
            window.m_bCanSwitch = c.canSwitch;
            room.UpdateScreenModeMenu();
            // The item is exchanged in place: the count stays at six and only position 2 changes.
            ASSERT_EQ(view->ItemCount(), 6) << c.shown;
            EXPECT_EQ(view->ItemAt(2)->GetItemId(), c.shown);
        }
    }
    pApp->m_poWindow = own;
    m_shell->SetMainPlane(nullptr);
    delete main;
}

TEST_F(RoomMenuTest, GameSettingsAreDisabledInARoomWithoutThem) {
    auto* main = new kivPlane(false, nullptr, 800, 600);
    m_shell->SetMainPlane(main);
    struct SettingsRoom : Room {
        explicit SettingsRoom(bool none) : m_bNone(none) {}
        bool HasMenuBar() override { return true; }
        bool UsesGameMenuBar() override { return true; }
        bool HasNoGameSettings() override { return m_bNone; }
        bool m_bNone;
    };
    // The false case shows that the item is normally enabled, so the true case proves that
    // HasNoGameSettings is what disables it.
    for (bool none : {false, true}) {
        SettingsRoom room(none);
        ASSERT_TRUE(room.CreateMenuBar());
        // Makes sure the item exists, so that a missing item cannot pass for a disabled one.
        ASSERT_NE(room.GetMenuItem(CMD_GAME_SETTINGS, 0), nullptr);
        EXPECT_EQ(room.IsMenuItemEnabled(CMD_GAME_SETTINGS), !none);
        EXPECT_TRUE(room.IsMenuItemEnabled(CMD_GAME_PLAYERS));
    }
    m_shell->SetMainPlane(nullptr);
    delete main;
}

TEST_F(RoomMenuTest, MenuBarTablesByRoomKind) {
    struct BarRoom : Room {
        explicit BarRoom(bool game) : m_game(game) {}
        bool UsesGameMenuBar() override { return m_game; }
        bool m_game;
    };
    for (bool game : {false, true}) {
        BarRoom room(game);
        int32_t x = -1, y = -1;
        const kivMenuBarItem* table = nullptr;
        ASSERT_TRUE(room.GetMenuBarItems(x, y, table));
        std::vector<int32_t> menus, views;
        // The bar table ends with a row whose menu id is -1.
        for (; table->m_nMenuId != -1; ++table) {
            menus.push_back(table->m_nMenuId);
            views.push_back(table->m_nView);
        }
        EXPECT_EQ(menus, game ? (std::vector<int32_t>{100001, 100030, 100037, 100059})
                              : (std::vector<int32_t>{100000, 100029, 100036, 100060}));
        // Both kinds of room use the same four button pictures; only the menus behind them differ.
        EXPECT_EQ(views, (std::vector<int32_t>{3300000, 3300001, 3300002, 3300004}));
    }
}

}  // namespace roommenus_tests
