// A card shell with the program's games on the headless platform and the built archives,
// driven frame by frame with injected pointer events and keys.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivinput.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/program/testplayer.h"

namespace dravo_test {

class CardGameTest : public AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
#ifndef DRAVO_ASSETS_BUILT
        GTEST_SKIP() << "the archives are not built";
#endif
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        Headless().m_clock.SetMilliseconds(1000);
        // The clock starts again each test: a press kept from the last test at the same place
        // would pair with this test's first into a double click.
        ResetInputState();
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("l8n-en.pod");
        AddArchiveName("Dravo Card Games.pod");
        ASSERT_TRUE(m_app.ScanArchives());
        SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
        ResetGameDataRegistry();
        m_shell = CreateShell(Games());
        pCardShell = m_shell;
        m_shell->InstallGameDescriptors();
        m_shell->LoadStringSets();
        m_shell->Init();
        Step(3);
    }
    // The game table the shell is built from.
    virtual CardGameList Games() {
        return GetCardGames();
    }
    // The shell the test drives; the settings file is read when it is built.
    virtual CardShell* CreateShell(CardGameList games) {
        return new CardShell(games);
    }

    void TearDown() override {
        if (m_shell) {
            m_shell->Shutdown();
            delete m_shell;
        }
        pCardShell = nullptr;
        ResetGameDataRegistry();
        ClearCardDragging();
        SetPlaneWindowFactory(nullptr);
        ClearArchiveDirectories();
        ClearArchiveNames();
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        AppSandboxTest::TearDown();
    }

    // Signs a human in at seat 0 from the profile file, saved there.
    Player* SignIn(const char* name, const char* file) {
        Player* human = SignInTestHuman(*m_shell, name, file);
        human->GetGameSettings()->m_nPace = 0;
        EXPECT_TRUE(human->Save());
        return human;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Headless().m_clock.Advance(17);
            m_shell->Doit();
            if (m_onFrame) m_onFrame();
        }
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Enters the game from the main menu, lets `look` see its room and goes back; false where the
    // room does not open or close.
    bool VisitGame(int game, const std::function<void()>& look) {
        if (!m_shell->GoToGame(game, -1, false)) return false;
        if (!RunUntil([&] { return m_shell->GetCurrentRoomNum() == game && m_shell->GetCurrentRoom(); }))
            return false;
        Step(3);
        look();
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        if (!RunUntil([&] { return m_shell->GetCurrentRoomNum() != game; })) return false;
        Step(3);
        return true;
    }
    void Send(plat::WindowMessage::Kind kind, int x, int y, bool right) {
        plat::WindowMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        message.right = right;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
    }
    void MoveTo(int x, int y) {
        Send(plat::WindowMessage::MouseMove, x, y, false);
        Step();
    }
    void Click(int x, int y, bool right = false) {
        Send(plat::WindowMessage::MouseMove, x, y, false);
        Send(plat::WindowMessage::MouseDown, x, y, right);
        Send(plat::WindowMessage::MouseUp, x, y, right);
        Step();
    }
    // The button's middle on its plane.
    void ClickButton(kivButton* button) {
        ASSERT_NE(button, nullptr);
        kivPlane* plane = button->GetPlane();
        const int left = plane ? plane->GetLeft() : 0;
        const int top = plane ? plane->GetTop() : 0;
        Click(left + button->GetX() + button->GetWidth() / 2, top + button->GetY() + button->GetHeight() / 2);
    }
    // A typed key as the window reports it (Esc among them).
    void TypeKey(int key) {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = key;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }
    void PressKey(int key) {
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::KeyDown;
        message.key = key;
        Headless().m_display.QueueMessage(message);
        message.kind = plat::WindowMessage::KeyUp;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }

    CardShell* m_shell = nullptr;
    std::function<void()> m_onFrame;  // called after every frame when set
};

// The same, started past its sign-in.
class SignedInCardGameTest : public CardGameTest {
protected:
    void SetUp() override {
        UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        RemoveTestSignIn();
        CardGameTest::TearDown();
    }
};

}  // namespace dravo_test
