// A room's menu bar open on a drop-down menu and a dialog with buttons, in the real 800x600 SDL
// window on an X server, drawn with the pictures and fonts of the program folder's main archive.
// The test runs itself again below xvfb-run, reads the window back with xwd (the screenshot,
// written as menus_xvfb.tga in the build folder) and compares it with the frame buffer.
// Skips where xvfb-run or xwd is missing.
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
#include "tests/support/bytes.h"
#include "tests/support/xvfb.h"

namespace {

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

class MenusXvfb : public textfix::TextTest {};

TEST_F(MenusXvfb, MenuBarMenuAndDialogInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    MoveApplicationTo(*platform);
    signal(SIGCHLD, SIG_DFL);
    g_bFullScreenSwitch = false;
    g_sAppTitle = kTitle;
    UseBuiltFonts();
    delete m_shell;
    m_shell = new MenuLookShell;
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
    auto* main = new kivPlane(false, nullptr, 800, 600);
    SetPlaneWindowFactory(nullptr);
    main->SetBackgroundColor(30, 98, 58);
    main->Show();
    m_shell->SetMainPlane(main);

    auto* room = new BarRoom;
    room->Init();
    ASSERT_TRUE(room->CreateMenuBar());
    // A dialog with a title, a message, an etched rule and its two buttons bottom right.
    auto* dialog = new kivDialogBox(true, nullptr);
    dialog->SetPicture(3100224, 0);
    dialog->Center(0, -35);
    dialog->SetTitle("Leave the table?", 73, 0, 0);
    dialog->AddText(nullptr, 1,
                    "The game is still under way. Do you want to leave it and go back to the main screen?",
                    31, 360, 60, 20, 50, 2, ALIGN_LEFT | ALIGN_TOP, -1);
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

    VWindow* window = main->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    window->FlushDirtyRects();
    PumpFor(platform->GetDisplay(), 300);

    FrameBuffer* fb = window->GetFrameBuffer();
    dravo_test::TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/menus.xwd", image));
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "menus_xvfb.tga").string(), image.width,
             image.height, image.rgb);
    ASSERT_GE(image.width, 800);
    ASSERT_GE(image.height, 600);
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t expected = fb->GetPixelRow(y)[x] & 0xFFFFFF;
            if (image.rgb[size_t(y) * size_t(image.width) + size_t(x)] != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);

    delete room;
    kivList& planes = m_shell->GetPlanes();
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
    MoveApplicationTo(dravo_test::Headless());
}

}  // namespace
