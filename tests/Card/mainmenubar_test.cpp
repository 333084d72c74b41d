// The main menu's menu bar with the built archives, so the bar and its menus have their
// pictures and are clicked where they are drawn.
#include <gtest/gtest.h>

#include "Shared/mainnavigation.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "shell/helpdialogs.h"
#include "shell/logindialog.h"
#include "shell/roommenus.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace mainmenubar_tests {

class MainMenuBarTest : public dravo_test::SignedInCardGameTest {
protected:
    void ClickMiddle(kivFeature* feature) {
        ASSERT_NE(feature, nullptr);
        ASSERT_GT(feature->GetWidth(), 0);
        kivPlane* plane = feature->GetPlane();
        Click(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
              plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
        Step();
    }
};

// The main menu carries the menu bar of the screens without a game: File, Games, View and Help.
// Help's About and File's Sign In open their dialogs when clicked.
TEST_F(MainMenuBarTest, TheMenuBarOpensTheAboutBoxAndSignIn) {
    auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(m_shell->HasNoHumans());
    for (int32_t id : {MENU_FILE_MAIN, MENU_GAMES_MAIN, MENU_VIEW_MAIN, MENU_HELP_MAIN}) {
        ASSERT_NE(menu->GetMenuButton(id), nullptr) << id;
        EXPECT_TRUE(menu->GetMenuButton(id)->IsVisible()) << id;
    }
    EXPECT_EQ(menu->GetMenuButton(MENU_FILE_GAME), nullptr);

    ClickMiddle(menu->GetMenuButton(MENU_HELP_MAIN));
    ASSERT_TRUE(menu->IsMenuShown(MENU_HELP_MAIN));
    ClickMiddle(menu->GetMenuItem(CMD_ABOUT, 0));
    ASSERT_NE(menu->GetAboutDialog(), nullptr);
    EXPECT_TRUE(menu->GetAboutDialog()->IsShown());
    EXPECT_FALSE(menu->IsMenuShown(MENU_HELP_MAIN));
    menu->GetAboutDialog()->OnButtonClicked(0);
    EXPECT_EQ(menu->GetAboutDialog(), nullptr);

    // The program's own sign-in from here on.
    InstallLoginDialog();
    ClickMiddle(menu->GetMenuButton(MENU_FILE_MAIN));
    ASSERT_TRUE(menu->IsMenuShown(MENU_FILE_MAIN));
    ClickMiddle(menu->GetMenuItem(CMD_SIGN_IN, 0));
    EXPECT_NE(GetLoginDialog(), nullptr) << "the sign-in dialog opens";
}

}  // namespace mainmenubar_tests
