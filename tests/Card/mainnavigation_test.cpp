// The main menu with the collection's games: the wheel, its previews and arrows, the middle
// button and the strip's pictures starting their games, the sign-in at the start, the link buttons' setting,
// the layout tables; and the room's own message box with its nested loop keeping the room until it returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/cardtabledescriptor.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Shared/mainnavigation.h"
#include "app/cardgames.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/syswindow.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/program/collectiongame.h"

namespace mainnavigation_tests {

using namespace dravo_test::collection;
using dravo_test::Headless;
using plat::WindowMessage;

constexpr const CardGameModule* kWheelGames[] = {&kHeartsModule, &kCrazyEightsModule, &kGoFishModule,
                                                 &kOldMaidModule};

VWindow* MakeWindow() {
    return new Window;
}

class MainMenuTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        dravo_test::UseTestSignIn();
        Headless().m_display.Reset();
        SetPlaneWindowFactory(MakeWindow);
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        delete m_shell;
        SetPlaneWindowFactory(nullptr);
        g_bWindowHasBeenActive = false;
        Headless().m_display.m_onPump = nullptr;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // The wheel turns through the four games of the children's tables and Hearts, each offered
    // here as if its room had landed; `offerEveryGame` false starts the program's own table.
    // `games` changes the game table further before the start.
    void Start(const std::string& settings = "", const std::function<void(CardShell&)>& games = nullptr,
               bool offerEveryGame = true) {
        if (!settings.empty()) WriteSettings(settings);
        if (offerEveryGame) {
            m_shell = CreateCardShell(kWheelGames);
            pCardShell->InstallGameDescriptors();
            for (const CardGameModule* game : kWheelGames) {
                if (game->bRoomLanded) continue;
                CardGameModule landed = *game;
                landed.bRoomLanded = true;
                pCardShell->SetRoomInterface(landed.nGame, new CardTableDescriptor(landed));
            }
        } else {
            m_shell = CreateCardGamesShell();
        }
        if (games) games(*pCardShell);
        m_shell->Init();
        Send(WindowMessage::Activate);
        StepOnce();
    }
    void StepOnce() {
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    void Send(WindowMessage::Kind kind, int key = 0) {
        WindowMessage message;
        message.kind = kind;
        message.key = key;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
    }
    // A press and a release of a mouse button at (x, y), released at (toX, toY) when given.
    void ClickAt(int x, int y, bool right = false, int toX = -1, int toY = -1) {
        for (auto kind : {WindowMessage::MouseDown, WindowMessage::MouseUp}) {
            WindowMessage message;
            message.kind = kind;
            const bool up = kind == WindowMessage::MouseUp;
            message.x = up && toX >= 0 ? toX : x;
            message.y = up && toY >= 0 ? toY : y;
            message.right = right;
            Headless().m_display.QueueMessage(message);
            Headless().m_display.PumpEvents(nullptr);
        }
    }
    void ClickAt(kivView* view, bool right = false) {
        ASSERT_NE(view, nullptr);
        ClickAt(view->GetX() + view->GetWidth() / 2, view->GetY() + view->GetHeight() / 2, right);
    }
    MainNavigation* Menu() { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()); }
    // The game pictures the wheel's positions hold, by view.
    std::vector<int> Views(kivView* const* views, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(views[i] && views[i]->IsVisible() ? views[i]->GetView() : 0);
        return out;
    }
    std::vector<int> RightPreviews() {
        std::vector<kivView*> v;
        for (int i = 5; i < 10; ++i) v.push_back(Menu()->GetSidePreview(i));
        return Views(v.data(), 5);
    }
    std::vector<int> LeftPreviews() {
        std::vector<kivView*> v;
        for (int i = 0; i < 5; ++i) v.push_back(Menu()->GetSidePreview(i));
        return Views(v.data(), 5);
    }

    Shell* m_shell = nullptr;
};

constexpr int kHearts = 3100916, kCrazy = 3100911, kGoFish = 3100915, kOldMaid = 3100919;

TEST_F(MainMenuTest, AGameWhoseRoomHasNotLandedIsNeitherOnTheWheelNorInTheGamesMenu) {
    Start("", nullptr, false);
    MainNavigation* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // Each landed game has its place on the wheel, at its game number, and its entry in the
    // Games menu; the others have neither. Each game keeps its block in the profile.
    for (const CardGameModule* game : GetCardGames()) {
        const int expected = game->bRoomLanded ? game->nRoomId : -1;
        EXPECT_EQ(m_shell->GetRoomInterface(game->nGame)->GetGameMenuEntries()->m_nId, expected)
            << game->nGame;
        // An entry that opens a list of its own stands on the wheel as that list, id -roomId.
        const MenuItemDefinition* entry = m_shell->GetRoomInterface(game->nGame)->GetGameMenuEntries();
        const bool list = game->bRoomLanded && entry->m_nSubmenu >= 0;
        kivButton* button = menu->GetMainButton(game->nGame);
        EXPECT_EQ(button ? button->GetId() : -1, list ? -expected : expected) << game->nGame;
    }
    EXPECT_EQ(menu->GetMainIndex(), 0);
    int highest = 0;
    for (const CardGameModule* game : GetCardGames()) highest = std::max(highest, game->nGame);
    EXPECT_EQ(m_shell->GetNumberOfGames(), highest + 1);
}

TEST_F(MainMenuTest, EveryOfferedGameHasItsPictureOnTheWheel) {
    Start();
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    MainNavigation* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m_shell->GetMainPlane()->GetPicture(), 3100500);
    const int ids[4] = {3103000, 3108000, 3114000, 3105000};
    const int views[4] = {kHearts, kCrazy, kGoFish, kOldMaid};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(menu->GetMainButton(k), nullptr) << k;
        EXPECT_EQ(menu->GetMainButton(k)->GetId(), ids[k]);
        EXPECT_EQ(menu->GetMainButton(k)->GetView(), views[k]);
    }
    EXPECT_EQ(menu->GetMainIndex(), 0);
    EXPECT_STREQ(menu->GetCaption()->GetText(), "Main Menu");
    // Hearts in the middle and enabled; its neighbours set back and disabled; the rest hidden.
    kivButton* middle = menu->GetMainButton(0);
    EXPECT_TRUE(middle->IsVisible());
    EXPECT_TRUE(middle->IsEnabled());
    EXPECT_EQ(middle->GetX(), 226);
    EXPECT_EQ(middle->GetY(), 229);
    EXPECT_FALSE(menu->GetMainButton(3)->IsEnabled());
    EXPECT_EQ(menu->GetMainButton(3)->GetX(), 144);
    EXPECT_FALSE(menu->GetMainButton(1)->IsEnabled());
    EXPECT_EQ(menu->GetMainButton(1)->GetX(), 388);
    EXPECT_EQ(menu->GetMainButton(1)->GetY(), 254);
    EXPECT_FALSE(menu->GetMainButton(2)->IsVisible());
    // The strip: the middle game large and each other game once, nearest the middle first; the
    // places a repeat would take stay empty.
    EXPECT_EQ(menu->GetCentrePreview()->GetView(), kHearts);
    EXPECT_EQ(RightPreviews(), (std::vector<int>{kCrazy, 0, 0, 0, 0}));
    EXPECT_EQ(LeftPreviews(), (std::vector<int>{kOldMaid, kGoFish, 0, 0, 0}));
    // No link buttons unless the setting asks for them.
    EXPECT_EQ(menu->GetLinkButton(0), nullptr);
    EXPECT_EQ(menu->GetLinkButton(1), nullptr);
}

TEST_F(MainMenuTest, ArrowsTurnTheWheelRoundAndBack) {
    Start();
    MainNavigation* menu = Menu();
    std::vector<int> middles;
    for (int turn = 0; turn < 4; ++turn) {
        menu->OnButtonClicked(NAV_BUTTON_RIGHT);
        middles.push_back(menu->GetMainIndex());
        EXPECT_EQ(menu->GetMainButton(menu->GetMainIndex())->GetX(), 226);
        EXPECT_TRUE(menu->GetMainButton(menu->GetMainIndex())->IsEnabled());
    }
    EXPECT_EQ(middles, (std::vector<int>{1, 2, 3, 0}));
    menu->OnButtonClicked(NAV_BUTTON_LEFT);
    EXPECT_EQ(menu->GetMainIndex(), 3);
    EXPECT_EQ(menu->GetCentrePreview()->GetView(), kOldMaid);
    // Only the middle button is enabled.
    int enabled = 0;
    for (int k = 0; k < 4; ++k) enabled += menu->GetMainButton(k)->IsEnabled() ? 1 : 0;
    EXPECT_EQ(enabled, 1);
}

TEST_F(MainMenuTest, NobodySignedInSignsInANewPlayerAndTheMiddleButtonStartsItsGame) {
    // The real sign-in, installed by the shell's start.
    dravo_test::RemoveTestSignIn();
    Start();
    // The first run: the sign-in opens with New Player over it.
    LoginDialog* login = GetLoginDialog();
    ASSERT_NE(login, nullptr) << "the menu opens the sign-in";
    EXPECT_TRUE(login->IsStartup());
    NewPlayerDialog* newPlayer = login->GetNewPlayerDialog();
    ASSERT_NE(newPlayer, nullptr);
    newPlayer->GetNameBox()->SetText("Tessa");
    newPlayer->OnButtonClicked(0);
    EXPECT_EQ(login->GetNumProfiles(), 1);
    login->OnButtonClicked(0);
    StepOnce();
    EXPECT_EQ(GetLoginDialog(), nullptr);
    EXPECT_FALSE(m_shell->HasNoHumans());
    EXPECT_STREQ(m_shell->GetPlayerName(0), "Tessa");
    Menu()->GetMainButton(0)->Click();
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 0) << "Hearts' room";
    EXPECT_NE(m_shell->GetCurrentRoom(), nullptr);
    // The main-screen command comes back to the menu.
    m_shell->GetCurrentRoom()->DoMenuCommand(100032, 100030);
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    ASSERT_NE(Menu(), nullptr);
    Menu()->OnButtonClicked(NAV_BUTTON_RIGHT);
    Menu()->GetMainButton(1)->Click();
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1) << "Crazy Eights' room";
}

// A picture in the strip answers a plain click as its game's button does: the wheel turns to
// it and the game starts.
TEST_F(MainMenuTest, APlainClickOnAGamesPictureInTheStripStartsThatGame) {
    Start();
    MainNavigation* menu = Menu();
    ASSERT_NE(menu, nullptr);
    kivView* crazy = menu->GetSidePreview(5);
    ASSERT_EQ(crazy->GetView(), kCrazy);
    // A right click, a press carried off the picture and an empty place of the strip do nothing.
    ClickAt(crazy, true);
    ClickAt(crazy->GetX() + 2, crazy->GetY() + 2, false, 20, 20);
    ASSERT_FALSE(menu->GetSidePreview(6)->IsVisible());
    ClickAt(407 + 2 * 65, 490);  // where the second picture on the right would stand
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    EXPECT_EQ(menu->GetMainIndex(), 0);

    ClickAt(crazy);
    EXPECT_EQ(menu->GetMainIndex(), 1) << "the wheel turns to the picture's game";
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1) << "Crazy Eights' room";

    // Back on the menu, the middle game's own picture in the strip starts it too.
    m_shell->GetCurrentRoom()->DoMenuCommand(100032, 100030);
    StepOnce();
    ASSERT_NE(Menu(), nullptr);
    ClickAt(Menu()->GetCentrePreview());
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 0) << "Hearts' room";
}

// With a sign-in dialog over the menu the strip takes no click.
TEST_F(MainMenuTest, TheStripTakesNoClickUnderADialog) {
    dravo_test::RemoveTestSignIn();
    Start();
    ASSERT_NE(GetLoginDialog(), nullptr);
    ClickAt(Menu()->GetCentrePreview());
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
}

TEST_F(MainMenuTest, TheSettingShowsTheLinkButtons) {
    Start("EnableCrossSell=1\n");
    ASSERT_NE(Menu(), nullptr);
    ASSERT_NE(Menu()->GetLinkButton(0), nullptr);
    EXPECT_EQ(Menu()->GetLinkButton(0)->GetX(), 620);
    EXPECT_EQ(Menu()->GetLinkButton(1)->GetX(), 20);
    EXPECT_TRUE(Menu()->GetLinkButton(1)->IsVisible());
    // They go with the room.
    Menu()->GetMainButton(0)->Click();
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 0);
}

TEST(MainScreenLayout, RowsFillDownThenMoveRightAndTheSubScreenBends) {
    constexpr int32_t table[][4] = {{290, 170, 450, 582}, {470, 80, 660, 582}, {-1, -1, -1, -1}};
    MainScreenLayoutManager layout(table);
    layout.SetItemSize(100, 100);
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 7; ++i) {
        int32_t x = 0, y = 0;
        layout.GetPosition(x, y);
        points.emplace_back(x, y);
        layout.Advance();
    }
    EXPECT_EQ(points,
              (std::vector<std::pair<int, int>>{
                  {290, 170}, {290, 270}, {290, 370}, {290, 470}, {470, 80}, {470, 180}, {470, 280}}));
    // The last row is never left for the end mark.
    for (int i = 0; i < 5; ++i) layout.Advance();
    EXPECT_EQ(layout.GetRow(), 1);

    constexpr int32_t sub[][4] = {{270, 60, 410, 231}, {-1, -1, -1, -1}};
    SubScreenLayoutManager bent(sub);
    int32_t x = 0, y = 0;
    bent.GetPosition(x, y);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(x, 270 + 17);  // 0.0003 x 240 x 240 = 17.28
    EXPECT_EQ(MainNavigation::GetLevelIndent(0), 0);
    EXPECT_EQ(MainNavigation::GetLevelIndent(1), 0);
    EXPECT_EQ(MainNavigation::GetLevelIndent(3), 60);
}

TEST_F(MainMenuTest, ANestedEntryOpensASubScreenWithADropDownAndComesBack) {
    auto* game = new CollectionGame;
    Start("", [game](CardShell& shell) { shell.SetRoomInterface(3, game); });
    MainNavigation* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // The entry's submenu holds an item with a submenu of its own: a plain button that opens a
    // second wheel, not a command.
    kivButton* entry = menu->GetMainButton(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetId(), kCollection);
    EXPECT_EQ(dynamic_cast<NavButton*>(entry), nullptr);
    EXPECT_EQ(dynamic_cast<kivRolloverDropListButton*>(entry), nullptr);
    menu->OnButtonClicked(NAV_BUTTON_LEFT);
    ASSERT_EQ(menu->GetMainIndex(), 3);
    const std::string label = entry->GetText();
    entry->Click();

    ASSERT_TRUE(menu->IsSubScreenOpen());
    EXPECT_EQ(menu->GetSubCount(), 2);
    EXPECT_EQ(menu->GetSubIndex(), 0);
    EXPECT_TRUE(game->m_commands.empty()) << "opening the wheel runs no command";
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(menu->GetMainButton(k)->IsVisible()) << k;
    EXPECT_EQ(std::string(menu->GetCaption()->GetText()), label.empty() ? "Main Menu" : label);
    kivButton* back = m_shell->GetMainPlane()->GetButton(NAV_BUTTON_BACK);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetX(), 336);
    // The variants item drops its menu down (its id negated); the other is a command button.
    auto* drop = dynamic_cast<kivRolloverDropListButton*>(menu->GetSubButton(0));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->GetId(), -kVariants);
    auto* quick = dynamic_cast<NavButton*>(menu->GetSubButton(1));
    ASSERT_NE(quick, nullptr);
    // Two positions: the other one stands on both sides, the empty button standing in on the right.
    EXPECT_EQ(drop->GetX(), 226);
    EXPECT_TRUE(drop->IsEnabled());
    EXPECT_EQ(quick->GetX(), 144);
    kivButton* placeholder = m_shell->GetMainPlane()->GetButton(NAV_BUTTON_PLACEHOLDER);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->IsVisible());
    EXPECT_EQ(placeholder->GetX(), 388);
    EXPECT_EQ(placeholder->GetView(), quick->GetView());

    drop->Click();
    EXPECT_TRUE(menu->IsMenuShown(kVariantsMenu)) << "the click drops the menu down";
    drop->Click();
    EXPECT_FALSE(menu->IsMenuShown(kVariantsMenu)) << "a second click closes it";

    // The arrows turn the second wheel; the middle command button runs its command.
    menu->OnButtonClicked(NAV_BUTTON_RIGHT);
    EXPECT_EQ(menu->GetSubIndex(), 1);
    EXPECT_EQ(quick->GetX(), 226);
    quick->Click();
    EXPECT_EQ(game->m_commands, (std::vector<int>{kQuick}));

    // Back: the main wheel and its caption return.
    back->Click();
    EXPECT_FALSE(menu->IsSubScreenOpen());
    EXPECT_EQ(m_shell->GetMainPlane()->GetButton(NAV_BUTTON_BACK), nullptr);
    EXPECT_EQ(m_shell->GetMainPlane()->GetButton(NAV_BUTTON_PLACEHOLDER), nullptr);
    EXPECT_EQ(menu->GetSubButton(0), nullptr);
    EXPECT_STREQ(menu->GetCaption()->GetText(), "Main Menu");
    EXPECT_TRUE(menu->GetMainButton(3)->IsVisible());
    EXPECT_TRUE(menu->GetMainButton(3)->IsEnabled());
}

// The room's own box answers through the window's keys, and while it waits a room change is
// held back and applied only after it has returned.
TEST_F(MainMenuTest, TheRoomsBoxHoldsRoomChangesUntilItReturns) {
    Start();
    Headless().m_boxes.m_bAnswerForRooms = false;
    Room* before = m_shell->GetCurrentRoom();
    bool boxWasUp = false;
    int pumps = 0;
    Headless().m_display.m_onPump = [&](int) {
        if (++pumps == 1) {
            boxWasUp = dynamic_cast<kivMessageBox*>(m_shell->GetModalPlane()) != nullptr;
            m_shell->GoToRoom(2, false);
            m_shell->ChangeRoom(3);
            WindowMessage key;
            key.kind = WindowMessage::Char;
            key.key = 'n';
            Headless().m_display.QueueMessage(key);
        }
    };
    const int answer = ShowMessageBox("Leave?", "Question", plat::MB_YESNO);
    Headless().m_display.m_onPump = nullptr;
    EXPECT_EQ(answer, plat::IDNO);
    EXPECT_TRUE(boxWasUp) << "the room's box was up";
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty()) << "not the system's box";
    EXPECT_EQ(m_shell->GetCurrentRoom(), before);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 1000);
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
    StepOnce();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 3) << "the last change asked for";
}

}  // namespace mainnavigation_tests
