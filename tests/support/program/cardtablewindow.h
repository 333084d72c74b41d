// A card game's real room in an SDL window on an X server, driven with xdotool: the fixture the
// card tables' real-window tests build on. It signs a human in, enters the game, clicks and
// drags at table positions and writes screenshots of the window as the X server shows it to the
// build folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>

#include "Card/cardshell.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/keystate.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/player.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/clickcounter.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/xvfb.h"

namespace dravo_test {

class CardTableWindowTest : public ::testing::Test {
protected:
    // Signs Sam in at the pace, lets `options` write the game's options into Sam's block, enters
    // the game until `entered` holds and gives the window the focus.
    void StartTable(bool fullScreen, int pace, int game, const std::function<bool()>& entered,
                    const char* title, const std::function<void(Player&)>& options = {}) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        if (options) {
            options(*human);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(m_run.EnterGame(game, entered, title, 20000));
        m_clicks.Install(*m_shell);
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        // The window sits in the middle of the screen.
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    // Signs Sam in at pace 0 with the generator seeded, lets `options` write Sam's settings,
    // waits for the main menu, turns its wheel to the game's entry and clicks it; a screenshot
    // of the wheel first under `wheelShot` unless it is null.
    void EnterFromWheel(bool fullScreen, int32_t seed, int roomId, const char* wheelShot,
                        const std::function<void(Player&)>& options = {}) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        pApp->GetRandom()->SetSeed(seed);
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        if (options) {
            options(*human);
            if (::testing::Test::HasFatalFailure()) return;
        }
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([&] { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()) != nullptr; }));
        auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
        // A game whose entry opens a list of its own stands on the wheel as that list, id -roomId.
        const auto atEntry = [&] {
            const int id = menu->GetMainButton(menu->GetMainIndex())->GetId();
            return id == roomId || id == -roomId;
        };
        TurnWheelUntil(atEntry);
        if (::testing::Test::HasFatalFailure()) return;
        kivButton* entry = menu->GetMainButton(menu->GetMainIndex());
        RunUntilQuiet(*m_shell, 300);
        if (wheelShot) Screenshot(wheelShot);
        ClickButton(entry);
    }
    // The main menu's wheel turned with its left arrow, a click at a time, until `atEntry` holds.
    void TurnWheelUntil(const std::function<bool()>& atEntry) {
        auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
        ASSERT_NE(menu, nullptr);
        for (int turns = 0; turns < 40 && !atEntry(); turns++) {
            kivButton* left = m_shell->GetMainPlane()->GetButton(NAV_BUTTON_LEFT);
            ASSERT_NE(left, nullptr);
            const int before = menu->GetMainIndex();
            ClickButton(left);
            ASSERT_TRUE(Run([&] { return menu->GetMainIndex() != before; })) << "turn " << turns;
        }
        ASSERT_TRUE(atEntry()) << menu->GetMainButton(menu->GetMainIndex())->GetId();
    }
    // The room's menu opened from its button on the menu bar, then its item clicked.
    void PickMenuItem(int32_t menuId, int32_t itemId) {
        kivRoom* room = m_shell->GetCurrentRoom();
        ASSERT_NE(room->GetMenuButton(menuId), nullptr) << "menu " << menuId;
        ClickButton(room->GetMenuButton(menuId));
        ASSERT_TRUE(Run([&] { return room->GetMenu(menuId) && room->GetMenu(menuId)->IsShown(); }));
        kivMenuItem* item = room->GetMenu(menuId)->GetItem(itemId);
        ASSERT_NE(item, nullptr) << "item " << itemId;
        ClickButton(item);
    }
    // The wheel's list of the game's entry, once it shows: the item clicked.
    void ChooseFromWheelList(int menuId, int itemId) {
        ASSERT_TRUE(Run([&] { return m_shell->GetCurrentRoom()->IsMenuShown(menuId); }));
        RunUntilQuiet(*m_shell, 200);
        kivMenuItem* item = m_shell->GetCurrentRoom()->GetMenuItem(itemId, 0);
        ASSERT_NE(item, nullptr);
        ClickButton(item);
    }
    void TearDown() override {
        m_clicks.Remove();
        m_run.Stop();
    }

    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    // The window as the X server shows it, once it equals the frame buffer.
    void Screenshot(const char* name) {
        // A table may title the window after its game type.
        ASSERT_TRUE(m_run.Screenshot(m_shell->GetMainPlane()->GetWindow()->GetTitle(), name));
    }
    // button 1 left, 3 right. Waits until the window has the click; a left click near the last
    // is made once the two cannot pair into a double click.
    void ClickAt(int x, int y, int button) {
        if (button == 1) AwaitNoDoubleClick(x, y);
        const int releases = BeforeClick();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click",
                 std::to_string(button)});
        AfterClick(releases + 1);
        if (button == 1) LeftPressed(x, y);
    }
    void ClickButton(kivButton* button) {
        kivPlane* plane = button->GetPlane();
        ClickAt(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
                plane->GetTop() + button->GetY() + button->GetHeight() / 2, 1);
    }
    // Held where it was grabbed, the card follows the pointer in two steps and is let go.
    void DragTo(CardDisplay* card, int grabX, int grabY, int toX, int toY) {
        // A card takes a press only once the table lets it (a flight or a remark may still be
        // under way when the table looks quiet).
        ASSERT_TRUE(Run([&] { return card->IsSelectable(); }, 20000));
        const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
        AwaitNoDoubleClick(grabX, grabY);
        const int releases = BeforeClick();
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsPressed(); }, 20000))
            << "card at " << card->GetX() << "," << card->GetY() << " priority " << card->GetPriority()
            << " selectable " << card->IsSelectable() << " visible " << card->IsVisible()
            << "; above it there: " << CardsAbove(card, grabX, grabY);
        LeftPressed(grabX, grabY);
        for (int step = 1; step <= 2; step++) {
            const int x = grabX + (toX - grabX) * step / 2, y = grabY + (toY - grabY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
            ASSERT_TRUE(Run([&] { return card->GetX() == x - dx && card->GetY() == y - dy; }, 20000))
                << "step " << step << ": card at " << card->GetX() << "," << card->GetY();
        }
        Xdotool({"mouseup", "1"});
        AfterClick(releases + 1);
        // A release the window lost leaves the card held: a click where it lies lets it go.
        for (int again = 0; again < 2 && !Run([&] { return !card->IsPressed(); }, 3000); ++again) {
            Xdotool({"mousedown", "1", "mouseup", "1"});
            AfterClick(releases + 2 + again);
        }
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;

private:
    // The cards of the card's plane above it that lie over the point, by type.
    std::string CardsAbove(kivFeature* card, int x, int y) {
        std::string out;
        kivList& cast = card->GetPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(cast.At(i));
            if (feature != card && dynamic_cast<CardDisplay*>(feature) && feature->IsVisible() &&
                feature->GetPriority() >= card->GetPriority() && feature->ContainsPoint(x, y))
                out += std::string(typeid(*feature).name()) + "@" + std::to_string(feature->GetPriority()) +
                       " at " + std::to_string(feature->GetX()) + "," + std::to_string(feature->GetY()) +
                       " pressed " + std::to_string(feature->IsPressed()) + " ";
        }
        return out;
    }
    // The releases the window has handled so far (the counter goes back in front of a window
    // made anew).
    int BeforeClick() {
        m_clicks.Install(*m_shell);
        return m_clicks.GetReleases();
    }
    // Steps until the window has handled that many releases (a few seconds at most; briefly where
    // the counter could not stand in front of the window).
    void AfterClick(int releases) {
        const bool counted = m_clicks.IsInstalled();
        Run([&] { return !counted || m_clicks.GetReleases() >= releases; }, counted ? 20000 : 400);
    }
    void AwaitNoDoubleClick(int x, int y) {
        m_spacer.Await(x, y, [this](auto done, int ms) { Run(done, ms); });
    }
    void LeftPressed(int x, int y) { m_spacer.Pressed(x, y); }

    ClickCounter m_clicks;
    DoubleClickSpacer m_spacer;
};

}  // namespace dravo_test
