// The card program's start in the real SDL window, for the tests that run in a child below
// xvfb-run: the SDL platform and the application, the built archives, the card shell with
// the program's games (or the test's own), and the shut-down in the reverse order.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace dravo_test {

struct CardShellWindowOptions {
    bool fullScreen = false;
    // Read from the program folder, in this order (the string tables first).
    std::vector<std::string> archives = {"l8n-en.pod", "Dravo Card Games.pod"};
    // Runs after the archives are named, before they are scanned (the face archives).
    std::function<void()> beforeScan;
    // Fills the game table in place of the program's games (whose string sets are then not
    // loaded either).
    std::function<void(CardShell&)> games;
    // The game table the shell is built from; empty: the program's.
    CardGameList table;
};

// A left click through the X server at the middle of the button as drawn, the 800x600 window in
// the middle of a 1024x768 screen; the caller waits for what it does.
inline void ClickInCentredWindow(kivButton* button) {
    kivPlane* plane = button->GetPlane();
    const int x = (1024 - 800) / 2 + plane->GetLeft() + button->GetX() + button->GetCelOffsetX() +
                  button->GetWidth() / 2;
    const int y = (768 - 600) / 2 + plane->GetTop() + button->GetY() + button->GetCelOffsetY() +
                  button->GetHeight() / 2;
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

class CardShellWindow {
public:
    CardShellWindow() = default;
    CardShellWindow(const CardShellWindow&) = delete;
    CardShellWindow& operator=(const CardShellWindow&) = delete;
    ~CardShellWindow() { Stop(); }

    testing::AssertionResult Start(const CardShellWindowOptions& options = {}) {
        m_platform = plat::CreateSdlPlatform();
        m_app = std::make_unique<VApplication>(*m_platform);
        // The platform reaps its own children; the test waits for its tools.
        signal(SIGCHLD, SIG_DFL);
        if (!m_app->Init()) return testing::AssertionFailure() << "the application did not start";
        g_bFullScreenSwitch = options.fullScreen;
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        for (const std::string& archive : options.archives) AddArchiveName(archive.c_str());
        if (options.beforeScan) options.beforeScan();
        if (!m_app->ScanArchives()) return testing::AssertionFailure() << "the archives were not found";
        SetPlaneWindowFactory([]() -> VWindow* { return new Window; });

        ResetGameDataRegistry();
        m_shell = new CardShell(options.table.empty() ? GetCardGames() : options.table);
        pCardShell = m_shell;
        if (options.games) {
            options.games(*m_shell);
        } else {
            m_shell->InstallGameDescriptors();
            m_shell->LoadStringSets();
        }
        m_shell->Init();
        return testing::AssertionSuccess();
    }

    void Stop() {
        if (!m_app) return;
        SetPlaneWindowFactory(nullptr);
        if (m_shell) {
            m_shell->Shutdown();
            delete m_shell;
            m_shell = nullptr;
        }
        ResetGameDataRegistry();
        m_app->Shutdown();
        m_app.reset();
        m_platform.reset();
    }

    // Starts the game with the signed-in players, waits until entered holds, then gives the
    // window the title the tools find it by and lets it settle.
    testing::AssertionResult EnterGame(int game, const std::function<bool()>& entered, const char* title,
                                       int ms = 8000) {
        if (!m_shell->GoToGame(game, -1, false)) return testing::AssertionFailure() << "game " << game;
        g_bWindowHasBeenActive = true;
        if (!RunUntil(entered, ms)) return testing::AssertionFailure() << "game " << game << " not entered";
        VWindow* window = m_shell->GetMainPlane()->GetWindow();
        if (!window) return testing::AssertionFailure() << "no window";
        window->SetTitle(title);
        dravo_test::RunUntilQuiet(*m_shell, 300);
        return testing::AssertionSuccess();
    }

    bool RunUntil(const std::function<bool()>& done, int ms = 8000) {
        return dravo_test::RunUntil(*m_shell, done, ms);
    }
    void Settle(int ms = 300) {
        RunUntil([] { return false; }, ms);
    }

    // Waits until the X server shows the 800x600 window titled `title` as the frame buffer holds
    // it, then writes that picture to the build folder as `name`.
    testing::AssertionResult Screenshot(const std::string& title, const char* name) {
        TempDir folder;
        XwdImage image;
        VWindow& window = *m_shell->GetMainPlane()->GetWindow();
        // Between frames: the frame just drawn is shown, then compared.
        auto shown = [&] {
            PresentFrame(window);
            return CountPixelsUnlikeFrameBuffer(title, folder.Str() + "/window.xwd", *window.GetFrameBuffer(),
                                                800, 600, image) == 0 &&
                   image.width == 800 && image.height == 600;
        };
        if (!RunUntil(shown, 10000))
            return testing::AssertionFailure() << title << " " << image.width << "x" << image.height;
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
        return testing::AssertionSuccess();
    }

    static void Click(kivButton* button) { ClickInCentredWindow(button); }
    // The button once it is shown and enabled, clicked.
    testing::AssertionResult ClickWhenReady(kivButton* button) {
        if (!button) return testing::AssertionFailure() << "no button";
        if (!RunUntil([&] { return button->IsVisible() && button->IsEnabled(); }, 20000))
            return testing::AssertionFailure() << "button " << button->GetId() << " is not shown";
        Click(button);
        return testing::AssertionSuccess();
    }

    // The current room's menu opened from its button on the menu bar, then its item clicked; with
    // a sub-menu, its item `parent` clicked first and the sub-menu's `itemId` once it shows.
    testing::AssertionResult PickMenuItem(int32_t menuId, int32_t itemId, int32_t parent = -1,
                                          int32_t subMenu = -1) {
        kivRoom* room = m_shell->GetCurrentRoom();
        testing::AssertionResult bar = ClickWhenReady(room ? room->GetMenuButton(menuId) : nullptr);
        if (!bar) return bar << " (menu " << menuId << ")";
        const auto shown = [&](int32_t id) {
            return RunUntil([&] { return room->GetMenu(id) && room->GetMenu(id)->IsShown(); }, 20000);
        };
        if (!shown(menuId)) return testing::AssertionFailure() << "menu " << menuId << " does not open";
        if (parent != -1) {
            testing::AssertionResult opener = ClickWhenReady(room->GetMenu(menuId)->GetItem(parent));
            if (!opener) return opener << " (item " << parent << ")";
            if (!shown(subMenu))
                return testing::AssertionFailure() << "sub-menu " << subMenu << " does not open";
            menuId = subMenu;
        }
        return ClickWhenReady(room->GetMenu(menuId)->GetItem(itemId)) << " (item " << itemId << ")";
    }

    CardShell* GetShell() { return m_shell; }
    plat::Platform& GetPlatform() { return *m_platform; }

private:
    std::unique_ptr<plat::Platform> m_platform;
    std::unique_ptr<VApplication> m_app;
    CardShell* m_shell = nullptr;
};

}  // namespace dravo_test
