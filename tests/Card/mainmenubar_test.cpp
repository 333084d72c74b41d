// The main menu's menu bar with the built archives, so the bar and its menus have their
// pictures and are clicked where they are drawn.
#include <gtest/gtest.h>

#include "Card/pinochle/pinochleroominterface.h"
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

// Pinochle's Games entry opens its own sub-menu, and so does its place on the wheel: a player
// count chosen there starts the game with it, without the variation dialog.
TEST_F(MainMenuBarTest, PinochlesEntryOpensTheTwoAndFourPlayerSubMenu) {
    auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
    ASSERT_NE(menu, nullptr);
    Player* human = m_shell->GetCurrentPlayer();
    ASSERT_NE(human, nullptr);
    human->GetGameSettings()->m_anGamePlayers[PINOCHLE_GAME_NUMBER] = 4;
    ClickMiddle(menu->GetMenuButton(MENU_GAMES_MAIN));
    ASSERT_TRUE(menu->IsMenuShown(MENU_GAMES_MAIN));
    ClickMiddle(menu->GetMenuItem(PINOCHLE_ROOM_ID, 0));
    ASSERT_TRUE(menu->IsMenuShown(PINOCHLE_ROOM_ID));
    ASSERT_NE(menu->GetMenuItem(PINOCHLE_CMD_FOUR_PLAYERS, 0), nullptr);
    ClickMiddle(menu->GetMenuItem(PINOCHLE_CMD_TWO_PLAYERS, 0));
    EXPECT_EQ(GetPinochleVariationDialog(), nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), PINOCHLE_GAME_NUMBER);
    EXPECT_EQ(human->GetGamePlayerCount(PINOCHLE_GAME_NUMBER), 2);
    EXPECT_EQ(GetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER)), PGT_TWOHANDPINOCHLE);
}

TEST_F(MainMenuBarTest, PinochlesPlaceOnTheWheelListsTheTwoAndFourPlayerGames) {
    auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
    ASSERT_NE(menu, nullptr);
    Player* human = m_shell->GetCurrentPlayer();
    ASSERT_NE(human, nullptr);
    human->GetGameSettings()->m_anGamePlayers[PINOCHLE_GAME_NUMBER] = 2;
    kivPlane* plane = m_shell->GetMainPlane();
    for (int turns = 0; turns < 40 && menu->GetMainButton(menu->GetMainIndex())->GetId() != -PINOCHLE_ROOM_ID;
         turns++) {
        ClickMiddle(plane->GetButton(NAV_BUTTON_LEFT));
        Step(60);
    }
    kivButton* entry = menu->GetMainButton(menu->GetMainIndex());
    ASSERT_EQ(entry->GetId(), -PINOCHLE_ROOM_ID) << "the wheel's place is a list";
    ClickMiddle(entry);
    ASSERT_TRUE(menu->IsMenuShown(PINOCHLE_ROOM_ID));
    EXPECT_EQ(GetPinochleVariationDialog(), nullptr);
    ClickMiddle(menu->GetMenuItem(PINOCHLE_CMD_FOUR_PLAYERS, 0));
    EXPECT_EQ(GetPinochleVariationDialog(), nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), PINOCHLE_GAME_NUMBER);
    EXPECT_EQ(human->GetGamePlayerCount(PINOCHLE_GAME_NUMBER), 4);
    EXPECT_NE(GetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER)), PGT_TWOHANDPINOCHLE);
}

}  // namespace mainmenubar_tests
