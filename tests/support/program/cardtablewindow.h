// A card game's real room in an SDL window on an X server, driven with xdotool: the fixture the
// card tables' real-window tests build on. It signs a human in, enters the game, clicks and
// drags at table positions and writes screenshots of the window as the X server shows it to the
// build folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/player.h"
#include "tests/support/program/cardshellwindow.h"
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
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        // The window sits in the middle of the screen.
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    void TearDown() override { m_run.Stop(); }

    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    // The window as the X server shows it, once it equals the frame buffer.
    void Screenshot(const char* name) {
        // A table may title the window after its game type.
        ASSERT_TRUE(m_run.Screenshot(m_shell->GetMainPlane()->GetWindow()->GetTitle(), name));
    }
    // button 1 left, 3 right.
    void ClickAt(int x, int y, int button) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click",
                 std::to_string(button)});
    }
    void ClickButton(kivButton* button) {
        kivPlane* plane = button->GetPlane();
        ClickAt(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
                plane->GetTop() + button->GetY() + button->GetHeight() / 2, 1);
    }
    // Held where it was grabbed, the card follows the pointer in two steps and is let go.
    void DragTo(CardDisplay* card, int grabX, int grabY, int toX, int toY) {
        const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsPressed(); }, 5000));
        for (int step = 1; step <= 2; step++) {
            const int x = grabX + (toX - grabX) * step / 2, y = grabY + (toY - grabY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
            ASSERT_TRUE(Run([&] { return card->GetX() == x - dx && card->GetY() == y - dy; }, 5000))
                << "step " << step << ": card at " << card->GetX() << "," << card->GetY();
        }
        Xdotool({"mouseup", "1"});
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;
};

}  // namespace dravo_test
