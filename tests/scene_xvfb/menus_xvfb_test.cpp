// A room's menu bar open on a drop-down menu and a dialog with buttons, in the real 800x600 SDL
// window on an X server, windowed and full screen, drawn with the pictures and fonts of the
// program folder's main archive. The test runs itself again below xvfb-run, reads the window
// back with xwd (the screenshots, written as menus_xvfb.tga and menus_fullscreen_xvfb.tga in
// the build folder) and compares it with the frame buffer. Skips where xvfb-run or xwd is
// missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/realwindow.h"
#include "tests/support/xvfb.h"

namespace menus_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_MENUS_XVFB_CHILD";
const char* kTitle = "Menus and dialogs";

// The card shell's menu look: rows 3300005 to 3300008, arrow and check mark, fonts 31, 69, 66.
class MenuLookShell : public scenefix::TestShell {
public:
    const char* GetString(const char* key) override {
        static const std::map<std::string, const char*> texts = {
            {"ENV", "Environment..."},
            {"FULL", "Full Screen"},
            {"PLAYERS", "Players..."},
            {"SETTINGS", "Game Settings..."},
            {"SOUNDS", "Sounds"},
            {"UNDO", "Undo"},
            {"SEP", ""},
        };
        auto it = texts.find(key ? key : "");
        return it == texts.end() ? "" : it->second;
    }
    const char* GetKeyName(int key) override { return key == 8 ? "Backspace" : ""; }
    int32_t GetMenuItemView(int32_t kind, int32_t index) override {
        static const int32_t views[] = {3300005, 3300006, 3300007, 3300008, 0};
        return kind == 0 && index >= 0 && index < 5 ? views[index] : 0;
    }
    int32_t GetMenuArrowView() override { return 3300009; }
    int32_t GetMenuCheckView() override { return 3300010; }
    int32_t GetMenuFont() override { return 31; }
    int32_t GetMenuPressedFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    void GetShadowColor(int& red, int& green, int& blue) override {
        red = 12;
        green = 22;
        blue = 50;
    }
    void GetHighlightColor(int& red, int& green, int& blue) override {
        red = 150;
        green = 108;
        blue = 36;
    }
};

class BarRoom : public kivRoom {
public:
    bool HasMenuBar() override { return true; }
    bool GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) override {
        static const kivMenuBarItem items[] = {
            {1, 3300000, 54}, {2, 3300001, 54}, {3, 3300002, 54}, {4, 3300004, 54}, {-1, 0, 0}};
        x = 0;
        y = 555;
        table = items;
        return true;
    }
    void GetMenuBarViews(int32_t& left, int32_t& right) override {
        left = 3300011;
        right = 3300012;
    }
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override {
        std::vector<int32_t> items = {10, MENU_ITEM_SEPARATOR, 11, 12, MENU_ITEM_SEPARATOR, 13, 14, 15};
        if (menuId == 5) items = {12, 13};
        def.m_nId = menuId;
        for (size_t i = 0; i < items.size(); ++i) def.m_aItems[i] = items[i];
        return true;
    }
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override {
        static const std::map<int32_t, const char*> labels = {
            {10, "ENV"},    {11, "FULL"}, {12, "PLAYERS"}, {13, "SETTINGS"},
            {14, "SOUNDS"}, {15, "UNDO"}, {-2, "SEP"}};
        def.m_nId = itemId;
        def.m_pszLabel = labels.at(itemId);
        def.m_nSubmenu = itemId == 14 ? 5 : -1;
        def.m_cKey = itemId == 15 ? 8 : 0;
        return true;
    }
    bool IsMenuItemAllowed(int32_t itemId, bool enabled) override { return itemId != 13 && enabled; }
};

class MenusXvfb : public textfix::TextTest {
protected:
    // The bar, the View menu open on it and the dialog, in the real window; the screenshot is
    // written as screenshot in the build folder.
    void ShowMenuAndDialog(bool fullScreen, const char* screenshot) {
        std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
        MoveApplicationTo(*platform);
        PrepareRealWindow(kTitle, fullScreen);
        UseBuiltFonts();
        delete m_shell;
        m_shell = new MenuLookShell;
        kivPlane* main = NewRealWindowPlane(800, 600, 30, 98, 58);
        m_shell->SetMainPlane(main);
        auto* room = new BarRoom;
        struct Cleanup {
            kivShell* shell;
            kivRoom* room;
            MenusXvfb* test;
            ~Cleanup() {
                delete room;
                DeleteAllPlanes(*shell);
                test->MoveApplicationTo(dravo_test::Headless());
            }
        } cleanup{m_shell, room, this};

        room->Init();
        ASSERT_TRUE(room->CreateMenuBar());
        // A dialog with a title, a message, an etched rule and its two buttons bottom right.
        auto* dialog = new kivDialogBox(true, nullptr);
        dialog->SetPicture(3100224, 0);
        dialog->Center(0, -35);
        dialog->SetTitle("Leave the table?", 73, 0, 0);
        dialog->AddText(
            nullptr, 1,
            "The game is still under way. Do you want to leave it and go back to the main screen?", 31, 360,
            60, 20, 50, 2, ALIGN_LEFT | ALIGN_TOP, -1);
        dialog->AddHorizontalRule(20, 140, 360);
        kivButton* yes = dialog->AddButton(nullptr, 1, 3300229, 188, 156, 2, "Leave", 72, 75, 74, -1, 13);
        dialog->AddButton(nullptr, 2, 3300229, 290, 156, 2, "Stay", 72, 75, 74, -1, 27);
        dialog->Show();
        yes->SetState(BUTTON_HIGHLIGHTED);

        // The View menu open from its bar button, one row lit, one checked, one with a sub-menu.
        room->GetMenuButton(3)->Click();
        kivMenu* menu = room->GetMenu(3);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->IsShown());
        room->GetMenuButton(3)->SetState(BUTTON_HIGHLIGHTED);
        menu->GetItem(11)->ShowCheck();
        menu->GetItem(12)->SetState(BUTTON_HIGHLIGHTED);

        auto* window = dynamic_cast<Window*>(main->GetWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsFullScreen(), fullScreen);
        window->FlushDirtyRects();
        PumpFor(platform->GetDisplay(), 300);
        XwdImage image;
        ExpectWindowShowsFrameBuffer(kTitle, BuildFolderFile(screenshot), *window->GetFrameBuffer(), 800, 600,
                                     image);
        if (fullScreen) {
            // The picture fills the screen.
            EXPECT_EQ(image.width, 800);
            EXPECT_EQ(image.height, 600);
        }
    }
};

TEST_F(MenusXvfb, MenuBarMenuAndDialogInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;
    ShowMenuAndDialog(false, "menus_xvfb.tga");
}

// On a screen of the picture's size the program runs full screen: the menu fills the screen.
TEST_F(MenusXvfb, MenuBarMenuAndDialogFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;
    ShowMenuAndDialog(true, "menus_fullscreen_xvfb.tga");
}

}  // namespace menus_xvfb_tests
