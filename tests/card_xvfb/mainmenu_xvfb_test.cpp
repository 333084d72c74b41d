// The main menu's second wheel in the real SDL window on an X server: a game whose entry holds a
// nested menu opens its sub-screen with the back button, and the sub-screen's drop-down button
// opens its menu. Screenshots in the build folder: main_menu_subscreen_xvfb.tga and
// main_menu_dropdown_xvfb.tga. The wheel, the entry and the drop-down are clicked through the X
// server. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Card/cardshell.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/collectiongame.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace mainmenu_xvfb_tests {

using namespace dravo_test;
using namespace dravo_test::collection;

const char* kChildMarker = "DRAVO_MAIN_MENU_XVFB_CHILD";
const char* kTitle = "Main menu probe";

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/menu.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

TEST(MainMenuXvfb, ASubScreenAndItsDropDownInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    CardShellWindow run;
    CardShellWindowOptions options;
    options.games = [](CardShell& shell) {
        shell.InstallGameDescriptors();
        shell.SetRoomInterface(3, new CollectionGame);
        shell.LoadStringSets();
    };
    ASSERT_TRUE(run.Start(options));
    CardShell* shell = run.GetShell();
    SignInTestHuman(*shell, "Sam");
    g_bWindowHasBeenActive = true;
    ASSERT_TRUE(
        run.RunUntil([&] { return dynamic_cast<MainNavigation*>(shell->GetCurrentRoom()) != nullptr; }));
    auto* menu = dynamic_cast<MainNavigation*>(shell->GetCurrentRoom());
    shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);

    // Left round the wheel to the collection game, past the games landed before it.
    for (int turns = 0; turns < 30 && menu->GetMainIndex() != 3; turns++) {
        const int before = menu->GetMainIndex();
        ASSERT_TRUE(run.ClickWhenReady(shell->GetMainPlane()->GetButton(NAV_BUTTON_LEFT)));
        ASSERT_TRUE(run.RunUntil([&] { return menu->GetMainIndex() != before; })) << "turn " << turns;
    }
    ASSERT_EQ(menu->GetMainIndex(), 3);
    ASSERT_TRUE(run.ClickWhenReady(menu->GetMainButton(3)));
    ASSERT_TRUE(run.RunUntil([&] { return menu->IsSubScreenOpen(); }));
    RunUntilQuiet(*shell, 500);
    Screenshot("main_menu_subscreen_xvfb.tga");

    auto* drop = dynamic_cast<kivRolloverDropListButton*>(menu->GetSubButton(0));
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(run.ClickWhenReady(drop));
    ASSERT_TRUE(run.RunUntil([&] { return menu->IsMenuShown(kVariantsMenu); }));
    // Its rows have their picture: the list is as wide as it and holds the two variants.
    kivMenu* list = menu->GetMenu(kVariantsMenu);
    EXPECT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->GetWidth(), 200);
    RunUntilQuiet(*shell, 500);
    Screenshot("main_menu_dropdown_xvfb.tga");
    ASSERT_TRUE(run.ClickWhenReady(drop));
    EXPECT_TRUE(run.RunUntil([&] { return !menu->IsMenuShown(kVariantsMenu); }));
}

}  // namespace mainmenu_xvfb_tests
